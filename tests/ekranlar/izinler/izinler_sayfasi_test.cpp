// The leaves page: empty states, the split at today and its order, the past leaves cut at
// twenty, the search, adding with the fit question, editing and deleting.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "bilesenler/arama_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "tests/ekranlar/izinler/izin_ortami.h"
#include "tests/ekranlar/kabuk_ortami.h"

namespace {

// Same helper as in the leave window tests: the four strings in order, a yearly kind and an empty
// note by default.
Izin izin(std::string id, std::string kisi, std::string bas, std::string bit, IzinTuru tur = IzinTuru::yillik,
          std::string not_ = {}) {
    return Izin{std::move(id), std::move(kisi), std::move(bas), std::move(bit), tur, std::move(not_)};
}

// The leave ids of the rows the page shows, in display order, which is what the order checks
// compare.
QStringList kimlikler(const IzinlerSayfasi& s) {
    QStringList l;
    for (IzinSatiri* r : s.satirlar()) l << QString::fromStdString(r->izinId());
    return l;
}

// The page in the fixture's window, sized like a real one.
struct Sayfa {
    // The page is a child of the fixture's window, so Qt deletes it with that window and the raw
    // pointer needs no owner.
    IzinlerSayfasi* s;
    // The page gets the state and the fixture's clock, so the split between current and past uses
    // 12 March.
    explicit Sayfa(IzinOrtami& o) : s(new IzinlerSayfasi(*o.durum, o.saat.saat(), &o.pencere)) {
        s->resize(o.pencere.size());
        s->show();
    }
    IzinlerSayfasi* operator->() const { return s; }
};

}  // namespace

class IzinlerSayfasiTesti : public QObject {
    Q_OBJECT
private slots:
    // Registering the pages must put the leaves section in the registry with its label.
    void kayitli() {
        sayfalariKaydet();
        QVERIFY(sayfaKaydi(Bolum::izinler));
        QCOMPARE(bolumEtiketi(Bolum::izinler), QStringLiteral("İzinler"));
    }

    // With no leaves the empty state shows its text and exactly one visible button.
    void bosDurumlar() {
        IzinOrtami o;
        Sayfa s(o);
        QCOMPARE(s->baslik()->baslik()->text(), QStringLiteral("İzinler"));
        QVERIFY(s->ekleDugmesi()->isEnabled());
        QVERIFY(!s->bosDurum()->isHidden());
        QCOMPARE(s->bosDurum()->baslik()->text(), QStringLiteral("Kayıtlı izin yok"));
        QCOMPARE(s->bosDurum()->metin()->text(), QStringLiteral("Yıllık izinleri ve raporları buraya girin."));
        QVERIFY(s->bosDurum()->metin()->isVisibleTo(s->bosDurum()));
        QCOMPARE(s->bosDurum()->findChildren<QPushButton*>().size(), 1);
        QVERIFY(s->bosDurum()->findChildren<QPushButton*>().front()->isVisibleTo(s->bosDurum()));

        // Nobody working today.
        o.durum->degistir([](Isletme& i) {
            for (auto& p : i.personel) {
                p.ayrildi = true;
                p.ayrilis = "2025-03-01";
            }
        });
        QVERIFY(!s->ekleDugmesi()->isEnabled());
        QCOMPARE(s->bosDurum()->metin()->text(), QStringLiteral("İzin eklemek için önce personel ekleyin."));
        QVERIFY(!s->bosDurum()->findChildren<QPushButton*>().front()->isVisibleTo(s->bosDurum()));
    }

    // Today is 12 March: s2 ends today and stays current; the current ones run s2, s1, sil by
    // first day, and the past ones run g2, then g1, by latest end.
    void surenlerOnceGecmislerSonra() {
        Isletme is = izinIsletmesi();
        is.izinler = {izin("g1", "a", "2025-02-01", "2025-02-03"), izin("s1", "b", "2025-03-20", "2025-03-22"),
                      izin("s2", "a", "2025-03-05", "2025-03-12", IzinTuru::rapor, "grip"),
                      izin("g2", "c", "2025-03-01", "2025-03-11"), izin("sil", "x", "2025-04-01", "2025-04-01")};
        IzinOrtami o(std::move(is));
        Sayfa s(o);
        QVERIFY(s->bosDurum()->isHidden());
        // Ending today is still current; earliest first, then the past latest first.
        QCOMPARE(kimlikler(*s.s), (QStringList{"s2", "s1", "sil", "g2", "g1"}));
        QVERIFY(!s->surenBasligi()->isHidden());
        QVERIFY(!s->gecmisBasligi()->isHidden());
        QVERIFY(s->arama()->isHidden());
        QVERIFY(s->tumunuGosterDugmesi()->isHidden());
        QVERIFY(s->sonucYok()->isHidden());
        const auto satirlar = s->satirlar();
        QCOMPARE(satirlar.at(0)->ad()->text(), QStringLiteral("Ayşe Demir (101)"));
        QCOMPARE(satirlar.at(0)->ayrinti()->text(), QStringLiteral("Rapor · 5 Mart - 12 Mart 2025 · 8 gün · grip"));
        QCOMPARE(satirlar.at(1)->ad()->text(), QStringLiteral("Bora Kaya"));
        // "x" is nobody on the staff, so the row shows the deleted-person label instead of a name.
        QCOMPARE(satirlar.at(2)->ad()->text(), QStringLiteral("Silinmiş kişi"));
        // With no note the details end after the day count.
        QCOMPARE(satirlar.at(2)->ayrinti()->text(), QStringLiteral("Yıllık izin · 1 Nisan 2025 · 1 gün"));
        QCOMPARE(satirlar.at(0)->duzenleDugmesi()->toolTip(), QStringLiteral("İzni düzenle"));
        QCOMPARE(satirlar.at(0)->silDugmesi()->toolTip(), QStringLiteral("İzni sil"));
    }

