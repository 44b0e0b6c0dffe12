#pragma once
// The page of the section "Vardiyalar": the workplace's shifts with their hours and legal
// warnings, the shift editor for adding and changing one, and deleting. Every edit is one
// change of the organization state; the list is read again after each change.

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <string>

#include "veri/isletme_durumu.h"
#include "veri/saat.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class SayfaBasligi;
class UyariKutusu;
class VardiyaSatiri;

class VardiyalarSayfasi : public QScrollArea {
    Q_OBJECT
public:
    // `saat` gives today (duties before it are the past); empty: the computer's clock.
    explicit VardiyalarSayfasi(IsletmeDurumu& durum, Saat saat = {}, QWidget* ebeveyn = nullptr);

    SayfaBasligi* baslik() const { return baslik_; }
    QPushButton* ekleDugmesi() const { return ekle_; }
    QList<VardiyaSatiri*> satirlar() const;
    VardiyaSatiri* satir(const std::string& vardiyaId) const;
    // The notice shown instead of the list when there is no shift; nullptr otherwise.
    UyariKutusu* bosUyari() const;
    QLabel* sinirNotu() const { return sinirNotu_; }

public slots:
    void vardiyaEkle();
    void vardiyaDuzenle(const std::string& id);
    void vardiyaSil(const std::string& id);

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void yenile();
    Tarih bugun() const;

    QPointer<IsletmeDurumu> durum_;
    Saat saat_;
    bool eskidi_ = false;

    SayfaBasligi* baslik_;
    QPushButton* ekle_;
    QVBoxLayout* listeYeri_;
    QPointer<QWidget> liste_;
    QLabel* sinirNotu_;
};
