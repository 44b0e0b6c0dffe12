// Month distribution: the rules across month boundaries, part-time limits, the options
// (baslangic, koru, gap mode, wishes), the result's order and totals.
//
// Every case is distributed by the fast path and by the plain one written straight from
// the rules, and both must agree before the month is looked at.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "motor/cizelge.h"
#include "motor/dagitim.h"
#include "motor/dagitim_hazirlik.h"

namespace {

constexpr const char* ay = "2026-03";  // 1 March 2026 is a Sunday

Vardiya vardiya(std::string id, int bas, int sure, int mola = 0) {
    Vardiya v;
    v.id = std::move(id);
    v.ad = v.id;
    v.kisa = v.id.substr(0, 1);
    v.baslangic = bas;
    v.sure = sure;
    v.mola = mola;
    return v;
}

// A small workplace built in a few lines.
struct Kurulum {
    Isletme is;

    explicit Kurulum(std::vector<Vardiya> vardiyalar) {
        is.id = "test";
        is.ad = "Test";
        is.duzen = "ozel";
        is.vardiyalar = std::move(vardiyalar);
    }
    Nokta& nokta(std::string id, std::initializer_list<std::pair<const char*, int>> ihtiyac,
                 GunKumesi gunler = GunKumesi::hepsi()) {
        Nokta n;
        n.id = std::move(id);
        n.ad = n.id;
        n.gunler = gunler;
        for (const auto& [v, k] : ihtiyac) n.ihtiyac.koy(v, k);
        is.noktalar.push_back(std::move(n));
        return is.noktalar.back();
    }
    Personel& kisi(std::string id) {
        Personel p;
        p.id = std::move(id);
        p.ad = p.id;
        is.personel.push_back(std::move(p));
        return is.personel.back();
    }
    void ata(const std::string& gun, const std::string& n, const std::string& v, const std::string& p, bool elle = false) {
        auto& c = is.cizelgeler[gun.substr(0, 7)];
        c.ay = gun.substr(0, 7);
        c.atamalar.push_back(Atama{gun, n, v, p, elle});
    }
    void izin(const std::string& p, const std::string& bas, const std::string& bit) {
        is.izinler.push_back(Izin{"i" + std::to_string(is.izinler.size()), p, bas, bit, IzinTuru::yillik, ""});
    }
};

// Distributes with both paths, checks they agree and gives the fast one's result: the tries
// alone, as the rules describe them (the improvement after them has its own tests).
DagitimSonucu dagit(const Isletme& is, DagitimSecenekleri s = {}, std::string_view hangiAy = ay) {
    if (s.deneme == 10) s.deneme = 3;
    s.iyilestirme = false;
    const auto sade = ayiDagit(is, hangiAy, s, DagitimAyari{1, true});
    auto hizli = ayiDagit(is, hangiAy, s, DagitimAyari{2, false});
    EXPECT_EQ(sade.cizelge.atamalar, hizli.cizelge.atamalar);
    EXPECT_EQ(sade.eksikler, hizli.eksikler);
    EXPECT_EQ(sade.desenSirasi, hizli.desenSirasi);
    return hizli;
}

std::string gun(int g, std::string_view a = ay) { return std::string(a) + (g < 10 ? "-0" : "-") + std::to_string(g); }

// The person's assignments of the result: day -> shift.
std::map<std::string, std::string> gunleri(const DagitimSonucu& r, const std::string& p) {
    std::map<std::string, std::string> m;
    for (const auto& a : r.cizelge.atamalar)
        if (a.p == p && !a.v.empty()) m[a.g] = a.v;
    return m;
}

int eksikGunde(const DagitimSonucu& r, const std::string& g) {
    int n = 0;
    for (const auto& e : r.eksikler)
        if (e.g == g) n += e.eksik;
    return n;
}

}  // namespace

void PrintTo(const Atama& a, std::ostream* o) {
    *o << a.g << ' ' << a.n << '|' << a.v << ' ' << a.p << (a.e ? " (elle)" : "");
}

