// Workplace queries, deletions, post codes and copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "motor/isletme.h"

namespace {

// Keeps the order in which the query returned the people, so each comparison below also checks
// that order.
std::vector<std::string> idler(const std::vector<const Personel*>& l) {
    std::vector<std::string> s;
    for (const auto* p : l) s.push_back(p->id);
    return s;
}

// Only the id, name and code are set; needs, open days and holiday handling keep their defaults.
Nokta nokta(std::string id, std::string ad, std::string kisa = "") {
    Nokta n;
    n.id = std::move(id);
    n.ad = std::move(ad);
    n.kisa = std::move(kisa);
    return n;
}

// noktaKisalari is a member, so the posts are wrapped in an otherwise empty workplace. The result
// maps each post id to its code.
std::map<std::string, std::string> kodlar(std::vector<Nokta> noktalar) {
    Isletme is;
    is.noktalar = std::move(noktalar);
    return is.noktaKisalari();
}

// Two months of a small workplace in which every record is referenced somewhere.
class KucukIsletme : public ::testing::Test {
protected:
    // Shift s runs 480 minutes from 08.00 with no break. Shift g runs 720 minutes from 20.00 with
    // a 60-minute break. kapi needs one of each and two g at weekends; bahce needs two s. ali may
    // work only at kapi, ayse at both posts, and veli has no post list.
    void SetUp() override {
        is.id = "is1";
        is.ad = "Huzurevi";
        Vardiya s{"s", "Sabah", "S", 480, 480, 0};
        Vardiya g{"g", "Gece", "G", 1200, 720, 60};
        is.vardiyalar = {s, g};
        Nokta kapi = nokta("kapi", "Kapı");
        kapi.ihtiyac.koy("s", 1);
        kapi.ihtiyac.koy("g", 1);
        kapi.haftaSonu = SayiTablosu{};
        kapi.haftaSonu->koy("g", 2);
        Nokta bahce = nokta("bahce", "Bahçe");
        bahce.ihtiyac.koy("s", 2);
        is.noktalar = {kapi, bahce};
        Personel ali;
        ali.id = "ali";
        ali.ad = "Ali";
        ali.noktalar = {"kapi"};
        ali.tercihVardiya = "g";
        Personel ayse;
        ayse.id = "ayse";
        ayse.ad = "Ayşe";
        ayse.noktalar = {"kapi", "bahce"};
        Personel veli;
        veli.id = "veli";
        veli.ad = "Veli";
        is.personel = {ali, ayse, veli};
        is.izinler = {{"i1", "ali", "2025-03-03", "2025-03-05", IzinTuru::yillik, ""},
                      {"i2", "ayse", "2025-03-04", "2025-03-04", IzinTuru::rapor, ""},
                      {"i3", "ali", "2025-04-01", "2025-04-02", IzinTuru::mazeret, "doktor"}};
        is.desenSirasi.koy("ali", 0);
        is.desenSirasi.koy("ayse", 1);
        is.desenSirasi.koy("veli", 2);
        for (const char* ay : {"2025-03", "2025-04"}) {
            Cizelge c;
            c.ay = ay;
            const std::string g1 = std::string(ay) + "-10";
            const std::string g2 = std::string(ay) + "-11";
            // Each month gets six assignments: three at kapi, two at bahce and one with empty post
            // and shift. That makes 12 in all, the starting count that the deletion tests subtract
            // from.
            c.atamalar = {{g1, "kapi", "s", "ali", false},  {g1, "kapi", "g", "ayse", false},
                          {g1, "bahce", "s", "veli", true}, {g2, "bahce", "s", "ayse", false},
                          {g2, "", "", "ali", true},        {g2, "kapi", "g", "veli", false}};
            is.cizelgeler[ay] = c;
        }
    }

    // Looks at the post, shift and person fields of every assignment in every month. After a
    // deletion it shows that no reference to the id is left.
    bool atamadaGeciyor(const std::string& id) const {
        for (const auto& [ay, c] : is.cizelgeler)
            for (const auto& a : c.atamalar)
                if (a.n == id || a.v == id || a.p == id) return true;
        return false;
    }

