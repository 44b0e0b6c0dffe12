#pragma once
// belvan-arac: a command-line tool over the engine. main() looks the command up in the table
// of komutlar(); each command lives in its own file (komut_<ad>.cpp) and is one line in the
// table in komutlar.cpp. Messages are Turkish; exit 0 on success, 1 on bad input (the reason
// on standard error), 2 on wrong usage.

#include <initializer_list>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

namespace arac {

inline constexpr int cikisTamam = 0;
inline constexpr int cikisHatali = 1;
inline constexpr int cikisKullanim = 2;

// Wrong use of the command line: exit 2, with the command's usage line.
class KullanimHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input that cannot be used (a file that cannot be read, a bad month): exit 1.
class GirdiHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after the command's name.
using Argumanlar = std::vector<std::string>;

struct Komut {
    std::string_view ad;        // "oku"
    std::string_view kullanim;  // "oku DOSYA"
    std::string_view aciklama;  // one line for --help
    // Writes its result to cikti; throws KullanimHatasi or GirdiHatasi.
    int (*calistir)(const Argumanlar& argumanlar, std::ostream& cikti);
};

// Every command, in the order --help lists them.
const std::vector<Komut>& komutlar();

// ---- helpers for commands ----

// The whole file; GirdiHatasi when it cannot be read.
std::string dosyaOku(const std::string& yol);
// A workplace file (envelope or bare object); GirdiHatasi with the format's message.
Isletme isletmeOku(const std::string& yol);

// Positional words and options. Options in degerli take the next word as their value
// ("--deneme 5" or "--deneme=5"); those in bayraklar stand alone. An unknown option or a
// missing value is a KullanimHatasi.
struct AyrikArgumanlar {
    std::vector<std::string> konumlu;
    std::map<std::string, std::string, std::less<>> secenekler;  // a flag maps to ""

    bool var(std::string_view secenek) const { return secenekler.find(secenek) != secenekler.end(); }
};
AyrikArgumanlar argumanlariAyir(const Argumanlar& argumanlar, std::initializer_list<std::string_view> degerli,
                                std::initializer_list<std::string_view> bayraklar = {});

// Exactly n positional words, or a KullanimHatasi.
void konumluSayisi(const AyrikArgumanlar& a, std::size_t n);

// ---- the commands ----

int okuKomutu(const Argumanlar& argumanlar, std::ostream& cikti);
int denetleKomutu(const Argumanlar& argumanlar, std::ostream& cikti);
int puantajKomutu(const Argumanlar& argumanlar, std::ostream& cikti);
int kopyalaKomutu(const Argumanlar& argumanlar, std::ostream& cikti);
int duzeltKomutu(const Argumanlar& argumanlar, std::ostream& cikti);
int pdfKomutu(const Argumanlar& argumanlar, std::ostream& cikti);
int ornekKomutu(const Argumanlar& argumanlar, std::ostream& cikti);
int dagitKomutu(const Argumanlar& argumanlar, std::ostream& cikti);
int personelKomutu(const Argumanlar& argumanlar, std::ostream& cikti);

}  // namespace arac
