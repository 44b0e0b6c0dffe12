// Dragging boxes over the schedule table with real mouse events: what starts a drag, what
// the drop does (exchange, the cell menu, nothing), the layer's frame and note, edge
// scrolling, Escape, a distribution running, a person or the page going meanwhile; and the
// placement, step and notice rules underneath.

#include <QApplication>
#include <QThreadPool>
#include <QtTest>

#include "tests/ekranlar/cizelge/hucre_ortami.h"

namespace {

// The fixture's fixed "today". Ali has a morning at Depo on this day, Şule an evening, Veli a day
// kept free by hand, and Ayşe nothing, so most tests drag between these rows.
const QString on = QStringLiteral("2026-03-10");

// Button down on one cell and through the points, still held.
void tut(HucreOrtami& o, const QPoint& bas, const QList<QPoint>& yol) {
    // Only the press and the moves are sent, so the button stays down. The test can then inspect
    // the drag layer, the note or the edge timer before calling birak.
    QTest::mousePress(o.gorunum(), Qt::LeftButton, {}, bas);
    for (const QPoint& p : yol) QTest::mouseMove(o.gorunum(), p);
}

// Released in viewport coordinates, like the press, so points from HucreOrtami::nokta can be
// passed as they are.
void birak(HucreOrtami& o, const QPoint& p) { QTest::mouseRelease(o.gorunum(), Qt::LeftButton, {}, p); }

// Button down on one cell, through the points, up on the last one.
void surukle(HucreOrtami& o, const QPoint& bas, const QList<QPoint>& yol) {
    tut(o, bas, yol);
    // With an empty path the release lands on the press point, which amounts to a plain click on
    // that cell.
    birak(o, yol.isEmpty() ? bas : yol.last());
}

QString atamaYazisi(const std::vector<Atama>& l) {
    QStringList s;
    // Each assignment becomes post/shift, with "/elle" added when written by hand. A hand-kept
    // free day has empty post and shift and reads "//elle". Several assignments are joined by
    // spaces.
    for (const Atama& a : l) s << QString::fromStdString(a.n + "/" + a.v + (a.e ? "/elle" : ""));
    return s.join(QLatin1Char(' '));
}

// Moves a point right by dx pixels. The tests use 3 to stay a click and 14 to 20 to start a drag.
QPoint sag(const QPoint& p, int dx) { return p + QPoint(dx, 0); }

}  // namespace

