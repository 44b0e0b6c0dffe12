// The month actions of the schedule page, end to end on a sample workplace with a fixed
// clock: distribute (first time, again, from today), copy, fix, undo.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "bilesenler/mesaj_cubugu.h"
#include "ekranlar/cizelge/cizelge_bilgi_satiri.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_ust_cubugu.h"
#include "ekranlar/cizelge/uyari_paneli.h"
#include "motor/cizelge.h"
#include "motor/surum.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"
#include "veri/ornek.h"

namespace {

// What a modal question showed. While it lives, the next modal window is answered; a
// question that was never asked stops watching when it goes.
struct Soru {
    QString baslik;
    QStringList yazilar;
    QStringList kimlikler;  // object names of the widgets in it
    // Set only inside the timer callback once a modal window was found; if it stays false, no
    // modal window opened while this Soru lived, which is how the tests prove that nothing was
    // asked.
    bool soruldu = false;
    // Held as a QPointer so the destructor can delete the timer even if it is already gone; the
    // timer has no parent, so this destructor is its only owner, and deleting it ends the polling
    // of a question that was never asked.
    QPointer<QTimer> zaman;
    ~Soru() { delete zaman.data(); }
};

// Answers the next modal window by pressing the button with that object name (or text);
// an empty name closes it without an answer.
std::shared_ptr<Soru> cevapla(const QString& dugme) {
    // The caller gets the only strong reference; the callback below captures just a weak_ptr, so
    // dropping the returned pointer destroys the Soru and, through its destructor, the timer.
    auto soru = std::make_shared<Soru>();
    auto* zaman = new QTimer;
    soru->zaman = zaman;
    // Polls every 5 ms; a modal dialog runs its own event loop, so the timer keeps firing while
    // the code under test is blocked waiting for the answer.
    zaman->setInterval(5);
    std::weak_ptr<Soru> zayif = soru;
    // The timer is also the connection's context object, so the connection goes away when the
    // timer is deleted.
    QObject::connect(zaman, &QTimer::timeout, zaman, [zaman, zayif, dugme] {
        QWidget* m = QApplication::activeModalWidget();
        auto soru = zayif.lock();
        // No modal window yet, or the Soru is gone: return without stopping, so polling goes on
        // until a window actually appears.
        if (!m || !soru) return;
        // Stopped before the window is read and answered, so one Soru answers at most one modal
        // window, even if the click opens another.
        zaman->stop();
        soru->soruldu = true;
        soru->baslik = m->windowTitle();
        // findChildren searches recursively, so labels nested in layouts or inner widgets are
        // collected too, in the order Qt returns them.
        for (QLabel* l : m->findChildren<QLabel*>()) soru->yazilar << l->text();
        for (QWidget* w : m->findChildren<QWidget*>())
            if (!w->objectName().isEmpty()) soru->kimlikler << w->objectName();
        // Matches by object name or by visible text; when several buttons match, the last one
        // found is kept, and an empty name matches nothing.
        QPushButton* basilacak = nullptr;
        for (QPushButton* d : m->findChildren<QPushButton*>())
            if (!dugme.isEmpty() && (d->objectName() == dugme || d->text() == dugme)) basilacak = d;
        // click() runs the button's handler directly inside this callback; with no match the
        // window is closed, which stands for leaving the question without an answer.
        if (basilacak) basilacak->click();
        else m->close();
    });
    // Started at once, so tests call cevapla before the action that opens the window; the timer is
    // then already running when the dialog blocks.
    zaman->start();
    return soru;
}

// The memory store, whose version saving can be made to fail.
class Depom : public Depo {
public:
    // When true, surumKaydet throws before the inner store is reached, so no version is written;
    // every other call still reaches ic_ unchanged.
    bool surumBozuk = false;
    // Each override forwards to the in-memory store ic_; only surumKaydet adds behaviour.
    void kaydet(const Isletme& isletme) override { ic_.kaydet(isletme); }
    std::vector<CizelgeSurumu> surumler(std::string_view isletmeId, std::string_view ay) override {
        return ic_.surumler(isletmeId, ay);
    }
    std::vector<CizelgeSurumu> surumKaydet(std::string_view isletmeId, const CizelgeSurumu& surum,
                                           const SurumKorumasi& koru = {}) override {
        // The exception text ends up in the debug line one test expects: "Yeniden dağıtmadan önce
        // saklanamadı: disk dolu".
        if (surumBozuk) throw std::runtime_error("disk dolu");
        return ic_.surumKaydet(isletmeId, surum, koru);
    }
    void surumSil(std::string_view isletmeId, std::string_view ay, std::string_view surumId) override {
        ic_.surumSil(isletmeId, ay, surumId);
    }

private:
    BellekDeposu ic_;
};

// A sample workplace in a window with the schedule page, "today" fixed.
struct Ortam {
    // Hand-set clock fixed at 10:00 on the given day; the same clock goes to both the state and
    // the page, so they agree on what today is.
    ElleSaat saat;
    // Declared before durum, so it is destroyed after the state that holds it by reference.
    Depom depo;
    std::shared_ptr<Isletme> isletme;
    std::unique_ptr<IsletmeDurumu> durum;
    std::unique_ptr<QWidget> pencere;
    QPointer<CizelgeSayfasi> sayfa;

