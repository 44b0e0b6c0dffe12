// The start page: the backup reminder's day rules, the cards of the summary, today's duty
// and its list window, and the welcome page's example.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "bilesenler/arama_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/baslangic/bugun_karti.h"
#include "ekranlar/baslangic/karsilama_sayfasi.h"
#include "ekranlar/baslangic/ozet_sayfasi.h"
#include "ekranlar/baslangic/yedek_hatirlatici.h"
#include "motor/cizelge.h"
#include "motor/denetim.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

// Microseconds in a day, in the unit of TarihSaat's mikro field, so whole days can be added to or
// taken from an.
constexpr std::int64_t gun = 86'400'000'000LL;
// The fixed present moment for the reminder tests; every relative time below is measured from it.
const TarihSaat an = tarihSaatYap(Tarih{2025, 3, 10}, 9, 30);

// Formats an moved by gunFarki whole days in the stored text form of a setting. Negative values
// lie in the past, positive ones in the future; for example zaman(7) is one week after an.
QString zaman(std::int64_t gunFarki) { return QString::fromStdString(tarihSaatYaz(TarihSaat{an.mikro + gunFarki * gun})); }

// A workplace with a shift that starts at midnight and one that does not, two posts and
// `kisiSayisi` people.
Isletme gunIsletmesi(int kisiSayisi) {
    Isletme i;
    i.id = "g";
    i.ad = "Gün";
    // The fourth field is 8*60 for sabah and 0 for gece. That midnight start is what makes the
    // today card list gece twice.
    i.vardiyalar = {{"sabah", "Sabah", "S", 8 * 60, 8 * 60, 0}, {"gece", "Gece", "G", 0, 8 * 60, 0}};
    Nokta a;
    a.id = "a";
    a.ad = "Ana kapı";
    Nokta d;
    d.id = "d";
    d.ad = "Depo";
    i.noktalar = {a, d};
    for (int k = 0; k < kisiSayisi; ++k) {
        Personel p;
        // Ids are p0, p1, and so on, and staff numbers start at 100, so person k shows as Kişi k+1
        // with number 100+k. For example, p11 is Kişi 12 (111).
        p.id = "p" + std::to_string(k);
        p.ad = "Kişi " + std::to_string(k + 1);
        p.sicil = std::to_string(100 + k);
        i.personel.push_back(p);
    }
    return i;
}

void ata(Isletme& i, const std::string& gun, const std::string& vardiya, const std::string& kisi,
         const std::string& nokta = "a") {
    // The month key is the first seven characters of the day. operator[] creates the month's
    // schedule on first use, so any assignment also brings its month into existence.
    Cizelge& c = i.cizelgeler[gun.substr(0, 7)];
    c.ay = gun.substr(0, 7);
    c.atamalar.push_back({gun, nokta, vardiya, kisi, false});
}

QStringList adlar(const BugunSatiri& s, const Isletme& i) {
    QStringList l;
    // Gives the names in the row's assignment order, so tests can check both membership and order.
    for (const Atama& a : s.atamalar) l << QString::fromStdString(i.kisi(a.p)->ad);
    return l;
}

}  // namespace

