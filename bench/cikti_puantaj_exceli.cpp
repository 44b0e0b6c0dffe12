// The timesheet workbook of a month: building its three sheets, and the whole file.

#include <benchmark/benchmark.h>

#include <string>

#include "cikti/puantaj_exceli.h"

namespace {

// `kisi` people over ten posts and three shifts in March 2026, each working five days out
// of seven; a few leaves. The schedule need not keep the rules: only its size matters here.
Isletme isletme(int kisi) {
    Isletme is;
    is.ad = "Merkez";
    is.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"a", "Akşam", "A", 960, 480, 30}, {"g", "Gece", "G", 0, 480, 30}};
    for (int n = 0; n < 10; ++n) {
        Nokta nokta;
        nokta.id = "n" + std::to_string(n);
        nokta.ad = "Nokta " + std::to_string(n);
        for (const auto& v : is.vardiyalar) nokta.ihtiyac.koy(v.id, 1 + kisi / 60);
        is.noktalar.push_back(std::move(nokta));
    }
    auto& c = is.cizelgeler["2026-03"];
    c.ay = "2026-03";
    for (int k = 0; k < kisi; ++k) {
        Personel p;
        p.id = "p" + std::to_string(k);
        p.ad = "Ayşe Yılmaz " + std::to_string(k);
        p.sicil = std::to_string(1000 + k);
        for (int g = 1; g <= 31; ++g) {
            if ((g + k) % 7 >= 5) continue;
            c.atamalar.push_back({"2026-03-" + std::string(g < 10 ? "0" : "") + std::to_string(g),
                                  "n" + std::to_string(k % 10), is.vardiyalar[static_cast<std::size_t>(k % 3)].id,
                                  p.id, false});
        }
        if (k % 9 == 0) is.izinler.push_back({"z" + std::to_string(k), p.id, "2026-03-09", "2026-03-13", IzinTuru::yillik, ""});
        is.personel.push_back(std::move(p));
    }
    return is;
}

void BM_PuantajSayfalari(benchmark::State& state) {
    const Isletme is = isletme(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(puantajSayfalari(is, "2026-03"));
}
BENCHMARK(BM_PuantajSayfalari)->Arg(34)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PuantajExceli(benchmark::State& state) {
    const Isletme is = isletme(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(puantajExceli(is, "2026-03"));
}
BENCHMARK(BM_PuantajExceli)->Arg(34)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
