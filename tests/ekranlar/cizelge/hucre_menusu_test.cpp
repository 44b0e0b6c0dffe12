// The schedule table's cell menu: what it offers for a day (need, others written there,
// rule problems, the current duty), opened by a real click, and what each choice does to
// the month, with its notice and one undo.

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "tests/ekranlar/cizelge/hucre_ortami.h"
#include "ekranlar/cizelge/yerine_penceresi.h"
#include "ekranlar/izinler/izin_penceresi.h"

namespace {

// Runs `f` on the next modal window that shows.
void sonrakiPencere(std::function<void(QWidget*)> f) {
    auto* zaman = new QTimer;
    zaman->setInterval(5);
    QObject::connect(zaman, &QTimer::timeout, zaman, [zaman, f] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        zaman->stop();
        zaman->deleteLater();
        f(m);
    });
    zaman->start();
}

QPushButton* dugme(QWidget* w, const QString& yaziYaDaKimlik) {
    for (QPushButton* d : w->findChildren<QPushButton*>())
        if (d->objectName() == yaziYaDaKimlik || d->text() == yaziYaDaKimlik) return d;
    return nullptr;
}

// Opens the cell's menu with a click of the mouse.
HucreMenusu* tikla(HucreOrtami& o, const char* kisi, const char* gun) {
    QTest::mouseClick(o.gorunum(), Qt::LeftButton, {}, o.nokta(kisi, gun));
    return HucreOrtami::acikMenu();
}

QStringList basliklar(const HucreMenusu* m) {
    QStringList l;
    for (const MenuOgesi* o : m->ogeler()) l << o->baslik();
    return l;
}

QString atamaYazisi(const std::vector<Atama>& l) {
    QStringList s;
    for (const Atama& a : l)
        s << QString::fromStdString(a.n + "/" + a.v + (a.e ? "/elle" : ""));
    return s.join(QLatin1Char(' '));
}

}  // namespace

class HucreMenusuTesti : public QObject {
    Q_OBJECT
private slots:
    void secenekler_data() {
        QTest::addColumn<QString>("kisi");
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QStringList>("altYazilar");  // one per option, posts and shifts in order
        QTest::addColumn<QList<bool>>("simdiki");
        QTest::newRow("own duty, full, missing")
            << "k1" << "2026-03-10"
            << QStringList{"08.00-16.00 · şu anki görevi", "16.00-00.00 · dolu (1/1)", "00.00-08.00 · 1 kişi eksik",
                           "08.00-16.00 · 1 kişi eksik"}
            << QList<bool>{true, false, false, false};
        QTest::newRow("night for a person who may not work nights")
            << "k3" << "2026-03-10"
            << QStringList{"08.00-16.00 · dolu (1/1)", "16.00-00.00 · dolu (1/1)", "gece çalışamaz",
                           "08.00-16.00 · 1 kişi eksik"}
            << QList<bool>{false, false, false, false};
        // Şule's evening on the 10th ends at midnight: a morning on the 11th leaves 8 hours.
        QTest::newRow("too little rest; her own night duty")
            << "k2" << "2026-03-11"
            << QStringList{"11 saat dinlenme yok (8 saat)", "16.00-00.00 · dolu (1/1)", "11 saat dinlenme yok (hiç)",
                           "11 saat dinlenme yok (8 saat)"}
            << QList<bool>{false, false, true, false};
        // Saturday: the gate is closed, the store still needs people.
        QTest::newRow("Saturday: one post open") << "k4" << "2026-03-14"
                                                 << QStringList{"08.00-16.00 · 1 kişi eksik", "16.00-00.00 · 1 kişi eksik",
                                                                "00.00-08.00 · 1 kişi eksik"}
                                                 << QList<bool>{false, false, false};
        QTest::newRow("Sunday: nothing open") << "k4" << "2026-03-15" << QStringList{} << QList<bool>{};
    }
    void secenekler() {
        QFETCH(QString, kisi);
        QFETCH(QString, gun);
        QFETCH(QStringList, altYazilar);
        QFETCH(QList<bool>, simdiki);
        const Isletme is = hucreIsletmesi();
        const HucreMenusuIcerigi h = hucreMenusuIcerigi(is, *is.kisi(kisi.toStdString()), gun.toStdString());
        QStringList alt;
        QList<bool> su;
        for (const Secenek& s : h.secenekler) {
            alt << secenekAltYazisi(s);
            su << s.simdiki;
        }
        QCOMPARE(alt, altYazilar);
        QCOMPARE(su, simdiki);
    }

