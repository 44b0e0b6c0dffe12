// belvan-arac ornek {guvenlik|fabrika|huzurevi} DOSYA: writes a sample workplace, dated
// from today, as a ".belvan" file.
#include <system_error>

#include "arac/komutlar.h"
#include "motor/dosya.h"
#include "motor/ornekler.h"
#include "veri/guvenli_yazma.h"

namespace arac {

int ornekKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {});
    konumluSayisi(a, 2);
    const std::string& tur = a.konumlu[0];
    const std::string& yol = a.konumlu[1];
    // A function pointer picks one of the three sample builders. Any other kind is a usage error,
    // raised before anything is built or written.
    Isletme (*olustur)(TarihSaat) = nullptr;
    if (tur == "guvenlik") olustur = &ornekIsletme;
    else if (tur == "fabrika") olustur = &ornekFabrika;
    else if (tur == "huzurevi") olustur = &ornekHuzurevi;
    else throw KullanimHatasi("örnek guvenlik, fabrika ya da huzurevi olmalı: " + tur);

    // The sample is dated from the current time and is always written as a ".belvan" envelope,
    // whatever the target path held before. A failed write becomes GirdiHatasi with the system's
    // message.
    const Isletme is = olustur(simdi());
    try {
        guvenliYaz(yol, isletmeDosyasi(is));
    } catch (const std::system_error& h) {
        throw GirdiHatasi("Dosya yazılamadı: " + yol + " (" + h.code().message() + ")");
    }
    cikti << is.ad << ": " << is.personel.size() << " kişi, " << is.noktalar.size() << " nokta, "
          << is.vardiyalar.size() << " vardiya → " << yol << '\n';
    return cikisTamam;
}

}  // namespace arac
