#include "cikti/sarilan_satirlar.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>

#include "motor/metin.h"

namespace {

constexpr double satirAraligi = 13;     // points per line of 10-point text
constexpr double satirKenari = 2;       // points above and below the lines
constexpr double standartSutun = 8.43;  // width of a column without its own width
// A width unit is the 10-point digit (6.7 pixels at 96 dpi); a few pixels go to padding.
constexpr double birimPikseli = 6.7;
constexpr double hucreBoslugu = 3;
constexpr double emPikseli = 10.0 * 96 / 72;
constexpr double kalinlik = 1.06;  // bold letters are wider
constexpr double pay = 1.05;       // other fonts standing in for the style sheet's one

// Advance widths of the style sheet's font in thousandths of an em, from the blank on.
constexpr std::array<short, 95> asciiGenislikleri{
    226, 326, 401, 498, 507, 715, 682, 221, 303, 303, 498, 498, 250, 306, 252, 386,  // ' '../
    507, 507, 507, 507, 507, 507, 507, 507, 507, 507, 268, 268, 498, 498, 498, 463,  // 0..?
    894, 579, 544, 533, 615, 488, 459, 631, 623, 252, 319, 520, 420, 855, 646, 662,  // @..O
    517, 673, 543, 459, 487, 642, 567, 890, 519, 487, 468, 307, 386, 307, 498, 498,  // P.._
    291, 479, 525, 423, 525, 498, 305, 471, 525, 229, 239, 455, 229, 799, 525, 527,  // `..o
    525, 525, 349, 391, 335, 525, 452, 715, 433, 453, 395, 314, 460, 314, 498,       // p..~
};

// Letters with Turkish marks measure as their base letters; anything else unknown is
// taken as wide.
int harfGenisligi(char32_t c) {
    switch (c) {
        case U'ç': c = U'c'; break;
        case U'ğ': c = U'g'; break;
        case U'ı': case U'î': c = U'i'; break;
        case U'ö': c = U'o'; break;
        case U'ş': c = U's'; break;
        case U'ü': case U'û': c = U'u'; break;
        case U'â': c = U'a'; break;
        case U'Ç': c = U'C'; break;
        case U'Ğ': c = U'G'; break;
        case U'İ': case U'Î': c = U'I'; break;
        case U'Ö': c = U'O'; break;
        case U'Ş': c = U'S'; break;
        case U'Ü': case U'Û': c = U'U'; break;
        case U'Â': c = U'A'; break;
        case U'—': return 1000;
        case U'·': return 268;
        default: break;
    }
    if (c >= U' ' && c <= U'~') return asciiGenislikleri[c - U' '];
    return 600;
}

bool sarar(Bicim b) { return b != Bicim::varsayilan && b != Bicim::bolum && b != Bicim::not_; }

bool kalinMi(Bicim b) {
    switch (b) {
        case Bicim::hucre:
        case Bicim::hucreSol:
        case Bicim::haftaSonu:
        case Bicim::tatil:
        case Bicim::not_:
        case Bicim::varsayilan: return false;
        default: return true;
    }
}

}  // namespace

int satirSayisiTahmini(std::string_view metin, double genislik, bool kalin) {
    const double sigan = std::max(1.0, genislik * birimPikseli - hucreBoslugu);
    const double olcek = emPikseli / 1000 * pay * (kalin ? kalinlik : 1.0);
    const double bosluk = harfGenisligi(U' ') * olcek;
    int satirlar = 1;
    double dolu = 0;    // pixels on the current line
    double kelime = 0;  // pixels of the word being read
    // Greedy wrap: a word goes onto the line when it fits after a blank, else it starts the
    // next line; a word wider than a line is broken.
    const auto kelimeBitti = [&] {
        if (kelime <= 0) return;
        if (dolu > 0 && dolu + bosluk + kelime <= sigan) {
            dolu += bosluk + kelime;
        } else {
            if (dolu > 0) ++satirlar;
            dolu = kelime;
            while (dolu > sigan) {
                ++satirlar;
                dolu -= sigan;
            }
        }
        kelime = 0;
    };
    for (const char32_t c : kodNoktalari(metin)) {
        if (c == U'\n') {
            kelimeBitti();
            ++satirlar;
            dolu = 0;
        } else if (c == U' ') {
            kelimeBitti();
        } else {
            kelime += harfGenisligi(c) * olcek;
        }
    }
    kelimeBitti();
    return satirlar;
}

void sarilanSatirlariBoyutla(Sayfa& sayfa) {
    for (int r = 0; r < sayfa.satirSayisi(); ++r) {
        if (sayfa.satirYukseklikleri.contains(r)) continue;
        int enCok = 1;
        const auto& satir = sayfa.satirlar[static_cast<std::size_t>(r)];
        for (std::size_t s = 0; s < satir.size(); ++s) {
            if (!satir[s] || !sarar(satir[s]->bicim)) continue;
            const auto* metin = std::get_if<std::string>(&satir[s]->deger.icerik);
            if (!metin) continue;
            const auto g = sayfa.sutunGenislikleri.find(static_cast<int>(s));
            const double genislik = g == sayfa.sutunGenislikleri.end() ? standartSutun : g->second;
            enCok = std::max(enCok, satirSayisiTahmini(*metin, genislik, kalinMi(satir[s]->bicim)));
        }
        if (enCok > 1) sayfa.satirYukseklikleri[r] = enCok * satirAraligi + satirKenari;
    }
}
