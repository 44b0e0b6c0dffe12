// The improvement after the tries, over generated workplaces and with every option: the
// month it gives never has more empty places nor a higher cost than the best try, breaks no
// rule, keeps everything the run keeps and fills only the days the run fills. The cost of a
// month is counted from the month alone (ayMaliyeti); for a try it must be the very cost the
// try counted on its way.
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "motor/dagitim.h"
#include "motor/dagitim_hazirlik.h"
#include "motor/dagitim_hizli.h"
#include "motor/dagitim_iyilestirme.h"
#include "motor/dagitim_plan.h"
#include "motor/denetim.h"
#include "motor/ornekler.h"
#include "tests/motor/dagitim_durumlari.h"
#include "tests/ortak/adalet.h"
#include "tests/ortak/uretec.h"
#include "tests/ortak/yavas_derleme.h"

namespace {

using namespace dagitim_detay;

// The assignments of a month that are not in the run's start list (kept, blank marks,
// carried), as the places they fill.
std::vector<Atama> yeniAtamalar(const Hazirlik& h, std::vector<Atama> l) {
    for (const auto* bas : {&h.korunan, &h.bosIsaretler, &h.tasinan})
        for (const Atama& a : *bas) {
            const auto it = std::find(l.begin(), l.end(), a);
            EXPECT_NE(it, l.end()) << "kept out: " << a.p << " " << a.g << " " << a.n << " " << a.v;
            if (it != l.end()) l.erase(it);
        }
    return l;
}

std::vector<YeniGorev> gorevler(const Hazirlik& h, const std::vector<Atama>& yeni) {
    std::unordered_map<std::string, int> gun;
    for (int d = 0; d < h.gunSayisi(); ++d) gun.emplace(h.gun(d).yazi, d);
    std::vector<std::array<int, 4>> l;
    for (const Atama& a : yeni) l.push_back({gun.at(a.g), h.noktaNo.at(a.n), h.vardiyaNo.at(a.v), h.kisiNo.at(a.p)});
    std::sort(l.begin(), l.end());
    return yerlereEsle(h, l);
}

TEST(DagitimIyilestirme, DenemedenKotuOlmazKuralBozmazKorunaniKorur) {
    int iyilesen = 0;
    for (const auto& d : dagitimDurumlari())
        for (std::uint64_t tohum = 1; tohum <= std::min<std::uint64_t>(d.tohumlar, 3); ++tohum) {
            const std::string baglam = std::string(d.ad) + " tohum " + std::to_string(tohum);
            SCOPED_TRACE(baglam);
            const Isletme is = uretec::rastgeleIsletme(tohum, d.ayar);
            const std::string& ay = d.ayar.ay;
            DagitimSecenekleri s = d.secenekler;
            s.deneme = 3;
            const Hazirlik h = hazirla(is, ay, s);
            s.iyilestirme = false;
            const DagitimSonucu deneme = ayiDagit(is, ay, s);
            s.iyilestirme = true;
            // One restart where places stay empty, so that a month built anew is held to the
            // same (none under the sanitizers: the restarts' own tests run there).
            DagitimAyari ayar;
            ayar.yenidenBaslama = yavasDerleme ? 0 : 1;
            const DagitimSonucu sonuc = ayiDagit(is, ay, s, ayar);

            EXPECT_LE(sonuc.eksikSayisi(), deneme.eksikSayisi());
            const std::vector<Atama> yeni = yeniAtamalar(h, sonuc.cizelge.atamalar);
            const double once = ayMaliyeti(h, gorevler(h, yeniAtamalar(h, deneme.cizelge.atamalar)));
            const double sonra = ayMaliyeti(h, gorevler(h, yeni));
            EXPECT_LE(sonra, once);
            iyilesen += sonra < once;
            EXPECT_EQ(sonuc.desenSirasi, deneme.desenSirasi);

            // New duties only on the days the run fills, by the engine; the empty places are
            // those of the month as it stands.
            std::unordered_set<std::string> yeniHucre;
            for (const Atama& a : yeni) {
                EXPECT_FALSE(a.e);
                const auto d2 = std::find_if(h.gunler.begin(), h.gunler.end(), [&](const GunKaydi& g) { return g.yazi == a.g; });
                ASSERT_NE(d2, h.gunler.end());
                EXPECT_TRUE(h.doldurulur(static_cast<int>(d2 - h.gunler.begin()))) << a.g;
                yeniHucre.insert(a.p + "|" + a.g);
            }
            EXPECT_EQ(eksikToplami(h, gorevler(h, yeni)), sonuc.eksikSayisi());

            // The audit finds no hard rule broken by a new duty (kept duties set by hand may
            // break rules of their own; a new one never joins them).
            Isletme sonraki = is;
            sonraki.cizelgeler[ay] = sonuc.cizelge;
            for (const Uyari& u : cizelgeDenetle(sonraki, ay)) {
                if (!u.kesin || u.tur == "eksik") continue;
                for (const auto& k : u.kutular) EXPECT_FALSE(yeniHucre.contains(k)) << u.tur << " " << k << ": " << u.baslik;
            }
        }
    // Not a stub: the generated months get better.
    EXPECT_GT(iyilesen, 25);
}

TEST(DagitimIyilestirme, AyinMaliyetiDenemeninSaydigiMaliyettir) {
    // The cost counted from the month alone is the one the try counts while it builds the
    // month (week over 45 hours when a new duty crosses it, pattern, keep and long-night
    // counts, the four fair shares). Not with wishes: the try's post exchange moves wished
    // places without recounting them.
    for (const auto& d : dagitimDurumlari()) {
        if (d.secenekler.tercih) continue;
        for (std::uint64_t tohum = 1; tohum <= 2; ++tohum) {
            SCOPED_TRACE(std::string(d.ad) + " tohum " + std::to_string(tohum));
            const Isletme is = uretec::rastgeleIsletme(tohum, d.ayar);
            const Hazirlik h = hazirla(is, d.ayar.ay, d.secenekler);
            for (int k = 0; k < 2; ++k) {
                const DenemeSonucu r = sadeDeneme(h, denemeTohumu(k));
                EXPECT_DOUBLE_EQ(ayMaliyeti(h, gorevler(h, yeniAtamalar(h, r.atamalar))), r.maliyet);
            }
        }
    }
}

TEST(DagitimIyilestirme, OrneklerDahaAdil) {
    // The samples' months are fairer after the improvement: the cost goes down and no place
    // is left empty that the tries filled.
    const TarihSaat an = tarihSaatYap(Tarih{2026, 3, 10}, 9);
    for (const auto& o : ornekSecenekleri()) {
        SCOPED_TRACE(std::string(o.ad));
        const Isletme is = o.olustur(an);
        DagitimSecenekleri s;
        const Hazirlik h = hazirla(is, "2026-03", s);
        s.iyilestirme = false;
        const DagitimSonucu deneme = ayiDagit(is, "2026-03", s);
        s.iyilestirme = true;
        const DagitimSonucu sonuc = ayiDagit(is, "2026-03", s);
        EXPECT_LE(sonuc.eksikSayisi(), deneme.eksikSayisi());
        EXPECT_LT(ayMaliyeti(h, gorevler(h, yeniAtamalar(h, sonuc.cizelge.atamalar))),
                  ayMaliyeti(h, gorevler(h, yeniAtamalar(h, deneme.cizelge.atamalar))));
    }
}

TEST(DagitimIyilestirme, SikiAyBoslukDoldurduktanSonraDaAdillesir) {
    // A tight month (44 people, three posts, the days need a little more than the staff can
    // give): filling its empty places spends all the evaluations the phase has for that,
    // and the month must still be evened out after it. Without a budget of its own for the
    // fairness moves, this month ended fewer places short but less fair than the best try.
    uretec::UretecAyari a;
    a.kisi = 44;
    a.nokta = 3;
    a.doluluk = 0.916259765625;
    const Isletme is = uretec::rastgeleIsletme(1007, a);
    DagitimSecenekleri s;
    const Hazirlik h = hazirla(is, a.ay, s);
    s.iyilestirme = false;
    const DagitimSonucu deneme = ayiDagit(is, a.ay, s);
    s.iyilestirme = true;
    // One run of the phase: the restarts after it have their own test.
    DagitimAyari ayar;
    ayar.yenidenBaslama = 0;
    const DagitimSonucu sonuc = ayiDagit(is, a.ay, s, ayar);
    ASSERT_GT(deneme.eksikSayisi(), 0);
    EXPECT_LT(sonuc.eksikSayisi(), deneme.eksikSayisi());
    EXPECT_LT(ayMaliyeti(h, gorevler(h, yeniAtamalar(h, sonuc.cizelge.atamalar))),
              ayMaliyeti(h, gorevler(h, yeniAtamalar(h, deneme.cizelge.atamalar))));
    EXPECT_LT(adaletMaliyeti(is, a.ay, sonuc.cizelge), adaletMaliyeti(is, a.ay, deneme.cizelge));
}

// A tight month on three shifts of eight hours (20 people and three posts unless said).
Isletme sikiAy(int kisi = 20, int nokta = 3, double doluluk = 0.80961914062499984) {
    uretec::UretecAyari a;
    a.kisi = kisi;
    a.nokta = nokta;
    a.ay = "2026-03";
    a.vardiya = uretec::VardiyaSekli::ucSekiz;
    a.duzen = "3x8";
    a.doluluk = doluluk;
    return uretec::rastgeleIsletme(77, a);
}

TEST(DagitimIyilestirme, YenidenBaslamaSikiAydaDahaAzYerBosBirakir) {
    // The phase from the best try leaves 7 places empty on this month and no short chain of
    // moves fills another; one of the months built anew gets to 6, and breaks no rule.
    const Isletme is = sikiAy();
    DagitimAyari tek;
    tek.yenidenBaslama = 0;
    const DagitimSonucu once = ayiDagit(is, "2026-03", {}, tek);
    const DagitimSonucu sonra = ayiDagit(is, "2026-03", {});
    ASSERT_GT(once.eksikSayisi(), 0);
    EXPECT_LT(sonra.eksikSayisi(), once.eksikSayisi());
    const Hazirlik h = hazirla(is, "2026-03", {});
    EXPECT_LT(ayMaliyeti(h, gorevler(h, yeniAtamalar(h, sonra.cizelge.atamalar))),
              ayMaliyeti(h, gorevler(h, yeniAtamalar(h, once.cizelge.atamalar))));
    Isletme sonraki = is;
    sonraki.cizelgeler["2026-03"] = sonra.cizelge;
    for (const Uyari& u : cizelgeDenetle(sonraki, "2026-03"))
        if (u.kesin) {
            EXPECT_EQ(u.tur, "eksik") << u.baslik;
        }
}

TEST(DagitimIyilestirme, YenidenBaslamaIkiYoldaVeHerIplikSayisindaAyni) {
    // Sixteen people and two posts, one place left empty after the phase: all eight restarts
    // run, on one thread in the plain path and spread over threads in the fast one.
    // Under the sanitizers the plain path is slow: two restarts there.
    const Isletme is = sikiAy(16, 2, 0.81313476562499998);
    DagitimSecenekleri s;
    s.deneme = 3;
    const int yeniden = yavasDerleme ? 2 : -1;
    const DagitimSonucu sade = ayiDagit(is, "2026-03", s, DagitimAyari{1, true, yeniden});
    ASSERT_GT(sade.eksikSayisi(), 0);
    for (int t : {1, 3}) {
        const DagitimSonucu hizli = ayiDagit(is, "2026-03", s, DagitimAyari{t, false, yeniden});
        EXPECT_EQ(sade.cizelge.atamalar, hizli.cizelge.atamalar) << t << " iplik";
        EXPECT_EQ(sade.eksikler, hizli.eksikler) << t << " iplik";
    }
}

TEST(DagitimIyilestirme, UzunYoldanBosYerDolar) {
    // One post needs one person every day of March; five people may each work only a week
    // of it (leave around it), and a sixth only the last day. Everyone works six days in a
    // row and 1 March is empty: its only candidate is kept out by a run of seven, and so is
    // the only one free on the day each of them would give up, until the fifth, who is not.
    // Filling it moves five people at once, beyond a chain of three moves and beyond
    // rebuilding three people's months.
    Isletme is;
    is.id = "yol";
    is.ad = "Yol";
    is.duzen = "ozel";
    Vardiya v;
    v.id = v.ad = "gunduz";
    v.kisa = "G";
    v.baslangic = 480;
    v.sure = 480;
    is.vardiyalar = {v};
    Nokta n;
    n.id = n.ad = "n";
    n.ihtiyac.koy("gunduz", 1);
    is.noktalar = {n};
    auto tarih = [](int gun) { return std::string("2026-03-") + (gun < 10 ? "0" : "") + std::to_string(gun); };
    // Person k may work days [ilk, son] (1-based); the start month gives them [ilkGorev, son].
    struct Kisi {
        int ilk, son, ilkGorev;
    };
    const Kisi kisiler[] = {{1, 7, 2}, {7, 13, 8}, {13, 19, 14}, {19, 25, 20}, {25, 30, 26}, {31, 31, 31}};
    for (std::size_t k = 0; k < std::size(kisiler); ++k) {
        Personel p;
        p.id = p.ad = "p" + std::to_string(k);
        is.personel.push_back(p);
        if (kisiler[k].ilk > 1) is.izinler.push_back(Izin{"a" + p.id, p.id, tarih(1), tarih(kisiler[k].ilk - 1), IzinTuru::yillik, ""});
        if (kisiler[k].son < 31) is.izinler.push_back(Izin{"b" + p.id, p.id, tarih(kisiler[k].son + 1), tarih(31), IzinTuru::yillik, ""});
    }
    const Hazirlik h = hazirla(is, "2026-03", {});
    std::vector<std::array<int, 4>> l;
    for (std::size_t k = 0; k < std::size(kisiler); ++k)
        for (int gun = kisiler[k].ilkGorev; gun <= kisiler[k].son; ++gun) l.push_back({gun - 1, 0, 0, static_cast<int>(k)});
    std::sort(l.begin(), l.end());
    const std::vector<YeniGorev> baslangic = yerlereEsle(h, l);
    ASSERT_EQ(eksikToplami(h, baslangic), 1);

    std::vector<YeniGorev> sade = baslangic, hizli = baslangic;
    const double sadeMaliyet = sadeIyilestir(h, sade);
    const double hizliMaliyet = hizliIyilestir(Plan(h), hizli);
    EXPECT_EQ(eksikToplami(h, sade), 0);
    EXPECT_DOUBLE_EQ(sadeMaliyet, ayMaliyeti(h, sade));
    EXPECT_DOUBLE_EQ(hizliMaliyet, sadeMaliyet);
    std::sort(sade.begin(), sade.end(), [](const YeniGorev& a, const YeniGorev& b) { return a.gun < b.gun; });
    std::sort(hizli.begin(), hizli.end(), [](const YeniGorev& a, const YeniGorev& b) { return a.gun < b.gun; });
    EXPECT_EQ(sade, hizli);
    // Each day once, by someone free that day, never seven days in a row.
    ASSERT_EQ(sade.size(), 31u);
    std::vector<int> dizi(std::size(kisiler), 0);
    for (int d = 0; d < 31; ++d) {
        const YeniGorev& g = sade[static_cast<std::size_t>(d)];
        EXPECT_EQ(g.gun, d);
        const Kisi& k = kisiler[static_cast<std::size_t>(g.kisi)];
        EXPECT_TRUE(d + 1 >= k.ilk && d + 1 <= k.son) << "gün " << d + 1 << " p" << g.kisi;
        for (std::size_t i = 0; i < dizi.size(); ++i) dizi[i] = static_cast<int>(i) == g.kisi ? dizi[i] + 1 : 0;
        EXPECT_LT(dizi[static_cast<std::size_t>(g.kisi)], 7) << "gün " << d + 1;
    }
}

TEST(DagitimIyilestirme, BosVeSinirdakiIsletmeler) {
    // Workplaces where the phase has nothing or little to work with, and staff sizes at the
    // edge of a 64-bit word: both paths agree, no duty is added where nobody may work, and
    // every place nobody can take stays empty.
    struct Durum {
        const char* ad;
        int kisi;
        void (*degistir)(Isletme&);
        bool hepsiEksik;
    };
    const Durum durumlar[] = {
        {"kimse çalışmıyor",
         12,
         [](Isletme& is) {
             for (auto& p : is.personel) {
                 p.ayrildi = true;
                 p.ayrilis.reset();
             }
         },
         true},
        {"personel yok", 12, [](Isletme& is) { is.personel.clear(); }, true},
        {"herkes izinde",
         12,
         [](Isletme& is) {
             for (const auto& p : is.personel)
                 is.izinler.push_back(Izin{"i" + p.id, p.id, "2026-02-20", "2026-04-10", IzinTuru::yillik, ""});
         },
         true},
        {"nokta yok", 12, [](Isletme& is) { is.noktalar.clear(); }, false},
        {"64 kişi", 64, [](Isletme&) {}, false},
        {"65 kişi", 65, [](Isletme&) {}, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        uretec::UretecAyari a;
        a.kisi = d.kisi;
        Isletme is = uretec::rastgeleIsletme(7, a);
        d.degistir(is);
        DagitimSecenekleri s;
        s.deneme = 2;
        const auto sade = ayiDagit(is, a.ay, s, DagitimAyari{1, true});
        const auto hizli = ayiDagit(is, a.ay, s, DagitimAyari{2, false});
        EXPECT_EQ(sade.cizelge.atamalar, hizli.cizelge.atamalar);
        EXPECT_EQ(sade.eksikler, hizli.eksikler);
        const Hazirlik h = hazirla(is, a.ay, s);
        EXPECT_EQ(eksikToplami(h, gorevler(h, yeniAtamalar(h, hizli.cizelge.atamalar))), hizli.eksikSayisi());
        if (d.hepsiEksik) {
            EXPECT_TRUE(yeniAtamalar(h, hizli.cizelge.atamalar).empty());
            EXPECT_EQ(hizli.eksikSayisi(), eksikToplami(h, {}));
            EXPECT_GT(hizli.eksikSayisi(), 0);
        }
    }
}

}  // namespace
