/*
 * Builds the trimmed workplace copies declared in the header. denemeKopyasi copies every record
 * field, then adds only those listed months that have a schedule, optionally keeping just the
 * given people's assignments. cevreAylari names the month of a day together with the months before
 * and after it.
 */
#include "motor/deneme_kopyasi.h"

#include <algorithm>

#include "motor/cizelge.h"

namespace detail {

Isletme denemeKopyasi(const Isletme& isletme, const std::vector<std::string>& aylar,
                      const std::vector<std::string>* kisiler) {
    Isletme k;
    k.id = isletme.id;
    k.ad = isletme.ad;
    k.tur = isletme.tur;
    k.duzen = isletme.duzen;
    k.vardiyalar = isletme.vardiyalar;
    k.noktalar = isletme.noktalar;
    k.personel = isletme.personel;
    k.izinler = isletme.izinler;
    k.desenSirasi = isletme.desenSirasi;
    k.olusturma = isletme.olusturma;
    k.guncelleme = isletme.guncelleme;
    for (const auto& ay : aylar) {
        // A month listed twice is copied once.
        if (k.cizelgeler.contains(ay)) continue;
        const auto it = isletme.cizelgeler.find(ay);
        if (it == isletme.cizelgeler.end()) continue;
        if (!kisiler) {
            k.cizelgeler.emplace(it->first, it->second);
            continue;
        }
        // Keeps the month and its distribution data but starts with no assignments; each
        // assignment is kept when its person id appears in kisiler, found by a linear search.
        Cizelge c{it->second.ay, {}, it->second.dagitim};
        for (const auto& a : it->second.atamalar)
            if (std::find(kisiler->begin(), kisiler->end(), a.p) != kisiler->end()) c.atamalar.push_back(a);
        k.cizelgeler.emplace(it->first, std::move(c));
    }
    return k;
}

std::vector<std::string> cevreAylari(std::string_view gun) {
    const auto t = tarihCoz(gun);
    if (!t) return {};
    const std::string ay = ayAnahtari(*t);
    return {ayKaydir(ay, -1), ay, ayKaydir(ay, 1)};
}

}  // namespace detail
