// Quitting: the close button saves the pending change and asks about a changed sample;
// a termination signal saves and ends without asking.

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <filesystem>

#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/kabuk/belvan_uygulamasi.h"
#include "host/ana_pencere.h"
#include "host/sonlandirma.h"
#include "motor/duzenler.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/ornek.h"
#include "veri/uygulama_durumu.h"

namespace {

// The program's pieces over a throwaway data folder, wired as main() wires them.
struct Program {
    // The throwaway data folder the store works in; members are destroyed in reverse order, so it
    // goes last, after everything built over it.
    QTemporaryDir klasor;
    BellekAyarlari ayarlar;
    std::unique_ptr<DosyaDeposu> depo;
    std::unique_ptr<UygulamaDurumu> durum;
    std::unique_ptr<BelvanUygulamasi> kok;
    std::unique_ptr<AnaPencere> pencere;

    Program() {
        depo = std::make_unique<DosyaDeposu>(kok_());
        durum = std::make_unique<UygulamaDurumu>(ayarlar, *depo);
        // The state is loaded from the store before the root and window are built over it.
        durum->yukle();
        kok = std::make_unique<BelvanUygulamasi>(*qApp, *durum);
        pencere = std::make_unique<AnaPencere>();
        pencere->setCentralWidget(kok->anaEkran());
        // Closing the window asks the root; a false answer keeps the window open, as
        // pencere_boyutu_test's refused close shows.
        pencere->cikisIstegi = [this] { return kok->cikisIstegi(); };
        pencere->show();
    }
    // Ends the window before the root whose main screen it shows, then the state and store before
    // the folder.
    ~Program() {
        pencere.reset();
        kok.reset();
    }

    std::filesystem::path kok_() const { return klasor.path().toStdString(); }

    // The saved starting point: one workplace named "Kayıtlı ad" with post "n1" needing one person
    // in "sabah", one person and the 3x8 layout's shifts.
    void isletmeEkle() {
        Nokta n;
        n.id = "n1";
        n.ad = "Kapı";
        n.ihtiyac.koy("sabah", 1);
        durum->ekle(yeniIsletme("Kayıtlı ad", IsletmeTuru::uretim, {n}, {"Ali Kaya"}, "3x8",
                                hazirDuzen("3x8").vardiyalar));
    }

    // What the data folder holds now, read by a store of its own.
    std::string diskteki() const {
        // A store of its own reads the files, so a change still only in memory does not show;
        // gives the first workplace's name, or an empty string when the folder has none.
        const auto liste = DosyaDeposu(kok_()).isletmeler();
        return liste.empty() ? std::string() : liste.front().ad;
    }
};

// Polls every 5 ms because close() blocks in the modal question; once a modal widget is active,
// the timer stops, is deleted later and runs the action once; with no modal it keeps polling.
void sonrakiPencerede(std::function<void(QWidget*)> eylem) {
    auto* zaman = new QTimer;
    zaman->setInterval(5);
    QObject::connect(zaman, &QTimer::timeout, zaman, [zaman, eylem] {
        if (QWidget* p = QApplication::activeModalWidget()) {
            zaman->stop();
            zaman->deleteLater();
            eylem(p);
        }
    });
    zaman->start();
}

// The first button whose text matches exactly, or nullptr; the tests click the result without
// checking it.
QPushButton* dugme(QWidget* p, const QString& yazi) {
    for (QPushButton* d : p->findChildren<QPushButton*>())
        if (d->text() == yazi) return d;
    return nullptr;
}

}  // namespace

class CikisTesti : public QObject {
    Q_OBJECT
private slots:
    void kapatmaDugmesiBekleyeniKaydeder() {
        Program p;
        p.isletmeEkle();
        p.durum->durum()->degistir([](Isletme& i) { i.ad = "Az önce değişti"; });
        QVERIFY(p.durum->durum()->kayitBekliyor());
        QCOMPARE(p.diskteki(), std::string("Kayıtlı ad"));
        // The close itself writes the pending change, so the disk name moves from the saved one to
        // the new one.
        QVERIFY(p.pencere->close());
        QCOMPARE(p.diskteki(), std::string("Az önce değişti"));
    }

    void pencereEtkinlikYitirinceKaydeder() {
        Program p;
        p.isletmeEkle();
        p.durum->durum()->degistir([](Isletme& i) { i.ad = "Başka pencereye geçmeden önce"; });
        // Emitting the state change by hand stands in for switching to another window; the save
        // happens with no close.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(p.diskteki(), std::string("Başka pencereye geçmeden önce"));
    }

    void degisenOrnekteVazgecProgramiAcikTutar() {
        Program p;
        p.durum->geciciEkle(ornekFabrika(tarihSaatYap(Tarih{2025, 1, 1})));
        p.durum->durum()->degistir([](Isletme& i) { i.ad = "Denedim"; });
        sonrakiPencerede([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Kaydedilmeyen işletme var"));
            dugme(w, QStringLiteral("Vazgeç"))->click();
        });
        // "Vazgeç" refuses the close, so the window stays; the second close answers "Kapat" and
        // goes through.
        QVERIFY(!p.pencere->close());
        QVERIFY(p.pencere->isVisible());

        sonrakiPencerede([](QWidget* w) { dugme(w, QStringLiteral("Kapat"))->click(); });
        QVERIFY(p.pencere->close());
        QVERIFY(!p.pencere->isVisible());
    }

    void sonlandirmaSinyaliKaydedipBitirir() {
        Program p;
        p.isletmeEkle();
        sonlandirmaSinyalleriniYakala([&p] {
            p.durum->kaydet();
            QApplication::quit();
        });
        p.durum->durum()->degistir([](Isletme& i) { i.ad = "Sinyalden önce"; });
        QVERIFY(p.durum->durum()->kayitBekliyor());
        // The signal arrives while the event loop runs; a guard ends a loop that would hang.
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
        bool bitti = false;
        QTimer::singleShot(5000, [&bitti] {
            if (!bitti) QApplication::exit(1);
        });
        const int sonuc = QApplication::exec();
        // Set once exec() returns, so a guard firing later cannot end a loop of another test.
        bitti = true;
        // Exit code 1 would mean the guard, not the handler's quit, ended the loop.
        QCOMPARE(sonuc, 0);
        QCOMPARE(p.diskteki(), std::string("Sinyalden önce"));
    }
};

QTEST_MAIN(CikisTesti)
#include "cikis_test.moc"
