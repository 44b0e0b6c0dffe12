// The strips above the page and loading a workplace file: what they show and what their
// buttons do.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "bilesenler/dosyalar.h"
#include "ekranlar/kabuk/dosyadan_yukle.h"
#include "ekranlar/kabuk/guncelleme_seridi.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "motor/dosya.h"
#include "veri/guncelleme.h"

// Each private slot runs as one test case on its own window. A test that replaces a global hook
// (`tarayiciAcici`, `dosyaAc`, `kayitYeri`) saves the old one first and puts it back before it
// returns, so later tests see the real hooks.
class SeritlerTesti : public QObject {
    Q_OBJECT
private slots:
    // The strip follows one `GuncellemeDurumu`. It starts hidden while there is no offer, shows
    // when `ayarla` gives an offer, hides for "Sonra", shows again on the next `ayarla`, and hides
    // when the offer is cleared.
    void guncellemeSeridi() {
        GuncellemeDurumu durum;
        QWidget pencere;
        pencere.resize(900, 600);
        // The strip is a child of `pencere`, and `pencere` is declared after `durum`. Locals are
        // destroyed in reverse order, so the strip is gone before the state it watches.
        auto* serit = new GuncellemeSeridi(durum, &pencere);
        pencere.show();
        QVERIFY(serit->isHidden());

        QStringList notlar;
        // Eight notes, so the test can see that the strip cuts the list short.
        for (int i = 1; i <= 8; ++i) notlar << QStringLiteral("Not %1").arg(i);
        durum.ayarla(Guncelleme{QStringLiteral("1.2.0"), QStringLiteral("https://ornek.test/belvan.zip"), notlar});
        QVERIFY(!serit->isHidden());
        QCOMPARE(serit->baslik()->text(), QStringLiteral("Yeni sürüm hazır: Belvan 1.2.0"));
        // Only the first five of the eight notes are kept. Each one starts with a bullet and two
        // spaces, as the next check shows.
        QCOMPARE(serit->notlar().size(), 5);
        QCOMPARE(serit->notlar().first(), QStringLiteral("•  Not 1"));

        // "Sonra" hides the strip for the offer it is showing now, not for good.
        serit->sonraDugmesi()->click();
        QVERIFY(serit->isHidden());
        // A later check shows it again, even with the same offer.
        durum.ayarla(durum.teklif());
        QVERIFY(!serit->isHidden());

        QUrl acilan;
        // The fake opener records the address and returns false, as if no browser could be opened.
        // This makes the strip show its failure message.
        auto eski = tarayiciAcici();
        tarayiciAcici() = [&acilan](const QUrl& adres) {
            acilan = adres;
            return false;
        };
        serit->indirDugmesi()->click();
        // The real opener is put back right after the click and before the checks, so a failed
        // compare cannot leave the fake in place.
        tarayiciAcici() = eski;
        QCOMPARE(acilan, QUrl(QStringLiteral("https://ornek.test/belvan.zip")));
        // The failure message ends with the address that could not be opened.
        QCOMPARE(gorunenMesaj(&pencere), QStringLiteral("Tarayıcı açılamadı. Adres: https://ornek.test/belvan.zip"));

        // Clearing the offer with `nullopt` hides the strip, even though it was just shown again.
        durum.ayarla(std::nullopt);
        QVERIFY(serit->isHidden());
    }

