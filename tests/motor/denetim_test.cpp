// The schedule audit, the single-assignment check and the two list texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "motor/denetim.h"
#include "tests/motor/denetim_kurucu.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Liste = std::vector<std::string>;

// Keeps the findings of one kind in the order the audit returned them; the tests use an empty
// result to show that a rule stayed silent.
std::vector<Uyari> turu(const std::vector<Uyari>& l, std::string_view tur) {
    std::vector<Uyari> s;
    for (const auto& u : l)
        if (u.tur == tur) s.push_back(u);
    return s;
}

// The one finding of the kind; fails the test when there is not exactly one.
Uyari tek(const std::vector<Uyari>& l, std::string_view tur) {
    auto s = turu(l, tur);
    EXPECT_EQ(s.size(), 1u) << tur;
    // When no finding matches, a default Uyari is returned so the caller can still read its fields
    // after the failed expectation; when several match, the first one is used.
    return s.empty() ? Uyari{} : s.front();
}

// Morning, evening and a 12-hour night; one post with no needs, so only the person checks
// and "fazla" speak.
Kurucu ucVardiya(IsletmeTuru tur = IsletmeTuru::uretim) {
    Kurucu k(tur);
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.vardiya("a", "Akşam", "A", 960, 480);
    // The night shift starts at 1200 minutes (20.00) and lasts 720, so it ends at 08.00 the next
    // day; the rest cases below depend on that end time.
    k.vardiya("g", "Gece", "G", 1200, 720);
    k.nokta("n", "Nokta");
    k.kisi("ali", "Ali");
    return k;
}

}  // namespace

// With no schedule at all for the month, the audit reports nothing. Only after bosAy creates an
// empty schedule does every unmet need count as a shortfall.
TEST(CizelgeDenetle, CizelgesizAyBulguVermezBosAyHerIhtiyacaEksikVerir) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.vardiya("a", "Akşam", "A", 960, 480);
    k.vardiya("g", "Gece", "G", 0, 480);  // needed nowhere
    auto& giris = k.nokta("giris", "Giriş", {{"s", 1}, {"a", 2}});
    // The weekend table holds only the morning, so weekend evenings need nobody. That is why
    // evening shortfalls fall on the 21 weekdays only, while the morning needs one person on all
    // 31 days.
    giris.haftaSonu = SayiTablosu{};
    giris.haftaSonu->koy("s", 1);  // no evening at weekends
    k.nokta("depo", "Depo");
    EXPECT_THAT(cizelgeDenetle(k.is, "2025-03"), IsEmpty());

    k.bosAy("2025-03");
    const auto u = cizelgeDenetle(k.is, "2025-03");
    // Exactly two findings are expected: morning 31 days × 1 = 31 people and evening 21 days × 2 =
    // 42. Depo has no needs and the night shift is needed nowhere, so neither adds a finding.
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].tur, "eksik");
    EXPECT_TRUE(u[0].kesin);
    EXPECT_EQ(u[0].baslik, "Giriş · Sabah: 31 günde kişi eksik");
    // The day list names six days and counts the rest: 31 − 6 = 25. The total counts people, not
    // days.
    EXPECT_EQ(u[0].aciklama,
              "1, 2, 3, 4, 5 ve 6 Mart (ve 25 gün daha) (toplam 31 kişi). Personel ekleyin, izinleri "
              "ya da kişi sayısını gözden geçirin.");
    EXPECT_EQ(u[0].gunler.size(), 31u);
    EXPECT_EQ(u[0].personel, std::nullopt);
    EXPECT_THAT(u[0].kutular, IsEmpty());
    // March 2025 has 21 weekdays, the first on Monday the 3rd.
    EXPECT_EQ(u[1].baslik, "Giriş · Akşam: 21 günde kişi eksik");
    // For the evening, 21 − 6 = 15 days go uncounted in the text, and 21 days × 2 people gives the
    // total of 42.
    EXPECT_EQ(u[1].aciklama,
              "3, 4, 5, 6, 7 ve 10 Mart (ve 15 gün daha) (toplam 42 kişi). Personel ekleyin, izinleri "
              "ya da kişi sayısını gözden geçirin.");
    EXPECT_EQ(u[1].gunler.front(), "2025-03-03");
}

