/*
 * Builds this month's wishes from last month's schedule and hands them to the distributor.
 * gecenAyinTercihleri groups last month's usable duties by day number. It then walks this month's
 * days, copying to each day the duties of the day 28 days earlier and appending them to that day,
 * so later days can copy from days that were themselves copied. gecenAydanKopyala puts the wishes
 * into distribution options and runs ayiDagit.
 */
#include "motor/kopyala.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <vector>

#include "motor/cizelge.h"

namespace {

// Four whole weeks back lands on the same weekday.
constexpr int dortHafta = 28;

}  // namespace

namespace detail {

std::optional<TercihHaritasi> gecenAyinTercihleri(const Isletme& isletme, std::string_view ay) {
    const auto it = isletme.cizelgeler.find(ayKaydir(ay, -1));
    if (it == isletme.cizelgeler.end()) return std::nullopt;
    const auto& kaynak = it->second.atamalar;
    // A previous month whose duties all have an empty shift counts as having none.
    if (std::none_of(kaynak.begin(), kaynak.end(), [](const Atama& a) { return !a.v.empty(); }))
        return std::nullopt;

    std::unordered_set<std::string_view> calisan;
    for (const Personel* p : isletme.calisanlar(ay)) calisan.insert(p->id);

    // Copyable duties per day number; this month's days join as they are copied, so the
    // fifth week repeats the first.
    std::map<int, std::vector<const Atama*>> gunler;
    for (const auto& a : kaynak) {
        // Skipped: a duty with an empty shift, a shift or post the workplace does not resolve, or
        // a person not among this month's workers.
        if (a.v.empty() || !isletme.vardiya(a.v) || !isletme.nokta(a.n) || !calisan.contains(a.p))
            continue;
        if (const auto no = gunNoCoz(a.g)) gunler[*no].push_back(&a);
    }

    TercihHaritasi tercih;
    for (const Tarih& t : ayGunleri(ay)) {
        const int no = gunNo(t);
        const auto k = gunler.find(no - dortHafta);
        if (k == gunler.end()) continue;
        const std::string gun = tarihYaz(t);
        auto& bugun = gunler[no];
        for (const Atama* a : k->second) {
            bugun.push_back(a);
            // When two copied duties give the same person the same day, the later one replaces the
            // earlier wish.
            tercih.insert_or_assign(a->p + "|" + gun, a->n + "|" + a->v);
        }
    }
    return tercih;
}

}  // namespace detail

std::optional<DagitimSonucu> gecenAydanKopyala(const Isletme& isletme, std::string_view ay) {
    auto tercih = detail::gecenAyinTercihleri(isletme, ay);
    if (!tercih) return std::nullopt;
    DagitimSecenekleri s;
    s.deneme = 10;
    s.tercih = std::move(*tercih);
    return ayiDagit(isletme, ay, s);
}
