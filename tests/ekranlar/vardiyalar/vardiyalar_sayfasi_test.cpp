// The shifts page: the labels of a row, adding a shift over midnight, the questions of an
// edit (past days only for new hours; the fit question when a duty ahead would break a
// rule), deleting with its texts, and a workplace described from scratch on both pages.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sayi_ayari.h"
#include "bilesenler/vardiya_penceresi.h"
#include "ekranlar/noktalar/noktalar_sayfasi.h"
#include "ekranlar/vardiyalar/vardiya_satiri.h"
#include "ekranlar/vardiyalar/vardiyalar_sayfasi.h"
#include "motor/dagitim.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/motor/denetim_kurucu.h"

namespace {

// Today is Monday 10 March 2025 (the environment's clock).
Kurucu ornek(IsletmeTuru tur = IsletmeTuru::uretim) {
    // Two shifts and two posts over six people, p0 to p5. Post K needs one person on each shift;
    // post D needs two in the morning and one on weekends.
    Kurucu k(tur);
    // Start and length are in minutes, followed by the break. Start 480 is 08.00, and 480 minutes
    // less a 30-minute break is 7,5 hours of work. Evening starts at 960, which is 16.00.
    k.vardiya("S", "Sabah", "S", 480, 480, 30);
    k.vardiya("A", "Akşam", "A", 960, 480, 30);
    k.nokta("K", "Ana Kapı", {{"S", 1}, {"A", 1}});
    Nokta& d = k.nokta("D", "Depo", {{"S", 2}});
    // D's weekend table names only the morning, so the evening's label leaves D out.
    d.haftaSonu = SayiTablosu{{{"S", 1}}};
    for (int i = 0; i < 6; ++i) k.kisi("p" + std::to_string(i), "Kişi " + std::to_string(i + 1));
    return k;
}

struct Sayfa {
    KabukOrtami o;
    std::unique_ptr<VardiyalarSayfasi> sayfa;

    explicit Sayfa(const Kurucu& k) {
        // The fixture's workplace is added before the page is built on the state.
        o.uygulama->ekle(k.is);
        sayfa = std::make_unique<VardiyalarSayfasi>(o.durum(), o.saat.saat());
        sayfa->resize(1000, 800);
        sayfa->show();
    }
    const Isletme& is() { return o.durum().isletme(); }
};

QStringList yazilar(QWidget* p) {
    QStringList l;
    for (QLabel* e : p->findChildren<QLabel*>())
        if (!e->text().isEmpty() && e->isVisibleTo(p)) l << e->text();
    return l;
}

// Answers the modal windows that open one after another, each with its own step, and
// keeps their titles and texts.
class Pencereler : public QObject {
public:
    // Answers boxes in the order given. A 5 ms timer also fires inside a modal box's own event
    // loop, so a click that opens a box can be answered without returning first.
    explicit Pencereler(QList<std::function<void(QWidget*)>> adimlar) : adimlar_(std::move(adimlar)) {
        zaman_.setInterval(5);
        connect(&zaman_, &QTimer::timeout, this, [this] {
            QWidget* p = QApplication::activeModalWidget();
            // A box stays active until it closes, so comparing with the last one handled stops a
            // step from running twice on it. Boxes arriving after the steps run out are left
            // alone.
            if (!p || !p->isVisible() || p == son_ || adimlar_.isEmpty()) return;
            son_ = p;
            // The title and visible texts are recorded before the step, because the step may close
            // the box.
            basliklar << p->windowTitle();
            metinler << yazilar(p);
            adimlar_.takeFirst()(p);
        });
        zaman_.start();
    }
    QStringList basliklar;
    QStringList metinler;

private:
    // Taken from the front as each new box appears.
    QList<std::function<void(QWidget*)>> adimlar_;
    QPointer<QWidget> son_;
    // The timer is a member, so a Pencereler going out of scope stops answering; the tests scope
    // them in braces for that reason.
    QTimer zaman_;
};

std::function<void(QWidget*)> bas(const QString& dugme) {
    return [dugme](QWidget* p) {
        QPushButton* d = dugmeBul(p, dugme);
        // QVERIFY2 returns from the step with the missing button's text in the failure, so nothing
        // is clicked.
        QVERIFY2(d, qPrintable(dugme));
        d->click();
    };
}

// Replaces a field's text the way typing does (QTest's keys cannot type every Turkish letter).
void yaz(QLineEdit* alan, const QString& metin) {
    // Selecting all first makes insert replace the whole text instead of adding to it.
    alan->selectAll();
    alan->insert(metin);
}

// Fills the shift editor and saves.
std::function<void(QWidget*)> vardiyaYaz(const QString& ad, const QString& baslangic, const QString& bitis) {
    return [=](QWidget* w) {
        auto* p = qobject_cast<VardiyaPenceresi*>(w);
        QVERIFY(p);
        // A null QString (passed as {}) leaves that field as the editor filled it.
        if (!ad.isNull()) yaz(p->adAlani(), ad);
        if (!baslangic.isNull()) yaz(p->baslangicAlani(), baslangic);
        if (!bitis.isNull()) yaz(p->bitisAlani(), bitis);
        p->kaydetDugmesi()->click();
    };
}

}  // namespace

