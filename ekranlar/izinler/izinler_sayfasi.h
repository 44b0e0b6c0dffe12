#pragma once
// The page of the section "İzinler": the workplace's leaves, current and coming ones first,
// then the past; add, edit (a click on a row) and delete, each one change with "Geri al".

#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <string>
#include <vector>

#include "motor/isletme.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"

class AramaKutusu;
class BosDurum;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class SayfaBasligi;

// The leaves a search keeps, split at today: current and coming ones by first day,
// earliest first; past ones by first day, latest first.
struct AyrilmisIzinler {
    std::vector<const Izin*> suren;
    std::vector<const Izin*> gecmis;
};
AyrilmisIzinler izinleriAyir(const Isletme& isletme, std::string_view bugun, const QString& arama = {});

inline constexpr int gecmisSiniri = 20;   // past leaves shown before "Bütün geçmiş izinleri göster"
inline constexpr int aramaSiniri = 9;     // leaves from which on the search box is shown

// One leave: icon, person, kind and dates, the edit and delete buttons.
class IzinSatiri : public QFrame {
    Q_OBJECT
public:
    IzinSatiri(const Isletme& isletme, const Izin& izin, QWidget* ebeveyn = nullptr);

    const std::string& izinId() const { return izinId_; }
    QLabel* ad() const { return ad_; }
    QLabel* ayrinti() const { return ayrinti_; }
    QToolButton* duzenleDugmesi() const { return duzenle_; }
    QToolButton* silDugmesi() const { return sil_; }

signals:
    void duzenle();
    void sil();

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    std::string izinId_;
    QLabel* ad_;
    QLabel* ayrinti_;
    QToolButton* duzenle_;
    QToolButton* sil_;
};

class IzinlerSayfasi : public QScrollArea {
    Q_OBJECT
public:
    // `saat` gives today (which leaves are past, who may get a leave, which duties are
    // past); empty: the leaves clock `izinBugun`.
    explicit IzinlerSayfasi(IsletmeDurumu& durum, Saat saat = {}, QWidget* ebeveyn = nullptr);

    SayfaBasligi* baslik() const { return baslik_; }
    QPushButton* ekleDugmesi() const { return ekle_; }
    BosDurum* bosDurum() const { return bos_; }
    AramaKutusu* arama() const { return arama_; }
    QPushButton* tumunuGosterDugmesi() const { return tumu_; }
    QLabel* sonucYok() const { return sonucYok_; }
    QLabel* surenBasligi() const { return surenBasligi_; }
    QLabel* gecmisBasligi() const { return gecmisBasligi_; }
    // The rows shown, in order (current ones first).
    QList<IzinSatiri*> satirlar() const;

public slots:
    void izinEkle();
    void izniDuzenle(const std::string& izinId);
    void izniSil(const std::string& izinId);

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void yenile();
    Tarih bugun() const;

    QPointer<IsletmeDurumu> durum_;
    Saat saat_;
    bool eskidi_ = false;
    bool tumGecmis_ = false;

    SayfaBasligi* baslik_;
    QPushButton* ekle_;
    QPushButton* bosEkle_;
    BosDurum* bos_;
    QWidget* listeAlani_;
    AramaKutusu* arama_;
    QLabel* surenBasligi_;
    QVBoxLayout* surenler_;
    QLabel* gecmisBasligi_;
    QVBoxLayout* gecmisler_;
    QPushButton* tumu_;
    QLabel* sonucYok_;
};
