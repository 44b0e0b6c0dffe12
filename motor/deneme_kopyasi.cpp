#include "motor/deneme_kopyasi.h"

#include "motor/cizelge.h"

namespace detail {

Isletme denemeKopyasi(const Isletme& isletme, const std::vector<std::string>& aylar) {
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
        if (k.cizelgeler.contains(ay)) continue;
        if (auto it = isletme.cizelgeler.find(ay); it != isletme.cizelgeler.end())
            k.cizelgeler.emplace(it->first, it->second);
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
