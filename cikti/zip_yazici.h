#pragma once
// A minimal zip archive writer: every byte of the archive is laid out here; only raw
// deflate comes from zlib. Enough for the spreadsheet packages this program writes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Baytlar = std::vector<std::uint8_t>;

// One archive entry: its UTF-8 name and its uncompressed bytes.
struct ZipGirdisi {
    std::string ad;
    std::string veri;
};

// The standard zip CRC-32 (reflected polynomial 0xEDB88320, preset and result inverted).
std::uint32_t zipCrc32(std::string_view veri);

// The whole archive, entries in the given order. Every entry carries the same fixed
// date (1 January 2026, 00:00) so that equal content gives equal bytes. An entry is
// deflated only when that makes it shorter, else stored. Names must be unique.
// Throws std::length_error past the 16/32-bit limits of a plain (non-ZIP64) archive.
Baytlar zipYaz(const std::vector<ZipGirdisi>& girdiler);