TEST(CizelgeDenetle, EksikSayimiGecersizVeSilinmisKayitlar) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.nokta("giris", "Giriş", {{"s", 1}});
    k.kisi("ali", "Ali");
    for (int g = 1; g <= 31; ++g) {
        // gunNoCoz turns the 1st into a day number; adding g − 1 walks through the month, and
        // gunYazisi turns each number back into a day text.
        const std::string gun = gunYazisi(*gunNoCoz("2025-03-01") + g - 1);
        // Four kinds of record are tested. An id missing from the staff still fills the place on
        // the 5th. A deleted shift (6th), a blank mark (7th) and a malformed day (8th) fill
        // nothing, so exactly those three days are short.
        if (g == 5)
            k.ata(gun, "giris", "s", "kayip");  // no longer on the staff: still fills the place
        else if (g == 6)
            k.ata(gun, "giris", "silinmis", "ali");  // deleted shift
        else if (g == 7)
            k.ata(gun, "", "", "ali", true);  // blank mark
        else if (g == 8) {
            k.ata(gun, "giris", "s", "ali");
            // The record stays in March's schedule, but its day text no longer parses, so it
            // covers no day and the 8th counts as short.
            k.is.cizelgeler["2025-03"].atamalar.back().g = "2025-3-8";  // not a day text
        } else
            k.ata(gun, "giris", "s", "ali");
    }
    const auto u = tek(cizelgeDenetle(k.is, "2025-03"), "eksik");
    EXPECT_EQ(u.baslik, "Giriş · Sabah: 3 günde kişi eksik");
    EXPECT_EQ(u.aciklama,
              "6, 7 ve 8 Mart (toplam 3 kişi). Personel ekleyin, izinleri ya da kişi sayısını gözden geçirin.");
    EXPECT_THAT(u.gunler, ElementsAre("2025-03-06", "2025-03-07", "2025-03-08"));
}

TEST(CizelgeDenetle, KapaliGunVeFazlaKisi) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 420);
    // Days 0 to 4 are the weekdays as haftaGunu counts them, the same test the loop below uses. So
    // Saturday the 8th is a closed day for the post.
    k.nokta("giris", "Giriş", {{"s", 1}}, GunKumesi::listeden({0, 1, 2, 3, 4}));
    k.kisi("ali", "Ali");
    k.kisi("veli", "Veli");
    for (const auto& t : ayGunleri("2025-03"))
        if (haftaGunu(t) < 5) k.ata(tarihYaz(t), "giris", "s", "ali");
    // Veli doubles the single needed person on the 3rd and the 4th, so there is one surplus person
    // on each day: 2 days and "toplam 2 kişi fazla".
    k.ata("2025-03-03", "giris", "s", "veli");
    k.ata("2025-03-04", "giris", "s", "veli");
    k.ata("2025-03-08", "giris", "s", "ali");  // a Saturday

    const auto u = cizelgeDenetle(k.is, "2025-03");
    // The closed-day finding comes before the surplus one and is hard, while the surplus finding
    // is not.
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].tur, "kapali");
    EXPECT_TRUE(u[0].kesin);
    EXPECT_EQ(u[0].baslik, "Giriş: kapalı günde vardiya");
    EXPECT_EQ(u[0].aciklama,
              "8 Mart Giriş kapalı ama 1 görev yazılmış. \"Sorunları düzelt\" bu görevleri kaldırır; nokta o "
              "gün açıksa Noktalar bölümünde günleri gözden geçirin.");
    EXPECT_THAT(u[0].gunler, ElementsAre("2025-03-08"));
    // Cells are written as "person|day", the same form every kutular expectation in this document
    // uses.
    EXPECT_THAT(u[0].kutular, ElementsAre("ali|2025-03-08"));

    EXPECT_EQ(u[1].tur, "fazla");
    EXPECT_FALSE(u[1].kesin);
    EXPECT_EQ(u[1].baslik, "Giriş · Sabah: 2 günde gerekenden fazla kişi");
    EXPECT_EQ(u[1].aciklama,
              "3 ve 4 Mart (toplam 2 kişi fazla). Kişi sayısı sonradan azaltıldıysa \"Sorunları düzelt\" "
              "fazla görevleri kaldırır (elle yazılanlar kalır).");
    // On a surplus day every person on the shift is marked, not only the extra one, ordered by day
    // and then by person.
    EXPECT_THAT(u[1].kutular, ElementsAre("ali|2025-03-03", "veli|2025-03-03", "ali|2025-03-04", "veli|2025-03-04"));
}

TEST(CizelgeDenetle, AyBasindaOncekiAyinGecesindenSonraDinlenme) {
    auto k = ucVardiya();
    // The audit of April looks back into March's schedule: the night from 20.00 on the 31st ends
    // at 08.00, and a 16.00 start leaves 8 hours.
    k.ata("2025-03-31", "n", "g", "ali");  // ends 08.00 on 1 April
    k.ata("2025-04-01", "n", "a", "ali");  // starts 16.00
    const auto u = tek(cizelgeDenetle(k.is, "2025-04"), "dinlenme");
    EXPECT_TRUE(u.kesin);
    EXPECT_EQ(u.baslik, "Ali: 1 kez 11 saatten az dinlenme");
    EXPECT_EQ(u.aciklama, "31→1 Nisan: 8 saat. Vardiya değişiminde en az 11 saat dinlenme gerekir.");
    EXPECT_EQ(u.personel, "ali");
    EXPECT_THAT(u.gunler, ElementsAre("2025-04-01"));
    EXPECT_THAT(u.kutular, ElementsAre("ali|2025-04-01"));  // not the previous month's cell
    // The next month is not looked at.
    EXPECT_THAT(turu(cizelgeDenetle(k.is, "2025-03"), "dinlenme"), IsEmpty());
}

