// The empty-slot window: the day's gaps, the candidates of each gap, "Yaz" as one change,
// the window redrawn from the model; and its opening from the schedule page.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/cizelge/aday_parcalari.h"
#include "ekranlar/cizelge/bos_yer_penceresi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_tablosu.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "motor/dagitim.h"
#include "tests/ekranlar/durum_ortami.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "tests/motor/denetim_kurucu.h"
#include "veri/ornek.h"

namespace {

// bugun is the date the state is created with; gun is the same day as the schedule's date string.
const Tarih bugun{2025, 3, 12};  // a Wednesday
const std::string gun = "2025-03-12";

// A gate needing two in the morning and one in the evening, a store open on weekdays but
// Wednesday, and `kisi` people free that day.
Kurucu kurucu(int kisi) {
    Kurucu k;
    // Times are minutes from midnight: 480 is 08.00 and eight hours long, so the title reads
    // "Sabah 08.00-16.00". 960 starts at 16.00.
    k.vardiya("S", "Sabah", "S", 480, 480);
    k.vardiya("A", "Akşam", "A", 960, 480);
    k.nokta("N", "Kapı", {{"S", 2}, {"A", 1}});
    GunKumesi carsambaKapali = GunKumesi::hepsi();
    // Removing day 2, counting Monday as 0, closes the store on Wednesdays.
    carsambaKapali.cikar(2);
    k.nokta("M", "Depo", {{"S", 1}}, carsambaKapali);
    for (int i = 1; i <= kisi; ++i) k.kisi("p" + std::to_string(i), "Kişi " + std::to_string(i));
    // An empty March schedule. Without a schedule in the month, gununEksikleri finds no gaps.
    k.bosAy("2025-03");
    return k;
}

QStringList gorunenYazilar(QWidget* w) {
    QStringList l;
    // Only labels visible relative to w count, so the texts of a collapsed list stay out.
    for (QLabel* e : w->findChildren<QLabel*>())
        if (e->isVisibleTo(w)) l << e->text();
    return l;
}

Aday aday(const std::string& ad, std::vector<std::string> engeller) {
    Personel p;
    p.id = ad;
    p.ad = ad;
    // A candidate with only an id, a name and its obstacles; the other fields stay empty or zero.
    return Aday{p, std::move(engeller), {}, std::nullopt, 0};
}

}  // namespace

class BosYerPenceresiTesti : public QObject {
    Q_OBJECT
private slots:
    void gununBosYerleri() {
        Kurucu k = kurucu(3);
        k.ata(gun, "N", "S", "p1");
        k.ata(gun, "N", "A", "silinmis");   // whoever holds it fills it
        k.ata(gun, "M", "S", "p2");         // the store is closed: not a gap, not counted
        k.ata("2025-03-13", "N", "S", "p3");  // another day
        // GununEksigi is post, shift and the number missing. The gate morning needs 2 and has 1;
        // the evening is filled even by an unknown id, and the closed store does not count.
        QCOMPARE(::gununEksikleri(k.is, gun), (std::vector<GununEksigi>{{"N", "S", 1}}));
        // Thursday the store is open too.
        QCOMPARE(::gununEksikleri(k.is, "2025-03-13"),
                 (std::vector<GununEksigi>{{"N", "S", 1}, {"N", "A", 1}, {"M", "S", 1}}));
        // An impossible date, a month with no schedule and an empty string all give no gaps.
        QVERIFY(::gununEksikleri(k.is, "2025-02-30").empty());
        QVERIFY(::gununEksikleri(k.is, "2025-04-02").empty());  // no schedule that month
        QVERIFY(::gununEksikleri(k.is, "").empty());
    }

    void engelOzetiIlkNedeniSayar() {
        const std::vector<Aday> l{aday("a", {"izinli"}), aday("b", {"bu noktada çalışmıyor", "izinli"}),
                                  aday("c", {"izinli", "gece çalışamaz"}), aday("d", {"bu noktada çalışmıyor"}),
                                  aday("e", {"gece çalışamaz"})};
        std::vector<const Aday*> p;
        for (const Aday& a : l) p.push_back(&a);
        // Only each candidate's first obstacle is counted: a and c count as izinli, b and d as "bu
        // noktada çalışmıyor", e as "gece çalışamaz", which gives 2, 2 and 1.
        QCOMPARE(engelOzeti(p), QStringLiteral("2 kişi izinli, 2 kişi bu noktada çalışmıyor, 1 kişi gece çalışamaz"));
    }

