#pragma once
// The duties that an edit of the workplace's posts or shifts would make break a rule: what
// the fit question ("Çizelge de güncellensin mi?", uydur_penceresi.h) asks about after
// such an edit.

#include <functional>
#include <optional>
#include <vector>

#include "motor/isletme.h"

struct BozulanGorevler {
    std::vector<Atama> gorevler;  // sorted by day
    // The workplace with the edit made; nothing when no duty was worth trying.
    std::optional<Isletme> yeni;
};

// The duties from `bugun` on that `secici` picks, fit the workplace now and would break a
// rule once `degisiklik` is made. The edit is tried on a copy, and only when `secici` picks
// a duty at all, so an edit of a post or shift without duties ahead costs nothing.
// Duties of the past stay as they were worked.
BozulanGorevler bozulanGorevler(const Isletme& isletme, const std::function<void(Isletme&)>& degisiklik,
                                const Tarih& bugun, const std::function<bool(const Atama&)>& secici);
