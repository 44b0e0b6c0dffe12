// The wall chart, the person calendars and the post schedules, read back with real PDF tools.

#include "cikti/pdf_ciktilari.h"
#include "motor/cizelge.h"
#include "motor/puantaj.h"
#include "tests/cikti/pdf_araclari.h"
#include "tests/cikti/pdf_ornek.h"

#include <QBuffer>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <functional>

namespace {

// Fixture for tests that build PDFs and read them back. SetUpTestSuite runs once before the
// suite's first test, and pdfUygulamasi returns at once if an application already exists, so fonts
// are ready before any document is made. Every test gets the resources returned by
// PdfKaynaklari::yukle() through k, and the three static helpers work on what PdfDosyasi reports:
// word boxes in points and rendered page images.
class PdfCiktilari : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pdfUygulamasi(); }
    // Bound again each time the fixture is constructed, so every test and every olustur call uses
    // the reference that yukle() returns.
    const PdfKaynaklari& k = PdfKaynaklari::yukle();

    // Defaults to March 2026, colour and no target. The creation time is always 5 January 2025 at
    // hour 10, so footers read "5 Ocak 2025" and two builds of the same request give identical
    // text, which later tests compare directly.
    QByteArray olustur(const Isletme& i, CiktiTuru tur, std::optional<std::string> hedef = std::nullopt,
                       bool renkli = true, const std::string& ay = "2026-03") const {
        // The braces fill the request in the order kind, month, target, colour, the same order
        // CiktiIstegi is built in further down.
        return pdfOlustur(i, {tur, ay, std::move(hedef), renkli}, k, tarihSaatYap({2025, 1, 5}, 10));
    }

    // The words of a page that read `metin`, in reading order.
    static std::vector<QRectF> yerler(const PdfDosyasi& pdf, int sayfa, const QString& metin) {
        // Matches whole words only: pdftotext -bbox splits at spaces, so "Şule Ağırbaş" is never
        // found but "Şule" is. The loop's k is a word, not the fixture's resources, which a static
        // function cannot reach anyway.
        std::vector<QRectF> sonuc;
        for (const auto& k : pdf.kelimeler(sayfa))
            if (k.metin == metin)
                sonuc.push_back(k.kutu);
        return sonuc;
    }

    // Some pixel inside the box is (nearly) the colour.
    static bool renkte(const QImage& sayfa, const QRectF& kutu, QRgb renk) {
        // Word boxes are in points and every caller renders at 144 dpi, two pixels per point,
        // hence the doubling. toAlignedRect rounds outward, and the intersection with the page
        // keeps pixel() inside the image. Example: a box from x 10.3 to 15.7 becomes pixels 20.6
        // to 31.4, then columns 20 to 31.
        const QRect r = QRectF(kutu.topLeft() * 2, kutu.bottomRight() * 2).toAlignedRect() & sayfa.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = sayfa.pixel(x, y);
                // Sum of the channel differences below 40 counts as the colour, so anti-aliased
                // edges still match. Example: against 0xB3261E (179, 38, 30), a pixel (170, 40,
                // 35) differs by 9 + 2 + 5 = 16 and matches.
                if (std::abs(qRed(p) - qRed(renk)) + std::abs(qGreen(p) - qGreen(renk)) + std::abs(qBlue(p) - qBlue(renk)) < 40)
                    return true;
            }
        return false;
    }

    // Counts exact matches only, unlike renkte, so blended edge pixels never count; a flat fill
    // shows up only where its inside is rendered as the pure colour.
    static int pikselSayisi(const QImage& sayfa, QRgb renk) {
        // RGB32 makes every scan line an array of QRgb, and OR-ing 0xFF000000 into the wanted
        // colour lets callers pass it with or without alpha.
        const QImage g = sayfa.convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < g.height(); ++y) {
            const auto* satir = reinterpret_cast<const QRgb*>(g.constScanLine(y));
            n += static_cast<int>(std::count(satir, satir + g.width(), renk | 0xFF000000));
        }
        return n;
    }
};

// ---- every kind, in colour and in black and white ----

