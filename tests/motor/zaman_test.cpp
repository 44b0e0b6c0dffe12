/*
 * Tests the time and text helpers of motor/zaman.h: clock minutes to and from text, hour durations
 * with a decimal comma, strict dates and ISO date-times, inclusive day counts, local time, base-36
 * ids and point abbreviations. Zoned text is turned into local wall time. Two tests set TZ to a
 * fixed UTC+3 through setenv and tzset, so results do not depend on the host's zone. The
 * environment is process-wide, so tests run after them see that zone too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <set>

#include "motor/zaman.h"

// Dates print as day texts in failure messages.
void PrintTo(const Tarih& t, std::ostream* os) { *os << tarihYaz(t); }

// Minutes wrap into one day in both directions. For example, -60 gives 23.00, -1441 gives 23.59,
// and 2955 leaves 75, which gives 01.15.
TEST(SaatYaz, GunIcineIndirir) {
    const std::pair<int, const char*> durumlar[] = {
        {0, "00.00"}, {510, "08.30"}, {1439, "23.59"}, {1440, "00.00"},
        {1530, "01.30"}, {-60, "23.00"}, {-1441, "23.59"}, {2880 + 75, "01.15"}};
    for (const auto& [dakika, beklenen] : durumlar) EXPECT_EQ(saatYaz(dakika), beklenen) << dakika;
}

TEST(SaatCoz, KullanicininYazdigiSaatler) {
    // A single minute digit counts as tens: "8:3" is 08.30, while "7.03" is 07.03. Three or four
    // bare digits split as hours and minutes ("845" is 08.45). 24 and 24:00 mean midnight, and
    // 24:01 is rejected. Spaces, tabs and no-break spaces are ignored anywhere, while signs,
    // letters, digits from other scripts and extra parts are rejected.
    const std::pair<const char*, std::optional<int>> durumlar[] = {
        {"8", 480},          {"08", 480},       {"8:3", 510},     {"7.3", 450},
        {"7.03", 423},       {"08,45", 525},    {"845", 525},     {"0845", 525},
        {"1930", 1170},      {"2400", 0},       {"24", 0},        {"24:00", 0},
        {"0", 0},            {"23:59", 1439},   {" 1 2 : 3 0 ", 750}, {"\t9\u00a0:15", 555},
        {"24:01", std::nullopt}, {"24.30", std::nullopt}, {"12:60", std::nullopt},
        {"25", std::nullopt},    {"2530", std::nullopt},  {"12345", std::nullopt},
        {"", std::nullopt},      {"   ", std::nullopt},    {"8:", std::nullopt},
        {":30", std::nullopt},   {"123:4", std::nullopt}, {"8:300", std::nullopt},
        {"8.3.0", std::nullopt}, {"-8", std::nullopt},    {"8h", std::nullopt},
        {"١٢", std::nullopt}};
    for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(saatCoz(metin), beklenen) << metin;
}

TEST(SaatSuresi, OndalikVirgulleVeTekHane) {
    // Hours are shown with one decimal after a comma. The decimal is dropped only for whole hours:
    // 480 gives "8", but 59 minutes gives "1,0". For example, 470 minutes is 7.83 hours, shown as
    // "7,8".
    const std::tuple<int, const char*, const char*> durumlar[] = {
        {480, "8", "8 saat"},   {450, "7,5", "7,5 saat"}, {470, "7,8", "7,8 saat"},
        {0, "0", "0 saat"},     {1440, "24", "24 saat"},  {20, "0,3", "0,3 saat"},
        {90, "1,5", "1,5 saat"}, {59, "1,0", "1,0 saat"},
        // An exact half goes up, also where the binary fraction lies just under it (1.45 h).
        {435, "7,3", "7,3 saat"}, {15, "0,3", "0,3 saat"}, {10335, "172,3", "172,3 saat"},
        {87, "1,5", "1,5 saat"}, {3, "0,1", "0,1 saat"}};
    for (const auto& [dakika, kisa, uzun] : durumlar) {
        EXPECT_EQ(saatKisa(dakika), kisa) << dakika;
        EXPECT_EQ(saatSuresi(dakika), uzun) << dakika;
    }
}

TEST(TarihCoz, YalnizcaTamBicimVeGercekTarih) {
    // The text must be exactly YYYY-MM-DD and a real day. 2000 is a leap year, 1900 is not, and
    // surrounding spaces or a sign are rejected.
    EXPECT_EQ(tarihCoz("2024-02-29"), (Tarih{2024, 2, 29}));
    EXPECT_EQ(tarihCoz("0099-12-31"), (Tarih{99, 12, 31}));
    EXPECT_EQ(tarihCoz("2000-02-29"), (Tarih{2000, 2, 29}));
    for (const char* kotu : {"2023-02-29", "1900-02-29", "2024-2-9", " 2024-02-29", "2024-02-29 ",
                             "2025-02-30", "2025-13-01", "2025-00-10", "2025-04-31", "2025-01-00",
                             "2025/01/10", "2025-01-1a", "+2025-01-10", "", "2025-01-100"})
        EXPECT_EQ(tarihCoz(kotu), std::nullopt) << kotu;
    // The optional overload passes an empty input through as no date.
    EXPECT_EQ(tarihCoz(std::optional<std::string>{}), std::nullopt);
    EXPECT_EQ(tarihCoz(std::optional<std::string>{"2025-03-10"}), (Tarih{2025, 3, 10}));
}

TEST(TarihYaz, DortHaneliYilIkiHaneliAyGun) {
    EXPECT_EQ(tarihYaz({2025, 3, 9}), "2025-03-09");
    // Years below 1000 are zero-padded to four digits.
    EXPECT_EQ(tarihYaz({987, 1, 1}), "0987-01-01");
    for (const char* t : {"2024-02-29", "1999-12-31", "0001-01-01"}) EXPECT_EQ(tarihYaz(*tarihCoz(t)), t);
}

TEST(TarihGoster, GunPadsizAyAdiIsteğeBagliYil) {
    // The day is not padded and the month is written by its Turkish name. Passing false drops the
    // year.
    EXPECT_EQ(tarihGoster({2025, 1, 5}), "5 Ocak 2025");
    EXPECT_EQ(tarihGoster({2025, 1, 5}, false), "5 Ocak");
    EXPECT_EQ(tarihGoster({2024, 8, 31}), "31 Ağustos 2024");
    EXPECT_EQ(tarihGoster({2024, 12, 1}, false), "1 Aralık");
}

TEST(GunAraligi, IkiUcuDaSayar) {
    // Both end days are counted, and an end before the start gives 0. For example, 25 December to
    // 7 January is 7 + 7 = 14 days.
    EXPECT_EQ(gunAraligi({2025, 3, 10}, {2025, 3, 10}), 1);
    // A daylight-saving change between the two days does not shift the count.
    EXPECT_EQ(gunAraligi({2025, 3, 30}, {2025, 3, 31}), 2);
    EXPECT_EQ(gunAraligi({2023, 12, 25}, {2024, 1, 7}), 14);
    EXPECT_EQ(gunAraligi({2024, 1, 1}, {2024, 12, 31}), 366);
    EXPECT_EQ(gunAraligi({2025, 3, 11}, {2025, 3, 10}), 0);
}

TEST(TarihSaat, IsoYazimiMilisaniyeVeGerekirseMikrosaniye) {
    const TarihSaat z = tarihSaatYap({2025, 3, 10}, 14, 5, 9, 123000);
    // Three fractional digits are written when the microseconds are whole milliseconds, six
    // otherwise.
    EXPECT_EQ(tarihSaatYaz(z), "2025-03-10T14:05:09.123");
    EXPECT_EQ(tarihSaatYaz(tarihSaatYap({2025, 3, 10}, 14, 5, 9, 123456)), "2025-03-10T14:05:09.123456");
    EXPECT_EQ(tarihSaatYaz(tarihSaatYap({1969, 12, 31}, 23, 59, 59, 1)), "1969-12-31T23:59:59.000001");
    EXPECT_EQ(tarihKismi(z), (Tarih{2025, 3, 10}));
    // Times before 1970 keep their own calendar day rather than rolling to the next one.
    EXPECT_EQ(tarihKismi(tarihSaatYap({1969, 12, 31}, 23)), (Tarih{1969, 12, 31}));
}

TEST(TarihSaat, IsoOkuma) {
    const auto z = tarihSaatYap({2025, 3, 10}, 14, 5, 9, 123456);
    for (const char* metin : {"2025-03-10T14:05:09.123456", "2025-03-10 14:05:09.123456",
                              "2025-03-10T14:05:09.1234567"})
        EXPECT_EQ(tarihSaatCoz(metin), z) << metin;
    EXPECT_EQ(tarihSaatCoz("2025-03-10"), tarihSaatYap({2025, 3, 10}));
    EXPECT_EQ(tarihSaatCoz("2025-03-10T14:05"), tarihSaatYap({2025, 3, 10}, 14, 5));
    // One fractional digit means tenths: .5 is 500000 microseconds.
    EXPECT_EQ(tarihSaatCoz("2025-03-10T14:05:09.5"), tarihSaatYap({2025, 3, 10}, 14, 5, 9, 500000));
    EXPECT_EQ(tarihSaatCoz(tarihSaatYaz(z)), z);
    for (const char* kotu : {"", "dün", "2025-02-30T10:00:00", "2025-03-10T24:00:00", "2025-03-10T12:60",
                             "2025-03-10T12", "2025-03-10T12:00:00.", "2025-03-10T12:00:00X",
                             "2025-03-10x"})
        EXPECT_EQ(tarihSaatCoz(kotu), std::nullopt) << kotu;
}

TEST(TarihSaat, BolgeliMetinYerelSaateCevrilir) {
    // The POSIX form "<+03>-3" gives a fixed UTC+3 zone with no zone database needed.
    setenv("TZ", "<+03>-3", 1);  // fixed UTC+3, needs no zone database
    tzset();
    EXPECT_EQ(tarihSaatCoz("2025-03-10T11:00:00Z"), tarihSaatYap({2025, 3, 10}, 14));
    EXPECT_EQ(tarihSaatCoz("2025-03-10T14:00:00+03:00"), tarihSaatYap({2025, 3, 10}, 14));
    // 23:30 at -01:00 is 00:30 UTC on the 11th, which is 03:30 local on the 11th.
    EXPECT_EQ(tarihSaatCoz("2025-03-10T23:30:00-01:00"), tarihSaatYap({2025, 3, 11}, 3, 30));
}

TEST(Simdi, YerelSaatiVerir) {
    setenv("TZ", "<+03>-3", 1);
    tzset();
    // The local time is read before and after the call, and the test skips if the two fall on
    // different days.
    const std::time_t once = std::time(nullptr);
    const auto s = simdi();
    const std::time_t sonra = std::time(nullptr);
    std::tm yerel{}, yerelSonra{};
    localtime_r(&once, &yerel);
    localtime_r(&sonra, &yerelSonra);
    if (yerel.tm_mday != yerelSonra.tm_mday) GTEST_SKIP() << "ran across midnight";
    EXPECT_EQ(tarihKismi(s), (Tarih{yerel.tm_year + 1900, yerel.tm_mon + 1, yerel.tm_mday}));
    // Allows five seconds between the clock reads and the helper's own reading.
    EXPECT_NEAR(static_cast<double>(gunIciMikro(s)) / 1e6,
                yerel.tm_hour * 3600 + yerel.tm_min * 60 + yerel.tm_sec, 5.0);
}

TEST(KimlikUret, SaatVeSayiTabanOtuzAltida) {
    EXPECT_EQ(base36(0), "0");
    EXPECT_EQ(base36(35), "z");
    EXPECT_EQ(base36(36), "10");
    EXPECT_EQ(kimlikUret(0, 35), "0z");
    // An id is the base-36 time value followed directly by the base-36 number, written in
    // lowercase.
    EXPECT_EQ(kimlikUret(1'700'000'000'000'000, (1u << 30) - 1), base36(1'700'000'000'000'000) + base36((1u << 30) - 1));

    // Injected sources fix the parts. 1296 is "100" in base 36 and 71 is "1z", giving "1001z".
    // Passing empty functions restores the defaults.
    kimlikKaynagi([] { return std::int64_t{36 * 36}; }, [] { return std::uint32_t{71}; });
    EXPECT_EQ(kimlikUret(), "1001z");
    kimlikKaynagi({}, {});

    const std::regex bicim("^[0-9a-z]{11,17}$");
    std::set<std::string> goruldu;
    for (int i = 0; i < 200; ++i) {
        const std::string k = kimlikUret();
        EXPECT_TRUE(std::regex_match(k, bicim)) << k;
        goruldu.insert(k);
    }
    // Up to ten repeats among 200 ids are tolerated.
    EXPECT_GT(goruldu.size(), 190u);
}

TEST(NoktaKisaltmasi, BirIkiHarfVeyaSoruIsareti) {
    // The first letters of the first two words are upper-cased by Turkish rules (ı to I, i to İ).
    // A single word keeps its second letter as written ("Depo" gives "De", "ŞAntiye" gives "ŞA").
    // A blank name gives "?".
    const std::pair<const char*, const char*> durumlar[] = {
        {"Ana Kapı", "AK"}, {"Depo", "De"},     {"ırmak", "Ir"},   {"ilk", "İl"},
        {"  giriş   kapısı ", "GK"}, {"", "?"}, {" \t ", "?"},     {"x", "X"},
        {"çay ocağı", "ÇO"}, {"ŞAntiye", "ŞA"}, {"a b c", "AB"}};
    for (const auto& [ad, beklenen] : durumlar) EXPECT_EQ(noktaKisaltmasi(ad), beklenen) << ad;
}
