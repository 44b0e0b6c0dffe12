/*
 * Tests DosyaDeposu, the file-backed Depo, and BellekDeposu, the in-memory one, through the public
 * store interface. The isletme helper builds a workplace that fills every field, including shifts,
 * a point, staff and a month's schedule, so equality after a round trip checks the whole text
 * format. The tests cover listing ordered by update time, skipping and setting aside unreadable
 * files, deletion that touches only the workplace file, gzip backups, and finding deleted
 * workplaces through their readable backups. Version storage and retention run once against each
 * store through the SurumDeposu parameterised fixture. A final test uses a data folder that cannot
 * be created.
 */
#include "veri/depo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <fstream>
#include <map>

#include "motor/dosya.h"
#include "tests/veri/gecici_klasor.h"
#include "tests/veri/hata_ayiklama.h"
#include "veri/guvenli_yazma.h"
#include "veri/ayarlar.h"
#include "veri/gzip.h"

namespace {

namespace fs = std::filesystem;

// March 2025 at the given day and hour; tests rely on distinct days to order updates and to give
// backup keys.
TarihSaat an(int gun, int saat = 9) { return tarihSaatYap({2025, 3, gun}, saat); }

// guncelleme is the only field tests vary to control list order; the rest is fixed so that
// saved-and-read workplaces compare equal.
Isletme isletme(const std::string& id, const std::string& ad, TarihSaat guncelleme = an(1)) {
    Isletme i;
    i.id = id;
    i.ad = ad;
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}};
    Nokta n;
    n.id = "n1";
    n.ad = "Ana Kapı";
    n.ihtiyac.koy("s", 1);
    i.noktalar = {n};
    Personel p;
    p.id = "p1";
    p.ad = "Ayşe Yılmaz";
    i.personel = {p};
    Cizelge c;
    c.ay = "2025-03";
    // The second assignment has an empty point and shift and the flag set, so both assignment
    // shapes pass through the text format.
    c.atamalar = {{"2025-03-03", "n1", "s", "p1", false}, {"2025-03-04", "", "", "p1", true}};
    c.dagitim = an(2);
    i.cizelgeler["2025-03"] = c;
    i.olusturma = an(1, 8);
    i.guncelleme = guncelleme;
    return i;
}

void yaz(const fs::path& yol, const std::string& icerik) {
    fs::create_directories(yol.parent_path());
    std::ofstream(yol, std::ios::binary) << icerik;
}

// Saved in order eski, yeni, orta, but listed by guncelleme, newest first: yeni (day 5), orta (day
// 3), eski (day 1).
TEST(DosyaDeposu, KaydedilenIsletmeAynenOkunurEnYeniOnce) {
    GeciciKlasor k;
    DosyaDeposu d(k.yol());
    const Isletme eski = isletme("a1", "Eski", an(1));
    const Isletme yeni = isletme("b2", "Yeni", an(5));
    const Isletme orta = isletme("c3", "Orta", an(3));
    for (const auto& i : {eski, yeni, orta}) d.kaydet(i);
    // The file holds exactly the text isletmeMetni produces.
    EXPECT_EQ(dosyaOku(k / "isletmeler" / "b2.json"), isletmeMetni(yeni));
    const auto hepsi = d.isletmeler();
    ASSERT_EQ(hepsi.size(), 3u);
    EXPECT_EQ(hepsi[0], yeni);
    EXPECT_EQ(hepsi[1], orta);
    EXPECT_EQ(hepsi[2], eski);

    Isletme degisen = orta;
    degisen.ad = "Orta (yeni ad)";
    // Saving an existing id replaces it; guncelleme is still day 3, so the workplace stays in the
    // middle.
    d.kaydet(degisen);
    EXPECT_EQ(d.isletmeler()[1].ad, "Orta (yeni ad)");
}