class VardiyalarSayfasiTesti : public QObject {
    Q_OBJECT
private slots:
    void etiketler_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("baslangic");
        QTest::addColumn<int>("sure");
        QTest::addColumn<int>("mola");
        // Row one starts at 1320 (22.00) with 480 minutes and a 30-minute break: 7,5 hours of
        // night work, no limit passed. Row two starts at 1200 (20.00) with 720 minutes: night, and
        // over 7,5 hours. With the security type that label also asks for written consent. Every
        // row ends with "no post asked" because this builder has no posts.
        QTest::addColumn<QStringList>("beklenen");  // a trailing "!" marks the warning look
        const auto uretim = int(IsletmeTuru::uretim);
        QTest::newRow("over midnight, 7,5 h of work") << uretim << 1320 << 480 << 30
                                       << QStringList{"Gece çalışması", "Hiçbir noktada kişi istenmedi!"};
        QTest::newRow("12 h night, factory")
            << uretim << 1200 << 720 << 60
            << QStringList{"Gece çalışması", "Gece 7,5 saati aşıyor!", "Hiçbir noktada kişi istenmedi!"};
        QTest::newRow("12 h night, security")
            << int(IsletmeTuru::guvenlik) << 1200 << 720 << 60
            << QStringList{"Gece çalışması", "Gece 7,5 saati aşıyor: yazılı onay gerekir!",
                           "Hiçbir noktada kişi istenmedi!"};
        QTest::newRow("24 h from 08.00: long, not night")
            << uretim << 480 << 1440 << 0 << QStringList{"Günlük 11 saati aşıyor!", "Hiçbir noktada kişi istenmedi!"};
        // Starts at 07.00; 690 minutes less 30 is exactly 660, i.e. 11 hours of work, so no daily
        // warning. The 11,5-hour span does not count.
        QTest::newRow("exactly 11 h") << uretim << 420 << 690 << 30 << QStringList{"Hiçbir noktada kişi istenmedi!"};
    }
    void etiketler() {
        QFETCH(int, tur);
        QFETCH(int, baslangic);
        QFETCH(int, sure);
        QFETCH(int, mola);
        QFETCH(QStringList, beklenen);
        Kurucu k(static_cast<IsletmeTuru>(tur));
        const Vardiya v = k.vardiya("X", "X", "X", baslangic, sure, mola);
        QStringList l;
        // A warning label gets "!" appended, so one list comparison checks both text and look.
        for (const VardiyaEtiketi& e : vardiyaEtiketleri(k.is, v)) l << e.metin + (e.uyari ? "!" : "");
        QCOMPARE(l, beklenen);
    }

    void noktalardakiKisiler() {
        const Kurucu k = ornek();
        // A shift's post label is the last in its list.
        const auto metin = [&](const char* id) { return vardiyaEtiketleri(k.is, *k.is.vardiya(id)).back(); };
        // The post label carries the location icon and is not a warning.
        QCOMPARE(metin("S"), (VardiyaEtiketi{QStringLiteral("Ana Kapı: 1 kişi · Depo: 2 kişi, hafta sonu 1"),
                                             Simge::konum, false}));
        // Depo's weekend needs leave the evening out altogether.
        QCOMPARE(metin("A").metin, QStringLiteral("Ana Kapı: 1 kişi"));
    }

    void satirlar() {
        Sayfa s(ornek());
        QCOMPARE(s.sayfa->baslik()->baslik()->text(), QStringLiteral("Vardiyalar"));
        QCOMPARE(s.sayfa->baslik()->aciklama()->text(),
                 QStringLiteral("Vardiya türleri ve saatleri. Kaç kişi gerektiği Noktalar sayfasında seçilir."));
        QVERIFY(s.sayfa->sinirNotu()->text().startsWith(QStringLiteral("Kanundaki sınırlar: vardiya değişiminde")));
        QCOMPARE(s.sayfa->satirlar().size(), 2);
        VardiyaSatiri* r = s.sayfa->satir("S");
        QCOMPARE(r->ad()->text(), QStringLiteral("Sabah"));
        // 08.00 plus 480 minutes is 16.00; less the 30-minute break gives 7,5 hours of work.
        QCOMPARE(r->bilgi()->text(), QStringLiteral("08.00-16.00 · 7,5 saat çalışma (30 dk mola)"));
        QCOMPARE(r->etiketler(), QStringList{QStringLiteral("Ana Kapı: 1 kişi · Depo: 2 kişi, hafta sonu 1")});
        QCOMPARE(r->duzenleDugmesi()->toolTip(), QStringLiteral("Düzenle"));
        QVERIFY(r->silDugmesi());
        QCOMPARE(r->silDugmesi()->toolTip(), QStringLiteral("Sil"));

        // One shift: it cannot go.
        s.o.durum().degistir([](Isletme& i) { i.vardiyaSil("A"); });
        QCOMPARE(s.sayfa->satirlar().size(), 1);
        // With a single shift left, its row has no delete button at all.
        QVERIFY(!s.sayfa->satir("S")->silDugmesi());
        // None: the notice instead of the list.
        s.o.durum().degistir([](Isletme& i) { i.vardiyalar.clear(); });
        QVERIFY(s.sayfa->satirlar().isEmpty());
        QVERIFY(s.sayfa->bosUyari());
        QCOMPARE(s.sayfa->bosUyari()->metin(), QStringLiteral("Hiç vardiya yok. \"Vardiya ekle\" ile başlayın."));
    }

    void geceYarisiniGecenVardiyaEklenir() {
        Sayfa s(ornek());
        // The undo count is kept so the test can check that a cancelled add records no step.
        const std::size_t adim = s.o.durum().geriAlmaSayisi();
        {
            Pencereler p({bas(QStringLiteral("Vazgeç"))});
            s.sayfa->ekleDugmesi()->click();
            QCOMPARE(p.basliklar, QStringList{QStringLiteral("Vardiya ekle")});
        }
        QCOMPARE(s.is().vardiyalar.size(), std::size_t(2));
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim);

        {
            // 22.00 to 06.00 crosses midnight: stored as start 1320 and length 480, not as a
            // negative length.
            Pencereler p({vardiyaYaz(QStringLiteral("Gece"), QStringLiteral("22.00"), QStringLiteral("06.00"))});
            s.sayfa->ekleDugmesi()->click();
        }
        QCOMPARE(s.is().vardiyalar.size(), std::size_t(3));
        const Vardiya gece = s.is().vardiyalar.back();
        QCOMPARE(gece.ad, std::string("Gece"));
        // The short name is the first letter of the name typed.
        QCOMPARE(gece.kisa, std::string("G"));
        QCOMPARE(gece.baslangic, 1320);
        QCOMPARE(gece.sure, 480);
        QCOMPARE(gece.mola, 30);
        // Not needed anywhere yet: the posts keep their needs.
        QVERIFY(!s.is().nokta("K")->vardiyaVar(gece.id));
        QCOMPARE(gorunenMesaj(s.sayfa.get()),
                 QStringLiteral("Gece eklendi. Hangi noktada kaç kişi gerektiğini Noktalar sayfasında seçin; seçilene "
                                "kadar bu vardiyaya kimse yazılmaz."));
        QCOMPARE(s.sayfa->satir(gece.id)->etiketler(),
                 (QStringList{QStringLiteral("Gece çalışması"), QStringLiteral("Hiçbir noktada kişi istenmedi")}));
        // One add is one undo step.
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 1);
    }

    void saatDegisinceGecmisSorulur() {
        Kurucu k = ornek();
        // Three morning duties for p0. The 3rd and 4th are before today (10 March) and the 12th is
        // ahead, hence "2 görevi" in the question below.
        for (const char* g : {"2025-03-03", "2025-03-04", "2025-03-12"}) k.ata(g, "K", "S", "p0");
        Sayfa s(k);

        // A new name only: nothing worked changes, nothing is asked.
        {
            // A name-only change asks nothing: only the editor's title is recorded.
            Pencereler p({vardiyaYaz(QStringLiteral("Erken"), {}, {})});
            s.sayfa->satir("S")->duzenleDugmesi()->click();
            QCOMPARE(p.basliklar, QStringList{QStringLiteral("Vardiyayı düzenle")});
        }
        QCOMPARE(s.is().vardiya("S")->ad, std::string("Erken"));
        QCOMPARE(gorunenMesaj(s.sayfa.get()), QStringLiteral("\"Erken\" vardiyası güncellendi."));

        // New hours with duties in the past: asked, and "Vazgeç" changes nothing.
        const QString soru = QStringLiteral(
            "\"Erken\" vardiyasının geçmiş günlerde 2 görevi var. Saatler değişince o günlerin saat toplamları ve "
            "puantajı da yeni saate göre hesaplanır.\n\nGeçmiş aylar olduğu gibi kalsın istiyorsanız vazgeçin; yeni "
            "saatler için \"Vardiya ekle\" ile yeni bir vardiya ekleyip eskisinin noktalardaki kişi sayısını 0 "
            "yapın.");
        const std::size_t adim = s.o.durum().geriAlmaSayisi();
        {
            // Ending at 15.00 would shorten the shift. Cancelling at the question keeps length 480
            // and adds no undo step.
            Pencereler p({vardiyaYaz({}, {}, QStringLiteral("15.00")), bas(QStringLiteral("Vazgeç"))});
            s.sayfa->satir("S")->duzenleDugmesi()->click();
            QCOMPARE(p.basliklar, (QStringList{"Vardiyayı düzenle", "Saatler değişsin mi?"}));
            QVERIFY(p.metinler.contains(soru));
        }
        QCOMPARE(s.is().vardiya("S")->sure, 480);
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim);
        {
            Pencereler p({vardiyaYaz({}, {}, QStringLiteral("15.00")), bas(QStringLiteral("Yine de değiştir"))});
            s.sayfa->satir("S")->duzenleDugmesi()->click();
        }
        // 08.00 to 15.00 is 420 minutes; less the 30-minute break that is 6,5 hours of work.
        QCOMPARE(s.is().vardiya("S")->sure, 420);
        QCOMPARE(s.sayfa->satir("S")->bilgi()->text(), QStringLiteral("08.00-15.00 · 6,5 saat çalışma (30 dk mola)"));
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 1);
    }

    void geceOlanVardiyaUydurmaSorar() {
        Kurucu k = ornek();
        k.is.personel[5].geceCalisamaz = true;
        // p5 has an evening on the 5th (past) and on the 12th (ahead). p1's morning on the 12th is
        // untouched.
        k.ata("2025-03-05", "K", "A", "p5");
        k.ata("2025-03-12", "K", "A", "p5");
        k.ata("2025-03-12", "K", "S", "p1");
        Sayfa s(k);
        const std::size_t adim = s.o.durum().geriAlmaSayisi();
        // 18.00-02.00 is mostly night: p5's evening ahead would break a rule.
        Pencereler p({vardiyaYaz({}, QStringLiteral("18.00"), QStringLiteral("02.00")),
                      bas(QStringLiteral("Yine de değiştir")), bas(QStringLiteral("Yerine başkasını yaz"))});
        s.sayfa->satir("A")->duzenleDugmesi()->click();
        QCOMPARE(p.basliklar, (QStringList{"Vardiyayı düzenle", "Saatler değişsin mi?", "Çizelge de güncellensin mi?"}));
        QVERIFY(p.metinler.contains(QStringLiteral("\"Akşam\" vardiyası çizelgede 12 Mart günlerinde 1 görevde yazılı; "
                                                   "bu değişiklikle bu görevler kurala aykırı olacak (gece "
                                                   "çalışamaz).")));
        // 1080 is 18.00.
        QCOMPARE(s.is().vardiya("A")->baslangic, 1080);
        bool kaldi = false;
        for (const Atama& a : s.is().cizelgeler.at("2025-03").atamalar)
            if (a.p == "p5" && a.g == "2025-03-12") kaldi = true;
        // p5's duty on the 12th is gone from the month.
        QVERIFY(!kaldi);
        QVERIFY(gorunenMesaj(s.sayfa.get()).startsWith(QStringLiteral("\"Akşam\" vardiyası güncellendi. 1 görev kaldırıldı")));
        // The new hours and the removal: one step.
        QCOMPARE(s.o.durum().geriAlmaSayisi(), adim + 1);
        // One undo brings back both the old start (960, i.e. 16.00) and the removed duty, giving
        // three duties again.
        s.o.durum().geriAl();
        QCOMPARE(s.is().vardiya("A")->baslangic, 960);
        QCOMPARE(s.is().cizelgeler.at("2025-03").atamalar.size(), std::size_t(3));
    }

    void vardiyaSilinir() {
        Kurucu k = ornek();
        // Three morning duties at D, two before today, which the delete text below counts.
        for (const char* g : {"2025-03-03", "2025-03-04", "2025-03-12"}) k.ata(g, "D", "S", "p0");
        Sayfa s(k);
        {
            Pencereler p({bas(QStringLiteral("Vazgeç"))});
            // The evening has no duties, so its text speaks only of the posts' counts.
            s.sayfa->satir("A")->silDugmesi()->click();
            QCOMPARE(p.basliklar, QStringList{QStringLiteral("Vardiya silinsin mi?")});
            QVERIFY(p.metinler.contains(
                QStringLiteral("\"Akşam\" vardiyası silinecek; noktalardaki kişi sayıları da silinir.")));
        }
        QVERIFY(s.is().vardiya("A"));
        {
            Pencereler p({bas(QStringLiteral("Sil"))});
            s.sayfa->satir("S")->silDugmesi()->click();
            QVERIFY(p.metinler.contains(QStringLiteral(
                "\"Sabah\" vardiyası silinirse çizelgelerdeki 3 görevi de silinir; bunların 2 tanesi geçmiş günlerde: "
                "o ayların çizelgesi ve puantajı da değişir.\n\nBu vardiyayı artık kullanmayacaksanız silmek yerine "
                "Noktalar bölümünde kişi sayısını 0 yapın: geçmiş aylar olduğu gibi kalır, yeni dağıtımda bu "
                "vardiyaya kimse yazılmaz.")));
        }
        QVERIFY(!s.is().vardiya("S"));
        // Deleting the shift also removes it from K's needs and from D's weekend table, along with
        // every duty in the month.
        QVERIFY(!s.is().nokta("K")->ihtiyac.var("S"));
        QVERIFY(!s.is().nokta("D")->haftaSonu->var("S"));
        QVERIFY(s.is().cizelgeler.at("2025-03").atamalar.empty());
        QCOMPARE(gorunenMesaj(s.sayfa.get()), QStringLiteral("\"Sabah\" vardiyası silindi."));
        // Polls because the row list is rebuilt after the change, not during it.
        QTRY_COMPARE(s.sayfa->satirlar().size(), 1);
        s.o.durum().geriAl();
        QCOMPARE(s.is().cizelgeler.at("2025-03").atamalar.size(), std::size_t(3));
        QCOMPARE(s.sayfa->satirlar().size(), 2);
    }

    void bostanBirIsletme() {
        // One post, no shift, ten people: the user adds three shifts and a second post and
        // sets the needs, and every step can be taken back.
        Kurucu k;
        k.nokta("genel", "Genel");
        for (int i = 0; i < 10; ++i) k.kisi("p" + std::to_string(i), "Kişi " + std::to_string(i + 1));
        KabukOrtami o;
        o.uygulama->ekle(k.is);
        IsletmeDurumu& durum = o.durum();
        // A copy taken before any step, for comparison after undoing everything.
        const Isletme ilk = durum.isletme().kopya();
        VardiyalarSayfasi vardiyalar(durum, o.saat.saat());
        NoktalarSayfasi noktalar(durum, o.saat.saat());
        vardiyalar.show();
        noktalar.show();
        // No shift and no need yet, so the estimate reports that nothing is asked.
        QVERIFY(noktalar.tahmin()->ozet().istekYok);

        for (const auto& [ad, bas, son] : {std::tuple{"Sabah", "06.00", "14.00"}, std::tuple{"Öğle", "14.00", "22.00"},
                                            std::tuple{"Gece", "22.00", "06.00"}}) {
            Pencereler p({vardiyaYaz(QString::fromUtf8(ad), QString::fromUtf8(bas), QString::fromUtf8(son))});
            vardiyalar.ekleDugmesi()->click();
            // Each add opens only the editor, with no question, since there are no duties yet.
            QCOMPARE(p.basliklar.size(), 1);
        }
        QCOMPARE(durum.isletme().vardiyalar.size(), std::size_t(3));
        // The night shift, 22.00 to 06.00, is stored with length 480.
        QCOMPARE(durum.isletme().vardiyalar[2].sure, 480);

        noktalar.ekleDugmesi()->click();
        QCOMPARE(durum.isletme().noktalar.size(), std::size_t(2));
        // The new post's id is read back because the page chooses it.
        const std::string ikinci = durum.isletme().noktalar[1].id;
        QCOMPARE(noktalar.tahmin()->baslik()->text(), QStringLiteral("10 kişi yeterli görünüyor"));
        const QString once = noktalar.tahmin()->metin()->text();
        NoktaKarti* genel = noktalar.kart("genel");
        for (const Vardiya& v : durum.isletme().vardiyalar) genel->kisiAyari(v.id)->artir()->click();
        // Genel now needs 2 in the morning and 1 on each other shift. The new post's 1 per shift,
        // confirmed by the map below, brings the week to 4·7 + 3·7 = 49 places.
        genel->kisiAyari(durum.isletme().vardiyalar[0].id)->artir()->click();
        QVERIFY(noktalar.tahmin()->metin()->text() != once);
        QVERIFY(noktalar.tahmin()->metin()->text().startsWith(QStringLiteral("Haftada 49 vardiya yeri var")));

        // The month is distributed with these needs: every place of April filled.
        DagitimSecenekleri secenek;
        // A single attempt is enough for every place to be filled here.
        secenek.deneme = 1;
        const DagitimSonucu sonuc = ayiDagit(durum.isletme(), "2025-04", secenek);
        QCOMPARE(sonuc.eksikSayisi(), 0);
        std::map<std::string, int> yer;
        for (const Atama& a : sonuc.cizelge.atamalar)
            if (a.g == "2025-04-07") ++yer[a.n + "|" + durum.isletme().vardiya(a.v)->ad];
        QCOMPARE(yer, (std::map<std::string, int>{{"genel|Sabah", 2}, {"genel|Öğle", 1}, {"genel|Gece", 1},
                                                  {ikinci + "|Sabah", 1}, {ikinci + "|Öğle", 1},
                                                  {ikinci + "|Gece", 1}}));

        // Undoes until geriAl returns false, i.e. until no step is left.
        while (durum.geriAl()) {}
        QCOMPARE(durum.isletme().vardiyalar, ilk.vardiyalar);
        QCOMPARE(durum.isletme().noktalar, ilk.noktalar);
        QCOMPARE(vardiyalar.satirlar().size(), 0);
        // The pages follow the state back: no shift row and only the first post's card.
        QCOMPARE(noktalar.kartlar().size(), 1);
    }
};

QTEST_MAIN(VardiyalarSayfasiTesti)
#include "vardiyalar_sayfasi_test.moc"
