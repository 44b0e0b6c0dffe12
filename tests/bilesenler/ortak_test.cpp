/*
 * Tests the shared helpers used across the interface: the onayIste confirmation dialog, Pencere's
 * buttons and remembered answer, the MesajCubugu message bar (placement, replacement, expiry,
 * undo), the text-field context menus and Enter-key handling. A dialog's exec() blocks, so
 * acilincaYap polls with a timer until the modal Pencere is active and then runs the test's clicks
 * inside that nested event loop. metinMenuleriniKur and dugmeKlavyesiniKur are installed on qApp
 * itself, so their effect stays for any test run after them in the same process.
 */
#include "bilesenler/ortak.h"

#include <QAction>
#include <QCheckBox>
#include <QSignalSpy>
#include <QToolButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "bilesenler/dugme_klavyesi.h"
#include "bilesenler/mesaj_cubugu.h"
#include "bilesenler/pencere.h"

namespace {

// Runs `eylem` on the modal window once it is open (a dialog's exec() blocks the test).
void acilincaYap(std::function<void(Pencere*)> eylem) {
    // The timer has no parent and deletes itself once it fires on a modal Pencere. Until a modal
    // Pencere is active it keeps firing every 5 ms, because the window only appears after exec()
    // has started.
    auto* zaman = new QTimer;
    zaman->setInterval(5);
    QObject::connect(zaman, &QTimer::timeout, zaman, [zaman, eylem] {
        // The timer is stopped and scheduled for deletion before eylem runs, so each call to
        // acilincaYap acts only once even if eylem spins the event loop.
        if (auto* p = qobject_cast<Pencere*>(QApplication::activeModalWidget())) {
            zaman->stop();
            zaman->deleteLater();
            eylem(p);
        }
    });
    zaman->start();
}

// Returns the first push button whose text matches exactly, or nullptr. The tests dereference the
// result directly, so the name has to exist in the dialog.
QPushButton* dugme(Pencere* p, const QString& yazi) {
    for (QPushButton* d : p->findChildren<QPushButton*>())
        if (d->text() == yazi) return d;
    return nullptr;
}

// Separators become "-" so a whole menu layout can be compared as one list; a null menu also gives
// an empty list, matching the read-only, empty row.
QStringList yazilar(QMenu* menu) {
    QStringList s;
    if (!menu) return s;
    for (QAction* a : menu->actions()) s << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return s;
}

}  // namespace

class OrtakTesti : public QObject {
    Q_OBJECT
private slots:
    void onayIsteCevaplari_data() {
        QTest::addColumn<QString>("nasil");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("Vazgeç") << "vazgec" << false;
        QTest::newRow("confirming button") << "onay" << true;
        QTest::newRow("window's close control") << "kapat" << false;
        QTest::newRow("Escape") << "escape" << false;
        // Focus starts on "Vazgeç", so Return presses that button rather than the confirming one.
        QTest::newRow("Enter does not confirm") << "enter" << false;
    }
    void onayIsteCevaplari() {
        QFETCH(QString, nasil);
        QFETCH(bool, beklenen);
        QWidget ana;
        ana.show();
        QStringList dugmeler;
        int genislik = 0;
        // The lambda captures locals by reference; it runs inside onayIste's blocking call, while
        // those locals are still alive.
        acilincaYap([&](Pencere* p) {
            genislik = p->width();
            for (QPushButton* d : p->findChildren<QPushButton*>()) dugmeler << d->text();
            if (nasil == "vazgec") dugme(p, "Vazgeç")->click();
            else if (nasil == "onay") dugme(p, "Sil")->click();
            else if (nasil == "kapat") p->close();
            else if (nasil == "escape") QTest::keyClick(p, Qt::Key_Escape);
            else {
                QTest::keyClick(p, Qt::Key_Return);
                // Enter pressed the focused "Vazgeç"; make sure the loop ends either way.
                if (p->isVisible()) p->reject();
            }
        });
        // Blocks in the dialog's exec() until the acilincaYap action answers; only the button
        // carrying the given confirm text ("Sil") gives true.
        const bool cevap = onayIste(&ana, "İşletme silinsin mi?", "Sil", "Bütün bilgileri silinecek.");
        QCOMPARE(cevap, beklenen);
        // Cancel comes first and the confirm button second, and onayIste opens its dialog at a
        // fixed width of 480.
        QCOMPARE(dugmeler, QStringList({"Vazgeç", "Sil"}));
        QCOMPARE(genislik, 480);
    }

