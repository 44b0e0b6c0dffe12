#pragma once
// The fairness part of a month's cost, as the distribution counts it with a plain run's
// targets: |hours - target| + 4 |nights - target| + 3 |weekend duties - target|
// + 4 |holiday duties - target|, summed over people. The penalty terms (pattern, weekly
// hours, long nights) are left out.

#include <cmath>
#include <string_view>

#include "motor/dagitim.h"
#include "motor/dagitim_hazirlik.h"

inline double adaletMaliyeti(const Isletme& is, std::string_view ay, const Cizelge& c) {
    const dagitim_detay::Hazirlik h = dagitim_detay::hazirla(is, ay, {});
    const auto ozet = kisiOzetleri(is, c);
    double t = 0;
    for (int i = 0; i < h.kisiSayisi(); ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        const auto it = ozet.find(h.kisiler[u]->id);
        const KisiOzeti o = it == ozet.end() ? KisiOzeti{} : it->second;
        t += std::abs(o.dakika - h.hedefDakika[u]) / 60.0 + 4 * std::abs(o.gece - h.hedefGece[u]) +
             3 * std::abs(o.haftaSonu - h.hedefHaftaSonu[u]) + 4 * std::abs(o.tatil - h.hedefTatil[u]);
    }
    return t;
}
