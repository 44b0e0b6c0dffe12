// The pages and windows the program has. Each new page or window adds its line here.

// The schedule page's header holds the state by QPointer, which needs the full type.
#include "veri/isletme_durumu.h"

#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/cizelge/bos_yer_penceresi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/yerine_penceresi.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "ekranlar/kurallar/kurallar_sayfasi.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "ekranlar/surumler/surumler_penceresi.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "ekranlar/yardim/yardim_penceresi.h"
#include "ekranlar/noktalar/noktalar_sayfasi.h"
#include "ekranlar/vardiyalar/vardiyalar_sayfasi.h"

namespace {

// Registers the schedule page together with its links to the outputs section, the versions window
// and the empty-slot window.
void cizelgeSayfasiniKaydet() {
    SayfaKaydi k;
    k.olustur = [](const SayfaBaglami& b, QWidget* ebeveyn) -> QWidget* {
        auto* sayfa = new CizelgeSayfasi(b.durum, ebeveyn, b.saat);
        // This check runs when a page is built, not at registration, so the outputs page is
        // already registered even though it is added later in sayfalariKaydet.
        if (sayfaKaydi(Bolum::ciktilar)) {
            // The navigation function is copied because the context b is only borrowed for the
            // duration of olustur.
            auto git = b.bolumeGit;
            sayfa->setCiktilaraGit([git] { git(Bolum::ciktilar); });
        }
        sayfa->setSurumlerPenceresi([sayfa, saat = b.saat](const QString& ay) {
            // The page's state is asked for on each call, and nothing opens when the page returns
            // none.
            if (IsletmeDurumu* d = sayfa->durum()) surumlerPenceresi(sayfa, *d, ay.toStdString(), saat);
        });
        sayfa->setBosYerPenceresi([sayfa](const QString& gun) {
            if (IsletmeDurumu* d = sayfa->durum()) bosYerPenceresi(sayfa, *d, gun);
        });
        return sayfa;
    };
    // qobject_cast passes over any widget that is not a schedule page instead of calling into it.
    k.hemenDagit = [](QWidget* sayfa) {
        if (auto* c = qobject_cast<CizelgeSayfasi*>(sayfa)) c->hemenDagit();
    };
    sayfaKaydet(Bolum::cizelge, std::move(k));
}

void noktalarVeVardiyalarSayfalariniKaydet() {
    // The empty second member means these pages have no immediate-distribution action.
    sayfaKaydet(Bolum::noktalar, {[](const SayfaBaglami& b, QWidget* ebeveyn) -> QWidget* {
                                      return new NoktalarSayfasi(b.durum, b.saat, ebeveyn);
                                  },
                                  {}});
    sayfaKaydet(Bolum::vardiyalar, {[](const SayfaBaglami& b, QWidget* ebeveyn) -> QWidget* {
                                        return new VardiyalarSayfasi(b.durum, b.saat, ebeveyn);
                                    },
                                    {}});
}

void kurallarSayfasiniKaydet() {
    sayfaKaydet(Bolum::kurallar, {[](const SayfaBaglami& b, QWidget* ebeveyn) -> QWidget* {
                                      return new KurallarSayfasi(b.durum, b.saat, ebeveyn);
                                  },
                                  {}});
}

void yedeklerPenceresiniKaydet() {
    // "Now" of the start page's backup reminder, which reads the time a file was saved.
    ekranKancalari().yedeklerPenceresi = [](QWidget* baglam, UygulamaDurumu& uygulama) {
        // The clock is looked up through cizelgeBugun on every call, not once at registration, so
        // a clock fixed later is still used.
        yedeklerPenceresi(baglam, uygulama, [] { return cizelgeBugun()(); });
    };
}

void ciktilarSayfasiniKaydet() {
    SayfaKaydi k;
    k.olustur = [](const SayfaBaglami& b, QWidget* ebeveyn) -> QWidget* {
        auto git = b.bolumeGit;
        // The outputs page gets a callback that switches back to the schedule section.
        return new CiktilarSayfasi(b.durum, [git] { git(Bolum::cizelge); }, ebeveyn, b.saat);
    };
    sayfaKaydet(Bolum::ciktilar, std::move(k));
}

void izinlerVeYerineKimKaydet() {
    // The leave page and the "Yerine kim?" hook are registered together.
    sayfaKaydet(Bolum::izinler, {[](const SayfaBaglami& b, QWidget* ebeveyn) -> QWidget* {
                                     return new IzinlerSayfasi(b.durum, b.saat, ebeveyn);
                                 },
                                 {}});
    // A name on the card "Bugün".
    ekranKancalari().yerineKimPenceresi = [](QWidget* baglam, IsletmeDurumu& durum, const Atama& atama) {
        yerineKimPenceresi(baglam, durum, atama);
    };
}

void personelSayfasiniKaydet() {
    sayfaKaydet(Bolum::personel, {[](const SayfaBaglami& b, QWidget* ebeveyn) -> QWidget* {
                                      return new PersonelSayfasi(b.durum, b.saat, ebeveyn);
                                  },
                                  {}});
}

}  // namespace

void sayfalariKaydet() {
    // The static flag turns repeated calls into no-ops, so pages and hooks are set only once.
    static bool kaydedildi = false;
    if (kaydedildi) return;
    kaydedildi = true;
    cizelgeSayfasiniKaydet();
    personelSayfasiniKaydet();
    izinlerVeYerineKimKaydet();
    ciktilarSayfasiniKaydet();
    yedeklerPenceresiniKaydet();
    noktalarVeVardiyalarSayfalariniKaydet();
    kurallarSayfasiniKaydet();
    // Plain functions fill the remaining hooks; one left unset hides the menu entries that would
    // open it.
    ekranKancalari().kurulumSihirbazi = kurulumSihirbaziniAc;
    ekranKancalari().yardimPenceresi = yardimPenceresi;
}
