#pragma once
// A small workplace builder for the audit, estimate and timesheet tests.

#include <initializer_list>
#include <string>
#include <utility>

#include "motor/isletme.h"

struct Kurucu {
    Isletme is;

    explicit Kurucu(IsletmeTuru tur = IsletmeTuru::uretim) {
        is.id = "isletme";
        is.ad = "Deneme";
        is.tur = tur;
    }

    Vardiya& vardiya(std::string id, std::string ad, std::string kisa, int baslangic, int sure,
                     int mola = 0) {
        Vardiya v;
        v.id = std::move(id);
        v.ad = std::move(ad);
        v.kisa = std::move(kisa);
        v.baslangic = baslangic;
        v.sure = sure;
        v.mola = mola;
        is.vardiyalar.push_back(std::move(v));
        return is.vardiyalar.back();
    }

    // Needs as (shift id, people) pairs; open every day unless gunler is given.
    Nokta& nokta(std::string id, std::string ad,
                 std::initializer_list<std::pair<const char*, int>> ihtiyac = {},
                 GunKumesi gunler = GunKumesi::hepsi()) {
        Nokta n;
        n.id = std::move(id);
        n.ad = std::move(ad);
        n.gunler = gunler;
        for (const auto& [v, k] : ihtiyac) n.ihtiyac.koy(v, k);
        is.noktalar.push_back(std::move(n));
        return is.noktalar.back();
    }

    Personel& kisi(std::string id, std::string ad) {
        Personel p;
        p.id = std::move(id);
        p.ad = std::move(ad);
        is.personel.push_back(std::move(p));
        return is.personel.back();
    }

    // Into the schedule of the day's month.
    void ata(const std::string& gun, std::string n, std::string v, std::string p, bool e = false) {
        auto& c = is.cizelgeler[gun.substr(0, 7)];
        c.ay = gun.substr(0, 7);
        c.atamalar.push_back(Atama{gun, std::move(n), std::move(v), std::move(p), e});
    }

    // The same shift on every day from ilk to son (day texts), both included.
    void ataAralik(const std::string& ilk, const std::string& son, const std::string& n,
                   const std::string& v, const std::string& p) {
        const int a = *gunNoCoz(ilk);
        const int b = *gunNoCoz(son);
        for (int g = a; g <= b; ++g) ata(gunYazisi(g), n, v, p);
    }

    // An empty schedule for the month.
    void bosAy(const std::string& ay) { is.cizelgeler[ay].ay = ay; }

    void izin(std::string kisiId, std::string bas, std::string bit, IzinTuru tur) {
        Izin i;
        i.id = "izin" + std::to_string(is.izinler.size());
        i.personel = std::move(kisiId);
        i.baslangic = std::move(bas);
        i.bitis = std::move(bit);
        i.tur = tur;
        is.izinler.push_back(std::move(i));
    }
};
