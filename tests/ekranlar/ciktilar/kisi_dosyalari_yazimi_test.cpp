// "Ayrı dosyalar": one PDF per person in the chosen folder, the question before replacing
// files, a folder that cannot be written, a failure in the middle and "Vazgeç".

#include <QLabel>
#include <QPushButton>

#include "ekranlar/ciktilar/ilerleme_penceresi.h"
#include "tests/ekranlar/ciktilar/ciktilar_ortami.h"

namespace {

// Lists every entry of the folder, hidden ones included, without . and .., sorted by name. Stray
// or partial files and subfolders therefore show up in the comparisons.
QStringList dosyalar(const QString& klasor) {
    return QDir(klasor).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The names the six sample people's files get for March 2026: "name - month year.pdf".
const QStringList herkes{
    QStringLiteral("Gökçe Özdağ - Mart 2026.pdf"), QStringLiteral("Işıl Güçlü - Mart 2026.pdf"),
    QStringLiteral("Çağrı Şahin - Mart 2026.pdf"), QStringLiteral("Ümran Çelik - Mart 2026.pdf"),
    QStringLiteral("İlkay Öğüt - Mart 2026.pdf"),  QStringLiteral("Şule Ağırbaş - Mart 2026.pdf")};

}  // namespace

class KisiDosyalariYazimiTesti : public QObject {
    Q_OBJECT
private slots:
    void herKisiyeBirDosya() {
        Isletme i = ornek();
        // Copying a name makes two people share it. The one with staff number 77 gets the number
        // after the name, so the two files do not collide.
        i.personel[4].ad = i.personel[3].ad;  // two Ümran Çelik, the second with a staff number
        i.personel[4].sicil = "77";
        CiktiOrtami o(std::move(i));
        QTemporaryDir klasor;
        KancaDegisimi<KlasorSecici> secim(klasorSec(), [&] { return std::optional<QString>(klasor.path()); });
        o.bul<QPushButton>(QStringLiteral("cikti-kisi-dosyalar"))->click();
        QCOMPARE(gorunenMesaj(o.sayfa),
                 QStringLiteral("6 kişinin çizelgesi ayrı PDF dosyaları olarak kaydedildi. Her dosyayı ilgili kişiye "
                                "e-postayla ya da mesajla gönderebilirsiniz."));
        QStringList beklenen = herkes;
        // Replaces the entry of the person who took the copied name. The list is then sorted the
        // way dosyalar sorts, since write order is not compared.
        beklenen.replace(5, QStringLiteral("Ümran Çelik 77 - Mart 2026.pdf"));
        beklenen.sort();
        QCOMPARE(dosyalar(klasor.path()), beklenen);
        const QString ikinci = klasor.filePath(QStringLiteral("Ümran Çelik 77 - Mart 2026.pdf"));
        // 842 x 595 points is landscape A4, one page per person.
        QCOMPARE(sayfaBoyutlari(ikinci), QStringList{QStringLiteral("842 x 595 pts")});
        QVERIFY(pdfMetni(ikinci).contains(QStringLiteral("Çizelgeyi tebellüğ ettim.")));
    }

    void vazgecilenKlasor() {
        CiktiOrtami o;
        // An empty answer is the folder dialog cancelled: nothing is written and no message
        // appears.
        KancaDegisimi<KlasorSecici> secim(klasorSec(), [] { return std::optional<QString>(); });
        o.sayfa->kisiDosyalari();
        QVERIFY(gorunenMesaj(o.sayfa).isEmpty());
    }

