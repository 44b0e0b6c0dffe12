/*
 * Exercises `IsletmeDurumu`, the edit state around one shared workplace: undo and redo with merged
 * keystroke series, snapshot memory, delayed and background saving, and month versions. Each test
 * drives a manual clock, so series gaps and version times are exact. A `SahteDepo` can fail or
 * hold writes at a gate, letting a save be caught mid-write. Timed saves are observed by running
 * the Qt event loop with `bekle`. Background saves are joined with `kaydiBekle` before checking
 * what the store received.
 */
#include "veri/isletme_durumu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "motor/surum.h"
#include "tests/ortak/uretec.h"
#include "tests/veri/durum_ortak.h"
#include "tests/veri/hata_ayiklama.h"
#include "tests/veri/sahte_depo.h"

using namespace durumtest;

namespace {

// A fixed start time for the clock; the version ids below begin with it (20260310-090000).
const TarihSaat baslangic = tarihSaatYap({2026, 3, 10}, 9);

// The members are declared so that the clock, store and workplace are built before `d` and
// destroyed after it.
class IsletmeDurumuTest : public ::testing::Test {
protected:
    IsletmeDurumuTest() { uygulamaKur(); }

    // Changes carrying the same series key merge into one undo step while they come less than two
    // seconds apart.
    void kisaYaz(const std::string& kisa) {
        d.degistir([kisa](Isletme& i) { i.noktalar[0].kisa = kisa; }, "nokta-kisa-n1");
    }
    void adYaz(const std::string& ad) {
        d.degistir([ad](Isletme& i) { i.ad = ad; });
    }