TEST(DagitimSinirlar, YediGunAyBasindaGeriyeBakar) {
    // Worked the last 6 (or 5) days of February: the 1st is the 7th (6th) day in a row.
    for (const auto& [gunSayisi, calisir] : {std::pair{6, false}, std::pair{5, true}}) {
        Kurulum k({vardiya("s", 480, 480, 30)});
        k.nokta("n", {{"s", 1}});
        k.kisi("x");
        for (int g = 28 - gunSayisi + 1; g <= 28; ++g) k.ata(gun(g, "2026-02"), "n", "s", "x");
        const auto r = dagit(k.is);
        EXPECT_EQ(gunleri(r, "x").contains(gun(1)), calisir) << gunSayisi;
        EXPECT_EQ(eksikGunde(r, gun(1)), calisir ? 0 : 1) << gunSayisi;
    }
}

TEST(DagitimSinirlar, DinlenmeAyBasindaGeriyeBakar) {
    // A night 20.00-08.00 on the last day of February, then a shift on the 1st: from 16.00
    // that is 8 hours of rest (refused), from 19.00 exactly 11 hours (allowed).
    for (const auto& [bas, calisir] : {std::pair{960, false}, std::pair{1140, true}}) {
        Kurulum k({vardiya("gece", 1200, 720, 60), vardiya("ikinci", bas, 300)});
        k.nokta("n", {{"ikinci", 1}});
        k.kisi("x");
        k.ata(gun(28, "2026-02"), "n", "gece", "x");
        const auto r = dagit(k.is);
        EXPECT_EQ(gunleri(r, "x").contains(gun(1)), calisir) << bas;
    }
}

TEST(DagitimSinirlar, SonrakiAyaIleriBakar) {
    Kurulum k({vardiya("s", 480, 480), vardiya("gece", 1320, 480)});
    k.nokta("n", {{"gece", 1}});
    k.kisi("x");
    // 1 April 08.00 follows a night from 22.00 on 31 March by only 2 hours.
    k.ata("2026-04-01", "n", "s", "x");
    auto r = dagit(k.is);
    EXPECT_FALSE(gunleri(r, "x").contains(gun(31)));
    EXPECT_EQ(eksikGunde(r, gun(31)), 1);

    // With April's first six days worked, 31 March would be the 7th day in a row.
    Kurulum k2({vardiya("s", 480, 480)});
    k2.nokta("n", {{"s", 1}});
    k2.kisi("x");
    for (int g = 1; g <= 6; ++g) k2.ata(gun(g, "2026-04"), "n", "s", "x");
    r = dagit(k2.is);
    EXPECT_FALSE(gunleri(r, "x").contains(gun(31)));
    EXPECT_TRUE(gunleri(r, "x").contains(gun(30)) || gunleri(r, "x").contains(gun(29)));
}

TEST(DagitimSinirlar, HicKimseYedigunArkaArkayaCalismaz) {
    Kurulum k({vardiya("s", 480, 480, 30)});
    k.nokta("n", {{"s", 2}});
    for (const char* p : {"a", "b", "c"}) k.kisi(p);
    const auto r = dagit(k.is);
    for (const char* p : {"a", "b", "c"}) {
        std::set<int> g;
        for (const auto& [d, v] : gunleri(r, p)) g.insert(*gunNoCoz(d));
        for (int d : g) {
            int dizi = 0;
            while (g.contains(d + dizi)) ++dizi;
            EXPECT_LE(dizi, 6) << p;
        }
    }
}

TEST(DagitimSinirlar, KismiSureliHaftalikGun) {
    // At most 3 days a week; in the week of 9-15 March two later days are set by hand, so
    // only one more day fits before them.
    Kurulum k({vardiya("s", 480, 480, 30)});
    k.nokta("n", {{"s", 1}});
    k.kisi("x").haftalikGun = 3;
    k.ata(gun(12), "n", "s", "x", true);
    k.ata(gun(13), "n", "s", "x", true);
    const auto r = dagit(k.is);
    std::map<int, int> hafta;
    std::set<std::string> ikinciHafta;
    for (const auto& [g, v] : gunleri(r, "x")) {
        ++hafta[haftaNoGunden(*gunNoCoz(g))];
        if (g >= gun(9) && g <= gun(15)) ikinciHafta.insert(g);
    }
    for (const auto& [h, n] : hafta) EXPECT_LE(n, 3) << h;
    EXPECT_EQ(ikinciHafta.size(), 3u);
    EXPECT_TRUE(ikinciHafta.contains(gun(9)));  // the first free day of that week
    EXPECT_TRUE(ikinciHafta.contains(gun(12)) && ikinciHafta.contains(gun(13)));
}