    // With ay empty, the selected month is whatever IsletmeDurumu chooses; the tests expect
    // 2026-04 when today is 25 March and 2026-03 when today is 15 March.
    Ortam(const Tarih& bugun, std::optional<std::string> ay, Isletme (*ornek)(TarihSaat) = ornekFabrika)
        : saat(tarihSaatYap(bugun, 10, 0)) {
        isletme = std::make_shared<Isletme>(ornek(saat.simdi()));
        durum = std::make_unique<IsletmeDurumu>(isletme, depo, true, saat.saat());
        if (ay) durum->setSeciliAy(*ay);
        pencere = std::make_unique<QWidget>();
        pencere->resize(1400, 860);
        auto* duzen = new QVBoxLayout(pencere.get());
        // The page is a child of pencere; when the window is destroyed the QPointer sayfa becomes
        // null.
        sayfa = new CizelgeSayfasi(*durum, pencere.get(), saat.saat());
        duzen->addWidget(sayfa);
        // Shown so that isVisible checks on the page's buttons mean something, and so that work
        // waiting for the page to be shown can start.
        pencere->show();
    }
    ~Ortam() {
        // The window goes first, then the global pool is drained and pending events are delivered;
        // all of this happens while durum and depo are still alive, since members are destroyed
        // only after this body.
        pencere.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    // Returns a pointer into isletme->cizelgeler, or null when the month has no entry; any later
    // change to the map can make the pointer stale.
    const Cizelge* cizelge(const std::string& ay) const {
        const auto it = isletme->cizelgeler.find(ay);
        return it == isletme->cizelgeler.end() ? nullptr : &it->second;
    }
    int gorev(const std::string& ay) const {
        const Cizelge* c = cizelge(ay);
        if (!c) return 0;
        // Counts the entries of atamalar whose v is non-empty; a month with no entry and a month
        // with no such entries both give 0, which the undo checks depend on.
        return static_cast<int>(std::count_if(c->atamalar.begin(), c->atamalar.end(), [](const Atama& a) { return !a.v.empty(); }));
    }
    QString bildirim() const {
        // Reads the notice bar currently shown for the page; with none shown the result is an
        // empty string, so an equality check against a message then fails.
        MesajCubugu* c = MesajCubugu::gorunen(sayfa);
        return c ? c->metin() : QString();
    }
    bool geriAlVar() const {
        MesajCubugu* c = MesajCubugu::gorunen(sayfa);
        // True only when a notice is visible and its action button is labelled exactly "Geri al".
        return c && c->eylem() && c->eylem()->text() == QStringLiteral("Geri al");
    }
    // Starts the distribution and waits for its result.
    bool dagit() {
        sayfa->dagit();
        // qWaitFor keeps processing events, so the background result can reach the page; it
        // returns false if the page is still distributing after 30 s.
        return QTest::qWaitFor([this] { return !sayfa->dagitiliyor(); }, 30000);
    }
};

// Keeps the entries whose g is not after son, compared as text; with zero-padded "YYYY-MM-DD"
// values "2026-03-09" sorts before "2026-03-15", so the order matches the calendar. A null
// schedule gives an empty list.
std::vector<Atama> gunlerinden(const Cizelge* c, const std::string& son) {
    std::vector<Atama> l;
    if (c)
        for (const Atama& a : c->atamalar)
            if (a.g <= son) l.push_back(a);
    return l;
}

}  // namespace

class CizelgeIslemleriTesti : public QObject {
    Q_OBJECT
private slots:
    // Drains the pool after every test, so a worker started in one test cannot finish during the
    // next.
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    void ilkDagitimSormadanBaslarVeTekGeriAlmaylaDoner() {
        // A later month: nothing to ask, nothing kept.
        Ortam o(Tarih{2026, 3, 25}, std::nullopt);
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2026-04"));
        const std::int64_t once = o.durum->degisiklikNo();
        // Any modal window would just be closed; soruldu staying false then shows that the first
        // distribution of a later month asks nothing.
        auto soru = cevapla(QString());
        QVERIFY(o.dagit());
        QVERIFY(!soru->soruldu);
        const int gorev = o.gorev("2026-04");
        QVERIFY(gorev > 0);
        // The whole distribution is a single step in degisiklikNo, so one undo can take it all
        // back.
        QCOMPARE(o.durum->degisiklikNo(), once + 1);  // one change
        // The distribution time comes from the fixed clock, so it equals saat.simdi() exactly.
        QCOMPARE(o.cizelge("2026-04")->dagitim, o.saat.simdi());
        QCOMPARE(o.bildirim(), QStringLiteral("Nisan 2026 dağıtıldı: %1 görev.").arg(gorev));
        // The month had no duty: no version is kept before it.
        QVERIFY(o.depo.surumler(o.isletme->id, "2026-04").empty());

        // "Geri al" of the notice takes the whole distribution back.
        QVERIFY(o.geriAlVar());
        // Presses the notice's action button directly, not through durum, so the page's own undo
        // path is the one tested.
        MesajCubugu::gorunen(o.sayfa)->eylem()->click();
        QCOMPARE(o.gorev("2026-04"), 0);
        QVERIFY(!o.durum->geriAlinabilir());
        // The page read the model again.
        QCOMPARE(o.sayfa->ust()->dagitDugmesi()->text(), QStringLiteral("Ayı dağıt"));
        QVERIFY(o.sayfa->ust()->altYazi()->text().endsWith(QStringLiteral("henüz dağıtılmadı")));
    }

