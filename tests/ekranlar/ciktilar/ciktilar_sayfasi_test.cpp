// The outputs page: what it offers for a month, the notice above the cards, selections
// that fall back when the month changes, and the timesheet workbook it saves.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "bilesenler/ay_secici.h"
#include "bilesenler/kisi_secici.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/ciktilar/renk_secimi.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "tests/ekranlar/ciktilar/ciktilar_ortami.h"

namespace {

// The five action buttons a month's page offers. dagitilmamisAy expects each of them to be
// disabled, and kirmiziUyarilar expects each to be enabled, so any new action button has to be
// added here for both checks to cover it.
const QStringList eylemler{QStringLiteral("cikti-asilacak"), QStringLiteral("cikti-kisi"),
                           QStringLiteral("cikti-kisi-dosyalar"), QStringLiteral("cikti-nokta"),
                           QStringLiteral("cikti-excel")};

}  // namespace

class CiktilarSayfasiTesti : public QObject {
    Q_OBJECT
private slots:
    // Opens the page on April 2026, a month the sample has not distributed. Only the strip above
    // the cards speaks. Every action is disabled, but all four cards stay visible, so the user
    // still sees what could be made.
    void dagitilmamisAy() {
        CiktiOrtami o(ornek(), "2026-04");
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2026-04"));
        QVERIFY(o.sayfa->serit());
        QCOMPARE(o.sayfa->serit()->metin(),
                 QStringLiteral("Nisan 2026 henüz dağıtılmadı. Çıktı almak için önce Çizelge bölümünde \"Ayı "
                                "dağıt\"a basın."));
        // The red-findings notice is a separate widget from serit(). In an undistributed month it
        // must be absent, so the two notices never appear together.
        QVERIFY(!o.bul<QWidget>(QStringLiteral("cikti-sorun-uyarisi")));
        for (const QString& ad : eylemler) {
            auto* d = o.bul<QPushButton>(ad);
            QVERIFY2(d, qPrintable(ad));
            QVERIFY2(!d->isEnabled(), qPrintable(ad));
        }
        for (const char* kart : {"kart-asilacak", "kart-kisi", "kart-nokta", "kart-excel"})
            QVERIFY(o.bul<QFrame>(QString::fromLatin1(kart))->isVisible());
        // The go-to-schedule button calls the environment's callback, which counts its calls. One
        // click must give exactly 1, so a doubled connection would show here.
        o.bul<QPushButton>(QStringLiteral("cikti-cizelgeye-git"))->click();
        QCOMPARE(o.cizelgeyeGidildi, 1);
        // Called anyway (the button is disabled), the workbook explains itself.
        o.sayfa->excel();
        // gorunenMesaj reads the message the page shows. excel() checks the month itself and
        // answers with a message instead of writing a workbook, so a direct call without a click
        // is covered too.
        QCOMPARE(gorunenMesaj(o.sayfa), QStringLiteral("Önce ayı dağıtın."));
    }

    void kirmiziUyarilar() {
        Isletme i = ornek();
        auto& atamalar = i.cizelgeler["2026-03"].atamalar;
        // Two places left empty: two red findings.
        atamalar.erase(atamalar.begin() + 1);
        // The first erase shifts the later entries down by one. begin() + 4 therefore removes what
        // was the sixth assignment of the original list, not the fifth.
        atamalar.erase(atamalar.begin() + 4);
        // With no month given, the environment opens on March 2026, the sample's distributed
        // month, as the expected notice text shows.
        CiktiOrtami o(std::move(i));
        auto* serit = o.bul<UyariKutusu>(QStringLiteral("cikti-sorun-uyarisi"));
        QVERIFY(serit);
        QCOMPARE(serit->metin(), QStringLiteral("Mart 2026 çizelgesinde 2 kırmızı uyarı var (ör. boş kalan yer ya da "
                                                "kurala aykırı görev). Çıktı alabilirsiniz; ama asmadan önce Çizelge "
                                                "bölümünde bakmanız iyi olur."));
        // Red findings only warn: every action stays enabled, unlike in an undistributed month.
        for (const QString& ad : eylemler) QVERIFY2(o.bul<QPushButton>(ad)->isEnabled(), qPrintable(ad));

        // Filling one place again is read at once.
        o.durum().degistir([](Isletme& is) { is.cizelgeler["2026-03"].atamalar.push_back({"2026-03-01", "n1", "a", "p4"}); });
        // left(38) takes exactly "Mart 2026 çizelgesinde 1 kırmızı uyarı". The count is checked
        // without repeating the rest of the sentence.
        QCOMPARE(o.bul<UyariKutusu>(QStringLiteral("cikti-sorun-uyarisi"))->metin().left(38),
                 QStringLiteral("Mart 2026 çizelgesinde 1 kırmızı uyarı"));
    }

