// belvan-arac duzelt DOSYA AY GÜN: removes the duties of the month that break the rules
// from the day on, fills the empty places and writes the workplace back.
#include "arac/geri_yaz.h"
#include "arac/komutlar.h"
#include "motor/denetim.h"
#include "motor/uydur.h"

namespace arac {

int duzeltKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {});
    konumluSayisi(a, 3);
    const std::string& yol = a.konumlu[0];
    const std::string& ay = a.konumlu[1];
    const std::string& gun = a.konumlu[2];
    if (!ayCoz(ay)) throw KullanimHatasi("ay YYYY-AA biçiminde olmalı: " + ay);
    if (!tarihCoz(gun)) throw KullanimHatasi("gün YYYY-AA-GG biçiminde bir tarih olmalı: " + gun);
    const std::string bayt = dosyaOku(yol);
    Isletme isletme = isletmeOku(yol);
    if (!isletme.cizelgeler.contains(ay)) throw GirdiHatasi(ayGoster(ay) + " için çizelge yok.");

    const UydurSonucu s = ayiDuzelt(isletme, ay, gun, true);
    if (s.doldurulan > 0 || s.kaldirilan > 0) {
        isletme.guncelleme = simdi();
        isletmeyiGeriYaz(yol, isletme, bayt);
    }
    // Hard findings left from the day on, as the schedule page counts them.
    int kalan = 0;
    for (const auto& u : cizelgeDenetle(isletme, ay)) {
        if (!u.kesin) continue;
        for (const auto& g : u.gunler)
            if (g >= gun) {
                ++kalan;
                break;
            }
    }
    cikti << "Kaldırılan görev: " << s.kaldirilan << '\n'
          << "Doldurulan boş yer: " << s.doldurulan << '\n'
          << "Kalan sorun: " << kalan << '\n';
    return cikisTamam;
}

}  // namespace arac
