#pragma once
// Small shift helpers shared by the shift editors, the schedule and the start page.

#include <QString>

#include "bilesenler/vardiya_kutusu.h"

struct Vardiya;

// The box kind of a shift by its time of day: morning, evening or night.
VardiyaTuru vardiyaTuru(const Vardiya& vardiya);
// The shift's box with its short code, `genislik` wide and 30 high.
VardiyaKutusu* vardiyaKutusu(const Vardiya& vardiya, int genislik = 34, QWidget* ebeveyn = nullptr);
// "08.00-16.00 · 7,5 saat çalışma (30 dk mola)".
QString vardiyaBilgisi(const Vardiya& vardiya);
