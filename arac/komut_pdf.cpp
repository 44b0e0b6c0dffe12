// belvan-arac pdf DOSYA AY {asilacak|kisi|nokta} CIKTI.pdf [--hedef ID|*] [--siyah-beyaz]:
// writes the wall chart, the person calendars or the post schedules of a month as a PDF file.
#include <QGuiApplication>

#include <optional>
#include <system_error>

#include "arac/komutlar.h"
#include "cikti/pdf_ciktilari.h"
#include "motor/cizelge.h"
#include "veri/guvenli_yazma.h"

namespace arac {

namespace {

std::optional<CiktiTuru> turCoz(const std::string& ad) {
    if (ad == "asilacak") return CiktiTuru::asilacak;
    if (ad == "kisi") return CiktiTuru::kisi;
    if (ad == "nokta") return CiktiTuru::nokta;
    return std::nullopt;
}

}  // namespace

int pdfKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {"--hedef"}, {"--siyah-beyaz"});
    konumluSayisi(a, 4);
    const std::string& yol = a.konumlu[0];
    const std::string& hedefDosya = a.konumlu[3];
    CiktiIstegi istek;
    istek.ay = a.konumlu[1];
    if (!ayCoz(istek.ay)) throw KullanimHatasi("ay YYYY-AA biçiminde olmalı: " + istek.ay);
    const std::optional<CiktiTuru> tur = turCoz(a.konumlu[2]);
    if (!tur) throw KullanimHatasi("çıktı türü asilacak, kisi ya da nokta olmalı: " + a.konumlu[2]);
    istek.tur = *tur;
    if (a.var("--hedef")) istek.hedef = a.secenekler.find("--hedef")->second;
    istek.renkli = !a.var("--siyah-beyaz");
    const Isletme isletme = isletmeOku(yol);

    // Fonts need a graphical application, but writing a PDF needs no display. Qt's notes about
    // the session (such as a missing runtime folder) are no concern of the user.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType tur, const QMessageLogContext&, const QString& mesaj) {
        if (tur == QtCriticalMsg || tur == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(mesaj));
    });
    int argc = 1;
    char ad[] = "belvan-arac";
    char* argv[] = {ad, nullptr};
    const QGuiApplication uygulama(argc, argv);

    const QByteArray pdf = pdfOlustur(isletme, istek, PdfKaynaklari::yukle());
    try {
        guvenliYaz(hedefDosya, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    } catch (const std::system_error&) {
        throw GirdiHatasi("Yazılamadı: " + hedefDosya);
    }
    cikti << ciktiAdi(isletme, istek) << ": " << hedefDosya << '\n';
    return cikisTamam;
}

}  // namespace arac
