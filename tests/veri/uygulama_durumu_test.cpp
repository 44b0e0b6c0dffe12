/*
 * Tests how the application state loads workplaces from a file store, picks and switches the
 * selected one, and takes daily, manual and pre-change backups. They also cover adding, deleting,
 * importing, restoring and keeping temporary workplaces in memory. Each test builds the state on a
 * temporary folder, in-memory settings and a hand-driven clock, calls yukle, then checks the list
 * order, the selected state, the workplace files read straight from disk, the backup reasons and
 * the remembered-workplace setting. Several tests block a subfolder so writes fail, and check that
 * nothing already written is lost or overwritten.
 */
#include "veri/uygulama_durumu.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "motor/dosya.h"
#include "tests/veri/durum_ortak.h"
#include "tests/veri/gecici_klasor.h"
#include "tests/veri/hata_ayiklama.h"

using namespace durumtest;
namespace fs = std::filesystem;

namespace {

// The fixture clock starts at 9.00 on 10 March 2026, so the daily backup taken at load is stamped
// on that day; the files written by dosyaYaz carry earlier days of March.
const TarihSaat bugun = tarihSaatYap({2026, 3, 10}, 9);

// Members are initialized in declaration order, so u is built last, on the folder, clock, settings
// and store declared above it; the state is not loaded until a test calls yukle.
class UygulamaDurumuTest : public ::testing::Test {
protected:
    UygulamaDurumuTest() { uygulamaKur(); }

    // A workplace file written as if last changed on that day of March.
    void dosyaYaz(const std::string& id, int gun) {
        Isletme i = kucukIsletme(id, "İşletme " + id);
        // The update time decides the load order, newest first: files written for days 1, 3 and 2
        // load as the day-3 one, then day 2, then day 1.
        i.guncelleme = tarihSaatYap({2026, 3, gun}, 12);
        depo.kaydet(i);
    }
    // A second state on the same settings, store and clock stands for another start of the
    // program.
    std::unique_ptr<UygulamaDurumu> yeniUygulama() {
        return std::make_unique<UygulamaDurumu>(ayarlar, depo, saat.saat());
    }
    std::vector<std::string> sira() const {
        std::vector<std::string> s;
        for (const auto& i : u->isletmeler()) s.push_back(i->id);
        return s;
    }
    // Gives an empty string when no workplace is selected.
    std::string secili() const { return u->durum() ? u->durum()->isletme().id : ""; }
    std::vector<std::string> nedenler(const std::string& id) const {
        std::vector<std::string> s;
        for (const Yedek& y : depo.yedekler(id)) s.push_back(y.neden);
        return s;
    }
    Isletme dosyadan(const std::string& id) const {
        // Reads the bytes on disk directly rather than through the store, so the check sees what
        // was really written.
        std::ifstream f(klasor / "isletmeler" / (id + ".json"), std::ios::binary);
        std::string bayt((std::istreambuf_iterator<char>(f)), {});
        return isletmeDosyasiOku(bayt);
    }
    bool dosyaVar(const std::string& id) const { return fs::exists(klasor / "isletmeler" / (id + ".json")); }
    // Makes every write under that subfolder fail until the returned function is called.
    std::function<void()> engelle(const std::string& alt) {
        // Moves the real subfolder aside and puts a plain file in its place, so nothing can be
        // created under that path; the returned function removes the file and moves the folder
        // back if one was there.
        const fs::path yol = klasor / alt;
        const fs::path kenar = klasor / (alt + ".kenar");
        if (fs::exists(yol)) fs::rename(yol, kenar);
        std::ofstream(yol) << "engel";
        return [yol, kenar] {
            fs::remove(yol);
            if (fs::exists(kenar)) fs::rename(kenar, yol);
        };
    }

