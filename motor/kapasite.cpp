/*
 * Estimates staffing from the workplace's posts, shifts and people. kisiTahmini adds up the people
 * needed over every post, shift and open weekday, then takes three lower bounds from those places:
 * weekly minutes against 45 hours, the busiest single weekday, and at most six places per person a
 * week. The largest bound becomes enAz. kapasiteSorunlari compares the people working on a given
 * day with the needs per post, for night shifts and for preferred shifts, and returns one Turkish
 * sentence per gap.
 */
#include "motor/kapasite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int haftaDakikasi = 2700;  // 45 hours

// People the post needs on the shift on a weekday: weekend needs on Saturday and Sunday.
int haftaGunuIhtiyaci(const Nokta& n, std::string_view vardiyaId, int haftaGunu) {
    // Weekdays count from 0 = Monday, so 5 and 6 are Saturday and Sunday.
    return haftaGunu >= 5 ? n.haftaSonuKisi(vardiyaId) : n.kisi(vardiyaId);
}

// The largest, over the weekdays, of the people needed summed over the posts open on that
// weekday and the shifts that pass the filter.
template <class Suzgec>
int gunlukEnCok(const Isletme& is, Suzgec suzgec) {
    int enCok = 0;
    for (int g = 0; g < 7; ++g) {
        int toplam = 0;
        for (const auto& n : is.noktalar) {
            if (!n.gunler.icerir(g)) continue;
            for (const auto& v : is.vardiyalar)
                if (suzgec(n, v)) toplam += haftaGunuIhtiyaci(n, v.id, g);
        }
        enCok = std::max(enCok, toplam);
    }
    return enCok;
}

// Ceiling division for positive b; for example, yukariBol(2701, 2700) gives 2.
int yukariBol(long long a, long long b) { return static_cast<int>((a + b - 1) / b); }

}  // namespace

std::string KisiTahmini::aciklama() const {
    if (neden == "gunluk") {
        const auto gun = kucukHarf(gunAdlari[static_cast<std::size_t>(std::clamp(enYogunGun, 0, 6))]);
        return "En kalabalık günde (" + gun + ") " + std::to_string(gunlukEnCok) +
               " vardiya yeri var; bir kişi günde tek vardiyada çalıştığı için en az " +
               std::to_string(enAz) + " kişi gerekir";
    }
    if (neden == "tatil")
        return "Haftada " + std::to_string(haftalikYer) +
               " vardiya yeri var; herkes haftada en az bir gün tatil yapacağı için en az " +
               std::to_string(enAz) + " kişi gerekir";
    return "Haftada " + std::to_string(haftalikYer) +
           " vardiya yeri var; haftalık 45 saat sınırına göre en az " + std::to_string(enAz) +
           " kişi gerekir";
}

KisiTahmini kisiTahmini(const Isletme& is, const std::optional<std::string>& bugun) {
    KisiTahmini t;
    std::array<int, 7> yerler{};
    long long dakika = 0;
    for (const auto& n : is.noktalar)
        for (const auto& v : is.vardiyalar)
            for (int g : n.gunler.liste()) {
                const int b = haftaGunuIhtiyaci(n, v.id, g);
                if (b < 1) continue;
                yerler[static_cast<std::size_t>(g)] += b;
                dakika += static_cast<long long>(b) * v.netDakika();
                t.haftalikYer += b;
            }

    // Example: 100 places of 480 net minutes make 48000 minutes, and ceil(48000 / 2700) = 18
    // people.
    const int saat = dakika > 0 ? yukariBol(dakika, haftaDakikasi) : 0;
    // One person fills at most six places a week, so 100 places need ceil(100 / 6) = 17 people.
    const int tatil = yukariBol(t.haftalikYer, 6);
    const auto enCok = std::max_element(yerler.begin(), yerler.end());  // the first on a tie
    t.gunlukEnCok = *enCok;
    t.enYogunGun = static_cast<int>(enCok - yerler.begin());
    t.enAz = std::max({saat, t.gunlukEnCok, tatil});
    // tatil is the reason only when it is strictly larger than both other bounds, and gunluk only
    // when strictly larger than saat, so ties go to saat first, then gunluk.
    if (tatil > saat && tatil > t.gunlukEnCok)
        t.neden = "tatil";
    else if (t.gunlukEnCok > saat)
        t.neden = "gunluk";
    else
        t.neden = "saat";
    // At least one above enAz, otherwise 15% more rounded up: enAz 18 gives max(19, ceil(20.7)) =
    // 21, and enAz 4 gives max(5, 5) = 5.
    t.onerilen = t.enAz == 0 ? 0 : std::max(t.enAz + 1, static_cast<int>(std::ceil(t.enAz * 1.15)));

    const auto calisanlar = bugun ? is.calisanPersonel(*bugun) : is.aktifPersonel();
    t.mevcut = static_cast<int>(calisanlar.size());
    for (const Personel* p : calisanlar)
        t.mevcutAgirlik += std::min({p->haftalikSaat.value_or(45) / 45.0, p->haftalikGun.value_or(6) / 6.0, 1.0});
    return t;
}

