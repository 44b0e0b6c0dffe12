// The PDF documents of a large month written into a file, as the outputs page writes them:
// the per-person calendars, the wall chart and the post schedules of 1000 people, a workplace
// whose names are very long, and 100 posts with 50 shifts each.
//
// Besides wall and CPU time each case reports "tepeMB": the peak resident memory of the process
// while the case ran (the peak is reset before it through /proc/self/clear_refs). It includes
// the workplace and the program itself; what matters is that it does not grow with the pages.
// (belvan-arac pdf under /usr/bin/time -v gives the same figures for a workplace file.)

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <malloc.h>
#include <string>

#include "bench/cikti_ortak.h"
#include "cikti/pdf_ciktilari.h"

namespace {

// What earlier cases freed is given back first, so that it does not count as this one's.
void tepeyiSifirla() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double tepeMB() {
    std::ifstream durum("/proc/self/status");
    for (std::string satir; std::getline(durum, satir);)
        if (satir.rfind("VmHWM:", 0) == 0)
            return std::stod(satir.substr(6)) / 1024.0;
    return 0;
}

void belgeYaz(benchmark::State& state, const Isletme& is, CiktiTuru tur) {
    const PdfKaynaklari& k = pdfKaynaklari();
    QTemporaryDir klasor;
    int sayfa = 0;
    tepeyiSifirla();
    for (auto _ : state) {
        QFile dosya(klasor.filePath(QStringLiteral("belge.pdf")));
        dosya.open(QIODevice::WriteOnly);
        PdfYazimi yazim;
        yazim.ilerleme = [&](int, int toplam) { sayfa = toplam; };
        pdfYaz(is, {tur, "2026-03", std::nullopt, true}, k, dosya, yazim);
    }
    state.counters["sayfa"] = sayfa;
    state.counters["tepeMB"] = tepeMB();
}

void BM_Kisi1000(benchmark::State& state) { belgeYaz(state, buyukAy(1000), CiktiTuru::kisi); }
BENCHMARK(BM_Kisi1000)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Asilacak1000(benchmark::State& state) { belgeYaz(state, buyukAy(1000), CiktiTuru::asilacak); }
BENCHMARK(BM_Asilacak1000)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Nokta1000(benchmark::State& state) { belgeYaz(state, buyukAy(1000), CiktiTuru::nokta); }
BENCHMARK(BM_Nokta1000)->Unit(benchmark::kSecond)->Iterations(1);

// Every name 10,000 characters long: 20 posts, 3 shifts, 30 people.
void BM_UzunAdlarNokta(benchmark::State& state) { belgeYaz(state, buyukAy(30, 20, 3, 10000), CiktiTuru::nokta); }
BENCHMARK(BM_UzunAdlarNokta)->Unit(benchmark::kSecond)->Iterations(1);

void BM_UzunAdlarAsilacak(benchmark::State& state) {
    belgeYaz(state, buyukAy(30, 20, 3, 10000), CiktiTuru::asilacak);
}
BENCHMARK(BM_UzunAdlarAsilacak)->Unit(benchmark::kSecond)->Iterations(1);

void BM_UzunAdlarKisi(benchmark::State& state) { belgeYaz(state, buyukAy(30, 20, 3, 10000), CiktiTuru::kisi); }
BENCHMARK(BM_UzunAdlarKisi)->Unit(benchmark::kSecond)->Iterations(1);

// 100 posts that each need all of 50 shifts, 99 people.
void BM_YuzNoktaElliVardiya(benchmark::State& state) { belgeYaz(state, buyukAy(99, 100, 50), CiktiTuru::nokta); }
BENCHMARK(BM_YuzNoktaElliVardiya)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
