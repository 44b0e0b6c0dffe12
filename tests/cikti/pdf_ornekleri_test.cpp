// Every document of the three sample workplaces, distributed by the engine, in colour and in
// black and white, as real PDF tools read it.

#include "cikti/pdf_ciktilari.h"
#include "motor/cizelge.h"
#include "motor/dagitim.h"
#include "motor/ornekler.h"
#include "motor/puantaj.h"
#include "tests/cikti/pdf_araclari.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Each parameter is an index into the engine's sample options.
class PdfOrnekleri : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { pdfUygulamasi(); }

    // Builds the sample at a fixed moment, distributes the month with two attempts and stores the
    // result as that month's chart.
    static Isletme dagitilmis(int sira) {
        const OrnekSecenegi& o = ornekSecenekleri().at(static_cast<size_t>(sira));
        Isletme i = o.olustur(tarihSaatYap({2026, 3, 10}, 9));
        DagitimSecenekleri s;
        s.deneme = 2;
        i.cizelgeler["2026-03"] = ayiDagit(i, "2026-03", s).cizelge;
        return i;
    }
};

QString q(const std::string& s) { return QString::fromStdString(s); }

TEST_P(PdfOrnekleri, EveryDocumentIsSoundAndShowsWhatItShould) {
    const Isletme i = dagitilmis(GetParam());
    const PdfKaynaklari& k = PdfKaynaklari::yukle();
    // People of the month; the per-person and chart checks run over them in this order.
    const std::vector<const Personel*> kisiler = ayinPersoneli(i, "2026-03");
    ASSERT_FALSE(kisiler.empty());

    struct Istek {
        CiktiTuru tur;
        std::optional<std::string> hedef;
    };
    // Four requests, each in colour and in black and white: the chart without a target, the chart
    // with target "*", per-person pages and per-post pages.
    for (const Istek& istek : {Istek{CiktiTuru::asilacak, std::nullopt}, Istek{CiktiTuru::asilacak, "*"},
                               Istek{CiktiTuru::kisi, std::nullopt}, Istek{CiktiTuru::nokta, std::nullopt}})
        for (const bool renkli : {true, false}) {
            SCOPED_TRACE(testing::Message() << i.ad << " tur " << static_cast<int>(istek.tur) << " hedef "
                                            << istek.hedef.value_or("-") << " renkli " << renkli);
            // The options are type, month, target and colour.
            const PdfDosyasi pdf(pdfOlustur(i, {istek.tur, "2026-03", istek.hedef, renkli}, k));
            const AracSonucu denetim = pdf.qpdfDenetimi();
            EXPECT_EQ(denetim.kod, 0) << denetim.cikti.toStdString() << denetim.hata.toStdString();
            const QString fontlar = pdf.yaziTipleri();
            // No line of the font list may show a font left unembedded.
            EXPECT_FALSE(fontlar.contains(QRegularExpression(QStringLiteral("\\sno\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\n"))))
                << fontlar.toStdString();

            const QString metin = pdf.metin();
            const QStringList sayfaMetni = pdf.sayfaMetinleri();
            EXPECT_TRUE(metin.contains(q(i.ad)));
            EXPECT_TRUE(metin.contains(QStringLiteral("Mart 2026")));
            // Nothing pushed off a page: every page still ends in its footer.
            const int sayfalar = pdf.sayfaSayisi();
            ASSERT_EQ(sayfaMetni.size(), sayfalar);
            // Each page must still contain the footer line, showing that nothing pushed it off.
            for (const QString& s : sayfaMetni)
                EXPECT_TRUE(s.contains(QStringLiteral("Belvan ile hazırlandı")));

            // Post documents are checked only for their post names.
            if (istek.tur == CiktiTuru::nokta) {
                for (const Nokta& n : i.noktalar)
                    EXPECT_TRUE(metin.contains(q(n.ad))) << n.ad;
                continue;
            }
            for (const Vardiya& v : i.vardiyalar)
                EXPECT_TRUE(metin.contains(q(v.ad + " " + v.saatYazisi()))) << v.ad;
            if (istek.tur == CiktiTuru::kisi) {
                // One page per person, in the order ayinPersoneli returns them.
                EXPECT_EQ(sayfalar, static_cast<int>(kisiler.size()));
                for (int s = 0; s < sayfalar; ++s)
                    EXPECT_TRUE(sayfaMetni[s].contains(q(kisiler[static_cast<size_t>(s)]->ad))) << s;
                continue;
            }
            // Each chart page needs the legend; a page holding anyone's row also needs the
            // "Personel" header row.
            for (int s = 0; s < sayfalar; ++s) {
                EXPECT_TRUE(sayfaMetni[s].contains(QStringLiteral("İzinli"))) << "legend on page " << s + 1;
                const bool satirVar = std::any_of(kisiler.begin(), kisiler.end(),
                                                  [&](const Personel* p) { return sayfaMetni[s].contains(q(p->ad)); });
                if (satirVar) {
                    EXPECT_TRUE(sayfaMetni[s].contains(QStringLiteral("Personel"))) << "header row on page " << s + 1;
                }
            }
            // The whole-workplace chart lists every person of the month with the full name.
            if (!istek.hedef) {
                // Only the chart without a target must list every person of the month.
                for (const Personel* p : kisiler)
                    EXPECT_TRUE(metin.contains(q(p->ad))) << p->ad;
            }
            // Both chart requests must carry the signature line.
            EXPECT_TRUE(metin.contains(QStringLiteral("İşveren / İşveren vekili")));
        }
}

// Runs the test once for each of the three sample options, indices 0 to 2.
INSTANTIATE_TEST_SUITE_P(UcOrnek, PdfOrnekleri, ::testing::Values(0, 1, 2));

}  // namespace
