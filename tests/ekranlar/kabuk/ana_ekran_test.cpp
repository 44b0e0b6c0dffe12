// The main screen: sections without a workplace, the narrow bottom bar, the undo keys,
// the save state, the workplace flows of the menu and the quit question.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "bilesenler/tema.h"
#include "ekranlar/kabuk/alt_cubuk.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/baslangic/baslangic_sayfasi.h"
#include "ekranlar/kabuk/belvan_uygulamasi.h"
#include "ekranlar/kabuk/gecici_seridi.h"
#include "ekranlar/kabuk/isletme_bilgileri.h"
#include "ekranlar/baslangic/karsilama_sayfasi.h"
#include "ekranlar/baslangic/ozet_sayfasi.h"
#include "ekranlar/kabuk/yan_menu.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

QStringList menuYazilari(QMenu* menu) {
    QStringList s;
    for (QAction* a : menu->actions()) s << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return s;
}

// A stand-in page, so a section's row and its opening can be tested.
void denemeSayfasiKaydet(Bolum bolum) {
    sayfaKaydet(bolum, {[bolum](const SayfaBaglami&, QWidget* ebeveyn) {
                            auto* l = new QLabel(bolumEtiketi(bolum), ebeveyn);
                            l->setObjectName(QStringLiteral("deneme-sayfasi"));
                            return static_cast<QWidget*>(l);
                        },
                        {}});
}

void yeniAdVer(IsletmeDurumu& durum, const std::string& ad) {
    durum.degistir([ad](Isletme& i) { i.ad = ad; });
}

}  // namespace

