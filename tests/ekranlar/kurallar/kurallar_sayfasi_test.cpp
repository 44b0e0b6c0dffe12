// The rules page: the workplace's figures next to the rules (night shifts, long nights by
// kind of workplace and written consent, people who may not work nights), counted among
// the people working today, and read again whenever the page is shown or the workplace
// changes while it shows.

#include <QLabel>
#include <QtTest>

#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/kabuk/yan_menu.h"
#include "ekranlar/kurallar/kurallar_sayfasi.h"
#include "tests/ekranlar/durum_ortami.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/motor/denetim_kurucu.h"

namespace {

// These are the rules' accessible names. They find a rule's row with `findChildren` and its figure
// note with `not_()`.
const QString geceSiniri = QStringLiteral("Gece çalışması en çok 7,5 saat");
const QString geceDonemi = QStringLiteral("Gece dönemi 20.00-06.00");
const QString geceCalisamaz = QStringLiteral("Gece çalışamayan kişi gece vardiyasına yazılmaz");

// Today is Monday 10 March 2025.
const Tarih bugun{2025, 3, 10};

// Shifts by layout name; people as flags: 'o' consent, 'g' may not work nights, 'x' left
// last week (not working today).
Isletme isletme(IsletmeTuru tur, const QString& vardiyalar, const QStringList& kisiler) {
    // `vardiya` takes an id, a name, a short name, then the start, length and break in minutes.
    // For example, 0, 480, 30 gives 00.00-08.00 with 450 minutes (7,5 hours) of work.
    Kurucu k(tur);
    if (vardiyalar == QStringLiteral("gunduz")) k.vardiya("gu", "Gündüz", "Gü", 480, 540, 60);
    if (vardiyalar == QStringLiteral("3x8")) {
        k.vardiya("s", "Sabah", "S", 480, 480, 30);
        k.vardiya("a", "Akşam", "A", 960, 480, 30);
        k.vardiya("g", "Gece", "G", 0, 480, 30);  // 7,5 hours of work: not longer than the limit
    }
    if (vardiyalar == QStringLiteral("2x12")) {
        k.vardiya("gu", "Gündüz", "Gü", 480, 720, 60);
        // 1200 minutes is 20.00, and 720 more minutes ends at 08.00. That is the "Gece
        // 20.00-08.00" the rows expect.
        k.vardiya("g", "Gece", "G", 1200, 720, 60);
    }
    k.nokta("n", "Kapı");
    // People get ids "p0", "p1" and so on. Their flags come from the letters in each string.
    for (int i = 0; i < kisiler.size(); ++i) {
        Personel& p = k.kisi("p" + std::to_string(i), "Kişi " + std::to_string(i));
        p.geceOnayi = kisiler[i].contains('o');
        p.geceCalisamaz = kisiler[i].contains('g');
        if (kisiler[i].contains('x')) {
            p.ayrildi = true;
            // The leaving date is before the clock's day, so this person is not counted as working
            // today.
            p.ayrilis = "2025-03-03";
        }
    }
    return k.is;
}

// Gives an empty string when the page shows no note for that rule. The data rows use an empty
// string to mean "no note".
QString notMetni(KurallarSayfasi& s, const QString& kural) {
    Etiket* e = s.not_(kural);
    return e ? e->metin() : QString();
}

}  // namespace

class KurallarSayfasiTesti : public QObject {
    Q_OBJECT
private slots:
    // Checks the page heading, its description and the three section titles, in this order.
    void bolumlerSirayla() {
        DurumOrtami o(isletme(IsletmeTuru::uretim, "3x8", {}), bugun);
        KurallarSayfasi s(*o.durum, o.saat.saat());
        QCOMPARE(s.baslik()->baslik()->text(), QStringLiteral("Kurallar"));
        QCOMPARE(s.baslik()->aciklama()->text(),
                 QStringLiteral("Belvan çizelgeyi bu kurallara göre dağıtır ve her değişiklikte yeniden denetler. "
                                "Program uyarır; hukuki danışmanlığın yerine geçmez."));
        QCOMPARE(s.bolumBasliklari(),
                 (QStringList{QStringLiteral("Programın hiç bozmadığı kurallar"),
                              QStringLiteral("Uyarı olarak gösterilenler"), QStringLiteral("Çizelgeyi ilan etme")}));
    }

