/*
 * Tests how schedule versions work: identifiers made from a timestamp, JSON round trips and how
 * missing or odd fields are handled, cell-by-cell comparison of two assignment lists, fitting a
 * saved version to today's business, and the retention rule that picks which versions to drop. The
 * `Kurucu` fixture from the shared helper builds the business, with its shifts, posts and people,
 * that `surumGorevleri` and `surumUyarilari` check against. The comparison tests use plain lists
 * of `Atama` built by `at`, so they need no business.
 */
#include <gtest/gtest.h>

#include "motor/dosya.h"
#include "motor/surum.h"
#include "tests/motor/atama_yazdir.h"
#include "tests/motor/denetim_kurucu.h"

namespace {

// Takes date, person, post, shift so the test tables read by person, then reorders them into
// `Atama`'s own order, which puts post and shift before the person. The last flag marks a manual
// entry.
Atama at(std::string g, std::string p, std::string n, std::string v, bool e = false) {
    return Atama{std::move(g), std::move(n), std::move(v), std::move(p), e};
}

// The fraction is dropped, so 14:05:09.999999 still gives "140509". The year is padded to four
// digits, so 987 becomes "0987" and every identifier has the same width.
TEST(SurumKimligi, SaniyeyeKadarTarihVeSaat) {
    EXPECT_EQ(CizelgeSurumu::kimlikYap(tarihSaatYap(Tarih{2025, 3, 10}, 14, 5, 9, 999999)),
              "20250310-140509");
    EXPECT_EQ(CizelgeSurumu::kimlikYap(tarihSaatYap(Tarih{987, 1, 2}, 0, 0, 0)), "09870102-000000");
    // Identifiers sort as the times do.
    EXPECT_LT(CizelgeSurumu::kimlikYap(tarihSaatYap(Tarih{2025, 3, 9}, 23, 59, 59)),
              CizelgeSurumu::kimlikYap(tarihSaatYap(Tarih{2025, 3, 10}, 0, 0, 0)));
}

// One plain duty, one blank mark (empty post and shift, flag set) and one flagged duty of Veli.
CizelgeSurumu ornekSurum() {
    CizelgeSurumu s;
    s.id = "20250310-140509";
    s.ad = "Önceki hâl";
    s.zaman = tarihSaatYap(Tarih{2025, 3, 10}, 14, 5, 9);
    s.otomatik = true;
    s.cizelge.ay = "2025-03";
    s.cizelge.atamalar = {at("2025-03-03", "ali", "N", "S"), at("2025-03-04", "ali", "", "", true),
                          at("2025-03-04", "veli", "N", "A", true)};
    s.cizelge.dagitim = tarihSaatYap(Tarih{2025, 3, 1}, 9, 0, 0);
    return s;
}

TEST(SurumJson, YazilipOkununcaAyniKalir) {
    const CizelgeSurumu s = ornekSurum();
    // Counts come from the sample: two entries carry a shift, and only Veli's flagged duty counts
    // as manual, because the flagged blank mark is not counted.
    EXPECT_EQ(s.gorevSayisi(), 2);
    EXPECT_EQ(s.elleSayisi(), 1);
    const Json j = s.toJson();
    std::vector<std::string> anahtarlar;
    for (const auto& [k, v] : j.items()) anahtarlar.push_back(k);
    // The test expects this exact key order, so the written object keeps its keys in insertion
    // order.
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"id", "ad", "zaman", "otomatik", "cizelge"}));
    EXPECT_EQ(j["zaman"], "2025-03-10T14:05:09.000");
    EXPECT_EQ(CizelgeSurumu::fromJson(j), s);
    // Compact text, parsed back and written again, must come out as the same compact text.
    EXPECT_EQ(jsonSikisik(CizelgeSurumu::fromJson(*jsonOku(jsonSikisik(j))).toJson()),
              jsonSikisik(j));

    CizelgeSurumu adli = s;
    adli.otomatik = false;
    // A false flag is left out, so named versions carry no "otomatik" key at all.
    EXPECT_FALSE(adli.toJson().contains("otomatik"));
}

TEST(SurumJson, EksikVeTuhafAlanlar) {
    Json j = ornekSurum().toJson();
    j.erase("zaman");
    j.erase("ad");
    j["otomatik"] = 1;  // only exactly true counts
    const CizelgeSurumu s = CizelgeSurumu::fromJson(j);
    // A missing time falls back to 2000-01-01 at midnight, and a missing name falls back to an
    // empty string.
    EXPECT_EQ(s.zaman, tarihSaatYap(Tarih{2000, 1, 1}));
    EXPECT_EQ(s.ad, "");
    EXPECT_FALSE(s.otomatik);

    j["zaman"] = "dün";
    EXPECT_EQ(CizelgeSurumu::fromJson(j).zaman, tarihSaatYap(Tarih{2000, 1, 1}));

    // Both fields are required: `TurHatasi` is thrown when either one is missing or has the wrong
    // type, and also when the top level is not an object.
    for (const char* alan : {"id", "cizelge"}) {
        SCOPED_TRACE(alan);
        Json eksik = ornekSurum().toJson();
        eksik.erase(alan);
        EXPECT_THROW(CizelgeSurumu::fromJson(eksik), TurHatasi);
        eksik[alan] = 5;
        EXPECT_THROW(CizelgeSurumu::fromJson(eksik), TurHatasi);
    }
    EXPECT_THROW(CizelgeSurumu::fromJson(Json::array()), TurHatasi);
}