    ElleSaat saat{baslangic};
    SahteDepo depo;
    std::shared_ptr<Isletme> isletme = std::make_shared<Isletme>(kucukIsletme());
    IsletmeDurumu d{isletme, depo, false, saat.saat()};
};

// ---- series and undo ----

TEST_F(IsletmeDurumuTest, SeriIkiSaniyedenKisaAraliklarlaTekAdim) {
    // Each pause is measured from the previous key, not from the first. 1999 ms still merges, and
    // exactly 2000 ms starts a new step. So three 1500 ms pauses, 4500 ms in all, are still one
    // step.
    struct Durum {
        const char* ad;
        std::vector<int> aralarMs;  // pauses before the 2nd, 3rd, ... keystroke
        std::size_t adim;
    };
    const Durum durumlar[] = {
        {"five keys, half a second apart", {500, 500, 500, 500}, 1},
        {"just under two seconds", {1999}, 1},
        {"exactly two seconds", {2000}, 2},
        {"a long pause in the middle", {300, 2500, 300}, 2},
        {"each pause measured from the last key", {1500, 1500, 1500}, 1},
    };
    for (const Durum& dr : durumlar) {
        SCOPED_TRACE(dr.ad);
        // Each case gets its own clock, workplace and state so step counts do not leak between
        // cases.
        ElleSaat s{baslangic};
        auto is = std::make_shared<Isletme>(kucukIsletme());
        IsletmeDurumu ds{is, depo, false, s.saat()};
        std::string yazi = "A";
        ds.degistir([yazi](Isletme& i) { i.noktalar[0].kisa = yazi; }, "nokta-kisa-n1");
        for (int ara : dr.aralarMs) {
            s.ilerletMs(ara);
            yazi += "K";
            ds.degistir([yazi](Isletme& i) { i.noktalar[0].kisa = yazi; }, "nokta-kisa-n1");
        }
        EXPECT_EQ(ds.geriAlmaSayisi(), dr.adim);
        EXPECT_EQ(is->noktalar[0].kisa, yazi);
    }
}

// Five keys 400 ms apart form one step, so a single undo goes back to the `kisa` that
// `kucukIsletme` left unset.
TEST_F(IsletmeDurumuTest, SeriTekGeriAlmaylaTumuGeriGelir) {
    for (const char* k : {"A", "AK", "AKA", "AKAP", "AKAPI"}) {
        kisaYaz(k);
        saat.ilerletMs(400);
    }
    ASSERT_EQ(d.geriAlmaSayisi(), 1u);
    ASSERT_TRUE(d.geriAl());
    EXPECT_EQ(isletme->noktalar[0].kisa, "");
    EXPECT_FALSE(d.geriAlinabilir());
}

// Any other change, keyed or not, ends the series: the five changes here make five steps.
TEST_F(IsletmeDurumuTest, BaskaSeriYaDaSerisizDegisiklikSeriyiKeser) {
    kisaYaz("A");
    d.degistir([](Isletme& i) { i.noktalar[0].ad = "Kapı"; }, "nokta-ad-n1");
    kisaYaz("AK");
    adYaz("Yeni ad");
    kisaYaz("AKA");
    EXPECT_EQ(d.geriAlmaSayisi(), 5u);
}

// Only 60 steps are kept. After 61 changes the oldest is dropped, so undoing everything stops at
// "Ad 1", the result of the first change.
TEST_F(IsletmeDurumuTest, AltmisBirDegisiklikAltmisGeriAlma) {
    for (int k = 1; k <= 61; ++k) adYaz("Ad " + std::to_string(k));
    EXPECT_EQ(d.geriAlmaSayisi(), 60u);
    for (int k = 0; k < 60; ++k) ASSERT_TRUE(d.geriAl()) << k;
    EXPECT_FALSE(d.geriAl());
    // The first change can no longer be undone.
    EXPECT_EQ(isletme->ad, "Ad 1");
    for (int k = 0; k < 60; ++k) ASSERT_TRUE(d.yinele()) << k;
    EXPECT_FALSE(d.yinele());
    EXPECT_EQ(isletme->ad, "Ad 61");
}

TEST_F(IsletmeDurumuTest, YeniDegisiklikYinelemeyiSiler) {
    adYaz("B");
    adYaz("C");
    ASSERT_TRUE(d.geriAl());
    ASSERT_TRUE(d.yinelenebilir());
    adYaz("D");
    EXPECT_FALSE(d.yinelenebilir());
    EXPECT_FALSE(d.yinele());
    ASSERT_TRUE(d.geriAl());
    EXPECT_EQ(isletme->ad, "B");
    ASSERT_TRUE(d.geriAl());
    EXPECT_EQ(isletme->ad, "Depo A.Ş.");
}

// After an undo the same key no longer merges: "AK" becomes a second step and clears the redo.
TEST_F(IsletmeDurumuTest, SeriyeKatilanDegisiklikDeYinelemeyiSiler) {
    kisaYaz("A");
    adYaz("B");
    ASSERT_TRUE(d.geriAl());
    // Undo ends the series: the next key is a step of its own and the redo is gone.
    kisaYaz("AK");
    EXPECT_FALSE(d.yinelenebilir());
    EXPECT_EQ(d.geriAlmaSayisi(), 2u);
}

// Undoing the change that added March removes the key itself instead of leaving an empty month;
// February is untouched.
TEST_F(IsletmeDurumuTest, IlkDagitimGeriAlininCaAyKalkar) {
    d.degistir([](Isletme& i) { i.cizelgeler["2026-02"] = doluAy("2026-02"); });
    Cizelge mart = doluAy("2026-03", 31);
    mart.dagitim = baslangic;
    d.degistir([&](Isletme& i) { i.cizelgeler["2026-03"] = mart; });
    ASSERT_TRUE(d.geriAl());
    EXPECT_EQ(isletme->cizelgeler.count("2026-03"), 0u);
    EXPECT_EQ(isletme->cizelgeler.at("2026-02"), doluAy("2026-02"));
    ASSERT_TRUE(d.yinele());
    EXPECT_EQ(isletme->cizelgeler.at("2026-03"), mart);
}

// Undo fills the same object, so the address is unchanged and every holder of the shared pointer
// sees the restored content.
TEST_F(IsletmeDurumuTest, GeriAlmaAyniNesneyiDoldururVeHerSeyiGeriGetirir) {
    const Isletme once = *isletme;
    const Isletme* adres = &d.isletme();
    d.degistir([](Isletme& i) {
        i.kisiSil("p2");
        i.izinler.push_back({"z1", "p1", "2026-03-02", "2026-03-04", IzinTuru::yillik, "tatil"});
        i.desenSirasi.koy("p1", 3);
        i.vardiyalar[0].mola = 45;
    });
    saat.ilerletMs(1000);
    ASSERT_TRUE(d.geriAl());
    EXPECT_EQ(&d.isletme(), adres);
    Isletme simdiki = *isletme;
    // Undo is itself a change: it stamps the time, everything else is as before.
    EXPECT_EQ(simdiki.guncelleme, saat.simdi());
    simdiki.guncelleme = once.guncelleme;
    EXPECT_EQ(simdiki, once);
}

// The change number rises on each change and undo, and `degisti` fires for both. A state created
// afterwards starts higher still, so the counter is shared across instances.
TEST_F(IsletmeDurumuTest, DegisiklikNumarasiDamgaVeDuyuru) {
    SinyalSayaci duyuru(&d, &IsletmeDurumu::degisti);
    const auto ilk = d.degisiklikNo();
    saat.ilerletMs(1500);
    adYaz("B");
    EXPECT_GT(d.degisiklikNo(), ilk);
    EXPECT_EQ(isletme->guncelleme, saat.simdi());
    const auto ikinci = d.degisiklikNo();
    d.geriAl();
    EXPECT_GT(d.degisiklikNo(), ikinci);
    EXPECT_EQ(duyuru.count(), 2);
    // The counter is shared by every state of the run.
    IsletmeDurumu baska{std::make_shared<Isletme>(kucukIsletme("b")), depo};
    EXPECT_GT(baska.degisiklikNo(), d.degisiklikNo());
}

// A change that throws keeps whatever it did before the throw. The state is marked unsaved with a
// save pending, and the change can still be undone.
TEST_F(IsletmeDurumuTest, HataVerenDegisiklikYaptiginiTutarVeGeriAlinabilir) {
    EXPECT_THROW(d.degistir([](Isletme& i) {
        i.ad = "Yarım";
        throw std::runtime_error("olmadı");
    }),
                 std::runtime_error);
    EXPECT_EQ(isletme->ad, "Yarım");
    EXPECT_TRUE(d.kaydedilmedi());
    EXPECT_TRUE(d.kayitBekliyor());
    ASSERT_TRUE(d.geriAl());
    EXPECT_EQ(isletme->ad, "Depo A.Ş.");
}

// After `dispose`, changes and undo return false and emit nothing, yet the pending change is still
// written by `kaydet`.
TEST_F(IsletmeDurumuTest, KapatilanDurumDegismezVeDuyurmaz) {
    SinyalSayaci duyuru(&d, &IsletmeDurumu::degisti);
    adYaz("B");
    d.dispose();
    EXPECT_FALSE(d.kayitBekliyor());
    EXPECT_FALSE(d.degistir([](Isletme& i) { i.ad = "C"; }));
    EXPECT_FALSE(d.geriAl());
    EXPECT_EQ(isletme->ad, "B");
    EXPECT_EQ(duyuru.count(), 1);
    // What was pending can still be written.
    d.kaydet();
    EXPECT_EQ(depo.kayitli("a").ad, "B");
}

// Twelve 28-day months, each repeated to 560 assignments, so `ayBoyu` is the same for every month.
TEST_F(IsletmeDurumuTest, AnliklarDegismeyenAylariPaylasir) {
    std::size_t ayBoyu = 0;
    for (int a = 1; a <= 12; ++a) {
        const std::string ay = ayAnahtari(2025, a);
        const Cizelge tek = doluAy(ay);
        Cizelge c = tek;
        for (int tekrar = 1; tekrar < 20; ++tekrar)
            c.atamalar.insert(c.atamalar.end(), tek.atamalar.begin(), tek.atamalar.end());
        ayBoyu = c.atamalar.size() * sizeof(Atama);
        isletme->cizelgeler[ay] = c;
    }
    adYaz("0");
    const std::size_t birAdim = d.anlikBellegi();
    EXPECT_GT(birAdim, 12 * ayBoyu);
    for (int k = 1; k < 60; ++k) adYaz(std::to_string(k));
    const std::size_t altmis = d.anlikBellegi();
    for (int k = 60; k < 300; ++k) adYaz(std::to_string(k));
    // Name changes only: 60 snapshots cost little more than one, and 300 no more than 60.
    EXPECT_LT(altmis, birAdim * 2);
    EXPECT_LE(d.anlikBellegi(), altmis + altmis / 20);

    // One cell of a month edited on every change: only the run around it is copied, not
    // the month.
    const std::size_t once = d.anlikBellegi();
    for (int k = 0; k < 10; ++k)
        d.degistir([k](Isletme& i) {
            auto& liste = i.cizelgeler["2025-05"].atamalar;
            // Index 100 + k stays inside the 560 assignments; the erase and append touch one place
            // in May each time.
            liste.erase(liste.begin() + 100 + k);
            liste.push_back(atama("2025-05-28", "p" + std::to_string(k % 5), "g"));
        });
    EXPECT_GT(d.anlikBellegi(), once);
    EXPECT_LT(d.anlikBellegi(), once + ayBoyu);
}

// Runs shared between snapshots must give back every state exactly, in list order.
TEST_F(IsletmeDurumuTest, GeriAlmaVeYinelemeListeyiAynenGeriVerir) {
    // 31 + 12 × 31 = 403 assignments.
    Cizelge ay = doluAy("2026-03", 31);
    for (int tekrar = 0; tekrar < 12; ++tekrar)
        for (int g = 1; g <= 31; ++g)
            ay.atamalar.push_back(atama("2026-03-" + std::string(g < 10 ? "0" : "") + std::to_string(g),
                                        "p" + std::to_string((g + tekrar) % 5), tekrar % 2 ? "g" : "s"));
    isletme->cizelgeler["2026-03"] = ay;
    std::vector<Cizelge> haller{ay};
    std::uint64_t tohum = 7;
    for (int k = 0; k < 40; ++k) {
        // A fixed linear congruential step makes the positions repeat on every run. `yer` is under
        // 300, so `yer + 50` stays inside a list that never drops below 393 entries.
        tohum = tohum * 6364136223846793005ull + 1442695040888963407ull;
        const std::size_t yer = (tohum >> 33) % 300;
        d.degistir([&, k](Isletme& i) {
            auto& liste = i.cizelgeler["2026-03"].atamalar;
            switch (k % 4) {
            case 0: liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(yer)); break;
            case 1: liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(yer), atama("2026-03-05", "p3", "g")); break;
            case 2: std::swap(liste[yer], liste[yer + 50]); break;
            default: liste.push_back(Atama{"2026-03-09", "", "", "p2", true}); break;
            }
            // Change 20 also sets the distribution time, so undo and redo must restore that field
            // as well.
            if (k == 20) i.cizelgeler["2026-03"].dagitim = baslangic;
        });
        // `haller[k + 1]` is the month after change k, and `haller[0]` is the starting month;
        // undoing change k must give back `haller[k]`.
        haller.push_back(isletme->cizelgeler.at("2026-03"));
    }
    for (int k = 39; k >= 0; --k) {
        ASSERT_TRUE(d.geriAl());
        ASSERT_EQ(isletme->cizelgeler.at("2026-03"), haller[static_cast<std::size_t>(k)]) << k;
    }
    for (int k = 1; k <= 40; ++k) {
        ASSERT_TRUE(d.yinele());
        ASSERT_EQ(isletme->cizelgeler.at("2026-03"), haller[static_cast<std::size_t>(k)]) << k;
    }
}