    // Twenty-five one-day past leaves on 1 to 25 January, odd days for Ayşe and even days for
    // Bora, a note only on the 7th, plus one current sick report.
    void gecmisYirmiyeKadarAramaHepsini() {
        Isletme is = izinIsletmesi();
        for (int i = 1; i <= 25; ++i) {
            const std::string g = "2025-01-" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            is.izinler.push_back(izin("g" + std::to_string(i), i % 2 ? "a" : "b", g, g, IzinTuru::yillik,
                                      i == 7 ? "düğün" : ""));
        }
        is.izinler.push_back(izin("r", "c", "2025-03-12", "2025-03-14", IzinTuru::rapor));
        IzinOrtami o(std::move(is));
        Sayfa s(o);
        QVERIFY(!s->arama()->isHidden());
        QCOMPARE(s->arama()->placeholderText(), QStringLiteral("Kişi adı ya da izin türüyle ara"));
        // 1 current row plus the 20 latest past ones; the button counts all 25 past leaves.
        QCOMPARE(s->satirlar().size(), 21);
        QCOMPARE(s->tumunuGosterDugmesi()->text(), QStringLiteral("Bütün geçmiş izinleri göster (25)"));
        QVERIFY(!s->tumunuGosterDugmesi()->isHidden());
        QCOMPARE(kimlikler(*s.s).at(1), QStringLiteral("g25"));

        // A search shows every match; names fold Turkish letters, the staff number, the
        // kind's label and the note are searched too.
        const auto ara = [&](const QString& metin) {
            s->arama()->setText(metin);
            return s->satirlar().size();
        };
        // Odd days from 1 to 25 are 13 leaves; "AYSE" matches "Ayşe" through the letter folding.
        QCOMPARE(ara(QStringLiteral("AYSE")), 13);
        QVERIFY(s->tumunuGosterDugmesi()->isHidden());
        QCOMPARE(ara(QStringLiteral("101")), 13);
        // Only Can's leave is a sick report, and only the 7th has the note "düğün".
        QCOMPARE(ara(QStringLiteral("rapor")), 1);
        QCOMPARE(ara(QStringLiteral("dugun")), 1);
        QCOMPARE(ara(QStringLiteral("yok böyle")), 0);
        QVERIFY(!s->sonucYok()->isHidden());
        QCOMPARE(s->sonucYok()->text(), QStringLiteral("Aramaya uyan izin yok."));
        // With no result even the current section's heading hides.
        QVERIFY(s->surenBasligi()->isHidden());
        QCOMPARE(ara(QString()), 21);

        s->tumunuGosterDugmesi()->click();
        // After the button all 25 past leaves show with the current one.
        QCOMPARE(s->satirlar().size(), 26);
        QVERIFY(s->tumunuGosterDugmesi()->isHidden());
    }

    void aramaKutusuAramaSurerkenKalir() {
        Isletme is = izinIsletmesi();
        // Exactly aramaSiniri leaves, enough for the search box to show; all are Ayşe's, so "bora"
        // matches none.
        for (int i = 0; i < aramaSiniri; ++i) is.izinler.push_back(izin("i" + std::to_string(i), "a", "2025-04-01", "2025-04-02"));
        IzinOrtami o(std::move(is));
        Sayfa s(o);
        QVERIFY(!s->arama()->isHidden());
        s->arama()->setText(QStringLiteral("bora"));
        // Deleting down to eight leaves keeps the box while it holds text.
        o.durum->degistir([](Isletme& i) { i.izinler.pop_back(); });
        QVERIFY(!s->arama()->isHidden());
        s->arama()->clear();
        QVERIFY(s->arama()->isHidden());
    }

