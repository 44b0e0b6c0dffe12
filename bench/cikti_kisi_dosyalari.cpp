// "Ayrı dosyalar" of the outputs page for a month of 300 people: one calendar file per person,
// made from the month indexed once and written through the safe write one after the other, as
// the page's background work does. (The documents themselves, the wall chart of 1000 people
// among them, are measured in cikti_pdf.)

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <string>

#include "bench/cikti_ortak.h"
#include "cikti/kisi_dosyalari.h"
#include "cikti/pdf_ciktilari.h"
#include "veri/guvenli_yazma.h"

namespace {

void BM_KisiDosyalari(benchmark::State& state) {
    const PdfKaynaklari& k = pdfKaynaklari();
    const Isletme is = buyukAy(static_cast<int>(state.range(0)));
    QTemporaryDir klasor;
    for (auto _ : state) {
        const PdfAyi ay(is, "2026-03", k);
        for (const KisiDosyasi& d : kisiDosyalari(is, "2026-03")) {
            const QByteArray pdf = ay.olustur({CiktiTuru::kisi, "2026-03", d.kisi->id, true});
            guvenliYaz(klasor.filePath(QString::fromStdString(d.dosyaAdi)).toStdString(),
                       std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
        }
    }
}
BENCHMARK(BM_KisiDosyalari)->Arg(300)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