    // Four loads in turn: a cancelled dialog, a file that is not a workplace, the same workplace
    // turned down, and the same workplace added as a copy.
    void dosyadanYukleme() {
        KabukOrtami o;
        QWidget pencere;
        pencere.resize(900, 600);
        pencere.show();
        o.uygulama->ekle(o.yeni("Ege Tekstil"));
        // The current workplace is written out, and later it is fed back as the file's bytes. The
        // load then finds a workplace with the same name already there, which is why the question
        // opens.
        const std::string dosya = isletmeDosyasi(o.durum().isletme());
        QByteArray bayt;
        auto eski = dosyaAc();
        QStringList istenen;
        // The fake dialog records the label and extensions it was asked for. While `bayt` is empty
        // it returns `nullopt`, which stands for a cancelled dialog.
        dosyaAc() = [&bayt, &istenen](const QString& etiket, const QStringList& uzantilar) -> std::optional<QByteArray> {
            istenen = QStringList{etiket} + uzantilar;
            if (bayt.isEmpty()) return std::nullopt;
            return bayt;
        };

        // Cancelled dialog.
        QVERIFY(!dosyadanYukle(&pencere, *o.uygulama));
        // The label comes first, then the accepted extensions without dots.
        QCOMPARE(istenen, (QStringList{QStringLiteral("Belvan dosyası"), QStringLiteral("belvan"),
                                       QStringLiteral("json")}));

        // This is valid JSON but not a workplace file, so the load fails with the
        // `belvanDosyasiDegil` message.
        bayt = QByteArray("{\"baska\": 1}");
        QVERIFY(!dosyadanYukle(&pencere, *o.uygulama));
        QCOMPARE(gorunenMesaj(&pencere), QString::fromUtf8(belvanDosyasiDegil));

        // The same workplace again: "Vazgeç" takes nothing in.
        bayt = QByteArray::fromStdString(dosya);
        // The waiter is armed before the call. `dosyadanYukle` blocks inside the question's
        // `exec()`, and the waiter's timer fires inside that loop.
        PencereBekleyici vazgec([](QWidget* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("\"Ege Tekstil\" zaten var"));
            dugmeBul(p, QStringLiteral("Vazgeç"))->click();
        });
        QVERIFY(!dosyadanYukle(&pencere, *o.uygulama));
        QVERIFY(vazgec.acildi);
        // Turning the question down leaves the list at its one workplace.
        QCOMPARE(o.uygulama->isletmeler().size(), 1u);

        // A new waiter is needed, because the first one stopped its timer after it acted once.
        PencereBekleyici kopya([](QWidget* p) { dugmeBul(p, QStringLiteral("Kopya olarak ekle"))->click(); });
        QVERIFY(dosyadanYukle(&pencere, *o.uygulama));
        QCOMPARE(o.uygulama->isletmeler().size(), 2u);
        // The copy gets " (kopya)" added to its name and becomes the current workplace.
        QCOMPARE(o.durum().isletme().ad, std::string("Ege Tekstil (kopya)"));
        QCOMPARE(gorunenMesaj(&pencere), QStringLiteral("\"Ege Tekstil (kopya)\" yüklendi."));
        dosyaAc() = eski;
    }

    // The extension is added only when the chosen name lacks it. An upper-case extension counts as
    // present. A path whose folders do not exist fails with a message.
    void dosyayaKaydetUzantiEkler() {
        QTemporaryDir klasor;
        QWidget pencere;
        pencere.resize(900, 600);
        pencere.show();
        auto eski = kayitYeri();
        QString secilecek;
        kayitYeri() = [&secilecek](const QString&, const QString&, const QString&) -> std::optional<QString> {
            // An empty `secilecek` stands for a cancelled save dialog: the call returns false.
            if (secilecek.isEmpty()) return std::nullopt;
            return secilecek;
        };
        QVERIFY(!dosyayaKaydet(&pencere, "x", QStringLiteral("a.belvan"), QStringLiteral("Belvan dosyası"),
                               QStringLiteral("belvan")));
        // A name with no extension is saved as "yedek.belvan".
        secilecek = klasor.filePath(QStringLiteral("yedek"));
        QVERIFY(dosyayaKaydet(&pencere, "bir", QStringLiteral("a.belvan"), QStringLiteral("Belvan dosyası"),
                              QStringLiteral("belvan")));
        QVERIFY(QFile::exists(klasor.filePath(QStringLiteral("yedek.belvan"))));
        // ".BELVAN" already matches the extension, so the file is written under exactly this name,
        // with no second extension.
        secilecek = klasor.filePath(QStringLiteral("Buyuk.BELVAN"));
        QVERIFY(dosyayaKaydet(&pencere, "iki", QStringLiteral("a.belvan"), QStringLiteral("Belvan dosyası"),
                              QStringLiteral("belvan")));
        QVERIFY(QFile::exists(secilecek));
        // The subfolders do not exist, so writing fails. The bar shows "Kaydedilemedi: " followed
        // by a reason.
        secilecek = klasor.filePath(QStringLiteral("olmayan/klasor/dosya"));
        QVERIFY(!dosyayaKaydet(&pencere, "uc", QStringLiteral("a.belvan"), QStringLiteral("Belvan dosyası"),
                               QStringLiteral("belvan")));
        QVERIFY(gorunenMesaj(&pencere).startsWith(QStringLiteral("Kaydedilemedi: ")));
        kayitYeri() = eski;
    }
};

// `QTEST_MAIN` creates the application and runs the slots. The `.moc` include is needed because
// the `Q_OBJECT` class is declared in this `.cpp`.
QTEST_MAIN(SeritlerTesti)
#include "seritler_test.moc"
