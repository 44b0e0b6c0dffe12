#pragma once
// The one-assignment check of the audit, for callers that look at many people for the
// same duty (the substitute list): they gather everyone's shifts around the day in one
// pass over the schedules and hand each person's share in, instead of every person's
// check reading the months again.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

namespace detail {

inline constexpr int sorunYaricapi = 7;
// A person's shifts on the days d - 7 ... d + 7 (index 0 is d - 7), each day taken from the
// schedule of its own month.
using GorevPenceresi = std::array<std::vector<const Vardiya*>, 2 * sorunYaricapi + 1>;

// atamaSorunlari (motor/denetim.h) for a person and a shift already found, with `izin` the
// person's first leave covering the day (or nullptr). The day itself in `pencere` is not read.
std::vector<std::string> atamaSorunlariPencereyle(const Personel& p, const Vardiya& v, std::string_view gun,
                                                  int gunNo, std::string_view noktaId, const Izin* izin,
                                                  const GorevPenceresi& pencere, bool yediGun);

}  // namespace detail