    // Deleting asks nothing: the waiter would close any window, and it never opens; the row
    // disappears and one "Geri al" brings it back in its place.
    void silmekSormadanSilerGeriAlinir() {
        Isletme is = izinIsletmesi();
        is.izinler = {izin("y", "b", "2025-03-20", "2025-03-22"), izin("r", "a", "2025-03-01", "2025-03-02", IzinTuru::rapor)};
        IzinOrtami o(std::move(is));
        Sayfa s(o);
        auto soru = std::make_unique<PencereBekleyici>([](QWidget* w) { w->close(); });
        s->satirlar().front()->silDugmesi()->click();
        QVERIFY(!soru->acildi);
        QCOMPARE(o.is().izinler.size(), std::size_t(1));
        QCOMPARE(o.bildirim(), QStringLiteral("Bora Kaya: yıllık izin silindi (20 Mart - 22 Mart 2025 · 3 gün)."));
        QCOMPARE(kimlikler(*s.s), QStringList{"r"});
        QVERIFY(o.geriAl());
        QCOMPARE(kimlikler(*s.s), (QStringList{"y", "r"}));
    }

    // "İzin ekle" for Ayşe over her written duties, "Yerine başkasını yaz": the leave and
    // the refill in one step.
    void eklemekUydurmaSorusuylaKaydeder() {
        // Four days from today, 12 to 15 March, over Ayşe's duties on the 12th, 14th and 15th.
        IzinOrtami o;
        Sayfa s(o);
        // Held outside the callback so the question's waiter outlives it; it is made before
        // pressing save, which raises the question while the leave window is still open.
        std::unique_ptr<PencereBekleyici> soru;
        bool uydurSoruldu = false;
        PencereBekleyici pencere([&](QWidget* w) {
            auto* p = qobject_cast<IzinPenceresi*>(w);
            QVERIFY(p);
            QCOMPARE(p->baslik(), QStringLiteral("İzin ekle"));
            QCOMPARE(p->baslangic(), izinGunu);
            p->setKisi("a");
            p->setGun(4);
            p->turKutusu()->setCurrentIndex(1);  // rapor
            soru = std::make_unique<PencereBekleyici>([&](QWidget* u) {
                uydurSoruldu = u->windowTitle() == QStringLiteral("Çizelge de güncellensin mi?");
                u->findChild<QPushButton*>(QStringLiteral("uydur-evet"))->click();
            });
            p->kaydetDugmesi()->click();
        });
        // Taken after the page is built, so the add and the refill must show as a single change
        // step.
        const auto once = o.durum->degisiklikNo();
        s->ekleDugmesi()->click();
        QVERIFY(pencere.acildi);
        QVERIFY(uydurSoruldu);
        QCOMPARE(o.durum->degisiklikNo(), once + 1);
        QCOMPARE(o.is().izinler.size(), std::size_t(1));
        QVERIFY(o.gunde("2025-03-12").empty());  // today: removed, not refilled
        for (const char* g : {"2025-03-14", "2025-03-15"}) {
            QCOMPARE(o.gunde(g).size(), std::size_t(1));
            QVERIFY(o.gunde(g).front().p != "a");
        }
        QCOMPARE(o.gunde("2025-03-11").front().p, std::string("a"));  // before the leave
        QCOMPARE(o.bildirim(), QStringLiteral("Ayşe Demir: rapor eklendi (12 Mart - 15 Mart 2025 · 4 gün). 3 görev "
                                              "kaldırıldı, 2 yere başkası yazıldı; 1 yer boş kaldı (Çizelge'de "
                                              "kırmızıyla görünür)."));
        QCOMPARE(kimlikler(*s.s).size(), 1);
    }

    // A click on the row opens it for editing; the changed note is saved as an update and the
    // row's details show it at once.
    void satiraTiklamakDuzenler() {
        Isletme is = izinIsletmesi();
        is.izinler = {izin("y", "c", "2025-03-20", "2025-03-22")};
        IzinOrtami o(std::move(is));
        Sayfa s(o);
        PencereBekleyici pencere([&](QWidget* w) {
            auto* p = qobject_cast<IzinPenceresi*>(w);
            QVERIFY(p);
            QCOMPARE(p->baslik(), QStringLiteral("İzni düzenle"));
            p->notAlani()->setText(QStringLiteral("nikah"));
            p->kaydetDugmesi()->click();
        });
        QTest::mouseClick(s->satirlar().front(), Qt::LeftButton);
        QVERIFY(pencere.acildi);
        QCOMPARE(o.is().izinler, (std::vector<Izin>{izin("y", "c", "2025-03-20", "2025-03-22", IzinTuru::yillik, "nikah")}));
        QCOMPARE(o.bildirim(), QStringLiteral("Can Er: yıllık izin güncellendi (20 Mart - 22 Mart 2025 · 3 gün)."));
        QCOMPARE(s->satirlar().front()->ayrinti()->text(),
                 QStringLiteral("Yıllık izin · 20 Mart - 22 Mart 2025 · 3 gün · nikah"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot of this class as a test.
QTEST_MAIN(IzinlerSayfasiTesti)
#include "izinler_sayfasi_test.moc"
