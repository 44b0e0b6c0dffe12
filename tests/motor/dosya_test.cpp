// The workplace file format: writing, reading, defaults, clamping, type errors, the
// envelope and the two messages of a file that cannot be opened.
#include <gtest/gtest.h>

#include <string>

#include "motor/dosya.h"

namespace {

// Builds a TarihSaat from its calendar parts with microseconds last. So 123456 is written as the
// six-digit fraction seen below, and 123000 as ".123".
TarihSaat an(int y, int a, int g, int sa, int dk, int sn, int mikro) {
    return tarihSaatYap({y, a, g}, sa, dk, sn, mikro);
}

// A workplace that uses every field the format carries, with texts that need escaping.
Isletme dolu() {
    // Every field set here is one the writer emits, so the expected compact text in the next test
    // can name each key and escape.
    Isletme i;
    i.id = "isl1";
    i.ad = "Güneş \"Huzurevi\" \\ Şube\n2";
    i.tur = IsletmeTuru::saglik;
    i.duzen = "uc-vardiya";
    // The shift fields are id, name, short code, start, length and break, with times in minutes.
    // The night shift starts at 1200 and runs 720, so it crosses midnight.
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"g", "Gece", "G", 1200, 720, 60}};
    Nokta n1;
    n1.id = "n1";
    n1.ad = "Ana Kapı";
    // The days are given as 4, 0, 2 and are written sorted as [0,2,4].
    n1.gunler = GunKumesi::listeden({4, 0, 2});
    n1.ihtiyac.koy("s", 2);
    n1.ihtiyac.koy("g", 1);
    // An engaged but empty weekend table is different from none, and after one entry it is written
    // as {"g":1}.
    n1.haftaSonu = SayiTablosu{};
    n1.haftaSonu->koy("g", 1);
    // A non-default holiday state is written; post n2 keeps the default, and its "tatil" key is
    // left out.
    n1.tatil = TatilDurumu::kapali;
    n1.kisa = "AK";
    Nokta n2;
    n2.id = "n2";
    n2.ad = "Depo";
    n2.haftaSonu = SayiTablosu{};  // a separate weekend need with no entry
    i.noktalar = {n1, n2};
    Personel p1;
    p1.id = "p1";
    p1.ad = "Ayşe Yılmaz";
    // The post list keeps its given order, so n2 is written before n1.
    p1.noktalar = {"n2", "n1"};
    p1.geceCalisamaz = true;
    p1.geceOnayi = true;
    // The days off come out sorted as [2,6].
    p1.bosGunler = GunKumesi::listeden({6, 2});
    p1.ayrildi = true;
    p1.not_ = "sekme\there\x01";
    p1.tercihVardiya = "s";
    p1.tatilGunu = 6;
    p1.sicil = "1005";
    // The leaving date is written only because ayrildi is true above; the Kopya test shows it
    // dropped otherwise.
    p1.ayrilis = "2025-03-20";
    p1.baslangic = "2024-02-01";
    p1.haftalikSaat = 30;
    p1.haftalikGun = 5;
    p1.telefon = "0532 111 22 33";
    Personel p2;
    p2.id = "p2";
    p2.ad = "Ali";
    i.personel = {p1, p2};
    i.izinler = {{"z1", "p1", "2025-03-03", "2025-03-07", IzinTuru::yillik, "tatil"},
                 {"z2", "p2", "2025-03-10", "2025-03-10", IzinTuru::gelmedi, ""}};
    Cizelge c;
    c.ay = "2025-03";
    // Assignments are day, post, shift, person and a flag; the flag appears as "e":true only when
    // set, so the first entry has no "e".
    c.atamalar = {{"2025-03-01", "n1", "s", "p1", false}, {"2025-03-02", "", "", "p2", true}};
    c.dagitim = an(2025, 2, 27, 9, 30, 0, 123456);
    i.cizelgeler["2025-03"] = c;
    Cizelge bos;
    bos.ay = "2025-02";
    // An empty schedule is still written with an empty assignment list and no distribution time.
    i.cizelgeler["2025-02"] = bos;
    // The rotation keeps insertion order (p2 before p1) and writes the zero for p1. Zero needs, by
    // contrast, are dropped.
    i.desenSirasi.koy("p2", 3);
    i.desenSirasi.koy("p1", 0);
    i.olusturma = an(2024, 1, 5, 8, 0, 0, 0);
    i.guncelleme = an(2025, 3, 10, 14, 5, 9, 123000);
    return i;
}

// A parse failure records a non-fatal test failure showing the text and returns a default Json, so
// the test can go on.
Json oku(const char* metin) {
    auto j = jsonOku(metin);
    EXPECT_TRUE(j.has_value()) << metin;
    return j ? *j : Json();
}

}  // namespace