// Four kinds of unreadable content: no id, a wrong JSON type, an assignment lacking fields, and
// text cut after 100 bytes.
TEST(DosyaDeposu, OkunamayanDosyaAtlanirKaydiOnuEzmez) {
    GeciciKlasor k;
    DosyaDeposu d(k.yol());
    d.kaydet(isletme("iyi", "İyi"));
    const std::string bozuklar[][2] = {
        {"kimliksiz", R"({"ad":"Kimliksiz","vardiyalar":[]})"},
        {"turu-yanlis", R"({"id":"turu-yanlis","vardiyalar":{}})"},
        {"atama-eksik", R"({"id":"atama-eksik","cizelgeler":{"2025-03":{"ay":"2025-03","atamalar":[{"g":"x"}]}}})"},
        {"kesik", isletmeMetni(isletme("kesik", "Kesik")).substr(0, 100)},
    };
    for (const auto& [id, icerik] : bozuklar) yaz(k / "isletmeler" / (id + ".json"), icerik);

    HataAyiklamaSatirlari satirlar;
    const auto hepsi = d.isletmeler();
    ASSERT_EQ(hepsi.size(), 1u);
    EXPECT_EQ(hepsi[0].id, "iyi");
    // Each skipped file logs one line and is reported by okunamayanlar.
    EXPECT_EQ(satirlar.sayi("Okunamayan kayıt: "), 4);
    EXPECT_EQ(d.okunamayanlar().size(), 4u);

    // Saving a workplace with the id of an unreadable file keeps that file's bytes aside.
    d.kaydet(isletme("kesik", "Yedekten dönen"));
    // The damaged bytes are moved aside as kesik.json.bozuk before the new workplace is written,
    // so both the old bytes and the new record survive.
    EXPECT_EQ(dosyaOku(k / "isletmeler" / "kesik.json.bozuk"), bozuklar[3][1]);
    EXPECT_EQ(d.isletmeler().size(), 2u);
}

// Backups and versions outlive the workplace file, which lets a deleted workplace be brought back;
// deleting an unknown id does not throw.
TEST(DosyaDeposu, SilmekYalnizcaIsletmeDosyasiniSiler) {
    GeciciKlasor k;
    DosyaDeposu d(k.yol());
    const Isletme a = isletme("a", "A");
    d.kaydet(a);
    d.yedekAl(a, "silmeden-once", an(4));
    d.surumKaydet("a", CizelgeSurumu{"20250304-090000", "Elle", an(4), false, a.cizelgeler.at("2025-03")});
    d.sil("a");
    d.sil("hic-olmamis");
    EXPECT_TRUE(d.isletmeler().empty());
    EXPECT_EQ(d.yedekler("a").size(), 1u);
    EXPECT_EQ(d.surumler("a", "2025-03").size(), 1u);
}

// The file is gzip of the workplace text; a second backup in the same second is moved to 080001,
// and listing is newest key first.
TEST(DosyaDeposu, YedekGzipOlarakYazilirAynenGeriOkunur) {
    GeciciKlasor k;
    DosyaDeposu d(k.yol());
    const Isletme a = isletme("a", "Çınar Bakımevi");
    const Yedek y1 = d.yedekAl(a, "gunluk", an(10, 8));
    const Yedek y2 = d.yedekAl(a, "elle", an(10, 8));
    EXPECT_EQ(y1.anahtar, "20250310-080000_gunluk");
    EXPECT_EQ(y2.anahtar, "20250310-080001_elle");
    EXPECT_EQ(d.yedekler("a"), (std::vector<Yedek>{y2, y1}));
    EXPECT_EQ(gzipAc(dosyaOku(k / "yedekler" / "a" / "20250310-080000_gunluk.json.gz")), isletmeMetni(a));
    EXPECT_EQ(d.yedegiOku(y1), a);

    // A correctly named backup whose content lacks an id lists by name but throws when read.
    yaz(k / "yedekler" / "a" / "20250309-080000_elle.json.gz", gzipSikistir(R"({"ad":"kimliksiz"})"));
    EXPECT_THROW(d.yedegiOku(*Yedek::coz("a", "20250309-080000_elle")), std::exception);
}