    // Each row gives a kind, a layout and people. It lists what the night-limit rule text must
    // contain and the three notes expected, with an empty string for "no note". `dikkat` is the
    // warning flag on the limit note.
    void rakamlar_data() {
        QTest::addColumn<IsletmeTuru>("tur");
        QTest::addColumn<QString>("vardiyalar");
        QTest::addColumn<QStringList>("kisiler");
        QTest::addColumn<QString>("sinirMetni");
        QTest::addColumn<QString>("sinirNotu");
        QTest::addColumn<bool>("dikkat");
        QTest::addColumn<QString>("geceNotu");
        QTest::addColumn<QString>("calisamazNotu");

        const QString yasak = QStringLiteral("Bu işletme türünde 7,5 saat aşılamaz.");
        const QString saglik = QStringLiteral("Sağlık (hastane, huzurevi) işlerinde işçinin yazılı onayıyla "
                                              "aşılabilir. Onayı olanları Personel bölümünde işaretleyin.");
        // Day shifts only: there is no night note. The one 'g' person still gives the "1 kişi"
        // note.
        QTest::newRow("gece vardiyası yok")
            << IsletmeTuru::uretim << "gunduz" << QStringList{"", "g"} << yasak << QString() << false
            << "Bu işletmede gece vardiyası yok" << "Bu işletmede 1 kişi";
        // 480 minutes minus a 30-minute break is 450 minutes, exactly 7,5 hours. That equals the
        // limit, so there is no long-night note.
        QTest::newRow("tam 7,5 saatlik gece uzun sayılmaz")
            << IsletmeTuru::uretim << "3x8" << QStringList{""} << yasak << QString() << false
            << "Bu işletmede: Gece 00.00-08.00" << QString();
        // 720 − 60 = 660 minutes of work, over 450. In production the long night is flagged even
        // though everyone has consent, because consent is not counted outside the health kind.
        QTest::newRow("üretimde 12 saatlik gece")
            << IsletmeTuru::uretim << "2x12" << QStringList{"o", "o"} << yasak
            << "Bu işletmede uzun gece vardiyası var" << true << "Bu işletmede: Gece 20.00-08.00" << QString();
        // The one who left last week counts for neither figure.
        QTest::newRow("sağlıkta herkesin onayı var")
            << IsletmeTuru::saglik << "2x12" << QStringList{"o", "og", "o", "gx"} << saglik
            << "Bu işletmede 3 kişinin yazılı onayı işaretli" << false << "Bu işletmede: Gece 20.00-08.00"
            << "Bu işletmede 1 kişi";
        // Two of the three people working have consent, so the note warns. In the row before, the
        // three working people all had consent, and "gx" was left out of both figures.
        QTest::newRow("sağlıkta birinin onayı yok")
            << IsletmeTuru::saglik << "2x12" << QStringList{"o", "", "o"} << saglik
            << "Bu işletmede 2 kişinin yazılı onayı işaretli" << true << "Bu işletmede: Gece 20.00-08.00"
            << QString();
        // In the health kind a 7,5-hour night is not long, so consent is not counted and there is
        // no note.
        QTest::newRow("sağlıkta uzun gece yoksa onay sayılmaz")
            << IsletmeTuru::saglik << "3x8" << QStringList{"o", ""} << saglik << QString() << false
            << "Bu işletmede: Gece 00.00-08.00" << QString();
    }