// ---- saving ----

TEST_F(IsletmeDurumuTest, KayitSonDegisikliktenAltiYuzMsSonra) {
    // The first change would save at 600 ms, but the second at 450 ms moves that to 1050 ms.
    // Nothing is saved at 750 ms, and polling then waits up to 3 seconds.
    SinyalSayaci kayitDurumu(&d, &IsletmeDurumu::kayitDurumuDegisti);
    adYaz("B");
    bekle(450);
    adYaz("C");  // restarts the wait: nothing before 1050 ms
    EXPECT_TRUE(d.kaydedilmedi());
    EXPECT_TRUE(d.kayitBekliyor());
    bekle(300);
    EXPECT_EQ(depo.kayitSayisi, 0);
    for (int k = 0; k < 100 && depo.kayitSayisi == 0; ++k) bekle(30);
    d.kaydiBekle();
    EXPECT_EQ(depo.kayitSayisi, 1);
    EXPECT_EQ(depo.kayitli("a").ad, "C");
    EXPECT_FALSE(d.kaydedilmedi());
    EXPECT_FALSE(d.kayitBekliyor());
    EXPECT_GE(kayitDurumu.count(), 2);
}

// `kaydet` with nothing pending tries no write, before the change and after the successful save
// alike, so there is one attempt in all.
TEST_F(IsletmeDurumuTest, KaydetYalnizcaBekleyenDegisiklikteYazar) {
    d.kaydet();
    EXPECT_EQ(depo.kayitDenemesi, 0);
    adYaz("B");
    d.kaydet();
    EXPECT_FALSE(d.kayitBekliyor());
    d.kaydet();
    EXPECT_EQ(depo.kayitDenemesi, 1);
}

