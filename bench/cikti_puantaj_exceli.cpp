// The timesheet workbook of a month: building its three sheets, and the whole file.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/cikti_ortak.h"
#include "cikti/puantaj_exceli.h"

namespace {

void BM_PuantajSayfalari(benchmark::State& state) {
    const Isletme is = buyukAy(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(puantajSayfalari(is, "2026-03"));
}
BENCHMARK(BM_PuantajSayfalari)->Arg(34)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PuantajExceli(benchmark::State& state) {
    const Isletme is = buyukAy(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(puantajExceli(is, "2026-03"));
}
BENCHMARK(BM_PuantajExceli)->Arg(34)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
