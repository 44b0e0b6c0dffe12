// Ready-made layouts, rotation cycles and building a workplace from a layout.
#include <gtest/gtest.h>

#include <set>

#include "motor/cizelge.h"
#include "motor/duzenler.h"

namespace {

// Builds a shift with only its id, start and duration set; the other fields keep their defaults.
Vardiya vardiya(std::string id, int bas, int sure) {
    Vardiya v;
    v.id = std::move(id);
    v.baslangic = bas;
    v.sure = sure;
    return v;
}

SayiTablosu ihtiyac(std::initializer_list<std::pair<const char*, int>> l) {
    SayiTablosu t;
    for (const auto& [k, v] : l) t.koy(k, v);
    return t;
}

// Three eight-hour shifts starting at minutes 480, 960 and 0, shared by the rotation tests.
const std::vector<Vardiya> ucSekiz{vardiya("sabah", 480, 480), vardiya("aksam", 960, 480), vardiya("gece", 0, 480)};

}  // namespace

TEST(HazirDuzen, SekizDuzenSirasiylaVeSonuncusuYedek) {
    std::vector<std::string> idler;
    for (const auto& d : hazirDuzenler()) idler.push_back(d.id);
    // The order of layouts matters; an unknown or empty id falls back to the last one, "ozel".
    EXPECT_EQ(idler, (std::vector<std::string>{"3x8", "2x12", "12/24", "24/48", "3x8-hafta", "2x8", "gunduz", "ozel"}));
    EXPECT_EQ(hazirDuzen("yok").id, "ozel");
    EXPECT_EQ(hazirDuzen("").id, "ozel");
    EXPECT_EQ(hazirDuzen("2x12").ad, "İki vardiya, 12 saat");
}

TEST(HazirDuzen, HerDuzenTutarli) {
    for (const auto& d : hazirDuzenler()) {
        SCOPED_TRACE(d.id);
        EXPECT_FALSE(d.ad.empty());
        EXPECT_FALSE(d.aciklama.empty());
        EXPECT_FALSE(d.desenYazisi.empty());
        ASSERT_FALSE(d.vardiyalar.empty());
        EXPECT_FALSE(d.gunler.bos());
        std::set<std::string> idler;
        for (const auto& v : d.vardiyalar) {
            // insert().second is false when an id repeats within a layout.
            EXPECT_TRUE(idler.insert(v.id).second);
            // Start is a minute of the day, 0 to 1439; duration is 1 to 1440 minutes; the break
            // must be shorter than the duration.
            EXPECT_GE(v.baslangic, 0);
            EXPECT_LT(v.baslangic, 1440);
            EXPECT_GE(v.sure, 1);
            EXPECT_LE(v.sure, 1440);
            EXPECT_LT(v.mola, v.sure);
        }
        // Every pattern entry is a day off or one of the layout's own shifts, and the cycle
        // never asks for two shifts without 11 hours of rest or for 7 days in a row.
        const Donusum& desen = d.desen;
        for (const auto& x : desen) EXPECT_TRUE(x.empty() || idler.contains(x)) << x;
        // The rest and run checks are skipped for weekly layouts and for empty patterns.
        if (!desen.empty() && !d.haftalik) {
            for (std::size_t i = 0; i < desen.size(); ++i) {
                const auto& a = desen[i];
                // The index wraps, so the last entry is checked against the first, as the cycle
                // repeats.
                const auto& b = desen[(i + 1) % desen.size()];
                if (a.empty() || b.empty()) continue;
                const Vardiya* va = nullptr;
                const Vardiya* vb = nullptr;
                for (const auto& v : d.vardiyalar) {
                    if (v.id == a) va = &v;
                    if (v.id == b) vb = &v;
                }
                // Rest from the end of a to the start of b the next day: sabah→aksam gives
                // 960-480-480+1440 = 1440, while aksam→gece gives 0-960-480+1440 = 0, so
                // aksam→gece needs a day off between them.
                EXPECT_GE(vb->baslangic - va->baslangic - va->sure + 1440, 660) << a << "→" << b;
            }
            // No run of working days in the cycle may be longer than 6.
            for (const auto& r : diziler(desen)) EXPECT_LE(r.uzunluk, 6);
        }
    }
}