    // Counts assignments across all months: 12 right after SetUp.
    std::size_t atamaSayisi() const {
        std::size_t n = 0;
        for (const auto& [ay, c] : is.cizelgeler) n += c.atamalar.size();
        return n;
    }

    Isletme is;
};

}  // namespace

// Lookups return a pointer, or null for an unknown or empty id. The order queries return the list
// index, so veli, third in the list, gives 2, and a missing id gives -1.
TEST_F(KucukIsletme, KimligeGoreBulma) {
    ASSERT_NE(is.vardiya("g"), nullptr);
    EXPECT_EQ(is.vardiya("g")->ad, "Gece");
    EXPECT_EQ(is.nokta("bahce")->ad, "Bahçe");
    EXPECT_EQ(is.kisi("veli")->ad, "Veli");
    EXPECT_EQ(is.kisi("yok"), nullptr);
    EXPECT_EQ(is.vardiya(""), nullptr);
    EXPECT_EQ(is.kisiSirasi("veli"), 2);
    EXPECT_EQ(is.noktaSirasi("x"), -1);
    // The first match in list order wins.
    is.personel.push_back(is.personel[0]);
    is.personel.back().ad = "İkinci Ali";
    EXPECT_EQ(is.kisi("ali")->ad, "Ali");
}

// ayse has left with 03-15 as her last day, and veli starts on 04-05. aktifPersonel drops ayse on
// the left flag alone. calisanPersonel still counts her on her last day but not the day after.
// calisanlar keeps ayse in March, when she leaves mid-month, and keeps veli out until April.
TEST_F(KucukIsletme, CalisanlarVeIzinler) {
    is.kisi("ayse")->ayrildi = true;
    is.kisi("ayse")->ayrilis = "2025-03-15";
    is.kisi("veli")->baslangic = "2025-04-05";
    EXPECT_EQ(idler(is.aktifPersonel()), (std::vector<std::string>{"ali", "veli"}));
    EXPECT_EQ(idler(is.calisanPersonel("2025-03-15")), (std::vector<std::string>{"ali", "ayse", "veli"}));
    EXPECT_EQ(idler(is.calisanPersonel("2025-03-16")), (std::vector<std::string>{"ali", "veli"}));
    EXPECT_EQ(idler(is.calisanlar("2025-03")), (std::vector<std::string>{"ali", "ayse"}));
    EXPECT_EQ(idler(is.calisanlar("2025-04")), (std::vector<std::string>{"ali", "veli"}));
    EXPECT_EQ(idler(is.calisanlar("2025-02")), (std::vector<std::string>{"ali", "ayse"}));
    // February has 28 days, but "-31" still bounds it as text.
    is.kisi("veli")->baslangic = "2025-02-28";
    EXPECT_EQ(idler(is.calisanlar("2025-02")), (std::vector<std::string>{"ali", "ayse", "veli"}));

    // A leave covers both its first and its last day. ali's leave i1 spans 03-03 to 03-05. ayse's
    // one-day leave on 03-04 does not reach 03-05, and veli has no leave.
    EXPECT_EQ(is.izinli("ali", "2025-03-02"), nullptr);
    ASSERT_NE(is.izinli("ali", "2025-03-03"), nullptr);
    EXPECT_EQ(is.izinli("ali", "2025-03-05")->id, "i1");
    EXPECT_EQ(is.izinli("ali", "2025-04-02")->id, "i3");
    EXPECT_EQ(is.izinli("ayse", "2025-03-05"), nullptr);
    EXPECT_EQ(is.izinli("veli", "2025-03-04"), nullptr);

    // On 03-11 ali has only the assignment with empty post and shift, which counts as a blank
    // mark. On 03-12 he has none, so the result is empty.
    const auto gun = is.cizelgeler["2025-03"].kisininGunu("ali", "2025-03-11");
    ASSERT_EQ(gun.size(), 1u);
    EXPECT_TRUE(gun[0].bosIsaret());
    EXPECT_TRUE(is.cizelgeler["2025-03"].kisininGunu("ali", "2025-03-12").empty());
}