// A failed write keeps the change and sets an error containing "yazılamadı". It stays pending, and
// the next `kaydet` retries, as the second attempt shows. Once the store works again, the error is
// cleared.
TEST_F(IsletmeDurumuTest, KayitHatasiDegisikligiTutarVeYenidenDener) {
    depo.bozuk = true;
    SinyalSayaci kayitDurumu(&d, &IsletmeDurumu::kayitDurumuDegisti);
    adYaz("B");
    d.kaydet();
    EXPECT_TRUE(d.kaydedilmedi());
    ASSERT_TRUE(d.kayitHatasi());
    EXPECT_TRUE(d.kayitHatasi()->contains(QStringLiteral("yazılamadı")));
    EXPECT_GE(kayitDurumu.count(), 2);
    EXPECT_EQ(isletme->ad, "B");
    // It tries again by itself, and with the next change or save.
    EXPECT_TRUE(d.kayitBekliyor());
    adYaz("C");
    d.kaydet();
    EXPECT_EQ(depo.kayitDenemesi, 2);
    EXPECT_TRUE(d.kayitHatasi());
    depo.bozuk = false;
    d.kaydet();
    EXPECT_FALSE(d.kaydedilmedi());
    EXPECT_FALSE(d.kayitHatasi());
    EXPECT_FALSE(d.kayitBekliyor());
    EXPECT_EQ(depo.kayitli("a").ad, "C");
}

