/*
 * Tests swapping the contents of two cells (a day of one person) in an assignment list, and the
 * check that lists the problems such a swap would cause at each cell. `takasla` returns the
 * untouched entries first, then the new contents of the first cell, then those of the second.
 * Moved entries get the manual flag. A cell that had content but receives none gets a blank mark.
 * `takasSorunlari` builds a map from cell to problem texts and leaves out any cell without
 * problems.
 */
#include <gtest/gtest.h>

#include "motor/takas.h"
#include "tests/motor/atama_yazdir.h"
#include "tests/motor/denetim_kurucu.h"

namespace {

// The post is "N" unless the shift is empty. A shift left empty gives an empty post, like a blank
// mark without the flag.
Atama gorev(std::string g, std::string p, std::string v = "S", bool e = false) {
    return Atama{std::move(g), v.empty() ? "" : "N", std::move(v), std::move(p), e};
}
// A blank mark: empty post and shift, with the manual flag set.
Atama bos(std::string g, std::string p) { return Atama{std::move(g), "", "", std::move(p), true}; }

// One case: the name, the list before, the two cells, and the expected list after.
struct TakasDurumu {
    const char* ad;
    std::vector<Atama> once;
    Kutu a, b;
    std::vector<Atama> sonra;
};

TEST(Takasla, HucrelerinIcerigiDegisir) {
    const Kutu a1{"2025-03-03", "ali"}, a2{"2025-03-04", "ali"}, v1{"2025-03-03", "veli"};
    const Atama diger = gorev("2025-03-05", "ayse");
    const std::vector<TakasDurumu> durumlar{
        {"ayni kisinin iki gunu",
         {gorev("2025-03-03", "ali", "S"), diger, gorev("2025-03-04", "ali", "A")},
         a1, a2,
         {diger, gorev("2025-03-03", "ali", "A", true), gorev("2025-03-04", "ali", "S", true)}},
        {"dolu hucre bos hucreye: kaynak elle bos kalir",
         {gorev("2025-03-03", "ali"), diger},
         a1, v1,
         {diger, bos("2025-03-03", "ali"), gorev("2025-03-03", "veli", "S", true)}},
        {"bos hucre dolu hucreye: hedef elle bos kalir",
         {gorev("2025-03-03", "veli"), diger},
         a1, v1,
         {diger, gorev("2025-03-03", "ali", "S", true), bos("2025-03-03", "veli")}},
        {"gorev yalniz bos isaretli hucreye: isaret kaynaga gecer",
         {bos("2025-03-03", "veli"), gorev("2025-03-03", "ali")},
         a1, v1,
         {bos("2025-03-03", "ali"), gorev("2025-03-03", "veli", "S", true)}},
        {"iki bos isaret yer degistirir",
         {bos("2025-03-03", "ali"), bos("2025-03-03", "veli")},
         a1, v1,
         {bos("2025-03-03", "ali"), bos("2025-03-03", "veli")}},
        {"yalniz bos isaret bos hucreye tasinir, yerine isaret konmaz",
         {bos("2025-03-03", "ali")},
         a1, v1,
         {bos("2025-03-03", "veli")}},
        {"iki bos hucre: hicbir sey eklenmez", {diger}, a1, v1, {diger}},
        {"iki gorevli hucre bos hucreye: ikisi de tasinir, kaynakta tek isaret",
         {gorev("2025-03-03", "ali", "S"), gorev("2025-03-03", "ali", "A")},
         a1, v1,
         {bos("2025-03-03", "ali"), gorev("2025-03-03", "veli", "S", true),
          gorev("2025-03-03", "veli", "A", true)}},
        {"hucre kendisiyle: degismez (elle olmayan bayrak da kalir)",
         {gorev("2025-03-03", "ali"), diger},
         a1, a1,
         {gorev("2025-03-03", "ali"), diger}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(takasla(d.once, d.a, d.b), d.sonra);
    }
}

// Post N is open Monday to Friday and needs one morning and one night shift. The evening shift "I"
// exists but is never needed.
class TakasSorunlari : public ::testing::Test {
protected:
    Kurucu k;
    void SetUp() override {
        k.vardiya("S", "Sabah", "S", 480, 480);
        k.vardiya("G", "Gece", "G", 1200, 720);
        k.vardiya("I", "Iftar", "İ", 1080, 240);
        // Monday to Friday only; the evening shift is not needed there.
        k.nokta("N", "Ana Kapı", {{"S", 1}, {"G", 1}}, GunKumesi::listeden({0, 1, 2, 3, 4}));
        k.kisi("ali", "Ali");
        k.kisi("veli", "Veli");
    }
};

// With no schedule for the month, nothing is checked.
TEST_F(TakasSorunlari, CizelgesizAyBosHaritaVerir) {
    EXPECT_TRUE(takasSorunlari(k.is, "2025-03", {"2025-03-03", "ali"}, {"2025-03-03", "veli"})
                    .empty());
}

// The source cell ends up empty, so it has no problems and no key. Only Veli's cell is in the map.
TEST_F(TakasSorunlari, IzinliKisiyeSurukleneGorevYalnizHedefteSorun) {
    k.ata("2025-03-04", "N", "S", "ali");
    k.izin("veli", "2025-03-04", "2025-03-04", IzinTuru::yillik);
    const Kutu kaynak{"2025-03-04", "ali"}, hedef{"2025-03-04", "veli"};
    const auto s = takasSorunlari(k.is, "2025-03", kaynak, hedef);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s.at(hedef), (std::vector<std::string>{"izinli"}));
}

TEST_F(TakasSorunlari, KapaliGundeYalnizKapaliMetniEklenir) {
    // Saturday 8 March: the post is closed and also needs nobody on that shift.
    k.ata("2025-03-07", "N", "S", "ali");
    const Kutu kaynak{"2025-03-07", "ali"}, hedef{"2025-03-08", "ali"};
    const auto s = takasSorunlari(k.is, "2025-03", kaynak, hedef);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s.at(hedef), (std::vector<std::string>{"Ana Kapı bu gün kapalı"}));
}

