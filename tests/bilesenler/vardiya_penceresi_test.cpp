// The shift editor: the shift its fields make (midnight, a full day, a break too long),
// codes and their clash, the legal warnings, and the entry point other screens call.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/vardiya_penceresi.h"

namespace {

Vardiya vardiya(const std::string& id, const std::string& ad, const std::string& kisa, int bas, int sure, int mola) {
    return Vardiya{id, ad, kisa, bas, sure, mola};
}

std::vector<Vardiya> kodlar(const QStringList& l) {
    std::vector<Vardiya> v;
    // Each code k becomes a shift with id "v"+k and name "Başka "+k, starting at 480 (08.00), 480
    // minutes long with no break; only the codes matter to the clash tests.
    for (const QString& k : l) v.push_back(vardiya("v" + k.toStdString(), "Başka " + k.toStdString(), k.toStdString(), 480, 480, 0));
    return v;
}

// Types into a field as the user would: each character through the keyboard (QTest types
// Latin-1 only).
void yaz(QLineEdit* alan, const QString& metin) {
    // Selecting all and pressing Backspace clears the old text through the keyboard too, so the
    // field reacts as it would to a user.
    alan->selectAll();
    QTest::keyClick(alan, Qt::Key_Backspace);
    QTest::keyClicks(alan, metin);
}

// Runs `eylem` on the modal window as soon as it shows.
void acilincaYap(std::function<void(QWidget*)> eylem) {
    // The modal window blocks the caller, so a parentless timer polls every 5 ms for it; it stops
    // and schedules its own deletion before running eylem, so a nested event loop started by eylem
    // cannot run it twice.
    auto* zaman = new QTimer;
    zaman->setInterval(5);
    QObject::connect(zaman, &QTimer::timeout, [zaman, eylem] {
        QWidget* p = QApplication::activeModalWidget();
        if (!p || !p->isVisible()) return;
        zaman->stop();
        zaman->deleteLater();
        eylem(p);
    });
    zaman->start();
}

}  // namespace

class VardiyaPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void alanlardanVardiya_data() {
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("son");
        QTest::addColumn<int>("mola");
        QTest::addColumn<int>("sure");  // -1: no shift
        QTest::addColumn<int>("baslangic");
        // 22.00 is minute 1320; ending at 06.00 the next day gives 1440 - 1320 + 360 = 480
        // minutes.
        QTest::newRow("over midnight") << "22.00" << "06.00" << 30 << 480 << 1320;
        // Equal start and end are read as a whole day, 1440 minutes, not as zero.
        QTest::newRow("equal times: a full day") << "08.00" << "08.00" << 30 << 1440 << 480;
        // "8" reads as 08.00 (480) and "16:30" as 990, so the length is 990 - 480 = 510.
        QTest::newRow("typed loosely") << "8" << "16:30" << 0 << 510 << 480;
        // A 30-minute shift with a 30-minute break leaves no work time, so no shift is made; the
        // same holds for 20 minutes below.
        QTest::newRow("break as long as the shift") << "08.00" << "08.30" << 30 << -1 << 0;
        QTest::newRow("break longer than the shift") << "08.00" << "08.20" << 30 << -1 << 0;
        QTest::newRow("start unreadable") << "sabah" << "16.00" << 30 << -1 << 0;
        QTest::newRow("end empty") << "08.00" << "" << 30 << -1 << 0;
    }
    void alanlardanVardiya() {
        QFETCH(QString, bas);
        QFETCH(QString, son);
        QFETCH(int, mola);
        QFETCH(int, sure);
        QFETCH(int, baslangic);
        // The name " Gece " is trimmed to "Gece", and the empty short field makes the code its
        // first letter, "G"; "x" is passed through as the id.
        const std::optional<Vardiya> v = vardiyaYap({QStringLiteral(" Gece "), QString(), bas, son, mola}, "x");
        // Rows with sure -1 expect nullopt; every other row expects a shift.
        QCOMPARE(v.has_value(), sure > 0);
        if (!v) return;
        QCOMPARE(v->sure, sure);
        QCOMPARE(v->baslangic, baslangic);
        QCOMPARE(v->mola, mola);
        QCOMPARE(v->id, std::string("x"));
        QCOMPARE(v->ad, std::string("Gece"));
        QCOMPARE(v->kisa, std::string("G"));
    }

    void kodVeOneri_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("kisa");
        QTest::addColumn<QStringList>("digerleri");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("cakisma");
        QTest::addColumn<QString>("oneri");
        // The code is the name's first letter; "Sa" is offered even when nothing clashes.
        QTest::newRow("free") << "Sabah" << "" << QStringList{"A"} << "S" << false << "Sa";
        QTest::newRow("S taken") << "Sabah" << "" << QStringList{"S"} << "S" << true << "Sa";
        // Codes are compared without regard to case, so "SA" blocks "Sa" and the next offer is
        // "Sb".
        QTest::newRow("S and Sa taken") << "Sabah" << "" << QStringList{"S", "SA"} << "S" << true << "Sb";
        // With "s", "sa" and "Sb" taken the offer falls back to the letter and a digit, "S2".
        QTest::newRow("S, Sa, Sb taken") << "Sabah" << "" << QStringList{"s", "sa", "Sb"} << "S" << true << "S2";
        // The typed short " gü " is trimmed to "gü" and clashes with "GÜ"; the offer skips it and
        // gives "Gn".
        QTest::newRow("own code clashes in other case") << "Gündüz" << " gü " << QStringList{"GÜ"} << "gü" << true << "Gn";
        // The blank in "İş başı" is not used as a letter, so after "İ" and "İş" the offer is "İb".
        QTest::newRow("blanks left out") << "İş başı" << "" << QStringList{"İ", "İş"} << "İ" << true << "İb";
        // A blank name yields code "V", as for an unnamed new shift, and offers "Va".
        QTest::newRow("empty name") << "  " << "" << QStringList{"V"} << "V" << true << "Va";
        QTest::newRow("everything taken")
            << "Ab" << "" << QStringList{"A", "Ab", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"} << "A" << true << "V";
    }
    void kodVeOneri() {
        QFETCH(QString, ad);
        QFETCH(QString, kisa);
        QFETCH(QStringList, digerleri);
        QFETCH(QString, kod);
        QFETCH(bool, cakisma);
        QFETCH(QString, oneri);
        const VardiyaAlanlari a{ad, kisa, QStringLiteral("08.00"), QStringLiteral("16.00"), 30};
        const std::vector<Vardiya> d = kodlar(digerleri);
        QCOMPARE(QString::fromStdString(vardiyaKisasi(a)), kod);
        // vardiyaKisasi is checked against the list; a non-null result means another shift already
        // uses the code.
        QCOMPARE(kisaCakismasi(vardiyaKisasi(a), d) != nullptr, cakisma);
        QCOMPARE(QString::fromStdString(kisaOnerisi(a, d)), oneri);
    }

    void yeniVardiyaPenceresi() {
        VardiyaPenceresi p(nullptr, {}, IsletmeTuru::uretim, nullptr);
        QCOMPARE(p.baslik(), QStringLiteral("Vardiya ekle"));
        QCOMPARE(p.width(), 440);
        QCOMPARE(p.baslangicAlani()->text(), QStringLiteral("08.00"));
        QCOMPARE(p.bitisAlani()->text(), QStringLiteral("16.00"));
        QCOMPARE(p.molaSecimi()->objectName(), QStringLiteral("vardiya-mola"));
        QCOMPARE(p.molaSecimi()->currentText(), QStringLiteral("30 dakika"));
        QStringList secenekler;
        for (int i = 0; i < p.molaSecimi()->count(); ++i) secenekler << p.molaSecimi()->itemText(i);
        QCOMPARE(secenekler, (QStringList{"Mola yok", "15 dakika", "30 dakika", "45 dakika", "60 dakika", "90 dakika",
                                          "120 dakika"}));
        QCOMPARE(p.adAlani()->placeholderText(), QStringLiteral("ör. Sabah"));
        QCOMPARE(p.kisaAlani()->maxLength(), 3);
        const std::optional<Vardiya> v = p.vardiya();
        QVERIFY(v);
        // With only a placeholder in the name field the shift is still made, named "Vardiya" with
        // code "V".
        QCOMPARE(v->ad, std::string("Vardiya"));
        QCOMPARE(v->kisa, std::string("V"));
        QVERIFY(!v->id.empty());
        // 08.00 to 16.00 is 480 minutes; less the 30-minute break that is 450, shown as "7,5
        // saat".
        QCOMPARE(p.ozet()->text(), QStringLiteral("08.00-16.00 · 7,5 saat çalışma"));
        QVERIFY(p.kaydetDugmesi()->isEnabled());
        QVERIFY(p.uyarilar().isEmpty());
        // The same id however often the shift is read: the window makes it once.
        QCOMPARE(p.vardiya()->id, v->id);
    }

    void geceYarisiVeYirmiDortSaat() {
        VardiyaPenceresi p(nullptr, {}, IsletmeTuru::uretim, nullptr);
        // The window is shown so the key clicks from yaz reach its fields.
        p.show();
        yaz(p.adAlani(), QStringLiteral("Gece"));
        yaz(p.baslangicAlani(), QStringLiteral("22.00"));
        yaz(p.bitisAlani(), QStringLiteral("06.00"));
        QCOMPARE(p.vardiya()->sure, 480);
        // 480 - 30 = 450 minutes of work, and a shift crossing midnight is marked as night work.
        QCOMPARE(p.ozet()->text(), QStringLiteral("22.00-06.00 · 7,5 saat çalışma · gece çalışması"));
        QVERIFY(p.uyarilar().isEmpty());

        // Equal times: 24 hours, which breaks the daily limit but is no night shift.
        yaz(p.bitisAlani(), QStringLiteral("22.00"));
        QCOMPARE(p.vardiya()->sure, 1440);
        // 1440 - 30 = 1410 minutes, shown as "23,5 saat", over the 11-hour daily limit.
        QCOMPARE(p.ozet()->text(), QStringLiteral("22.00-22.00 · 23,5 saat çalışma"));
        QCOMPARE(p.uyarilar(), QStringList{QStringLiteral("Günlük çalışma 11 saati aşıyor.")});
        // Warnings other than the clash do not block saving.
        QVERIFY(p.kaydetDugmesi()->isEnabled());
    }

    void uzunGeceUyarisi_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("uyari");
        QTest::newRow("factory") << int(IsletmeTuru::uretim)
                                 << "Gece çalışması 7,5 saati aşıyor; bu işletme türünde kanun buna izin vermez.";
        QTest::newRow("health") << int(IsletmeTuru::saglik)
                                << "Gece çalışması 7,5 saati aşıyor: yalnızca yazılı onayı olan personele yazılabilir.";
    }
    void uzunGeceUyarisi() {
        QFETCH(int, tur);
        QFETCH(QString, uyari);
        // Starting at 1200 (20.00) for 720 minutes with a 60-minute break gives 660 minutes,
        // exactly 11 hours: not over the daily limit but over the 7,5-hour night limit.
        const Vardiya gece = vardiya("g", "Gece", "G", 1200, 720, 60);
        VardiyaPenceresi p(nullptr, {}, static_cast<IsletmeTuru>(tur), &gece);
        QCOMPARE(p.baslik(), QStringLiteral("Vardiyayı düzenle"));
        // An edited shift's break that is in the list selects its entry.
        QCOMPARE(p.molaSecimi()->currentText(), QStringLiteral("60 dakika"));
        // 11 hours of work: the night limit, not the daily one.
        QCOMPARE(p.uyarilar(), QStringList{uyari});
        QCOMPARE(p.vardiya()->id, std::string("g"));
    }

    void molaVardiyadanUzun() {
        VardiyaPenceresi p(nullptr, {}, IsletmeTuru::diger, nullptr);
        p.show();
        yaz(p.baslangicAlani(), QStringLiteral("08.00"));
        yaz(p.bitisAlani(), QStringLiteral("08.20"));
        // A 20-minute shift with the default 30-minute break yields no shift, and saving is
        // disabled.
        QVERIFY(!p.vardiya());
        QVERIFY(!p.kaydetDugmesi()->isEnabled());
        QCOMPARE(p.ozet()->text(), QStringLiteral("Mola, vardiya süresinden kısa olmalı."));
        QVERIFY(p.ozet()->isVisible());
        // "Mola yok" makes it a 20-minute shift.
        p.molaSecimi()->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated, which fires only on user choice, so the
        // test emits it as the combo would.
        emit p.molaSecimi()->activated(0);
        QCOMPARE(p.vardiya()->sure, 20);
        QVERIFY(p.kaydetDugmesi()->isEnabled());

        // An unreadable time is told at its field; the break sentence would mislead.
        yaz(p.bitisAlani(), QStringLiteral("on alti"));
        QVERIFY(p.bitisHatasi()->isVisible());
        // The error shows at the end field only, and the break message in the summary is hidden
        // with the summary itself.
        QCOMPARE(p.bitisHatasi()->text(), QStringLiteral("Saat anlaşılmadı"));
        QVERIFY(!p.baslangicHatasi()->isVisible());
        QVERIFY(!p.ozet()->isVisible());
        QVERIFY(!p.kaydetDugmesi()->isEnabled());
    }

    void listedeOlmayanMolaKorunur() {
        const Vardiya v = vardiya("s", "Sabah", "S", 480, 480, 20);
        VardiyaPenceresi p(nullptr, {v}, IsletmeTuru::diger, &v);
        // A break of 20 is not among the choices: the combo shows its default, yet the shift keeps
        // 20 until the user picks another entry.
        QCOMPARE(p.molaSecimi()->currentText(), QStringLiteral("30 dakika"));
        QCOMPARE(p.vardiya()->mola, 20);
        p.molaSecimi()->setCurrentIndex(3);
        // Index 3 is "45 dakika", so picking it replaces the kept 20 with 45.
        emit p.molaSecimi()->activated(3);
        QCOMPARE(p.vardiya()->mola, 45);
    }

    void kodCakismasiKaydetmeyiEngeller() {
        const std::vector<Vardiya> digerleri{vardiya("s", "Sabah", "S", 480, 480, 30),
                                             vardiya("a", "Akşam", "Sa", 960, 480, 30)};
        VardiyaPenceresi p(nullptr, digerleri, IsletmeTuru::diger, nullptr);
        p.show();
        yaz(p.adAlani(), QStringLiteral("Sabahci"));
        // "Sabahci" makes code "S", which Sabah holds, so the short field shows an error and
        // saving is blocked.
        QVERIFY(p.kisaHatasi()->isVisible());
        QCOMPARE(p.kisaHatasi()->text(), QStringLiteral("Başka vardiyada var"));
        QVERIFY(!p.kaydetDugmesi()->isEnabled());
        // The suggested code in the warning skips "Sa", which Akşam holds, and offers "Sb".
        QCOMPARE(p.uyarilar(),
                 QStringList{QStringLiteral("\"S\" kısaltmasını Sabah vardiyası da kullanıyor; çizelgede ve çıktılarda "
                                            "ikisi ayırt edilemez. Başka bir kısa ad yazın (ör. Sb).")});
        yaz(p.kisaAlani(), QStringLiteral("Sb"));
        QVERIFY(!p.kisaHatasi()->isVisible());
        QVERIFY(p.uyarilar().isEmpty());
        QVERIFY(p.kaydetDugmesi()->isEnabled());
        QCOMPARE(p.vardiya()->kisa, std::string("Sb"));
    }

    void escapeYazilaniAtmaz() {
        VardiyaPenceresi p(nullptr, {}, IsletmeTuru::diger, nullptr);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QTest::keyClick(p.adAlani(), Qt::Key_Escape);
        // Escape closes a window with nothing typed.
        QVERIFY(!p.isVisible());

        VardiyaPenceresi d(nullptr, {}, IsletmeTuru::diger, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        yaz(d.adAlani(), QStringLiteral("Ara"));
        QTest::keyClick(d.adAlani(), Qt::Key_Escape);
        // Once text is typed, Escape must not discard it, so the window stays open.
        QVERIFY(d.isVisible());
    }

    void girisNoktasi() {
        const std::vector<Vardiya> vardiyalar{vardiya("s", "Sabah", "S", 480, 480, 30),
                                              vardiya("a", "Akşam", "A", 960, 480, 30)};
        // Editing a shift never clashes with its own code; Enter saves.
        acilincaYap([](QWidget* w) {
            auto* p = qobject_cast<VardiyaPenceresi*>(w);
            QVERIFY(p);
            // The edited shift is in the list with code "S", yet saving is enabled because its own
            // code is not counted as a clash.
            QVERIFY(p->kaydetDugmesi()->isEnabled());
            yaz(p->bitisAlani(), QStringLiteral("15.00"));
            QTest::keyClick(p->bitisAlani(), Qt::Key_Return);
        });
        const std::optional<Vardiya> v = vardiyaPenceresi(nullptr, vardiyalar, IsletmeTuru::diger, &vardiyalar[0]);
        QVERIFY(v);
        // Ending at 15.00 (900) instead of 16.00 makes 900 - 480 = 420 minutes; every other field
        // is kept.
        QCOMPARE(*v, vardiya("s", "Sabah", "S", 480, 420, 30));

        // "Vazgeç" gives nothing.
        acilincaYap([](QWidget* w) {
            for (QPushButton* d : w->findChildren<QPushButton*>())
                if (d->text() == QStringLiteral("Vazgeç")) d->click();
        });
        // Without a shift to edit the window adds a new one; "Vazgeç" must yield nullopt.
        QVERIFY(!vardiyaPenceresi(nullptr, vardiyalar, IsletmeTuru::diger));
    }
};

QTEST_MAIN(VardiyaPenceresiTesti)
#include "vardiya_penceresi_test.moc"
