// The PDF page-flow layer, checked through what real PDF readers find in its documents.

#include "cikti/pdf_belge.h"
#include "cikti/pdf_kaynaklari.h"
#include "cikti/pdf_kutular.h"
#include "cikti/pdf_metin.h"
#include "cikti/pdf_tablo.h"
#include "tests/cikti/pdf_araclari.h"

#include <QRegularExpression>

using namespace pdf;

namespace {

// Text colour for every style the fixture builds; kInce is the light grid-line colour given to the
// long table.
const QColor kYazi(0xFF182426);
const QColor kInce(0xFFDCE4E4);

// Fixture that loads the shared fonts and logo, hands out text styles in the three fonts with a
// default size, and saves a document while checking its bytes.
class PdfKatmani : public ::testing::Test {
protected:
    // Called once for the whole suite, before any test builds or saves a document.
    static void SetUpTestSuite() { pdfUygulamasi(); }
    // yukle hands back the same object on each call, as the resources test checks by address, so
    // every test shares one set of fonts and the logo.
    const PdfKaynaklari& k = PdfKaynaklari::yukle();

    YaziStili duz(double boyut = 9) const { return {k.duzFont, boyut, kYazi}; }
    YaziStili kalin(double boyut = 9) const { return {k.kalinFont, boyut, kYazi}; }
    YaziStili baslik(double boyut = 16) const { return {k.baslikFontu, boyut, kYazi}; }

