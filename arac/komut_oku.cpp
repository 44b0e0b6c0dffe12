// belvan-arac oku DOSYA: what a workplace file holds, without changing it.
#include "arac/komutlar.h"

namespace arac {

// Only reads and prints counts. Months are joined with ", " in the map's key order, and "yok" is
// printed when there are none.
int okuKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {});
    konumluSayisi(a, 1);
    const Isletme isletme = isletmeOku(a.konumlu[0]);

    std::string aylar;
    // Only the month keys are used; the schedules themselves are not looked at.
    for (const auto& [ay, cizelge] : isletme.cizelgeler) {
        if (!aylar.empty()) aylar += ", ";
        aylar += ay;
    }
    cikti << "Ad: " << isletme.ad << '\n'
          << "Sektör: " << etiket(isletme.tur) << '\n'
          << "Vardiya: " << isletme.vardiyalar.size() << '\n'
          << "Nokta: " << isletme.noktalar.size() << '\n'
          << "Personel: " << isletme.personel.size() << '\n'
          << "İzin: " << isletme.izinler.size() << '\n'
          << "Çizelgeli aylar: " << (aylar.empty() ? "yok" : aylar) << '\n';
    return cikisTamam;
}

}  // namespace arac