    GeciciKlasor klasor;
    ElleSaat saat{bugun};
    BellekAyarlari ayarlar;
    DosyaDeposu depo{klasor.yol()};
    std::unique_ptr<UygulamaDurumu> u = yeniUygulama();
};

// ---- loading and selection ----

TEST_F(UygulamaDurumuTest, BosKlasorHicbirSeySecmezYedekAlmaz) {
    // Loading announces a change exactly once, even with nothing to load.
    SinyalSayaci duyuru(u.get(), &UygulamaDurumu::degisti);
    u->yukle();
    EXPECT_TRUE(u->yuklendi());
    EXPECT_TRUE(u->isletmeler().empty());
    EXPECT_EQ(u->durum(), nullptr);
    EXPECT_FALSE(fs::exists(klasor / "yedekler"));
    EXPECT_EQ(duyuru.count(), 1);
    // With nothing selected, a manual backup yields an empty result instead of throwing.
    EXPECT_FALSE(u->yedekAl());
}

TEST_F(UygulamaDurumuTest, YuklemeSirasiVeSonIsletme) {
    struct Durum {
        const char* ad;
        std::optional<QString> son;
        std::string beklenen;
    };
    // The remembered workplace wins when it is in the list; when it is missing or unset, the
    // newest by update time is selected.
    const Durum durumlar[] = {
        {"remembered workplace", QStringLiteral("c"), "c"},
        {"remembered one was deleted: the newest", QStringLiteral("silinmis"), "b"},
        {"nothing remembered: the newest", std::nullopt, "b"},
    };
    dosyaYaz("a", 1);
    dosyaYaz("b", 3);
    dosyaYaz("c", 2);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        BellekAyarlari a;
        if (d.son) a.yaz(ayar::sonIsletme, *d.son);
        // Each case gets its own settings but shares the store, so only the remembered value
        // differs.
        UygulamaDurumu ud(a, depo, saat.saat());
        ud.yukle();
        ASSERT_EQ(ud.isletmeler().size(), 3u);
        EXPECT_EQ(ud.isletmeler()[0]->id, "b");
        EXPECT_EQ(ud.isletmeler()[1]->id, "c");
        EXPECT_EQ(ud.isletmeler()[2]->id, "a");
        ASSERT_TRUE(ud.durum());
        EXPECT_EQ(ud.durum()->isletme().id, d.beklenen);
        EXPECT_FALSE(ud.durum()->gecici());
        EXPECT_EQ(&ud.durum()->depo(), &depo);
        // Loading never writes the setting.
        EXPECT_EQ(a.oku(ayar::sonIsletme), d.son);
    }
}

// After the first start, each workplace has one daily backup; a later start on the same day takes
// none, and the first start of the next calendar day takes another.
TEST_F(UygulamaDurumuTest, AyniGunIkiBaslangicTekGunlukYedek) {
    dosyaYaz("a", 1);
    dosyaYaz("b", 2);
    u->yukle();
    EXPECT_EQ(nedenler("a"), std::vector<std::string>{"gunluk"});
    // 5 × 3600 × 1000 = 18,000,000 ms moves the clock from 9.00 to 14.00.
    saat.ilerletMs(5 * 3600 * 1000);  // 14.00, same day
    auto ikinci = yeniUygulama();
    ikinci->yukle();
    EXPECT_EQ(ikinci->gunlukYedekle(), 0);
    EXPECT_EQ(nedenler("a").size(), 1u);
    EXPECT_EQ(nedenler("b").size(), 1u);
    // The first start of the next day (even at 00.30) takes a new one.
    saat.ayarla(tarihSaatYap({2026, 3, 11}, 0, 30));
    auto ucuncu = yeniUygulama();
    ucuncu->yukle();
    EXPECT_EQ(nedenler("a"), (std::vector<std::string>{"gunluk", "gunluk"}));
    // The newest backup comes first in the list; its time is the clock's time at the start that
    // took it.
    EXPECT_EQ(depo.yedekler("b").front().zaman, saat.simdi());
}

// A manual backup taken on the same day does not count as that day's daily backup.
TEST_F(UygulamaDurumuTest, GunlukYedekOtekiNedenleriSaymaz) {
    dosyaYaz("a", 1);
    depo.yedekAl(kucukIsletme("a"), neden::elle, bugun);
    u->yukle();
    EXPECT_EQ(nedenler("a"), (std::vector<std::string>{"gunluk", "elle"}));
}

// With the backups folder blocked the daily backup fails, yet the load still selects the workplace
// and logs the failure once.
TEST_F(UygulamaDurumuTest, GunlukYedekHatasiBaslangiciDurdurmaz) {
    dosyaYaz("a", 1);
    auto ac = engelle("yedekler");
    HataAyiklamaSatirlari satirlar;
    u->yukle();
    ac();
    EXPECT_EQ(secili(), "a");
    EXPECT_EQ(satirlar.sayi(QStringLiteral("Günlük yedek alınamadı: ")), 1);
}

