#pragma once
// When someone will not come: who could take the duty instead (ranked), and recording the
// absence (a leave, the duties of those days cleared, the replacement written in, later
// days refilled on request).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

// One candidate for a duty.
struct Aday {
    Personel personel;
    std::vector<std::string> engeller;  // reasons that rule the candidate out; empty: may take it
    std::vector<std::string> notlar;    // remarks that do not rule the candidate out
    // Minutes from the end of the latest duty in the 7 days before to the start of this
    // shift; nothing without a duty in those days.
    std::optional<int> dinlenme;
    int ayDakika = 0;  // net minutes worked in the duty's month

    friend bool operator==(const Aday&, const Aday&) = default;
};

struct GelmediSonucu {
    int doldurulan = 0;  // assignments the refill of later days added

    friend bool operator==(const GelmediSonucu&, const GelmediSonucu&) = default;
};

// Everyone employed on the day except `haric`, most suitable first: those without reasons,
// then fewer remarks, fewer minutes this month, longer rest. An unknown shift or a day that
// is not a date give an empty list.
std::vector<Aday> yerineKimler(const Isletme& isletme, std::string_view gun,
                               std::string_view noktaId, std::string_view vardiyaId,
                               const std::optional<std::string>& haric = std::nullopt);

// Records that the person of `atama` does not come for `gunSayisi` days (at least 1) from
// the duty's day: adds a leave of kind `neden`, clears the person's assignments on those
// days, writes `yerine` (when given and still on the staff) into the duty on the first
// day, and, with `ileriyiDoldur`, lets the distribution fill the freed places of the later
// days (also in the next month). A duty whose day is not a date changes nothing.
GelmediSonucu gelmediKaydet(Isletme& isletme, bool ileriyiDoldur, const Atama& atama,
                            int gunSayisi, IzinTuru neden,
                            const std::optional<std::string>& yerine);