// The kapi assignments are removed, not blanked: 12 minus three per month leaves 6. ali's list
// becomes empty, and an empty list means every post, as the noktadaCalisir check in the other test
// file shows.
TEST_F(KucukIsletme, NoktaSilmeHerBagiKaldirir) {
    is.noktaSil("kapi");
    EXPECT_EQ(is.nokta("kapi"), nullptr);
    EXPECT_EQ(is.noktalar.size(), 1u);
    EXPECT_TRUE(is.kisi("ali")->noktalar.empty());  // may now work anywhere
    EXPECT_EQ(is.kisi("ayse")->noktalar, (std::vector<std::string>{"bahce"}));
    EXPECT_FALSE(atamadaGeciyor("kapi"));
    EXPECT_EQ(atamaSayisi(), 6u);  // the blank marks and bahce duties stay
    EXPECT_EQ(is.izinler.size(), 3u);
}

// ali's two leaves go and i2 stays. ali's two assignments per month go: 12 − 4 = 8. veli keeps
// pattern value 2, so the remaining values are not renumbered.
TEST_F(KucukIsletme, KisiSilmeHerBagiKaldirir) {
    is.kisiSil("ali");
    EXPECT_EQ(is.kisi("ali"), nullptr);
    EXPECT_EQ(is.personel.size(), 2u);
    EXPECT_EQ(is.izinler.size(), 1u);
    EXPECT_EQ(is.izinler[0].id, "i2");
    EXPECT_FALSE(is.desenSirasi.var("ali"));
    EXPECT_EQ(is.desenSirasi.al("veli"), 2);
    EXPECT_FALSE(atamadaGeciyor("ali"));
    EXPECT_EQ(atamaSayisi(), 8u);
}

// Each month has two g assignments at kapi (ayse and veli), so 12 − 4 = 8. The weekend table loses
// its only entry but stays set rather than being reset.
TEST_F(KucukIsletme, VardiyaSilmeHerBagiKaldirir) {
    is.vardiyaSil("g");
    EXPECT_EQ(is.vardiya("g"), nullptr);
    EXPECT_FALSE(is.nokta("kapi")->ihtiyac.var("g"));
    EXPECT_EQ(is.nokta("kapi")->kisi("s"), 1);
    ASSERT_TRUE(is.nokta("kapi")->haftaSonu.has_value());  // still a separate (now empty) weekend need
    EXPECT_TRUE(is.nokta("kapi")->haftaSonu->bos());
    EXPECT_FALSE(atamadaGeciyor("g"));
    EXPECT_EQ(atamaSayisi(), 8u);
    // A preference for the deleted shift stays and is simply never met.
    EXPECT_EQ(is.kisi("ali")->tercihVardiya, "g");
}

// Comparing with a full copy taken first shows that no list, table or schedule changed.
TEST_F(KucukIsletme, BilinmeyenKimlikleSilmeHicbirSeyDegistirmez) {
    const Isletme once = is;
    is.noktaSil("yok");
    is.kisiSil("yok");
    is.vardiyaSil("yok");
    EXPECT_EQ(is, once);
}

// After the copy is edited, the original still has its name and all six March assignments, so no
// storage is shared. The id sources return 1 and 2, and the new id comes out as "12". Empty
// sources are put back right after the one call that needs them.
TEST_F(KucukIsletme, KopyaBagimsizdir) {
    Isletme k = is.kopya();
    EXPECT_EQ(k, is);
    k.kisi("ali")->ad = "Değişti";
    k.cizelgeler["2025-03"].atamalar.clear();
    EXPECT_EQ(is.kisi("ali")->ad, "Ali");
    EXPECT_EQ(is.cizelgeler["2025-03"].atamalar.size(), 6u);

    kimlikKaynagi([] { return std::int64_t{1}; }, [] { return std::uint32_t{2}; });
    const Isletme y = is.yeniKimlikle("Yeni ad");
    kimlikKaynagi({}, {});
    EXPECT_EQ(y.id, "12");
    EXPECT_EQ(y.ad, "Yeni ad");
    EXPECT_EQ(y.personel, is.personel);
    EXPECT_EQ(y.cizelgeler, is.cizelgeler);
}