// silinenler takes workplaces with no file and pairs each name with the newest backup that reads;
// here the entry whose backup is later (day 7) comes before the one from day 6.
TEST(DosyaDeposu, SilinenlerDosyasiOlmayanVeOkunurYedegiOlanlardir) {
    GeciciKlasor k;
    DosyaDeposu d(k.yol());
    // Still has its file: never listed.
    d.kaydet(isletme("duruyor", "Duruyor"));
    d.yedekAl(isletme("duruyor", "Duruyor"), "gunluk", an(9));
    // Deleted, two backups.
    d.yedekAl(isletme("gitti", "Eski ad"), "gunluk", an(5));
    // The name comes from the newest backup, so "Gitti" is listed rather than the older "Eski ad".
    const Yedek gittiSon = d.yedekAl(isletme("gitti", "Gitti"), "silmeden-once", an(6));
    // Deleted, its folder empty.
    fs::create_directories(k / "yedekler" / "bos");
    // Deleted, the newest backup damaged: the older one can still bring it back.
    const Yedek hasarliEski = d.yedekAl(isletme("hasarli", "Hasarlı"), "gunluk", an(7));
    // This newer, damaged backup logs a line, and the day 7 backup is used instead.
    yaz(k / "yedekler" / "hasarli" / "20250308-090000_elle.json.gz", "kesik");
    // Deleted, nothing readable.
    yaz(k / "yedekler" / "okunmaz" / "20250309-090000_elle.json.gz", gzipSikistir("[]"));
    // Not ours.
    yaz(k / "yedekler" / "notes.txt", "x");
    // A valid workplace under a name without the key pattern is not a backup, so "yabanci" is not
    // listed.
    yaz(k / "yedekler" / "yabanci" / "2025-backup.json.gz", gzipSikistir(isletmeMetni(isletme("yabanci", "Y"))));

    HataAyiklamaSatirlari satirlar;
    const auto s = d.silinenler();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], (std::pair<std::string, Yedek>{"Hasarlı", hasarliEski}));
    EXPECT_EQ(s[1], (std::pair<std::string, Yedek>{"Gitti", gittiSon}));
    EXPECT_EQ(satirlar.sayi("Okunamayan yedek: " + QString::fromStdString((k / "yedekler" / "okunmaz").string())), 1);
    EXPECT_EQ(satirlar.sayi("Okunamayan yedek: " + QString::fromStdString((k / "yedekler" / "hasarli").string())), 1);
    // A root that does not exist yields an empty list.
    EXPECT_TRUE(DosyaDeposu(k / "bos-kok").silinenler().empty());
}

// saniye gives versions saved the same minute distinct ids, since kimlikYap derives the id from
// the time.
CizelgeSurumu surum(int gun, int saniye, bool otomatik, const std::string& ad = "Sürüm") {
    const TarihSaat z = tarihSaatYap({2025, 3, gun}, 9, 0, saniye);
    Cizelge c;
    c.ay = "2025-03";
    c.atamalar = {{"2025-03-03", "n1", "s", "p1", false}};
    return CizelgeSurumu{CizelgeSurumu::kimlikYap(z), ad, z, otomatik, c};
}

std::vector<std::string> idler(const std::vector<CizelgeSurumu>& s) {
    std::vector<std::string> v;
    for (const auto& x : s) v.push_back(x.id);
    return v;
}

// Both stores keep versions the same way.
class SurumDeposu : public ::testing::TestWithParam<bool> {
protected:
    // Picks the file store when the parameter is true, otherwise the memory store, so one test
    // body checks both.
    Depo& depo() { return GetParam() ? static_cast<Depo&>(dosya) : bellek; }
    GeciciKlasor k;
    // Initialised from k, which must be declared above it: members are constructed in declaration
    // order.
    DosyaDeposu dosya{k.yol()};
    BellekDeposu bellek;
};

TEST_P(SurumDeposu, SurumlerEnYeniOnceOkunurSilinir) {
    EXPECT_TRUE(depo().surumler("a", "2025-03").empty());
    const auto s1 = surum(1, 0, false, "Elle"), s2 = surum(2, 0, true), s3 = surum(3, 0, false);
    // surumKaydet returns the versions it dropped, none here; the list is newest first whatever
    // the save order.
    for (const auto& s : {s2, s1, s3}) EXPECT_TRUE(depo().surumKaydet("a", s).empty());
    const auto hepsi = depo().surumler("a", "2025-03");
    EXPECT_EQ(hepsi, (std::vector<CizelgeSurumu>{s3, s2, s1}));
    EXPECT_TRUE(depo().surumler("b", "2025-03").empty());
    EXPECT_TRUE(depo().surumler("a", "2025-04").empty());
    // Removing a missing id, or one under an unknown workplace, is a no-op.
    depo().surumSil("a", "2025-03", s2.id);
    depo().surumSil("a", "2025-03", "yok");
    depo().surumSil("z", "2025-03", "yok");
    EXPECT_EQ(idler(depo().surumler("a", "2025-03")), (std::vector<std::string>{s3.id, s1.id}));
    // Storing the same id again replaces it (a new name).
    auto adli = s1;
    adli.ad = "Yeni ad";
    // The third argument lists ids that retention must not drop.
    depo().surumKaydet("a", adli, {s1.id});
    EXPECT_EQ(depo().surumler("a", "2025-03")[1].ad, "Yeni ad");
}

