// The pickers and fields: search box, weekday picker, number stepper, month picker,
// person picker.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/arama_kutusu.h"
#include "bilesenler/ay_secici.h"
#include "bilesenler/gun_secici.h"
#include "bilesenler/kisi_secici.h"
#include "bilesenler/sayi_ayari.h"

// Registers std::set<int> with Qt's meta-type system, so it can be held in a QVariant.
Q_DECLARE_METATYPE(std::set<int>)

namespace {

// Each option is id, display name and a number that may be empty. When the number is set the list
// shows it in brackets after the name, as in "Ayşe Yılmaz (1024)".
const std::vector<KisiSecenegi> kisiler{
    {"a", "Ayşe Yılmaz", "1024"},
    {"b", "Şule Çelik", ""},
    {"c", "İsmail Işık", "77"},
    {"d", "Ömer Güneş", ""},
    {"e", "Ali Sulu", ""},
};

// Types text with any letters (QTest::keyClicks takes ASCII only).
void yaz(QWidget* hedef, const QString& metin) {
    // Every character is sent with Key_A as its key code and the real character as its text; the
    // field reads the text, so letters such as Ş or İ arrive as typed.
    for (const QChar c : metin) QTest::sendKeyEvent(QTest::Click, hedef, Qt::Key_A, QString(c), Qt::NoModifier);
}

}  // namespace

class SecimlerTesti : public QObject {
    Q_OBJECT
private slots:
    void aramaKutusu() {
        AramaKutusu kutu("Kişi adı ya da izin türüyle ara");
        // 420 is the default maximum width; a second constructor argument overrides it, as with
        // 300 below.
        QCOMPARE(kutu.maximumWidth(), 420);
        QCOMPARE(AramaKutusu("x", 300).maximumWidth(), 300);
        QCOMPARE(kutu.placeholderText(), QStringLiteral("Kişi adı ya da izin türüyle ara"));
        QSignalSpy degisti(&kutu, &AramaKutusu::aramaDegisti);
        QVERIFY(!kutu.temizle()->isVisible());
        QTest::keyClicks(&kutu, "ay");
        // Each typed character emits aramaDegisti once, so two keys give two signals.
        QCOMPARE(degisti.count(), 2);
        QVERIFY(kutu.temizle()->isVisible());
        QCOMPARE(kutu.temizle()->toolTip(), QStringLiteral("Aramayı temizle"));
        // The clear action empties the text, reports the empty search and hides itself again.
        kutu.temizle()->trigger();
        QCOMPARE(kutu.text(), QString());
        QCOMPARE(degisti.last().at(0).toString(), QString());
        QVERIFY(!kutu.temizle()->isVisible());
    }

