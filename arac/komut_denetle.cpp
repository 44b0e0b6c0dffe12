// belvan-arac denetle DOSYA AY [--json]: the month's findings, hard ones first, as the
// schedule page lists them. Never changes the file.
#include <nlohmann/json.hpp>

#include "arac/komutlar.h"
#include "motor/denetim.h"

namespace arac {

namespace {

// One finding as a JSON object with a fixed key order. A finding without a person gets null for
// "personel", so every object carries the same keys.
nlohmann::ordered_json uyariJson(const Uyari& u) {
    nlohmann::ordered_json j;
    j["tur"] = u.tur;
    j["kesin"] = u.kesin;
    j["baslik"] = u.baslik;
    j["aciklama"] = u.aciklama;
    j["personel"] = u.personel ? nlohmann::ordered_json(*u.personel) : nlohmann::ordered_json(nullptr);
    j["gunler"] = u.gunler;
    j["kutular"] = u.kutular;
    return j;
}

}  // namespace

// The month is checked before the file is read, so a malformed month is a usage error that never
// touches the disk.
int denetleKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {}, {"--json"});
    konumluSayisi(a, 2);
    const std::string& ay = a.konumlu[1];
    if (!ayCoz(ay)) throw KullanimHatasi("ay YYYY-AA biçiminde olmalı: " + ay);
    const Isletme isletme = isletmeOku(a.konumlu[0]);
    const auto uyarilar = cizelgeDenetle(isletme, ay);

    // JSON output comes before the missing-schedule check, so for a month without a schedule it
    // prints the array cizelgeDenetle returns instead of the "no schedule" line.
    if (a.var("--json")) {
        auto dizi = nlohmann::ordered_json::array();
        for (const auto& u : uyarilar) dizi.push_back(uyariJson(u));
        cikti << dizi.dump(2) << '\n';
        return cikisTamam;
    }
    if (!isletme.cizelgeler.contains(ay)) {
        cikti << ayGoster(ay) << " için çizelge yok.\n";
        return cikisTamam;
    }
    int kesin = 0;
    for (const auto& u : uyarilar) {
        // A bool adds as 0 or 1, counting hard findings; the rest are warnings. For example, 5
        // findings with 2 hard print "5 bulgu (2 kesin, 3 uyarı)".
        kesin += u.kesin;
        cikti << (u.kesin ? "KESİN  " : "UYARI  ") << u.baslik << '\n';
        if (!u.aciklama.empty()) cikti << "       " << u.aciklama << '\n';
    }
    if (uyarilar.empty())
        cikti << ayGoster(ay) << ": sorun yok.\n";
    else
        cikti << ayGoster(ay) << ": " << uyarilar.size() << " bulgu (" << kesin << " kesin, "
              << uyarilar.size() - static_cast<std::size_t>(kesin) << " uyarı).\n";
    return cikisTamam;
}

}  // namespace arac