    void sonBosYerDoluncaPencereDolduDer() {
        Kurucu k = kurucu(3);
        k.ata(gun, "N", "S", "p1");
        k.ata(gun, "N", "A", "p2");
        // An assignment with no post and no shift, marked true, keeps p3 free by hand. p3 stays a
        // candidate for the one gap.
        k.ata(gun, "", "", "p3", true);  // kept free by hand, still a candidate
        DurumOrtami o(std::move(k.is), bugun);
        BosYerPenceresi p(*o.durum, QString::fromStdString(gun));
        QCOMPARE(p.baslik(), QStringLiteral("Boş kalan yerler · 12 Mart Çarşamba"));
        QVERIFY(p.ilkSatir()->text().startsWith(QStringLiteral("Yazılabilecek kişiler en uygundan başlayarak sıralı")));
        QCOMPARE(p.bolumler().size(), 1);
        BosYerBolumu* b = p.bolumler().front();
        QCOMPARE(b->objectName(), QStringLiteral("bos-N-S"));
        const QStringList yazilar = gorunenYazilar(b);
        QVERIFY(yazilar.contains(QStringLiteral("1 kişi eksik")));
        QVERIFY(yazilar.contains(QStringLiteral("Kapı · Sabah 08.00-16.00")));
        QCOMPARE(b->yazDugmeleri().size(), 1);
        QCOMPARE(b->yazDugmeleri().front()->objectName(), QStringLiteral("yaz-N-S-p3"));

        // One click must raise the change number by exactly one, so a single undo takes the whole
        // write back.
        const auto once = o.durum->degisiklikNo();
        b->yazDugmeleri().front()->click();
        QCOMPARE(o.durum->degisiklikNo(), once + 1);
        QCOMPARE(p.yazilan(), 1);
        QCOMPARE(p.ilkSatir()->text(), QStringLiteral("Bu günün bütün yerleri doldu."));
        // The sections are rebuilt from the model after the change, so the check polls until they
        // are gone.
        QTRY_VERIFY(p.bolumler().isEmpty());
        // Written by hand, and the free-by-hand mark is gone.
        const auto& l = o.is().cizelgeler.at("2025-03").atamalar;
        // The new assignment is marked as made by hand, and no entry with an empty shift remains
        // for p3.
        QCOMPARE(l.back(), (Atama{gun, "N", "S", "p3", true}));
        QVERIFY(std::none_of(l.begin(), l.end(), [](const Atama& a) { return a.p == "p3" && a.v.empty(); }));
        QVERIFY(o.bildirim().isEmpty());  // no notice: the window stays and shows it

        QVERIFY(o.durum->geriAl());
        // The undo brings back p3's free mark and leaves the day's two earlier duties.
        QCOMPARE(o.gunde(gun).size(), std::size_t(2));
        QVERIFY(std::any_of(o.is().cizelgeler.at("2025-03").atamalar.begin(),
                            o.is().cizelgeler.at("2025-03").atamalar.end(),
                            [](const Atama& a) { return a.p == "p3" && a.v.empty(); }));
    }

