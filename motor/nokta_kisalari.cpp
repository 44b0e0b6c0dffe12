// Short codes of posts, unique within a workplace.
#include <set>

#include "motor/isletme.h"

namespace {

// Candidate codes in order of preference: noktaKisaltmasi first, then combinations of the first
// letters of the words. For "Ana kapı" the combinations are "AnK" and then "AKa". A name with no
// words gives "?".
std::vector<std::string> adAdaylari(const std::string& ad) {
    const auto k = kelimeler(ad);
    if (k.empty()) return {"?"};
    std::vector<std::string> adaylar{noktaKisaltmasi(ad)};
    const auto w1 = harfler(k[0]);
    if (k.size() == 1) {
        if (w1.size() >= 3) adaylar.push_back(buyukHarf(w1[0]) + w1[1] + w1[2]);
        return adaylar;
    }
    const auto w2 = harfler(k[1]);
    if (w1.size() >= 2) adaylar.push_back(buyukHarf(w1[0]) + w1[1] + buyukHarf(w2[0]));
    if (k.size() >= 3) adaylar.push_back(buyukHarf(w1[0]) + buyukHarf(w2[0]) + buyukHarf(harfler(k[2])[0]));
    if (w2.size() >= 2) adaylar.push_back(buyukHarf(w1[0]) + buyukHarf(w2[0]) + w2[1]);
    return adaylar;
}

}  // namespace

std::map<std::string, std::string> Isletme::noktaKisalari() const {
    std::map<std::string, std::string> sonuc;
    std::set<std::string> alinan;  // upper-cased codes already given
    // Codes are compared upper-cased, so "Dp" and "DP" clash.
    auto bosMu = [&](const std::string& kod) { return !alinan.count(buyukHarf(kod)); };
    auto ver = [&](const Nokta& n, const std::string& kod) {
        alinan.insert(buyukHarf(kod));
        sonuc[n.id] = kod;
    };
    // Tries the root with 2, 3, ... appended until one is free.
    auto numarali = [&](const std::string& kok) {
        for (int i = 2;; ++i)
            if (bosMu(kok + std::to_string(i))) return kok + std::to_string(i);
    };

    // Explicit short codes are claimed in a first pass, so a code derived from a name cannot take
    // one of them. A repeated explicit code is numbered, so a second "D" becomes "D2".
    for (const auto& n : noktalar) {
        const std::string kisaKod = kirp(n.kisa);
        if (kisaKod.empty()) continue;
        ver(n, bosMu(kisaKod) ? kisaKod : numarali(kisaKod));
    }
    for (const auto& n : noktalar) {
        if (!kirp(n.kisa).empty()) continue;
        const auto adaylar = adAdaylari(n.ad);
        std::string secilen;
        for (const auto& a : adaylar)
            if (bosMu(a)) {
                secilen = a;
                break;
            }
        // When every candidate is taken, the first candidate gets a number.
        ver(n, secilen.empty() ? numarali(adaylar.front()) : secilen);
    }
    return sonuc;
}
