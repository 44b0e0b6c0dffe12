#pragma once
// A small workplace for the leave window and the leaves page, "today" (the leaves clock
// too) fixed at Wednesday 12 March 2025.

#include "ekranlar/izinler/izin_penceresi.h"
#include "tests/ekranlar/durum_ortami.h"
#include "tests/motor/denetim_kurucu.h"

inline const Tarih izinGunu{2025, 3, 12};

// Ayşe holds the morning shift on the 11th, 12th, 14th and 15th; Bora and Can are free;
// Deniz left at the end of February.
inline Isletme izinIsletmesi() {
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
    return std::move(k.is);
}

struct IzinOrtami : DurumOrtami {
    Saat eskiSaat;
    explicit IzinOrtami(Isletme is = izinIsletmesi()) : DurumOrtami(std::move(is), izinGunu) {
        eskiSaat = izinBugun();
        izinBugun() = saat.saat();
    }
    ~IzinOrtami() { izinBugun() = eskiSaat; }
};