class AnaEkranTesti : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        sayfaKaydet(Bolum::personel, {});
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    }

    // Without a workplace, a section's row stays visible but faded, and clicking it only shows a
    // message. Once a workplace is added, the same row opens its page.
    void isletmeYokkenBolumlerAcilmaz() {
        denemeSayfasiKaydet(Bolum::personel);
        // A section whose page this build would not have.
        sayfalariKaydet();
        // This dereference relies on sayfalariKaydet having registered izinler, since sayfaKaydi
        // returns a null pointer for a section with no record.
        const SayfaKaydi izinler = *sayfaKaydi(Bolum::izinler);
        sayfaKaydet(Bolum::izinler, {});
        const auto geriKoy = qScopeGuard([&] { sayfaKaydet(Bolum::izinler, izinler); });
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        // The window is resized and shown because isVisible() is false for every child of a hidden
        // window. Without this, the row checks below could not tell shown rows from hidden ones.
        ekran.resize(1300, 800);
        ekran.show();
        BolumSatiri* satir = ekran.yanMenu()->satir(Bolum::personel);
        QVERIFY(satir->isVisible());
        QVERIFY(satir->soluk());
        // Sections without a page are not offered at all.
        QVERIFY(!ekran.yanMenu()->satir(Bolum::izinler)->isVisible());

        // A faded row refuses to open. The section stays baslangic, the stacked widget still shows
        // the start page, and no page is built for personel.
        satir->click();
        QCOMPARE(gorunenMesaj(&ekran), QStringLiteral("Önce işletmenizi kurun."));
        QCOMPARE(ekran.bolum(), Bolum::baslangic);
        QCOMPARE(ekran.findChild<QStackedWidget*>(QStringLiteral("sayfalar"))->currentWidget(),
                 static_cast<QWidget*>(ekran.baslangicSayfasi()));
        QVERIFY(ekran.sayfa(Bolum::personel) == nullptr);

        // With a workplace the same row opens its page.
        o.uygulama->ekle(o.yeni());
        // Adding a workplace un-fades the very same row object, so the menu is not rebuilt for it.
        QVERIFY(!satir->soluk());
        satir->click();
        QCOMPARE(ekran.bolum(), Bolum::personel);
        QVERIFY(ekran.sayfa(Bolum::personel) != nullptr);
        QVERIFY(satir->secili());
    }

    // Switching to another workplace keeps the open section but builds a new page for it. The old
    // page is then deleted.
    void sayfalarIsletmeDegisinceYenidenKurulur() {
        denemeSayfasiKaydet(Bolum::personel);
        KabukOrtami o;
        o.uygulama->ekle(o.yeni("Bir"));
        o.uygulama->ekle(o.yeni("İki"));
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.bolumeGit(Bolum::personel);
        // A QPointer turns null when its object is destroyed, so it can watch the old page go
        // without being left dangling.
        QPointer<QWidget> onceki = ekran.sayfa(Bolum::personel);
        QVERIFY(onceki);
        // This picks the last workplace added, "İki".
        o.uygulama->sec(o.uygulama->isletmeler().back()->id);
        QCOMPARE(ekran.bolum(), Bolum::personel);
        QVERIFY(ekran.sayfa(Bolum::personel) != onceki.data());
        // The old page may be freed later from the event loop, so QTRY_VERIFY polls, processing
        // events until the pointer clears or the timeout ends.
        QTRY_VERIFY(onceki.isNull());
    }

    // The start page's "Ayı dağıt" button opens the schedule and asks it to distribute. Opening
    // the schedule from its menu row does not.
    void ayiDagitCizelgeyiAcipDagitir() {
        // A stand-in schedule page that records when it is asked to distribute.
        int istek = 0;
        bool gorunurdu = false;
        sayfalariKaydet();
        sayfaKaydet(Bolum::cizelge, {[](const SayfaBaglami&, QWidget* e) { return new QWidget(e); },
                                     [&](QWidget* s) {
                                         ++istek;
                                         gorunurdu = s->isVisible();
                                     }});
        KabukOrtami o;
        o.uygulama->ekle(o.yeni());
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        // The summary page exists here because a workplace was added before the screen was built.
        OzetSayfasi* ozet = ekran.baslangicSayfasi()->ozet();
        QVERIFY(ozet);
        QPushButton* dugme = ozet->cizelgeDugmesi();
        QVERIFY(dugme->isVisible());
        QCOMPARE(dugme->text(), QStringLiteral("Ayı dağıt"));
        QCOMPARE(dugme->property("tur").toString(), QStringLiteral("vurgu"));
        dugme->click();
        QCOMPARE(ekran.bolum(), Bolum::cizelge);
        // The request may reach the page only after events are processed, so the count is polled
        // rather than read at once.
        QTRY_COMPARE(istek, 1);
        // The page had to be shown before it was asked to distribute.
        QVERIFY(gorunurdu);
        // Opening the section by its row does not distribute.
        ekran.bolumeGit(Bolum::baslangic);
        ekran.yanMenu()->satir(Bolum::cizelge)->click();
        QCOMPARE(ekran.bolum(), Bolum::cizelge);
        // A short wait lets any queued request arrive, so that a late second call would still
        // raise the count and fail the check.
        QTest::qWait(20);
        QCOMPARE(istek, 1);
        sayfaKaydet(Bolum::cizelge, {});
    }

    // The widths straddle the narrow limit. 1239 is still narrow and 1240 is not, so the screen
    // counts as narrow only below 1240 pixels.
    void altCubukDarPenceredeSimgeGosterir_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("dar");
        QTest::newRow("1200") << 1200 << true;
        QTest::newRow("1239") << 1239 << true;
        QTest::newRow("1240") << 1240 << false;
        QTest::newRow("1360") << 1360 << false;
    }
    void altCubukDarPenceredeSimgeGosterir() {
        QFETCH(int, genislik);
        QFETCH(bool, dar);
        KabukOrtami o;
        o.uygulama->ekle(o.yeni());
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(genislik, 800);
        ekran.show();
        // Waiting for the window to be exposed lets layout settle before heights and visibility
        // are read.
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        AltCubuk* cubuk = ekran.altCubuk();
        // The bar keeps the same 52-pixel height at every width.
        QCOMPARE(cubuk->height(), 52);
        QCOMPARE(ekran.dar(), dar);
        // For example, width 1200 gives dar true and icon-only buttons, while 1360 gives text
        // beside each icon.
        const Qt::ToolButtonStyle beklenen = dar ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon;
        QCOMPARE(cubuk->geriAlDugmesi()->toolButtonStyle(), beklenen);
        QCOMPARE(cubuk->yineleDugmesi()->toolButtonStyle(), beklenen);
        QCOMPARE(cubuk->geriAlDugmesi()->toolTip(), QStringLiteral("Geri al (Ctrl+Z)"));
        QCOMPARE(cubuk->yineleDugmesi()->toolTip(), QStringLiteral("Yinele (Ctrl+Y)"));
        // The autosave note and the theme label are hidden when the window is narrow.
        QCOMPARE(cubuk->kendiligindenNotu()->isVisible(), !dar);
        QCOMPARE(cubuk->gorunumEtiketi()->isVisible(), !dar);
        TemaDugmesi* koyu = cubuk->temaAnahtari()->dugme(TemaModu::koyu);
        QCOMPARE(koyu->toolButtonStyle(), beklenen);
        // The theme buttons carry tooltips only when narrow, where their text is hidden. When
        // wide, the tooltip is an empty string.
        QCOMPARE(koyu->toolTip(), dar ? QStringLiteral("Görünüm: koyu") : QString());
        QCOMPARE(cubuk->temaAnahtari()->dugme(TemaModu::sistem)->toolTip(),
                 dar ? QStringLiteral("Görünüm: sistemle aynı") : QString());
        // Narrow buttons are no wider than their icons need.
        if (dar) QVERIFY(cubuk->geriAlDugmesi()->sizeHint().width() < 48);
    }

    // Ctrl+Z in a text field undoes the field's own typing. Anywhere else, Ctrl+Z, Ctrl+Shift+Z
    // and Ctrl+Y undo and redo the workplace's changes.
    void geriAlTuslariMetinAlanindaAlanaGider() {
        KabukOrtami o;
        o.uygulama->ekle(o.yeni("İlk ad"));
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        // A plain line edit on the screen stands in for any text field.
        auto* alan = new QLineEdit(&ekran);
        alan->move(400, 300);
        ekran.resize(1300, 800);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        // The window is made active so that its keyboard shortcuts receive the key presses sent
        // below.
        QApplication::setActiveWindow(&ekran);
        // This puts one change on the workplace's undo stack, from "İlk ad" to "İkinci ad".
        yeniAdVer(o.durum(), "İkinci ad");

        alan->setFocus();
        QTest::keyClicks(alan, QStringLiteral("abc"));
        QTest::keyClick(alan, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(alan->text() != QStringLiteral("abc"));  // the field undid its typing
        QCOMPARE(o.durum().isletme().ad, std::string("İkinci ad"));
        // No message means the workplace undo did not run as well.
        QVERIFY(gorunenMesaj(&ekran).isEmpty());

        // Outside a text field the same key undoes the workplace's change.
        ekran.yanMenu()->secici()->setFocus();
        QTest::keyClick(ekran.yanMenu()->secici(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(o.durum().isletme().ad, std::string("İlk ad"));
        QCOMPARE(gorunenMesaj(&ekran), QStringLiteral("Son değişiklik geri alındı."));

        QTest::keyClick(ekran.yanMenu()->secici(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(o.durum().isletme().ad, std::string("İkinci ad"));
        QCOMPARE(gorunenMesaj(&ekran), QStringLiteral("Geri alınan değişiklik yinelendi."));

        // Ctrl+Z and Ctrl+Y do the same undo and redo as the pair above.
        QTest::keyClick(ekran.yanMenu()->secici(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(o.durum().isletme().ad, std::string("İlk ad"));
        QTest::keyClick(ekran.yanMenu()->secici(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(o.durum().isletme().ad, std::string("İkinci ad"));

        // Plain Z is typing, not undo.
        QTest::keyClick(ekran.yanMenu()->secici(), Qt::Key_Z);
        QCOMPARE(o.durum().isletme().ad, std::string("İkinci ad"));

        // The bar's buttons follow the stacks.
        QVERIFY(ekran.altCubuk()->geriAlDugmesi()->isEnabled());
        QVERIFY(!ekran.altCubuk()->yineleDugmesi()->isEnabled());
    }

    // While a save is failing, "Kaydedilemedi" replaces the autosave note on the bar. Once a save
    // succeeds again, the note comes back.
    void kayitHatasiKendiligindenNotununYerineGecer() {
        KabukOrtami o;
        o.uygulama->ekle(o.yeni());
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        AltCubuk* cubuk = ekran.altCubuk();
        QVERIFY(cubuk->kendiligindenNotu()->isVisible());
        QVERIFY(!cubuk->kayitHatasi()->isVisible());

        // A folder where the file belongs makes the save fail.
        const auto dosya = std::filesystem::path(o.klasor.path().toStdString()) / "isletmeler" /
                           (o.durum().isletme().id + ".json");
        // The workplace's file is deleted and a directory is made at its path. The directory is
        // kept non-empty by the "engel" subfolder, so writing the file there fails.
        std::filesystem::remove(dosya);
        std::filesystem::create_directories(dosya / "engel");
        yeniAdVer(o.durum(), "Yeni");
        // kaydet is called directly so the test does not wait for a save to happen on its own.
        o.durum().kaydet();
        QVERIFY(o.durum().kayitHatasi().has_value());
        QVERIFY(cubuk->kayitHatasi()->isVisible());
        QCOMPARE(cubuk->kayitHatasi()->text(), QStringLiteral("Kaydedilemedi"));
        QVERIFY(!cubuk->kendiligindenNotu()->isVisible());

        // Removing the directory tree lets the next save succeed, which clears the error.
        std::filesystem::remove_all(dosya);
        yeniAdVer(o.durum(), "Yeniden");
        o.durum().kaydet();
        QVERIFY(!o.durum().kayitHatasi().has_value());
        QVERIFY(!cubuk->kayitHatasi()->isVisible());
        QVERIFY(cubuk->kendiligindenNotu()->isVisible());
    }

    // Each row gives the current type, the chosen type, whether the night shift is long, and the
    // start of the expected note. An empty start means no note is expected.
    void turNotlari_data() {
        QTest::addColumn<int>("simdiki");
        QTest::addColumn<int>("secilen");
        QTest::addColumn<bool>("uzunGece");
        QTest::addColumn<QString>("baslangic");
        const QString istisnaNotu = QStringLiteral("Bu türde kanun 12 saatlik");
        const QString geceNotu = QStringLiteral("Bu türde gece çalışması en çok 7,5 saat");
        using T = IsletmeTuru;
        // The row names show which moves give which note. Moving into an exception sector gives
        // the 12-hour note. Moving away gives the night note only when the night shift is long.
        // Moving between two exception sectors, or not moving, gives no note.
        QTest::newRow("to an exception sector") << int(T::uretim) << int(T::saglik) << false << istisnaNotu;
        QTest::newRow("between exception sectors") << int(T::guvenlik) << int(T::turizm) << true << QString();
        QTest::newRow("away, long night shift") << int(T::saglik) << int(T::magaza) << true << geceNotu;
        QTest::newRow("away, short night shift") << int(T::saglik) << int(T::magaza) << false << QString();
        QTest::newRow("unchanged") << int(T::saglik) << int(T::saglik) << true << QString();
    }
    void turNotlari() {
        QFETCH(int, simdiki);
        QFETCH(int, secilen);
        QFETCH(bool, uzunGece);
        QFETCH(QString, baslangic);
        Isletme i;
        i.tur = static_cast<IsletmeTuru>(simdiki);
        // 20.00-08.00 with a one-hour break: 660 worked minutes, mostly at night.
        Vardiya gece{"gece", "Gece", "G", 20 * 60, 12 * 60, 60};
        // The short case sets sure to 7 * 60 = 420 minutes, below the 7.5-hour (450-minute) night
        // limit the note names.
        if (!uzunGece) gece.sure = 7 * 60;
        i.vardiyalar.push_back(gece);
        const std::optional<QString> not_ = turDegisimNotu(i, static_cast<IsletmeTuru>(secilen));
        // A note must appear exactly when one is expected. Only its start is compared, and
        // QVERIFY2 prints the whole note if it differs.
        QCOMPARE(not_.has_value(), !baslangic.isEmpty());
        if (not_) QVERIFY2(not_->startsWith(baslangic), qPrintable(*not_));
    }

    // The info window disables saving while the name is empty or only whitespace, and it trims the
    // name it returns.
    void bilgiPenceresiBosAdlaKaydetmez() {
        Isletme i;
        i.ad = "Ege Tekstil";
        IsletmeBilgileriPenceresi p(i);
        QCOMPARE(p.width(), 520);
        QVERIFY(p.kaydetDugmesi()->isEnabled());
        // Spaces alone, or a mix of tab, space and newline, count as empty.
        p.adAlani()->setText(QStringLiteral("   "));
        QVERIFY(!p.kaydetDugmesi()->isEnabled());
        p.adAlani()->setText(QStringLiteral("\t \n"));
        QVERIFY(!p.kaydetDugmesi()->isEnabled());
        // Surrounding spaces are accepted but trimmed, so "  Yıldız  " comes back as "Yıldız".
        p.adAlani()->setText(QStringLiteral("  Yıldız  "));
        QVERIFY(p.kaydetDugmesi()->isEnabled());
        QCOMPARE(p.sonuc().ad, QStringLiteral("Yıldız"));
        QCOMPARE(p.turSecimi()->count(), 6);
    }

    void yenidenAdlandirmaGeriAlinir() {
        KabukOrtami o;
        o.uygulama->ekle(o.yeni("Eski ad"));
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        // The undo count is kept so the test can check that cancelling adds no undo step and
        // saving adds exactly one.
        const auto onceki = o.durum().geriAlmaSayisi();

        // The waiter's handler receives the window that opens. acildi records whether any window
        // appeared at all.
        PencereBekleyici vazgec([](QWidget* p) {
            auto* pencere = qobject_cast<IsletmeBilgileriPenceresi*>(p);
            QVERIFY(pencere);
            pencere->adAlani()->setText(QStringLiteral("Başka"));
            dugmeBul(p, QStringLiteral("Vazgeç"))->click();
        });
        ekran.bilgileriAc();
        QVERIFY(vazgec.acildi);
        QCOMPARE(o.durum().isletme().ad, std::string("Eski ad"));
        QCOMPARE(o.durum().geriAlmaSayisi(), onceki);

        PencereBekleyici kaydet([](QWidget* p) {
            auto* pencere = qobject_cast<IsletmeBilgileriPenceresi*>(p);
            pencere->adAlani()->setText(QStringLiteral("  Yeni ad "));
            pencere->turSecimi()->setCurrentIndex(1);
            // Return in the name field saves the window. The name "  Yeni ad " is stored trimmed,
            // and type index 1 maps to isletmeTurleri[1].
            QTest::keyClick(pencere->adAlani(), Qt::Key_Return);
        });
        ekran.bilgileriAc();
        QVERIFY(kaydet.acildi);
        QCOMPARE(o.durum().isletme().ad, std::string("Yeni ad"));
        QCOMPARE(o.durum().isletme().tur, isletmeTurleri[1]);
        QCOMPARE(o.durum().geriAlmaSayisi(), onceki + 1);
        MesajCubugu* bildirim = MesajCubugu::gorunen(&ekran);
        QVERIFY(bildirim);
        QCOMPARE(bildirim->metin(), QStringLiteral("İşletme bilgileri güncellendi."));
        // The side menu's picker shows the new name at once.
        QCOMPARE(ekran.yanMenu()->secici()->ad(), QStringLiteral("Yeni ad"));
        // The message bar's action undoes the rename, bringing back "Eski ad".
        bildirim->eylem()->click();
        QCOMPARE(o.durum().isletme().ad, std::string("Eski ad"));
    }

    // A sample is chosen from the sample window, shown as unsaved, and then closed, which removes
    // it.
    void ornekAcilirKaydedilirVeKapatilir() {
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        QVERIFY(ekran.geciciSeridi()->isHidden());

        PencereBekleyici sec([](QWidget* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("Örnek işletmeyle deneyin"));
            QCOMPARE(p->width(), 560);
            // The object name "ornek-1" picks the sample card that turns out to be "Örnek
            // Fabrika".
            auto* kutu = p->findChild<QAbstractButton*>(QStringLiteral("ornek-1"));
            QVERIFY(kutu);
            kutu->click();
        });
        ekran.ornekAc();
        QVERIFY(sec.acildi);
        QVERIFY(o.uygulama->durum());
        QCOMPARE(o.durum().isletme().ad, std::string("Örnek Fabrika"));
        // A sample is temporary, so it shows the strip and the picker's subtitle ends with
        // "kaydedilmiyor".
        QVERIFY(o.durum().gecici());
        QVERIFY(!ekran.geciciSeridi()->isHidden());
        QVERIFY(ekran.yanMenu()->secici()->alt().endsWith(QStringLiteral("34 personel · 3 nokta · kaydedilmiyor")));
        // The menu is built with no parent, so the test owns it and frees it.
        std::unique_ptr<QMenu> menu(ekran.yanMenu()->isletmeMenusu(nullptr));
        QCOMPARE(menuYazilari(menu.get()),
                 (QStringList{QStringLiteral("Örnek Fabrika  kaydedilmiyor"), QStringLiteral("-"),
                              QStringLiteral("Yeni işletme kur"), QStringLiteral("Örnek işletmeyle dene"),
                              QStringLiteral("Adı ve türü"), QStringLiteral("İşletmeyi kapat")}));
        // The first entry is the current workplace, and it is checked.
        QVERIFY(menu->actions().first()->isChecked());

        // Closing a sample asks with its own words and removes it.
        PencereBekleyici kapat([](QWidget* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("İşletme kapatılsın mı?"));
            QVERIFY(p->findChildren<QLabel*>().size() >= 2);
            dugmeBul(p, QStringLiteral("Kapat"))->click();
        });
        ekran.isletmeSil();
        QVERIFY(kapat.acildi);
        QVERIFY(o.uygulama->isletmeler().empty());
        QCOMPARE(ekran.bolum(), Bolum::baslangic);
        QCOMPARE(ekran.baslangicSayfasi()->currentWidget(),
                 static_cast<QWidget*>(ekran.baslangicSayfasi()->karsilama()));
        QVERIFY(ekran.geciciSeridi()->isHidden());
    }

    // Saving the temporary sample from the strip turns it into an ordinary workplace written to
    // disk.
    void ornekKendiIsletmeOlarakKaydedilir() {
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        // geciciEkle adds the default sample straight away, without the sample window. The message
        // below shows that this sample is "Örnek Güvenlik ve Lojistik".
        o.uygulama->geciciEkle(ornekIsletme(o.saat.simdi()));
        ekran.geciciSeridi()->kaydetDugmesi()->click();
        QVERIFY(!o.durum().gecici());
        QVERIFY(ekran.geciciSeridi()->isHidden());
        QCOMPARE(gorunenMesaj(&ekran),
                 QStringLiteral("\"Örnek Güvenlik ve Lojistik\" kaydedildi. Adını değiştirmek için Başlangıç'ta "
                                "başlığın yanındaki kaleme basın."));
        // A fresh store over the same folder reads the disk and finds one saved workplace.
        QCOMPARE(DosyaDeposu(std::filesystem::path(o.klasor.path().toStdString())).isletmeler().size(), 1u);
    }

    void silmekOnaySorarVazgecDegistirmez() {
        KabukOrtami o;
        o.uygulama->ekle(o.yeni("Yıldız Güvenlik"));
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        QString metin;
        PencereBekleyici vazgec([&metin](QWidget* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("İşletme silinsin mi?"));
            for (QLabel* l : p->findChildren<QLabel*>())
                if (l->text().startsWith(QLatin1Char('"'))) metin = l->text();
            dugmeBul(p, QStringLiteral("Vazgeç"))->click();
        });
        ekran.isletmeSil();
        QVERIFY(vazgec.acildi);
        QVERIFY(metin.startsWith(QStringLiteral("\"Yıldız Güvenlik\" işletmesinin bütün bilgileri")));
        QCOMPARE(o.uygulama->isletmeler().size(), 1u);

        // The waiter is a local that lives until the end of the test, so it also answers the
        // second delete question.
        PencereBekleyici sil([](QWidget* p) { dugmeBul(p, QStringLiteral("Sil"))->click(); });
        ekran.isletmeSil();
        QVERIFY(o.uygulama->isletmeler().empty());
        // A backup was taken first, so the workplace can come back.
        QCOMPARE(o.depo->silinenler().size(), 1u);
    }

    // An untouched sample quits without asking. A changed one asks first, and only its Kapat
    // button lets the program quit.
    void cikisDegisenOrnekteSorar() {
        KabukOrtami o;
        // The root object builds the main screen, and the test takes ownership of it.
        BelvanUygulamasi kok(*qApp, *o.uygulama, o.saat.saat());
        std::unique_ptr<AnaEkran> ekran(kok.anaEkran());
        ekran->show();
        o.uygulama->geciciEkle(ornekIsletme(o.saat.simdi()));
        {
            PencereBekleyici hic([](QWidget* p) { p->close(); });
            QVERIFY(kok.cikisIstegi());
            QVERIFY(!hic.acildi);
        }
        o.saat.ilerletMs(1000);
        yeniAdVer(o.durum(), "Değişti");

        PencereBekleyici vazgec([](QWidget* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("Kaydedilmeyen işletme var"));
            QCOMPARE(p->width(), 480);
            dugmeBul(p, QStringLiteral("Vazgeç"))->click();
        });
        // Vazgeç refuses the quit.
        QVERIFY(!kok.cikisIstegi());
        QVERIFY(vazgec.acildi);

        PencereBekleyici kapatma([](QWidget* p) { p->close(); });
        // Closing the question window without pressing a button also refuses the quit.
        QVERIFY(!kok.cikisIstegi());

        PencereBekleyici kapat([](QWidget* p) { dugmeBul(p, QStringLiteral("Kapat"))->click(); });
        QVERIFY(kok.cikisIstegi());
        QVERIFY(kapat.acildi);
    }

    void gorunumAnahtariTemayiDegistirirVeYazar() {
        // The settings object is static, so it lives until the program ends rather than only until
        // this function returns.
        static BellekAyarlari ayarlar;
        ayarlar.yaz(ayar::tema, QStringLiteral("acik"));
        // The theme is built from settings that say "acik", so the light button starts out
        // checked.
        std::unique_ptr<Tema> tema(ayarlardanTemaKur(*qApp, ayarlar));
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        TemaAnahtari* anahtar = ekran.altCubuk()->temaAnahtari();
        QVERIFY(anahtar->dugme(TemaModu::acik)->isChecked());
        // One click switches the theme, the shared colours and the stored setting together.
        anahtar->dugme(TemaModu::koyu)->click();
        QCOMPARE(tema->modu(), TemaModu::koyu);
        QVERIFY(renkler().koyu);
        QCOMPARE(ayarlar.oku(ayar::tema), std::optional<QString>(QStringLiteral("koyu")));
        anahtar->dugme(TemaModu::sistem)->click();
        QCOMPARE(ayarlar.oku(ayar::tema), std::optional<QString>(QStringLiteral("sistem")));
        // A switch made elsewhere shows on the bar.
        tema->setModu(TemaModu::acik);
        QVERIFY(anahtar->dugme(TemaModu::acik)->isChecked());
        QVERIFY(!renkler().koyu);
    }

    // Without a setup wizard, the setup button is hidden, the sample button is marked as primary,
    // and the workplace menu offers only the sample.
    void karsilamaKurulumOlmadanOrnegiOneCikarir() {
        // A build without the setup wizard.
        sayfalariKaydet();
        // std::exchange takes the hook out and leaves it empty. The guard restores it on every
        // exit.
        const auto kurulum = std::exchange(ekranKancalari().kurulumSihirbazi, {});
        const auto geriKoy = qScopeGuard([&] { ekranKancalari().kurulumSihirbazi = kurulum; });
        KabukOrtami o;
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        KarsilamaSayfasi* k = ekran.baslangicSayfasi()->karsilama();
        QVERIFY(k->kurDugmesi()->isHidden());
        QCOMPARE(k->ornekDugmesi()->property("tur").toString(), QStringLiteral("birincil"));
        std::unique_ptr<QMenu> menu(ekran.yanMenu()->isletmeMenusu(nullptr));
        QCOMPARE(menuYazilari(menu.get()), QStringList{QStringLiteral("Örnek işletmeyle dene")});
        QCOMPARE(ekran.yanMenu()->secici()->ad(), QStringLiteral("Henüz işletme yok"));
        QCOMPARE(ekran.yanMenu()->secici()->alt(), QStringLiteral("Kurmak için tıklayın"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, calling cleanup after
// each one. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AnaEkranTesti)
#include "ana_ekran_test.moc"
