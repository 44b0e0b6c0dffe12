#pragma once
// Fitting written duties to late changes (a leave entered after the distribution, new
// limits of a person, a post closed or needing fewer people): finding the duties that no
// longer fit, removing them and letting the distribution refill the freed places without
// moving any other duty, and repairing a month from a given day on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

struct UydurSonucu {
    int doldurulan = 0;  // assignments the refill added
    int kaldirilan = 0;  // duties removed

    friend bool operator==(const UydurSonucu&, const UydurSonucu&) = default;
};

// Why the duty no longer fits ("işten ayrıldı", "rapor", "{post} o gün kapalı", ...), or
// nothing when it fits or its person, shift or day cannot be resolved. Given a reference to
// an assignment inside the workplace's schedules, the part-time check knows exactly which
// of two equal assignments is meant.
std::optional<std::string> uymamaNedeni(const Isletme& isletme, const Atama& atama);

// The person's duties in every month from `baslangic` (and up to `son`) that no longer fit,
// sorted by day.
std::vector<Atama> uymayanGorevler(const Isletme& isletme, std::string_view baslangic,
                                   std::string_view personId,
                                   const std::optional<std::string>& son = std::nullopt);

// Removes these duties from the schedules (each listed assignment removes one equal
// assignment) and, with `doldur`, refills the freed days of each month in gap mode.
UydurSonucu gorevleriKaldirVeDoldur(Isletme& isletme, const std::vector<Atama>& gorevler,
                                    bool doldur);

// Repairs the month from `baslangic` on: removes the duties that break a rule (a hand-set
// duty stays when it only breaks a preference the user may have overridden knowingly) and
// the surplus beyond a post's need (never a hand-set one), then, with `doldur`, fills the
// empty places of those days. Earlier days are not touched.
UydurSonucu ayiDuzelt(Isletme& isletme, std::string_view ay, std::string_view baslangic,
                      bool doldur);