std::vector<std::string> kapasiteSorunlari(const Isletme& is, std::string_view gun) {
    std::vector<std::string> sorunlar;
    const auto P = is.calisanPersonel(gun);
    if (P.empty()) return sorunlar;

    for (const auto& n : is.noktalar) {
        const bool vardiyasiVar = std::any_of(is.vardiyalar.begin(), is.vardiyalar.end(),
                                              [&](const Vardiya& v) { return n.vardiyaVar(v.id); });
        if (!vardiyasiVar) continue;
        // A person with no listed posts counts here, since noktadaCalisir accepts every post for
        // them.
        const auto E = std::count_if(P.begin(), P.end(), [&](const Personel* p) { return p->noktadaCalisir(n.id); });
        // m is the largest same-day need of this post alone, over its open weekdays.
        const int m = gunlukEnCok(is, [&](const Nokta& x, const Vardiya&) { return &x == &n; });
        if (E == 0)
            sorunlar.push_back(n.ad + ": burada çalışabilecek kimse yok. Kişi penceresinde \"Çalışabileceği noktalar\"dan seçin.");
        else if (E < m)
            sorunlar.push_back(n.ad + ": aynı gün " + std::to_string(m) + " kişi gerekiyor ama burada çalışabilen " +
                               std::to_string(E) + " kişi var.");
    }

    const bool geceVar = std::any_of(is.vardiyalar.begin(), is.vardiyalar.end(),
                                     [](const Vardiya& v) { return v.geceVardiyasi(); });
    if (geceVar) {
        const int m = gunlukEnCok(is, [](const Nokta&, const Vardiya& v) { return v.geceVardiyasi(); });
        const auto q = std::count_if(P.begin(), P.end(), [](const Personel* p) { return !p->geceCalisamaz; });
        if (m > 0 && q == 0)
            sorunlar.emplace_back("Gece vardiyasında çalışabilecek kimse yok: herkes \"gece çalışamaz\" işaretli.");
        else if (m > 0 && q < m)
            sorunlar.push_back("Gece vardiyalarında aynı gece " + std::to_string(m) +
                               " kişi gerekiyor ama gece çalışabilen " + std::to_string(q) + " kişi var.");
    }

    // Preferred shifts that none of the person's posts has.
    std::vector<std::string> adlar;
    for (const Personel* p : P) {
        // People with no preferred shift, or whose preferred shift is not found by is.vardiya, are
        // skipped.
        if (!p->tercihVardiya || !is.vardiya(*p->tercihVardiya)) continue;
        const bool bulunur = std::any_of(is.noktalar.begin(), is.noktalar.end(), [&](const Nokta& n) {
            return p->noktadaCalisir(n.id) && n.vardiyaVar(*p->tercihVardiya);
        });
        if (!bulunur) adlar.push_back(p->ad);
    }
    if (!adlar.empty()) {
        std::string s;
        // At most three names are listed. Four or more add " ve N kişi", so five names show the
        // first three and " ve 2 kişi".
        for (std::size_t i = 0; i < adlar.size() && i < 3; ++i) {
            if (i) s += ", ";
            s += adlar[i];
        }
        if (adlar.size() >= 4) s += " ve " + std::to_string(adlar.size() - 3) + " kişi";
        sorunlar.push_back(s + ": tercih ettiği vardiya çalıştığı noktalarda yok.");
    }
    return sorunlar;
}