// Both lists hold the same duties, in a different order and with one manual flag changed. The
// change list and the difference count ignore the flag, but `ayniHal` does not.
TEST(KutuKarsilastirma, YalnizElleIsaretiFarkliysa) {
    const std::vector<Atama> a{at("2025-03-03", "ali", "N", "S"), at("2025-03-04", "veli", "N", "A")};
    const std::vector<Atama> b{at("2025-03-04", "veli", "N", "A", true), at("2025-03-03", "ali", "N", "S")};
    EXPECT_TRUE(kutuDegisiklikleri(a, b).empty());
    EXPECT_EQ(kutuFarki(a, b), 0);
    EXPECT_FALSE(ayniHal(a, b));
    // Order does not matter for the same state.
    EXPECT_TRUE(ayniHal(a, {a[1], a[0]}));
    // A list that repeats one entry in place of the other is not the same state.
    EXPECT_FALSE(ayniHal(a, {a[0], a[0]}));
}

TEST(KutuKarsilastirma, BosIsaretVeEksikHucre) {
    const std::vector<Atama> eski{at("2025-03-03", "ali", "", "", true)};
    const std::vector<Atama> yeni{};
    // A lone blank mark says nothing beyond an empty cell for the list of changes...
    EXPECT_TRUE(kutuDegisiklikleri(eski, yeni).empty());
    // ...but it is a difference of contents.
    EXPECT_EQ(kutuFarki(eski, yeni), 1);
}

// Veli's cell is the same in both lists, so it is left out of the changes. The remaining changes
// are sorted by person, then by day.
TEST(KutuKarsilastirma, DegisikliklerKisiVeGuneGoreSirali) {
    const std::vector<Atama> eski{
        at("2025-03-05", "veli", "N", "S"),
        at("2025-03-04", "ali", "N", "S"),
        at("2025-03-03", "ali", "N", "A"),
        at("2025-03-06", "ayse", "N", "S"),
    };
    const std::vector<Atama> yeni{
        at("2025-03-05", "veli", "N", "S"),
        at("2025-03-03", "ali", "M", "S"),
        at("2025-03-03", "ali", "N", "A"),
        at("2025-03-04", "ali", "", "", true),
        at("2025-03-07", "ayse", "N", "S"),
    };
    // Each change holds person, day, old cell text and new cell text. A cell with several entries
    // joins its post/shift pairs with commas, and a cell holding only a blank mark shows as empty.
    // Four cells differ, so `kutuFarki` is 4.
    const std::vector<KutuDegisikligi> beklenen{
        {"ali", "2025-03-03", "N/A", "M/S,N/A"},
        {"ali", "2025-03-04", "N/S", ""},
        {"ayse", "2025-03-06", "N/S", ""},
        {"ayse", "2025-03-07", "", "N/S"},
    };
    EXPECT_EQ(kutuDegisiklikleri(eski, yeni), beklenen);
    EXPECT_EQ(kutuFarki(eski, yeni), 4);
}

class SurumUyum : public ::testing::Test {
protected:
    Kurucu k;
    void SetUp() override {
        k.vardiya("S", "Sabah", "S", 480, 480);
        k.vardiya("G", "Gece", "G", 1200, 600);
        // Weekdays count from Monday as 0, so post N needs one morning shift on Mondays only.
        k.nokta("N", "Kapı", {{"S", 1}}, GunKumesi::listeden({0}));  // Mondays only
        k.kisi("ali", "Ali");
        k.kisi("veli", "Veli");
    }
};

TEST_F(SurumUyum, SilinenKisiVeKayitlarDuser) {
    Cizelge c;
    c.ay = "2025-03";
    // Ali's duty and blank mark stay. The two entries of the unknown person "yok" drop, and so do
    // Veli's two entries, which use the unknown post X or the unknown shift X: 4 dropped.
    c.atamalar = {at("2025-03-03", "ali", "N", "S"),  at("2025-03-03", "yok", "N", "S"),
                  at("2025-03-04", "ali", "", "", true), at("2025-03-04", "yok", "", "", true),
                  at("2025-03-10", "veli", "X", "S"), at("2025-03-10", "veli", "N", "X")};
    const auto [kalan, dusen] = surumGorevleri(k.is, c);
    EXPECT_EQ(kalan, (std::vector<Atama>{c.atamalar[0], c.atamalar[2]}));
    EXPECT_EQ(dusen, 4);
}

