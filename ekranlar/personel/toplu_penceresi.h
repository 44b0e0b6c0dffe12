#pragma once
// The bulk window ("{n} kişiyi birlikte düzenle"): a few chosen fields of several people at
// once. Only the fields switched on change; the answer says which and to what.

#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"

class AnahtarSatiri;
class GunSecici;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// Every part is optional: absent means "do not change".
struct TopluDegisiklik {
    std::optional<std::vector<std::string>> noktalar;
    std::optional<bool> geceCalisamaz;
    std::optional<bool> geceOnayi;
    std::optional<GunKumesi> bosGunler;
    // The preferred shift changes only with tercihDegisir, and may then become none.
    bool tercihDegisir = false;
    std::optional<std::string> tercihVardiya;

    // At least one part is switched on.
    bool birSeyDegisir() const {
        return noktalar || geceCalisamaz || geceOnayi || bosGunler || tercihDegisir;
    }
};

// Applies the change to each listed person who still exists. A post set that holds every
// post of the workplace (or none) is stored as no limit.
void topluDegisikligiUygula(Isletme& isletme, const std::vector<std::string>& kisiler, const TopluDegisiklik& d);

class TopluPenceresi : public Pencere {
    Q_OBJECT
public:
    TopluPenceresi(const Isletme& isletme, int kisiSayisi, QWidget* ebeveyn = nullptr);

    const TopluDegisiklik& degisiklik() const { return degisiklik_; }

    // The fields' switches (nullptr for a field the workplace does not offer).
    AnahtarSatiri* noktaAnahtari() const { return noktaAnahtari_; }
    AnahtarSatiri* geceAnahtari() const { return geceAnahtari_; }
    AnahtarSatiri* onayAnahtari() const { return onayAnahtari_; }
    AnahtarSatiri* gunAnahtari() const { return gunAnahtari_; }
    AnahtarSatiri* tercihAnahtari() const { return tercihAnahtari_; }
    const QList<QPushButton*>& noktaCipleri() const { return noktaCipleri_; }
    QLabel* noktaNotu() const { return noktaNotu_; }
    QPushButton* geceCalisabilir() const { return geceCalisabilir_; }
    QPushButton* geceCalisamaz() const { return geceCalisamaz_; }
    QPushButton* onayVar() const { return onayVar_; }
    QPushButton* onayYok() const { return onayYok_; }
    GunSecici* gunler() const { return gunler_; }
    QLabel* gunNotu() const { return gunNotu_; }
    QComboBox* tercihKutusu() const { return tercih_; }
    QPushButton* uygulaDugmesi() const { return uygula_; }

private:
    // A field's title with its switch, "Değişmez" while off, and its content while on.
    AnahtarSatiri* alan(const QString& baslik, const QString& kimlik, QWidget* icerik);
    void guncelle();

    const Isletme& isletme_;
    TopluDegisiklik degisiklik_;

    AnahtarSatiri* noktaAnahtari_ = nullptr;
    AnahtarSatiri* geceAnahtari_ = nullptr;
    AnahtarSatiri* onayAnahtari_ = nullptr;
    AnahtarSatiri* gunAnahtari_ = nullptr;
    AnahtarSatiri* tercihAnahtari_ = nullptr;
    QList<QPushButton*> noktaCipleri_;
    QLabel* noktaNotu_ = nullptr;
    QPushButton* geceCalisabilir_ = nullptr;
    QPushButton* geceCalisamaz_ = nullptr;
    QPushButton* onayVar_ = nullptr;
    QPushButton* onayYok_ = nullptr;
    GunSecici* gunler_ = nullptr;
    QLabel* gunNotu_ = nullptr;
    QComboBox* tercih_ = nullptr;
    QList<std::pair<AnahtarSatiri*, QWidget*>> alanlar_;
    QPushButton* uygula_ = nullptr;
};

// Opens the window for `kisiSayisi` people; the change with at least one part switched on,
// or nothing.
std::optional<TopluDegisiklik> topluPenceresi(QWidget* baglam, const Isletme& isletme, int kisiSayisi);
