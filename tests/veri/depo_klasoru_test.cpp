/*
 * Tests DepoKlasoru, the folder layer that DosyaDeposu reads and writes through: workplace files,
 * gzip backups and month-grouped version files. Each test works in a fresh GeciciKlasor and plants
 * files with yaz, bypassing the store, to stand in for damaged or foreign files. It then checks
 * four things: listings skip those files, exactly one debug line is logged per unreadable file,
 * and the whole tree is byte-for-byte unchanged, compared through icerikler snapshots taken before
 * and after. Further tests cover rejected ids, backup keys bumped a second on collision, the
 * thirty-backup limit and deletion of version files.
 */
#include "veri/depo_klasoru.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/veri/gecici_klasor.h"
#include "tests/veri/hata_ayiklama.h"
#include "veri/depo.h"
#include "veri/guvenli_yazma.h"
#include "veri/gzip.h"
#include "veri/json_okuma.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Writes raw bytes, creating missing parent folders, so a test can place any content where the
// store will look.
void yaz(const fs::path& yol, const std::string& icerik) {
    fs::create_directories(yol.parent_path());
    std::ofstream(yol, std::ios::binary) << icerik;
}

// Every file under the folder with its bytes: a listing must leave this unchanged.
std::map<fs::path, std::string> icerikler(const fs::path& kok) {
    std::map<fs::path, std::string> m;
    for (const auto& g : fs::recursive_directory_iterator(kok))
        if (g.is_regular_file()) m[fs::relative(g.path(), kok)] = dosyaOku(g.path());
    return m;
}

// Damaged content of every kind a file of the data folder may have.
std::vector<std::pair<std::string, std::string>> bozukIcerikler() {
    // With this valid object, "kesik" keeps the first 9 bytes, {"id":"a", which is cut before the
    // closing brace; "gzip" is the same valid object compressed, so it is unreadable as a plain
    // workplace file but valid as a backup.
    const std::string gecerli = R"({"id":"a","ad":"A"})";
    return {
        {"bos", ""},
        {"kesik", gecerli.substr(0, 9)},
        {"json degil", "ad;soyad\nAli;Kaya\n"},
        {"dizi", "[1,2]"},
        {"gecersiz utf8", "{\"id\":\"a\",\"ad\":\"\xc4\"}"},
        {"derin", "{\"id\":\"a\",\"x\":" + std::string(500000, '[') + std::string(500000, ']') + "}"},
        {"ikili", std::string("\x00\x01\x02\xff", 4)},
        {"gzip", gzipSikistir(gecerli)},
    };
}

// Two good files, a file starting with a UTF-8 byte order mark, every damaged kind, and three
// foreign entries share the workplace folder.
TEST(DepoKlasoru, BozukVeYabanciDosyalarDigerleriniEngellemezHicbirSeyDegismez) {
    GeciciKlasor k;
    DepoKlasoru klasor(k.yol());
    klasor.isletmeYaz("iyi1", Json{{"id", "iyi1"}, {"ad", "Bir"}}.dump());
    klasor.isletmeYaz("iyi2", Json{{"id", "iyi2"}, {"ad", "İki"}}.dump());
    // A second store over the same folder reads what the DepoKlasoru above wrote.
    DosyaDeposu d(k.yol());
    // The byte order mark is tolerated: this file is expected to list with id "bom" and an empty
    // name.
    yaz(k / "isletmeler" / "bom.json", "\xEF\xBB\xBF{\"id\":\"bom\"}");
    int i = 0;
    for (const auto& [ad, icerik] : bozukIcerikler()) yaz(k / "isletmeler" / ("bozuk" + std::to_string(i++) + ".json"), icerik);
    // None of these three is read: a name without .json, a leftover .yeni beside iyi1.json (iyi1
    // still lists as "Bir", not "yarım"), and a folder whose name ends in .json.
    yaz(k / "isletmeler" / "notes.txt", "{}");
    yaz(k / "isletmeler" / "iyi1.json.yeni", R"({"id":"iyi1","ad":"yarım"})");
    yaz(k / "isletmeler" / "klasor.json" / "x", "{}");
    const auto once = icerikler(k.yol());

    // Constructed just before the listing so that sayi counts only the lines this listing logs.
    HataAyiklamaSatirlari satirlar;
    std::map<std::string, std::string> adlar;
    for (auto& i : d.isletmeler()) adlar[i.id] = i.ad;
    EXPECT_EQ(adlar, (std::map<std::string, std::string>{{"iyi1", "Bir"}, {"iyi2", "İki"}, {"bom", ""}}));
    // One line per damaged file, each naming its bozukN.json path; the byte order mark file and
    // the foreign entries add none.
    EXPECT_EQ(satirlar.sayi("Okunamayan kayıt: " + QString::fromStdString((k / "isletmeler").string()) + "/bozuk"),
              static_cast<qsizetype>(bozukIcerikler().size()));
    EXPECT_EQ(d.okunamayanlar().size(), bozukIcerikler().size());
    EXPECT_EQ(icerikler(k.yol()), once);
}

