#include "motor/yerine.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <unordered_map>

#include "motor/atama_sorunlari.h"
#include "motor/bosluk_doldur.h"
#include "motor/cizelge.h"

namespace {

constexpr int enUzunGelmedi = 3660;
constexpr int kenar = detail::sorunYaricapi;  // days looked at on either side of the duty

// A person's duties on the days around the duty's day; index 0 is day d - 7. The same
// window serves the rule check of each candidate, so the months are read once per list.
using Pencere = detail::GorevPenceresi;

// Duties (assignments with an existing shift) of everyone on the days d - 7 ... d + 7, each
// day looked up in its own month's schedule.
std::unordered_map<std::string_view, Pencere> cevredekiGorevler(const Isletme& isletme, int d) {
    std::unordered_map<std::string_view, Pencere> sonuc;
    std::set<std::string> aylar;
    for (int i = -kenar; i <= kenar; ++i) aylar.insert(ayAnahtari(gunTarihi(d + i)));
    for (const auto& ay : aylar) {
        const auto it = isletme.cizelgeler.find(ay);
        if (it == isletme.cizelgeler.end()) continue;
        for (const auto& a : it->second.atamalar) {
            if (a.v.empty() || !a.g.starts_with(ay)) continue;
            const auto no = gunNoCoz(a.g);
            if (!no || *no < d - kenar || *no > d + kenar) continue;
            const Vardiya* v = isletme.vardiya(a.v);
            if (!v) continue;
            sonuc[a.p][static_cast<std::size_t>(*no - d + kenar)].push_back(v);
        }
    }
    return sonuc;
}

}  // namespace

std::vector<Aday> yerineKimler(const Isletme& isletme, std::string_view gun,
                               std::string_view noktaId, std::string_view vardiyaId,
                               const std::optional<std::string>& haric) {
    std::vector<Aday> sonuc;
    const Vardiya* vardiya = isletme.vardiya(vardiyaId);
    const auto dNo = gunNoCoz(gun);
    if (!vardiya || !dNo) return sonuc;
    const int d = *dNo;
    const int haftaBasi = haftaNoGunden(d) * 7;

    const auto gorevler = cevredekiGorevler(isletme, d);
    const Pencere bos{};

    // Net minutes of everyone in the duty's month (a deleted shift counts 0).
    std::unordered_map<std::string_view, int> ayDakika;
    if (const auto it = isletme.cizelgeler.find(ayAnahtari(gunTarihi(d)));
        it != isletme.cizelgeler.end())
        for (const auto& a : it->second.atamalar)
            if (!a.v.empty())
                if (const Vardiya* v = isletme.vardiya(a.v)) ayDakika[a.p] += v->netDakika();

    // The rule check reads the first record of an id and the first leave covering the day.
    std::unordered_map<std::string_view, const Personel*> kayit;
    for (const auto& p : isletme.personel) kayit.try_emplace(p.id, &p);
    std::unordered_map<std::string_view, const Izin*> izin;
    for (const auto& i : isletme.izinler)
        if (i.kapsar(gun)) izin.try_emplace(i.personel, &i);

    for (const auto& p : isletme.personel) {
        if ((haric && p.id == *haric) || !p.calisir(gun)) continue;
        const auto git = gorevler.find(p.id);
        const Pencere& g = git == gorevler.end() ? bos : git->second;
        auto gunde = [&](int no) -> const std::vector<const Vardiya*>& {
            return g[static_cast<std::size_t>(no - d + kenar)];
        };

        Aday a{p, {}, {}, std::nullopt, 0};
        if (!gunde(d).empty()) a.engeller.emplace_back("o gün başka vardiyada");
        const auto izinIt = izin.find(p.id);
        for (auto& s : detail::atamaSorunlariPencereyle(*kayit.at(p.id), *vardiya, gun, d, noktaId,
                                                        izinIt == izin.end() ? nullptr : izinIt->second, g,
                                                        false))
            a.engeller.push_back(std::move(s));

        std::optional<int> sonBitis;
        for (int no = d - kenar; no < d; ++no)
            for (const Vardiya* v : gunde(no)) {
                const int bitis = no * gunDakikasi + v->baslangic + v->sure;
                if (!sonBitis || bitis > *sonBitis) sonBitis = bitis;
            }
        if (sonBitis) a.dinlenme = d * gunDakikasi + vardiya->baslangic - *sonBitis;

        int h = vardiya->netDakika(), k = 1;
        for (int no = haftaBasi; no < haftaBasi + 7; ++no) {
            if (no == d || gunde(no).empty()) continue;
            ++k;
            for (const Vardiya* v : gunde(no)) h += v->netDakika();
        }

        int once = 0, sonra = 0;
        while (once < kenar && !gunde(d - once - 1).empty()) ++once;
        while (sonra < kenar && !gunde(d + sonra + 1).empty()) ++sonra;

        if (const auto it = ayDakika.find(p.id); it != ayDakika.end()) a.ayDakika = it->second;

        if (p.haftalikSaat && *p.haftalikSaat * 60 < h)
            a.notlar.push_back("bu hafta " + saatSuresi(h) + " olur (kısmi süreli: en çok " +
                               std::to_string(*p.haftalikSaat) + " saat)");
        else if (h > 2700)
            a.notlar.push_back("bu hafta " + saatSuresi(h) + " olur (45 saati aşar)");
        if (p.haftalikGun && *p.haftalikGun < k)
            a.notlar.push_back("bu hafta " + std::to_string(k) +
                               ". çalışma günü olur (kısmi süreli: en çok " +
                               std::to_string(*p.haftalikGun) + " gün)");
        if (once + 1 + sonra > 6)
            a.notlar.push_back(std::to_string(once + 1 + sonra) + " gün ara vermeden çalışmış olur");

        sonuc.push_back(std::move(a));
    }

    // No duty in the last week counts as the longest rest.
    auto dinlenme = [](const Aday& a) {
        return a.dinlenme.value_or(std::numeric_limits<int>::max());
    };
    std::stable_sort(sonuc.begin(), sonuc.end(), [&](const Aday& x, const Aday& y) {
        if (x.engeller.empty() != y.engeller.empty()) return x.engeller.empty();
        if (x.notlar.size() != y.notlar.size()) return x.notlar.size() < y.notlar.size();
        if (x.ayDakika != y.ayDakika) return x.ayDakika < y.ayDakika;
        return dinlenme(x) > dinlenme(y);
    });
    return sonuc;
}