    void varOlanDosyalarSorulur_data() {
        QTest::addColumn<QString>("cevap");
        QTest::newRow("Vazgeç keeps them") << "Vazgeç";
        QTest::newRow("Üzerine yaz replaces them") << "Üzerine yaz";
    }
    void varOlanDosyalarSorulur() {
        QFETCH(QString, cevap);
        CiktiOrtami o;
        QTemporaryDir klasor;
        // A file with one of the expected names is written beforehand with the bytes "eski", so
        // the overwrite question must come up.
        const QString eski = klasor.filePath(herkes[2]);
        {
            QFile f(eski);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        KancaDegisimi<KlasorSecici> secim(klasorSec(), [&] { return std::optional<QString>(klasor.path()); });
        QString metin;
        // PencereBekleyici runs the lambda on the window that opens. It records the title and
        // presses the button named by the row.
        PencereBekleyici soru([&](QWidget* p) {
            metin = p->windowTitle();
            dugmeBul(p, cevap)->click();
        });
        o.sayfa->kisiDosyalari();
        QVERIFY(soru.acildi);
        QCOMPARE(metin, QStringLiteral("Dosyalar zaten var"));
        QFile f(eski);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // "Vazgeç" leaves the old bytes, no other file and no message. "Üzerine yaz" turns that
        // file into a PDF (it starts with "%PDF") and writes all six.
        if (cevap == QStringLiteral("Vazgeç")) {
            QCOMPARE(f.readAll(), QByteArray("eski"));
            QCOMPARE(dosyalar(klasor.path()), QStringList{herkes[2]});
            QVERIFY(gorunenMesaj(o.sayfa).isEmpty());
        } else {
            QVERIFY(f.readAll().startsWith("%PDF"));
            QCOMPARE(dosyalar(klasor.path()).size(), 6);
        }
    }

    void yazilamayanKlasor() {
        CiktiOrtami o;
        QTemporaryDir klasor;
        // A path inside the temporary folder that is never created. The error names it, and the
        // parent stays empty.
        const QString yok = klasor.filePath(QStringLiteral("silindi"));
        KancaDegisimi<KlasorSecici> secim(klasorSec(), [&] { return std::optional<QString>(yok); });
        o.sayfa->kisiDosyalari();
        QCOMPARE(gorunenMesaj(o.sayfa), QStringLiteral("Kaydedilemedi: Klasör bulunamadı: %1").arg(yok));
        QCOMPARE(dosyalar(klasor.path()), QStringList{});
    }

    // A folder where the third file should go: two files written, no part of the third.
    void yarisindaHata() {
        CiktiOrtami o;
        QTemporaryDir klasor;
        QVERIFY(QDir(klasor.path()).mkdir(QStringLiteral("sicak")));
        const QString hedef = klasor.filePath(QStringLiteral("sicak"));
        // A directory carrying a person's file name. The message shows two files were written
        // before the writer reached it; the folder then holds only those two beside the directory,
        // with no partial third file.
        QVERIFY(QDir(hedef).mkdir(QStringLiteral("Işıl Güçlü - Mart 2026.pdf")));
        KancaDegisimi<KlasorSecici> secim(klasorSec(), [&] { return std::optional<QString>(hedef); });
        // The folder of that name is an "existing file" for the question: replace.
        PencereBekleyici soru([](QWidget* p) { dugmeBul(p, QStringLiteral("Üzerine yaz"))->click(); });
        o.sayfa->kisiDosyalari();
        QCOMPARE(gorunenMesaj(o.sayfa), QStringLiteral("Kaydedilemedi (2 dosya yazıldı): aynı adlı bir klasör var (Işıl "
                                                       "Güçlü - Mart 2026.pdf)"));
        QCOMPARE(dosyalar(hedef), (QStringList{QStringLiteral("Işıl Güçlü - Mart 2026.pdf"),
                                               QStringLiteral("Çağrı Şahin - Mart 2026.pdf"),
                                               QStringLiteral("İlkay Öğüt - Mart 2026.pdf")}));
    }

    // "Vazgeç" stops before the next person; what the message counts is what is there.
    void vazgecilir() {
        Isletme i = ornek();
        // Sixty extra people, each with a duty on 2 March, give 66 files to write. That leaves the
        // cancel room to act before the end.
        for (int k = 0; k < 60; ++k) {
            Personel p;
            p.id = "e" + std::to_string(k);
            p.ad = "Ek Kişi " + std::to_string(k);
            i.personel.push_back(p);
            ekle(i, "2026-03-02", "n1", "s", p.id);
        }
        CiktiOrtami o(std::move(i));
        QTemporaryDir klasor;
        KancaDegisimi<KlasorSecici> secim(klasorSec(), [&] { return std::optional<QString>(klasor.path()); });
        QString baslik;
        // The progress window's "Vazgeç" is pressed as soon as that window opens.
        PencereBekleyici ilerleme([&](QWidget* p) {
            baslik = p->windowTitle();
            dugmeBul(p, QStringLiteral("Vazgeç"))->click();
        });
        o.sayfa->kisiDosyalari();
        QCOMPARE(baslik, QStringLiteral("PDF dosyaları hazırlanıyor"));
        const int n = static_cast<int>(dosyalar(klasor.path()).size());
        // Fewer than 66 files proves the run stopped early. The message must count exactly the
        // files found in the folder.
        QVERIFY(n < 66);
        QCOMPARE(gorunenMesaj(o.sayfa), QStringLiteral("%1 kişinin çizelgesi ayrı PDF dosyaları olarak kaydedildi "
                                                       "(yarıda bırakıldı). Her dosyayı ilgili kişiye e-postayla ya da "
                                                       "mesajla gönderebilirsiniz.")
                                            .arg(n));
    }
};

QTEST_MAIN(KisiDosyalariYazimiTesti)
#include "kisi_dosyalari_yazimi_test.moc"
