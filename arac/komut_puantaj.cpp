// belvan-arac puantaj DOSYA AY [--csv]: the month's timesheet rows. With --csv one line per
// person: identity, the code of every day of the month and the totals in minutes, under a
// header of field names; without it a short line per person.
#include "arac/komutlar.h"
#include "motor/puantaj.h"

namespace arac {

namespace {

// A CSV field: quoted when it holds a comma, a quote or a line break (quotes doubled).
std::string alan(std::string_view s) {
    if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
    std::string q = "\"";
    for (char c : s) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

}  // namespace

int puantajKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {}, {"--csv"});
    konumluSayisi(a, 2);
    const std::string& ay = a.konumlu[1];
    if (!ayCoz(ay)) throw KullanimHatasi("ay YYYY-AA biçiminde olmalı: " + ay);
    const Isletme isletme = isletmeOku(a.konumlu[0]);
    const auto satirlar = puantaj(isletme, ay);

    if (!a.var("--csv")) {
        for (const auto& s : satirlar)
            cikti << s.personel.ad << ": " << s.calisilanGun << " gün, " << s.vardiya << " vardiya, "
                  << saatSuresi(s.dakika) << " (fazla " << saatSuresi(s.fazlaDakika) << ")\n";
        if (satirlar.empty()) cikti << ayGoster(ay) << ": kimse yok.\n";
        return cikisTamam;
    }

    const auto gunler = ayGunleri(ay);
    cikti << "personel,sicil,ad";
    for (const auto& t : gunler) cikti << ',' << tarihYaz(t);
    cikti << ",calisilanGun,vardiya,dakika,gece,haftaSonu,tatil,tatilDakika,geceDakika,izin,rapor,ucretsiz,"
             "gelmedi,fazlaDakika\n";
    for (const auto& s : satirlar) {
        cikti << alan(s.personel.id) << ',' << alan(s.personel.sicil) << ',' << alan(s.personel.ad);
        for (const auto& t : gunler) {
            const auto k = s.kodlar.find(tarihYaz(t));
            cikti << ',' << (k == s.kodlar.end() ? std::string() : alan(k->second));
        }
        for (int n : {s.calisilanGun, s.vardiya, s.dakika, s.gece, s.haftaSonu, s.tatil, s.tatilDakika, s.geceDakika,
                      s.izin, s.rapor, s.ucretsiz, s.gelmedi, s.fazlaDakika})
            cikti << ',' << n;
        cikti << '\n';
    }
    return cikisTamam;
}

}  // namespace arac
