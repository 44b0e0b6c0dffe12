#pragma once
// The help window: how to reach the maker, eight short how-tos, the version, the manual
// update check, and the licences of the fonts the program carries.

#include <QFrame>
#include <QString>

#include "bilesenler/pencere.h"
#include "veri/guncelleme.h"

class QLabel;
class QPushButton;
class QScrollArea;
class UygulamaDurumu;

// The maker's support address (a setting of the build).
QString destekAdresi();

struct YardimKonusu {
    QString baslik;
    QString metin;
};
// The eight topics, in the order shown.
const QList<YardimKonusu>& yardimKonulari();

class YardimPenceresi : public Pencere {
    Q_OBJECT
public:
    // `guncelleme`: where the manual check asks (the settings' address in the program).
    YardimPenceresi(QWidget* ebeveyn, GuncellemeSecenekleri guncelleme);

    QPushButton* kopyalaDugmesi() const { return kopyala_; }
    QPushButton* denetleDugmesi() const { return denetle_; }
    QPushButton* lisanslarDugmesi() const { return lisanslar_; }
    QLabel* adresYazisi() const { return adres_; }

private:
    QWidget* destekSeridi();
    QWidget* konular();
    void kopyala();
    void guncellemeyiDenetle();

    GuncellemeSecenekleri guncelleme_;
    QLabel* adres_ = nullptr;
    QPushButton* kopyala_ = nullptr;
    QPushButton* denetle_ = nullptr;
    QPushButton* lisanslar_ = nullptr;
    QScrollArea* kaydirma_ = nullptr;
};

// Opens the help window over `baglam` and returns when it is closed.
void yardimPenceresi(QWidget* baglam, UygulamaDurumu& uygulama);

// The licences of what the program carries, one tab each; returns when closed.
void lisanslarPenceresi(QWidget* baglam);
