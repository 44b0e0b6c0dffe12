// The fit question and the helpers the staff, posts, shifts and leaves pages share:
// counting and describing affected duties, removing them and refilling from tomorrow on.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ekranlar/cizelge/uydur_penceresi.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/motor/denetim_kurucu.h"

namespace {

// Reference day that the helpers under test split on: duties on it count with the days ahead in
// gorevSayilari, yet gorevleriKaldirIleriyiDoldur only removes them and leaves the place empty, as
// it does for the 11th.
const Tarih bugun{2025, 3, 12};  // a Wednesday

// One post needing one person on the morning shift; Ayşe holds it on the 11th, 12th, 14th
// and 15th, and the two others are free.
struct Ornek {
    Kurucu k;
    // The same four duties as plain values, so tests can pass them as the affected set without
    // reading them back out of k.is.
    std::vector<Atama> ayseninki;
    Ornek() {
        k.vardiya("S", "Sabah", "S", 480, 480);
        k.nokta("N", "Kapı", {{"S", 1}});
        k.kisi("a", "Ayşe Demir");
        k.kisi("b", "Bora Kaya");
        k.kisi("c", "Can Er");
        for (const char* g : {"2025-03-11", "2025-03-12", "2025-03-14", "2025-03-15"}) {
            k.ata(g, "N", "S", "a");
            ayseninki.push_back(Atama{g, "N", "S", "a", false});
        }
    }
    // The same workplace with Ayşe on leave over those days.
    Isletme izinli(IzinTuru tur = IzinTuru::yillik) const {
        // Works on a copy, so k.is keeps no leave and later tests can compare the workplace with
        // and without it, as the all-future case does with o.k.is.
        Isletme i = k.is.kopya();
        i.izinler.push_back(Izin{"i1", "a", "2025-03-11", "2025-03-15", tur, ""});
        return i;
    }
};

// Reads the month's schedule under the first seven characters of the day (for example "2025-03");
// `at` throws if that month has no schedule. Entries with an empty shift are dropped, so a day
// kept free by hand reads as empty.
std::vector<Atama> gunde(const Isletme& is, const std::string& gun) {
    std::vector<Atama> l;
    for (const Atama& a : is.cizelgeler.at(gun.substr(0, 7)).atamalar)
        if (a.g == gun && !a.v.empty()) l.push_back(a);
    return l;
}

QStringList yazilar(QWidget* p) {
    QStringList l;
    // Texts of every QLabel under the window, nested ones included, so the test can look for the
    // question sentence wherever it sits.
    for (QLabel* e : p->findChildren<QLabel*>()) l << e->text();
    return l;
}

}  // namespace

class UydurPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void sonucCumlesi_data() {
        QTest::addColumn<int>("doldurulan");
        QTest::addColumn<int>("kaldirilan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("hepsi dolduruldu") << 3 << 3 << QStringLiteral("3 görev kaldırıldı, 3 yere başkası yazıldı.");
        // Two of three refilled leaves 3 - 2 = 1 place empty, and only then does the sentence gain
        // its second half.
        QTest::newRow("biri boş") << 2 << 3
                                  << QStringLiteral("3 görev kaldırıldı, 2 yere başkası yazıldı; 1 yer boş kaldı "
                                                    "(Çizelge'de kırmızıyla görünür).");
        QTest::newRow("hiçbiri") << 0 << 2
                                 << QStringLiteral("2 görev kaldırıldı, 0 yere başkası yazıldı; 2 yer boş kaldı "
                                                   "(Çizelge'de kırmızıyla görünür).");
    }
    void sonucCumlesi() {
        QFETCH(int, doldurulan);
        QFETCH(int, kaldirilan);
        QFETCH(QString, beklenen);
        QCOMPARE(uydurmaSonucu(UydurSonucu{doldurulan, kaldirilan}), beklenen);
    }

