#pragma once
// A workplace in an organization state with a fixed clock, and a shown window for the
// change notices: the windows and pages that change the workplace are tested against it.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "bilesenler/mesaj_cubugu.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"

struct DurumOrtami {
    ElleSaat saat;
    BellekDeposu depo;
    std::shared_ptr<Isletme> isletme;
    std::unique_ptr<IsletmeDurumu> durum;
    QWidget pencere;

    DurumOrtami(Isletme is, const Tarih& bugun) : saat(tarihSaatYap(bugun, 9, 0)) {
        isletme = std::make_shared<Isletme>(std::move(is));
        durum = std::make_unique<IsletmeDurumu>(isletme, depo, true, saat.saat());
        pencere.resize(1000, 700);
        pencere.show();
    }

    Isletme& is() { return *isletme; }

    // The filled assignments of a day, in list order.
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

// The texts of the labels a widget shows.
inline QStringList etiketYazilari(QWidget* w) {
    QStringList l;
    for (QLabel* e : w->findChildren<QLabel*>())
        if (e->isVisibleTo(w)) l << e->text();
    return l;
}
