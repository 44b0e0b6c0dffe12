#pragma once
// A schedule page in a shown window on a small workplace whose March 2026 is written by
// hand, with "today" fixed on Tuesday 10 March 2026: the cell menu and the drag tests drive
// it with real mouse events.
//
// Posts: "Depo" (n1) needs one Sabah, one Akşam and one Gece person a day, Monday to
// Saturday; "Kapı" (n2) needs one Sabah person Monday to Friday. Sundays no post is open.
// People: k1 Ali Kaya, k2 Şule Er, k3 Veli Can (may not work nights), k4 Ayşe Ak, and
// `ekKisi` more ("Kişi 5" ...) to make the table scroll.
// Written: 10 March k1 Sabah Depo, k2 Akşam Depo, k3 kept free by hand; 11 March k2 Gece
// Depo, k1 Akşam Depo; 12 March k4 Sabah Depo by hand and Sabah Kapı by the distribution.

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "bilesenler/mesaj_cubugu.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_tablosu.h"
#include "ekranlar/cizelge/hucre_menusu.h"
#include "ekranlar/cizelge/surukleme.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"

inline Isletme hucreIsletmesi(int ekKisi = 0) {
    Isletme i;
    i.id = "hucre";
    i.ad = "Deneme";
    const auto vardiya = [](std::string id, std::string ad, std::string kisa, int bas) {
        Vardiya v;
        v.id = std::move(id);
        v.ad = std::move(ad);
        v.kisa = std::move(kisa);
        v.baslangic = bas;
        v.sure = 480;
        return v;
    };
    i.vardiyalar = {vardiya("s", "Sabah", "S", 480), vardiya("a", "Akşam", "A", 960), vardiya("g", "Gece", "G", 0)};
    Nokta depo;
    depo.id = "n1";
    depo.ad = "Depo";
    depo.gunler = GunKumesi::listeden({0, 1, 2, 3, 4, 5});
    depo.ihtiyac.koy("s", 1);
    depo.ihtiyac.koy("a", 1);
    depo.ihtiyac.koy("g", 1);
    Nokta kapi;
    kapi.id = "n2";
    kapi.ad = "Kapı";
    kapi.gunler = GunKumesi::listeden({0, 1, 2, 3, 4});
    kapi.ihtiyac.koy("s", 1);
    i.noktalar = {depo, kapi};
    const char* adlar[] = {"Ali Kaya", "Şule Er", "Veli Can", "Ayşe Ak"};
    for (int k = 0; k < 4 + ekKisi; ++k) {
        Personel p;
        p.id = "k" + std::to_string(k + 1);
        p.ad = k < 4 ? adlar[k] : "Kişi " + std::to_string(k + 1);
        i.personel.push_back(p);
    }
    i.personel[2].geceCalisamaz = true;
    Cizelge c;
    c.ay = "2026-03";
    c.atamalar = {
        {"2026-03-10", "n1", "s", "k1", false}, {"2026-03-10", "n1", "a", "k2", false},
        {"2026-03-10", "", "", "k3", true},     {"2026-03-11", "n1", "g", "k2", false},
        {"2026-03-11", "n1", "a", "k1", false}, {"2026-03-12", "n1", "s", "k4", true},
        {"2026-03-12", "n2", "s", "k4", false},
    };
    i.cizelgeler.emplace("2026-03", c);
    return i;
}

struct HucreOrtami {
    ElleSaat saat;
    BellekDeposu depo;
    std::shared_ptr<Isletme> model;
    std::unique_ptr<IsletmeDurumu> durum;
    std::unique_ptr<QWidget> pencere;
    QPointer<CizelgeSayfasi> sayfa;

    explicit HucreOrtami(Isletme is, QSize boyut = QSize(1500, 900), std::string ay = "2026-03")
        : saat(tarihSaatYap(Tarih{2026, 3, 10}, 9, 0)) {
        model = std::make_shared<Isletme>(std::move(is));
        durum = std::make_unique<IsletmeDurumu>(model, depo, true, saat.saat());
        durum->setSeciliAy(ay);
        pencere = std::make_unique<QWidget>();
        auto* d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        sayfa = new CizelgeSayfasi(*durum, pencere.get(), saat.saat());
        d->addWidget(sayfa);
        pencere->resize(boyut);
        pencere->show();
        QCoreApplication::processEvents();
    }
    ~HucreOrtami() {
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        pencere.reset();
        QCoreApplication::processEvents();
    }

    CizelgeTablosu* tablo() const { return sayfa->tablo(); }
    QWidget* gorunum() const { return tablo()->viewport(); }
    Surukleme* surukleme() const { return sayfa->surukleme(); }

    // The middle of a cell in the viewport's coordinates ((-1, -1) when not shown).
    QPoint nokta(const char* kisi, const char* gun) const {
        const auto r = tablo()->hucreAlani(Hucre{QString::fromUtf8(gun), QString::fromUtf8(kisi)});
        return r ? r->center() : QPoint(-1, -1);
    }
    // The person's assignments that day, in list order.
    std::vector<Atama> hucre(const std::string& kisi, const std::string& gun) const {
        std::vector<Atama> l;
        if (const auto it = model->cizelgeler.find(gun.substr(0, 7)); it != model->cizelgeler.end())
            for (const Atama& a : it->second.atamalar)
                if (a.p == kisi && a.g == gun) l.push_back(a);
        return l;
    }
    std::vector<Atama> ay(const std::string& ay = "2026-03") const {
        const auto it = model->cizelgeler.find(ay);
        return it == model->cizelgeler.end() ? std::vector<Atama>{} : it->second.atamalar;
    }
    QString ipucu(const char* kisi, const char* gun) const { return tablo()->ipucu(nokta(kisi, gun)); }
    QString bildirim() const {
        MesajCubugu* c = MesajCubugu::gorunen(sayfa);
        return c ? c->metin() : QString();
    }
    // Presses "Geri al" on the notice showing.
    bool geriAl() {
        MesajCubugu* c = MesajCubugu::gorunen(sayfa);
        if (!c || !c->eylem() || c->eylem()->text() != QStringLiteral("Geri al")) return false;
        c->eylem()->click();
        QCoreApplication::processEvents();
        return true;
    }
    static HucreMenusu* acikMenu() { return qobject_cast<HucreMenusu*>(QApplication::activePopupWidget()); }
};