TEST(DagitimSinirlar, KismiSureliHaftalikSaat) {
    // 20 hours a week: two 7.5-hour shifts fit (15 h), a third does not (22.5 h); with
    // 8-hour shifts of 8 net hours two fit (16 h) and the third would reach 24.
    for (const auto& [sure, mola] : {std::pair{480, 30}, std::pair{480, 0}}) {
        Kurulum k({vardiya("s", 480, sure, mola)});
        k.nokta("n", {{"s", 1}});
        k.kisi("x").haftalikSaat = 20;
        const auto r = dagit(k.is);
        std::map<int, int> dakika;
        for (const auto& [g, v] : gunleri(r, "x")) dakika[haftaNoGunden(*gunNoCoz(g))] += sure - mola;
        for (const auto& [h, m] : dakika) EXPECT_LE(m, 20 * 60) << h;
        EXPECT_EQ(dakika[haftaNoGunden(*gunNoCoz(gun(9)))], 2 * (sure - mola));
    }
}

TEST(DagitimSinirlar, GeceYasagiIzinVeBosGun) {
    Kurulum k({vardiya("s", 480, 480), vardiya("gece", 0, 480)});
    k.nokta("n", {{"s", 1}, {"gece", 1}});
    k.kisi("gecesiz").geceCalisamaz = true;
    k.kisi("izinli");
    k.kisi("pazarsiz").bosGunler.ekle(6);
    k.kisi("gec").baslangic = gun(15);
    k.kisi("giden").ayrildi = true;
    k.is.personel.back().ayrilis = gun(10);
    k.izin("izinli", gun(5), gun(12));
    const auto r = dagit(k.is);
    for (const auto& a : r.cizelge.atamalar) {
        if (a.p == "gecesiz"){ EXPECT_NE(a.v, "gece") << a.g; }
        if (a.p == "izinli"){ EXPECT_TRUE(a.g < gun(5) || a.g > gun(12)) << a.g; }
        if (a.p == "pazarsiz"){ EXPECT_NE(haftaGunuGunden(*gunNoCoz(a.g)), 6) << a.g; }
        if (a.p == "gec"){ EXPECT_GE(a.g, gun(15)); }
        if (a.p == "giden"){ EXPECT_LE(a.g, gun(10)); }
    }
    EXPECT_FALSE(gunleri(r, "gec").empty());
    EXPECT_FALSE(gunleri(r, "giden").empty());
}

TEST(DagitimSinirlar, AdaysizYerEksikOlurGununGerisiDolar) {
    Kurulum k({vardiya("s", 480, 480)});
    k.nokta("kapali", {{"s", 3}});
    k.nokta("acik", {{"s", 1}});
    k.kisi("x").noktalar = {"acik"};
    const auto r = dagit(k.is);
    // Each day: 3 missing at the post nobody may work at; the other post is filled while
    // x may work.
    for (int g = 1; g <= 31; ++g) {
        int kapaliEksik = 0;
        for (const auto& e : r.eksikler)
            if (e.g == gun(g) && e.n == "kapali") kapaliEksik += e.eksik;
        EXPECT_EQ(kapaliEksik, 3) << g;
    }
    EXPECT_EQ(gunleri(r, "x").size(), 27u);  // six days on, one off
    EXPECT_EQ(r.eksikSayisi(), 31 * 3 + 4);
}

TEST(DagitimSonucu, BelirleyiciVeSirali) {
    Kurulum k({vardiya("s", 480, 480, 30), vardiya("a", 960, 480, 30), vardiya("g", 0, 480, 30)});
    k.nokta("n1", {{"s", 2}, {"a", 1}, {"g", 1}});
    k.nokta("n2", {{"s", 1}, {"a", 1}}, GunKumesi{0x1f});
    for (int i = 0; i < 12; ++i) k.kisi("p" + std::to_string(i));
    const auto a = dagit(k.is);
    const auto b = dagit(k.is);
    EXPECT_EQ(a.cizelge.atamalar, b.cizelge.atamalar);
    EXPECT_EQ(a.cizelge.ay, ay);
    ASSERT_TRUE(a.cizelge.dagitim);
    // Day, then post, shift and person in list order.
    auto sira = [&](const Atama& x) {
        return std::tuple{x.g, k.is.noktaSirasi(x.n), k.is.vardiyaSirasi(x.v), k.is.kisiSirasi(x.p)};
    };
    for (std::size_t i = 1; i < a.cizelge.atamalar.size(); ++i)
        EXPECT_LE(sira(a.cizelge.atamalar[i - 1]), sira(a.cizelge.atamalar[i]));
    for (const auto& x : a.cizelge.atamalar) EXPECT_FALSE(x.e);

    // Zero or negative tries still make one, with the first seed.
    DagitimSecenekleri bir;
    bir.deneme = 1;
    bir.iyilestirme = false;
    const auto tek = ayiDagit(k.is, ay, bir);
    for (int d : {0, -5}) {
        DagitimSecenekleri s;
        s.deneme = d;
        s.iyilestirme = false;
        EXPECT_EQ(ayiDagit(k.is, ay, s).cizelge.atamalar, tek.cizelge.atamalar);
    }
}

