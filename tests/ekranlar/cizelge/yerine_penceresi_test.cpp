// "Yerine kim?": reason, day count, candidates and "Şimdilik boş kalsın"; recording the
// absence as one change with its notice; and its opening from the card "Bugün".

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/sayi_ayari.h"
#include "ekranlar/baslangic/ozet_sayfasi.h"
#include "ekranlar/cizelge/aday_parcalari.h"
#include "ekranlar/cizelge/yerine_penceresi.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "motor/dagitim.h"
#include "tests/ekranlar/durum_ortami.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/motor/denetim_kurucu.h"
#include "veri/ornek.h"

namespace {

const Tarih bugun{2025, 3, 12};  // a Wednesday

// Ali works the gate's morning shift on the 12th, 13th and 14th; Bora and Cem are free,
// Bora with a phone number; Derya is on leave.
Isletme isletme() {
    Kurucu k;
    k.vardiya("S", "Sabah", "S", 480, 480);
    k.nokta("N", "Kapı", {{"S", 1}});
    k.kisi("ali", "Ali Kaya");
    k.kisi("bora", "Bora Er").telefon = "0555 111 22 33";
    k.kisi("cem", "Cem Ak");
    k.kisi("derya", "Derya Su");
    k.izin("derya", "2025-03-01", "2025-03-31", IzinTuru::yillik);
    for (const char* g : {"2025-03-12", "2025-03-13", "2025-03-14"}) k.ata(g, "N", "S", "ali");
    return std::move(k.is);
}
// Ali's duty on the reference day, the one the window asks about in each test.
const Atama gorev{"2025-03-12", "N", "S", "ali", false};

// Answers the next window that opens with `eylem` on it as the substitute window.
std::unique_ptr<PencereBekleyici> yanitla(std::function<void(YerinePenceresi&)> eylem) {
    // The waiter is returned by pointer and held by the test, so it stays alive until the window
    // opens; any other window is closed at once so that it cannot block the test.
    return std::make_unique<PencereBekleyici>([eylem](QWidget* w) {
        auto* p = qobject_cast<YerinePenceresi*>(w);
        if (!p) {
            w->close();
            return;
        }
        eylem(*p);
    });
}

}  // namespace

class YerinePenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void pencereninIlkHali() {
        DurumOrtami o(isletme(), bugun);
        YerinePenceresi p(o.is(), gorev);
        QCOMPARE(p.baslik(), QStringLiteral("Yerine kim?"));
        const QStringList yazilar = etiketYazilari(&p);
        QVERIFY(yazilar.contains(QStringLiteral("Ali Kaya gelmiyor")));
        QVERIFY(yazilar.contains(QStringLiteral("12 Mart Çarşamba · Sabah 08.00-16.00")));
        QVERIFY(yazilar.contains(QStringLiteral("Önce nedeni seçin; puantaja bu yazılır.")));
        QStringList cipler;
        for (QPushButton* c : p.cipler()) cipler << c->text();
        // The chip order is relied on below: index 0 is Rapor, 1 Mazeret izni, 3 Habersiz gelmedi.
        QCOMPARE(cipler, (QStringList{"Rapor", "Mazeret izni", "Yıllık izin", "Habersiz gelmedi"}));
        // Saving stays off and secim() stays empty until a reason is chosen.
        QVERIFY(!p.kaydetDugmesi()->isEnabled());
        QVERIFY(!p.secim());
        // The absent person is not a candidate; Bora first, chosen, with his phone.
        QCOMPARE(p.adaySatirlari().size(), 2);
        QCOMPARE(p.adaySatirlari().front()->kisiId(), std::string("bora"));
        QCOMPARE(p.yerine(), std::optional<std::string>("bora"));
        QVERIFY(p.adaySatirlari().front()->secili());
        QVERIFY(!p.bosKalsin()->secili());
        QVERIFY(etiketYazilari(p.adaySatirlari().front()).contains(QStringLiteral("0555 111 22 33")));
        QVERIFY(etiketYazilari(p.adaySatirlari().front()).contains(QStringLiteral("Önerilen")));
        QVERIFY(!etiketYazilari(p.adaySatirlari().back()).contains(QStringLiteral("Önerilen")));
        QVERIFY(!p.kimseYok());
        QVERIFY(p.uygunsuzlar());
        QCOMPARE(p.uygunsuzlar()->dugme()->text(), QStringLiteral("Uygun olmayanlar (1)"));