    void surumSaklanamazsaDagitimYineUygulanir() {
        Ortam o(Tarih{2026, 3, 25}, std::nullopt);
        QVERIFY(o.dagit());
        // A copy taken before the failing run, compared after undo.
        const std::vector<Atama> onceki = o.cizelge("2026-04")->atamalar;
        o.depo.surumBozuk = true;
        // Besides hiding the debug line, ignoreMessage makes the test fail if that line is never
        // logged, so the failure must really be reported.
        QTest::ignoreMessage(QtDebugMsg, "Yeniden dağıtmadan önce saklanamadı: disk dolu");
        // A second distribution of an already distributed month asks; the button named
        // "yeniden-bastan" is pressed.
        auto soru = cevapla(QStringLiteral("yeniden-bastan"));
        QVERIFY(o.dagit());
        QVERIFY(soru->soruldu);
        const QString metin = o.bildirim();
        QVERIFY2(metin.startsWith(QStringLiteral("Nisan 2026 dağıtıldı")), qPrintable(metin));
        QVERIFY2(metin.endsWith(QStringLiteral(" Önceki hâl sürümlerde saklanamadı; beğenmezseniz \"Geri al\" ile "
                                               "dönün.")),
                 qPrintable(metin));
        // "Geri al" still brings the old month back.
        QVERIFY(o.durum->geriAl());
        // Even with no saved version, the undo step alone restores the first result.
        QVERIFY(ayniHal(o.cizelge("2026-04")->atamalar, onceki));
    }