    // A failed header check is recorded but does not stop the test, so the caller still gets the
    // bytes to inspect.
    static QByteArray kaydet(const Belge& b) {
        const QByteArray pdf = b.kaydet();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        return pdf;
    }
};

// Pads to three digits, so 7 becomes "007" and the row regex below can read exactly three digits
// from each "Gün" label.
QString numara(int i) { return QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')); }

// ---- page flows ----

TEST_F(PdfKatmani, LongTableContinuesOnPagesWithHeaderRowHeaderAndFooterOnEach) {
    constexpr int kSatir = 200;
    // The three strings come back as title, author and creator, as the document-information test
    // shows; the author is left empty here.
    Belge belge({QStringLiteral("Akış"), {}, QStringLiteral("Belvan")});
    SayfaAkisi akis;
    // ust is called again for each page with that page's SayfaBilgisi, so its text must appear on
    // every page of the flow.
    akis.ust = [this](const SayfaBilgisi&) {
        return sutun({metin(QStringLiteral("Üst bilgi Şişli"), baslik()), dikeyBosluk(8),
                      cizgi(QColor(0xFF0F5257), 1.2), dikeyBosluk(8)});
    };
    // s.toplam counts the whole document, including the A3 page added after the flow, which is why
    // the check below compares against the total the reader finds.
    akis.alt = [this](const SayfaBilgisi& s) {
        return satir({esnek(metin(QStringLiteral("Alt bilgi Güneşli"), duz(7))),
                      metin(QStringLiteral("Sayfa %1 / %2").arg(s.sayfa).arg(s.toplam), duz(7))});
    };
    std::vector<TabloSatiri> satirlar;
    for (int i = 1; i <= kSatir; ++i)
        satirlar.push_back({metin(QStringLiteral("Gün %1").arg(numara(i)), duz()),
                            metin(QStringLiteral("Açıklama satırı %1 çğıİöşü").arg(numara(i)), duz())});
    // A heading, then a table with a fixed 80-point day column and a proportional column taking
    // the rest, a header row repeated on each page, then a gap and a closing note.
    akis.icerik = {metin(QStringLiteral("Tablonun önündeki başlık"), kalin(18)),
                   tablo({sabitSutun(80), oranliSutun()},
                         TabloSatiri{metin(QStringLiteral("Günler"), kalin()), metin(QStringLiteral("Olaylar"), kalin())},
                         satirlar, TabloCizgisi{kInce, 0.5}),
                   dikeyBosluk(8), metin(QStringLiteral("Tablodan sonraki not"), duz())};
    belge.ekle(akis);
    TekSayfa son;
    // Landscape A3, which the reader reports as 1191 x 842 points for the last page.
    son.bicim = {KagitBoyu::A3, Yon::Yatay};
    son.icerik = [this](const SayfaBilgisi& s) {
        return metin(QStringLiteral("Tek sayfa %1 / %2").arg(s.sayfa).arg(s.toplam), duz());
    };
    belge.ekle(son);

    const PdfDosyasi pdf(kaydet(belge));
    const int toplam = pdf.sayfaSayisi();
    // At least three flow pages for the 200 rows plus the single page.
    ASSERT_GE(toplam, 4) << "200 rows need three A4 pages at least";
    // The page count the layout computes before saving must equal what the reader finds in the
    // file.
    EXPECT_EQ(toplam, belge.sayfaSayisi());

    // Next row number expected; it carries over from page to page, so a row lost or repeated at a
    // page break shows as a mismatch.
    int beklenen = 1;
    // Stops before the last page, which holds only the single A3 page.
    for (int sayfa = 1; sayfa < toplam; ++sayfa) {
        const QString metni = pdf.metin(sayfa);
        EXPECT_TRUE(metni.contains(QStringLiteral("Üst bilgi Şişli"))) << sayfa;
        EXPECT_TRUE(metni.contains(QStringLiteral("Günler"))) << "header row on page " << sayfa;
        EXPECT_TRUE(metni.contains(QStringLiteral("Olaylar"))) << sayfa;
        EXPECT_TRUE(metni.contains(QStringLiteral("Alt bilgi Güneşli"))) << sayfa;
        EXPECT_TRUE(metni.contains(QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(toplam))) << sayfa;
        // The heading is expected only on the first page and the closing note only on the flow's
        // last page.
        EXPECT_EQ(metni.contains(QStringLiteral("Tablonun önündeki başlık")), sayfa == 1);
        EXPECT_EQ(metni.contains(QStringLiteral("Tablodan sonraki not")), sayfa == toplam - 1);
        // Every row exactly once, in order, without a gap between pages.
        static const QRegularExpression gunRe(QStringLiteral("Gün (\\d{3})"));
        // Rows found on this page; at least one is required, and the description cells must match
        // them in count, so no row is parted from its second cell.
        int bu = 0;
        for (auto it = gunRe.globalMatch(metni); it.hasNext();) {
            EXPECT_EQ(it.next().captured(1).toInt(), beklenen) << "page " << sayfa;
            ++beklenen;
            ++bu;
        }
        EXPECT_GT(bu, 0) << "page " << sayfa;
        EXPECT_EQ(metni.count(QStringLiteral("Açıklama satırı")), bu);
    }
    // After 200 rows beklenen has moved from 1 to 201.
    EXPECT_EQ(beklenen, kSatir + 1);

    const QString sonSayfa = pdf.metin(toplam);
    // On the single page the page number equals the total, so a six-page document would show "Tek
    // sayfa 6 / 6".
    EXPECT_TRUE(sonSayfa.contains(QStringLiteral("Tek sayfa %1 / %1").arg(toplam)));
    // The flow's header is not carried onto a page added separately.
    EXPECT_FALSE(sonSayfa.contains(QStringLiteral("Üst bilgi")));

    // The per-page size lines are matched as text; portrait A4 is 595 x 842 points.
    const QString boyutlar = pdf.bilgi(true);
    EXPECT_TRUE(boyutlar.contains(QStringLiteral("Page    1 size:  595 x 842 pts (A4)"))) << boyutlar.toStdString();
    EXPECT_TRUE(boyutlar.contains(QStringLiteral("Page    %1 size:  1191 x 842 pts (A3)").arg(toplam)))
        << boyutlar.toStdString();
}

// A 2000-point gap and a 1500-point row are each taller than an A4 page, so each ends up on a page
// of its own, cut to fit.
TEST_F(PdfKatmani, ContentTallerThanAPageIsCutAndTheFlowGoesOn) {
    // Neither a block nor a single table row taller than a page may stop the flow.
    Belge belge({});
    SayfaAkisi akis;
    akis.icerik = {metin(QStringLiteral("önce"), duz()), dikeyBosluk(2000), metin(QStringLiteral("arada"), duz()),
                   tablo({oranliSutun()}, std::nullopt,
                         {{kutu({.yukseklik = 1500}, metin(QStringLiteral("dev satır"), duz()))},
                          {metin(QStringLiteral("sonra"), duz())}})};
    belge.ekle(akis);
    const PdfDosyasi pdf(kaydet(belge));
    // önce | the tall block | arada | the tall row alone | the rest of the table
    ASSERT_EQ(pdf.sayfaSayisi(), 5);
    // Page 2 holds only the cut gap, so nothing is checked there.
    EXPECT_TRUE(pdf.metin(1).contains(QStringLiteral("önce")));
    EXPECT_TRUE(pdf.metin(3).contains(QStringLiteral("arada")));
    EXPECT_TRUE(pdf.metin(4).contains(QStringLiteral("dev satır")));
    EXPECT_TRUE(pdf.metin(5).contains(QStringLiteral("sonra")));
}

// araDoldur takes all the height left between the top text and the bar, so the bar comes to rest
// on the bottom margin.
TEST_F(PdfKatmani, FlexibleSpacePushesTheFooterToTheBottomOfASinglePage) {
    Belge belge({});
    TekSayfa sayfa;
    sayfa.kenar = 24;
    sayfa.icerik = [this](const SayfaBilgisi&) {
        return sutun({metin(QStringLiteral("Üstte"), duz()), araDoldur(),
                      kutu({.yukseklik = 20, .dolgu = QColor(0xFF0F5257)})});
    };
    belge.ekle(sayfa);
    // At 72 dpi one pixel is one point, so the A4 page renders as 595 x 842 pixels and the
    // coordinates below are in points.
    const QImage g = PdfDosyasi(kaydet(belge)).goruntu(1, 72);
    ASSERT_EQ(g.size(), QSize(595, 842));
    // The bar fills the 20 points just above the bottom margin.
    EXPECT_EQ(g.pixelColor(300, 842 - 24 - 10), QColor(0xFF0F5257));
    EXPECT_EQ(g.pixelColor(300, 842 - 24 - 30), QColor(Qt::white));
    EXPECT_EQ(g.pixelColor(300, 842 - 12), QColor(Qt::white));
}

TEST_F(PdfKatmani, APageBreakStartsANewPageAndTheFootSitsAtTheBottomOfTheLastOne) {
    struct Durum {
        double araBosluk;  // between the two texts on the second page
        int sayfalar;      // the foot no longer fits beside them: a page of its own
    };
    // With a 100-point gap the foot still fits on page 2; with 775 points the gap leaves no room
    // under "ikinci", so the foot moves to a third page.
    for (const Durum& d : {Durum{100, 2}, Durum{775, 3}}) {
        SCOPED_TRACE(d.araBosluk);
        Belge belge({});
        SayfaAkisi akis;
        // sayfaSonu forces "ikinci" onto a new page, so page 1 holds only "birinci".
        akis.icerik = {metin(QStringLiteral("birinci"), duz()), sayfaSonu(), metin(QStringLiteral("ikinci"), duz()),
                       dikeyBosluk(d.araBosluk)};
        // dip is placed at the bottom of the last page's body rather than right after the content.
        akis.dip = metin(QStringLiteral("dipteki"), duz());
        belge.ekle(akis);
        EXPECT_EQ(belge.sayfaSayisi(), d.sayfalar);
        const PdfDosyasi pdf(kaydet(belge));
        ASSERT_EQ(pdf.sayfaSayisi(), d.sayfalar);
        EXPECT_EQ(pdf.metin(1).trimmed(), QStringLiteral("birinci"));
        EXPECT_EQ(pdf.metin(2).trimmed().split(QLatin1Char('\n')).front(), QStringLiteral("ikinci"));
        // Words of the last page with their boxes; the foot is expected as the final word.
        const auto dip = pdf.kelimeler(d.sayfalar);
        ASSERT_FALSE(dip.empty());
        EXPECT_EQ(dip.back().metin, QStringLiteral("dipteki"));
        // 842 - 26 = 816 points is where the test expects the body to end, with 4 points of
        // tolerance either way.
        EXPECT_NEAR(dip.back().kutu.bottom(), 842 - 26, 4) << "at the foot of the body";
    }
}

TEST_F(PdfKatmani, AWrapLongerThanAPageGoesOnBetweenItsLines) {
    // 1500 words of a flowing group: several pages, each word once, no line cut by a page's end.
    std::vector<OgeP> kelimeler;
    for (int i = 0; i < 1500; ++i)
        kelimeler.push_back(metin(QStringLiteral("k%1").arg(i, 4, 10, QLatin1Char('0')), duz()));
    Belge belge({});
    SayfaAkisi akis;
    akis.icerik = {metin(QStringLiteral("önce"), duz()), sarmal(std::move(kelimeler), 14, 4)};
    belge.ekle(akis);
    const PdfDosyasi pdf(kaydet(belge));
    ASSERT_GT(pdf.sayfaSayisi(), 1);
    // Each word once; a page holds words that all come after the previous page's.
    std::set<int> gorulen;
    int oncekiSon = -1;
    for (int s = 1; s <= pdf.sayfaSayisi(); ++s) {
        // A page without any "k" word keeps enAz at 1500, which passes the order check, and sets
        // oncekiSon to -1.
        int enAz = 1500;
        int enCok = -1;
        for (const auto& k : pdf.kelimeler(s))
            if (k.metin.startsWith(QLatin1Char('k'))) {
                const int i = k.metin.mid(1).toInt();
                EXPECT_TRUE(gorulen.insert(i).second) << i;
                enAz = std::min(enAz, i);
                enCok = std::max(enCok, i);
                // No word box may end below the body's bottom of 816 points, plus one point of
                // slack, so no line runs past a page's end.
                EXPECT_LE(k.kutu.bottom(), 842 - 26 + 1) << i;
            }
        // Every word on this page follows the largest word of the previous page, so lines keep
        // their order across a break.
        EXPECT_GT(enAz, oncekiSon) << s;
        oncekiSon = enCok;
    }
    EXPECT_EQ(gorulen.size(), 1500u);
}

// A 5000-point header is taller than the whole page; the test only requires the flow to finish
// within two to four pages with its last line present.
TEST_F(PdfKatmani, AHeaderTallerThanHalfThePageIsCutAndTheFlowStillEnds) {
    Belge belge({});
    SayfaAkisi akis;
    // The same oversized header is produced for every page, so each page must still leave room for
    // the cut header and some content.
    akis.ust = [](const SayfaBilgisi&) { return dikeyBosluk(5000); };
    akis.alt = [this](const SayfaBilgisi& s) { return metin(QStringLiteral("Sayfa %1").arg(s.sayfa), duz()); };
    for (int i = 0; i < 60; ++i)
        akis.icerik.push_back(metin(QStringLiteral("satır %1").arg(i), duz()));
    belge.ekle(akis);
    const PdfDosyasi pdf(kaydet(belge));
    EXPECT_GE(pdf.sayfaSayisi(), 2);
    EXPECT_LE(pdf.sayfaSayisi(), 4);
    EXPECT_TRUE(pdf.metin().contains(QStringLiteral("satır 59")));
}

// Counts the elements alive at once: a flow must not hold the pages it has done.
class Sayilan final : public Oge {
public:
    // Each new wrapper raises canli and records the highest count so far in tepe; the destructor
    // lowers canli again.
    explicit Sayilan(OgeP ic) : ic_(std::move(ic)) { tepe = std::max(tepe, ++canli); }
    ~Sayilan() override { --canli; }
    // Measuring and drawing go straight to the wrapped element, so the layout is the same as
    // without the wrapper.
    QSizeF olc(double g) const override { return ic_->olc(g); }
    void ciz(QPainter& p, const QRectF& alan) const override { ic_->ciz(p, alan); }
    // Counters shared by all instances; canli falls back to 0 only when every wrapper has been
    // destroyed, and tepe keeps the peak until a test resets it.
    static inline int canli = 0;
    static inline int tepe = 0;

private:
    OgeP ic_;
};

// The table's rows come from a SatirUretici given a count and a maker called by index; each
// person's flow comes from a lambda passed to ekle.
TEST_F(PdfKatmani, FlowsMadeOnDemandHoldOnlyThePageInHand) {
    constexpr int kSatir = 3000;
    constexpr int kKisi = 200;
    // Only tepe is reset; canli is expected to be 0 already because earlier wrappers are gone.
    Sayilan::tepe = 0;
    Belge belge({});
    // One long table whose rows are made when they are needed ...
    belge.ekle([this] {
        SayfaAkisi akis;
        akis.icerik = {tablo({oranliSutun()}, TabloSatiri{metin(QStringLiteral("Başlık"), kalin())},
                             SatirUretici{kSatir, [this](size_t i) {
                                              // i is zero-based, so the labels run from "Satır 1"
                                              // to "Satır 3000".
                                              return TabloSatiri{std::make_shared<Sayilan>(
                                                  metin(QStringLiteral("Satır %1").arg(i + 1), duz()))};
                                          }})};
        return akis;
    });
    // ... and a page per person, each made when its turn comes.
    for (int k = 0; k < kKisi; ++k)
        belge.ekle([this, k] {
            SayfaAkisi akis;
            for (int i = 0; i < 20; ++i)
                akis.icerik.push_back(std::make_shared<Sayilan>(metin(QStringLiteral("Kişi %1").arg(k), duz())));
            return akis;
        });
    const PdfDosyasi pdf(kaydet(belge));
    // 200 person pages plus the table pages; 3000 rows take more than 40 pages.
    ASSERT_GT(pdf.sayfaSayisi(), kKisi + 40);
    // Every wrapper is freed once saving ends.
    EXPECT_EQ(Sayilan::canli, 0);
    // About 4000 wrappers are made in all, 3000 rows and 20 for each of 200 people, yet fewer than
    // 200 may be alive at once.
    EXPECT_LT(Sayilan::tepe, 200) << "a page's rows, not the document's";
    const QStringList sayfalar = pdf.sayfaMetinleri();
    // Pages are joined so the last table row is found on whichever page it lands.
    EXPECT_TRUE(sayfalar.join(QString()).contains(QStringLiteral("Satır %1").arg(kSatir)));
    // Flows come out in the order they were added, so the last person's page is the document's
    // last.
    EXPECT_TRUE(sayfalar.back().contains(QStringLiteral("Kişi %1").arg(kKisi - 1)));
}

// ---- text ----

TEST_F(PdfKatmani, EveryTurkishLetterRoundTripsInEachFontAndTheFontsAreEmbedded) {
    const QString harfler = QStringLiteral("çğıİöşü ÇĞÖŞÜ Işık İğde 08.00-16.00 (30 dk) · Mart 2026");
    Belge belge({});
    TekSayfa sayfa;
    sayfa.icerik = [&](const SayfaBilgisi&) {
        // Three lines of the same text, one per font, then one line mixing runs of different fonts
        // and sizes.
        return sutun({metin(harfler, duz(11)), metin(harfler, kalin(11)), metin(harfler, baslik(11)),
                      metin({{QStringLiteral("Karışık: "), duz()}, {QStringLiteral("Şoför "), kalin()},
                             {QStringLiteral("Öğün"), baslik(12)}})});
    };
    belge.ekle(sayfa);
    const PdfDosyasi pdf(kaydet(belge));

    // Extracted lines must equal the source string exactly; three equal lines mean the text
    // round-trips in all three fonts.
    const QStringList satirlar = pdf.metin().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(satirlar.count(harfler), 3) << pdf.metin().toStdString();
    // The mixed runs read back as a single line with their spaces intact.
    EXPECT_TRUE(satirlar.contains(QStringLiteral("Karışık: Şoför Öğün"))) << pdf.metin().toStdString();

    const QString fontlar = pdf.yaziTipleri();
    for (const QString& ad : {QStringLiteral("Inter-Regular"), QStringLiteral("Inter-Bold"),
                             QStringLiteral("TeXGyreHeros-Bold")}) {
        // The leading \S* admits a subset tag before the name; the first of the three yes/no
        // columns is taken as the embedded flag, and two numbers end the line.
        const QRegularExpression satir(QStringLiteral("^\\S*%1\\s.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")
                                           .arg(QRegularExpression::escape(ad)),
                                       QRegularExpression::MultilineOption);
        const auto m = satir.match(fontlar);
        ASSERT_TRUE(m.hasMatch()) << ad.toStdString() << " missing:\n" << fontlar.toStdString();
        EXPECT_EQ(m.captured(1), QStringLiteral("yes")) << ad.toStdString() << " not embedded";
    }
    // Any font line whose first yes/no column reads "no" marks a font left unembedded.
    EXPECT_FALSE(fontlar.contains(QRegularExpression(QStringLiteral("\\sno\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\n"))))
        << "a font is not embedded:\n" << fontlar.toStdString();
}

TEST_F(PdfKatmani, TextWrapsInsideItsWidthAndIsCutWithAnEllipsisAtItsLineLimit) {
    const QString uzun = QStringLiteral("Çağlar Şükrü Öztürkoğlu İnceören, gece vardiyasından sonra izinli");
    const Metin serbest({{uzun, duz(9)}});
    // At 80 points the sentence needs at least three lines, and rejoining them with single spaces
    // gives back the source, so no word is lost or split.
    const QStringList satirlar = serbest.satirlar(80);
    ASSERT_GE(satirlar.size(), 3);
    EXPECT_EQ(satirlar.join(QLatin1Char(' ')), uzun);
    EXPECT_LE(serbest.olc(80).width(), 80);

    // The second option is a line limit; with 1 the text is cut to one line ending in the ellipsis
    // character U+2026.
    const Metin tekSatir({{uzun, duz(9)}}, {Hiza::Bas, 1});
    const QStringList kesik = tekSatir.satirlar(80);
    ASSERT_EQ(kesik.size(), 1);
    EXPECT_TRUE(kesik.front().endsWith(QChar(0x2026)));
    // Dropping the ellipsis leaves a prefix of the source text.
    EXPECT_TRUE(uzun.startsWith(kesik.front().chopped(1))) << kesik.front().toStdString();
    // One line's height is the full block's height over its line count; a three-line block 33
    // points tall gives 11.
    EXPECT_NEAR(tekSatir.olc(80).height(), serbest.olc(80).height() / satirlar.size(), 0.01);

    const Metin ikiSatir({{uzun, duz(9)}}, {Hiza::Bas, 2});
    EXPECT_EQ(ikiSatir.satirlar(80).size(), 2);
    EXPECT_TRUE(ikiSatir.satirlar(80).back().endsWith(QChar(0x2026)));

    // A word longer than the width breaks anywhere rather than running out of its box.
    const Metin sozcuk({{QStringLiteral("Çekoslovakyalılaştıramadıklarımızdanmışsınız"), duz(9)}});
    EXPECT_GE(sozcuk.satirlar(60).size(), 2);
    EXPECT_LE(sozcuk.olc(60).width(), 60);

    // In the document the cut name shows its beginning and the ellipsis, never its end.
    Belge belge({});
    TekSayfa sayfa;
    sayfa.icerik = [&](const SayfaBilgisi&) {
        // An 80-point box limits the one-line text; the page must show the cut line and not the
        // sentence's last word.
        return satir({kutu({.genislik = 80}, metin(uzun, duz(9), {Hiza::Bas, 1}))});
    };
    belge.ekle(sayfa);
    const QString metni = PdfDosyasi(kaydet(belge)).metin();
    EXPECT_TRUE(metni.contains(kesik.front())) << metni.toStdString();
    EXPECT_FALSE(metni.contains(QStringLiteral("izinli")));
}

TEST_F(PdfKatmani, ALongTextIsCutToItsLinesAndItsShrinkableRunGivesWayFirst) {
    QString ad;
    // The name is repeated past 100000 characters so that no width can hold it.
    while (ad.size() < 100000)
        ad += QStringLiteral("Çağlayan Öztürkoğlu ");
    // The name gives way, the month after it stays whole.
    const Metin satir({{ad, duz(), true}, {QStringLiteral(" · Mart 2026"), duz()}}, {Hiza::Bas, 1});
    const QStringList tek = satir.satirlar(300);
    ASSERT_EQ(tek.size(), 1);
    EXPECT_TRUE(tek.front().startsWith(QStringLiteral("Çağlayan Öztürkoğlu Çağlayan")));
    EXPECT_TRUE(tek.front().endsWith(QStringLiteral("… · Mart 2026"))) << tek.front().toStdString();
    EXPECT_LE(satir.olc(300).width(), 300);

    // Without such a run the end gives way; a short text is left as it is.
    const Metin iki({{ad, duz()}}, {Hiza::Bas, 2});
    const QStringList ikiSatir = iki.satirlar(300);
    ASSERT_EQ(ikiSatir.size(), 2);
    EXPECT_TRUE(ikiSatir.back().endsWith(QChar(0x2026)));
    // sigdir returns text that fits in 100 points unchanged and otherwise cuts it, leaving fewer
    // than 40 characters of the long name.
    EXPECT_EQ(sigdir(QStringLiteral("Depo"), duz(), 100), QStringLiteral("Depo"));
    const QString kesik = sigdir(ad, duz(), 100);
    EXPECT_TRUE(kesik.endsWith(QChar(0x2026)));
    EXPECT_LT(kesik.size(), 40);

    // A short code that must not wrap runs past a small box, a very long one is cut too.
    EXPECT_EQ(Metin({{QStringLiteral("S+"), kalin()}}, {Hiza::Orta, 1, false}).satirlar(5),
              QStringList{QStringLiteral("S+")});
    EXPECT_TRUE(Metin({{ad, kalin()}}, {Hiza::Orta, 1, false}).gosterilen(14).endsWith(QChar(0x2026)));
}

TEST_F(PdfKatmani, AlignedTextSitsAtTheStartMiddleOrEndOfItsBox) {
    Belge belge({});
    TekSayfa sayfa;
    // With no margin each text box spans the full 595-point page width.
    sayfa.kenar = 0;
    sayfa.icerik = [this](const SayfaBilgisi&) {
        std::vector<Cocuk> satirlar;
        for (Hiza h : {Hiza::Bas, Hiza::Orta, Hiza::Son})
            satirlar.push_back(metin(QStringLiteral("WW"), kalin(20), {h, 0}));
        return sutun(satirlar);
    };
    belge.ekle(sayfa);
    const QImage g = PdfDosyasi(kaydet(belge)).goruntu(1, 72);
    // Leftmost and rightmost x of any pixel darker than mid-grey between rows y0 and y1; with no
    // ink ilk stays at the width and son at -1.
    auto murekkepAraligi = [&](int y0, int y1) {
        int ilk = g.width(), son = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < g.width(); ++x)
                if (qGray(g.pixel(x, y)) < 128) {
                    ilk = std::min(ilk, x);
                    son = std::max(son, x);
                }
        return std::pair{ilk, son};
    };
    // Height of one line of the same text, used to split the image into three bands, one per
    // alignment.
    const double satir = Metin({{QStringLiteral("WW"), kalin(20)}}).olc(1000).height();
    const auto [bas0, bas1] = murekkepAraligi(0, int(satir));
    const auto [orta0, orta1] = murekkepAraligi(int(satir), int(2 * satir));
    const auto [son0, son1] = murekkepAraligi(int(2 * satir), int(3 * satir));
    // Start text lies within 10 pixels of the left edge, middle text is centred on 297.5 within 3
    // pixels, end text reaches past 585, and equal ink widths show the same text in each band.
    EXPECT_LT(bas0, 10);
    EXPECT_NEAR((orta0 + orta1) / 2.0, 595 / 2.0, 3);
    EXPECT_GT(son1, 585);
    EXPECT_NEAR(bas1 - bas0, son1 - son0, 2);
}

// ---- boxes, images, tables ----

TEST_F(PdfKatmani, BoxesImagesAndGridLandWhereTheyArePlaced) {
    const QColor dolgu(0xFFFFE1CC);
    const QColor kenar(0xFF9FB0B2);
    Belge belge({});
    TekSayfa sayfa;
    sayfa.kenar = 20;
    // With a 20-point margin the 100-point logo sits at x 20 to 120, the filled box at 140 to 240
    // and the outlined box at 260 to 360, all top-aligned at y 20; the grid row starts at y 140.
    sayfa.icerik = [&](const SayfaBilgisi&) {
        return sutun({
            satir({resim(k.ikon, 100, 100), yatayBosluk(20),
                   kutu({.genislik = 100, .yukseklik = 60, .dolgu = dolgu, .yaricap = 12}), yatayBosluk(20),
                   kutu({.genislik = 100, .yukseklik = 60, .kenar = kenar, .kenarKalinligi = 2, .yaricap = 12})},
                  Capraz::Bas),
            dikeyBosluk(20),
            satir({kutu({.genislik = 200},
                        tablo({sabitSutun(50), oranliSutun(1), oranliSutun(3)}, std::nullopt,
                              {{bosluk(0, 30), bosluk(0, 30), bosluk(0, 30)}}, TabloCizgisi{QColor(Qt::black), 1}))}),
        });
    };
    belge.ekle(sayfa);
    const PdfDosyasi pdf(kaydet(belge));
    const QImage g = pdf.goruntu(1, 72);

    // Colours match when their summed channel differences stay under 30, which tolerates small
    // rendering differences.
    auto yakin = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
    };
    // The logo: its rounded square in the primary colour.
    EXPECT_TRUE(yakin(g.pixelColor(20 + 10, 20 + 50), QColor(0xFF0F5257))) << g.pixelColor(30, 70).name().toStdString();
    // Filled box: fill inside, and its rounded corner leaves the corner pixel blank.
    EXPECT_TRUE(yakin(g.pixelColor(140 + 50, 20 + 30), dolgu));
    // Pixel (141, 21) lies one point inside the filled box's corner, outside the 12-point
    // rounding.
    EXPECT_TRUE(yakin(g.pixelColor(141, 21), QColor(Qt::white)));
    // Outlined box: the outline is drawn, the inside stays blank.
    EXPECT_TRUE(yakin(g.pixelColor(260 + 50, 20 + 1), kenar)) << g.pixelColor(310, 21).name().toStdString();
    EXPECT_TRUE(yakin(g.pixelColor(260 + 50, 20 + 30), QColor(Qt::white)));
    // Grid: fixed 50, then the remaining 150 shared 1 : 3.
    const int y = 20 + 100 + 20 + 15;
    // Takes the darkest of three neighbouring pixels so a line falling between pixels is still
    // found.
    auto koyu = [&](int x) { return std::min({qGray(g.pixel(x - 1, y)), qGray(g.pixel(x, y)), qGray(g.pixel(x + 1, y))}); };
    // Expected lines: left edge 20, then 20 + 50 = 70, then the 150 left shared 1 : 3 as 37.5 and
    // 112.5, giving 107.5 and 220.
    for (int x : {20, 70, 107, 220})
        EXPECT_LT(koyu(x), 160) << "grid line at x=" << x;
    // Points inside the three cells stay white.
    for (int x : {45, 90, 160})
        EXPECT_EQ(g.pixelColor(x, y), QColor(Qt::white)) << "no line at x=" << x;