TEST(DagitimSonucu, CalisanYoksaHerYerEksik) {
    Kurulum k({vardiya("s", 480, 480), vardiya("a", 960, 480)});
    k.nokta("n", {{"s", 2}, {"a", 1}});
    k.kisi("giden").ayrildi = true;
    const auto r = dagit(k.is);
    EXPECT_TRUE(r.cizelge.atamalar.empty());
    EXPECT_EQ(r.eksikler.size(), 31u * 2);
    EXPECT_EQ(r.eksikSayisi(), 31 * 3);
}

TEST(DagitimSecenek, ElleKorunanBosIsaretVeSilinenVardiya) {
    Kurulum k({vardiya("s", 480, 480), vardiya("a", 960, 480)});
    k.nokta("n", {{"s", 1}, {"a", 1}});
    for (const char* p : {"x", "y", "z"}) k.kisi(p);
    k.ata(gun(3), "n", "a", "x", true);              // kept
    k.ata(gun(4), "", "", "y", true);                // blank mark: y is kept free
    k.ata(gun(5), "n", "silindi", "z", true);        // its shift no longer exists
    k.ata(gun(20), "n", "silindi", "z", true);
    k.ata(gun(6), "n", "s", "z", false);             // an engine assignment: rebuilt
    DagitimSecenekleri s;
    s.baslangic = gun(10);
    const auto r = dagit(k.is, s);
    const auto& l = r.cizelge.atamalar;
    auto var = [&](const Atama& a) { return std::find(l.begin(), l.end(), a) != l.end(); };
    EXPECT_TRUE(var(Atama{gun(3), "n", "a", "x", true}));
    EXPECT_TRUE(var(Atama{gun(4), "", "", "y", true}));
    EXPECT_FALSE(gunleri(r, "y").contains(gun(4)));
    // Before the first day to redistribute: the deleted shift's assignment is carried and
    // the engine's own is kept as it is; after it, both are rebuilt.
    EXPECT_TRUE(var(Atama{gun(5), "n", "silindi", "z", true}));
    EXPECT_TRUE(var(Atama{gun(6), "n", "s", "z", false}));
    EXPECT_FALSE(var(Atama{gun(20), "n", "silindi", "z", true}));
    // Days before 10 March are not filled.
    for (const auto& a : l)
        if (a.g < gun(10)){ EXPECT_TRUE(a.e || a == (Atama{gun(6), "n", "s", "z", false})) << a.g; }
    for (const auto& e : r.eksikler) EXPECT_GE(e.g, gun(10));

    // From the 1st (or earlier) the whole month is rebuilt.
    s.baslangic = "2026-02-20";
    const auto tum = dagit(k.is, s);
    EXPECT_FALSE(std::find(tum.cizelge.atamalar.begin(), tum.cizelge.atamalar.end(), Atama{gun(5), "n", "silindi", "z", true}) !=
                 tum.cizelge.atamalar.end());
    EXPECT_EQ(gunleri(tum, "x").count(gun(1)) + gunleri(tum, "y").count(gun(1)) + gunleri(tum, "z").count(gun(1)), 2u);
}

TEST(DagitimSecenek, BaslangicAySonundanSonraHicbirSeyDoldurmaz) {
    Kurulum k({vardiya("s", 480, 480)});
    k.nokta("n", {{"s", 1}});
    k.kisi("x");
    k.kisi("eski");
    k.ata(gun(2), "n", "s", "x");
    k.ata(gun(3), "n", "s", "eski");
    k.is.personel.back().ayrildi = true;  // no longer employed: carried as it is
    k.ata(gun(4), "", "", "x", true);
    DagitimSecenekleri s;
    s.baslangic = "2026-04-02";
    const auto r = dagit(k.is, s);
    EXPECT_TRUE(r.eksikler.empty());
    const auto& mevcut = k.is.cizelgeler.at(ay).atamalar;
    ASSERT_EQ(r.cizelge.atamalar.size(), mevcut.size());
    for (const auto& a : mevcut) EXPECT_NE(std::find(r.cizelge.atamalar.begin(), r.cizelge.atamalar.end(), a), r.cizelge.atamalar.end());
}

