// What a screen reader finds: every control of the main screen, of each page and of each
// window that can take the focus tells its name.

#include <QtTest>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/lisanslar.h"
#include "bilesenler/ortak.h"
#include "bilesenler/tarih_secici.h"
#include "ekranlar/baslangic/bugun_karti.h"
#include "ekranlar/cizelge/bos_yer_penceresi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sorulari.h"
#include "ekranlar/cizelge/hucre_menusu.h"
#include "ekranlar/cizelge/uydur_penceresi.h"
#include "ekranlar/cizelge/yerine_penceresi.h"
#include "ekranlar/ciktilar/ilerleme_penceresi.h"
#include "ekranlar/izinler/izin_penceresi.h"
#include "ekranlar/kabuk/alt_cubuk.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/kabuk/isletme_bilgileri.h"
#include "ekranlar/kabuk/ornek_secimi.h"
#include "ekranlar/surumler/ad_penceresi.h"
#include "ekranlar/surumler/degisenler_penceresi.h"
#include "ekranlar/surumler/surumler_penceresi.h"
#include "ekranlar/yardim/yardim_penceresi.h"
#include "motor/dagitim.h"
#include "tests/ekranlar/erisim_ortami.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

// This is the month that Ortam distributes and selects, and the key used to look it up in
// cizelgeler.
constexpr const char* ay = "2025-03";

// A sample workplace with March distributed, open in the main screen.
struct Ortam {
    KabukOrtami o;
    std::unique_ptr<AnaEkran> ekran;

    // The constructor registers the pages, distributes the sample, stores the result and selects
    // the month. The screen is built only after all of that, so it opens on the distributed month.
    Ortam() {
        sayfalariKaydet();
        Isletme is = ornekIsletme(o.saat.simdi());
        DagitimSonucu d = ayiDagit(is, ay);
        // The month is stamped on the schedule so that it agrees with its key in cizelgeler.
        d.cizelge.ay = ay;
        is.cizelgeler.insert_or_assign(ay, d.cizelge);
        o.uygulama->geciciEkle(std::move(is));
        o.durum().setSeciliAy(ay);
        ekran = std::make_unique<AnaEkran>(*o.uygulama, o.saat.saat());
        ekran->resize(1300, 800);
        ekran->show();
    }
    IsletmeDurumu& durum() { return o.durum(); }
    const Isletme& is() { return o.durum().isletme(); }
    // Returns the first assignment that has a shift, or an empty Atama if there is none. The
    // windows below are opened on it.
    Atama ilkGorev() {
        for (const Atama& a : is().cizelgeler.at(ay).atamalar)
            if (!a.v.empty()) return a;
        return {};
    }
};

// Opens a modal window through `ac`, and reports the unnamed controls of the first modal
// window that shows; the window is then left with Escape (or closed).
QStringList modalAdsizlar(const std::function<void()>& ac, bool* acildi) {
    QStringList adsiz;
    PencereBekleyici b([&](QWidget* p) {
        adsiz = adsizDenetimler(p);
        // A window with no focusable control is also reported as a failure, so an empty window
        // cannot pass unchecked.
        if (adsiz.isEmpty() && odaklanabilirSayisi(p) == 0) adsiz << QStringLiteral("hiçbir denetim bulunamadı");
        // Dialogs are rejected and other windows closed, so that the call which opened the window
        // returns.
        if (auto* d = qobject_cast<QDialog*>(p)) d->reject();
        else p->close();
    });
    ac();
    *acildi = b.acildi;
    return adsiz;
}

// Each unnamed control on a line of its own: a failure message is cut short.
void adsizYok(const QStringList& hatalar) {
    // Every unnamed control is printed in full, because the failure message itself gives only the
    // count and the first one.
    for (const QString& h : hatalar) qWarning().noquote() << h;
    QVERIFY2(hatalar.isEmpty(), qPrintable(QStringLiteral("%1 adsız denetim; ilki: %2").arg(hatalar.size()).arg(hatalar.value(0))));
}

// This checks windows that are shown without a modal loop. Processing events after show() lets
// layout and visibility settle first.
QStringList gosterilenAdsizlar(QWidget* w) {
    w->show();
    QCoreApplication::processEvents();
    QStringList adsiz = adsizDenetimler(w);
    if (adsiz.isEmpty() && odaklanabilirSayisi(w) == 0) adsiz << QStringLiteral("hiçbir denetim bulunamadı");
    return adsiz;
}

}  // namespace