// The format must be a fixed point: reading a written file gives an equal workplace, and writing
// that again gives identical bytes, both with and without the envelope.
TEST(Dosya, TamIsletmeGidipGelir) {
    const Isletme once = dolu();
    const std::string dosya = isletmeDosyasi(once);
    const Isletme okunan = isletmeDosyasiOku(dosya);
    EXPECT_EQ(okunan, once);
    EXPECT_EQ(isletmeDosyasi(okunan), dosya);

    const std::string metin = isletmeMetni(once);
    const Isletme metindenOkunan = fromJson<Isletme>(*jsonOku(metin));
    EXPECT_EQ(metindenOkunan, once);
    EXPECT_EQ(isletmeMetni(metindenOkunan), metin);
    // The bare compact object is a valid workplace file too.
    EXPECT_EQ(isletmeDosyasiOku(metin), once);
}

TEST(Dosya, SikisikBicimAnahtarSirasiVeAtlananlar) {
    // Pins the key order of each type, the escapes, sorted day lists, omitted defaults and the
    // schedules ordered by month key. The "2025-02" key comes first although it was inserted
    // second.
    const std::string beklenen =
        R"({"surum":1,"id":"isl1","ad":"Güneş \"Huzurevi\" \\ Şube\n2","tur":"saglik","duzen":"uc-vardiya",)"
        R"("vardiyalar":[{"id":"s","ad":"Sabah","kisa":"S","baslangic":480,"sure":480,"mola":30},)"
        R"({"id":"g","ad":"Gece","kisa":"G","baslangic":1200,"sure":720,"mola":60}],)"
        R"("noktalar":[{"id":"n1","ad":"Ana Kapı","gunler":[0,2,4],"ihtiyac":{"s":2,"g":1},)"
        R"("haftaSonu":{"g":1},"tatil":"kapali","kisa":"AK"},)"
        R"({"id":"n2","ad":"Depo","gunler":[0,1,2,3,4,5,6],"ihtiyac":{},"haftaSonu":{}}],)"
        R"("personel":[{"id":"p1","ad":"Ayşe Yılmaz","noktalar":["n2","n1"],"geceCalisamaz":true,)"
        R"("geceOnayi":true,"bosGunler":[2,6],"ayrildi":true,"not":"sekme\there\u0001",)"
        R"("tercihVardiya":"s","tatilGunu":6,"sicil":"1005","ayrilis":"2025-03-20","baslangic":"2024-02-01",)"
        R"("haftalikSaat":30,"haftalikGun":5,"telefon":"0532 111 22 33"},{"id":"p2","ad":"Ali"}],)"
        R"("izinler":[{"id":"z1","personel":"p1","baslangic":"2025-03-03","bitis":"2025-03-07",)"
        R"("tur":"yillik","not":"tatil"},)"
        R"({"id":"z2","personel":"p2","baslangic":"2025-03-10","bitis":"2025-03-10","tur":"gelmedi"}],)"
        R"("cizelgeler":{"2025-02":{"ay":"2025-02","atamalar":[]},)"
        R"("2025-03":{"ay":"2025-03","atamalar":[{"g":"2025-03-01","n":"n1","v":"s","p":"p1"},)"
        R"({"g":"2025-03-02","n":"","v":"","p":"p2","e":true}],"dagitim":"2025-02-27T09:30:00.123456"}},)"
        R"("desenSirasi":{"p2":3,"p1":0},)"
        R"("olusturma":"2024-01-05T08:00:00.000","guncelleme":"2025-03-10T14:05:09.123"})";
    EXPECT_EQ(isletmeMetni(dolu()), beklenen);

    // Snapshots leave the schedules out; an empty map and an empty rotation are not written.
    Isletme i = dolu();
    // Passing false leaves out only the schedules; the rotation is still written.
    const std::string cizelgesiz = isletmeMetni(i, false);
    EXPECT_EQ(cizelgesiz.find("cizelgeler"), std::string::npos);
    EXPECT_NE(cizelgesiz.find("desenSirasi"), std::string::npos);
    i.cizelgeler.clear();
    i.desenSirasi = {};
    // With both the map and the rotation empty, their keys disappear entirely.
    const std::string bosHaritali = isletmeMetni(i);
    EXPECT_EQ(bosHaritali.find("cizelgeler"), std::string::npos);
    EXPECT_EQ(bosHaritali.find("desenSirasi"), std::string::npos);
}

