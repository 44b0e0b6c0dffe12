#pragma once
// For PDF tests: one offscreen QGuiApplication for the whole test program, and poppler's and
// qpdf's command-line tools run on documents written into a temporary folder.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// Fonts need a QGuiApplication; it is made on first use and lives until the program ends.
inline void pdfUygulamasi() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char ad[] = "belvan-test";
    static char* argv[] = {ad, nullptr};
    new QGuiApplication(argc, argv);  // NOLINT: deliberately kept for the whole run
}

struct AracSonucu {
    int kod = -1;
    QString cikti;  // standard output
    QString hata;   // standard error
};

inline AracSonucu aracCalistir(const QString& program, const QStringList& argumanlar) {
    QProcess islem;
    islem.start(program, argumanlar);
    AracSonucu s;
    if (!islem.waitForStarted(10000)) {
        s.hata = QStringLiteral("%1 başlatılamadı (poppler-utils ve qpdf kurulu mu?)").arg(program);
        return s;
    }
    islem.waitForFinished(60000);
    s.kod = islem.exitStatus() == QProcess::NormalExit ? islem.exitCode() : -1;
    s.cikti = QString::fromUtf8(islem.readAllStandardOutput());
    s.hata = QString::fromUtf8(islem.readAllStandardError());
    return s;
}

// A PDF written into its own temporary folder, with the readers' views of it.
class PdfDosyasi {
public:
    explicit PdfDosyasi(const QByteArray& baytlar) {
        yol_ = klasor_.filePath(QStringLiteral("belge.pdf"));
        QFile f(yol_);
        if (f.open(QIODevice::WriteOnly))
            f.write(baytlar);
    }
    const QString& yol() const { return yol_; }

    // pdftotext of one page (from 1) or of all pages (0), in reading order or kept in layout.
    QString metin(int sayfa = 0, bool duzen = false) const {
        QStringList a;
        if (sayfa > 0)
            a << QStringLiteral("-f") << QString::number(sayfa) << QStringLiteral("-l") << QString::number(sayfa);
        if (duzen)
            a << QStringLiteral("-layout");
        a << QStringLiteral("-enc") << QStringLiteral("UTF-8") << yol_ << QStringLiteral("-");
        const AracSonucu s = aracCalistir(QStringLiteral("pdftotext"), a);
        EXPECT_EQ(s.kod, 0) << s.hata.toStdString();
        return s.cikti;
    }
    // The text of every page, in page order (pdftotext ends each page with a form feed).
    QStringList sayfaMetinleri() const {
        QStringList sayfalar = metin().split(QLatin1Char('\f'));
        if (!sayfalar.isEmpty() && sayfalar.back().trimmed().isEmpty())
            sayfalar.removeLast();
        return sayfalar;
    }
    // pdfinfo's "Key: value" lines; with `sayfalar` also the size of each page.
    QString bilgi(bool sayfalar = false) const {
        QStringList a;
        if (sayfalar)
            a << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l") << QStringLiteral("9999");
        a << QStringLiteral("-enc") << QStringLiteral("UTF-8") << yol_;
        const AracSonucu s = aracCalistir(QStringLiteral("pdfinfo"), a);
        EXPECT_EQ(s.kod, 0) << s.hata.toStdString();
        return s.cikti;
    }
    QString bilgiDegeri(const QString& anahtar) const {
        for (const QString& satir : bilgi().split(QLatin1Char('\n')))
            if (satir.startsWith(anahtar + QLatin1Char(':')))
                return satir.mid(anahtar.size() + 1).trimmed();
        return {};
    }
    int sayfaSayisi() const { return bilgiDegeri(QStringLiteral("Pages")).toInt(); }

    // The words of one page with their boxes in points (pdftotext -bbox).
    struct Kelime {
        QString metin;
        QRectF kutu;
    };
    std::vector<Kelime> kelimeler(int sayfa) const {
        const AracSonucu s = aracCalistir(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                           QStringLiteral("-f"), QString::number(sayfa), QStringLiteral("-l"),
                                           QString::number(sayfa), yol_, QStringLiteral("-")});
        EXPECT_EQ(s.kod, 0) << s.hata.toStdString();
        static const QRegularExpression re(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        std::vector<Kelime> sonuc;
        for (auto it = re.globalMatch(s.cikti); it.hasNext();) {
            const auto m = it.next();
            const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
            QString metin = m.captured(5);
            metin.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            sonuc.push_back({metin, QRectF(a, b)});
        }
        return sonuc;
    }

    QString yaziTipleri() const {
        const AracSonucu s = aracCalistir(QStringLiteral("pdffonts"), {yol_});
        EXPECT_EQ(s.kod, 0) << s.hata.toStdString();
        return s.cikti;
    }
    AracSonucu qpdfDenetimi() const { return aracCalistir(QStringLiteral("qpdf"), {QStringLiteral("--check"), yol_}); }

    // One page rendered at `dpi` (at 72 dpi one pixel is one point).
    QImage goruntu(int sayfa, int dpi) const {
        const QString kok = klasor_.filePath(QStringLiteral("sayfa%1").arg(sayfa));
        const AracSonucu s = aracCalistir(QStringLiteral("pdftoppm"),
                                          {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                           QStringLiteral("-f"), QString::number(sayfa), QStringLiteral("-l"),
                                           QString::number(sayfa), QStringLiteral("-singlefile"), yol_, kok});
        EXPECT_EQ(s.kod, 0) << s.hata.toStdString();
        return QImage(kok + QStringLiteral(".png"));
    }

private:
    QTemporaryDir klasor_;
    QString yol_;
};