TEST(DagitimSecenek, BosluklarYalnizcaEksigiDoldurur) {
    Kurulum k({vardiya("s", 480, 480)});
    k.nokta("n", {{"s", 2}});
    for (const char* p : {"x", "y", "z", "w"}) k.kisi(p);
    for (int g = 1; g <= 31; ++g) k.ata(gun(g), "n", "s", g % 2 ? "x" : "y");  // one of two each day
    k.ata(gun(2), "n", "s", "z");                                                  // day 2 is full
    k.ata(gun(9), "n", "s", "eski");                                               // not employed: carried
    DagitimSecenekleri s;
    s.yalnizBosluklar = true;
    s.yalnizGunler = std::set<std::string, std::less<>>{gun(2), gun(3), gun(9)};
    const auto r = dagit(k.is, s);
    const auto& mevcut = k.is.cizelgeler.at(ay).atamalar;
    for (const auto& a : mevcut) EXPECT_NE(std::find(r.cizelge.atamalar.begin(), r.cizelge.atamalar.end(), a), r.cizelge.atamalar.end());
    // Day 3 gets its second person; day 2 was full; day 9 counts the carried one; days
    // not listed stay short.
    std::map<std::string, int> yeni;
    for (const auto& a : r.cizelge.atamalar)
        if (std::find(mevcut.begin(), mevcut.end(), a) == mevcut.end()) ++yeni[a.g];
    EXPECT_EQ(yeni, (std::map<std::string, int>{{gun(3), 1}}));
    EXPECT_TRUE(r.eksikler.empty());

    s.yalnizGunler.reset();
    const auto tum = dagit(k.is, s);
    int yeniSayi = static_cast<int>(tum.cizelge.atamalar.size() - mevcut.size());
    EXPECT_EQ(yeniSayi + tum.eksikSayisi(), 31 - 2);  // every day but 2 and 9 lacks one
}

TEST(DagitimSecenek, KoruMevcutAyiGeriVerir) {
    // x on odd days and y on even days: with koru each day's person gets the keep bonus
    // and the other one, free that day in the current month, the penalty.
    Kurulum k({vardiya("s", 480, 480, 30)});
    k.nokta("n", {{"s", 1}});
    for (const char* p : {"x", "y"}) k.kisi(p);
    for (int g = 1; g <= 31; ++g) k.ata(gun(g), "n", "s", g % 2 ? "x" : "y");
    DagitimSecenekleri s;
    s.koru = true;
    EXPECT_EQ(dagit(k.is, s).cizelge.atamalar, k.is.cizelgeler.at(ay).atamalar);
}

TEST(DagitimSecenek, KoruPuanSirasi) {
    // Friday 20 March, one place n|s. In the current month a had that place, b the same
    // shift at another post, c another shift, d worked only the day before (so is free on
    // the 20th) and e does not appear. Taking the winner away one by one gives the order
    // of the keep terms: +80, +45, +10, then 0 before -60.
    Kurulum k({vardiya("s", 480, 480, 30), vardiya("s2", 960, 480, 30)});
    k.nokta("n", {{"s", 1}}, GunKumesi{0x1f});  // weekdays only: no generated rotation
    k.nokta("m", {});
    for (const char* p : {"a", "b", "c", "d", "e"}) k.kisi(p);
    k.ata(gun(20), "n", "s", "a");
    k.ata(gun(20), "m", "s", "b");
    k.ata(gun(20), "n", "s2", "c");
    k.ata(gun(19), "n", "s", "d");
    DagitimSecenekleri s;
    s.koru = true;
    s.yalnizGunler = std::set<std::string, std::less<>>{gun(20)};
    std::vector<std::string> sira;
    Kurulum kalan = k;
    for (int adim = 0; adim < 5; ++adim) {
        const auto r = dagit(kalan.is, s);
        ASSERT_EQ(r.cizelge.atamalar.size(), 1u);
        sira.push_back(r.cizelge.atamalar[0].p);
        kalan.izin(sira.back(), gun(20), gun(20));
    }
    EXPECT_EQ(sira, (std::vector<std::string>{"a", "b", "c", "e", "d"}));
}