// The envelope is pretty printed with one extra space of indent per level. Its marker and version
// come before the workplace, which carries its own "surum".
TEST(Dosya, ZarfGuzelYazilir) {
    Isletme i;
    i.id = "x";
    i.ad = "Boş";
    i.tur = IsletmeTuru::guvenlik;
    // Empty posts, staff and leaves are still written as [], and the default layout "ozel" appears
    // even though it was never set.
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 0}};
    // 6000 microseconds is a whole 6 ms and is written as ".006". The 7 on the next line is not a
    // whole millisecond, so all six digits ".000007" are written.
    i.olusturma = an(2025, 1, 2, 3, 4, 5, 6000);
    i.guncelleme = an(2025, 1, 2, 3, 4, 5, 7);
    EXPECT_EQ(isletmeDosyasi(i),
              "{\n"
              " \"belvan\": \"isletme\",\n"
              " \"surum\": 1,\n"
              " \"isletme\": {\n"
              "  \"surum\": 1,\n"
              "  \"id\": \"x\",\n"
              "  \"ad\": \"Boş\",\n"
              "  \"tur\": \"guvenlik\",\n"
              "  \"duzen\": \"ozel\",\n"
              "  \"vardiyalar\": [\n"
              "   {\n"
              "    \"id\": \"s\",\n"
              "    \"ad\": \"Sabah\",\n"
              "    \"kisa\": \"S\",\n"
              "    \"baslangic\": 480,\n"
              "    \"sure\": 480,\n"
              "    \"mola\": 0\n"
              "   }\n"
              "  ],\n"
              "  \"noktalar\": [],\n"
              "  \"personel\": [],\n"
              "  \"izinler\": [],\n"
              "  \"olusturma\": \"2025-01-02T03:04:05.006\",\n"
              "  \"guncelleme\": \"2025-01-02T03:04:05.000007\"\n"
              " }\n"
              "}");
}

TEST(Dosya, TarihSaatBicimleri) {
    // The accepted forms run from full microseconds down to a bare date. Missing parts become
    // zero, and a three-digit fraction is milliseconds, so ".123" reads as 123000.
    const std::pair<const char*, TarihSaat> okunanlar[] = {
        {"2025-03-10T14:05:09.123456", an(2025, 3, 10, 14, 5, 9, 123456)},
        {"2025-03-10T14:05:09.123", an(2025, 3, 10, 14, 5, 9, 123000)},
        {"2025-03-10T14:05:09", an(2025, 3, 10, 14, 5, 9, 0)},
        {"2025-03-10T14:05", an(2025, 3, 10, 14, 5, 0, 0)},
        {"2025-03-10", an(2025, 3, 10, 0, 0, 0, 0)},
    };
    for (const auto& [metin, beklenen] : okunanlar) {
        // Each case starts from a minimal object and sets both times, so both fields go through
        // the same reader.
        Json j = oku(R"({"id":"x"})");
        j["olusturma"] = metin;
        j["guncelleme"] = metin;
        const Isletme i = fromJson<Isletme>(j);
        EXPECT_EQ(i.olusturma, beklenen) << metin;
        EXPECT_EQ(i.guncelleme, beklenen) << metin;
    }
    // Missing or unreadable: the current local time.
    for (const char* metin : {R"({"id":"x"})", R"({"id":"x","olusturma":null,"guncelleme":"dün"})",
                              R"({"id":"x","olusturma":"2025-13-01T00:00:00.000","guncelleme":""})"}) {
        // The clock is read before and after, so the fallback can be checked without knowing its
        // exact value.
        const TarihSaat once = simdi();
        const Isletme i = fromJson<Isletme>(oku(metin));
        const TarihSaat sonra = simdi();
        EXPECT_LE(once, i.olusturma) << metin;
        EXPECT_LE(i.olusturma, sonra) << metin;
        EXPECT_LE(once, i.guncelleme) << metin;
        EXPECT_LE(i.guncelleme, sonra) << metin;
    }
    // An unreadable distribution time means no distribution.
    EXPECT_EQ(fromJson<Cizelge>(oku(R"({"ay":"2025-03","dagitim":"yarın"})")).dagitim, std::nullopt);
    // ".999" is milliseconds, so the expected value carries 999000 microseconds.
    EXPECT_EQ(fromJson<Cizelge>(oku(R"({"ay":"2025-03","dagitim":"2025-02-28T23:59:59.999"})")).dagitim,
              an(2025, 2, 28, 23, 59, 59, 999000));
}