    void gunSecici() {
        GunSecici secici({0, 2, 9});
        // Day 9 is outside 0–6 and is dropped. Days start on Monday, so 2 is "Çarşamba" and 6 is
        // "Paz".
        QCOMPARE(secici.secili(), std::set<int>({0, 2}));
        QCOMPARE(secici.gunDugmesi(6)->text(), QStringLiteral("Paz"));
        QCOMPARE(secici.gunDugmesi(2)->toolTip(), QStringLiteral("Çarşamba"));
        QVERIFY(secici.gunDugmesi(0)->isChecked() && !secici.gunDugmesi(1)->isChecked());

        std::vector<std::set<int>> bildirilen;
        connect(&secici, &GunSecici::degisti, this, [&](const std::set<int>& s) { bildirilen.push_back(s); });
        // Each click toggles one day and reports once: adding 1 gives {0,1,2}, and then removing 0
        // gives {1,2}. The two shortcut buttons after them replace the whole set with all seven
        // days and then with days 0–4.
        secici.gunDugmesi(1)->click();
        secici.gunDugmesi(0)->click();
        secici.herGun()->click();
        secici.haftaIci()->click();
        QCOMPARE(bildirilen.size(), std::size_t(4));
        QCOMPARE(bildirilen[0], std::set<int>({0, 1, 2}));
        QCOMPARE(bildirilen[1], std::set<int>({1, 2}));
        QCOMPARE(bildirilen[2], std::set<int>({0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(bildirilen[3], std::set<int>({0, 1, 2, 3, 4}));
        QVERIFY(!secici.gunDugmesi(5)->isChecked());

        // Showing a selection from outside reports nothing.
        secici.setSecili({});
        QCOMPARE(bildirilen.size(), std::size_t(4));
        QVERIFY(!secici.gunDugmesi(0)->isChecked());
    }

    void sayiAyariSinirlari_data() {
        QTest::addColumn<int>("deger");
        QTest::addColumn<int>("enAz");
        QTest::addColumn<int>("enCok");
        QTest::addColumn<int>("gorunen");
        QTest::addColumn<bool>("azalt");
        QTest::addColumn<bool>("artir");
        // Out-of-range values are clamped into [enAz, enCok]. A button is disabled at its own
        // limit, and both are disabled when the range holds a single value.
        QTest::newRow("at the smallest") << 1 << 1 << 60 << 1 << false << true;
        QTest::newRow("in between") << 5 << 1 << 60 << 5 << true << true;
        QTest::newRow("at the largest") << 99 << 0 << 99 << 99 << true << false;
        QTest::newRow("above: clamped") << 150 << 0 << 99 << 99 << true << false;
        QTest::newRow("below: clamped") << -3 << 0 << 6 << 0 << false << true;
        QTest::newRow("one value only") << 4 << 4 << 4 << 4 << false << false;
    }
    void sayiAyariSinirlari() {
        QFETCH(int, deger);
        QFETCH(int, enAz);
        QFETCH(int, enCok);
        QFETCH(int, gorunen);
        QFETCH(bool, azalt);
        QFETCH(bool, artir);
        SayiAyari ayar(deger, enAz, enCok, "Gün sayısı");
        QCOMPARE(ayar.deger(), gorunen);
        QCOMPARE(ayar.alan()->text(), QString::number(gorunen));
        QCOMPARE(ayar.azalt()->isEnabled(), azalt);
        QCOMPARE(ayar.artir()->isEnabled(), artir);
        QCOMPARE(ayar.accessibleName(), QStringLiteral("Gün sayısı"));
        QCOMPARE(ayar.azalt()->toolTip(), QStringLiteral("Azalt"));
        QCOMPARE(ayar.artir()->toolTip(), QStringLiteral("Artır"));
    }

    void sayiAyariBildirir() {
        SayiAyari ayar(1, 0, 3, "Haftalık en çok gün");
        QSignalSpy degisti(&ayar, &SayiAyari::degisti);
        // 1 → 2 → 3 disables artir at the maximum; azalt then goes back to 2, giving three reports
        // carrying 2, 3 and 2.
        ayar.artir()->click();
        ayar.artir()->click();
        QCOMPARE(ayar.deger(), 3);
        QVERIFY(!ayar.artir()->isEnabled());
        ayar.azalt()->click();
        QCOMPARE(degisti.count(), 3);
        QCOMPARE(degisti.at(0).at(0).toInt(), 2);
        QCOMPARE(degisti.at(2).at(0).toInt(), 2);

        // A typed value is kept within the range; typing the same value reports nothing.
        ayar.alan()->setText("40");
        // setText does not emit editingFinished, so it is emitted by hand to make the field apply
        // the typed text: 40 is clamped to 3 and the text rewritten.
        emit ayar.alan()->editingFinished();
        QCOMPARE(ayar.deger(), 3);
        QCOMPARE(ayar.alan()->text(), QStringLiteral("3"));
        QCOMPARE(degisti.last().at(0).toInt(), 3);
        const int once = degisti.count();
        ayar.alan()->setText("3");
        emit ayar.alan()->editingFinished();
        // The value was already 3, so nothing is reported.
        QCOMPARE(degisti.count(), once);
        ayar.alan()->setText("");
        emit ayar.alan()->editingFinished();
        // Empty text has no number; the field shows the kept value again and reports nothing.
        QCOMPARE(ayar.alan()->text(), QStringLiteral("3"));
        QCOMPARE(degisti.count(), once);

        // Narrowing the range pulls the value in without a report.
        ayar.setAralik(0, 2);
        // setAralik pulls 3 down to 2 without emitting degisti.
        QCOMPARE(ayar.deger(), 2);
        QCOMPARE(degisti.count(), once);
    }

    void aySeciciYilSonlari_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<int>("fark");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("yazi");
        // Months are "yyyy-MM" strings. Stepping past December or before January changes the year,
        // and kaydirildi carries the step, +1 or −1.
        QTest::newRow("December forward") << "2025-12" << 1 << "2026-01" << "Ocak 2026";
        QTest::newRow("January back") << "2025-01" << -1 << "2024-12" << "Aralık 2024";
        QTest::newRow("inside a year") << "2025-08" << -1 << "2025-07" << "Temmuz 2025";
    }
    void aySeciciYilSonlari() {
        QFETCH(QString, ay);
        QFETCH(int, fark);
        QFETCH(QString, yeni);
        QFETCH(QString, yazi);
        AySecici secici(ay);
        QSignalSpy kaydirildi(&secici, &AySecici::kaydirildi);
        (fark > 0 ? secici.sonraki() : secici.onceki())->click();
        QCOMPARE(secici.ay(), yeni);
        QCOMPARE(secici.yazi()->text(), yazi);
        QCOMPARE(kaydirildi.count(), 1);
        QCOMPARE(kaydirildi.at(0).at(0).toInt(), fark);
    }

    void aySeciciDegistirilemez() {
        AySecici secici("2025-03");
        QCOMPARE(secici.yazi()->text(), QStringLiteral("Mart 2025"));
        QCOMPARE(secici.onceki()->toolTip(), QStringLiteral("Önceki ay"));
        QCOMPARE(secici.sonraki()->toolTip(), QStringLiteral("Sonraki ay"));
        // With changing switched off both arrows are disabled, and click() on a disabled button
        // does nothing, so neither the signal nor the month changes.
        secici.setDegistirilebilir(false);
        QVERIFY(!secici.onceki()->isEnabled() && !secici.sonraki()->isEnabled());
        QSignalSpy kaydirildi(&secici, &AySecici::kaydirildi);
        secici.sonraki()->click();
        QCOMPARE(kaydirildi.count(), 0);
        QCOMPARE(secici.ay(), QStringLiteral("2025-03"));
    }

    void kisiSeciciAyiklar_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QStringList>("gorunen");
        QTest::addColumn<QString>("vurgulanan");
        // Matching ignores case and Turkish letters (ş, ç, ı and İ fold to plain letters) and also
        // searches the number. The highlight goes only to a name that starts with the typed text;
        // "sulu" matches inside "Ali Sulu" but gets no highlight.
        QTest::newRow("without Turkish letters") << "sule" << QStringList{"Şule Çelik"} << "Şule Çelik";
        QTest::newRow("upper case, dotted İ") << "ISMAIL" << QStringList{"İsmail Işık (77)"} << "İsmail Işık (77)";
        QTest::newRow("dotless ı folded, inside the name") << "isik" << QStringList{"İsmail Işık (77)"} << "";
        QTest::newRow("Turkish letters typed") << "ÇELİK" << QStringList{"Şule Çelik"} << "";
        QTest::newRow("registry number") << "1024" << QStringList{"Ayşe Yılmaz (1024)"} << "";
        QTest::newRow("start of the name") << "ay" << QStringList{"Ayşe Yılmaz (1024)"} << "Ayşe Yılmaz (1024)";
        // Both contain "su"; the highlight goes to the one that starts with it.
        QTest::newRow("starting match highlighted") << "su" << QStringList{"Şule Çelik", "Ali Sulu"} << "Şule Çelik";
        QTest::newRow("contained only: nothing highlighted") << "lu" << QStringList{"Ali Sulu"} << "";
        QTest::newRow("a later word's start is not the start") << "sulu" << QStringList{"Ali Sulu"} << "";
        QTest::newRow("no match") << "zeynep" << QStringList{} << "";
    }
    void kisiSeciciAyiklar() {
        QFETCH(QString, yazilan);
        QFETCH(QStringList, gorunen);
        QFETCH(QString, vurgulanan);
        QWidget pencere;
        // std::nullopt means no "nobody" entry, so the list holds just the five people.
        auto* secici = new KisiSecici("Kişi", kisiler, std::nullopt, &pencere);
        pencere.show();
        pencere.activateWindow();
        // The window must be active so the field can take focus and the completer popup can open.
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        secici->alan()->setFocus();
        yaz(secici->alan(), yazilan);
        QCOMPARE(secici->gorunenler(), gorunen);
        // The highlight is read only after posted events have been delivered, so the check sees
        // the updated value.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(secici->vurgulanan(), vurgulanan);
        // The typed text stays as typed while the list is open.
        QCOMPARE(secici->alan()->text(), yazilan);
    }

    void kisiSeciciSecer() {
        QWidget pencere;
        // The optional entry for nobody is listed first. The test also caps the popup's height at
        // 320.
        auto* secici = new KisiSecici("Kimin için", kisiler, QString("Herkes (5 sayfa)"), &pencere);
        pencere.show();
        pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        QCOMPARE(secici->alan()->placeholderText(), QStringLiteral("Adını yazın ya da seçin"));
        QCOMPARE(secici->gorunenler().first(), QStringLiteral("Herkes (5 sayfa)"));
        QVERIFY(secici->tamamlayici()->popup()->maximumHeight() <= 320);

        std::vector<std::optional<QString>> secilen;
        connect(secici, &KisiSecici::secildi, this, [&](const std::optional<QString>& id) { secilen.push_back(id); });

        secici->alan()->setFocus();
        QTest::keyClicks(secici->alan(), "omer");
        // Polled because the popup opens and highlights after the typing. Return in the popup then
        // picks the highlighted person: id "d", and the field shows the name alone.
        QTRY_COMPARE(secici->vurgulanan(), QStringLiteral("Ömer Güneş"));
        QTest::keyClick(secici->tamamlayici()->popup(), Qt::Key_Return);
        QCOMPARE(secilen.size(), std::size_t(1));
        QCOMPARE(secilen[0], std::optional<QString>("d"));
        QCOMPARE(secici->secili(), std::optional<QString>("d"));
        QCOMPARE(secici->alan()->text(), QStringLiteral("Ömer Güneş"));
        // After a choice the whole list is offered again.
        QCOMPARE(secici->gorunenler().size(), 6);

        // The "nobody" entry reports nothing.
        secici->listeyiAc();
        // Reopening the list keeps the current person highlighted; moving to row 0 and pressing
        // Return reports std::nullopt and shows the entry's own text.
        QTRY_VERIFY(secici->tamamlayici()->popup()->isVisible());
        QCOMPARE(secici->vurgulanan(), QStringLiteral("Ömer Güneş"));
        const QModelIndex ilk = secici->tamamlayici()->completionModel()->index(0, 0);
        secici->tamamlayici()->popup()->setCurrentIndex(ilk);
        QTest::keyClick(secici->tamamlayici()->popup(), Qt::Key_Return);
        QCOMPARE(secilen.size(), std::size_t(2));
        QCOMPARE(secilen[1], std::nullopt);
        QCOMPARE(secici->alan()->text(), QStringLiteral("Herkes (5 sayfa)"));
    }

    void kisiSeciciYarimYaziyiGeriAlir() {
        QWidget pencere;
        auto* secici = new KisiSecici("Kişi", kisiler, std::nullopt, &pencere);
        auto* baska = new QLineEdit(&pencere);
        pencere.show();
        pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        // setSecili with id "b" shows that person's name in the field.
        secici->setSecili(QString("b"));
        QCOMPARE(secici->alan()->text(), QStringLiteral("Şule Çelik"));
        QSignalSpy secildi(secici, &KisiSecici::secildi);
        secici->alan()->setFocus();
        secici->alan()->setText("zz");
        secici->tamamlayici()->popup()->hide();
        baska->setFocus();
        // Once the popup is hidden and focus moves to another field, the half-typed "zz" is
        // replaced by the chosen name; polled because this happens when focus-out is handled. The
        // choice stays "b" and secildi is not emitted.
        QTRY_COMPARE(secici->alan()->text(), QStringLiteral("Şule Çelik"));
        QCOMPARE(secici->secili(), std::optional<QString>("b"));
        QCOMPARE(secildi.count(), 0);
    }
};

QTEST_MAIN(SecimlerTesti)
#include "secimler_test.moc"
