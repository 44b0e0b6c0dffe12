// The schedule page's table and its surroundings: what a cell shows, the month shown by
// default, search, the column and panel geometry, marks of the audit, the top bar, the
// legend and the warnings panel.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "bilesenler/arama_kutusu.h"
#include "bilesenler/ay_secici.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/ay_hesabi.h"
#include "ekranlar/cizelge/cizelge_bilgi_satiri.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_tablosu.h"
#include "ekranlar/cizelge/cizelge_ust_cubugu.h"
#include "ekranlar/cizelge/uyari_paneli.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"

namespace {

// Builds a shift whose start and length are in minutes from midnight, so 480 and 480 give
// 08.00-16.00, and 0 and 480 give 00.00-08.00.
Vardiya vardiya(std::string id, std::string ad, std::string kisa, int bas, int sure) {
    Vardiya v;
    v.id = std::move(id);
    v.ad = std::move(ad);
    v.kisa = std::move(kisa);
    v.baslangic = bas;
    v.sure = sure;
    return v;
}

// Builds a person with only an id and a name; every other field keeps its default, so each test
// sets leave, free days or posts itself.
Personel kisi(std::string id, std::string ad) {
    Personel p;
    p.id = std::move(id);
    p.ad = std::move(ad);
    return p;
}

// `kisiSayisi` people "k1"…, posts "n1"… each needing one morning person a day; shifts
// Sabah "s" 08.00-16.00 and Gece "g" 00.00-08.00.
Isletme isletme(int kisiSayisi, int noktaSayisi) {
    // Id and name are fixed; the tests key everything else on the "s"/"g" shift ids and the
    // generated "n"/"k" ids.
    Isletme i;
    i.id = "test";
    i.ad = "Deneme";
    i.vardiyalar = {vardiya("s", "Sabah", "S", 480, 480), vardiya("g", "Gece", "G", 0, 480)};
    // Post names repeat every three posts, so a fourth post would also be named "Depo"; ids stay
    // unique as n1, n2, and so on.
    const char* adlar[] = {"Depo", "Kapı", "Mutfak"};
    for (int n = 0; n < noktaSayisi; ++n) {
        Nokta k;
        k.id = "n" + std::to_string(n + 1);
        k.ad = adlar[n % 3];
        // Only the morning shift has a need, so a night or evening duty never fills an empty place
        // in these tests.
        k.ihtiyac.koy("s", 1);
        i.noktalar.push_back(k);
    }
    // Twelve names are reused in turn for larger staffs.
    const char* kisiAdlari[] = {"Ali Kaya", "Şule Er", "Veli Can", "Ayşe Ak", "Cem Su", "Nur Ay",
                                "Efe Taş", "İpek Gül", "Oya Tan", "Ece Bal", "Can Ok", "Naz İz"};
    // The name index is k % 12, so person k34 (k = 33) gets index 9, "Ece Bal", which the
    // scrolling test expects.
    for (int k = 0; k < kisiSayisi; ++k) i.personel.push_back(kisi("k" + std::to_string(k + 1), kisiAdlari[k % 12]));
    return i;
}

// A shown window holding the schedule page, over an in-memory store and a clock fixed at 09.00 on
// `bugun`. Members are destroyed in reverse order, so the window and the page it owns go before
// the state and model they were built from.
struct Ortam {
    // Clock read by both the state and the page; it decides today's date, which drives the default
    // month and the fix range.
    ElleSaat saat;
    BellekDeposu depo;
    std::shared_ptr<Isletme> model;
    std::unique_ptr<IsletmeDurumu> durum;
    std::unique_ptr<QWidget> pencere;
    // Owned by `pencere` through the Qt parent chain; Ortam never deletes it.
    CizelgeSayfasi* sayfa = nullptr;