TEST(Dosya, EksikAnahtarlarinVarsayilanlari) {
    // A null name reads as empty, and a missing sector gives diger, as does an unknown name such
    // as "banka" below.
    const Isletme i = fromJson<Isletme>(oku(R"({"id":"x","ad":null})"));
    EXPECT_EQ(i.id, "x");
    EXPECT_EQ(i.ad, "");
    EXPECT_EQ(i.tur, IsletmeTuru::diger);
    EXPECT_EQ(i.duzen, "ozel");
    EXPECT_TRUE(i.vardiyalar.empty() && i.noktalar.empty() && i.personel.empty() && i.izinler.empty());
    EXPECT_TRUE(i.cizelgeler.empty());
    EXPECT_TRUE(i.desenSirasi.bos());
    EXPECT_EQ(fromJson<Isletme>(oku(R"({"id":"x","tur":"banka"})")).tur, IsletmeTuru::diger);

    const Vardiya v = fromJson<Vardiya>(oku(R"({"id":"v"})"));
    // A shift with only an id starts at 480, lasts 480 and has no break.
    EXPECT_EQ(v, (Vardiya{"v", "", "", 480, 480, 0}));

    const Nokta n = fromJson<Nokta>(oku(R"({"id":"n"})"));
    // With no day list a post covers every day. No weekend key means no separate weekend need, and
    // the holiday state defaults to acik.
    EXPECT_TRUE(n.gunler.tam());
    EXPECT_TRUE(n.ihtiyac.bos());
    EXPECT_FALSE(n.haftaSonu.has_value());
    EXPECT_EQ(n.tatil, TatilDurumu::acik);
    EXPECT_EQ(n.kisa, "");

    const Personel p = fromJson<Personel>(oku(R"({"id":"p"})"));
    // A person holding only an id must equal a default Personel with that id, so every other field
    // has its default.
    Personel bos;
    bos.id = "p";
    EXPECT_EQ(p, bos);

    const Izin z = fromJson<Izin>(oku(R"({"id":"z","baslangic":"2025-03-03","tur":"tatil"})"));
    // A missing end copies the start, and the unknown type "tatil" becomes diger. Without a start
    // the end stays empty, as the next line checks.
    EXPECT_EQ(z, (Izin{"z", "", "2025-03-03", "2025-03-03", IzinTuru::diger, ""}));
    EXPECT_EQ(fromJson<Izin>(oku(R"({"id":"z"})")).bitis, "");

    // "e" counts only as the boolean true; the number 1 reads as false.
    EXPECT_EQ(fromJson<Atama>(oku(R"({"g":"2025-03-01","n":"a","v":"b","p":"c","e":1})")),
              (Atama{"2025-03-01", "a", "b", "c", false}));
}

TEST(Dosya, VardiyaSayilariSinirlanir) {
    struct Durum {
        const char* json;
        int baslangic, sure, mola;
    };
    // The start wraps into [0,1440): -60 gives 1380, 1500 gives 60, and both 1440 and -2880 give
    // 0. The length is held to [1,1440], and the break to [0, length-1], so length 480 with break
    // 500 gives 479 and length 1 gives 0. Fractions are dropped: 480.9 gives 480 and 59.99 gives
    // 59.
    const Durum durumlar[] = {
        {R"({"id":"v","sure":0})", 480, 1, 0},
        {R"({"id":"v","sure":2000})", 480, 1440, 0},
        {R"({"id":"v","sure":480,"mola":500})", 480, 480, 479},
        {R"({"id":"v","mola":-5})", 480, 480, 0},
        {R"({"id":"v","baslangic":-60})", 1380, 480, 0},
        {R"({"id":"v","baslangic":1500})", 60, 480, 0},
        {R"({"id":"v","baslangic":1440})", 0, 480, 0},
        {R"({"id":"v","baslangic":-2880})", 0, 480, 0},
        {R"({"id":"v","baslangic":480.9,"sure":59.99,"mola":-0.5})", 480, 59, 0},
        // Far outside every range: any start of the day will do.
        {R"({"id":"v","baslangic":1e300,"sure":-1e300})", -1, 1, 0},
        {R"({"id":"v","baslangic":18446744073709551615,"sure":18446744073709551615})", -1, 1440, 0},
        {R"({"id":"v","sure":1,"mola":1})", 480, 1, 0},
    };
    for (const auto& d : durumlar) {
        const Vardiya v = fromJson<Vardiya>(oku(d.json));
        EXPECT_GE(v.baslangic, 0) << d.json;
        EXPECT_LT(v.baslangic, 1440) << d.json;
        // A negative expected start marks the huge inputs, where only the range is checked.
        if (d.baslangic >= 0) {
            EXPECT_EQ(v.baslangic, d.baslangic) << d.json;
        }
        EXPECT_EQ(v.sure, d.sure) << d.json;
        EXPECT_EQ(v.mola, d.mola) << d.json;
    }
}

