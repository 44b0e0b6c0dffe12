// The staff page with 2000 people, as the user feels it (offscreen raster, 1200 × 900): one
// key press in the search field, a change of the workplace (one person's note) that rebuilds
// the page, and opening the page, each up to the repainted window.

#include <benchmark/benchmark.h>

#include <QVBoxLayout>
#include <memory>
#include <string>

#include "bench/ekran_ortak.h"
#include "bilesenler/arama_kutusu.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "tests/ortak/uretec.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"

namespace {

constexpr int kisiSayisi = 2000;

struct Ortam {
    ElleSaat saat{tarihSaatYap(Tarih{2026, 3, 10}, 9, 0)};
    BellekDeposu depo;
    std::unique_ptr<IsletmeDurumu> durum;
    std::unique_ptr<QWidget> pencere;
    PersonelSayfasi* sayfa = nullptr;

    Ortam() {
        ekranUygulamasi();
        auto is = std::make_shared<Isletme>(uretec::buyukIsletme(kisiSayisi));
        durum = std::make_unique<IsletmeDurumu>(is, depo, true, saat.saat());
        pencere = std::make_unique<QWidget>();
        auto* d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        sayfa = new PersonelSayfasi(*durum, saat.saat(), pencere.get());
        d->addWidget(sayfa);
        pencere->resize(1200, 900);
        pencere->show();
        olaylariIsle();
    }
};

Ortam& ortam() {
    static Ortam o;
    return o;
}

// Typing: a text that keeps a few people, then one that keeps most of them.
void BM_personelAramasi(benchmark::State& s) {
    Ortam& o = ortam();
    const QString metinler[] = {QStringLiteral("ay"), QStringLiteral("a"), QStringLiteral("ayşe k"), QString()};
    std::size_t i = 0;
    for (auto _ : s) {
        o.sayfa->arama()->setText(metinler[i++ % std::size(metinler)]);
        olaylariIsle();
    }
    s.counters["gosterilen"] = static_cast<double>(o.sayfa->gosterilenCalisanlar().size());
    s.counters["kurulanSatir"] = static_cast<double>(o.sayfa->satirlar().size());
}
BENCHMARK(BM_personelAramasi)->Unit(benchmark::kMillisecond);

// One person's note changes: search keys, staff estimate, the list, the rows that changed.
void BM_personelDegisiklik(benchmark::State& s) {
    Ortam& o = ortam();
    o.sayfa->arama()->clear();
    olaylariIsle();
    int i = 0;
    const std::string id = o.durum->isletme().personel[10].id;
    for (auto _ : s) {
        o.durum->degistir([&](Isletme& is) { is.kisi(id)->not_ = "not " + std::to_string(i++); });
        olaylariIsle();
    }
    s.counters["kurulanSatir"] = static_cast<double>(o.sayfa->satirlar().size());
}
BENCHMARK(BM_personelDegisiklik)->Unit(benchmark::kMillisecond);

// The page made and shown for the first time (the shell does this when the section opens).
void BM_personelSayfasiAcilis(benchmark::State& s) {
    Ortam& o = ortam();
    o.sayfa->hide();
    for (auto _ : s) {
        auto* sayfa = new PersonelSayfasi(*o.durum, o.saat.saat(), o.pencere.get());
        o.pencere->layout()->addWidget(sayfa);
        sayfa->show();
        olaylariIsle();
        s.PauseTiming();
        delete sayfa;
        olaylariIsle();
        s.ResumeTiming();
    }
    o.sayfa->show();
}
BENCHMARK(BM_personelSayfasiAcilis)->Unit(benchmark::kMillisecond);

}  // namespace