class BaslangicSayfasiTesti : public QObject {
    Q_OBJECT
private slots:
    // Each threshold is bracketed by a pair of rows: 20 against 21 days of age, 44 against 45 days
    // since a file save, and 6 days left against a lapsed postponement. The text 'dün' is not a
    // time, and it still leads to a reminder.
    void yedekHatirlatmaKurallari_data() {
        QTest::addColumn<int>("yas");            // days since the workplace was created
        QTest::addColumn<QString>("disaKayit");  // empty: none
        QTest::addColumn<QString>("ertele");     // empty: none
        QTest::addColumn<bool>("gecici");
        QTest::addColumn<bool>("gorev");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("20 days old") << 20 << QString() << QString() << false << true << false;
        QTest::newRow("21 days old") << 21 << QString() << QString() << false << true << true;
        QTest::newRow("no duty yet") << 60 << QString() << QString() << false << false << false;
        QTest::newRow("temporary") << 60 << QString() << QString() << true << true << false;
        QTest::newRow("saved to a file 44 days ago") << 60 << zaman(-44) << QString() << false << true << false;
        QTest::newRow("saved to a file 45 days ago") << 60 << zaman(-45) << QString() << false << true << true;
        QTest::newRow("unreadable file time") << 60 << QStringLiteral("dün") << QString() << false << true << true;
        QTest::newRow("postponed, 6 days left") << 60 << QString() << zaman(6) << false << true << false;
        QTest::newRow("postponement over") << 60 << QString() << zaman(-1) << false << true << true;
    }
    // Builds a one-person workplace created yas days before an. The duty and no-duty cases differ
    // only in the shift id of a single assignment.
    void yedekHatirlatmaKurallari() {
        QFETCH(int, yas);
        QFETCH(QString, disaKayit);
        QFETCH(QString, ertele);
        QFETCH(bool, gecici);
        QFETCH(bool, gorev);
        QFETCH(bool, beklenen);
        Isletme i = gunIsletmesi(1);
        i.olusturma = TarihSaat{an.mikro - yas * gun};
        if (gorev) ata(i, "2025-02-03", "sabah", "p0");
        else ata(i, "2025-02-03", "", "p0");  // a blank mark is no duty
        BellekAyarlari ayarlar;
        // A setting is written only when its column is non-empty, so an empty column means the key
        // is absent, not that it holds empty text.
        if (!disaKayit.isEmpty()) ayarlar.yaz(ayar::disaKayit("g"), disaKayit);
        if (!ertele.isEmpty()) ayarlar.yaz(ayar::yedekErtele("g"), ertele);
        QCOMPARE(yedekHatirlatilsin(i, gecici, ayarlar, an), beklenen);
    }

    // Drives the reminder widget with a hand-set clock. 'Sonra' hides it and stores a postponement
    // seven days ahead. It stays hidden after 6 days and comes back after 8, each time once
    // denetle has been called.
    void sonraYediGunErteler() {
        Isletme i = gunIsletmesi(1);
        i.olusturma = TarihSaat{an.mikro - 30 * gun};
        ata(i, "2025-02-03", "sabah", "p0");
        BellekAyarlari ayarlar;
        ElleSaat saat(an);
        bool acildi = false;
        // The callback records that the open-backups button was pressed.
        YedekHatirlatici h(i, false, ayarlar, saat.saat(), [&acildi] { acildi = true; });
        QVERIFY(!h.isHidden());
        h.sonraDugmesi()->click();
        QVERIFY(h.isHidden());
        QCOMPARE(ayarlar.oku(ayar::yedekErtele("g")), std::optional<QString>(zaman(7)));
        // Every clock move is followed by denetle before visibility is checked.
        saat.ilerlet(6 * gun);
        h.denetle();
        QVERIFY(h.isHidden());
        saat.ilerlet(2 * gun);
        h.denetle();
        QVERIFY(!h.isHidden());
        // "Yedekleri aç" looks again once the window has closed.
        ayarlar.yaz(ayar::disaKayit("g"), QString::fromStdString(tarihSaatYaz(saat.simdi())));
        // A file save stamped with the clock's current time is written before the click, so the
        // check after opening backups finds a recent save and the widget stays hidden.
        h.yedekleriAcDugmesi()->click();
        QVERIFY(acildi);
        QVERIFY(h.isHidden());
    }

    // Adding the workplace through geciciEkle is what keeps the summary's reminder hidden, even
    // with a 90-day-old creation time and a duty.
    void ozetteOrnekHatirlatilmaz() {
        KabukOrtami o;
        Isletme ornek = ornekIsletme(TarihSaat{o.saat.simdi().mikro - 90 * gun});
        ata(ornek, "2025-03-03", "sabah", ornek.personel.front().id, ornek.noktalar.front().id);
        o.uygulama->geciciEkle(std::move(ornek));
        OzetSayfasi sayfa(*o.uygulama, o.durum(), o.saat.saat());
        QVERIFY(sayfa.hatirlatici()->isHidden());
    }