TEST(CizelgeDenetle, DinlenmeSuresininYazilisi) {
    struct Durum {
        int bas1, sure1, bas2, sure2;
        const char* dinlenme;  // nullptr: enough rest
    };
    // The gap is bas2 + 1440 − (bas1 + sure1). For example, 960 + 1440 − 1920 = 480 gives 8 hours,
    // and 1140 gives exactly 660, which is enough. A gap of zero or less is written "hiç"; 7,5
    // uses a decimal comma.
    const Durum durumlar[] = {
        {1200, 720, 960, 480, "8 saat"},    // night until 08.00, then 16.00
        {1200, 720, 1140, 480, nullptr},    // 19.00: exactly 11 hours is enough
        {960, 480, 450, 480, "7,5 saat"},   // midnight, then 07.30
        {1200, 720, 480, 480, "hiç"},       // no gap at all
        {1200, 720, 360, 480, "hiç"},       // overlapping
    };
    for (const auto& d : durumlar) {
        Kurucu k;
        k.vardiya("x", "X", "X", d.bas1, d.sure1);
        k.vardiya("y", "Y", "Y", d.bas2, d.sure2);
        k.kisi("ali", "Ali");
        // Post "n" is never defined here, yet the rest finding is still expected, so the rest
        // check does not depend on the post.
        k.ata("2025-03-10", "n", "x", "ali");
        k.ata("2025-03-11", "n", "y", "ali");
        const auto l = turu(cizelgeDenetle(k.is, "2025-03"), "dinlenme");
        if (!d.dinlenme) {
            EXPECT_THAT(l, IsEmpty()) << d.bas2;
            continue;
        }
        ASSERT_EQ(l.size(), 1u) << d.bas2;
        EXPECT_EQ(l[0].aciklama, std::string("10→11 Mart: ") + d.dinlenme +
                                     ". Vardiya değişiminde en az 11 saat dinlenme gerekir.");
        // Within one month both cells of the short rest are marked, unlike the month-start case
        // where only the April cell is.
        EXPECT_THAT(l[0].kutular, ElementsAre("ali|2025-03-10", "ali|2025-03-11"));
    }
}

TEST(CizelgeDenetle, DinlenmeSatirlariBesleSinirli) {
    auto k = ucVardiya();
    // Each pair is an evening ending at 24.00 followed by a morning starting at 08.00, so each
    // pair gives 8 hours of rest: six short rests for one person.
    for (int g : {3, 6, 9, 12, 15, 18}) {
        k.ata(gunYazisi(*gunNoCoz("2025-03-01") + g - 1), "n", "a", "ali");
        k.ata(gunYazisi(*gunNoCoz("2025-03-01") + g), "n", "s", "ali");
    }
    const auto u = tek(cizelgeDenetle(k.is, "2025-03"), "dinlenme");
    // All six are counted in the title, but the text lists only the first five and then "…".
    // gunler holds both days of every pair, 6 × 2 = 12.
    EXPECT_EQ(u.baslik, "Ali: 6 kez 11 saatten az dinlenme");
    EXPECT_EQ(u.aciklama,
              "3→4 Mart: 8 saat; 6→7 Mart: 8 saat; 9→10 Mart: 8 saat; 12→13 Mart: 8 saat; 15→16 Mart: 8 "
              "saat…. Vardiya değişiminde en az 11 saat dinlenme gerekir.");
    EXPECT_EQ(u.gunler.size(), 12u);
}

TEST(CizelgeDenetle, AyniGunIkiVardiya) {
    auto k = ucVardiya();
    k.ata("2025-03-05", "n", "s", "ali");
    k.ata("2025-03-05", "n", "a", "ali");
    const auto l = cizelgeDenetle(k.is, "2025-03");
    const auto u = tek(l, "cakisma");
    EXPECT_TRUE(u.kesin);
    EXPECT_EQ(u.baslik, "Ali: aynı gün birden çok vardiyada");
    EXPECT_EQ(u.aciklama, "5 Mart");
    // The day appears in gunler once for each clashing assignment, while kutular holds the single
    // cell.
    EXPECT_THAT(u.gunler, ElementsAre("2025-03-05", "2025-03-05"));
    EXPECT_THAT(u.kutular, ElementsAre("ali|2025-03-05"));
    // Shifts on one day are not a rest problem: that is the clash itself.
    EXPECT_THAT(turu(l, "dinlenme"), IsEmpty());
}

