// The save routine and the folder checks: names, endings, replacing a file only after the
// question, and failures told as sentences without leaving a part of a file behind.

#include "bilesenler/dosyalar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "bilesenler/mesaj_cubugu.h"
#include "bilesenler/pencere.h"

namespace {

QByteArray oku(const QString& yol) {
    QFile f(yol);
    // A file that cannot be opened reads as empty, so the comparison fails and the test does not
    // stop early.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void yaz(const QString& yol, const QByteArray& bayt) {
    QFile f(yol);
    // QVERIFY returns from this void helper on failure, so the calling test goes on without the
    // file.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bayt);
}

// Presses the button labelled `yazi` in the next modal window.
void acilincaBas(const QString& yazi, QString* baslik) {
    // Polls every 5 ms for a visible modal Pencere, records its title and presses the matching
    // button, then stops and deletes itself. It is armed before the save call, so it is already
    // running when a question window opens during that call.
    auto* zaman = new QTimer;
    zaman->setInterval(5);
    QObject::connect(zaman, &QTimer::timeout, zaman, [zaman, yazi, baslik] {
        auto* p = qobject_cast<Pencere*>(QApplication::activeModalWidget());
        // Other modal widgets and a window not yet shown are ignored, and polling continues.
        if (!p || !p->isVisible()) return;
        zaman->stop();
        zaman->deleteLater();
        *baslik = p->baslik();
        for (QPushButton* d : p->findChildren<QPushButton*>())
            if (d->text() == yazi) d->click();
    });
    zaman->start();
}

QString mesaj(QWidget* w) {
    MesajCubugu* c = MesajCubugu::gorunen(w);
    // Gives an empty string when no bar is visible, so the comparison shows the expected message
    // against nothing.
    return c ? c->metin() : QString();
}

// Points the save dialog at a fixed answer for one test.
class KayitYeri {
public:
    explicit KayitYeri(std::optional<QString>* cevap) : eski_(kayitYeri()) {
        // The lambda reads *cevap on each call, so changing cevap later in a test changes the next
        // answer; the destructor puts the previous selector back.
        kayitYeri() = [cevap](const QString&, const QString&, const QString&) { return *cevap; };
    }
    ~KayitYeri() { kayitYeri() = eski_; }

private:
    KayitYeriSecici eski_;
};

}  // namespace

