// Reading files and splitting the command line, shared by the commands.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "arac/komutlar.h"
#include "motor/dosya.h"

namespace arac {

// Reads the whole file as bytes. A directory is checked first so it gets its own message; the
// error_code overload keeps is_directory from throwing on a missing path.
std::string dosyaOku(const std::string& yol) {
    std::error_code hata;
    if (std::filesystem::is_directory(yol, hata)) throw GirdiHatasi("Bu bir klasör, dosya değil: " + yol);
    std::ifstream dosya(yol, std::ios::binary);
    if (!dosya) throw GirdiHatasi("Dosya açılamadı: " + yol);
    std::ostringstream icerik;
    icerik << dosya.rdbuf();
    // Only a hard read error counts, so an empty file yields an empty string.
    if (dosya.bad()) throw GirdiHatasi("Dosya okunamadı: " + yol);
    return std::move(icerik).str();
}

// Format errors from the engine are rethrown as GirdiHatasi with the same message, so main reports
// them with exit 1.
Isletme isletmeOku(const std::string& yol) {
    const std::string bayt = dosyaOku(yol);
    try {
        return isletmeDosyasiOku(bayt);
    } catch (const BicimHatasi& h) {
        throw GirdiHatasi(h.what());
    }
}

// Words are split left to right. Words not starting with "--", including "-" and "-h", are
// positional, and after a bare "--" every word is. A value option takes "--ad=değer" or the next
// word, even when that word starts with "--". A flag written with "=" is unknown, and a repeated
// option keeps its last value. For example, "--deneme 5 a" gives secenekler {--deneme: 5} and
// konumlu {a}.
AyrikArgumanlar argumanlariAyir(const Argumanlar& argumanlar, std::initializer_list<std::string_view> degerli,
                                std::initializer_list<std::string_view> bayraklar) {
    const auto icinde = [](std::initializer_list<std::string_view> l, std::string_view s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    };
    AyrikArgumanlar a;
    bool secenekBitti = false;
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string& k = argumanlar[i];
        if (secenekBitti || !k.starts_with("--")) {
            a.konumlu.push_back(k);
            continue;
        }
        if (k == "--") {
            secenekBitti = true;
            continue;
        }
        const auto esit = k.find('=');
        const std::string ad = k.substr(0, esit);
        if (icinde(degerli, ad)) {
            if (esit != std::string::npos)
                a.secenekler[ad] = k.substr(esit + 1);
            else if (i + 1 < argumanlar.size())
                a.secenekler[ad] = argumanlar[++i];
            else
                throw KullanimHatasi(ad + " bir değer ister");
        } else if (icinde(bayraklar, ad) && esit == std::string::npos) {
            a.secenekler[ad] = "";
        } else {
            throw KullanimHatasi("bilinmeyen seçenek: " + k);
        }
    }
    return a;
}

// The message names the first extra word: with n = 2 and three words, it names the third.
void konumluSayisi(const AyrikArgumanlar& a, std::size_t n) {
    if (a.konumlu.size() < n) throw KullanimHatasi("eksik bağımsız değişken");
    if (a.konumlu.size() > n) throw KullanimHatasi("fazla bağımsız değişken: " + a.konumlu[n]);
}

}  // namespace arac
