#pragma once
// The start page of a selected workplace: its name and sector, the backup reminder, the
// staffing estimate, and the cards that lead to the pages.

#include <QFrame>
#include <QPointer>
#include <QScrollArea>

#include "bilesenler/simgeler.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"

class KisiTahminiKutusu;
class QLabel;
class QPushButton;
class QVBoxLayout;
class UygulamaDurumu;
class YedekHatirlatici;

// A card of the summary; a card with a page of its own is clickable.
class OzetKarti : public QFrame {
    Q_OBJECT
public:
    OzetKarti(Simge simge, const QString& baslik, bool tiklanir, int genislik, QWidget* ebeveyn = nullptr);

    QVBoxLayout* govde() const { return govde_; }
    bool tiklanir() const { return tiklanir_; }
    QSize sizeHint() const override;

signals:
    void tiklandi();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    bool tiklanir_;
    int genislik_;
    QVBoxLayout* govde_;
};

// The status line of the card "Çizelge" for a month.
QString cizelgeDurumYazisi(const Isletme& isletme, const std::string& ay);

class OzetSayfasi : public QScrollArea {
    Q_OBJECT
public:
    OzetSayfasi(UygulamaDurumu& uygulama, IsletmeDurumu& durum, Saat saat, QWidget* ebeveyn = nullptr);

    // Reads the workplace again (at once when shown, otherwise when it shows next).
    void yenile();

    QLabel* baslik() const { return baslik_; }
    YedekHatirlatici* hatirlatici() const { return hatirlatici_; }
    KisiTahminiKutusu* tahmin() const { return tahmin_; }
    OzetKarti* kart(Bolum bolum) const;
    OzetKarti* bugunKarti() const { return bugun_; }
    QLabel* cizelgeDurumu() const { return cizelgeDurumu_; }
    QPushButton* cizelgeDugmesi() const { return cizelgeDugmesi_; }
    QLabel* personelSayisi() const { return personelSayisi_; }
    QLabel* personelAyrintisi() const { return personelAyrintisi_; }

signals:
    void bolumIstendi(Bolum bolum);
    void cizelgeyiAcVeDagit();
    void bilgilerIstendi();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void kur();
    OzetKarti* cizelgeKarti(QWidget* ebeveyn);
    OzetKarti* personelKarti(QWidget* ebeveyn);
    OzetKarti* vardiyalarKarti(QWidget* ebeveyn);
    OzetKarti* noktalarKarti(QWidget* ebeveyn);
    OzetKarti* bugunKartiKur(QWidget* ebeveyn);
    OzetKarti* yeniKart(Bolum bolum, Simge simge, const QString& baslik, int genislik, QWidget* ebeveyn);

    UygulamaDurumu& uygulama_;
    QPointer<IsletmeDurumu> durum_;
    Saat saat_;
    bool eskidi_ = true;

    QLabel* baslik_ = nullptr;
    YedekHatirlatici* hatirlatici_ = nullptr;
    KisiTahminiKutusu* tahmin_ = nullptr;
    OzetKarti* bugun_ = nullptr;
    std::map<Bolum, OzetKarti*> kartlar_;
    QLabel* cizelgeDurumu_ = nullptr;
    QPushButton* cizelgeDugmesi_ = nullptr;
    QLabel* personelSayisi_ = nullptr;
    QLabel* personelAyrintisi_ = nullptr;
};