TEST(DagitimSecenek, TercihSayilari) {
    Kurulum k({vardiya("s", 480, 480), vardiya("a", 960, 480)});
    k.nokta("n", {{"s", 1}, {"a", 1}});
    k.nokta("m", {{"s", 1}});
    for (const char* p : {"x", "y", "z", "w"}) k.kisi(p);
    DagitimSecenekleri s;
    s.tercih = TercihHaritasi{};
    EXPECT_EQ(dagit(k.is, s).tercihSayisi, 0);

    for (int g = 1; g <= 31; ++g) {
        (*s.tercih)["x|" + gun(g)] = "n|s";
        (*s.tercih)["y|" + gun(g)] = "n|a";
    }
    (*s.tercih)["z|2026-04-01"] = "n|s";  // another month
    (*s.tercih)["z|"] = "n|s";            // no day
    const auto r = dagit(k.is, s);
    EXPECT_EQ(r.tercihSayisi, 62);
    int tutan = 0;
    for (const auto& a : r.cizelge.atamalar)
        if ((a.p == "x" && a.n == "n" && a.v == "s") || (a.p == "y" && a.n == "n" && a.v == "a")) ++tutan;
    EXPECT_EQ(r.tutanTercih, tutan);
    EXPECT_GT(tutan, 40);  // wishes are followed wherever the rules allow
}

TEST(DagitimSecenek, YerDegisimiAnaNoktalaraGetirir) {
    // x's main post is A and y's is B (from February). On Mondays x keeps the weekly day
    // off it prefers less than y, so y wins place A first; the same-day exchange then
    // puts both back at their main posts.
    Kurulum k({vardiya("s", 480, 480, 30)});
    k.nokta("A", {{"s", 1}});
    k.nokta("B", {{"s", 1}});
    k.kisi("x").tatilGunu = 0;
    k.kisi("y");
    for (int g = 1; g <= 20; ++g) {
        k.ata(gun(g, "2026-02"), "A", "s", "x");
        k.ata(gun(g, "2026-02"), "B", "s", "y");
    }
    const auto r = dagit(k.is);
    std::map<std::string, std::map<std::string, std::string>> yer;  // day -> person -> post
    for (const auto& a : r.cizelge.atamalar) yer[a.g][a.p] = a.n;
    int ikisi = 0;
    for (const auto& [g, m] : yer) {
        if (m.size() < 2) continue;
        ++ikisi;
        EXPECT_EQ(m.at("x"), "A") << g;
        EXPECT_EQ(m.at("y"), "B") << g;
    }
    EXPECT_GT(ikisi, 15);
}

TEST(DagitimHazirlik, AnaNoktaVeEkipler) {
    // Four posts with the same shifts: a team per main post, each with its own rotation.
    Kurulum k({vardiya("s", 480, 480, 30), vardiya("a", 960, 480, 30), vardiya("g", 0, 480, 30)});
    for (const char* n : {"n1", "n2", "n3", "n4"}) k.nokta(n, {{"s", 2}, {"a", 2}, {"g", 2}});
    for (int i = 0; i < 28; ++i) k.kisi("p" + std::to_string(i));
    auto h = dagitim_detay::hazirla(k.is, ay, {});
    EXPECT_TRUE(h.desen.tekTipEkip);
    EXPECT_EQ(h.desen.donusumler.size(), 4u);
    std::map<std::string, int> ekipler;
    for (int i = 0; i < h.kisiSayisi(); ++i) {
        ASSERT_TRUE(h.anaNokta[static_cast<std::size_t>(i)]);
        EXPECT_EQ(h.desen.ekip(i), *h.anaNokta[static_cast<std::size_t>(i)]);
        ++ekipler[h.desen.ekip(i)];
        EXPECT_TRUE(h.desen.uretilmis(i));
    }
    for (const auto& [e, n] : ekipler) EXPECT_EQ(n, 7) << e;  // the demand is even
    for (const auto& [e, d] : h.desen.donusumler)
        EXPECT_EQ(d, (Donusum{"s", "s", "a", "a", "", "g", "g"})) << e;

    // With three posts, or one post lacking a shift, everybody is one team.
    Kurulum u = k;
    u.is.noktalar.pop_back();
    h = dagitim_detay::hazirla(u.is, ay, {});
    EXPECT_FALSE(h.desen.tekTipEkip);
    EXPECT_EQ(h.desen.ekip(0), "");
    u = k;
    u.is.noktalar[3].ihtiyac.sil("g");
    EXPECT_FALSE(dagitim_detay::hazirla(u.is, ay, {}).desen.tekTipEkip);

    // One post: no assigned main posts.
    Kurulum tek({vardiya("s", 480, 480)});
    tek.nokta("n", {{"s", 1}});
    tek.kisi("x");
    h = dagitim_detay::hazirla(tek.is, ay, {});
    EXPECT_FALSE(h.anaNokta[0]);
    tek.ata(gun(5, "2026-02"), "n", "s", "x");
    EXPECT_EQ(dagitim_detay::hazirla(tek.is, ay, {}).anaNokta[0], "n");
}