TEST(CizelgeDenetle, YediGunTekBulguVeAyBasindanGeriye) {
    {
        auto k = ucVardiya();
        // Ten days in a row give one finding, not one for each seven-day window. It covers the
        // first run, 3 to 9 March: six days are named and "ve 1 gün daha" covers the seventh.
        k.ataAralik("2025-03-03", "2025-03-12", "n", "s", "ali");  // ten days
        const auto u = tek(cizelgeDenetle(k.is, "2025-03"), "yediGun");
        EXPECT_TRUE(u.kesin);
        EXPECT_EQ(u.baslik, "Ali: 7 gün ara vermeden çalışıyor");
        EXPECT_EQ(u.aciklama,
                  "3, 4, 5, 6, 7 ve 8 Mart (ve 1 gün daha). Haftada en az bir gün (24 saat) tatil gerekir.");
        EXPECT_EQ(u.gunler.front(), "2025-03-03");
        EXPECT_EQ(u.gunler.back(), "2025-03-09");
    }
    {
        auto k = ucVardiya();
        // February 26 to 28 count toward the seven days, but only the March days are named and
        // marked.
        k.ataAralik("2025-02-26", "2025-03-04", "n", "s", "ali");  // 3 + 4 days
        const auto u = tek(cizelgeDenetle(k.is, "2025-03"), "yediGun");
        EXPECT_EQ(u.aciklama, "1, 2, 3 ve 4 Mart. Haftada en az bir gün (24 saat) tatil gerekir.");
        EXPECT_THAT(u.kutular, ElementsAre("ali|2025-03-01", "ali|2025-03-02", "ali|2025-03-03", "ali|2025-03-04"));
    }
    {
        auto k = ucVardiya();
        // Six days, even across the month boundary, stay under the limit.
        k.ataAralik("2025-02-26", "2025-03-03", "n", "s", "ali");  // six days
        EXPECT_THAT(turu(cizelgeDenetle(k.is, "2025-03"), "yediGun"), IsEmpty());
    }
}

TEST(CizelgeDenetle, UcHaftaYalnizGece) {
    struct Durum {
        Liste geceler;
        Liste gunduzler;
        Liste bulunan;  // empty: no finding
    };
    // Weeks of March 2025 start on the 3rd, 10th, 17th and 24th; 1 March is a Saturday.
    const Durum durumlar[] = {
        {{"2025-03-03", "2025-03-10", "2025-03-17"}, {}, {"2025-03-03", "2025-03-10", "2025-03-17"}},
        // Two weeks, a week without duty, two weeks: two runs of two.
        {{"2025-02-18", "2025-02-25", "2025-03-10", "2025-03-17"}, {}, {}},
        // ... and a third week after the gap.
        {{"2025-02-18", "2025-02-25", "2025-03-10", "2025-03-17", "2025-03-24"},
         {},
         {"2025-03-10", "2025-03-17", "2025-03-24"}},
        // A day shift in the middle week ends the run.
        {{"2025-03-03", "2025-03-10", "2025-03-17", "2025-03-24"}, {"2025-03-11"}, {}},
        // The previous month counts back 14 days only: 14 February is too early, the 15th is not.
        {{"2025-02-14", "2025-02-18", "2025-03-01"}, {}, {}},
        {{"2025-02-15", "2025-02-18", "2025-03-01"}, {}, {"2025-03-01"}},
    };
    for (const auto& d : durumlar) {
        Kurucu k;
        k.vardiya("s", "Sabah", "S", 480, 480);
        // The night shift runs 1320 + 420 minutes, from 22.00 to 05.00 the next day.
        k.vardiya("g", "Gece", "G", 1320, 420);  // 22.00-05.00
        k.kisi("ali", "Ali");
        for (const auto& g : d.geceler) k.ata(g, "n", "g", "ali");
        for (const auto& g : d.gunduzler) k.ata(g, "n", "s", "ali");
        // The rule needs three weeks in a row with only night shifts, Monday-based. The previous
        // month is read back 14 days before 1 March, so 15 February (week of the 10th), the 18th
        // and the 1st make three weeks. Only the March days appear in gunler.
        const auto l = turu(cizelgeDenetle(k.is, "2025-03"), "geceDonemi");
        if (d.bulunan.empty()) {
            EXPECT_THAT(l, IsEmpty()) << d.geceler.front();
            continue;
        }
        ASSERT_EQ(l.size(), 1u) << d.geceler.front();
        // Three night-only weeks give a warning, not a hard finding.
        EXPECT_FALSE(l[0].kesin);
        EXPECT_EQ(l[0].baslik, "Ali: 3 haftadır yalnızca gece vardiyasında");
        EXPECT_EQ(l[0].aciklama,
                  "Gece postasında en çok bir (ya da iki) hafta çalışılır; sonra gündüz postasına geçilmelidir.");
        EXPECT_EQ(l[0].gunler, d.bulunan);
    }
}

