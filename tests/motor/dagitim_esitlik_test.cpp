// The fast distribution must give exactly the months of the plain one written straight
// from the rules, on many random workplaces and with every option, and the same month on
// one thread as on several.
#include <gtest/gtest.h>

#include "motor/dagitim.h"
#include "tests/ortak/uretec.h"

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

struct Durum {
    const char* ad;
    uretec::UretecAyari ayar;
    DagitimSecenekleri secenekler;
};

std::vector<Durum> durumlar() {
    using namespace uretec;
    std::vector<Durum> l;
    UretecAyari temel;
    temel.kisi = 24;
    temel.nokta = 3;
    l.push_back({"düz", temel, {}});

    UretecAyari dort = temel;
    dort.nokta = 5;
    dort.kisi = 40;
    dort.kisitli = 0.5;
    l.push_back({"tek tip ekipler", dort, {}});

    UretecAyari karisik = temel;
    karisik.vardiya = VardiyaSekli::karisik;
    karisik.duzen = "ozel";
    karisik.kismi = 0.4;
    karisik.tur = IsletmeTuru::saglik;
    l.push_back({"karışık vardiyalar", karisik, {}});

    UretecAyari oniki = temel;
    oniki.vardiya = VardiyaSekli::ikiOniki;
    oniki.duzen = "2x12";
    oniki.tur = IsletmeTuru::guvenlik;
    oniki.desenSirasi = true;
    l.push_back({"12 saat", oniki, {}});

    UretecAyari haftalik = temel;
    haftalik.duzen = "3x8-hafta";
    haftalik.ay = "2026-05";  // holidays in the month
    l.push_back({"haftalık düzen, bayram", haftalik, {}});

    UretecAyari mevcut = temel;
    mevcut.mevcutAy = true;
    mevcut.elle = 0.1;
    mevcut.bosIsaret = 6;
    mevcut.sonrakiAy = true;
    mevcut.kismi = 0.3;
    DagitimSecenekleri koru;
    koru.koru = true;
    l.push_back({"koru", mevcut, koru});

    DagitimSecenekleri bas;
    bas.baslangic = "2026-03-12";
    l.push_back({"baslangic", mevcut, bas});

    DagitimSecenekleri bosluk;
    bosluk.yalnizBosluklar = true;
    bosluk.yalnizGunler = std::set<std::string, std::less<>>{"2026-03-03", "2026-03-04", "2026-03-20"};
    bosluk.deneme = 3;
    l.push_back({"boşluklar", mevcut, bosluk});

    DagitimSecenekleri boslukTum;
    boslukTum.yalnizBosluklar = true;
    l.push_back({"boşluklar, bütün ay", mevcut, boslukTum});

    UretecAyari ikiSekiz = temel;
    ikiSekiz.duzen = "2x8";
    ikiSekiz.desenSirasi = true;
    ikiSekiz.yeniBaslayan = 0.2;
    ikiSekiz.ayrilan = 0.1;
    l.push_back({"haftalık 2x8, gelen giden", ikiSekiz, {}});

    UretecAyari onikiYirmidort = oniki;
    onikiYirmidort.duzen = "12/24";
    onikiYirmidort.geceYasak = 0.2;
    onikiYirmidort.geceOnayli = 0.2;
    onikiYirmidort.tur = IsletmeTuru::turizm;
    l.push_back({"12/24, gece yasakları", onikiYirmidort, {}});

    UretecAyari gecBaslayan = mevcut;
    gecBaslayan.yeniBaslayan = 0.3;
    gecBaslayan.nokta = 4;
    gecBaslayan.kisi = 32;
    DagitimSecenekleri basKoru;
    basKoru.baslangic = "2026-03-20";
    basKoru.koru = true;
    l.push_back({"baslangic ve koru", gecBaslayan, basKoru});

    UretecAyari buyuk = dort;
    buyuk.kisi = 70;
    buyuk.nokta = 7;
    buyuk.kismi = 0.15;
    buyuk.sonrakiAy = true;
    buyuk.desenSirasi = true;
    l.push_back({"70 kişi", buyuk, {}});

    return l;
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

TEST(DagitimEsitlik, HizliYolSadeYolunAyiniVerir) {
    for (const auto& d : durumlar()) {
        for (std::uint64_t tohum = 1; tohum <= 8; ++tohum) {
            const Isletme is = uretec::rastgeleIsletme(tohum, d.ayar);
            DagitimSecenekleri s = d.secenekler;
            if (s.deneme == 10) s.deneme = 3;
            const auto sade = ayiDagit(is, d.ayar.ay, s, DagitimAyari{1, true});
            const auto hizli = ayiDagit(is, d.ayar.ay, s, DagitimAyari{2, false});
            ayniOlmali(sade, hizli, std::string(d.ad) + " tohum " + std::to_string(tohum));
        }
    }
}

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