    // Defaults: 10 March 2026, month "2026-03" already chosen, and a 1600×1200 window. Passing
    // std::nullopt for `ay` leaves no month chosen, so the page picks its own.
    explicit Ortam(Isletme is, const Tarih& bugun = Tarih{2026, 3, 10}, std::optional<std::string> ay = std::string("2026-03"),
                   QSize boyut = QSize(1600, 1200))
        : saat(tarihSaatYap(bugun, 9, 0)) {
        model = std::make_shared<Isletme>(std::move(is));
        durum = std::make_unique<IsletmeDurumu>(model, depo, true, saat.saat());
        // The month is set before the page is built, so the page starts on it rather than on the
        // date-based default.
        if (ay) durum->setSeciliAy(*ay);
        pencere = std::make_unique<QWidget>();
        // Zero margins let the page take the whole window, so `boyut` directly sets the width the
        // column and panel rules see.
        auto* d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        sayfa = new CizelgeSayfasi(*durum, pencere.get(), saat.saat());
        d->addWidget(sayfa);
        pencere->resize(boyut);
        // Showing the window and processing events settles layout, so widths, scroll bars and
        // isVisible checks are read from real geometry.
        pencere->show();
        QCoreApplication::processEvents();
    }
    CizelgeTablosu* tablo() const { return sayfa->tablo(); }
    // Changes go through the state so its change number advances; processing events lets the page
    // rebuild before the test reads it.
    void degistir(const std::function<void(Isletme&)>& f) {
        durum->degistir(f);
        QCoreApplication::processEvents();
    }
    // Asks for the tooltip at the centre of the named table area. A missing area gives "<yok>", so
    // the comparison fails with a readable value instead of reading an empty optional.
    QString ipucu(const QString& kimlik) const {
        const auto alan = tablo()->alan(kimlik);
        return alan ? tablo()->ipucu(alan->center()) : QStringLiteral("<yok>");
    }
};

// Argument order is day, post, shift, person, then the hand-written flag. An empty post and shift
// with the flag set is a day kept free by hand.
Atama atama(std::string g, std::string n, std::string v, std::string p, bool e = false) {
    return Atama{std::move(g), std::move(n), std::move(v), std::move(p), e};
}

}  // namespace

// Each private slot is a test that QTest runs in turn; a slot ending in _data fills the rows that
// the same-named test reads with QFETCH.
class CizelgeTablosuTesti : public QObject {
    Q_OBJECT
private slots:
    // Cut-off on the 20th: the 19th keeps the current month, the 20th moves to the next one, and
    // 20 December rolls over into January of the next year.
    void varsayilanAyYirmisindenSonraGelecekAy_data() {
        QTest::addColumn<int>("yil");
        QTest::addColumn<int>("ay");
        QTest::addColumn<int>("gun");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("19th: this month") << 2026 << 3 << 19 << "2026-03";
        QTest::newRow("20th: next month") << 2026 << 3 << 20 << "2026-04";
        QTest::newRow("20 December: January") << 2026 << 12 << 20 << "2027-01";
    }
    void varsayilanAyYirmisindenSonraGelecekAy() {
        QFETCH(int, yil);
        QFETCH(int, ay);
        QFETCH(int, gun);
        QFETCH(QString, beklenen);
        // No month is chosen here, so the page falls back on today's date alone.
        Ortam o(isletme(2, 1), Tarih{yil, ay, gun}, std::nullopt, QSize(900, 600));
        QCOMPARE(o.sayfa->ay(), beklenen);
    }

    void seciliAyKazanir() {
        // On the 25th the default would be April, but the chosen month wins, even one in the past.
        Ortam o(isletme(2, 1), Tarih{2026, 3, 25}, std::string("2025-07"), QSize(900, 600));
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2025-07"));
        // Moving the month writes it back for the other pages and clears the selection.
        o.sayfa->setSeciliUyari(QStringLiteral("eksik||x"));
        o.sayfa->ust()->aySecici()->sonraki()->click();
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2025-08"));
        QCOMPARE(o.durum->seciliAy(), std::optional<std::string>("2025-08"));
        QVERIFY(o.sayfa->seciliUyari().isEmpty());
    }

