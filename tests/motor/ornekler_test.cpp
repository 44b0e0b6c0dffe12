// The sample workplaces.
#include <gtest/gtest.h>

#include "motor/cizelge.h"
#include "motor/dagitim.h"
#include "motor/ornekler.h"

namespace {

// Turns a date into a creation moment with fixed other parts, so every sample is built at a known
// time.
TarihSaat an(int yil, int ay, int gun) { return tarihSaatYap(Tarih{yil, ay, gun}, 10, 15); }

// Throws when the leave is absent, so a missing sample leave fails the test instead of reading a
// wrong object.
const Izin& izin(const Isletme& is, std::string_view id) {
    for (const auto& i : is.izinler)
        if (i.id == id) return i;
    throw std::runtime_error("izin yok");
}

// The second workplace with the first one's identifiers, to compare contents.
Isletme kimlikleriEsitle(Isletme b, const Isletme& a) {
    // People are paired by index, and a must have at least as many people as b. Each leave of b's
    // i-th person is redirected before that person's identifier is overwritten, since the leave
    // loop compares against b's old identifier.
    b.id = a.id;
    for (std::size_t i = 0; i < b.personel.size(); ++i) {
        for (auto& iz : b.izinler)
            if (iz.personel == b.personel[i].id) iz.personel = a.personel[i].id;
        b.personel[i].id = a.personel[i].id;
    }
    return b;
}

}  // namespace

// The three samples come in a fixed order, and each keeps the given moment as its creation time.
TEST(Ornekler, SecenekListesi) {
    const auto& l = ornekSecenekleri();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].ad, "Güvenlik ve lojistik");
    EXPECT_EQ(l[1].ad, "Fabrika");
    EXPECT_EQ(l[2].ad, "Huzurevi");
    EXPECT_EQ(l[1].aciklama, "Üç vardiya · hafta sonu daha az kişi, resmî tatilde kapalı bölümler · 34 kişi");
    const std::vector<std::pair<std::string, std::size_t>> beklenen{
        {"Örnek Güvenlik ve Lojistik", 14}, {"Örnek Fabrika", 34}, {"Örnek Huzurevi", 18}};
    for (std::size_t i = 0; i < l.size(); ++i) {
        const Isletme is = l[i].olustur(an(2026, 3, 10));
        EXPECT_EQ(is.ad, beklenen[i].first);
        EXPECT_EQ(is.personel.size(), beklenen[i].second);
        EXPECT_EQ(is.olusturma, an(2026, 3, 10));
    }
}

// Opening a sample twice gives new workplace and person identifiers, but once those are aligned
// everything else, leave identifiers included, must be equal.
TEST(Ornekler, IkiKezAcilincaAyniIcerikFarkliKimlik) {
    for (const auto& s : ornekSecenekleri()) {
        const Isletme a = s.olustur(an(2026, 3, 10));
        const Isletme b = s.olustur(an(2026, 3, 10));
        EXPECT_NE(a.id, b.id);
        EXPECT_NE(a.personel[0].id, b.personel[0].id);
        EXPECT_EQ(kimlikleriEsitle(b, a), a) << s.ad;
    }
}

// The index-based expectations depend on the order in which the sample lists its people.
TEST(Ornekler, GuvenlikAyarlari) {
    const Isletme is = ornekIsletme(an(2026, 3, 10));
    EXPECT_EQ(is.tur, IsletmeTuru::guvenlik);
    EXPECT_EQ(is.duzen, "3x8");
    EXPECT_EQ(is.vardiyalar.size(), 3u);
    ASSERT_EQ(is.noktalar.size(), 2u);
    EXPECT_EQ(is.noktalar[0].id, "kapi");
    // The need text lists each shift by its short code with its count, joined by " · ".
    EXPECT_EQ(is.noktalar[0].ihtiyacYazisi(is.vardiyalar), "S 2 · A 1 · G 1");
    EXPECT_EQ(is.noktalar[1].gunlerYazisi(), "Pzt, Sal, Çar, Per, Cum");
    EXPECT_EQ(is.personel[0].ad, "Ahmet Yılmaz");
    EXPECT_EQ(is.personel[13].ad, "Derya Aksoy");
    EXPECT_TRUE(is.personel[1].geceCalisamaz);
    EXPECT_EQ(is.personel[1].not_, "Emziriyor");
    EXPECT_EQ(is.personel[3].bosGunler, GunKumesi::listeden({6}));
    EXPECT_EQ(is.personel[5].noktalar, std::vector<std::string>{"depo"});
    EXPECT_EQ(is.personel[7].bosGunler, GunKumesi::listeden({5, 6}));
    EXPECT_TRUE(is.personel[11].geceCalisamaz);
    EXPECT_TRUE(is.personel[13].ayrildi);
    // The last person is marked as left but has no leaving date.
    EXPECT_FALSE(is.personel[13].ayrilis);
    EXPECT_EQ(izin(is, "z1").baslangic, "2026-03-13");
    EXPECT_EQ(izin(is, "z1").bitis, "2026-03-17");
    EXPECT_EQ(izin(is, "z1").personel, is.personel[2].id);
    EXPECT_EQ(izin(is, "z2").not_, "Grip");
    EXPECT_EQ(izin(is, "z2").tur, IzinTuru::rapor);
    EXPECT_EQ(izin(is, "z3").baslangic, "2026-02-26");
    EXPECT_EQ(izin(is, "z3").bitis, "2026-02-28");
}

