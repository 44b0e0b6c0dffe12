// The cost of one change on a large workplace (1000 people, a year of schedules): the undo
// snapshot taken before it, and the memory the 60 kept snapshots hold after thousands of
// changes. Snapshots share the months (and the workplace text) that did not change. Then
// its save: the part the interface thread does when the save timer fires, and the whole
// save the worker writes into a data folder.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <ctime>

#include "tests/ortak/uretec.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"

namespace {

// 1000 people and twelve months, each person working about five days a week.
std::shared_ptr<Isletme> buyukIsletme() {
    auto i = std::make_shared<Isletme>(uretec::buyukIsletme(1000));
    i->cizelgeler.clear();
    const auto N = i->noktalar.size();
    const auto V = i->vardiyalar.size();
    for (int a = 0; a < 12; ++a) {
        const std::string ay = ayKaydir("2025-04", a);
        Cizelge& c = i->cizelgeler[ay];
        c.ay = ay;
        c.dagitim = tarihSaatYap({2025, 1, 1});
        const auto gunler = ayGunleri(ay);
        for (std::size_t g = 0; g < gunler.size(); ++g)
            for (std::size_t k = 0; k < i->personel.size(); ++k)
                if ((k + g) % 7 < 5)
                    c.atamalar.push_back(Atama{tarihYaz(gunler[g]), i->noktalar[k % N].id,
                                               i->vardiyalar[(k / 7) % V].id, i->personel[k].id, false});
    }
    return i;
}

std::size_t atamaSayisi(const Isletme& i) {
    std::size_t n = 0;
    for (const auto& [ay, c] : i.cizelgeler) n += c.atamalar.size();
    return n;
}

void uygulamaKur() {
    static int argc = 1;
    static char ad[] = "bench";
    static char* argv[] = {ad, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

struct Ortam {
    Ortam() : isletme(buyukIsletme()), durum(isletme, depo, true) { uygulamaKur(); }
    BellekDeposu depo;
    std::shared_ptr<Isletme> isletme;
    IsletmeDurumu durum;
};

// A person moved to another post on one day: what a drag on the schedule page does.
void hucreDegistir(Isletme& i, std::int64_t k) {
    auto& liste = i.cizelgeler["2026-03"].atamalar;
    const auto yer = static_cast<std::size_t>(k * 7919) % liste.size();
    Atama yeni = liste[yer];
    yeni.n = yeni.n == i.noktalar[0].id ? i.noktalar[1].id : i.noktalar[0].id;
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(yer));
    liste.push_back(std::move(yeni));
}

// Memory held by the snapshots after all the changes (each shared piece counted once).
void sayaclar(benchmark::State& state, const Ortam& o) {
    state.counters["anlikMB"] = static_cast<double>(o.durum.anlikBellegi()) / (1024.0 * 1024.0);
    state.counters["atama"] = static_cast<double>(atamaSayisi(*o.isletme));
}

// A change outside the schedules (a person's phone number).
void BM_DegisiklikKisiBilgisi(benchmark::State& state) {
    Ortam o;
    std::int64_t k = 0;
    for (auto _ : state) {
        o.durum.degistir([k](Isletme& i) { i.personel[static_cast<std::size_t>(k % 1000)].telefon = std::to_string(k); });
        ++k;
    }
    sayaclar(state, o);
}
BENCHMARK(BM_DegisiklikKisiBilgisi)->Unit(benchmark::kMillisecond)->Iterations(3000);

// One cell moved in March on every change.
void BM_DegisiklikHucre(benchmark::State& state) {
    Ortam o;
    std::int64_t k = 0;
    for (auto _ : state) {
        o.durum.degistir([k](Isletme& i) { hucreDegistir(i, k); });
        ++k;
    }
    sayaclar(state, o);
}
BENCHMARK(BM_DegisiklikHucre)->Unit(benchmark::kMillisecond)->Iterations(3000);

// Keystrokes of one series: no snapshot at all.
void BM_DegisiklikSeri(benchmark::State& state) {
    Ortam o;
    std::int64_t k = 0;
    for (auto _ : state) {
        o.durum.degistir([k](Isletme& i) { i.noktalar[0].kisa = std::to_string(k); }, "nokta-kisa-n0");
        ++k;
    }
}
BENCHMARK(BM_DegisiklikSeri)->Unit(benchmark::kMicrosecond);

// An undo and a redo of a cell move.
void BM_GeriAlYinele(benchmark::State& state) {
    Ortam o;
    for (int k = 0; k < 60; ++k) o.durum.degistir([k](Isletme& i) { hucreDegistir(i, k); });
    for (auto _ : state) {
        o.durum.geriAl();
        o.durum.yinele();
    }
}
BENCHMARK(BM_GeriAlYinele)->Unit(benchmark::kMillisecond);

// The same workplace saved into a data folder of its own.
struct DosyaOrtami {
    DosyaOrtami() : isletme(buyukIsletme()), durum(isletme, depo) { uygulamaKur(); }
    QTemporaryDir klasor;
    DosyaDeposu depo{klasor.path().toStdString()};
    std::shared_ptr<Isletme> isletme;
    IsletmeDurumu durum;
};

// The interface thread's own CPU time so far (the wall clock also counts the time a loaded
// machine gives to other programs).
double isParcacigiMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A cell moved, then the save timer fires. Timed: what the interface thread does for the
// save, the timer's call and each step it leaves on the event loop (the worker writes
// meanwhile, untimed). enUzunMs is the longest of those stretches on the wall clock,
// enUzunCpuMs the longest in the thread's own CPU time.
void BM_KayitArayuzu(benchmark::State& state) {
    DosyaOrtami o;
    IsletmeDurumu& durum = o.durum;
    using Saat = std::chrono::steady_clock;
    double enUzun = 0, enUzunCpu = 0;
    std::int64_t k = 0;
    for (auto _ : state) {
        durum.degistir([k](Isletme& i) { hucreDegistir(i, k); });
        ++k;
        double toplam = 0;
        auto olc = [&](auto&& is) {
            const double cpu = isParcacigiMs();
            const auto bas = Saat::now();
            is();
            const double s = std::chrono::duration<double>(Saat::now() - bas).count();
            toplam += s;
            enUzun = std::max(enUzun, s * 1000);
            enUzunCpu = std::max(enUzunCpu, isParcacigiMs() - cpu);
        };
        olc([&] { durum.arkaPlandaKaydet(); });
        while (durum.kayitSuruyor()) {
            olc([] { QCoreApplication::processEvents(); });
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        state.SetIterationTime(toplam);
    }
    state.counters["enUzunMs"] = enUzun;
    state.counters["enUzunCpuMs"] = enUzunCpu;
}
BENCHMARK(BM_KayitArayuzu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The whole save of that workplace into the data folder (text, write, sync, rename).
void BM_KayitTamami(benchmark::State& state) {
    DosyaOrtami o;
    IsletmeDurumu& durum = o.durum;
    std::int64_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        durum.degistir([k](Isletme& i) { hucreDegistir(i, k); });
        ++k;
        state.ResumeTiming();
        durum.kaydet();
    }
}
BENCHMARK(BM_KayitTamami)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