// Changing the selected state re-announces it through the application state. Switching writes the
// previous workplace's pending change to its file at once, remembers the new id, and emits one
// selection signal and one change signal.
TEST_F(UygulamaDurumuTest, SecimOncekininDegisikliginiHemenYazar) {
    dosyaYaz("a", 1);
    dosyaYaz("b", 2);
    u->yukle();
    ASSERT_EQ(secili(), "b");
    SinyalSayaci secim(u.get(), &UygulamaDurumu::secimDegisti);
    SinyalSayaci duyuru(u.get(), &UygulamaDurumu::degisti);
    QPointer<IsletmeDurumu> onceki = u->durum();
    onceki->degistir([](Isletme& i) { i.ad = "Yeni ad"; });
    EXPECT_EQ(duyuru.count(), 1);  // the state's change is announced again
    u->sec("a");
    EXPECT_EQ(dosyadan("b").ad, "Yeni ad");
    EXPECT_EQ(secili(), "a");
    EXPECT_EQ(ayarlar.oku(ayar::sonIsletme), QStringLiteral("a"));
    EXPECT_EQ(secim.count(), 1);
    EXPECT_EQ(duyuru.count(), 2);
    // The previous state goes away on the event loop, not under the listeners' feet.
    ASSERT_TRUE(onceki);
    EXPECT_TRUE(onceki->kapatildi());
    // The old state is marked closed but deleted only when the event loop runs, so listeners still
    // holding it during the switch are not left with a dangling object.
    bekle(0);
    EXPECT_FALSE(onceki);
    // Already selected, or not in the list: nothing.
    u->sec("a");
    u->sec("yok");
    EXPECT_EQ(duyuru.count(), 2);
}

TEST_F(UygulamaDurumuTest, CikistanHemenOnceYapilanDegisiklikYazilir) {
    dosyaYaz("a", 1);
    u->yukle();
    u->durum()->degistir([](Isletme& i) { i.ad = "Son dakika"; });
    // A change is not written right away; it waits as a pending save until kaydet, a switch, or
    // the destruction of the application state.
    ASSERT_TRUE(u->durum()->kayitBekliyor());
    u->kaydet();
    EXPECT_EQ(dosyadan("a").ad, "Son dakika");
    // Also when the program ends without asking.
    u->durum()->degistir([](Isletme& i) { i.ad = "Daha da son"; });
    u.reset();
    EXPECT_EQ(dosyadan("a").ad, "Daha da son");
}

// When the write made by a switch fails, the file keeps its old content but the change stays
// pending, and a later kaydet writes it.
TEST_F(UygulamaDurumuTest, BirakilirkenYazilamayanDegisiklikKaybolmaz) {
    dosyaYaz("a", 1);
    dosyaYaz("b", 2);
    u->yukle();
    u->durum()->degistir([](Isletme& i) { i.ad = "Diskte yer yok"; });
    auto ac = engelle("isletmeler");
    u->sec("a");
    ac();
    EXPECT_EQ(dosyadan("b").ad, "İşletme b");
    u->kaydet();
    EXPECT_EQ(dosyadan("b").ad, "Diskte yer yok");
}