TEST(Ornekler, FabrikaSicilAdlarVeAyiGecenIzin) {
    // Opened on 30 January: the leaves run into February with their real dates.
    const Isletme is = ornekFabrika(an(2026, 1, 30));
    ASSERT_EQ(is.personel.size(), 34u);
    // Staff numbers run consecutively from 1001 in list order.
    for (std::size_t i = 0; i < is.personel.size(); ++i) EXPECT_EQ(is.personel[i].sicil, std::to_string(1001 + i));
    EXPECT_EQ(is.personel[0].ad, "Ayşe Şahin");
    EXPECT_EQ(is.personel[1].ad, "Murat Aydın");
    EXPECT_EQ(is.personel[5].ad, "Ali Çelik");
    EXPECT_EQ(is.personel[5].tercihVardiya, "sabah");
    EXPECT_EQ(is.personel[14].tatilGunu, 6);
    EXPECT_EQ(is.personel[20].bosGunler, GunKumesi::listeden({2}));
    EXPECT_EQ(is.personel[31].noktalar, (std::vector<std::string>{"depo", "paket"}));
    EXPECT_TRUE(is.personel[9].geceCalisamaz);
    EXPECT_EQ(izin(is, "f1").baslangic, "2026-02-04");
    EXPECT_EQ(izin(is, "f1").bitis, "2026-02-10");
    EXPECT_EQ(izin(is, "f2").baslangic, "2026-01-30");
    EXPECT_EQ(izin(is, "f2").bitis, "2026-02-01");
    const Nokta& hat = is.noktalar[0];
    EXPECT_EQ(hat.tatil, TatilDurumu::haftaSonu);
    // Weekend needs, when the post has them, follow the weekday needs in parentheses.
    EXPECT_EQ(hat.ihtiyacYazisi(is.vardiyalar), "S 5 · A 4 · G 3 (hafta sonu S 2 · A 2 · G 1)");
    EXPECT_EQ(is.noktalar[1].tatil, TatilDurumu::kapali);
    EXPECT_EQ(is.noktalar[1].gunler, GunKumesi{0x3f});
}

TEST(Ornekler, HuzureviOnaylarVeHemsireler) {
    const Isletme is = ornekHuzurevi(an(2026, 3, 10));
    EXPECT_EQ(is.duzen, "2x12");
    EXPECT_EQ(is.tur, IsletmeTuru::saglik);
    EXPECT_EQ(is.personel[0].ad, "Hüseyin Kılıç");
    // Every person except index 11 has night approval, and that same person is marked unable to
    // work nights.
    for (std::size_t i = 0; i < is.personel.size(); ++i) EXPECT_EQ(is.personel[i].geceOnayi, i != 11) << i;
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(is.personel[static_cast<std::size_t>(i)].noktalar, std::vector<std::string>{"hemsire"});
        EXPECT_EQ(is.personel[static_cast<std::size_t>(i)].not_, "Hemşire");
    }
    EXPECT_TRUE(is.personel[11].geceCalisamaz);
    EXPECT_EQ(is.personel[11].not_, "Hamile");
    EXPECT_EQ(izin(is, "h1").baslangic, "2026-03-12");
}

// Each sample's month is distributed twice with the same options, once with default settings and
// once with DagitimAyari{1, true}; both must give identical assignments and leave no gap.
TEST(Ornekler, HerOrnekAyiEksiksizDagitilir) {
    for (const auto& s : ornekSecenekleri()) {
        const Isletme is = s.olustur(an(2026, 3, 10));
        DagitimSecenekleri d;
        d.deneme = 3;
        const auto hizli = ayiDagit(is, "2026-03", d);
        const auto sade = ayiDagit(is, "2026-03", d, DagitimAyari{1, true});
        EXPECT_EQ(hizli.cizelge.atamalar, sade.cizelge.atamalar) << s.ad;
        EXPECT_EQ(hizli.eksikSayisi(), 0) << s.ad;
    }
}
