// Records of the workplace model and their queries.
#include <gtest/gtest.h>

#include "motor/isletme.h"
#include "motor/vardiya.h"

namespace {

// Times are minutes from midnight, so 480 is 08.00 and 1440 is a whole day. The break is left at
// its default.
Vardiya vardiya(std::string id, int baslangic, int sure, std::string ad = "", std::string kisa = "") {
    Vardiya v;
    v.id = std::move(id);
    v.ad = std::move(ad);
    v.kisa = std::move(kisa);
    v.baslangic = baslangic;
    v.sure = sure;
    return v;
}

// Only the id, name and code are set; everything else keeps its default.
Nokta nokta(std::string id, std::string ad, std::string kisa = "") {
    Nokta n;
    n.id = std::move(id);
    n.ad = std::move(ad);
    n.kisa = std::move(kisa);
    return n;
}

}  // namespace

// The night minutes match a window from 20.00 to 06.00. For example, 16.00–24.00 holds 240 night
// minutes, and 03.00–11.00 holds 180. Every row marked as a night shift has more than half its
// length at night, and exactly half (240 of 480) does not count. The time of day is not decided by
// the start alone: the 18.00 start comes out gece.
TEST(Vardiya, GeceDakikasiVeGunZamani) {
    const std::tuple<int, int, int, VardiyaZamani, bool> durumlar[] = {
        // start, length, night minutes, time of day, night shift
        {1200, 720, 600, VardiyaZamani::gece, true},
        {480, 480, 0, VardiyaZamani::sabah, false},
        {960, 480, 240, VardiyaZamani::aksam, false},  // exactly half: not a night shift
        {0, 480, 360, VardiyaZamani::gece, true},
        {180, 480, 180, VardiyaZamani::gece, false},   // starts before 04.00
        {1320, 1440, 600, VardiyaZamani::gece, false}, // 22.00-06.00 and 20.00-22.00 next day
        {240, 480, 120, VardiyaZamani::sabah, false},
        {719, 60, 0, VardiyaZamani::sabah, false},
        {720, 480, 0, VardiyaZamani::aksam, false},
        {1199, 1, 0, VardiyaZamani::aksam, false},
        {1200, 1, 1, VardiyaZamani::gece, true},
        {1080, 720, 600, VardiyaZamani::gece, true},   // 18.00-06.00
        {1380, 1440, 600, VardiyaZamani::gece, false},  // any whole day holds 10 night hours
        {0, 1440, 600, VardiyaZamani::gece, false}};
    // Each failure message prints start+length to show which row failed.
    for (const auto& [bas, sure, gece, zaman, geceVardiyasi] : durumlar) {
        const auto v = vardiya("v", bas, sure);
        EXPECT_EQ(v.geceDakikasi(), gece) << bas << "+" << sure;
        EXPECT_EQ(v.zaman(), zaman) << bas << "+" << sure;
        EXPECT_EQ(v.geceVardiyasi(), geceVardiyasi) << bas << "+" << sure;
    }
}

// The second shift is taken on the next day. Akşam ends at 24.00 and sabah starts at 08.00, so the
// rest is 480. Two gece shifts leave 08.00 to 20.00, which is 720. Gece ends at 08.00 exactly when
// sabah starts, so the rest is 0.
TEST(Vardiya, SaatYazisiVeDinlenme) {
    EXPECT_EQ(vardiya("v", 480, 480).saatYazisi(), "08.00-16.00");
    EXPECT_EQ(vardiya("v", 1200, 720).saatYazisi(), "20.00-08.00");
    EXPECT_EQ(vardiya("v", 0, 1440).saatYazisi(), "00.00-00.00");
    auto v = vardiya("v", 480, 480);
    v.mola = 30;
    EXPECT_EQ(v.netDakika(), 450);
    EXPECT_EQ(aradakiDinlenme(vardiya("a", 960, 480), vardiya("s", 480, 480)), 480);
    EXPECT_EQ(aradakiDinlenme(vardiya("g", 1200, 720), vardiya("g", 1200, 720)), 720);
    EXPECT_EQ(aradakiDinlenme(vardiya("g", 1200, 720), vardiya("s", 480, 480)), 0);
}