    void pencereDugmeleri() {
        QWidget ana;
        // The third argument sets the window width, which is checked below.
        Pencere p(&ana, "İşletme bilgileri", 520);
        QPushButton* vazgec = p.dugmeEkle("Vazgeç", Pencere::DugmeTuru::vazgec);
        QPushButton* kaydet = p.dugmeEkle("Kaydet", Pencere::DugmeTuru::birincil);
        // The trailing false adds a button that does not close the window; the two buttons above
        // it close it.
        QPushButton* dene = p.dugmeEkle("Dene", Pencere::DugmeTuru::duz, false);
        QCOMPARE(p.windowTitle(), QStringLiteral("İşletme bilgileri"));
        QCOMPARE(p.width(), 520);
        // Only the birincil button becomes the default button, the one the window's Enter goes to.
        QVERIFY(kaydet->isDefault());
        QVERIFY(!vazgec->isDefault());

        // A button that does not close leaves the window open.
        acilincaYap([&](Pencere*) {
            dene->click();
            QVERIFY(p.isVisible());
            kaydet->click();
        });
        // Clicking the non-closing "Dene" leaves the dialog open; "Kaydet" then accepts it, and
        // basilan records which button closed it.
        QCOMPARE(p.exec(), int(QDialog::Accepted));
        QCOMPARE(p.basilan(), kaydet);

        // A later opening closed without a button forgets the earlier answer.
        acilincaYap([&](Pencere*) { p.reject(); });
        // Because basilan is cleared on every exec(), an earlier "Kaydet" is not reported for a
        // window that was only rejected.
        QCOMPARE(p.exec(), int(QDialog::Rejected));
        QCOMPARE(p.basilan(), nullptr);
    }

    void mesajCubugu() {
        QWidget pencere;
        pencere.resize(800, 600);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QLabel icerik(&pencere);

        // The message is posted through a child label, but the bar belongs to the top-level
        // window. The third argument is how long the bar stays; 10000 keeps it up for the checks
        // below.
        bilgiVer(&icerik, "Birinci", 10000);
        MesajCubugu* ilk = MesajCubugu::gorunen(&pencere);
        QVERIFY(ilk);
        QCOMPARE(ilk->metin(), QStringLiteral("Birinci"));
        QCOMPARE(ilk->parentWidget(), &pencere);
        QVERIFY(ilk->isVisible());
        // At the bottom, centred, inside the window.
        QCOMPARE(ilk->geometry().bottom() + 1, 600 - MesajCubugu::varsayilanAltBosluk);
        QVERIFY(qAbs(ilk->geometry().center().x() - 400) <= 1);

        // A new message replaces the one showing.
        QPointer<MesajCubugu> eski = ilk;
        // 60 is short enough for this bar to expire within QTRY_COMPARE's default five-second wait
        // at the end of this test.
        bilgiVer(&pencere, "İkinci", 60);
        MesajCubugu* ikinci = MesajCubugu::gorunen(&pencere);
        QVERIFY(ikinci && ikinci != ilk);
        QCOMPARE(ikinci->metin(), QStringLiteral("İkinci"));
        // The replaced bar may be destroyed later than this call, so the QPointer is polled until
        // it becomes null.
        QTRY_VERIFY(!eski);

        // It follows the window's size and then goes by itself.
        pencere.resize(1000, 700);
        // Checked straight after the resize with no wait, so the bar follows the new size as soon
        // as the window is resized.
        QCOMPARE(ikinci->geometry().bottom() + 1, 700 - MesajCubugu::varsayilanAltBosluk);
        QTRY_COMPARE(MesajCubugu::gorunen(&pencere), nullptr);
    }

    void uzunMesajPencereyeSigar() {
        QWidget pencere;
        pencere.resize(400, 300);
        // The window's "mesajAltBoslugu" property replaces the default bottom gap, so the bar must
        // end at 300 − 60.
        pencere.setProperty("mesajAltBoslugu", 60);
        pencere.show();
        bilgiVer(&pencere, QString("Çok uzun bir ileti ").repeated(12), 10000);
        MesajCubugu* c = MesajCubugu::gorunen(&pencere);
        QVERIFY(c);
        // Twelve repetitions are far wider than 400 pixels; the bar must still lie fully inside
        // the window.
        QVERIFY(c->geometry().left() >= 0 && c->geometry().right() < 400);
        QCOMPARE(c->geometry().bottom() + 1, 300 - 60);
        c->gizle();
    }