TEST_F(SurumUyum, UyarilarBugunkuIsletmeyeGoreSayilir) {
    // Today Ali is on leave on 3 March; the version was made before that leave existed.
    k.izin("ali", "2025-03-03", "2025-03-03", IzinTuru::yillik);
    // The pair holds (hard warnings, other warnings).
    CizelgeSurumu s;
    s.id = "20250301-090000";
    s.cizelge.ay = "2025-03";
    // A duty of a deleted person on a closed Tuesday must not count once adapted.
    s.cizelge.atamalar = {at("2025-03-03", "ali", "N", "S"), at("2025-03-11", "yok", "N", "S")};
    // Hard: "izinli" and one "eksik" for the other Mondays.
    EXPECT_EQ(surumUyarilari(k.is, s), (std::pair<int, int>{2, 0}));
    // The live schedule of the month is not looked at.
    k.ata("2025-03-10", "N", "S", "veli");
    EXPECT_EQ(surumUyarilari(k.is, s), (std::pair<int, int>{2, 0}));
}

TEST_F(SurumUyum, OncekiAyinGorevleriDinlenmeyeSayilir) {
    // Monday 31 March, night into Tuesday; the version's first Monday in April is 7 April,
    // so put the version's duty on Tuesday 1 April at a post open then.
    k.nokta("T", "Depo", {{"S", 1}}, GunKumesi::listeden({1}));
    // The night starts at minute 1200 (20:00) and runs 600 minutes, so it ends at 06:00 on 1
    // April. The version's 08:00 duty then leaves only two hours of rest.
    k.ata("2025-03-31", "N", "G", "ali");
    CizelgeSurumu s;
    s.id = "20250401-090000";
    s.cizelge.ay = "2025-04";
    s.cizelge.atamalar = {at("2025-04-01", "ali", "T", "S")};
    const auto [kesin, diger] = surumUyarilari(k.is, s);
    // "eksik" at each post and "dinlenme" (the night ended at 06.00, duty at 08.00).
    EXPECT_EQ(kesin, 3);
    EXPECT_EQ(diger, 0);
}

// Builds `adli` named versions, then `otomatik` automatic ones. Version i is dated day (i * 7) % n
// + 1 of March, where n is the total. For every n used here, 7 and n share no factor, so the days
// are distinct and cover 1 to n. With n = 11, i = 2 gives 15 % 11 + 1 = 5.
std::vector<CizelgeSurumu> surumler(int adli, int otomatik) {
    std::vector<CizelgeSurumu> l;
    for (int i = 0; i < adli + otomatik; ++i) {
        CizelgeSurumu s;
        // Out of order on purpose: the retention sorts by identifier.
        const int gun = (i * 7) % (adli + otomatik) + 1;
        s.id = "202503" + std::string(gun < 10 ? "0" : "") + std::to_string(gun) + "-120000";
        s.otomatik = i >= adli;
        l.push_back(s);
    }
    return l;
}

std::vector<std::string> kimlikler(const std::vector<CizelgeSurumu>& l) {
    std::vector<std::string> k;
    for (const auto& s : l) k.push_back(s.id);
    return k;
}

// The cases show a limit of 10 named and 5 automatic versions, with the oldest dropped first. A
// protected id or the newly saved id is never dropped: the next oldest goes in its place, and if
// all the others are protected, nothing goes. In the mixed case the named days are 1, 2, 3, 5, 6,
// 8, 9, 12, 13, 15, 16 and the automatic days are 4, 7, 10, 11, 14, 17, so day 01 and day 04 drop.
TEST(SurumSaklama, KorunanVeYeniSurumDusmez) {
    struct Durum {
        const char* ad;
        std::vector<CizelgeSurumu> surumler;
        std::string yeniId;
        std::set<std::string, std::less<>> koru;
        std::vector<std::string> dusen;
    };
    auto adli11 = surumler(11, 0);
    auto oto6 = surumler(0, 6);
    auto karisik = surumler(11, 6);
    const std::vector<Durum> durumlar{
        {"11 adli, en eskisi korunuyor", adli11, "", {"20250301-120000"}, {"20250302-120000"}},
        {"11 adli", adli11, "", {}, {"20250301-120000"}},
        {"6 otomatik, en yenisi yeni kaydedilen", oto6, "20250306-120000", {}, {"20250301-120000"}},
        {"6 otomatik, en eskisi yeni kaydedilen", oto6, "20250301-120000", {}, {"20250302-120000"}},
        {"hepsi korunuyorsa dusen yok", surumler(0, 6), "20250301-120000",
         {"20250302-120000", "20250303-120000", "20250304-120000", "20250305-120000", "20250306-120000"},
         {}},
        {"10 adli 5 otomatik sinirda", surumler(10, 5), "", {}, {}},
        // 17 versions: the named ones hold the 11 ids that (i * 7) % 17 + 1 gives for i < 11.
        {"karisik: once adlilar, sonra otomatikler", karisik, "", {},
         {"20250301-120000", "20250304-120000"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(kimlikler(dusecekSurumler(d.surumler, d.yeniId, d.koru)), d.dusen);
    }
}

}  // namespace
