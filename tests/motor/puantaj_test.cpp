// Timesheet rows: codes, totals, overtime by weeks that belong to the month of their Sunday.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "motor/puantaj.h"
#include "tests/motor/denetim_kurucu.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

Kurucu ekim() {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480, 30);     // 450 net
    k.vardiya("a", "Akşam", "A", 960, 480, 30);     // 450 net
    k.vardiya("g", "Gece", "G", 1200, 720, 60);     // 660 net, night
    k.vardiya("t", "Tam", "T", 480, 480);           // 480 net
    k.nokta("n", "Nokta");
    return k;
}

}  // namespace

TEST(Puantaj, KodlarVeToplamlar) {
    auto k = ekim();
    k.kisi("ali", "Ali");
    k.ata("2025-10-01", "n", "s", "ali");
    k.ata("2025-10-01", "n", "a", "ali");
    k.ata("2025-10-04", "n", "g", "ali");  // a Saturday night
    k.ata("2025-10-10", "n", "s", "ali");  // also on leave: counted as worked
    k.ata("2025-10-20", "n", "silinmis", "ali");
    k.ata("2025-10-21", "", "", "ali", true);
    k.ata("2025-10-28", "n", "s", "ali");  // the eve of the 29th: a half-day holiday
    k.ata("2025-10-29", "n", "a", "ali");
    k.izin("ali", "2025-10-10", "2025-10-10", IzinTuru::yillik);
    k.izin("ali", "2025-10-13", "2025-10-13", IzinTuru::rapor);
    k.izin("ali", "2025-10-14", "2025-10-14", IzinTuru::gelmedi);
    k.izin("ali", "2025-10-15", "2025-10-15", IzinTuru::ucretsiz);
    k.izin("ali", "2025-10-16", "2025-10-17", IzinTuru::mazeret);

    const auto satirlar = puantaj(k.is, "2025-10");
    ASSERT_EQ(satirlar.size(), 1u);
    const auto& s = satirlar[0];
    EXPECT_EQ(s.personel.id, "ali");
    EXPECT_THAT(s.kodlar, ElementsAre(Pair("2025-10-01", "S+A"), Pair("2025-10-04", "G"),
                                      Pair("2025-10-10", "S"), Pair("2025-10-13", "R"),
                                      Pair("2025-10-14", "D"), Pair("2025-10-15", "Ü"),
                                      Pair("2025-10-16", "İ"), Pair("2025-10-17", "İ"),
                                      Pair("2025-10-28", "S"), Pair("2025-10-29", "A")));
    EXPECT_EQ(s.calisilanGun, 5);
    EXPECT_EQ(s.vardiya, 6);
    EXPECT_EQ(s.dakika, 450 * 5 + 660);
    EXPECT_EQ(s.gece, 1);
    EXPECT_EQ(s.geceDakika, 660);
    EXPECT_EQ(s.haftaSonu, 1);
    EXPECT_EQ(s.tatil, 2);
    EXPECT_EQ(s.tatilDakika, 900);
    EXPECT_EQ(s.izin, 2);
    EXPECT_EQ(s.rapor, 1);
    EXPECT_EQ(s.gelmedi, 1);
    EXPECT_EQ(s.ucretsiz, 1);
    EXPECT_EQ(s.fazlaDakika, 0);
}

TEST(Puantaj, HaftaPazarininAyinaAit) {
    auto k = ekim();
    k.kisi("ali", "Ali");
    // 29 September - 4 October and 27 October - 1 November: 48 hours each.
    k.ataAralik("2025-09-29", "2025-10-04", "n", "t", "ali");
    k.ataAralik("2025-10-27", "2025-11-01", "n", "t", "ali");

    const auto eylul = puantaj(k.is, "2025-09");
    const auto ekimAyi = puantaj(k.is, "2025-10");
    const auto kasim = puantaj(k.is, "2025-11");
    ASSERT_EQ(eylul.size(), 1u);
    ASSERT_EQ(ekimAyi.size(), 1u);
    ASSERT_EQ(kasim.size(), 1u);
    EXPECT_EQ(eylul[0].fazlaDakika, 0);     // the week's Sunday is 5 October
    EXPECT_EQ(ekimAyi[0].fazlaDakika, 180);  // 29 and 30 September count in it
    EXPECT_EQ(kasim[0].fazlaDakika, 180);    // Sunday 2 November
    EXPECT_EQ(eylul[0].dakika, 2 * 480);
    EXPECT_EQ(ekimAyi[0].dakika, 9 * 480);
    EXPECT_EQ(kasim[0].dakika, 480);
}

TEST(Puantaj, AyinPersoneli) {
    auto k = ekim();
    k.kisi("ali", "Ali");
    k.ata("2025-10-02", "n", "s", "ali");
    auto& veli = k.kisi("veli", "Veli");  // leaves in the middle of the month, no duty
    veli.ayrildi = true;
    veli.ayrilis = "2025-10-10";
    k.kisi("can", "Can").ayrildi = true;  // left, but still in the schedule
    k.ata("2025-10-03", "n", "s", "can");
    k.kisi("deniz", "Deniz").baslangic = "2025-11-01";
    auto& ece = k.kisi("ece", "Ece");  // left in September, only a blank mark
    ece.ayrildi = true;
    ece.ayrilis = "2025-09-15";
    k.ata("2025-10-03", "", "", "ece", true);
    auto& fatma = k.kisi("fatma", "Fatma");  // left in September, a shift since deleted
    fatma.ayrildi = true;
    fatma.ayrilis = "2025-09-15";
    k.ata("2025-10-03", "n", "silinmis", "fatma");
    k.kisi("gul", "Gül");
    k.izin("gul", "2025-10-06", "2025-10-06", IzinTuru::yillik);

    std::vector<std::string> adlar;
    for (const Personel* p : ayinPersoneli(k.is, "2025-10")) adlar.push_back(p->id);
    EXPECT_THAT(adlar, ElementsAre("ali", "veli", "can", "fatma", "gul"));

    const auto satirlar = puantaj(k.is, "2025-10");
    ASSERT_EQ(satirlar.size(), 5u);
    EXPECT_EQ(satirlar[2].vardiya, 1);  // can
    EXPECT_THAT(satirlar[3].kodlar, IsEmpty());  // fatma: the deleted shift counts nowhere
    EXPECT_EQ(satirlar[3].vardiya, 0);
    EXPECT_THAT(satirlar[4].kodlar, ElementsAre(Pair("2025-10-06", "İ")));
    EXPECT_EQ(satirlar[4].calisilanGun, 0);
    EXPECT_EQ(satirlar[4].izin, 1);
}
