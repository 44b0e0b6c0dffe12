// The fast distribution must give exactly the months of the plain one written straight
// from the rules, on many random workplaces and with every option, the tries alone and with
// the improvement after them, and the same month on one thread as on several.
#include <gtest/gtest.h>

#include "motor/dagitim.h"
#include "tests/motor/dagitim_durumlari.h"
#include "tests/ortak/uretec.h"
#include "tests/ortak/yavas_derleme.h"

namespace {

void ayniOlmali(const DagitimSonucu& a, const DagitimSonucu& b, const std::string& baglam) {
    EXPECT_EQ(a.cizelge.ay, b.cizelge.ay) << baglam;
    ASSERT_EQ(a.cizelge.atamalar.size(), b.cizelge.atamalar.size()) << baglam;
    for (std::size_t i = 0; i < a.cizelge.atamalar.size(); ++i)
        ASSERT_EQ(a.cizelge.atamalar[i], b.cizelge.atamalar[i]) << baglam << " sıra " << i;
    EXPECT_EQ(a.eksikler, b.eksikler) << baglam;
    EXPECT_EQ(a.desenSirasi, b.desenSirasi) << baglam;
    EXPECT_EQ(a.tercihSayisi, b.tercihSayisi) << baglam;
    EXPECT_EQ(a.tutanTercih, b.tutanTercih) << baglam;
}

// Wishes drawn from a random current month, some at other posts or shifts.
TercihHaritasi tercihler(const Isletme& is, const std::string& ay, std::uint64_t tohum) {
    Rastgele r(tohum);
    TercihHaritasi t;
    const auto it = is.cizelgeler.find(ay);
    if (it == is.cizelgeler.end()) return t;
    for (const auto& a : it->second.atamalar) {
        if (a.v.empty()) continue;
        const double x = r.birim();
        if (x < 0.6)
            t[a.p + "|" + a.g] = a.n + "|" + a.v;
        else if (x < 0.8)
            t[a.p + "|" + a.g] = "baska|" + a.v;
        else if (x < 0.9)
            t[a.p + "|" + a.g] = a.n + "|yok";
    }
    t["p1|"] = "n0|sabah";
    t["p2|2026-04-01"] = "n0|sabah";
    return t;
}

}  // namespace

// One test per case of workplace and options, with and without the improvement: each runs
// on its own and in parallel with the others (under the sanitizers the whole set is long).
class HizliYol : public testing::TestWithParam<std::tuple<std::size_t, bool>> {};

TEST_P(HizliYol, SadeYolunAyiniVerir) {
    const auto [sira, iyilestirme] = GetParam();
    const DagitimDurumu d = dagitimDurumlari().at(sira);
    // The plain path's improvement is slow under the sanitizers: fewer seeds there.
    const std::uint64_t tohumlar = iyilestirme ? tohumSayisi(d.tohumlar) : d.tohumlar;
    for (std::uint64_t tohum = 1; tohum <= tohumlar; ++tohum) {
        const Isletme is = uretec::rastgeleIsletme(tohum, d.ayar);
        DagitimSecenekleri s = d.secenekler;
        if (s.deneme == 10) s.deneme = 3;
        s.iyilestirme = iyilestirme;
        // One restart where places stay empty (none under the sanitizers, where the plain
        // path is slowest): the restarts' own test runs all of them.
        const int yeniden = yavasDerleme ? 0 : 1;
        const auto sade = ayiDagit(is, d.ayar.ay, s, DagitimAyari{1, true, yeniden});
        const auto hizli = ayiDagit(is, d.ayar.ay, s, DagitimAyari{2, false, yeniden});
        ayniOlmali(sade, hizli,
                   std::string(d.ad) + " tohum " + std::to_string(tohum) + (iyilestirme ? " iyileştirmeli" : ""));
    }
}

INSTANTIATE_TEST_SUITE_P(DagitimEsitlik, HizliYol,
                         testing::Combine(testing::Range<std::size_t>(0, dagitimDurumlari().size()), testing::Bool()));

TEST(DagitimEsitlik, TercihliDagitimdaDaAyni) {
    uretec::UretecAyari a;
    a.kisi = 20;
    a.mevcutAy = true;
    a.bosIsaret = 3;
    for (std::uint64_t tohum = 1; tohum <= 6; ++tohum) {
        const Isletme is = uretec::rastgeleIsletme(tohum, a);
        DagitimSecenekleri s;
        s.tercih = tercihler(is, a.ay, tohum);
        s.deneme = 3;
        if (tohum % 2 == 0) s.koru = true;
        s.iyilestirme = tohum % 3 != 0;
        const auto sade = ayiDagit(is, a.ay, s, DagitimAyari{1, true});
        const auto hizli = ayiDagit(is, a.ay, s, DagitimAyari{0, false});
        ayniOlmali(sade, hizli, "tohum " + std::to_string(tohum));
        EXPECT_GT(sade.tercihSayisi, 0);
    }
}

TEST(DagitimEsitlik, IplikSayisiSonucuDegistirmez) {
    uretec::UretecAyari a;
    a.kisi = 120;
    a.nokta = 6;
    const Isletme is = uretec::rastgeleIsletme(42, a);
    DagitimSecenekleri s;
    s.deneme = 7;
    const auto bir = ayiDagit(is, a.ay, s, DagitimAyari{1, false});
    for (int t : {2, 3, 7, 16}) ayniOlmali(bir, ayiDagit(is, a.ay, s, DagitimAyari{t, false}), std::to_string(t) + " iplik");
}
