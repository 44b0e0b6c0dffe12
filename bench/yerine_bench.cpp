// "Yerine kim?" and the empty-slot window ask for the ranked candidates of one duty, once
// per gap section and per window: a 1000-person month, distributed once, asked over and
// over for a day in mid-month and for one whose week reaches back into the previous month.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/dagitilmis_ay.h"
#include "motor/yerine.h"

namespace {

void adaylar(benchmark::State& state, const char* gun) {
    const Isletme& is = dagitilmisIsletme();
    // The first assignment of the day: its person is the one who does not come.
    const Atama* gorev = nullptr;
    for (const Atama& a : is.cizelgeler.at(dagitilmisAy).atamalar)
        if (a.g == gun && !a.v.empty()) {
            gorev = &a;
            break;
        }
    if (!gorev) {
        state.SkipWithError("no duty on the day");
        return;
    }
    std::size_t uygun = 0;
    for (auto _ : state) {
        auto l = yerineKimler(is, gorev->g, gorev->n, gorev->v, gorev->p);
        uygun = static_cast<std::size_t>(std::count_if(l.begin(), l.end(), [](const Aday& a) { return a.engeller.empty(); }));
        benchmark::DoNotOptimize(l);
    }
    state.counters["kisi"] = static_cast<double>(is.personel.size());
    state.counters["uygun"] = static_cast<double>(uygun);
}

void BM_YerineKimler1000AyOrtasi(benchmark::State& state) { adaylar(state, "2026-03-16"); }
void BM_YerineKimler1000AyBasi(benchmark::State& state) { adaylar(state, "2026-03-02"); }
BENCHMARK(BM_YerineKimler1000AyOrtasi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YerineKimler1000AyBasi)->Unit(benchmark::kMillisecond);

}  // namespace