// The timer's save keeps the workplace as it is and is written by the worker: the
// interface goes on meanwhile, and what changes during the write is saved by the next run.
TEST_F(IsletmeDurumuTest, KayitSirasindakiDegisiklikSonrakiKayittaYazilir) {
    d.degistir([](Isletme& i) { i.cizelgeler["2026-03"] = doluAy("2026-03", 31); });
    adYaz("Önce");
    // The gate holds the fake store's write so the save can be caught while it runs.
    depo.kapiyiKapat();
    d.arkaPlandaKaydet();
    ASSERT_TRUE(depo.kapidaBekleyen());
    EXPECT_TRUE(d.kayitSuruyor());
    adYaz("Sonra");
    d.degistir([](Isletme& i) { i.cizelgeler["2026-03"].atamalar.pop_back(); });
    depo.kapiyiAc();
    d.kaydiBekle();
    EXPECT_FALSE(d.kayitSuruyor());
    const Isletme ilk = depo.kayitli("a");
    EXPECT_EQ(ilk.ad, "Önce");
    EXPECT_EQ(ilk.cizelgeler.at("2026-03"), doluAy("2026-03", 31));
    EXPECT_TRUE(d.kaydedilmedi());
    EXPECT_TRUE(d.kayitBekliyor());
    d.kaydet();
    // The second `kaydet` writes the state as it is now, including both changes made during the
    // first write.
    EXPECT_EQ(depo.kayitli("a"), *isletme);
    EXPECT_FALSE(d.kaydedilmedi());
}

// Saves are written in the order they were started; one that has not started yet gives
// way to a newer one, and only the newest save's result counts.
TEST_F(IsletmeDurumuTest, KayitlarSirayla) {
    // Save "1" is held at the gate. Saves "2" to "4" are queued behind it, and only the newest of
    // them is written. The failure set below hits "1", so the store sees two attempts and receives
    // only "4".
    depo.kapiyiKapat();
    adYaz("1");
    d.arkaPlandaKaydet();
    ASSERT_TRUE(depo.kapidaBekleyen());
    depo.sonrakiHatalar = 1;  // the first save fails, the newer ones hold everything anyway
    for (const char* ad : {"2", "3", "4"}) {
        adYaz(ad);
        d.arkaPlandaKaydet();
    }
    depo.kapiyiAc();
    d.kaydiBekle();
    EXPECT_EQ(depo.yazilanAdlar(), (std::vector<std::string>{"4"}));
    EXPECT_EQ(depo.kayitDenemesi, 2);
    EXPECT_FALSE(d.kayitHatasi());
    EXPECT_FALSE(d.kaydedilmedi());
    EXPECT_FALSE(d.kayitBekliyor());

    // The other way round: the newest fails, so the change counts as not saved.
    depo.kapiyiKapat();
    adYaz("5");
    d.arkaPlandaKaydet();
    ASSERT_TRUE(depo.kapidaBekleyen());
    adYaz("6");
    d.arkaPlandaKaydet();
    // Both held saves fail, so the newest result is a failure and the state stays unsaved until
    // the manual `kaydet`.
    depo.sonrakiHatalar = 2;
    depo.kapiyiAc();
    d.kaydiBekle();
    EXPECT_TRUE(d.kayitHatasi());
    EXPECT_TRUE(d.kaydedilmedi());
    EXPECT_TRUE(d.kayitBekliyor());
    d.kaydet();
    EXPECT_EQ(depo.yazilanAdlar().back(), "6");
    EXPECT_FALSE(d.kayitHatasi());
}

