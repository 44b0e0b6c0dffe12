#pragma once
// The person window ("Kişi ekle" / "Kişiyi düzenle"): every field of one person. It only
// builds the record; the staff page applies it (and tests the schedule against it).

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"

class AnahtarSatiri;
class GunSecici;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class SayiAyari;
class UyariKutusu;

class KisiPenceresi : public Pencere {
    Q_OBJECT
public:
    // `kisi`: the person to edit, or nothing for a new one. `bugun` decides the date
    // picker's range and whether the start lies ahead.
    KisiPenceresi(const Isletme& isletme, const Personel* kisi, const Tarih& bugun, QWidget* ebeveyn = nullptr);

    // What "Kaydet" gives: nothing while the name is only blanks.
    std::optional<Personel> kaydet() const;

    // The state the controls show.
    const std::vector<std::string>& noktalar() const { return noktalar_; }
    const std::optional<Tarih>& baslangic() const { return baslangic_; }
    void setBaslangic(const std::optional<Tarih>& gun);
    bool kismi() const { return kismi_; }

    QLineEdit* adAlani() const { return ad_; }
    QLineEdit* sicilAlani() const { return sicil_; }
    QLineEdit* telefonAlani() const { return telefon_; }
    QLineEdit* notAlani() const { return not_; }
    QPushButton* baslangicDugmesi() const { return baslangicDugmesi_; }
    QToolButton* tarihiKaldirDugmesi() const { return tarihiKaldir_; }
    QLabel* ileriBaslangicYazisi() const { return ileriBaslangic_; }
    // Chips of the posts, in workplace order (none with fewer than two posts).
    const QList<QPushButton*>& noktaCipleri() const { return noktaCipleri_; }
    GunSecici* gunler() const { return gunler_; }
    AnahtarSatiri* geceAnahtari() const { return gece_; }
    AnahtarSatiri* onayAnahtari() const { return onay_; }  // nullptr outside the sectors that need it
    AnahtarSatiri* kismiAnahtari() const { return kismiAnahtar_; }
    QWidget* kismiSatiri() const { return kismiSatiri_; }  // the limits, shown while part-time
    SayiAyari* saatAyari() const { return saatAyari_; }
    SayiAyari* gunAyari() const { return gunAyari_; }
    QLabel* gunSonu() const { return gunSonu_; }
    QComboBox* tercihKutusu() const { return tercih_; }
    QComboBox* tatilKutusu() const { return tatil_; }
    UyariKutusu* tercihUyarisi() const { return tercihUyarisi_; }
    QPushButton* kaydetDugmesi() const { return kaydet_; }

private:
    void noktaTiklandi(const std::string& id, bool secili);
    void baslangicSec();
    void guncelle();

    const Isletme& isletme_;
    Tarih bugun_;
    std::string id_;
    bool ayrildi_ = false;
    std::optional<std::string> ayrilis_;

    std::vector<std::string> noktalar_;
    std::optional<Tarih> baslangic_;
    bool geceCalisamaz_ = false;
    bool geceOnayi_ = false;
    bool kismi_ = false;
    int haftalikSaat_ = 24;
    int haftalikGun_ = 0;

    QLineEdit* ad_;
    QLineEdit* sicil_;
    QLineEdit* telefon_;
    QPushButton* baslangicDugmesi_;
    QToolButton* tarihiKaldir_;
    QLabel* ileriBaslangic_;
    QList<QPushButton*> noktaCipleri_;
    GunSecici* gunler_;
    AnahtarSatiri* gece_;
    AnahtarSatiri* onay_ = nullptr;
    AnahtarSatiri* kismiAnahtar_;
    QWidget* kismiSatiri_;
    SayiAyari* saatAyari_;
    SayiAyari* gunAyari_;
    QLabel* gunSonu_;
    QComboBox* tercih_;
    QComboBox* tatil_;
    UyariKutusu* tercihUyarisi_;
    QLineEdit* not_;
    QPushButton* kaydet_;
};

// Opens the window for a new person (`kisi` null) or for editing; the resulting record, or
// nothing when left.
std::optional<Personel> kisiPenceresi(QWidget* baglam, const Isletme& isletme, const Personel* kisi,
                                      const Tarih& bugun);