    void yediUygunAltisiGosterilirUygunsuzlarAcilir() {
        Kurucu k = kurucu(9);
        k.ata(gun, "N", "S", "p1");
        k.ata(gun, "N", "A", "p2");
        // Depocu may work only at the store, so it cannot take the gate gap.
        k.kisi("yalniz-depo", "Depocu").noktalar = {"M"};
        // p3 worked yesterday morning: more hours this month, so after those who did not.
        k.ata("2025-03-11", "N", "S", "p3");
        DurumOrtami o(std::move(k.is), bugun);
        BosYerPenceresi p(*o.durum, QString::fromStdString(gun));
        QCOMPARE(p.bolumler().size(), 1);
        BosYerBolumu* b = p.bolumler().front();
        // p3 ... p9 may take it: seven, of whom p3 comes last and is not listed; Depocu
        // may not work here.
        QCOMPARE(b->yazDugmeleri().size(), 6);
        QCOMPARE(b->yazDugmeleri().front()->objectName(), QStringLiteral("yaz-N-S-p4"));
        QCOMPARE(b->yazDugmeleri().back()->objectName(), QStringLiteral("yaz-N-S-p9"));
        const QStringList yazilar = gorunenYazilar(b);
        QVERIFY(yazilar.contains(QStringLiteral("ve 1 kişi daha (en uygun 6 kişi gösteriliyor)")));
        // Each of the six shown has no shift in the last seven days and no hours this month.
        QCOMPARE(yazilar.count(QStringLiteral("son 7 günde vardiyası yok · bu ay 0 saat")), 6);
        const auto etiketler = b->findChildren<Etiket*>();
        // Only the first candidate carries the "Önerilen" label.
        QCOMPARE(etiketler.size(), 1);
        QCOMPARE(etiketler.front()->metin(), QStringLiteral("Önerilen"));

        UygunsuzListesi* u = b->uygunsuzlar();
        QVERIFY(u);
        // The three unsuitable people are p1 and p2, already on another shift that day, and
        // Depocu. The list starts collapsed.
        QCOMPARE(u->dugme()->text(), QStringLiteral("Uygun olmayanlar (3)"));
        QVERIFY(u->liste()->isHidden());
        u->dugme()->click();
        QVERIFY(!u->liste()->isHidden());
        const QStringList satirlar = gorunenYazilar(u->liste());
        // The row text is the name followed by two spaces.
        QVERIFY2(satirlar.contains(QStringLiteral("Depocu  ")), qPrintable(satirlar.join(QLatin1Char('/'))));
        QVERIFY(satirlar.contains(QStringLiteral("bu noktada çalışmıyor")));
        QVERIFY(satirlar.contains(QStringLiteral("o gün başka vardiyada")));
    }

    void acikListeYenidenCizimdeAcikKalir() {
        Kurucu k = kurucu(4);
        // With p1 on the morning, the morning is short by one and the evening by one. Both gaps
        // list p1 as unsuitable.
        k.ata(gun, "N", "S", "p1");  // p1 busy: unsuitable for both gaps
        DurumOrtami o(std::move(k.is), bugun);
        BosYerPenceresi p(*o.durum, QString::fromStdString(gun));
        QCOMPARE(p.bolumler().size(), 2);  // N/S short by one, N/A by one
        // Opens the evening section's unsuitable list before the morning is filled.
        p.bolumler().at(1)->uygunsuzlar()->dugme()->click();
        // Writing someone into the morning redraws the window; the evening list stays open.
        p.bolumler().at(0)->yazDugmeleri().front()->click();
        QTRY_COMPARE(p.bolumler().size(), 1);
        QCOMPARE(p.bolumler().front()->eksik(), (GununEksigi{"N", "A", 1}));
        // The redrawn window keeps the surviving evening section's list open.
        QVERIFY(!p.bolumler().front()->uygunsuzlar()->liste()->isHidden());
        QVERIFY(p.ilkSatir()->text().startsWith(QStringLiteral("Yazılabilecek")));
    }

    void yalnizcaUygunsuzAdaylar() {
        // Nobody comes from kurucu. The three people are all blocked: sick leave covering the day,
        // annual leave on the day, and posts limited to the store.
        Kurucu k = kurucu(0);
        k.nokta("X", "Bahçe", {{"S", 1}});
        k.kisi("r", "Raporlu");
        k.kisi("i", "İzinli");
        k.kisi("d", "Depocu").noktalar = {"M"};
        k.izin("r", "2025-03-10", "2025-03-14", IzinTuru::rapor);
        k.izin("i", "2025-03-12", "2025-03-12", IzinTuru::yillik);
        DurumOrtami o(std::move(k.is), bugun);
        BosYerPenceresi p(*o.durum, QString::fromStdString(gun));
        // Gate morning, gate evening and the garden morning are short; the store is closed on
        // Wednesday.
        QCOMPARE(p.bolumler().size(), 3);
        BosYerBolumu* b = p.bolumler().front();
        const QStringList yazilar = gorunenYazilar(b);
        // Two posts: the post's name leads the title.
        QVERIFY(yazilar.contains(QStringLiteral("Kapı · Sabah 08.00-16.00")));
        QVERIFY(yazilar.contains(QStringLiteral("Kurallara uygun kimse yok.")));
        QVERIFY(yazilar.contains(QStringLiteral("Neden: 1 kişi raporlu, 1 kişi izinli, 1 kişi bu noktada çalışmıyor.")));
        QVERIFY(yazilar.contains(QStringLiteral("Personel ekleyebilir, birinin iznini gözden geçirebilir ya da Noktalar "
                                                "bölümünde bu vardiyada gereken kişi sayısını azaltabilirsiniz.")));
        // With nobody suitable, neither an unsuitable list nor any write button appears; the
        // reasons come as one summary line.
        QVERIFY(!b->uygunsuzlar());
        QVERIFY(b->yazDugmeleri().isEmpty());
    }

