#pragma once
// Under AddressSanitizer (a debug build with every access checked) a distribution runs many
// times slower than in the optimised build. Tests that repeat one over many seeds run a third
// of them there, so each stays well inside the time limit; the optimised build runs them all.

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool yavasDerleme = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool yavasDerleme = true;
#else
inline constexpr bool yavasDerleme = false;
#endif
#else
inline constexpr bool yavasDerleme = false;
#endif

// How many of `tam` seeds a test runs in this build (at least one).
inline std::uint64_t tohumSayisi(std::uint64_t tam) { return yavasDerleme ? (tam + 2) / 3 : tam; }
