// The setup wizard: what "İleri" waits for, a layout chosen again or another one, shifts
// added, edited and deleted with the posts' needs following, the whole wizard walked with
// the keyboard and with the mouse for every layout, going back and forth without losing
// anything, a pasted staff list with its preview, leaving (with and without the question),
// and from the welcome page to a distributed first month.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>
#include <set>

#include "bilesenler/gun_secici.h"
#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sayi_ayari.h"
#include "bilesenler/secim_karti.h"
#include "bilesenler/vardiya_penceresi.h"
#include "ekranlar/baslangic/baslangic_sayfasi.h"
#include "ekranlar/baslangic/karsilama_sayfasi.h"
#include "ekranlar/baslangic/ozet_sayfasi.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/kurulum/isletme_adimi.h"
#include "ekranlar/kurulum/kurulum_parcalari.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "ekranlar/kurulum/nokta_adimi.h"
#include "ekranlar/kurulum/personel_adimi.h"
#include "ekranlar/kurulum/vardiya_adimi.h"
#include "ekranlar/personel/liste_onizlemesi.h"
#include "ekranlar/vardiyalar/vardiya_satiri.h"
#include "tests/ekranlar/durum_ortami.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

// The wizard's clock stands at this moment. `duzendenKuruldu` expects it as the workplace's
// creation time.
const TarihSaat an = tarihSaatYap(Tarih{2025, 3, 10}, 9, 30);

// Shift ids in order, so whole lists can be compared in one `QCOMPARE`.
std::vector<std::string> vardiyaKimlikleri(const std::vector<Vardiya>& l) {
    std::vector<std::string> k;
    for (const Vardiya& v : l) k.push_back(v.id);
    return k;
}

// The wizard on its own, shown and active so the keyboard reaches it.
struct Sihirbaz {
    // `saat` is declared before `s` because members are built in declaration order, and `s` takes
    // `saat.saat()`.
    ElleSaat saat{an};
    KurulumSihirbazi s{nullptr, saat.saat()};

    explicit Sihirbaz(int yukseklik = 800) {
        s.resize(1100, yukseklik);
        s.show();
        s.activateWindow();
        // `QVERIFY` returns from the enclosing function on failure, which a constructor cannot do.
        // The lambda gives it a `void` function to return from.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&s)); }();
    }
    const KurulumTaslagi& t() const { return s.taslak(); }
    // Clicks where the user would: in sight first, through the window.
    void tikla(QWidget* w) {
        // The step's scroll area brings the widget into view with no margins. `processEvents` lets
        // the scroll take effect before the click lands at the widget's centre.
        s.findChild<QScrollArea*>(QStringLiteral("kurulum-adimi"))->ensureWidgetVisible(w, 0, 0);
        QCoreApplication::processEvents();
        QTest::mouseClick(w, Qt::LeftButton);
    }
};

QWidget* odak() { return QApplication::focusWidget(); }
// Typing, Turkish letters too (QTest::keyClicks takes only ASCII).
void yaz(QWidget* w, const QString& metin) {
    // Each character is sent as a press and a release carrying its text, with `Key_unknown` as the
    // key code.
    for (QChar c : metin) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
// The key goes to whichever widget has focus now, so a run of `tus` calls follows focus as it
// moves.
void tus(int tus, Qt::KeyboardModifiers d = Qt::NoModifier) {
    QTest::keyClick(odak(), static_cast<Qt::Key>(tus), d);
}

// The kind's index in `isletmeTurleri`, or -1 if it is absent. The keyboard test uses it to count
// Tabs.
int siraOf(IsletmeTuru tur) {
    for (std::size_t i = 0; i < isletmeTurleri.size(); ++i)
        if (isletmeTurleri[i] == tur) return static_cast<int>(i);
    return -1;
}

// The layout's index in `hazirDuzenler()`, or -1 if it is absent.
int duzenSirasi(const std::string& id) {
    const auto& l = hazirDuzenler();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].id == id) return static_cast<int>(i);
    return -1;
}

// What a finished workplace built from a layout holds, whatever way it was entered.
void duzendenKuruldu(const Isletme& is, const std::string& duzen, IsletmeTuru tur) {
    // Expects one post named "Genel" with the layout's days and one person on each shift. Its
    // needs hold no entries beyond the layout's shifts.
    const HazirDuzen& d = hazirDuzen(duzen);
    QCOMPARE(is.duzen, duzen);
    QCOMPARE(is.tur, tur);
    QCOMPARE(is.vardiyalar, d.vardiyalar);
    QCOMPARE(is.olusturma, an);
    QCOMPARE(is.noktalar.size(), std::size_t{1});
    const Nokta& n = is.noktalar[0];
    QCOMPARE(n.ad, std::string("Genel"));
    QCOMPARE(n.gunler, d.gunler);
    for (const Vardiya& v : d.vardiyalar) QCOMPARE(n.kisi(v.id), 1);
    QCOMPARE(n.ihtiyac.size(), d.vardiyalar.size());
}

// One row per layout, named by its id. Kinds are taken by index modulo their count, so once the
// kinds run out they start again from the first.
void duzenSatirlari() {
    QTest::addColumn<std::string>("duzen");
    QTest::addColumn<IsletmeTuru>("tur");
    // Every layout once, with the kinds taken in turn.
    for (std::size_t i = 0; i < hazirDuzenler().size(); ++i) {
        const HazirDuzen& d = hazirDuzenler()[i];
        QTest::newRow(d.id.c_str()) << d.id << isletmeTurleri[i % isletmeTurleri.size()];
    }
}

