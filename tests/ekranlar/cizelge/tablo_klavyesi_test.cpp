// The month table without a mouse: what a screen reader is told about it (rows, columns,
// cell names, the findings on a cell, focus and selection events) and the keyboard's ways
// of moving, opening the cell menu, exchanging two cells and reaching the findings.

#include <QAccessible>
#include <QtTest>

#include "bilesenler/arama_kutusu.h"
#include "ekranlar/cizelge/ay_hesabi.h"
#include "ekranlar/cizelge/tablo_erisimi.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/cizelge/tablo_klavyesi.h"
#include "ekranlar/cizelge/uyari_paneli.h"
#include "tests/ekranlar/cizelge/hucre_ortami.h"

namespace {

// Focus and selection events as a screen reader receives them: the type and the name of
// the interface they are about.
struct Olay {
    QAccessible::Event tur;
    QString ad;
};
std::vector<Olay>* toplanan = nullptr;

void olayTopla(QAccessibleEvent* olay) {
    if (!toplanan) return;
    if (olay->type() != QAccessible::Focus && olay->type() != QAccessible::Selection) return;
    QAccessibleInterface* a = olay->accessibleInterface();
    toplanan->push_back({olay->type(), a ? a->text(QAccessible::Name) : QString()});
}

struct KlavyeOrtami : HucreOrtami {
    explicit KlavyeOrtami(int ekKisi = 0, QSize boyut = QSize(1500, 900)) : HucreOrtami(hucreIsletmesi(ekKisi), boyut) {
        pencere->activateWindow();
        tablo()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    TabloKlavyesi* klavye() const { return TabloKlavyesi::tablonun(tablo()); }
    QAccessibleInterface* erisim() const { return QAccessible::queryAccessibleInterface(tablo()); }
    void git(const char* kisi, const char* gun) const {
        klavye()->setOdak(Hucre{QString::fromUtf8(gun), QString::fromUtf8(kisi)});
    }
    void tus(int tus, Qt::KeyboardModifiers d = Qt::NoModifier) const {
        QTest::keyClick(tablo(), static_cast<Qt::Key>(tus), d);
        QCoreApplication::processEvents();
    }
    QString odak() const {
        const auto h = klavye()->odak();
        return h ? h->kisi + QLatin1Char(' ') + h->gun : QString();
    }
};

}  // namespace

class TabloKlavyesiTesti : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        toplanan = nullptr;
        setErisimAlicisi(nullptr);
    }

    // The table as a screen reader sees it.
    void erisilebilirTablo() {
        KlavyeOrtami o;
        QAccessibleInterface* t = o.erisim();
        QVERIFY(t);
        QCOMPARE(t->role(), QAccessible::Table);
        QCOMPARE(t->text(QAccessible::Name), QStringLiteral("Mart 2026 çizelgesi"));
        QAccessibleTableInterface* ti = t->tableInterface();
        QVERIFY(ti);
        QCOMPARE(ti->rowCount(), 4);
        QCOMPARE(ti->columnCount(), 31);
        QVERIFY(!ti->cellAt(4, 0));
        QVERIFY(!ti->cellAt(0, 31));

        struct Durum {
            int satir, gun;
            QString ad, aciklama;
        };
        const std::vector<Durum> hucreler = {
            {0, 9, QStringLiteral("Ali Kaya, 10 Mart Salı: Sabah 08.00-16.00, Depo"), {}},
            // 16.00-24.00 on the 10th, then the night from 00.00: no rest at all.
            {1, 10, QStringLiteral("Şule Er, 11 Mart Çarşamba: Gece 00.00-08.00, Depo"),
             QStringLiteral("kural: 1 kez 11 saatten az dinlenme")},
            {2, 9, QStringLiteral("Veli Can, 10 Mart Salı: Elle boş bırakıldı"), {}},
            {3, 11, QStringLiteral("Ayşe Ak, 12 Mart Perşembe: Sabah 08.00-16.00, Depo; Sabah 08.00-16.00, Kapı (elle yazıldı)"),
             QStringLiteral("kural: aynı gün birden çok vardiyada")},
            {0, 0, QStringLiteral("Ali Kaya, 1 Mart Pazar: Tatil"), {}},
        };
        for (const Durum& d : hucreler) {
            QAccessibleInterface* c = ti->cellAt(d.satir, d.gun);
            QVERIFY(c);
            QCOMPARE(c->role(), QAccessible::Cell);
            QCOMPARE(c->text(QAccessible::Name), d.ad);
            QCOMPARE(c->text(QAccessible::Description), d.aciklama);
            QVERIFY(c->state().focusable);
            QAccessibleTableCellInterface* ci = c->tableCellInterface();
            QVERIFY(ci);
            QCOMPARE(ci->rowIndex(), d.satir);
            QCOMPARE(ci->columnIndex(), d.gun);
            // The tree and the table agree, and the cell is found where it is drawn.
            QCOMPARE(t->child(t->indexOfChild(c)), c);
            QCOMPARE(t->childAt(c->rect().center().x(), c->rect().center().y()), c);
        }

        // Headers: the name leads the row, the day (and its holiday) heads the column.
        QAccessibleTableCellInterface* ci = ti->cellAt(1, 9)->tableCellInterface();
        QCOMPARE(ci->rowHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Şule Er"));
        QCOMPARE(ci->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("10 Mart Salı"));
        QCOMPARE(ci->columnHeaderCells().value(0)->role(), QAccessible::ColumnHeader);
        const QString bayram = ti->cellAt(0, 19)->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name);
        QVERIFY2(bayram.startsWith(QStringLiteral("20 Mart Cuma, Ramazan Bayramı")), qPrintable(bayram));
    }

    // A search leaves fewer rows, and its field is a child a reader can reach.
    void aramaSatirlari() {
        KlavyeOrtami o(6);
        QAccessibleInterface* t = o.erisim();
        QCOMPARE(t->tableInterface()->rowCount(), 10);
        QCOMPARE(t->child(0)->object(), static_cast<QObject*>(o.tablo()->arama()));
        o.tablo()->arama()->setText(QStringLiteral("Şule"));
        QCoreApplication::processEvents();
        QCOMPARE(t->tableInterface()->rowCount(), 1);
        QCOMPARE(t->tableInterface()->cellAt(0, 9)->text(QAccessible::Name),
                 QStringLiteral("Şule Er, 10 Mart Salı: Akşam 16.00-00.00, Depo"));
    }

    // Moving the focus cell is told as focus and selection of the cell it lands on.
    void odakOlaylari() {
        KlavyeOrtami o;
        std::vector<Olay> olaylar;
        toplanan = &olaylar;
        // Qt hands events on only while an assistive technology listens, which the offscreen
        // platform never has: the table's own receiver sees them instead.
        setErisimAlicisi(olayTopla);
        o.git("k1", "2026-03-10");
        olaylar.clear();
        o.tus(Qt::Key_Right);
        const QString ad = QStringLiteral("Ali Kaya, 11 Mart Çarşamba: Akşam 16.00-00.00, Depo");
        QVERIFY(std::any_of(olaylar.begin(), olaylar.end(), [&](const Olay& e) { return e.tur == QAccessible::Focus && e.ad == ad; }));
        QVERIFY(std::any_of(olaylar.begin(), olaylar.end(), [&](const Olay& e) { return e.tur == QAccessible::Selection && e.ad == ad; }));
        QAccessibleTableInterface* ti = o.erisim()->tableInterface();
        QCOMPARE(ti->selectedCellCount(), 1);
        QCOMPARE(ti->selectedCells().value(0), ti->cellAt(0, 10));
        QVERIFY(ti->cellAt(0, 10)->state().focused);
        QVERIFY(!ti->cellAt(0, 9)->state().selected);
        QCOMPARE(o.erisim()->focusChild(), ti->cellAt(0, 10));

        // Without the keyboard focus the cell is still selected, but nothing claims focus.
        o.tablo()->clearFocus();
        olaylar.clear();
        o.git("k2", "2026-03-10");
        QVERIFY(std::none_of(olaylar.begin(), olaylar.end(), [](const Olay& e) { return e.tur == QAccessible::Focus; }));
        QVERIFY(!olaylar.empty());
        QVERIFY(!ti->cellAt(1, 9)->state().focused);
        QVERIFY(ti->cellAt(1, 9)->state().selected);
    }

    void hareket_data() {
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("degistirici");
        QTest::addColumn<QString>("beklenen");
        const auto satir = [](const char* ad, const char* bas, int tus, int d, const char* bek) {
            QTest::newRow(ad) << QString::fromUtf8(bas) << tus << d << QString::fromUtf8(bek);
        };
        satir("sağ", "k1 2026-03-10", Qt::Key_Right, 0, "k1 2026-03-11");
        satir("sol", "k1 2026-03-10", Qt::Key_Left, 0, "k1 2026-03-09");
        satir("aşağı", "k1 2026-03-10", Qt::Key_Down, 0, "k2 2026-03-10");
        satir("yukarı", "k2 2026-03-10", Qt::Key_Up, 0, "k1 2026-03-10");
        satir("ilk satırdan yukarı", "k1 2026-03-10", Qt::Key_Up, 0, "k1 2026-03-10");
        satir("son günden sağa", "k1 2026-03-31", Qt::Key_Right, 0, "k1 2026-03-31");
        satir("Home", "k3 2026-03-10", Qt::Key_Home, 0, "k3 2026-03-01");
        satir("End", "k3 2026-03-10", Qt::Key_End, 0, "k3 2026-03-31");
        satir("Ctrl+Home", "k3 2026-03-10", Qt::Key_Home, Qt::ControlModifier, "k1 2026-03-01");
        satir("Ctrl+End", "k2 2026-03-10", Qt::Key_End, Qt::ControlModifier, "k30 2026-03-31");
        // The body shows about twelve rows in a 700 high window.
        satir("Page Down", "k1 2026-03-05", Qt::Key_PageDown, 0, "k13 2026-03-05");
        satir("Page Up", "k13 2026-03-05", Qt::Key_PageUp, 0, "k1 2026-03-05");
        satir("Page Down at the end", "k28 2026-03-05", Qt::Key_PageDown, 0, "k30 2026-03-05");
    }
    void hareket() {
        QFETCH(QString, baslangic);
        QFETCH(int, tus);
        QFETCH(int, degistirici);
        QFETCH(QString, beklenen);
        KlavyeOrtami o(26, QSize(1000, 700));
        const QStringList b = baslangic.split(QLatin1Char(' '));
        o.klavye()->setOdak(Hucre{b[1], b[0]});
        o.tus(tus, Qt::KeyboardModifiers(degistirici));
        QCOMPARE(o.odak(), beklenen);
        // The focus cell is in view, wholly inside the grid.
        const auto alan = o.tablo()->hucreAlani(*o.klavye()->odak());
        QVERIFY(alan);
        const QRect govde = o.tablo()->govdeAlani();
        QVERIFY2(govde.contains(*alan), qPrintable(QStringLiteral("%1,%2").arg(alan->x()).arg(alan->y())));
        QVERIFY(alan->left() >= CizelgeTablosu::adGenisligi);
        QVERIFY(o.klavye()->halkaGorunur());
    }

    // The ring is for the keyboard: a click hides it, the next key shows it again.
    void halka() {
        KlavyeOrtami o;
        o.git("k1", "2026-03-10");
        o.tus(Qt::Key_Right);
        QVERIFY(o.klavye()->halkaGorunur());
        QTest::mouseClick(o.gorunum(), Qt::LeftButton, {}, o.nokta("k2", "2026-03-05"));
        QCoreApplication::processEvents();
        // The click opened the cell menu; once it is closed the table has the focus again.
        QVERIFY(HucreOrtami::acikMenu());
        HucreOrtami::acikMenu()->close();
        QCoreApplication::processEvents();
        QVERIFY(o.tablo()->hasFocus());
        QVERIFY(!o.klavye()->halkaGorunur());
        // The keyboard goes on from the cell clicked.
        QCOMPARE(o.odak(), QStringLiteral("k2 2026-03-05"));
        o.tus(Qt::Key_Down);
        QCOMPARE(o.odak(), QStringLiteral("k3 2026-03-05"));
        QVERIFY(o.klavye()->halkaGorunur());
        o.tablo()->clearFocus();
        QVERIFY(!o.klavye()->halkaGorunur());
    }

    // Enter and the menu key open the cell menu under the focus cell; a row chosen with the
    // keyboard writes the duty.
    void menu() {
        for (const int tus : {int(Qt::Key_Return), int(Qt::Key_Menu)}) {
            KlavyeOrtami o;
            o.git("k3", "2026-03-10");
            o.tus(tus);
            HucreMenusu* m = HucreOrtami::acikMenu();
            QVERIFY(m);
            QCOMPARE(m->icerik().kisiAdi, std::string("Veli Can"));
            const QRect hucre = *o.tablo()->hucreAlani(Hucre{QStringLiteral("2026-03-10"), QStringLiteral("k3")});
            // Under the cell (the screen may push it to the left).
        QCOMPARE(m->y(), o.gorunum()->mapToGlobal(hucre.bottomLeft()).y() + 1);
            QVERIFY(m->etkinOge());
            if (tus == Qt::Key_Menu) {
                QTest::keyClick(m, Qt::Key_Escape);
                QCoreApplication::processEvents();
                QVERIFY(!HucreOrtami::acikMenu());
                QCOMPARE(o.hucre("k3", "2026-03-10").size(), std::size_t{1});
                continue;
            }
            // The first row is Sabah at Depo.
            QTest::keyClick(m, Qt::Key_Return);
            QCoreApplication::processEvents();
            const auto yazilan = o.hucre("k3", "2026-03-10");
            QCOMPARE(yazilan.size(), std::size_t{1});
            QCOMPARE(yazilan[0].v, std::string("s"));
            QCOMPARE(yazilan[0].n, std::string("n1"));
            QVERIFY(yazilan[0].e);
        }
    }

    // Space, arrows, Space: the exchange of two days of one person, with the drag's note on
    // the way; the focus stays on the target.
    void takas() {
        KlavyeOrtami o;
        o.git("k1", "2026-03-10");
        o.tus(Qt::Key_Space);
        QVERIFY(o.surukleme()->suruyor());
        QVERIFY(o.klavye()->takasta());
        QCOMPARE(*o.surukleme()->kaynak(), (Hucre{QStringLiteral("2026-03-10"), QStringLiteral("k1")}));
        o.tus(Qt::Key_Left);
        QCOMPARE(*o.surukleme()->hedef(), (Hucre{QStringLiteral("2026-03-09"), QStringLiteral("k1")}));
        QCOMPARE(o.surukleme()->katman()->notMetni(), QStringLiteral("Bırakın: Ali Kaya (9 Mart) ile yer değiştirir"));
        QVERIFY(o.surukleme()->katman()->alan(QStringLiteral("suruk-hedef")));
        // A pointer passing over the table does not end a swap of the keyboard.
        QTest::mouseMove(o.gorunum(), o.nokta("k3", "2026-03-02"));
        QCoreApplication::processEvents();
        QVERIFY(o.surukleme()->suruyor());
        o.tus(Qt::Key_Space);
        QVERIFY(!o.surukleme()->suruyor());
        QCOMPARE(o.hucre("k1", "2026-03-09").at(0).v, std::string("s"));
        QVERIFY(o.hucre("k1", "2026-03-10").at(0).v.empty());
        QCOMPARE(o.bildirim(), QStringLiteral("Ali Kaya: 10 ve 9 Mart yer değiştirdi."));
        QCOMPARE(o.odak(), QStringLiteral("k1 2026-03-09"));
        QVERIFY(!HucreOrtami::acikMenu());
    }

    // A target that breaks a rule shows the red frame and the rule before the drop.
    void sorunluHedef() {
        KlavyeOrtami o;
        o.git("k2", "2026-03-11");  // Gece
        o.tus(Qt::Key_Space);
        o.tus(Qt::Key_Down);  // Veli Can may not work nights
        QVERIFY(o.surukleme()->katman()->alan(QStringLiteral("suruk-hedef-sorunlu")));
        QVERIFY(o.surukleme()->katman()->notMetni().contains(QStringLiteral("Veli Can: ")));
        QTest::keyClick(o.tablo(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }

    // Escape, or Space back on the box's own cell, puts it back: nothing changes.
    void takasVazgec_data() {
        QTest::addColumn<QList<int>>("tuslar");
        QTest::newRow("Escape") << QList<int>{Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape};
        QTest::newRow("kendi hücresine") << QList<int>{Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space};
        QTest::newRow("hiç gitmeden") << QList<int>{Qt::Key_Space, Qt::Key_Space};
    }
    void takasVazgec() {
        QFETCH(QList<int>, tuslar);
        KlavyeOrtami o;
        const auto once = o.ay();
        o.git("k1", "2026-03-10");
        for (int t : tuslar) o.tus(t);
        QVERIFY(!o.surukleme()->suruyor());
        QVERIFY(!o.klavye()->takasta());
        QCOMPARE(o.ay(), once);
        QVERIFY(o.bildirim().isEmpty());
        QVERIFY(!HucreOrtami::acikMenu());
        QCOMPARE(o.odak(), QStringLiteral("k1 2026-03-10"));
        // The keys move the focus again.
        o.tus(Qt::Key_Down);
        QCOMPARE(o.odak(), QStringLiteral("k2 2026-03-10"));
    }

    // Only a duty can be picked up; a day kept free or empty cannot, and nothing changes.
    void bosHucreAlinmaz() {
        for (const char* gun : {"2026-03-10", "2026-03-02"}) {
            KlavyeOrtami o;
            o.git("k3", gun);
            o.tus(Qt::Key_Space);
            QVERIFY(!o.surukleme()->suruyor());
            QVERIFY(!o.klavye()->takasta());
            o.tus(Qt::Key_Right);
            QVERIFY(!o.surukleme()->suruyor());
        }
    }

    // The findings are reached with Tab; Enter selects one and brings the focus cell to it.
    void uyarilar() {
        KlavyeOrtami o(0, QSize(1800, 900));  // wide enough for the panel
        UyariPaneli* p = o.sayfa->panel();
        QVERIFY(!p->kartlar().empty());
        o.git("k1", "2026-03-01");
        // Tab from the table goes on towards the panel and reaches every card.
        std::vector<UyariKarti*> ulasilan;
        for (int i = 0; i < 40 && ulasilan.size() < p->kartlar().size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (auto* k = qobject_cast<UyariKarti*>(QApplication::focusWidget())) ulasilan.push_back(k);
        }
        QCOMPARE(ulasilan, p->kartlar());
        UyariKarti* dinlenme = nullptr;
        for (UyariKarti* k : p->kartlar())
            if (k->uyari().tur == "dinlenme") dinlenme = k;
        QVERIFY(dinlenme);
        QVERIFY(!dinlenme->accessibleName().isEmpty());
        dinlenme->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dinlenme, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(o.sayfa->seciliUyari(), uyariAnahtari(dinlenme->uyari()));
        QCOMPARE(o.odak(), QStringLiteral("k2 2026-03-10"));
        // Enter again clears the choice; the focus cell stays.
        QTest::keyClick(dinlenme, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(o.sayfa->seciliUyari().isEmpty());
        QCOMPARE(o.odak(), QStringLiteral("k2 2026-03-10"));
    }
};

QTEST_MAIN(TabloKlavyesiTesti)
#include "tablo_klavyesi_test.moc"