    void yenidenDagitimCalisilmisGunleriKorurVeSurumSaklar() {
        Ortam o(Tarih{2026, 3, 15}, std::nullopt);
        QCOMPARE(o.sayfa->ay(), QStringLiteral("2026-03"));
        // On 15 March the first distribution asks which day to start from; "ay-basindan" starts
        // from the month's first day.
        auto ilk = cevapla(QStringLiteral("ay-basindan"));
        QVERIFY(o.dagit());
        QVERIFY(ilk->soruldu);
        QCOMPARE(ilk->baslik, QStringLiteral("Hangi günden başlasın?"));
        QVERIFY(ilk->yazilar.join('\n').contains(QStringLiteral("Bugün 15 Mart. Geçmiş günler (1-14 Mart)")));
        QVERIFY(o.cizelge("2026-03"));
        // Everything up to and including today, 15 March, is treated as worked and must survive a
        // redistribution.
        const std::vector<Atama> isliGunler = gunlerinden(o.cizelge("2026-03"), "2026-03-15");
        QVERIFY(!isliGunler.empty());
        const std::vector<Atama> onceki = o.cizelge("2026-03")->atamalar;

        // From scratch, and still today and before stay as they were.
        auto ikinci = cevapla(QStringLiteral("yeniden-bastan"));
        QVERIFY(o.dagit());
        QVERIFY(ikinci->soruldu);
        QCOMPARE(ikinci->baslik, QStringLiteral("Mart 2026 yeniden dağıtılsın mı?"));
        QVERIFY(ikinci->yazilar.contains(
            QStringLiteral("Bugün ve önceki günler (1-15 Mart) olduğu gibi kalır; 16 Mart ve sonrası yeniden dağıtılır.")));
        // The month is the current one, so the past-month warning widget must not be in the
        // dialog.
        QVERIFY(!ikinci->kimlikler.contains(QStringLiteral("gecmis-ay-uyarisi")));
        QVERIFY(ayniHal(gunlerinden(o.cizelge("2026-03"), "2026-03-15"), isliGunler));

        // The state before it is kept as an automatic version.
        const auto surumler = o.depo.surumler(o.isletme->id, "2026-03");
        // Exactly one version is kept, named for the redistribution and marked automatic, holding
        // the schedule as it was before.
        QCOMPARE(surumler.size(), std::size_t(1));
        QCOMPARE(surumler.front().ad, std::string("Yeniden dağıtmadan önce"));
        QVERIFY(surumler.front().otomatik);
        QVERIFY(ayniHal(surumler.front().cizelge.atamalar, onceki));

        // The notice tells how much changed; one undo gives the old month back.
        const auto farklar = kutuDegisiklikleri(onceki, o.cizelge("2026-03")->atamalar);
        const QString metin = o.bildirim();
        QVERIFY2(metin.startsWith(QStringLiteral("Mart 2026 dağıtıldı")), qPrintable(metin));
        if (farklar.empty()) {
            QVERIFY(metin.endsWith(QStringLiteral(" Hiçbir görev değişmedi.")));
        } else {
            std::set<std::string> kisiler;
            for (const auto& f : farklar) kisiler.insert(f.personel);
            QVERIFY2(metin.contains(QStringLiteral(" %1 kişinin %2 günü değişti (kimler olduğu: Sürümler > \"Kimin "
                                                   "değiştiğini göster\").")
                                        .arg(kisiler.size())
                                        .arg(farklar.size())),
                     qPrintable(metin));
        }
        // One undo takes back the whole redistribution, independently of the saved version.
        QVERIFY(o.durum->geriAl());
        QVERIFY(ayniHal(o.cizelge("2026-03")->atamalar, onceki));
    }

