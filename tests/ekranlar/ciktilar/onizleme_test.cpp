// The preview: every document of the sample opens page by page, is saved as a file that
// poppler reads back, is printed to a PDF printer with the same pages, and switches between
// colour and black and white; a document that cannot be made says why.

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPdfView>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>

#include "bilesenler/kisi_secici.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/ciktilar/ilerleme_penceresi.h"
#include "ekranlar/ciktilar/pdf_yazdirma.h"
#include "ekranlar/ciktilar/renk_secimi.h"
#include "tests/ekranlar/ciktilar/ciktilar_ortami.h"

namespace {

// Pixels of a page close to the morning shifts' box colour (FFF0C7), at 40 dpi.
int sabahPikselleri(const QByteArray& pdf) {
    // Loads the PDF bytes through a buffer and renders page 0. The pixels whose colour is within 7
    // of FFF0C7 on every channel and whose alpha is above 200 are counted.
    QBuffer b;
    b.setData(pdf);
    b.open(QIODevice::ReadOnly);
    QPdfDocument d;
    d.load(&b);
    // 72 points make an inch, so points × 40/72 gives pixels at 40 dpi. A 595 × 842 pt A4 page
    // renders to about 331 × 468.
    const QSizeF boy = d.pagePointSize(0) * (40.0 / 72.0);
    const QImage g = d.render(0, boy.toSize());
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const QColor c = g.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - 0xFF) < 8 && std::abs(c.green() - 0xF0) < 8 &&
                std::abs(c.blue() - 0xC7) < 8)
                ++n;
        }
    return n;
}

// Mean difference of two page images per channel (0 … 255).
double fark(const QImage& a, const QImage& b) {
    // Images of different sizes count as the largest difference, 255, so a page of the wrong size
    // can never pass a bound of 6.
    if (a.size() != b.size()) return 255;
    double toplam = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            toplam += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    // The summed channel differences are divided by three per pixel. For example, one channel off
    // by 30 on every pixel gives a mean of 10.
    return toplam / (3.0 * a.width() * a.height());
}

