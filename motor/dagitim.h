#pragma once
// Month distribution: fills one month's schedule of a workplace with several seeded
// tries and keeps the cheapest. Pure: never changes the workplace it reads.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

// One place left short: `eksik` of the people a post needs on a shift on a day.
struct EksikYer {
    int eksik = 1;
    std::string g;  // day text
    std::string n;  // post id
    std::string v;  // shift id

    friend bool operator==(const EksikYer&, const EksikYer&) = default;
};

struct DagitimSonucu {
    Cizelge cizelge;           // the new month; dagitim = when the run finished
    SayiTablosu desenSirasi;   // the workplace's rotation places, updated by this run
    std::vector<EksikYer> eksikler;
    int tercihSayisi = 0;  // with tercih: wishes of this month
    int tutanTercih = 0;   // with tercih: wishes met exactly

    // People still missing in the month.
    int eksikSayisi() const;
};

// Person-day key "personId|day" -> place key "postId|shiftId".
using TercihHaritasi = std::map<std::string, std::string, std::less<>>;

struct DagitimSecenekleri {
    // Redistribute from this day on; earlier days keep what they have.
    std::optional<std::string> baslangic;
    // Number of tries; at least one is made.
    int deneme = 10;
    // Stay close to the current schedule.
    bool koru = false;
    // Wishes per person and day (copy from last month); also turns off the generated
    // rotations, the carry-over from last month and the holiday history.
    std::optional<TercihHaritasi> tercih;
    // Keep every current assignment and fill only the gaps.
    bool yalnizBosluklar = false;
    // Fill only these days.
    std::optional<std::set<std::string, std::less<>>> yalnizGunler;
    // After the tries, improve the best month by short moves of new duties: first fill
    // empty places, then spread hours, nights, weekends and holidays more evenly. Never
    // breaks a rule and never touches what the run keeps.
    bool iyilestirme = true;
};

// How a run is carried out; never changes its result.
struct DagitimAyari {
    // Threads for the tries; 0 = the machine's cores.
    int isParcacigi = 0;
    // Tests only: the plain evaluation written straight from the rules (slow), run one
    // try after another. It must give the very same month as the fast path.
    bool sade = false;
    // Tests only: restarts of the improvement at most (-1: as many as the staff size gives).
    int yenidenBaslama = -1;
};

DagitimSonucu ayiDagit(const Isletme& isletme, std::string_view ay,
                       const DagitimSecenekleri& secenekler = {});
DagitimSonucu ayiDagit(const Isletme& isletme, std::string_view ay,
                       const DagitimSecenekleri& secenekler, const DagitimAyari& ayar);

// One person's totals in one schedule.
struct KisiOzeti {
    int dakika = 0;     // net minutes
    int gorev = 0;      // assignments
    int gece = 0;       // night shifts
    int haftaSonu = 0;  // on Saturday or Sunday
    int tatil = 0;      // on a public holiday (half days included)

    friend bool operator==(const KisiOzeti&, const KisiOzeti&) = default;
};

// Person id -> totals, for every assignment with a known shift on a real date.
std::map<std::string, KisiOzeti, std::less<>> kisiOzetleri(const Isletme& isletme,
                                                           const Cizelge& cizelge);

// The scoring weights by name ("desenUyan", "saat", "gece", ...).
const std::map<std::string, double, std::less<>>& dagitimAgirliklari();
