// Reading a pasted staff list of n rows (header, row numbers, staff numbers, names,
// surnames, identity numbers, telephones, posts) against n existing people.

#include <benchmark/benchmark.h>

#include "motor/personel_listesi.h"

namespace {

void BM_PersonelListesiCoz(benchmark::State& durum) {
    const int n = static_cast<int>(durum.range(0));
    std::string metin = "Sıra No\tSicil\tAdı\tSoyadı\tT.C. Kimlik No\tTelefon\tBölüm\n";
    std::vector<ListeKisisi> mevcut;
    for (int k = 0; k < n; ++k) {
        metin += std::to_string(k + 1) + "\t" + std::to_string(5000 + k) + "\tAyşe Nur " + std::to_string(k) +
                 "\tYılmaz\t123456789" + std::to_string(10 + k % 90) + "\t0532 111 22 33\tBölüm " +
                 std::to_string(k % 12) + "\n";
        mevcut.push_back({"Ali Veli " + std::to_string(k), std::to_string(9000 + k)});
    }
    const std::vector<std::string> noktalar{"Bölüm 1", "Bölüm 2", "Bölüm 3"};
    for (auto _ : durum) {
        const auto c = personelListesiCoz(metin, mevcut, noktalar);
        benchmark::DoNotOptimize(c.kisiler.data());
    }
    durum.SetComplexityN(n);
}
BENCHMARK(BM_PersonelListesiCoz)->RangeMultiplier(10)->Range(10, 10000)->Complexity()->Unit(benchmark::kMillisecond);

// Without a header the columns are recognised from their values.
void BM_BasliksizListe(benchmark::State& durum) {
    const int n = static_cast<int>(durum.range(0));
    std::string metin;
    for (int k = 0; k < n; ++k)
        metin += std::to_string(k + 1) + ";" + std::to_string(5000 + k) + ";Ayşe;Yılmaz " + std::to_string(k) +
                 ";0532 111 22 33\n";
    for (auto _ : durum) {
        const auto c = personelListesiCoz(metin);
        benchmark::DoNotOptimize(c.kisiler.data());
    }
}
BENCHMARK(BM_BasliksizListe)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
