// Distributing one month: the three samples and generated workplaces of 200, 1000 and
// 2000 people, with 10 tries as the schedule page asks, and the improvement after them.
// BM_Denemeler gives the tries alone (improvement off), BM_Hazirlik the preparation before
// them. The thread variants compare one thread with two on the same 1000-person month. The
// CPU column is the whole process's (every thread). "adalet" is the month's fairness cost (see
// tests/ortak/adalet.h). "tepeBellekMB" is the process's peak resident memory so far: run one
// benchmark alone (--benchmark_filter) to read it for that size.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "motor/dagitim.h"
#include "motor/dagitim_hazirlik.h"
#include "motor/ornekler.h"
#include "tests/ortak/adalet.h"
#include "tests/ortak/uretec.h"

namespace {

constexpr const char* ay = "2026-03";  // holds the Ramadan holiday

TarihSaat bugun() { return tarihSaatYap(Tarih{2026, 3, 10}, 9); }

double tepeBellekMB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void dagit(benchmark::State& state, const Isletme& is, int iplik, bool iyilestirme = true) {
    DagitimSecenekleri s;
    s.deneme = 10;
    s.iyilestirme = iyilestirme;
    DagitimSonucu r;
    for (auto _ : state) {
        r = ayiDagit(is, ay, s, DagitimAyari{iplik, false});
        benchmark::DoNotOptimize(r);
    }
    state.counters["kisi"] = static_cast<double>(is.personel.size());
    state.counters["atama"] = static_cast<double>(r.cizelge.atamalar.size());
    state.counters["eksik"] = r.eksikSayisi();
    state.counters["adalet"] = adaletMaliyeti(is, ay, r.cizelge);
    state.counters["tepeBellekMB"] = tepeBellekMB();
}

void BM_OrnekGuvenlik(benchmark::State& state) { dagit(state, ornekIsletme(bugun()), 0); }
void BM_OrnekFabrika(benchmark::State& state) { dagit(state, ornekFabrika(bugun()), 0); }
void BM_OrnekHuzurevi(benchmark::State& state) { dagit(state, ornekHuzurevi(bugun()), 0); }
BENCHMARK(BM_OrnekGuvenlik)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OrnekFabrika)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OrnekHuzurevi)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

const Isletme& buyuk(int kisi) {
    static std::map<int, Isletme> onbellek;
    auto it = onbellek.find(kisi);
    if (it == onbellek.end()) it = onbellek.emplace(kisi, uretec::buyukIsletme(kisi)).first;
    return it->second;
}

// Range: people.
void BM_Buyuk(benchmark::State& state) { dagit(state, buyuk(static_cast<int>(state.range(0))), 0); }
BENCHMARK(BM_Buyuk)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
void BM_Denemeler(benchmark::State& state) { dagit(state, buyuk(static_cast<int>(state.range(0))), 0, false); }
BENCHMARK(BM_Denemeler)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The preparation every run makes before its tries (one thread, before they start).
void BM_Hazirlik(benchmark::State& state) {
    const Isletme& is = buyuk(static_cast<int>(state.range(0)));
    DagitimSecenekleri s;
    for (auto _ : state) benchmark::DoNotOptimize(dagitim_detay::hazirla(is, ay, s));
}
BENCHMARK(BM_Hazirlik)->Arg(1000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Range: threads, on the 1000-person month.
void BM_Iplik1000(benchmark::State& state) { dagit(state, buyuk(1000), static_cast<int>(state.range(0))); }
BENCHMARK(BM_Iplik1000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
void BM_Iplik1000Denemeler(benchmark::State& state) {
    dagit(state, buyuk(1000), static_cast<int>(state.range(0)), false);
}
BENCHMARK(BM_Iplik1000Denemeler)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