class DosyalarTesti : public QObject {
    Q_OBJECT
private slots:
    void dosyaAdlari_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("plain") << "Mart 2026 nokta çizelgeleri" << "Mart 2026 nokta çizelgeleri.pdf";
        // Each forbidden character becomes "-", the ends are trimmed, non-ASCII letters stay, and
        // the given ending is appended.
        QTest::newRow("every forbidden sign") << "a\\b/c:d*e?f\"g<h>i|j" << "a-b-c-d-e-f-g-h-i-j.pdf";
        QTest::newRow("blanks at both ends") << "  Ali Kaya - Mart 2026 " << "Ali Kaya - Mart 2026.pdf";
        QTest::newRow("Turkish letters stay") << "Şule Ağırbaş" << "Şule Ağırbaş.pdf";
    }
    void dosyaAdlari() {
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        QCOMPARE(dosyaAdiYap(ad, QStringLiteral("pdf")), beklenen);
    }

    // The dialog asked about the name it gave; the ending added afterwards may hit another
    // file, which is replaced only after its own question.
    void eklenenUzantiIcinSorar() {
        QTemporaryDir klasor;
        QWidget pencere;
        pencere.resize(700, 500);
        pencere.show();
        const QString hedef = klasor.filePath(QStringLiteral("cizelge.pdf"));
        yaz(hedef, "eski");
        // The dialog answers without ".pdf"; adding the ending lands on the existing file that
        // holds "eski".
        std::optional<QString> cevap = klasor.filePath(QStringLiteral("cizelge"));
        KayitYeri yer(&cevap);

        QString baslik;
        // Declining returns false and leaves the old content unchanged; the title shows which
        // question was asked.
        acilincaBas(QStringLiteral("Vazgeç"), &baslik);
        QVERIFY(!dosyayaKaydet(&pencere, "yeni", QStringLiteral("x.pdf"), QStringLiteral("PDF dosyası"),
                               QStringLiteral("pdf")));
        QCOMPARE(baslik, QStringLiteral("Dosya zaten var"));
        QCOMPARE(oku(hedef), QByteArray("eski"));

        acilincaBas(QStringLiteral("Üzerine yaz"), &baslik);
        QVERIFY(dosyayaKaydet(&pencere, "yeni", QStringLiteral("x.pdf"), QStringLiteral("PDF dosyası"),
                              QStringLiteral("pdf")));
        QCOMPARE(oku(hedef), QByteArray("yeni"));

        // A path the dialog gave with its ending is written without a second question.
        cevap = hedef;
        QVERIFY(dosyayaKaydet(&pencere, "son", QStringLiteral("x.pdf"), QStringLiteral("PDF dosyası"),
                              QStringLiteral("pdf")));
        QCOMPARE(oku(hedef), QByteArray("son"));
        // Only the target is left, so none of the three saves left a second file behind.
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files), QStringList{QStringLiteral("cizelge.pdf")});
    }

    void yazmaHatalari_data() {
        QTest::addColumn<QString>("altYol");
        QTest::addColumn<QString>("neden");
        QTest::newRow("missing folder") << "yok/dosya.xlsx" << "klasör bulunamadı";
        // A plain file standing where a folder should be is reported the same way as a missing
        // folder.
        QTest::newRow("a file where the folder should be") << "duz.txt/dosya.xlsx" << "klasör bulunamadı";
        QTest::newRow("a folder with the file's name") << "klasor.xlsx" << "aynı adlı bir klasör var";
    }
    void yazmaHatalari() {
        QFETCH(QString, altYol);
        QFETCH(QString, neden);
        QTemporaryDir klasor;
        // Both fixtures are made for every row, and the listing afterwards must show exactly these
        // two.
        yaz(klasor.filePath(QStringLiteral("duz.txt")), "x");
        QVERIFY(QDir(klasor.path()).mkdir(QStringLiteral("klasor.xlsx")));
        QWidget pencere;
        pencere.resize(700, 500);
        pencere.show();
        std::optional<QString> cevap = klasor.filePath(altYol);
        KayitYeri yer(&cevap);
        QVERIFY(!dosyayaKaydet(&pencere, "icerik", QStringLiteral("a.xlsx"), QStringLiteral("Excel dosyası"),
                               QStringLiteral("xlsx")));
        QCOMPARE(mesaj(&pencere),
                 QStringLiteral("Kaydedilemedi: %1 (%2)").arg(neden, QFileInfo(*cevap).fileName()));
        // Nothing but what the test made: no part of the file and no ".yeni" beside it.
        QCOMPARE(QDir(klasor.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("duz.txt"), QStringLiteral("klasor.xlsx")}));
    }

    void klasorDenetimi() {
        QTemporaryDir klasor;
        QCOMPARE(klasorYazilamaz(klasor.path()), std::nullopt);
        // The writability check leaves nothing behind in the folder it tests.
        QCOMPARE(QDir(klasor.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{});
        const QString yok = klasor.filePath(QStringLiteral("yok"));
        QCOMPARE(klasorYazilamaz(yok), std::optional<QString>(QStringLiteral("Klasör bulunamadı: %1").arg(yok)));
        const QString dosya = klasor.filePath(QStringLiteral("dosya"));
        yaz(dosya, "x");
        // An existing path that is a file gets its own sentence, not "not found".
        QCOMPARE(klasorYazilamaz(dosya), std::optional<QString>(QStringLiteral("Bu bir klasör değil: %1").arg(dosya)));
    }
};

QTEST_MAIN(DosyalarTesti)
#include "dosyalar_test.moc"
