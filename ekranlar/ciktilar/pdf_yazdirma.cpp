/*
 * Loads PDF bytes from an in-memory buffer into a QPdfDocument and paints them on a QPrinter with
 * a zero-margin layout taken from each page's point size. yazdirici waits for the production;
 * yazdirmayaBasla then asks for a printer through the replaceable yaziciSec and runs pdfYazdir in
 * the background with a progress window through ilerlemeyleCalistir. The outcome is reported with
 * bilgiVer. Both std::function objects are function-local statics returned by reference, so
 * assigning to one replaces the dialog or the whole print flow for every caller.
 */
#include "ekranlar/ciktilar/pdf_yazdirma.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "bilesenler/ortak.h"
#include "ekranlar/ciktilar/ilerleme_penceresi.h"
#include "ekranlar/ciktilar/ilerlemeyle_calistir.h"

namespace {

// Pixels rendered at once; a band of an A3 page at 600 dpi stays near 32 MB.
constexpr qint64 bantPikseli = 8'000'000;

// QPageSize always gets the portrait form, with the short side as width, and the orientation
// carries the landscape case: 842 × 595 pt becomes 595 × 842 pt, Landscape.
QPageLayout sayfaDuzeni(const QSizeF& noktalar) {
    const bool yatay = noktalar.width() > noktalar.height();
    const QSizeF dikey(std::min(noktalar.width(), noktalar.height()), std::max(noktalar.width(), noktalar.height()));
    return QPageLayout(QPageSize(dikey, QPageSize::Point), yatay ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void sayfaCiz(QPainter& boya, QPdfDocument& belge, int sayfa, const QRect& kagit, int cozunurluk) {
    const QSizeF noktalar = belge.pagePointSize(sayfa);
    // The page fitted into the paper, centred (they have the same shape unless the printer
    // could not take the document's paper size).
    const double olcek = std::min(kagit.width() / noktalar.width(), kagit.height() / noktalar.height());
    // The fitted size is centred by splitting the spare width and height equally on both sides.
    const QSizeF hedef = noktalar * olcek;
    const QRectF alan(kagit.x() + (kagit.width() - hedef.width()) / 2, kagit.y() + (kagit.height() - hedef.height()) / 2,
                      hedef.width(), hedef.height());
    // Pixels per point for rendering. At 1200 dpi it is capped at 600/72 ≈ 8.33, so a 595 × 842 pt
    // page renders at 4958 × 7017 pixels and the painter scales that up onto the paper.
    const double cizim = std::min(cozunurluk, enCokYazdirmaCozunurlugu) / 72.0;
    const QSize boy(std::max(1, int(std::lround(noktalar.width() * cizim))),
                    std::max(1, int(std::lround(noktalar.height() * cizim))));
    // Rows per band, so that a band holds about bantPikseli pixels. For a 4958-wide page that is
    // 8,000,000 / 4958 = 1613 rows, giving five bands for 7017 rows. The max keeps at least one
    // row for very wide pages.
    const int bant = std::max<qint64>(1, bantPikseli / boy.width());
    // Converts rendered rows to paper units, so each band lands at its own height inside alan.
    const double oran = alan.height() / boy.height();
    for (int y = 0; y < boy.height(); y += bant) {
        const int h = std::min(bant, boy.height() - y);
        QPdfDocumentRenderOptions secenek;
        secenek.setScaledSize(boy);
        // Every band renders the same full-size page clipped to rows y to y+h, so consecutive
        // bands meet edge to edge.
        secenek.setScaledClipRect(QRect(0, y, boy.width(), h));
        const QImage parca = belge.render(sayfa, QSize(boy.width(), h), secenek);
        // A null image stops the whole print with a message instead of leaving a blank strip.
        if (parca.isNull()) throw std::runtime_error("sayfa çizilemedi");
        // On white: the paper is, and a plain image prints faster than one with a mask.
        QImage zemin(parca.size(), QImage::Format_RGB32);
        zemin.fill(Qt::white);
        {
            QPainter p(&zemin);
            p.drawImage(0, 0, parca);
        }
        boya.drawImage(QRectF(alan.x(), alan.y() + y * oran, alan.width(), h * oran), zemin);
    }
}

}  // namespace

void pdfYazdir(QPrinter& yazici, const QByteArray& pdf, const UretimDenetimi& denetim) {
    QBuffer tampon;
    tampon.setData(pdf);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument belge;
    belge.load(&tampon);
    if (belge.status() != QPdfDocument::Status::Ready || belge.pageCount() == 0)
        throw std::runtime_error("belge açılamadı");
    const int sayi = belge.pageCount();
    // Full-page mode puts coordinates at the paper edge, so the zero margins of sayfaDuzeni hold.
    yazici.setFullPage(true);
    // The first page's layout must be set before begin(); later pages change it just before
    // newPage().
    yazici.setPageLayout(sayfaDuzeni(belge.pagePointSize(0)));
    QPainter boya;
    if (!boya.begin(&yazici)) throw std::runtime_error("yazıcı başlatılamadı");
    for (int s = 0; s < sayi; ++s) {
        // Checked before each page. abort() drops the job, and the function returns normally
        // without throwing.
        if (denetim.iptalMi()) {
            yazici.abort();
            return;
        }
        if (s > 0) {
            yazici.setPageLayout(sayfaDuzeni(belge.pagePointSize(s)));
            if (!yazici.newPage()) throw std::runtime_error("yeni sayfa açılamadı");
        }
        // The target is the whole paper rectangle in device pixels at the printer's resolution.
        sayfaCiz(boya, belge, s, yazici.pageLayout().fullRectPixels(yazici.resolution()), yazici.resolution());
        if (denetim.ilerleme) denetim.ilerleme(s + 1, sayi);
    }
    if (!boya.end()) throw std::runtime_error("yazıcıya gönderilemedi");
}

YaziciSecici& yaziciSec() {
    static YaziciSecici f = [](QWidget* baglam, QPrinter& yazici) {
        QPrintDialog pencere(&yazici, baglam);
        // Lets the user print to a file from the same dialog.
        pencere.setOption(QAbstractPrintDialog::PrintToFile, true);
        return pencere.exec() == QDialog::Accepted;
    };
    return f;
}

namespace {

void yazdirmayaBasla(QWidget* baglam, const QByteArray& pdf, const QString& ad) {
    // The work lambda captures this shared_ptr and so holds its own reference to the printer.
    auto yazici = std::make_shared<QPrinter>(QPrinter::HighResolution);
    yazici->setDocName(ad);
    yazici->setCreator(QStringLiteral("Belvan"));
    try {
        // The dialog opens with the document's first page shape.
        QBuffer tampon;
        tampon.setData(pdf);
        tampon.open(QIODevice::ReadOnly);
        QPdfDocument belge;
        belge.load(&tampon);
        if (belge.status() != QPdfDocument::Status::Ready || belge.pageCount() == 0)
            throw std::runtime_error("belge açılamadı");
        // The document is opened here only to read the first page's size for the dialog.
        yazici->setPageLayout(sayfaDuzeni(belge.pagePointSize(0)));
        // A cancelled dialog returns quietly, with no message.
        if (!yaziciSec()(baglam, *yazici)) return;
    } catch (const std::exception& hata) {
        bilgiVer(baglam, QStringLiteral("Yazıcı penceresi açılamadı: %1").arg(QString::fromUtf8(hata.what())));
        return;
    }
    IlerlemePenceresi pencere(baglam, QStringLiteral("Yazdırılıyor"));
    bool vazgecildi = false;
    // The connection is tied to pencere, which lives in this scope, so the captured reference to
    // vazgecildi stays valid while it can fire.
    QObject::connect(&pencere, &IlerlemePenceresi::vazgecIstendi, &pencere, [&vazgecildi] { vazgecildi = true; });
    const std::optional<QString> hata = ilerlemeyleCalistir(
        pencere, [yazici, pdf](const UretimDenetimi& d) { pdfYazdir(*yazici, pdf, d); },
        [](int yapilan, int toplam) {
            return toplam > 0 ? QStringLiteral("%1 / %2 sayfa").arg(yapilan).arg(toplam)
                              : QStringLiteral("Sayfalar hazırlanıyor…");
        });
    // An error wins over a stop request; a run the user asked to stop reports "durduruldu" rather
    // than success.
    if (hata)
        bilgiVer(baglam, QStringLiteral("Yazdırılamadı: %1").arg(*hata));
    else if (vazgecildi)
        bilgiVer(baglam, QStringLiteral("Yazdırma durduruldu."));
    else
        bilgiVer(baglam, QStringLiteral("Yazıcıya gönderildi."));
}

}  // namespace

Yazdirici& yazdirici() {
    static Yazdirici f = [](QWidget* baglam, PdfUretimi& uretim, const QString& ad) {
        QPointer<QWidget> b(baglam);
        // uretim is captured by reference, so it must outlive the wait. b is checked again because
        // sonra runs at once when the production has already ended.
        uretim.bekle(baglam, [b, &uretim, ad] {
            if (!b) return;
            if (uretim.durum() == PdfUretimi::Durum::hata) {
                bilgiVer(b, QStringLiteral("Çıktı hazırlanamadı: %1").arg(uretim.hata()));
                return;
            }
            yazdirmayaBasla(b, uretim.bayt(), ad);
        });
    };
    return f;
}
