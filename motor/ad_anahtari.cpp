// Keys for comparing and searching names.
#include "motor/isletme.h"

// Comparison key: spacing is simplified first, then the text is lowercased, in that order.
std::string adAnahtari(std::string_view ad) { return kucukHarf(boslukSadele(ad)); }

// Builds on adAnahtari, then folds ı, î, ş, ğ, ü, û, ö, ç and â one code point at a time to plain
// Latin letters. For example, "çağrı" becomes "cagri", so searches match with or without these
// marks.
std::string aramaAnahtari(std::string_view ad) {
    std::string sonuc;
    for (char32_t c : kodNoktalari(adAnahtari(ad))) {
        switch (c) {
            case U'ı': case U'î': c = U'i'; break;
            case U'ş': c = U's'; break;
            case U'ğ': c = U'g'; break;
            case U'ü': case U'û': c = U'u'; break;
            case U'ö': c = U'o'; break;
            case U'ç': c = U'c'; break;
            case U'â': c = U'a'; break;
            default: break;
        }
        utf8Ekle(sonuc, c);
    }
    return sonuc;
}
