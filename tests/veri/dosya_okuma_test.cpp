// The byte-level pieces under the store: gzip, the JSON reader and the safe write.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sys/stat.h>

#include "tests/veri/gecici_klasor.h"
#include "veri/guvenli_yazma.h"
#include "veri/gzip.h"
#include "veri/json_okuma.h"

namespace {

namespace fs = std::filesystem;

// Deterministic for a given seed. About one byte in seven takes an arbitrary value, and the rest
// are 'a' to 'd', so the data compresses while still containing every kind of byte.
std::string rastgele(std::size_t n, unsigned tohum) {
    std::mt19937 r(tohum);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(r() % 7 == 0 ? r() : 'a' + r() % 4);
    return s;
}

// The sizes are 0, 1, 70000 and 3 MiB, each also used as its own seed. Every output must start
// with the gzip magic bytes 0x1f 0x8b and decompress back exactly. The system gzip tool must also
// accept and decode the output.
TEST(Gzip, GidipGelirVeGzipAraciylaUyumlu) {
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{70000}, std::size_t{3} << 20}) {
        const std::string veri = rastgele(n, static_cast<unsigned>(n));
        const std::string gz = gzipSikistir(veri);
        EXPECT_EQ(gzipAc(gz), veri);
        EXPECT_EQ(static_cast<unsigned char>(gz[0]), 0x1f);
        EXPECT_EQ(static_cast<unsigned char>(gz[1]), 0x8b);
    }
    GeciciKlasor k;
    const std::string veri = "{\"ad\":\"Çınar Bakımevi\"}";
    std::ofstream(k / "a.gz", std::ios::binary) << gzipSikistir(veri);
    const std::string komut = "gzip -t " + (k / "a.gz").string() + " && gzip -dc " + (k / "a.gz").string() +
                              " > " + (k / "a").string();
    ASSERT_EQ(std::system(komut.c_str()), 0);
    EXPECT_EQ(dosyaOku(k / "a"), veri);
}

TEST(Gzip, EksikBozukYaDaGzipOlmayanVeriHatadir) {
    const std::string veri = rastgele(50000, 7);
    const std::string gz = gzipSikistir(veri);
    // Every cut-off point, from the header to the last byte of the trailer.
    for (std::size_t n = 0; n < gz.size(); n += (n < 40 || n > gz.size() - 20) ? 1 : 997)
        EXPECT_THROW(gzipAc(std::string_view(gz).substr(0, n)), std::runtime_error) << n;
    // The gzip trailer is eight bytes, a CRC-32 followed by the uncompressed length. Size-6 hits
    // the CRC and size-2 hits the length.
    std::string crc = gz;
    crc[crc.size() - 6] ^= 0x40;  // checksum in the trailer
    EXPECT_THROW(gzipAc(crc), std::runtime_error);
    std::string uzunluk = gz;
    uzunluk[uzunluk.size() - 2] ^= 0x01;  // length in the trailer
    EXPECT_THROW(gzipAc(uzunluk), std::runtime_error);
    // Exactly one member with nothing after it is accepted: a stray byte or a second full member
    // is an error.
    EXPECT_THROW(gzipAc(gz + "x"), std::runtime_error);
    EXPECT_THROW(gzipAc(gz + gz), std::runtime_error);
    EXPECT_THROW(gzipAc("{\"id\":\"a\",\"ad\":\"düz JSON, sıkıştırılmamış\"}"), std::runtime_error);
    // With a second argument of 1000, decompressing these 50000 bytes must fail.
    EXPECT_THROW(gzipAc(gzipSikistir(veri), 1000), std::runtime_error);
}

