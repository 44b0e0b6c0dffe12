// Day numbers, week numbers and month keys.
#include <gtest/gtest.h>

#include "motor/cizelge.h"

// Dates print as day texts in failure messages.
void PrintTo(const Tarih& t, std::ostream* os) { *os << tarihYaz(t); }

// Day 0 is 2024-01-01, and earlier days are negative. 2024-03-01 is 31 + 29 = 60 because February
// 2024 has 29 days. `gunTarihi` must turn each number back into the same date.
TEST(GunNo, BirOcak2024SifirdirOncesiEksi) {
    const std::pair<Tarih, int> durumlar[] = {
        {{2024, 1, 1}, 0},   {{2024, 1, 8}, 7},     {{2023, 12, 31}, -1}, {{2023, 12, 25}, -7},
        {{2024, 3, 1}, 60},  {{2025, 1, 1}, 366},   {{2023, 1, 1}, -365}, {{2000, 3, 1}, -8706},
        {{1900, 3, 1}, -45231}};
    for (const auto& [t, no] : durumlar) {
        EXPECT_EQ(gunNo(t), no) << tarihYaz(t);
        EXPECT_EQ(gunTarihi(no), t) << no;
    }
}

// 2023-12-31 is a Sunday and falls in week -1, so week numbers round down rather than toward zero.
// The loop checks that each day shares its week with the Monday g minus its weekday, and that each
// Monday starts the next week.
TEST(HaftaNo, HaftalarPazartesidenPazaraHerIkiYandaDa) {
    const std::pair<Tarih, int> durumlar[] = {
        {{2024, 1, 1}, 0},   {{2024, 1, 7}, 0},    {{2024, 1, 8}, 1},   {{2024, 1, 14}, 1},
        {{2023, 12, 31}, -1}, {{2023, 12, 25}, -1}, {{2023, 12, 24}, -2}, {{2023, 12, 18}, -2}};
    for (const auto& [t, hafta] : durumlar) EXPECT_EQ(haftaNo(t), hafta) << tarihYaz(t);
    // Every week holds exactly seven days starting on a Monday.
    for (int g = -400; g < 400; ++g) {
        EXPECT_EQ(haftaNoGunden(g), haftaNoGunden(g - haftaGunuGunden(g))) << g;
        if (haftaGunuGunden(g) == 0) {
            EXPECT_EQ(haftaNoGunden(g), haftaNoGunden(g - 1) + 1) << g;
        }
    }
}

// Monday is 0 and Sunday is 6. Day -1 is Sunday 2023-12-31, which counts as weekend.
TEST(HaftaGunu, PazartesiSifirPazarAlti) {
    EXPECT_EQ(haftaGunu({2024, 1, 1}), 0);
    EXPECT_EQ(haftaGunu({2023, 12, 31}), 6);
    EXPECT_EQ(haftaGunu({2025, 3, 10}), 0);
    EXPECT_EQ(haftaGunu({2025, 3, 15}), 5);
    EXPECT_EQ(haftaGunu({1970, 1, 1}), 3);
    EXPECT_TRUE(haftaSonu({2025, 3, 15}));
    EXPECT_TRUE(haftaSonu({2025, 3, 16}));
    EXPECT_FALSE(haftaSonu({2025, 3, 14}));
    EXPECT_TRUE(haftaSonuGunu(-1));
}

// Checks four conversions against each other for every day from 1899 through 2300. `ayGunSayisi`
// here takes year and month as numbers.
TEST(GunTarihi, GunNoIleTersineHerTarihte) {
    // Walk day by day over four centuries (leap rules of 1900, 2000 and 2100 included).
    Tarih t{1899, 1, 1};
    for (int no = gunNo(t); t.yil < 2301; ++no) {
        ASSERT_EQ(gunNo(t), no) << tarihYaz(t);
        ASSERT_EQ(gunTarihi(no), t) << no;
        ASSERT_EQ(gunNoCoz(tarihYaz(t)), no);
        ASSERT_EQ(gunYazisi(no), tarihYaz(t));
        ++t.gun;
        if (t.gun > ayGunSayisi(t.yil, t.ay)) {
            t.gun = 1;
            if (++t.ay > 12) {
                t.ay = 1;
                ++t.yil;
            }
        }
    }
    EXPECT_EQ(gunEkle({2024, 2, 28}, 1), (Tarih{2024, 2, 29}));
    EXPECT_EQ(gunEkle({2024, 1, 1}, -1), (Tarih{2023, 12, 31}));
    // Parsing rejects a day that does not exist and a month not padded to two digits.
    EXPECT_EQ(gunNoCoz("2023-02-29"), std::nullopt);
    EXPECT_EQ(gunNoCoz("2023-2-1"), std::nullopt);
}

// 1900 is not a leap year but 2000 is. An invalid month gives an empty list. February 2024 starts
// on day 31 because January fills days 0 to 30.
TEST(AyGunleri, ArtikYilDahil) {
    EXPECT_EQ(ayGunleri("2024-02").size(), 29u);
    EXPECT_EQ(ayGunleri("2025-02").size(), 28u);
    EXPECT_EQ(ayGunleri("1900-02").size(), 28u);
    EXPECT_EQ(ayGunleri("2000-02").size(), 29u);
    const auto mart = ayGunleri("2025-03");
    ASSERT_EQ(mart.size(), 31u);
    EXPECT_EQ(mart.front(), (Tarih{2025, 3, 1}));
    EXPECT_EQ(mart.back(), (Tarih{2025, 3, 31}));
    EXPECT_EQ(ayGunSayisi("2025-04"), 30);
    EXPECT_TRUE(ayGunleri("2025-13").empty());
    EXPECT_EQ(ayIlkGunNo("2024-02"), 31);
}

// Shifting 2025-03 by -15 gives 2023-12, since March plus -15 months is 13 months before January
// 2025.
TEST(AyKaydir, YilSonlarindanGecer) {
    const std::tuple<const char*, int, const char*> durumlar[] = {
        {"2025-12", 1, "2026-01"},  {"2025-01", -1, "2024-12"}, {"2025-03", 0, "2025-03"},
        {"2025-03", 24, "2027-03"}, {"2025-03", -15, "2023-12"}, {"2024-01", -12, "2023-01"},
        {"2025-06", -6, "2024-12"}};
    for (const auto& [ay, n, beklenen] : durumlar) EXPECT_EQ(ayKaydir(ay, n), beklenen) << ay << " " << n;
}

// The year is always four digits. Month parsing needs two digits between 01 and 12.
TEST(AyAnahtari, TarihtenVeGosterim) {
    EXPECT_EQ(ayAnahtari({2025, 3, 10}), "2025-03");
    EXPECT_EQ(ayAnahtari({987, 11, 1}), "0987-11");
    EXPECT_EQ(ayGoster("2025-01"), "Ocak 2025");
    EXPECT_EQ(ayGoster("2024-08"), "Ağustos 2024");
    EXPECT_EQ(ayCoz("2025-1"), std::nullopt);
    EXPECT_EQ(ayCoz("2025-00"), std::nullopt);
    ASSERT_TRUE(ayCoz("2025-12"));
    EXPECT_EQ(ayCoz("2025-12")->ay, 12);
}
