/*
 * Checks the main window's size and close rules: pencereCercevesi turns a screen's usable
 * rectangle into the window's starting frame, AnaPencere keeps its title and a minimum size, and
 * close() goes through only when cikisIstegi answers true. The frame cases are table-driven and
 * compared field by field.
 */
#include "host/ana_pencere.h"
#include "host/pencere_boyutu.h"

#include <QtTest>

class PencereBoyutuTesti : public QObject {
    Q_OBJECT
private slots:
    void cerceve_data() {
        QTest::addColumn<QRectF>("ekran");
        QTest::addColumn<QRectF>("beklenen");
        // A large screen hits the caps; a small one takes 92 %, centred in the usable area.
        QTest::newRow("2560x1440") << QRectF(0, 0, 2560, 1440) << QRectF(600, 280, 1360, 880);
        // 1280 × 0.92 = 1177.6 at (1280-1177.6)/2 = 51.2; 775 × 0.92 = 713 at (775-713)/2 = 31.
        QTest::newRow("1280x800, menu bar off") << QRectF(0, 0, 1280, 775)
                                                << QRectF(51.2, 31, 1177.6, 713);
        // An empty screen gives 92 % of 1440x900 centred: 1324.8x828 at 57.6, 36.
        QTest::newRow("no screen") << QRectF() << QRectF(57.6, 36, 1324.8, 828);
        // Same size as the 1280x775 row, shifted by the screen's origin 1920, 25.
        QTest::newRow("offset screen") << QRectF(1920, 25, 1280, 775)
                                       << QRectF(1971.2, 56, 1177.6, 713);
    }
    void cerceve() {
        QFETCH(QRectF, ekran);
        QFETCH(QRectF, beklenen);
        const QRectF sonuc = pencereCercevesi(ekran);
        QVERIFY2(qFuzzyCompare(sonuc.x(), beklenen.x()) && qFuzzyCompare(sonuc.y(), beklenen.y()) &&
                     qFuzzyCompare(sonuc.width(), beklenen.width()) &&
                     qFuzzyCompare(sonuc.height(), beklenen.height()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(sonuc.x()).arg(sonuc.y())
                                .arg(sonuc.width()).arg(sonuc.height())));
    }
    void enKucukBoyutVeBaslik() {
        AnaPencere pencere;
        QCOMPARE(pencere.windowTitle(), QStringLiteral("Belvan"));
        QCOMPARE(pencere.minimumSize(), QSize(980, 640));
        // The request below the minimum is clamped, not taken.
        pencere.resize(500, 300);
        QVERIFY(pencere.width() >= 980 && pencere.height() >= 640);
    }
    void kapatmaIstegiReddedilebilir() {
        AnaPencere pencere;
        int sorulan = 0;
        bool izin = false;
        pencere.cikisIstegi = [&] { ++sorulan; return izin; };
        pencere.show();
        QVERIFY(!pencere.close());
        QVERIFY(pencere.isVisible());
        izin = true;
        QVERIFY(pencere.close());
        // Asked once per close, the refused one and the accepted one.
        QCOMPARE(sorulan, 2);
    }
};

QTEST_MAIN(PencereBoyutuTesti)
#include "pencere_boyutu_test.moc"
