// The staff estimate, its sentence and the capacity problems.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "motor/kapasite.h"
#include "tests/motor/denetim_kurucu.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(KisiTahmini, UcVardiyaIkiserKisiSaateGore) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480, 30);
    k.vardiya("a", "Akşam", "A", 960, 480, 30);
    k.vardiya("g", "Gece", "G", 0, 480, 30);
    k.nokta("n", "Nokta", {{"s", 2}, {"a", 2}, {"g", 2}});
    const auto t = kisiTahmini(k.is);
    EXPECT_EQ(t.haftalikYer, 42);
    EXPECT_EQ(t.gunlukEnCok, 6);
    EXPECT_EQ(t.enYogunGun, 0);
    // All seven days tie at 6 places, and the expected busiest day is 0, the first of them.
    EXPECT_EQ(t.enAz, 7);  // 42 x 450 minutes / 2700 = 7, and 42 / 6 = 7 is not larger
    EXPECT_EQ(t.neden, "saat");
    EXPECT_EQ(t.onerilen, 9);  // max(8, ceil(8.05))
    EXPECT_EQ(t.aciklama(), "Haftada 42 vardiya yeri var; haftalık 45 saat sınırına göre en az 7 kişi gerekir");
}

// Covers the other two reasons the minimum can come from: the fullest single day and the weekly
// day off.
TEST(KisiTahmini, GunlukVeTatilNedenleri) {
    {
        // Five people at once on Wednesdays only.
        Kurucu k;
        k.vardiya("k", "Kısa", "K", 480, 240);
        // The post works only on day index 2, which the sentence names as Wednesday, so the week's
        // places all fall on one day and the per-day minimum of 5 wins; the suggested count is one
        // more than the minimum.
        k.nokta("n", "Nokta", {{"k", 5}}, GunKumesi::listeden({2}));
        const auto t = kisiTahmini(k.is);
        EXPECT_EQ(t.neden, "gunluk");
        EXPECT_EQ(t.enYogunGun, 2);
        EXPECT_EQ(t.enAz, 5);
        EXPECT_EQ(t.onerilen, 6);
        EXPECT_EQ(t.aciklama(),
                  "En kalabalık günde (çarşamba) 5 vardiya yeri var; bir kişi günde tek vardiyada çalıştığı "
                  "için en az 5 kişi gerekir");
    }
    {
        // One short shift every day: the weekly day off decides.
        Kurucu k;
        k.vardiya("k", "Kısa", "K", 480, 240);
        // One place a day for seven days: each person needs a weekly day off, so seven places need
        // two people, and that minimum is larger than the others.
        k.nokta("n", "Nokta", {{"k", 1}});
        const auto t = kisiTahmini(k.is);
        EXPECT_EQ(t.haftalikYer, 7);
        EXPECT_EQ(t.neden, "tatil");
        EXPECT_EQ(t.enAz, 2);
        EXPECT_EQ(t.onerilen, 3);
        EXPECT_EQ(t.aciklama(),
                  "Haftada 7 vardiya yeri var; herkes haftada en az bir gün tatil yapacağı için en az 2 kişi "
                  "gerekir");
    }
}

// An empty workplace first gives a default estimate; then a post that weekend-overrides its need
// to 3 gives 5 weekdays x 1 + 2 weekend days x 3 = 11 places a week.
TEST(KisiTahmini, HaftaSonuIhtiyaciVeBosIsletme) {
    Kurucu k;
    EXPECT_EQ(kisiTahmini(k.is), KisiTahmini{});  // all zero, "saat"
    k.vardiya("s", "Sabah", "S", 480, 480);
    auto& n = k.nokta("n", "Nokta", {{"s", 1}});
    // haftaSonu is optional and must be given a table before koy can write into it.
    n.haftaSonu = SayiTablosu{};
    n.haftaSonu->koy("s", 3);
    const auto t = kisiTahmini(k.is);
    EXPECT_EQ(t.haftalikYer, 11);
    EXPECT_EQ(t.gunlukEnCok, 3);
    EXPECT_EQ(t.enYogunGun, 5);  // Saturday, the first of the two
    EXPECT_EQ(t.enAz, 3);
    EXPECT_EQ(t.neden, "gunluk");
}