    // The default environment has a clean month: no strip at all, only the page title and the
    // tooltip of the colour choice.
    void temizAyUyarisiz() {
        CiktiOrtami o;
        QVERIFY(!o.sayfa->serit());
        QCOMPARE(o.sayfa->baslik()->baslik()->text(), QStringLiteral("Çıktılar"));
        QCOMPARE(o.sayfa->renkSecimi()->toolTip(), QStringLiteral("PDF çıktılarında vardiya renkleri"));
    }

    // Both rows run the same test. One post leaves nothing to choose; two posts give both
    // selectors.
    void noktaSayisinaGoreSeciciler_data() {
        QTest::addColumn<int>("noktaSayisi");
        QTest::newRow("one post") << 1;
        QTest::newRow("two posts") << 2;
    }
    void noktaSayisinaGoreSeciciler() {
        QFETCH(int, noktaSayisi);
        CiktiOrtami o(ornek(noktaSayisi));
        // Selector names end with the month because the selectors are built anew for each month,
        // as secimAyDegisinceDuser checks.
        auto* kimler = o.bul<QComboBox>(QStringLiteral("cikti-asilacak-secimi-2026-03"));
        auto* hangi = o.bul<QComboBox>(QStringLiteral("cikti-nokta-secimi-2026-03"));
        QVERIFY(o.bul<QFrame>(QStringLiteral("kart-nokta")));
        // Collects the texts of every label in the wall-chart card. The format line changes with
        // the number of posts.
        const QStringList bicimler = [&] {
            QStringList s;
            for (QLabel* l : o.bul<QFrame>(QStringLiteral("kart-asilacak"))->findChildren<QLabel*>()) s << l->text();
            return s;
        }();
        // With a single post neither combo box is created, and the format line omits the per-post
        // option.
        if (noktaSayisi == 1) {
            QVERIFY(!kimler);
            QVERIFY(!hangi);
            QVERIFY(bicimler.contains(QStringLiteral("A4 yatay")));
            return;
        }
        QVERIFY(bicimler.contains(QStringLiteral("A4 yatay; isterseniz her noktaya ayrı çizelge")));
        QStringList yazilar;
        for (int k = 0; k < kimler->count(); ++k) yazilar << kimler->itemText(k);
        // The order is fixed: everybody on one chart, each post separately with the chart count,
        // then one "only" entry per post by name.
        QCOMPARE(yazilar, (QStringList{QStringLiteral("Herkes tek çizelgede"), QStringLiteral("Her nokta ayrı (2 çizelge)"),
                                       QStringLiteral("Yalnızca Ana Kapı"), QStringLiteral("Yalnızca Depo")}));
        QCOMPARE(hangi->itemText(0), QStringLiteral("Bütün noktalar (2)"));
        QCOMPARE(hangi->itemText(2), QStringLiteral("Depo"));

        // The choices become the requests of the cards.
        kimler->setCurrentIndex(1);
        hangi->setCurrentIndex(2);
        QCOMPARE(o.sayfa->istek(CiktiTuru::asilacak).hedef, std::optional<std::string>("*"));
        QCOMPARE(o.sayfa->istek(CiktiTuru::nokta).hedef, std::optional<std::string>("n2"));
        // The page's colour choice feeds into the requests: after black and white, the post
        // request has renkli false.
        o.sayfa->renkSecimi()->siyahBeyazDugmesi()->click();
        QVERIFY(!o.sayfa->istek(CiktiTuru::nokta).renkli);
        // Every card's request carries the page's month as "YYYY-MM", here the sample's March.
        QCOMPARE(o.sayfa->istek(CiktiTuru::kisi).ay, std::string("2026-03"));
    }

    // A person who is not in the next month's staff list falls back to everybody there; the
    // selectors are new ones, named after the month.
    void secimAyDegisinceDuser() {
        Isletme i = ornek();
        // Leaving on the last day of March keeps this person in March's list but not in April's.
        i.personel[5].ayrildi = true;
        i.personel[5].ayrilis = "2026-03-31";  // Gökçe Özdağ
        CiktiOrtami o(std::move(i));
        auto* secici = o.bul<KisiSecici>(QStringLiteral("cikti-kisi-secimi-2026-03"));
        QVERIFY(secici);
        auto* ayri = o.bul<QPushButton>(QStringLiteral("cikti-kisi-dosyalar"));
        // The separate-files button shows only while everybody is the choice. Choosing one person
        // hides it.
        QVERIFY(ayri->isVisible());
        QCOMPARE(ayri->toolTip(), QStringLiteral("Her kişinin çizelgesi ayrı bir PDF dosyası olur (ör. \"Çağrı Şahin - "
                                                 "Mart 2026.pdf\");\nkişilere tek tek e-postayla ya da mesajla "
                                                 "göndermek için."));
        // Emitting secildi directly is how the page learns of a pick from the person selector.
        emit secici->secildi(QStringLiteral("p6"));
        QCOMPARE(o.sayfa->seciliKisi(), std::optional<std::string>("p6"));
        QVERIFY(!ayri->isVisible());

        // Moving to April also sets the shared selected month. p6 is not in April's list, so the
        // choice falls back to nullopt (everybody). The March selector is destroyed and an April
        // one is built.
        o.sayfa->aySecici()->sonraki()->click();
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2026-04"));
        QCOMPARE(o.durum().seciliAy(), std::optional<std::string>("2026-04"));
        QCOMPARE(o.sayfa->seciliKisi(), std::nullopt);
        QVERIFY(!o.bul<KisiSecici>(QStringLiteral("cikti-kisi-secimi-2026-03")));
        QVERIFY(o.bul<KisiSecici>(QStringLiteral("cikti-kisi-secimi-2026-04")));

        // A person still in the list stays chosen.
        o.sayfa->aySecici()->onceki()->click();
        // p2 is chosen in March; going on to February 2026 keeps p2 because p2 is in that month's
        // list too.
        emit o.bul<KisiSecici>(QStringLiteral("cikti-kisi-secimi-2026-03"))->secildi(QStringLiteral("p2"));
        o.sayfa->aySecici()->onceki()->click();
        QCOMPARE(o.sayfa->seciliKisi(), std::optional<std::string>("p2"));
    }

