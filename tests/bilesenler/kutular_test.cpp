// Shift boxes, the staff estimate box and the page parts.

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "bilesenler/vardiya_kutusu.h"
#include "motor/isletme.h"
#include "motor/kapasite.h"

namespace {

// Paints one box through the static VardiyaKutusu::ciz onto a transparent ARGB image, 30×28 by
// default, so a test can read single pixels and compare colours. Nothing else is drawn, so any
// pixel outside the box stays transparent.
QImage ciz(const KutuGorunumu& g, int genislik = 30, int yukseklik = 28) {
    QImage resim(genislik, yukseklik, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    QPainter boya(&resim);
    VardiyaKutusu::ciz(boya, QRectF(0, 0, genislik, yukseklik), g);
    return resim;
}

// Compares red, green and blue only, allowing up to 2 per channel and ignoring alpha, so small
// rounding from antialiasing or premultiplied storage does not fail a pixel check.
bool yakin(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// Start and length are minutes from midnight, as the data rows below show: 480 is 08.00, and 480
// minutes is 8 hours. Every shift built here has the short name "V", which the box tests expect as
// its text.
Vardiya vardiya(int baslangic, int sure, int mola = 0) {
    Vardiya v;
    v.id = "v";
    v.ad = "Vardiya";
    v.kisa = "V";
    v.baslangic = baslangic;
    v.sure = sure;
    v.mola = mola;
    return v;
}

// One post open every day with three 8-hour shifts (30 min break) of 2 people each:
// 42 places a week, so at least 7 people.
Isletme ucVardiyaliIsletme(int kisiSayisi) {
    Isletme is;
    is.id = "i";
    is.ad = "Deneme";
    // Ids s, a and g start at 480, 960 and 0 (08.00, 16.00, 00.00); each lasts 480 minutes with a
    // 30-minute break, so together they cover the whole day.
    for (auto [id, bas] : {std::pair{"s", 480}, {"a", 960}, {"g", 0}}) {
        Vardiya v = vardiya(bas, 480, 30);
        v.id = id;
        is.vardiyalar.push_back(v);
    }
    Nokta n;
    n.id = "n";
    n.ad = "Ana Kapı";
    // Two people per shift on the single post: 3 shifts × 2 × 7 days gives the 42 places, and
    // kisiTahmini below expects a minimum of 7 people and a recommendation of 9.
    for (const Vardiya& v : is.vardiyalar) n.ihtiyac.koy(v.id, 2);
    is.noktalar.push_back(n);
    // haftalikGun is left at its default here; kisiTahmini sets it to 3 for the people who should
    // count as part-timers.
    for (int i = 0; i < kisiSayisi; ++i) {
        Personel p;
        p.id = "p" + std::to_string(i);
        p.ad = "Kişi " + std::to_string(i);
        is.personel.push_back(p);
    }
    return is;
}

}  // namespace

class KutularTesti : public QObject {
    Q_OBJECT
private slots:
    // KutuGorunumu is filled in order: kind, text, broken-rule flag, optional chosen border
    // colour, set-by-hand flag, as the comments of each case below read.
    void kutuCizimi() {
        const Renkler& r = renkler();
        // Plain: the kind's background right up to the edge, no border.
        QImage duz = ciz({VardiyaTuru::gece, QString(), false, std::nullopt, false});
        // (15,1) is one pixel below the top edge and (26,3) lies near the top right corner; a
        // plain box has no border, so both still show the night background.
        QVERIFY(yakin(duz.pixelColor(15, 1), r.geceZemini));
        QVERIFY(yakin(duz.pixelColor(26, 3), r.geceZemini));

        // A broken rule: a danger border inside the box.
        QImage sorunlu = ciz({VardiyaTuru::gece, QString(), true, std::nullopt, false});
        // Row 0 carries the danger colour while the centre (15,14) keeps the background, so the
        // border is drawn along the edge and does not fill the box.
        QVERIFY(yakin(sorunlu.pixelColor(15, 0), r.hata));
        QVERIFY(yakin(sorunlu.pixelColor(15, 14), r.geceZemini));

        // A chosen border wins over the danger border.
        QImage secili = ciz({VardiyaTuru::gece, QString(), true, QColor("#123456"), false});
        // Both the broken-rule flag and a chosen colour are set here, yet row 1 shows #123456
        // rather than the danger colour.
        QVERIFY(yakin(secili.pixelColor(15, 1), QColor("#123456")));

        // Set by hand: the accent dot near the top right corner.
        QImage elle = ciz({VardiyaTuru::sabah, QString(), false, std::nullopt, true});
        // The point works out to 30 − 1.5 − 2.25 = 26.25 and 1.5 + 2.25 = 3.75, which pixelColor's
        // int parameters cut to (26,3). The same point on the plain box shows background, so the
        // dot appears only when the flag is set.
        QVERIFY(yakin(elle.pixelColor(30 - 1.5 - 2.25, 1.5 + 2.25), r.vurgu));
        QVERIFY(yakin(duz.pixelColor(30 - 1.5 - 2.25, 1.5 + 2.25), r.geceZemini));

        // The text is drawn in the kind's text colour.
        QImage yazili = ciz({VardiyaTuru::aksam, QStringLiteral("A"), false, std::nullopt, false});
        // Scans a central block (x 10–19, y 8–19) for any pixel near the evening text colour
        // instead of checking one point, since where the glyph's strokes fall depends on the font.
        bool yaziRengiVar = false;
        for (int x = 10; x < 20 && !yaziRengiVar; ++x)
            for (int y = 8; y < 20 && !yaziRengiVar; ++y) yaziRengiVar = yakin(yazili.pixelColor(x, y), r.aksamYazisi);
        QVERIFY(yaziRengiVar);
    }

    // The kind is stored as an int and compared as int(...) on both sides. The 03.00 and 00.00
    // starts and the 20.00 shift that runs past midnight are all expected to count as night.
    void vardiyaTurleri_data() {
        QTest::addColumn<int>("baslangic");
        QTest::addColumn<int>("sure");
        QTest::addColumn<int>("tur");
        QTest::newRow("08.00 for 8 h") << 480 << 480 << int(VardiyaTuru::sabah);
        QTest::newRow("16.00 for 8 h") << 960 << 480 << int(VardiyaTuru::aksam);
        QTest::newRow("20.00 for 12 h") << 1200 << 720 << int(VardiyaTuru::gece);
        QTest::newRow("00.00 for 8 h") << 0 << 480 << int(VardiyaTuru::gece);
        QTest::newRow("03.00 for 8 h") << 180 << 480 << int(VardiyaTuru::gece);
    }
    void vardiyaTurleri() {
        QFETCH(int, baslangic);
        QFETCH(int, sure);
        QFETCH(int, tur);
        const Vardiya v = vardiya(baslangic, sure);
        QCOMPARE(int(vardiyaTuru(v)), tur);
        // vardiyaKutusu returns a raw pointer that the test takes over with unique_ptr. The box's
        // own view must agree with vardiyaTuru, and its fixed size (34×30) differs from the 30×28
        // used for drawing above.
        std::unique_ptr<VardiyaKutusu> kutu(vardiyaKutusu(v));
        QCOMPARE(int(kutu->gorunum().tur), tur);
        QCOMPARE(kutu->gorunum().yazi, QStringLiteral("V"));
        QCOMPARE(kutu->size(), QSize(34, 30));
    }

    void vardiyaBilgileri() {
        // 480 + 480 = 960 gives "16.00"; 480 − 30 = 450 minutes is written "7,5" with a decimal
        // comma. In the second case 1200 + 720 = 1920 wraps past 1440 to 480, "08.00", and with no
        // break the bracket part is left out.
        QCOMPARE(vardiyaBilgisi(vardiya(480, 480, 30)), QStringLiteral("08.00-16.00 · 7,5 saat çalışma (30 dk mola)"));
        QCOMPARE(vardiyaBilgisi(vardiya(1200, 720)), QStringLiteral("20.00-08.00 · 12 saat çalışma"));
    }

    void kisiTahmini_data() {
        QTest::addColumn<int>("kisi");
        QTest::addColumn<int>("kismi");
        QTest::addColumn<bool>("sorun");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("sonEk");
        QTest::addColumn<bool>("olumlu");
        // Two of seven limited to 3 days a week count half: 6 people, one short.
        QTest::newRow("part-time weight") << 7 << 2 << false << "1 kişi daha gerekiyor"
                                          << " Şu an 7 kişi var (kısmi süreliler payıyla 6 kişi sayılır)." << false;
        // 7 full-timers plus one at half weight give 7,5, which reaches the minimum of 7, so the
        // box is positive even though it is less than 8.
        QTest::newRow("one part-timer") << 8 << 1 << false << "8 kişi yeterli görünüyor"
                                        << " Şu an 8 kişi var (kısmi süreliler payıyla 7,5 kişi sayılır)." << true;
        QTest::newRow("enough") << 9 << 0 << false << "9 kişi yeterli görünüyor" << " Şu an 9 kişi var." << true;
        // The count alone would be enough; passing a problem list is what turns the heading into a
        // warning and makes the summary not positive.
        QTest::newRow("enough with problems") << 9 << 0 << true << "Kişi sayısı yeterli, ama dikkat"
                                              << " Şu an 9 kişi var." << false;
        // 7 − 4 = 3 people short.
        QTest::newRow("three short") << 4 << 0 << false << "3 kişi daha gerekiyor" << " Şu an 4 kişi var." << false;
    }
    void kisiTahmini() {
        QFETCH(int, kisi);
        QFETCH(int, kismi);
        QFETCH(bool, sorun);
        QFETCH(QString, baslik);
        QFETCH(QString, sonEk);
        QFETCH(bool, olumlu);
        Isletme is = ucVardiyaliIsletme(kisi);
        // The first kismi people get a 3-day limit, which is what makes them count at half weight.
        for (int i = 0; i < kismi; ++i) is.personel[static_cast<std::size_t>(i)].haftalikGun = 3;
        const KisiTahmini t = ::kisiTahmini(is);
        // enAz and onerilen come only from the posts and shifts, so they stay 7 and 9 whatever the
        // staff count.
        QCOMPARE(t.enAz, 7);
        QCOMPARE(t.onerilen, 9);
        const std::vector<std::string> sorunlar =
            sorun ? std::vector<std::string>{"Gece vardiyasında çalışabilecek kimse yok."} : std::vector<std::string>{};
        KisiTahminiKutusu kutu(t, sorunlar);
        QCOMPARE(kutu.baslik()->text(), baslik);
        QCOMPARE(kutu.metin()->text(),
                 QString::fromStdString(t.aciklama()) + QStringLiteral("; izin ve raporlar için 9 kişi önerilir.") + sonEk);
        QCOMPARE(kutu.ozet().olumlu, olumlu);
        QCOMPARE(kutu.sorunlar().size(), qsizetype(sorunlar.size()));
        // The box exposes its state as the "kutu" dynamic property, and the test expects it to
        // follow ozet().olumlu: "olumlu" or "uyari".
        QCOMPARE(kutu.property("kutu").toString(), olumlu ? QStringLiteral("olumlu") : QStringLiteral("uyari"));

        // The same box shows a later estimate: the old problems go.
        kutu.guncelle(t, {});
        // guncelle replaces the problem list instead of adding to it, so the same box can be
        // reused for every new estimate.
        QCOMPARE(kutu.sorunlar().size(), 0);
    }

    void kisiTahminiSinirlari() {
        KisiTahmini t;
        // Nobody asked for yet.
        TahminOzeti o = tahminOzeti(t, false);
        QVERIFY(o.istekYok);
        QCOMPARE(o.metin, QStringLiteral("Henüz hiçbir noktada kişi istenmedi; noktalarda her vardiyada kaç kişi gerektiğini seçin."));

        // The busiest day decides when the weighted count is enough.
        t = KisiTahmini{42, 7, 9, 7, 7.0, 9, 0, "gunluk"};
        // The weighted 7.0 already meets the minimum of 7, yet the expected heading asks for 2
        // more, so the need here is not taken from the minimum alone.
        o = tahminOzeti(t, false);
        QVERIFY(!o.yeterli);
        QCOMPARE(o.baslik, QStringLiteral("2 kişi daha gerekiyor"));

        // Rounding noise in the weights neither blocks "enough" nor asks for a whole person.
        t = KisiTahmini{42, 7, 9, 7, 7.0 - 1e-12, 6, 0, "saat"};
        // 7.0 − 1e-12 must still count as meeting 7, so the comparison has to allow for
        // floating-point error in the summed weights.
        QVERIFY(tahminOzeti(t, false).yeterli);
        t = KisiTahmini{42, 7, 9, 8, 6.0 - 1e-12, 6, 0, "saat"};
        // A ceiling taken over the raw gap would turn 1e-12 into a second person; the expected
        // heading asks for one.
        QCOMPARE(tahminOzeti(t, false).baslik, QStringLiteral("1 kişi daha gerekiyor"));
    }

    // The long description inside a 360-pixel-wide empty-state widget must wrap. The label stays
    // at most 440 wide, its height holds the wrapped text, and that wrapped height is more than
    // one line.
    void bosDurumYazisiKesilmez() {
        const QString uzun = QStringLiteral(
            "Personel listesini Excel'den kopyalayıp yapıştırabilir ya da tek tek ekleyebilirsiniz.");
        BosDurum bos(Simge::rozet, QStringLiteral("Henüz personel yok"), uzun);
        bos.resize(360, 400);
        bos.show();
        // Layout sizes are only final after the window is shown and exposed, so all the geometry
        // checks come after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&bos));
        QLabel* metin = bos.metin();
        QVERIFY(metin->width() <= 440);
        QVERIFY(metin->height() >= metin->heightForWidth(metin->width()));
        QVERIFY(metin->heightForWidth(metin->width()) > metin->fontMetrics().height());
    }
};

QTEST_MAIN(KutularTesti)
#include "kutular_test.moc"
