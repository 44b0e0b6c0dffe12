// The versions window on a real workplace state with a fixed clock: keeping the month under
// a name, the retention message, going back (and undoing it), renaming, deleting, the rows'
// figures, failures of the store, and the window of changed days.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>
#include <stdexcept>

#include "bilesenler/liste_kutusu.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_simgeleri.h"
#include "ekranlar/cizelge/cizelge_ust_cubugu.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "ekranlar/surumler/degisenler_penceresi.h"
#include "ekranlar/surumler/surumler_penceresi.h"
#include "ekranlar/surumler/zaman_yazisi.h"
#include "motor/cizelge.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

const std::string ay = "2025-03";

// Builds one duty on day `gun` of March 2025 for the person at index `kisi` of the staff. An empty
// `vardiya` also leaves the post id empty, which the tests use for a kept-free day. Example:
// gorev(i, 0, 3) is a morning duty at post n1 on 2025-03-03 for the first person, not marked by
// hand. `kisi` must be a valid index into i.personel.
Atama gorev(const Isletme& i, std::size_t kisi, int gun, const std::string& vardiya = "sabah", bool elle = false) {
    return {tarihYaz({2025, 3, gun}), vardiya.empty() ? "" : "n1", vardiya, i.personel[kisi].id, elle};
}

void ayiYaz(IsletmeDurumu& durum, std::vector<Atama> atamalar) {
    // The whole month is replaced through the state's degistir rather than by editing the
    // workplace directly. insert_or_assign overwrites a month that already exists, so nothing from
    // an earlier call is merged in.
    durum.degistir([&](Isletme& i) {
        Cizelge c;
        c.ay = ay;
        c.atamalar = atamalar;
        i.cizelgeler.insert_or_assign(ay, std::move(c));
    });
}

std::vector<Atama> ayinAtamalari(const IsletmeDurumu& durum) {
    // Returns a copy of the month's duties, or an empty list when the month has no schedule, so
    // tests can compare before and after any write.
    const auto it = durum.isletme().cizelgeler.find(ay);
    return it == durum.isletme().cizelgeler.end() ? std::vector<Atama>{} : it->second.atamalar;
}

// What a row's summary line reads as.
QString duzYazi(QLabel* l) {
    // A row's summary may carry HTML, since the problem count is wrapped in a coloured span.
    // Parsing it and reading plain text drops the tags, so comparisons see what the user reads.
    QTextDocument belge;
    belge.setHtml(l->text());
    return belge.toPlainText();
}

QString etiketYazilari(QWidget* p) {
    QStringList s;
    // findChildren searches recursively and ignores visibility, so this gathers nested and hidden
    // labels alike. Callers only use contains(), so the order does not matter.
    for (QLabel* l : p->findChildren<QLabel*>()) s << l->text();
    return s.join(QLatin1Char('\n'));
}

// A page-like parent whose window shows the notices.
struct Sahne {
    // Owns the application and the fixed clock. The constructor adds a fresh workplace from
    // o.yeni() before any durum() call.
    KabukOrtami o;
    // The shown parent page hosts the window. After the window closes, tests read notices from
    // this page with gorunenMesaj(&s.sayfa).
    QWidget sayfa;
    Sahne() {
        o.uygulama->ekle(o.yeni());
        sayfa.resize(900, 700);
        sayfa.show();
    }
    IsletmeDurumu& durum() { return o.durum(); }
    const Isletme& isletme() { return o.durum().isletme(); }
    std::unique_ptr<SurumlerPenceresi> pencere() {
        // Each call builds a new window on month `ay`, with the environment's clock, as a child of
        // `sayfa`, and shows it. The unique_ptr keeps it alive for the test's scope.
        auto p = std::make_unique<SurumlerPenceresi>(durum(), ay, o.saat.saat(), &sayfa);
        p->show();
        return p;
    }
    // A version taken at the clock's time, then one second later for the next.
    CizelgeSurumu sakla(const std::string& ad, bool otomatik = false) {
        // A failed save throws, so a test stops at its setup step instead of failing later. Moving
        // the clock one second gives each version a distinct time. The first version of a test
        // reads "09.30", and later ones follow it, which keeps "newest first" ordering well
        // defined.
        auto s = durum().surumSakla(ay, ad, {}, otomatik);
        if (!s) throw std::logic_error("nothing kept: " + ad);
        o.saat.ilerletMs(1000);
        return s->surum;
    }
};

