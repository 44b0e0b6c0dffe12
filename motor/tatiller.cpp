#include "motor/tatiller.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "motor/cizelge.h"

namespace {

struct Satir {
    const char* ad;
    bool yarimGun;
};

// Holidays on the same month and day every year.
const Satir* sabitTatil(int ay, int gun) {
    static constexpr Satir yilbasi{"Yılbaşı", false};
    static constexpr Satir egemenlik{"Ulusal Egemenlik ve Çocuk Bayramı", false};
    static constexpr Satir emek{"Emek ve Dayanışma Günü", false};
    static constexpr Satir genclik{"Atatürk'ü Anma, Gençlik ve Spor Bayramı", false};
    static constexpr Satir demokrasi{"Demokrasi ve Millî Birlik Günü", false};
    static constexpr Satir zafer{"Zafer Bayramı", false};
    static constexpr Satir cumhuriyetArefe{"Cumhuriyet Bayramı arefesi", true};
    static constexpr Satir cumhuriyet{"Cumhuriyet Bayramı", false};
    switch (ay * 100 + gun) {
        case 101: return &yilbasi;
        case 423: return &egemenlik;
        case 501: return &emek;
        case 519: return &genclik;
        case 715: return &demokrasi;
        case 830: return &zafer;
        case 1028: return &cumhuriyetArefe;
        case 1029: return &cumhuriyet;
        default: return nullptr;
    }
}

struct DegisenSatir {
    int gun;  // day number
    Satir satir;
};

constexpr int no(int y, int a, int g) { return gunNo(Tarih{y, a, g}); }

// Religious holidays, date by date, sorted by day.
constexpr std::array<DegisenSatir, 18> degisenTatiller{{
    {no(2026, 3, 19), {"Ramazan Bayramı arefesi", true}},
    {no(2026, 3, 20), {"Ramazan Bayramı 1. gün", false}},
    {no(2026, 3, 21), {"Ramazan Bayramı 2. gün", false}},
    {no(2026, 3, 22), {"Ramazan Bayramı 3. gün", false}},
    {no(2026, 5, 26), {"Kurban Bayramı arefesi", true}},
    {no(2026, 5, 27), {"Kurban Bayramı 1. gün", false}},
    {no(2026, 5, 28), {"Kurban Bayramı 2. gün", false}},
    {no(2026, 5, 29), {"Kurban Bayramı 3. gün", false}},
    {no(2026, 5, 30), {"Kurban Bayramı 4. gün", false}},
    {no(2027, 3, 8), {"Ramazan Bayramı arefesi", true}},
    {no(2027, 3, 9), {"Ramazan Bayramı 1. gün", false}},
    {no(2027, 3, 10), {"Ramazan Bayramı 2. gün", false}},
    {no(2027, 3, 11), {"Ramazan Bayramı 3. gün", false}},
    {no(2027, 5, 15), {"Kurban Bayramı arefesi", true}},
    {no(2027, 5, 16), {"Kurban Bayramı 1. gün", false}},
    {no(2027, 5, 17), {"Kurban Bayramı 2. gün", false}},
    {no(2027, 5, 18), {"Kurban Bayramı 3. gün", false}},
    {no(2027, 5, 19), {"Kurban Bayramı 4. gün", false}},
}};

static_assert(std::is_sorted(degisenTatiller.begin(), degisenTatiller.end(),
                             [](const DegisenSatir& a, const DegisenSatir& b) { return a.gun < b.gun; }));

const Satir* degisenTatil(int gunNo) {
    if (gunNo < degisenTatiller.front().gun || gunNo > degisenTatiller.back().gun) return nullptr;
    const auto it = std::lower_bound(degisenTatiller.begin(), degisenTatiller.end(), gunNo,
                                     [](const DegisenSatir& s, int g) { return s.gun < g; });
    return it != degisenTatiller.end() && it->gun == gunNo ? &it->satir : nullptr;
}

std::optional<Tatil> bul(const Tarih& t, int gunNo) {
    const Satir* sabit = sabitTatil(t.ay, t.gun);
    const Satir* degisen = degisenTatil(gunNo);
    if (sabit && degisen)
        return Tatil{std::string(degisen->ad) + ", " + sabit->ad, sabit->yarimGun && degisen->yarimGun};
    if (const Satir* s = sabit ? sabit : degisen) return Tatil{s->ad, s->yarimGun};
    return std::nullopt;
}

TatilTuru tur(const Tarih& t, int gunNo) {
    const Satir* sabit = sabitTatil(t.ay, t.gun);
    const Satir* degisen = degisenTatil(gunNo);
    if (!sabit && !degisen) return TatilTuru::yok;
    const bool yarim = (!sabit || sabit->yarimGun) && (!degisen || degisen->yarimGun);
    return yarim ? TatilTuru::yarimGun : TatilTuru::tamGun;
}

}  // namespace

std::optional<Tatil> resmiTatil(const Tarih& t) { return bul(t, gunNo(t)); }
std::optional<Tatil> resmiTatilGunden(int gunNo) { return bul(gunTarihi(gunNo), gunNo); }
TatilTuru tatilTuru(const Tarih& t) { return tur(t, gunNo(t)); }
TatilTuru tatilTuruGunden(int gunNo) { return tur(gunTarihi(gunNo), gunNo); }