// Saving now, leaving the workplace and letting the state go all wait for a save that is
// being written: nothing of it is lost and nothing overtakes it.
TEST_F(IsletmeDurumuTest, AcikKayitVeKapanisSurenKaydiBekler) {
    // A second thread opens the gate after 100 ms. Both a manual save and destruction must wait
    // for the held write: "Yazılıyor" is written first, and "Sonra" follows only in the save path.
    for (const bool kapanis : {false, true}) {
        SCOPED_TRACE(kapanis ? "destroyed" : "kaydet");
        SahteDepo yavas;
        auto is = std::make_shared<Isletme>(kucukIsletme());
        auto ds = std::make_unique<IsletmeDurumu>(is, yavas, false, saat.saat());
        ds->degistir([](Isletme& i) { i.ad = "Yazılıyor"; });
        yavas.kapiyiKapat();
        ds->arkaPlandaKaydet();
        ASSERT_TRUE(yavas.kapidaBekleyen());
        std::thread acan([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            yavas.kapiyiAc();
        });
        if (kapanis) {
            ds->dispose();
            ds.reset();
        } else {
            ds->degistir([](Isletme& i) { i.ad = "Sonra"; });
            ds->kaydet();
        }
        acan.join();
        EXPECT_EQ(yavas.yazilanAdlar().front(), "Yazılıyor");
        EXPECT_EQ(yavas.kayitli("a").ad, kapanis ? "Yazılıyor" : "Sonra");
    }
}

// A large workplace is kept for its save a few months at a time between events. A change
// before that is complete drops what was kept, and the change's own timer saves the newer
// content: whatever is written is the workplace before the change or after it, never old
// months with new ones.
TEST_F(IsletmeDurumuTest, YarimKalanKayitDegisiklikleBirakilir) {
    // 1000 people and 12 months from 2025-04 to 2026-03. The step 1 + (k + day) % 3 spreads each
    // day's assignments over the staff.
    auto buyuk = std::make_shared<Isletme>(uretec::buyukIsletme(1000));
    for (int a = 0; a < 12; ++a) {
        const std::string ay = ayKaydir("2025-04", a);
        Cizelge& c = buyuk->cizelgeler[ay];
        c.ay = ay;
        for (const Tarih& g : ayGunleri(ay))
            for (std::size_t k = 0; k < buyuk->personel.size(); k += 1 + (k + static_cast<std::size_t>(g.gun)) % 3)
                c.atamalar.push_back(Atama{tarihYaz(g), buyuk->noktalar[k % buyuk->noktalar.size()].id,
                                           buyuk->vardiyalar[k % 3].id, buyuk->personel[k].id, false});
    }
    SahteDepo yavas;
    IsletmeDurumu ds{buyuk, yavas, false, saat.saat()};
    ds.degistir([](Isletme& i) { i.cizelgeler["2025-09"].atamalar.pop_back(); });
    const Isletme once = *buyuk;
    ds.arkaPlandaKaydet();
    EXPECT_TRUE(ds.kayitSuruyor());
    // Before the next step: the last month is the one changed here.
    ds.degistir([](Isletme& i) {
        i.ad = "Sonra";
        i.cizelgeler["2026-03"].atamalar.pop_back();
    });
    EXPECT_TRUE(ds.kaydedilmedi());
    // Polls for up to 6 seconds until the timer's save after the change has finished.
    for (int k = 0; k < 200 && (ds.kaydedilmedi() || ds.kayitSuruyor()); ++k) bekle(30);
    ds.kaydiBekle();
    EXPECT_FALSE(ds.kaydedilmedi());
    const std::vector<Isletme> yazilanlar = yavas.yazilanlar();
    ASSERT_FALSE(yazilanlar.empty());
    EXPECT_LE(yazilanlar.size(), 2u);
    EXPECT_EQ(yazilanlar.back(), *buyuk);
    // Each write is all of one state, before or after the change; at most two writes happen.
    for (const Isletme& y : yazilanlar) EXPECT_TRUE(y == once || y == *buyuk);
}