        // Choosing a reason enables saving and hides the hint; the chips act as a single choice,
        // so picking Rapor clears Mazeret.
        p.cipler().at(1)->click();
        QCOMPARE(p.neden(), std::optional<IzinTuru>(IzinTuru::mazeret));
        QVERIFY(p.kaydetDugmesi()->isEnabled());
        QVERIFY(p.nedenIpucu()->isHidden());
        p.cipler().at(0)->click();
        QCOMPARE(p.neden(), std::optional<IzinTuru>(IzinTuru::rapor));
        QVERIFY(!p.cipler().at(1)->isChecked());
    }

    void gunSayisiIleriKutusunuVeAraligiBelirler() {
        DurumOrtami o(isletme(), bugun);
        YerinePenceresi p(o.is(), gorev);
        QCOMPARE(p.aralikYazisi()->text(), QStringLiteral("Yalnızca bu gün"));
        QVERIFY(p.ileriKutusu()->isHidden());
        // Two steps from one day give 3 days, and the range text becomes 12 to 14 March.
        p.gunAyari()->artir()->click();
        p.gunAyari()->artir()->click();
        QCOMPARE(p.gunSayisi(), 3);
        QCOMPARE(p.aralikYazisi()->text(), QStringLiteral("12 Mart - 14 Mart 2025"));
        // The box for the following days appears only above one day and starts checked; clicking
        // it makes the last field of Secim false.
        QVERIFY(!p.ileriKutusu()->isHidden());
        QVERIFY(p.ileriKutusu()->isChecked());
        p.ileriKutusu()->click();
        p.setNeden(IzinTuru::yillik);
        QCOMPARE(p.secim(), (std::optional<Secim>(Secim{IzinTuru::yillik, 3, "bora", false})));
        p.setGunSayisi(1);
        QVERIFY(p.ileriKutusu()->isHidden());
        // Out-of-range day counts are clamped to enCokGelmedi.
        p.setGunSayisi(500);
        QCOMPARE(p.gunSayisi(), enCokGelmedi);
    }

    void uygunKimseYoksaBosKalsinSecilidir() {
        Isletme is = isletme();
        // Bora is reported sick today and Cem is on leave, so nobody fits and the window
        // preselects leaving the place empty.
        is.izinler.push_back(Izin{"x", "bora", "2025-03-12", "2025-03-12", IzinTuru::rapor, ""});
        is.izinler.push_back(Izin{"y", "cem", "2025-03-10", "2025-03-20", IzinTuru::mazeret, ""});
        DurumOrtami o(std::move(is), bugun);
        YerinePenceresi p(o.is(), gorev);
        QVERIFY(p.adaySatirlari().isEmpty());
        QVERIFY(p.kimseYok());
        QCOMPARE(p.kimseYok()->text(), QStringLiteral("Bu göreve kurallara uygun kimse yok."));
        QVERIFY(p.bosKalsin()->secili());
        QCOMPARE(p.yerine(), std::nullopt);
        // Now Bora, Cem and Derya are all unsuitable: 3.
        QCOMPARE(p.uygunsuzlar()->dugme()->text(), QStringLiteral("Uygun olmayanlar (3)"));
        p.uygunsuzlar()->dugme()->click();
        QVERIFY(etiketYazilari(p.uygunsuzlar()->liste()).contains(QStringLiteral("raporlu")));
    }

    void bildirimCumlesi_data() {
        QTest::addColumn<int>("gun");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<int>("doldurulan");
        QTest::addColumn<QString>("beklenen");
        // With one day there is no day count in brackets, and with no new name the sentence says
        // the place stayed empty; the refill clause appears only when doldurulan is above zero.
        QTest::newRow("tek gün, boş") << 1 << QString() << 0 << QStringLiteral("Ali Kaya: Rapor kaydedildi. Yeri boş kaldı.");
        QTest::newRow("üç gün, yerine, dolduruldu")
            << 3 << QStringLiteral("Bora Er") << 2
            << QStringLiteral("Ali Kaya: Rapor kaydedildi (3 gün). Yerine Bora Er yazıldı. Sonraki günlerde 2 yer dolduruldu.");
        QTest::newRow("iki gün, doldurulmadı") << 2 << QStringLiteral("Cem Ak") << 0
                                               << QStringLiteral("Ali Kaya: Rapor kaydedildi (2 gün). Yerine Cem Ak yazıldı.");
    }
    void bildirimCumlesi() {
        QFETCH(int, gun);
        QFETCH(QString, yeni);
        QFETCH(int, doldurulan);
        QFETCH(QString, beklenen);
        const std::optional<QString> yeniAd = yeni.isEmpty() ? std::nullopt : std::optional<QString>(yeni);
        QCOMPARE(gelmediBildirimi(QStringLiteral("Ali Kaya"), Secim{IzinTuru::rapor, gun, std::nullopt, true}, yeniAd,
                                  doldurulan),
                 beklenen);
    }

    void simdilikBosKalsinRaporTekGun() {
        DurumOrtami o(isletme(), bugun);
        // The change counter proves the whole save is one change: it must rise by exactly 1.
        const auto once = o.durum->degisiklikNo();
        auto b = yanitla([](YerinePenceresi& p) {
            p.cipler().at(0)->click();
            QTest::mouseClick(p.bosKalsin(), Qt::LeftButton);
            QVERIFY(p.bosKalsin()->secili());
            QVERIFY(!p.adaySatirlari().front()->secili());
            p.kaydetDugmesi()->click();
        });
        QVERIFY(yerineKimPenceresi(&o.pencere, *o.durum, gorev));
        QVERIFY(b->acildi);
        QCOMPARE(o.durum->degisiklikNo(), once + 1);
        QCOMPARE(o.bildirim(), QStringLiteral("Ali Kaya: Rapor kaydedildi. Yeri boş kaldı."));
        QVERIFY(o.gunde("2025-03-12").empty());
        // Only one day was chosen, so Ali keeps the 13th.
        QCOMPARE(o.gunde("2025-03-13").size(), std::size_t(1));
        QCOMPARE(o.is().izinler.back().tur, IzinTuru::rapor);
        QVERIFY(o.geriAl());
        QCOMPARE(o.gunde("2025-03-12").front().p, std::string("ali"));
        // After undo only Derya's leave remains.
        QCOMPARE(o.is().izinler.size(), std::size_t(1));
    }

    void ucGunRaporYerineVeSonrakiGunler() {
        DurumOrtami o(isletme(), bugun);
        auto b = yanitla([](YerinePenceresi& p) {
            p.cipler().at(0)->click();
            p.setGunSayisi(3);
            // Clicking the last row picks Cem instead of the preselected Bora.
            QTest::mouseClick(p.adaySatirlari().back(), Qt::LeftButton);  // Cem instead of Bora
            p.kaydetDugmesi()->click();
        });
        QVERIFY(yerineKimPenceresi(&o.pencere, *o.durum, gorev));
        // The substitute written by the window carries a true last field, while the restored
        // duties below carry false.
        QCOMPARE(o.gunde("2025-03-12"), (std::vector<Atama>{{"2025-03-12", "N", "S", "cem", true}}));
        for (const char* g : {"2025-03-13", "2025-03-14"}) {
            const auto l = o.gunde(g);
            QCOMPARE(l.size(), std::size_t(1));
            QVERIFY(l.front().p != "ali");
        }
        QCOMPARE(o.bildirim(), QStringLiteral("Ali Kaya: Rapor kaydedildi (3 gün). Yerine Cem Ak yazıldı. Sonraki "
                                              "günlerde 2 yer dolduruldu."));
        // One undo takes the leave, the substitute and the refill back.
        QVERIFY(o.geriAl());
        for (const char* g : {"2025-03-12", "2025-03-13", "2025-03-14"})
            QCOMPARE(o.gunde(g), (std::vector<Atama>{{g, "N", "S", "ali", false}}));
    }

    void vazgecilinceHicbirSeyYazilmaz() {
        DurumOrtami o(isletme(), bugun);
        const auto once = o.durum->degisiklikNo();
        auto b = yanitla([](YerinePenceresi& p) {
            p.cipler().at(0)->click();
            dugmeBul(&p, QStringLiteral("Vazgeç"))->click();
        });
        // A cancel makes the call return false and writes neither a change nor a notice.
        QVERIFY(!yerineKimPenceresi(&o.pencere, *o.durum, gorev));
        QCOMPARE(o.durum->degisiklikNo(), once);
        QVERIFY(o.bildirim().isEmpty());
    }

    void secilenKisiSilinirseYeriBosKalir() {
        DurumOrtami o(isletme(), bugun);
        IsletmeDurumu* durum = o.durum.get();
        auto b = yanitla([durum](YerinePenceresi& p) {
            p.cipler().at(3)->click();
            // Bora, preselected as the first candidate, is deleted while the window is open;
            // saving must then leave the place empty and say so instead of writing a missing
            // person.
            durum->degistir([](Isletme& i) { i.kisiSil("bora"); });  // meanwhile
            p.kaydetDugmesi()->click();
        });
        QVERIFY(yerineKimPenceresi(&o.pencere, *o.durum, gorev));
        QVERIFY(o.gunde("2025-03-12").empty());
        QCOMPARE(o.bildirim(), QStringLiteral("Ali Kaya: Habersiz gelmedi kaydedildi. Yeri boş kaldı."));
    }

    // On a sample month: a name on the card "Bugün" opens the window, a 3-day sick report
    // with the recommended substitute is written and one undo takes it all back.
    void bugunKartindanAcilir() {
        // Registers the page hooks; the card reaches the window only through
        // ekranKancalari().yerineKimPenceresi, so the test checks it is set.
        sayfalariKaydet();
        QVERIFY(ekranKancalari().yerineKimPenceresi);
        KabukOrtami o;
        // The sample is built for the test clock's time and March is filled with ayiDagit, so the
        // card "Bugün" has names to click.
        Isletme ornek = ornekFabrika(o.saat.simdi());
        ornek.cizelgeler["2025-03"] = ayiDagit(ornek, "2025-03").cizelge;
        o.uygulama->geciciEkle(std::move(ornek));
        IsletmeDurumu& durum = o.durum();
        // A copy taken before any click, so that the leaves and schedules can be compared once the
        // change has been undone.
        const Isletme onceki = durum.isletme().kopya();
        OzetSayfasi sayfa(*o.uygulama, durum, o.saat.saat());
        sayfa.resize(1200, 900);
        sayfa.show();
        QWidget* kart = sayfa.findChild<QWidget*>(QStringLiteral("kart-bugun"));
        QVERIFY(kart);
        QList<QPushButton*> adlar;
        for (QPushButton* d : kart->findChildren<QPushButton*>())
            if (d->toolTip() == QStringLiteral("Gelmedi mi? Yerine birini bulun")) adlar << d;
        QVERIFY(!adlar.isEmpty());

        QString gelmeyen, yerine;
        auto b = yanitla([&](YerinePenceresi& p) {
            gelmeyen = etiketYazilari(&p).filter(QStringLiteral(" gelmiyor")).value(0);
            p.cipler().at(0)->click();
            p.setGunSayisi(3);
            // The test needs a preselected substitute, whose name it reads from the workplace for
            // the notice.
            QVERIFY(p.yerine());
            yerine = QString::fromStdString(durum.isletme().kisi(*p.yerine())->ad);
            p.kaydetDugmesi()->click();
        });
        adlar.front()->click();
        QVERIFY(b->acildi);
        QCOMPARE(gelmeyen, adlar.front()->text() + QStringLiteral(" gelmiyor"));
        const QString bildirim = gorunenMesaj(&sayfa);
        QVERIFY2(bildirim.startsWith(QStringLiteral("%1: Rapor kaydedildi (3 gün). Yerine %2 yazıldı.")
                                         .arg(adlar.front()->text(), yerine)),
                 qPrintable(bildirim));
        const Izin& izin = durum.isletme().izinler.back();
        // The three-day report is written as 10 to 12 March.
        QCOMPARE(izin.baslangic, std::string("2025-03-10"));
        QCOMPARE(izin.bitis, std::string("2025-03-12"));
        QVERIFY(durum.geriAl());
        // One undo must bring back both the leave list and every schedule exactly as they were
        // copied.
        QVERIFY(durum.isletme().izinler == onceki.izinler);
        QVERIFY(durum.isletme().cizelgeler == onceki.cizelgeler);
    }
};

QTEST_MAIN(YerinePenceresiTesti)
#include "yerine_penceresi_test.moc"
