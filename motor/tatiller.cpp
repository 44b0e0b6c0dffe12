/*
 * Looks up Turkish public holidays by date or by day number. Fixed holidays come from a switch on
 * month and day; religious ones come from a per-year table of first days, expanded at compile time
 * into an array sorted by day number, with an eve and three or four days for each feast, and
 * searched by binary search. bul builds the named result and tur the cheap kind, both combining a
 * fixed and a movable match by the same rule.
 */
#include "motor/tatiller.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "motor/cizelge.h"

namespace {

// A holiday's name and whether it is a half day; names point to string literals, so no text is
// built until a Tatil is made.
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
    // ay * 100 + gun gives one key per month and day, e.g. month 10 day 29 gives 1029; days stay
    // below 100, so no two pairs share a key.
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

// Day number of a date, usable at compile time so the table below is built then.
constexpr int no(int y, int a, int g) { return gunNo(Tarih{y, a, g}); }

// The first days of the religious holidays, as the religious affairs authority publishes
// them; a new year is one more line. Ramazan Bayramı lasts three days, Kurban Bayramı
// four, and the day before each is its eve (a half day).
struct BayramYili {
    int yil;
    int ramazanAy, ramazanGun;
    int kurbanAy, kurbanGun;
};
constexpr BayramYili bayramlar[] = {
    {2026, 3, 20, 5, 27},
    {2027, 3, 9, 5, 16},
    {2028, 2, 26, 5, 5},
    {2029, 2, 14, 4, 24},
    {2030, 2, 4, 4, 13},
    {2031, 1, 24, 4, 2},
    {2032, 1, 14, 3, 22},
};
constexpr std::size_t bayramYiliSayisi = std::size(bayramlar);

constexpr std::array<Satir, 4> ramazan{{{"Ramazan Bayramı arefesi", true},
                                        {"Ramazan Bayramı 1. gün", false},
                                        {"Ramazan Bayramı 2. gün", false},
                                        {"Ramazan Bayramı 3. gün", false}}};
constexpr std::array<Satir, 5> kurban{{{"Kurban Bayramı arefesi", true},
                                       {"Kurban Bayramı 1. gün", false},
                                       {"Kurban Bayramı 2. gün", false},
                                       {"Kurban Bayramı 3. gün", false},
                                       {"Kurban Bayramı 4. gün", false}}};

constexpr auto degisenTatilleriYap() {
    // Per year four Ramazan rows (eve and three days) and five Kurban rows (eve and four days);
    // with seven years that is 63 rows, and the loop fills every one.
    std::array<DegisenSatir, bayramYiliSayisi * (ramazan.size() + kurban.size())> l{};
    std::size_t k = 0;
    for (const BayramYili& b : bayramlar) {
        // The table holds each feast's first day, so the eve is one day earlier; the rows then
        // follow on consecutive day numbers.
        const int r = no(b.yil, b.ramazanAy, b.ramazanGun) - 1;  // the eve
        for (std::size_t i = 0; i < ramazan.size(); ++i) l[k++] = {r + static_cast<int>(i), ramazan[i]};
        const int q = no(b.yil, b.kurbanAy, b.kurbanGun) - 1;
        for (std::size_t i = 0; i < kurban.size(); ++i) l[k++] = {q + static_cast<int>(i), kurban[i]};
    }
    return l;
}

// Religious holidays, date by date, sorted by day.
constexpr auto degisenTatiller = degisenTatilleriYap();

// degisenTatil's binary search needs this order; a year line placed out of order stops the build.
static_assert(std::is_sorted(degisenTatiller.begin(), degisenTatiller.end(),
                             [](const DegisenSatir& a, const DegisenSatir& b) { return a.gun < b.gun; }));

const Satir* degisenTatil(int gunNo) {
    // Day numbers outside the table's span return nothing without searching, so years before the
    // first or after the last line have only fixed holidays.
    if (gunNo < degisenTatiller.front().gun || gunNo > degisenTatiller.back().gun) return nullptr;
    const auto it = std::lower_bound(degisenTatiller.begin(), degisenTatiller.end(), gunNo,
                                     [](const DegisenSatir& s, int g) { return s.gun < g; });
    // lower_bound gives the first row not before the day; it is a holiday only when that row is
    // the day itself.
    return it != degisenTatiller.end() && it->gun == gunNo ? &it->satir : nullptr;
}

std::optional<Tatil> bul(const Tarih& t, int gunNo) {
    const Satir* sabit = sabitTatil(t.ay, t.gun);
    const Satir* degisen = degisenTatil(gunNo);
    // On a day with both kinds the movable name comes first, and it is a half day only if both
    // are; e.g. a full fixed holiday on a feast eve makes a full day.
    if (sabit && degisen)
        return Tatil{std::string(degisen->ad) + ", " + sabit->ad, sabit->yarimGun && degisen->yarimGun};
    if (const Satir* s = sabit ? sabit : degisen) return Tatil{s->ad, s->yarimGun};
    return std::nullopt;
}

TatilTuru tur(const Tarih& t, int gunNo) {
    const Satir* sabit = sabitTatil(t.ay, t.gun);
    const Satir* degisen = degisenTatil(gunNo);
    if (!sabit && !degisen) return TatilTuru::yok;
    // A side that is absent does not block the half day, so this agrees with bul: an eve alone is
    // a half day, an eve on a full fixed holiday is a full day.
    const bool yarim = (!sabit || sabit->yarimGun) && (!degisen || degisen->yarimGun);
    return yarim ? TatilTuru::yarimGun : TatilTuru::tamGun;
}

}  // namespace

// Day-number entries turn the number back into a date for the fixed lookup; date entries compute
// the number for the movable one.
std::optional<Tatil> resmiTatil(const Tarih& t) { return bul(t, gunNo(t)); }
std::optional<Tatil> resmiTatilGunden(int gunNo) { return bul(gunTarihi(gunNo), gunNo); }
TatilTuru tatilTuru(const Tarih& t) { return tur(t, gunNo(t)); }
TatilTuru tatilTuruGunden(int gunNo) { return tur(gunTarihi(gunNo), gunNo); }
// The range comes from the first and last table lines, which are kept in year order.
int tatilTablosuIlkYil() { return bayramlar[0].yil; }
int tatilTablosuSonYil() { return bayramlar[bayramYiliSayisi - 1].yil; }