    void silmeMetni_data() {
        QTest::addColumn<int>("gecmis");
        QTest::addColumn<int>("ileri");
        QTest::addColumn<QString>("beklenen");
        // With no duties at all the text takes the given tail after "; " and asks no question.
        QTest::newRow("görevsiz") << 0 << 0 << QStringLiteral("Depo noktası silinecek; kimsenin görevi yok.");
        QTest::newRow("yalnız ileride")
            << 0 << 4 << QStringLiteral("Depo noktası silinirse çizelgelerdeki 4 görevi de silinir.\n\nEmin misiniz?");
        // The count is the sum, 2 + 3 = 5, and the clause about past days and the timesheet
        // appears only because gecmis is above zero.
        QTest::newRow("geçmişte de")
            << 2 << 3
            << QStringLiteral("Depo noktası silinirse çizelgelerdeki 5 görevi de silinir; bunların 2 tanesi geçmiş "
                              "günlerde: o ayların çizelgesi ve puantajı da değişir.\n\nEmin misiniz?");
    }
    void silmeMetni() {
        QFETCH(int, gecmis);
        QFETCH(int, ileri);
        QFETCH(QString, beklenen);
        QCOMPARE(::silmeMetni(QStringLiteral("kimsenin görevi yok."), QStringLiteral("Depo noktası"),
                              GorevSayilari{gecmis, ileri}, QStringLiteral("Emin misiniz?")),
                 beklenen);
    }

    void gorevSayilariBugunuIleriyeSayarBosIsaretiSaymaz() {
        Ornek o;
        o.k.ata("2025-02-27", "N", "S", "b");
        // This entry matches the predicate for Ayşe but has no post or shift, so it must not be
        // counted on either side.
        o.k.ata("2025-03-13", "", "", "a", true);  // kept free by hand: no duty
        o.k.ata("2025-04-02", "N", "S", "a");
        const auto ayse = [](const Atama& a) { return a.p == "a"; };
        // 11th before today; 12th (today), 14th, 15th and 2 April from today on.
        QCOMPARE(gorevSayilari(o.k.is, ayse, bugun), (GorevSayilari{1, 4}));
        QCOMPARE(gorevSayilari(o.k.is, [](const Atama& a) { return a.n == "N"; }, bugun), (GorevSayilari{2, 4}));
        // A predicate matching nothing yields the zero pair, not an error.
        QCOMPARE(gorevSayilari(o.k.is, [](const Atama&) { return false; }, bugun), (GorevSayilari{}));
    }

    void gorevGunleriAyniGunuBirKezYazar() {
        Ornek o;
        auto gorevler = o.ayseninki;
        // Bora's duty on the 14th shares a day with Ayşe's, and the list still names the 14th
        // once.
        gorevler.push_back(Atama{"2025-03-14", "N", "S", "b", false});
        QCOMPARE(gorevGunleri(gorevler), QStringLiteral("11, 12, 14 ve 15 Mart"));
    }

    void bugunVeGecmisYalnizcaKaldirilirIlerisiDoldurulur() {
        Ornek o;
        Isletme is = o.izinli();
        const UydurSonucu s = gorevleriKaldirIleriyiDoldur(is, o.ayseninki, true, bugun);
        // Fields follow uydurmaSonucu's order, {filled, removed}: all 4 duties are removed, and
        // only the 14th and 15th, after today, are filled again.
        QCOMPARE(s, (UydurSonucu{2, 4}));
        // Today and yesterday stay empty; the 14th and 15th got someone else.
        QVERIFY(gunde(is, "2025-03-11").empty());
        QVERIFY(gunde(is, "2025-03-12").empty());
        for (const char* g : {"2025-03-14", "2025-03-15"}) {
            const auto l = gunde(is, g);
            QCOMPARE(l.size(), std::size_t(1));
            QVERIFY(l.front().p != "a");
        }

        Isletme kalsin = o.izinli();
        // With refilling turned off the same four are removed and none is filled, so the 14th
        // stays empty.
        QCOMPARE(gorevleriKaldirIleriyiDoldur(kalsin, o.ayseninki, false, bugun), (UydurSonucu{0, 4}));
        QVERIFY(gunde(kalsin, "2025-03-14").empty());
    }