    void bugundenBaslayanIlkDagitimGecmisGunlereDokunmaz() {
        Ortam o(Tarih{2026, 3, 15}, std::nullopt);
        // A duty written by hand on the 3rd: the month still counts as not distributed.
        const Personel& p = o.isletme->personel.front();
        const Nokta& n = o.isletme->noktalar.front();
        const Vardiya& v = o.isletme->vardiyalar.front();
        // Replaces the whole March schedule with this single entry, made by hand through degistir
        // rather than by a distribution.
        o.durum->degistir([&](Isletme& i) { i.cizelgeler["2026-03"] = Cizelge{"2026-03", {Atama{"2026-03-03", n.id, v.id, p.id, true}}, {}}; });
        // "bugunden" starts the distribution on today, 15 March.
        auto soru = cevapla(QStringLiteral("bugunden"));
        QVERIFY(o.dagit());
        QVERIFY(soru->soruldu);
        const auto once = gunlerinden(o.cizelge("2026-03"), "2026-03-14");
        // Up to the 14th only the hand-made entry exists: nothing was added or removed before
        // today.
        QCOMPARE(once.size(), std::size_t(1));
        QCOMPARE(once.front(), (Atama{"2026-03-03", n.id, v.id, p.id, true}));
        // More than one entry means duties were added from today on.
        QVERIFY(o.gorev("2026-03") > 1);
    }

    // Each case has its own scope, so its Ortam, and with it the window and the pool drain, is
    // finished before the next begins.
    void sorulanlarVeVazgecmeler() {
        {
            // The 1st: nothing asked.
            Ortam o(Tarih{2026, 3, 1}, std::nullopt);
            auto soru = cevapla(QString());
            QVERIFY(o.dagit());
            QVERIFY(!soru->soruldu);
            QVERIFY(o.gorev("2026-03") > 0);
        }
        {
            // "Vazgeç" changes nothing.
            Ortam o(Tarih{2026, 3, 15}, std::nullopt);
            const std::int64_t no = o.durum->degisiklikNo();
            auto soru = cevapla(QStringLiteral("Vazgeç"));
            // Called directly, not through Ortam::dagit, because after "Vazgeç" the page must
            // already have stopped distributing when the call returns.
            o.sayfa->dagit();
            QVERIFY(soru->soruldu);
            QVERIFY(!o.sayfa->dagitiliyor());
            QCOMPARE(o.durum->degisiklikNo(), no);
        }
        {
            // The last day of this month: nothing left to distribute again.
            Ortam o(Tarih{2026, 3, 31}, std::string("2026-03"));
            auto basindan = cevapla(QStringLiteral("ay-basindan"));
            QVERIFY(o.dagit());
            const std::int64_t no = o.durum->degisiklikNo();
            auto soru = cevapla(QString());
            o.sayfa->dagit();
            // A short wait gives a modal window time to appear, since the timer polls every 5 ms;
            // soruldu still false means none opened.
            QTest::qWait(50);
            QVERIFY(!soru->soruldu);
            QCOMPARE(o.bildirim(), QStringLiteral("Ayın son günündesiniz; bu ayda yeniden dağıtılacak gün kalmadı."));
            QCOMPARE(o.durum->degisiklikNo(), no);
        }
        {
            // A past month: the warning box, no day kept, and "Vazgeç" leaves it.
            Ortam o(Tarih{2026, 3, 15}, std::string("2026-02"));
            // No answer is armed here, so this first distribution of the past month relies on no
            // modal window opening.
            QVERIFY(o.dagit());
            const std::int64_t no = o.durum->degisiklikNo();
            auto soru = cevapla(QStringLiteral("Vazgeç"));
            o.sayfa->dagit();
            QVERIFY(soru->soruldu);
            // In a past month the dialog carries the widget named "gecmis-ay-uyarisi", which the
            // current-month case above must not have.
            QVERIFY(soru->kimlikler.contains(QStringLiteral("gecmis-ay-uyarisi")));
            QVERIFY(soru->yazilar.contains(QStringLiteral("Bu ay zaten dağıtılmış.")));
            QVERIFY(soru->yazilar.contains(QStringLiteral("Şubat 2026 geçti. Yeniden dağıtırsanız çalışılmış günler "
                                                          "değişir; asılan çizelge ve puantaj gerçekte olanı göstermez.")));
            QCOMPARE(o.durum->degisiklikNo(), no);
        }
    }

