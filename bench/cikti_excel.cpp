// The spreadsheet writer on a timesheet-sized workbook, and its zip and CRC layers.

#include <benchmark/benchmark.h>

#include <random>

#include "cikti/excel.h"

namespace {

// A month's timesheet for `kisi` people: 31 day columns, 13 totals, a code in most cells.
std::vector<Sayfa> puantajBenzeri(int kisi) {
    // Builds a workbook shaped like a month's timesheet: a title row, then a header of 47 columns
    // (3 identity, 31 days, 13 totals), then one row per person.
    Sayfa p("Puantaj");
    p.satir({"Merkez · Puantaj · Mart 2026"}, {.bicim = Bicim::bolum, .yukseklik = 22});
    std::vector<std::optional<Deger>> baslik{"Sıra", "Sicil", "Ad Soyad"};
    for (int g = 1; g <= 31; ++g) baslik.emplace_back(std::to_string(g) + "\nPzt");
    for (int t = 0; t < 13; ++t) baslik.emplace_back("Toplam saat");
    p.satir(baslik, {.bicim = Bicim::baslik, .yukseklik = 30});
    const char* kodlar[] = {"S", "A", "G", "İ", "", "S+A"};
    // Codes and styles are paired by index and cycled with (k + g) % 6, so each person's row is
    // shifted by one day from the row above.
    const Bicim bicimler[] = {Bicim::sabah, Bicim::aksam, Bicim::gece, Bicim::izin, Bicim::hucre, Bicim::sabah};
    for (int k = 0; k < kisi; ++k) {
        std::vector<std::optional<Deger>> satir{k + 1, "S-" + std::to_string(k), "Ayşe Yılmaz <" + std::to_string(k) + ">"};
        // The three identity cells carry no style; each day cell gets the style paired with its
        // code.
        std::vector<std::optional<Bicim>> b(3);
        for (int g = 0; g < 31; ++g) {
            satir.emplace_back(kodlar[(k + g) % 6]);
            b.emplace_back(bicimler[(k + g) % 6]);
        }
        for (int t = 0; t < 13; ++t) {
            // Odd totals are doubles (7.5 * t) and even ones are ints, so both number kinds get
            // written.
            if (t % 2)
                satir.emplace_back(7.5 * t);
            else
                satir.emplace_back(t);
        }
        p.satir(satir, {.bicimler = b});
    }
    // Freezes the title and header rows and the three identity columns. The 47 widths cover every
    // column: 10 for identity, 4.6 for the rest.
    p.donukSatir = 2;
    p.donukSutun = 3;
    for (int s = 0; s < 47; ++s) p.sutunGenislikleri[s] = s < 3 ? 10 : 4.6;
    // Two further sheets follow the timesheet, so the workbook has three.
    return {p, Sayfa("Noktalar", false), Sayfa("Vardiyalar", false)};
}

// Times the whole workbook writer for 40 and 400 people and reports the last run's output size as
// the "bayt" counter.
void BM_XlsxYaz(benchmark::State& state) {
    const auto sayfalar = puantajBenzeri(static_cast<int>(state.range(0)));
    std::size_t boyut = 0;
    for (auto _ : state) {
        auto baytlar = xlsxYaz(sayfalar);
        boyut = baytlar.size();
        benchmark::DoNotOptimize(baytlar.data());
    }
    state.counters["bayt"] = static_cast<double>(boyut);
}
BENCHMARK(BM_XlsxYaz)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_SayfaXml(benchmark::State& state) {
    const auto sayfalar = puantajBenzeri(400);
    // Times only the timesheet sheet's XML for 400 people, without the zip layer.
    for (auto _ : state) benchmark::DoNotOptimize(excel_detay::sayfaXml(sayfalar[0]));
}
BENCHMARK(BM_SayfaXml)->Unit(benchmark::kMillisecond);

void BM_ZipCrc32(benchmark::State& state) {
    // A fixed seed gives the same megabyte of pseudo-random bytes on every run. Throughput comes
    // from the bytes processed per iteration.
    std::mt19937 uretec(1);
    std::string veri(1 << 20, '\0');
    for (char& c : veri) c = static_cast<char>(uretec());
    for (auto _ : state) benchmark::DoNotOptimize(zipCrc32(veri));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(veri.size()));
}
BENCHMARK(BM_ZipCrc32);

}  // namespace
