#pragma once
// Rules of the workplace file format that more than one reader applies: the file's own
// reader, the fast reader of files this program wrote, and the copy that must hold what a
// written and read file would.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

#include "motor/zaman.h"

namespace bicim {

inline int sinirla(std::int64_t x, std::int64_t alt, std::int64_t ust) {
    return static_cast<int>(std::clamp(x, alt, ust));
}

inline int intAraligina(std::int64_t x) { return sinirla(x, INT_MIN, INT_MAX); }

// A shift's start after reading: reduced into one day.
inline int baslangicOku(std::int64_t x) { return gunIcineIndir(static_cast<int>(x % gunDakikasi)); }

// Only a date-time that writes back to the same text is taken: a zone can move a moment
// out of the years 0..9999, which the written form cannot carry.
std::optional<TarihSaat> tarihSaatOku(std::string_view metin);

}  // namespace bicim
