// The posts page: the edits a card makes and what they keep consistent, the cards for one
// and for several posts, a run of typing or stepping as one undo step, the estimate
// following the needs, deleting a post with its duties, and closing a post on days that
// have duties ahead.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/gun_secici.h"
#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sayi_ayari.h"
#include "ekranlar/noktalar/nokta_islemleri.h"
#include "ekranlar/noktalar/noktalar_sayfasi.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/motor/denetim_kurucu.h"

namespace {

// Today is Monday 10 March 2025 (the environment's clock).
// Three shifts, two posts, eight people.
Kurucu ornek() {
    Kurucu k;
    k.vardiya("S", "Sabah", "S", 480, 480, 30);
    k.vardiya("A", "Akşam", "A", 960, 480, 30);
    k.vardiya("G", "Gece", "G", 1320, 480, 30);
    k.nokta("K", "Ana Kapı", {{"S", 1}, {"A", 1}, {"G", 1}});
    k.nokta("D", "Depo", {{"S", 2}});
    for (int i = 0; i < 8; ++i) k.kisi("p" + std::to_string(i), "Kişi " + std::to_string(i + 1));
    return k;
}

struct Sayfa {
    KabukOrtami o;
    std::unique_ptr<NoktalarSayfasi> sayfa;

    explicit Sayfa(const Kurucu& k) {
        o.uygulama->ekle(k.is);
        sayfa = std::make_unique<NoktalarSayfasi>(o.durum(), o.saat.saat());
        sayfa->resize(1000, 800);
        sayfa->show();
    }
    const Isletme& is() { return o.durum().isletme(); }
    const Nokta& nokta(const char* id) { return *is().nokta(id); }
    NoktaKarti* kart(const char* id) { return sayfa->kart(id); }
};

QStringList yazilar(QWidget* p) {
    QStringList l;
    for (QLabel* e : p->findChildren<QLabel*>())
        if (!e->text().isEmpty() && e->isVisibleTo(p)) l << e->text();
    return l;
}

// Answers the next modal window with the button `dugme`, keeping its texts.
struct Cevap {
    QStringList metinler;
    QString baslik;
    PencereBekleyici bekleyici;
    explicit Cevap(const QString& dugme)
        : bekleyici([this, dugme](QWidget* p) {
              metinler = yazilar(p);
              baslik = p->windowTitle();
              QPushButton* d = dugmeBul(p, dugme);
              QVERIFY2(d, qPrintable(dugme));
              d->click();
          }) {}
};

}  // namespace

class NoktalarSayfasiTesti : public QObject {
    Q_OBJECT
private slots:
    void noktaIslemleri() {
        Nokta n;
        n.ihtiyac.koy("S", 2);
        n.ihtiyac.koy("A", 1);
        // A weekend need set before there are weekend needs keeps the other shifts' needs.
        haftaSonuKisiAyarla(n, "S", 1);
        QVERIFY(n.haftaSonu);
        QCOMPARE(n.haftaSonuKisi("S"), 1);
        QCOMPARE(n.haftaSonuKisi("A"), 1);
        QCOMPARE(n.kisi("S"), 2);
        // Zero means no entry: the shift is not worked there.
        kisiAyarla(n, "A", 0);
        QVERIFY(!n.ihtiyac.var("A"));
        haftaSonuKisiAyarla(n, "A", 0);
        QVERIFY(!n.haftaSonu->var("A"));

        n.tatil = TatilDurumu::haftaSonu;
        gunleriAyarla(n, GunKumesi::listeden({0, 1, 2, 3, 4, 5}));  // Saturday stays
        QVERIFY(n.haftaSonu);
        QCOMPARE(n.tatil, TatilDurumu::haftaSonu);
        gunleriAyarla(n, GunKumesi::listeden({0, 1, 2, 3, 4}));
        QVERIFY(!n.haftaSonu);
        QCOMPARE(n.tatil, TatilDurumu::acik);

        n.gunler = GunKumesi::hepsi();
        haftaSonuAyri(n, true);
        QCOMPARE(*n.haftaSonu, n.ihtiyac);
        n.tatil = TatilDurumu::haftaSonu;
        haftaSonuAyri(n, false);
        QVERIFY(!n.haftaSonu);
        QCOMPARE(n.tatil, TatilDurumu::acik);
        // "Closed" is not tied to the weekend.
        n.tatil = TatilDurumu::kapali;
        haftaSonuAyri(n, false);
        QCOMPARE(n.tatil, TatilDurumu::kapali);
    }

