/*
 * Tests the engine's fit checks and repairs. uymamaNedeni gives the first reason a duty does not
 * fit. uymayanGorevler lists a person's misfitting duties across month schedules.
 * gorevleriKaldirVeDoldur removes listed duties and can refill the freed places, and ayiDuzelt
 * repairs one month from a given day on. Each test builds a workplace through the Kurucu fixture,
 * writes duties into month schedules keyed by the first seven characters of the day, and compares
 * UydurSonucu values as {filled, removed}.
 */
#include <gtest/gtest.h>

#include <functional>

#include "motor/denetim.h"
#include "motor/uydur.h"
#include "tests/motor/atama_yazdir.h"
#include "tests/motor/denetim_kurucu.h"

namespace {

// Two shifts, two points and three people. Most tests work with Ali at the store M, whose needs
// the tests change as they go.
class Uydur : public ::testing::Test {
protected:
    Kurucu k;
    void SetUp() override {
        // S starts at minute 480 and runs 480 minutes, so one S duty is exactly eight hours.
        k.vardiya("S", "Sabah", "S", 480, 480);
        // G starts at minute 1200 and runs 600 minutes, into the next morning. It is the shift
        // that triggers the night reason.
        k.vardiya("G", "Gece", "G", 1200, 600);
        // N needs one S and is open only on day indices 0 to 4. The cases show 0 is Monday:
        // Tuesday 11 March is index 1 in the free-day case, and Saturday 15 March is closed.
        k.nokta("N", "Kapı", {{"S", 1}}, GunKumesi::listeden({0, 1, 2, 3, 4}));
        // M gets no day set and, unlike N, takes duties on the Saturday cases below.
        k.nokta("M", "Depo", {{"S", 1}});
        k.kisi("ali", "Ali");
        k.kisi("veli", "Veli");
        k.kisi("ayse", "Ayşe");
    }
    // SetUp always adds ali, so the pointer returned here is set.
    Personel& ali() { return *k.is.kisi("ali"); }
    // at() throws when the month has no schedule, so each call follows a duty written into that
    // month.
    std::vector<Atama>& ay(const std::string& a) { return k.is.cizelgeler.at(a).atamalar; }
    // Picks copies of one day's duties in schedule order. For example, "2025-03-11" looks in the
    // "2025-03" schedule.
    std::vector<Atama> gunde(const std::string& gun) {
        std::vector<Atama> l;
        for (const auto& a : ay(gun.substr(0, 7)))
            if (a.g == gun) l.push_back(a);
        return l;
    }
};

// Tuesday 11 March 2025 unless said otherwise.
TEST_F(Uydur, NedenlerSirasiyla) {
    // One case: a setup step run on a copy of the builder, the duty judged, and the expected
    // reason, or nullopt when the duty fits.
    struct Durum {
        const char* ad;
        std::function<void(Kurucu&)> hazirla;
        Atama gorev;
        std::optional<std::string> neden;
    };
    const Atama sabah{"2025-03-11", "N", "S", "ali", false};
    // Unknown people, unknown shifts, deleted points and an impossible day (2025 is not a leap
    // year) give no reason rather than an error.
    const std::vector<Durum> durumlar{
        {"uyuyor", [](Kurucu&) {}, sabah, std::nullopt},
        {"ayrildi",
         [](Kurucu& k) {
             // Departure on the 10th plus yearly leave on the 11th yields "işten ayrıldı", so
             // departure is checked before leave.
             k.is.kisi("ali")->ayrildi = true;
             k.is.kisi("ali")->ayrilis = "2025-03-10";
             k.izin("ali", "2025-03-11", "2025-03-11", IzinTuru::yillik);
         },
         sabah, "işten ayrıldı"},
        {"ayrilis gunu daha gelmedi",
         [](Kurucu& k) {
             k.is.kisi("ali")->ayrildi = true;
             // Departure on the duty's own day still fits. Only the days after it count as gone.
             k.is.kisi("ali")->ayrilis = "2025-03-11";
         },
         sabah, std::nullopt},
        {"baslamadi", [](Kurucu& k) { k.is.kisi("ali")->baslangic = "2025-03-12"; }, sabah,
         "henüz işe başlamadı"},
        {"yillik izin", [](Kurucu& k) { k.izin("ali", "2025-03-10", "2025-03-12", IzinTuru::yillik); },
         sabah, "yıllık izin"},
        {"rapor", [](Kurucu& k) { k.izin("ali", "2025-03-11", "2025-03-11", IzinTuru::rapor); },
         sabah, "rapor"},
        {"habersiz", [](Kurucu& k) { k.izin("ali", "2025-03-11", "2025-03-11", IzinTuru::gelmedi); },
         sabah, "habersiz gelmedi"},
        {"gece", [](Kurucu& k) { k.is.kisi("ali")->geceCalisamaz = true; },
         Atama{"2025-03-11", "M", "G", "ali", false}, "gece çalışamaz"},
        {"gece yasagi gunduzu etkilemez", [](Kurucu& k) { k.is.kisi("ali")->geceCalisamaz = true; },
         sabah, std::nullopt},
        {"nokta", [](Kurucu& k) { k.is.kisi("ali")->noktalar = {"M"}; }, sabah,
         "bu noktada çalışmıyor"},
        {"bos gun", [](Kurucu& k) { k.is.kisi("ali")->bosGunler = GunKumesi::listeden({1}); }, sabah,
         "o gün çalışamıyor"},
        {"kapali", [](Kurucu&) {}, Atama{"2025-03-15", "N", "S", "ali", false}, "Kapı o gün kapalı"},
        {"silinmis nokta kapali sayilmaz", [](Kurucu&) {}, Atama{"2025-03-15", "X", "S", "ali", false},
         std::nullopt},
        {"bilinmeyen kisi", [](Kurucu&) {}, Atama{"2025-03-15", "N", "S", "yok", false}, std::nullopt},
        {"bilinmeyen vardiya", [](Kurucu&) {}, Atama{"2025-03-15", "N", "X", "ali", false},
         std::nullopt},
        {"gecersiz gun", [](Kurucu&) {}, Atama{"2025-02-29", "N", "S", "ali", false}, std::nullopt},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case works on its own copy of the builder, so one case's setup never leaks into the
        // next.
        Kurucu kk = k;
        d.hazirla(kk);
        EXPECT_EQ(uymamaNedeni(kk.is, d.gorev), d.neden);
    }
}

TEST_F(Uydur, KismiSureliSinirdaElleYazilanlarOnce) {
    // Three days per week. The week runs Monday 10 to Sunday 16, and the 17th opens the next week.
    ali().haftalikGun = 3;
    k.ata("2025-03-10", "M", "S", "ali");
    k.ata("2025-03-11", "M", "S", "ali");
    k.ata("2025-03-12", "M", "S", "ali", true);
    k.ata("2025-03-13", "M", "S", "ali", true);
    k.ata("2025-03-17", "M", "S", "ali");  // next week
    const auto& l = ay("2025-03");
    std::vector<bool> asiyor;
    // A reason of any kind counts as exceeding here. The result follows the schedule's order: 10,
    // 11, 12, 13, 17.
    for (const auto& a : l) asiyor.push_back(uymamaNedeni(k.is, a).has_value());
    // The hand-set 12th and 13th are accepted first, then the earliest other (10th); the
    // 11th exceeds.
    EXPECT_EQ(asiyor, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(uymamaNedeni(k.is, l[1]), "kısmi süreli haftalık sınırı aşılıyor");
}

TEST_F(Uydur, KismiSureliSaatSiniriVeAyniIkiKayit) {
    // Eight hours equals one S duty, so a second S duty in the same week goes over.
    ali().haftalikSaat = 8;
    k.ata("2025-03-10", "M", "S", "ali");
    // Two identical records on the same day, distinguished only by their place in the schedule.
    k.ata("2025-03-10", "M", "S", "ali");
    const auto& l = ay("2025-03");
    // Equal records: the walk knows which one it is given.
    EXPECT_EQ(uymamaNedeni(k.is, l[0]), std::nullopt);
    EXPECT_EQ(uymamaNedeni(k.is, l[1]), "kısmi süreli haftalık sınırı aşılıyor");
    // A copy is judged as the first equal one.
    const Atama kopya = l[1];
    EXPECT_EQ(uymamaNedeni(k.is, kopya), std::nullopt);
    // A duty not written anywhere is judged as if added to the week.
    EXPECT_EQ(uymamaNedeni(k.is, Atama{"2025-03-09", "M", "S", "ali", false}), std::nullopt);
    // An unwritten 11th joins the week after the 10th's eight hours and exceeds.
    EXPECT_EQ(uymamaNedeni(k.is, Atama{"2025-03-11", "M", "S", "ali", false}),
              "kısmi süreli haftalık sınırı aşılıyor");
    // The same duty marked as hand-set is taken before the written engine duty, so it fits.
    EXPECT_EQ(uymamaNedeni(k.is, Atama{"2025-03-11", "M", "S", "ali", true}), std::nullopt);
}

TEST_F(Uydur, KismiSureliHaftaAySinirindan) {
    // Monday 31 March to Sunday 6 April, each day in its own month's schedule.
    ali().haftalikGun = 2;
    k.ata("2025-03-31", "M", "S", "ali");
    k.ata("2025-04-01", "M", "S", "ali");
    k.ata("2025-04-02", "M", "S", "ali");
    // 2 April is the third working day of the week that began on 31 March in March's schedule.
    EXPECT_EQ(uymamaNedeni(k.is, ay("2025-04")[1]), "kısmi süreli haftalık sınırı aşılıyor");
    EXPECT_EQ(uymamaNedeni(k.is, ay("2025-04")[0]), std::nullopt);
    // With no end day, the search runs past March into April. It returns only the day that goes
    // over.
    EXPECT_EQ(uymayanGorevler(k.is, "2025-03-01", "ali"),
              (std::vector<Atama>{{"2025-04-02", "M", "S", "ali", false}}));
}

TEST_F(Uydur, UymayanGorevlerAralikVeSira) {
    // The leave runs from 20 March to 2 April, across the month boundary.
    k.izin("ali", "2025-03-20", "2025-04-02", IzinTuru::yillik);
    // Written out of date order; the result comes back sorted by day.
    for (const char* g : {"2025-03-31", "2025-03-20", "2025-03-19"}) k.ata(g, "M", "S", "ali");
    k.ata("2025-03-21", "", "", "ali", true);  // a blank mark is no duty
    k.ata("2025-03-21", "M", "S", "veli");
    for (const char* g : {"2025-04-03", "2025-04-02"}) k.ata(g, "M", "S", "ali");
    const std::vector<Atama> hepsi{{"2025-03-20", "M", "S", "ali", false},
                                   {"2025-03-31", "M", "S", "ali", false},
                                   {"2025-04-02", "M", "S", "ali", false}};
    // The 19th and 3 April fall outside the leave. The blank mark on a leave day is not reported,
    // and Veli has nothing.
    EXPECT_EQ(uymayanGorevler(k.is, "2025-03-01", "ali"), hepsi);
    // Both ends of the range are inclusive, so the 20th and the 31st are kept and 2 April is
    // dropped.
    EXPECT_EQ(uymayanGorevler(k.is, "2025-03-20", "ali", std::string("2025-03-31")),
              (std::vector<Atama>{hepsi[0], hepsi[1]}));
    EXPECT_EQ(uymayanGorevler(k.is, "2025-04-01", "ali"), (std::vector<Atama>{hepsi[2]}));
    EXPECT_TRUE(uymayanGorevler(k.is, "2025-03-01", "veli").empty());
}

TEST_F(Uydur, KaldirDoldurmadan) {
    k.ata("2025-03-31", "M", "S", "ali");
    k.ata("2025-03-31", "M", "S", "ali");
    k.ata("2025-03-31", "M", "S", "veli");
    k.ata("2025-04-01", "M", "S", "ali");
    // The 9 April duty is not in any schedule. false asks for removal only.
    const UydurSonucu s = gorevleriKaldirVeDoldur(
        k.is,
        {{"2025-03-31", "M", "S", "ali", false}, {"2025-04-01", "M", "S", "ali", false},
         {"2025-04-09", "M", "S", "ali", false}},
        false);
    // Two are removed and none are filled. The absent 9 April entry counts for nothing.
    EXPECT_EQ(s, (UydurSonucu{0, 2}));
    // One listed record removes one of two equal ones.
    EXPECT_EQ(ay("2025-03"), (std::vector<Atama>{{"2025-03-31", "M", "S", "ali", false},
                                                {"2025-03-31", "M", "S", "veli", false}}));
    // April's schedule still exists after losing its only duty, but it is empty.
    EXPECT_TRUE(ay("2025-04").empty());
}

TEST_F(Uydur, IkiAyAyriAyriDoldurulur) {
    k.is.nokta("N")->ihtiyac = {};  // one place a day, at the store
    // A report on both days makes both of Ali's duties misfits.
    k.izin("ali", "2025-03-31", "2025-04-01", IzinTuru::rapor);
    k.ata("2025-03-31", "M", "S", "ali");
    k.ata("2025-04-01", "M", "S", "ali");
    // The distribution time is 09.00 on 1 March. Refilling must leave it untouched.
    const auto zaman = tarihSaatYap(Tarih{2025, 3, 1}, 9);
    k.is.cizelgeler.at("2025-03").dagitim = zaman;
    const auto gorevler = uymayanGorevler(k.is, "2025-03-01", "ali");
    ASSERT_EQ(gorevler.size(), 2u);
    // true asks for refill. Each freed day is filled within its own month's schedule.
    EXPECT_EQ(gorevleriKaldirVeDoldur(k.is, gorevler, true), (UydurSonucu{2, 2}));
    for (const char* g : {"2025-03-31", "2025-04-01"}) {
        SCOPED_TRACE(g);
        const auto l = gunde(g);
        ASSERT_EQ(l.size(), 1u);
        // Ali cannot refill his own place while on report.
        EXPECT_NE(l[0].p, "ali");
        EXPECT_EQ(l[0].n, "M");
    }
    // Only the freed days were filled, and the schedules keep their distribution times.
    EXPECT_EQ(ay("2025-03").size(), 1u);
    EXPECT_EQ(ay("2025-04").size(), 1u);
    EXPECT_EQ(k.is.cizelgeler.at("2025-03").dagitim, zaman);
    // April's schedule came from the duty write without a distribution time, and the refill does
    // not add one.
    EXPECT_EQ(k.is.cizelgeler.at("2025-04").dagitim, std::nullopt);
}

TEST_F(Uydur, DuzeltCizelgesizAyaDokunmaz) {
    // No schedule for the month means nothing is removed or filled, and no schedule is created.
    EXPECT_EQ(ayiDuzelt(k.is, "2025-03", "2025-03-01", true), (UydurSonucu{0, 0}));
    EXPECT_FALSE(k.is.cizelgeler.contains("2025-03"));
}

TEST_F(Uydur, DuzeltElleYazilaniIstisnaNedenlerdeBirakir) {
    ali().noktalar = {"M"};
    // With one day a week, the hand-set 13th is over the limit next to the 11th.
    ali().haftalikGun = 1;
    k.izin("veli", "2025-03-11", "2025-03-11", IzinTuru::yillik);
    k.ata("2025-03-11", "N", "S", "ali", true);    // post: the user may know better
    k.ata("2025-03-12", "N", "S", "ali");          // post, by the engine: removed
    k.ata("2025-03-13", "M", "S", "ali", true);    // over the part-time limit, by hand: stays
    k.ata("2025-03-11", "M", "S", "veli", true);   // on leave, even by hand: removed
    k.ata("2025-03-15", "N", "S", "ayse", true);   // closed day, even by hand: removed
    // The repair starts before the month, so all of March is checked. false means removal only,
    // and three duties go.
    EXPECT_EQ(ayiDuzelt(k.is, "2025-03", "2025-02-01", false), (UydurSonucu{0, 3}));
    EXPECT_EQ(ay("2025-03"), (std::vector<Atama>{{"2025-03-11", "N", "S", "ali", true},
                                                {"2025-03-13", "M", "S", "ali", true}}));
}

TEST_F(Uydur, DuzeltFazlayiSondanVeElleOlmayandanAlir) {
    // M now needs two S per day.
    k.is.nokta("M")->ihtiyac.koy("S", 2);  // lowered from 3
    k.ata("2025-03-11", "M", "S", "ali");
    k.ata("2025-03-11", "M", "S", "veli");
    k.ata("2025-03-11", "M", "S", "ayse", true);
    for (const char* p : {"ali", "veli", "ayse"}) k.ata("2025-03-12", "M", "S", p, true);
    // Only the 11th had a surplus the repair could take, so exactly one duty goes.
    EXPECT_EQ(ayiDuzelt(k.is, "2025-03", "2025-03-01", false), (UydurSonucu{0, 1}));
    // The last-listed duty not set by hand goes; a day set entirely by hand keeps all three.
    std::vector<std::string> onbir;
    for (const auto& a : gunde("2025-03-11")) onbir.push_back(a.p);
    EXPECT_EQ(onbir, (std::vector<std::string>{"ali", "ayse"}));
    EXPECT_EQ(gunde("2025-03-12").size(), 3u);
    std::vector<std::string> fazlaGunleri;
    // The audit still reports the 12th as a surplus, because the repair leaves all-hand days
    // alone.
    for (const auto& u : cizelgeDenetle(k.is, "2025-03"))
        if (u.tur == "fazla") fazlaGunleri = u.gunler;
    EXPECT_EQ(fazlaGunleri, (std::vector<std::string>{"2025-03-12"}));
}

TEST_F(Uydur, DuzeltKismiSureliYuruyusu) {
    ali().haftalikGun = 3;
    k.ata("2025-03-10", "M", "S", "ali");
    k.ata("2025-03-11", "M", "S", "ali");
    k.ata("2025-03-12", "M", "S", "ali", true);
    k.ata("2025-03-13", "M", "S", "ali", true);
    // The hand-set 12th and 13th are taken first, then the 10th; only the 11th is removed.
    EXPECT_EQ(ayiDuzelt(k.is, "2025-03", "2025-03-01", false), (UydurSonucu{0, 1}));
    EXPECT_TRUE(gunde("2025-03-11").empty());
    EXPECT_EQ(gunde("2025-03-10").size(), 1u);
}

TEST_F(Uydur, AyOrtasindanDuzeltmeOncekiGunlereDokunmaz) {
    k.is.nokta("N")->ihtiyac = {};  // one place a day, at the store
    k.izin("ali", "2025-03-05", "2025-03-20", IzinTuru::yillik);
    // Ali is written on M every day of March, including his leave days 5 to 20.
    k.ataAralik("2025-03-01", "2025-03-31", "M", "S", "ali");
    // Surplus before and after the first day of the repair.
    k.ata("2025-03-06", "M", "S", "veli");
    k.ata("2025-03-16", "M", "S", "veli");
    // Collects the days before the repair start, sorted by day and person, so a reordered refill
    // still compares equal.
    auto oncekiGunler = [&] {
        std::vector<Atama> l;
        for (const auto& a : ay("2025-03"))
            if (a.g < "2025-03-15") l.push_back(a);
        // The refill hands back the month in day order.
        std::stable_sort(l.begin(), l.end(), [](const Atama& x, const Atama& y) {
            return std::tie(x.g, x.p) < std::tie(y.g, y.p);
        });
        return l;
    };
    const std::vector<Atama> onceki = oncekiGunler();

    // The repair starts on the 15th and refills. Earlier leave days and the surplus on the 6th
    // stay.
    const UydurSonucu s = ayiDuzelt(k.is, "2025-03", "2025-03-15", true);
    // Ali's leave days 15-20 (6) go first, so Veli on the 16th is no longer a surplus.
    EXPECT_EQ(s.kaldirilan, 6);
    EXPECT_EQ(s.doldurulan, 5);  // 15, 17, 18, 19, 20; Veli stays on the 16th

    // Everything before the 15th is unchanged, including Ali's leave days 5 to 14 and Veli's
    // surplus on the 6th.
    EXPECT_EQ(oncekiGunler(), onceki);
    // From the 15th on, every day has exactly one person, and no leave day keeps Ali.
    for (int g = 15; g <= 31; ++g) {
        const std::string gun = "2025-03-" + std::to_string(g);
        SCOPED_TRACE(gun);
        const auto l = gunde(gun);
        ASSERT_EQ(l.size(), 1u);
        if (g <= 20) {
            EXPECT_NE(l[0].p, "ali");
        }
    }
    EXPECT_EQ(gunde("2025-03-16")[0].p, "veli");
}

}  // namespace