// Setting the same month again emits nothing.
TEST_F(IsletmeDurumuTest, SeciliAyDuyurulur) {
    SinyalSayaci spy(&d, &IsletmeDurumu::seciliAyDegisti);
    d.setSeciliAy("2026-03");
    d.setSeciliAy("2026-03");
    EXPECT_EQ(d.seciliAy(), "2026-03");
    EXPECT_EQ(spy.count(), 1);
}

// ---- versions ----

class SurumTest : public IsletmeDurumuTest {
protected:
    // Day g of March is assignment g - 1, so `gunDegistir` changes exactly one day.
    SurumTest() { isletme->cizelgeler["2026-03"] = doluAy("2026-03", 31); }
    void gunDegistir(int gun, const std::string& kisi) {
        d.degistir([=](Isletme& i) {
            i.cizelgeler["2026-03"].atamalar[static_cast<std::size_t>(gun - 1)].p = kisi;
        });
    }
};

// Versions saved within one second get ids one second apart; the first keeps the clock's time.
TEST_F(SurumTest, AyniSaniyedekiSurumlerBirSaniyeArayla) {
    saat.ilerlet(123'456);
    auto a = d.surumSakla("2026-03", "Bir");
    auto b = d.surumSakla("2026-03", "İki");
    auto c = d.surumSakla("2026-03", "Üç");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->surum.id, "20260310-090000");
    EXPECT_EQ(b->surum.id, "20260310-090001");
    EXPECT_EQ(c->surum.id, "20260310-090002");
    EXPECT_EQ(a->surum.zaman, baslangic);
    EXPECT_EQ(d.surumler("2026-03").size(), 3u);
    EXPECT_EQ(d.surumSayaci(), 3);
}

// A month with no post or shift assignment, and a month that does not exist, give no version and
// leave the counter at zero.
TEST_F(SurumTest, GoreviOlmayanAySaklanmaz) {
    isletme->cizelgeler["2026-04"] = Cizelge{"2026-04", {Atama{"2026-04-02", "", "", "p1", true}}, std::nullopt};
    EXPECT_FALSE(d.surumSakla("2026-04", "Boş"));
    EXPECT_FALSE(d.surumSakla("2026-05", "Yok"));
    EXPECT_EQ(d.surumSayaci(), 0);
}

// An automatic version equal to the month as last kept is not saved again. A named one is saved
// regardless, and after a day changes a new automatic one is saved, making three.
TEST_F(SurumTest, OtomatikSurumTekrarlanmaz) {
    ASSERT_TRUE(d.surumSakla("2026-03", "Dağıtmadan önce", {}, true));
    saat.ilerletMs(5000);
    EXPECT_FALSE(d.surumSakla("2026-03", "Dağıtmadan önce", {}, true));
    // A named version is kept even when equal; a changed month gets a new automatic one.
    EXPECT_TRUE(d.surumSakla("2026-03", "Elle"));
    gunDegistir(3, "p4");
    auto yeni = d.surumSakla("2026-03", "Dağıtmadan önce", {}, true);
    ASSERT_TRUE(yeni);
    EXPECT_TRUE(yeni->surum.otomatik);
    EXPECT_EQ(d.surumler("2026-03").size(), 3u);
}

