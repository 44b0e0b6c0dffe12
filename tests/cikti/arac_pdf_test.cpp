// belvan-arac pdf, run as a separate program on a workplace file.

#include "motor/dosya.h"
#include "tests/cikti/pdf_araclari.h"
#include "tests/cikti/pdf_ornek.h"

#include <filesystem>

namespace {

class AracPdf : public ::testing::Test {
protected:
    void SetUp() override {
        // Finds belvan-arac in the test binary's own folder through the Linux /proc/self/exe link.
        arac_ = QString::fromStdString(
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "belvan-arac").string());
        ASSERT_TRUE(std::filesystem::exists(arac_.toStdString())) << "belvan-arac is built beside the tests";
        // klasor_ is a QTemporaryDir, removed when the fixture is destroyed, so no TearDown is
        // needed.
        QFile f(klasor_.filePath(QStringLiteral("isletme.belvan")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(isletmeDosyasi(ornek())));
    }
    QString yol(const QString& ad) const { return klasor_.filePath(ad); }
    // Every call runs the pdf subcommand, so the cases below list only its arguments.
    AracSonucu calistir(QStringList argumanlar) const {
        argumanlar.prepend(QStringLiteral("pdf"));
        return aracCalistir(arac_, argumanlar);
    }

    QTemporaryDir klasor_;
    QString arac_;
};

TEST_F(AracPdf, WritesTheRequestedDocument) {
    // Asks for the post document of post n2 in black and white. The title and text checks below
    // expect it to be the one-page Depo schedule.
    const AracSonucu s = calistir({yol(QStringLiteral("isletme.belvan")), QStringLiteral("2026-03"), QStringLiteral("nokta"),
                                   yol(QStringLiteral("depo.pdf")), QStringLiteral("--hedef"), QStringLiteral("n2"),
                                   QStringLiteral("--siyah-beyaz")});
    ASSERT_EQ(s.kod, 0) << s.hata.toStdString();
    EXPECT_TRUE(s.cikti.startsWith(QStringLiteral("Depo Mart 2026 çizelgesi: "))) << s.cikti.toStdString();
    EXPECT_TRUE(s.hata.isEmpty()) << s.hata.toStdString();

    QFile f(yol(QStringLiteral("depo.pdf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const PdfDosyasi pdf(f.readAll());
    EXPECT_EQ(pdf.bilgiDegeri(QStringLiteral("Title")), QStringLiteral("Depo Mart 2026 çizelgesi"));
    EXPECT_EQ(pdf.sayfaSayisi(), 1);
    EXPECT_TRUE(pdf.metin().contains(QStringLiteral("Açık günler: Pzt, Sal, Çar, Per, Cum, Cmt")));
}

TEST_F(AracPdf, RejectsBadInputWithOneAndWrongUsageWithTwo) {
    QFile bozuk(yol(QStringLiteral("bozuk.belvan")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    // The JSON is cut off inside the workplace array, so reading it must fail with exit 1.
    bozuk.write("{\"belvan\": \"isletme\", \"surum\": 1, \"isletme\": [");
    bozuk.close();
    const QString dosya = yol(QStringLiteral("isletme.belvan"));
    const QString cikti = yol(QStringLiteral("x.pdf"));
    struct Durum {
        QStringList argumanlar;
        int kod;
        QString hata;
    };
    // An empty expected message makes contains() pass on any text. Those cases only require a
    // non-empty error and the right code.
    for (const Durum& d : std::vector<Durum>{
             {{yol(QStringLiteral("yok.belvan")), QStringLiteral("2026-03"), QStringLiteral("kisi"), cikti}, 1,
              QStringLiteral("Dosya açılamadı")},
             {{yol(QStringLiteral("bozuk.belvan")), QStringLiteral("2026-03"), QStringLiteral("kisi"), cikti}, 1,
              {}},
             {{dosya, QStringLiteral("2026-03"), QStringLiteral("kisi"), yol(QStringLiteral("yok/x.pdf"))}, 1,
              QStringLiteral("Yazılamadı")},
             {{dosya, QStringLiteral("2026-3"), QStringLiteral("kisi"), cikti}, 2, QStringLiteral("ay YYYY-AA biçiminde")},
             {{dosya, QStringLiteral("2026-03"), QStringLiteral("duvar"), cikti}, 2, QStringLiteral("Kullanım: belvan-arac pdf")},
             {{dosya, QStringLiteral("2026-03"), QStringLiteral("kisi")}, 2, QStringLiteral("Kullanım: belvan-arac pdf")},
             {{dosya, QStringLiteral("2026-03"), QStringLiteral("kisi"), cikti, QStringLiteral("--hedef")}, 2, {}},
             {{dosya, QStringLiteral("2026-03"), QStringLiteral("kisi"), cikti, QStringLiteral("--renkli")}, 2,
              QStringLiteral("bilinmeyen seçenek: --renkli")},
         }) {
        SCOPED_TRACE(d.argumanlar.join(QLatin1Char(' ')).toStdString());
        const AracSonucu s = calistir(d.argumanlar);
        EXPECT_EQ(s.kod, d.kod) << s.hata.toStdString();
        EXPECT_FALSE(s.hata.trimmed().isEmpty());
        EXPECT_TRUE(s.hata.contains(d.hata)) << s.hata.toStdString();
        // No case, whether bad input or wrong usage, may leave the output PDF behind.
        EXPECT_FALSE(QFile::exists(cikti));
    }
}

}  // namespace
