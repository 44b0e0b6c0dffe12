#pragma once
// A small workplace in an organization state with "today" fixed at Wednesday 12 March 2025,
// and a shown window for the change notices: the leave window and the leaves page are
// tested against it.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "bilesenler/mesaj_cubugu.h"
#include "ekranlar/izinler/izin_penceresi.h"
#include "tests/motor/denetim_kurucu.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"

inline const Tarih izinGunu{2025, 3, 12};

struct IzinOrtami {
    ElleSaat saat{tarihSaatYap(izinGunu, 9, 0)};
    BellekDeposu depo;
    std::shared_ptr<Isletme> isletme;
    std::unique_ptr<IsletmeDurumu> durum;
    QWidget pencere;
    Saat eskiSaat;

    // Ayşe holds the morning shift on the 11th, 12th, 14th and 15th; Bora and Can are free;
    // Deniz left at the end of February.
    IzinOrtami() {
        Kurucu k;
        k.vardiya("S", "Sabah", "S", 480, 480);
        k.vardiya("A", "Akşam", "A", 960, 480);
        k.nokta("N", "Kapı", {{"S", 1}});
        k.kisi("a", "Ayşe Demir").sicil = "101";
        k.kisi("b", "Bora Kaya");
        k.kisi("c", "Can Er");
        auto& d = k.kisi("d", "Deniz Ak");
        d.ayrildi = true;
        d.ayrilis = "2025-02-28";
        for (const char* g : {"2025-03-11", "2025-03-12", "2025-03-14", "2025-03-15"}) k.ata(g, "N", "S", "a");
        isletme = std::make_shared<Isletme>(std::move(k.is));
        durum = std::make_unique<IsletmeDurumu>(isletme, depo, true, saat.saat());
        eskiSaat = izinBugun();
        izinBugun() = saat.saat();
        pencere.resize(1000, 700);
        pencere.show();
    }
    ~IzinOrtami() { izinBugun() = eskiSaat; }

    Isletme& is() { return *isletme; }

    std::vector<Atama> gunde(const std::string& gun) const {
        std::vector<Atama> l;
        if (const auto it = isletme->cizelgeler.find(gun.substr(0, 7)); it != isletme->cizelgeler.end())
            for (const Atama& a : it->second.atamalar)
                if (a.g == gun && !a.v.empty()) l.push_back(a);
        return l;
    }
    QString bildirim() {
        MesajCubugu* c = MesajCubugu::gorunen(&pencere);
        return c ? c->metin() : QString();
    }
    // Presses "Geri al" on the notice showing.
    bool geriAl() {
        MesajCubugu* c = MesajCubugu::gorunen(&pencere);
        if (!c || !c->eylem() || c->eylem()->text() != QStringLiteral("Geri al")) return false;
        c->eylem()->click();
        return true;
    }
};

inline QStringList etiketYazilari(QWidget* w) {
    QStringList l;
    for (QLabel* e : w->findChildren<QLabel*>())
        if (e->isVisibleTo(w)) l << e->text();
    return l;
}
