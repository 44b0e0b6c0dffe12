#pragma once
// The sections of the main screen and the pages that fill them. A page registers the
// function that builds it, so the main screen needs to know nothing of its class; a section
// without a registered page is not offered. Windows that other screens open (backups,
// help, the setup wizard, "Yerine kim?") are reached the same way: an unset hook hides the
// entries that would open it.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "bilesenler/simgeler.h"
#include "motor/isletme.h"
#include "veri/saat.h"

class IsletmeDurumu;
class QWidget;
class UygulamaDurumu;

// In menu order.
enum class Bolum { baslangic, cizelge, personel, vardiyalar, noktalar, izinler, kurallar, ciktilar };
inline constexpr std::array<Bolum, 8> bolumler{Bolum::baslangic, Bolum::cizelge,  Bolum::personel,
                                               Bolum::vardiyalar, Bolum::noktalar, Bolum::izinler,
                                               Bolum::kurallar,   Bolum::ciktilar};

QString bolumEtiketi(Bolum bolum);
Simge bolumSimgesi(Bolum bolum);

// What a page of a workplace is built with. The page lives until another workplace is
// selected (then it is deleted and built afresh for the new one).
struct SayfaBaglami {
    UygulamaDurumu& uygulama;
    IsletmeDurumu& durum;
    // Switches the main screen to another section.
    std::function<void(Bolum)> bolumeGit;
    // "Now" for the page; the start page and the schedule page share it (tests fix it).
    Saat saat;
};

struct SayfaKaydi {
    std::function<QWidget*(const SayfaBaglami& baglam, QWidget* ebeveyn)> olustur;
    // Schedule page only: distribute the month shown at once (the summary's "Ayı dağıt").
    // Called after the page is shown.
    std::function<void(QWidget* sayfa)> hemenDagit;
};

// Registers (or, with an empty `olustur`, removes) the page of a section.
void sayfaKaydet(Bolum bolum, SayfaKaydi kayit);
// The page of a section, or nullptr when it has none (the start page belongs to the main
// screen and is never registered).
const SayfaKaydi* sayfaKaydi(Bolum bolum);

struct EkranKancalari {
    // Bottom bar "Yedekler" and the backup reminder's "Yedekleri aç"; returns when closed.
    std::function<void(QWidget* baglam, UygulamaDurumu& uygulama)> yedeklerPenceresi;
    // Bottom bar "Yardım".
    std::function<void(QWidget* baglam, UygulamaDurumu& uygulama)> yardimPenceresi;
    // "Yeni işletme kur": the new workplace, or nothing when the user left.
    std::function<std::optional<Isletme>(QWidget* baglam)> kurulumSihirbazi;
    // A name on the card "Bugün": find someone for that assignment.
    std::function<void(QWidget* baglam, IsletmeDurumu& durum, const Atama& atama)> yerineKimPenceresi;
};
EkranKancalari& ekranKancalari();

// Registers every page and window the program has; called once by the main screen.
void sayfalariKaydet();