TEST(CizelgeDenetle, UzunVardiyaSektoreGore) {
    const char* onayCumlesi =
        "7,5 saati aşan gece çalışması bu işletme türünde işçinin yazılı onayıyla yapılabilir. Onayı "
        "olanları Personel sayfasında işaretleyin.";
    auto kur = [](IsletmeTuru tur) {
        Kurucu k(tur);
        // The night runs 20.00 to 08.00, which is 12 hours. Ali lacks night consent and Veli has
        // it.
        k.vardiya("g", "Gece", "G", 1200, 720);  // 20.00-08.00
        k.kisi("ali", "Ali");
        k.kisi("veli", "Veli").geceOnayi = true;
        k.ata("2025-03-03", "n", "g", "ali");
        k.ata("2025-03-05", "n", "g", "veli");
        return k;
    };
    {
        // In the health sector, the 12-hour night exceeds the 11-hour daily limit as one finding
        // for the whole post, counting both people and marking no cells. Only the person without
        // consent gets an onay finding, and no geceSure finding is given.
        const auto l = cizelgeDenetle(kur(IsletmeTuru::saglik).is, "2025-03");
        const auto g = tek(l, "gunluk");
        EXPECT_FALSE(g.kesin);
        EXPECT_EQ(g.baslik, "Gece vardiyası günlük 11 saati aşıyor");
        EXPECT_EQ(g.aciklama, "20.00-08.00, 12 saat çalışma · bu ay 2 kez.");
        EXPECT_THAT(g.gunler, ElementsAre("2025-03-03", "2025-03-05"));
        EXPECT_THAT(g.kutular, IsEmpty());
        EXPECT_EQ(g.personel, std::nullopt);
        const auto o = tek(l, "onay");
        EXPECT_EQ(o.baslik, "Ali: uzun gece vardiyası için yazılı onayı işaretli değil");
        EXPECT_EQ(o.aciklama, onayCumlesi);
        EXPECT_EQ(o.personel, "ali");
        EXPECT_THAT(o.gunler, IsEmpty());
        EXPECT_THAT(o.kutular, ElementsAre("ali|2025-03-03"));
        EXPECT_THAT(turu(l, "geceSure"), IsEmpty());
    }
    {
        // In production, one gunluk finding carries both limits. No onay finding is given, because
        // consent does not change the outcome in this sector.
        const auto l = cizelgeDenetle(kur(IsletmeTuru::uretim).is, "2025-03");
        const auto g = tek(l, "gunluk");
        EXPECT_EQ(g.baslik, "Gece vardiyası günlük 11 saati ve gece 7,5 saati aşıyor");
        EXPECT_EQ(g.aciklama,
                  "20.00-08.00, 12 saat çalışma · bu ay 2 kez. Bu işletme türünde kanun 7,5 saati aşan gece "
                  "çalışmasına izin vermez.");
        EXPECT_THAT(turu(l, "onay"), IsEmpty());  // consent cannot make it lawful here
    }
    // A 9-hour night: only the night limit, and only outside the exception sectors.
    for (auto tur : {IsletmeTuru::uretim, IsletmeTuru::guvenlik}) {
        auto k = kur(tur);
        // vardiyalar[0] is the only shift, "g"; 540 minutes makes a 9-hour night ending at 05.00,
        // under the 11-hour daily limit.
        k.is.vardiyalar[0].sure = 540;
        k.kisi("can", "Can");
        k.ata("2025-03-07", "n", "g", "can");
        const auto l = cizelgeDenetle(k.is, "2025-03");
        EXPECT_THAT(turu(l, "gunluk"), IsEmpty());
        if (tur == IsletmeTuru::uretim) {
            // Three assignments this month (Ali, Veli, Can) give "bu ay 3 kez".
            const auto g = tek(l, "geceSure");
            EXPECT_EQ(g.baslik, "Gece vardiyası gece 7,5 saati aşıyor");
            EXPECT_EQ(g.aciklama,
                      "20.00-05.00, 9 saat çalışma · bu ay 3 kez. Bu işletme türünde kanun 7,5 saati aşan gece "
                      "çalışmasına izin vermez.");
        } else {
            EXPECT_THAT(turu(l, "geceSure"), IsEmpty());
            const auto o = tek(l, "onay");
            // Two people without consent are merged into one finding with no single personel;
            // their names go through the name list and their cells go into kutular.
            EXPECT_EQ(o.baslik, "2 kişinin uzun gece vardiyası için yazılı onayı işaretli değil");
            EXPECT_EQ(o.aciklama, std::string("Ali ve Can. ") + onayCumlesi);
            EXPECT_EQ(o.personel, std::nullopt);
            EXPECT_THAT(o.kutular, ElementsAre("ali|2025-03-03", "can|2025-03-07"));
        }
    }
}