TEST(Dosya, KisiAlanlariOkunurkenAyiklanir) {
    // Each field is filtered rather than rejected. The leaving date is ignored because ayrildi is
    // false, tatilGunu 7 and haftalikGun 0 are dropped, and haftalikSaat 50 is dropped while 45 is
    // kept below. The day-off list keeps only 0 and 6, so 9, -1, the text and 6.5 are lost.
    const Personel p = fromJson<Personel>(oku(R"({"id":"p","ayrilis":"2025-03-01","tatilGunu":7,
        "haftalikSaat":50,"haftalikGun":0,"bosGunler":[0,9,"x",6,-1,6.5],"noktalar":["a",5,"a",true,"5"],
        "geceCalisamaz":"true","geceOnayi":1,"baslangic":"2025-02-30"})"));
    EXPECT_FALSE(p.ayrildi);
    EXPECT_EQ(p.ayrilis, std::nullopt);  // only read for someone who has left
    EXPECT_EQ(p.tatilGunu, std::nullopt);
    EXPECT_EQ(p.haftalikSaat, std::nullopt);
    EXPECT_EQ(p.haftalikGun, std::nullopt);
    EXPECT_EQ(p.bosGunler, GunKumesi::listeden({0, 6}));
    // Posts are turned into text and duplicates removed, keeping first places. The second "a"
    // goes, 5 becomes "5", true becomes "true", and the later "5" repeats the converted number.
    EXPECT_EQ(p.noktalar, (std::vector<std::string>{"a", "5", "true"}));
    // Only a real boolean counts, so the text "true" and the number 1 both read as false.
    EXPECT_FALSE(p.geceCalisamaz);
    EXPECT_FALSE(p.geceOnayi);
    // 2025-02-30 is not a real date, so it is dropped, while the leap day 2024-02-29 below is
    // kept.
    EXPECT_EQ(p.baslangic, std::nullopt);

    const Personel q = fromJson<Personel>(oku(R"({"id":"q","ayrildi":true,"ayrilis":"sonra",
        "tatilGunu":6.7,"haftalikSaat":45,"haftalikGun":6,"baslangic":"2024-02-29","tercihVardiya":"g",
        "baslangicX":5})"));
    EXPECT_TRUE(q.ayrildi);
    EXPECT_EQ(q.ayrilis, "sonra");  // not checked as a date
    // 6.7 is cut to 6.
    EXPECT_EQ(q.tatilGunu, 6);
    EXPECT_EQ(q.haftalikSaat, 45);
    EXPECT_EQ(q.haftalikGun, 6);
    EXPECT_EQ(q.baslangic, "2024-02-29");
    EXPECT_EQ(q.tercihVardiya, "g");
    // Values of a wrong type where the rule drops them are not errors.
    EXPECT_NO_THROW(fromJson<Personel>(oku(R"({"id":"p","tatilGunu":"Pazar","baslangic":5,"haftalikSaat":[]})")));
}

TEST(Dosya, NoktaGunleriVeIhtiyaclari) {
    EXPECT_TRUE(fromJson<Nokta>(oku(R"({"id":"n"})")).gunler.tam());
    // A day list that is not an array means every day, but an empty array means no day.
    EXPECT_TRUE(fromJson<Nokta>(oku(R"({"id":"n","gunler":"hafta içi"})")).gunler.tam());
    EXPECT_TRUE(fromJson<Nokta>(oku(R"({"id":"n","gunler":[]})")).gunler.bos());
    // Duplicates merge, 7 is out of range and the text "2" is dropped, while 0.5 is cut to day 0.
    EXPECT_EQ(fromJson<Nokta>(oku(R"({"id":"n","gunler":[5,1,1,7,"2",0.5]})")).gunler,
              GunKumesi::listeden({0, 1, 5}));

    // Zero and negative needs and the text "1" are dropped, 1.7 becomes 1, and file order is kept:
    // s then x.
    const Nokta n = fromJson<Nokta>(oku(R"({"id":"n","ihtiyac":{"s":2,"a":0,"g":"1","x":1.7,"y":-3},
        "haftaSonu":{"g":3},"tatil":"haftaSonu"})"));
    EXPECT_EQ(n.ihtiyac.ogeler, (std::vector<std::pair<std::string, int>>{{"s", 2}, {"x", 1}}));
    ASSERT_TRUE(n.haftaSonu.has_value());
    EXPECT_EQ(n.haftaSonu->al("g"), 3);
    EXPECT_EQ(n.tatil, TatilDurumu::haftaSonu);
    // A weekend need of any other type means none; an empty object is an empty need.
    EXPECT_FALSE(fromJson<Nokta>(oku(R"({"id":"n","haftaSonu":[1]})")).haftaSonu.has_value());
    const auto bosHaftaSonu = fromJson<Nokta>(oku(R"({"id":"n","haftaSonu":{}})")).haftaSonu;
    ASSERT_TRUE(bosHaftaSonu.has_value());
    EXPECT_TRUE(bosHaftaSonu->bos());
    // Holiday names are matched exactly, so "KAPALI" falls back to acik.
    EXPECT_EQ(fromJson<Nokta>(oku(R"({"id":"n","tatil":"KAPALI"})")).tatil, TatilDurumu::acik);

    // Needs of zero are not written.
    Nokta y;
    y.id = "n";
    y.ihtiyac.koy("s", 0);
    y.ihtiyac.koy("g", 2);
    // The zero need is not written. The default days are written as the full list, and the name is
    // written even when empty.
    EXPECT_EQ(jsonSikisik(toJson(y)), R"({"id":"n","ad":"","gunler":[0,1,2,3,4,5,6],"ihtiyac":{"g":2}})");
}