    void kartlar() {
        Sayfa s(ornek());
        QCOMPARE(s.sayfa->baslik()->baslik()->text(), QStringLiteral("Noktalar"));
        QCOMPARE(s.sayfa->baslik()->aciklama()->text(),
                 QStringLiteral("Personelin çalıştığı yerler ya da bölümler; her vardiyada kaç kişi gerektiği."));
        QCOMPARE(s.sayfa->ekleDugmesi()->objectName(), QStringLiteral("nokta-ekle"));
        NoktaKarti* k = s.kart("K");
        QCOMPARE(s.sayfa->kartlar().size(), 2);
        QCOMPARE(s.sayfa->kartlar().front(), k);
        QCOMPARE(k->objectName(), QStringLiteral("nokta-K"));
        QCOMPARE(k->adAlani()->text(), QStringLiteral("Ana Kapı"));
        // Two posts: codes tell them apart, each can go.
        QVERIFY(k->kisaAlani()->isVisible());
        QCOMPARE(k->kisaAlani()->objectName(), QStringLiteral("nokta-kisa-K"));
        QCOMPARE(k->kisaAlani()->placeholderText(), QStringLiteral("AK"));
        QCOMPARE(s.kart("D")->kisaAlani()->placeholderText(), QStringLiteral("De"));
        QVERIFY(k->silDugmesi()->isVisible());
        QCOMPARE(k->silDugmesi()->toolTip(), QStringLiteral("Noktayı sil"));
        QCOMPARE(k->kisiAyari("G")->accessibleName(), QStringLiteral("Ana Kapı Gece kişi sayısı"));
        QCOMPARE(k->kisiAyari("G")->deger(), 1);
        QCOMPARE(s.kart("D")->kisiAyari("G")->deger(), 0);
        QVERIFY(!k->haftaSonuAyari("S")->isVisible());
        QCOMPARE(k->haftaSonuKutusu()->objectName(), QStringLiteral("hafta-sonu-ayri-K"));
        QVERIFY(k->haftaSonuKutusu()->isVisible());
        QCOMPARE(k->tatilSecimi()->objectName(), QStringLiteral("tatil-K"));
        QVERIFY(k->tatilDugmesi(TatilDurumu::acik)->isChecked());
        QVERIFY(!k->tatilDugmesi(TatilDurumu::haftaSonu)->isVisible());
        QVERIFY(!k->kapaliNotu()->isVisible());
        QVERIFY(!k->gunUyarisi()->isVisibleTo(k));
        // The keyboard reaches the steppers before the options under them.
        QWidget* w = k->gunSecici()->haftaIci();
        while (w && w != k->kisiAyari("S")->azalt() && w != k->haftaSonuKutusu()) w = w->nextInFocusChain();
        QCOMPARE(w, static_cast<QWidget*>(k->kisiAyari("S")->azalt()));

        // A post with its own code needs no hint; the other post's derived code moves aside.
        s.o.durum().degistir([](Isletme& i) { i.nokta("D")->kisa = "AK"; });
        QCOMPARE(s.kart("D")->kisaAlani()->text(), QStringLiteral("AK"));
        QCOMPARE(s.kart("D")->kisaAlani()->placeholderText(), QString());
        QCOMPARE(s.kart("K")->kisaAlani()->placeholderText(), QStringLiteral("AnK"));

        // One post: no code and no delete.
        s.o.durum().degistir([](Isletme& i) { i.noktaSil("D"); });
        QCOMPARE(s.sayfa->kartlar().size(), 1);
        QCOMPARE(s.sayfa->kartlar().front(), k);
        QVERIFY(!k->kisaAlani()->isVisible());
        QVERIFY(!k->silDugmesi()->isVisible());
    }

    void kisaAdBaskaNoktadaVar() {
        Sayfa s(ornek());
        NoktaKarti* d = s.kart("D");
        // A derived code gives way to a chosen one: the gate's hint moves on.
        QTest::keyClicks(d->kisaAlani(), QStringLiteral("ak"));
        QCOMPARE(s.nokta("D").kisa, std::string("ak"));
        QVERIFY(!d->kisaHatasi()->isVisible());
        QCOMPARE(s.kart("K")->kisaAlani()->placeholderText(), QStringLiteral("AnK"));
        // Two chosen codes alike: the later post cannot have it as typed.
        s.kart("K")->kisaAlani()->setFocus();
        QTest::keyClicks(s.kart("K")->kisaAlani(), QStringLiteral("AK"));
        QVERIFY(d->kisaHatasi()->isVisible());
        QCOMPARE(d->kisaHatasi()->text(), QStringLiteral("Başka noktada var"));
        QVERIFY(!s.kart("K")->kisaHatasi()->isVisible());
        QTest::keyClick(d->kisaAlani(), Qt::Key_Backspace);
        QVERIFY(!d->kisaHatasi()->isVisible());
    }

