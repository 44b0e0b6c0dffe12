#pragma once
// gzip for backups and stored versions, over zlib. Plain C++ (no Qt) so the fuzz target
// can use it. Both functions throw std::runtime_error on failure.

#include <cstddef>
#include <string>
#include <string_view>

// One gzip member of the data at the given level (backups use 6).
std::string gzipSikistir(std::string_view veri, int seviye = 6);

// The data of exactly one complete gzip member: a wrong header, a bad checksum, a cut-off
// end or bytes after the member are errors, never a partial result. Output larger than
// enBuyuk bytes is refused so a crafted file cannot exhaust memory.
std::string gzipAc(std::string_view veri, std::size_t enBuyuk = std::size_t{64} << 20);