GelmediSonucu gelmediKaydet(Isletme& isletme, bool ileriyiDoldur, const Atama& atama,
                            int gunSayisi, IzinTuru neden,
                            const std::optional<std::string>& yerine) {
    GelmediSonucu sonuc;
    const auto D = gunNoCoz(atama.g);
    if (!D) return sonuc;
    // A mistyped count must not run for ages: ten years is more than any absence.
    const int n = std::clamp(gunSayisi, 1, enUzunGelmedi);
    // The caller may pass a reference into the schedule that is about to change.
    const Atama gorev = atama;

    isletme.izinler.push_back(
        Izin{kimlikUret(), gorev.p, gorev.g, gunYazisi(*D + n - 1), neden, ""});

    // Days to refill, per month in the order first met.
    std::vector<std::pair<std::string, std::set<std::string, std::less<>>>> doldurulacak;
    for (int i = 0; i < n; ++i) {
        const std::string gun = gunYazisi(*D + i);
        const std::string ay = gun.substr(0, 7);
        const auto it = isletme.cizelgeler.find(ay);
        if (it == isletme.cizelgeler.end()) continue;
        auto& liste = it->second.atamalar;
        const auto gorevli = std::count_if(liste.begin(), liste.end(), [&](const Atama& a) {
            return a.p == gorev.p && a.g == gun && !a.v.empty();
        });
        std::erase_if(liste, [&](const Atama& a) { return a.p == gorev.p && a.g == gun; });
        if (i == 0 || gorevli == 0) continue;
        auto ayIt = std::find_if(doldurulacak.begin(), doldurulacak.end(),
                                 [&](const auto& x) { return x.first == ay; });
        if (ayIt == doldurulacak.end()) ayIt = doldurulacak.insert(doldurulacak.end(), {ay, {}});
        ayIt->second.insert(gun);
    }

    // A replacement who is no longer on the staff list would be a duty of nobody.
    if (yerine && isletme.kisi(*yerine)) {
        const std::string ay = gorev.g.substr(0, 7);
        auto [it, yeni] = isletme.cizelgeler.try_emplace(ay);
        if (yeni) it->second.ay = ay;
        auto& liste = it->second.atamalar;
        std::erase_if(liste, [&](const Atama& a) {
            return a.p == *yerine && a.g == gorev.g && a.e && a.v.empty();
        });
        liste.push_back(Atama{gorev.g, gorev.n, gorev.v, *yerine, true});
    }

    if (ileriyiDoldur)
        for (auto& [ay, gunler] : doldurulacak)
            sonuc.doldurulan += detail::bosluklariDoldur(isletme, ay, std::move(gunler), 3);
    return sonuc;
}