TEST(CizelgeDenetle, HaftalikVeKismiSureliSinirlar) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.vardiya("u", "Uzun", "U", 420, 600);
    k.kisi("ali", "Ali");
    // Weekly hours for Ali: 6 × 8 = 48, then 5 × 10 = 50, then 5 × 8 = 40. Two weeks are over 45,
    // with 6 + 5 = 11 days, the last on the 14th. The text quotes the highest week, 50.
    k.ataAralik("2025-03-03", "2025-03-08", "n", "s", "ali");  // 48 hours
    k.ataAralik("2025-03-10", "2025-03-14", "n", "u", "ali");  // 50 hours
    k.ataAralik("2025-03-17", "2025-03-21", "n", "s", "ali");  // 40 hours
    auto& ayse = k.kisi("ayse", "Ayşe");
    ayse.haftalikGun = 3;
    // With a limit of 3 days, Ayşe's first week of 4 days is over and her second week of 3 is not,
    // so one week is reported.
    k.ataAralik("2025-03-03", "2025-03-06", "n", "s", "ayse");  // 4 days
    k.ataAralik("2025-03-10", "2025-03-12", "n", "s", "ayse");  // 3 days
    auto& can = k.kisi("can", "Can");
    can.haftalikSaat = 20;
    can.haftalikGun = 3;
    // Can works 3 × 8 = 24 hours against a 20-hour limit, within the day limit. The text then
    // quotes both limits.
    k.ataAralik("2025-03-03", "2025-03-05", "n", "s", "can");  // 24 hours in 3 days
    // A week that starts in February: only its March days are marked.
    auto& ece = k.kisi("ece", "Ece");
    ece.haftalikGun = 3;
    // The week starting Monday 24 February holds four of Ece's days, which is over 3, but only 1
    // and 2 March are listed.
    k.ataAralik("2025-02-27", "2025-03-02", "n", "s", "ece");

    const auto l = cizelgeDenetle(k.is, "2025-03");
    const auto h = tek(l, "haftalik");
    EXPECT_FALSE(h.kesin);
    EXPECT_EQ(h.baslik, "Ali: 2 haftada 45 saati aşıyor");
    EXPECT_EQ(h.aciklama, "En çok 50 saat. 45 saati aşan çalışma fazla çalışmadır (yılda en çok 270 saat).");
    EXPECT_EQ(h.gunler.size(), 11u);
    EXPECT_EQ(h.gunler.back(), "2025-03-14");

    const auto kismi = turu(l, "kismi");
    // Here the kismi findings come in the order the people were added: Ayşe, Can, Ece.
    ASSERT_EQ(kismi.size(), 3u);
    EXPECT_EQ(kismi[0].baslik, "Ayşe: kısmi süreli sınırını 1 haftada aşıyor");
    EXPECT_EQ(kismi[0].aciklama, "Haftada en çok 3 gün çalışır. Kısmi süreli çalışana fazla çalışma yaptırılamaz.");
    EXPECT_THAT(kismi[0].gunler, ElementsAre("2025-03-03", "2025-03-04", "2025-03-05", "2025-03-06"));
    EXPECT_EQ(kismi[1].baslik, "Can: kısmi süreli sınırını 1 haftada aşıyor");
    EXPECT_EQ(kismi[1].aciklama,
              "Haftada en çok 20 saat ve 3 gün çalışır. Kısmi süreli çalışana fazla çalışma yaptırılamaz.");
    EXPECT_EQ(kismi[2].personel, "ece");
    EXPECT_THAT(kismi[2].gunler, ElementsAre("2025-03-01", "2025-03-02"));
}