TEST(Dosya, CizelgelerVeDesenSirasi) {
    // Schedules go into an ordered map, so "2025-03" is first though it appears second. Its inner
    // month "başka" is kept as given.
    const Isletme i = fromJson<Isletme>(oku(R"({"id":"x","cizelgeler":{
        "2025-04":{"ay":"2025-04","atamalar":[{"g":"2025-04-01","n":"a","v":"b","p":"c","e":true}]},
        "2025-03":{"ay":"başka"}},
        "desenSirasi":{"p1":2,"p2":"üç","p3":4.9,"p4":-1}})"));
    ASSERT_EQ(i.cizelgeler.size(), 2u);
    EXPECT_EQ(i.cizelgeler.begin()->first, "2025-03");
    EXPECT_EQ(i.cizelgeler.at("2025-03").ay, "başka");  // read unchanged; the key is the month
    EXPECT_TRUE(i.cizelgeler.at("2025-03").atamalar.empty());
    EXPECT_EQ(i.cizelgeler.at("2025-04").atamalar.at(0), (Atama{"2025-04-01", "a", "b", "c", true}));
    // In the rotation the text is dropped and 4.9 becomes 4, but -1 is kept, unlike a negative
    // need.
    EXPECT_EQ(i.desenSirasi.ogeler, (std::vector<std::pair<std::string, int>>{{"p1", 2}, {"p3", 4}, {"p4", -1}}));
}

TEST(Dosya, TurHatalariOkumayiDurdurur) {
    struct Durum {
        const char* ne;
        const char* json;
        // The reader for each case wraps a single-type read into a whole workplace, so one table
        // drives them all. The captureless lambdas below convert to this pointer.
        Isletme (*okuyucu)(const Json&);
    };
    const auto isletme = [](const Json& j) { return fromJson<Isletme>(j); };
    const auto vardiya = [](const Json& j) {
        Isletme i;
        i.vardiyalar.push_back(fromJson<Vardiya>(j));
        return i;
    };
    const auto nokta = [](const Json& j) {
        Isletme i;
        i.noktalar.push_back(fromJson<Nokta>(j));
        return i;
    };
    const auto kisi = [](const Json& j) {
        Isletme i;
        i.personel.push_back(fromJson<Personel>(j));
        return i;
    };
    const auto izin = [](const Json& j) {
        Isletme i;
        i.izinler.push_back(fromJson<Izin>(j));
        return i;
    };
    const auto cizelge = [](const Json& j) {
        Isletme i;
        i.cizelgeler["x"] = fromJson<Cizelge>(j);
        return i;
    };
    const auto atama = [](const Json& j) {
        Isletme i;
        i.cizelgeler["x"].atamalar.push_back(fromJson<Atama>(j));
        return i;
    };
    // Missing ids and structural fields of the wrong type raise TurHatasi. They are not filtered
    // like the person fields above, and a creation time that is a number throws although null
    // falls back to the clock.
    const Durum durumlar[] = {
        {"workplace without id", R"({"ad":"x"})", isletme},
        {"workplace with null id", R"({"id":null})", isletme},
        {"workplace id a number", R"({"id":5})", isletme},
        {"name a number", R"({"id":"x","ad":5})", isletme},
        {"sector a number", R"({"id":"x","tur":3})", isletme},
        {"layout an array", R"({"id":"x","duzen":[]})", isletme},
        {"shifts an object", R"({"id":"x","vardiyalar":{}})", isletme},
        {"a shift that is not an object", R"({"id":"x","vardiyalar":["s"]})", isletme},
        {"a null post", R"({"id":"x","noktalar":[null]})", isletme},
        {"staff a text", R"({"id":"x","personel":"yok"})", isletme},
        {"leaves a number", R"({"id":"x","izinler":1})", isletme},
        {"schedules an array", R"({"id":"x","cizelgeler":[]})", isletme},
        {"a schedule that is a text", R"({"id":"x","cizelgeler":{"2025-03":"x"}})", isletme},
        {"rotation an array", R"({"id":"x","desenSirasi":[1]})", isletme},
        {"creation time a number", R"({"id":"x","olusturma":5})", isletme},
        {"not an object", R"([])", isletme},
        {"shift without id", R"({"ad":"Sabah"})", vardiya},
        {"shift short code a number", R"({"id":"s","kisa":1})", vardiya},
        {"shift length a text", R"({"id":"s","sure":"480"})", vardiya},
        {"shift start true", R"({"id":"s","baslangic":true})", vardiya},
        {"post without id", R"({"ad":"Kapı"})", nokta},
        {"post needs an array", R"({"id":"n","ihtiyac":[1]})", nokta},
        {"post holiday a number", R"({"id":"n","tatil":1})", nokta},
        {"person without id", R"({"ad":"Ali"})", kisi},
        {"person note a number", R"({"id":"p","not":1})", kisi},
        {"person posts a text", R"({"id":"p","noktalar":"n1"})", kisi},
        {"person days off a number", R"({"id":"p","bosGunler":3})", kisi},
        {"preferred shift a number", R"({"id":"p","tercihVardiya":1})", kisi},
        {"leaving date a number for one who left", R"({"id":"p","ayrildi":true,"ayrilis":20250301})", kisi},
        {"phone a number", R"({"id":"p","telefon":5321112233})", kisi},
        {"leave without id", R"({"personel":"p"})", izin},
        {"leave person a number", R"({"id":"z","personel":1})", izin},
        {"leave end a number", R"({"id":"z","bitis":1})", izin},
        {"schedule without month", R"({"atamalar":[]})", cizelge},
        {"assignments an object", R"({"ay":"2025-03","atamalar":{}})", cizelge},
        {"distribution time a number", R"({"ay":"2025-03","dagitim":1})", cizelge},
        {"assignment without person", R"({"g":"2025-03-01","n":"","v":""})", atama},
        {"assignment day null", R"({"g":null,"n":"","v":"","p":"p"})", atama},
        {"assignment post a number", R"({"g":"2025-03-01","n":1,"v":"","p":"p"})", atama},
    };
    for (const auto& d : durumlar) EXPECT_THROW(d.okuyucu(oku(d.json)), TurHatasi) << d.ne;
    // The leaving date of someone who has not left is not read, whatever its type.
    EXPECT_NO_THROW(fromJson<Personel>(oku(R"({"id":"p","ayrilis":5})")));
}

