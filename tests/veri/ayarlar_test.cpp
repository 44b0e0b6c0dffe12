/*
 * Checks both settings stores. For DosyaAyarlari it covers starting without a file, reading a
 * write back in a new instance, caching after the first read, corrupt files counting as empty and
 * being moved aside on the first write, a leading byte order mark, non-string values kept
 * untouched, and a failed write that throws but keeps the value in memory. For BellekAyarlari it
 * checks that a store keeps what it was given and that separate instances share nothing.
 */
#include "veri/ayarlar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/veri/gecici_klasor.h"
#include "veri/guvenli_yazma.h"
#include "veri/json_okuma.h"

namespace {

// Writes the exact bytes, with no newline translation, and does not create missing folders.
void yaz(const std::filesystem::path& yol, const std::string& icerik) {
    std::ofstream(yol, std::ios::binary) << icerik;
}

TEST(DosyaAyarlari, DosyaYokkenBosBaslarVeYazilaniSonrakiCalismadaOkur) {
    GeciciKlasor k;
    const auto kok = k / "Belvan";  // the data folder itself is created on the first write
    {
        // Scoped so this instance is destroyed before the file is checked and a new instance reads
        // it.
        DosyaAyarlari a(kok);
        EXPECT_EQ(a.oku(ayar::tema), std::nullopt);
        a.yaz(ayar::tema, "koyu");
        a.yaz(ayar::disaKayit("abc"), "2025-03-10T14:05:09.000");
        a.yaz(ayar::tema, "açık");
        EXPECT_EQ(a.oku(ayar::tema), QString("açık"));
    }
    // Keys keep the order of their first write, so tema stays first even though it was rewritten
    // last; the file uses a two-space indent and ends with a newline.
    EXPECT_EQ(dosyaOku(kok / "ayarlar.json"),
              "{\n  \"tema\": \"açık\",\n  \"disaKayit-abc\": \"2025-03-10T14:05:09.000\"\n}\n");
    DosyaAyarlari sonraki(kok);
    EXPECT_EQ(sonraki.oku(ayar::tema), QString("açık"));
    EXPECT_EQ(sonraki.oku("disaKayit-abc"), QString("2025-03-10T14:05:09.000"));
    // A successful write leaves no temporary ".yeni" file behind.
    EXPECT_FALSE(std::filesystem::exists(kok / "ayarlar.json.yeni"));
}

TEST(DosyaAyarlari, IlkOkumadanSonraDosyayaBakmaz) {
    GeciciKlasor k;
    yaz(k / "ayarlar.json", R"({"tema":"koyu"})");
    DosyaAyarlari a(k.yol());
    EXPECT_EQ(a.oku(ayar::tema), QString("koyu"));
    yaz(k / "ayarlar.json", R"({"tema":"acik"})");
    // The file changed on disk, but the instance still answers from what it read the first time.
    EXPECT_EQ(a.oku(ayar::tema), QString("koyu"));
}

TEST(DosyaAyarlari, BozukDosyaBosSayilirIlkYazimdaKenaraAlinir) {
    const std::string derin = std::string(100000, '[') + std::string(100000, ']');
    // Cases: a non-object, an empty file, a cut-off object, null, a bare string, an invalid byte
    // inside a value, text after the object, very deep nesting, and raw binary bytes.
    const std::string durumlar[] = {
        "[]", "", "{", "null", "\"tema\"", "{\"tema\":\"ko\xffyu\"}", "{\"tema\":\"koyu\"} x",
        derin,
        std::string("\x1f\x8b\x08\x00", 4),
    };
    for (const auto& icerik : durumlar) {
        SCOPED_TRACE(icerik.substr(0, 40));
        GeciciKlasor k;
        yaz(k / "ayarlar.json", icerik);
        DosyaAyarlari a(k.yol());
        EXPECT_EQ(a.oku(ayar::tema), std::nullopt);
        // Reading alone never changes the file.
        EXPECT_EQ(dosyaOku(k / "ayarlar.json"), icerik);
        a.yaz(ayar::sonIsletme, "x1");
        // The first write after a corrupt read starts from an empty object, so only the new key is
        // written.
        EXPECT_EQ(jsonNesnesiCoz(dosyaOku(k / "ayarlar.json")),
                  nlohmann::ordered_json({{"sonIsletme", "x1"}}));
        // The old bytes survive, unchanged, in ayarlar.json.bozuk.
        EXPECT_EQ(dosyaOku(k / "ayarlar.json.bozuk"), icerik);
    }
}

TEST(DosyaAyarlari, BaytSiraIsaretliDosyaOkunur) {
    GeciciKlasor k;
    yaz(k / "ayarlar.json", "\xEF\xBB\xBF{\"tema\": \"koyu\"}");
    EXPECT_EQ(DosyaAyarlari(k.yol()).oku(ayar::tema), QString("koyu"));
}

TEST(DosyaAyarlari, MetinOlmayanDegerOkunmazAmaYazimdaKorunur) {
    GeciciKlasor k;
    yaz(k / "ayarlar.json", R"({"pencere":{"en":900},"tema":7,"sonIsletme":"a"})");
    DosyaAyarlari a(k.yol());
    EXPECT_EQ(a.oku("pencere"), std::nullopt);
    EXPECT_EQ(a.oku(ayar::tema), std::nullopt);
    a.yaz(ayar::sonIsletme, "b");
    // Only sonIsletme changes; the object and number values keep their place and content.
    EXPECT_EQ(jsonNesnesiCoz(dosyaOku(k / "ayarlar.json")).dump(),
              R"({"pencere":{"en":900},"tema":7,"sonIsletme":"b"})");
}

TEST(DosyaAyarlari, YazilamayincaHataVerirDegerCalismaBoyuncaKalir) {
    GeciciKlasor k;
    yaz(k / "dosya", "bir klasör değil");
    // The data folder path is an ordinary file, so the write cannot create anything below it.
    DosyaAyarlari a(k / "dosya");
    EXPECT_THROW(a.yaz(ayar::tema, "koyu"), std::system_error);
    // Even though the write threw, the value stays readable for the rest of the run.
    EXPECT_EQ(a.oku(ayar::tema), QString("koyu"));
}

TEST(BellekAyarlari, YazilaniOkurDiskeDokunmaz) {
    BellekAyarlari a;
    EXPECT_EQ(a.oku(ayar::tema), std::nullopt);
    a.yaz(ayar::tema, "koyu");
    a.yaz(ayar::tema, "sistem");
    EXPECT_EQ(a.oku(ayar::tema), QString("sistem"));
    // A fresh instance starts empty, so instances share no storage.
    EXPECT_EQ(BellekAyarlari().oku(ayar::tema), std::nullopt);
}

}  // namespace