// Shifts that cross midnight are grouped in one sentence, listed before the group that starts at
// midnight or in the early hours, whatever the input order. Erken at 04.00 joins the early group,
// and 23.00–01.00 counts as crossing.
TEST(GeceYarisiNotu, GeceYarisiniGecenVeErkenBaslayanlar) {
    EXPECT_EQ(geceYarisiNotu({vardiya("s", 480, 480, "Sabah"), vardiya("a", 960, 480, "Akşam")}), std::nullopt);
    EXPECT_EQ(geceYarisiNotu({}), std::nullopt);
    // Ending exactly at midnight is neither group when it started after 05.00.
    EXPECT_EQ(geceYarisiNotu({vardiya("a", 960, 480, "Akşam")}), std::nullopt);
    EXPECT_EQ(geceYarisiNotu({vardiya("s", 480, 480, "Sabah"), vardiya("g", 1200, 720, "Gece"),
                              vardiya("u", 1440 - 60, 120, "Uzun")}),
              "Gece (20.00-08.00), Uzun (23.00-01.00) kutudaki gün başlar, ertesi gün biter: 5'indeki gece, "
              "5'ini 6'sına bağlayan gecedir.");
    EXPECT_EQ(geceYarisiNotu({vardiya("g", 0, 480, "Gece")}),
              "Gece (00.00-08.00) kutudaki güne gece yarısında başlar: 5'indeki gece, 4'ünü 5'ine bağlayan gecedir.");
    EXPECT_EQ(geceYarisiNotu({vardiya("e", 240, 600, "Erken"), vardiya("g", 1320, 480, "Gece")}),
              "Gece (22.00-06.00) kutudaki gün başlar, ertesi gün biter: 5'indeki gece, 5'ini 6'sına bağlayan "
              "gecedir. Erken (04.00-14.00) kutudaki güne gece yarısında başlar: 5'indeki gece, 4'ünü 5'ine "
              "bağlayan gecedir.");
}

// Every name given by adi reads back to its value. Text that matches no name falls back: "Saglik"
// without ğ gives diger, the empty text gives diger and "haftasonu" gives acik.
TEST(Etiketler, AdlarEtiketlerVeCoz) {
    EXPECT_EQ(etiket(IsletmeTuru::saglik), "Sağlık (hastane, huzurevi)");
    EXPECT_EQ(etiket(IzinTuru::gelmedi), "Habersiz gelmedi");
    EXPECT_EQ(etiket(TatilDurumu::haftaSonu), "Hafta sonu gibi");
    for (auto t : isletmeTurleri) EXPECT_EQ(isletmeTuruCoz(adi(t)), t);
    for (auto t : izinTurleri) EXPECT_EQ(izinTuruCoz(adi(t)), t);
    for (auto t : tatilDurumlari) EXPECT_EQ(tatilDurumuCoz(adi(t)), t);
    EXPECT_EQ(isletmeTuruCoz("Saglik"), IsletmeTuru::diger);
    EXPECT_EQ(izinTuruCoz(""), IzinTuru::diger);
    EXPECT_EQ(tatilDurumuCoz("haftasonu"), TatilDurumu::acik);
    EXPECT_TRUE(istisna(IsletmeTuru::guvenlik));
    EXPECT_TRUE(istisna(IsletmeTuru::turizm));
    EXPECT_FALSE(istisna(IsletmeTuru::uretim));
    EXPECT_FALSE(istisna(IsletmeTuru::magaza));
}

// Day 0 is Monday, so the set 0–4 closes Saturday 2025-03-15, and a closed day needs nobody. A
// holiday closes a post only under kapali, and even then the half day and the eve stay open.
TEST(Nokta, AcikGunlerVeTatiller) {
    auto n = nokta("n", "Ofis");
    n.gunler = GunKumesi::listeden({0, 1, 2, 3, 4});
    n.ihtiyac.koy("s", 2);
    EXPECT_FALSE(n.acik({2025, 3, 15}));  // Saturday
    EXPECT_EQ(n.gereken("s", {2025, 3, 15}), 0);
    EXPECT_TRUE(n.acik({2025, 1, 1}));  // open holidays by default
    n.tatil = TatilDurumu::kapali;
    EXPECT_FALSE(n.acik({2025, 1, 1}));
    EXPECT_TRUE(n.acik({2025, 10, 28}));  // a half day never closes a post
    EXPECT_TRUE(n.acik({2026, 5, 26}));   // nor does a religious eve
    EXPECT_FALSE(n.acik({2026, 5, 27}));
    EXPECT_EQ(n.gereken("s", {2025, 10, 28}), 2);
    EXPECT_TRUE(Nokta::tamGunTatil({2027, 5, 19}));
    EXPECT_FALSE(Nokta::tamGunTatil({2027, 10, 28}));
}

