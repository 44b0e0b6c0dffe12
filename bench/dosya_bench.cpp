// Writing and reading the workplace file: every workplace is read at start-up, written
// 600 ms after each change, and copied before each distribution. The second argument
// gives the records identifiers as the program makes them (about 16 characters, past what
// a string keeps without a heap block) instead of short ones.

#include <benchmark/benchmark.h>

#include "motor/dosya.h"
#include "motor/isletme_okuma.h"

namespace {

// `kisi` people on 3 shifts at 10 posts, with `ay` months of about `kisi` * 0.8 assignments
// a day.
Isletme buyukIsletme(int kisi, int ay, bool uzunKimlik = false) {
    // Short ids, or ones like kimlikUret's: base-36 microseconds and a random part.
    auto kimlik = [&](const char* on, int k) {
        return uzunKimlik ? kimlikUret(1'760'000'000'000'000 + k * 1000, static_cast<std::uint32_t>(k) * 2654435761u % (1u << 30)) + on
                          : on + std::to_string(k);
    };
    Isletme i;
    i.id = "bench";
    i.ad = "Büyük İşletme";
    i.vardiyalar = {{kimlik("s", 0), "Sabah", "S", 480, 480, 30}, {kimlik("a", 1), "Akşam", "A", 960, 480, 30},
                    {kimlik("g", 2), "Gece", "G", 0, 480, 0}};
    for (int n = 0; n < 10; ++n) {
        Nokta p;
        p.id = kimlik("n", n);
        p.ad = "Nokta " + std::to_string(n);
        for (const auto& v : i.vardiyalar) p.ihtiyac.koy(v.id, 2 + n % 3);
        i.noktalar.push_back(p);
    }
    for (int k = 0; k < kisi; ++k) {
        Personel p;
        p.id = kimlik("p", k);
        p.ad = "Ayşe Yılmaz " + std::to_string(k);
        p.sicil = std::to_string(1000 + k);
        if (k % 7 == 0) p.noktalar = {i.noktalar[1].id, i.noktalar[2].id};
        i.personel.push_back(p);
        i.desenSirasi.ogeler.emplace_back(p.id, k % 5);
        if (k % 4 == 0) i.izinler.push_back({kimlik("z", k), p.id, "2025-03-03", "2025-03-07", IzinTuru::yillik, ""});
    }
    for (int a = 0; a < ay; ++a) {
        const std::string anahtar = ayAnahtari(2025, a + 1);
        Cizelge& c = i.cizelgeler[anahtar];
        c.ay = anahtar;
        for (int g = 1; g <= 28; ++g)
            for (int k = 0; k < kisi * 8 / 10; ++k)
                c.atamalar.push_back({anahtar + (g < 10 ? "-0" : "-") + std::to_string(g), i.noktalar[k % 10].id,
                                      i.vardiyalar[static_cast<std::size_t>(k % 3)].id,
                                      i.personel[static_cast<std::size_t>((k + g) % kisi)].id, k % 9 == 0});
    }
    return i;
}

Isletme bench(const benchmark::State& durum) {
    return buyukIsletme(static_cast<int>(durum.range(0)), 12, durum.range(1) != 0);
}

// The data folder's compact text: what every save writes.
void BM_IsletmeMetniYaz(benchmark::State& durum) {
    const Isletme i = bench(durum);
    std::size_t bayt = 0;
    for (auto _ : durum) {
        const std::string m = isletmeMetni(i);
        bayt = m.size();
        benchmark::DoNotOptimize(m.data());
    }
    durum.counters["bayt"] = static_cast<double>(bayt);
    durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations() * bayt));
}
BENCHMARK(BM_IsletmeMetniYaz)->ArgsProduct({{100, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The ".belvan" file the user saves: the envelope, pretty-printed.
void BM_IsletmeDosyasiYaz(benchmark::State& durum) {
    const Isletme i = bench(durum);
    for (auto _ : durum) {
        const std::string m = isletmeDosyasi(i);
        benchmark::DoNotOptimize(m.data());
    }
}
BENCHMARK(BM_IsletmeDosyasiYaz)->Args({1000, 0})->Unit(benchmark::kMillisecond);

// The data folder's file as the store reads it at start-up.
void BM_IsletmeNesnesiOku(benchmark::State& durum) {
    const std::string metin = isletmeMetni(bench(durum));
    for (auto _ : durum) {
        const Isletme i = isletmeNesnesiOku(metin);
        benchmark::DoNotOptimize(i.personel.data());
    }
    durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations() * metin.size()));
}
BENCHMARK(BM_IsletmeNesnesiOku)->ArgsProduct({{100, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);

// A ".belvan" file the user opens.
void BM_IsletmeDosyasiOku(benchmark::State& durum) {
    const std::string dosya = isletmeDosyasi(bench(durum));
    for (auto _ : durum) {
        const Isletme i = isletmeDosyasiOku(dosya);
        benchmark::DoNotOptimize(i.personel.data());
    }
    durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations() * dosya.size()));
}
BENCHMARK(BM_IsletmeDosyasiOku)->Args({100, 0})->Args({1000, 0})->Unit(benchmark::kMillisecond);

// The copy a distribution, a copy from last month and every what-if check start from.
void BM_Kopya(benchmark::State& durum) {
    const Isletme i = bench(durum);
    for (auto _ : durum) {
        const Isletme k = i.kopya();
        benchmark::DoNotOptimize(k.personel.data());
    }
}
BENCHMARK(BM_Kopya)->ArgsProduct({{100, 1000}, {0, 1}})->Unit(benchmark::kMillisecond);

// One object with n keys: reading stays linear (no scan of the ordered keys per key).
void BM_CokAnahtarliNesne(benchmark::State& durum) {
    std::string metin = R"({"id":"x","vardiyalar":[],"desenSirasi":{)";
    for (std::int64_t k = 0; k < durum.range(0); ++k) metin += (k ? ",\"" : "\"") + std::to_string(k) + "\":1";
    metin += "}}";
    for (auto _ : durum) {
        const Isletme i = isletmeDosyasiOku(metin);
        benchmark::DoNotOptimize(i.desenSirasi.ogeler.data());
    }
    durum.SetComplexityN(durum.range(0));
}
BENCHMARK(BM_CokAnahtarliNesne)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
