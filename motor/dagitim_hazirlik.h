#pragma once
// Everything a distribution run prepares once, before its tries: what is kept, the
// places to fill, who is available when, fair shares, main posts, rotation patterns,
// fixed times, the carry-over from last month and the holiday history. Both ways of
// running a try (the fast one and the plain one kept for the tests) read only this.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "motor/dagitim.h"
#include "motor/duzenler.h"
#include "motor/isletme.h"

namespace dagitim_detay {

// Start value of a person's latest shift end: long ago.
inline constexpr std::int64_t uzunZamanOnce = -1099511627776LL;
inline constexpr int dinlenmeSiniri = 660;
inline constexpr int haftaSiniri = 2700;  // 45 hours

struct GunKaydi {
    int haftaGunu = 0;
    bool haftaSonu = false;
    int no = 0;  // day number
    Tarih tarih;
    bool tatil = false;     // a public holiday, half or full
    bool tamTatil = false;  // a full-day holiday
    std::string yazi;
};

// One place still to fill: positions in the workplace's lists.
struct Yer {
    int nokta = 0;
    int vardiya = 0;
    int gereken = 0;
};

// Fixed times of one person on one day (kept assignments, next month's schedule).
struct SabitGun {
    std::vector<std::pair<std::int64_t, std::int64_t>> araliklar;  // absolute minutes
    int net = 0;
};

struct Devir {
    double dakika = 0;
    double gece = 0;
    double haftaSonu = 0;
};

// The rotation patterns of one run.
struct DesenDurumu {
    bool tekTipEkip = false;            // uniform-team mode
    std::vector<std::string> ekipler;   // team key per person index
    const HazirDuzen* hazir = nullptr;  // the workplace's ready layout
    bool hazirUygulanir = false;        // its pattern applies to everyone
    std::vector<int> hazirYer;          // position in the ready pattern, -1 none
    std::map<std::string, Donusum, std::less<>> donusumler;  // team key -> rotation
    std::vector<int> uretilmisYer;      // position in the team's rotation, -1 none

    const std::string& ekip(int kisi) const { return ekipler[static_cast<std::size_t>(kisi)]; }
    bool uretilmis(int kisi) const { return uretilmisYer[static_cast<std::size_t>(kisi)] >= 0; }
    bool desendeKisi(int kisi) const { return uretilmis(kisi) || hazirUygulanir; }
    // The shift the pattern asks of the person on that day; nothing for a day off.
    std::optional<std::string> istenen(int kisi, int gunNo) const;
};

// May the person follow a rotation generated for their team?
bool desende(const Isletme& isletme, const Personel& kisi);
// Net minutes per week of a post, over its open weekdays.
long long haftalikTalep(const Isletme& isletme, const Nokta& nokta);

struct Hazirlik {
    const Isletme* isletme = nullptr;
    std::string ay;
    DagitimSecenekleri secenekler;

    // Indexes: first match of an id in its list.
    std::vector<const Personel*> kisiler;  // employed persons
    std::unordered_map<std::string, int> kisiNo, vardiyaNo, noktaNo;

    // What every try starts from.
    std::vector<Atama> korunan, bosIsaretler, tasinan;
    std::unordered_set<std::string> bosKume;  // person-day keys of the blank marks

    // The current schedule as wishes (koru).
    std::unordered_map<std::string, std::string> koruHaritasi;
    std::unordered_set<std::string> koruKumesi;

    // Last week of the previous month, as (assignment, day number).
    std::vector<std::pair<Atama, int>> kuyruk;

    std::vector<GunKaydi> gunler;
    int ilkGunNo = 0;
    int baslangicIndeksi = 0;
    std::vector<char> gecBaslayan;  // per person

    std::vector<std::vector<Yer>> yerler;  // per day, post order then shift order
    long long toplamDakika = 0, toplamGece = 0, toplamHaftaSonu = 0, toplamTatil = 0;

    std::vector<std::vector<char>> musait;  // [person][day]
    std::vector<char> izinli;               // [person][post position]: may work at the post
    std::vector<char> herYerde;             // per person: may work at every post
    // The posts (positions, in order) of those who may not work everywhere:
    // izinliNokta[izinliBas[i] .. izinliBas[i + 1]), empty for the others.
    std::vector<int> izinliBas, izinliNokta;
    std::vector<double> agirlik;
    std::vector<double> payGun, payGece, payHaftaSonu, payTatil;
    double payGunToplam = 0, payGeceToplam = 0, payHaftaSonuToplam = 0, payTatilToplam = 0;

    std::vector<std::optional<std::string>> gecenAyAnaNokta;
    std::vector<std::optional<std::string>> atananAnaNokta;
    std::vector<std::optional<std::string>> anaNokta;

    DesenDurumu desen;

    std::vector<std::map<int, SabitGun>> sabit;  // per person: day number -> fixed times

    std::vector<std::optional<Devir>> devir;
    std::vector<int> tatilGecmisi;
    double tatilOrtalamasi = 0;

    // The four fair-share targets per person, carry-over included.
    std::vector<double> hedefDakika, hedefGece, hedefHaftaSonu, hedefTatil;

