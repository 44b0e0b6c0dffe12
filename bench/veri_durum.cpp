// The cost of one change on a large workplace (1000 people, a year of schedules): the undo
// snapshot taken before it, and the memory the 60 kept snapshots hold after thousands of
// changes. Snapshots share the months (and the workplace text) that did not change.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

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

}  // namespace