    // The pdfimages listing must show a 256 by 256 image, so the logo is embedded at its full
    // pixel size.
    const AracSonucu resimler = aracCalistir(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf.yol()});
    EXPECT_TRUE(resimler.cikti.contains(QRegularExpression(QStringLiteral("\\s256\\s+256\\s"))))
        << resimler.cikti.toStdString();
}

TEST_F(PdfKatmani, ProportionalColumnsShareWhatFixedColumnsLeave) {
    const Tablo t({sabitSutun(58), oranliSutun(), oranliSutun(), sabitSutun(30)}, std::nullopt, std::vector<TabloSatiri>{},
                  std::nullopt);
    // 500 minus the fixed 88 leaves 412, shared equally as 206 and 206.
    EXPECT_EQ(t.sutunGenislikleri(500), (std::vector<double>{58, 206, 206, 30}));
    // At 60 the fixed columns already take 88, so the proportional ones get 0 rather than a
    // negative width while the fixed ones keep theirs.
    EXPECT_EQ(t.sutunGenislikleri(60), (std::vector<double>{58, 0, 0, 30}));
}

// ---- the document ----

TEST_F(PdfKatmani, ResourcesLoadOnceAndTheLogoIsOurMarkInThePrimaryColour) {
    // The same address shows yukle returns one shared instance.
    EXPECT_EQ(&PdfKaynaklari::yukle(), &k);
    EXPECT_FALSE(k.duzFont.aile.isEmpty());
    EXPECT_EQ(k.kalinFont.agirlik, QFont::Bold);
    EXPECT_NE(k.baslikFontu.aile, k.duzFont.aile);
    ASSERT_EQ(k.ikon.size(), QSize(256, 256));
    int birincil = 0;
    int beyaz = 0;
    // ARGB32 lets pixels be compared against exact 0xAARRGGBB values.
    const QImage ikon = k.ikon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ikon.height(); ++y)
        for (int x = 0; x < ikon.width(); ++x) {
            const QRgb r = ikon.pixel(x, y);
            birincil += (r == 0xFF0F5257);
            beyaz += (r == 0xFFFFFFFF);
        }
    // The primary colour covers more than half of the icon, white more than a tenth.
    EXPECT_GT(birincil, ikon.width() * ikon.height() / 2);
    EXPECT_GT(beyaz, ikon.width() * ikon.height() / 10) << "the mark inside the square";
}

