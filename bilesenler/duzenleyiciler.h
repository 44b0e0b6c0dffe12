#pragma once
// Small shift helpers shared by the shift editors, the schedule and the start page, and
// the entry point of the shift editor.

#include <QString>
#include <optional>
#include <vector>

#include "bilesenler/vardiya_kutusu.h"
#include "motor/isletme.h"

class QWidget;

// The box kind of a shift by its time of day: morning, evening or night.
VardiyaTuru vardiyaTuru(const Vardiya& vardiya);
// The shift's box with its short code, `genislik` wide and 30 high.
VardiyaKutusu* vardiyaKutusu(const Vardiya& vardiya, int genislik = 34, QWidget* ebeveyn = nullptr);
// "08.00-16.00 · 7,5 saat çalışma (30 dk mola)".
QString vardiyaBilgisi(const Vardiya& vardiya);

// Where a shift stands against the labour law's limits on one shift.
struct VardiyaSinirlari {
    bool gece = false;          // more than half of it falls between 20.00 and 06.00
    bool gunlukAsiyor = false;  // more than 11 hours of work
    bool geceAsiyor = false;    // a night shift with more than 7.5 hours of work
};
inline constexpr int gunlukSinirDakika = 660;
inline constexpr int geceSinirDakika = 450;
VardiyaSinirlari vardiyaSinirlari(const Vardiya& vardiya);

// The shift editor as a dialog: `vardiya` is the shift to edit (nothing for a new one),
// `vardiyalar` the workplace's shifts (the edited one among them or not), `tur` the
// workplace's kind, which decides the night warning. Gives the new or changed shift (with
// the edited shift's id, or a new one), or nothing when the user left it. Changes nothing.
std::optional<Vardiya> vardiyaPenceresi(QWidget* baglam, const std::vector<Vardiya>& vardiyalar, IsletmeTuru tur,
                                        const Vardiya* vardiya = nullptr);