// The memory store, whose version operations can be made to fail.
class BozulanDepo : public Depo {
public:
    // Makes only the listing call (surumler) throw.
    bool listeBozuk = false;
    // Makes only the saving call (surumKaydet) throw. kaydet and surumSil always pass straight
    // through.
    bool kayitBozuk = false;
    void kaydet(const Isletme& isletme) override { ic_.kaydet(isletme); }
    std::vector<CizelgeSurumu> surumler(std::string_view id, std::string_view a) override {
        // Its message is expected verbatim after "Sürümler okunamadı: " in depoHatalariSoylenir.
        if (listeBozuk) throw std::runtime_error("klasör okunamadı");
        return ic_.surumler(id, a);
    }
    std::vector<CizelgeSurumu> surumKaydet(std::string_view id, const CizelgeSurumu& s,
                                           const SurumKorumasi& koru = {}) override {
        // Its message is expected verbatim after "Olmadı: ".
        if (kayitBozuk) throw std::runtime_error("disk dolu");
        return ic_.surumKaydet(id, s, koru);
    }
    void surumSil(std::string_view id, std::string_view a, std::string_view s) override { ic_.surumSil(id, a, s); }

private:
    // Does all real storage; this class only decides whether to throw before delegating to it.
    BellekDeposu ic_;
};

}  // namespace

class SurumlerPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // Closes every top-level window after each test, so no window or question box from one
        // test is still open in the next.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    }

    void zamanYazisiTarihGunVeSaat() {
        // Seconds are dropped (14:05:59 shows as 14.05), the weekday follows the year, and
        // midnight reads 00.00.
        QCOMPARE(zamanYazisi(tarihSaatYap({2025, 1, 5}, 14, 5, 59)), QStringLiteral("5 Ocak 2025 Pazar · 14.05"));
        QCOMPARE(zamanYazisi(tarihSaatYap({2025, 3, 10}, 0, 0)), QStringLiteral("10 Mart 2025 Pazartesi · 00.00"));
    }

    void dagitilmamisAyKaydedilemez() {
        Sahne s;
        // Only a kept-free day: nothing that counts as a duty.
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3, "", true)});
        auto p = s.pencere();
        QCOMPARE(p->windowTitle(), QStringLiteral("Mart 2025 sürümleri"));
        // With no duty that counts, the name field and the save button are both disabled and the
        // empty-month note is shown.
        QVERIFY(!p->adAlani()->isEnabled());
        QVERIFY(!p->saklaDugmesi()->isEnabled());
        auto* bosAy = p->findChild<QLabel*>(QStringLiteral("surum-bos-ay"));
        QVERIFY(bosAy->isVisible());
        QCOMPARE(bosAy->text(), QStringLiteral("Bu ay henüz dağıtılmadı; saklanacak bir şey yok."));
        // QTRY polls, because the list's empty text is checked only once loading has finished.
        QTRY_VERIFY(!p->yukleniyor());
        auto* kutu = p->findChild<ListeKutusu*>(QStringLiteral("surum-listesi"));
        QVERIFY(kutu->bosYazi()->isVisible());
        QCOMPARE(kutu->bosYazi()->text(), QStringLiteral("Bu ay için saklanmış sürüm yok."));
    }

    void adlaVeOnerilenAdlaSaklar() {
        Sahne s;
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3), gorev(s.isletme(), 1, 4, "aksam", true)});
        auto p = s.pencere();
        // The placeholder is the suggested name, built from the clock's day, 10 March.
        QCOMPARE(p->adAlani()->placeholderText(), QStringLiteral("10 Mart hâli"));
        QVERIFY(p->adAlani()->isEnabled());
        QVERIFY(p->findChild<QLabel*>(QStringLiteral("surum-bos-ay"))->isHidden());

        // Enter in the field saves under the trimmed name.
        p->adAlani()->setText(QStringLiteral("  Müdür onayından önce "));
        // Enter saves without a button click. The message carries the trimmed name, the field is
        // cleared and the window stays open.
        QTest::keyClick(p->adAlani(), Qt::Key_Return);
        QCOMPARE(gorunenMesaj(p.get()), QStringLiteral("\"Müdür onayından önce\" saklandı."));
        QVERIFY(p->adAlani()->text().isEmpty());
        QVERIFY(p->isVisible());
        // Polls, since the new row may appear only after the list reloads.
        QTRY_COMPARE(p->satirlar().size(), 1u);

        // An empty field takes the suggested name.
        s.o.saat.ilerletMs(60'000);
        p->saklaDugmesi()->click();
        QTRY_COMPARE(p->satirlar().size(), 2u);
        // The store lists versions newest first, so index 0 is the one saved by the button.
        const std::vector<CizelgeSurumu> surumler = s.durum().surumler(ay);
        QCOMPARE(surumler[0].ad, std::string("10 Mart hâli"));  // newest first
        QCOMPARE(surumler[1].ad, std::string("Müdür onayından önce"));
        QVERIFY(!surumler[0].otomatik);

        // A row: bookmark for a named version, its time, the figures, "same as now".
        SurumSatiriGorunumu* g = p->satirGorunumu(surumler[0].id);
        QVERIFY(g);
        QVERIFY(etiketYazilari(g).contains(QStringLiteral("10 Mart 2025 Pazartesi · 09.31")));
        // Expected figures come from the same problem and warning counts the window shows. "2
        // görev (1 elle)" reflects the two duties written above, one with elle = true.
        const auto [sorun, uyari] = s.durum().surumUyarilariniHesapla(surumler[0]);
        QCOMPARE(duzYazi(g->ozet()),
                 QStringLiteral("2 görev (1 elle) · %1 · şu anki hâlle aynı").arg(denetimOzeti(sorun, uyari).metin));
        // Same as now: going back is disabled and no changes button is created.
        QVERIFY(!g->donDugmesi()->isEnabled());
        QVERIFY(g->degisenlerDugmesi() == nullptr);
        auto* simge = g->findChild<CizelgeSimgeGorunumu*>();
        QCOMPARE(simge->toolTip(), QStringLiteral("Siz sakladınız"));
    }

    void onbirinciAdliSurumEnEskiyiSiler() {
        Sahne s;
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3)});
        // Ten named versions reach the limit of 10 named versions per month.
        for (int i = 1; i <= 10; ++i) s.sakla("Sürüm " + std::to_string(i));
        // An automatic version is not counted against the named ones.
        ayiYaz(s.durum(), {gorev(s.isletme(), 1, 3)});
        // The last argument marks the version as automatic.
        s.sakla("Yeniden dağıtmadan önce", true);
        auto p = s.pencere();
        p->adAlani()->setText(QStringLiteral("On birinci"));
        p->saklaDugmesi()->click();
        // An eleventh named save removes the oldest named version ("Sürüm 1") and says so in the
        // same message.
        QCOMPARE(gorunenMesaj(p.get()),
                 QStringLiteral("\"On birinci\" saklandı. Her ay için adla saklanan en çok 10 sürüm tutulduğu için en "
                                "eskisi (\"Sürüm 1\") silindi."));
        // 10 named plus 1 automatic gives 11 rows; the automatic version is not the one removed.
        QTRY_COMPARE(p->satirlar().size(), 11u);
    }

    void surumeDonulurVeGeriAlinir() {
        Sahne s;
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3), gorev(s.isletme(), 1, 4)});
        const std::vector<Atama> eski = ayinAtamalari(s.durum());
        const CizelgeSurumu salı = s.sakla("Salı hâli");
        // Three boxes now differ from the kept version. Day 3 for person 0 goes from morning to
        // evening, day 4 for person 1 is dropped, and day 5 for person 2 is added. That gives the
        // "3 kutu farklı" below.
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3, "aksam"), gorev(s.isletme(), 2, 5)});
        const std::vector<Atama> yeni = ayinAtamalari(s.durum());

        auto p = s.pencere();
        QTRY_COMPARE(p->satirlar().size(), 1u);
        SurumSatiriGorunumu* g = p->satirGorunumu(salı.id);
        QVERIFY(duzYazi(g->ozet()).endsWith(QStringLiteral(" · şu ankinden 3 kutu farklı")));
        QVERIFY(g->degisenlerDugmesi());
        // The changes button's object name carries the version id.
        QCOMPARE(g->degisenlerDugmesi()->objectName(), QStringLiteral("degisenler-") + QString::fromStdString(salı.id));
        QVERIFY(g->donDugmesi()->isEnabled());

        // "Vazgeç" changes nothing; while asked, the window's actions are off.
        bool mesguldu = false;
        // The step runs while the question box is open. It records whether the row's return button
        // and the save button are both off, then cancels.
        PencereBekleyici vazgec([&](QWidget* m) {
            mesguldu = !g->donDugmesi()->isEnabled() && !p->saklaDugmesi()->isEnabled();
            dugmeBul(m, QStringLiteral("Vazgeç"))->click();
        });
        g->donDugmesi()->click();
        QVERIFY(vazgec.acildi);
        QVERIFY(mesguldu);
        // After cancelling, the button is enabled again, the month is unchanged and the window
        // stays open.
        QVERIFY(g->donDugmesi()->isEnabled());
        QCOMPARE(ayinAtamalari(s.durum()), yeni);
        QVERIFY(p->isVisible());

        QString baslik, metin;
        PencereBekleyici don([&](QWidget* m) {
            baslik = m->windowTitle();
            metin = etiketYazilari(m);
            dugmeBul(m, QStringLiteral("Bu sürüme dön"))->click();
        });
        g->donDugmesi()->click();
        // The confirmation names the version, its time (09.30) and the automatic "Geri dönmeden
        // önce" save it will make first.
        QCOMPARE(baslik, QStringLiteral("\"Salı hâli\" sürümüne dönülsün mü?"));
        QVERIFY(metin.contains(QStringLiteral(
            "Mart 2025, 10 Mart 2025 Pazartesi · 09.30 tarihindeki hâline döner. Şu anki hâl \"Geri dönmeden önce\" "
            "adıyla saklanır; isterseniz ona da dönebilirsiniz. Alttaki \"Geri al\" ile de eski hâline "
            "dönebilirsiniz.")));
        // Going back closes the window, so the notice is read from the page rather than the
        // window.
        QVERIFY(!p->isVisible());
        QCOMPARE(ayinAtamalari(s.durum()), eski);
        QCOMPARE(gorunenMesaj(&s.sayfa), QStringLiteral("Mart 2025 \"Salı hâli\" sürümüne döndü."));

        // The month as it was before is kept as an automatic version too.
        const std::vector<CizelgeSurumu> surumler = s.durum().surumler(ay);
        // Two versions now exist; the automatic one is newest and holds the month as it was before
        // going back.
        QCOMPARE(surumler.size(), 2u);
        QCOMPARE(surumler[0].ad, std::string("Geri dönmeden önce"));
        QVERIFY(surumler[0].otomatik);
        QCOMPARE(surumler[0].cizelge.atamalar, yeni);

        // One "Geri al" brings the month back.
        MesajCubugu::gorunen(&s.sayfa)->eylem()->click();
        QCOMPARE(ayinAtamalari(s.durum()), yeni);
    }

    void silinenKisininGorevleriAlinmaz() {
        Sahne s;
        // Person 2 has two duties, days 4 and 5, and both end up skipped.
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3), gorev(s.isletme(), 2, 4), gorev(s.isletme(), 2, 5)});
        const CizelgeSurumu surum = s.sakla("Eski");
        const std::string giden = s.isletme().personel[2].id;
        // The person is removed after the save, so the kept version still names them.
        s.durum().degistir([&](Isletme& i) { i.kisiSil(giden); });
        auto p = s.pencere();
        QTRY_COMPARE(p->satirlar().size(), 1u);
        PencereBekleyici don([](QWidget* m) { dugmeBul(m, QStringLiteral("Bu sürüme dön"))->click(); });
        // Calls don directly with the id instead of going through the row button; the same
        // question is answered.
        p->don(surum.id);
        QCOMPARE(gorunenMesaj(&s.sayfa), QStringLiteral("Mart 2025 \"Eski\" sürümüne döndü. Artık programda olmayan "
                                                        "kişi, nokta ya da vardiyalara ait 2 görev alınmadı."));
        // Only person 0's duty survives the return.
        QCOMPARE(ayinAtamalari(s.durum()), (std::vector<Atama>{gorev(s.isletme(), 0, 3)}));
    }

    void yalnizElleIsaretleriFarkliysaDonulebilir() {
        Sahne s;
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3), gorev(s.isletme(), 1, 4)});
        const CizelgeSurumu surum = s.sakla("Önce");
        // Only the elle flag of the first duty differs from the kept version.
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3, "sabah", true), gorev(s.isletme(), 1, 4)});
        auto p = s.pencere();
        QTRY_COMPARE(p->satirlar().size(), 1u);
        SurumSatiriGorunumu* g = p->satirGorunumu(surum.id);
        // No box differs, so there is no changes button. Going back is still allowed because the
        // month is not identical.
        QVERIFY(duzYazi(g->ozet()).endsWith(QStringLiteral(" · görevler aynı, elle işaretleri farklı")));
        QVERIFY(g->degisenlerDugmesi() == nullptr);
        QVERIFY(g->donDugmesi()->isEnabled());
        PencereBekleyici don([](QWidget* m) { dugmeBul(m, QStringLiteral("Bu sürüme dön"))->click(); });
        g->donDugmesi()->click();
        QVERIFY(don.acildi);
        QCOMPARE(ayinAtamalari(s.durum()), surum.cizelge.atamalar);
    }

    void denetimOzetleri_data() {
        QTest::addColumn<int>("sorun");
        QTest::addColumn<int>("uyari");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("rol");
        // Problems take over the text, so 2 problems and 3 warnings read just "2 sorun" with the
        // error role. Warnings alone use role "uyari", and zero of both gives "kurallara uygun"
        // with an empty role.
        QTest::newRow("sorun ve uyarı") << 2 << 3 << QStringLiteral("2 sorun") << QStringLiteral("hata");
        QTest::newRow("yalnız uyarı") << 0 << 1 << QStringLiteral("1 uyarı") << QStringLiteral("uyari");
        QTest::newRow("temiz") << 0 << 0 << QStringLiteral("kurallara uygun") << QString();
    }
    void denetimOzetleri() {
        QFETCH(int, sorun);
        QFETCH(int, uyari);
        QFETCH(QString, metin);
        QFETCH(QString, rol);
        QCOMPARE(denetimOzeti(sorun, uyari).metin, metin);
        QCOMPARE(denetimOzeti(sorun, uyari).rol, rol);
    }

    void surumdekiSorunlarKirmiziGosterilir() {
        Sahne s;
        // The same person twice on one day breaks a hard rule.
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3, "gece"), gorev(s.isletme(), 0, 3, "sabah")});
        const CizelgeSurumu surum = s.sakla("Çakışan");
        auto p = s.pencere();
        QTRY_COMPARE(p->satirlar().size(), 1u);
        const SurumSatiri& satir = p->satirlar().front();
        // Only asserts at least one problem. The text checks then use the row's own count rather
        // than a fixed number.
        QVERIFY(satir.sorun > 0);
        QLabel* ozet = p->satirGorunumu(surum.id)->ozet();
        QVERIFY(duzYazi(ozet).contains(QStringLiteral(" · %1 sorun · ").arg(satir.sorun)));
        // The raw HTML wraps the count in a span coloured with the theme's error colour.
        QVERIFY(ozet->text().contains(QStringLiteral("<span style=\"color:%1\">%2 sorun</span>")
                                          .arg(renkler().hata.name())
                                          .arg(satir.sorun)));
    }

    void adDegisirBosVeAyniAdDegistirmez_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("kaydet");
        QTest::addColumn<QString>("sonra");
        // A new name is saved trimmed. Whitespace only, or the same name after trimming, keeps
        // "İlk", and cancelling keeps it even with another name typed.
        QTest::newRow("yeni ad, kırpılır") << QStringLiteral("  Onaylı  ") << true << QStringLiteral("Onaylı");
        QTest::newRow("boşluklar") << QStringLiteral("   ") << true << QStringLiteral("İlk");
        QTest::newRow("aynı ad") << QStringLiteral(" İlk ") << true << QStringLiteral("İlk");
        QTest::newRow("vazgeç") << QStringLiteral("Başka") << false << QStringLiteral("İlk");
    }
    void adDegisirBosVeAyniAdDegistirmez() {
        QFETCH(QString, yazilan);
        QFETCH(bool, kaydet);
        QFETCH(QString, sonra);
        Sahne s;
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3)});
        const CizelgeSurumu surum = s.sakla("İlk");
        auto p = s.pencere();
        QTRY_COMPARE(p->satirlar().size(), 1u);
        // Taken after the window has loaded, so only the rename box's effect on the counter is
        // measured.
        int sayac = s.durum().surumSayaci();
        QString baslik, onceki;
        PencereBekleyici ad([&](QWidget* m) {
            baslik = m->windowTitle();
            // The rename field arrives filled with the current name; the step records that name
            // before typing.
            auto* alan = m->findChild<QLineEdit*>(QStringLiteral("surum-yeni-ad"));
            onceki = alan->text();
            alan->setText(yazilan);
            if (kaydet)
                QTest::keyClick(alan, Qt::Key_Return);
            else
                dugmeBul(m, QStringLiteral("Vazgeç"))->click();
        });
        p->satirGorunumu(surum.id)->adDugmesi()->click();
        QCOMPARE(baslik, QStringLiteral("Sürümün adı"));
        QCOMPARE(onceki, QStringLiteral("İlk"));
        // front() is the only version kept in this test.
        QCOMPARE(QString::fromStdString(s.durum().surumler(ay).front().ad), sonra);
        // Only a real rename touches the store.
        QCOMPARE(s.durum().surumSayaci() != sayac, sonra != QStringLiteral("İlk"));
        QTRY_VERIFY(!p->yukleniyor());
        // Waits for the reload, then checks that the row shows the resulting name.
        QVERIFY(etiketYazilari(p->satirGorunumu(surum.id)).contains(sonra));
    }

    void surumSilinir() {
        Sahne s;
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3)});
        const CizelgeSurumu surum = s.sakla("Silinecek");
        auto p = s.pencere();
        QTRY_COMPARE(p->satirlar().size(), 1u);
        // A cancelled delete leaves the one version in place.
        PencereBekleyici vazgec([](QWidget* m) { dugmeBul(m, QStringLiteral("Vazgeç"))->click(); });
        p->satirGorunumu(surum.id)->silDugmesi()->click();
        QCOMPARE(s.durum().surumler(ay).size(), 1u);

        QString baslik, metin;
        PencereBekleyici sil([&](QWidget* m) {
            baslik = m->windowTitle();
            metin = etiketYazilari(m);
            dugmeBul(m, QStringLiteral("Sil"))->click();
        });
        p->satirGorunumu(surum.id)->silDugmesi()->click();
        QCOMPARE(baslik, QStringLiteral("Sürüm silinsin mi?"));
        // The confirmation quotes the name and the kept time.
        QVERIFY(metin.contains(QStringLiteral("\"Silinecek\" (10 Mart 2025 Pazartesi · 09.30) silinecek.")));
        QVERIFY(s.durum().surumler(ay).empty());
        QTRY_VERIFY(!p->yukleniyor());
        QVERIFY(p->satirlar().empty());
        // With the last version gone, the list shows its empty text.
        QVERIFY(p->findChild<ListeKutusu*>(QStringLiteral("surum-listesi"))->bosYazi()->isVisible());
    }

    void depoHatalariSoylenir() {
        QWidget sayfa;
        sayfa.resize(900, 700);
        sayfa.show();
        BozulanDepo depo;
        KabukOrtami o;
        auto isletme = std::make_shared<Isletme>(o.yeni());
        // Built by hand instead of through Sahne, so the state sits on the failing store.
        IsletmeDurumu durum(isletme, depo, false, o.saat.saat());
        ayiYaz(durum, {gorev(*isletme, 0, 3)});
        // A version is saved while the store works, so the failing listing below hides a version
        // that exists.
        durum.surumSakla(ay, "Var");

        // Listing fails before the window opens, so its first load reports the error.
        depo.listeBozuk = true;
        SurumlerPenceresi p(durum, ay, o.saat.saat(), &sayfa);
        p.show();
        QCOMPARE(gorunenMesaj(&p), QStringLiteral("Sürümler okunamadı: klasör okunamadı"));
        QTRY_VERIFY(!p.yukleniyor());
        QVERIFY(p.satirlar().empty());

        depo.listeBozuk = false;
        // Listing works again while saving fails.
        depo.kayitBozuk = true;
        p.saklaDugmesi()->click();
        QCOMPARE(gorunenMesaj(&p), QStringLiteral("Olmadı: disk dolu"));
        // After a failed save, the window is no longer busy and the save button is usable again.
        QVERIFY(!p.mesgul());
        QVERIFY(p.saklaDugmesi()->isEnabled());
        QTRY_VERIFY(!p.yukleniyor());
    }

    void gorevYazilari_data() {
        QTest::addColumn<bool>("ikiNokta");
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("yazi");
        QTest::newRow("boş") << false << QString() << QStringLiteral("tatil");
        // A box is "post/shift", with commas between duties. With one post the post name is left
        // out; once a second post exists it appears in parentheses.
        QTest::newRow("tek nokta") << false << QStringLiteral("n1/sabah") << QStringLiteral("Sabah 08.00-16.00");
        QTest::newRow("iki nokta") << true << QStringLiteral("n1/gece") << QStringLiteral("Gece 00.00-08.00 (Kapı)");
        // An unknown post id shows the shift without a post name. An unknown shift reads "Silinmiş
        // vardiya", and a "-" entry is skipped.
        QTest::newRow("silinmiş nokta") << true << QStringLiteral("yok/sabah") << QStringLiteral("Sabah 08.00-16.00");
        QTest::newRow("silinmiş vardiya") << true << QStringLiteral("n1/yok") << QStringLiteral("Silinmiş vardiya (Kapı)");
        QTest::newRow("iki görev") << true << QStringLiteral("n1/sabah,n2/aksam")
                                   << QStringLiteral("Sabah 08.00-16.00 (Kapı) + Akşam 16.00-00.00 (Depo)");
        QTest::newRow("boş işaretli görev") << false << QStringLiteral("-,n1/sabah") << QStringLiteral("Sabah 08.00-16.00");
    }
    void gorevYazilari() {
        QFETCH(bool, ikiNokta);
        QFETCH(QString, kutu);
        QFETCH(QString, yazi);
        KabukOrtami o;
        Isletme i = o.yeni();
        if (ikiNokta) {
            // The second post is added only to this local copy, never to the environment's state.
            Nokta n;
            n.id = "n2";
            n.ad = "Depo";
            i.noktalar.push_back(n);
        }
        QCOMPARE(gorevYazisi(i, kutu.toStdString()), yazi);
    }

    void degisenlerKisiSirasiylaVeKopyalanir() {
        Sahne s;
        const Isletme& i = s.isletme();
        // Person 1 and 0 change, and someone who has since left.
        const std::vector<Atama> surum{gorev(i, 1, 4), gorev(i, 0, 6, "aksam"), {"2025-03-07", "n1", "gece", "giden"}};
        // Now person 1 works nights on the 4th and person 0 mornings on the 5th, with the 6th
        // unchanged. That is three people, each with one changed day.
        const std::vector<Atama> simdi{gorev(i, 1, 4, "gece"), gorev(i, 0, 5), gorev(i, 0, 6, "aksam")};
        const auto kisiler = degisenKisiler(i, kutuDegisiklikleri(surum, simdi));
        QCOMPARE(kisiler.size(), 3u);
        // People come in staff order, and the one no longer on staff comes last.
        QCOMPARE(kisiler[0].personel, i.personel[0].id);
        QCOMPARE(kisiler[1].personel, i.personel[1].id);
        QCOMPARE(kisiler[2].personel, std::string("giden"));
        // Person 0's only change: nothing on 5 March becomes a morning, written as "tatil → …".
        QCOMPARE(degisiklikSatiri(i, kisiler[0].degisiklikler[0]),
                 QStringLiteral("5 Mart Çar: tatil → Sabah 08.00-16.00"));

        // Built directly from both duty lists and the version's name, without the versions window.
        DegisenlerPenceresi p(i, surum, simdi, QStringLiteral("Salı hâli"), &s.sayfa);
        p.show();
        QCOMPARE(p.windowTitle(), QStringLiteral("Değişen görevler"));
        QCOMPARE(p.findChild<QLabel*>(QStringLiteral("degisenler-ozeti"))->text(),
                 QStringLiteral("\"Salı hâli\" sürümünden şu anki hâle: 3 kişinin 3 günü değişti. Değişikliği "
                                "ilgililere bildirmek için listeyi kopyalayıp mesaj olarak gönderebilirsiniz."));
        // The copied text is a header line, then one block per person with an indented line for
        // each changed day. A person missing from staff is written as "Silinmiş kişi".
        const QString beklenen = QStringLiteral(
            "Deneme · vardiya değişiklikleri\n\n"
            "Ali Kaya\n  5 Mart Çar: tatil → Sabah 08.00-16.00\n\n"
            "Ayşe Demir\n  4 Mart Sal: Sabah 08.00-16.00 → Gece 00.00-08.00\n\n"
            "Silinmiş kişi\n  7 Mart Cum: Gece 00.00-08.00 → tatil");
        QCOMPARE(p.metin(), beklenen);
        p.findChild<QPushButton*>(QStringLiteral("degisenleri-kopyala"))->click();
        // The clipboard receives exactly the window's text.
        QCOMPARE(QGuiApplication::clipboard()->text(), p.metin());
        QCOMPARE(gorunenMesaj(&p), QStringLiteral("Değişiklik listesi kopyalandı; mesaja ya da e-postaya "
                                                  "yapıştırabilirsiniz."));
    }

    void degisenlerSatirdanAcilir() {
        Sahne s;
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3)});
        const CizelgeSurumu surum = s.sakla("Önce");
        // One box differs, giving "1 kişinin 1 günü" in the summary.
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3, "aksam")});
        auto p = s.pencere();
        QTRY_COMPARE(p->satirlar().size(), 1u);
        QString ozet;
        PencereBekleyici degisenler([&](QWidget* m) {
            ozet = m->findChild<QLabel*>(QStringLiteral("degisenler-ozeti"))->text();
            dugmeBul(m, QStringLiteral("Kapat"))->click();
        });
        p->satirGorunumu(surum.id)->degisenlerDugmesi()->click();
        QVERIFY(ozet.startsWith(QStringLiteral("\"Önce\" sürümünden şu anki hâle: 1 kişinin 1 günü değişti.")));
    }

    void cizelgeSayfasindanAcilir() {
        // Called before sayfaKaydi looks up the schedule page.
        sayfalariKaydet();
        Sahne s;
        ayiYaz(s.durum(), {gorev(s.isletme(), 0, 3)});
        // The schedule page opens on the selected month, which is the month the versions window is
        // built for.
        s.durum().setSeciliAy(ay);
        // The navigation callback does nothing, since this test never changes section.
        SayfaBaglami b{*s.o.uygulama, s.durum(), [](Bolum) {}, s.o.saat.saat()};
        std::unique_ptr<QWidget> sayfa(sayfaKaydi(Bolum::cizelge)->olustur(b, nullptr));
        sayfa->resize(1300, 800);
        sayfa->show();
        // The cast relies on the schedule entry building a CizelgeSayfasi.
        QToolButton* dugme = static_cast<CizelgeSayfasi*>(sayfa.get())->ust()->surumlerDugmesi();
        QVERIFY(dugme->isVisible());
        QCOMPARE(dugme->objectName(), QStringLiteral("surumler-dugmesi"));
        QString baslik, oneri;
        PencereBekleyici acilan([&](QWidget* m) {
            baslik = m->windowTitle();
            // Inside the versions window the name field's object name is "surum-adi".
            oneri = m->findChild<QLineEdit*>(QStringLiteral("surum-adi"))->placeholderText();
            m->close();
        });
        dugme->click();
        QCOMPARE(baslik, QStringLiteral("Mart 2025 sürümleri"));
        // The page's clock names the suggestion.
        QCOMPARE(oneri, QStringLiteral("10 Mart hâli"));
    }
};

QTEST_MAIN(SurumlerPenceresiTesti)
#include "surumler_penceresi_test.moc"