TEST(DagitimHazirlik, UretilmisDonusumSartlari) {
    Kurulum k({vardiya("s", 480, 480, 30), vardiya("a", 960, 480, 30), vardiya("g", 0, 480, 30)});
    Nokta& n = k.nokta("n", {{"s", 2}, {"a", 2}, {"g", 2}});
    for (int i = 0; i < 7; ++i) k.kisi("p" + std::to_string(i));
    auto h = dagitim_detay::hazirla(k.is, ay, {});
    ASSERT_EQ(h.desen.donusumler.size(), 1u);
    EXPECT_EQ(h.desen.donusumler.begin()->second, (Donusum{"s", "s", "a", "a", "", "g", "g"}));
    std::set<int> yerler;
    for (int i = 0; i < 7; ++i) yerler.insert(h.desen.uretilmisYer[static_cast<std::size_t>(i)]);
    EXPECT_EQ(yerler.size(), 7u);

    // A weekend need below 70 % of the weekday need: no rotation.
    n.haftaSonu = SayiTablosu{};
    n.haftaSonu->koy("s", 1);
    n.haftaSonu->koy("a", 1);
    n.haftaSonu->koy("g", 2);
    EXPECT_TRUE(dagitim_detay::hazirla(k.is, ay, {}).desen.donusumler.empty());
    n.haftaSonu.reset();

    // A team of 6 is too small; people with limits do not follow rotations.
    k.is.personel.back().haftalikGun = 5;
    h = dagitim_detay::hazirla(k.is, ay, {});
    EXPECT_TRUE(h.desen.donusumler.empty());
    EXPECT_FALSE(h.desen.desendeKisi(0));

    // The ready layout's pattern applies instead when its shifts exist.
    k.is.duzen = "3x8";
    h = dagitim_detay::hazirla(k.is, ay, {});
    EXPECT_FALSE(h.desen.hazirUygulanir);  // the layout's ids are sabah, aksam, gece
}

TEST(DagitimHazirlik, HazirDesenYerleri) {
    // Stored places 0 and 4 of the 8-day pattern: a newcomer gets 2, then 6.
    Kurulum k({vardiya("sabah", 480, 480, 30), vardiya("aksam", 960, 480, 30), vardiya("gece", 0, 480, 30)});
    k.is.duzen = "3x8";
    k.nokta("n", {{"sabah", 1}}, GunKumesi{0x1f});
    for (const char* p : {"a", "b", "c", "d"}) k.kisi(p);
    k.is.desenSirasi.koy("a", 0);
    k.is.desenSirasi.koy("b", 12);  // 12 mod 8
    k.is.desenSirasi.koy("eski", 3);
    const auto h = dagitim_detay::hazirla(k.is, ay, {});
    EXPECT_TRUE(h.desen.hazirUygulanir);
    EXPECT_EQ(h.desen.hazirYer, (std::vector<int>{0, 4, 2, 6}));
    EXPECT_TRUE(h.desen.desendeKisi(2));
    // Day number g asks for entry (place + g) mod 8.
    const int g = *gunNoCoz(gun(1));
    EXPECT_EQ(h.desen.istenen(2, g), hazirDuzen("3x8").desen[static_cast<std::size_t>((2 + g) % 8)].empty()
                                         ? std::nullopt
                                         : std::optional<std::string>(hazirDuzen("3x8").desen[static_cast<std::size_t>((2 + g) % 8)]));
    const auto r = dagit(k.is);
    EXPECT_EQ(r.desenSirasi.al("b"), 4);
    EXPECT_EQ(r.desenSirasi.al("c"), 2);
    EXPECT_EQ(r.desenSirasi.al("eski"), 3);  // not employed: left as it was
}

