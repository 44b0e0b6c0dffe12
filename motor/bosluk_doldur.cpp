/*
 * Fills only the empty slots of an existing month's schedule, limited to the given days, by
 * running ayiDagit in gaps-only mode with the given number of tries. The new schedule replaces the
 * old one but keeps the old dagitim value. The return is the change in the number of assignments.
 */
#include "motor/bosluk_doldur.h"

#include "motor/dagitim.h"

namespace detail {

int bosluklariDoldur(Isletme& isletme, const std::string& ay,
                     std::set<std::string, std::less<>> gunler, int deneme) {
    // at throws std::out_of_range when the month has no schedule, before anything is changed.
    Cizelge& eski = isletme.cizelgeler.at(ay);
    const auto eskiSayi = static_cast<int>(eski.atamalar.size());
    DagitimSecenekleri s;
    s.deneme = deneme;
    s.yalnizBosluklar = true;
    s.yalnizGunler = std::move(gunler);
    DagitimSonucu r = ayiDagit(isletme, ay, s);
    r.cizelge.dagitim = eski.dagitim;
    eski = std::move(r.cizelge);
    // Example: 40 assignments before and 46 after returns 6.
    return static_cast<int>(eski.atamalar.size()) - eskiSayi;
}

}  // namespace detail
