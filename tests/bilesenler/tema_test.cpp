/*
 * Checks the theme layer against the live QApplication: how a stored mode string is parsed, that
 * both colour sets fill every name in the style sheet, that bundled fonts register, and that a
 * change of mode or desktop brightness repaints the palette, the style sheet and painted widgets
 * at once. Each test builds its own Tema on qApp and owns it through a unique_ptr, so it is gone
 * before the next test starts. The desktop's brightness is injected as a callback, so a test can
 * flip it by changing a local bool.
 */
#include "bilesenler/tema.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "bilesenler/vardiya_kutusu.h"
#include "veri/ayarlar.h"

class TemaTesti : public QObject {
    Q_OBJECT

    QColor pencereRengi() const { return QApplication::palette().color(QPalette::Window); }

    // The colour a painted shift box shows in its middle-left (background, no text there).
    static QColor kutuZemini() {
        VardiyaKutusu kutu(VardiyaTuru::sabah, QString(), 30, 28);
        const QImage resim = kutu.grab().toImage();
        return resim.pixelColor(resim.width() / 2, resim.height() / 2);
    }

private slots:
    void ayarDegerleri_data() {
        QTest::addColumn<QString>("ayar");
        QTest::addColumn<bool>("var");
        QTest::addColumn<int>("mod");
        QTest::newRow("acik") << "acik" << true << int(TemaModu::acik);
        QTest::newRow("koyu") << "koyu" << true << int(TemaModu::koyu);
        QTest::newRow("sistem") << "sistem" << true << int(TemaModu::sistem);
        // Parsing is case sensitive: "Koyu" is not "koyu", so it falls back to following the
        // system, as does no stored value at all.
        QTest::newRow("unknown value follows the system") << "Koyu" << true << int(TemaModu::sistem);
        QTest::newRow("no setting follows the system") << "" << false << int(TemaModu::sistem);
    }
    void ayarDegerleri() {
        QFETCH(QString, ayar);
        QFETCH(bool, var);
        QFETCH(int, mod);
        const TemaModu m = temaModuCoz(var ? std::optional<QString>(ayar) : std::nullopt);
        QCOMPARE(int(m), mod);
        // Rows whose text differs from what temaAyari writes back for the parsed mode, such as
        // "Koyu", skip the round trip.
        if (var && ayar == temaAyari(m)) QCOMPARE(temaModuCoz(temaAyari(m)), m);
    }

    void stilSayfasindaEksikRenkYok() {
        // A colour name without a value would leave "@..." in the sheet and silently
        // drop the rule.
        for (const Renkler* r : {&acikRenkler(), &koyuRenkler()}) {
            const QString s = temaStilSayfasi(*r);
            // On failure the message shows up to 40 characters from the first '@', enough to name
            // the colour left unresolved.
            QVERIFY2(!s.contains(QLatin1Char('@')), qPrintable(s.mid(s.indexOf(QLatin1Char('@')), 40)));
        }
    }

