#pragma once
// Random workplaces for tests and benchmarks, the same for the same seed on every
// machine. Sizes and shares are set by UretecAyari; everything else is drawn: shifts,
// posts with their days, needs and holiday rules, staff with limits, bans, preferences
// and restricted posts, leaves, people who start or leave during the month, a previous
// month worked roughly five days a week, and optionally a current month with hand-set
// assignments and blank marks and a next month to look ahead into.
//
// Header only, engine types only, so any test or benchmark can include it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "motor/cizelge.h"
#include "motor/isletme.h"
#include "motor/rastgele.h"

namespace uretec {

enum class VardiyaSekli { ucSekiz, ikiOniki, karisik };

struct UretecAyari {
    int kisi = 30;
    int nokta = 3;
    VardiyaSekli vardiya = VardiyaSekli::ucSekiz;
    std::string ay = "2026-03";  // the month to distribute
    std::string duzen = "3x8";
    IsletmeTuru tur = IsletmeTuru::uretim;
    // How much of the month's people one day needs; about 0.62 keeps most places filled.
    double doluluk = 0.62;
    double kismi = 0.1;         // part-time share
    double izinli = 0.15;       // share with a leave touching the month
    double geceYasak = 0.05;    // may not work at night
    double kisitli = 0.2;       // may work at some posts only
    double bosGun = 0.05;       // has weekdays off
    double tercihli = 0.1;      // prefers a shift
    double tatilGunlu = 0.1;    // prefers a weekly day off
    double ayrilan = 0.03;      // leaves during the month
    double yeniBaslayan = 0.03; // starts during the month
    double geceOnayli = 0.5;
    bool oncekiAy = true;       // a previous month worked about five days a week
    bool sonrakiAy = false;     // a few assignments in the next month's first week
    bool mevcutAy = false;      // the month already has a schedule (engine-like, random)
    double elle = 0.0;          // share of the current month's assignments set by hand
    int bosIsaret = 0;          // blank marks in the current month
    bool desenSirasi = false;   // stored rotation places for some people
};

namespace detay {

inline bool olasilik(Rastgele& r, double p) { return r.birim() < p; }
inline int aralik(Rastgele& r, int a, int b) { return a + static_cast<int>(r.sayi(static_cast<std::uint64_t>(b - a + 1))); }

inline Vardiya vardiya(std::string id, std::string ad, std::string kisa, int bas, int sure, int mola) {
    Vardiya v;
    v.id = std::move(id);
    v.ad = std::move(ad);
    v.kisa = std::move(kisa);
    v.baslangic = bas;
    v.sure = sure;
    v.mola = mola;
    return v;
}

inline std::vector<Vardiya> vardiyalar(Rastgele& r, VardiyaSekli s) {
    switch (s) {
        case VardiyaSekli::ucSekiz:
            return {vardiya("sabah", "Sabah", "S", 480, 480, 30), vardiya("aksam", "Akşam", "A", 960, 480, 30),
                    vardiya("gece", "Gece", "G", 0, 480, 30)};
        case VardiyaSekli::ikiOniki:
            return {vardiya("gunduz", "Gündüz", "Gü", 480, 720, 60), vardiya("gece", "Gece", "G", 1200, 720, 60)};
        case VardiyaSekli::karisik: break;
    }
    std::vector<Vardiya> l;
    const int n = aralik(r, 2, 4);
    for (int i = 0; i < n; ++i) {
        const int bas = aralik(r, 0, 47) * 30;
        const int sure = aralik(r, 8, 24) * 30;
        const int mola = olasilik(r, 0.7) ? aralik(r, 0, 4) * 15 : 0;
        l.push_back(vardiya("v" + std::to_string(i), "Vardiya " + std::to_string(i + 1), std::to_string(i + 1), bas,
                            sure, std::min(mola, sure - 1)));
    }
    return l;
}

inline std::string gun(const std::string& ay, int g) {
    return ay + (g < 10 ? "-0" : "-") + std::to_string(g);
}

}  // namespace detay

// A workplace of the given shape; deterministic for a seed.
inline Isletme rastgeleIsletme(std::uint64_t tohum, const UretecAyari& a = {}) {
    using namespace detay;
    Rastgele r(tohum * 0x9E3779B97F4A7C15ull + 12345);
    Isletme is;
    is.id = "uretec" + std::to_string(tohum);
    is.ad = "Üreteç " + std::to_string(tohum);
    is.tur = a.tur;
    is.duzen = a.duzen;
    is.olusturma = is.guncelleme = TarihSaat{0};
    is.vardiyalar = vardiyalar(r, a.vardiya);
    const int V = static_cast<int>(is.vardiyalar.size());

    // Posts: most run every day; some only on weekdays or lighter at weekends.
    const int N = std::max(1, a.nokta);
    const double kisiBasi = a.kisi * a.doluluk / (N * V);
    for (int n = 0; n < N; ++n) {
        Nokta k;
        k.id = "n" + std::to_string(n);
        k.ad = "Nokta " + std::to_string(n + 1);
        const double tur = r.birim();
        if (tur < 0.15) k.gunler = GunKumesi{0x1f};
        else if (tur < 0.2) k.gunler = GunKumesi{0x3f};
        const double t2 = r.birim();
        k.tatil = t2 < 0.7 ? TatilDurumu::acik : t2 < 0.85 ? TatilDurumu::haftaSonu : TatilDurumu::kapali;
        for (const auto& v : is.vardiyalar) {
            if (V > 2 && olasilik(r, 0.1)) continue;  // this post does not work that shift
            const int ihtiyac = std::max(1, static_cast<int>(std::lround(kisiBasi * (0.6 + 0.8 * r.birim()))));
            k.ihtiyac.koy(v.id, ihtiyac);
        }
        if (olasilik(r, 0.3)) {
            SayiTablosu hs;
            for (const auto& [v, ihtiyac] : k.ihtiyac)
                if (olasilik(r, 0.9)) hs.koy(v, std::max(1, ihtiyac * 2 / 3));
            k.haftaSonu = hs;
        }
        is.noktalar.push_back(std::move(k));
    }

    const auto ayBilgisi = ayCoz(a.ay);
    const int gunSayisi = ayGunSayisi(a.ay);
    bool geceVar = false;
    for (const auto& v : is.vardiyalar) geceVar = geceVar || v.geceVardiyasi();

    for (int i = 0; i < a.kisi; ++i) {
        Personel p;
        p.id = "p" + std::to_string(i);
        p.ad = "Kişi " + std::to_string(i + 1);
        p.sicil = std::to_string(1000 + i);
        if (olasilik(r, a.kismi)) {
            if (olasilik(r, 0.6)) p.haftalikSaat = aralik(r, 12, 36);
            if (!p.haftalikSaat || olasilik(r, 0.4)) p.haftalikGun = aralik(r, 2, 5);
        }
        p.geceCalisamaz = geceVar && olasilik(r, a.geceYasak);
        p.geceOnayi = olasilik(r, a.geceOnayli);
        if (N > 1 && olasilik(r, a.kisitli)) {
            const int k = aralik(r, 1, std::min(3, N));
            for (int j = 0; j < k; ++j) {
                const std::string id = "n" + std::to_string(aralik(r, 0, N - 1));
                if (std::find(p.noktalar.begin(), p.noktalar.end(), id) == p.noktalar.end()) p.noktalar.push_back(id);
            }
        }
        if (olasilik(r, a.bosGun)) p.bosGunler.ekle(aralik(r, 0, 6));
        if (olasilik(r, a.tercihli)) p.tercihVardiya = is.vardiyalar[static_cast<std::size_t>(aralik(r, 0, V - 1))].id;
        if (olasilik(r, a.tatilGunlu)) p.tatilGunu = aralik(r, 0, 6);
        if (olasilik(r, a.ayrilan)) {
            p.ayrildi = true;
            if (olasilik(r, 0.9)) p.ayrilis = gun(a.ay, aralik(r, 1, gunSayisi));
        } else if (olasilik(r, a.yeniBaslayan)) {
            p.baslangic = gun(a.ay, aralik(r, 2, gunSayisi));
        }
        if (a.desenSirasi && olasilik(r, 0.5)) is.desenSirasi.koy(p.id, aralik(r, -3, 10));
        is.personel.push_back(std::move(p));
    }

    // Leaves, some reaching into the neighbouring months.
    int izinNo = 0;
    for (const auto& p : is.personel) {
        if (!olasilik(r, a.izinli)) continue;
        const int bas = aralik(r, -4, gunSayisi);
        const int uzun = aralik(r, 1, 10);
        const int ilk = *ayIlkGunNo(a.ay);
        Izin iz;
        iz.id = "i" + std::to_string(izinNo++);
        iz.personel = p.id;
        iz.baslangic = gunYazisi(ilk + bas - 1);
        iz.bitis = gunYazisi(ilk + bas - 1 + uzun - 1);
        iz.tur = izinTurleri[static_cast<std::size_t>(aralik(r, 0, 5))];
        is.izinler.push_back(std::move(iz));
    }

    // A month worked about five days a week, one shift a day at a post the person may use.
    auto ayDoldur = [&](const std::string& ay, int ilkGun, int sonGun, double elleOrani) {
        Cizelge c;
        c.ay = ay;
        for (int g = ilkGun; g <= sonGun; ++g)
            for (const auto& p : is.personel) {
                if (!olasilik(r, 5.0 / 7.0)) continue;
                const auto& v = is.vardiyalar[static_cast<std::size_t>(aralik(r, 0, V - 1))];
                if (p.geceCalisamaz && v.geceVardiyasi()) continue;
                const std::string n = p.noktalar.empty() ? "n" + std::to_string(aralik(r, 0, N - 1))
                                                         : p.noktalar[static_cast<std::size_t>(aralik(r, 0, static_cast<int>(p.noktalar.size()) - 1))];
                c.atamalar.push_back(Atama{gun(ay, g), n, v.id, p.id, olasilik(r, elleOrani)});
            }
        return c;
    };
    if (ayBilgisi) {
        if (a.oncekiAy) {
            const std::string onceki = ayKaydir(a.ay, -1);
            is.cizelgeler[onceki] = ayDoldur(onceki, 1, ayGunSayisi(onceki), 0.0);
        }
        if (a.sonrakiAy) {
            const std::string sonraki = ayKaydir(a.ay, 1);
            Cizelge c = ayDoldur(sonraki, 1, 7, 0.0);
            std::erase_if(c.atamalar, [&](const Atama&) { return !olasilik(r, 0.3); });
            is.cizelgeler[sonraki] = std::move(c);
        }
        if (a.mevcutAy || a.bosIsaret > 0) {
            Cizelge c = a.mevcutAy ? ayDoldur(a.ay, 1, gunSayisi, a.elle) : Cizelge{a.ay, {}, std::nullopt};
            for (int b = 0; b < a.bosIsaret && !is.personel.empty(); ++b) {
                const auto& p = is.personel[static_cast<std::size_t>(aralik(r, 0, static_cast<int>(is.personel.size()) - 1))];
                c.atamalar.push_back(Atama{gun(a.ay, aralik(r, 1, gunSayisi)), "", "", p.id, true});
            }
            is.cizelgeler[a.ay] = std::move(c);
        }
    }
    return is;
}

// A workplace for a given head count shaped like a large site: about one post per 25
// people, three 8-hour shifts, part-timers, leaves and a previous month in proportion.
inline Isletme buyukIsletme(int kisi, std::uint64_t tohum = 1) {
    UretecAyari a;
    a.kisi = kisi;
    a.nokta = std::max(1, kisi / 25);
    a.vardiya = VardiyaSekli::ucSekiz;
    a.kismi = 0.08;
    a.izinli = 0.12;
    a.geceYasak = 0.04;
    a.kisitli = 0.3;
    return rastgeleIsletme(tohum, a);
}

}  // namespace uretec
