#pragma once
// The fast way of running the tries of a distribution: index tables and bit sets built
// once per run, the tries spread over threads, the best chosen as if they ran in order.

#include <cstdint>

#include "motor/dagitim_hazirlik.h"

namespace dagitim_detay {

// Seed of try k: 7, 7926, 15845, ...
constexpr std::uint64_t denemeTohumu(int k) { return static_cast<std::uint64_t>(k) * 7919u + 7u; }

// Runs tries 0 .. deneme-1 and gives the first one with the lowest cost (improved when the
// options ask for it, with at most `yenidenBaslama` restarts, -1 for the usual number).
// isParcacigi: threads to use, 0 for the machine's cores.
DenemeSonucu hizliDenemeler(const Hazirlik& h, int deneme, int isParcacigi, int yenidenBaslama = -1);

}  // namespace dagitim_detay
