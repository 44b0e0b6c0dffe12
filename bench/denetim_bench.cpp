// The audit runs after every change on the schedule page: a 1000-person month, distributed
// once, audited over and over. The timesheet and the one-assignment check beside it.

#include <benchmark/benchmark.h>

#include "bench/dagitilmis_ay.h"
#include "motor/denetim.h"
#include "motor/puantaj.h"

namespace {

constexpr const char* ay = dagitilmisAy;
const Isletme& dagitilmis() { return dagitilmisIsletme(); }

void BM_Denetim1000(benchmark::State& state) {
    const Isletme& is = dagitilmis();
    std::size_t bulgu = 0;
    for (auto _ : state) {
        auto u = cizelgeDenetle(is, ay);
        bulgu = u.size();
        benchmark::DoNotOptimize(u);
    }
    state.counters["bulgu"] = static_cast<double>(bulgu);
    state.counters["atama"] = static_cast<double>(is.cizelgeler.at(ay).atamalar.size());
}
BENCHMARK(BM_Denetim1000)->Unit(benchmark::kMillisecond);

void BM_Puantaj1000(benchmark::State& state) {
    const Isletme& is = dagitilmis();
    for (auto _ : state) benchmark::DoNotOptimize(puantaj(is, ay));
}
BENCHMARK(BM_Puantaj1000)->Unit(benchmark::kMillisecond);

// One candidate in a substitute list or a drag note.
void BM_AtamaSorunlari1000(benchmark::State& state) {
    const Isletme& is = dagitilmis();
    const auto& kisi = is.personel[is.personel.size() / 2];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            atamaSorunlari(is, "2026-03-16", is.noktalar.front().id, kisi.id, is.vardiyalar.front().id));
}
BENCHMARK(BM_AtamaSorunlari1000)->Unit(benchmark::kMicrosecond);

}  // namespace