TEST_F(PdfCiktilari, RealToolsAcceptEveryKindInColourAndBlackAndWhite) {
    const Isletme i = ornek();
    // Three kinds times two colour modes: six documents, each checked by qpdf, pdffonts, pdftotext
    // and pdfinfo.
    for (const CiktiTuru tur : {CiktiTuru::asilacak, CiktiTuru::kisi, CiktiTuru::nokta})
        for (const bool renkli : {true, false}) {
            SCOPED_TRACE(testing::Message() << "tur " << static_cast<int>(tur) << " renkli " << renkli);
            const PdfDosyasi pdf(olustur(i, tur, std::nullopt, renkli));
            const AracSonucu denetim = pdf.qpdfDenetimi();
            EXPECT_EQ(denetim.kod, 0) << denetim.cikti.toStdString() << denetim.hata.toStdString();

            const QString fontlar = pdf.yaziTipleri();
            EXPECT_TRUE(fontlar.contains(QStringLiteral("Inter-Regular")));
            EXPECT_TRUE(fontlar.contains(QStringLiteral("Inter-Bold")));
            // Matches a pdffonts row whose embedded column reads "no" followed by the sub and uni
            // columns and object numbers, so the check fails if any listed font is not embedded.
            EXPECT_FALSE(fontlar.contains(QRegularExpression(QStringLiteral("\\sno\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\n"))))
                << fontlar.toStdString();

            const QString metin = pdf.metin();
            EXPECT_TRUE(metin.contains(kAd));
            EXPECT_TRUE(metin.contains(QStringLiteral("Mart 2026")));
            EXPECT_EQ(pdf.bilgiDegeri(QStringLiteral("Author")), kAd);
            // The document title is expected to equal ciktiAdi for the same request, so the name
            // shown in the file and the metadata title come from one function.
            EXPECT_EQ(pdf.bilgiDegeri(QStringLiteral("Title")), QString::fromStdString(ciktiAdi(i, {tur, "2026-03", std::nullopt, renkli})));
            EXPECT_EQ(pdf.bilgiDegeri(QStringLiteral("Creator")), QStringLiteral("Belvan"));
            // Post schedules list each shift's need ("Sabah · 1 kişi") and the open days; the
            // other two kinds show the legend with times and breaks instead.
            if (tur == CiktiTuru::nokta) {
                EXPECT_TRUE(metin.contains(QStringLiteral("Sabah · 1 kişi")));
                EXPECT_TRUE(metin.contains(QStringLiteral("Açık günler: Pzt, Sal, Çar, Per, Cum, Cmt")));
            } else {
                EXPECT_TRUE(metin.contains(QStringLiteral("Sabah 08.00-16.00 (30 dk ara dinlenme)")));
                EXPECT_TRUE(metin.contains(QStringLiteral("Gece 22.00-08.00 (60 dk ara dinlenme)")));
            }
            for (const char* ad : {"Çağrı Şahin", "İlkay Öğüt", "Işıl Güçlü", "Ümran Çelik", "Şule Ağırbaş", "Gökçe Özdağ"})
                EXPECT_TRUE(metin.contains(QString::fromUtf8(ad))) << ad;
            EXPECT_FALSE(metin.contains(QStringLiteral("Ayla Ekşi"))) << "left before the month, no duty in it";
        }
}

// An absent target and "*" give the same wall chart name; a target that matches no post or person,
// such as "silindi", falls back to the plain word for the kind instead of failing.
TEST_F(PdfCiktilari, DocumentNamesFollowKindAndTarget) {
    const Isletme i = ornek();
    struct Durum {
        CiktiTuru tur;
        std::optional<std::string> hedef;
        const char* ad;
    };
    for (const Durum& d : std::vector<Durum>{
             {CiktiTuru::asilacak, std::nullopt, "Güneşli Bakımevi Mart 2026 vardiya çizelgesi"},
             {CiktiTuru::asilacak, "*", "Güneşli Bakımevi Mart 2026 vardiya çizelgesi"},
             {CiktiTuru::asilacak, "n2", "Güneşli Bakımevi Depo Mart 2026 vardiya çizelgesi"},
             {CiktiTuru::asilacak, "silindi", "Güneşli Bakımevi Nokta Mart 2026 vardiya çizelgesi"},
             {CiktiTuru::kisi, std::nullopt, "Mart 2026 kişiye özel çizelgeler"},
             {CiktiTuru::kisi, "p2", "İlkay Öğüt Mart 2026 çizelgesi"},
             {CiktiTuru::kisi, "silindi", "Kişi Mart 2026 çizelgesi"},
             {CiktiTuru::nokta, std::nullopt, "Mart 2026 nokta çizelgeleri"},
             {CiktiTuru::nokta, "n1", "Ana Kapı Mart 2026 çizelgesi"},
             {CiktiTuru::nokta, "silindi", "Nokta Mart 2026 çizelgesi"},
         })
        EXPECT_EQ(ciktiAdi(i, {d.tur, "2026-03", d.hedef, true}), d.ad);
}

// ---- explanatory pages ----

TEST_F(PdfCiktilari, NothingToShowGivesOneExplanatoryPageNeverAnEmptyDocument) {
    // April gets a single assignment, altered on the next line; the expected text below treats
    // April as not yet distributed.
    Isletme i = ornek();
    ekle(i, "2026-04-02", "", "", "p1");  // a blank mark only: not distributed yet
    i.cizelgeler["2026-04"].atamalar.back().e = true;
    // A post with no need and no assignment, used as a target for both the post schedule and the
    // wall chart.
    Nokta ihtiyacsiz;
    ihtiyacsiz.id = "n3";
    ihtiyacsiz.ad = "Arşiv";
    i.noktalar.push_back(ihtiyacsiz);

    struct Durum {
        CiktiTuru tur;
        std::optional<std::string> hedef;
        std::string ay;
        QString metin;
    };
    const QString yok = QStringLiteral("Bu çıktıda Mart 2026 için gösterilecek görev yok.");
    // May has no schedule at all, April only the altered one; the remaining cases have a schedule
    // for March but nothing under their target, so they share one sentence.
    for (const Durum& d : std::vector<Durum>{
             {CiktiTuru::asilacak, std::nullopt, "2026-05", QStringLiteral("Mayıs 2026 henüz dağıtılmadı.")},
             {CiktiTuru::kisi, std::nullopt, "2026-04", QStringLiteral("Nisan 2026 henüz dağıtılmadı.")},
             {CiktiTuru::nokta, "n3", "2026-03", yok},
             {CiktiTuru::kisi, "p7", "2026-03", yok},
             {CiktiTuru::asilacak, "n3", "2026-03", yok},
             {CiktiTuru::asilacak, "silindi", "2026-03", yok},
         }) {
        SCOPED_TRACE(d.metin.toStdString());
        const PdfDosyasi pdf(olustur(i, d.tur, d.hedef, true, d.ay));
        // Whatever the reason, the result is exactly one A4 page of 595 by 842 points carrying
        // only that sentence.
        EXPECT_EQ(pdf.sayfaSayisi(), 1);
        EXPECT_EQ(pdf.metin().trimmed(), d.metin);
        EXPECT_TRUE(pdf.bilgi(true).contains(QStringLiteral("Page    1 size:  595 x 842 pts (A4)")));
    }
}