    void doluYalnizcaBaskalariniSayar() {
        // Need counts others only: on the 12th Ayşe holds both morning duties herself.
        Isletme is = hucreIsletmesi();
        is.cizelgeler["2026-03"].atamalar.push_back({"2026-03-12", "n1", "s", "k1", false});
        const HucreMenusuIcerigi h = hucreMenusuIcerigi(is, *is.kisi("k4"), "2026-03-12");
        QCOMPARE(h.secenekler.size(), 4u);
        QCOMPARE(h.secenekler[0].gereken, 1);
        QCOMPARE(h.secenekler[0].dolu, 1);  // Ali, not Ayşe's own
        QVERIFY(h.secenekler[0].simdiki);
        QCOMPARE(h.secenekler[3].dolu, 0);
        QVERIFY(h.secenekler[3].simdiki);
        QVERIFY(h.gorevVar && h.elleVar && !h.bosBirakildi);
    }

    void tiklamaMenuyuAcarVeHicbirSeyDegistirmez() {
        HucreOrtami o(hucreIsletmesi());
        const auto once = o.ay();
        const auto no = o.durum->degisiklikNo();
        HucreMenusu* m = tikla(o, "k1", "2026-03-10");
        QVERIFY(m);
        QCOMPARE(m->baslik()->baslik(), QStringLiteral("Ali Kaya"));
        QCOMPARE(m->baslik()->satir(), QStringLiteral("10 Mart Salı"));
        QCOMPARE(basliklar(m), (QStringList{"Sabah · Depo", "Akşam · Depo", "Gece · Depo", "Sabah · Kapı",
                                            "Gelmedi, yerine birini bul…", "İzin ya da rapor ekle…", "Boş bırak (tatil)"}));
        QVERIFY(!m->bosYazisi());
        QVERIFY(m->width() >= HucreMenusu::enAzGenislik && m->width() <= HucreMenusu::enCokGenislik);
        // Placed at the click (moved to stay on the screen).
        QVERIFY(m->geometry().contains(o.gorunum()->mapToGlobal(o.nokta("k1", "2026-03-10"))));
        m->close();
        QCOMPARE(o.ay(), once);
        QCOMPARE(o.durum->degisiklikNo(), no);
        QVERIFY(o.bildirim().isEmpty());
    }

    void menuSatirlariGuneGore() {
        HucreOrtami o(hucreIsletmesi());
        // Sunday: no post open, but leave and a free day are still offered; nothing to hand over.
        HucreMenusu* m = tikla(o, "k1", "2026-03-15");
        QVERIFY(m);
        QVERIFY(m->bosYazisi());
        QCOMPARE(m->bosYazisi()->accessibleName(), QStringLiteral("Bu gün açık nokta yok."));
        QVERIFY(m->secenekSatirlari().isEmpty());
        QCOMPARE(basliklar(m), (QStringList{"İzin ya da rapor ekle…", "Boş bırak (tatil)"}));
        m->close();
        // A day kept free by hand: the check on "Boş bırak" and the way back.
        m = tikla(o, "k3", "2026-03-10");
        QVERIFY(m && m->eylemSatiri(HucreEylemi::bos)->isaretli());
        QVERIFY(m->eylemSatiri(HucreEylemi::kaldir));
        QVERIFY(!m->eylemSatiri(HucreEylemi::gelmedi));
        m->close();
        // One post: titles without the post's name.
        Isletme tek = hucreIsletmesi();
        tek.noktalar.pop_back();
        HucreOrtami t(tek);
        m = tikla(t, "k1", "2026-03-10");
        QVERIFY(m);
        QCOMPARE(m->secenekSatirlari().first()->baslik(), QStringLiteral("Sabah"));
    }