TEST(HazirDuzen, IlkDortDuzenYazildigiGibi) {
    const auto& uc = hazirDuzen("3x8");
    EXPECT_EQ(uc.desen, (Donusum{"sabah", "sabah", "aksam", "aksam", "", "gece", "gece", ""}));
    EXPECT_EQ(uc.vardiyalar[2].kisa, "G");
    EXPECT_EQ(uc.vardiyalar[2].baslangic, 0);
    EXPECT_EQ(uc.vardiyalar[0].mola, 30);
    EXPECT_TRUE(uc.gunler.tam());
    const auto& iki = hazirDuzen("2x12");
    EXPECT_EQ(iki.desen, (Donusum{"gunduz", "gunduz", "gece", "gece", "", "", "", ""}));
    EXPECT_EQ(iki.vardiyalar[0].kisa, "Gü");
    EXPECT_EQ(iki.vardiyalar[1].mola, 60);
    const auto& oniki = hazirDuzen("12/24");
    EXPECT_EQ(oniki.desen, (Donusum{"gunduz", "gece", ""}));
    EXPECT_EQ(oniki.vardiyalar, iki.vardiyalar);
    const auto& yirmidort = hazirDuzen("24/48");
    ASSERT_EQ(yirmidort.vardiyalar.size(), 1u);
    EXPECT_EQ(yirmidort.vardiyalar[0].id, "tam");
    EXPECT_EQ(yirmidort.vardiyalar[0].ad, "Tam gün");
    EXPECT_EQ(yirmidort.vardiyalar[0].baslangic, 480);
    EXPECT_EQ(yirmidort.vardiyalar[0].sure, 1440);
    EXPECT_EQ(yirmidort.desen, (Donusum{"tam", "", ""}));
    EXPECT_TRUE(hazirDuzen("3x8-hafta").haftalik);
    EXPECT_TRUE(hazirDuzen("2x8").haftalik);
    EXPECT_EQ(hazirDuzen("2x8").gunler, GunKumesi{0x1f});
    EXPECT_EQ(hazirDuzen("3x8-hafta").gunler, GunKumesi{0x3f});
    // The gunduz shift lasts 480 minutes once its break is taken off.
    EXPECT_EQ(hazirDuzen("gunduz").vardiyalar[0].sure - hazirDuzen("gunduz").vardiyalar[0].mola, 480);
}

TEST(HazirDuzen, UyariSektoreGore) {
    const auto& iki = hazirDuzen("2x12");
    EXPECT_FALSE(iki.uyariFor(IsletmeTuru::saglik));
    EXPECT_FALSE(iki.uyariFor(IsletmeTuru::guvenlik));
    EXPECT_FALSE(iki.uyariFor(IsletmeTuru::turizm));
    ASSERT_TRUE(iki.uyariFor(IsletmeTuru::uretim));
    EXPECT_EQ(*iki.uyariFor(IsletmeTuru::uretim), *iki.uyari);
    // Without the sector exception the warning is shown everywhere.
    EXPECT_TRUE(hazirDuzen("12/24").uyariFor(IsletmeTuru::saglik));
    EXPECT_FALSE(hazirDuzen("3x8").uyariFor(IsletmeTuru::uretim));
}

