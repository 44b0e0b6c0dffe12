// Workplace files from outside the window: the command line's file and those a later start
// hands over load like "Dosyadan yükle", with its messages for a bad file, one at a time
// and never under an open dialog.

#include <QDir>
#include <QFile>
#include <QtTest>

#include "ekranlar/kabuk/ana_ekran.h"
#include "host/disaridan_acma.h"
#include "motor/dosya.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

// Returns the full path, or an empty string when the file cannot be opened for writing.
QString yaz(const QTemporaryDir& klasor, const QString& ad, const QByteArray& bayt) {
    const QString yol = klasor.filePath(ad);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(bayt);
    return yol;
}

// The main screen over a throwaway data folder, with files coming in from outside.
struct Sahne {
    KabukOrtami o;
    // Declared after the environment and before the opener, since each is built over the one above
    // it.
    AnaEkran ekran{*o.uygulama, o.saat.saat()};
    DisaridanAcma acma{&ekran, &ekran, *o.uygulama};
    QTemporaryDir klasor;

    Sahne() {
        ekran.resize(1300, 800);
        ekran.show();
    }
    QString isletmeDosyasi(const std::string& ad) const {
        // The leading :: reaches the free function the member's own name hides.
        return yaz(klasor, QString::fromStdString(ad) + QStringLiteral(".belvan"),
                   QByteArray::fromStdString(::isletmeDosyasi(o.yeni(ad))));
    }
};

}  // namespace

class DisaridanAcmaTesti : public QObject {
    Q_OBJECT
private slots:
    // Relative names resolve against the working directory, ".." is folded away, options are
    // skipped and the first file wins, file URLs are percent-decoded, and a URL with a host gives
    // no file.
    void komutSatirindakiDosya_data() {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<QString>("beklenen");  // empty: none
        const QString cwd = QDir::currentPath();
        QTest::newRow("yok") << QStringList{"belvan"} << QString();
        QTest::newRow("göreli") << QStringList{"belvan", "Ege Tekstil.belvan"} << cwd + "/Ege Tekstil.belvan";
        QTest::newRow("mutlak") << QStringList{"belvan", "/ev/a/../b/x.belvan"} << QStringLiteral("/ev/b/x.belvan");
        QTest::newRow("seçenek atlanır") << QStringList{"belvan", "--bir-secenek", "/t/y.belvan", "/t/z.belvan"}
                                           << QStringLiteral("/t/y.belvan");
        QTest::newRow("dosya adresi") << QStringList{"belvan", "file:///t/%C3%A7alisma%20plani.belvan"}
                                      << QStringLiteral("/t/çalisma plani.belvan");
        QTest::newRow("uzak adres atlanır") << QStringList{"belvan", "file://sunucu/t/a.belvan"} << QString();
    }

    void komutSatirindakiDosya() {
        QFETCH(QStringList, argumanlar);
        QFETCH(QString, beklenen);
        const std::optional<QString> dosya = ::komutSatirindakiDosya(argumanlar);
        // No file and an empty expectation compare equal through value_or.
        QCOMPARE(dosya.value_or(QString()), beklenen);
    }

    void iyiVeBozukDosyalar() {
        Sahne s;
        struct Durum {
            QString ad;
            QByteArray bayt;
            QString mesaj;
        };
        Isletme bozuk = s.o.yeni("Bozuk");
        std::string bozukMetin = isletmeDosyasi(bozuk);
        // A valid envelope whose shift lacks its identifier.
        bozukMetin.replace(bozukMetin.find("\"id\": \"" + bozuk.vardiyalar.front().id + "\""),
                           8 + bozuk.vardiyalar.front().id.size(), "\"idx\": \"v\"");
        const Durum durumlar[] = {
            {"tablo.xlsx", QByteArray("PK\x03\x04\xff\xfe", 6), QString::fromUtf8(belvanDosyasiDegil)},
            {"baska.json", "{\"baska\": 1}", QString::fromUtf8(belvanDosyasiDegil)},
            {"bozuk.belvan", QByteArray::fromStdString(bozukMetin), QString::fromUtf8(dosyaBozuk)},
        };
        for (const Durum& d : durumlar) {
            s.acma.iste(yaz(s.klasor, d.ad, d.bayt));
            // QTRY_ polls, because the message may appear only after iste returns.
            QTRY_COMPARE(gorunenMesaj(&s.ekran), d.mesaj);
            QCOMPARE(s.o.uygulama->isletmeler().size(), 0u);
        }
        const QString olmayan = s.klasor.filePath(QStringLiteral("olmayan.belvan"));
        s.acma.iste(olmayan);
        // A missing file gets its own message carrying the full path.
        QTRY_COMPARE(gorunenMesaj(&s.ekran), QStringLiteral("Dosya bulunamadı: ") + olmayan);

        s.acma.iste(s.isletmeDosyasi("Ege Tekstil"));
        QTRY_COMPARE(gorunenMesaj(&s.ekran), QStringLiteral("\"Ege Tekstil\" yüklendi."));
        QCOMPARE(s.o.uygulama->isletmeler().size(), 1u);
        QCOMPARE(s.o.durum().isletme().ad, std::string("Ege Tekstil"));
    }

    void acikPencereKapanincaYuklenir() {
        Sahne s;
        const QString a = s.isletmeDosyasi("A");
        const QString b = s.isletmeDosyasi("B");

        // A dialog the user has open (here a question of the program) comes first.
        Pencere soru(&s.ekran, QStringLiteral("Bir soru"));
        soru.dugmeEkle(QStringLiteral("Vazgeç"), Pencere::DugmeTuru::vazgec);
        // 99 makes the compare fail if the 600 ms timer never ran.
        std::size_t soruAcikkenYuklenen = 99;
        QTimer::singleShot(0, [&] {
            s.acma.iste(a);
            s.acma.iste(b);
        });
        QTimer::singleShot(600, [&] {
            soruAcikkenYuklenen = s.o.uygulama->isletmeler().size();
            soru.reject();
        });
        // exec() runs a nested loop, so both timers fire while the question is open.
        soru.exec();
        QCOMPARE(soruAcikkenYuklenen, 0u);
        // Both requests were held, not dropped, and load once the question closes.
        QTRY_COMPARE(s.o.uygulama->isletmeler().size(), 2u);
        QCOMPARE(s.acma.bekleyenSayisi(), 0);
        // In the order they came; the last one is open.
        QCOMPARE(s.o.durum().isletme().ad, std::string("B"));
    }

    void pencereOneGelir() {
        QWidget pencere;
        pencere.resize(400, 300);
        pencere.showMinimized();
        QVERIFY(pencere.isMinimized());
        KabukOrtami o;
        DisaridanAcma acma(&pencere, &pencere, *o.uygulama);
        // An empty path loads nothing; it only restores the minimised window and leaves nothing
        // pending.
        acma.iste(QString());
        QVERIFY(!pencere.isMinimized());
        QVERIFY(pencere.isVisible());
        QCOMPARE(acma.bekleyenSayisi(), 0);
    }
};

QTEST_MAIN(DisaridanAcmaTesti)
#include "disaridan_acma_test.moc"
