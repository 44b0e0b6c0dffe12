/*
 * Loads the three fonts and the logo from resources compiled into the program, once per run, into
 * one shared PdfKaynaklari returned by yukle. A QGuiApplication must exist before the fonts are
 * registered with the font database, and the resources are registered before any ":/" path is
 * read.
 */
#include "cikti/pdf_kaynaklari.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <stdexcept>

// The resources are compiled into this static library; they must be registered by name.
static void kaynaklariKaydet() { Q_INIT_RESOURCE(kaynaklar); }

namespace {

// The file's bytes are added to the application font database, and the first family it reports is
// paired with the requested weight.
pdf::Yazitipi yaziTipiYukle(const QString& dosya, QFont::Weight agirlik) {
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Yazı tipi okunamadı: %1").arg(dosya).toStdString());
    const int kimlik = QFontDatabase::addApplicationFontFromData(f.readAll());
    const QStringList aileler = QFontDatabase::applicationFontFamilies(kimlik);
    // Both a negative id and an id with no families count as failure.
    if (kimlik < 0 || aileler.isEmpty())
        throw std::runtime_error(QStringLiteral("Yazı tipi yüklenemedi: %1").arg(dosya).toStdString());
    return {aileler.front(), agirlik};
}

PdfKaynaklari kaynaklariOku() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("PDF yazı tipleri için grafik uygulaması başlatılmamış.");
    // Runs again on a retry after a failed attempt, before any resource path is opened.
    kaynaklariKaydet();
    PdfKaynaklari k;
    k.duzFont = yaziTipiYukle(QStringLiteral(":/fonts/Inter-Regular.otf"), QFont::Normal);
    k.kalinFont = yaziTipiYukle(QStringLiteral(":/fonts/Inter-Bold.otf"), QFont::Bold);
    k.baslikFontu = yaziTipiYukle(QStringLiteral(":/fonts/texgyreheros-bold.otf"), QFont::Bold);
    k.ikon = QImage(QStringLiteral(":/marka/belvan-ikon.png"));
    if (k.ikon.isNull())
        throw std::runtime_error("Logo yüklenemedi: :/marka/belvan-ikon.png");
    return k;
}

}  // namespace

// C++ runs a function-local static's initialiser once, and concurrent first callers wait for it.
const PdfKaynaklari& PdfKaynaklari::yukle() {
    // A failed first attempt throws out of the initialiser, so the next call tries again.
    static const PdfKaynaklari kaynaklar = kaynaklariOku();
    return kaynaklar;
}
