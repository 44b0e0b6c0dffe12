// Writing and reading the workplace file: every workplace is read at start-up, written
// 600 ms after each change, and copied before each distribution.

#include <benchmark/benchmark.h>

#include "motor/dosya.h"

namespace {

// `kisi` people on 3 shifts at 10 posts, with `ay` months of about `kisi` * 0.8 assignments
// a day.
Isletme buyukIsletme(int kisi, int ay) {
    Isletme i;
    i.id = "bench";
    i.ad = "Büyük İşletme";
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"a", "Akşam", "A", 960, 480, 30}, {"g", "Gece", "G", 0, 480, 0}};
    for (int n = 0; n < 10; ++n) {
        Nokta p;
        p.id = "n" + std::to_string(n);
        p.ad = "Nokta " + std::to_string(n);
        for (const auto& v : i.vardiyalar) p.ihtiyac.koy(v.id, 2 + n % 3);
        i.noktalar.push_back(p);
    }
    for (int k = 0; k < kisi; ++k) {
        Personel p;
        p.id = "p" + std::to_string(k);
        p.ad = "Ayşe Yılmaz " + std::to_string(k);
        p.sicil = std::to_string(1000 + k);
        if (k % 7 == 0) p.noktalar = {"n1", "n2"};
        i.personel.push_back(p);
        i.desenSirasi.ogeler.emplace_back(p.id, k % 5);
        if (k % 4 == 0) i.izinler.push_back({"z" + std::to_string(k), p.id, "2025-03-03", "2025-03-07", IzinTuru::yillik, ""});
    }
    for (int a = 0; a < ay; ++a) {
        const std::string anahtar = ayAnahtari(2025, a + 1);
        Cizelge& c = i.cizelgeler[anahtar];
        c.ay = anahtar;
        for (int g = 1; g <= 28; ++g)
            for (int k = 0; k < kisi * 8 / 10; ++k)
                c.atamalar.push_back({anahtar + (g < 10 ? "-0" : "-") + std::to_string(g), "n" + std::to_string(k % 10),
                                      i.vardiyalar[static_cast<std::size_t>(k % 3)].id,
                                      "p" + std::to_string((k + g) % kisi), k % 9 == 0});
    }
    return i;
}

void BM_IsletmeMetniYaz(benchmark::State& durum) {
    const Isletme i = buyukIsletme(static_cast<int>(durum.range(0)), 12);
    std::size_t bayt = 0;
    for (auto _ : durum) {
        const std::string m = isletmeMetni(i);
        bayt = m.size();
        benchmark::DoNotOptimize(m.data());
    }
    durum.counters["bayt"] = static_cast<double>(bayt);
    durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations() * bayt));
}
BENCHMARK(BM_IsletmeMetniYaz)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_IsletmeDosyasiOku(benchmark::State& durum) {
    const std::string dosya = isletmeDosyasi(buyukIsletme(static_cast<int>(durum.range(0)), 12));
    for (auto _ : durum) {
        const Isletme i = isletmeDosyasiOku(dosya);
        benchmark::DoNotOptimize(i.personel.data());
    }
    durum.SetBytesProcessed(static_cast<std::int64_t>(durum.iterations() * dosya.size()));
}
BENCHMARK(BM_IsletmeDosyasiOku)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Kopya(benchmark::State& durum) {
    const Isletme i = buyukIsletme(static_cast<int>(durum.range(0)), 12);
    for (auto _ : durum) {
        const Isletme k = i.kopya();
        benchmark::DoNotOptimize(k.personel.data());
    }
}
BENCHMARK(BM_Kopya)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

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
