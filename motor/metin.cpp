/*
 * UTF-8 text helpers built on utf8proc. herKodNoktasi decodes the text one code point at a time
 * and passes each with its byte offset and length; almost every function here is a callback over
 * it. Casing maps each code point and re-encodes it with utf8Ekle. Trimming, word splitting and
 * harfler copy the original byte ranges, so the input bytes are kept. Each byte that does not
 * start a valid sequence decodes as one U+FFFD.
 */
#include "motor/metin.h"

#include <utf8proc.h>

#include <cstring>

#include "motor/utf8.h"

namespace {

constexpr char32_t yerine = 0xFFFD;

template <class F>
void herKodNoktasi(std::string_view metin, F&& f) {
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(metin.data());
    auto kalan = static_cast<utf8proc_ssize_t>(metin.size());
    while (kalan > 0) {
        utf8proc_int32_t c = 0;
        // utf8proc_iterate gives the byte length of the next sequence, or a value of zero or below
        // on malformed input.
        utf8proc_ssize_t n = utf8proc_iterate(p, kalan, &c);
        if (n <= 0) {  // bad byte: one replacement character, go on with the next byte
            c = static_cast<utf8proc_int32_t>(yerine);
            n = 1;
        }
        f(static_cast<char32_t>(c), static_cast<std::size_t>(p - reinterpret_cast<const utf8proc_uint8_t*>(metin.data())),
          static_cast<std::size_t>(n));
        p += n;
        kalan -= n;
    }
}

template <class Esle>
std::string harfHarfCevir(std::string_view metin, Esle&& esle) {
    std::string sonuc;
    // The output's byte length can differ from the input's: "ı" (2 bytes) upper-cases to "I" (1
    // byte).
    sonuc.reserve(metin.size());
    herKodNoktasi(metin, [&](char32_t c, std::size_t, std::size_t) { utf8Ekle(sonuc, esle(c)); });
    return sonuc;
}

char32_t unicodeBuyuk(char32_t c) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}
char32_t unicodeKucuk(char32_t c) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

}  // namespace

void utf8Ekle(std::string& hedef, char32_t c) {
    utf8proc_uint8_t tampon[4];
    // Surrogates and values above U+10FFFF become U+FFFD, so something is always written.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(c))) c = yerine;
    const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), tampon);
    hedef.append(reinterpret_cast<const char*>(tampon), static_cast<std::size_t>(n));
}

std::vector<char32_t> kodNoktalari(std::string_view metin) {
    std::vector<char32_t> sonuc;
    sonuc.reserve(metin.size());
    herKodNoktasi(metin, [&](char32_t c, std::size_t, std::size_t) { sonuc.push_back(c); });
    return sonuc;
}

bool gecerliUtf8(std::string_view metin) {
    const auto* p = reinterpret_cast<const unsigned char*>(metin.data());
    const auto* son = p + metin.size();
    while (p < son) {
        // Most text is ASCII: eight bytes at a time while no byte has its high bit.
        while (son - p >= 8) {
            std::uint64_t sekiz;
            std::memcpy(&sekiz, p, sizeof sekiz);
            // The mask tests the high bit of each of the eight bytes. memcpy reads them without an
            // alignment requirement. Any non-ASCII byte ends the fast loop, and the byte-by-byte
            // path takes over from there.
            if (sekiz & 0x8080808080808080ull) break;
            p += 8;
        }
        if (p == son) break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int n = utf8Dizisi(p, son);
        // A zero length from utf8Dizisi is taken as a malformed sequence.
        if (n == 0) return false;
        p += n;
    }
    return true;
}

std::string buyukHarf(std::string_view metin) {
    return harfHarfCevir(metin, [](char32_t c) -> char32_t {
        // The Turkish pairs come before the generic mapping, which would turn "i" into "I" and
        // leave "ı" as a different letter.
        if (c == U'i') return U'\u0130';
        if (c == U'\u0131') return U'I';
        return unicodeBuyuk(c);
    });
}

std::string kucukHarf(std::string_view metin) {
    return harfHarfCevir(metin, [](char32_t c) -> char32_t {
        if (c == U'\u0130') return U'i';
        if (c == U'I') return U'\u0131';
        return unicodeKucuk(c);
    });
}

std::string unicodeBuyukHarf(std::string_view metin) { return harfHarfCevir(metin, unicodeBuyuk); }
std::string unicodeKucukHarf(std::string_view metin) { return harfHarfCevir(metin, unicodeKucuk); }

bool boslukMu(char32_t c) {
    if (c >= 0x09 && c <= 0x0D) return true;
    switch (c) {
        case 0x20: case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
        case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

std::string kirp(std::string_view metin) {
    // bas equal to the size means that no non-blank code point has been seen yet. For "  ab " the
    // result is bas 2 and son 4, giving "ab".
    std::size_t bas = metin.size();
    std::size_t son = 0;
    herKodNoktasi(metin, [&](char32_t c, std::size_t konum, std::size_t uzunluk) {
        if (boslukMu(c)) return;
        if (bas == metin.size()) bas = konum;
        son = konum + uzunluk;
    });
    if (bas == metin.size()) return {};
    return std::string(metin.substr(bas, son - bas));
}

std::vector<std::string> kelimeler(std::string_view metin) {
    std::vector<std::string> sonuc;
    std::string kelime;
    herKodNoktasi(metin, [&](char32_t c, std::size_t konum, std::size_t uzunluk) {
        if (boslukMu(c)) {
            if (!kelime.empty()) sonuc.push_back(std::move(kelime));
            kelime.clear();
        } else {
            // Words keep their original bytes, so invalid bytes inside a word stay as they were
            // instead of becoming U+FFFD.
            kelime.append(metin.substr(konum, uzunluk));
        }
    });
    if (!kelime.empty()) sonuc.push_back(std::move(kelime));
    return sonuc;
}

std::string boslukSadele(std::string_view metin) {
    std::string sonuc;
    for (const auto& k : kelimeler(metin)) {
        if (!sonuc.empty()) sonuc += ' ';
        sonuc += k;
    }
    return sonuc;
}

std::vector<std::string> harfler(std::string_view metin) {
    std::vector<std::string> sonuc;
    utf8proc_int32_t durum = 0;
    char32_t onceki = 0;
    bool ilk = true;
    herKodNoktasi(metin, [&](char32_t c, std::size_t konum, std::size_t uzunluk) {
        // The first code point always opens a letter. durum carries utf8proc's break state from
        // one pair to the next.
        const bool ayir =
            ilk || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(onceki),
                                                    static_cast<utf8proc_int32_t>(c), &durum);
        if (ayir) sonuc.emplace_back();
        sonuc.back().append(metin.substr(konum, uzunluk));
        onceki = c;
        ilk = false;
    });
    return sonuc;
}
