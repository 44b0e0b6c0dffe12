#pragma once
// How many people the posts and shifts need, and which staffing gaps make a clean
// schedule impossible. Pure functions of the workplace.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

struct KisiTahmini {
    int haftalikYer = 0;         // shift places in a week
    int enAz = 0;                // fewest people the workplace can run with
    int onerilen = 0;            // recommended number of people
    int mevcut = 0;              // people employed now
    double mevcutAgirlik = 0.0;  // the employed weighted by their part-time limits
    int gunlukEnCok = 0;         // shift places on the busiest weekday
    int enYogunGun = 0;          // that weekday (0 = Monday)
    std::string neden = "saat";  // the limit that decides enAz: "saat", "gunluk" or "tatil"

    // The sentence that explains enAz.
    std::string aciklama() const;

    friend bool operator==(const KisiTahmini&, const KisiTahmini&) = default;
};

// With bugun the employed are those working on that day, otherwise the active staff.
KisiTahmini kisiTahmini(const Isletme& isletme,
                        const std::optional<std::string>& bugun = std::nullopt);

// Problem sentences for the people working on the day; empty when nobody works then.
std::vector<std::string> kapasiteSorunlari(const Isletme& isletme, std::string_view gun);