TEST(CizelgeDenetle, KisiKurallariVeSiralama) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.vardiya("g", "Gece", "G", 1320, 420);
    k.nokta("giris", "Giriş");
    k.nokta("depo", "Depo");
    k.kisi("ali", "Ali");
    k.izin("ali", "2025-03-10", "2025-03-12", IzinTuru::yillik);
    k.ata("2025-03-11", "giris", "s", "ali");
    auto& veli = k.kisi("veli", "Veli");
    veli.ayrildi = true;
    veli.ayrilis = "2025-03-15";
    k.ata("2025-03-14", "giris", "s", "veli");
    k.ata("2025-03-16", "giris", "s", "veli");
    k.kisi("can", "Can").baslangic = "2025-03-10";
    k.ata("2025-03-08", "giris", "s", "can");
    k.ata("2025-03-10", "giris", "s", "can");
    k.kisi("ece", "Ece").geceCalisamaz = true;
    k.ata("2025-03-05", "giris", "g", "ece");
    k.kisi("fatma", "Fatma").bosGunler = GunKumesi::listeden({2});
    k.ata("2025-03-05", "giris", "s", "fatma");  // a Wednesday
    k.kisi("gul", "Gül").noktalar = {"depo"};
    k.ata("2025-03-05", "giris", "s", "gul");
    k.ata("2025-03-06", "depo", "s", "gul");
    auto& hakan = k.kisi("hakan", "Hakan");  // left without a date: no "ayrildi" finding
    hakan.ayrildi = true;
    k.ata("2025-03-05", "depo", "s", "hakan");

    auto l = cizelgeDenetle(k.is, "2025-03");
    // Both posts have no needs, so the surplus findings are dropped to leave only the person
    // rules.
    std::erase_if(l, [](const Uyari& u) { return u.tur == "fazla"; });
    std::vector<std::pair<std::string, std::string>> ozet;
    for (const auto& u : l) ozet.emplace_back(u.tur, u.baslik);
    // The person findings come in rule order, not in the order the people or days were added.
    // Hakan, who left with no date, produces none.
    EXPECT_THAT(ozet, ElementsAre(std::pair{"ayrildi", "Veli: işten ayrıldı ama vardiyada"},
                                  std::pair{"baslamadi", "Can: işe başlamadan vardiyaya yazılmış"},
                                  std::pair{"izinli", "Ali: izinliyken vardiyaya yazılmış"},
                                  std::pair{"gece", "Ece: gece çalışamaz ama gece vardiyasında"},
                                  std::pair{"bosGun", "Fatma: çalışamayacağı güne yazılmış"},
                                  std::pair{"nokta", "Gül: çalışmadığı noktaya yazılmış"}));
    // The first four kinds here (left, not started, on leave, night ban) are hard; the day-off and
    // post rules are not.
    for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].kesin, i < 4) << l[i].tur;
    EXPECT_THAT(l[0].gunler, ElementsAre("2025-03-16"));
    EXPECT_EQ(l[0].aciklama, "16 Mart");
    // Can's start date is the 10th, so only the 8th is reported, and the start date is quoted in
    // the text.
    EXPECT_EQ(l[1].aciklama, "8 Mart. İşe başlama tarihi: 10 Mart.");
    EXPECT_EQ(l[2].aciklama, "11 Mart");
    EXPECT_THAT(l[5].kutular, ElementsAre("gul|2025-03-05"));
}

