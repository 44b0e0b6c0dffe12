#pragma once
// Reading a workplace from text quickly. Files the program wrote itself (the data folder's
// file, a backup, a saved ".belvan") are read straight into the model in one pass; any
// text that pass does not take on trust goes through the general reader of dosya.h, so
// the result is always that reader's.

#include <optional>
#include <string_view>

#include "motor/isletme.h"

// The bare workplace object of the data folder or of a backup. Throws std::runtime_error
// (TurHatasi for content the model's readers refuse) with the reason.
Isletme isletmeNesnesiOku(std::string_view metin);

enum class HizliOkuma {
    nesne,  // a bare workplace object
    dosya,  // a workplace file: the envelope or a bare object with shifts, as isletmeDosyasiOku takes it
};

// The workplace, when the text is written the way this program writes (JSON without
// nulls, fractions, escaped keys or repeated keys, every date readable); otherwise
// nothing, and the general reader decides. A result is always what the general reader
// gives for the same text.
std::optional<Isletme> hizliOku(std::string_view metin, HizliOkuma kip);
