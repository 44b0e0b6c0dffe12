/*
 * Writes a zip archive in memory from named entries. Each entry gets a local header followed by
 * its bytes, deflated when that makes them smaller and stored otherwise, while a matching central
 * directory record is collected in a second buffer. That buffer is appended after the last entry,
 * followed by the end record. Both headers take their shared fields from one OrtakAlanlar written
 * by ortakAlanlariYaz, so they cannot disagree. Every count, size and offset is checked against
 * its 16- or 32-bit field and throws length_error instead of wrapping; no zip64 fields are
 * written.
 */
#include "cikti/zip_yazici.h"

#include <array>
#include <limits>
#include <stdexcept>

#include <zlib.h>

namespace {

constexpr std::uint16_t surumGereken = 20;
// The general-purpose flag set on every entry, in both headers.
constexpr std::uint16_t utf8AdBayragi = 0x0800;
constexpr std::uint16_t yontemSakla = 0;
constexpr std::uint16_t yontemDeflate = 8;
// 00:00 on 1 January 2026 in DOS format: a fixed stamp keeps the output reproducible.
constexpr std::uint16_t sabitSaat = 0x0000;
constexpr std::uint16_t sabitTarih = ((2026 - 1980) << 9) | (1 << 5) | 1;
static_assert(sabitTarih == 0x5C21);

// The reflected CRC-32 table used by zip, built once on the first call through static local
// initialisation.
const std::array<std::uint32_t, 256>& crcTablosu() {
    static const std::array<std::uint32_t, 256> tablo = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return tablo;
}

void ekle16(Baytlar& b, std::uint16_t d) {
    b.push_back(static_cast<std::uint8_t>(d & 0xFF));
    b.push_back(static_cast<std::uint8_t>(d >> 8));
}

void ekle32(Baytlar& b, std::uint32_t d) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((d >> (8 * i)) & 0xFF));
}

void ekleBaytlar(Baytlar& b, std::string_view s) {
    b.insert(b.end(), s.begin(), s.end());
}

// Throws instead of truncating, since a wrapped size or offset would leave a corrupt archive.
std::uint32_t sinirla32(std::size_t n, const char* ne) {
    if (n > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error(std::string("zip: 32 bitlik sınır aşıldı: ") + ne);
    return static_cast<std::uint32_t>(n);
}

std::uint16_t sinirla16(std::size_t n, const char* ne) {
    if (n > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error(std::string("zip: 16 bitlik sınır aşıldı: ") + ne);
    return static_cast<std::uint16_t>(n);
}

// Raw deflate (no zlib or gzip wrapper) at the default level, in one pass.
// Empty when the compressor fails; the caller then stores the entry.
std::string hamDeflate(std::string_view veri) {
    z_stream z{};
    // A negative window-bits value is how zlib is asked for raw output; 8 is zlib's default memory
    // level.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound sizes the output so that one Z_FINISH call must finish the stream; any other
    // result is taken as failure.
    std::string cikis(deflateBound(&z, static_cast<uLong>(veri.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
    z.avail_in = static_cast<uInt>(veri.size());
    z.next_out = reinterpret_cast<Bytef*>(cikis.data());
    z.avail_out = static_cast<uInt>(cikis.size());
    const int sonuc = deflate(&z, Z_FINISH);
    // total_out is read before deflateEnd releases the stream.
    const auto uzunluk = z.total_out;
    deflateEnd(&z);
    if (sonuc != Z_STREAM_END) return {};
    cikis.resize(uzunluk);
    return cikis;
}

// The fields shared by the local header and the central directory record.
struct OrtakAlanlar {
    std::uint16_t yontem;
    std::uint32_t crc;
    std::uint32_t sikisik;
    std::uint32_t acik;
    std::uint16_t adUzunlugu;
};

void ortakAlanlariYaz(Baytlar& b, const OrtakAlanlar& a) {
    ekle16(b, utf8AdBayragi);
    ekle16(b, a.yontem);
    ekle16(b, sabitSaat);
    ekle16(b, sabitTarih);
    ekle32(b, a.crc);
    ekle32(b, a.sikisik);
    ekle32(b, a.acik);
    ekle16(b, a.adUzunlugu);
    ekle16(b, 0);  // extra field length
}

}  // namespace

std::uint32_t zipCrc32(std::string_view veri) {
    const auto& tablo = crcTablosu();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char bayt : veri) c = tablo[(c ^ bayt) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

Baytlar zipYaz(const std::vector<ZipGirdisi>& girdiler) {
    const std::uint16_t girdiSayisi = sinirla16(girdiler.size(), "girdi sayısı");
    Baytlar arsiv;
    Baytlar merkez;
    for (const ZipGirdisi& g : girdiler) {
        // Offset of this entry's local header, which the central record points back to.
        const std::uint32_t konum = sinirla32(arsiv.size(), "konum");
        const std::uint32_t acikBoyut = sinirla32(g.veri.size(), "boyut");
        std::string sikisik = hamDeflate(g.veri);
        // Stored when compression fails or does not shrink the data. For empty data the size test
        // can never pass, so an empty entry is always stored.
        const bool deflate = !sikisik.empty() && sikisik.size() < g.veri.size();
        const std::string_view saklanan = deflate ? std::string_view(sikisik) : std::string_view(g.veri);
        // The CRC and the uncompressed size always describe the original bytes, whichever method
        // is used.
        const OrtakAlanlar alanlar{
            deflate ? yontemDeflate : yontemSakla,
            zipCrc32(g.veri),
            sinirla32(saklanan.size(), "sıkıştırılmış boyut"),
            acikBoyut,
            sinirla16(g.ad.size(), "ad uzunluğu"),
        };

        // Local header: signature, version needed, the shared fields, then the name and the stored
        // bytes directly after it.
        ekle32(arsiv, 0x04034B50u);
        ekle16(arsiv, surumGereken);
        ortakAlanlariYaz(arsiv, alanlar);
        ekleBaytlar(arsiv, g.ad);
        ekleBaytlar(arsiv, saklanan);

        ekle32(merkez, 0x02014B50u);
        ekle16(merkez, surumGereken);  // version made by: 2.0, MS-DOS attributes
        ekle16(merkez, surumGereken);
        ortakAlanlariYaz(merkez, alanlar);
        ekle16(merkez, 0);  // comment length
        ekle16(merkez, 0);  // disk number start
        ekle16(merkez, 0);  // internal attributes
        ekle32(merkez, 0);  // external attributes
        ekle32(merkez, konum);
        ekleBaytlar(merkez, g.ad);
    }

    // The central directory starts right after the last entry's data, and that offset goes into
    // the end record.
    const std::uint32_t merkezKonumu = sinirla32(arsiv.size(), "merkez dizin konumu");
    const std::uint32_t merkezBoyutu = sinirla32(merkez.size(), "merkez dizin boyutu");
    arsiv.insert(arsiv.end(), merkez.begin(), merkez.end());
    ekle32(arsiv, 0x06054B50u);
    ekle16(arsiv, 0);  // this disk
    ekle16(arsiv, 0);  // disk of the central directory
    // The entry count goes in twice: once for this disk and once for the whole archive, which are
    // the same for a single-disk archive.
    ekle16(arsiv, girdiSayisi);
    ekle16(arsiv, girdiSayisi);
    ekle32(arsiv, merkezBoyutu);
    ekle32(arsiv, merkezKonumu);
    ekle16(arsiv, 0);  // comment length
    return arsiv;
}
