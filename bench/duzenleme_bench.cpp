// The edits the user waits for on a 1000-person month: the drag check (it runs each time
// the pointer enters another cell), the substitute list, the repair without refill, and
// the version comparison of the versions window.

#include <benchmark/benchmark.h>

#include "motor/surum.h"
#include "motor/takas.h"
#include "motor/uydur.h"
#include "motor/yerine.h"
#include "tests/ortak/uretec.h"

namespace {

constexpr const char* ay = "2026-03";

// A year of earlier schedules makes the copies that a check must not take expensive.
const Isletme& isletme() {
    static const Isletme is = [] {
        uretec::UretecAyari a;
        a.kisi = 1000;
        a.nokta = 40;
        a.ay = ay;
        a.mevcutAy = true;
        a.elle = 0.05;
        Isletme i = uretec::rastgeleIsletme(1, a);
        const Cizelge& c = i.cizelgeler.at(ay);
        for (int k = 2; k <= 12; ++k) {
            Cizelge eski = c;
            eski.ay = ayKaydir(ay, -k);
            i.cizelgeler.emplace(eski.ay, std::move(eski));
        }
        return i;
    }();
    return is;
}

void BM_takasSorunlari(benchmark::State& s) {
    const Isletme& is = isletme();
    const Kutu a{"2026-03-10", is.personel[3].id}, b{"2026-03-11", is.personel[500].id};
    for (auto _ : s) benchmark::DoNotOptimize(takasSorunlari(is, ay, a, b));
}
BENCHMARK(BM_takasSorunlari)->Unit(benchmark::kMillisecond);

void BM_yerineKimler(benchmark::State& s) {
    const Isletme& is = isletme();
    const Atama& g = is.cizelgeler.at(ay).atamalar[1000];
    for (auto _ : s) benchmark::DoNotOptimize(yerineKimler(is, g.g, g.n, g.v, g.p));
}
BENCHMARK(BM_yerineKimler)->Unit(benchmark::kMillisecond);

void BM_ayiDuzeltDoldurmadan(benchmark::State& s) {
    for (auto _ : s) {
        s.PauseTiming();
        Isletme is = isletme();
        s.ResumeTiming();
        benchmark::DoNotOptimize(ayiDuzelt(is, ay, "2026-03-01", false));
    }
}
BENCHMARK(BM_ayiDuzeltDoldurmadan)->Unit(benchmark::kMillisecond);

void BM_kutuDegisiklikleri(benchmark::State& s) {
    const auto& a = isletme().cizelgeler.at(ay).atamalar;
    // Every tenth duty changed hands.
    std::vector<Atama> b = a;
    for (std::size_t i = 0; i + 1 < b.size(); i += 10) std::swap(b[i].p, b[i + 1].p);
    for (auto _ : s) benchmark::DoNotOptimize(kutuDegisiklikleri(a, b));
}
BENCHMARK(BM_kutuDegisiklikleri)->Unit(benchmark::kMillisecond);

}  // namespace