TEST(DagitimHazirlik, GecenAyDevriVeTatilGecmisi) {
    // February: x worked 20 days, y 10, both could have worked all 28. Their fair share was
    // 15 days each: x is 5 days (2250 min) over, y 5 days under; the carry-over is clamped
    // to a day's minutes and lowers or raises the target by 0.7 of it.
    Kurulum k({vardiya("s", 480, 480, 30)});
    k.nokta("n", {{"s", 1}});
    k.kisi("x");
    k.kisi("y");
    for (int g = 1; g <= 20; ++g) k.ata(gun(g, "2026-02"), "n", "s", "x");
    for (int g = 21; g <= 28; ++g) k.ata(gun(g, "2026-02"), "n", "s", "y");
    k.ata(gun(19, "2026-02"), "n", "s", "y");
    k.ata(gun(20, "2026-02"), "n", "s", "y");
    // Holidays of the last 12 months: 1 January (x) and 23 April 2025 (x and y).
    k.ata("2026-01-01", "n", "s", "x");
    k.ata("2025-04-23", "n", "s", "x");
    k.ata("2025-04-23", "n", "s", "y");
    k.ata("2025-01-01", "n", "s", "y");  // 14 months back: not counted
    auto h = dagitim_detay::hazirla(k.is, ay, {});
    ASSERT_TRUE(h.devir[0] && h.devir[1]);
    EXPECT_EQ(h.devir[0]->dakika, -1440);
    EXPECT_EQ(h.devir[1]->dakika, 1440);
    // Weekend days: x had 5 (1, 7, 8, 14, 15 February), y 3 (21, 22, 28): 4 each was fair.
    EXPECT_EQ(h.devir[0]->haftaSonu, -1);
    EXPECT_EQ(h.devir[1]->haftaSonu, 1);
    EXPECT_EQ(h.devir[0]->gece, 0);
    const double pay = 31 * 450.0 / 2;  // March: 31 places of 450 minutes, shared equally
    EXPECT_DOUBLE_EQ(h.hedefDakika[0], pay - 0.7 * 1440);
    EXPECT_DOUBLE_EQ(h.hedefDakika[1], pay + 0.7 * 1440);
    EXPECT_EQ(h.tatilGecmisi, (std::vector<int>{2, 1}));
    EXPECT_DOUBLE_EQ(h.tatilOrtalamasi, 1.5);

    // With wishes or in gap mode there is neither.
    DagitimSecenekleri s;
    s.tercih = TercihHaritasi{};
    h = dagitim_detay::hazirla(k.is, ay, s);
    EXPECT_FALSE(h.devir[0]);
    EXPECT_EQ(h.tatilGecmisi, (std::vector<int>{0, 0}));
    s.tercih.reset();
    s.yalnizBosluklar = true;
    EXPECT_FALSE(dagitim_detay::hazirla(k.is, ay, s).devir[1]);
}

TEST(KisiOzeti, Toplamlar) {
    Kurulum k({vardiya("s", 480, 480, 30), vardiya("g", 1200, 720, 60)});
    Cizelge c;
    c.atamalar = {Atama{"2026-05-01", "n", "s", "x", false},   // holiday, Friday
                  Atama{"2026-05-02", "n", "g", "x", false},   // Saturday, night
                  Atama{"2026-05-04", "n", "yok", "x", false}, // unknown shift
                  Atama{"2026-05-05", "", "", "x", true},      // blank mark
                  Atama{"bozuk", "n", "s", "x", false},
                  Atama{"2026-05-05", "n", "s", "eski", false}};
    const auto o = kisiOzetleri(k.is, c);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o.at("x"), (KisiOzeti{450 + 660, 2, 1, 1, 1}));
    EXPECT_EQ(o.at("eski"), (KisiOzeti{450, 1, 0, 0, 0}));
    EXPECT_EQ(dagitimAgirliklari().at("desenUyan"), 60.0);
    EXPECT_EQ(dagitimAgirliklari().at("ayniVardiya"), 10.0);
    EXPECT_EQ(dagitimAgirliklari().size(), 10u);
}
