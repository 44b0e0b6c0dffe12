// The leave window (its starting values, days, overlaps, result) and saving a leave with
// the fit question, each save one undo step.

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/kisi_secici.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sayi_ayari.h"
#include "bilesenler/tarih_secici.h"
#include "tests/ekranlar/izinler/izin_ortami.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

// Builds a leave from its id, person, first day, last day, kind and note, in the order the Izin
// aggregate takes them; the kind defaults to a yearly leave and the note to empty, so most tests
// give only the four strings.
Izin izin(std::string id, std::string kisi, std::string bas, std::string bit, IzinTuru tur = IzinTuru::yillik,
          std::string not_ = {}) {
    return Izin{std::move(id), std::move(kisi), std::move(bas), std::move(bit), tur, std::move(not_)};
}

// Answers the next modal window by pressing the button with that object name; an empty
// name closes it. Records what it showed.
struct Cevap {
    // Title of the window the answer was given to; stays empty if no window opened.
    QString baslik;
    // Texts of the labels that window showed, read before any button is pressed, since pressing
    // one closes the window.
    QStringList yazilar;
    // Waits for the next window to open and runs the answering callback on it; the waiting lasts
    // only as long as this member lives.
    std::unique_ptr<PencereBekleyici> bekleyici;
    // True only if the awaited window really opened, which lets a test prove that no question was
    // asked.
    bool soruldu() const { return bekleyici->acildi; }
};
// The answer lives on the heap so its address stays fixed: the callback writes through the raw
// pointer `p`, and moving the returned unique_ptr does not move the Cevap it owns; the caller must
// keep the result alive until the window has shown.
std::unique_ptr<Cevap> cevapla(const QString& dugme) {
    auto c = std::make_unique<Cevap>();
    Cevap* p = c.get();
    c->bekleyici = std::make_unique<PencereBekleyici>([p, dugme](QWidget* w) {
        p->baslik = w->windowTitle();
        p->yazilar = etiketYazilari(w);
        // An empty name, or a name no button carries, leaves `d` null, and the window is closed
        // instead, which counts as leaving the question unanswered.
        QPushButton* d = dugme.isEmpty() ? nullptr : w->findChild<QPushButton*>(dugme);
        if (d) d->click();
        else w->close();
    });
    return c;
}

}  // namespace

class IzinPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    // Day counts include both ends: 5 March to 2 April is 27 March days plus 2 April days, 29; the
    // year is written once when both days share it and on each side when they don't; a date that
    // can't be read gives the two raw strings and no count.
    void tarihler_data() {
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("tek gün") << "2025-03-05" << "2025-03-05" << QStringLiteral("5 Mart 2025 · 1 gün");
        QTest::newRow("aynı yıl") << "2025-03-05" << "2025-04-02" << QStringLiteral("5 Mart - 2 Nisan 2025 · 29 gün");
        QTest::newRow("yıl aşan") << "2025-12-30" << "2026-01-02"
                                  << QStringLiteral("30 Aralık 2025 - 2 Ocak 2026 · 4 gün");
        QTest::newRow("okunmayan") << "2025-02-30" << "2025-03-02" << QStringLiteral("2025-02-30 - 2025-03-02");
    }
    void tarihler() {
        QFETCH(QString, bas);
        QFETCH(QString, bit);
        QFETCH(QString, beklenen);
        // Only the two dates vary; the person "a" and the yearly kind don't show in the expected
        // text.
        QCOMPARE(izinTarihleri(izin("x", "a", bas.toStdString(), bit.toStdString())), beklenen);
    }

    // A new leave starts on the given today with one day, the first kind and no person.
    void yeniIzinBugundenVeKisisizBaslar() {
        IzinOrtami o;
        IzinPenceresi p(o.is(), {}, izinGunu);
        QCOMPARE(p.baslik(), QStringLiteral("İzin ekle"));
        QCOMPARE(p.baslangic(), izinGunu);
        QCOMPARE(p.gun(), 1);
        QCOMPARE(p.tur(), IzinTuru::yillik);
        QCOMPARE(p.turKutusu()->currentText(), QStringLiteral("Yıllık izin"));
        QCOMPARE(p.ilkGunDugmesi()->text(), QStringLiteral("12 Mart 2025"));
        QCOMPARE(p.gunYazisi()->text(), QStringLiteral("Tek gün"));
        // With no person chosen the leave can't be saved; choosing one below is what enables the
        // button.
        QVERIFY(!p.kaydetDugmesi()->isEnabled());
        QVERIFY(p.cakismaKutusu()->isHidden());
        // Those working today; Deniz has left.
        QCOMPARE(p.kisiSecici()->gorunenler(),
                 (QStringList{QStringLiteral("Ayşe Demir (101)"), QStringLiteral("Bora Kaya"), QStringLiteral("Can Er")}));
        // The six kinds in their order.
        QStringList turler;
        for (int i = 0; i < p.turKutusu()->count(); ++i) turler << p.turKutusu()->itemText(i);
        QCOMPARE(turler, (QStringList{"Yıllık izin", "Rapor", "Mazeret izni", "Ücretsiz izin", "Habersiz gelmedi", "Diğer"}));

        p.setKisi("b");
        QVERIFY(p.kaydetDugmesi()->isEnabled());
    }

    // Opening from a schedule cell fills the person and the first day, so the save button is
    // enabled at once.
    void hucredenKisiVeIlkGunleAcilir() {
        IzinOrtami o;
        IzinAcilisi a;
        a.kisi = "b";
        a.ilkGun = "2025-03-20";
        IzinPenceresi p(o.is(), a, izinGunu);
        QCOMPARE(p.kisi(), std::optional<std::string>("b"));
        QCOMPARE(p.kisiSecici()->alan()->text(), QStringLiteral("Bora Kaya"));
        QCOMPARE(p.baslangic(), (Tarih{2025, 3, 20}));
        QVERIFY(p.kaydetDugmesi()->isEnabled());
        // The note is saved trimmed, so the spaces around it must not reach the saved leave.
        p.notAlani()->setText(QStringLiteral("  düğün  "));
        // Index 2 is the third kind in the list order checked above, "Mazeret izni", which the
        // saved leave must carry as IzinTuru::mazeret.
        p.turKutusu()->setCurrentIndex(2);
        p.gunAyari()->artir()->click();
        p.gunAyari()->artir()->click();
        // Two presses take the count from 1 to 3, so the leave runs from the 20th to the 22nd.
        QCOMPARE(p.gunYazisi()->text(), QStringLiteral("3 gün"));
        QCOMPARE(p.sonGunDugmesi()->text(), QStringLiteral("22 Mart 2025"));
        const Izin s = p.izin();
        // A new leave gets a fresh id; the comparison below reuses that id because its value can't
        // be known beforehand.
        QVERIFY(!s.id.empty());
        QCOMPARE(s, (Izin{s.id, "b", "2025-03-20", "2025-03-22", IzinTuru::mazeret, "düğün"}));
    }

    // Escape is swallowed while any value differs from the opening one; clearing the typed note
    // brings the window back to its opening state, and then Escape rejects it.
    void escapeYalnizcaDegisiklikYokkenKapatir() {
        IzinOrtami o;
        IzinAcilisi a;
        a.izin = izin("i", "b", "2025-03-20", "2025-03-22");
        IzinPenceresi p(o.is(), a, izinGunu);
        p.show();
        p.notAlani()->setFocus();
        QTest::keyClicks(p.notAlani(), QStringLiteral("nikah"));
        QTest::keyClick(p.notAlani(), Qt::Key_Escape);
        QVERIFY(p.isVisible());
        p.notAlani()->clear();
        QTest::keyClick(p.notAlani(), Qt::Key_Escape);
        QVERIFY(!p.isVisible());
        QCOMPARE(p.result(), int(QDialog::Rejected));
    }

    // A person who has left is still listed and selected when the leave being edited is theirs, so
    // an old leave can be reopened without losing its person.
    void duzenlenenIzinAyrilanKisiyiDeGosterir() {
        IzinOrtami o;
        IzinAcilisi a;
        a.izin = izin("eski", "d", "2025-01-01", "2026-12-31", IzinTuru::ucretsiz, "uzun");
        IzinPenceresi p(o.is(), a, izinGunu);
        QCOMPARE(p.baslik(), QStringLiteral("İzni düzenle"));
        QVERIFY(p.kisiSecici()->gorunenler().contains(QStringLiteral("Deniz Ak")));
        QCOMPARE(p.kisiSecici()->alan()->text(), QStringLiteral("Deniz Ak"));
        // 1 January 2025 to 31 December 2026 is 365 + 365 = 730 days, more than the window lets
        // the day count reach.
        QCOMPARE(p.gun(), izinEnUzun);  // 730 days shown as the most the window allows
        QCOMPARE(p.notAlani()->text(), QStringLiteral("uzun"));
        QCOMPARE(p.turKutusu()->currentText(), QStringLiteral("Ücretsiz izin"));
        QCOMPARE(p.izin().id, std::string("eski"));
    }

    // 5 to 9 March is 5 days; picking the last day changes the day count, while picking the first
    // day moves the whole span.
    void sonGunSeciciIlkGundenBaslarAyniGunTekGun() {
        IzinOrtami o;
        IzinAcilisi a;
        a.izin = izin("i", "a", "2025-03-05", "2025-03-09");
        IzinPenceresi p(o.is(), a, izinGunu);
        QCOMPARE(p.gun(), 5);

        QDate enErken, enGec;
        QString baslik;
        // The waiter must exist before the button is pressed, since the picker opens modally
        // inside the click and the callback answers it there.
        PencereBekleyici son([&](QWidget* w) {
            auto* t = w->findChild<QCalendarWidget*>();
            baslik = w->windowTitle();
            enErken = t->minimumDate();
            enGec = t->maximumDate();
            // The calendar refuses a day outside its range, so the selection stays on the first
            // day, 5 March.
            t->setSelectedDate(QDate(2025, 3, 1));  // before the first day: not possible
            QCOMPARE(t->selectedDate(), QDate(2025, 3, 5));
            w->findChild<QPushButton*>(QStringLiteral("tarih-sec"))->click();
        });
        p.sonGunDugmesi()->click();
        QVERIFY(son.acildi);
        QCOMPARE(baslik, QStringLiteral("İznin son günü"));
        QCOMPARE(enErken, QDate(2025, 3, 5));
        // The last-day picker offers the first day and the 399 days after it, 400 days in all.
        QCOMPARE(enGec, QDate(2025, 3, 5).addDays(399));
        QCOMPARE(p.gun(), 1);
        QCOMPARE(p.gunYazisi()->text(), QStringLiteral("Tek gün"));

        // Moving the first day keeps the number of days.
        p.setGun(4);
        PencereBekleyici ilk([&](QWidget* w) {
            auto* t = w->findChild<QCalendarWidget*>();
            baslik = w->windowTitle();
            enErken = t->minimumDate();
            enGec = t->maximumDate();
            t->setSelectedDate(QDate(2025, 6, 30));
            w->findChild<QPushButton*>(QStringLiteral("tarih-sec"))->click();
        });
        p.ilkGunDugmesi()->click();
        QVERIFY(ilk.acildi);
        QCOMPARE(baslik, QStringLiteral("İznin ilk günü"));
        // The first-day picker has fixed bounds that don't depend on the leave.
        QCOMPARE(enErken, QDate(2023, 1, 1));
        QCOMPARE(enGec, QDate(2027, 12, 31));
        QCOMPARE(p.gun(), 4);
        // Four days from 30 June are 30 June, 1, 2 and 3 July.
        QCOMPARE(p.sonGunDugmesi()->text(), QStringLiteral("3 Temmuz 2025"));

        // Left without a choice: nothing moves.
        PencereBekleyici birak([](QWidget* w) { w->close(); });
        p.sonGunDugmesi()->click();
        QVERIFY(birak.acildi);
        QCOMPARE(p.gun(), 4);
    }

    // Only this person's leaves are compared: Bora's leave over all of March never appears, and an
    // overlap shows a notice while saving stays possible.
    void cakisanIzinUyarirAmaEngellemez() {
        IzinOrtami o;
        o.is().izinler.push_back(izin("r", "a", "2025-03-01", "2025-03-06", IzinTuru::rapor));
        o.is().izinler.push_back(izin("y", "a", "2025-03-10", "2025-03-10"));
        o.is().izinler.push_back(izin("baska", "b", "2025-03-01", "2025-03-31"));
        IzinAcilisi a;
        a.kisi = "a";
        a.ilkGun = "2025-03-06";
        IzinPenceresi p(o.is(), a, izinGunu);
        QVERIFY(!p.cakismaKutusu()->isHidden());
        // A new one-day leave on the 6th meets only the sick report ending that day; the notice
        // names its kind and its span with the day count.
        QCOMPARE(p.cakismaKutusu()->metin(),
                 QStringLiteral("Bu kişinin bu günlerle çakışan başka bir izni var: rapor (1 Mart - 6 Mart 2025 · 6 gün)."));
        QVERIFY(p.kaydetDugmesi()->isEnabled());
        p.setGun(5);  // 6th to 10th: both
        // Over the 6th to the 10th both of Ayşe's leaves meet the new one, and the second is added
        // after a comma.
        QVERIFY(p.cakismaKutusu()->metin().contains(QStringLiteral(", yıllık izin (10 Mart 2025 · 1 gün).")));
        p.setBaslangic(Tarih{2025, 3, 7});
        p.setGun(3);  // 7th to 9th: none
        QVERIFY(p.cakismaKutusu()->isHidden());

        // The leave being edited does not overlap itself.
        IzinAcilisi d;
        // The first leave is edited as it stands, so the only leave it meets is itself.
        d.izin = o.is().izinler.front();
        IzinPenceresi q(o.is(), d, izinGunu);
        QVERIFY(q.cakismaKutusu()->isHidden());
    }

    // Bora has no duties, so the save goes through without a question and makes exactly one change
    // step, which one "Geri al" takes back.
    void gorevsizIzinSorusuzKaydedilir() {
        IzinOrtami o;
        const auto once = o.durum->degisiklikNo();
        // The answer is set up only so that a wrongly shown question would be closed rather than
        // block the test.
        auto soru = cevapla(QString());
        QVERIFY(izniKaydet(&o.pencere, *o.durum, izin("y", "b", "2025-03-20", "2025-03-22")));
        QVERIFY(!soru->soruldu());
        QCOMPARE(o.durum->degisiklikNo(), once + 1);
        QCOMPARE(o.is().izinler.size(), std::size_t(1));
        QCOMPARE(o.bildirim(), QStringLiteral("Bora Kaya: yıllık izin eklendi (20 Mart - 22 Mart 2025 · 3 gün)."));
        QVERIFY(o.geriAl());
        QVERIFY(o.is().izinler.empty());
    }

    // Ayşe is on sick leave over all four of her duties; answering "uydur-evet" removes them and
    // writes someone else where that is done.
    void gorevlerinYerineBaskasiYazilir() {
        IzinOrtami o;
        auto soru = cevapla(QStringLiteral("uydur-evet"));
        QVERIFY(izniKaydet(&o.pencere, *o.durum, izin("r", "a", "2025-03-11", "2025-03-15", IzinTuru::rapor)));
        QVERIFY(soru->soruldu());
        QCOMPARE(soru->baslik, QStringLiteral("Çizelge de güncellensin mi?"));
        QVERIFY(soru->yazilar.contains(QStringLiteral(
            "Ayşe Demir çizelgede 11, 12, 14 ve 15 Mart günlerinde 4 görevde yazılı; bu değişiklikle bu görevler "
            "kurala aykırı olacak (rapor).")));
        // Yesterday and today only lose Ayşe; the 14th and 15th get someone else.
        QVERIFY(o.gunde("2025-03-11").empty());
        QVERIFY(o.gunde("2025-03-12").empty());
        for (const char* g : {"2025-03-14", "2025-03-15"}) {
            const auto l = o.gunde(g);
            QCOMPARE(l.size(), std::size_t(1));
            QVERIFY(l.front().p != "a");
        }
        QCOMPARE(o.bildirim(), QStringLiteral("Ayşe Demir: rapor eklendi (11 Mart - 15 Mart 2025 · 5 gün). 4 görev "
                                              "kaldırıldı, 2 yere başkası yazıldı; 2 yer boş kaldı (Çizelge'de "
                                              "kırmızıyla görünür)."));
        // One "Geri al" takes the leave and the refill back.
        QVERIFY(o.geriAl());
        QVERIFY(o.is().izinler.empty());
        for (const char* g : {"2025-03-11", "2025-03-12", "2025-03-14", "2025-03-15"}) {
            const auto l = o.gunde(g);
            QCOMPARE(l.size(), std::size_t(1));
            QCOMPARE(l.front().p, std::string("a"));
        }
    }

    // Answering "uydur-hayir" saves the leave but keeps Ayşe on her duties; the 14th and 15th fall
    // inside the leave, so the notice counts 2 marked duties.
    void gorevlerKalsinIzniKaydederGorevlereDokunmaz() {
        IzinOrtami o;
        auto soru = cevapla(QStringLiteral("uydur-hayir"));
        QVERIFY(izniKaydet(&o.pencere, *o.durum, izin("y", "a", "2025-03-14", "2025-03-20")));
        QVERIFY(soru->soruldu());
        QCOMPARE(o.is().izinler.size(), std::size_t(1));
        QCOMPARE(o.gunde("2025-03-14").front().p, std::string("a"));
        QCOMPARE(o.bildirim(), QStringLiteral("Ayşe Demir: yıllık izin eklendi (14 Mart - 20 Mart 2025 · 7 gün). "
                                              "Çizelgedeki 2 görevi kırmızıyla işaretli."));
    }

    // Closing the question cancels the save: izniKaydet returns false, the change number does not
    // move, and no notice is shown.
    void soruBirakilincaHicbirSeyKaydedilmez() {
        IzinOrtami o;
        const auto once = o.durum->degisiklikNo();
        auto soru = cevapla(QString());
        QVERIFY(!izniKaydet(&o.pencere, *o.durum, izin("y", "a", "2025-03-14", "2025-03-14")));
        QVERIFY(soru->soruldu());
        QCOMPARE(o.durum->degisiklikNo(), once);
        QVERIFY(o.is().izinler.empty());
        QVERIFY(o.bildirim().isEmpty());
    }

    // Saving an edit with the old leave passed in replaces that leave: the count stays 2, the
    // changed leave ends up last and the other one first.
    void duzenlenenIzinYerineGecer() {
        IzinOrtami o;
        o.is().izinler.push_back(izin("y", "b", "2025-03-20", "2025-03-22"));
        o.is().izinler.push_back(izin("z", "c", "2025-03-01", "2025-03-02"));
        Izin yeni = o.is().izinler.front();
        yeni.tur = IzinTuru::rapor;
        yeni.bitis = "2025-03-25";
        // Bora has an evening duty on the 24th: the question names the new kind.
        o.durum->degistir([](Isletme& i) { i.cizelgeler["2025-03"].atamalar.push_back(Atama{"2025-03-24", "N", "A", "b", false}); });
        auto soru = cevapla(QStringLiteral("uydur-hayir"));
        QVERIFY(izniKaydet(&o.pencere, *o.durum, yeni, o.is().izinler.front()));
        // The question names the kind of the edited leave, rapor, not the yearly kind it had
        // before.
        QVERIFY(soru->yazilar.join('\n').contains(QStringLiteral("kurala aykırı olacak (rapor).")));
        QCOMPARE(o.is().izinler.size(), std::size_t(2));
        QCOMPARE(o.is().izinler.back(), yeni);
        QCOMPARE(o.is().izinler.front().id, std::string("z"));
        // Six days from the 20th to the 25th; the only duty inside is the one added on the 24th.
        QCOMPARE(o.bildirim(), QStringLiteral("Bora Kaya: rapor güncellendi (20 Mart - 25 Mart 2025 · 6 gün). "
                                              "Çizelgedeki 1 görevi kırmızıyla işaretli."));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(IzinPenceresiTesti)
#include "izin_penceresi_test.moc"