// Every failed read raises BicimHatasi with one of exactly two texts. belvanDosyasiDegil covers
// bytes not seen as a workplace: bad JSON or UTF-8, the wrong shape, no text id, no shift array or
// a foreign envelope. dosyaBozuk covers a recognised workplace whose fields fail to read.
TEST(DosyaOku, IkiMesaj) {
    struct Durum {
        const char* ne;
        std::string bayt;
        const char* mesaj;
    };
    // The cases append a workplace object and a closing brace to this prefix.
    const std::string zarfBasi = R"({"belvan":"isletme","surum":1,"isletme":)";
    const Durum durumlar[] = {
        {"plain text", "merhaba", belvanDosyasiDegil},
        {"empty", "", belvanDosyasiDegil},
        {"a spreadsheet", std::string("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00\xd0\xcf", 16),
         belvanDosyasiDegil},
        {"Latin-1 text in a JSON string", "{\"id\":\"G\xfcne\xfe\",\"vardiyalar\":[]}", belvanDosyasiDegil},
        {"an encoded surrogate", "{\"id\":\"\xed\xa0\x80\",\"vardiyalar\":[]}", belvanDosyasiDegil},
        {"an overlong encoding", "{\"id\":\"\xc0\xaf\",\"vardiyalar\":[]}", belvanDosyasiDegil},
        {"a lone escaped surrogate", R"({"id":"\ud800","vardiyalar":[]})", belvanDosyasiDegil},
        {"a cut file", R"({"id":"x","vardiyalar":[)", belvanDosyasiDegil},
        {"trailing text", R"({"id":"x","vardiyalar":[]} x)", belvanDosyasiDegil},
        {"an array", "[1,2]", belvanDosyasiDegil},
        {"a number", "1", belvanDosyasiDegil},
        {"an object without shifts", R"({"id":"x"})", belvanDosyasiDegil},
        {"an id that is not a text", R"({"id":1,"vardiyalar":[]})", belvanDosyasiDegil},
        {"shifts that are not an array", R"({"id":"x","vardiyalar":{}})", belvanDosyasiDegil},
        {"an envelope whose workplace lacks shifts", zarfBasi + R"({"id":"x"}})", belvanDosyasiDegil},
        {"an envelope without a workplace", R"({"belvan":"isletme","surum":1})", belvanDosyasiDegil},
        {"an envelope with a null workplace", R"({"belvan":"isletme","isletme":null})", belvanDosyasiDegil},
        {"another kind of envelope", R"({"belvan":"ayarlar","isletme":{"id":"x","vardiyalar":[]}})",
         belvanDosyasiDegil},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), belvanDosyasiDegil},
        {"deep nesting inside a workplace",
         R"({"id":"x","vardiyalar":[],"ad":)" + std::string(5000, '[') + std::string(5000, ']') + "}",
         belvanDosyasiDegil},
        {"a shift without id", zarfBasi + R"({"id":"x","vardiyalar":[{"ad":"Sabah"}]}})", dosyaBozuk},
        {"a bare workplace with a bad leave", R"({"id":"x","vardiyalar":[],"izinler":[{"id":3}]})",
         dosyaBozuk},
        {"a name that is a number", R"({"id":"x","vardiyalar":[],"ad":7})", dosyaBozuk},
    };
    for (const auto& d : durumlar) {
        // Returning normally is a failure. Any exception other than BicimHatasi escapes the catch
        // and fails the test too.
        try {
            (void)isletmeDosyasiOku(d.bayt);
            ADD_FAILURE() << d.ne << ": read without error";
        } catch (const BicimHatasi& h) {
            EXPECT_STREQ(h.what(), d.mesaj) << d.ne;
        }
    }
}