    void degisiklikBildirGeriAl() {
        QWidget pencere;
        pencere.resize(800, 600);
        pencere.show();
        std::int64_t no = 7;
        int geriAlinan = 0;
        // The first function reports the current change number and the second performs the undo
        // and reports success; the counters make each call visible.
        const DegisiklikKaynagi durum{[&no] { return no; }, [&geriAlinan] {
                                          ++geriAlinan;
                                          return true;
                                      }};

        // The notice carries a "Geri al" action. Clicking it while the number is still 7 runs the
        // undo once and takes the bar away.
        degisiklikBildir(&pencere, durum, "\"Ana Kapı\" noktası silindi.");
        MesajCubugu* c = MesajCubugu::gorunen(&pencere);
        QVERIFY(c && c->eylem());
        QCOMPARE(c->eylem()->text(), QStringLiteral("Geri al"));
        c->eylem()->click();
        QCOMPARE(geriAlinan, 1);
        QVERIFY(MesajCubugu::gorunen(&pencere) == nullptr);

        // Another change came in between: nothing is undone, the user is told why.
        degisiklikBildir(&pencere, durum, "\"Depo\" noktası silindi.");
        // The number moves on after the notice, so the next click must not undo; it shows an
        // explanation bar that has no action.
        no = 8;
        MesajCubugu::gorunen(&pencere)->eylem()->click();
        QCOMPARE(geriAlinan, 1);
        MesajCubugu* neden = MesajCubugu::gorunen(&pencere);
        QVERIFY(neden);
        QCOMPARE(neden->metin(), QStringLiteral("Arada başka bir değişiklik yapıldı; alttaki \"Geri al\" düğmesini kullanın."));
        QVERIFY(!neden->eylem());
        neden->gizle();
    }