// QtTest runs each private slot as one test, and each _data slot feeds the slot of the same name
// row by row through QFETCH.
class SuruklemeTesti : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a pointer position against an 800 × 400 body and the scroll step per tick
    // expected there. Down the day columns: 0 at 372, 23.1 at 410, capped at 40 at 479, and 0
    // again from 480. Below the names column nothing scrolls.
    void kenarYonu_data() {
        QTest::addColumn<QPointF>("nokta");
        QTest::addColumn<QPointF>("adim");
        // A body 800 × 400; the days start at x = 180.
        QTest::newRow("10 px below the grid") << QPointF(500, 410) << QPointF(0, 23.1);
        QTest::newRow("just above the bottom zone") << QPointF(500, 372) << QPointF(0, 0);
        QTest::newRow("far below: at most 40") << QPointF(500, 479) << QPointF(0, 40);
        QTest::newRow("too far below") << QPointF(500, 480) << QPointF(0, 0);
        QTest::newRow("top row") << QPointF(500, 0) << QPointF(0, -18.6);
        QTest::newRow("above the body") << QPointF(500, -79) << QPointF(0, -40);
        QTest::newRow("below, over the names") << QPointF(100, 410) << QPointF(0, 0);
        QTest::newRow("left edge of the days") << QPointF(160, 200) << QPointF(-27.6, 0);
        QTest::newRow("right edge") << QPointF(790, 200) << QPointF(14.1, 0);
        QTest::newRow("right of the body") << QPointF(810, 200) << QPointF(23.1, 0);
        QTest::newRow("bottom right corner below") << QPointF(790, 410) << QPointF(0, 23.1);
        QTest::newRow("middle") << QPointF(500, 200) << QPointF(0, 0);
    }
    void kenarYonu() {
        QFETCH(QPointF, nokta);
        QFETCH(QPointF, adim);
        // The leading :: is required because, inside the class, the unqualified name would find
        // this slot instead of the free function under test.
        const QPointF sonuc = ::kenarYonu(nokta, QSizeF(800, 400));
        // Both coordinates are compared within 1e-9, since steps like 23.1 are fractional; on
        // failure the actual pair is printed.
        QVERIFY2(std::abs(sonuc.x() - adim.x()) < 1e-9 && std::abs(sonuc.y() - adim.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(sonuc.x()).arg(sonuc.y())));
    }

    // The shadow is 200 × 80. It is expected 14 px right of and below the pointer, e.g. (100, 100)
    // → (114, 114), or on the far side: 700 − 14 − 200 = 486 and 650 − 14 − 80 = 556. ters is true
    // in exactly the rows where x is not pointer + 14. In small layers the shadow is pinned 4 px
    // from the edge.
    void golgeYerlesimi_data() {
        QTest::addColumn<QPoint>("imlec");
        QTest::addColumn<QSize>("katman");
        QTest::addColumn<QPoint>("konum");
        QTest::addColumn<bool>("ters");
        const QSize buyuk(1000, 700);
        QTest::newRow("right and below") << QPoint(100, 100) << buyuk << QPoint(114, 114) << false;
        QTest::newRow("a full note would not fit: left") << QPoint(700, 100) << buyuk << QPoint(486, 114) << true;
        QTest::newRow("near the bottom: above") << QPoint(100, 650) << buyuk << QPoint(114, 556) << false;
        QTest::newRow("bottom right corner") << QPoint(990, 690) << buyuk << QPoint(776, 596) << true;
        QTest::newRow("narrow layer: kept inside") << QPoint(50, 50) << QSize(300, 200) << QPoint(4, 64) << true;
        QTest::newRow("shadow larger than the layer") << QPoint(50, 50) << QSize(100, 100) << QPoint(4, 4) << true;
    }
    void golgeYerlesimi() {
        QFETCH(QPoint, imlec);
        QFETCH(QSize, katman);
        QFETCH(QPoint, konum);
        QFETCH(bool, ters);
        // Qualified for the same reason as kenarYonu: the slot has the same name.
        const GolgeYerlesimi y = ::golgeYerlesimi(imlec, katman, QSize(200, 80));
        QCOMPARE(y.konum, konum);
        QCOMPARE(y.ters, ters);
    }

    // Each row swaps two fixture cells and gives the expected notice. The wording depends on
    // whether the person, the day or both differ, and problems follow "Dikkat:". Veli takes Şule's
    // 11 March Gece though he may not work nights. Ali's 10th becomes Akşam, ending at midnight,
    // and his 11th Sabah at 08:00, 8 hours apart, so the rest problem appears twice. An unknown id
    // gives an empty name, hence the leading " ile".
    void takasBildirimi_data() {
        QTest::addColumn<QString>("kaynakKisi");
        QTest::addColumn<QString>("kaynakGun");
        QTest::addColumn<QString>("hedefKisi");
        QTest::addColumn<QString>("hedefGun");
        QTest::addColumn<QString>("metin");
        QTest::newRow("same person") << "k1" << "2026-03-12" << "k1" << "2026-03-13"
                                     << "Ali Kaya: 12 ve 13 Mart yer değiştirdi.";
        QTest::newRow("same day") << "k1" << "2026-03-10" << "k4" << "2026-03-10"
                                  << "Ali Kaya ile Ayşe Ak, 10 Mart görevlerini değiştirdi.";
        QTest::newRow("other person, other day") << "k1" << "2026-03-10" << "k4" << "2026-03-12"
                                                 << "Ali Kaya (10 Mart) ile Ayşe Ak (12 Mart) yer değiştirdi.";
        QTest::newRow("the target breaks a rule")
            << "k2" << "2026-03-11" << "k3" << "2026-03-11"
            << "Şule Er ile Veli Can, 11 Mart görevlerini değiştirdi. Dikkat: Veli Can: gece çalışamaz. Kutu kırmızıyla "
               "işaretlendi.";
        QTest::newRow("both break a rule")
            << "k1" << "2026-03-10" << "k1" << "2026-03-11"
            << "Ali Kaya: 10 ve 11 Mart yer değiştirdi. Dikkat: Ali Kaya: 11 saat dinlenme yok (8 saat); Ali Kaya: 11 saat "
               "dinlenme yok (8 saat). Kutu kırmızıyla işaretlendi.";
        QTest::newRow("a person who is gone has no name") << "yok" << "2026-03-10" << "k4" << "2026-03-10"
                                                          << " ile Ayşe Ak, 10 Mart görevlerini değiştirdi.";
    }
    void takasBildirimi() {
        QFETCH(QString, kaynakKisi);
        QFETCH(QString, kaynakGun);
        QFETCH(QString, hedefKisi);
        QFETCH(QString, hedefGun);
        QFETCH(QString, metin);
        const Isletme is = hucreIsletmesi();
        const Hucre a{kaynakGun, kaynakKisi}, b{hedefGun, hedefKisi};
        // No window is involved: the problems are computed for March and passed in, so the notice
        // only formats what takasSorunListesi found.
        QCOMPARE(::takasBildirimi(is, a, b, takasSorunListesi(is, "2026-03", a, b)), metin);
    }

    void kutuBul() {
        // Cells are the days of the people rows: the body's last line of pixels is still a
        // row, the line above the empty-place row and the row itself are none.
        HucreOrtami o(hucreIsletmesi(40));
        const QRect govde = o.tablo()->govdeAlani();
        const QPoint a = o.nokta("k1", "2026-03-10");
        // kutuBul takes window coordinates, so viewport points are mapped through the window
        // first.
        const auto bul = [&](const QPoint& p) { return o.surukleme()->kutuBul(o.gorunum()->mapTo(o.pencere.get(), p)); };
        QCOMPARE(bul(a), std::optional<Hucre>(Hucre{on, QStringLiteral("k1")}));
        // bottom() is the last pixel row inside the body and still belongs to a cell; one pixel
        // lower is the empty-place row.
        QVERIFY(bul(QPoint(a.x(), govde.bottom())));
        QVERIFY(!bul(QPoint(a.x(), govde.bottom() + 1)));
        QVERIFY(!bul(QPoint(a.x(), govde.bottom() + 1 + CizelgeTablosu::satirYuksekligi / 2)));
        QVERIFY(!bul(QPoint(a.x(), govde.top() - 1)));
        QVERIFY(!bul(QPoint(CizelgeTablosu::adGenisligi - 1, a.y())));
        // One pixel left is the names column. The first pixel right of it is 1 March, because the
        // table starts unscrolled.
        QCOMPARE(bul(QPoint(CizelgeTablosu::adGenisligi, a.y()))->gun, QStringLiteral("2026-03-01"));
    }

    void bosHucreyeTasirVeKaynakElleBosKalir() {
        HucreOrtami o(hucreIsletmesi());
        const auto once = o.ay();
        const QPoint a = o.nokta("k1", "2026-03-10"), b = o.nokta("k4", "2026-03-10");
        // A 15 px move starts the drag before the pointer reaches Ayşe's empty cell.
        tut(o, a, {sag(a, 15)});
        QVERIFY(o.surukleme()->suruyor());
        QTest::mouseMove(o.gorunum(), b);
        // Over the target: an accent frame, the note, the box lifted out of its cell.
        SurukKatmani* k = o.surukleme()->katman();
        QVERIFY(k);
        const auto hucre = o.tablo()->hucreAlani(Hucre{on, QStringLiteral("k4")});
        // The expected frame is the target cell's top-left, mapped viewport → window → layer and
        // moved one pixel down, with the full cell width and a height of 32.
        QCOMPARE(k->alan(QStringLiteral("suruk-hedef")),
                 std::optional<QRect>(QRect(k->mapFrom(o.pencere.get(), o.gorunum()->mapTo(o.pencere.get(), hucre->topLeft())) +
                                                QPoint(0, 1),
                                            QSize(hucre->width(), 32))));
        // No rule is broken by this drop, so the red variant of the frame is absent.
        QVERIFY(!k->alan(QStringLiteral("suruk-hedef-sorunlu")));
        QCOMPARE(k->notMetni(), QStringLiteral("Bırakın: Ayşe Ak (10 Mart) ile yer değiştirir"));
        const auto kutu = o.tablo()->alan(QStringLiteral("hucre-k1-2026-03-10"));
        // The lifted box keeps the size and place of the box the table drew for Ali's cell,
        // expressed in layer coordinates.
        QCOMPARE(k->alan(QStringLiteral("suruk-kaynak")),
                 std::optional<QRect>(QRect(k->mapFrom(o.pencere.get(), o.gorunum()->mapTo(o.pencere.get(), kutu->topLeft())),
                                            kutu->size())));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
        birak(o, b);

        // After the drop, the drag state, the layer and the closed-hand override cursor must all
        // be gone.
        QVERIFY(!o.surukleme()->suruyor() && !o.surukleme()->katman() && !QGuiApplication::overrideCursor());
        QCOMPARE(atamaYazisi(o.hucre("k4", "2026-03-10")), QStringLiteral("n1/s/elle"));
        QCOMPARE(atamaYazisi(o.hucre("k1", "2026-03-10")), QStringLiteral("//elle"));
        QVERIFY(o.ipucu("k1", "2026-03-10").endsWith(QStringLiteral("\nElle boş bırakıldı")));
        QCOMPARE(o.bildirim(), QStringLiteral("Ali Kaya ile Ayşe Ak, 10 Mart görevlerini değiştirdi."));
        QVERIFY(!HucreOrtami::acikMenu());
        // Undo through the notice's button must restore the month exactly, hand flags included.
        QVERIFY(o.geriAl());
        QCOMPARE(o.ay(), once);
    }

    void katmanBildirimUstundeKalir() {
        // A notice of the last change is still showing when the next drag begins, and it
        // raises itself whenever the window lays out: the drag's shadow must not go under it.
        HucreOrtami o(hucreIsletmesi());
        const QPoint a = o.nokta("k1", "2026-03-10");
        // This first drag leaves a notice showing.
        surukle(o, a, {sag(a, 15), o.nokta("k4", "2026-03-10")});
        MesajCubugu* bildirim = MesajCubugu::gorunen(o.sayfa);
        QVERIFY(bildirim);
        const QPoint b = o.nokta("k4", "2026-03-10");
        tut(o, b, {sag(b, 15)});
        // Raising the notice imitates what it does on every layout, putting it above the layer
        // created when this drag began.
        bildirim->raise();
        QTest::mouseMove(o.gorunum(), o.nokta("k2", "2026-03-11"));
        // The window's last child is taken as the topmost sibling, so the next pointer move must
        // raise the layer above the notice.
        QCOMPARE(o.pencere->children().constLast(), o.surukleme()->katman());
        birak(o, o.nokta("k2", "2026-03-11"));
    }

    void birSatirdaIkiGunDegisir() {
        HucreOrtami o(hucreIsletmesi());
        const QPoint a = o.nokta("k1", "2026-03-10"), b = o.nokta("k1", "2026-03-11");
        // Ali has Sabah on the 10th and Akşam on the 11th, so this drop exchanges two days of the
        // same row.
        tut(o, a, {sag(a, 20), b});
        // An evening before a morning: both cells lose their rest; the frame turns red.
        QVERIFY(o.surukleme()->katman()->alan(QStringLiteral("suruk-hedef-sorunlu")));
        QCOMPARE(o.surukleme()->katman()->notMetni(),
                 QStringLiteral("Ali Kaya: 11 saat dinlenme yok (8 saat)\nAli Kaya: 11 saat dinlenme yok (8 saat)"));
        birak(o, b);
        QCOMPARE(atamaYazisi(o.hucre("k1", "2026-03-10")), QStringLiteral("n1/a/elle"));
        QCOMPARE(atamaYazisi(o.hucre("k1", "2026-03-11")), QStringLiteral("n1/s/elle"));
        QVERIFY(o.bildirim().startsWith(QStringLiteral("Ali Kaya: 10 ve 11 Mart yer değiştirdi. Dikkat:")));
        // The morning that moved to the 11th is the box flagged as breaking a rule.
        QVERIFY(o.tablo()->kutu(QStringLiteral("k1"), QStringLiteral("2026-03-11"))->sorunlu);
    }

    void klavyeninYolu() {
        // What the keyboard does: pick up a cell's box, point at another cell, drop.
        HucreOrtami o(hucreIsletmesi(40));
        // k44 exists only because 40 extra people were added; its row starts out of view.
        const Hucre kaynak{on, QStringLiteral("k1")}, uzak{on, QStringLiteral("k44")};
        // Ayşe's 10 March is empty, so there is nothing to pick up and the call returns false.
        QVERIFY(!o.surukleme()->hucredenBasla(Hucre{on, QStringLiteral("k4")}));  // nothing to pick up
        QVERIFY(o.surukleme()->hucredenBasla(kaynak));
        // A person far down the list: the table scrolls to show the target first.
        o.surukleme()->hedefeGit(uzak);
        QCOMPARE(o.surukleme()->hedef(), std::optional<Hucre>(uzak));
        QVERIFY(o.tablo()->govdeAlani().contains(*o.tablo()->hucreAlani(uzak)));
        // Drops onto the current target the way a mouse release would.
        o.surukleme()->surukBitir();
        QCOMPARE(atamaYazisi(o.hucre("k44", "2026-03-10")), QStringLiteral("n1/s/elle"));
        QCOMPARE(o.bildirim(), QStringLiteral("Ali Kaya ile Kişi 44, 10 Mart görevlerini değiştirdi."));
    }

    void birakinceHicbirSeyDegismez_data() {
        QTest::addColumn<QString>("nereye");
        QTest::newRow("back on its own cell after leaving it") << "kaynak";
        QTest::newRow("into the header") << "baslik";
        QTest::newRow("onto the names") << "ad";
        QTest::newRow("onto the month totals") << "toplam";
    }
    void birakinceHicbirSeyDegismez() {
        QFETCH(QString, nereye);
        HucreOrtami o(hucreIsletmesi());
        const auto once = o.ay();
        const auto no = o.durum->degisiklikNo();
        const QPoint a = o.nokta("k1", "2026-03-10");
        QPoint son = a;
        // y 10 lies in the header, x 60 in the names column, and 20 px right of the body's right
        // edge in the totals column.
        if (nereye == QLatin1String("baslik")) son = QPoint(a.x(), 10);
        else if (nereye == QLatin1String("ad")) son = QPoint(60, a.y());
        else if (nereye == QLatin1String("toplam")) son = QPoint(o.tablo()->govdeAlani().right() + 20, a.y());
        // Passing over Şule's 11 March sets a target first, so the final release must clear it
        // rather than act on it.
        surukle(o, a, {sag(a, 15), o.nokta("k2", "2026-03-11"), son});
        QCOMPARE(o.ay(), once);
        // The change counter is unchanged, so no change was recorded at all, not even one
        // restoring the same data.
        QCOMPARE(o.durum->degisiklikNo(), no);
        QVERIFY(o.bildirim().isEmpty());
        QVERIFY(!HucreOrtami::acikMenu());
    }

    void ayniHucredeBirakmakMenuyuAcar_data() {
        QTest::addColumn<int>("kayma");
        QTest::addColumn<bool>("suruklendi");
        // 3 px is expected not to start a drag; 14 px is. Both releases on the source cell must
        // open the menu.
        QTest::newRow("a small movement: a click") << 3 << false;
        QTest::newRow("a drag that never left the cell") << 14 << true;
    }
    void ayniHucredeBirakmakMenuyuAcar() {
        QFETCH(int, kayma);
        QFETCH(bool, suruklendi);
        HucreOrtami o(hucreIsletmesi());
        const auto once = o.ay();
        const QPoint a = o.nokta("k1", "2026-03-10");
        tut(o, a, {sag(a, kayma)});
        QCOMPARE(o.surukleme()->suruyor(), suruklendi);
        birak(o, sag(a, kayma));
        HucreMenusu* m = HucreOrtami::acikMenu();
        QVERIFY(m);
        QCOMPARE(m->icerik().kisiId, std::string("k1"));
        QCOMPARE(m->icerik().gun, std::string("2026-03-10"));
        // Opening the menu does not change the schedule by itself.
        QCOMPARE(o.ay(), once);
    }

    void elleBosHucreSuruklenmezAmaHedefOlur() {
        HucreOrtami o(hucreIsletmesi());
        const QPoint bos = o.nokta("k3", "2026-03-10");
        tut(o, bos, {sag(bos, 20), o.nokta("k4", "2026-03-10")});
        // A free mark is no box: moving 20 px starts no drag, and the release leaves Veli's cell
        // as it was.
        QVERIFY(!o.surukleme()->suruyor());
        birak(o, o.nokta("k4", "2026-03-10"));
        QCOMPARE(atamaYazisi(o.hucre("k3", "2026-03-10")), QStringLiteral("//elle"));
        // Onto it: the duty goes there and the free mark comes back to the source.
        const QPoint a = o.nokta("k1", "2026-03-10");
        surukle(o, a, {sag(a, 15), bos});
        QCOMPARE(atamaYazisi(o.hucre("k3", "2026-03-10")), QStringLiteral("n1/s/elle"));
        QCOMPARE(atamaYazisi(o.hucre("k1", "2026-03-10")), QStringLiteral("//elle"));
    }

    void kenardaKaydirma() {
        HucreOrtami o(hucreIsletmesi(40));
        QScrollBar* dikey = o.tablo()->verticalScrollBar();
        // 44 people make the table taller than the view, with room for many steps.
        QVERIFY(dikey->maximum() > 100);
        const QPoint a = o.nokta("k1", "2026-03-10");
        const QRect govde = o.tablo()->govdeAlani();
        // 10 px below the grid, over the same day.
        const QPoint alt(a.x(), govde.bottom() + 1 + 10);
        tut(o, a, {sag(a, 15), alt});
        QVERIFY(o.surukleme()->kenarZamanlayici());
        QCOMPARE(o.surukleme()->kenarZamanlayici()->interval(), 30);
        QCOMPARE(o.surukleme()->kenarYonu(o.gorunum()->mapTo(o.pencere.get(), alt)), QPointF(0, 23.1));
        int adim = 0;
        // Ticks are driven by hand here. The cap of 1000 ends the loop should the timer never
        // stop.
        while (o.surukleme()->kenarZamanlayici() && adim < 1000) {
            o.surukleme()->kenarAdimi();
            ++adim;
            if (o.surukleme()->kenarZamanlayici())
                QCOMPARE(dikey->value(), std::min(dikey->maximum(), static_cast<int>(std::lround(adim * 23.1))));
        }
        // It stops at the end of the range, on the first tick that moves nothing.
        QCOMPARE(dikey->value(), dikey->maximum());
        // For example, a maximum of 500 allows ceil(21.6) = 22 moving ticks plus the one that
        // moves nothing.
        QVERIFY(adim <= static_cast<int>(std::ceil(dikey->maximum() / 23.1)) + 1);
        // Back in the middle of the grid the step is zero and no timer runs.
        QTest::mouseMove(o.gorunum(), govde.center());
        QVERIFY(!o.surukleme()->kenarZamanlayici());
        // Held at the top edge, the real timer scrolls back up by itself.
        QTest::mouseMove(o.gorunum(), QPoint(a.x(), govde.top() + 5));
        // Here the real 30 ms timer does the work; the long timeout leaves room to scroll the
        // whole range back.
        QTRY_VERIFY_WITH_TIMEOUT(!o.surukleme()->kenarZamanlayici(), 10000);
        QCOMPARE(dikey->value(), 0);
        birak(o, QPoint(a.x(), govde.top() + 5));
    }

    void escapeVazgecer() {
        HucreOrtami o(hucreIsletmesi());
        const auto once = o.ay();
        const QPoint a = o.nokta("k1", "2026-03-10"), b = o.nokta("k4", "2026-03-10");
        tut(o, a, {sag(a, 15), b});
        QVERIFY(o.surukleme()->katman());
        // Escape goes to the window, not the table, while the button is still down.
        QTest::keyClick(o.pencere.get(), Qt::Key_Escape);
        QVERIFY(!o.surukleme()->suruyor());
        QVERIFY(!o.pencere->findChild<SurukKatmani*>());
        QVERIFY(!QGuiApplication::overrideCursor());
        // The button is still held after Escape. Further moves and the release must neither
        // restart the drag nor drop.
        QTest::mouseMove(o.gorunum(), sag(b, 3));
        birak(o, b);
        QCOMPARE(o.ay(), once);
        QVERIFY(o.bildirim().isEmpty());
    }

    void kesilenIsaretciSuruklemeyiBitirir_data() {
        QTest::addColumn<QString>("nasil");
        QTest::newRow("the button came up where the table never heard of it") << "dugme";
        QTest::newRow("the table was hidden") << "gizli";
        QTest::newRow("another window became active") << "pencere";
    }
    void kesilenIsaretciSuruklemeyiBitirir() {
        QFETCH(QString, nasil);
        HucreOrtami o(hucreIsletmesi());
        const auto once = o.ay();
        const QPoint a = o.nokta("k1", "2026-03-10"), b = o.nokta("k4", "2026-03-10");
        tut(o, a, {sag(a, 15), b});
        QVERIFY(o.surukleme()->suruyor());
        if (nasil == QLatin1String("dugme")) {
            // A move that arrives with no button held tells the table the release happened where
            // it did not see it.
            const QPointF p(b + QPoint(3, 0));
            QMouseEvent m(QEvent::MouseMove, p, o.gorunum()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(o.gorunum(), &m);
        } else if (nasil == QLatin1String("gizli")) {
            o.tablo()->hide();
        } else {
            // Deactivation is sent straight to the window, as when another window takes focus.
            QEvent e(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(o.pencere.get(), &e);
        }
        QVERIFY(!o.surukleme()->suruyor());
        QVERIFY(!o.pencere->findChild<SurukKatmani*>());
        QVERIFY(!QGuiApplication::overrideCursor());
        // The late release at a window corner must neither drop nor open a menu.
        QTest::mouseRelease(o.pencere.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(o.ay(), once);
        QVERIFY(o.bildirim().isEmpty());
        QVERIFY(!HucreOrtami::acikMenu());
    }

    void sorunlarYalnizcaHedefDegisinceHesaplanir() {
        HucreOrtami o(hucreIsletmesi());
        const QPoint a = o.nokta("k1", "2026-03-10"), b = o.nokta("k4", "2026-03-10");
        tut(o, a, {sag(a, 15), b});
        // sorunHesabi counts the rule checks made so far.
        const int hesap = o.surukleme()->sorunHesabi();
        SurukKatmani* k = o.surukleme()->katman();
        for (int i = 1; i <= 6; ++i) {
            const QRect eskiGolge = k->golgeAlani();
            // For i = 1..6 the offsets are (0,−1), (1,0), (−1,1), (0,2), (1,−2), (−1,−1), all
            // inside Ayşe's cell.
            QTest::mouseMove(o.gorunum(), b + QPoint(i % 3 - 1, i % 5 - 2));
            // Within one cell only the shadow moves: its old and new places are repainted.
            QCOMPARE(k->sonGuncellenen(), QRegion(eskiGolge) + QRegion(k->golgeAlani()));
        }
        QCOMPARE(o.surukleme()->sorunHesabi(), hesap);
        QTest::mouseMove(o.gorunum(), o.nokta("k4", "2026-03-11"));
        // Entering a new cell causes exactly one more check.
        QCOMPARE(o.surukleme()->sorunHesabi(), hesap + 1);
        birak(o, o.nokta("k4", "2026-03-11"));
    }

    void parcaBoyamaTamBoyamaylaAyni() {
        // The layer's small repaints make the table draw only what crosses them: the pixels
        // there must be those of a full paint, with both scroll offsets off the cell grid.
        HucreOrtami o(hucreIsletmesi(40), QSize(900, 700));
        // The offsets 37 and 51 leave partial cells at the edges, so region repaints must handle
        // cut-off cells.
        o.tablo()->horizontalScrollBar()->setValue(37);
        o.tablo()->verticalScrollBar()->setValue(51);
        QWidget* vp = o.gorunum();
        QImage tam(vp->size(), QImage::Format_ARGB32);
        vp->render(&tam);
        const int g = vp->width();
        // The regions cover a small inner patch, the names column, the right edge, the header and
        // the bottom strip.
        for (const QRect& r : {QRect(203, 88, 41, 23), QRect(0, 60, 250, 50), QRect(g - 170, 100, 160, 80),
                               QRect(300, 0, 60, 60), QRect(150, vp->height() - 30, 100, 30)}) {
            QImage parca(r.size(), QImage::Format_ARGB32);
            // Renders only the region, moved to the image origin, so it can be compared with the
            // same rectangle cut from the full render.
            vp->render(&parca, QPoint(), QRegion(r));
            QVERIFY2(parca == tam.copy(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        }
    }

    void dagitimSurerkenNeMenuNeSurukleme() {
        Isletme is = hucreIsletmesi();
        // An April schedule with one hand-written box, so the distribution has a month of its own
        // and the box can be dragged once it ends.
        is.cizelgeler["2026-04"] = Cizelge{"2026-04", {{"2026-04-07", "n1", "s", "k1", true}}, std::nullopt};
        HucreOrtami o(std::move(is), QSize(1500, 900), "2026-04");
        const QPoint a = o.nokta("k1", "2026-04-07");
        o.sayfa->dagit();
        QVERIFY(o.sayfa->dagitiliyor());
        QTest::mouseClick(o.gorunum(), Qt::LeftButton, {}, a);
        QVERIFY(!HucreOrtami::acikMenu());
        // Asking the page for the menu directly also yields nothing while the distribution runs.
        QVERIFY(!o.sayfa->hucreMenusu(QStringLiteral("k1"), QStringLiteral("2026-04-07"), QPoint()));
        tut(o, a, {sag(a, 20), o.nokta("k2", "2026-04-07")});
        QVERIFY(!o.surukleme()->suruyor());
        birak(o, o.nokta("k2", "2026-04-07"));
        QTRY_VERIFY_WITH_TIMEOUT(!o.sayfa->dagitiliyor(), 30000);
        // QTRY only sees the flag drop; waiting on the global pool lets background work finish
        // before the test goes on.
        QThreadPool::globalInstance()->waitForDone();
        // Afterwards the hand-written box can be picked up again.
        tut(o, a, {sag(a, 20)});
        QVERIFY(o.surukleme()->suruyor());
        // Escape ends this check drag, so the release that follows changes nothing.
        QTest::keyClick(o.pencere.get(), Qt::Key_Escape);
        birak(o, sag(a, 20));
    }

    void suruklerkenKisiSilinirse() {
        HucreOrtami o(hucreIsletmesi());
        // Ali's row lies above Şule's, so it stays where it is when hers goes.
        const QPoint a = o.nokta("k2", "2026-03-10"), b = o.nokta("k1", "2026-03-10");
        tut(o, a, {sag(a, 15), b});
        QCOMPARE(o.surukleme()->hedef(), std::optional<Hucre>(Hucre{on, QStringLiteral("k1")}));
        // Undone or deleted elsewhere while the button is held: Şule is gone.
        o.durum->degistir([](Isletme& i) { i.kisiSil("k2"); });
        // The drag survives the change; only the drop has to find that its source row is gone.
        QVERIFY(o.surukleme()->suruyor());
        const auto once = o.ay();
        const auto no = o.durum->degisiklikNo();
        QTest::mouseMove(o.gorunum(), b + QPoint(2, 0));
        birak(o, b + QPoint(2, 0));
        QCOMPARE(o.ay(), once);
        // The release records no change.
        QCOMPARE(o.durum->degisiklikNo(), no);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void sayfaKapanincaSuruklemeBiter() {
        HucreOrtami o(hucreIsletmesi(40));
        const QPoint a = o.nokta("k1", "2026-03-10");
        // Holding 10 px below the body starts the edge timer, so deletion happens while it is
        // running.
        tut(o, a, {sag(a, 15), QPoint(a.x(), o.tablo()->govdeAlani().bottom() + 10)});
        QVERIFY(o.surukleme()->kenarZamanlayici());
        // Deleting the page nulls the fixture's QPointer; the fixture's destructor then only
        // resets the window.
        delete o.sayfa;
        QVERIFY(!o.pencere->findChild<SurukKatmani*>());
        QVERIFY(!QGuiApplication::overrideCursor());
        // Nothing is left to tick or to catch Escape.
        QTest::qWait(80);
        // The 80 ms wait spans more than two 30 ms ticks. The Escape and the release that follow
        // reach a window without a page.
        QTest::keyClick(o.pencere.get(), Qt::Key_Escape);
        QTest::mouseRelease(o.pencere.get(), Qt::LeftButton);
    }
};

// QTEST_MAIN creates the application and runs every slot. The .moc include provides the
// meta-object code that a Q_OBJECT class defined in a .cpp file needs.
QTEST_MAIN(SuruklemeTesti)
#include "surukleme_test.moc"