// The name, the shortened staff list and the removed month all come across, while the id stays
// "is1".
TEST_F(KucukIsletme, YukleKimlikDisindaHerSeyiAlir) {
    Isletme anlik = is;
    anlik.id = "baska";
    anlik.ad = "Eski ad";
    anlik.personel.pop_back();
    anlik.cizelgeler.erase("2025-04");
    is.yukle(anlik);
    EXPECT_EQ(is.id, "is1");
    EXPECT_EQ(is.ad, "Eski ad");
    EXPECT_EQ(is.personel.size(), 2u);
    EXPECT_EQ(is.cizelgeler.count("2025-04"), 0u);
    EXPECT_EQ(anlik.personel.size(), 2u);  // the const form leaves its source alone
}

TEST(NoktaKisalari, AddanUretilenVeKullanicininKodlari) {
    // "Ana Kapı" takes the initials AK. "Arka Kapı" would also give AK, so it takes ArK. The
    // user's codes "D" and "d" clash without regard to case, and the second one gets a number: d2.
    EXPECT_EQ(kodlar({nokta("a", "Ana Kapı"), nokta("b", "Arka Kapı")}),
              (std::map<std::string, std::string>{{"a", "AK"}, {"b", "ArK"}}));
    EXPECT_EQ(kodlar({nokta("a", "x", "D"), nokta("b", "y", "d")}),
              (std::map<std::string, std::string>{{"a", "D"}, {"b", "d2"}}));
    // User codes are placed first, whatever the list order, and trimmed.
    EXPECT_EQ(kodlar({nokta("a", "Depo"), nokta("b", "Başka", " De ")}),
              (std::map<std::string, std::string>{{"a", "Dep"}, {"b", "De"}}));
    // Candidates run out: the first candidate with a number.
    EXPECT_EQ(kodlar({nokta("a", "Depo"), nokta("b", "Depo"), nokta("c", "Depo"), nokta("d", "Depo")}),
              (std::map<std::string, std::string>{{"a", "De"}, {"b", "Dep"}, {"c", "De2"}, {"d", "De3"}}));
    // Two-word candidates in order: AK, AnK, AKB, AKa.
    EXPECT_EQ(kodlar({nokta("1", "Ana Kapı Bölümü"), nokta("2", "Ana Kapı Bölümü"), nokta("3", "Ana Kapı Bölümü"),
                      nokta("4", "Ana Kapı Bölümü"), nokta("5", "Ana Kapı Bölümü")}),
              (std::map<std::string, std::string>{{"1", "AK"}, {"2", "AnK"}, {"3", "AKB"}, {"4", "AKa"}, {"5", "AK2"}}));
    // Case-insensitive with Turkish letters: "ik" clashes with "İK".
    EXPECT_EQ(kodlar({nokta("a", "x", "ik"), nokta("b", "İç Kapı")}),
              (std::map<std::string, std::string>{{"a", "ik"}, {"b", "İçK"}}));
    // A name that is blank or only spaces gives "?", and the repeat gets "?2".
    EXPECT_EQ(kodlar({nokta("a", "  "), nokta("b", "")}),
              (std::map<std::string, std::string>{{"a", "?"}, {"b", "?2"}}));
    // Upper-casing the dotless ı gives I, so "ırmak" starts from "Ir". "Ir" has no other
    // candidate, so it falls back to "Ir2".
    EXPECT_EQ(kodlar({nokta("a", "ırmak"), nokta("b", "Ir")}),
              (std::map<std::string, std::string>{{"a", "Ir"}, {"b", "Ir2"}}));
}
