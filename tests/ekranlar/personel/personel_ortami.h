#pragma once
// A small health-care workplace for the staff page and its windows, "today" fixed at
// Wednesday 12 March 2025.
//
// Shifts: Sabah 08.00-16.00 and Gece 20.00-08.00 (11 hours of work: a long night). Posts:
// Kapı (a morning and a night each day) and Depo (a morning each day). People: Ayşe (101,
// a note), Bora (Depo only), Can, Deniz (left at the end of February), Ece (last day
// today), Fuat. Duties: Ayşe mornings at Kapı on the 10th, 11th, 12th and 14th and the
// night of the 18th; Can the nights of the 17th and 19th; Bora Depo's morning of the 17th.

#include "tests/ekranlar/durum_ortami.h"
#include "tests/motor/denetim_kurucu.h"

inline const Tarih personelGunu{2025, 3, 12};

inline Isletme personelIsletmesi() {
    Kurucu k(IsletmeTuru::saglik);
    k.vardiya("S", "Sabah", "S", 480, 480);
    k.vardiya("G", "Gece", "G", 1200, 720, 60);
    k.nokta("N", "Kapı", {{"S", 1}, {"G", 1}});
    k.nokta("D", "Depo", {{"S", 1}});
    auto& a = k.kisi("a", "Ayşe Demir");
    a.sicil = "101";
    a.not_ = "Forklift ehliyeti var";
    k.kisi("b", "Bora Kaya").noktalar = {"D"};
    k.kisi("c", "Can Er");
    auto& d = k.kisi("d", "Deniz Ak");
    d.ayrildi = true;
    d.ayrilis = "2025-02-28";
    auto& e = k.kisi("e", "Ece Su");
    e.ayrildi = true;
    e.ayrilis = "2025-03-12";
    k.kisi("f", "Fuat Öz");
    for (const char* g : {"2025-03-10", "2025-03-11", "2025-03-12", "2025-03-14"}) k.ata(g, "N", "S", "a");
    k.ata("2025-03-18", "N", "G", "a");
    k.ata("2025-03-17", "N", "G", "c");
    k.ata("2025-03-19", "N", "G", "c");
    k.ata("2025-03-17", "D", "S", "b");
    return std::move(k.is);
}

struct PersonelOrtami : DurumOrtami {
    explicit PersonelOrtami(Isletme is = personelIsletmesi()) : DurumOrtami(std::move(is), personelGunu) {}

    // The person's filled duties, by day.
    std::vector<std::string> gorevGunleri(const std::string& kisi) const {
        std::vector<std::string> l;
        for (const auto& [ay, c] : isletme->cizelgeler)
            for (const Atama& a : c.atamalar)
                if (a.p == kisi && !a.v.empty()) l.push_back(a.g);
        std::sort(l.begin(), l.end());
        return l;
    }
};
