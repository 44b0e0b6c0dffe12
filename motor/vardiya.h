#pragma once
// Relations between shifts.

#include <optional>
#include <string>
#include <vector>

#include "motor/isletme.h"

// Rest in minutes between shift a on one day and shift b on the next day.
constexpr int aradakiDinlenme(const Vardiya& a, const Vardiya& b) {
    return b.baslangic - a.baslangic - a.sure + gunDakikasi;
}

// How shifts around midnight are placed in day cells; nothing when no shift needs it.
std::optional<std::string> geceYarisiNotu(const std::vector<Vardiya>& vardiyalar);