    void soruMetniNedenleriVeGecmisGunleri() {
        Ornek o;
        const UydurmaSorusu s = uydurmaSorusu(o.ayseninki, o.izinli(), QStringLiteral("Ayşe Demir"), bugun);
        QCOMPARE(s.metin, QStringLiteral("Ayşe Demir çizelgede 11, 12, 14 ve 15 Mart günlerinde 4 görevde yazılı; bu "
                                         "değişiklikle bu görevler kurala aykırı olacak (yıllık izin)."));
        QVERIFY2(s.aciklama.endsWith(QStringLiteral(
                     " Bugün ve geçmiş günlerdeki 2 görev yalnızca kaldırılır, yerine kimse yazılmaz (bugün için "
                     "gerekirse çizelgede \"Boş kalan yer\"e tıklayıp birini seçin).")),
                 qPrintable(s.aciklama));

        // All in the future, and a workplace where the duties still fit: no reasons, no
        // sentence about today.
        const std::vector<Atama> ileri(o.ayseninki.begin() + 2, o.ayseninki.end());
        const UydurmaSorusu t = uydurmaSorusu(ileri, o.k.is, QStringLiteral("Ayşe Demir"), bugun);
        QCOMPARE(t.metin, QStringLiteral("Ayşe Demir çizelgede 14 ve 15 Mart günlerinde 2 görevde yazılı."));
        QCOMPARE(t.aciklama, QStringLiteral("\"Yerine başkasını yaz\" derseniz bu görevler kaldırılır ve boşalan "
                                            "yerlere program kurallara uygun kişileri yazar. Başka hiçbir görev "
                                            "değişmez; \"Geri al\" ile hepsi birlikte geri alınır."));

        // Distinct reasons in the order first met.
        Isletme iki = o.izinli(IzinTuru::rapor);
        // The report now ends on the 14th, the day she leaves, so her duties fall to two reasons,
        // listed rapor first because it is met first.
        iki.izinler.front().bitis = "2025-03-14";
        iki.kisi("a")->ayrildi = true;
        iki.kisi("a")->ayrilis = "2025-03-14";
        QVERIFY(uydurmaSorusu(o.ayseninki, iki, QStringLiteral("Ayşe"), bugun)
                    .metin.endsWith(QStringLiteral("(rapor, işten ayrıldı).")));
    }

    void soruCevaplari_data() {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<int>("beklenen");  // 1 true, 0 false, -1 nothing
        QTest::newRow("yerine başkası") << QStringLiteral("uydur-evet") << 1;
        QTest::newRow("kalsın") << QStringLiteral("uydur-hayir") << 0;
        QTest::newRow("vazgeç") << QStringLiteral("Vazgeç") << -1;
        QTest::newRow("kapatıldı") << QString() << -1;
    }
    void soruCevaplari() {
        QFETCH(QString, dugme);
        QFETCH(int, beklenen);
        Ornek o;
        QString baslik;
        QStringList metinler;
        // Runs on the window uydurmaSor opens: it finds the button by object name, falls back to
        // matching its text (as for "Vazgeç"), and closes the window when no button is named.
        PencereBekleyici b([&](QWidget* p) {
            baslik = p->windowTitle();
            metinler = yazilar(p);
            QPushButton* d = dugme.isEmpty() ? nullptr : p->findChild<QPushButton*>(dugme);
            if (!d && !dugme.isEmpty()) d = dugmeBul(p, dugme);
            if (d) d->click();
            else p->close();
        });
        // The answer is optional: true writes others in, false keeps the places empty, and no
        // value means the question was dismissed; the table encodes these as 1, 0 and -1.
        const auto cevap = uydurmaSor(nullptr, o.ayseninki, o.izinli(), QStringLiteral("Ayşe Demir"), bugun);
        QVERIFY(b.acildi);
        QCOMPARE(baslik, QStringLiteral("Çizelge de güncellensin mi?"));
        QVERIFY(metinler.contains(uydurmaSorusu(o.ayseninki, o.izinli(), QStringLiteral("Ayşe Demir"), bugun).metin));
        QCOMPARE(cevap.has_value() ? int(*cevap) : -1, beklenen);
    }
};

QTEST_MAIN(UydurPenceresiTesti)
#include "uydur_penceresi_test.moc"
