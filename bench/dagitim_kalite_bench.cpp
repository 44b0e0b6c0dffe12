// Quality of the distribution on tight generated workplaces (20 to 56 people, fewer people
// than the month really needs): for each workplace the counters give the empty places and
// the fairness cost of the month (|hours - target| + 4 |nights - target| + 3 |weekend
// duties - target| + 4 |holiday duties - target|, summed over people, with the run's own
// targets) with the improvement phase ("eksik", "adalet") and with the tries alone
// ("eksikDeneme", "adaletDeneme"), and the three samples of the bench month.
//
// With BELVAN_KALITE_KLASORU set to a folder, the workplaces are also written there as
// ".belvan" files (sikiN.belvan), so that an exact solver can be run on the same months:
// tools/kalite-olc does that and prints the table.

#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "motor/dagitim.h"
#include "motor/dagitim_hazirlik.h"
#include "motor/dosya.h"
#include "motor/ornekler.h"
#include "tests/ortak/adalet.h"
#include "tests/ortak/uretec.h"

namespace {

constexpr const char* ay = "2026-03";

// Person-days the month needs over what the staff could work at most (six days in seven).
double talepOrani(const Isletme& is) {
    long long talep = 0;
    for (const Tarih& t : ayGunleri(ay))
        for (const auto& n : is.noktalar)
            for (const auto& v : is.vardiyalar) talep += std::max(0, n.gereken(v.id, t));
    return static_cast<double>(talep) / (static_cast<double>(is.personel.size()) * 31.0 * 6.0 / 7.0);
}

// Tight: the posts need a little more than the people can give, whatever shape the draw
// gives them (the share of people a day needs is searched for that).
Isletme sikiIsletme(int n) {
    uretec::UretecAyari a;
    a.kisi = 20 + 4 * (n - 1);
    a.nokta = 2 + n % 3;
    a.ay = ay;
    a.vardiya = n % 5 == 4 ? uretec::VardiyaSekli::ikiOniki : uretec::VardiyaSekli::ucSekiz;
    a.duzen = n % 5 == 4 ? "2x12" : "3x8";
    const double hedef = 0.90 + 0.02 * (n % 3);
    double alt = 0.3, ust = 1.5;
    for (int adim = 0; adim < 12; ++adim) {
        a.doluluk = (alt + ust) / 2;
        (talepOrani(uretec::rastgeleIsletme(static_cast<std::uint64_t>(1000 + n), a)) < hedef ? alt : ust) = a.doluluk;
    }
    a.doluluk = (alt + ust) / 2;
    Isletme is = uretec::rastgeleIsletme(static_cast<std::uint64_t>(1000 + n), a);
    is.ad = "Sıkı " + std::to_string(n);
    return is;
}

void olc(benchmark::State& state, const Isletme& is) {
    DagitimSecenekleri s;
    DagitimSonucu r;
    for (auto _ : state) {
        r = ayiDagit(is, ay, s);
        benchmark::DoNotOptimize(r);
    }
    s.iyilestirme = false;
    const DagitimSonucu deneme = ayiDagit(is, ay, s);
    state.counters["kisi"] = static_cast<double>(is.personel.size());
    state.counters["eksik"] = r.eksikSayisi();
    state.counters["eksikDeneme"] = deneme.eksikSayisi();
    state.counters["adalet"] = adaletMaliyeti(is, ay, r.cizelge);
    state.counters["adaletDeneme"] = adaletMaliyeti(is, ay, deneme.cizelge);
}

void BM_Siki(benchmark::State& state) { olc(state, sikiIsletme(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_Siki)->DenseRange(1, 10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

TarihSaat bugun() { return tarihSaatYap(Tarih{2026, 3, 10}, 9); }
void BM_OrnekGuvenlik(benchmark::State& state) { olc(state, ornekIsletme(bugun())); }
void BM_OrnekFabrika(benchmark::State& state) { olc(state, ornekFabrika(bugun())); }
void BM_OrnekHuzurevi(benchmark::State& state) { olc(state, ornekHuzurevi(bugun())); }
BENCHMARK(BM_OrnekGuvenlik)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OrnekFabrika)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OrnekHuzurevi)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Writes the workplaces for the exact solver when asked to.
const bool yazildi = [] {
    const char* klasor = std::getenv("BELVAN_KALITE_KLASORU");
    if (!klasor) return false;
    auto yaz = [&](const std::string& ad, const Isletme& is) {
        std::ofstream(std::string(klasor) + "/" + ad + ".belvan", std::ios::binary) << isletmeDosyasi(is);
    };
    for (int n = 1; n <= 10; ++n) yaz("siki" + std::to_string(n), sikiIsletme(n));
    yaz("guvenlik", ornekIsletme(bugun()));
    yaz("fabrika", ornekFabrika(bugun()));
    yaz("huzurevi", ornekHuzurevi(bugun()));
    return true;
}();

}  // namespace