    // With today 15 March: a past month gives nothing, a future month starts on its 1st, the
    // current month starts on the 16th, and on 31 March no day is left.
    void duzeltmeAraligi() {
        const Tarih bugun{2026, 3, 15};
        QCOMPARE(duzeltmeBasi("2026-02", bugun), std::nullopt);
        QCOMPARE(duzeltmeBasi("2026-04", bugun), std::optional<std::string>("2026-04-01"));
        QCOMPARE(duzeltmeBasi("2026-03", bugun), std::optional<std::string>("2026-03-16"));
        QCOMPARE(duzeltmeBasi("2026-03", Tarih{2026, 3, 31}), std::nullopt);

        // Builds a finding of one kind, hardness and single day, which is all `duzeltilebilir`
        // looks at here.
        const auto uyari = [](std::string tur, bool kesin, std::string gun) {
            Uyari u;
            u.tur = std::move(tur);
            u.kesin = kesin;
            u.gunler = {std::move(gun)};
            return u;
        };
        // The 16th is the fix start that `duzeltmeBasi` gave for March above.
        const std::optional<std::string> bas("2026-03-16");
        QVERIFY(duzeltilebilir({uyari("izinli", true, "2026-03-16")}, bas));
        QVERIFY(duzeltilebilir({uyari("fazla", false, "2026-03-20")}, bas));
        QVERIFY(!duzeltilebilir({uyari("izinli", true, "2026-03-15")}, bas));    // before the range
        QVERIFY(!duzeltilebilir({uyari("dinlenme", true, "2026-03-20")}, bas));  // not the fix's kind
        QVERIFY(!duzeltilebilir({uyari("gece", false, "2026-03-20")}, bas));     // only when hard
        QVERIFY(!duzeltilebilir({uyari("izinli", true, "2026-03-20")}, std::nullopt));
    }

    void hucreIcerigi() {
        Isletme is = isletme(3, 2);
        // 9 March 2026 is a Monday, so Şule may not work any Monday of the month.
        is.personel[1].bosGunler.ekle(haftaGunu(Tarih{2026, 3, 9}));  // Mondays
        // Şule has a report on 4–5 March but a duty on the 4th, so the 4th tests that the duty
        // wins over the leave mark.
        is.izinler.push_back(Izin{"i1", "k2", "2026-03-04", "2026-03-05", IzinTuru::rapor, "grip"});
        // Shift "x" exists while the schedule is loaded and is deleted after the page is built, so
        // Cem's duty on the 7th points to a missing shift.
        is.vardiyalar.push_back(vardiya("x", "Silinen", "X", 600, 60));
        is.cizelgeler["2026-03"] = Cizelge{"2026-03",
                                           {atama("2026-03-03", "n1", "s", "k1"), atama("2026-03-03", "n2", "g", "k1", true),
                                            atama("2026-03-04", "n1", "s", "k2"),  // on leave and on duty
                                            atama("2026-03-06", "", "", "k3", true),
                                            atama("2026-03-07", "n1", "x", "k3")},
                                           {}};
        Ortam o(std::move(is));
        o.degistir([](Isletme& i) { i.vardiyaSil("x"); });
        CizelgeTablosu* t = o.tablo();

        auto k = t->kutu("k1", "2026-03-03");
        QVERIFY(k);
        // Two duties on one day show the first shift's short code followed by "+".
        QCOMPARE(k->yazi, QStringLiteral("S+"));
        QCOMPARE(k->tur, VardiyaTuru::sabah);
        // Marked hand-written because one of the day's two duties carries the flag.
        QVERIFY(k->elle);
        // The tooltip gives a header of name and date, one line per duty with hours and post, then
        // the hand-written note.
        QCOMPARE(o.ipucu("hucre-k1-2026-03-03"),
                 QStringLiteral("Ali Kaya · 3 Mart Salı\nSabah 08.00-16.00 · Depo\nGece 00.00-08.00 · Kapı\nElle yazıldı"));
        // Post mode: the first assignment's post code.
        o.sayfa->setNoktaGoster(true);
        // Post mode swaps the shift code for the first assignment's post short code; the "+" for a
        // second duty stays.
        QCOMPARE(t->kutu("k1", "2026-03-03")->yazi, QString::fromStdString(o.model->noktaKisalari().at("n1")) + "+");
        o.sayfa->setNoktaGoster(false);

        QCOMPARE(t->kutu("k2", "2026-03-04")->yazi, QStringLiteral("S"));  // the shift, not "İ"
        // The 5th has only the report, so the cell shows the leave mark.
        QCOMPARE(t->kutu("k2", "2026-03-05")->yazi, QStringLiteral("İ"));
        QCOMPARE(o.ipucu("hucre-k2-2026-03-05"), QStringLiteral("Şule Er · 5 Mart Perşembe\nRapor · grip"));
        // A weekly free day shows a dash.
        QCOMPARE(t->kutu("k2", "2026-03-09")->yazi, QStringLiteral("–"));
        QVERIFY(o.ipucu("hucre-k2-2026-03-09").endsWith(QStringLiteral("\nÇalışamayacağı gün")));
        // A day kept free by hand shows no text but still counts as hand-written.
        QCOMPARE(t->kutu("k3", "2026-03-06")->yazi, QString());
        QVERIFY(t->kutu("k3", "2026-03-06")->elle);
        QVERIFY(o.ipucu("hucre-k3-2026-03-06").endsWith(QStringLiteral("\nElle boş bırakıldı")));
        // A duty whose shift was deleted counts as not filled.
        QCOMPARE(t->kutu("k3", "2026-03-07")->yazi, QString());
        QVERIFY(o.ipucu("hucre-k3-2026-03-07").endsWith(QStringLiteral("\nTatil")));
        // Cem's only entries are the kept-free day and the duty on the deleted shift, so he has no
        // summary entry.
        QCOMPARE(o.sayfa->ayHesabi()->ozet.count("k3"), std::size_t(0));
        // A holiday adds its line; a month without a schedule says so.
        o.sayfa->setAy(QStringLiteral("2026-05"));
        QCOMPARE(o.ipucu("hucre-k1-2026-05-01"), QStringLiteral("Ali Kaya · 1 Mayıs Cuma\nEmek ve Dayanışma Günü\nHenüz dağıtılmadı"));
        // An undistributed month gets no empty-place row.
        QVERIFY(!t->bosYerSatiriVar());
    }

