// belvan-arac puantaj DOSYA AY [CIKTI.xlsx | --csv]: the month's timesheet. With an output
// file the payroll workbook is written there; with --csv one line per person: identity, the
// code of every day of the month and the totals in minutes, under a header of field names;
// with neither a short line per person.
#include <system_error>

#include "arac/komutlar.h"
#include "cikti/puantaj_exceli.h"
#include "motor/puantaj.h"
#include "veri/guvenli_yazma.h"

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

// The workbook, written whole or not at all.
int excelYaz(const Isletme& isletme, const std::string& ay, const std::string& yol, std::ostream& cikti) {
    const auto kitap = puantajExceli(isletme, ay);
    if (!kitap) throw GirdiHatasi(ayGoster(ay) + " çizelgesinde vardiya yok. Önce ayı dağıtın.");
    try {
        guvenliYaz(yol, std::string_view(reinterpret_cast<const char*>(kitap->data()), kitap->size()));
    } catch (const std::system_error& h) {
        throw GirdiHatasi("Dosya yazılamadı: " + yol + " (" + h.code().message() + ")");
    }
    cikti << excelDosyaAdi(isletme, ay) << ": " << yol << '\n';
    return cikisTamam;
}

}  // namespace

int puantajKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {}, {"--csv"});
    const bool excel = a.konumlu.size() == 3;
    if (excel && a.var("--csv")) throw KullanimHatasi("CIKTI.xlsx ile --csv birlikte verilemez");
    konumluSayisi(a, excel ? 3 : 2);
    const std::string& ay = a.konumlu[1];
    if (!ayCoz(ay)) throw KullanimHatasi("ay YYYY-AA biçiminde olmalı: " + ay);
    const Isletme isletme = isletmeOku(a.konumlu[0]);
    if (excel) return excelYaz(isletme, ay, a.konumlu[2], cikti);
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