    void eksikBilgiyleDagitilmaz() {
        Ortam o(Tarih{2026, 3, 25}, std::nullopt);
        o.durum->degistir([](Isletme& i) {
            // The comma operator clears both the staffing needs and the weekend setting of each
            // point in one statement.
            for (Nokta& n : i.noktalar) n.ihtiyac = {}, n.haftaSonu.reset();
        });
        const std::int64_t no = o.durum->degisiklikNo();
        o.sayfa->dagit();
        // The distribution is refused before any background work starts, so the page is not busy
        // afterwards.
        QVERIFY(!o.sayfa->dagitiliyor());
        QCOMPARE(o.bildirim(), QStringLiteral("Önce Noktalar bölümünde her vardiyada kaç kişi gerektiğini girin."));
        o.durum->degistir([](Isletme& i) {
            for (Personel& p : i.personel) {
                // Everyone is marked as having left; with needs also gone, the test expects the
                // staff message, so the staff check is reported before the needs check.
                p.ayrildi = true;
                p.ayrilis = "2026-03-01";
            }
        });
        o.sayfa->dagit();
        QCOMPARE(o.bildirim(), QStringLiteral("Önce personel ekleyin."));
        // Only the staff edit counts: the needs edit happened before no was read and neither
        // refused distribution adds a step.
        QCOMPARE(o.durum->degisiklikNo(), no + 1);
    }

    void kopyalanacakAyYoksaHicbirSeyDegismez() {
        Ortam o(Tarih{2026, 3, 15}, std::string("2026-04"));
        // March is not distributed, so no copy is offered; kopyala() is still called directly to
        // check how it handles that case.
        QVERIFY(!o.sayfa->bilgiSatiri()->kopyalaDugmesi()->isVisible());
        const std::int64_t no = o.durum->degisiklikNo();
        o.sayfa->kopyala();
        // The copy runs as background work: the page is busy and its distribute button is disabled
        // and relabelled while it runs.
        QVERIFY(o.sayfa->dagitiliyor());
        QVERIFY(!o.sayfa->ust()->dagitDugmesi()->isEnabled());
        QCOMPARE(o.sayfa->ust()->dagitDugmesi()->text(), QStringLiteral("Dağıtılıyor…"));
        QVERIFY(QTest::qWaitFor([&] { return !o.sayfa->dagitiliyor(); }, 30000));
        QCOMPARE(o.bildirim(), QStringLiteral("Geçen ay dağıtılmamış; kopyalanacak çizelge yok."));
        QVERIFY(!o.geriAlVar());
        // A failed copy adds no change and no undo action, and April gets no schedule entry at
        // all.
        QCOMPARE(o.durum->degisiklikNo(), no);
        QVERIFY(!o.cizelge("2026-04"));
    }

    void gecenAydanKopyalamaTekDegisiklik() {
        Ortam o(Tarih{2026, 3, 15}, std::nullopt);
        auto basindan = cevapla(QStringLiteral("ay-basindan"));
        QVERIFY(o.dagit());
        // Changing the page's month also changes the selected month in durum.
        o.sayfa->setAy(QStringLiteral("2026-04"));
        QCOMPARE(o.durum->seciliAy(), std::optional<std::string>("2026-04"));
        QPushButton* kopyala = o.sayfa->bilgiSatiri()->kopyalaDugmesi();
        // March is now distributed, so copying into April is offered; the window is shown, so
        // isVisible reflects the button's own state.
        QVERIFY(kopyala->isVisible());
        const std::int64_t no = o.durum->degisiklikNo();
        kopyala->click();
        QVERIFY(QTest::qWaitFor([&] { return !o.sayfa->dagitiliyor(); }, 30000));
        // The copy is one change, undone below by a single geriAl.
        QCOMPARE(o.durum->degisiklikNo(), no + 1);
        QVERIFY(o.gorev("2026-04") > 0);
        const QString metin = o.bildirim();
        QVERIFY2(metin.startsWith(QStringLiteral("Nisan 2026 geçen aya göre hazırlandı. Aynı kalan görev: %")),
                 qPrintable(metin));
        QVERIFY(o.geriAlVar());
        // No version before a copy.
        QVERIFY(o.depo.surumler(o.isletme->id, "2026-04").empty());
        // Copied: the offer is gone.
        QVERIFY(!kopyala->isVisible());
        QVERIFY(o.durum->geriAl());
        QCOMPARE(o.gorev("2026-04"), 0);
    }

