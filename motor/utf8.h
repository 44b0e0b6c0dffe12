#pragma once
// Checking UTF-8 byte by byte where text is scanned anyway (reading and writing JSON).

#include <cstddef>

// The length (2..4) of the well-formed UTF-8 sequence whose first byte, at p, is not
// ASCII; 0 when the bytes from p on are not one (overlong forms, surrogates, code points
// past U+10FFFF and cut sequences are not).
inline int utf8Dizisi(const unsigned char* p, const unsigned char* son) {
    const std::ptrdiff_t kalan = son - p;
    const unsigned c = p[0];
    auto devam = [&](int i, unsigned alt = 0x80, unsigned ust = 0xBF) {
        return i < kalan && p[i] >= alt && p[i] <= ust;
    };
    if (c >= 0xC2 && c <= 0xDF) return devam(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned alt = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned ust = c == 0xED ? 0x9F : 0xBF;
        return devam(1, alt, ust) && devam(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned alt = c == 0xF0 ? 0x90 : 0x80;
        const unsigned ust = c == 0xF4 ? 0x8F : 0xBF;
        return devam(1, alt, ust) && devam(2) && devam(3) ? 4 : 0;
    }
    return 0;
}