    void noktaEkle() {
        Sayfa s(ornek());
        const std::size_t adim = s.o.durum().geriAlmaSayisi();
        s.sayfa->ekleDugmesi()->click();
        QCOMPARE(s.is().noktalar.size(), std::size_t(3));
        const Nokta yeni = s.is().noktalar.back();
        QCOMPARE(yeni.ad, std::string("Nokta 3"));
        QVERIFY(yeni.gunler.tam());
        QCOMPARE(yeni.ihtiyac, (SayiTablosu{{{"S", 1}, {"A", 1}, {"G", 1}}}));
        QVERIFY(!yeni.haftaSonu);
        QCOMPARE(yeni.tatil, TatilDurumu::acik);
        QVERIFY(yeni.kisa.empty());
        QVERIFY(yeni.id != "K" && yeni.id != "D" && !yeni.id.empty());
        // Ready for its name.
        NoktaKarti* k = s.sayfa->kart(yeni.id);
        QVERIFY(k);
        QCOMPARE(s.sayfa->kartlar().back(), k);
        QCOMPARE(k->window()->focusWidget(), k->adAlani());
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 1);
        s.o.durum().geriAl();
        QCOMPARE(s.sayfa->kartlar().size(), 2);
    }

    void yaziBirGeriAlmaAdimi() {
        Sayfa s(ornek());
        NoktaKarti* k = s.kart("D");
        const std::size_t adim = s.o.durum().geriAlmaSayisi();
        // Typing a code within two seconds per key: one step, stored trimmed.
        for (const QChar c : QStringLiteral("DP ")) {
            QTest::keyClick(k->kisaAlani(), c.toLatin1());
            s.o.saat.ilerletMs(1500);
        }
        QCOMPARE(s.nokta("D").kisa, std::string("DP"));
        QCOMPARE(k->kisaAlani()->text(), QStringLiteral("DP "));  // the field keeps what was typed
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 1);

        // The name: each key lands in the model; a pause of two seconds starts a new step.
        k->adAlani()->end(false);
        QTest::keyClicks(k->adAlani(), QStringLiteral(" B"));
        QCOMPARE(s.nokta("D").ad, std::string("Depo B"));
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 2);
        s.o.saat.ilerletMs(2000);
        QTest::keyClicks(k->adAlani(), QStringLiteral("2"));
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 3);

        // Undo comes back into the fields.
        s.o.durum().geriAl();
        QCOMPARE(k->adAlani()->text(), QStringLiteral("Depo B"));
        s.o.durum().geriAl();
        QCOMPARE(k->adAlani()->text(), QStringLiteral("Depo"));
        s.o.durum().geriAl();
        QCOMPARE(k->kisaAlani()->text(), QString());
        QCOMPARE(k->kisaAlani()->placeholderText(), QStringLiteral("De"));
    }

    void kisiSayisiVeTahmin() {
        Sayfa s(ornek());
        const QString once = s.sayfa->tahmin()->baslik()->text();
        QCOMPARE(once, QStringLiteral("8 kişi yeterli görünüyor"));
        NoktaKarti* k = s.kart("D");
        const std::size_t adim = s.o.durum().geriAlmaSayisi();
        for (int i = 0; i < 4; ++i) k->kisiAyari("S")->artir()->click();
        k->kisiAyari("G")->artir()->click();
        QCOMPARE(s.nokta("D").kisi("S"), 6);
        QCOMPARE(s.nokta("D").kisi("G"), 1);
        // The run on one stepper is one step; the other stepper is its own.
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 2);
        // 6 + 1 at Depo and 3 at the gate on every day: 70 places of 7,5 hours a week.
        QCOMPARE(s.sayfa->tahmin()->baslik()->text(), QStringLiteral("4 kişi daha gerekiyor"));
        QVERIFY(s.sayfa->tahmin()->metin()->text().startsWith(
            QStringLiteral("Haftada 70 vardiya yeri var; haftalık 45 saat sınırına göre en az 12 kişi gerekir")));

        s.o.durum().geriAl();
        QCOMPARE(k->kisiAyari("G")->deger(), 0);
        // Down to nothing removes the need.
        SayiAyari* gece = s.kart("K")->kisiAyari("G");
        gece->azalt()->click();
        QVERIFY(!s.nokta("K").ihtiyac.var("G"));
        QVERIFY(!gece->azalt()->isEnabled());
        s.o.durum().geriAl();
        s.o.durum().geriAl();
        QCOMPARE(k->kisiAyari("S")->deger(), 2);
        QCOMPARE(s.sayfa->tahmin()->baslik()->text(), once);
    }

    void haftaSonuVeTatil() {
        Sayfa s(ornek());
        NoktaKarti* k = s.kart("K");
        k->haftaSonuKutusu()->click();
        QVERIFY(s.nokta("K").haftaSonu);
        QCOMPARE(*s.nokta("K").haftaSonu, s.nokta("K").ihtiyac);
        QVERIFY(k->haftaSonuAyari("S")->isVisible());
        QCOMPARE(k->kisiAyari("S")->accessibleName(), QStringLiteral("Ana Kapı Sabah hafta içi kişi sayısı"));
        QCOMPARE(k->haftaSonuAyari("S")->accessibleName(), QStringLiteral("Ana Kapı Sabah hafta sonu kişi sayısı"));
        QVERIFY(yazilar(k).contains(QStringLiteral("Cumartesi, pazar")));

        k->haftaSonuAyari("S")->artir()->click();
        QCOMPARE(s.nokta("K").haftaSonuKisi("S"), 2);
        QCOMPARE(s.nokta("K").kisi("S"), 1);

        QPushButton* haftaSonuGibi = k->tatilDugmesi(TatilDurumu::haftaSonu);
        QVERIFY(haftaSonuGibi->isVisible());
        haftaSonuGibi->click();
        QCOMPARE(s.nokta("K").tatil, TatilDurumu::haftaSonu);

        // Working only on weekdays leaves nothing separate about weekends.
        k->gunSecici()->haftaIci()->click();
        QCOMPARE(s.nokta("K").gunler, GunKumesi::listeden({0, 1, 2, 3, 4}));
        QVERIFY(!s.nokta("K").haftaSonu);
        QCOMPARE(s.nokta("K").tatil, TatilDurumu::acik);
        QVERIFY(!k->haftaSonuKutusu()->isVisible());
        QVERIFY(!k->haftaSonuAyari("S")->isVisible());
        QVERIFY(!haftaSonuGibi->isVisible());
        QVERIFY(k->tatilDugmesi(TatilDurumu::acik)->isChecked());

        k->tatilDugmesi(TatilDurumu::kapali)->click();
        QCOMPARE(s.nokta("K").tatil, TatilDurumu::kapali);
        QVERIFY(k->kapaliNotu()->isVisible());
        QCOMPARE(k->kapaliNotu()->text(), QStringLiteral("Bayram ve resmî tatil günlerinde bu noktaya kimse yazılmaz "
                                                          "(arefe yarım günleri açık sayılır)."));

        for (int g = 0; g < 5; ++g) k->gunSecici()->gunDugmesi(g)->click();
        QVERIFY(s.nokta("K").gunler.bos());
        QVERIFY(k->gunUyarisi()->isVisibleTo(k));
        QCOMPARE(k->gunUyarisi()->metin(), QStringLiteral("Hiç gün seçilmedi: bu noktaya kimse yazılmaz."));
    }

    void noktaSilinir() {
        Kurucu k = ornek();
        // Depo: two duties before today, one today, one ahead.
        for (const char* g : {"2025-03-03", "2025-03-07", "2025-03-10", "2025-03-20"}) k.ata(g, "D", "S", "p1");
        k.ata("2025-03-04", "K", "S", "p2");
        Sayfa s(k);

        {
            Cevap c(QStringLiteral("Vazgeç"));
            s.kart("D")->silDugmesi()->click();
            QVERIFY(c.bekleyici.acildi);
            QCOMPARE(c.baslik, QStringLiteral("Nokta silinsin mi?"));
            QVERIFY(c.metinler.contains(QStringLiteral(
                "\"Depo\" noktası silinirse çizelgelerdeki 4 görevi de silinir; bunların 2 tanesi geçmiş günlerde: o "
                "ayların çizelgesi ve puantajı da değişir.\n\nBu noktayı artık kullanmayacaksanız silmek yerine kişi "
                "sayılarını 0 yapın: geçmiş aylar olduğu gibi kalır, yeni dağıtımda bu noktaya kimse yazılmaz.")));
        }
        QVERIFY(s.is().nokta("D"));
        {
            Cevap c(QStringLiteral("Sil"));
            s.kart("D")->silDugmesi()->click();
        }
        QVERIFY(!s.is().nokta("D"));
        QCOMPARE(s.is().cizelgeler.at("2025-03").atamalar.size(), std::size_t(1));
        QCOMPARE(gorunenMesaj(s.sayfa.get()), QStringLiteral("\"Depo\" noktası silindi."));
        QTRY_COMPARE(s.sayfa->kartlar().size(), 1);
        // One undo brings the post and its duties back.
        s.o.durum().geriAl();
        QCOMPARE(s.is().cizelgeler.at("2025-03").atamalar.size(), std::size_t(5));
        QCOMPARE(s.sayfa->kartlar().size(), 2);

        // The gate's one duty lies in the past; without any, the short form.
        Cevap c(QStringLiteral("Vazgeç"));
        s.sayfa->kart("K")->silDugmesi()->click();
        QVERIFY(c.metinler.contains(QStringLiteral(
            "\"Ana Kapı\" noktası silinirse çizelgelerdeki 1 görevi de silinir; bunların 1 tanesi geçmiş günlerde: o "
            "ayların çizelgesi ve puantajı da değişir.\n\nBu noktayı artık kullanmayacaksanız silmek yerine kişi "
            "sayılarını 0 yapın: geçmiş aylar olduğu gibi kalır, yeni dağıtımda bu noktaya kimse yazılmaz.")));
        s.o.durum().degistir([](Isletme& i) { i.cizelgeler.clear(); });
        Cevap kisa(QStringLiteral("Vazgeç"));
        s.sayfa->kart("K")->silDugmesi()->click();
        QVERIFY(kisa.metinler.contains(QStringLiteral(
            "\"Ana Kapı\" noktası silinecek; bu noktada çalışan personel öbür noktalarda çalışmaya devam eder.")));
    }

    void kapananGundekiGorevler() {
        Kurucu k = ornek();
        // Depo on two Saturdays: one gone by, one ahead; and a Monday ahead.
        k.ata("2025-03-08", "D", "S", "p1");
        k.ata("2025-03-15", "D", "S", "p1");
        k.ata("2025-03-17", "D", "S", "p1");
        Sayfa s(k);
        NoktaKarti* kart = s.kart("D");
        QPushButton* cumartesi = kart->gunSecici()->gunDugmesi(5);

        {
            Cevap c(QStringLiteral("Vazgeç"));
            cumartesi->click();
            QVERIFY(c.bekleyici.acildi);
            QCOMPARE(c.baslik, QStringLiteral("Çizelge de güncellensin mi?"));
            QVERIFY(c.metinler.contains(QStringLiteral("\"Depo\" noktası çizelgede 15 Mart günlerinde 1 görevde yazılı; "
                                                       "bu değişiklikle bu görevler kurala aykırı olacak (Depo o gün "
                                                       "kapalı).")));
        }
        QVERIFY(s.nokta("D").gunler.tam());
        QVERIFY(cumartesi->isChecked());

        {
            Cevap c(QStringLiteral("Görevler kalsın"));
            cumartesi->click();
        }
        QVERIFY(!s.nokta("D").gunler.icerir(5));
        QCOMPARE(s.is().cizelgeler.at("2025-03").atamalar.size(), std::size_t(3));
        s.o.durum().geriAl();

        const std::size_t adim = s.o.durum().geriAlmaSayisi();
        {
            Cevap c(QStringLiteral("Yerine başkasını yaz"));
            cumartesi->click();
        }
        QVERIFY(!s.nokta("D").gunler.icerir(5));
        std::vector<std::string> gunler;
        for (const Atama& a : s.is().cizelgeler.at("2025-03").atamalar)
            if (a.n == "D") gunler.push_back(a.g);
        QCOMPARE(gunler, (std::vector<std::string>{"2025-03-08", "2025-03-17"}));
        QVERIFY(gorunenMesaj(s.sayfa.get()).startsWith(QStringLiteral("1 görev kaldırıldı")));
        // The days and the removal are one step.
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 1);
        s.o.durum().geriAl();
        QVERIFY(s.nokta("D").gunler.tam());
        QCOMPARE(s.is().cizelgeler.at("2025-03").atamalar.size(), std::size_t(3));

        // Closing on holidays: none of these days is one, so nothing is asked.
        PencereBekleyici hicbiri([](QWidget* p) { dugmeBul(p, QStringLiteral("Vazgeç"))->click(); });
        kart->tatilDugmesi(TatilDurumu::kapali)->click();
        QCOMPARE(s.nokta("D").tatil, TatilDurumu::kapali);
        QVERIFY(!hicbiri.acildi);
    }
};

QTEST_MAIN(NoktalarSayfasiTesti)
#include "noktalar_sayfasi_test.moc"