    // Finds the night-limit row by its object name "kural" and its accessible name, then compares
    // its texts and the three notes with the row's expected values.
    void rakamlar() {
        QFETCH(IsletmeTuru, tur);
        QFETCH(QString, vardiyalar);
        QFETCH(QStringList, kisiler);
        QFETCH(QString, sinirMetni);
        QFETCH(QString, sinirNotu);
        QFETCH(bool, dikkat);
        QFETCH(QString, geceNotu);
        QFETCH(QString, calisamazNotu);

        DurumOrtami o(isletme(tur, vardiyalar, kisiler), bugun);
        KurallarSayfasi s(*o.durum, o.saat.saat());
        s.resize(1000, 1600);
        s.show();
        QWidget* kural = nullptr;
        // If several widgets matched, the last one would be kept. The check only needs one.
        for (QWidget* w : s.findChildren<QWidget*>(QStringLiteral("kural")))
            if (w->accessibleName() == geceSiniri) kural = w;
        QVERIFY(kural);
        QVERIFY(etiketYazilari(kural).contains(sinirMetni));
        QCOMPARE(notMetni(s, geceSiniri), sinirNotu);
        // `dikkat` is read only when a note is expected, since `not_` is then the only way to
        // reach it.
        if (!sinirNotu.isEmpty()) QCOMPARE(s.not_(geceSiniri)->dikkat(), dikkat);
        QCOMPARE(notMetni(s, geceDonemi), geceNotu);
        // The night-period note is information and never warns, in every row.
        QVERIFY(!s.not_(geceDonemi)->dikkat());
        QCOMPARE(notMetni(s, geceCalisamaz), calisamazNotu);
    }

    // Two people with consent in the health kind on 2x12: the limit note counts 2 and does not
    // warn.
    void gosterildikceYenidenOkunur() {
        DurumOrtami o(isletme(IsletmeTuru::saglik, "2x12", {"o", "o"}), bugun);
        KurallarSayfasi s(*o.durum, o.saat.saat());
        s.show();
        QCOMPARE(notMetni(s, geceSiniri), QStringLiteral("Bu işletmede 2 kişinin yazılı onayı işaretli"));
        QVERIFY(!s.not_(geceSiniri)->dikkat());

        // A change while the page shows is seen at once, and so is its undo.
        o.durum->degistir([](Isletme& i) { i.personel[0].geceCalisamaz = true; });
        // The change shows while the page is visible, without hiding and showing it again.
        // `geriAl` takes the note away just as quickly.
        QCOMPARE(notMetni(s, geceCalisamaz), QStringLiteral("Bu işletmede 1 kişi"));
        QVERIFY(o.durum->geriAl());
        QCOMPARE(notMetni(s, geceCalisamaz), QString());

        // Out of sight: a new person without consent, and a day later the other one has left.
        s.hide();
        o.durum->degistir([](Isletme& i) {
            Personel p;
            p.id = "yeni";
            p.ad = "Yeni Kişi";
            i.personel.push_back(p);
            i.personel[1].ayrildi = true;
            i.personel[1].ayrilis = "2025-03-10";
        });
        s.show();
        // Still 2: the person who leaves on the clock's own day still counts as working today. The
        // new person has no consent, so the note warns.
        QCOMPARE(notMetni(s, geceSiniri), QStringLiteral("Bu işletmede 2 kişinin yazılı onayı işaretli"));
        QVERIFY(s.not_(geceSiniri)->dikkat());
        s.hide();
        // One day later that person's leaving day is in the past. Only one of the two people
        // working has consent.
        o.saat.ayarla(tarihSaatYap(Tarih{2025, 3, 11}, 9, 0));
        s.show();
        QCOMPARE(notMetni(s, geceSiniri), QStringLiteral("Bu işletmede 1 kişinin yazılı onayı işaretli"));
        QVERIFY(s.not_(geceSiniri)->dikkat());
    }

    // The side menu row opens the rules page inside the main screen. The workplace from
    // `KabukOrtami::yeni` uses 3x8, so its night runs 00.00-08.00.
    void yanMenudenAcilir() {
        KabukOrtami o;
        o.uygulama->ekle(o.yeni());
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        BolumSatiri* satir = ekran.yanMenu()->satir(Bolum::kurallar);
        QVERIFY(satir->isVisible());
        satir->click();
        QCOMPARE(ekran.bolum(), Bolum::kurallar);
        auto* sayfa = qobject_cast<KurallarSayfasi*>(ekran.sayfa(Bolum::kurallar));
        QVERIFY(sayfa);
        QVERIFY(sayfa->isVisible());
        QCOMPARE(notMetni(*sayfa, geceDonemi), QStringLiteral("Bu işletmede: Gece 00.00-08.00"));
    }
};

// `QTEST_MAIN` runs the slots; the `.moc` include serves the `Q_OBJECT` class in this file.
QTEST_MAIN(KurallarSayfasiTesti)
#include "kurallar_sayfasi_test.moc"
