#include <gtest/gtest.h>

#include "motor/denetim.h"
#include "motor/kopyala.h"
#include "tests/motor/atama_yazdir.h"
#include "tests/motor/denetim_kurucu.h"

namespace {

class Kopyala : public ::testing::Test {
protected:
    Kurucu k;
    void SetUp() override {
        k.vardiya("S", "Sabah", "S", 480, 480);
        k.vardiya("A", "Akşam", "A", 960, 480);
        k.nokta("N", "Kapı", {{"S", 1}});
        k.nokta("M", "Depo", {{"S", 1}, {"A", 1}});
        k.kisi("ali", "Ali");
        k.kisi("veli", "Veli");
    }
};

TEST_F(Kopyala, DortHaftaOncesiVeAyinKendiBasi) {
    auto& ayse = k.kisi("ayse", "Ayşe");  // left before April
    ayse.ayrildi = true;
    ayse.ayrilis = "2025-03-20";
    k.kisi("yeni", "Yeni").baslangic = "2025-05-01";  // starts after April
    // April 2025 has 30 days: 1 April copies 4 March, 29 April copies 1 April.
    k.ata("2025-03-04", "N", "S", "ali");
    k.ata("2025-03-04", "M", "A", "ali");  // a later one of the same day wins
    k.ata("2025-03-04", "N", "S", "ayse");
    k.ata("2025-03-05", "N", "S", "veli");
    k.ata("2025-03-05", "N", "S", "yeni");
    k.ata("2025-03-05", "", "", "ali", true);  // blank marks are not copied
    k.ata("2025-03-06", "X", "S", "ali");      // deleted post
    k.ata("2025-03-07", "N", "X", "veli");     // deleted shift
    const auto t = detail::gecenAyinTercihleri(k.is, "2025-04");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (TercihHaritasi{{"ali|2025-04-01", "M|A"},
                                  {"ali|2025-04-29", "M|A"},
                                  {"veli|2025-04-02", "N|S"},
                                  {"veli|2025-04-30", "N|S"}}));
}

TEST_F(Kopyala, KopyalanacakGorevYoksaSonucYok) {
    EXPECT_FALSE(gecenAydanKopyala(k.is, "2025-04"));
    k.ata("2025-03-04", "", "", "ali", true);
    EXPECT_FALSE(gecenAydanKopyala(k.is, "2025-04"));
    // A duty whose shift is gone still counts as last month's schedule: there is a result,
    // only without wishes.
    k.ata("2025-03-05", "N", "X", "ali");
    const auto r = gecenAydanKopyala(k.is, "2025-04");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tercihSayisi, 0);
}

TEST_F(Kopyala, HaftalikDuzenTutar) {
    // March 2025: Ali at the gate on Mondays and Tuesdays, Veli on Wednesday to Friday,
    // Ali in the store's evening shift on Saturdays; the posts need exactly that.
    k.is.nokta("N")->gunler = GunKumesi::listeden({0, 1, 2, 3, 4});
    Nokta& depo = *k.is.nokta("M");
    depo.gunler = GunKumesi::listeden({5});
    depo.ihtiyac = {};
    depo.ihtiyac.koy("A", 1);
    for (const Tarih& t : ayGunleri("2025-03")) {
        const std::string g = tarihYaz(t);
        const int hg = haftaGunu(t);
        if (hg <= 1) k.ata(g, "N", "S", "ali");
        if (hg >= 2 && hg <= 4) k.ata(g, "N", "S", "veli");
        if (hg == 5) k.ata(g, "M", "A", "ali");
    }
    const auto r = gecenAydanKopyala(k.is, "2025-04");
    ASSERT_TRUE(r);
    // April: 9 Mondays and Tuesdays, 13 Wednesdays to Fridays, 4 Saturdays.
    EXPECT_EQ(r->tercihSayisi, 26);
    EXPECT_EQ(r->tutanTercih, 26);
    EXPECT_EQ(r->cizelge.ay, "2025-04");
    EXPECT_EQ(r->eksikSayisi(), 0);
    EXPECT_EQ(r->cizelge.atamalar.size(), 26u);
    for (const auto& a : r->cizelge.atamalar) {
        const int hg = haftaGunu(*tarihCoz(a.g));
        std::string beklenen;
        if (a.n == "N" && hg <= 1) beklenen = "ali";
        if (a.n == "N" && hg >= 2 && hg <= 4) beklenen = "veli";
        if (a.n == "M" && a.v == "A" && hg == 5) beklenen = "ali";
        if (!beklenen.empty()) {
            EXPECT_EQ(a.p, beklenen) << a.g;
        }
    }
}

}  // namespace