// After these saves, 10 named and 5 automatic versions remain; dusen holds only what the last save
// dropped.
TEST_P(SurumDeposu, SaklamaSiniriKorunanlaVeYeniyleBirlikte) {
    // 11 named versions, the oldest protected: the second oldest falls out.
    std::vector<CizelgeSurumu> adlilar;
    for (int i = 0; i < 11; ++i) adlilar.push_back(surum(1, i, false));
    std::vector<CizelgeSurumu> dusen;
    // At the 11th save the protected oldest stays, so the next oldest, adlilar[1], is dropped and
    // adlilar[0] is still last.
    for (const auto& s : adlilar) dusen = depo().surumKaydet("a", s, {adlilar[0].id});
    EXPECT_EQ(dusen, std::vector<CizelgeSurumu>{adlilar[1]});
    auto kalan = idler(depo().surumler("a", "2025-03"));
    EXPECT_EQ(kalan.size(), 10u);
    EXPECT_EQ(kalan.back(), adlilar[0].id);

    // 6 automatic ones, the newest just stored: the oldest automatic one falls out and the
    // named ones are untouched.
    std::vector<CizelgeSurumu> otomatikler;
    for (int i = 0; i < 6; ++i) otomatikler.push_back(surum(2, i, true));
    // No protected ids are given here; automatic versions only push out automatic ones, so the
    // total is 10 named plus 5 automatic, 15.
    for (const auto& s : otomatikler) dusen = depo().surumKaydet("a", s);
    EXPECT_EQ(dusen, std::vector<CizelgeSurumu>{otomatikler[0]});
    EXPECT_EQ(depo().surumler("a", "2025-03").size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(DosyaVeBellek, SurumDeposu, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "dosya" : "bellek"; });

// One file without an id and one uncompressed file log a line each; notlar.txt is ignored and the
// valid version still lists.
TEST(DosyaDeposu, BozukSurumDosyasiDigerleriniGizlemez) {
    GeciciKlasor k;
    DosyaDeposu d(k.yol());
    const auto s = surum(1, 0, false);
    d.surumKaydet("a", s);
    const fs::path klasor = k / "surumler" / "a" / "2025-03";
    yaz(klasor / "20250302-090000.json.gz", gzipSikistir(R"({"ad":"kimliksiz","cizelge":{"ay":"2025-03"}})"));
    yaz(klasor / "20250303-090000.json.gz", "{}");
    yaz(klasor / "notlar.txt", "x");
    HataAyiklamaSatirlari satirlar;
    EXPECT_EQ(d.surumler("a", "2025-03"), std::vector<CizelgeSurumu>{s});
    EXPECT_EQ(satirlar.sayi("Okunamayan sürüm: " + QString::fromStdString(klasor.string())), 2);
}

// Unknown ids give nullopt; after a save the stored text equals isletmeMetni of the workplace.
TEST(BellekDeposu, KaydetSikisikMetniTutar) {
    BellekDeposu d;
    EXPECT_EQ(d.isletmeMetni("a"), std::nullopt);
    const Isletme a = isletme("a", "Örnek");
    d.kaydet(a);
    EXPECT_EQ(d.isletmeMetni("a"), isletmeMetni(a));
}

// With XDG_DATA_HOME set, the folder is the same whether the application name is empty or set.
TEST(VarsayilanVeriKlasoru, KullanicininUygulamaVeriKlasoru) {
    GeciciKlasor k;
    ::setenv("XDG_DATA_HOME", k.yol().c_str(), 1);
    QCoreApplication::setOrganizationName("");
    QCoreApplication::setApplicationName("");
    EXPECT_EQ(varsayilanVeriKlasoru(), k / "Belvan");
    QCoreApplication::setApplicationName("Belvan");
    EXPECT_EQ(varsayilanVeriKlasoru(), k / "Belvan");
}

}  // namespace

