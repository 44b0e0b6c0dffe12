#pragma once
// The names of the per-person calendar files, one PDF per person of a month, meant to be
// sent to each person on their own.

#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

struct KisiDosyasi {
    const Personel* kisi = nullptr;
    std::string dosyaAdi;  // "{ad} - {ay}.pdf", fit for a file name
};

// For the month's people in staff order: "{ad} - {ay}.pdf" with the month as "Mart 2026".
// A name already used in the run (compared in lower case, after it was made fit for a
// file name) becomes "{ad} {sicil} - {ay}.pdf", with the person's position in the list
// (from 1) when the staff number is empty or would repeat a name too; so no file of the
// run replaces another.
std::vector<KisiDosyasi> kisiDosyalari(const Isletme& isletme, std::string_view ay);
