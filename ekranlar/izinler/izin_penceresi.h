#pragma once
// The leave window ("İzin ekle" / "İzni düzenle") and saving a leave.
//
// Callers: the leaves page (add, edit) and the schedule's cell menu, which opens the window
// for the clicked person and day and saves what it returns:
//     IzinAcilisi a;
//     a.kisi = hucre.kisi;
//     a.ilkGun = hucre.gun;
//     if (auto izin = izinPenceresi(this, durum.isletme(), a)) izniKaydet(this, durum, *izin);
// Saving asks the fit question when the leave covers written duties, and is one undo step.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"
#include "veri/saat.h"

class IsletmeDurumu;
class KisiSecici;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SayiAyari;
class UyariKutusu;

// "Today" of the leaves page and the leave window: a replaceable clock, so tests fix it.
Saat& izinBugun();

// The leave's dates as lists and messages show them: "5 Mart 2025 · 1 gün",
// "5 Mart - 9 Mart 2025 · 5 gün", "29 Aralık 2025 - 2 Ocak 2026 · 5 gün"; dates that cannot
// be read are written as they stand.
QString izinTarihleri(const Izin& izin);

// What the window opens with. Without a leave: the person and first day handed in (the
// cell menu), otherwise nobody and today.
struct IzinAcilisi {
    std::optional<std::string> ilkGun;
    std::optional<Izin> izin;  // the leave being edited
    std::optional<std::string> kisi;
};

inline constexpr int izinEnUzun = 400;  // days

class IzinPenceresi : public Pencere {
    Q_OBJECT
public:
    IzinPenceresi(const Isletme& isletme, const IzinAcilisi& acilis, const Tarih& bugun, QWidget* ebeveyn = nullptr);

    // The window's state.
    const std::optional<std::string>& kisi() const { return kisi_; }
    IzinTuru tur() const { return tur_; }
    const Tarih& baslangic() const { return baslangic_; }
    int gun() const { return gun_; }
    Tarih bitis() const;

    // The same as the controls do: a first day keeps the number of days; a last day sets
    // it (clamped to 1 ... 400).
    void setKisi(const std::optional<std::string>& kisi);
    void setBaslangic(const Tarih& gun);
    void setBitis(const Tarih& gun);
    void setGun(int gun);

    // The leave "Kaydet" gives: the edited leave's id or a new one, the trimmed note.
    Izin izin() const;

    KisiSecici* kisiSecici() const { return kisiSecici_; }
    QComboBox* turKutusu() const { return turKutusu_; }
    QPushButton* ilkGunDugmesi() const { return ilkGun_; }
    QPushButton* sonGunDugmesi() const { return sonGun_; }
    SayiAyari* gunAyari() const { return gunAyari_; }
    QLabel* gunYazisi() const { return gunYazisi_; }
    UyariKutusu* cakismaKutusu() const { return cakisma_; }
    QLineEdit* notAlani() const { return not_; }
    QPushButton* kaydetDugmesi() const { return kaydet_; }

protected:
    // Escape leaves the window only while nothing was changed: a stray key does not throw
    // a filled-in leave away.
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void ilkGunSec();
    void sonGunSec();
    void guncelle();

    const Isletme& isletme_;
    std::string id_;
    Izin ilk_;  // what the window opened with
    std::optional<std::string> kisi_;
    IzinTuru tur_ = IzinTuru::yillik;
    Tarih baslangic_;
    int gun_ = 1;

    KisiSecici* kisiSecici_;
    QComboBox* turKutusu_;
    QPushButton* ilkGun_;
    QPushButton* sonGun_;
    SayiAyari* gunAyari_;
    QLabel* gunYazisi_;
    UyariKutusu* cakisma_;
    QLineEdit* not_;
    QPushButton* kaydet_;
};

// Opens the window; the new or edited leave, or nothing when left. `bugun` defaults to
// `izinBugun`.
std::optional<Izin> izinPenceresi(QWidget* baglam, const Isletme& isletme, const IzinAcilisi& acilis = {},
                                  const std::optional<Tarih>& bugun = std::nullopt);

// The person's other leaves that share a day with [bas, bit] (the leave `haric` left out).
std::vector<const Izin*> cakisanIzinler(const Isletme& isletme, std::string_view kisi, std::string_view bas,
                                        std::string_view bit, std::string_view haric);

// The person's duties (filled, existing shift) in every month within the leave's days.
std::vector<Atama> izindekiGorevler(const Isletme& isletme, const Izin& izin);

// Saves `izin` (in place of `eski` when editing) as one change and tells it with "Geri al".
// When the leave covers written duties, first asks whether to replace them; no answer
// saves nothing and gives false. `bugun` defaults to `izinBugun`.
bool izniKaydet(QWidget* baglam, IsletmeDurumu& durum, const Izin& izin, const std::optional<Izin>& eski = std::nullopt,
                const std::optional<Tarih>& bugun = std::nullopt);
