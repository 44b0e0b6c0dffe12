/*
 * Tries an edit of posts or shifts on a copy and collects the duties, from a given day on, that
 * met the rules before the edit but not after it. Months are compared record by record at the same
 * position.
 */
#include "ekranlar/cizelge/bozulan_gorevler.h"

#include <algorithm>
#include <string>

#include "motor/uydur.h"

BozulanGorevler bozulanGorevler(const Isletme& isletme, const std::function<void(Isletme&)>& degisiklik,
                                const Tarih& bugun, const std::function<bool(const Atama&)>& secici) {
    const std::string bas = tarihYaz(bugun);
    const std::string ilkAy = bas.substr(0, 7);
    // Duties counted are those with a shift, on or after today (compared as day text), that secici
    // picks.
    const auto ilgili = [&](const Atama& a) { return !a.v.empty() && a.g >= bas && secici(a); };

    BozulanGorevler sonuc;
    const auto ilk = isletme.cizelgeler.lower_bound(ilkAy);
    const bool adayVar = std::any_of(ilk, isletme.cizelgeler.end(), [&](const auto& ay) {
        return std::any_of(ay.second.atamalar.begin(), ay.second.atamalar.end(), ilgili);
    });
    // Without a single candidate, no copy is made and yeni stays empty.
    if (!adayVar) return sonuc;

    sonuc.yeni = isletme.kopya();
    degisiklik(*sonuc.yeni);
    for (auto it = ilk; it != isletme.cizelgeler.end(); ++it) {
        const auto yeniAy = sonuc.yeni->cizelgeler.find(it->first);
        if (yeniAy == sonuc.yeni->cizelgeler.end()) continue;
        const std::vector<Atama>& once = it->second.atamalar;
        const std::vector<Atama>& sonra = yeniAy->second.atamalar;
        // The two lists are compared position by position: the part-time check must see the
        // very record in each workplace. An edit that reshaped the month is not compared.
        if (once.size() != sonra.size()) continue;
        for (std::size_t i = 0; i < once.size(); ++i) {
            if (!ilgili(once[i])) continue;
            // A duty is reported only when its record in the edited copy fails the rules and the
            // original did not.
            if (uymamaNedeni(*sonuc.yeni, sonra[i]) && !uymamaNedeni(isletme, once[i])) sonuc.gorevler.push_back(once[i]);
        }
    }
    // The stable sort orders by day and keeps the month and list order within a day.
    std::stable_sort(sonuc.gorevler.begin(), sonuc.gorevler.end(),
                     [](const Atama& x, const Atama& y) { return x.g < y.g; });
    return sonuc;
}