    void tarihOlmayanGundeBosYerYok() {
        DurumOrtami o(kurucu(2).is, bugun);
        // 30 February is no date, so the title has no day part and the window reports no gaps.
        BosYerPenceresi p(*o.durum, QStringLiteral("2025-02-30"));
        QCOMPARE(p.baslik(), QStringLiteral("Boş kalan yerler"));
        QCOMPARE(p.ilkSatir()->text(), QStringLiteral("Bu günde boş yer yok."));
        QVERIFY(p.bolumler().isEmpty());
    }

    // The schedule page of the shell opens the window from its empty-slot row; a sample
    // month with one duty taken out has a gap, and the recommended person fills it.
    void cizelgedenAcilirOnerilenYazilir() {
        sayfalariKaydet();
        KabukOrtami o;
        Isletme ornek = ornekFabrika(o.saat.simdi());
        // The sample is built at the clock's time, and March is distributed by the engine before
        // one duty is removed.
        ornek.cizelgeler["2025-03"] = ayiDagit(ornek, "2025-03").cizelge;
        auto& l = ornek.cizelgeler["2025-03"].atamalar;
        // Requiring a shift skips free-by-hand marks, which have none. The removed entry is always
        // a real duty on 12 March.
        const auto it = std::find_if(l.begin(), l.end(), [](const Atama& a) { return a.g == "2025-03-12" && !a.v.empty(); });
        QVERIFY(it != l.end());
        const Atama alinan = *it;
        l.erase(it);
        o.uygulama->geciciEkle(std::move(ornek));
        // The section callback is left empty; this test does not change sections.
        SayfaBaglami baglam{*o.uygulama, o.durum(), {}, o.saat.saat()};
        QWidget kap;
        auto* sayfa = qobject_cast<CizelgeSayfasi*>(sayfaKaydi(Bolum::cizelge)->olustur(baglam, &kap));
        QVERIFY(sayfa);
        sayfa->setAy(QStringLiteral("2025-03"));
        kap.resize(1400, 800);
        kap.show();
        // The removed duty must show as an empty-slot row in the table.
        QVERIFY(sayfa->tablo()->bosYerSatiriVar());

        QString baslik;
        // Runs when the window opens. It finds the section named after the removed duty's post and
        // shift, writes its first candidate, waits until the day is full and closes the window.
        PencereBekleyici b([&](QWidget* w) {
            auto* p = qobject_cast<BosYerPenceresi*>(w);
            QVERIFY(p);
            baslik = p->baslik();
            const QString kimlik = QStringLiteral("bos-%1-%2").arg(QString::fromStdString(alinan.n),
                                                                   QString::fromStdString(alinan.v));
            BosYerBolumu* bolum = nullptr;
            for (BosYerBolumu* x : p->bolumler())
                if (x->objectName() == kimlik) bolum = x;
            QVERIFY(bolum);
            QVERIFY(!bolum->yazDugmeleri().isEmpty());
            bolum->yazDugmeleri().front()->click();
            QPushButton* kapat = p->findChild<QPushButton*>(QStringLiteral("bos-yer-kapat"));
            QTRY_COMPARE(p->ilkSatir()->text(), QStringLiteral("Bu günün bütün yerleri doldu."));
            kapat->click();
        });
        // Emitting the table's signal opens the window for that day, as a click on the row does.
        emit sayfa->tablo()->bosYerTiklandi(QStringLiteral("2025-03-12"));
        QVERIFY(b.acildi);
        QCOMPARE(baslik, QStringLiteral("Boş kalan yerler · 12 Mart Çarşamba"));
        QVERIFY(gununEksikleri(o.durum().isletme(), "2025-03-12").empty());
        // One undo takes the written person away again.
        QVERIFY(o.durum().geriAl());
        QCOMPARE(gununEksikleri(o.durum().isletme(), "2025-03-12").size(), std::size_t(1));
    }
};

QTEST_MAIN(BosYerPenceresiTesti)
#include "bos_yer_penceresi_test.moc"
