// A pasted staff list against a workplace: the preview's lines and the people it adds.
#include <gtest/gtest.h>

#include "motor/liste_onizlemesi.h"

namespace {

// Builds a workplace with three posts, one of them with an empty name, and two people, one with
// staff number 101.
Isletme isletme() {
    Isletme i;
    i.id = "i";
    for (const auto& [id, ad] : {std::pair{"kapi", "Ana Kapı"}, std::pair{"depo", "Depo"}, std::pair{"bos", ""}}) {
        Nokta n;
        n.id = id;
        n.ad = ad;
        i.noktalar.push_back(n);
    }
    Personel ayse;
    ayse.id = "a";
    ayse.ad = "Ayşe Demir";
    ayse.sicil = "101";
    Personel can;  // left, without a staff number: still registered
    can.id = "c";
    can.ad = "Can Er";
    can.ayrildi = true;
    i.personel = {ayse, can};
    return i;
}

// Builds a parsed list of n people where odd-numbered people get their number as staff number and
// even ones none, e.g. cozum(2) gives {"Kişi 1","1"} and {"Kişi 2",""}; the phone and post lists
// get one empty entry per person.
ListeCozumu cozum(int n, int atlanan = 0) {
    ListeCozumu c;
    for (int k = 1; k <= n; ++k) {
        c.kisiler.push_back({"Kişi " + std::to_string(k), k % 2 ? std::to_string(k) : ""});
        c.telefonlar.emplace_back();
        c.noktalar.emplace_back();
    }
    c.atlanan = atlanan;
    return c;
}

}  // namespace

// With no people the heading falls back to the given empty-list text, but the already-registered
// count and the notes still appear.
TEST(ListeOnizlemesi, BosListeBosMetniSoyler) {
    ListeCozumu c = cozum(0, 3);
    c.notlar = {"Sıra numarası sütunu alınmadı."};
    const auto m = listeOnizlemesiMetni(c, "Eklenecek kimse yok.");
    EXPECT_EQ(m.baslik, "Eklenecek kimse yok.");
    EXPECT_TRUE(m.etiketler.empty());
    EXPECT_FALSE(m.dahaFazla);
    EXPECT_EQ(m.kayitli, "3 kişi zaten kayıtlı; yeniden eklenmeyecek.");
    EXPECT_EQ(m.notlar, c.notlar);
}

TEST(ListeOnizlemesi, OnIkiEtiketSonrasiSayilir) {
    // 12 fit exactly; 13 adds the count of the rest.
    const auto on2 = listeOnizlemesiMetni(cozum(12), "-");
    EXPECT_EQ(on2.baslik, "12 kişi eklenecek");
    EXPECT_EQ(on2.etiketler.size(), 12u);
    EXPECT_FALSE(on2.dahaFazla);
    // Nothing was skipped, so kayitli holds no text.
    EXPECT_FALSE(on2.kayitli);

    const auto m = listeOnizlemesiMetni(cozum(15), "-");
    EXPECT_EQ(m.baslik, "15 kişi eklenecek");
    ASSERT_EQ(m.etiketler.size(), 12u);
    // A label joins name and staff number with " · "; without a staff number it is the name alone.
    EXPECT_EQ(m.etiketler[0], "Kişi 1 · 1");
    EXPECT_EQ(m.etiketler[1], "Kişi 2");
    EXPECT_EQ(m.dahaFazla, "ve 3 kişi daha");
}

// Ayşe's row matches her staff number and name, and Can's matches his name in another case even
// though he has left; only Bora is new, and the two matches count as skipped.
TEST(ListeOnizlemesi, IsletmedekilerKayitliSayilir) {
    const Isletme i = isletme();
    const auto c = isletmeyeGoreCoz(i, "101\tAyşe Demir\n\tCAN ER\n102\tBora Kaya\n");
    ASSERT_EQ(c.kisiler.size(), 1u);
    EXPECT_EQ(c.kisiler[0], (ListeKisisi{"Bora Kaya", "102"}));
    EXPECT_EQ(c.atlanan, 2);
}

// The header row is recognised, and the post cells are matched by search key: "ana kapi" finds
// "Ana Kapı" and "DEPO" finds "Depo".
TEST(ListeOnizlemesi, NoktaAdiAramaAnahtariylaEslesir) {
    Isletme i = isletme();
    const auto c = isletmeyeGoreCoz(i,
                                    "Ad Soyad\tSicil\tTelefon\tBölüm\n"
                                    "Bora Kaya\t201\t0532 111 22 33\tana kapi\n"
                                    "Deniz Ak\t202\t\tDEPO\n"
                                    "Ece Su\t203\t0533 444 55 66\tMutfak\n"
                                    "Fuat Oz\t204\t\t\n");
    ASSERT_EQ(c.kisiler.size(), 4u);
    // The people are appended in list order, so the new ones start at the old size.
    const std::size_t once = i.personel.size();
    EXPECT_EQ(listeKisileriniEkle(i, c), 4);
    ASSERT_EQ(i.personel.size(), once + 4);
    const Personel& bora = i.personel[once];
    EXPECT_EQ(bora.ad, "Bora Kaya");
    EXPECT_EQ(bora.sicil, "201");
    EXPECT_EQ(bora.telefon, "0532 111 22 33");
    EXPECT_EQ(bora.noktalar, std::vector<std::string>{"kapi"});
    EXPECT_EQ(i.personel[once + 1].noktalar, std::vector<std::string>{"depo"});
    // A post the workplace lacks, and an empty cell (never the post without a name): no limit.
    EXPECT_TRUE(i.personel[once + 2].noktalar.empty());
    EXPECT_TRUE(i.personel[once + 3].noktalar.empty());
    EXPECT_FALSE(i.personel[once + 2].ayrildi);
}

TEST(ListeOnizlemesi, KimliklerCakismaz) {
    // A clock and a random source that stand still give the same identifier every time.
    kimlikKaynagi([] { return std::int64_t{1'700'000'000'000'000}; }, [] { return 7u; });
    Isletme i = isletme();
    // The existing person already holds the identifier the fixed source yields, so the generated
    // ones must still differ from it.
    i.personel[0].id = kimlikUret();
    const auto yeni = listeKisileri(i, cozum(3));
    kimlikKaynagi({}, {});
    std::set<std::string> kimlikler{i.personel[0].id, i.personel[1].id};
    // insert returns false on a repeated identifier, so each new one must differ from both
    // existing ones and from each other.
    for (const Personel& p : yeni) EXPECT_TRUE(kimlikler.insert(p.id).second) << p.id;
}