TEST(AtamaSorunlari, KuralTablosu) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.vardiya("a", "Akşam", "A", 960, 480);
    k.vardiya("g", "Gece", "G", 1200, 720);
    k.nokta("giris", "Giriş");
    k.nokta("depo", "Depo");
    k.kisi("ali", "Ali");
    // This February night ends at 08.00 on 1 March, so a morning on the 1st leaves no rest at all.
    k.ata("2025-02-28", "giris", "g", "ali");  // ends 08.00 on 1 March
    k.ata("2025-03-04", "giris", "g", "ali");  // ends 08.00 on the 5th
    k.ata("2025-03-07", "giris", "s", "ali");
    // Ali's blank mark on the 20th counts as no shift, so a morning on the 21st has no rest
    // problem.
    k.ata("2025-03-20", "", "", "ali", true);  // a blank mark is no shift
    // The April schedule is consulted too: an evening on 31 March, ending at 24.00, leaves 8 hours
    // before this 08.00 start.
    k.ata("2025-04-01", "giris", "s", "ali");  // in a schedule that is not March's
    k.kisi("ayse", "Ayşe");
    k.izin("ayse", "2025-03-10", "2025-03-10", IzinTuru::rapor);
    k.izin("ayse", "2025-03-11", "2025-03-11", IzinTuru::mazeret);
    k.kisi("veli", "Veli").ayrildi = true;
    auto& can = k.kisi("can", "Can");
    can.ayrildi = true;
    can.ayrilis = "2025-03-15";
    can.baslangic = "2025-03-03";
    auto& ece = k.kisi("ece", "Ece");
    ece.geceCalisamaz = true;
    ece.noktalar = {"depo"};
    ece.bosGunler = GunKumesi::listeden({2});
    k.izin("ece", "2025-03-05", "2025-03-05", IzinTuru::yillik);
    k.kisi("burak", "Burak");
    // Burak works the 10th to the 12th and the 14th to the 16th, so adding the 13th makes seven
    // days in a row. Deniz stops on the 15th and would reach only six.
    k.ataAralik("2025-03-10", "2025-03-12", "giris", "s", "burak");
    k.ataAralik("2025-03-14", "2025-03-16", "giris", "s", "burak");
    k.kisi("deniz", "Deniz");
    k.ataAralik("2025-03-10", "2025-03-12", "giris", "s", "deniz");
    k.ataAralik("2025-03-14", "2025-03-15", "giris", "s", "deniz");

    struct Durum {
        const char *gun, *nokta, *kisi, *vardiya;
        bool yediGun;
        Liste beklenen;
    };
    // Each case lists the expected reasons in the function's own order. For Ece all four person
    // rules apply at once. The seven-day reason appears only when the check is asked for. Veli
    // left with no date and is still reported here, unlike in the audit. An unknown person, an
    // unknown shift or an invalid day gives no reasons.
    const Durum durumlar[] = {
        {"2025-03-05", "giris", "ali", "s", true, {"11 saat dinlenme yok (hiç)"}},
        {"2025-03-05", "giris", "ali", "a", true, {"11 saat dinlenme yok (8 saat)"}},
        {"2025-03-06", "giris", "ali", "a", true, {"11 saat dinlenme yok (8 saat)"}},  // before the 7th
        {"2025-03-06", "giris", "ali", "s", true, {}},
        {"2025-03-01", "giris", "ali", "s", true, {"11 saat dinlenme yok (hiç)"}},  // February's night
        {"2025-03-21", "giris", "ali", "s", true, {}},
        {"2025-03-31", "giris", "ali", "a", true, {"11 saat dinlenme yok (8 saat)"}},  // April's morning
        {"2025-03-10", "giris", "ayse", "s", true, {"raporlu"}},
        {"2025-03-11", "giris", "ayse", "s", true, {"izinli"}},
        {"2025-03-12", "giris", "ayse", "s", true, {}},
        {"2025-03-12", "giris", "veli", "s", true, {"işten ayrıldı"}},
        {"2025-03-15", "giris", "can", "s", true, {}},
        {"2025-03-16", "giris", "can", "s", true, {"işten ayrıldı"}},
        {"2025-03-02", "giris", "can", "s", true, {"henüz işe başlamadı"}},
        {"2025-03-05", "giris", "ece", "g", true,
         {"izinli", "gece çalışamaz", "bu noktada çalışmıyor", "çalışamayacağı gün"}},
        {"2025-03-06", "depo", "ece", "s", true, {}},
        {"2025-03-13", "giris", "burak", "s", true, {"7 gün ara vermeden çalışmış olur (haftada bir gün tatil)"}},
        {"2025-03-13", "giris", "burak", "s", false, {}},
        {"2025-03-13", "giris", "deniz", "s", true, {}},
        {"2025-03-05", "giris", "kimse", "s", true, {}},
        {"2025-03-05", "giris", "ali", "yok", true, {}},
        {"2025-02-30", "giris", "ali", "s", true, {}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(atamaSorunlari(k.is, d.gun, d.nokta, d.kisi, d.vardiya, d.yediGun), d.beklenen)
            << d.gun << " " << d.kisi << " " << d.vardiya;
}

TEST(GunListesi, Ornekler) {
    // The days are sorted and duplicates and unreadable texts are dropped. At most six days are
    // named, then "(ve n gün daha)", so 8 − 6 = 2. The month is named on every day once the list
    // spans months, and the year is never shown, so two different years read "1 Mart ve 1 Mart".
    const std::pair<Liste, const char*> durumlar[] = {
        {{}, ""},
        {{"2025-03-01", "2025-03-02", "2025-03-03", "2025-03-04", "2025-03-05", "2025-03-06", "2025-03-07",
          "2025-03-08"},
         "1, 2, 3, 4, 5 ve 6 Mart (ve 2 gün daha)"},
        {{"2025-03-09", "2025-03-03", "2025-03-04", "2025-03-04"}, "3, 4 ve 9 Mart"},
        {{"2025-04-01", "2025-03-31"}, "31 Mart ve 1 Nisan"},
        {{"2024-12-31", "2025-01-01", "2025-01-02"}, "31 Aralık, 1 Ocak ve 2 Ocak"},
        {{"2024-03-01", "2025-03-01"}, "1 Mart ve 1 Mart"},
        {{"2025-03-05"}, "5 Mart"},
        {{"gün", "2025-02-30", "2025-03-05", ""}, "5 Mart"},
        {{"2025-02-30"}, ""},
    };
    for (const auto& [gunler, beklenen] : durumlar) EXPECT_EQ(gunListesi(gunler), beklenen);
}

TEST(AdListesi, Ornekler) {
    EXPECT_EQ(detail::adListesi({}), "");
    EXPECT_EQ(detail::adListesi({"Ali"}), "Ali");
    EXPECT_EQ(detail::adListesi({"Ali", "Veli"}), "Ali ve Veli");
    EXPECT_EQ(detail::adListesi({"A", "B", "C", "D", "E"}), "A, B, C, D ve E");
    // At most five names are listed; the rest are counted, so 7 − 5 = 2 people.
    EXPECT_EQ(detail::adListesi({"A", "B", "C", "D", "E", "F", "G"}), "A, B, C, D ve E (ve 2 kişi daha)");
}

TEST(UyariSirasi, TurlerVeKesinlik) {
    // uyariSirasi gives each kind its place in the sort order, and unknown kinds get 0. kesinTur
    // tells whether a kind is a hard rule, and an unknown kind is not.
    EXPECT_EQ(uyariSirasi("eksik"), 1);
    EXPECT_EQ(uyariSirasi("yediGun"), 9);
    EXPECT_EQ(uyariSirasi("haftalik"), 10);
    EXPECT_EQ(uyariSirasi("fazla"), 18);
    EXPECT_EQ(uyariSirasi("bilinmez"), 0);
    EXPECT_TRUE(kesinTur("yediGun"));
    EXPECT_FALSE(kesinTur("haftalik"));
    EXPECT_FALSE(kesinTur("bilinmez"));
}
