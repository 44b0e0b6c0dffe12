/*
 * Checks the ZIP writer byte by byte: zipCrc32 is compared with known check values and with zlib's
 * crc32, and zipYaz's archive is walked through its local headers, central directory and end
 * record. When python3 or Info-ZIP unzip is installed, the archive is also read back by them.
 * Small helpers read little-endian fields, copy byte ranges and inflate raw deflate data, so each
 * stored field can be checked against the entry it came from. karisikGirdiler gives every archive
 * test the same entries, so the expected split between stored and deflated entries and the
 * determinism check depend on its fixed contents and seeds.
 */
#include "cikti/zip_yazici.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <random>
#include <stdexcept>

#include "dis_okuyucu.h"

namespace {

// Reads a little-endian 16-bit field at offset i. at() throws on an offset past the end, so a
// short archive makes the test fail rather than read past the buffer. Example: bytes 0x21 then
// 0x5C give 0x5C21.
std::uint32_t le16(const Baytlar& b, std::size_t i) { return b.at(i) | (b.at(i + 1) << 8); }
// Joins two 16-bit halves, low half first, which is how ZIP stores 32-bit fields.
std::uint32_t le32(const Baytlar& b, std::size_t i) { return le16(b, i) | (le16(b, i + 2) << 16); }

// Copies uzunluk bytes starting at bas into a string, so names and stored data can be compared
// directly with the entry's strings.
std::string dilim(const Baytlar& b, std::size_t bas, std::size_t uzunluk) {
    return {reinterpret_cast<const char*>(b.data() + bas), uzunluk};
}

// Negative window bits mean raw deflate with no zlib header or trailer, which is how ZIP stores
// it. One Z_FINISH call into a buffer of exactly the expected size must reach Z_STREAM_END. Output
// longer than acikBoyut, or a stream cut short, fails that expectation.
std::string hamInflate(const std::string& veri, std::size_t acikBoyut) {
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
    std::string cikis(acikBoyut, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
    z.avail_in = static_cast<uInt>(veri.size());
    z.next_out = reinterpret_cast<Bytef*>(cikis.data());
    z.avail_out = static_cast<uInt>(cikis.size());
    const int sonuc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    EXPECT_EQ(sonuc, Z_STREAM_END);
    return cikis;
}

// The same n and seed always give the same bytes, so archives can be compared across runs. Random
// bytes give deflate nothing to shrink.
std::string rastgele(std::size_t n, unsigned tohum) {
    std::mt19937 uretec(tohum);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(uretec() & 0xFF);
    return s;
}

// Appends one whole XML row at a time, so the result can run slightly past n. It compresses well.
std::string tekrarli(std::size_t n) {
    std::string s;
    while (s.size() < n) s += "<row r=\"1\"><c r=\"A1\" s=\"2\"><v>8</v></c></row>";
    return s;
}

// Entries that cover both methods, an empty entry and a non-ASCII name.
std::vector<ZipGirdisi> karisikGirdiler() {
    // Order matters: the method expectations below go by position, and entry 2, the long XML, is
    // the only deflated one.
    return {
        {"bos.txt", ""},
        {"abc.txt", "abc"},
        {"xl/uzun.xml", tekrarli(20000)},
        {"klasör/ğüşİıöç.txt", "Çalışılan gün · İzin"},
        {"rastgele.bin", rastgele(5000, 7)},
    };
}

// Standard CRC-32 check values; the empty input must give 0.
TEST(ZipCrc32, BilinenDegerler) {
    EXPECT_EQ(zipCrc32("abc"), 0x352441C2u);
    EXPECT_EQ(zipCrc32(""), 0u);
    EXPECT_EQ(zipCrc32("123456789"), 0xCBF43926u);
}

TEST(ZipCrc32, ZlibIleAyni) {
    // Sizes run from one byte to over 100000 bytes, each seeded with its own size, and are
    // compared with zlib's crc32 started from 0.
    for (std::size_t n : {1u, 255u, 4096u, 100001u}) {
        const std::string veri = rastgele(n, static_cast<unsigned>(n));
        EXPECT_EQ(zipCrc32(veri), crc32(0L, reinterpret_cast<const Bytef*>(veri.data()), static_cast<uInt>(n)))
            << n;
    }
}

// Walks the archive as a reader would: local headers in order, the central directory
// after them, the end record last; every field checked against the entry it came from.
TEST(ZipYaz, HerBaytDuzeni) {
    const auto girdiler = karisikGirdiler();
    const Baytlar arsiv = zipYaz(girdiler);

    // Running offset: each local header starts where the previous entry's data ended.
    std::size_t konum = 0;
    std::vector<std::size_t> yerelKonumlar;
    std::vector<std::uint32_t> yontemler;
    for (const ZipGirdisi& g : girdiler) {
        SCOPED_TRACE(g.ad);
        yerelKonumlar.push_back(konum);
        // Local header signature, then version needed 20, then the 0x0800 flag that marks the name
        // as UTF-8.
        EXPECT_EQ(le32(arsiv, konum), 0x04034B50u);
        EXPECT_EQ(le16(arsiv, konum + 4), 20u);
        EXPECT_EQ(le16(arsiv, konum + 6), 0x0800u);
        const std::uint32_t yontem = le16(arsiv, konum + 8);
        yontemler.push_back(yontem);
        // The time field is zero and the date field is a fixed value, so the bytes do not depend
        // on when the archive was written.
        EXPECT_EQ(le16(arsiv, konum + 10), 0x0000u);
        EXPECT_EQ(le16(arsiv, konum + 12), 0x5C21u);
        EXPECT_EQ(le32(arsiv, konum + 14), zipCrc32(g.veri));
        // The compressed size is read from the header because it decides where this entry's data
        // ends and the next header begins.
        const std::uint32_t sikisik = le32(arsiv, konum + 18);
        EXPECT_EQ(le32(arsiv, konum + 22), g.veri.size());
        EXPECT_EQ(le16(arsiv, konum + 26), g.ad.size());
        // No extra field, so the data starts at offset 30 plus the name length.
        EXPECT_EQ(le16(arsiv, konum + 28), 0u);
        EXPECT_EQ(dilim(arsiv, konum + 30, g.ad.size()), g.ad);
        const std::string saklanan = dilim(arsiv, konum + 30 + g.ad.size(), sikisik);
        // Method 0 (stored) must keep the bytes unchanged. Any other method must be 8 (deflate),
        // must be strictly smaller than the input and must inflate back to it.
        if (yontem == 0) {
            EXPECT_EQ(sikisik, g.veri.size());
            EXPECT_EQ(saklanan, g.veri);
        } else {
            EXPECT_EQ(yontem, 8u);
            EXPECT_LT(sikisik, g.veri.size());
            EXPECT_EQ(hamInflate(saklanan, g.veri.size()), g.veri);
        }
        // 30-byte fixed header, plus the name, plus the stored data. For example, abc.txt stored
        // takes 30 + 7 + 3 = 40 bytes.
        konum += 30 + g.ad.size() + sikisik;
    }
    // Deflate only where it pays: the empty, short and random entries are stored.
    EXPECT_THAT(yontemler, ::testing::ElementsAre(0u, 0u, 8u, 0u, 0u));

    // The central directory must start right after the last entry's data.
    const std::size_t merkezBasi = konum;
    for (std::size_t i = 0; i < girdiler.size(); ++i) {
        const ZipGirdisi& g = girdiler[i];
        SCOPED_TRACE(g.ad);
        const std::size_t yerel = yerelKonumlar[i];
        EXPECT_EQ(le32(arsiv, konum), 0x02014B50u);
        EXPECT_EQ(le16(arsiv, konum + 4), 20u);
        // Version made by and version needed are both 20.
        EXPECT_EQ(le16(arsiv, konum + 6), 20u);
        // flags .. name length repeat the local header byte for byte
        EXPECT_EQ(dilim(arsiv, konum + 8, 20), dilim(arsiv, yerel + 6, 20));
        EXPECT_EQ(le16(arsiv, konum + 30), 0u);  // extra
        EXPECT_EQ(le16(arsiv, konum + 32), 0u);  // comment
        EXPECT_EQ(le16(arsiv, konum + 34), 0u);  // disk
        EXPECT_EQ(le16(arsiv, konum + 36), 0u);  // internal attributes
        EXPECT_EQ(le32(arsiv, konum + 38), 0u);  // external attributes
        // Offset of this entry's local header, as recorded in the first loop.
        EXPECT_EQ(le32(arsiv, konum + 42), yerel);
        EXPECT_EQ(dilim(arsiv, konum + 46, g.ad.size()), g.ad);
        // 46-byte fixed central header plus the name.
        konum += 46 + g.ad.size();
    }

    // The end record is 22 bytes with no comment, and it must end the archive exactly.
    ASSERT_EQ(arsiv.size(), konum + 22);
    EXPECT_EQ(le32(arsiv, konum), 0x06054B50u);
    EXPECT_EQ(le16(arsiv, konum + 4), 0u);
    EXPECT_EQ(le16(arsiv, konum + 6), 0u);
    EXPECT_EQ(le16(arsiv, konum + 8), girdiler.size());
    EXPECT_EQ(le16(arsiv, konum + 10), girdiler.size());
    // The directory size is the span walked by the second loop, and the directory offset is where
    // that loop began.
    EXPECT_EQ(le32(arsiv, konum + 12), konum - merkezBasi);
    EXPECT_EQ(le32(arsiv, konum + 16), merkezBasi);
    EXPECT_EQ(le16(arsiv, konum + 20), 0u);
}

TEST(ZipYaz, BosArsivYalnizcaSonKayit) {
    const Baytlar arsiv = zipYaz({});
    // An empty archive is only the 22-byte end record: its signature, then zero counts, size,
    // offset and comment length.
    const Baytlar beklenen{0x50, 0x4B, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(arsiv, beklenen);
}

TEST(ZipYaz, AyniIcerikAyniBaytlar) {
    // Two separate builds of the same entries must be identical, which needs both the fixed date
    // and repeatable deflate output.
    EXPECT_EQ(zipYaz(karisikGirdiler()), zipYaz(karisikGirdiler()));
}

TEST(ZipYaz, SinirlariAsanGirdiReddedilir) {
    // The name length is a 16-bit field, so 65535 bytes is the longest name accepted and 65536
    // throws. The entry count is also 16-bit, so 65536 entries throw.
    EXPECT_THROW(zipYaz({{std::string(65536, 'a'), "x"}}), std::length_error);
    EXPECT_NO_THROW(zipYaz({{std::string(65535, 'a'), "x"}}));
    EXPECT_THROW(zipYaz(std::vector<ZipGirdisi>(65536, ZipGirdisi{"a", ""})), std::length_error);
}

// Python's zipfile: every CRC checks out, the entries come back in order, with their
// methods, the UTF-8 flag, the fixed date and the exact bytes.
TEST(ZipYaz, PythonZipfileOkur) {
    // Skips rather than fails when no python3 with zipfile is found.
    const auto python = pythonBul("zipfile");
    if (!python) GTEST_SKIP() << "python3 yok";
    GeciciKlasor klasor;
    const auto girdiler = karisikGirdiler();
    dosyaYaz(klasor / "a.zip", zipYaz(girdiler));
    // The script prints JSON with testzip's result, which is null when every CRC matches, and each
    // entry's name, method, flags, date tuple, size and data in hex.
    dosyaYaz(klasor / "oku.py", R"(import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({
        "testzip": z.testzip(),
        "girdiler": [{"ad": i.filename, "yontem": i.compress_type, "bayrak": i.flag_bits,
                      "tarih": list(i.date_time), "boyut": i.file_size,
                      "veri": z.read(i.filename).hex()} for i in z.infolist()],
    }))
)");
    const auto sonuc = calistir(*python + " " + tirnak((klasor / "oku.py").string()) + " " +
                                    tirnak((klasor / "a.zip").string()),
                                klasor / "cikti.txt");
    ASSERT_EQ(sonuc.kod, 0) << sonuc.cikti;
    const auto j = nlohmann::json::parse(sonuc.cikti);
    EXPECT_TRUE(j["testzip"].is_null()) << j["testzip"];
    ASSERT_EQ(j["girdiler"].size(), girdiler.size());
    for (std::size_t i = 0; i < girdiler.size(); ++i) {
        const auto& g = j["girdiler"][i];
        SCOPED_TRACE(girdiler[i].ad);
        EXPECT_EQ(g["ad"], girdiler[i].ad);
        // Only the UTF-8 name bit is checked; the other flag bits are left open.
        EXPECT_EQ(g["bayrak"].get<int>() & 0x0800, 0x0800);
        EXPECT_EQ(g["tarih"], nlohmann::json({2026, 1, 1, 0, 0, 0}));
        EXPECT_EQ(g["boyut"], girdiler[i].veri.size());
        std::string hex;
        // Hex-encodes the expected data in lowercase to match Python's bytes.hex().
        for (unsigned char c : girdiler[i].veri) {
            static const char* h = "0123456789abcdef";
            hex += h[c >> 4];
            hex += h[c & 15];
        }
        EXPECT_EQ(g["veri"], hex);
    }
    // Spot-checks the method split seen in the byte walk: the empty entry is stored and the
    // repetitive XML is deflated.
    EXPECT_EQ(j["girdiler"][0]["yontem"], 0);
    EXPECT_EQ(j["girdiler"][2]["yontem"], 8);
}

// Info-ZIP's unzip tests the archive on its own, independent of Python.
TEST(ZipYaz, UnzipTestEder) {
    if (!komutVar("unzip")) GTEST_SKIP() << "unzip yok";
    GeciciKlasor klasor;
    dosyaYaz(klasor / "a.zip", zipYaz(karisikGirdiler()));
    // unzip -t decompresses and CRC-checks every entry without extracting anything. Both exit code
    // 0 and the success line are required.
    const auto sonuc = calistir("unzip -t " + tirnak((klasor / "a.zip").string()), klasor / "cikti.txt");
    EXPECT_EQ(sonuc.kod, 0) << sonuc.cikti;
    EXPECT_THAT(sonuc.cikti, ::testing::HasSubstr("No errors detected"));
}

}  // namespace