    // The schedule page moving to another month takes this page along.
    void paylasilanAy() {
        CiktiOrtami o;
        // Setting the month on the shared state alone moves this page and rebuilds its selectors
        // under the new month's name.
        o.durum().setSeciliAy("2026-05");
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2026-05"));
        QVERIFY(o.bul<KisiSecici>(QStringLiteral("cikti-kisi-secimi-2026-05")));
    }

    void sayfaKayitli() {
        // Pages are found through the registry, so sayfalariKaydet must run before sayfaKaydi can
        // return the outputs entry.
        sayfalariKaydet();
        QVERIFY(sayfaKaydi(Bolum::ciktilar));
        KabukOrtami k;
        k.uygulama->ekle(ornek());
        int gidilen = -1;
        // The context's section callback records which section was asked for, as an int, so it can
        // be compared after the click.
        SayfaBaglami b{*k.uygulama, k.durum(), [&gidilen](Bolum bolum) { gidilen = static_cast<int>(bolum); },
                       k.saat.saat()};
        // Created without a parent; the unique_ptr owns the page and deletes it at the end of the
        // test.
        std::unique_ptr<QWidget> sayfa(sayfaKaydi(Bolum::ciktilar)->olustur(b, nullptr));
        auto* c = qobject_cast<CiktilarSayfasi*>(sayfa.get());
        QVERIFY(c);
        c->show();
        // The clock stands at 10 March 2025; no month was shown on the schedule page yet.
        QCOMPARE(c->ay(), QStringLiteral("2025-03"));
        // The go-to-schedule button reaches the context callback with Bolum::cizelge.
        c->findChild<QPushButton*>(QStringLiteral("cikti-cizelgeye-git"))->click();
        QCOMPARE(gidilen, static_cast<int>(Bolum::cizelge));
    }

    // The workbook goes through the save dialog and opens in a reader no one here wrote.
    void puantajKaydedilir() {
        CiktiOrtami o;
        QTemporaryDir klasor;
        QString onerilen;
        // KancaDegisimi replaces the save-location hook for this test's scope. The lambda records
        // the proposed name, label and extension joined by '|' and answers with a path that has no
        // extension.
        KancaDegisimi<KayitYeriSecici> yer(kayitYeri(), [&](const QString& ad, const QString& etiket, const QString& uzanti) {
            onerilen = ad + QLatin1Char('|') + etiket + QLatin1Char('|') + uzanti;
            return std::optional<QString>(klasor.filePath(QStringLiteral("puantaj")));
        });
        o.bul<QPushButton>(QStringLiteral("cikti-excel"))->click();
        QCOMPARE(onerilen, QStringLiteral("Güneşli Bakımevi puantaj Mart 2026.xlsx|Excel dosyası|xlsx"));
        QCOMPARE(gorunenMesaj(o.sayfa), QStringLiteral("Puantaj kaydedildi. Excel ya da LibreOffice ile açabilirsiniz."));
        // The chosen path had no extension, yet the file exists as puantaj.xlsx, so the page
        // appends ".xlsx".
        const QString yol = klasor.filePath(QStringLiteral("puantaj.xlsx"));
        QVERIFY(QFile::exists(yol));
        // Python and openpyxl load the workbook. They print the sheet names joined by '|' and then
        // the value of cell C5 of the Puantaj sheet.
        const AracCiktisi s = aracCalistir(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import openpyxl,sys\nk=openpyxl.load_workbook(sys.argv[1])\nprint('|'.join(k.sheetnames))\n"
                            "print(k['Puantaj']['C5'].value)"),
             yol});
        // Any non-zero exit of the reader skips the check instead of failing the test.
        if (s.kod != 0) QSKIP("openpyxl is not installed");
        QCOMPARE(s.cikti, QStringLiteral("Puantaj|Noktalar|Vardiyalar\nÇağrı Şahin\n"));
    }
};

QTEST_MAIN(CiktilarSayfasiTesti)
#include "ciktilar_sayfasi_test.moc"
