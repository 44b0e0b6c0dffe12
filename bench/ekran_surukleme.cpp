// Dragging a box over a distributed 200-person month, as the user feels it: one pointer
// move from the mouse event to the repainted window (offscreen raster, 1500 × 900).
// Within one cell only the drag shadow moves; onto another cell the exchange's problems
// are worked out once and the target frame moves too. A full repaint of the window is
// measured beside them for comparison.

#include <benchmark/benchmark.h>

#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "bench/ekran_ortak.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_tablosu.h"
#include "ekranlar/cizelge/surukleme.h"
#include "motor/dagitim.h"
#include "tests/ortak/uretec.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"

namespace {

constexpr const char* ay = "2026-03";

struct Ortam {
    ElleSaat saat{tarihSaatYap(Tarih{2026, 3, 10}, 9, 0)};
    BellekDeposu depo;
    std::unique_ptr<IsletmeDurumu> durum;
    std::unique_ptr<QWidget> pencere;
    CizelgeSayfasi* sayfa = nullptr;
    QPoint kaynak;                // a box with a duty, viewport coordinates
    std::vector<QPoint> hedefler;  // visible cells of other people and days

    Ortam() {
        ekranUygulamasi();
        auto is = std::make_shared<Isletme>(uretec::buyukIsletme(200));
        is->cizelgeler[ay] = ayiDagit(*is, ay).cizelge;
        durum = std::make_unique<IsletmeDurumu>(is, depo, true, saat.saat());
        durum->setSeciliAy(ay);
        pencere = std::make_unique<QWidget>();
        auto* d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        sayfa = new CizelgeSayfasi(*durum, pencere.get(), saat.saat());
        d->addWidget(sayfa);
        pencere->resize(1500, 900);
        pencere->show();
        olaylariIsle();

        CizelgeTablosu* t = sayfa->tablo();
        const QRect govde = t->govdeAlani();
        const AyHesabi* hesap = t->hesap();
        for (const Personel& p : is->personel)
            for (int g = 1; g <= 31; ++g) {
                const QString gun = QStringLiteral("2026-03-%1").arg(g, 2, 10, QLatin1Char('0'));
                const auto r = t->hucreAlani(Hucre{gun, QString::fromStdString(p.id)});
                if (!r || !govde.contains(*r)) continue;
                if (kaynak.isNull()) {
                    const auto* l = hesap->hucre(p.id, gun.toStdString());
                    if (l && std::any_of(l->begin(), l->end(), [](const Atama& a) { return !a.v.empty(); })) {
                        kaynak = r->center();
                        continue;
                    }
                }
                hedefler.push_back(r->center());
            }
    }

    void fare(QEvent::Type tur, const QPoint& p, Qt::MouseButtons basili) {
        QWidget* vp = sayfa->tablo()->viewport();
        const Qt::MouseButton dugme = tur == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent olay(tur, QPointF(p), QPointF(vp->mapToGlobal(p)), dugme, basili, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &olay);
    }
    void basla() {
        fare(QEvent::MouseButtonPress, kaynak, Qt::LeftButton);
        fare(QEvent::MouseMove, kaynak + QPoint(20, 0), Qt::LeftButton);
        olaylariIsle();
    }
    void bitir() {
        sayfa->surukleme()->surukTemizle();
        fare(QEvent::MouseButtonRelease, kaynak, Qt::NoButton);
        olaylariIsle();
    }
};

Ortam& ortam() {
    static Ortam o;
    return o;
}

void BM_surukleHucreIcinde(benchmark::State& s) {
    Ortam& o = ortam();
    o.basla();
    const QPoint hedef = o.hedefler[o.hedefler.size() / 2];
    o.fare(QEvent::MouseMove, hedef, Qt::LeftButton);
    olaylariIsle();
    const int once = o.sayfa->surukleme()->sorunHesabi();
    int i = 0;
    for (auto _ : s) {
        o.fare(QEvent::MouseMove, hedef + QPoint(i % 7 - 3, i % 5 - 2), Qt::LeftButton);
        olaylariIsle();
        ++i;
    }
    // Within the target cell the exchange's problems are never worked out again.
    s.counters["sorunHesabi/hareket"] =
        static_cast<double>(o.sayfa->surukleme()->sorunHesabi() - once) / static_cast<double>(s.iterations());
    o.bitir();
}
BENCHMARK(BM_surukleHucreIcinde)->Unit(benchmark::kMillisecond);

void BM_surukleBaskaHucreye(benchmark::State& s) {
    Ortam& o = ortam();
    o.basla();
    const int once = o.sayfa->surukleme()->sorunHesabi();
    std::size_t i = 0;
    for (auto _ : s) {
        // A stride across people and days: every move lands on a new target.
        i = (i + 37) % o.hedefler.size();
        o.fare(QEvent::MouseMove, o.hedefler[i], Qt::LeftButton);
        olaylariIsle();
    }
    s.counters["sorunHesabi/hareket"] =
        static_cast<double>(o.sayfa->surukleme()->sorunHesabi() - once) / static_cast<double>(s.iterations());
    o.bitir();
}
BENCHMARK(BM_surukleBaskaHucreye)->Unit(benchmark::kMillisecond);

void BM_pencereninTamaminiBoya(benchmark::State& s) {
    Ortam& o = ortam();
    for (auto _ : s) o.pencere->repaint();
}
BENCHMARK(BM_pencereninTamaminiBoya)->Unit(benchmark::kMillisecond);

}  // namespace
