/*
 * Tests the backup key: the time to the second in the form yyyyMMdd-HHmmss, an underscore, then
 * the reason. coz reads such a key back into id, key, reason and time, or gives nothing when the
 * key breaks the form. The reason labels are checked too.
 */
#include "veri/yedek.h"

#include <gtest/gtest.h>

namespace {

TEST(Yedek, AnahtarYapVeCozBirbirininTersi) {
    // The microseconds are dropped: the key holds whole seconds, so the parsed time equals the
    // same moment without its fraction.
    const TarihSaat z = tarihSaatYap({2025, 3, 10}, 14, 5, 9, 123456);
    const std::string a = Yedek::anahtarYap(z, "gunluk");
    EXPECT_EQ(a, "20250310-140509_gunluk");
    const auto y = Yedek::coz("x1", a);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->id, "x1");
    EXPECT_EQ(y->anahtar, a);
    EXPECT_EQ(y->neden, "gunluk");
    EXPECT_EQ(y->zaman, tarihSaatYap({2025, 3, 10}, 14, 5, 9));
    EXPECT_EQ(y->zamanKismi(), "20250310-140509");
    // A three-digit year is zero-padded to four digits.
    EXPECT_EQ(Yedek::anahtarYap(tarihSaatYap({987, 1, 2}, 0, 0, 0), "elle"), "09870102-000000_elle");
}

TEST(Yedek, BicimeUymayanAnahtarHicbirSeyVermez) {
    // Rejected: empty or missing reason, missing or misplaced separator, uppercase, non-ASCII or
    // underscored reasons, month 13, 30 February, hour 24, minute 60, a letter among the digits,
    // an extension, and the empty string.
    const char* gecersiz[] = {
        "20250310-140509_",         "20250310-140509",        "20250310140509_gunluk",
        "2025031-0140509_gunluk",   "20250310-140509_Gunluk", "20250310-140509_gün",
        "20250310-140509_a_b",      "2025-backup",            "20251310-140509_elle",
        "20250230-140509_elle",     "20250310-240000_elle",   "20250310-136009_elle",
        "2025031x-140509_elle",     "20250310-140509_elle.json", "",
    };
    for (const char* a : gecersiz) EXPECT_FALSE(Yedek::coz("x", a)) << a;
    // Accepted: a hyphen in the reason, a leap day, and a reason of a single hyphen.
    const char* gecerli[] = {"20250310-140509_silmeden-once", "20240229-235959_x", "20250310-140509_-"};
    for (const char* a : gecerli) EXPECT_TRUE(Yedek::coz("x", a)) << a;
}

TEST(Yedek, NedenYazilari) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"gunluk", "Günlük yedek"},
        {"elle", "Elle alınan yedek"},
        {"silmeden-once", "Silmeden önce"},
        {"donmeden-once", "Geri dönmeden önce"},
        {"yuklemeden-once", "Dosyadan yüklemeden önce"},
        {"guncellemeden-once", "Güncellemeden önce"},
        {"tasimadan-once", "tasimadan-once"},
    };
    for (const auto& [n, yazi] : durumlar) EXPECT_EQ(nedenYazisi(n), yazi);
}

}  // namespace