// Veli gets Ali's evening shift and sees its name in lower case. Ali gets Veli's unknown shift X,
// which has no name, so "bu" stands in the text instead.
TEST_F(TakasSorunlari, GerekmeyenVardiyaKucukHarfleAnilir) {
    // The shift name is lower-cased without the Turkish rule: "Iftar" becomes "iftar".
    k.ata("2025-03-05", "N", "I", "ali");
    k.ata("2025-03-05", "N", "X", "veli");
    const Kutu a{"2025-03-05", "ali"}, v{"2025-03-05", "veli"};
    const auto s = takasSorunlari(k.is, "2025-03", a, v);
    EXPECT_EQ(s.at(v), (std::vector<std::string>{"Ana Kapı bu gün iftar vardiyasında kimse gerekmiyor"}));
    EXPECT_EQ(s.at(a), (std::vector<std::string>{"Ana Kapı bu gün bu vardiyasında kimse gerekmiyor"}));
}

TEST_F(TakasSorunlari, OncekiAyinGecesiDinlenmeyeSayilir) {
    // Veli worked the night from 31 March into 1 April; a morning shift on 1 April (Tuesday)
    // leaves no rest at all.
    k.ata("2025-03-31", "N", "G", "veli");
    k.ata("2025-04-01", "N", "S", "ali");
    k.ata("2025-06-01", "N", "S", "ali");  // a far month the check has no need of
    const Kutu a{"2025-04-01", "ali"}, v{"2025-04-01", "veli"};
    const auto s = takasSorunlari(k.is, "2025-04", a, v);
    ASSERT_EQ(s.size(), 1u);
    // The night starts at minute 1200 and lasts 720 minutes, so it ends at 08:00, exactly when the
    // morning shift starts: zero rest. Ali's cell receives Veli's empty cell and so has no key.
    EXPECT_EQ(s.at(v), (std::vector<std::string>{"11 saat dinlenme yok (hiç)"}));
}

TEST_F(TakasSorunlari, AyniHucreBirKezDenetlenir) {
    k.ata("2025-03-08", "N", "S", "ali");
    const Kutu a{"2025-03-08", "ali"};
    // Passing the same cell twice gives one key with a single message, not a duplicated one.
    const auto s = takasSorunlari(k.is, "2025-03", a, a);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s.at(a), (std::vector<std::string>{"Ana Kapı bu gün kapalı"}));
}

}  // namespace
