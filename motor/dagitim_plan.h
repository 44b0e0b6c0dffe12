#pragma once
// The fixed data of a distribution run in the form the fast tries read: integer indexes
// instead of ids and bit sets over the employed persons (one bit per person) for who may
// work at a post, who is available on a day and who may work at night; places, kept
// assignments, the tail of last month, the pattern, the keep map and the wishes per person
// and day; a 64-day window of week masks from a week before the month.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "motor/dagitim_hazirlik.h"

namespace dagitim_detay {

using Kelime = std::uint64_t;

// Set bits of a word. The baseline x86-64 has no popcount instruction and std::popcount
// becomes a library call there; this stays a handful of inline operations.
inline int bitSay(Kelime x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
inline constexpr int pencere = 64;    // days from the window's first day (7 before the month)
inline constexpr int haftaSayisi = 10;  // weeks a 64-day window can touch

struct VardiyaBilgisi {
    int bas = 0, sure = 0, net = 0;
    bool gece = false;
    bool uzunGeceRiski = false;  // long night in a sector that allows it with consent
    int kanon = 0;               // first shift with the same id
};

struct PlanYeri {
    int nokta = 0;    // post (first position with its id)
    int vardiya = 0;  // shift position
    int gereken = 0;
    int anahtar = 0;  // place key
};

struct PlanKorunan {
    int kisi = 0, vardiya = 0, nokta = 0;
};

struct PlanKuyruk {
    int kisi = 0, gun = 0, vardiya = 0, nokta = 0;
};

struct SabitBilgi {
    std::array<int, pencere> net{};
    std::array<std::int64_t, pencere> enErken{};  // earliest fixed start of the day
};

struct KisiSabiti {
    int saatSiniri = -1;  // minutes a week
    int gunSiniri = -1;   // days a week
    int tercihVardiya = -1;
    int tatilGunu = -1;
    bool geceOnayi = false;
    bool desende = false;
    bool uretilmis = false;
    bool gecBaslayan = false;
    bool koruda = false;
    double tatilFarki = 0;
    int anaNokta = -1;
    double hedefDakika = 0, hedefGece = 0, hedefHaftaSonu = 0, hedefTatil = 0;
    Kelime sabitMaske = 0;
    int sabit = -1;
};

struct GunBilgisi {
    int no = 0;
    int haftaGunu = 0;
    bool haftaSonu = false, tatil = false, doldur = false;
};

class Plan {
public:
    explicit Plan(const Hazirlik& h);

    const Hazirlik& h;
    int P = 0, D = 0, W = 0, V = 0;
    int taban = 0;  // day number of the window's first day
    bool tercihVar = false, koruVar = false, tekTip = false, tercihli = false;
    std::vector<VardiyaBilgisi> vardiya;
    std::vector<int> noktaKanon;    // post position -> first position with its id
    std::vector<Kelime> noktaMaske;  // [post position][word]
    std::vector<Kelime> musaitMaske;  // [day][word]
    std::vector<Kelime> geceSerbest;  // [word]
    // Who may work at every post, and the posts (first positions) of everyone else.
    std::vector<Kelime> herYerde;  // [word]
    std::vector<int> kisitliBas, kisitliNokta;  // person i: kisitliNokta[kisitliBas[i] .. kisitliBas[i + 1])
    std::vector<GunBilgisi> gunler;
    std::vector<std::vector<PlanYeri>> yerler;
    std::vector<std::vector<PlanKorunan>> korunan;
    std::vector<PlanKuyruk> kuyruk;
    std::vector<KisiSabiti> kisi;
    std::vector<SabitBilgi> sabitler;
    std::vector<short> istenen;  // [person][day]: shift (first position), -1 free, -2 unknown
    std::vector<int> koru, tercih;  // [person][day]: key or -1
    std::vector<char> sonEk;        // [key][shift position]: key ends with "|shiftId"
    std::vector<int> yerAnahtar;    // [post position][shift position]
    std::array<int, pencere> haftaRel{};
    std::array<Kelime, pencere> haftaMaske{}, haftaSonrasi{};
    std::vector<std::string> ekNoktalar;  // ids of posts that no longer exist

    int bit(int d) const { return 7 + d; }
    const Kelime* noktaSatiri(int n) const { return noktaMaske.data() + static_cast<std::size_t>(n) * static_cast<std::size_t>(W); }
    const Kelime* musaitSatiri(int d) const { return musaitMaske.data() + static_cast<std::size_t>(d) * static_cast<std::size_t>(W); }
    std::size_t kg(int i, int d) const { return static_cast<std::size_t>(i) * static_cast<std::size_t>(D) + static_cast<std::size_t>(d); }
    const std::string& noktaId(int n) const {
        const int N = static_cast<int>(h.isletme->noktalar.size());
        return n < N ? h.isletme->noktalar[static_cast<std::size_t>(n)].id : ekNoktalar[static_cast<std::size_t>(n - N)];
    }

private:
    std::unordered_map<std::string, int> anahtarlar_;
    std::unordered_map<std::string, int> noktaNo_;
    int anahtar(const std::string& s);
    int nokta(const std::string& id);
};

}  // namespace dagitim_detay