// A UTF-8 BOM is skipped, and nesting of exactly `enDerinJson` is accepted while a million levels
// is rejected. Brackets inside a string do not count as nesting: 1000 '[' plus the escaped quote
// gives 1001 characters. The rejected inputs include blank text, top-level arrays and strings,
// truncated literals, bad or surrogate UTF-8, a lone escaped surrogate, a UTF-16 BOM and trailing
// data.
TEST(JsonOkuma, KatiUtf8BomDerinlikVeNesne) {
    EXPECT_EQ(jsonNesnesiCoz("{\"a\":\"ş\"}")["a"], "ş");
    EXPECT_EQ(jsonNesnesiCoz("\xEF\xBB\xBF{\"a\":1}")["a"], 1);
    const std::string derin = std::string(enDerinJson, '[') + std::string(enDerinJson, ']');
    EXPECT_NO_THROW(jsonCoz(derin));
    const std::string cokDerin = "{\"a\":" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
    const std::string dizgideParantez = "{\"a\":\"" + std::string(1000, '[') + "\\\"\"}";
    EXPECT_EQ(jsonNesnesiCoz(dizgideParantez)["a"].get<std::string>().size(), 1001u);
    const std::string hatali[] = {
        cokDerin, "", "   ", "[]", "\"x\"", "nul", "{\"a\":1", "{\"a\":\"\xc3\"}", "{\"a\":\"\xed\xa0\x80\"}",
        "{\"a\":\"\\ud800\"}", "\xFF\xFE{\0\"\0}\0", "{\"a\":1}{}",
    };
    for (const auto& m : hatali) EXPECT_THROW(jsonNesnesiCoz(m), std::runtime_error) << m.substr(0, 20);
}

// The new content goes through "<target>.yeni", which must be gone afterwards; empty content is a
// valid write.
TEST(GuvenliYaz, YazarDegistirirVeGeciciDosyaBirakmaz) {
    GeciciKlasor k;
    const fs::path hedef = k / "a.json";
    guvenliYaz(hedef, "ilk");
    guvenliYaz(hedef, "ikinci");
    EXPECT_EQ(dosyaOku(hedef), "ikinci");
    EXPECT_FALSE(fs::exists(k / "a.json.yeni"));
    guvenliYaz(hedef, "");
    EXPECT_EQ(dosyaOku(hedef), "");
}

// A read-only ".yeni" left from an earlier run neither blocks the save nor survives it.
TEST(GuvenliYaz, ArtakalanYeniDosyasiKaydiEngellemez) {
    GeciciKlasor k;
    const fs::path hedef = k / "a.json";
    guvenliYaz(hedef, "eski");
    std::ofstream(k / "a.json.yeni") << "yarım kalmış";
    ::chmod((k / "a.json.yeni").c_str(), 0444);
    guvenliYaz(hedef, "yeni");
    EXPECT_EQ(dosyaOku(hedef), "yeni");
    EXPECT_FALSE(fs::exists(k / "a.json.yeni"));
}

// Renaming onto a non-empty folder fails, and the folder's contents and the absence of ".yeni"
// show nothing was half-replaced.
TEST(GuvenliYaz, BasarisizlikEskiDosyayiBozmazHataVerir) {
    GeciciKlasor k;
    // The target is a folder that is not empty: the rename fails after the data was written.
    fs::create_directories(k / "klasor" / "ic");
    EXPECT_THROW(guvenliYaz(k / "klasor", "veri"), std::system_error);
    EXPECT_TRUE(fs::is_directory(k / "klasor" / "ic"));
    EXPECT_FALSE(fs::exists(k / "klasor.yeni"));
    // A folder that does not exist.
    EXPECT_THROW(guvenliYaz(k / "yok" / "a.json", "veri"), std::system_error);
}

// Creating an existing folder again is no error; a path that is or passes through a regular file
// throws.
TEST(KlasorOlustur, EksikUstKlasorlerleOlusturur) {
    GeciciKlasor k;
    klasorOlustur(k / "a" / "b" / "c");
    EXPECT_TRUE(fs::is_directory(k / "a" / "b" / "c"));
    klasorOlustur(k / "a" / "b" / "c");
    std::ofstream(k / "dosya") << "x";
    EXPECT_THROW(klasorOlustur(k / "dosya" / "alt"), std::system_error);
    EXPECT_THROW(klasorOlustur(k / "dosya"), std::system_error);
}

TEST(DosyaOku, KlasorVeEksikDosyaHatadir) {
    GeciciKlasor k;
    EXPECT_THROW(dosyaOku(k.yol()), std::system_error);
    EXPECT_THROW(dosyaOku(k / "yok"), std::system_error);
    // `dosyaSil` reports a missing file by returning false, not by throwing.
    EXPECT_FALSE(dosyaSil(k / "yok"));
}

}  // namespace