QImage sayfaGoruntusu(const QString& yol, int sayfa, QTemporaryDir& klasor) {
    // The output name joins a hash of the path with the page number, so images of different files
    // and pages do not overwrite each other in the shared folder.
    const QString kok = klasor.filePath(QStringLiteral("g%1-%2").arg(qHash(yol)).arg(sayfa));
    // -f and -l limit pdftoppm to the one page, and -singlefile names its PNG after the root
    // without a page suffix, which the next line relies on.
    aracCalistir(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                              QStringLiteral("-f"), QString::number(sayfa), QStringLiteral("-l"),
                                              QString::number(sayfa), QStringLiteral("-singlefile"), yol, kok});
    // Converted to RGB32 so that both images of a comparison have the same pixel format.
    return QImage(kok + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class OnizlemeTesti : public QObject {
    Q_OBJECT
private slots:
    void herBelgeOnizlenir_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<int>("sayfa");
        // Columns: output type, target (empty keeps the default choice), the expected preview
        // title and the page count.
        QTest::newRow("wall chart") << int(CiktiTuru::asilacak) << QString() << "Güneşli Bakımevi Mart 2026 vardiya çizelgesi" << 1;
        QTest::newRow("wall chart per post") << int(CiktiTuru::asilacak) << "*" << "Güneşli Bakımevi Mart 2026 vardiya çizelgesi" << 2;
        QTest::newRow("wall chart of one post") << int(CiktiTuru::asilacak) << "n2" << "Güneşli Bakımevi Depo Mart 2026 vardiya çizelgesi" << 1;
        QTest::newRow("everybody's calendar") << int(CiktiTuru::kisi) << QString() << "Mart 2026 kişiye özel çizelgeler" << 6;
        QTest::newRow("one calendar") << int(CiktiTuru::kisi) << "p3" << "Işıl Güçlü Mart 2026 çizelgesi" << 1;
        QTest::newRow("every post") << int(CiktiTuru::nokta) << QString() << "Mart 2026 nokta çizelgeleri" << 2;
        QTest::newRow("one post") << int(CiktiTuru::nokta) << "n1" << "Ana Kapı Mart 2026 çizelgesi" << 1;
    }
    void herBelgeOnizlenir() {
        QFETCH(int, tur);
        QFETCH(QString, hedef);
        QFETCH(QString, baslik);
        QFETCH(int, sayfa);
        CiktiOrtami o;
        const auto t = static_cast<CiktiTuru>(tur);
        // The person target goes through the selector's signal; the other types choose the combo
        // item whose data equals the target.
        if (!hedef.isEmpty()) {
            const char* ad = t == CiktiTuru::asilacak ? "cikti-asilacak-secimi-2026-03" : "cikti-nokta-secimi-2026-03";
            if (t == CiktiTuru::kisi)
                emit o.bul<KisiSecici>(QStringLiteral("cikti-kisi-secimi-2026-03"))->secildi(hedef);
            else {
                auto* kutu = o.bul<QComboBox>(QString::fromLatin1(ad));
                // findData looks an item up by its data, so the rows name ids such as "*", "n2"
                // and "n1" rather than positions.
                kutu->setCurrentIndex(kutu->findData(hedef));
            }
        }
        const char* dugme = t == CiktiTuru::asilacak ? "cikti-asilacak" : t == CiktiTuru::kisi ? "cikti-kisi" : "cikti-nokta";
        o.bul<QPushButton>(QString::fromLatin1(dugme))->click();
        OnizlemeEkrani* e = o.sayfa->onizleme();
        QVERIFY(e && e->isVisible());
        QCOMPARE(e->baslik(), baslik);
        QCOMPARE(e->dosyaAdi(), baslik + QStringLiteral(".pdf"));
        // onizlemeHazir waits for the document, after which the production must report hazir.
        QVERIFY(onizlemeHazir(e));
        QCOMPARE(e->uretim()->durum(), PdfUretimi::Durum::hazir);
        auto* g = qobject_cast<PdfGosterici*>(e->gosterici());
        QCOMPARE(g->belge()->pageCount(), sayfa);
        QCOMPARE(g->sayfaYazisi()->text(), QStringLiteral("Sayfa 1 / %1").arg(sayfa));
        // The next-page button is enabled only when the document has more than one page.
        QCOMPARE(g->sonrakiSayfa()->isEnabled(), sayfa > 1);

        // Back to the cards; the preview is gone with its document.
        QTest::keyClick(e, Qt::Key_Escape);
        QVERIFY(!o.sayfa->onizleme());
        QVERIFY(o.bul<QPushButton>(QString::fromLatin1(dugme))->isVisible());
    }

    void sayfalarVeYakinlik() {
        CiktiOrtami o;
        // The person calendars of everybody give six pages to move through.
        o.sayfa->onizle(CiktiTuru::kisi);
        OnizlemeEkrani* e = o.sayfa->onizleme();
        QVERIFY(onizlemeHazir(e));
        auto* g = qobject_cast<PdfGosterici*>(e->gosterici());
        // The short wait lets the viewer lay out before its zoom is measured.
        QTest::qWait(50);
        // Fitted: a landscape A4 page at most 900 wide, even in a wide window.
        const double genislik = g->belge()->pagePointSize(0).width() * g->gorunum()->logicalDpiX() / 72.0 * g->yakinlik();
        QVERIFY2(genislik <= PdfGosterici::enGenisSayfa + 1, qPrintable(QString::number(genislik)));
        QVERIFY(genislik > 600);
        // At the fitted zoom the fit button is disabled. Zooming in enables it, and fitting again
        // returns exactly the earlier zoom.
        QVERIFY(!g->sigdir()->isEnabled());
        const double once = g->yakinlik();
        g->yakinlastir()->click();
        QVERIFY(g->yakinlik() > once);
        QVERIFY(g->sigdir()->isEnabled());
        g->sonrakiSayfa()->click();
        // gecerliSayfa counts from zero: after one step it is 1 while the label reads "Sayfa 2 /
        // 6".
        QCOMPARE(g->gecerliSayfa(), 1);
        QCOMPARE(g->sayfaYazisi()->text(), QStringLiteral("Sayfa 2 / 6"));
        // Page 5 is the sixth and last, so the next-page button is disabled.
        g->sayfayaGit(5);
        QVERIFY(!g->sonrakiSayfa()->isEnabled());
        g->sigdir()->click();
        QCOMPARE(g->yakinlik(), once);
    }

    // Saved through the save dialog; poppler reads the same document back.
    void pdfKaydedilir() {
        Isletme i = ornek();
        // A slash in the business name must stay in the document text but not in the proposed file
        // name.
        i.ad = "Güneşli/Bakımevi";
        CiktiOrtami o(std::move(i));
        o.sayfa->onizle(CiktiTuru::nokta);
        OnizlemeEkrani* e = o.sayfa->onizleme();
        QTemporaryDir klasor;
        QString onerilen;
        KancaDegisimi<KayitYeriSecici> yer(kayitYeri(), [&](const QString& ad, const QString& etiket, const QString& uzanti) {
            onerilen = ad + QLatin1Char('|') + etiket + QLatin1Char('|') + uzanti;
            // The answer already ends in ".PDF" in upper case, and the file is found under exactly
            // that name, so no second extension is added.
            return std::optional<QString>(klasor.filePath(QStringLiteral("Nokta.PDF")));
        });
        // Pressed before the document is ready: it waits for it.
        e->kaydetDugmesi()->click();
        QVERIFY(QTest::qWaitFor([&] { return gorunenMesaj(e) == QStringLiteral("PDF olarak kaydedildi."); }, 60000));
        QCOMPARE(onerilen, QStringLiteral("Mart 2026 nokta çizelgeleri.pdf|PDF dosyası|pdf"));
        const QString yol = klasor.filePath(QStringLiteral("Nokta.PDF"));
        // Two posts give two portrait A4 pages of 595 × 842 points.
        QCOMPARE(sayfaBoyutlari(yol), (QStringList{QStringLiteral("595 x 842 pts"), QStringLiteral("595 x 842 pts")}));
        const QString metin = pdfMetni(yol);
        QVERIFY(metin.contains(QStringLiteral("Ana Kapı")));
        QVERIFY(metin.contains(QStringLiteral("Güneşli/Bakımevi")));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file holds byte for byte what the preview produced.
        QCOMPARE(f.readAll(), e->uretim()->bayt());

        // A slash in the name cannot reach the proposed file name.
        o.sayfa->onizle(CiktiTuru::asilacak);
        // The slash becomes a hyphen in the proposed name.
        QCOMPARE(o.sayfa->onizleme()->dosyaAdi(), QStringLiteral("Güneşli-Bakımevi Mart 2026 vardiya çizelgesi.pdf"));
    }

    // Printed on a PDF printer: as many pages, of the same sizes, looking the same.
    void yaziciyaBasilir() {
        CiktiOrtami o;
        QTemporaryDir klasor;
        const QString cikti = klasor.filePath(QStringLiteral("basilan.pdf"));
        QString belgeAdi;
        // The printer hook sends the output to a PDF file at 150 dpi and returns true as an
        // accepted dialog. It records the document name the page set.
        KancaDegisimi<YaziciSecici> secici(yaziciSec(), [&](QWidget*, QPrinter& y) {
            belgeAdi = y.docName();
            y.setOutputFormat(QPrinter::PdfFormat);
            y.setOutputFileName(cikti);
            y.setResolution(150);
            return true;
        });
        auto* kimler = o.bul<QComboBox>(QStringLiteral("cikti-asilacak-secimi-2026-03"));
        kimler->setCurrentIndex(1);  // one chart per post: two landscape pages
        o.sayfa->onizle(CiktiTuru::asilacak);
        OnizlemeEkrani* e = o.sayfa->onizleme();
        e->yazdirDugmesi()->click();
        QVERIFY(QTest::qWaitFor([&] { return gorunenMesaj(e) == QStringLiteral("Yazıcıya gönderildi."); }, 60000));
        // The printer's document name is the preview title.
        QCOMPARE(belgeAdi, e->baslik());

        // The preview's own bytes are written out so that poppler can read both documents the same
        // way.
        const QString asil = klasor.filePath(QStringLiteral("asil.pdf"));
        QFile f(asil);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(e->uretim()->bayt());
        f.close();
        const QStringList boyutlar = sayfaBoyutlari(asil);
        QCOMPARE(boyutlar.size(), 2);
        // The print must have the same number of pages, and the same sizes, as the generated
        // document.
        QCOMPARE(sayfaBoyutlari(cikti), boyutlar);
        // The printer gets each page as a JPEG picture, whose noise around every letter and line
        // puts a few points between a page and its print whatever the pages show. So besides a
        // bound on that, each printed page must be nearer its own page than the other one: the
        // two charts share their whole layout and differ by less than the noise.
        const QImage asillar[2] = {sayfaGoruntusu(asil, 1, klasor), sayfaGoruntusu(asil, 2, klasor)};
        // Each printed page must stay within 6 of its own page and be nearer to it than to the
        // other page.
        for (int s = 0; s < 2; ++s) {
            const QImage basilan = sayfaGoruntusu(cikti, s + 1, klasor);
            const double kendisi = fark(asillar[s], basilan);
            const double oteki = fark(asillar[1 - s], basilan);
            QVERIFY2(kendisi < 6 && kendisi < oteki,
                     qPrintable(QStringLiteral("page %1 differs by %2, from the other by %3").arg(s + 1).arg(kendisi).arg(oteki)));
        }
    }

    void yazdirmaVazgecilir() {
        CiktiOrtami o;
        int acilan = 0;
        // Returning false is the printer dialog cancelled. The hook must be asked exactly once,
        // and no message may appear.
        KancaDegisimi<YaziciSecici> secici(yaziciSec(), [&](QWidget*, QPrinter&) {
            ++acilan;
            return false;
        });
        o.sayfa->onizle(CiktiTuru::nokta);
        OnizlemeEkrani* e = o.sayfa->onizleme();
        QVERIFY(onizlemeHazir(e));
        e->yazdirDugmesi()->click();
        QCOMPARE(acilan, 1);
        QVERIFY(gorunenMesaj(e).isEmpty());
    }

    void renkliVeSiyahBeyaz() {
        CiktiOrtami o;
        o.sayfa->onizle(CiktiTuru::asilacak);
        OnizlemeEkrani* e = o.sayfa->onizleme();
        QVERIFY(onizlemeHazir(e));
        // In colour, the morning boxes give more than 50 matching pixels at 40 dpi. In black and
        // white there must be none.
        QVERIFY(sabahPikselleri(e->uretim()->bayt()) > 50);
        e->renkSecimi()->siyahBeyazDugmesi()->click();
        QVERIFY(!e->renkli());
        QVERIFY(!o.sayfa->renkli());
        // Switching the colour makes a new document, so the test waits for it again before
        // counting.
        QVERIFY(onizlemeHazir(e));
        QCOMPARE(sabahPikselleri(e->uretim()->bayt()), 0);
        // The next preview starts in the mode chosen last.
        QTest::keyClick(e, Qt::Key_Escape);
        o.sayfa->onizle(CiktiTuru::kisi);
        // The choice is held by the page as well, so the next preview opens in black and white.
        QVERIFY(!o.sayfa->onizleme()->renkli());
        QVERIFY(onizlemeHazir(o.sayfa->onizleme()));
        QCOMPARE(sabahPikselleri(o.sayfa->onizleme()->uretim()->bayt()), 0);
    }

    // Edits made while the preview is open do not reach its document.
    void kopyadanUretilir() {
        CiktiOrtami o;
        o.sayfa->onizle(CiktiTuru::kisi);
        // The change comes after the preview started. The preview is not replaced by it, and its
        // document still lacks the new name.
        o.durum().degistir([](Isletme& i) { i.personel[0].ad = "Yeni Ad"; });
        OnizlemeEkrani* e = o.sayfa->onizleme();
        QVERIFY(onizlemeHazir(e));
        QCOMPARE(o.sayfa->onizleme(), e);
        QTemporaryDir klasor;
        QFile f(klasor.filePath(QStringLiteral("k.pdf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(e->uretim()->bayt());
        f.close();
        const QString metin = pdfMetni(f.fileName());
        QVERIFY(metin.contains(QStringLiteral("Çağrı Şahin")));
        QVERIFY(!metin.contains(QStringLiteral("Yeni Ad")));
    }

    void uretilemeyenBelge() {
        QWidget pencere;
        pencere.resize(1000, 700);
        auto* l = new QVBoxLayout(&pencere);
        // A preview built on its own whose job always throws. With these arguments it has no
        // colour choice.
        auto* e = new OnizlemeEkrani(
            QStringLiteral("Bozuk"),
            [](bool) -> PdfIsi {
                // The exception's text follows "Çıktı hazırlanamadı: " in the error box.
                return [](const UretimDenetimi&) -> QByteArray { throw std::runtime_error("Yazı tipi okunamadı"); };
            },
            true, false, &pencere);
        l->addWidget(e);
        pencere.show();
        QVERIFY(!e->renkSecimi());
        QVERIFY(onizlemeHazir(e));
        auto* g = qobject_cast<PdfGosterici*>(e->gosterici());
        QCOMPARE(g->hataKutusu()->metin(), QStringLiteral("Çıktı hazırlanamadı: Yazı tipi okunamadı"));
        QVERIFY(g->hataKutusu()->isVisible());
        int sorulan = 0;
        KancaDegisimi<KayitYeriSecici> yer(kayitYeri(), [&](const QString&, const QString&, const QString&) {
            ++sorulan;
            return std::optional<QString>();
        });
        // Saving a document that failed repeats the error and never asks for a location.
        e->kaydet();
        QCOMPARE(gorunenMesaj(e), QStringLiteral("Çıktı hazırlanamadı: Yazı tipi okunamadı"));
        QCOMPARE(sorulan, 0);
    }
};

QTEST_MAIN(OnizlemeTesti)
#include "onizleme_test.moc"
