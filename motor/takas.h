#pragma once
// Dragging one cell of the schedule table onto another: what the exchange does to the
// month's assignments, and which rules each of the two cells would break afterwards (shown
// while the user is still dragging).

#include <compare>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

// A cell of the schedule table: one person on one day.
struct Kutu {
    std::string gun;   // day text
    std::string kisi;  // person id

    friend auto operator<=>(const Kutu&, const Kutu&) = default;
    friend bool operator==(const Kutu&, const Kutu&) = default;
};

// The month's list after exchanging the contents of cells a and b. Everything that moves
// becomes set by hand; a cell left without a duty gets a blank mark, so that the
// distribution keeps it free.
std::vector<Atama> takasla(const std::vector<Atama>& atamalar, const Kutu& a, const Kutu& b);

// Problem texts of each cell after takasla; cells without problems are left out. No
// schedule for the month: empty.
std::map<Kutu, std::vector<std::string>> takasSorunlari(const Isletme& isletme,
                                                        std::string_view ay, const Kutu& a,
                                                        const Kutu& b);