// ---- frame: footer, legend, colour ----

TEST_F(PdfCiktilari, FooterNumbersPagesOnlyInDocumentsOfMoreThanOnePage) {
    const Isletme i = ornek();
    // A single person's calendar fits one page, and then the footer has no page numbers.
    const PdfDosyasi tek(olustur(i, CiktiTuru::kisi, "p1"));
    ASSERT_EQ(tek.sayfaSayisi(), 1);
    EXPECT_TRUE(tek.metin().contains(QStringLiteral("Güneşli Bakımevi · 5 Ocak 2025 · Belvan ile hazırlandı")));
    EXPECT_FALSE(tek.metin().contains(QStringLiteral("Sayfa")));

    // The sample's post schedules fill two pages, and each page then carries "Sayfa n / 2" beside
    // the footer.
    const PdfDosyasi iki(olustur(i, CiktiTuru::nokta));
    ASSERT_EQ(iki.sayfaSayisi(), 2);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_TRUE(iki.metin(s).contains(QStringLiteral("Sayfa %1 / 2").arg(s))) << s;
        EXPECT_TRUE(iki.metin(s).contains(QStringLiteral("Belvan ile hazırlandı"))) << s;
    }
}

TEST_F(PdfCiktilari, LegendShowsTheBreakOnlyForShiftsThatHaveOne) {
    const QString metin = PdfDosyasi(olustur(ornek(), CiktiTuru::asilacak)).metin();
    EXPECT_TRUE(metin.contains(QStringLiteral("Sabah 08.00-16.00 (30 dk ara dinlenme)")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Akşam 16.00-00.00")));
    // The evening shift has no break, so nothing in parentheses may follow its times.
    EXPECT_FALSE(metin.contains(QStringLiteral("Akşam 16.00-00.00 (")));
    EXPECT_TRUE(metin.contains(QStringLiteral("İzinli")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Boş: çalışmıyor (hafta tatili ya da boş gün)")));
    EXPECT_TRUE(metin.contains(QStringLiteral("AK: Ana Kapı · De: Depo")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Gece (22.00-08.00) kutudaki gün başlar")));
}

// Fill colours of the morning, evening and night shift boxes. At 72 dpi one pixel is one point,
// and pikselSayisi counts only exact pixels, so these come from the boxes' flat insides.
TEST_F(PdfCiktilari, BlackAndWhiteFillsNoShiftBoxWhateverItsTimeOfDay) {
    const Isletme i = ornek();
    const QRgb sabah = 0xFFFFF0C7, aksam = 0xFFFFE1CC, gece = 0xFFDDE2F6;
    for (const CiktiTuru tur : {CiktiTuru::asilacak, CiktiTuru::kisi, CiktiTuru::nokta}) {
        SCOPED_TRACE(static_cast<int>(tur));
        const QImage renkli = PdfDosyasi(olustur(i, tur, std::nullopt, true)).goruntu(1, 72);
        const QImage siyahBeyaz = PdfDosyasi(olustur(i, tur, std::nullopt, false)).goruntu(1, 72);
        EXPECT_GT(pikselSayisi(renkli, sabah), 0);
        EXPECT_GT(pikselSayisi(renkli, aksam), 0);
        // The post schedule's night box would come only from its legend, and no post needs the
        // night shift, so the night colour is expected only in the other two kinds.
        if (tur != CiktiTuru::nokta) {  // the legend's box; no post needs the night shift
            EXPECT_GT(pikselSayisi(renkli, gece), 0);
        }
        // In black and white none of the three fills may appear anywhere on the first page.
        for (const QRgb r : {sabah, aksam, gece})
            EXPECT_EQ(pikselSayisi(siyahBeyaz, r), 0) << std::hex << r;
    }
}

// ---- post schedule ----

TEST_F(PdfCiktilari, PostScheduleMarksClosedDaysShortagesAndDutyOnAClosedDay) {
    Isletme i = ornek();
    const PdfDosyasi depo(olustur(i, CiktiTuru::nokta, "n2"));
    // 1, 8, 15, 22 and 29 March 2026 are Sundays; the depot is closed then, and with one shift
    // column each gives one "Kapalı".
    EXPECT_EQ(depo.metin().count(QStringLiteral("Kapalı")), 5) << "five Sundays in March 2026, one shift column";
    EXPECT_FALSE(depo.metin().contains(QStringLiteral("Nokta bu gün kapalı")));

    // A duty on Sunday 8 March at the closed depot: that day's cell switches to the lowercase
    // "Nokta bu gün kapalı", which the case-sensitive count of "Kapalı" does not match, so five
    // drops to four.
    ekle(i, "2026-03-08", "n2", "s", "p4");
    // The gate now needs two people on the morning shift while the sample places one, so every one
    // of the 31 days shows "1 kişi eksik".
    i.nokta("n1")->ihtiyac.koy("s", 2);
    const PdfDosyasi ikinci(olustur(i, CiktiTuru::nokta, "n2"));
    EXPECT_EQ(ikinci.metin().count(QStringLiteral("Kapalı")), 4);
    EXPECT_EQ(ikinci.metin().count(QStringLiteral("Nokta bu gün kapalı")), 1);

    const PdfDosyasi kapi(olustur(i, CiktiTuru::nokta, "n1"));
    const QString metin = kapi.metin();
    EXPECT_TRUE(metin.contains(QStringLiteral("Sabah · 2 kişi")));
    EXPECT_EQ(metin.count(QStringLiteral("1 kişi eksik")), 31);
    const auto eksik = yerler(kapi, 1, QStringLiteral("eksik"));
    ASSERT_FALSE(eksik.empty());
    // Rendered at 144 dpi because renkte doubles the word box; some pixel of the word "eksik" must
    // be near the red.
    EXPECT_TRUE(renkte(kapi.goruntu(1, 144), eksik.front(), 0xFFB3261E)) << "the shortage is red";
    EXPECT_TRUE(metin.contains(QStringLiteral("Resmî tatiller: 19 Mart Ramazan Bayramı arefesi (yarım gün); "
                                              "20 Mart Ramazan Bayramı 1. gün")));
}

// ---- person calendar ----

TEST_F(PdfCiktilari, TwoDutiesOnOneDayShowTwoBlocksAndAPlusInTheWallChart) {
    // Adds an evening duty at the depot on the day p2 already works the gate morning.
    Isletme i = ornek();
    ekle(i, "2026-03-04", "n2", "a", "p2");  // p2 already has the morning at the gate
    const PdfDosyasi takvim(olustur(i, CiktiTuru::kisi, "p2"));
    const auto dort = yerler(takvim, 1, QStringLiteral("4"));
    ASSERT_FALSE(dort.empty());
    // A 100 by 70 point area starting just left of the day number stands for the cell; each word's
    // centre must fall inside it.
    const QRectF hucre(dort.front().left() - 2, dort.front().top(), 100, 70);
    auto icinde = [&](const QString& kelime) {
        const auto y = yerler(takvim, 1, kelime);
        return std::any_of(y.begin(), y.end(), [&](const QRectF& r) { return hucre.contains(r.center()); });
    };
    EXPECT_TRUE(icinde(QStringLiteral("Sabah")));
    EXPECT_TRUE(icinde(QStringLiteral("Akşam")));
    EXPECT_TRUE(icinde(QStringLiteral("Depo")));

    const QString duvar = PdfDosyasi(olustur(i, CiktiTuru::asilacak)).metin();
    // The wall chart marks the day with two duties as "S+".
    EXPECT_TRUE(duvar.contains(QStringLiteral("S+")));
    // Two shifts on one day are a conflict: the rest sentence is not promised any more.
    EXPECT_FALSE(duvar.contains(QStringLiteral("en az 11 saat dinlenme")));
    // A fresh sample without the extra duty still prints the whole rest sentence, so its absence
    // above comes from the conflict.
    EXPECT_TRUE(PdfDosyasi(olustur(ornek(), CiktiTuru::asilacak))
                    .metin()
                    .contains(QStringLiteral("Saat: ara dinlenmeler düşülmüş çalışma süresi. Vardiya değişiminde en az 11 "
                                             "saat dinlenme ve haftada kesintisiz en az 24 saat tatil gözetilmiştir.")));
}

TEST_F(PdfCiktilari, CalendarWeeksAre78PointsHighUnlessTheMonthNeedsSixWeeks) {
    Isletme i = ornek();
    // The duty gives February 2027 a schedule. Starting on a Monday with 28 days, it fills exactly
    // four weeks, while March 2026 starts on a Sunday and its 30 and 31 fall in a sixth week.
    ekle(i, "2027-02-10", "n1", "s", "p1");  // February 2027: starts on a Monday, 28 days
    struct Durum {
        std::string ay;
        std::vector<QString> pazartesiler;  // day numbers in one column, a week apart
        double yukseklik;
    };
    for (const Durum& d : std::vector<Durum>{
             {"2027-02", {"1", "8", "15", "22"}, 78},
             {"2026-03", {"2", "9", "16", "23", "30"}, 65},
         }) {
        SCOPED_TRACE(d.ay);
        const PdfDosyasi pdf(olustur(i, CiktiTuru::kisi, "p6", true, d.ay));
        std::vector<double> yler;
        for (const QString& gun : d.pazartesiler) {
            const auto y = yerler(pdf, 1, gun);
            ASSERT_FALSE(y.empty()) << gun.toStdString();
            // The first word matching the day number in reading order is taken as that day's cell
            // label.
            yler.push_back(y.front().top());
        }
        for (size_t n = 1; n < yler.size(); ++n)
            EXPECT_NEAR(yler[n] - yler[n - 1], d.yukseklik, 0.5);
        // Either way the calendar stays on one page.
        EXPECT_FALSE(pdf.metin().contains(QStringLiteral("Sayfa")));
    }
}

TEST_F(PdfCiktilari, CalendarCountsLeaveAndNoShowApartAndShowsTheirLabels) {
    Isletme i = ornek();
    auto& a = i.cizelgeler["2026-03"].atamalar;
    // p3's duties on 3 and 6 March are removed first, so those days hold only the absences added
    // below.
    std::erase_if(a, [](const Atama& x) { return x.p == "p3" && (x.g == "2026-03-03" || x.g == "2026-03-06"); });
    // Only a no-show at first: its count and label appear, and the leave/report count must not.
    i.izinler.push_back({"z1", "p3", "2026-03-03", "2026-03-03", IzinTuru::gelmedi, ""});
    const QString yalnizGelmedi = PdfDosyasi(olustur(i, CiktiTuru::kisi, "p3")).metin();
    EXPECT_TRUE(yalnizGelmedi.contains(QStringLiteral("gün gelmedi")));
    EXPECT_TRUE(yalnizGelmedi.contains(QStringLiteral("Habersiz gelmedi")));
    EXPECT_FALSE(yalnizGelmedi.contains(QStringLiteral("gün izin/rapor")));

    // A report on 6 March adds the leave/report count and the "Rapor" label beside the no-show.
    i.izinler.push_back({"z2", "p3", "2026-03-06", "2026-03-06", IzinTuru::rapor, ""});
    const QString ikisi = PdfDosyasi(olustur(i, CiktiTuru::kisi, "p3")).metin();
    EXPECT_TRUE(ikisi.contains(QStringLiteral("gün gelmedi")));
    EXPECT_TRUE(ikisi.contains(QStringLiteral("gün izin/rapor")));
    EXPECT_TRUE(ikisi.contains(QStringLiteral("Rapor")));
    EXPECT_TRUE(ikisi.contains(QStringLiteral("Çizelgeyi tebellüğ ettim.")));
}

TEST_F(PdfCiktilari, ACalendarOfManyDutiesADayShrinksThenGoesOnToASecondPageLosingNothing) {
    // March 2026 has six weeks. Extra duties for Çağrı Şahin on every day: none, two more
    // (two or three a day: the cells shrink and still fit) and three more (the second page).
    struct Durum {
        // Pairs of post and shift added for p1 on every day of March.
        std::vector<std::pair<std::string, std::string>> ekler;  // post, shift
        int sayfalar;
    };
    for (const Durum& d : std::vector<Durum>{
             {{}, 1},
             {{{"n2", "a"}, {"n1", "g"}}, 1},
             {{{"n2", "a"}, {"n1", "g"}, {"n2", "s"}}, 2},
         }) {
        SCOPED_TRACE(d.ekler.size());
        Isletme i = ornek();
        // ayGunleri gives every day of the month; each pair becomes one extra duty per day.
        for (const Tarih& t : ayGunleri("2026-03"))
            for (const auto& [nokta, vardiya] : d.ekler)
                ekle(i, tarihYaz(t), nokta, vardiya, "p1");
        const PdfDosyasi pdf(olustur(i, CiktiTuru::kisi, "p1"));
        ASSERT_EQ(pdf.sayfaSayisi(), d.sayfalar);

        // Every block is there: each shift's time once per duty, besides the legend (and the
        // midnight note for the night).
        const QString metin = pdf.metin();
        for (const Vardiya& v : i.vardiyalar) {
            const auto gorev = std::count_if(i.cizelgeler["2026-03"].atamalar.begin(),
                                             i.cizelgeler["2026-03"].atamalar.end(),
                                             [&](const Atama& a) { return a.p == "p1" && a.v == v.id; });
            // Every shift's time text appears once per duty of p1, once in the legend, and for the
            // night shift once more in the midnight note. Example: 31 night duties must give 33
            // occurrences.
            EXPECT_EQ(metin.count(QString::fromStdString(v.saatYazisi())), gorev + (v.id == "g" ? 2 : 1)) << v.ad;
        }
        EXPECT_TRUE(metin.contains(QStringLiteral("saat çalışma")));
        EXPECT_TRUE(metin.contains(QStringLiteral("gece vardiyası")));

        // Each page has the header, the day names and the whole footer; the last one the
        // acknowledgement above the footer.
        const QStringList sayfalar = pdf.sayfaMetinleri();
        // Every page repeats the name, header, day names and footer; "Sayfa x / n" appears exactly
        // when there is more than one page.
        for (int s = 0; s < d.sayfalar; ++s) {
            const QString& sayfa = sayfalar[s];
            EXPECT_TRUE(sayfa.contains(QStringLiteral("Çağrı Şahin"))) << s;
            EXPECT_TRUE(sayfa.contains(QStringLiteral("Güneşli Bakımevi · Kişiye özel vardiya çizelgesi · Mart 2026")))
                << s;
            EXPECT_TRUE(sayfa.contains(QStringLiteral("Pazartesi"))) << s;
            EXPECT_TRUE(sayfa.contains(QStringLiteral("Güneşli Bakımevi · 5 Ocak 2025 · Belvan ile hazırlandı"))) << s;
            EXPECT_EQ(sayfa.contains(QStringLiteral("Sayfa %1 / %2").arg(s + 1).arg(d.sayfalar)), d.sayfalar > 1) << s;
        }
        const QString son = sayfalar.back();
        EXPECT_TRUE(son.contains(QStringLiteral("Çizelgeyi tebellüğ ettim.")));
        // The signature line and the footer's last word are found once each on the last page, and
        // the signature must end above the footer.
        const auto imza = yerler(pdf, d.sayfalar, QStringLiteral("İmza:"));
        const auto alt = yerler(pdf, d.sayfalar, QStringLiteral("hazırlandı"));
        ASSERT_EQ(imza.size(), 1u);
        ASSERT_EQ(alt.size(), 1u);
        EXPECT_LT(imza.front().bottom(), alt.front().top());
        // The footer must end no lower than 24 points above the bottom of a 595-point-high page,
        // with one point of slack.
        EXPECT_LE(alt.front().bottom(), 595 - 24 + 1);
    }
}

// ---- wall chart ----

TEST_F(PdfCiktilari, WallChartGreysThoseWhoLeftAndNotesALastDayInTheMonth) {
    Isletme i = ornek();
    // Gökçe leaves on 12 March, inside the month, so her name gets the last-day note.
    i.personel[5].ad = "Gökçe";  // short enough for the note to fit the name column
    i.personel[5].ayrildi = true;  // last day in the month
    i.personel[5].ayrilis = "2026-03-12";
    // Şule left before the month yet still has duties in it: listed, without a note, in grey.
    i.personel[4].ayrildi = true;  // Şule Ağırbaş: gone before the month, still on the schedule
    i.personel[4].ayrilis = "2026-02-20";
    const PdfDosyasi pdf(olustur(i, CiktiTuru::asilacak));
    const QString metin = pdf.metin();
    EXPECT_TRUE(metin.contains(QStringLiteral("Gökçe (son gün 12 Mart)"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Şule Ağırbaş")));
    EXPECT_FALSE(metin.contains(QStringLiteral("Şule Ağırbaş (")));
    EXPECT_FALSE(metin.contains(QStringLiteral("Ayla Ekşi")));

    // Rendered at 144 dpi to match renkte's doubling of word boxes.
    const QImage g = pdf.goruntu(1, 144);
    const auto sule = yerler(pdf, 1, QStringLiteral("Şule"));
    const auto gokce = yerler(pdf, 1, QStringLiteral("Gökçe"));
    ASSERT_FALSE(sule.empty());
    ASSERT_FALSE(gokce.empty());
    // Şule's word has grey ink and no dark ink; Gökçe's, though she leaves in the month, is dark.
    EXPECT_TRUE(renkte(g, sule.front(), 0xFF6F7F81));
    EXPECT_FALSE(renkte(g, sule.front(), 0xFF182426));
    EXPECT_TRUE(renkte(g, gokce.front(), 0xFF182426));
}

TEST_F(PdfCiktilari, WallChartDayBackgroundsRunDownTheirColumns) {
    const PdfDosyasi pdf(olustur(ornek(), CiktiTuru::asilacak));
    const QImage g = pdf.goruntu(1, 144);
    const auto umran = yerler(pdf, 1, QStringLiteral("Ümran"));
    ASSERT_EQ(umran.size(), 1u);
    // Ümran has no duty on 1 (Sunday), 2 (Monday) and 20 March (a public holiday).
    for (const auto& [gun, zemin] : std::vector<std::pair<QString, QRgb>>{
             {QStringLiteral("1"), 0xFFEFF3F3}, {QStringLiteral("2"), 0xFFFFFFFF}, {QStringLiteral("20"), 0xFFFCE7D8}}) {
        SCOPED_TRACE(gun.toStdString());
        const auto basliklar = yerler(pdf, 1, gun);
        ASSERT_FALSE(basliklar.empty());
        // The header row is read first, so the first match for the day number is the column
        // header; the next line makes sure it lies above Ümran's row.
        const QRectF baslik = basliklar.front();  // the header row comes first
        ASSERT_LT(baslik.bottom(), umran.front().top());
        // The header's x and Ümran's row height give a point in an empty cell of that day, where
        // only the column background shows.
        const QPointF orta(baslik.center().x(), umran.front().center().y());
        // The 2 by 2 point box must hold the day's colour: grey for Sunday, white for Monday, the
        // holiday tone for 20 March.
        EXPECT_TRUE(renkte(g, QRectF(orta - QPointF(1, 1), QSizeF(2, 2)), zemin));
    }
}

TEST_F(PdfCiktilari, ASinglePostHasNoPostCodesAndLowerRows) {
    struct Durum {
        int noktalar;
        double satir;
    };
    // One post gives 14 points between rows, two posts 19.
    for (const Durum& d : {Durum{1, 14}, Durum{2, 19}}) {
        SCOPED_TRACE(d.noktalar);
        const Isletme i = ornek(d.noktalar);
        const PdfDosyasi duvar(olustur(i, CiktiTuru::asilacak));
        const auto cagri = yerler(duvar, 1, QStringLiteral("Çağrı"));
        const auto ilkay = yerler(duvar, 1, QStringLiteral("İlkay"));
        ASSERT_FALSE(cagri.empty());
        ASSERT_FALSE(ilkay.empty());
        EXPECT_NEAR(ilkay.front().top() - cagri.front().top(), d.satir, 0.5);
        // Post codes such as "AK" appear on the wall chart only when there is more than one post.
        EXPECT_EQ(yerler(duvar, 1, QStringLiteral("AK")).empty(), d.noktalar == 1);

        const QString takvim = PdfDosyasi(olustur(i, CiktiTuru::kisi, "p1")).metin();
        // The calendar names posts, and lists them, only when there are several.
        EXPECT_EQ(takvim.contains(QStringLiteral("Ana Kapı")), d.noktalar > 1);
        EXPECT_EQ(takvim.contains(QStringLiteral("Görev yerleri: Ana Kapı, Depo")), d.noktalar > 1);
    }
}

TEST_F(PdfCiktilari, ALegendOfAHundredAndFiftyShiftsIsNeverCut) {
    // So many shifts that the legend does not fit beside the totals nor in a header: every shift
    // is still listed, once, and the calendar ends with its acknowledgement.
    Isletme i = ornek();
    // 150 extra shifts, each with a 45-minute break. Start values wrap at 1440: shift 48 starts
    // like shift 0 ((48 × 30) % 1440 = 0), but the names differ, so each legend line stays unique.
    for (int v = 0; v < 150; ++v)
        i.vardiyalar.push_back({"x" + std::to_string(v), "Ek vardiya " + std::to_string(v), "E" + std::to_string(v),
                                (v * 30) % 1440, 480, 45});
    for (const auto& [tur, hedef] : std::vector<std::pair<CiktiTuru, std::optional<std::string>>>{
             {CiktiTuru::asilacak, std::nullopt}, {CiktiTuru::kisi, "p1"}}) {
        SCOPED_TRACE(static_cast<int>(tur));
        const PdfDosyasi pdf(olustur(i, tur, hedef));
        const QString metin = pdf.metin();
        for (const Vardiya& v : i.vardiyalar) {
            // Only the added shifts, whose ids start with "x", are checked.
            if (v.id[0] != 'x')
                continue;
            ASSERT_EQ(metin.count(QString::fromStdString(v.ad + " " + v.saatYazisi() + " (45")), 1) << v.ad;
        }
        // The sample's own breaks are 30 and 60 minutes or none, so exactly 150 lines mention 45.
        EXPECT_EQ(metin.count(QStringLiteral("(45 dk ara dinlenme)")), 150);
        const QStringList sayfalar = pdf.sayfaMetinleri();
        EXPECT_TRUE(metin.contains(QStringLiteral("Çağrı Şahin")));
        // The last page ends with the acknowledgement in the calendar and with the signature field
        // in the wall chart.
        EXPECT_TRUE(sayfalar.back().contains(tur == CiktiTuru::kisi ? QStringLiteral("Çizelgeyi tebellüğ ettim.")
                                                                   : QStringLiteral("Adı soyadı")));
        // The last page is numbered "n / n", which the footer shows only when the document has
        // more than one page.
        EXPECT_TRUE(sayfalar.back().contains(QStringLiteral("Sayfa %1 / %1").arg(sayfalar.size())));
    }
}

// Arşiv needs a person on the morning shift but nobody was placed, so with "*" it gets no page:
// two pages for the two posts that have duties.
TEST_F(PdfCiktilari, OneChartPerPostListsOnlyThoseWhoWorkedThere) {
    Isletme i = ornek();
    Nokta arsiv;
    arsiv.id = "n3";
    arsiv.ad = "Arşiv";
    arsiv.ihtiyac.koy("s", 1);
    i.noktalar.push_back(arsiv);  // needs people, nobody was placed
    const PdfDosyasi pdf(olustur(i, CiktiTuru::asilacak, "*"));
    ASSERT_EQ(pdf.sayfaSayisi(), 2);
    EXPECT_TRUE(pdf.metin(1).contains(QStringLiteral("Aylık vardiya çizelgesi · Ana Kapı · Mart 2026")));
    EXPECT_TRUE(pdf.metin(1).contains(QStringLiteral("6 kişi")));
    EXPECT_TRUE(pdf.metin(2).contains(QStringLiteral("Aylık vardiya çizelgesi · Depo · Mart 2026")));
    EXPECT_TRUE(pdf.metin(2).contains(QStringLiteral("3 kişi")));
    // Ümran works no duty at the depot, so the depot chart leaves her out.
    EXPECT_FALSE(pdf.metin(2).contains(QStringLiteral("Ümran")));
    EXPECT_FALSE(pdf.metin().contains(QStringLiteral("· Arşiv ·")));
}

// ---- extreme workplaces ----

TEST_F(PdfCiktilari, TenThousandCharacterNamesAndSixtyThousandHandSetDutiesGiveSoundDocuments) {
    // Repeats the name, space-separated, until it is at least 10000 characters long.
    auto uzun = [](const std::string& ad) {
        std::string s = ad;
        while (s.size() < 10000)
            s += " " + ad;
        return s;
    };
    Isletme adlar = ornek();
    adlar.ad = uzun("Güneşli Bakımevi");
    adlar.personel[0].ad = uzun("Çağrı Şahin");
    adlar.noktalar[1].ad = uzun("Depo");
    adlar.vardiyalar[0].ad = uzun("Sabah");

    Isletme gorevler = ornek();
    auto& atamalar = gorevler.cizelgeler["2026-03"].atamalar;
    atamalar.clear();
    // 60000 duties cycling through the 31 days, both posts, the three shifts and p1 to p6, so many
    // people hold several duties on one day.
    for (int n = 0; atamalar.size() < 60000; ++n)
        atamalar.push_back({tarihYaz({2026, 3, 1 + n % 31}), n % 2 ? "n1" : "n2", std::string(1, "sag"[n % 3]),
                            "p" + std::to_string(1 + n % 6), true});

    // Both workplaces are built in every kind, each document checked by qpdf.
    for (const auto& [isletme, ad] : {std::pair{&adlar, "adlar"}, std::pair{&gorevler, "görevler"}})
        for (const CiktiTuru tur : {CiktiTuru::asilacak, CiktiTuru::kisi, CiktiTuru::nokta}) {
            SCOPED_TRACE(testing::Message() << ad << " tur " << static_cast<int>(tur));
            const PdfDosyasi pdf(olustur(*isletme, tur));
            const AracSonucu denetim = pdf.qpdfDenetimi();
            EXPECT_EQ(denetim.kod, 0) << denetim.cikti.toStdString() << denetim.hata.toStdString();
            // However long the name before it, the footer keeps its date and its last words.
            for (const QString& sayfa : pdf.sayfaMetinleri())
                EXPECT_TRUE(sayfa.contains(QStringLiteral("5 Ocak 2025 · Belvan ile hazırlandı"))) << sayfa.right(300).toStdString();
            if (isletme == &adlar) {
                // U+2026 is the ellipsis that ends a cut name.
                EXPECT_TRUE(pdf.metin().contains(QChar(0x2026))) << "a cut name ends in an ellipsis";
                EXPECT_LT(pdf.metin().size(), 60000) << "no name is written out whole";
            }
        }
}

// ---- writing into a device, progress and stopping ----

TEST_F(PdfCiktilari, WritingIntoADeviceReportsEachPageAndStopsWhenAsked) {
    const Isletme i = ornek();
    const CiktiIstegi istek{CiktiTuru::kisi, "2026-03", std::nullopt, true};
    std::vector<std::pair<int, int>> bildirilen;
    // pdfYaz writes into any open device; here a memory buffer.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    PdfYazimi yazim{tarihSaatYap({2025, 1, 5}, 10)};
    // Called once per finished page with the pages written so far and the total.
    yazim.ilerleme = [&](int yazilan, int toplam) { bildirilen.emplace_back(yazilan, toplam); };
    ASSERT_TRUE(pdfYaz(i, istek, k, tampon, yazim));
    const PdfDosyasi yazilan(tampon.data());
    const int toplam = yazilan.sayfaSayisi();
    // Six people, one page each; progress must go 1/6, 2/6 up to 6/6, in order.
    ASSERT_EQ(toplam, 6);
    ASSERT_EQ(bildirilen.size(), 6u);
    for (int s = 0; s < toplam; ++s)
        EXPECT_EQ(bildirilen[static_cast<size_t>(s)], std::make_pair(s + 1, toplam));
    // Writing into a device must give the same text as pdfOlustur for the same request.
    EXPECT_EQ(yazilan.metin(), PdfDosyasi(olustur(i, CiktiTuru::kisi)).metin());
    EXPECT_EQ(yazilan.bilgiDegeri(QStringLiteral("Author")), kAd);
    EXPECT_EQ(yazilan.qpdfDenetimi().kod, 0);

    // Stopped after the second page: no complete file, and no further page was made.
    std::atomic<bool> iptal = false;
    int sayfalar = 0;
    QBuffer yarim;
    yarim.open(QIODevice::WriteOnly);
    PdfYazimi durdurulan;
    // pdfYaz reads the flag through this pointer; the progress callback sets it once page two is
    // reported.
    durdurulan.iptal = &iptal;
    durdurulan.ilerleme = [&](int yazilan, int) {
        sayfalar = yazilan;
        if (yazilan == 2)
            iptal = true;
    };
    // After the stop pdfYaz returns false, and the last page reported stays at two, so no third
    // page was made.
    EXPECT_FALSE(pdfYaz(i, istek, k, yarim, durdurulan));
    EXPECT_EQ(sayfalar, 2);
}

TEST_F(PdfCiktilari, APreparedMonthMakesTheSameDocumentsAsSingleRequests) {
    const Isletme i = ornek();
    // The month is prepared once; its people must match ayinPersoneli for the same month.
    const PdfAyi ay(i, "2026-03", k);
    EXPECT_EQ(ay.ay(), "2026-03");
    ASSERT_EQ(ay.kisiler(), ayinPersoneli(i, "2026-03"));
    const TarihSaat an = tarihSaatYap({2025, 1, 5}, 10);
    for (const Personel* p : ay.kisiler()) {
        SCOPED_TRACE(p->ad);
        // The request's month is left empty, and the result must still match the single March
        // request for that person, one page each.
        const PdfDosyasi tek(ay.olustur({CiktiTuru::kisi, "", p->id, true}, an));
        EXPECT_EQ(tek.sayfaSayisi(), 1);
        EXPECT_EQ(tek.metin(), PdfDosyasi(olustur(i, CiktiTuru::kisi, p->id)).metin());
    }
    // The black and white wall chart must match a single request as well.
    EXPECT_EQ(PdfDosyasi(ay.olustur({CiktiTuru::asilacak, "", std::nullopt, false}, an)).metin(),
              PdfDosyasi(olustur(i, CiktiTuru::asilacak, std::nullopt, false)).metin());
}

}  // namespace