class ErisilebilirlikTesti : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // An open popup, such as the cell menu, is closed before the top-level windows.
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    }

    void karsilamaEkrani() {
        sayfalariKaydet();
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        // Requiring more than five focusable controls keeps an empty or unbuilt screen from
        // passing.
        QVERIFY(odaklanabilirSayisi(&ekran) > 5);
        adsizYok(adsizDenetimler(&ekran));
    }

    // Each section's page, in a wide and in a narrow window (the bottom bar's buttons then
    // show icons only).
    void sayfalar_data() {
        QTest::addColumn<int>("genislik");
        QTest::newRow("geniş") << 1300;
        QTest::newRow("dar") << 1000;
    }
    void sayfalar() {
        QFETCH(int, genislik);
        Ortam t;
        t.ekran->resize(genislik, 800);
        QStringList hatalar;
        for (Bolum b : bolumler) {
            // Sections with no page record are skipped, except the start section.
            if (b != Bolum::baslangic && !sayfaKaydi(b)) continue;
            t.ekran->bolumeGit(b);
            QCoreApplication::processEvents();
            QVERIFY(t.ekran->bolum() == b);
            QVERIFY(odaklanabilirSayisi(t.ekran.get()) > 5);
            // Failures from every section are gathered, so one run reports them all.
            for (const QString& s : adsizDenetimler(t.ekran.get())) hatalar << bolumEtiketi(b) + QStringLiteral(": ") + s;
        }
        adsizYok(hatalar);
    }

    void pencereler() {
        Ortam t;
        QWidget* b = t.ekran.get();
        const Atama gorev = t.ilkGorev();
        const Tarih bugun = tarihKismi(t.o.saat.simdi());
        struct Durum {
            const char* ad;
            std::function<void()> ac;
        };
        // Each entry opens one modal window on the sample workplace.
        const std::vector<Durum> modaller = {
            {"İşletme bilgileri", [&] { isletmeBilgileriPenceresi(b, t.durum()); }},
            {"Örnek seçimi", [&] { ornekSec(b); }},
            {"Yedekler", [&] { ekranKancalari().yedeklerPenceresi(b, *t.o.uygulama); }},
            {"Yardım", [&] { ekranKancalari().yardimPenceresi(b, *t.o.uygulama); }},
            {"Lisanslar", [&] {
                 // The program registers its fonts' licences at start; the window lists them.
                 lisansEkle({QStringLiteral("Deneme"), QStringLiteral(":/yok")});
                 // A test licence is added so that the licence list is not empty.
                 lisanslarPenceresi(b);
             }},
            {"Kurulum", [&] { if (ekranKancalari().kurulumSihirbazi) ekranKancalari().kurulumSihirbazi(b); }},
            {"Sürümler", [&] { surumlerPenceresi(b, t.durum(), ay, t.o.saat.saat()); }},
            {"Sürüm adı", [&] { adSor(b, QStringLiteral("Deneme")); }},
            {"Boş yerler", [&] { bosYerPenceresi(b, t.durum(), QString::fromStdString(gorev.g)); }},
            {"Yerine kim", [&] { yerineKimPenceresi(b, t.durum(), gorev); }},
            {"İzin", [&] { izinPenceresi(b, t.is(), IzinAcilisi{gorev.g, std::nullopt, gorev.p}, bugun); }},
            {"Vardiya", [&] { vardiyaPenceresi(b, t.is().vardiyalar, t.is().tur); }},
            {"Tarih", [&] { tarihSec(b, QStringLiteral("Tarih"), bugun, bugun, gunEkle(bugun, 60)); }},
            {"Onay", [&] { onayIste(b, QStringLiteral("Silinsin mi?"), QStringLiteral("Sil"), QStringLiteral("Metin")); }},
            {"Hangi gün", [&] { hangiGundenSor(b, bugun); }},
            {"Yeniden dağıt", [&] { yenidenDagitilsinMi(b, ay, std::nullopt, false); }},
            {"Düzelt", [&] { duzeltilsinMi(b, "2025-03-12"); }},
            {"Uydur", [&] { uydurmaSor(b, {gorev}, t.is(), QStringLiteral("Deneme"), bugun); }},
            {"Değişenler", [&] { degisenlerPenceresi(b, t.is(), {}, t.is().cizelgeler.at(ay).atamalar, QStringLiteral("Sürüm")); }},
        };
        QStringList hatalar;
        for (const Durum& d : modaller) {
            bool acildi = false;
            const QStringList adsiz = modalAdsizlar(d.ac, &acildi);
            // The setup wizard hook may be empty, so Kurulum not opening is not counted as a
            // failure.
            if (!acildi && QString::fromUtf8(d.ad) != QStringLiteral("Kurulum")) hatalar << QStringLiteral("%1: açılmadı").arg(QString::fromUtf8(d.ad));
            for (const QString& s : adsiz) hatalar << QStringLiteral("%1: %2").arg(QString::fromUtf8(d.ad), s);
        }

        // Windows that are shown without waiting.
        const Vardiya& v = *t.is().vardiya(gorev.v);
        std::vector<Atama> gunun;
        // The today list gets every assignment on the same day and shift as the first task.
        for (const Atama& a : t.is().cizelgeler.at(ay).atamalar)
            if (a.g == gorev.g && a.v == gorev.v) gunun.push_back(a);
        BugunListesi liste(t.is(), v, gunun, true, b);
        for (const QString& s : gosterilenAdsizlar(&liste)) hatalar << QStringLiteral("Bugün listesi: ") + s;
        IlerlemePenceresi ilerleme(b, QStringLiteral("Hazırlanıyor"));
        for (const QString& s : gosterilenAdsizlar(&ilerleme)) hatalar << QStringLiteral("İlerleme: ") + s;
        // The menu is parented to the screen, which frees it. Here it is only closed.
        auto* menu = new HucreMenusu(hucreMenusuIcerigi(t.is(), *t.is().kisi(gorev.p), gorev.g), b);
        menu->ac(b->mapToGlobal(QPoint(200, 200)), true);
        for (const QString& s : gosterilenAdsizlar(menu)) hatalar << QStringLiteral("Hücre menüsü: ") + s;
        menu->close();
        adsizYok(hatalar);
    }
};

QTEST_MAIN(ErisilebilirlikTesti)
#include "erisilebilirlik_test.moc"