    void sorunlariDuzeltmeYarindanBaslar() {
        Ortam o(Tarih{2026, 3, 15}, std::nullopt);
        auto basindan = cevapla(QStringLiteral("ay-basindan"));
        QVERIFY(o.dagit());
        // Fixing starts the day after the fixed today: 15 March gives 2026-03-16.
        QCOMPARE(o.sayfa->duzeltmeBasi(), std::optional<std::string>("2026-03-16"));
        // Someone with duties on both sides of today goes on sick leave over them.
        std::string kisi;
        // Looks for someone with duties between 10 and 22 March on both sides of today, so the
        // leave below overlaps both worked days and days still to be fixed.
        for (const Personel& p : o.isletme->personel) {
            int once = 0, sonra = 0;
            for (const Atama& a : o.cizelge("2026-03")->atamalar)
                if (a.p == p.id && !a.v.empty() && a.g >= "2026-03-10" && a.g <= "2026-03-22")
                    ++(a.g <= "2026-03-15" ? once : sonra);
            if (once > 0 && sonra > 0) {
                kisi = p.id;
                break;
            }
        }
        QVERIFY(!kisi.empty());
        o.durum->degistir([&](Isletme& i) {
            // A sick-leave record over 10 to 22 March for that person, added as one change before
            // the fix.
            i.izinler.push_back(Izin{"iz1", kisi, "2026-03-10", "2026-03-22", IzinTuru::rapor, ""});
        });
        const auto kisininGorevleri = [&](const std::string& ilk, const std::string& son) {
            int n = 0;
            for (const Atama& a : o.cizelge("2026-03")->atamalar)
                if (a.p == kisi && !a.v.empty() && a.g >= ilk && a.g <= son) ++n;
            return n;
        };
        const int onceki = kisininGorevleri("2026-03-10", "2026-03-15");
        const int sonraki = kisininGorevleri("2026-03-16", "2026-03-22");
        // The warnings computed for the month must contain something fixable from the 16th on, or
        // the fix button would have nothing to do.
        QVERIFY(duzeltilebilir(o.sayfa->ayHesabi()->uyarilar, o.sayfa->duzeltmeBasi()));
        QVERIFY(o.sayfa->panel()->duzeltDugmesi());
        QVERIFY(!o.sayfa->panel()->duzeltDugmesi()->isHidden());

        const std::int64_t no = o.durum->degisiklikNo();
        auto soru = cevapla(QStringLiteral("duzelt-evet"));
        o.sayfa->panel()->duzeltDugmesi()->click();
        QVERIFY(soru->soruldu);
        QCOMPARE(soru->baslik, QStringLiteral("Sorunlar düzeltilsin mi?"));
        // The question names the limit: nothing before 16 March is touched.
        QVERIFY(soru->yazilar.join(' ').contains(QStringLiteral(" 16 Mart öncesine dokunulmaz.")));
        QCOMPARE(o.durum->degisiklikNo(), no + 1);
        QCOMPARE(kisininGorevleri("2026-03-10", "2026-03-15"), onceki);  // days worked stay
        // Every duty of the person from the 16th to the 22nd is removed, while the 10th to the
        // 15th stay as counted before.
        QCOMPARE(kisininGorevleri("2026-03-16", "2026-03-22"), 0);
        const QString metin = o.bildirim();
        // Accepts either the exact count of this person's removed duties at the start, or any
        // count, since the fix may also remove other people's duties.
        QVERIFY2(metin.startsWith(QStringLiteral("%1 görev kaldırıldı.").arg(sonraki)) ||
                     metin.contains(QStringLiteral(" görev kaldırıldı.")),
                 qPrintable(metin));
        QVERIFY(o.geriAlVar());
        // The duties before tomorrow still break the leave: they stay marked for the user.
        const auto& uyarilar = o.sayfa->ayHesabi()->uyarilar;
        // The duties kept before the 16th still clash with the leave, so an "izinli" warning for
        // the person remains, listing only days up to the 15th.
        QVERIFY(std::any_of(uyarilar.begin(), uyarilar.end(), [&](const Uyari& u) {
            return u.tur == "izinli" && u.personel == kisi &&
                   std::all_of(u.gunler.begin(), u.gunler.end(), [](const std::string& g) { return g <= "2026-03-15"; });
        }));
        QVERIFY(o.durum->geriAl());
        QCOMPARE(kisininGorevleri("2026-03-16", "2026-03-22"), sonraki);

        // Nothing to fix: an information notice, no undo step.
        o.durum->degistir([](Isletme& i) { i.izinler.clear(); });
        const std::int64_t no2 = o.durum->degisiklikNo();
        auto evet = cevapla(QStringLiteral("duzelt-evet"));
        o.sayfa->sorunlariDuzelt();
        // With the leave cleared, nothing is fixable: no change, no undo action, only an
        // information notice.
        QCOMPARE(o.durum->degisiklikNo(), no2);
        QVERIFY(!o.geriAlVar());
        QVERIFY(o.bildirim().startsWith(QStringLiteral("Programın düzeltebileceği bir şey bulunamadı")));

        // More people wanted than there are: what stays short is counted from tomorrow on.
        o.durum->degistir([](Isletme& i) { i.noktalar.front().ihtiyac.koy(i.vardiyalar.front().id, 60); });
        auto yine = cevapla(QStringLiteral("duzelt-evet"));
        o.sayfa->sorunlariDuzelt();
        int kalan = 0;
        for (const Uyari& u : o.sayfa->ayHesabi()->uyarilar)
            if (u.kesin && std::any_of(u.gunler.begin(), u.gunler.end(), [](const std::string& g) { return g >= "2026-03-16"; }))
                ++kalan;
        QVERIFY(kalan > 0);
        QVERIFY2(o.bildirim().endsWith(QStringLiteral("%1 sorun kaldı; kimse uygun değilse ya da elle düzeltilmesi "
                                                      "gerekiyorsa panelde görünür.")
                                           .arg(kalan)),
                 qPrintable(o.bildirim()));
    }