// The preview's title, then its labels, then its notes, as one list for a single compare.
QStringList onizlemeSatirlari(ListeOnizlemesi* o) {
    QStringList l{o->baslik()->text()};
    l << o->etiketler() << o->notlar();
    return l;
}

}  // namespace

class KurulumSihirbaziTesti : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row. It closes any top-level window a test left
    // open, such as a dialog left behind by a failed check.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    }

    // "İleri" on the first step needs a name with at least one non-space character and a chosen
    // kind.
    void ileriIsletmeAdimindaAdVeTurBekler_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("turSecili");
        QTest::addColumn<bool>("ileri");
        QTest::newRow("ikisi de yok") << "" << false << false;
        QTest::newRow("yalnız tür") << "" << true << false;
        QTest::newRow("boşluklu ad") << " \t  " << true << false;
        QTest::newRow("yalnız ad") << "Ege Tekstil" << false << false;
        QTest::newRow("ad ve tür") << "Ege Tekstil" << true << true;
        // Trimmed, " E " is one letter, which is enough.
        QTest::newRow("tek harf") << " E " << true << true;
    }

    void ileriIsletmeAdimindaAdVeTurBekler() {
        QFETCH(QString, ad);
        QFETCH(bool, turSecili);
        QFETCH(bool, ileri);
        Sihirbaz w;
        // On the first step "İleri" is off, "Geri" is hidden, the counter reads "1 / 4" and the
        // name field has focus.
        QVERIFY(!w.s.ileriDugmesi()->isEnabled());
        QVERIFY(w.s.geriDugmesi()->isHidden());
        QCOMPARE(w.s.adimYazisi()->text(), QStringLiteral("1 / 4"));
        QCOMPARE(w.s.isletmeAdimi()->adAlani()->placeholderText(), QStringLiteral("ör. Yıldız Güvenlik, Ege Tekstil"));
        QVERIFY(w.s.isletmeAdimi()->adAlani()->hasFocus());
        w.s.isletmeAdimi()->adAlani()->setText(ad);
        if (turSecili) w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::guvenlik));
        QCOMPARE(w.s.ileriDugmesi()->isEnabled(), ileri);
        // Enter in the name field moves on only when "İleri" could.
        QTest::keyClick(w.s.isletmeAdimi()->adAlani(), Qt::Key_Return);
        // Steps are counted from zero, so 1 means the shift step opened.
        QCOMPARE(w.s.adim(), ileri ? 1 : 0);
    }

    void turKartlariVeIstisnaNotu() {
        Sihirbaz w;
        IsletmeAdimi* a = w.s.isletmeAdimi();
        QStringList adlar;
        // Every kind card is 250 wide and none is chosen before a click.
        for (SecimKarti* k : a->turKartlari()) {
            adlar << k->accessibleName();
            QCOMPARE(k->width(), 250);
            QVERIFY(!k->secili());
        }
        QCOMPARE(adlar, (QStringList{"Fabrika, üretim", "Özel güvenlik", "Sağlık (hastane, huzurevi)",
                                     "Otel, turizm", "Mağaza, restoran", "Diğer"}));
        QVERIFY(a->istisnaNotu()->isHidden());
        // Only one kind is chosen at a time; the law's note shows for the three exception kinds.
        for (IsletmeTuru tur : isletmeTurleri) {
            // After each click the draft holds that kind and only its card is chosen. The note
            // shows exactly when `istisna` holds for the kind.
            w.tikla(a->turKarti(tur));
            QCOMPARE(w.t().tur, std::optional(tur));
            for (SecimKarti* k : a->turKartlari()) QCOMPARE(k->secili(), k == a->turKarti(tur));
            QCOMPARE(a->istisnaNotu()->isVisible(), istisna(tur));
        }
        // Choosing the chosen one again keeps it.
        w.tikla(a->turKarti(IsletmeTuru::diger));
        QVERIFY(a->turKarti(IsletmeTuru::diger)->secili());
    }

    // `KurulumTaslagi` is tested on its own, without a window. A new draft uses 3x8 with the
    // shifts "sabah", "aksam" and "gece".
    void duzenSecimi() {
        KurulumTaslagi t;
        QCOMPARE(t.duzen().id, std::string("3x8"));
        QCOMPARE(vardiyaKimlikleri(t.vardiyalar()), (std::vector<std::string>{"sabah", "aksam", "gece"}));
        // The post made on first use runs the layout's days with one person per shift.
        Nokta n = t.noktalar()[0];
        QCOMPARE(n.ad, std::string("Genel"));
        // Days 0 to 2 and three people on "sabah" are set here, so the layout switch below can be
        // seen to reset them.
        t.noktaGunleri(n.id, GunKumesi::listeden({0, 1, 2}));
        t.noktaKisi(n.id, "sabah", 3);
        t.noktaEkle();
        QCOMPARE(t.noktalar()[1].ad, std::string("Nokta 2"));

        // Another layout resets every post: all days, one person on each new shift, and no needs
        // for the old shift ids.
        t.duzenSec("2x12");
        QCOMPARE(vardiyaKimlikleri(t.vardiyalar()), (std::vector<std::string>{"gunduz", "gece"}));
        for (const Nokta& x : t.noktalar()) {
            QCOMPARE(x.gunler, GunKumesi::hepsi());
            QCOMPARE(x.kisi("gunduz"), 1);
            QCOMPARE(x.kisi("gece"), 1);
            QVERIFY(!x.ihtiyac.var("sabah"));
            QCOMPARE(x.ihtiyac.size(), std::size_t{2});
        }
        // Choosing the same layout again keeps what was changed since.
        Vardiya gece = t.vardiyalar()[1];
        // 1140 minutes is 19.00, one hour before the layout's start.
        gece.baslangic = 1140;
        t.vardiyaDegistir(gece);
        t.noktaKisi(n.id, "gece", 2);
        // Choosing the layout already chosen changes nothing, so the edited start and the post's
        // two people stay.
        t.duzenSec("2x12");
        QCOMPARE(t.vardiyalar()[1].baslangic, 1140);
        QCOMPARE(t.noktalar()[0].kisi("gece"), 2);
        // A weekday layout gives the posts its days.
        t.duzenSec("gunduz");
        // A weekday layout sets the posts' days to 0 through 4.
        QCOMPARE(t.noktalar()[0].gunler, GunKumesi::listeden({0, 1, 2, 3, 4}));
    }

    void vardiyaEkleDuzenleSil() {
        Sihirbaz w;
        w.s.isletmeAdimi()->adAlani()->setText(QStringLiteral("Ege Tekstil"));
        w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::uretim));
        w.tikla(w.s.ileriDugmesi());
        VardiyaAdimi* a = w.s.vardiyaAdimi();
        // 3x8 gives three rows. Each has a delete button and no tags.
        QCOMPARE(a->satirlar().size(), 3);
        for (VardiyaSatiri* r : a->satirlar()) {
            QVERIFY(r->silDugmesi());
            QVERIFY(r->etiketler().isEmpty());
        }
        // 480, 480, 30 reads as 08.00-16.00 with 7,5 hours of work.
        QCOMPARE(a->satirlar()[0]->bilgi()->text(), QStringLiteral("08.00-16.00 · 7,5 saat çalışma (30 dk mola)"));

        // A new shift goes to the end and every post needs one person on it.
        PencereBekleyici ekle([](QWidget* p) {
            // The modal window is the shift editor. Times are typed as text in "HH.MM" form.
            auto* v = qobject_cast<VardiyaPenceresi*>(p);
            QVERIFY(v);
            QCOMPARE(v->windowTitle(), QStringLiteral("Vardiya ekle"));
            v->adAlani()->setText(QStringLiteral("Ara"));
            v->kisaAlani()->setText(QStringLiteral("Ar"));
            v->baslangicAlani()->setText(QStringLiteral("12.00"));
            v->bitisAlani()->setText(QStringLiteral("18.00"));
            v->kaydetDugmesi()->click();
        });
        // "Ekle" opens the editor modally. The waiter fills it in and saves from inside that loop.
        w.tikla(a->ekleDugmesi());
        QVERIFY(ekle.acildi);
        QCOMPARE(w.t().vardiyalar().size(), std::size_t{4});
        // A copy of the new shift, since later edits and deletes change the list it came from.
        const Vardiya ara = w.t().vardiyalar().back();
        QCOMPARE(ara.ad, std::string("Ara"));
        QCOMPARE(a->satirlar().size(), 4);

        // Edited in place; the editor leaves it unchanged when cancelled.
        PencereBekleyici duzenle([](QWidget* p) {
            auto* v = qobject_cast<VardiyaPenceresi*>(p);
            QCOMPARE(v->windowTitle(), QStringLiteral("Vardiyayı düzenle"));
            QCOMPARE(v->adAlani()->text(), QStringLiteral("Akşam"));
            // "Akşam" starts at 960, which is 16.00. Ending at 23.00 makes its length 1380 − 960 =
            // 420, and its id stays "aksam".
            v->bitisAlani()->setText(QStringLiteral("23.00"));
            v->kaydetDugmesi()->click();
        });
        w.tikla(a->satirlar()[1]->duzenleDugmesi());
        QVERIFY(duzenle.acildi);
        QCOMPARE(w.t().vardiyalar()[1].id, std::string("aksam"));
        QCOMPARE(w.t().vardiyalar()[1].sure, 420);
        // Cancelling the editor leaves the first shift equal to the layout's own.
        PencereBekleyici vazgec([](QWidget* p) { dugmeBul(p, QStringLiteral("Vazgeç"))->click(); });
        w.tikla(a->satirlar()[0]->duzenleDugmesi());
        QVERIFY(vazgec.acildi);
        QCOMPARE(w.t().vardiyalar()[0], hazirDuzen("3x8").vardiyalar[0]);

        // The posts see the new shift; a deleted shift leaves their needs.
        w.tikla(w.s.ileriDugmesi());
        // `value(0)` gives null rather than failing when there are no cards.
        NoktaKarti* kart = w.s.noktaAdimi()->kartlar().value(0);
        QVERIFY(kart);
        // The shift added in the editor starts with one person on the post.
        QCOMPARE(kart->kisiAyari(ara.id)->deger(), 1);
        w.tikla(w.s.geriDugmesi());
        // Index 2 is "Gece". The other shifts keep their order, with the added one last.
        w.tikla(a->satirlar()[2]->silDugmesi());  // "Gece"
        QCOMPARE(vardiyaKimlikleri(w.t().vardiyalar()), (std::vector<std::string>{"sabah", "aksam", ara.id}));
        w.tikla(w.s.ileriDugmesi());
        kart = w.s.noktaAdimi()->kartlar().value(0);
        QVERIFY(!kart->kisiAyari("gece"));
        // A copy of the draft. Deleting "Gece" also removed that shift's needs from the post.
        KurulumTaslagi kopya = w.s.taslak();
        QVERIFY(!kopya.noktalar()[0].ihtiyac.var("gece"));

        // The last shift cannot go, and "İleri" would not allow none.
        w.tikla(w.s.geriDugmesi());
        while (a->satirlar().size() > 1) w.tikla(a->satirlar()[0]->silDugmesi());
        // The last row has no delete button, and one shift is enough for "İleri".
        QVERIFY(!a->satirlar()[0]->silDugmesi());
        QVERIFY(w.s.ileriDugmesi()->isEnabled());
    }

    // The layout warning depends on the kind. 3x8 in production has none, 2x12 in production shows
    // the layout's own `uyari` text, and a security firm sees no warning for 2x12.
    void duzenUyarisiTureGore() {
        Sihirbaz w;
        w.s.isletmeAdimi()->adAlani()->setText(QStringLiteral("Yıldız"));
        w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::uretim));
        w.tikla(w.s.ileriDugmesi());
        VardiyaAdimi* a = w.s.vardiyaAdimi();
        // One card per ready layout. 3x8 is chosen by default.
        QCOMPARE(a->duzenKartlari().size(), static_cast<qsizetype>(hazirDuzenler().size()));
        QVERIFY(a->duzenKarti("3x8")->secili());
        QVERIFY(a->duzenUyarisi()->isHidden());
        w.tikla(a->duzenKarti("2x12"));
        QVERIFY(a->duzenUyarisi()->isVisible());
        QCOMPARE(a->duzenUyarisi()->metin(), QString::fromStdString(*hazirDuzen("2x12").uyari));
        // A security firm may work 12 hours: the warning goes when the kind is changed back there.
        w.tikla(w.s.geriDugmesi());
        w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::guvenlik));
        w.tikla(w.s.ileriDugmesi());
        QVERIFY(a->duzenKarti("2x12")->secili());
        QVERIFY(a->duzenUyarisi()->isHidden());
        // For a security firm 12/24 still shows a warning.
        w.tikla(a->duzenKarti("12/24"));
        QVERIFY(a->duzenUyarisi()->isVisible());
    }

    void noktaAdiBosKalamaz() {
        Sihirbaz w;
        w.s.isletmeAdimi()->adAlani()->setText(QStringLiteral("Ege"));
        w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::magaza));
        w.tikla(w.s.ileriDugmesi());
        // Two clicks pass the name and shift steps, which leaves the test on the post step.
        w.tikla(w.s.ileriDugmesi());
        NoktaAdimi* a = w.s.noktaAdimi();
        QCOMPARE(a->kartlar().size(), 1);
        // One post: it cannot be deleted.
        QVERIFY(a->kartlar()[0]->silDugmesi()->isHidden());
        // An empty name or one of only spaces turns "İleri" off. "Kasa" after the spaces gives a
        // name with letters, which turns it back on.
        QLineEdit* ad = a->kartlar()[0]->adAlani();
        ad->selectAll();
        QTest::keyClick(ad, Qt::Key_Delete);
        QVERIFY(!w.s.ileriDugmesi()->isEnabled());
        yaz(ad, QStringLiteral("   "));
        QVERIFY(!w.s.ileriDugmesi()->isEnabled());
        yaz(ad, QStringLiteral("Kasa"));
        QVERIFY(w.s.ileriDugmesi()->isEnabled());

        // A second post may be deleted again; its blank name blocked "İleri" only while it was there.
        w.tikla(a->ekleDugmesi());
        // The new card is named "Nokta 2". It takes the focus with its name selected.
        QCOMPARE(a->kartlar().size(), 2);
        QLineEdit* ikinci = a->kartlar()[1]->adAlani();
        QCOMPARE(ikinci->text(), QStringLiteral("Nokta 2"));
        QVERIFY(ikinci->hasFocus());
        QTest::keyClick(ikinci, Qt::Key_Backspace);  // the name was selected: typing replaces it
        QVERIFY(!w.s.ileriDugmesi()->isEnabled());
        // Deleting the blank second card turns "İleri" back on.
        w.tikla(a->kartlar()[1]->silDugmesi());
        QCOMPARE(a->kartlar().size(), 1);
        QVERIFY(w.s.ileriDugmesi()->isEnabled());
    }

    // The keyboard and mouse walks share the same rows.
    void klavyeyleHerDuzen_data() { duzenSatirlari(); }

    void klavyeyleHerDuzen() {
        QFETCH(std::string, duzen);
        QFETCH(IsletmeTuru, tur);
        Sihirbaz w;
        QVERIFY(w.s.isletmeAdimi()->adAlani()->hasFocus());
        yaz(odak(), QStringLiteral("Yıldız Güvenlik"));
        // From the name, Tab reaches the kind cards in order; Space chooses, Enter goes on.
        for (int i = 0; i <= siraOf(tur); ++i) tus(Qt::Key_Tab);
        // The first Tab leaves the name field for the first card, so the kind at index i takes i +
        // 1 Tabs.
        QCOMPARE(odak(), static_cast<QWidget*>(w.s.isletmeAdimi()->turKarti(tur)));
        // Space chooses the focused card; Return then moves to step 1.
        tus(Qt::Key_Space);
        QCOMPARE(w.t().tur, std::optional(tur));
        tus(Qt::Key_Return);
        QCOMPARE(w.s.adim(), 1);

        // The chosen layout has the focus; the others follow it in order.
        QCOMPARE(odak(), static_cast<QWidget*>(w.s.vardiyaAdimi()->duzenKarti("3x8")));
        // The number of Tabs is the layout's index in `hazirDuzenler()`, counted from the focused
        // default card.
        for (int i = 0; i < duzenSirasi(duzen); ++i) tus(Qt::Key_Tab);
        QCOMPARE(odak(), static_cast<QWidget*>(w.s.vardiyaAdimi()->duzenKarti(duzen)));
        tus(Qt::Key_Space);
        QCOMPARE(w.t().duzen().id, duzen);
        tus(Qt::Key_Return);
        QCOMPARE(w.s.adim(), 2);
        // The post step focuses the first post's name. Return there moves to the staff step.
        QCOMPARE(odak(), static_cast<QWidget*>(w.s.noktaAdimi()->kartlar()[0]->adAlani()));
        tus(Qt::Key_Return);
        QCOMPARE(w.s.adim(), 3);

        // Names typed line by line; Tab leaves the list for "Geri", then the last button.
        QCOMPARE(odak(), static_cast<QWidget*>(w.s.personelAdimi()->alan()));
        // Return in the list starts a new line instead of moving on, so each name is on its own
        // line.
        yaz(odak(), QStringLiteral("Ali Kaya"));
        tus(Qt::Key_Return);
        yaz(odak(), QStringLiteral("Ayşe Demir"));
        // On the last step "İleri" reads "Kurulumu bitir".
        QCOMPARE(w.s.ileriDugmesi()->text(), QStringLiteral("Kurulumu bitir"));
        tus(Qt::Key_Tab);
        QCOMPARE(odak(), static_cast<QWidget*>(w.s.geriDugmesi()));
        tus(Qt::Key_Tab);
        QCOMPARE(odak(), static_cast<QWidget*>(w.s.ileriDugmesi()));
        tus(Qt::Key_Return);

        // Finishing accepts the dialog, and `sonuc` holds the workplace it built.
        QCOMPARE(w.s.result(), int(QDialog::Accepted));
        QVERIFY(w.s.sonuc());
        const Isletme& is = *w.s.sonuc();
        QCOMPARE(is.ad, std::string("Yıldız Güvenlik"));
        duzendenKuruldu(is, duzen, tur);
        QCOMPARE(is.personel.size(), std::size_t{2});
        QCOMPARE(is.personel[0].ad, std::string("Ali Kaya"));
        QCOMPARE(is.personel[1].ad, std::string("Ayşe Demir"));
    }

    void fareyleHerDuzen_data() { duzenSatirlari(); }

    void fareyleHerDuzen() {
        QFETCH(std::string, duzen);
        QFETCH(IsletmeTuru, tur);
        Sihirbaz w;
        w.tikla(w.s.isletmeAdimi()->adAlani());
        // The surrounding spaces are trimmed from the name, as the compare below shows.
        yaz(w.s.isletmeAdimi()->adAlani(), QStringLiteral("  Ege Tekstil "));
        w.tikla(w.s.isletmeAdimi()->turKarti(tur));
        w.tikla(w.s.ileriDugmesi());
        // A click on the words of a card chooses the card.
        QLabel* yazi = w.s.vardiyaAdimi()->duzenKarti(duzen)->findChild<QLabel*>();
        w.tikla(yazi);
        QVERIFY(w.s.vardiyaAdimi()->duzenKarti(duzen)->secili());
        QCOMPARE(w.t().duzen().id, duzen);
        w.tikla(w.s.ileriDugmesi());
        // Two clicks pass the layout and post steps.
        w.tikla(w.s.ileriDugmesi());
        w.tikla(w.s.personelAdimi()->alan());
        yaz(w.s.personelAdimi()->alan(), QStringLiteral("Veli Çelik"));
        w.tikla(w.s.ileriDugmesi());
        QVERIFY(w.s.sonuc());
        QCOMPARE(w.s.sonuc()->ad, std::string("Ege Tekstil"));
        duzendenKuruldu(*w.s.sonuc(), duzen, tur);
        QCOMPARE(w.s.sonuc()->personel.size(), std::size_t{1});
    }

    void geriIleriGirilenleriKorur() {
        Sihirbaz w;
        yaz(w.s.isletmeAdimi()->adAlani(), QStringLiteral("Ege Tekstil"));
        w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::turizm));
        w.tikla(w.s.ileriDugmesi());
        w.tikla(w.s.vardiyaAdimi()->duzenKarti("2x12"));
        w.tikla(w.s.ileriDugmesi());
        NoktaAdimi* n = w.s.noktaAdimi();
        // `selectAll` first, so the typed name replaces the old one.
        n->kartlar()[0]->adAlani()->selectAll();
        yaz(n->kartlar()[0]->adAlani(), QStringLiteral("Resepsiyon"));
        w.tikla(n->ekleDugmesi());
        // The second post goes from one to two people on "gece", and its days become weekdays 0 to
        // 4.
        w.tikla(n->kartlar()[1]->kisiAyari("gece")->artir());
        w.tikla(n->kartlar()[1]->gunSecici()->haftaIci());
        w.tikla(w.s.ileriDugmesi());
        yaz(w.s.personelAdimi()->alan(), QStringLiteral("Ali Kaya"));

        // Back to the start, one step at a time, as the step bar shows.
        for (int adim = 2; adim >= 0; --adim) {
            // Each "Geri" moves down one step. The step bar marks the current name bold and the
            // step before it done. On step 0 there is no earlier step, so `adim == 0` passes the
            // check.
            w.tikla(w.s.geriDugmesi());
            QCOMPARE(w.s.adim(), adim);
            QCOMPARE(w.s.adimCubugu()->adim(), adim);
            QCOMPARE(w.s.adimYazisi()->text(), QStringLiteral("%1 / 4").arg(adim + 1));
            QCOMPARE(w.s.adimCubugu()->ad(adim)->font().bold(), true);
            QVERIFY(w.s.adimCubugu()->bitti(adim - 1) || adim == 0);
        }
        QVERIFY(w.s.geriDugmesi()->isHidden());
        // Going forward again, every value entered earlier is still there.
        QCOMPARE(w.s.isletmeAdimi()->adAlani()->text(), QStringLiteral("Ege Tekstil"));
        QVERIFY(w.s.isletmeAdimi()->turKarti(IsletmeTuru::turizm)->secili());
        w.tikla(w.s.ileriDugmesi());
        QVERIFY(w.s.vardiyaAdimi()->duzenKarti("2x12")->secili());
        QCOMPARE(w.s.vardiyaAdimi()->satirlar().size(), 2);
        w.tikla(w.s.ileriDugmesi());
        QCOMPARE(n->kartlar().size(), 2);
        QCOMPARE(n->kartlar()[0]->adAlani()->text(), QStringLiteral("Resepsiyon"));
        QCOMPARE(n->kartlar()[1]->kisiAyari("gece")->deger(), 2);
        w.tikla(w.s.ileriDugmesi());
        QCOMPARE(w.s.personelAdimi()->alan()->toPlainText(), QStringLiteral("Ali Kaya"));
        QCOMPARE(w.s.ileriDugmesi()->text(), QStringLiteral("Kurulumu bitir"));
        w.tikla(w.s.ileriDugmesi());

        // The finished workplace holds every value that went through the back-and-forth.
        const Isletme& is = *w.s.sonuc();
        QCOMPARE(is.tur, IsletmeTuru::turizm);
        QCOMPARE(is.duzen, std::string("2x12"));
        QCOMPARE(is.noktalar.size(), std::size_t{2});
        QCOMPARE(is.noktalar[0].ad, std::string("Resepsiyon"));
        QCOMPARE(is.noktalar[1].ad, std::string("Nokta 2"));
        QCOMPARE(is.noktalar[1].kisi("gece"), 2);
        QCOMPARE(is.noktalar[1].gunler, GunKumesi::listeden({0, 1, 2, 3, 4}));
        QCOMPARE(is.personel.size(), std::size_t{1});
    }

    void yapistirilanListe() {
        Sihirbaz w;
        w.s.isletmeAdimi()->adAlani()->setText(QStringLiteral("Huzur Evi"));
        w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::saglik));
        w.tikla(w.s.ileriDugmesi());
        w.tikla(w.s.ileriDugmesi());
        w.tikla(w.s.noktaAdimi()->ekleDugmesi());
        yaz(w.s.noktaAdimi()->kartlar()[1]->adAlani(), QStringLiteral("Mutfak"));  // over the selected name
        w.tikla(w.s.ileriDugmesi());

        PersonelAdimi* p = w.s.personelAdimi();
        // The empty list's placeholder has three lines.
        QCOMPARE(p->alan()->placeholderText().split('\n').size(), 3);
        QCOMPARE(onizlemeSatirlari(p->onizleme()), QStringList{QStringLiteral("Henüz kimse yazılmadı.")});
        // With no one written yet, the estimate asks for seven people. The comment further down
        // explains the seven.
        QCOMPARE(p->tahmin()->ozet().baslik, QStringLiteral("7 kişi daha gerekiyor"));
        // The height before the paste, so the list can be seen to grow.
        const int bos = p->alan()->height();

        // As copied from a spreadsheet: a header row, row numbers, identity numbers, a post column.
        QApplication::clipboard()->setText(
            QStringLiteral("Sıra No\tSicil\tAdı\tSoyadı\tT.C. Kimlik No\tTelefon\tBölüm\n"
                           "1\t1001\tAli\tKaya\t12345678901\t0532 111 22 33\tMutfak\n"
                           "2\t1002\tAyşe\tDemir\t12345678902\t\t\n"
                           "3\t1003\tVeli\tÇelik\t12345678903\t0533 444 55 66\tGenel\n"
                           "4\t1004\tZeynep\tAk\t\t\t\n5\t1005\tCan\tEr\t\t\t\n6\t1006\tEce\tSu\t\t\t\n"
                           "7\t1007\tNur\tTaş\t\t\t\n8\t1008\tOya\tGül\t\t\t\n"));
        // The click gives the list focus, and Ctrl+V pastes the clipboard into it.
        w.tikla(p->alan());
        tus(Qt::Key_V, Qt::ControlModifier);
        // The header row is dropped and the first and last name columns are joined. The number
        // column becomes the staff number, and the preview shows a note for each column taken or
        // left out.
        QCOMPARE(onizlemeSatirlari(p->onizleme()),
                 (QStringList{QStringLiteral("8 kişi eklenecek"), "Ali Kaya · 1001", "Ayşe Demir · 1002",
                              "Veli Çelik · 1003", "Zeynep Ak · 1004", "Can Er · 1005", "Ece Su · 1006",
                              "Nur Taş · 1007", "Oya Gül · 1008", "Sıra numarası sütunu alınmadı.",
                              "Kimlik numaraları alınmadı (programa gerekmez).",
                              "Numara sütunu sicil numarası olarak alındı.", "Ad ve soyad sütunları birleştirildi.",
                              "Telefon numaraları alındı.",
                              "Nokta sütunu alındı: her kişi yalnızca kendi noktasında çalışabilir olarak "
                              "eklenir."}));
        // Two posts with three shifts need 7 people at least; 8 are there now.
        QCOMPARE(p->tahmin()->ozet().baslik, QStringLiteral("8 kişi yeterli görünüyor"));
        // With eight lines the list is taller than when empty.
        QVERIFY(p->alan()->height() > bos);

        w.tikla(w.s.ileriDugmesi());
        const Isletme& is = *w.s.sonuc();
        QCOMPARE(is.personel.size(), std::size_t{8});
        QCOMPARE(is.personel[0].ad, std::string("Ali Kaya"));
        QCOMPARE(is.personel[0].sicil, std::string("1001"));
        QCOMPARE(is.personel[0].telefon, std::string("0532 111 22 33"));
        // A post column value that matches a post's name limits the person to that post. "Mutfak"
        // matches the second post, "Genel" the first, and an empty value gives no limit.
        QCOMPARE(is.personel[0].noktalar, std::vector<std::string>{is.noktalar[1].id});
        QCOMPARE(is.personel[2].noktalar, std::vector<std::string>{is.noktalar[0].id});
        QVERIFY(is.personel[1].noktalar.empty());
        QCOMPARE(is.personel[7].sicil, std::string("1008"));
        // Every person has an identifier of their own.
        std::set<std::string> kimlikler;
        // The set drops duplicates, so equal sizes mean no two people share an id.
        for (const Personel& k : is.personel) kimlikler.insert(k.id);
        QCOMPARE(kimlikler.size(), is.personel.size());
    }

    void bosListeyleKisisizKurulur() {
        Sihirbaz w;
        w.s.isletmeAdimi()->adAlani()->setText(QStringLiteral("Ege"));
        w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::diger));
        for (int i = 0; i < 3; ++i) w.tikla(w.s.ileriDugmesi());
        // Lines of only spaces count as no one: the preview stays empty and "İleri" still works.
        w.s.personelAdimi()->alan()->setPlainText(QStringLiteral("  \n \n"));
        QCOMPARE(w.s.personelAdimi()->onizleme()->baslik()->text(), QStringLiteral("Henüz kimse yazılmadı."));
        QVERIFY(w.s.ileriDugmesi()->isEnabled());
        w.tikla(w.s.ileriDugmesi());
        QVERIFY(w.s.sonuc());
        QVERIFY(w.s.sonuc()->personel.empty());
        QCOMPARE(w.s.sonuc()->tur, IsletmeTuru::diger);
    }

    // A blank name, or one of only spaces, on the first step closes without a question. A name, or
    // a later step, asks first.
    void cikmak_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("adim");
        QTest::addColumn<bool>("soru");
        QTest::newRow("boş") << "" << 0 << false;
        QTest::newRow("boşluk") << "   " << 0 << false;
        QTest::newRow("ad yazılmış") << "Ege" << 0 << true;
        QTest::newRow("ileride") << "Ege" << 2 << true;
    }

    void cikmak() {
        QFETCH(QString, ad);
        QFETCH(int, adim);
        QFETCH(bool, soru);
        // Every way of closing asks the same when something was entered.
        const std::function<void(KurulumSihirbazi&)> yollar[] = {
            [](KurulumSihirbazi& s) { s.kapatDugmesi()->click(); },
            [](KurulumSihirbazi& s) { QTest::keyClick(&s, Qt::Key_Escape); },
            [](KurulumSihirbazi& s) { s.close(); },
        };
        // Each closing way gets a fresh wizard. A kind is chosen in every row, yet the blank rows
        // close without asking, so a kind alone does not count as entered.
        for (const auto& kapat : yollar) {
            Sihirbaz w;
            w.s.isletmeAdimi()->adAlani()->setText(ad);
            w.tikla(w.s.isletmeAdimi()->turKarti(IsletmeTuru::uretim));
            for (int i = 0; i < adim; ++i) w.tikla(w.s.ileriDugmesi());
            QCOMPARE(w.s.adim(), adim);
            if (soru) {
                // "Vazgeç" stays; "Çık" leaves with nothing.
                QString baslik, metin;
                // "Vazgeç" keeps the wizard open, and the same way of closing is then tried again
                // with "Çık".
                PencereBekleyici vazgec([&](QWidget* p) {
                    baslik = p->windowTitle();
                    // The question's label texts are joined with '|' so one `contains` can search
                    // them.
                    metin = p->findChildren<QLabel*>().isEmpty() ? QString() : etiketYazilari(p).join('|');
                    dugmeBul(p, QStringLiteral("Vazgeç"))->click();
                });
                kapat(w.s);
                QVERIFY(vazgec.acildi);
                QCOMPARE(baslik, QStringLiteral("Kurulumdan çıkılsın mı?"));
                QVERIFY(metin.contains(QStringLiteral("Girdiğiniz bilgiler kaydedilmeyecek.")));
                QVERIFY(w.s.isVisible());
                PencereBekleyici cik([](QWidget* p) { dugmeBul(p, QStringLiteral("Çık"))->click(); });
                kapat(w.s);
                QVERIFY(cik.acildi);
            } else {
                // If a question opened by mistake, it is closed so the test does not hang, and
                // `acildi` then fails the check.
                PencereBekleyici yok([](QWidget* p) { p->close(); });
                kapat(w.s);
                // `processEvents` gives the waiter's timer a chance to fire before the check.
                QCoreApplication::processEvents();
                QVERIFY(!yok.acildi);
            }
            // However it was left, the wizard is hidden, rejected and has no result.
            QVERIFY(!w.s.isVisible());
            QCOMPARE(w.s.result(), int(QDialog::Rejected));
            QVERIFY(!w.s.sonuc());
        }
    }

    void yarimBirakilincaHicbirSeyEklenmez() {
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        KarsilamaSayfasi* k = ekran.baslangicSayfasi()->karsilama();
        QVERIFY(k->kurDugmesi()->isVisible());
        bool soruldu = false;
        // A waiter acts on whichever modal window is visible first. This one is made inside the
        // wizard's callback, after the wizard is open, so it catches the question rather than the
        // wizard. The `unique_ptr` keeps it alive after the callback returns.
        std::unique_ptr<PencereBekleyici> soru;
        PencereBekleyici sihirbaz([&](QWidget* p) {
            auto* s = qobject_cast<KurulumSihirbazi*>(p);
            QVERIFY(s);
            // Over the main window, as large as it.
            QCOMPARE(s->size(), ekran.window()->size());
            s->isletmeAdimi()->adAlani()->setText(QStringLiteral("Ege Tekstil"));
            s->isletmeAdimi()->turKarti(IsletmeTuru::uretim)->click();
            // `ileri()` is called directly; two calls reach step 2.
            s->ileri();
            s->ileri();
            QCOMPARE(s->adim(), 2);
            soru = std::make_unique<PencereBekleyici>([&](QWidget* q) {
                soruldu = true;
                dugmeBul(q, QStringLiteral("Çık"))->click();
            });
            // The close button opens the question in a nested modal loop, where the inner waiter
            // clicks "Çık".
            s->kapatDugmesi()->click();
        });
        k->kurDugmesi()->click();
        QVERIFY(sihirbaz.acildi);
        QVERIFY(soruldu);
        // Nothing was added to the application or the store, no workplace is current, and the
        // welcome page is still shown.
        QVERIFY(o.uygulama->isletmeler().empty());
        QVERIFY(!o.uygulama->durum());
        QVERIFY(o.depo->isletmeler().empty());
        QCOMPARE(ekran.baslangicSayfasi()->currentWidget(), static_cast<QWidget*>(k));
    }

    void karsilamadanDagitilmisIlkAya() {
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        // The date of the distribution's month comes from the schedule page's clock.
        const Saat eski = std::exchange(cizelgeBugun(), o.saat.saat());
        const auto geriKoy = qScopeGuard([&] { cizelgeBugun() = eski; });

        PencereBekleyici sihirbaz([&](QWidget* p) {
            auto* s = qobject_cast<KurulumSihirbazi*>(p);
            QVERIFY(s);
            s->isletmeAdimi()->adAlani()->setText(QStringLiteral("Yıldız Güvenlik"));
            s->isletmeAdimi()->turKarti(IsletmeTuru::guvenlik)->click();
            // Three calls reach the staff step with the default layout.
            s->ileri();
            s->ileri();
            s->ileri();
            QStringList adlar;
            for (int i = 1; i <= 10; ++i) adlar << QStringLiteral("Kişi %1").arg(i);
            // Ten names, one per line.
            s->personelAdimi()->alan()->setPlainText(adlar.join('\n'));
            s->ileriDugmesi()->click();
        });
        ekran.baslangicSayfasi()->karsilama()->kurDugmesi()->click();
        QVERIFY(sihirbaz.acildi);

        // Added, saved, selected, and the summary shows it.
        QCOMPARE(o.uygulama->isletmeler().size(), std::size_t{1});
        QVERIFY(o.uygulama->durum());
        const Isletme& is = o.durum().isletme();
        QCOMPARE(is.ad, std::string("Yıldız Güvenlik"));
        QCOMPARE(is.personel.size(), std::size_t{10});
        // The new workplace is saved, not `gecici`, and the store holds it.
        QVERIFY(!o.durum().gecici());
        QCOMPARE(o.depo->isletmeler().size(), std::size_t{1});
        QCOMPARE(ekran.bolum(), Bolum::baslangic);
        OzetSayfasi* ozet = ekran.baslangicSayfasi()->ozet();
        QVERIFY(ozet);
        // The start section now shows the summary page instead of the welcome page.
        QCOMPARE(ekran.baslangicSayfasi()->currentWidget(), static_cast<QWidget*>(ozet));

        // "Ayı dağıt" on the summary distributes the first month.
        // Today is the 10th: the month is filled from today on.
        QCOMPARE(ozet->cizelgeDugmesi()->text(), QStringLiteral("Ayı dağıt"));
        // The question asks which day to start from. "Bugünden" fills the month from the clock's
        // day on.
        PencereBekleyici bugunden([](QWidget* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("Hangi günden başlasın?"));
            dugmeBul(p, QStringLiteral("Bugünden"))->click();
        });
        ozet->cizelgeDugmesi()->click();
        QCOMPARE(ekran.bolum(), Bolum::cizelge);
        // Polls while processing events, for up to 30000 ms, until the month is filled.
        QTRY_VERIFY_WITH_TIMEOUT(ayDagitildi(o.durum().isletme(), "2025-03"), 30000);
        QVERIFY(bugunden.acildi);
    }
};

// `QTEST_MAIN` runs the slots; the `.moc` include serves the `Q_OBJECT` class in this file.
QTEST_MAIN(KurulumSihirbaziTesti)
#include "kurulum_sihirbazi_test.moc"