    void yazilarKaynaktanYuklenir() {
        yazilariYukle();
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/Inter-Regular.otf")));
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/texgyreheros-bold.otf")));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("TeX Gyre Heros")));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Inter")));
    }

    void modDegisinceRenklerHemenDegisir() {
        bool sistemKoyu = false;
        auto* tema = new Tema(*qApp, TemaModu::acik, [&sistemKoyu] { return sistemKoyu; });
        std::unique_ptr<Tema> sahip(tema);
        QStringList yazilan;
        // A recording lambda in ayarYaz keeps writes out of real settings and shows each stored
        // mode string in order.
        tema->ayarYaz = [&yazilan](const QString& d) { yazilan << d; };
        QSignalSpy parlaklik(tema, &Tema::parlaklikDegisti);

        QCOMPARE(pencereRengi(), acikRenkler().pencere);
        QCOMPARE(kutuZemini(), acikRenkler().sabahZemini);

        tema->setModu(TemaModu::koyu);
        QCOMPARE(pencereRengi(), koyuRenkler().pencere);
        QVERIFY(renkler().koyu);
        QCOMPARE(kutuZemini(), koyuRenkler().sabahZemini);
        QVERIFY(qApp->styleSheet().contains(koyuRenkler().yuzey.name()));

        // Following a light system brings the light colours back.
        tema->setModu(TemaModu::sistem);
        QCOMPARE(pencereRengi(), acikRenkler().pencere);
        // Two real changes, acik to koyu and koyu to a light sistem, give two writes and two
        // brightness signals.
        QCOMPARE(yazilan, QStringList({"koyu", "sistem"}));
        QCOMPARE(parlaklik.count(), 2);

        // Choosing the mode already in force writes nothing and repaints nothing.
        tema->setModu(TemaModu::sistem);
        QCOMPARE(yazilan.size(), 2);
        QCOMPARE(parlaklik.count(), 2);
    }

    void gecisOrtusuKalmaz() {
        // The old look fades out over a visible window and must not stay on top of it.
        std::unique_ptr<Tema> tema(new Tema(*qApp, TemaModu::acik, [] { return false; }));
        QWidget pencere;
        pencere.resize(300, 200);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        tema->setModu(TemaModu::koyu);
        QWidget* ortu = pencere.findChild<QWidget*>(QStringLiteral("temaGecisi"));
        QVERIFY(ortu);
        QCOMPARE(ortu->geometry(), pencere.rect());
        // The overlay covers exactly pencere.rect() at first and must remove itself within 2000
        // ms, or the new colours would stay hidden.
        QTRY_VERIFY_WITH_TIMEOUT(!pencere.findChild<QWidget*>(QStringLiteral("temaGecisi")), 2000);
    }

    void sistemDegisinceYalnizcaSistemModundaIzler() {
        bool sistemKoyu = false;
        std::unique_ptr<Tema> tema(new Tema(*qApp, TemaModu::sistem, [&sistemKoyu] { return sistemKoyu; }));
        QVERIFY(!tema->koyu());

        sistemKoyu = true;
        tema->sistemiYenidenOku();
        QVERIFY(tema->koyu());
        QCOMPARE(pencereRengi(), koyuRenkler().pencere);

        // A chosen light theme stays light whatever the desktop does.
        tema->setModu(TemaModu::acik);
        sistemKoyu = false;
        // In acik mode neither reread may change the look, whatever the callback returns.
        tema->sistemiYenidenOku();
        sistemKoyu = true;
        tema->sistemiYenidenOku();
        QVERIFY(!tema->koyu());
        QCOMPARE(pencereRengi(), acikRenkler().pencere);

        // Back to following: the desktop is dark by now.
        tema->setModu(TemaModu::sistem);
        // Returning to sistem must take up the dark desktop without another sistemiYenidenOku
        // call.
        QVERIFY(tema->koyu());
    }

    void platformunTemaDegisikligiYenidenOkutur() {
        int okuma = 0;
        // The callback counts its calls and reports dark from the second on; the constructor's own
        // read makes the count 1.
        std::unique_ptr<Tema> tema(new Tema(*qApp, TemaModu::sistem, [&okuma] {
            ++okuma;
            return okuma > 1;
        }));
        QCOMPARE(okuma, 1);
        QWidget pencere;
        QEvent olay(QEvent::ThemeChange);
        QApplication::sendEvent(&pencere, &olay);
        QApplication::sendEvent(&pencere, &olay);
        // Two ThemeChange events sent back to back must cause only one further read, which returns
        // dark; QTRY_COMPARE runs the event loop until it happens.
        QTRY_COMPARE(okuma, 2);  // one read for the burst
        QVERIFY(tema->koyu());
    }

    void odakHalkasiGorunur_data() {
        QTest::addColumn<bool>("koyu");
        QTest::addColumn<QString>("sinif");
        QTest::addColumn<QString>("tur");
        // Two modes times six button kinds give twelve rows; an empty tur means a plain
        // QPushButton.
        for (const bool koyu : {false, true})
            for (const auto& [sinif, tur] : {std::pair{"QPushButton", ""}, {"QPushButton", "birincil"},
                                             {"QPushButton", "vurgu"}, {"QPushButton", "tehlike"},
                                             {"QPushButton", "metin"}, {"QToolButton", "simge"}})
                QTest::addRow("%s %s %s", koyu ? "koyu" : "acik", sinif, tur) << koyu << sinif << tur;
    }
    void odakHalkasiGorunur() {
        // Keyboard users must see which button Enter presses: every kind of button draws
        // its edge differently when it has the focus.
        QFETCH(bool, koyu);
        QFETCH(QString, sinif);
        QFETCH(QString, tur);
        std::unique_ptr<Tema> tema(new Tema(*qApp, koyu ? TemaModu::koyu : TemaModu::acik, [] { return false; }));
        QWidget pencere;
        auto* duzen = new QHBoxLayout(&pencere);
        // Another button holds the focus first, so the first grab shows the unfocused look and the
        // Tab switch changes only the focus state.
        auto* once = new QPushButton(QStringLiteral("Önce"), &pencere);
        QAbstractButton* dugme = nullptr;
        if (sinif == QLatin1String("QToolButton")) dugme = new QToolButton(&pencere);
        else dugme = new QPushButton(&pencere);
        dugme->setText(QStringLiteral("Ayı dağıt"));
        dugme->setFocusPolicy(Qt::StrongFocus);
        // The tur dynamic property is set only when given, so the plain row leaves it unset.
        if (!tur.isEmpty()) dugme->setProperty("tur", tur);
        duzen->addWidget(once);
        duzen->addWidget(dugme);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        once->setFocus();
        QTRY_VERIFY(once->hasFocus());
        const QImage odaksiz = dugme->grab().toImage();
        dugme->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(dugme->hasFocus());
        const QImage odakli = dugme->grab().toImage();
        QCOMPARE(odakli.size(), odaksiz.size());
        // The edge: the pixels along the middle of the left border.
        int farkli = 0;
        // Scans x 0 to 2 over the middle third of the height; for a 30-pixel-high grab that is
        // rows 10 to 19, 30 pixels in all, and one differing pixel passes.
        for (int x = 0; x < 3; ++x)
            for (int y = odakli.height() / 3; y < 2 * odakli.height() / 3; ++y)
                farkli += odakli.pixelColor(x, y) != odaksiz.pixelColor(x, y);
        QVERIFY2(farkli > 0, "the focused button looks the same as the unfocused one");
    }

    void ayarlardanOkunurVeAyarlaraYazilir() {
        BellekAyarlari ayarlar;
        ayarlar.yaz(ayar::tema, QStringLiteral("koyu"));
        // ayarlardanTemaKur reads ayar::tema from the in-memory settings, so "koyu" must give a
        // dark Tema in koyu mode.
        std::unique_ptr<Tema> tema(ayarlardanTemaKur(*qApp, ayarlar));
        QCOMPARE(tema->modu(), TemaModu::koyu);
        QVERIFY(tema->koyu());
        // Tema::etkin() must point at this instance while it lives and be null once tema.reset()
        // destroys it.
        QCOMPARE(Tema::etkin(), tema.get());
        tema->setModu(TemaModu::acik);
        // setModu writes the new mode back through the same settings object it was built from.
        QCOMPARE(ayarlar.oku(ayar::tema), std::optional<QString>(QStringLiteral("acik")));
        tema.reset();
        QCOMPARE(Tema::etkin(), nullptr);
    }
};

QTEST_MAIN(TemaTesti)
#include "tema_test.moc"