// Without its own weekend table, a weekend needs the weekday counts. Once the table is set, a
// shift missing from it needs 0 at weekends. Under haftaSonu a holiday uses the weekend counts.
TEST(Nokta, GerekenHaftaSonuVeTatil) {
    auto n = nokta("n", "Kapı");
    n.ihtiyac.koy("s", 3);
    n.ihtiyac.koy("g", 1);
    // Without a weekend need, weekends need what weekdays need.
    EXPECT_EQ(n.haftaSonuKisi("s"), 3);
    EXPECT_EQ(n.gereken("s", {2025, 3, 15}), 3);
    n.haftaSonu = SayiTablosu{};
    n.haftaSonu->koy("s", 1);
    EXPECT_EQ(n.haftaSonuKisi("s"), 1);
    EXPECT_EQ(n.haftaSonuKisi("g"), 0);  // present but without the shift
    EXPECT_TRUE(n.vardiyaVar("g"));
    EXPECT_FALSE(n.vardiyaVar("x"));
    const Tarih pazartesi{2025, 3, 10}, cumartesi{2025, 3, 15}, yilbasi{2025, 1, 1};
    EXPECT_EQ(n.gereken("s", pazartesi), 3);
    EXPECT_EQ(n.gereken("s", cumartesi), 1);
    EXPECT_EQ(n.gereken("s", yilbasi), 3);  // acik: a holiday is an ordinary day
    n.tatil = TatilDurumu::haftaSonu;
    EXPECT_EQ(n.gereken("s", yilbasi), 1);
    EXPECT_EQ(n.gereken("g", yilbasi), 0);
    EXPECT_EQ(n.gereken("s", {2025, 10, 28}), 3);  // half day: ordinary need
    n.tatil = TatilDurumu::kapali;
    EXPECT_EQ(n.gereken("s", yilbasi), 0);
    // The day-number form gives the same answers.
    for (int no = gunNo({2026, 1, 1}); no < gunNo({2027, 12, 31}); ++no)
        for (auto td : tatilDurumlari) {
            // Every day of 2026–2027 is checked under every holiday setting. ASSERT stops at the
            // first day that differs, and the message shows that day as text.
            n.tatil = td;
            ASSERT_EQ(n.gerekenGunden("s", no), n.gereken("s", gunTarihi(no))) << gunYazisi(no);
            ASSERT_EQ(n.acikGunden(no), n.acik(gunTarihi(no))) << gunYazisi(no);
        }
}

// Counts follow the order of the shift list, so S comes before A even though A was entered first.
// An empty weekend table adds "(hafta sonu yok)". Once the weekday needs are cleared, only the
// weekend counts are shown, and with both empty the text is empty.
TEST(Nokta, IhtiyacVeGunlerYazisi) {
    const std::vector<Vardiya> vler{vardiya("s", 480, 480, "Sabah", "S"), vardiya("a", 960, 480, "Akşam", "A"),
                                    vardiya("g", 0, 480, "Gece", "G")};
    auto n = nokta("n", "Kapı");
    EXPECT_EQ(n.ihtiyacYazisi(vler), "");
    n.ihtiyac.koy("a", 1);
    n.ihtiyac.koy("s", 2);
    EXPECT_EQ(n.ihtiyacYazisi(vler), "S 2 · A 1");  // shift order, not entry order
    n.haftaSonu = SayiTablosu{};
    EXPECT_EQ(n.ihtiyacYazisi(vler), "S 2 · A 1 (hafta sonu yok)");
    n.haftaSonu->koy("g", 1);
    EXPECT_EQ(n.ihtiyacYazisi(vler), "S 2 · A 1 (hafta sonu G 1)");
    n.ihtiyac = {};
    EXPECT_EQ(n.ihtiyacYazisi(vler), "yalnızca hafta sonu: G 1");
    n.haftaSonu = SayiTablosu{};
    EXPECT_EQ(n.ihtiyacYazisi(vler), "");

    // The days are listed in week order whatever order they were given in, and any holiday rule
    // other than the default adds a clause.
    EXPECT_EQ(n.gunlerYazisi(), "her gün");
    n.gunler = GunKumesi::listeden({4, 0, 2});
    EXPECT_EQ(n.gunlerYazisi(), "Pzt, Çar, Cum");
    n.tatil = TatilDurumu::kapali;
    EXPECT_EQ(n.gunlerYazisi(), "Pzt, Çar, Cum; resmî tatillerde kapalı");
    n.gunler = GunKumesi::hepsi();
    n.tatil = TatilDurumu::haftaSonu;
    EXPECT_EQ(n.gunlerYazisi(), "her gün; resmî tatillerde hafta sonu gibi");
}