// The envelope with version 99, the bare object in any key order, a leading byte-order mark and
// surrounding white space are all read.
TEST(DosyaOku, KabulEdilenBicimler) {
    // The envelope, the bare object, a byte-order mark, white space around the value and
    // keys in any order.
    for (const std::string& bayt :
         {std::string(R"({"belvan":"isletme","surum":99,"isletme":{"id":"x","vardiyalar":[]}})"),
          std::string(R"({"vardiyalar":[],"ad":"Ağ","id":"x"})"),
          "\xEF\xBB\xBF" + std::string(R"( {"id":"x","vardiyalar":[],"ad":"Ağ"} )" "\n")}) {
        const Isletme i = isletmeDosyasiOku(bayt);
        EXPECT_EQ(i.id, "x") << bayt;
        EXPECT_TRUE(i.vardiyalar.empty());
    }
    // A repeated key keeps its first place and takes the last value.
    const Nokta n = fromJson<Nokta>(*jsonOku(R"({"id":"n","ihtiyac":{"s":1,"g":2,"s":3}})"));
    EXPECT_EQ(n.ihtiyac.ogeler, (std::vector<std::pair<std::string, int>>{{"s", 3}, {"g", 2}}));
    // Many keys in one object: the index path gives the same answer as the scan.
    std::string cok = R"({"id":"n","ihtiyac":{)";
    // Keys v0 to v99 get values 1 to 100, and a final v7 of 50 repeats one of them. The size stays
    // 100, and v7 keeps index 7 with the new value.
    for (int k = 0; k < 100; ++k) cok += "\"v" + std::to_string(k) + "\":" + std::to_string(k + 1) + ",";
    cok += R"("v7":50}})";
    const Nokta m = fromJson<Nokta>(*jsonOku(cok));
    ASSERT_EQ(m.ihtiyac.size(), 100u);
    EXPECT_EQ(m.ihtiyac.ogeler[7], (std::pair<std::string, int>{"v7", 50}));
    EXPECT_EQ(m.ihtiyac.ogeler[99], (std::pair<std::string, int>{"v99", 100}));
}

TEST(Kopya, DosyaBiciminiTasir) {
    Isletme i = dolu();
    // This person has not left, so the date is not written and the copy, made through the format,
    // loses it.
    i.personel[1].ayrilis = "2025-01-01";  // not written while ayrildi is false
    const Isletme k = i.kopya();
    EXPECT_EQ(k.id, i.id);
    EXPECT_EQ(k.personel[1].ayrilis, std::nullopt);
    // Once the original drops the date too, the copy equals it in full.
    i.personel[1].ayrilis.reset();
    EXPECT_EQ(k, i);
    // Independent: changing the copy leaves the original alone.
    Isletme k2 = i.kopya();
    k2.cizelgeler["2025-03"].atamalar.clear();
    k2.vardiyalar[0].ad = "Öğle";
    EXPECT_EQ(i.cizelgeler["2025-03"].atamalar.size(), 2u);
    EXPECT_EQ(i.vardiyalar[0].ad, "Sabah");

    // Fixed time and number sources make the new id predictable. Both are replaced with empty
    // functions before any assertion runs.
    kimlikKaynagi([] { return std::int64_t{1'700'000'000'000'000}; }, [] { return 7u; });
    // Only the id and name change; staff, shifts and schedules are carried over equal.
    const Isletme y = i.yeniKimlikle("İkinci Şube");
    kimlikKaynagi({}, {});
    EXPECT_EQ(y.id, kimlikUret(1'700'000'000'000'000, 7));
    EXPECT_EQ(y.ad, "İkinci Şube");
    EXPECT_EQ(y.personel, i.personel);
    EXPECT_EQ(y.vardiyalar, i.vardiyalar);
    EXPECT_EQ(y.cizelgeler, i.cizelgeler);

    Isletme hedef;
    hedef.id = "kendi";
    // yukle takes the whole content of i but keeps the target's own id, so the two compare equal
    // once the id is copied.
    hedef.yukle(i);
    EXPECT_EQ(hedef.id, "kendi");
    hedef.id = i.id;
    EXPECT_EQ(hedef, i);
}

TEST(Dosya, OnerilenDosyaAdi) {
    Isletme i;
    i.ad = R"(A\B/C:D*E?F"G<H>I|J Ş)";
    EXPECT_EQ(isletmeDosyaAdi(i), "A-B-C-D-E-F-G-H-I-J Ş.belvan");
}
