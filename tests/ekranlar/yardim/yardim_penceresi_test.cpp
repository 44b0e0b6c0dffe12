// The help window: copying the support address, the manual update check with its three
// kinds of answer, the font licences it shows, and the bottom bar's "Yardım" opening it.

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/lisanslar.h"
#include "ekranlar/kabuk/alt_cubuk.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/yardim/yardim_penceresi.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/ortak/yerel_http_sunucusu.h"
#include "veri/guncelleme.h"

namespace {

// The window the help opens over, and the help window asking `adres` for updates.
struct Sahne {
    // Parent the help window opens over; a reply that arrives after the help window is gone is
    // shown here, as kapandiktanSonraGelenCevapAnaPencerede checks.
    QWidget ana;
    // The help window gets a pointer to this (see s.durum below). It stays valid because each test
    // declares the window's unique_ptr after its Sahne, so the window is destroyed first.
    GuncellemeDurumu durum;

    Sahne() {
        ana.resize(1000, 700);
        ana.show();
    }
    // The default address is only for tests that never press the check button;
    // elleGuncellemeDenetimi passes the local server's address instead.
    std::unique_ptr<YardimPenceresi> yardim(const QUrl& adres = QUrl(QStringLiteral("http://127.0.0.1:9/"))) {
        GuncellemeSecenekleri s;
        s.adres = adres;
        // Allows the plain-http loopback address that YerelSunucu serves on.
        s.yerelHttpIzni = true;
        // Well inside the time QTRY_COMPARE keeps polling, so a reply or a time-out is seen before
        // the test gives up.
        s.yanitSuresi = std::chrono::milliseconds(1500);
        s.durum = &durum;
        // Returned as a unique_ptr so the caller decides how long the window lives; a discarded
        // temporary closes it at the end of that statement.
        auto p = std::make_unique<YardimPenceresi>(&ana, s);
        p->show();
        return p;
    }
};

}  // namespace

class YardimPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void destekAdresiKopyalanir() {
        Sahne s;
        auto p = s.yardim();
        QCOMPARE(p->width(), 620);
        QVERIFY(destekAdresi().contains(QLatin1Char('@')));
        QCOMPARE(p->adresYazisi()->text(), destekAdresi());
        QCOMPARE(p->kopyalaDugmesi()->objectName(), QStringLiteral("destek-kopyala"));