    void bosYerSatiriVeIsaretler() {
        Isletme is = isletme(3, 1);
        // Annual leave on the day Ali is also on duty gives a hard "izinli" finding.
        is.izinler.push_back(Izin{"i1", "k1", "2026-03-02", "2026-03-02", IzinTuru::yillik, ""});
        is.cizelgeler["2026-03"] = Cizelge{"2026-03", {atama("2026-03-02", "n1", "s", "k1")}, {}};
        Ortam o(std::move(is));
        CizelgeTablosu* t = o.tablo();
        const auto hesap = o.sayfa->ayHesabi();
        // Every other day of the month is short of its one person.
        QVERIFY(t->bosYerSatiriVar());
        // The only duty fills Depo's morning on 2 March, so that day has no empty-place area.
        QVERIFY(!t->alan(QStringLiteral("bos-yer-2026-03-02")));
        QCOMPARE(o.ipucu("bos-yer-2026-03-03"), QStringLiteral("Depo · Sabah: 1 kişi"));
        // Setting a handler makes empty places clickable, and the tooltip gains the click hint.
        o.sayfa->setBosYerPenceresi([](const QString&) {});
        QCOMPARE(o.ipucu("bos-yer-2026-03-03"), QStringLiteral("Depo · Sabah: 1 kişi\nTıklayın: kimi yazabileceğinizi görün"));

        // The leave finding is hard: its cell carries the danger border without selection.
        const Uyari* izinli = nullptr;
        const Uyari* eksik = nullptr;
        // Keeps the last finding of each kind in the list.
        for (const Uyari& u : hesap->uyarilar) {
            if (u.tur == "izinli") izinli = &u;
            if (u.tur == "eksik") eksik = &u;
        }
        QVERIFY(izinli && eksik);
        QVERIFY(t->kutu("k1", "2026-03-02")->sorunlu);
        QVERIFY(!t->kutu("k2", "2026-03-02")->sorunlu);
        // Without a selection, the hard mark and the frame stay separate.
        QVERIFY(!t->kutu("k1", "2026-03-02")->cerceve);

        // A finding with cells marks only those cells; one without marks its days.
        o.sayfa->setSeciliUyari(uyariAnahtari(*izinli));
        QCOMPARE(t->kutu("k1", "2026-03-02")->cerceve, std::optional<QColor>(renkler().hata));
        QVERIFY(!t->gunVurgulu(QStringLiteral("2026-03-02")));
        // The shortage finding names no cells, so the selection moves from the frame to
        // highlighting its days.
        o.sayfa->setSeciliUyari(uyariAnahtari(*eksik));
        QVERIFY(!t->kutu("k1", "2026-03-02")->cerceve);
        QVERIFY(t->gunVurgulu(QString::fromStdString(eksik->gunler.front())));

        // Clicking the selected card again clears the selection.
        UyariKarti* kart = nullptr;
        // Cards are matched by finding key, the same key the selection uses.
        for (UyariKarti* k : o.sayfa->panel()->kartlar())
            if (uyariAnahtari(k->uyari()) == uyariAnahtari(*eksik)) kart = k;
        QVERIFY(kart && kart->secili());
        // The click point (5, 5) lies inside the card; each click toggles the selection.
        QTest::mouseClick(kart, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(o.sayfa->seciliUyari().isEmpty());
        QVERIFY(!kart->secili());
        QTest::mouseClick(kart, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(o.sayfa->seciliUyari(), uyariAnahtari(*eksik));
        // "Kimi yazabilirim?" on the empty-place finding opens the window for its first day.
        QString acilan;
        // The handler records the day it receives, to check that the action passes the finding's
        // first day.
        o.sayfa->setBosYerPenceresi([&](const QString& gun) { acilan = gun; });
        for (UyariKarti* k : o.sayfa->panel()->kartlar())
            if (k->uyari().tur == "eksik") {
                QVERIFY(k->eylemDugmesi());
                k->eylemDugmesi()->click();
                QCOMPARE(acilan, QString::fromStdString(k->uyari().gunler.front()));
            }
    }

    void aramaVeKisiSayisi() {
        // Eight people: the search box stays hidden; nine people show it.
        Ortam sekiz(isletme(8, 1), Tarih{2026, 3, 10}, std::string("2026-03"), QSize(1400, 900));
        QVERIFY(!sekiz.tablo()->arama()->isVisible());
        Ortam dokuz(isletme(9, 1), Tarih{2026, 3, 10}, std::string("2026-03"), QSize(1400, 900));
        AramaKutusu* ara = dokuz.tablo()->arama();
        QVERIFY(ara->isVisible());
        QCOMPARE(ara->objectName(), QStringLiteral("cizelge-kisi-ara"));
        QCOMPARE(ara->placeholderText(), QStringLiteral("Personel · ara"));
        auto* kart = dokuz.sayfa->findChild<QFrame*>(QStringLiteral("tablo-karti"));
        QVERIFY(kart);
        // Full height, taken before filtering, so the shrink can be measured.
        const int tamBoy = kart->maximumHeight();
        ara->setText(QStringLiteral("SULE"));  // folded Turkish letters
        // "SULE" matches "Şule Er", which is index 1 (k2).
        QCOMPARE(dokuz.tablo()->gorunenKisiler(), std::vector<int>{1});
        // Eight of nine rows are hidden, so the card's maximum height drops by exactly eight row
        // heights.
        QCOMPARE(kart->maximumHeight(), tamBoy - 8 * CizelgeTablosu::satirYuksekligi);  // the card follows
        QCOMPARE(dokuz.tablo()->aramaSayaci()->text(), QStringLiteral("1"));
        QCOMPARE(dokuz.tablo()->aramaSayaci()->toolTip(), QStringLiteral("9 kişiden 1 kişi gösteriliyor · aramayı temizle"));
        ara->setText(QStringLiteral("zzz"));
        QVERIFY(dokuz.tablo()->gorunenKisiler().empty());
        QCOMPARE(dokuz.tablo()->aramaSayaci()->text(), QStringLiteral("0"));
        // No match turns the counter to the error role.
        QCOMPARE(dokuz.tablo()->aramaSayaci()->property("rol").toString(), QStringLiteral("hata"));
        // Clicking the counter clears the search and brings all nine rows back.
        QTest::mouseClick(dokuz.tablo()->aramaSayaci(), Qt::LeftButton);
        QVERIFY(ara->text().isEmpty());
        QCOMPARE(dokuz.tablo()->gorunenKisiler().size(), std::size_t(9));

        // With two posts, posts are searched too (allowed ones and those worked at).
        Isletme is = isletme(9, 2);
        // Index 3 (k4) may work only at n2, and index 4 (k5) worked n2 on 2 March; n2 is named
        // "Kapı", so the folded "kapi" finds both.
        is.personel[3].noktalar = {"n2"};
        is.cizelgeler["2026-03"] = Cizelge{"2026-03", {atama("2026-03-02", "n2", "s", "k5")}, {}};
        Ortam iki(std::move(is), Tarih{2026, 3, 10}, std::string("2026-03"), QSize(1400, 900));
        QCOMPARE(iki.tablo()->arama()->placeholderText(), QStringLiteral("Ad ya da nokta ara"));
        iki.tablo()->arama()->setText(QStringLiteral("kapi"));
        QCOMPARE(iki.tablo()->gorunenKisiler(), (std::vector<int>{3, 4}));
    }

    void sutunVePanelGeometrisi() {
        // A 31-day month with findings (a hand-written duty leaves the rest short).
        Isletme is = isletme(3, 1);
        is.cizelgeler["2026-03"] = Cizelge{"2026-03", {atama("2026-03-02", "n1", "s", "k1")}, {}};
        // `is` is copied, not moved, because the wide page below is built from the same data.
        Ortam dar(is, Tarih{2026, 3, 10}, std::string("2026-03"), QSize(1100, 1000));
        QVERIFY(!dar.sayfa->ayHesabi()->uyarilar.empty());
        // At 1100 px the panel starts closed even though there are findings.
        QVERIFY(!dar.sayfa->panelGorunur());
        QCOMPARE(dar.tablo()->sutunGenisligi(), 26);
        dar.sayfa->ust()->uyariDugmesi()->click();
        QVERIFY(dar.sayfa->panelGorunur());
        // Opening the panel at this width leaves the column at 26.
        QCOMPARE(dar.tablo()->sutunGenisligi(), 26);

        Ortam genis(is, Tarih{2026, 3, 10}, std::string("2026-03"), QSize(1600, 1000));
        QVERIFY(genis.sayfa->panelGorunur());
        // At 1600 px the panel opens on its own and columns are 28 wide; closing it widens them to
        // 38.
        QCOMPARE(genis.tablo()->sutunGenisligi(), 28);
        genis.sayfa->panel()->kapatDugmesi()->click();
        QVERIFY(!genis.sayfa->panelGorunur());
        // Closing by hand stores an explicit false, not just a hidden panel.
        QCOMPARE(genis.sayfa->panelAcik(), std::optional<bool>(false));
        QCOMPARE(genis.tablo()->sutunGenisligi(), 38);
        // The panel choice survives another month.
        genis.sayfa->setAy(QStringLiteral("2026-04"));
        QCOMPARE(genis.sayfa->panelAcik(), std::optional<bool>(false));
    }

    // A table taller than its room scrolls down; its bar lies over the totals, so the
    // days keep the rule's width and a table that fits across gets no horizontal bar.
    void kaydirilanTablonunSutunlari_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("panelKapali");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<bool>("yatay");
        QTest::newRow("1600 with the panel") << 1600 << false << 28 << false;
        QTest::newRow("1600 without the panel") << 1600 << true << 38 << false;
        QTest::newRow("1100: both bars") << 1100 << false << 26 << true;
    }
    void kaydirilanTablonunSutunlari() {
        QFETCH(int, genislik);
        QFETCH(bool, panelKapali);
        // Thirty-four rows are too tall for a 1000 px window, so the vertical bar always appears.
        Isletme is = isletme(34, 1);
        is.cizelgeler["2026-03"] = Cizelge{"2026-03", {atama("2026-03-02", "n1", "s", "k1")}, {}};
        Ortam o(is, Tarih{2026, 3, 10}, std::string("2026-03"), QSize(genislik, 1000));
        // With the panel closed, events are processed again so the columns are recomputed before
        // they are read.
        if (panelKapali) o.sayfa->panel()->kapatDugmesi()->click();
        QCoreApplication::processEvents();
        QTEST(o.tablo()->sutunGenisligi(), "sutun");
        QScrollBar* dikey = o.tablo()->verticalScrollBar();
        QVERIFY(dikey->isVisible());
        QVERIFY(dikey->maximum() > 0);
        // QTEST compares the bool with the row's "yatay" value: only the 1100 px row overflows
        // sideways.
        QTEST(o.tablo()->horizontalScrollBar()->maximum() > 0, "yatay");

        // At the bottom the last person's last day is whole and not under the bar.
        dikey->setValue(dikey->maximum());
        o.tablo()->horizontalScrollBar()->setValue(o.tablo()->horizontalScrollBar()->maximum());
        const auto son = o.tablo()->alan(QStringLiteral("hucre-k34-2026-03-31"));
        QVERIFY(son);
        QVERIFY(o.tablo()->viewport()->rect().contains(*son));
        // The cell's right edge must lie left of the vertical bar's left edge in table
        // coordinates.
        QVERIFY(son->right() < dikey->mapTo(o.tablo(), QPoint(0, 0)).x());
        // k34 is "Ece Bal" from the name cycle, and 31 March 2026 is a Tuesday.
        QCOMPARE(o.tablo()->ipucu(son->center()).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Ece Bal · 31 Mart Salı"));
    }

    void ayHesabiDegisiklikteYenilenir() {
        Ortam o(isletme(3, 1));
        // The month's figures are cached: repeated reads return the same object until the state
        // changes.
        const auto ilk = o.sayfa->ayHesabi();
        QCOMPARE(o.sayfa->ayHesabi(), ilk);  // no change: the same figures
        o.degistir([](Isletme& i) { i.personel[0].ad = "Yeni Ad"; });
        QVERIFY(o.sayfa->ayHesabi() != ilk);
        // The new figures carry the state's change number they were computed for.
        QCOMPARE(o.sayfa->ayHesabi()->degisiklikNo, o.durum->degisiklikNo());
    }

    void ustCubuk() {
        // A bare top bar, without a page; every check goes through `guncelle` with a filled Durum.
        CizelgeUstCubugu ust(QStringLiteral("2026-03"));
        CizelgeUstCubugu::Durum d;
        d.kesin = 2;
        d.diger = 3;
        d.dagitildi = true;
        ust.guncelle(d);
        // Hard findings count as "sorun" and the rest as "uyarı"; any hard one colours the button
        // with the error colour.
        QCOMPARE(ust.uyariDugmesi()->text(), QStringLiteral("2 sorun · 3 uyarı"));
        QVERIFY(ust.uyariDugmesi()->styleSheet().contains(renkler().hata.name()));
        d.kesin = 0;
        ust.guncelle(d);
        QCOMPARE(ust.uyariDugmesi()->text(), QStringLiteral("3 uyarı"));
        QVERIFY(ust.uyariDugmesi()->styleSheet().contains(renkler().uyari.name()));
        d.diger = 0;
        ust.guncelle(d);
        // Nothing found in a distributed month reads "Kurallara uygun"; an undistributed month
        // reads just "Kurallar".
        QCOMPARE(ust.uyariDugmesi()->text(), QStringLiteral("Kurallara uygun"));
        d.dagitildi = false;
        ust.guncelle(d);
        QCOMPARE(ust.uyariDugmesi()->text(), QStringLiteral("Kurallar"));
        // Buttons of windows that do not exist stay hidden; outputs need a distributed month.
        QVERIFY(ust.surumlerDugmesi()->isHidden());
        QVERIFY(ust.ciktilarDugmesi()->isHidden());
        d.ciktilarVar = true;
        ust.guncelle(d);
        QVERIFY(!ust.ciktilarDugmesi()->isHidden());
        // With outputs present the button shows, but it stays disabled because the month is not
        // distributed.
        QVERIFY(!ust.ciktilarDugmesi()->isEnabled());
        d.dagitiliyor = true;
        ust.guncelle(d);
        // While distributing, month navigation is disabled and the distribute button shows
        // progress text.
        QVERIFY(!ust.aySecici()->onceki()->isEnabled());
        QCOMPARE(ust.dagitDugmesi()->text(), QStringLiteral("Dağıtılıyor…"));

        Ortam tek(isletme(3, 1));
        // The view choice appears only with more than one post; picking the post option turns post
        // mode on in the page.
        QVERIFY(tek.sayfa->ust()->gorunumSecimi()->isHidden());
        Ortam iki(isletme(3, 2));
        QVERIFY(!iki.sayfa->ust()->gorunumSecimi()->isHidden());
        iki.sayfa->ust()->noktaSecenegi()->click();
        QVERIFY(iki.sayfa->noktaGoster());
    }

    void lejantNotlari() {
        Isletme is = isletme(2, 1);
        // "uzun" runs 22.00 + 600 minutes, ending 08.00 the next day; "erken" starts at midnight;
        // "bes" runs 05.00-13.00 and touches neither edge.
        is.vardiyalar = {vardiya("uzun", "Gece", "G", 22 * 60, 600), vardiya("erken", "Şafak", "Ş", 0, 480),
                         vardiya("bes", "Erken", "E", 300, 480)};
        Ortam o(std::move(is), Tarih{2026, 3, 10}, std::string("2026-03"), QSize(1300, 900));
        // Legend entries are found by object name, "gece-yarisi-" followed by the shift id.
        const auto bul = [&](const QString& ad) -> Lejant* {
            return o.sayfa->bilgiSatiri()->findChild<Lejant*>(ad);
        };
        QVERIFY(bul(QStringLiteral("gece-yarisi-uzun")));
        QCOMPARE(bul(QStringLiteral("gece-yarisi-uzun"))->yazi()->text(),
                 QStringLiteral("Gece 22.00-08.00 · kutudaki gün başlar, ertesi gün biter"));
        QVERIFY(bul(QStringLiteral("gece-yarisi-uzun"))->toolTip().contains(QStringLiteral("ertesi gün biter")));
        QCOMPARE(bul(QStringLiteral("gece-yarisi-erken"))->yazi()->text(),
                 QStringLiteral("Şafak 00.00-08.00 · kutudaki güne gece yarısında başlar"));
        // A shift that neither crosses nor starts at midnight gets no midnight note.
        QVERIFY(!bul(QStringLiteral("gece-yarisi-bes")));
        QStringList yazilar;
        for (Lejant* l : o.sayfa->bilgiSatiri()->lejantlar()) yazilar << l->yazi()->text();
        QVERIFY(yazilar.contains(QStringLiteral("Erken 05.00-13.00")));
        // No person has a weekly free day here, so that legend entry is left out.
        QVERIFY(!yazilar.contains(QStringLiteral("Çalışamayacağı gün")));
        QVERIFY(yazilar.contains(QStringLiteral("Resmî tatil")));  // Ramazan Bayramı
        // June 2026 has no public holiday in the shown checks, so its legend drops the holiday
        // entry.
        o.sayfa->setAy(QStringLiteral("2026-06"));
        yazilar.clear();
        for (Lejant* l : o.sayfa->bilgiSatiri()->lejantlar()) yazilar << l->yazi()->text();
        QVERIFY(!yazilar.contains(QStringLiteral("Resmî tatil")));
    }

    void bilgiSatiriVePanelDurumlari() {
        // On the 25th next month opens; this month is not distributed either.
        Ortam o(isletme(3, 1), Tarih{2026, 3, 25}, std::nullopt);
        // With no month chosen, the 25th opens the next month.
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2026-04"));
        CizelgeBilgiSatiri* b = o.sayfa->bilgiSatiri();
        QVERIFY(b->cagriKutusu()->isVisible());
        QVERIFY(b->cagriKutusu()->metin().startsWith(QStringLiteral("Nisan 2026 henüz dağıtılmadı.")));
        QVERIFY(b->buAyaGit()->isVisible());
        // The current month is undistributed too, so a link offers to switch to it.
        QCOMPARE(b->buAyaGit()->text(), QStringLiteral("Bu ay da (Mart 2026) dağıtılmadı; kalan günleri için o aya geçin"));
        b->buAyaGit()->click();
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2026-03"));
        // Once on the current month, the link to it is hidden.
        QVERIFY(!b->buAyaGit()->isVisible());
        // Not distributed, no finding: the panel says so.
        QVERIFY(o.sayfa->panel()->durum());
        QCOMPARE(o.sayfa->panel()->durum()->baslik()->text(), QStringLiteral("Henüz dağıtılmadı"));

        // Nobody employed today: no call to action, only the legend.
        o.degistir([](Isletme& i) {
            // Everyone left on 1 March, so nobody is employed on 10 March and the call to
            // distribute disappears, while the legend stays.
            for (Personel& p : i.personel) {
                p.ayrildi = true;
                p.ayrilis = "2026-03-01";
            }
        });
        QVERIFY(!b->cagriKutusu()->isVisible());
        QVERIFY(!b->lejantlar().empty());

        // Years without the religious holidays get the notice.
        o.sayfa->setAy(QStringLiteral("2033-01"));
        // 2033 lacks religious holiday dates, so the panel shows the note; 2032 has them, and the
        // note is gone.
        QVERIFY(o.sayfa->panel()->bayramNotu());
        QCOMPARE(o.sayfa->panel()->bayramNotu()->text(),
                 QStringLiteral("2033 dinî bayram tarihleri programda henüz yok; bayram günlerini izin olarak ya da elle "
                                "düzenleyebilirsiniz."));
        o.sayfa->setAy(QStringLiteral("2032-12"));
        QVERIFY(!o.sayfa->panel()->bayramNotu());
    }

    void kisisizAyBosDurumGosterir() {
        // With no people the page shows the empty state instead of the table.
        Ortam o(isletme(0, 1));
        QVERIFY(o.sayfa->bosDurum()->isVisible());
        QCOMPARE(o.sayfa->bosDurum()->baslik()->text(), QStringLiteral("Önce personel ekleyin"));
        QVERIFY(!o.tablo()->isVisible());
    }
};

// Creates the application and runs every slot; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(CizelgeTablosuTesti)
#include "cizelge_tablosu_test.moc"
