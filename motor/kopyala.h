#pragma once
// Building a month from last month's weekly rhythm: whoever worked a shift at a post four
// weeks before a day is wished for the same shift and post that day. The distribution
// keeps the rules, fills what the wishes leave open and counts the wishes it kept.

#include <optional>
#include <string_view>

#include "motor/dagitim.h"
#include "motor/isletme.h"

// The distribution of the month with last month's rhythm as wishes, or nothing when the
// previous month has no schedule or no duty in it. The workplace is not changed.
std::optional<DagitimSonucu> gecenAydanKopyala(const Isletme& isletme, std::string_view ay);

namespace detail {
// The wishes themselves ("personId|day" -> "postId|shiftId"), or nothing as above.
std::optional<TercihHaritasi> gecenAyinTercihleri(const Isletme& isletme, std::string_view ay);
}  // namespace detail