// mevcut counts people on staff at the date, and mevcutAgirlik sums each one's share of a full
// load: 1 + 0.4 + 0.5 + 0.5 = 2.4, and e adds 1 more on its leaving day to make 3.4.
TEST(KisiTahmini, MevcutVeAgirlik) {
    Kurucu k;
    k.kisi("a", "A");
    k.kisi("b", "B").haftalikSaat = 18;  // 0.4
    k.kisi("c", "C").haftalikGun = 3;    // 0.5
    auto& d = k.kisi("d", "D");
    d.haftalikSaat = 36;
    d.haftalikGun = 3;  // min(0.8, 0.5)
    auto& e = k.kisi("e", "E");
    e.ayrildi = true;
    e.ayrilis = "2025-03-20";
    auto t = kisiTahmini(k.is);
    EXPECT_EQ(t.mevcut, 4);
    EXPECT_DOUBLE_EQ(t.mevcutAgirlik, 2.4);
    // The leaving date counts inclusively: on that day e is present, on the next day (2025-03-21)
    // it is not.
    t = kisiTahmini(k.is, "2025-03-20");  // still working on its last day
    EXPECT_EQ(t.mevcut, 5);
    EXPECT_DOUBLE_EQ(t.mevcutAgirlik, 3.4);
    EXPECT_EQ(kisiTahmini(k.is, "2025-03-21").mevcut, 4);
}

// The expected problems come in a fixed order: a post short of people, a post with nobody, nights,
// preferences. Giriş needs 3 + 3 = 6 on one day but only ali and veli list it; the night needs 3,
// and apart from p1 to p5 (who cannot work nights) and the departed eski, only ali and veli
// remain. Depo, which needs 1 and has 6, raises nothing.
TEST(KapasiteSorunlari, NoktaGeceVeTercihSorunlari) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.vardiya("g", "Gece", "G", 1200, 720);
    k.vardiya("o", "Öğle", "Ö", 720, 240);  // needed nowhere
    k.nokta("giris", "Giriş", {{"s", 3}, {"g", 3}});
    k.nokta("depo", "Depo", {{"s", 1}});
    k.nokta("arsiv", "Arşiv", {{"s", 1}});
    k.nokta("bos", "Boş");  // no shift: never a problem
    for (const char* id : {"p1", "p2", "p3", "p4", "p5"}) {
        auto& p = k.kisi(id, std::string("Kişi ") + id);
        p.noktalar = {"depo"};
        p.tercihVardiya = "g";
        p.geceCalisamaz = true;
    }
    auto& ali = k.kisi("ali", "Ali");
    ali.noktalar = {"giris"};
    ali.tercihVardiya = "yok";  // no such shift: no preference
    auto& veli = k.kisi("veli", "Veli");
    veli.noktalar = {"giris", "depo"};
    veli.tercihVardiya = "s";
    auto& eski = k.kisi("eski", "Eski");  // left: works on no day
    eski.ayrildi = true;
    eski.noktalar = {"arsiv"};

    // Only three names are written out in the preference line; the other two are counted. veli's
    // "s" exists at his posts, so he is not listed.
    EXPECT_THAT(kapasiteSorunlari(k.is, "2025-03-10"),
                ElementsAre("Giriş: aynı gün 6 kişi gerekiyor ama burada çalışabilen 2 kişi var.",
                            "Arşiv: burada çalışabilecek kimse yok. Kişi penceresinde \"Çalışabileceği "
                            "noktalar\"dan seçin.",
                            "Gece vardiyalarında aynı gece 3 kişi gerekiyor ama gece çalışabilen 2 kişi var.",
                            "Kişi p1, Kişi p2, Kişi p3 ve 2 kişi: tercih ettiği vardiya çalıştığı noktalarda "
                            "yok."));

    // Leaving on the 20th: still counted on that day, for the post and for nights.
    eski.ayrilis = "2025-03-20";
    // On the 20th eski still counts, so Arşiv has someone and the night has three people; only the
    // Giriş and preference lines remain.
    const auto sorunlar = kapasiteSorunlari(k.is, "2025-03-20");
    ASSERT_EQ(sorunlar.size(), 2u);
    // rfind(prefix, 0) returns 0 only when the message starts with that prefix.
    EXPECT_EQ(sorunlar[0].rfind("Giriş:", 0), 0u);
    EXPECT_EQ(sorunlar[1].rfind("Kişi p1", 0), 0u);
}

// When everyone is marked unable to work nights, a separate message replaces the count-based one;
// once all have left before the date, nothing at all is reported.
TEST(KapasiteSorunlari, KimseGeceCalisamazVeKimseYok) {
    Kurucu k;
    k.vardiya("g", "Gece", "G", 1200, 720);
    k.nokta("n", "Nokta", {{"g", 1}});
    k.kisi("a", "A").geceCalisamaz = true;
    k.kisi("b", "B").geceCalisamaz = true;
    EXPECT_THAT(kapasiteSorunlari(k.is, "2025-03-10"),
                ElementsAre("Gece vardiyasında çalışabilecek kimse yok: herkes \"gece çalışamaz\" işaretli."));
    for (auto& p : k.is.personel) {
        p.ayrildi = true;
        p.ayrilis = "2025-03-01";
    }
    EXPECT_THAT(kapasiteSorunlari(k.is, "2025-03-10"), IsEmpty());
}
