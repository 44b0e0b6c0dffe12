// belvan-arac kopyala DOSYA AY: builds the month from last month's weekly rhythm and writes
// the workplace back.
#include <cmath>

#include "arac/geri_yaz.h"
#include "arac/komutlar.h"
#include "motor/kopyala.h"

namespace arac {

// Builds the month from last month and stamps both the schedule's distribution time and the
// workplace's update time. It then writes the file back in its old form and reports how many
// preferences held.
int kopyalaKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {});
    konumluSayisi(a, 2);
    const std::string& yol = a.konumlu[0];
    const std::string& ay = a.konumlu[1];
    if (!ayCoz(ay)) throw KullanimHatasi("ay YYYY-AA biçiminde olmalı: " + ay);
    // The raw bytes are kept only so isletmeyiGeriYaz can keep the file's form; isletmeOku reads
    // the file a second time.
    const std::string bayt = dosyaOku(yol);
    Isletme isletme = isletmeOku(yol);

    auto sonuc = gecenAydanKopyala(isletme, ay);
    if (!sonuc) throw GirdiHatasi("Geçen ay dağıtılmamış; kopyalanacak çizelge yok.");
    sonuc->cizelge.dagitim = simdi();
    // insert_or_assign replaces any schedule already stored for this month.
    isletme.cizelgeler.insert_or_assign(ay, std::move(sonuc->cizelge));
    isletme.desenSirasi = std::move(sonuc->desenSirasi);
    isletme.guncelleme = simdi();
    isletmeyiGeriYaz(yol, isletme, bayt);

    // The share of preferences kept is rounded: 7 of 9 gives lround(77.8) = 78. With no
    // preferences the share is 100, which avoids dividing by zero. The explanation is added only
    // below 100, so 99.6 rounding to 100 gets none.
    const int yuzde = sonuc->tercihSayisi == 0
                          ? 100
                          : static_cast<int>(std::lround(sonuc->tutanTercih * 100.0 / sonuc->tercihSayisi));
    cikti << ayGoster(ay) << " geçen aya göre hazırlandı. Aynı kalan görev: %" << yuzde
          << (yuzde <= 99 ? " (kalanlar izin ve kurallar yüzünden değişti)" : "") << ".\n"
          << "Tutan dilek: " << sonuc->tutanTercih << " / " << sonuc->tercihSayisi << '\n'
          << "Boş kalan yer: " << sonuc->eksikSayisi() << '\n';
    return cikisTamam;
}

}  // namespace arac