// A save over an unreadable file first keeps its bytes as a.json.bozuk, then writes the new
// content.
TEST(DepoKlasoru, OkunamayanIsletmeDosyasiKayittanOnceKenaraAlinir) {
    GeciciKlasor k;
    DosyaDeposu d(k.yol());
    yaz(k / "isletmeler" / "a.json", "{\"id\":\"a\",");
    // The truncated file is skipped, so the list is empty, not an error.
    EXPECT_TRUE(d.isletmeler().empty());
    Isletme a;
    a.id = "a";
    d.kaydet(a);
    EXPECT_EQ(dosyaOku(k / "isletmeler" / "a.json.bozuk"), "{\"id\":\"a\",");
    ASSERT_EQ(d.isletmeler().size(), 1u);
    // Only once: the next save simply replaces the good file.
    a.ad = "x";
    d.kaydet(a);
    // The set-aside happens only while the file is unreadable, so no numbered .bozuk.2 appears.
    EXPECT_FALSE(fs::exists(k / "isletmeler" / "a.json.bozuk.2"));
    EXPECT_EQ(d.isletmeler().at(0).ad, "x");
}

// Ids that climb out of, name, or are empty for the folder, and ids with a separator, throw
// std::system_error from all three writers; for surumYaz they are passed as the month argument.
TEST(DepoKlasoru, KlasorDisinaCikanKimlikReddedilir) {
    GeciciKlasor k;
    DepoKlasoru d(k / "veri");
    for (const char* id : {"../disari", "..", ".", "", "a/b"}) {
        EXPECT_THROW(d.isletmeYaz(id, "{}"), std::system_error) << id;
        EXPECT_THROW(d.yedekYaz(id, "{}", "elle", simdi()), std::system_error) << id;
        EXPECT_THROW(d.surumYaz("a", id, "s", "{}"), std::system_error) << id;
    }
    // A backup kind with a space and non-ASCII letters is also rejected, even with a valid id.
    EXPECT_THROW(d.yedekYaz("a", "{}", "Elle yedeği", simdi()), std::system_error);
    // Nothing was written outside the data folder or as a nameless .json file.
    EXPECT_FALSE(fs::exists(k / "disari.json"));
    EXPECT_FALSE(fs::exists(k / "veri" / "isletmeler" / ".json"));
}

// Keys take the time to the second: 14:05:09.5 becomes 140509; the 500000 microseconds are
// dropped.
TEST(DepoKlasoru, AyniSaniyedekiYedeklerBirSaniyeArayla) {
    GeciciKlasor k;
    DepoKlasoru d(k.yol());
    const TarihSaat z = tarihSaatYap({2025, 3, 10}, 14, 5, 9, 500000);
    const Json n{{"id", "a"}};
    EXPECT_EQ(d.yedekYaz("a", n.dump(), "gunluk", z).anahtar, "20250310-140509_gunluk");
    // The same second is already taken for "a", so each new backup moves one second later: 140510,
    // then 140511.
    EXPECT_EQ(d.yedekYaz("a", n.dump(), "elle", z).anahtar, "20250310-140510_elle");
    EXPECT_EQ(d.yedekYaz("a", n.dump(), "elle", z).anahtar, "20250310-140511_elle");
    // Another workplace has its own seconds.
    EXPECT_EQ(d.yedekYaz("b", n.dump(), "elle", z).anahtar, "20250310-140509_elle");
    // Listed newest key first, so y[1] is 140510_elle; its text decodes to the object written.
    const auto y = d.yedekler("a");
    ASSERT_EQ(y.size(), 3u);
    EXPECT_EQ(y[0].anahtar, "20250310-140511_elle");
    EXPECT_EQ(y[2].anahtar, "20250310-140509_gunluk");
    EXPECT_EQ(jsonNesnesiCoz(d.yedekMetni(y[1])), n);
}

