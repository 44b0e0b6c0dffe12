#pragma once
// Ready-made shift layouts, rotation cycles and building a new workplace from a layout.
//
// A rotation is a cyclic list of entries, each a shift id or a day off (the empty text).
// A person at position p is asked, on day number g, for entry (p + g) mod L of a daily
// cycle, or (p + week of g) mod L of a weekly one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

// A rotation: shift ids, "" for a day off.
using Donusum = std::vector<std::string>;

struct HazirDuzen {
    std::string id;           // stored in Isletme::duzen
    std::string ad;           // title in the setup wizard
    std::string aciklama;     // hours and days in one line
    std::string desenYazisi;  // the rotation told in words
    std::vector<Vardiya> vardiyalar;
    GunKumesi gunler;  // the days the posts run
    std::optional<std::string> uyari;
    bool sektorIstisnasi = false;  // no warning for guvenlik, saglik, turizm
    Donusum desen;                 // may be empty
    bool haftalik = false;         // the cycle advances once a week

    // The warning to show for a workplace of that sector, or nothing.
    std::optional<std::string> uyariFor(IsletmeTuru tur) const;
};

// The eight layouts in display order; the last one ("ozel") is the fallback.
const std::vector<HazirDuzen>& hazirDuzenler();
// The layout with that id, or the last one of the list.
const HazirDuzen& hazirDuzen(std::string_view id);

// Index into a cycle of length uzunluk (>= 1) for a person at position yer on a day;
// never negative, also before 2024.
int desenIndeksi(int yer, int gunNo, int uzunluk, bool haftalik);

// A new workplace: trimmed name (or "İşletmem"), a copy of the shifts, one person per
// name with a fresh id; created and updated at simdi (now when not given).
Isletme yeniIsletme(std::string_view ad, IsletmeTuru tur, std::vector<Nokta> noktalar,
                    const std::vector<std::string>& personel, std::string_view duzen,
                    std::vector<Vardiya> vardiyalar,
                    std::optional<TarihSaat> simdi = std::nullopt);

// A rotation of length n for a group of n people covering the daily need per shift id,
// with a day off wherever a change of shift would leave less than 11 hours of rest and
// no run of more than 6 working days; nothing when that cannot be made.
std::optional<Donusum> donusumUret(const std::vector<Vardiya>& vardiyalar,
                                   const SayiTablosu& ihtiyac, int n);

// The positions 0 .. n-1 in spreading order: each next one as far as possible (around
// the cycle) from those already taken, the smallest on a tie. 8 gives 0 4 2 6 1 3 5 7.
std::vector<int> desenYerSirasi(int n);

// A maximal stretch of working entries of a cyclic rotation.
struct Dizi {
    int bas = 0;
    int uzunluk = 0;
    friend bool operator==(const Dizi&, const Dizi&) = default;
};
// The runs of working entries, walking once round the cycle from just after the first
// day off (one run over everything when there is no day off).
std::vector<Dizi> diziler(const Donusum& donusum);