    void basitSecimler_data() {
        QTest::addColumn<QString>("kisi");
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QString>("satir");  // object name of the row chosen
        QTest::addColumn<QString>("sonra");  // the person's assignments that day afterwards
        QTest::addColumn<QString>("bildirim");
        QTest::addColumn<QString>("ipucuSatiri");  // a line the cell's tooltip then has
        QTest::newRow("duty") << "k4" << "2026-03-10" << "secenek-n2-s" << "n2/s/elle"
                              << "Ayşe Ak · 10 Mart: Sabah · Kapı yazıldı." << "Elle yazıldı";
        QTest::newRow("duty that breaks a rule")
            << "k3" << "2026-03-10" << "secenek-n1-g" << "n1/g/elle"
            << "Veli Can · 10 Mart: Gece · Depo yazıldı. Dikkat: gece çalışamaz; kutu kırmızıyla işaretlendi."
            << "Gece 00.00-08.00 · Depo";
        QTest::newRow("keep free") << "k1" << "2026-03-10" << "menu-bos" << "//elle"
                                   << "Ali Kaya · 10 Mart: boş bırakıldı (tatil)." << "Elle boş bırakıldı";
        // Both of the day's duties go, the distribution's too.
        QTest::newRow("take back the hand change") << "k4" << "2026-03-12" << "menu-kaldir" << ""
                                                   << "Ayşe Ak · 12 Mart: elle değişiklik kaldırıldı." << "Tatil";
    }
    void basitSecimler() {
        QFETCH(QString, kisi);
        QFETCH(QString, gun);
        QFETCH(QString, satir);
        QFETCH(QString, sonra);
        QFETCH(QString, bildirim);
        QFETCH(QString, ipucuSatiri);
        HucreOrtami o(hucreIsletmesi());
        const auto once = o.ay();
        const QByteArray k = kisi.toUtf8(), g = gun.toUtf8();
        HucreMenusu* m = tikla(o, k.constData(), g.constData());
        QVERIFY(m);
        MenuOgesi* oge = m->findChild<MenuOgesi*>(satir);
        QVERIFY(oge);
        QTest::mouseClick(oge, Qt::LeftButton);
        QVERIFY(!HucreOrtami::acikMenu());
        QCOMPARE(atamaYazisi(o.hucre(kisi.toStdString(), gun.toStdString())), sonra);
        QCOMPARE(o.bildirim(), bildirim);
        QVERIFY(o.ipucu(k.constData(), g.constData()).split(QLatin1Char('\n')).contains(ipucuSatiri));
        // A written duty that breaks a hard rule is framed in red at once.
        const auto kutu = o.tablo()->kutu(kisi, gun);
        QVERIFY(kutu);
        QCOMPARE(kutu->sorunlu, bildirim.contains(QStringLiteral("Dikkat")));
        QVERIFY(o.geriAl());
        QCOMPARE(o.ay(), once);
    }

    void klavyeyleSecim() {
        HucreOrtami o(hucreIsletmesi());
        HucreMenusu* m = o.sayfa->hucreMenusuAc(Hucre{QStringLiteral("2026-03-10"), QStringLiteral("k4")});
        QVERIFY(m);
        QCOMPARE(m->etkinOge(), m->ogeler().first());
        QTest::keyClick(m, Qt::Key_Up);  // wraps to the last row
        QCOMPARE(m->etkinOge()->girdi().eylem, HucreEylemi::bos);
        QTest::keyClick(m, Qt::Key_Return);
        QCOMPARE(atamaYazisi(o.hucre("k4", "2026-03-10")), QStringLiteral("//elle"));
    }