// The start day is itself a working day. With the left flag set, the leaving date is the last
// working day. With the flag but no date, the person works on no day.
TEST(Personel, CalismaGunleri) {
    Personel p;
    p.baslangic = "2025-03-11";
    EXPECT_TRUE(p.baslamadan("2025-03-10"));
    EXPECT_FALSE(p.calisir("2025-03-10"));
    EXPECT_TRUE(p.calisir("2025-03-11"));

    Personel ayrilan;
    ayrilan.ayrildi = true;
    ayrilan.ayrilis = "2025-03-10";
    EXPECT_TRUE(ayrilan.calisir("2025-03-10"));
    EXPECT_TRUE(ayrilan.ayrilacak("2025-03-10"));
    EXPECT_FALSE(ayrilan.ayrildiktanSonra("2025-03-10"));
    ayrilan.ayrilis = "2025-03-09";
    EXPECT_FALSE(ayrilan.calisir("2025-03-10"));
    EXPECT_FALSE(ayrilan.ayrilacak("2025-03-10"));
    EXPECT_TRUE(ayrilan.ayrildiktanSonra("2025-03-10"));
    ayrilan.ayrilis.reset();  // left without a date: works on no day
    EXPECT_FALSE(ayrilan.calisir("2025-03-10"));
    EXPECT_FALSE(ayrilan.ayrildiktanSonra("2025-03-10"));

    // A leaving date without the left flag means nothing.
    Personel kalan;
    // Without the left flag, a past leaving date neither stops work nor marks the person as
    // leaving.
    kalan.ayrilis = "2025-01-01";
    EXPECT_TRUE(kalan.calisir("2025-03-10"));
    EXPECT_FALSE(kalan.ayrilacak("2024-12-01"));

    // A list of posts limits the person to those posts, while an empty list allows every post.
    Personel p2;
    p2.noktalar = {"a", "b"};
    EXPECT_TRUE(p2.noktadaCalisir("b"));
    EXPECT_FALSE(p2.noktadaCalisir("c"));
    EXPECT_TRUE(Personel{}.noktadaCalisir("c"));
}

// A last day inside the month gives "son gün" with the day and the month name. A date before the
// month, a malformed date or an empty date gives "ayrıldı". A date in a later month gives nothing.
TEST(Personel, AyrilisNotu) {
    Personel p;
    EXPECT_EQ(p.ayrilisNotu("2025-03"), std::nullopt);
    p.ayrildi = true;
    EXPECT_EQ(p.ayrilisNotu("2025-03"), "ayrıldı");
    const std::pair<const char*, std::optional<std::string>> durumlar[] = {
        {"2025-03-12", "son gün 12 Mart"}, {"2025-03-01", "son gün 1 Mart"},
        {"2025-02-28", "ayrıldı"},         {"2025-04-01", std::nullopt},
        {"2025-3-12", "ayrıldı"},          {"", "ayrıldı"}};
    for (const auto& [ayrilis, beklenen] : durumlar) {
        p.ayrilis = ayrilis;
        EXPECT_EQ(p.ayrilisNotu("2025-03"), beklenen) << ayrilis;
    }
}

// Both ends count: 03-10 to 03-14 is 5 days, and 2024-12-30 to 2025-01-02 is 4. An end before the
// start, or an impossible date, gives 0.
TEST(Izin, GunSayisi) {
    Izin i{"i", "p", "2025-03-10", "2025-03-14", IzinTuru::yillik, ""};
    EXPECT_EQ(i.gunSayisi(), 5);
    i.bitis = i.baslangic;
    EXPECT_EQ(i.gunSayisi(), 1);
    i.bitis = "2025-03-09";
    EXPECT_EQ(i.gunSayisi(), 0);
    i.bitis = "2025-02-30";
    EXPECT_EQ(i.gunSayisi(), 0);
    i = Izin{"i", "p", "2024-12-30", "2025-01-02", IzinTuru::rapor, ""};
    EXPECT_EQ(i.gunSayisi(), 4);
}

// Days outside 0–6 are ignored, and liste returns them in ascending order. In the table, koy
// overwrites a key where it stands, a missing key reads as 0 through al and as nothing through
// bul, and sil reports whether it removed anything.
TEST(Containers, GunKumesiVeSayiTablosu) {
    GunKumesi k;
    k.ekle(6);
    k.ekle(0);
    k.ekle(7);   // out of range: ignored
    k.ekle(-1);
    EXPECT_EQ(k.liste(), (std::vector<int>{0, 6}));
    EXPECT_EQ(k.sayi(), 2);
    EXPECT_FALSE(k.icerir(7));
    k.cikar(0);
    EXPECT_EQ(k.liste(), (std::vector<int>{6}));
    EXPECT_TRUE(GunKumesi::hepsi().tam());

    SayiTablosu t;
    t.koy("b", 2);
    t.koy("a", 1);
    t.koy("b", 5);  // replaced in place, order kept
    EXPECT_EQ(t.ogeler, (std::vector<std::pair<std::string, int>>{{"b", 5}, {"a", 1}}));
    EXPECT_EQ(t.al("x"), 0);
    EXPECT_EQ(t.bul("x"), std::nullopt);
    EXPECT_TRUE(t.sil("b"));
    EXPECT_FALSE(t.sil("b"));
    EXPECT_EQ(t.size(), 1u);
}