    // Twelve people on the morning shift, assigned in reverse order and alternating between the
    // two posts, so six are on each post.
    void onikiKisilikVardiyaOnunuGosterir() {
        Isletme i = gunIsletmesi(12);
        for (int k = 11; k >= 0; --k)  // out of staff order on purpose
            ata(i, "2025-03-10", "sabah", "p" + std::to_string(k), k % 2 ? "d" : "a");
        std::optional<Atama> secilen;
        BugunKarti kart(i, Tarih{2025, 3, 10}, [&secilen](const Atama& a) { secilen = a; });
        QStringList cipler;
        QPushButton* daha = nullptr;
        for (QPushButton* d : kart.findChildren<QPushButton*>()) {
            if (d->objectName() == QStringLiteral("bugun-daha"))
                daha = d;
            else
                cipler << d->text();
        }
        // The card shows ten person chips, first by staff order, and a 'bugun-daha' button that
        // counts the remaining two.
        QCOMPARE(cipler.size(), 10);
        QCOMPARE(cipler.first(), QStringLiteral("Kişi 1"));
        QVERIFY(daha);
        QCOMPARE(daha->text(), QStringLiteral("ve 2 kişi daha"));

        // PencereBekleyici runs this lambda on the window that opens when daha is clicked; its
        // acildi flag is checked after the click.
        PencereBekleyici liste([](QWidget* p) {
            auto* l = qobject_cast<BugunListesi*>(p);
            QVERIFY(l);
            QCOMPARE(l->windowTitle(), QStringLiteral("Bugün · Sabah (12 kişi)"));
            QCOMPARE(l->gorunenler().size(), 12);
            QCOMPARE(l->gorunenler().at(11), QStringLiteral("Kişi 12 (111)"));
            // By staff number, and by post with Turkish letters folded.
            l->arama()->setText(QStringLiteral("105"));
            QCOMPARE(l->gorunenler(), QStringList{QStringLiteral("Kişi 6 (105)")});
            // Posts alternate, so DEPO and ana kapi each match exactly six of the twelve people.
            l->arama()->setText(QStringLiteral("DEPO"));
            QCOMPARE(l->gorunenler().size(), 6);
            l->arama()->setText(QStringLiteral("ana kapi"));
            QCOMPARE(l->gorunenler().size(), 6);
            l->arama()->setText(QStringLiteral("yok böyle"));
            QVERIFY(l->gorunenler().isEmpty());
            QVERIFY(!l->bosYazi()->isHidden());
            QCOMPARE(l->bosYazi()->text(), QStringLiteral("Aramaya uyan kişi yok."));
            // Clearing the search brings back all twelve rows, so item 11 is Kişi 12. Clicking it
            // must hand the p11 assignment to the card's callback.
            l->arama()->clear();
            QListWidget* liste = l->liste();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(11)).center());
        });
        daha->click();
        QVERIFY(liste.acildi);
        QVERIFY(secilen);
        QCOMPARE(secilen->p, std::string("p11"));
    }

    // gece starts at midnight, so both the current day's gece (early morning) and the next day's
    // gece (tonight) appear beside sabah. The previous day's gece must not appear.
    void gecedenBaslayanVardiyaIkiKezListelenir() {
        Isletme i = gunIsletmesi(4);
        ata(i, "2025-03-10", "gece", "p1");
        ata(i, "2025-03-10", "sabah", "p0");
        ata(i, "2025-03-11", "gece", "p2");
        ata(i, "2025-03-11", "gece", "p3");
        ata(i, "2025-03-09", "gece", "p0");  // yesterday's night is not today
        const BugunDurumu d = bugunDurumu(i, Tarih{2025, 3, 10});
        QVERIFY(!d.dagitilmadi);
        // Three rows: sabah with no label, the current day's gece labelled as this morning, then
        // the next day's gece labelled as tonight and carrying its own day.
        QCOMPARE(d.satirlar.size(), 3u);
        QCOMPARE(d.satirlar[0].vardiya->id, std::string("sabah"));
        QVERIFY(d.satirlar[0].etiket.isEmpty());
        QCOMPARE(d.satirlar[1].etiket, QStringLiteral("bu sabaha karşı:"));
        QCOMPARE(adlar(d.satirlar[1], i), QStringList{QStringLiteral("Kişi 2")});
        QCOMPARE(d.satirlar[2].etiket, QStringLiteral("bu gece:"));
        QCOMPARE(adlar(d.satirlar[2], i), (QStringList{QStringLiteral("Kişi 3"), QStringLiteral("Kişi 4")}));
        QCOMPARE(d.satirlar[2].gun, std::string("2025-03-11"));
        // The heading gives the day number, the Turkish month name and the weekday.
        QCOMPARE(bugunBasligi(Tarih{2025, 3, 10}), QStringLiteral("10 Mart Pazartesi"));
    }

    // With no schedule for the month, the card reports the month as not distributed. One
    // assignment later in the month is enough to clear that, leaving an empty day.
    void bugununAyiDagitilmamisVeyaBos() {
        Isletme i = gunIsletmesi(2);
        BugunDurumu d = bugunDurumu(i, Tarih{2025, 3, 10});
        QCOMPARE(d.dagitilmadi, std::optional<QString>(QStringLiteral("Mart 2025 henüz dağıtılmadı.")));
        ata(i, "2025-03-20", "sabah", "p0");
        // Tomorrow's night belongs to the card only when it lies in a distributed month.
        d = bugunDurumu(i, Tarih{2025, 3, 10});
        QVERIFY(!d.dagitilmadi);
        QVERIFY(d.satirlar.empty());
        // An empty callback is passed. The last check shows that the names then appear as plain
        // Etiket labels, not buttons.
        BugunKarti kart(i, Tarih{2025, 3, 10}, {});
        QStringList yazilar;
        for (QLabel* l : kart.findChildren<QLabel*>()) yazilar << l->text();
        QVERIFY(yazilar.contains(QStringLiteral("Bugün kimse vardiyada değil.")));
        // Without a substitute window the names are shown, not offered as buttons.
        ata(i, "2025-03-10", "sabah", "p1");
        BugunKarti adli(i, Tarih{2025, 3, 10}, {});
        QVERIFY(adli.findChildren<QPushButton*>().isEmpty());
        const auto etiketler = adli.findChildren<Etiket*>();
        QCOMPARE(etiketler.size(), 1);
        QCOMPARE(etiketler.first()->metin(), QStringLiteral("Kişi 2"));
    }

    // Four schedule states and the summary line each one must produce.
    void cizelgeKartininDurumu_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("not distributed") << "bos"
                                         << "Henüz dağıtılmadı. Bilgiler hazırsa ayı tek düğmeyle dağıtın.";
        QTest::newRow("clean") << "temiz" << "Dağıtıldı · kurallara uygun.";
        QTest::newRow("two soft findings") << "yumusak" << "Dağıtıldı · 2 uyarı var.";
        QTest::newRow("a hard finding") << "kesin" << "Dağıtıldı · 1 sorun var; Çizelge bölümünde işaretli.";
    }
    // Each case builds just enough of a month to produce its count of findings.
    void cizelgeKartininDurumu() {
        QFETCH(QString, durum);
        QFETCH(QString, beklenen);
        // One post that needs nobody, so nothing is ever short.
        Isletme i = gunIsletmesi(2);
        // Only the first post is kept; it has no ihtiyac entry unless one is set below.
        i.noktalar.resize(1);
        if (durum == "temiz") {
            // In the clean case the post needs one person on sabah, and every day is filled once:
            // p0 on haftaGunu 0, 1, 2 and 6, and p1 on the rest, so neither person works every
            // day.
            i.noktalar[0].ihtiyac.koy("sabah", 1);
            for (const Tarih& t : ayGunleri("2025-03"))
                ata(i, tarihYaz(t), "sabah", haftaGunu(t) < 3 || (haftaGunu(t) == 6) ? "p0" : "p1");
        } else if (durum == "yumusak") {
            // Duty on a day the person keeps free, at a post that needs nobody: "bosGun", "fazla".
            i.personel[0].bosGunler.ekle(0);
            ata(i, "2025-03-10", "sabah", "p0");
        } else if (durum == "kesin") {
            // A night duty for someone marked as unable to work nights gives the single hard
            // finding.
            i.personel[0].geceCalisamaz = true;
            ata(i, "2025-03-10", "gece", "p0");
        }
        // cizelgeDenetle is called separately so the soft case can check the count behind '2
        // uyarı'.
        const std::vector<Uyari> uyarilar = cizelgeDenetle(i, "2025-03");
        QCOMPARE(cizelgeDurumYazisi(i, "2025-03"), beklenen);
        if (durum == "yumusak") QCOMPARE(uyarilar.size(), 2u);
    }

    // A workplace with nobody in it: the count reads zero and the detail line points to pasting
    // the list from Excel.
    void personelKartiBosIsletmede() {
        KabukOrtami o;
        Isletme i = gunIsletmesi(0);
        i.id = kimlikUret();
        o.uygulama->ekle(std::move(i));
        OzetSayfasi sayfa(*o.uygulama, o.durum(), o.saat.saat());
        QCOMPARE(sayfa.personelSayisi()->text(), QStringLiteral("0 kişi"));
        QCOMPARE(sayfa.personelAyrintisi()->text(),
                 QStringLiteral("Henüz personel yok. Listeyi Excel'den yapıştırabilirsiniz."));
        // Without a schedule page the cards are not clickable and offer no button.
        QVERIFY(!sayfa.kart(Bolum::personel)->tiklanir());
        QVERIFY(sayfa.cizelgeDugmesi()->isHidden());
    }

    // p1 has left, so the count is 3. The expected detail counts only one of the two people who
    // cannot work nights, and two of the three leave records as running or upcoming, measured
    // against the environment's clock.
    void personelKartiSayar() {
        KabukOrtami o;
        Isletme i = gunIsletmesi(4);
        i.id = kimlikUret();
        i.personel[0].geceCalisamaz = true;
        i.personel[1].ayrildi = true;  // left without a date: not counted
        i.personel[1].geceCalisamaz = true;
        i.izinler = {{"z1", "p2", "2025-03-01", "2025-03-10", IzinTuru::yillik, ""},
                     {"z2", "p3", "2025-04-01", "2025-04-02", IzinTuru::rapor, ""},
                     {"z3", "p3", "2025-01-01", "2025-03-09", IzinTuru::rapor, ""}};
        o.uygulama->ekle(std::move(i));
        OzetSayfasi sayfa(*o.uygulama, o.durum(), o.saat.saat());
        QCOMPARE(sayfa.personelSayisi()->text(), QStringLiteral("3 kişi"));
        QCOMPARE(sayfa.personelAyrintisi()->text(), QStringLiteral("1 kişi gece çalışamaz · 2 süren ya da yaklaşan izin"));
        // The summary follows changes of the workplace.
        o.durum().degistir([](Isletme& w) { w.personel[3].geceCalisamaz = true; });
        sayfa.show();
        QTRY_COMPARE(sayfa.personelAyrintisi()->text(),
                     QStringLiteral("2 kişi gece çalışamaz · 2 süren ya da yaklaşan izin"));
    }

    // The example's rest hours must equal ornekDinlenmeSaati. Constructed with true, the page
    // shows its setup button.
    void karsilamaOrnegi() {
        QCOMPARE(KarsilamaSayfasi::ornekDinlenmeSaati(), 8);
        KarsilamaSayfasi k(true);
        QVERIFY(!k.kurDugmesi()->isHidden());
        QStringList yazilar;
        for (QLabel* l : k.findChildren<QLabel*>()) yazilar << l->text();
        QVERIFY(yazilar.contains(QStringLiteral(
            "Dedu Zaz akşam vardiyasından sonra 11 saat dinlenmeden ertesi sabaha yazılmış (8 saat).")));
        QVERIFY(yazilar.contains(QStringLiteral("3 ve 4 Kasım")));
    }
};

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(BaslangicSayfasiTesti)
#include "baslangic_sayfasi_test.moc"