namespace {

// Snapshot of every file's bytes under the root, compared before and after reading.
std::map<fs::path, std::string> icerikler(const fs::path& kok) {
    std::map<fs::path, std::string> m;
    for (const auto& g : fs::recursive_directory_iterator(kok))
        if (g.is_regular_file()) m[fs::relative(g.path(), kok)] = dosyaOku(g.path());
    return m;
}

// The same damaged bytes are placed in every folder the store reads, both raw and gzip-compressed,
// next to one good record of each kind and a settings file.
TEST(DosyaDeposu, HerKlasordekiBozukDosyalarDigerleriniGizlemezHicbirSeyDegismez) {
    GeciciKlasor k;
    DosyaDeposu d(k.yol());
    const Isletme a = isletme("a", "A");
    d.kaydet(a);
    const Yedek ay = d.yedekAl(a, "gunluk", an(1));
    const Yedek giden = d.yedekAl(isletme("gitti", "Gitti"), "silmeden-once", an(2));
    const auto s = surum(1, 0, false);
    d.surumKaydet("a", s);
    // The settings file shares the root and must survive all the reads below.
    DosyaAyarlari(k.yol()).yaz("tema", "koyu");

    const std::string gecerli = isletmeMetni(isletme("x", "X"));
    // Eight kinds: empty, half a file, CSV, an array, a byte order mark before an array, invalid
    // UTF-8, 300000-deep nesting, and a bare gzip header.
    const std::vector<std::string> bozuklar = {
        "", gecerli.substr(0, gecerli.size() / 2), "ad;soyad\n", "[]", "\xEF\xBB\xBF[1]",
        "{\"id\":\"x\",\"ad\":\"\xff\"}", std::string(300000, '[') + std::string(300000, ']'),
        std::string("\x1f\x8b\x08", 3),
    };
    int n = 0;
    for (const auto& b : bozuklar) {
        char ad[32];
        // Valid backup names 20250101 to 20250108, so these damaged backups are listed; the
        // y-named ones are not.
        std::snprintf(ad, sizeof ad, "202501%02d-000000_elle", n + 1);
        yaz(k / "isletmeler" / ("bozuk" + std::to_string(n) + ".json"), b);
        yaz(k / "yedekler" / "a" / (std::string(ad) + ".json.gz"), b);
        yaz(k / "yedekler" / "a" / ("y" + std::to_string(n) + ".json.gz"), gzipSikistir(b));
        yaz(k / "surumler" / "a" / "2025-03" / ("b" + std::to_string(n) + ".json.gz"), b);
        yaz(k / "surumler" / "a" / "2025-03" / ("g" + std::to_string(n) + ".json.gz"), gzipSikistir(b));
        ++n;
    }
    // A leftover temporary file beside a.json is not read.
    yaz(k / "isletmeler" / "a.json.yeni", gecerli);
    const auto once = icerikler(k.yol());

    HataAyiklamaSatirlari satirlar;
    EXPECT_EQ(d.isletmeler(), std::vector<Isletme>{a});
    const auto yedekler = d.yedekler("a");
    EXPECT_EQ(yedekler.size(), 1 + bozuklar.size());  // listed by name; reading tells
    EXPECT_EQ(d.yedegiOku(ay), a);
    for (const auto& y : yedekler)
        if (y != ay) {
            // Every listed backup except the good one throws when read.
            EXPECT_ANY_THROW(d.yedegiOku(y)) << y.anahtar;
        }
    // Damaged backups of "a" don't list it, since its file exists; "gitti" is still found.
    EXPECT_EQ(d.silinenler(), (std::vector<std::pair<std::string, Yedek>>{{"Gitti", giden}}));
    EXPECT_EQ(d.surumler("a", "2025-03"), std::vector<CizelgeSurumu>{s});
    EXPECT_EQ(DosyaAyarlari(k.yol()).oku("tema"), QString("koyu"));
    EXPECT_EQ(icerikler(k.yol()), once);
    // One line per damaged workplace file, and two per kind for versions, since each is present
    // raw and compressed.
    EXPECT_EQ(satirlar.sayi("Okunamayan kayıt: "), static_cast<qsizetype>(bozuklar.size()));
    EXPECT_EQ(satirlar.sayi("Okunamayan sürüm: "), static_cast<qsizetype>(2 * bozuklar.size()));
}

}  // namespace

namespace {

// The root lies under a regular file, so it can't be created: reads log one line and return empty,
// while writes throw std::system_error.
TEST(DosyaDeposu, OlusturulamayanVeriKlasoruBosListeVerirKayitHataVerir) {
    GeciciKlasor k;
    yaz(k / "dosya", "bir klasör değil");
    DosyaDeposu d(k / "dosya" / "veri");
    HataAyiklamaSatirlari satirlar;
    EXPECT_TRUE(d.isletmeler().empty());
    EXPECT_EQ(satirlar.sayi("Okunamayan kayıt: "), 1);
    EXPECT_THROW(d.kaydet(isletme("a", "A")), std::system_error);
    EXPECT_THROW(d.yedekAl(isletme("a", "A"), "elle"), std::system_error);
    EXPECT_TRUE(d.yedekler("a").empty());
    EXPECT_TRUE(d.silinenler().empty());
}

}  // namespace