    void metinMenusuGirdileri_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("secili");
        QTest::addColumn<bool>("salt");
        QTest::addColumn<bool>("gizli");
        QTest::addColumn<QStringList>("beklenen");
        // Entries depend on text, selection, read-only and password mode: Kes and Kopyala need a
        // selection, Yapıştır needs an editable field, Tümünü seç needs text, and a password field
        // never offers cutting or copying.
        QTest::newRow("empty") << "" << false << false << false << QStringList{"Yapıştır"};
        QTest::newRow("text, nothing selected") << "Ayşe" << false << false << false
                                                << QStringList{"Yapıştır", "Tümünü seç"};
        QTest::newRow("text selected") << "Ayşe" << true << false << false
                                       << QStringList{"Kes", "Kopyala", "Yapıştır", "Tümünü seç"};
        QTest::newRow("read-only, selected") << "Ayşe" << true << true << false
                                             << QStringList{"Kopyala", "Tümünü seç"};
        QTest::newRow("read-only, empty") << "" << false << true << false << QStringList{};
        QTest::newRow("password is never copied") << "gizli" << true << false << true
                                                  << QStringList{"Yapıştır", "Tümünü seç"};
    }
    void metinMenusuGirdileri() {
        QFETCH(QString, metin);
        QFETCH(bool, secili);
        QFETCH(bool, salt);
        QFETCH(bool, gizli);
        QFETCH(QStringList, beklenen);
        QLineEdit alan(metin);
        alan.setReadOnly(salt);
        if (gizli) alan.setEchoMode(QLineEdit::Password);
        if (secili) alan.selectAll();
        // The caller owns the returned menu, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(metinMenusu(&alan));
        QCOMPARE(yazilar(menu.get()), beklenen);

        // The same rules for a multi-line field.
        if (!gizli) {
            QPlainTextEdit cok(metin);
            cok.setReadOnly(salt);
            if (secili) cok.selectAll();
            std::unique_ptr<QMenu> m2(metinMenusu(&cok));
            QCOMPARE(yazilar(m2.get()), beklenen);
        }
    }

    void metinMenusuIsYapar() {
        // A known clipboard value lets the paste result be checked exactly.
        QGuiApplication::clipboard()->setText(QStringLiteral("Şule"));
        QLineEdit alan(QStringLiteral("Ayşe Yılmaz"));
        QAction ek(QStringLiteral("Listeden seç"));
        std::unique_ptr<QMenu> menu(metinMenusu(&alan, {&ek}));
        // Extra actions passed in come after a separator at the end of the standard entries.
        QCOMPARE(yazilar(menu.get()), QStringList({"Yapıştır", "Tümünü seç", "-", "Listeden seç"}));
        // Index 1 is "Tümünü seç"; once everything is selected, "Yapıştır" at index 0 replaces the
        // whole text with the clipboard's "Şule".
        menu->actions().at(1)->trigger();
        QCOMPARE(alan.selectedText(), QStringLiteral("Ayşe Yılmaz"));
        menu->actions().at(0)->trigger();
        QCOMPARE(alan.text(), QStringLiteral("Şule"));
    }

    void herMetinAlaninaTurkceMenu() {
        metinMenuleriniKur(*qApp);
        QWidget pencere;
        auto* alan = new QLineEdit(QStringLiteral("Ayşe"), &pencere);
        auto* cok = new QPlainTextEdit(QStringLiteral("not"), &pencere);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        // A plain-text editor gets its mouse events on its viewport, so the context-menu event is
        // sent there rather than to the editor itself.
        for (QWidget* hedef : {static_cast<QWidget*>(alan), cok->viewport()}) {
            QContextMenuEvent olay(QContextMenuEvent::Mouse, QPoint(5, 5), hedef->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(hedef, &olay);
            QMenu* menu = nullptr;
            // sendEvent returns while the menu is still open, so the menu is not shown through a
            // blocking exec(); QTRY waits until it becomes the active popup.
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
            QCOMPARE(menu->objectName(), QStringLiteral("metinMenusu"));
            QCOMPARE(yazilar(menu).last(), QStringLiteral("Tümünü seç"));
            menu->close();
            // Each menu is closed and gone before the next target is tried, so the next check
            // cannot pick up the old popup.
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
    }

    // Enter presses the button the keyboard is on; buttons that keep a state, and a window's
    // push buttons, leave Enter to the window's main button.
    void enterOdaktakiDugmeyeBasar() {
        // Installs the Enter handling application-wide; the widgets below get no setup of their
        // own.
        dugmeKlavyesiniKur(*qApp);
        QWidget pencere;
        auto* duz = new QPushButton(QStringLiteral("Ayı dağıt"), &pencere);
        auto* arac = new QToolButton(&pencere);
        auto* kutu = new QCheckBox(QStringLiteral("Gece çalışabilir"), &pencere);
        kutu->move(0, 40);
        arac->move(0, 80);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QSignalSpy duzBasildi(duz, &QPushButton::clicked), aracBasildi(arac, &QToolButton::clicked);
        duz->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(duzBasildi.size(), 1);
        arac->setFocus();
        // A tool button is pressed by the keypad Enter key as well as by Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(aracBasildi.size(), 1);
        kutu->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A check box keeps a state, so Enter must leave it unchecked.
        QVERIFY(!kutu->isChecked());
        // With Ctrl it is a shortcut, not a press.
        duz->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(duzBasildi.size(), 1);

        // In a window Enter stays the main button's, even from another push button, while a
        // tool button or card the keyboard is on is pressed.
        Pencere p(nullptr, QStringLiteral("Hangi günden başlasın?"));
        auto* liste = new QToolButton(&p);
        p.setIcerik(liste);
        p.dugmeEkle(QStringLiteral("Vazgeç"), Pencere::DugmeTuru::vazgec);
        QPushButton* bugunden = p.dugmeEkle(QStringLiteral("Bugünden"), Pencere::DugmeTuru::birincil);
        QSignalSpy listeBasildi(liste, &QToolButton::clicked);
        // liste is captured by value; the lambda runs inside p.exec() below. Return on the tool
        // button presses it, while Return on the "Vazgeç" push button goes to the default
        // "Bugünden" instead, which accepts the window.
        acilincaYap([liste](Pencere* acik) {
            liste->setFocus();
            QTest::keyClick(liste, Qt::Key_Return);
            QPushButton* vazgec = dugme(acik, QStringLiteral("Vazgeç"));
            vazgec->setFocus();
            QTest::keyClick(vazgec, Qt::Key_Return);
        });
        QCOMPARE(p.exec(), static_cast<int>(QDialog::Accepted));
        QCOMPARE(listeBasildi.size(), 1);
        // The window closed through "Bugünden", not through the "Vazgeç" that had focus.
        QCOMPARE(p.basilan(), bugunden);
    }
};

QTEST_MAIN(OrtakTesti)
#include "ortak_test.moc"
