/*
 * Tests the public holiday lookup. The eight fixed dates hold in every year, while the movable
 * religious holidays come from a table that covers only 2026 to 2032. `yilinTatilleri` walks every
 * day of a year, checks that the lookups by day number and by date agree with the holiday type,
 * and collects (day, name, half-day) rows. The other tests compare those rows with expected lists,
 * including days where a movable holiday falls on a fixed one.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "motor/cizelge.h"
#include "motor/tatiller.h"

namespace {

using Satir = std::tuple<std::string, std::string, bool>;  // day text, name, half day

// For each day: the type is `yok` exactly when there is no holiday, `yarimGun` exactly when the
// half-day flag is set, and the lookup by date returns the same holiday as the lookup by day
// number.
std::vector<Satir> yilinTatilleri(int yil) {
    std::vector<Satir> l;
    for (int no = gunNo({yil, 1, 1}); no <= gunNo({yil, 12, 31}); ++no) {
        const auto t = resmiTatilGunden(no);
        const TatilTuru tur = tatilTuruGunden(no);
        EXPECT_EQ(tur == TatilTuru::yok, !t) << gunYazisi(no);
        if (!t) continue;
        EXPECT_EQ(tur == TatilTuru::yarimGun, t->yarimGun) << gunYazisi(no);
        EXPECT_EQ(resmiTatil(gunTarihi(no)), t);
        l.emplace_back(gunYazisi(no), t->ad, t->yarimGun);
    }
    return l;
}

// Of the fixed holidays, only the eve of 29 October is a half day.
std::vector<Satir> sabitler(int yil) {
    const std::string y = std::to_string(yil);
    return {{y + "-01-01", "Yılbaşı", false},
            {y + "-04-23", "Ulusal Egemenlik ve Çocuk Bayramı", false},
            {y + "-05-01", "Emek ve Dayanışma Günü", false},
            {y + "-05-19", "Atatürk'ü Anma, Gençlik ve Spor Bayramı", false},
            {y + "-07-15", "Demokrasi ve Millî Birlik Günü", false},
            {y + "-08-30", "Zafer Bayramı", false},
            {y + "-10-28", "Cumhuriyet Bayramı arefesi", true},
            {y + "-10-29", "Cumhuriyet Bayramı", false}};
}

}  // namespace

TEST(ResmiTatil, TablonunDisindakiYillardaYalnizcaSabitTatiller) {
    EXPECT_EQ(tatilTablosuIlkYil(), 2026);
    EXPECT_EQ(tatilTablosuSonYil(), 2032);
    // 2025 is outside the table too, so its religious holidays are not found.
    for (int yil : {1999, 2024, 2025, 2033, 2100}) EXPECT_EQ(yilinTatilleri(yil), sabitler(yil)) << yil;
}

// Each religious holiday of 2028-2032: the eve is a half day, then three (Ramazan) or four
// (Kurban) full days, and the day after is an ordinary day again.
TEST(ResmiTatil, DiniBayramlar2028den2032ye) {
    struct Bayram {
        Tarih ilkGun;
        const char* ad;
        int gunSayisi;
    };
    const Bayram bayramlar[] = {
        {{2028, 2, 26}, "Ramazan Bayramı", 3}, {{2028, 5, 5}, "Kurban Bayramı", 4},
        {{2029, 2, 14}, "Ramazan Bayramı", 3}, {{2029, 4, 24}, "Kurban Bayramı", 4},
        {{2030, 2, 4}, "Ramazan Bayramı", 3},  {{2030, 4, 13}, "Kurban Bayramı", 4},
        {{2031, 1, 24}, "Ramazan Bayramı", 3}, {{2031, 4, 2}, "Kurban Bayramı", 4},
        {{2032, 1, 14}, "Ramazan Bayramı", 3}, {{2032, 3, 22}, "Kurban Bayramı", 4},
    };
    for (const Bayram& b : bayramlar) {
        const int ilk = gunNo(b.ilkGun);
        SCOPED_TRACE(gunYazisi(ilk));
        const std::string ad = b.ad;
        // The eve is the day before the first day. It is a half day unless it falls on a full-day
        // fixed holiday.
        const auto arefe = resmiTatilGunden(ilk - 1);
        ASSERT_TRUE(arefe);
        // 2029's Kurban eve falls on 23 April: one full day with both names.
        if (gunYazisi(ilk - 1) == "2029-04-23")
            EXPECT_EQ(*arefe, (Tatil{ad + " arefesi, Ulusal Egemenlik ve Çocuk Bayramı", false}));
        else
            EXPECT_EQ(*arefe, (Tatil{ad + " arefesi", true}));
        // Day g is named with its ordinal, as in "Kurban Bayramı 2. gün".
        for (int g = 1; g <= b.gunSayisi; ++g)
            EXPECT_EQ(resmiTatilGunden(ilk + g - 1), (Tatil{ad + " " + std::to_string(g) + ". gün", false}));
        EXPECT_EQ(resmiTatilGunden(ilk + b.gunSayisi), std::nullopt);
        EXPECT_EQ(resmiTatilGunden(ilk - 2), std::nullopt);
    }
    // Every movable day of the five years is one of those above.
    int degisen = 0;
    for (int yil = 2028; yil <= 2032; ++yil)
        for (const auto& [gun, ad, yarim] : yilinTatilleri(yil))
            if (ad.starts_with("Ramazan Bayramı") || ad.starts_with("Kurban Bayramı")) ++degisen;
    // Each year has a Ramazan eve and 3 days, plus a Kurban eve and 4 days, so 4 + 5 = 9 rows a
    // year and 45 in all. The merged 2029 row still starts with "Kurban Bayramı" and counts.
    EXPECT_EQ(degisen, 5 * (4 + 5));
}

TEST(ResmiTatil, YiliTamTablosu2026) {
    const std::vector<Satir> beklenen{
        {"2026-01-01", "Yılbaşı", false},
        {"2026-03-19", "Ramazan Bayramı arefesi", true},
        {"2026-03-20", "Ramazan Bayramı 1. gün", false},
        {"2026-03-21", "Ramazan Bayramı 2. gün", false},
        {"2026-03-22", "Ramazan Bayramı 3. gün", false},
        {"2026-04-23", "Ulusal Egemenlik ve Çocuk Bayramı", false},
        {"2026-05-01", "Emek ve Dayanışma Günü", false},
        {"2026-05-19", "Atatürk'ü Anma, Gençlik ve Spor Bayramı", false},
        {"2026-05-26", "Kurban Bayramı arefesi", true},
        {"2026-05-27", "Kurban Bayramı 1. gün", false},
        {"2026-05-28", "Kurban Bayramı 2. gün", false},
        {"2026-05-29", "Kurban Bayramı 3. gün", false},
        {"2026-05-30", "Kurban Bayramı 4. gün", false},
        {"2026-07-15", "Demokrasi ve Millî Birlik Günü", false},
        {"2026-08-30", "Zafer Bayramı", false},
        {"2026-10-28", "Cumhuriyet Bayramı arefesi", true},
        {"2026-10-29", "Cumhuriyet Bayramı", false}};
    EXPECT_EQ(yilinTatilleri(2026), beklenen);
}

// On 19 May 2027 the fourth Kurban day falls on a fixed holiday. It gives one full-day row whose
// names are joined by ", ".
TEST(ResmiTatil, YiliTamTablosu2027BirlesenGunle) {
    const std::vector<Satir> beklenen{
        {"2027-01-01", "Yılbaşı", false},
        {"2027-03-08", "Ramazan Bayramı arefesi", true},
        {"2027-03-09", "Ramazan Bayramı 1. gün", false},
        {"2027-03-10", "Ramazan Bayramı 2. gün", false},
        {"2027-03-11", "Ramazan Bayramı 3. gün", false},
        {"2027-04-23", "Ulusal Egemenlik ve Çocuk Bayramı", false},
        {"2027-05-01", "Emek ve Dayanışma Günü", false},
        {"2027-05-15", "Kurban Bayramı arefesi", true},
        {"2027-05-16", "Kurban Bayramı 1. gün", false},
        {"2027-05-17", "Kurban Bayramı 2. gün", false},
        {"2027-05-18", "Kurban Bayramı 3. gün", false},
        // A religious holiday on a fixed one: one full day, the movable name first.
        {"2027-05-19", "Kurban Bayramı 4. gün, Atatürk'ü Anma, Gençlik ve Spor Bayramı", false},
        {"2027-07-15", "Demokrasi ve Millî Birlik Günü", false},
        {"2027-08-30", "Zafer Bayramı", false},
        {"2027-10-28", "Cumhuriyet Bayramı arefesi", true},
        {"2027-10-29", "Cumhuriyet Bayramı", false}};
    EXPECT_EQ(yilinTatilleri(2027), beklenen);
}

TEST(ResmiTatil, SiradanGunlerTatilDegil) {
    // These are the day before the 2026 Ramazan eve and the day after the fourth Kurban day.
    EXPECT_EQ(resmiTatil({2026, 3, 18}), std::nullopt);
    EXPECT_EQ(resmiTatil({2026, 5, 31}), std::nullopt);
    EXPECT_EQ(resmiTatil({2025, 3, 30}), std::nullopt);  // a religious holiday of 2025 is not in the table
    EXPECT_EQ(tatilTuru({2030, 1, 1}), TatilTuru::tamGun);
    EXPECT_EQ(tatilTuru({2031, 10, 28}), TatilTuru::yarimGun);
}