TEST(Desen, YerSirasiYayar) {
    // For 8 slots the order visits 0, then 4, then 2 and 6, then the rest.
    EXPECT_EQ(desenYerSirasi(8), (std::vector<int>{0, 4, 2, 6, 1, 3, 5, 7}));
    EXPECT_EQ(desenYerSirasi(6), (std::vector<int>{0, 3, 1, 2, 4, 5}));
    EXPECT_EQ(desenYerSirasi(4), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(desenYerSirasi(1), (std::vector<int>{0}));
    EXPECT_TRUE(desenYerSirasi(0).empty());
}

TEST(Desen, IndeksNegatifGunlerdeDeGecerli) {
    // 2023-12-31 is day -1: the cycle runs on backwards without a jump.
    EXPECT_EQ(desenIndeksi(0, -1, 8, false), 7);
    // The index is (start + day) taken modulo the length, never negative: 3 + (-10) = -7 gives 1,
    // and 2 + 9 = 11 gives 3.
    EXPECT_EQ(desenIndeksi(3, -10, 8, false), 1);
    EXPECT_EQ(desenIndeksi(0, 0, 8, false), 0);
    EXPECT_EQ(desenIndeksi(2, 9, 8, false), 3);
    // Weekly cycles advance on Mondays, before 2024 too.
    EXPECT_EQ(desenIndeksi(0, 6, 3, true), 0);
    EXPECT_EQ(desenIndeksi(0, 7, 3, true), 1);
    EXPECT_EQ(desenIndeksi(0, -1, 3, true), 2);
    // Weekly: the week number is rounded down before the modulo, so days -1 to -7 fall in week -1,
    // giving 2, and day -8 falls in week -2, giving 1.
    EXPECT_EQ(desenIndeksi(0, -7, 3, true), 2);
    EXPECT_EQ(desenIndeksi(0, -8, 3, true), 1);
}

TEST(Desen, Diziler) {
    EXPECT_EQ(diziler(Donusum{"a", "a", "b"}), (std::vector<Dizi>{{0, 3}}));
    // Runs wrap around the cycle: the run starting at 5 has length 2 because it continues into
    // index 0.
    EXPECT_EQ(diziler(Donusum{"a", "", "b", "b", "", "c"}), (std::vector<Dizi>{{2, 2}, {5, 2}}));
    EXPECT_EQ(diziler(Donusum{"", "", ""}), std::vector<Dizi>{});
}

TEST(Donusum, UcVardiyaOrnekleri) {
    const auto ih = ihtiyac({{"sabah", 2}, {"aksam", 2}, {"gece", 2}});
    EXPECT_FALSE(donusumUret(ucSekiz, ih, 6));  // evening to night needs a day off
    EXPECT_EQ(donusumUret(ucSekiz, ih, 7), (Donusum{"sabah", "sabah", "aksam", "aksam", "", "gece", "gece"}));
    EXPECT_EQ(donusumUret(ucSekiz, ih, 8), (Donusum{"sabah", "sabah", "aksam", "aksam", "", "gece", "gece", ""}));
    EXPECT_FALSE(donusumUret(ucSekiz, ih, 5));
    // An empty requirement table yields no cycle.
    EXPECT_FALSE(donusumUret(ucSekiz, SayiTablosu{}, 5));
}

TEST(Donusum, OnikiSaat) {
    const std::vector<Vardiya> v{vardiya("gunduz", 480, 720), vardiya("gece", 1200, 720)};
    EXPECT_EQ(donusumUret(v, ihtiyac({{"gunduz", 1}, {"gece", 1}}), 4), (Donusum{"gunduz", "gece", "", ""}));
    // In a 2-day cycle gece wraps back to gunduz: 480-1200-720+1440 = 0 minutes of rest, which is
    // too little.
    EXPECT_FALSE(donusumUret(v, ihtiyac({{"gunduz", 1}, {"gece", 1}}), 2));
}

TEST(Donusum, UzunDizilerBolunur) {
    const std::vector<Vardiya> v{vardiya("s", 480, 480)};
    // Six mornings and a spare day: the run is split in the middle.
    EXPECT_EQ(donusumUret(v, ihtiyac({{"s", 6}}), 7), (Donusum{"s", "s", "s", "", "s", "s", "s"}));
    // A group with no spare day cannot rest.
    EXPECT_FALSE(donusumUret(v, ihtiyac({{"s", 7}}), 7));
    // Spare days beyond what the runs need go to the end.
    EXPECT_EQ(donusumUret(v, ihtiyac({{"s", 1}}), 3), (Donusum{"s", "", ""}));
    // Shifts that start before 04.00 close the day: the night comes after the evening.
    const std::vector<Vardiya> w{vardiya("gece", 0, 480), vardiya("sabah", 480, 480)};
    const auto d = donusumUret(w, ihtiyac({{"gece", 1}, {"sabah", 1}}), 4);
    ASSERT_TRUE(d);
    // gece starts at minute 0, so it is ordered after sabah and the cycle begins with sabah.
    EXPECT_EQ(d->front(), "sabah");
}

TEST(YeniIsletme, KatmanlardanIsletme) {
    const TarihSaat an = tarihSaatYap(Tarih{2026, 3, 10}, 9, 30);
    Nokta n;
    n.id = "genel";
    const auto& d = hazirDuzen("3x8");
    // The name is trimmed, and both timestamps are set to the given moment.
    Isletme is = yeniIsletme("  Deneme  ", IsletmeTuru::guvenlik, {n}, {"Ali Veli", "Ayşe Kaya"}, "3x8", d.vardiyalar, an);
    EXPECT_EQ(is.ad, "Deneme");
    EXPECT_EQ(is.tur, IsletmeTuru::guvenlik);
    EXPECT_EQ(is.duzen, "3x8");
    EXPECT_EQ(is.vardiyalar, d.vardiyalar);
    ASSERT_EQ(is.noktalar.size(), 1u);
    ASSERT_EQ(is.personel.size(), 2u);
    EXPECT_EQ(is.personel[1].ad, "Ayşe Kaya");
    EXPECT_NE(is.personel[0].id, is.personel[1].id);
    EXPECT_FALSE(is.id.empty());
    EXPECT_EQ(is.olusturma, an);
    EXPECT_EQ(is.guncelleme, an);
    // A blank name falls back to a default name.
    EXPECT_EQ(yeniIsletme(" \t", IsletmeTuru::diger, {}, {}, "ozel", {}).ad, "İşletmem");
}