// Thirty daily backups fill the limit; each further backup removes the oldest other one, and files
// that don't match the key pattern are never counted or touched.
TEST(DepoKlasoru, EnYeniOtuzYedekKalirYabanciDosyalaraDokunulmaz) {
    GeciciKlasor k;
    DepoKlasoru d(k.yol());
    const TarihSaat gun1 = tarihSaatYap({2025, 1, 1}, 9);
    // Adds i days in microseconds (86,400,000,000 per day), giving keys 20250101-090000_gunluk
    // through 20250130-090000_gunluk.
    auto gun = [&](int i) { return TarihSaat{gun1.mikro + i * 86'400'000'000LL}; };
    for (int i = 0; i < 30; ++i) d.yedekYaz("a", Json{{"i", i}}.dump(), "gunluk", gun(i));
    const fs::path klasor = k / "yedekler" / "a";
    // Not counted as backups: no key, a wrong date form, a temporary .yeni suffix, and a
    // capitalised kind.
    for (const char* yabanci : {"notes.txt", "2025-backup.json.gz", "20250101-090000_gunluk.json.gz.yeni",
                                "20250101-090000_Gunluk.json.gz"})
        yaz(klasor / yabanci, "yabancı");
    EXPECT_EQ(d.yedekler("a").size(), 30u);

    // The 31st (a manual one) removes the oldest daily backup.
    const Yedek elle = d.yedekYaz("a", Json{{"i", 30}}.dump(), "elle", gun(30));
    auto y = d.yedekler("a");
    ASSERT_EQ(y.size(), 30u);
    EXPECT_EQ(y.front(), elle);
    EXPECT_EQ(y.back().anahtar, "20250102-090000_gunluk");
    EXPECT_FALSE(fs::exists(klasor / "20250101-090000_gunluk.json.gz"));
    for (const char* yabanci : {"notes.txt", "2025-backup.json.gz", "20250101-090000_gunluk.json.gz.yeni",
                                "20250101-090000_Gunluk.json.gz"})
        EXPECT_EQ(dosyaOku(klasor / yabanci), "yabancı") << yabanci;

    // A backup dated before all others (the clock was set back) is kept; the oldest other goes.
    const Yedek eski = d.yedekYaz("a", Json{{"i", -1}}.dump(), "yuklemeden-once", tarihSaatYap({2020, 1, 1}));
    y = d.yedekler("a");
    ASSERT_EQ(y.size(), 30u);
    EXPECT_EQ(y.back(), eski);
    EXPECT_EQ(jsonNesnesiCoz(d.yedekMetni(eski)), (Json{{"i", -1}}));
    EXPECT_EQ(y[y.size() - 2].anahtar, "20250103-090000_gunluk");
}

// Every kind of damaged backup, raw or gzip-compressed, truncated or missing, must make reading
// throw.
TEST(DepoKlasoru, BozukYedekOkunurkenHataVerir) {
    GeciciKlasor k;
    DepoKlasoru d(k.yol());
    // The 5000-character name makes the backup large enough for the one-byte truncation below to
    // cut into compressed data.
    const Yedek y = d.yedekYaz("a", Json{{"id", "a"}, {"ad", std::string(5000, 'x')}}.dump(), "elle", simdi());
    const std::string tam = dosyaOku(d.yedekYolu(y));
    EXPECT_NO_THROW(jsonNesnesiCoz(d.yedekMetni(y)));
    for (const auto& [ad, icerik] : bozukIcerikler()) {
        SCOPED_TRACE(ad);
        if (ad == "gzip") continue;  // a valid backup, of a valid object
        // guvenliYaz replaces the backup file in place, so the same Yedek key now points at the
        // damaged bytes.
        guvenliYaz(d.yedekYolu(y), icerik);
        EXPECT_ANY_THROW(jsonNesnesiCoz(d.yedekMetni(y)));
        guvenliYaz(d.yedekYolu(y), gzipSikistir(icerik));
        EXPECT_ANY_THROW(jsonNesnesiCoz(d.yedekMetni(y)));
    }
    guvenliYaz(d.yedekYolu(y), tam.substr(0, tam.size() - 1));
    EXPECT_ANY_THROW(jsonNesnesiCoz(d.yedekMetni(y)));
    fs::remove(d.yedekYolu(y));
    EXPECT_ANY_THROW(jsonNesnesiCoz(d.yedekMetni(y)));
    // A workplace with no backup folder lists nothing, without throwing.
    EXPECT_TRUE(d.yedekler("yok").empty());
}

// silinenIdler lists ids that have a backup folder but no workplace file; "var" still has its
// file, and the regular file notes.txt in the backups folder is not taken as an id.
TEST(DepoKlasoru, SilinenlerDosyasiKalmayanlardir) {
    GeciciKlasor k;
    DepoKlasoru d(k.yol());
    EXPECT_TRUE(d.silinenIdler().empty());
    d.isletmeYaz("var", Json{{"id", "var"}}.dump());
    d.yedekYaz("var", Json{{"id", "var"}}.dump(), "elle", simdi());
    d.yedekYaz("gitti", Json{{"id", "gitti"}}.dump(), "silmeden-once", simdi());
    yaz(k / "yedekler" / "notes.txt", "x");
    EXPECT_EQ(d.silinenIdler(), std::vector<std::string>{"gitti"});
}

// Versions live under surumler/<id>/<month>/ as .json.gz files; unlike backups, any .json.gz name
// there is read, so damaged files are logged.
TEST(DepoKlasoru, SurumlerYazilirOkunurBozukAtlanirSilinir) {
    GeciciKlasor k;
    DepoKlasoru d(k.yol());
    // A month that was never written yields an empty list, not an error.
    EXPECT_TRUE(d.surumNesneleri("a", "2025-03").empty());
    d.surumYaz("a", "2025-03", "20250310-140509", Json{{"id", "20250310-140509"}}.dump());
    d.surumYaz("a", "2025-03", "20250311-090000", Json{{"id", "20250311-090000"}}.dump());
    d.surumYaz("a", "2025-04", "20250311-090000", Json{{"id", "nisan"}}.dump());
    const fs::path klasor = k / "surumler" / "a" / "2025-03";
    int i = 0;
    for (const auto& [ad, icerik] : bozukIcerikler()) yaz(klasor / ("b" + std::to_string(i++) + ".json.gz"), icerik);
    yaz(klasor / "notes.txt", "x");
    const auto once = icerikler(k.yol());
    HataAyiklamaSatirlari satirlar;
    std::set<std::string> idler;
    for (auto& o : d.surumNesneleri("a", "2025-03")) idler.insert(o.nesne["id"].get<std::string>());
    // "gzip" holds a valid object, so it is read too.
    EXPECT_EQ(idler, (std::set<std::string>{"20250310-140509", "20250311-090000", "a"}));
    // Every damaged kind except "gzip" logs one line; notes.txt is ignored.
    EXPECT_EQ(satirlar.sayi("Okunamayan sürüm: "), static_cast<qsizetype>(bozukIcerikler().size() - 1));
    EXPECT_EQ(icerikler(k.yol()), once);
    // Returns true when a file was removed and false when there was none, so a repeated delete
    // reports false.
    EXPECT_TRUE(d.surumDosyasiSil("a", "2025-03", "20250310-140509"));
    EXPECT_FALSE(d.surumDosyasiSil("a", "2025-03", "20250310-140509"));
    // Deleting in 2025-03 leaves the same version id in 2025-04 in place.
    EXPECT_EQ(d.surumNesneleri("a", "2025-04").size(), 1u);
}

}  // namespace