        // Seeding the clipboard with other text proves the click wrote the address, rather than
        // the address already being there.
        QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
        p->kopyalaDugmesi()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), destekAdresi());
        QCOMPARE(gorunenMesaj(p.get()), QStringLiteral("E-posta adresi kopyalandı."));
    }

    void konularLinuxtaDogruKisayoluSoyler() {
        const QList<YardimKonusu>& k = yardimKonulari();
        QCOMPARE(k.size(), 8);
        QCOMPARE(k[5].baslik, QStringLiteral("Geri almak"));
        QVERIFY(k[5].metin.contains(QStringLiteral("Ctrl+Z")));
        for (const YardimKonusu& konu : k) {
            // QVERIFY2 puts the failing topic's title in the failure message.
            QVERIFY2(!konu.metin.contains(QStringLiteral("Cmd")) && !konu.metin.contains(QStringLiteral("Mac")),
                     qPrintable(konu.baslik));
        }
    }

    // Judging by the messages, the running version is 1.1.0. "1.3.0" is newer and leaves an offer.
    // An equal "1.1.0" reports up to date with no offer. A 404 reports the status code in
    // parentheses.
    void elleGuncellemeDenetimi_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("teklifVar");
        QTest::newRow("yeni") << QByteArray("{\"linux\":{\"surum\":\"1.3.0\",\"indir\":\"https://ornek.test/b.deb\"}}")
                              << 200 << QStringLiteral("Yeni sürüm var: Belvan 1.3.0. Ana ekranın üstündeki "
                                                       "şeritten kurabilirsiniz.")
                              << true;
        QTest::newRow("guncel") << QByteArray("{\"linux\":{\"surum\":\"1.1.0\",\"indir\":\"https://ornek.test/b.deb\"}}")
                                << 200 << QStringLiteral("Programınız güncel (sürüm 1.1.0).") << false;
        QTest::newRow("404") << QByteArray("yok") << 404 << QStringLiteral("Güncelleme bilgisi alınamadı (404).")
                             << false;
    }

    void elleGuncellemeDenetimi() {
        QFETCH(QByteArray, govde);
        QFETCH(int, kod);
        QFETCH(QString, mesaj);
        QFETCH(bool, teklifVar);
        // The server answers only this path, with this row's status and body, and counts the
        // requests it gets.
        YerelSunucu sunucu({{QStringLiteral("/belvan/surum"), {kod, govde}}});
        QVERIFY(sunucu.dinliyor());
        Sahne s;
        auto p = s.yardim(sunucu.adres(QStringLiteral("/belvan/surum")));
        QCOMPARE(p->denetleDugmesi()->objectName(), QStringLiteral("guncelleme-denetle"));
        p->denetleDugmesi()->click();
        // One check at a time from this window.
        QVERIFY(!p->denetleDugmesi()->isEnabled());
        // QTRY_COMPARE spins the event loop until the reply has been handled and its message
        // shown.
        QTRY_COMPARE(gorunenMesaj(p.get()), mesaj);
        QVERIFY(p->denetleDugmesi()->isEnabled());
        // Only the newer-version row leaves an offer in the shared durum, where the main screen
        // can pick it up.
        QCOMPARE(s.durum.teklif().has_value(), teklifVar);
        // One click sends exactly one request.
        QCOMPARE(sunucu.istekSayisi(), 1);
    }

    void kapandiktanSonraGelenCevapAnaPencerede() {
        YerelSunucu sunucu({{QStringLiteral("/s"), {200, "{\"linux\":{\"surum\":\"1.0.0\"}}"}}});
        QVERIFY(sunucu.dinliyor());
        Sahne s;
        // The temporary window is destroyed right after the click, while the request is still in
        // flight.
        s.yardim(sunucu.adres(QStringLiteral("/s")))->denetleDugmesi()->click();  // and closed at once
        // The server says 1.0.0, older than the running 1.1.0. That still counts as up to date,
        // and the message gives the program's own version, not the server's.
        QTRY_COMPARE(gorunenMesaj(&s.ana), QStringLiteral("Programınız güncel (sürüm 1.1.0)."));
    }

    void yaziTipiLisanslariGosterilir() {
        yaziTipiLisanslariniKaydet();
        yaziTipiLisanslariniKaydet();  // start-up may run twice in tests; the list stays the same
        QCOMPARE(lisanslar().size(), 2);
        Sahne s;
        auto p = s.yardim();
        QStringList sekmeler;
        QStringList metinler;
        // The callback runs on the licence window once it opens. It reads every tab and then
        // presses Kapat. acildi tells whether the callback ran at all.
        PencereBekleyici bekle([&](QWidget* w) {
            auto* t = w->findChild<QTabWidget*>();
            QVERIFY(t);
            for (int i = 0; i < t->count(); ++i) {
                sekmeler << t->tabText(i);
                // Each tab page must be a QPlainTextEdit; otherwise qobject_cast yields null here.
                metinler << qobject_cast<QPlainTextEdit*>(t->widget(i))->toPlainText();
            }
            dugmeBul(w, QStringLiteral("Kapat"))->click();
        });
        p->lisanslarDugmesi()->click();
        QVERIFY(bekle.acildi);
        // One tab per registered licence, in registration order.
        QCOMPARE(sekmeler, (QStringList{QStringLiteral("Inter"), QStringLiteral("TeX Gyre Heros")}));
        // The texts themselves, read from the program's resources.
        QVERIFY(metinler[0].contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
        QVERIFY(metinler[0].contains(QStringLiteral("The Inter Project Authors")));
        QVERIFY(metinler[1].contains(QStringLiteral("GUST Font License")));
    }

    void altCubuktakiYardimAcar() {
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        // The button is looked up by object name inside the bottom bar only.
        auto* yardim = ekran.altCubuk()->findChild<QToolButton*>(QStringLiteral("yardim"));
        QVERIFY(yardim);
        QVERIFY(yardim->isVisible());
        QString baslik;
        PencereBekleyici bekle([&](QWidget* w) {
            baslik = w->windowTitle();
            dugmeBul(w, QStringLiteral("Kapat"))->click();
        });
        yardim->click();
        QVERIFY(bekle.acildi);
        // The window that opens is the help window, known by its title.
        QCOMPARE(baslik, QStringLiteral("Yardım"));
    }
};

QTEST_MAIN(YardimPenceresiTesti)
#include "yardim_penceresi_test.moc"