    void gelmediYerineKimPenceresiniAcar() {
        HucreOrtami o(hucreIsletmesi());
        HucreMenusu* m = tikla(o, "k1", "2026-03-10");
        QVERIFY(m);
        QString baslik;
        sonrakiPencere([&](QWidget* w) {
            baslik = w->windowTitle();
            auto* y = qobject_cast<YerinePenceresi*>(w);
            QVERIFY(y);
            y->setNeden(IzinTuru::rapor);
            y->setYerine(std::nullopt);
            y->kaydetDugmesi()->click();
        });
        QTest::mouseClick(m->eylemSatiri(HucreEylemi::gelmedi), Qt::LeftButton);
        QCOMPARE(baslik, QStringLiteral("Yerine kim?"));
        // The report is recorded and Ali's duty of the day is gone, in one step.
        QVERIFY(o.hucre("k1", "2026-03-10").empty());
        QCOMPARE(o.model->izinler.size(), 1u);
        QCOMPARE(o.model->izinler[0].baslangic, std::string("2026-03-10"));
        QVERIFY(o.geriAl());
        QVERIFY(o.model->izinler.empty());
        QCOMPARE(o.hucre("k1", "2026-03-10").size(), 1u);
    }

    void izinPenceresiKisiVeGunleAcilir() {
        HucreOrtami o(hucreIsletmesi());
        HucreMenusu* m = tikla(o, "k1", "2026-03-10");
        QVERIFY(m);
        std::optional<std::string> kisi;
        Tarih ilk;
        bool soruldu = false;
        sonrakiPencere([&](QWidget* w) {
            auto* p = qobject_cast<IzinPenceresi*>(w);
            QVERIFY(p);
            kisi = p->kisi();
            ilk = p->baslangic();
            // The leave covers Ali's duty: the fit question comes next.
            sonrakiPencere([&](QWidget* soru) {
                soruldu = true;
                dugme(soru, QStringLiteral("Görevler kalsın"))->click();
            });
            p->kaydetDugmesi()->click();
        });
        QTest::mouseClick(m->eylemSatiri(HucreEylemi::izin), Qt::LeftButton);
        QCOMPARE(kisi, std::optional<std::string>("k1"));
        QCOMPARE(ilk, (Tarih{2026, 3, 10}));
        QVERIFY(soruldu);
        QCOMPARE(o.model->izinler.size(), 1u);
        QCOMPARE(o.model->izinler[0].personel, std::string("k1"));
        QCOMPARE(o.hucre("k1", "2026-03-10").size(), 1u);  // kept, and marked by the audit
        QVERIFY(o.tablo()->kutu(QStringLiteral("k1"), QStringLiteral("2026-03-10"))->sorunlu);
    }

    void silinenKisi() {
        HucreOrtami o(hucreIsletmesi());
        QVERIFY(!o.sayfa->hucreMenusu(QStringLiteral("yok"), QStringLiteral("2026-03-10"), QPoint(10, 10)));
        QVERIFY(!o.sayfa->hucreMenusu(QStringLiteral("k1"), QStringLiteral("2026-03-32"), QPoint(10, 10)));
        // Deleted while the menu was open: the choice writes nothing for someone who is gone.
        HucreMenusu* m = tikla(o, "k4", "2026-03-10");
        QVERIFY(m);
        o.durum->degistir([](Isletme& i) { i.kisiSil("k4"); });
        const auto once = o.ay();
        const auto no = o.durum->degisiklikNo();
        QTest::mouseClick(m->findChild<MenuOgesi*>(QStringLiteral("secenek-n2-s")), Qt::LeftButton);
        QCOMPARE(o.ay(), once);
        QCOMPARE(o.durum->degisiklikNo(), no);
        // A page that goes takes its menu with it.
        QPointer<HucreMenusu> acik = tikla(o, "k1", "2026-03-10");
        QVERIFY(acik);
        delete o.sayfa;
        QVERIFY(!acik);
    }
};

QTEST_MAIN(HucreMenusuTesti)
#include "hucre_menusu_test.moc"
