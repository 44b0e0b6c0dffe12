// The backups window on a throwaway data folder with a fixed clock: what it offers for an
// ordinary, a temporary and no workplace; a backup now; going back to a backup (and a
// damaged one changing nothing); saving to and loading from a file; bringing back a
// deleted workplace; and its place in the shell.

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "bilesenler/dosyalar.h"
#include "bilesenler/liste_kutusu.h"
#include "ekranlar/kabuk/alt_cubuk.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "motor/dosya.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

// Joins, one per line, the text of every label visible within p, so a phrase can be searched
// across several labels of a window or dialog.
QString etiketYazilari(QWidget* p) {
    QStringList s;
    for (QLabel* l : p->findChildren<QLabel*>())
        if (l->isVisibleTo(p)) s << l->text();
    return s.join(QLatin1Char('\n'));
}

// Finds a list row by object name, such as "yedek-<anahtar>" or "silinen-<id>". It returns that
// row's first push button, or nullptr when there is no such row.
QPushButton* satirDugmesi(YedeklerPenceresi& p, const QString& satir) {
    QWidget* w = p.findChild<QWidget*>(satir);
    return w ? w->findChild<QPushButton*>() : nullptr;
}

struct Sahne {
    // Supplies the application, the data store on a throwaway folder and the fixed clock that the
    // dates below come from.
    KabukOrtami o;
    QWidget ana;
    Sahne() {
        ana.resize(1000, 760);
        ana.show();
    }
    std::unique_ptr<YedeklerPenceresi> pencere() {
        auto p = std::make_unique<YedeklerPenceresi>(*o.uygulama, o.saat.saat(), &ana);
        p->show();
        return p;
    }
    // Where the store keeps a backup on disk: <root>/yedekler/<workplace id>/<anahtar>.json.gz.
    // bozukYedekHicbirSeyDegistirmez overwrites this file.
    std::filesystem::path yedekDosyasi(const Yedek& y) const {
        return o.depo->kok() / "yedekler" / y.id / (y.anahtar + ".json.gz");
    }
};

// Replaces the open-file dialog for the life of the object.
class AcilacakDosya {
public:
    // Empty means the user cancelled the dialog, and the replacement opener returns nullopt.
    QByteArray bayt;
    // The current opener is saved in the initialiser list before the constructor body replaces it.
    AcilacakDosya() : eski_(dosyaAc()) {
        // Captures this rather than a copy, so bytes assigned after construction are what the
        // window receives.
        dosyaAc() = [this](const QString&, const QStringList&) -> std::optional<QByteArray> {
            if (bayt.isEmpty()) return std::nullopt;
            return bayt;
        };
    }
    // Puts the saved opener back, so later tests see the real dialog again.
    ~AcilacakDosya() { dosyaAc() = eski_; }

private:
    DosyaAcici eski_;
};

}  // namespace

class YedeklerPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // Closes every top-level window left over, so no window or dialog from one test lingers
        // into the next.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    }

    // With no workplace, only "load from file" shows. A registered workplace offers everything. A
    // temporary one (geciciEkle) can be saved to a file and lists backups, but offers no "backup
    // now".
    void isletmeyeGoreDugmeler_data() {
        QTest::addColumn<QString>("isletme");  // "yok", "kayitli", "gecici"
        QTest::addColumn<bool>("yedekAl");
        QTest::addColumn<bool>("dosyayaKaydet");
        QTest::addColumn<bool>("yedekListesi");
        QTest::newRow("işletme yok") << "yok" << false << false << false;
        QTest::newRow("kayıtlı") << "kayitli" << true << true << true;
        QTest::newRow("örnek") << "gecici" << false << true << true;
    }
    void isletmeyeGoreDugmeler() {
        QFETCH(QString, isletme);
        QFETCH(bool, yedekAl);
        QFETCH(bool, dosyayaKaydet);
        QFETCH(bool, yedekListesi);
        Sahne s;
        if (isletme == QStringLiteral("kayitli")) s.o.uygulama->ekle(s.o.yeni("Ege Tekstil"));
        if (isletme == QStringLiteral("gecici")) s.o.uygulama->geciciEkle(s.o.yeni("Ege Tekstil"));
        auto p = s.pencere();
        QCOMPARE(p->windowTitle(), QStringLiteral("Yedekler"));
        // Buttons and list are only settled once loading has finished.
        QTRY_VERIFY(!p->yukleniyor());
        QCOMPARE(p->yedekAlDugmesi()->isVisible(), yedekAl);
        QCOMPARE(p->dosyayaKaydetDugmesi()->isVisible(), dosyayaKaydet);
        QVERIFY(p->dosyadanYukleDugmesi()->isVisible());
        auto* liste = p->findChild<ListeKutusu*>(QStringLiteral("yedek-listesi"));
        QCOMPARE(liste->isVisible(), yedekListesi);
        if (yedekListesi) {
            QCOMPARE(p->findChild<QLabel*>(QStringLiteral("yedekler-basligi"))->text(),
                     QStringLiteral("\"Ege Tekstil\" yedekleri"));
            // A freshly added workplace has no backups, so the list shows its empty text.
            QVERIFY(liste->bosYazi()->isVisible());
            QCOMPARE(liste->bosYazi()->text(), QStringLiteral("Henüz yedek yok."));
        }
        // The deleted-workplaces section appears only when something has been deleted.
        QVERIFY(!etiketYazilari(p.get()).contains(QStringLiteral("Silinen işletmeler")));
    }

    void simdiYedekAlinir() {
        Sahne s;
        s.o.uygulama->ekle(s.o.yeni());
        auto p = s.pencere();
        QTRY_VERIFY(!p->yukleniyor());
        p->yedekAlDugmesi()->click();
        // The message is there at once, while the list needs QTRY to catch up.
        QCOMPARE(gorunenMesaj(p.get()), QStringLiteral("Yedek alındı."));
        QTRY_COMPARE(p->yedekler().size(), 1u);
        const Yedek& y = p->yedekler().front();
        QCOMPARE(y.neden, std::string("elle"));
        QWidget* satir = p->findChild<QWidget*>(QStringLiteral("yedek-") + QString::fromStdString(y.anahtar));
        QVERIFY(satir && satir->isVisible());
        // The date and time come from the fixed clock: Monday 10 March 2025, 09.30.
        QCOMPARE(satir->findChild<QLabel*>(QStringLiteral("ana"))->text(),
                 QStringLiteral("10 Mart 2025 Pazartesi · 09.30"));
        QCOMPARE(satir->findChild<QLabel*>(QStringLiteral("ek"))->text(), QStringLiteral("Elle alınan yedek"));
    }

    void yedegeDonulurSuAnkiDeYedeklenir() {
        Sahne s;
        s.o.uygulama->ekle(s.o.yeni("Ege Tekstil"));
        // A backup from the previous day, with reason "gunluk". It holds three staff; the removal
        // below leaves two in the current, saved state.
        const Yedek dunku = s.o.depo->yedekAl(s.o.durum().isletme(), "gunluk", tarihSaatYap({2025, 3, 9}, 8, 0));
        s.o.durum().degistir([](Isletme& i) { i.personel.pop_back(); });
        s.o.uygulama->kaydet();
        auto p = s.pencere();
        QTRY_COMPARE(p->yedekler().size(), 1u);

        // First the dialog is cancelled: nothing changes and no backup is added.
        PencereBekleyici vazgec([](QWidget* m) { dugmeBul(m, QStringLiteral("Vazgeç"))->click(); });
        satirDugmesi(*p, QStringLiteral("yedek-") + QString::fromStdString(dunku.anahtar))->click();
        QVERIFY(vazgec.acildi);
        QCOMPARE(s.o.durum().isletme().personel.size(), 2u);
        QTRY_COMPARE(p->yedekler().size(), 1u);

        QString baslik, metin;
        bool mesguldu = false;
        PencereBekleyici don([&](QWidget* m) {
            baslik = m->windowTitle();
            metin = etiketYazilari(m);
            // Read while the confirmation is open: both buttons are disabled while a restore is
            // pending.
            mesguldu = !p->yedekAlDugmesi()->isEnabled() && !p->dosyadanYukleDugmesi()->isEnabled();
            dugmeBul(m, QStringLiteral("Geri dön"))->click();
        });
        satirDugmesi(*p, QStringLiteral("yedek-") + QString::fromStdString(dunku.anahtar))->click();
        QCOMPARE(baslik, QStringLiteral("Bu yedeğe dönülsün mü?"));
        QVERIFY(metin.contains(QStringLiteral("\"Ege Tekstil\", 9 Mart 2025 Pazar · 08.00 yedeğindeki hâline döner. Şu "
                                              "anki hâlinin de yedeği alınır; isterseniz ona da geri dönebilirsiniz.")));
        QVERIFY(mesguldu);
        QCOMPARE(gorunenMesaj(p.get()), QStringLiteral("\"Ege Tekstil\" 9 Mart 2025 yedeğine döndü."));
        // Back to the three staff of the backup.
        QCOMPARE(s.o.durum().isletme().personel.size(), 3u);

        // The state before is a backup of its own, and the list shows it.
        QTRY_COMPARE(p->yedekler().size(), 2u);
        // The list shows the pre-restore backup first, and it holds the two-staff state.
        const Yedek& once = p->yedekler().front();
        QCOMPARE(once.neden, std::string("donmeden-once"));
        QCOMPARE(s.o.depo->yedegiOku(once).personel.size(), 2u);
        QVERIFY(p->yedekAlDugmesi()->isEnabled());
    }

    void bozukYedekHicbirSeyDegistirmez() {
        Sahne s;
        s.o.uygulama->ekle(s.o.yeni());
        const Yedek y = s.o.depo->yedekAl(s.o.durum().isletme(), "gunluk", tarihSaatYap({2025, 3, 9}, 8, 0));
        // The temporary stream writes "bozuk" over the backup and closes at the end of the
        // statement, so the file can no longer be read as a backup.
        std::ofstream(s.yedekDosyasi(y), std::ios::binary | std::ios::trunc) << "bozuk";
        s.o.durum().degistir([](Isletme& i) { i.ad = "Şimdiki"; });
        // Taken after the unsaved name change, so the comparison below proves even unsaved edits
        // survive the failed restore.
        const Isletme once = s.o.durum().isletme();
        auto p = s.pencere();
        QTRY_COMPARE(p->yedekler().size(), 1u);
        PencereBekleyici don([](QWidget* m) { dugmeBul(m, QStringLiteral("Geri dön"))->click(); });
        satirDugmesi(*p, QStringLiteral("yedek-") + QString::fromStdString(y.anahtar))->click();
        QVERIFY(don.acildi);
        QCOMPARE(gorunenMesaj(p.get()), QStringLiteral("Olmadı: Bu yedek bozuk, açılamadı."));
        QCOMPARE(s.o.durum().isletme(), once);
        // The failed restore adds no "donmeden-once" backup.
        QCOMPARE(s.o.depo->yedekler(y.id).size(), 1u);
        // The window is no longer busy after the failure.
        QVERIFY(!p->mesgul());
    }

    void dosyayaKaydedilir() {
        Sahne s;
        s.o.uygulama->ekle(s.o.yeni("Ege: Tekstil/Örme"));
        const std::string id = s.o.durum().isletme().id;
        QTemporaryDir klasor;
        QString onerilen, etiket, uzanti, secilecek;
        auto eski = kayitYeri();
        // Stands in for the save dialog. It records what the window proposes, and an empty
        // secilecek means cancel.
        kayitYeri() = [&](const QString& ad, const QString& e, const QString& u) -> std::optional<QString> {
            onerilen = ad;
            etiket = e;
            uzanti = u;
            if (secilecek.isEmpty()) return std::nullopt;
            return secilecek;
        };
        auto p = s.pencere();
        QTRY_VERIFY(!p->yukleniyor());

        // Cancelled: nothing recorded.
        p->dosyayaKaydetDugmesi()->click();
        // The colon and the slash of the name each become '-', and the extension is appended.
        QCOMPARE(onerilen, QStringLiteral("Ege- Tekstil-Örme.belvan"));
        QCOMPARE(etiket, QStringLiteral("Belvan dosyası"));
        QCOMPARE(uzanti, QStringLiteral("belvan"));
        // Cancelling records no time for the file save in the settings.
        QVERIFY(!s.o.ayarlar.oku(ayar::disaKayit(QString::fromStdString(id))));

        // An unsaved change goes into the file and into the data folder first.
        s.o.durum().degistir([](Isletme& i) { i.personel.pop_back(); });
        // Chosen without an extension; the file appears as tasima.belvan.
        secilecek = klasor.filePath(QStringLiteral("tasima"));
        p->dosyayaKaydetDugmesi()->click();
        kayitYeri() = eski;
        QCOMPARE(gorunenMesaj(p.get()), QStringLiteral("Dosyaya kaydedildi. Başka bilgisayarda \"Yedekler > Dosyadan "
                                                       "yükle\" ile açabilirsiniz."));
        // Saving to a file also saves the pending change to the data folder.
        QVERIFY(!s.o.durum().kaydedilmedi());
        QFile f(klasor.filePath(QStringLiteral("tasima.belvan")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bayt = f.readAll();
        // The written file reads back as exactly the current workplace, unsaved change included.
        QCOMPARE(isletmeDosyasiOku(std::string_view(bayt.constData(), static_cast<std::size_t>(bayt.size()))),
                 s.o.durum().isletme());
        QCOMPARE(s.o.ayarlar.oku(ayar::disaKayit(QString::fromStdString(id))),
                 std::optional<QString>(QStringLiteral("2025-03-10T09:30:00.000")));
    }

    // The first two rows are rejected with the program's own messages: a JSON without the Belvan
    // marker, and a workplace whose shift has a numeric id. An empty row is replaced by a real
    // file of a different workplace, which is added.
    void dosyadanYuklenir_data() {
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("isletmeSayisi");
        QTest::newRow("Belvan dosyası değil") << QByteArray("{\"fatura\": 12}")
                                              << QString::fromUtf8(belvanDosyasiDegil) << 1;
        QTest::newRow("bozuk işletme")
            << QByteArray("{\"belvan\": \"isletme\", \"surum\": 1, \"isletme\": {\"id\": \"x\", \"ad\": \"Bozuk\", "
                          "\"vardiyalar\": [{\"id\": 5}]}}")
            << QString::fromUtf8(dosyaBozuk) << 1;
        QTest::newRow("başka işletme") << QByteArray() << QStringLiteral("\"Marmara Otel\" yüklendi.") << 2;
    }
    void dosyadanYuklenir() {
        QFETCH(QByteArray, bayt);
        QFETCH(QString, mesaj);
        QFETCH(int, isletmeSayisi);
        Sahne s;
        s.o.uygulama->ekle(s.o.yeni("Ege Tekstil"));
        const Isletme once = s.o.durum().isletme();
        AcilacakDosya dosya;
        // An empty row's bytes become a genuine file of a new workplace named "Marmara Otel".
        dosya.bayt = bayt.isEmpty() ? QByteArray::fromStdString(isletmeDosyasi(s.o.yeni("Marmara Otel"))) : bayt;
        auto p = s.pencere();
        QTRY_VERIFY(!p->yukleniyor());
        p->dosyadanYukleDugmesi()->click();
        QCOMPARE(gorunenMesaj(p.get()), mesaj);
        QCOMPARE(static_cast<int>(s.o.uygulama->isletmeler().size()), isletmeSayisi);
        if (isletmeSayisi == 1) {
            // A rejected file leaves the open workplace exactly as it was.
            QCOMPARE(s.o.durum().isletme(), once);
        } else {
            // The loaded workplace is opened, and the window now speaks of it.
            QCOMPARE(s.o.durum().isletme().ad, std::string("Marmara Otel"));
            QTRY_COMPARE(p->findChild<QLabel*>(QStringLiteral("yedekler-basligi"))->text(),
                         QStringLiteral("\"Marmara Otel\" yedekleri"));
        }
    }

    void dosyaUzerineYazilinca() {
        Sahne s;
        s.o.uygulama->ekle(s.o.yeni("Ege Tekstil"));
        // A copy of the open workplace, same id, minus one staff member. Loading it therefore asks
        // whether to overwrite rather than adding a second workplace.
        Isletme dosyadaki = s.o.durum().isletme();
        dosyadaki.personel.pop_back();
        // This change happens after the copy, so only the current state carries the new name.
        s.o.durum().degistir([](Isletme& i) { i.ad = "Ege Tekstil A.Ş."; });
        AcilacakDosya dosya;
        dosya.bayt = QByteArray::fromStdString(isletmeDosyasi(dosyadaki));
        auto p = s.pencere();
        QTRY_VERIFY(!p->yukleniyor());
        PencereBekleyici uzerine([](QWidget* m) { dugmeBul(m, QStringLiteral("Üzerine yaz"))->click(); });
        p->dosyadanYukleDugmesi()->click();
        QVERIFY(uzerine.acildi);
        QCOMPARE(s.o.uygulama->isletmeler().size(), 1u);
        QCOMPARE(s.o.durum().isletme().personel.size(), 2u);
        // The state it replaced is in the list as a backup.
        QTRY_COMPARE(p->yedekler().size(), 1u);
        QCOMPARE(p->yedekler().front().neden, std::string("yuklemeden-once"));
        // The backup holds the replaced state, recognisable by the newer name.
        QCOMPARE(s.o.depo->yedegiOku(p->yedekler().front()).ad, std::string("Ege Tekstil A.Ş."));
    }

    void silinenIsletmeGeriGelir() {
        Sahne s;
        s.o.uygulama->ekle(s.o.yeni("Ege Tekstil"));
        const std::string silinecek = s.o.durum().isletme().id;
        // One hour on the fixed clock, from 09.30 to 10.30. So the backup taken when the workplace
        // is deleted is stamped 10.30, as the row and dialog texts show.
        s.o.saat.ilerletMs(3'600'000);
        s.o.uygulama->ekle(s.o.yeni("Marmara Otel"));
        // Deleted while another workplace remains, leaving one.
        s.o.uygulama->sil(silinecek);
        QCOMPARE(s.o.uygulama->isletmeler().size(), 1u);

        auto p = s.pencere();
        QTRY_COMPARE(p->silinenler().size(), 1u);
        QVERIFY(etiketYazilari(p.get()).contains(QStringLiteral("Silinen işletmeler")));
        QWidget* satir = p->findChild<QWidget*>(QStringLiteral("silinen-") + QString::fromStdString(silinecek));
        QVERIFY(satir && satir->isVisible());
        QCOMPARE(satir->findChild<QLabel*>(QStringLiteral("ana"))->text(), QStringLiteral("Ege Tekstil"));
        QCOMPARE(satir->findChild<QLabel*>(QStringLiteral("ek"))->text(),
                 QStringLiteral("Son yedek: 10 Mart 2025 Pazartesi · 10.30"));

        QString baslik, metin;
        PencereBekleyici geri([&](QWidget* m) {
            baslik = m->windowTitle();
            metin = etiketYazilari(m);
            dugmeBul(m, QStringLiteral("Geri yükle"))->click();
        });
        satir->findChild<QPushButton*>()->click();
        QCOMPARE(baslik, QStringLiteral("\"Ege Tekstil\" geri yüklensin mi?"));
        QVERIFY(metin.contains(QStringLiteral("İşletme 10 Mart 2025 Pazartesi · 10.30 yedeğindeki hâliyle geri gelir.")));
        QCOMPARE(gorunenMesaj(p.get()), QStringLiteral("\"Ege Tekstil\" geri yüklendi."));
        QCOMPARE(s.o.uygulama->isletmeler().size(), 2u);
        // The restored workplace becomes the open one.
        QCOMPARE(s.o.durum().isletme().id, silinecek);
        QTRY_VERIFY(!p->yukleniyor());
        // Once restored, it leaves the deleted list, and the section heading goes with it.
        QVERIFY(p->silinenler().empty());
        QVERIFY(!etiketYazilari(p.get()).contains(QStringLiteral("Silinen işletmeler")));
        // Its backups are its own again.
        QCOMPARE(p->yedekler().size(), 1u);
        // Its one backup is the one taken at deletion.
        QCOMPARE(p->yedekler().front().neden, std::string("silmeden-once"));
    }

    void altCubuktanAcilir() {
        // Registers the shell's pages and hooks; without it the hook checked next is unset and the
        // bottom bar has nothing to open.
        sayfalariKaydet();
        QVERIFY(ekranKancalari().yedeklerPenceresi);
        KabukOrtami o;
        o.uygulama->ekle(o.yeni());
        AnaEkran ekran(*o.uygulama, o.saat.saat());
        ekran.resize(1300, 800);
        ekran.show();
        QToolButton* yedekler = ekran.findChild<QToolButton*>(QStringLiteral("yedekler"));
        QVERIFY(yedekler && yedekler->isVisible());
        QString baslik;
        PencereBekleyici acilan([&](QWidget* m) {
            baslik = m->windowTitle();
            // Closes the window directly, since only its title matters here.
            m->close();
        });
        yedekler->click();
        QCOMPARE(baslik, QStringLiteral("Yedekler"));
    }
};

QTEST_MAIN(YedeklerPenceresiTesti)
#include "yedekler_penceresi_test.moc"
