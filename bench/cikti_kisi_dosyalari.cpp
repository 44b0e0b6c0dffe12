// "Ayrı dosyalar" of the outputs page for a month of 300 people: one calendar file per person,
// made from the month indexed once and written through the safe write one after the other, as
// the page's background work does. (The documents themselves, the wall chart of 1000 people
// among them, are measured in cikti_pdf.)

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <string>

#include "cikti/kisi_dosyalari.h"
#include "cikti/pdf_ciktilari.h"
#include "veri/guvenli_yazma.h"

namespace {

// Fonts need a QGuiApplication; one for the whole run.
const PdfKaynaklari& kaynaklar() {
    static int argc = 1;
    static char ad[] = "bench";
    static char* argv[] = {ad, nullptr};
    static QGuiApplication* uygulama = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)uygulama;
    return PdfKaynaklari::yukle();
}

// `kisi` people over ten posts and three shifts in March 2026, each working five days out
// of seven; a few leaves. Only the size matters here, not the rules.
Isletme isletme(int kisi) {
    Isletme is;
    is.ad = "Merkez";
    is.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"a", "Akşam", "A", 960, 480, 30}, {"g", "Gece", "G", 0, 480, 30}};
    for (int n = 0; n < 10; ++n) {
        Nokta nokta;
        nokta.id = "n" + std::to_string(n);
        nokta.ad = "Nokta " + std::to_string(n);
        for (const auto& v : is.vardiyalar) nokta.ihtiyac.koy(v.id, 1 + kisi / 60);
        is.noktalar.push_back(std::move(nokta));
    }
    auto& c = is.cizelgeler["2026-03"];
    c.ay = "2026-03";
    for (int k = 0; k < kisi; ++k) {
        Personel p;
        p.id = "p" + std::to_string(k);
        p.ad = "Ayşe Yılmaz " + std::to_string(k);
        p.sicil = std::to_string(1000 + k);
        for (int g = 1; g <= 31; ++g) {
            if ((g + k) % 7 >= 5) continue;
            c.atamalar.push_back({"2026-03-" + std::string(g < 10 ? "0" : "") + std::to_string(g),
                                  "n" + std::to_string(k % 10), is.vardiyalar[static_cast<std::size_t>(k % 3)].id,
                                  p.id, false});
        }
        if (k % 9 == 0) is.izinler.push_back({"z" + std::to_string(k), p.id, "2026-03-09", "2026-03-13", IzinTuru::yillik, ""});
        is.personel.push_back(std::move(p));
    }
    return is;
}

void BM_KisiDosyalari(benchmark::State& state) {
    const PdfKaynaklari& k = kaynaklar();
    const Isletme is = isletme(static_cast<int>(state.range(0)));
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