    const TercihHaritasi* tercih() const { return secenekler.tercih ? &*secenekler.tercih : nullptr; }
    const GunKaydi& gun(int d) const { return gunler[static_cast<std::size_t>(d)]; }
    int gunSayisi() const { return static_cast<int>(gunler.size()); }
    int kisiSayisi() const { return static_cast<int>(kisiler.size()); }
    const Vardiya* vardiya(std::string_view id) const;
    // Is the day filled at all (yalnizGunler, baslangic)?
    bool doldurulur(int d) const;
    bool noktadaCalisir(std::size_t kisi, std::size_t nokta) const {
        return izinli[kisi * isletme->noktalar.size() + nokta] != 0;
    }
};

std::string kisiGunAnahtari(std::string_view kisiId, std::string_view gun);
std::string yerAnahtari(std::string_view noktaId, std::string_view vardiyaId);

// Everything a run prepares before its tries; throws std::invalid_argument for a bad month key.
Hazirlik hazirla(const Isletme& isletme, std::string_view ay, const DagitimSecenekleri& secenekler);
// The rotation patterns of the run (part of hazirla).
void desenleriKur(Hazirlik& h);

// Result of one try. New assignments follow the start list; both are in try order, unless
// `sirali`: then the assignments are already in the month's final order (sonAtamalar).
struct DenemeSonucu {
    std::vector<Atama> atamalar;
    std::vector<EksikYer> eksikler;
    double maliyet = 0;
    bool sirali = false;
};

// The start list (kept, blank marks, carried) and the new duties, given in try order as
// (day index, post position, shift position, person index), put in the month's final order:
// by day, post, shift and person, equal keys in the order given. Builds each assignment once,
// in its place, so a large month is not built and then moved.
std::vector<Atama> sonAtamalar(const Hazirlik& h, const std::vector<std::array<int, 4>>& yeni);

// One try made straight from the rules (tests compare the fast path with it).
DenemeSonucu sadeDeneme(const Hazirlik& h, std::uint64_t tohum);

// The score weights.
inline constexpr double agDesenUyan = 60.0;
inline constexpr double agDesenTatil = -45.0;
inline constexpr double agDesenBaska = -20.0;
inline constexpr double agSaat = 3.0;
inline constexpr double agGece = 8.0;
inline constexpr double agHaftaSonu = 6.0;
inline constexpr double agTatil = 10.0;
inline constexpr double agAnaNokta = 14.0;
inline constexpr double agSonNokta = 5.0;
inline constexpr double agAyniVardiya = 10.0;

// Progress of the month for a person on day index d of D days (s: start index).
inline double ilerleme(int d, int D, int s, bool gecBaslayan) {
    if (gecBaslayan) {
        const double p = static_cast<double>(d - s + 1) / static_cast<double>(D - s);
        return p < 0 ? 0.0 : p;
    }
    return static_cast<double>(d + 1) / static_cast<double>(D);
}

// The part of a candidate's score that depends on the person and the shift but not on
// the post. Both ways of running a try add the terms through this one function, in this
// order, so that equal inputs give bit-equal scores.
struct KisiPuanGirdisi {
    double desen = 0;        // pattern term (0 with wishes)
    double tercihVardiya = 0;
    double tatilGunu = 0;
    double p = 0;  // progress
    double hedefDakika = 0;
    int dakika = 0;
    bool geceVardiyasi = false;
    double hedefGece = 0;
    int gece = 0;
    bool haftaSonuGunu = false;
    double hedefHaftaSonu = 0;
    int haftaSonu = 0;
    bool tatilGunuMu = false;
    double hedefTatil = 0;
    int tatil = 0;
    double tatilGecmisFarki = 0;  // holidays of the last 12 months minus the average
    int haftaDakika = 0;          // registered this week
    int net = 0;                  // the shift's net minutes
    bool uzunGeceOnaysiz = false;
    bool dunAyniVardiya = false;
    bool ayniVardiya = false;  // without a pattern
    bool uzunDizi = false;     // worked each of the last 5 days
};

inline double kisiPuani(const KisiPuanGirdisi& g) {
    double t = 0.0;
    t += g.desen;
    t += g.tercihVardiya;
    t += g.tatilGunu;
    t += (g.hedefDakika * g.p - g.dakika) / 60.0 * agSaat;
    if (g.geceVardiyasi) t += (g.hedefGece * g.p - g.gece) * agGece;
    if (g.haftaSonuGunu) t += (g.hedefHaftaSonu * g.p - g.haftaSonu) * agHaftaSonu;
    if (g.tatilGunuMu) t += (g.hedefTatil * g.p - g.tatil) * agTatil - g.tatilGecmisFarki * 6.0;
    if (g.haftaDakika + g.net > haftaSiniri)
        t += -((g.haftaDakika + g.net - haftaSiniri) / 60.0 * 10.0 + 150.0);
    if (g.uzunGeceOnaysiz) t += -60.0;
    if (g.dunAyniVardiya) t += 3.0;
    if (g.ayniVardiya) t += agAyniVardiya;
    if (g.uzunDizi) t += -10.0;
    return t;
}

// Cost of one person's soft breaks; shared so both paths add in the same order.
inline double kisiMaliyeti(int haftaAsimi, int uzunGece, int desenSapma, bool tercihli, int koruSapma,
                           int dakika, double hedefDakika, int gece, double hedefGece, int haftaSonu,
                           double hedefHaftaSonu, int tatil, double hedefTatil) {
    auto mutlak = [](double x) { return x < 0 ? -x : x; };
    return 30.0 * haftaAsimi + 15.0 * uzunGece + (tercihli ? 4.0 : 1.0) * desenSapma +
           3.0 * koruSapma + mutlak(dakika - hedefDakika) / 60.0 + 4.0 * mutlak(gece - hedefGece) +
           3.0 * mutlak(haftaSonu - hedefHaftaSonu) + 4.0 * mutlak(tatil - hedefTatil);
}

}  // namespace dagitim_detay