TEST_F(SurumTest, SurumeDonusGuvenlikSurumuyleVeGeriAlinabilir) {
    auto eski = d.surumSakla("2026-03", "Eski", {}, true);
    ASSERT_TRUE(eski);
    // Four more automatic versions fill the retention; the restored one is the oldest.
    for (int k = 1; k <= 4; ++k) {
        saat.ilerletMs(1000);
        gunDegistir(k, "p0");
        ASSERT_TRUE(d.surumSakla("2026-03", "Oto", {}, true));
    }
    saat.ilerletMs(1000);
    gunDegistir(10, "p3");
    const Cizelge simdiki = isletme->cizelgeler.at("2026-03");

    // Zero means every assignment of the version matched. A "Geri dönmeden önce" safety version of
    // the current month heads the list, the restored version is still there, and one undo brings
    // back the month.
    EXPECT_EQ(d.surumeDon(eski->surum), 0);
    EXPECT_TRUE(ayniHal(isletme->cizelgeler.at("2026-03").atamalar, eski->surum.cizelge.atamalar));
    const auto surumler = d.surumler("2026-03");
    ASSERT_FALSE(surumler.empty());
    EXPECT_EQ(surumler.front().ad, "Geri dönmeden önce");
    EXPECT_TRUE(surumler.front().otomatik);
    EXPECT_TRUE(ayniHal(surumler.front().cizelge.atamalar, simdiki.atamalar));
    const bool eskiDuruyor = std::any_of(surumler.begin(), surumler.end(),
                                         [&](const CizelgeSurumu& s) { return s.id == eski->surum.id; });
    EXPECT_TRUE(eskiDuruyor);

    ASSERT_TRUE(d.geriAl());
    EXPECT_EQ(isletme->cizelgeler.at("2026-03"), simdiki);
}

// Deleting p2 drops its days (d % 5 == 2: 2, 7, 12, 17, 22, 27), so 6 are counted and 31 - 6 = 25
// remain. A failing safety save only logs one debug line.
TEST_F(SurumTest, SurumeDonusUymayanlariSayarGuvenlikHatasiDurdurmaz) {
    auto eski = d.surumSakla("2026-03", "Eski");
    ASSERT_TRUE(eski);
    d.degistir([](Isletme& i) { i.kisiSil("p2"); });
    depo.surumBozuk = true;
    HataAyiklamaSatirlari satirlar;
    // p2 had days 2, 7, 12, 17, 22, 27.
    EXPECT_EQ(d.surumeDon(eski->surum), 6);
    EXPECT_EQ(satirlar.sayi(QStringLiteral("Geri dönmeden önce saklanamadı: ")), 1);
    EXPECT_EQ(isletme->cizelgeler.at("2026-03").atamalar.size(), 25u);
}

// The save, rename and delete each raise the counter and signal once. The failed rename does
// neither and keeps the name, giving 3.
TEST_F(SurumTest, SilVeYenidenAdlandir) {
    SinyalSayaci sayac(&d, &IsletmeDurumu::surumSayaciDegisti);
    auto a = d.surumSakla("2026-03", "İlk");
    ASSERT_TRUE(a);
    d.surumAdiniDegistir(a->surum, "Mart taslağı");
    EXPECT_EQ(a->surum.ad, "Mart taslağı");
    auto liste = d.surumler("2026-03");
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0], a->surum);
    depo.surumBozuk = true;
    EXPECT_THROW(d.surumAdiniDegistir(a->surum, "Olmayacak"), std::system_error);
    EXPECT_EQ(a->surum.ad, "Mart taslağı");
    d.surumSil(a->surum);
    EXPECT_TRUE(d.surumler("2026-03").empty());
    EXPECT_EQ(sayac.count(), 3);
    EXPECT_EQ(d.surumSayaci(), 3);
}

// The cached warnings must be computed again after a change: day 1 is p1's (1 % 5 = 1), so leave
// on that day adds a finding.
TEST_F(SurumTest, UyariOnbellegiDegisiklikteYenilenir) {
    auto a = d.surumSakla("2026-03", "Bir");
    ASSERT_TRUE(a);
    const auto once = d.surumUyarilariniHesapla(a->surum);
    EXPECT_EQ(once, surumUyarilari(*isletme, a->surum));
    // p1 works on day 1 of the version; a leave over that day is a new finding.
    d.degistir([](Isletme& i) {
        i.izinler.push_back({"z1", "p1", "2026-03-01", "2026-03-01", IzinTuru::yillik, ""});
    });
    const auto taze = surumUyarilari(*isletme, a->surum);
    ASSERT_NE(taze, once);
    EXPECT_EQ(d.surumUyarilariniHesapla(a->surum), taze);
}

}  // namespace