    void kapanmisSayfaninSonucuBirakilir() {
        Ortam o(Tarih{2026, 3, 25}, std::nullopt);
        const std::int64_t no = o.durum->degisiklikNo();
        o.sayfa->dagit();
        QVERIFY(o.sayfa->dagitiliyor());
        // The window and page are destroyed while the worker runs; durum and depo stay alive, so a
        // result that was still applied would show up below.
        o.pencere.reset();  // the page closes while the worker runs
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        // The result of the closed page was dropped: no change and no April duties.
        QCOMPARE(o.durum->degisiklikNo(), no);
        QCOMPARE(o.gorev("2026-04"), 0);
    }

    void baslangictanHemenDagit() {
        // Built by hand rather than with Ortam, so hemenDagit can be called before the window is
        // shown.
        ElleSaat saat(tarihSaatYap(Tarih{2026, 3, 25}, 10, 0));
        BellekDeposu depo;
        auto is = std::make_shared<Isletme>(ornekFabrika(saat.simdi()));
        IsletmeDurumu durum(is, depo, true, saat.saat());
        QWidget pencere;
        auto* duzen = new QVBoxLayout(&pencere);
        auto* sayfa = new CizelgeSayfasi(durum, &pencere, saat.saat());
        duzen->addWidget(sayfa);
        int basladi = 0;
        // The callback counts how many times the immediate distribution started.
        sayfa->hemenDagit([&] { ++basladi; });
        QTest::qWait(20);
        // Nothing starts while the page is hidden, even after events were processed for 20 ms.
        QCOMPARE(basladi, 0);  // not before it is shown
        pencere.show();
        // Once shown, the callback runs exactly once and the distribution completes.
        QVERIFY(QTest::qWaitFor([&] { return basladi == 1 && !sayfa->dagitiliyor(); }, 30000));
        QVERIFY(ayDagitildi(*is, "2026-04"));
        // The pool is drained before the locals are destroyed; pencere is destroyed before durum
        // and depo because it is declared after them.
        QThreadPool::globalInstance()->waitForDone();
    }
};

// QTEST_MAIN creates the QApplication these widget tests need and runs each private slot, calling
// cleanup after every one.
QTEST_MAIN(CizelgeIslemleriTesti)
#include "cizelge_islemleri_test.moc"
