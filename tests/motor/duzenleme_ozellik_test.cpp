// Properties of every edit that changes a workplace, over generated workplaces: the edit
// does what it promises, touches nothing else, and leaves a workplace that the audit reads
// and the file format writes and reads back unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "motor/denetim.h"
#include "motor/dosya.h"
#include "motor/kopyala.h"
#include "motor/rastgele.h"
#include "motor/surum.h"
#include "motor/takas.h"
#include "motor/uydur.h"
#include "motor/yerine.h"
#include "tests/motor/atama_yazdir.h"
#include "tests/ortak/uretec.h"

namespace {

constexpr std::uint64_t tohumSayisi = 8;

uretec::UretecAyari ayar() {
    uretec::UretecAyari a;
    a.kisi = 24;
    a.nokta = 3;
    a.vardiya = uretec::VardiyaSekli::karisik;
    a.ay = "2026-03";
    a.kismi = 0.2;
    a.izinli = 0.3;
    a.geceYasak = 0.1;
    a.ayrilan = 0.08;
    a.yeniBaslayan = 0.08;
    a.sonrakiAy = true;
    a.mevcutAy = true;
    a.elle = 0.15;
    a.bosIsaret = 6;
    return a;
}

std::string kutu(const Atama& a) { return a.p + "|" + a.g; }

auto anahtar(const Atama& a) { return std::tie(a.g, a.p, a.n, a.v, a.e); }

std::vector<Atama> sirali(std::vector<Atama> l) {
    std::sort(l.begin(), l.end(), [](const Atama& x, const Atama& y) { return anahtar(x) < anahtar(y); });
    return l;
}

std::vector<Atama> suzulmus(const std::vector<Atama>& l, const std::function<bool(const Atama&)>& f) {
    std::vector<Atama> s;
    for (const auto& a : l)
        if (f(a)) s.push_back(a);
    return s;
}

// Is every element of a (as a multiset) in b?
bool altKume(std::vector<Atama> a, std::vector<Atama> b) {
    a = sirali(std::move(a));
    b = sirali(std::move(b));
    return std::includes(b.begin(), b.end(), a.begin(), a.end(),
                         [](const Atama& x, const Atama& y) { return anahtar(x) < anahtar(y); });
}

// The changed workplace is read by the audit and survives the file format: written, read
// back and written again gives the same bytes, the same schedules and the same findings.
void gecerliKalir(const Isletme& is) {
    for (const auto& [ay, c] : is.cizelgeler)
        for (const auto& a : c.atamalar) {
            EXPECT_TRUE(gunNoCoz(a.g).has_value()) << a.g;
            EXPECT_FALSE(a.p.empty());
            if (a.v.empty()) {
                EXPECT_TRUE(a.e && a.n.empty()) << kutu(a);
            }
        }
    const std::string bayt = isletmeDosyasi(is);
    const Isletme geri = isletmeDosyasiOku(bayt);
    EXPECT_EQ(isletmeDosyasi(geri), bayt);
    EXPECT_EQ(geri.cizelgeler, is.cizelgeler);
    EXPECT_EQ(geri.izinler, is.izinler);
    for (const auto& [ay, c] : is.cizelgeler) EXPECT_EQ(cizelgeDenetle(geri, ay), cizelgeDenetle(is, ay));
}

// Cells of the findings of these kinds.
std::set<std::string> bulgular(const Isletme& is, const std::string& ay,
                               std::initializer_list<std::string_view> turler) {
    std::set<std::string> s;
    for (const auto& u : cizelgeDenetle(is, ay))
        if (std::find(turler.begin(), turler.end(), u.tur) != turler.end())
            s.insert(u.kutular.begin(), u.kutular.end());
    return s;
}

// Runs 12 random swaps per seed on one workplace, so each swap acts on the results of the earlier
// ones, and validity is checked only once after all of them.
TEST(DuzenlemeOzellikleri, Takas) {
    for (std::uint64_t t = 1; t <= tohumSayisi; ++t) {
        SCOPED_TRACE("tohum " + std::to_string(t));
        Isletme is = uretec::rastgeleIsletme(t, ayar());
        Rastgele r(t);
        const std::string ay = "2026-03";
        // The swaps accumulate on one workplace, so a fault from an early swap can surface in
        // later checks or in the final gecerliKalir call.
        for (int i = 0; i < 12; ++i) {
            const auto& kisiler = is.personel;
            auto rastgeleKutu = [&] {
                return Kutu{gunYazisi(*ayIlkGunNo(ay) + static_cast<int>(r.sayi(31))),
                            kisiler[r.sayi(kisiler.size())].id};
            };
            // On rounds 0, 4 and 8, b takes a's day with a random person, so same-day swaps are
            // always tried; a and b can also come out equal, which must then be a no-op.
            const Kutu a = rastgeleKutu(), b = i % 4 == 0 ? Kutu{a.gun, kisiler[r.sayi(kisiler.size())].id}
                                                       : rastgeleKutu();
            auto& liste = is.cizelgeler.at(ay).atamalar;
            const auto icinde = [](const Kutu& k) {
                return [k](const Atama& x) { return x.g == k.gun && x.p == k.kisi; };
            };
            // The contents of both cells are captured before the swap, so the test can later check
            // that they crossed over.
            const auto A = suzulmus(liste, icinde(a)), B = suzulmus(liste, icinde(b));
            // Each reported problem must name one of the two cells and carry a message; the swap
            // runs whatever the list holds.
            const auto sorunlar = takasSorunlari(is, ay, a, b);
            for (const auto& [k, m] : sorunlar) {
                EXPECT_TRUE(k == a || k == b);
                EXPECT_FALSE(m.empty());
            }
            // A copy is needed because liste is a reference into is and is overwritten by the swap
            // result.
            const auto once = liste;
            liste = takasla(once, a, b);
            // Swapping a cell with itself must leave the list identical, element for element and
            // in order.
            if (a == b) {
                EXPECT_EQ(liste, once);
                continue;
            }
            const auto disarida = [&](const Atama& x) { return !icinde(a)(x) && !icinde(b)(x); };
            // Entries outside both cells must be unchanged and keep their relative order, since
            // suzulmus preserves order and vectors compare element-wise.
            EXPECT_EQ(suzulmus(liste, disarida), suzulmus(once, disarida));
            // The contents crossed over, everything in the two cells is set by hand.
            auto gorevler = [](const std::vector<Atama>& l) {
                std::vector<std::pair<std::string, std::string>> g;
                for (const auto& x : l)
                    if (!x.v.empty()) g.emplace_back(x.n, x.v);
                return g;
            };
            EXPECT_EQ(gorevler(suzulmus(liste, icinde(a))), gorevler(B));
            EXPECT_EQ(gorevler(suzulmus(liste, icinde(b))), gorevler(A));
            for (const auto& x : liste)
                if (!disarida(x)) {
                    EXPECT_TRUE(x.e);
                }
        }
        gecerliKalir(is);
    }
}

TEST(DuzenlemeOzellikleri, Gelmedi) {
    for (std::uint64_t t = 1; t <= tohumSayisi; ++t) {
        SCOPED_TRACE("tohum " + std::to_string(t));
        Isletme is = uretec::rastgeleIsletme(t, ayar());
        // The seed is offset by 100 so this test draws a different stream from the other tests for
        // the same generated workplace.
        Rastgele r(t + 100);
        const std::string ay = "2026-03";
        for (int i = 0; i < 3; ++i) {
            const auto& liste = is.cizelgeler.at(ay).atamalar;
            // Duties near the month's end too, so that the absence runs into April.
            std::vector<Atama> gorevler;
            for (const auto& a : liste)
                if (!a.v.empty() && (i != 0 || a.g >= "2026-03-27")) gorevler.push_back(a);
            // ASSERT ends this seed's rounds if no duty passed the filter, because indexing an
            // empty vector would be undefined.
            ASSERT_FALSE(gorevler.empty());
            const Atama gorev = gorevler[r.sayi(gorevler.size())];
            // The absence lasts 1 to 6 days, and refilling is requested when the draw is nonzero.
            const int n = 1 + static_cast<int>(r.sayi(6));
            const bool doldur = r.sayi(3) != 0;
            std::optional<std::string> yerine;
            // Each candidate must differ from the absent person and be able to work on the duty's
            // day.
            const auto adaylar = yerineKimler(is, gorev.g, gorev.n, gorev.v, gorev.p);
            for (const auto& a : adaylar) {
                EXPECT_NE(a.personel.id, gorev.p);
                EXPECT_TRUE(a.personel.calisir(gorev.g));
            }
            // A replacement is taken only if the first candidate has no obstacles, and then only
            // on a coin flip, so both paths run.
            if (!adaylar.empty() && adaylar.front().engeller.empty() && r.sayi(2))
                yerine = adaylar.front().personel.id;

            // The whole workplace is copied because the absence can reach into another month, and
            // all months are compared afterwards.
            const Isletme once = is;
            const GelmediSonucu s = gelmediKaydet(is, doldur, gorev, n, IzinTuru::rapor, yerine);
            const int D = *gunNoCoz(gorev.g);
            // gunler holds the absent days D through D+n-1; for example, D=10 and n=3 gives days
            // 10, 11 and 12.
            std::set<std::string> gunler;
            for (int k = 0; k < n; ++k) gunler.insert(gunYazisi(D + k));

            ASSERT_EQ(is.izinler.size(), once.izinler.size() + 1);
            EXPECT_EQ(is.izinler.back().baslangic, gorev.g);
            EXPECT_EQ(is.izinler.back().bitis, gunYazisi(D + n - 1));
            int eklenen = 0;
            for (const auto& [a, c] : is.cizelgeler) {
                const auto eskiIt = once.cizelgeler.find(a);
                // A month that did not exist before the edit is compared against an empty list.
                const std::vector<Atama> eski = eskiIt == once.cizelgeler.end() ? std::vector<Atama>{}
                                                                                : eskiIt->second.atamalar;
                // The absent person must have no entries on any absent day in any month.
                for (const auto& x : c.atamalar) EXPECT_FALSE(x.p == gorev.p && gunler.contains(x.g)) << kutu(x);
                // Nothing else was lost.
                EXPECT_TRUE(altKume(suzulmus(eski, [&](const Atama& x) {
                                        return !(x.p == gorev.p && gunler.contains(x.g)) &&
                                               !(yerine && x.p == *yerine && x.g == gorev.g && x.v.empty());
                                    }),
                                    c.atamalar));
                // What the refill added lies on the later days of the absence.
                std::vector<Atama> yeni = sirali(c.atamalar), kalan = sirali(eski), fark;
                std::set_difference(yeni.begin(), yeni.end(), kalan.begin(), kalan.end(),
                                    std::back_inserter(fark),
                                    [](const Atama& x, const Atama& y) { return anahtar(x) < anahtar(y); });
                for (const auto& x : fark) {
                    // The replacement's own duty with e set is expected, so it is not counted as a
                    // refill.
                    if (yerine && x == Atama{gorev.g, gorev.n, gorev.v, *yerine, true}) continue;
                    // Any other new entry must come from refilling: doldur is set, the entry falls
                    // on an absent day after the first, and its e is false.
                    EXPECT_TRUE(doldur && gunler.contains(x.g) && x.g != gorev.g && !x.e) << kutu(x);
                    ++eklenen;
                }
                // The audit must not flag the absent person as izinli on any of the absent days.
                const auto izinli = bulgular(is, a, {"izinli"});
                for (const auto& g : gunler) EXPECT_FALSE(izinli.contains(gorev.p + "|" + g));
            }
            // The reported refill count must equal the refill entries found across all months.
            EXPECT_EQ(s.doldurulan, eklenen);
            if (yerine) {
                EXPECT_EQ(std::count(is.cizelgeler.at(ay).atamalar.begin(), is.cizelgeler.at(ay).atamalar.end(),
                                     Atama{gorev.g, gorev.n, gorev.v, *yerine, true}),
                          1);
            }
        }
        gecerliKalir(is);
    }
}

// These are the only uymamaNedeni reasons an entry with e set may keep after ayiDuzelt; any other
// reason fails AyiDuzelt.
bool elleKalabilir(const std::string& n) {
    return n == "bu noktada çalışmıyor" || n == "o gün çalışamıyor" ||
           n == "kısmi süreli haftalık sınırı aşılıyor";
}

TEST(DuzenlemeOzellikleri, AyiDuzelt) {
    for (std::uint64_t t = 1; t <= tohumSayisi; ++t) {
        SCOPED_TRACE("tohum " + std::to_string(t));
        Isletme is = uretec::rastgeleIsletme(t, ayar());
        Rastgele r(t + 200);
        const std::string ay = "2026-03";
        // On every third seed the start day lies before the month, so the whole month is in range;
        // other seeds start on a random day of the month.
        const std::string bas = t % 3 == 0 ? "2026-02-10" : gunYazisi(*ayIlkGunNo(ay) + static_cast<int>(r.sayi(31)));
        // Refilling is off for seeds 1 and 5, where t % 4 == 1.
        const bool doldur = t % 4 != 1;
        const Isletme once = is;
        const UydurSonucu s = ayiDuzelt(is, ay, bas, doldur);
        SCOPED_TRACE("baslangic " + bas);

        const auto& yeni = is.cizelgeler.at(ay).atamalar;
        const auto& eski = once.cizelgeler.at(ay).atamalar;
        // Size bookkeeping: for example, 300 entries with 12 removed and 5 refilled must leave
        // 293.
        EXPECT_EQ(static_cast<int>(yeni.size()), static_cast<int>(eski.size()) - s.kaldirilan + s.doldurulan);
        EXPECT_GT(s.kaldirilan, 0);
        if (!doldur) {
            EXPECT_EQ(s.doldurulan, 0);
        }
        // Other months and earlier days stay as they were.
        for (const auto& [a, c] : is.cizelgeler)
            if (a != ay) {
                EXPECT_EQ(c, once.cizelgeler.at(a));
            }
        auto oncesi = [&](const Atama& x) { return x.g < bas; };
        // Entries before the start day must be kept as a multiset, so both sides are sorted first
        // and reordering is allowed.
        EXPECT_EQ(sirali(suzulmus(yeni, oncesi)), sirali(suzulmus(eski, oncesi)));

        std::map<std::tuple<std::string, std::string, std::string>, std::pair<int, int>> gruplar;  // (all, by hand)
        for (const auto& x : yeni) {
            // Entries with an empty v and entries before the start day are not checked.
            if (x.v.empty() || x.g < bas) continue;
            const auto n = uymamaNedeni(is, x);
            // From the start day on, an entry that still fails uymamaNedeni must have e set and a
            // reason accepted by elleKalabilir.
            EXPECT_TRUE(!n || (x.e && elleKalabilir(*n))) << kutu(x) << ": " << n.value_or("");
            auto& g = gruplar[{x.g, x.n, x.v}];
            ++g.first;
            // The bool adds 0 or 1 to the count of entries with e set.
            g.second += x.e;
        }
        for (const auto& [k, g] : gruplar) {
            const auto& [gun, n, v] = k;
            const Nokta* nokta = is.nokta(n);
            // Groups whose point is unknown or closed on that day have no requirement to check.
            if (!nokta || !nokta->acik(*tarihCoz(gun))) continue;
            // A group may exceed the point's requirement only up to its number of entries with e
            // set; for example, a requirement of 2 with 3 such entries allows 3.
            EXPECT_LE(g.first, std::max(nokta->gereken(v, *tarihCoz(gun)), g.second)) << gun << " " << n << " " << v;
        }
        // Findings of these four kinds must lie before the start day; the text after the bar in a
        // cell is its day.
        for (const auto& k : bulgular(is, ay, {"izinli", "ayrildi", "baslamadi", "gece"}))
            EXPECT_LT(k.substr(k.find('|') + 1), bas) << k;
        gecerliKalir(is);
    }
}

TEST(DuzenlemeOzellikleri, GorevleriKaldirVeDoldur) {
    for (std::uint64_t t = 1; t <= tohumSayisi; ++t) {
        SCOPED_TRACE("tohum " + std::to_string(t));
        Isletme is = uretec::rastgeleIsletme(t, ayar());
        int denenen = 0;
        // The ids are copied first so the loop does not walk is.personel while is is being edited.
        std::vector<std::string> kisiler;
        for (const auto& p : is.personel) kisiler.push_back(p.id);
        for (const auto& p : kisiler) {
            const auto gorevler = uymayanGorevler(is, "2026-01-01", p);
            if (gorevler.empty()) continue;
            ++denenen;
            std::size_t onceSayi = 0, sonraSayi = 0;
            for (const auto& [a, c] : is.cizelgeler) onceSayi += c.atamalar.size();
            // Refilling alternates: it is on for the 1st and 3rd person tried, off for the 2nd and
            // 4th.
            const UydurSonucu s = gorevleriKaldirVeDoldur(is, gorevler, denenen % 2 == 1);
            for (const auto& [a, c] : is.cizelgeler) sonraSayi += c.atamalar.size();
            EXPECT_EQ(s.kaldirilan, static_cast<int>(gorevler.size()));
            // The total over all months drops by the removed duties and grows by the refilled
            // ones.
            EXPECT_EQ(sonraSayi, onceSayi - gorevler.size() + static_cast<std::size_t>(s.doldurulan));
            EXPECT_TRUE(uymayanGorevler(is, "2026-01-01", p).empty()) << p;
            // At most four people with nonconforming duties are tried per seed.
            if (denenen == 4) break;
        }
        EXPECT_GT(denenen, 0);
        gecerliKalir(is);
    }
}

TEST(DuzenlemeOzellikleri, GecenAydanKopyala) {
    for (std::uint64_t t = 1; t <= tohumSayisi; ++t) {
        SCOPED_TRACE("tohum " + std::to_string(t));
        auto a = ayar();
        a.mevcutAy = false;
        a.bosIsaret = 0;
        a.sonrakiAy = false;
        Isletme is = uretec::rastgeleIsletme(t, a);
        // The preferences are read before copying; they are keyed by cell, with n and v joined by
        // a bar as the value.
        const auto tercih = detail::gecenAyinTercihleri(is, a.ay);
        const auto r = gecenAydanKopyala(is, a.ay);
        ASSERT_TRUE(r && tercih);
        EXPECT_EQ(r->tercihSayisi, static_cast<int>(tercih->size()));
        int tutan = 0;
        for (const auto& x : r->cizelge.atamalar)
            if (const auto it = tercih->find(kutu(x)); it != tercih->end() && it->second == x.n + "|" + x.v) ++tutan;
        EXPECT_EQ(r->tutanTercih, tutan);
        // From the 29th on the month repeats its own first days.
        const int ilk = *ayIlkGunNo(a.ay);
        for (const auto& p : is.personel)
            for (int g = 28; g < ayGunSayisi(a.ay); ++g) {
                const auto bu = tercih->find(p.id + "|" + gunYazisi(ilk + g));
                const auto dort = tercih->find(p.id + "|" + gunYazisi(ilk + g - 28));
                ASSERT_EQ(bu == tercih->end(), dort == tercih->end());
                if (bu != tercih->end()) {
                    EXPECT_EQ(bu->second, dort->second);
                }
            }
        // The copied schedule and its desenSirasi are installed before the audit, which reads the
        // workplace.
        is.cizelgeler[a.ay] = r->cizelge;
        is.desenSirasi = r->desenSirasi;
        // Among definite findings, only kind "eksik" is allowed after the copy.
        for (const auto& u : cizelgeDenetle(is, a.ay))
            if (u.kesin) {
                EXPECT_EQ(u.tur, "eksik") << u.baslik;
            }
        gecerliKalir(is);
    }
}

TEST(DuzenlemeOzellikleri, Surum) {
    for (std::uint64_t t = 1; t <= tohumSayisi; ++t) {
        SCOPED_TRACE("tohum " + std::to_string(t));
        Isletme is = uretec::rastgeleIsletme(t, ayar());
        CizelgeSurumu s;
        // The seconds vary with t, so each seed's time and derived id differ.
        s.zaman = tarihSaatYap(Tarih{2026, 3, 5}, 10, 0, static_cast<int>(t));
        s.id = CizelgeSurumu::kimlikYap(s.zaman);
        s.ad = "Sürüm " + std::to_string(t);
        s.cizelge = is.cizelgeler.at("2026-03");
        // Writing to compact JSON text and reading it back must yield an equal version.
        EXPECT_EQ(CizelgeSurumu::fromJson(*jsonOku(jsonSikisik(s.toJson()))), s);

        // The reversed list must count as the same state, with zero cell differences and no
        // changes listed, so these comparisons ignore order.
        std::vector<Atama> karisik = s.cizelge.atamalar;
        std::reverse(karisik.begin(), karisik.end());
        EXPECT_TRUE(ayniHal(s.cizelge.atamalar, karisik));
        EXPECT_EQ(kutuFarki(s.cizelge.atamalar, karisik), 0);
        EXPECT_TRUE(kutuDegisiklikleri(s.cizelge.atamalar, karisik).empty());

        // The version fits the workplace it was taken from, so no duties drop.
        EXPECT_EQ(surumGorevleri(is, s.cizelge).second, 0);
        const std::string silinen = is.personel.front().id;
        const auto kendi = std::count_if(s.cizelge.atamalar.begin(), s.cizelge.atamalar.end(),
                                         [&](const Atama& x) { return x.p == silinen; });
        // After deleting the first person, the dropped count must equal that person's entries in
        // the version.
        is.kisiSil(silinen);
        const auto [kalan, dusen] = surumGorevleri(is, s.cizelge);
        EXPECT_EQ(dusen, kendi);
        // The version's problems are those of its fitted duties in today's workplace.
        Isletme deneme = is;
        deneme.cizelgeler["2026-03"].atamalar = kalan;
        int kesin = 0, diger = 0;
        // Findings are counted separately by their kesin flag.
        for (const auto& u : cizelgeDenetle(deneme, "2026-03")) ++(u.kesin ? kesin : diger);
        EXPECT_EQ(surumUyarilari(is, s), (std::pair<int, int>{kesin, diger}));
    }
}

}  // namespace
