/*
 * Writes one PDF calendar per person of the month into a folder the user picks. It first checks
 * the folder and asks before overwriting files of the same name. It then loads the PDF resources
 * on the interface thread, and renders and writes the files in the background through
 * ilerlemeyleCalistir. The closing message reports how many files were actually written.
 */
#include "ekranlar/ciktilar/kisi_dosyalari_yazimi.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <memory>
#include <stdexcept>

#include "bilesenler/dosyalar.h"
#include "bilesenler/ortak.h"
#include "cikti/kisi_dosyalari.h"
#include "cikti/pdf_ciktilari.h"
#include "ekranlar/ciktilar/ilerleme_penceresi.h"
#include "ekranlar/ciktilar/ilerlemeyle_calistir.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void kisiDosyalariniYaz(QWidget* baglam, const Isletme& isletme, const std::string& ay, bool renkli) {
    // klasorSec returns a callable. An empty result from it ends the function without a message.
    const std::optional<QString> secilen = klasorSec()();
    if (!secilen) return;
    const QString klasor = *secilen;
    if (const std::optional<QString> neden = klasorYazilamaz(klasor)) {
        bilgiVer(baglam, QStringLiteral("Kaydedilemedi: %1").arg(*neden));
        return;
    }

    // The copy and the file list go to the worker through shared pointers, so they stay alive as
    // long as the background lambda holds them.
    auto kopya = std::make_shared<const Isletme>(isletme.kopya());
    auto dosyalar = std::make_shared<const std::vector<KisiDosyasi>>(kisiDosyalari(*kopya, ay));
    const QDir dizin(klasor);
    QStringList varOlanlar;
    for (const KisiDosyasi& d : *dosyalar)
        if (QFileInfo::exists(dizin.filePath(q(d.dosyaAdi)))) varOlanlar << q(d.dosyaAdi);
    if (!varOlanlar.isEmpty() &&
        !onayIste(baglam, QStringLiteral("Dosyalar zaten var"), QStringLiteral("Üzerine yaz"),
                  varOlanlar.size() == 1
                      ? QStringLiteral("Seçtiğiniz klasörde \"%1\" zaten var. Üzerine yazılsın mı?").arg(varOlanlar.front())
                      : QStringLiteral("Seçtiğiniz klasörde aynı adlı %1 dosya var (ör. \"%2\"). Üzerine yazılsın mı?")
                            .arg(varOlanlar.size())
                            .arg(varOlanlar.front())))
        return;

    // If loading fails, the function stops before any window opens and reports 0 files.
    const PdfKaynaklari* kaynaklar = nullptr;
    try {
        kaynaklar = &PdfKaynaklari::yukle();  // fonts are registered on this thread, once
    } catch (const std::exception& e) {
        bilgiVer(baglam, QStringLiteral("Kaydedilemedi (0 dosya yazıldı): %1").arg(QString::fromUtf8(e.what())));
        return;
    }

    // The counter is shared with the worker and read after the run. The message therefore counts
    // the files actually written, even when the run stopped or failed midway.
    auto yazilan = std::make_shared<std::atomic<int>>(0);
    const int toplam = static_cast<int>(dosyalar->size());
    IlerlemePenceresi pencere(baglam, QStringLiteral("PDF dosyaları hazırlanıyor"), 440);
    bool vazgecildi = false;
    // vazgecildi is recorded here because ilerlemeyleCalistir returns no error for a cancel.
    // Capturing it by reference holds up because that call blocks until the work has ended.
    QObject::connect(&pencere, &IlerlemePenceresi::vazgecIstendi, &pencere, [&vazgecildi] { vazgecildi = true; });
    const std::optional<QString> hata = ilerlemeyleCalistir(
        pencere,
        [kopya, dosyalar, yazilan, kaynaklar, klasor, ay, renkli, toplam](const UretimDenetimi& d) {
            const QDir dizin(klasor);
            // The month is indexed once for all the calendars.
            const PdfAyi pdfAyi(*kopya, ay, *kaynaklar);
            for (const KisiDosyasi& dosya : *dosyalar) {
                // The check comes before each person, so a cancel lets the current file finish and
                // stops before the next one.
                if (d.iptalMi()) return;
                const QByteArray pdf = pdfAyi.olustur({CiktiTuru::kisi, ay, dosya.kisi->id, renkli});
                dosyaYaz(dizin.filePath(q(dosya.dosyaAdi)), pdf);
                // The counter is incremented before the report, so after the third file of 40 the
                // window reads "3 / 40 kişi".
                d.ilerleme(++*yazilan, toplam);
            }
        },
        [toplam](int yapilan, int) { return QStringLiteral("%1 / %2 kişi").arg(yapilan).arg(toplam); });

    const int n = yazilan->load();
    // Any exception thrown in the work arrives here as hata, together with the number of files
    // written before it.
    if (hata) {
        bilgiVer(baglam, QStringLiteral("Kaydedilemedi (%1 dosya yazıldı): %2").arg(n).arg(*hata));
        return;
    }
    QString metin = QStringLiteral("%1 kişinin çizelgesi ayrı PDF dosyaları olarak kaydedildi").arg(n);
    if (vazgecildi) metin += QStringLiteral(" (yarıda bırakıldı)");
    metin += QStringLiteral(". Her dosyayı ilgili kişiye e-postayla ya da mesajla gönderebilirsiniz.");
    bilgiVer(baglam, metin);
}