TEST_F(PdfKatmani, DocumentInformationCarriesTitleAuthorAndCreatorAndQpdfAcceptsIt) {
    Belge belge({QStringLiteral("Güneşli Bakımevi Mart 2026 vardiya çizelgesi"), QStringLiteral("Güneşli Bakımevi (İzmir)"),
                 QStringLiteral("Belvan")});
    SayfaAkisi akis;
    akis.icerik = {metin(QStringLiteral("İçerik"), duz())};
    belge.ekle(akis);
    // Adding the same flow twice gives two pages.
    belge.ekle(akis);
    const PdfDosyasi pdf(kaydet(belge));
    EXPECT_EQ(pdf.bilgiDegeri(QStringLiteral("Title")), QStringLiteral("Güneşli Bakımevi Mart 2026 vardiya çizelgesi"));
    EXPECT_EQ(pdf.bilgiDegeri(QStringLiteral("Author")), QStringLiteral("Güneşli Bakımevi (İzmir)"));
    EXPECT_EQ(pdf.bilgiDegeri(QStringLiteral("Creator")), QStringLiteral("Belvan"));
    EXPECT_EQ(pdf.sayfaSayisi(), 2);
    // qpdf's check must exit with 0 and report no syntax or stream errors.
    const AracSonucu denetim = pdf.qpdfDenetimi();
    EXPECT_EQ(denetim.kod, 0) << denetim.cikti.toStdString() << denetim.hata.toStdString();
    EXPECT_TRUE(denetim.cikti.contains(QStringLiteral("No syntax or stream encoding errors"))) << denetim.cikti.toStdString();
}

}  // namespace