// An unreadable file is skipped at load. Adding a workplace with the same id moves its bytes to a
// ".bozuk" file rather than writing over them.
TEST_F(UygulamaDurumuTest, OkunamayanDosyaSonradanEzilmez) {
    dosyaYaz("a", 1);
    fs::create_directories(klasor / "isletmeler");
    std::ofstream(klasor / "isletmeler" / "x.json") << "{ bozuk";
    u->yukle();
    EXPECT_EQ(sira(), std::vector<std::string>{"a"});
    u->ekle(kucukIsletme("x", "Aynı kimlik"));
    std::ifstream f(klasor / "isletmeler" / "x.json.bozuk");
    std::string eski((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(eski, "{ bozuk");
    EXPECT_EQ(dosyadan("x").ad, "Aynı kimlik");
}

// ---- whole workplaces ----

TEST_F(UygulamaDurumuTest, EkleBasaKoyarSecer) {
    dosyaYaz("a", 1);
    u->yukle();
    u->ekle(kucukIsletme("n", "Yeni"));
    EXPECT_EQ(sira(), (std::vector<std::string>{"n", "a"}));
    EXPECT_EQ(secili(), "n");
    EXPECT_TRUE(dosyaVar("n"));
    EXPECT_EQ(ayarlar.oku(ayar::sonIsletme), QStringLiteral("n"));
}

// Operations that must write a file or take a backup first throw when that write fails, and leave
// the list, the selected state and the files as they were.
TEST_F(UygulamaDurumuTest, BasarisizIslemDurumuDegistirmez) {
    dosyaYaz("a", 1);
    dosyaYaz("b", 2);
    u->yukle();
    const IsletmeDurumu* once = u->durum();
    {
        // Adding and importing as a copy need the workplaces folder; deleting, importing as a
        // replacement and taking a manual backup need the backups folder.
        auto ac = engelle("isletmeler");
        EXPECT_THROW(u->ekle(kucukIsletme("n")), std::exception);
        EXPECT_THROW(u->iceAktar(kucukIsletme("m"), false), std::exception);
        ac();
    }
    {
        auto ac = engelle("yedekler");
        EXPECT_THROW(u->sil("b"), std::exception);
        EXPECT_THROW(u->iceAktar(kucukIsletme("a", "Dosyadan"), true), std::exception);
        EXPECT_THROW(u->yedekAl(), std::exception);
        ac();
    }
    EXPECT_THROW(u->geciciyiKaydet("yok"), std::invalid_argument);
    EXPECT_EQ(sira(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(u->durum(), once);
    EXPECT_TRUE(dosyaVar("b"));
    EXPECT_EQ(dosyadan("a").ad, "İşletme a");
    EXPECT_FALSE(dosyaVar("n"));
}

// Deleting the selected workplace backs it up with the reason "silmeden-once" and selects the
// first in the list; the remembered setting is not rewritten.
TEST_F(UygulamaDurumuTest, SilmekYedekAlirIlkiSecer) {
    dosyaYaz("a", 1);
    dosyaYaz("b", 2);
    dosyaYaz("c", 3);
    ayarlar.yaz(ayar::sonIsletme, "b");
    u->yukle();
    ASSERT_EQ(secili(), "b");
    u->sil("b");
    EXPECT_EQ(sira(), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(secili(), "c");
    EXPECT_FALSE(dosyaVar("b"));
    EXPECT_EQ(nedenler("b").front(), "silmeden-once");
    EXPECT_EQ(ayarlar.oku(ayar::sonIsletme), QStringLiteral("b"));  // not written
    // Deleting one that is not selected keeps the selection.
    u->sil("a");
    EXPECT_EQ(secili(), "c");
    u->sil("c");
    EXPECT_TRUE(u->isletmeler().empty());
    EXPECT_EQ(u->durum(), nullptr);
    // Its backups stay, so it can come back.
    ASSERT_EQ(depo.silinenler().size(), 3u);
}

// The selected workplace's pending change is part of the backup taken before it is deleted.
TEST_F(UygulamaDurumuTest, SecilininBekleyenDegisikligiSilmedenOnceYedekte) {
    dosyaYaz("a", 1);
    u->yukle();
    u->durum()->degistir([](Isletme& i) { i.ad = "Son hali"; });
    u->sil("a");
    const auto yedekler = depo.yedekler("a");
    ASSERT_EQ(yedekler.front().neden, "silmeden-once");
    EXPECT_EQ(depo.yedegiOku(yedekler.front()).ad, "Son hali");
}

// Importing as a copy gets a new id, adds " (kopya)" to the name and goes to the front. Importing
// as a replacement keeps the id and list position and first backs up the old content with the
// reason "yuklemeden-once".
TEST_F(UygulamaDurumuTest, IceAktarKopyaOlarakYaDaYerineKoyarak) {
    dosyaYaz("a", 1);
    dosyaYaz("b", 2);
    u->yukle();
    Isletme dosya = kucukIsletme("a", "Merkez");
    // The imported content has one staff member fewer than the stored one, so the staff count
    // shows which content was written.
    dosya.personel.pop_back();

    auto kopya = u->iceAktar(dosya, false);
    EXPECT_NE(kopya->id, "a");
    EXPECT_EQ(kopya->ad, "Merkez (kopya)");
    EXPECT_EQ(sira(), (std::vector<std::string>{kopya->id, "b", "a"}));
    EXPECT_EQ(secili(), kopya->id);
    EXPECT_EQ(dosyadan("a").ad, "İşletme a");
    EXPECT_EQ(dosyadan(kopya->id).personel.size(), 4u);
    // The copy leaves the original alone: no backup besides the daily one is taken for it.
    EXPECT_TRUE(nedenler("a") == std::vector<std::string>{"gunluk"});

    auto yerine = u->iceAktar(dosya, true);
    EXPECT_EQ(yerine->id, "a");
    EXPECT_EQ(sira(), (std::vector<std::string>{kopya->id, "b", "a"}));  // keeps its place
    EXPECT_EQ(secili(), "a");
    EXPECT_EQ(u->isletme("a")->ad, "Merkez");
    EXPECT_EQ(dosyadan("a").ad, "Merkez");
    const auto y = depo.yedekler("a");
    ASSERT_EQ(y.front().neden, "yuklemeden-once");
    EXPECT_EQ(depo.yedegiOku(y.front()).ad, "İşletme a");
    EXPECT_EQ(ayarlar.oku(ayar::sonIsletme), QStringLiteral("a"));
}

// After a replacement the old state's pending content must not reach the file later; it was saved
// before the replacement, so it appears in the backup.
TEST_F(UygulamaDurumuTest, YerineKonanDurumEskiIceriginiYazmaz) {
    dosyaYaz("a", 1);
    u->yukle();
    u->durum()->degistir([](Isletme& i) { i.ad = "Bekleyen"; });
    u->iceAktar(kucukIsletme("a", "Dosyadaki"), true);
    // Waits long enough for any delayed-save timer of the old state to fire.
    bekle(700);  // any timer of the old state would have fired
    u->kaydet();
    EXPECT_EQ(dosyadan("a").ad, "Dosyadaki");
    // The pending change was saved before the replacement and is in its backup.
    EXPECT_EQ(depo.yedegiOku(depo.yedekler("a").front()).ad, "Bekleyen");
}

// A save the worker is writing when the same workplace comes in again: the store ends
// with what came in (an added one), and the begun save is written before the old state
// is let go (a temporary one, whose store belongs to the application state). Repeated,
// since the worker may finish either before or after the replacement.
TEST_F(UygulamaDurumuTest, YazilanKayitYerineGelenIcerigiEzmez) {
    dosyaYaz("a", 1);
    u->yukle();
    // Twenty rounds, since the worker may finish the begun save either before or after the same id
    // is added again; in every round the file must end with the added content.
    for (int tur = 0; tur < 20; ++tur) {
        const std::string eklenen = "Eklenen " + std::to_string(tur);
        u->durum()->degistir([](Isletme& i) { i.ad = "Bekleyen"; });
        u->durum()->arkaPlandaKaydet();
        u->ekle(kucukIsletme("a", eklenen));
        u->kaydet();
        ASSERT_EQ(dosyadan("a").ad, eklenen) << "tur " << tur;
    }

    // The same race for a temporary workplace: its memory store must hold the changed name written
    // by the begun save once the state has been replaced.
    u->geciciEkle(kucukIsletme("o", "Fabrika"));
    for (int tur = 0; tur < 20; ++tur) {
        const std::string ad = "Değişen " + std::to_string(tur);
        u->durum()->degistir([&](Isletme& i) { i.ad = ad; });
        u->durum()->arkaPlandaKaydet();
        u->geciciEkle(kucukIsletme("o", "Fabrika"));
        const auto metin = u->bellekDeposu().isletmeMetni("o");
        ASSERT_TRUE(metin) << "tur " << tur;
        ASSERT_EQ(isletmeDosyasiOku(*metin).ad, ad) << "tur " << tur;
    }
    u.reset();
}

// A manual backup gets the reason "elle". Restoring it selects that workplace, writes the restored
// content back to its file and keeps the list order. It first backs up the current content, which
// holds the change saved at the switch, with the reason "donmeden-once".
TEST_F(UygulamaDurumuTest, YedektenDonus) {
    dosyaYaz("a", 1);
    dosyaYaz("b", 2);
    u->yukle();
    u->sec("a");
    const Yedek ilk = *u->yedekAl();
    EXPECT_EQ(ilk.neden, "elle");
    u->durum()->degistir([](Isletme& i) { i.ad = "Değişmiş"; });
    saat.ilerletMs(1000);
    u->sec("b");
    u->yedektenDon(ilk);
    EXPECT_EQ(secili(), "a");
    EXPECT_EQ(u->isletme("a")->ad, "İşletme a");
    EXPECT_EQ(dosyadan("a").ad, "İşletme a");
    EXPECT_EQ(sira(), (std::vector<std::string>{"b", "a"}));
    const auto y = depo.yedekler("a");
    ASSERT_EQ(y.front().neden, "donmeden-once");
    EXPECT_EQ(depo.yedegiOku(y.front()).ad, "Değişmiş");

    // A deleted workplace comes back at the front.
    u->sil("b");
    u->yedektenDon(depo.yedekler("b").front());
    EXPECT_EQ(sira(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(dosyaVar("b"));
    EXPECT_EQ(secili(), "b");
}

// ---- temporary workplaces ----

TEST_F(UygulamaDurumuTest, GeciciIsletmeBellekteKalir) {
    dosyaYaz("a", 1);
    u->yukle();
    u->geciciEkle(kucukIsletme("o", "Fabrika"));
    EXPECT_EQ(sira(), (std::vector<std::string>{"a", "o"}));
    EXPECT_EQ(secili(), "o");
    EXPECT_TRUE(u->geciciMi("o"));
    EXPECT_TRUE(u->durum()->gecici());
    EXPECT_EQ(&u->durum()->depo(), &u->bellekDeposu());
    EXPECT_FALSE(ayarlar.oku(ayar::sonIsletme));
    EXPECT_EQ(u->kayitlilar().size(), 1u);
    EXPECT_FALSE(u->geciciDegisti());

    saat.ilerletMs(1000);
    u->durum()->degistir([](Isletme& i) { i.ad = "Benim fabrikam"; });
    u->kaydet();
    // Only after a saved change does the temporary workplace count as changed.
    EXPECT_TRUE(u->geciciDegisti());
    EXPECT_FALSE(dosyaVar("o"));
    EXPECT_TRUE(u->bellekDeposu().isletmeMetni("o"));
    EXPECT_FALSE(u->yedekAl());
    EXPECT_EQ(u->gunlukYedekle(), 0);
    EXPECT_TRUE(depo.yedekler("o").empty());

    // Deleting it just drops it.
    u->sil("o");
    EXPECT_EQ(sira(), std::vector<std::string>{"a"});
    EXPECT_EQ(secili(), "a");
    EXPECT_FALSE(u->geciciDegisti());
    EXPECT_TRUE(depo.yedekler("o").empty());
}

// Saving a temporary workplace writes its current content to a file and keeps its list position.
// Its state moves to the file store, its id is remembered, and it then counts for the daily
// backup, which takes one for it.
TEST_F(UygulamaDurumuTest, GeciciyiKaydetmekDosyayaGecirir) {
    dosyaYaz("a", 1);
    u->yukle();
    u->geciciEkle(kucukIsletme("o", "Fabrika"));
    u->durum()->degistir([](Isletme& i) { i.ad = "Benim fabrikam"; });
    auto kayitli = u->geciciyiKaydet("o");
    EXPECT_EQ(kayitli->ad, "Benim fabrikam");
    EXPECT_FALSE(u->geciciMi("o"));
    EXPECT_FALSE(u->geciciDegisti());
    EXPECT_EQ(sira(), (std::vector<std::string>{"a", "o"}));
    ASSERT_EQ(secili(), "o");
    EXPECT_FALSE(u->durum()->gecici());
    EXPECT_EQ(&u->durum()->depo(), &depo);
    EXPECT_EQ(dosyadan("o").ad, "Benim fabrikam");
    EXPECT_EQ(ayarlar.oku(ayar::sonIsletme), QStringLiteral("o"));
    u->durum()->degistir([](Isletme& i) { i.ad = "Kalıcı"; });
    u->kaydet();
    EXPECT_EQ(dosyadan("o").ad, "Kalıcı");
    EXPECT_EQ(u->gunlukYedekle(), 1);
}

// Saving a temporary workplace that is not selected selects it, and the previously selected one's
// pending change is written by that switch.
TEST_F(UygulamaDurumuTest, SecilmemisGeciciyiKaydetmekSeciliyiKorur) {
    dosyaYaz("a", 1);
    u->yukle();
    u->geciciEkle(kucukIsletme("o", "Fabrika"));
    u->sec("a");
    u->durum()->degistir([](Isletme& i) { i.ad = "Bekleyen"; });
    u->geciciyiKaydet("o");
    EXPECT_EQ(secili(), "o");
    EXPECT_EQ(dosyadan("a").ad, "Bekleyen");
}

}  // namespace
