#pragma once
// UTF-8 text helpers: Turkish-aware casing, white space, letters.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Turkish-aware: "i" -> "İ" and "ı" -> "I" first, then Unicode upper-case mapping.
std::string buyukHarf(std::string_view metin);
// Turkish-aware: "İ" -> "i" and "I" -> "ı" first, then Unicode lower-case mapping.
std::string kucukHarf(std::string_view metin);
// Plain Unicode mappings, no Turkish rules.
std::string unicodeBuyukHarf(std::string_view metin);
std::string unicodeKucukHarf(std::string_view metin);

// Unicode white space (including no-break space and the byte-order mark, which a trim
// also removes).
bool boslukMu(char32_t c);
// White space removed from both ends.
std::string kirp(std::string_view metin);
// The non-empty parts of the text split at runs of white space.
std::vector<std::string> kelimeler(std::string_view metin);
// Trimmed, with every run of white space made one blank.
std::string boslukSadele(std::string_view metin);

// User-perceived characters (a letter with its combining marks is one).
std::vector<std::string> harfler(std::string_view metin);

// Code points; invalid bytes come out as U+FFFD.
std::vector<char32_t> kodNoktalari(std::string_view metin);
void utf8Ekle(std::string& hedef, char32_t c);
// True when the bytes are well-formed UTF-8.
bool gecerliUtf8(std::string_view metin);
