// What both ways of running the improvement phase share: matching a try's new duties to
// the day's places, and the try's result rebuilt from the improved duties.
#include "motor/dagitim_iyilestirme.h"

#include <algorithm>

namespace dagitim_detay {

// Pairs each (day, post, shift, person) duty with a place of that day; the duties of one day must
// come one after another, since a day met again is set up anew with empty counts.
std::vector<YeniGorev> yerlereEsle(const Hazirlik& h, const std::vector<std::array<int, 4>>& gorevler) {
    const Isletme& is = *h.isletme;
    const std::size_t V = is.vardiyalar.size();
    // Per day, the first place of each (post, shift) key and, per place, the next one with
    // the same key (two posts or shifts may share an id).
    std::vector<int> ilk(is.noktalar.size() * V, -1);
    std::vector<int> sonraki, dolu;
    std::vector<std::size_t> anahtarlar;
    int gun = -1;
    std::vector<YeniGorev> sonuc;
    sonuc.reserve(gorevler.size());
    // Builds the day's lookup, clearing only the keys the last day used rather than the whole
    // table.
    auto gunKur = [&](int d) {
        for (std::size_t a : anahtarlar) ilk[a] = -1;
        anahtarlar.clear();
        const auto& yerler = h.yerler[static_cast<std::size_t>(d)];
        sonraki.assign(yerler.size(), -1);
        dolu.assign(yerler.size(), 0);
        // Going from the last place to the first leaves each key's chain in ascending order, so
        // the lowest-numbered place of the key is tried first.
        for (int y = static_cast<int>(yerler.size()) - 1; y >= 0; --y) {
            const Yer& yer = yerler[static_cast<std::size_t>(y)];
            // Mapping each place's post and shift to the first position holding their id gives the
            // same key as the duty's own (n, v). Places whose posts or shifts share an id
            // therefore fall into one chain.
            const std::size_t a = static_cast<std::size_t>(h.noktaNo.at(is.noktalar[static_cast<std::size_t>(yer.nokta)].id)) * V +
                                  static_cast<std::size_t>(h.vardiyaNo.at(is.vardiyalar[static_cast<std::size_t>(yer.vardiya)].id));
            if (ilk[a] < 0) anahtarlar.push_back(a);
            sonraki[static_cast<std::size_t>(y)] = ilk[a];
            ilk[a] = y;
        }
        gun = d;
    };
    for (const auto& [d, n, v, i] : gorevler) {
        if (d != gun) gunKur(d);
        const auto& yerler = h.yerler[static_cast<std::size_t>(d)];
        int y = ilk[static_cast<std::size_t>(n) * V + static_cast<std::size_t>(v)];
        // Skips places of the key that are already full, so a key with places needing 1 and 2
        // sends its first duty to the first place and the next two to the second.
        while (y >= 0 && dolu[static_cast<std::size_t>(y)] >= yerler[static_cast<std::size_t>(y)].gereken)
            y = sonraki[static_cast<std::size_t>(y)];
        if (y < 0) y = ilk[static_cast<std::size_t>(n) * V + static_cast<std::size_t>(v)];  // cannot happen: a try never overfills
        ++dolu[static_cast<std::size_t>(y)];
        sonuc.push_back({d, y, i});
    }
    return sonuc;
}

// A place with more people than it needs adds 0, not a negative amount. For example, needing 2
// with 3 present adds 0, and needing 2 with 0 present adds 2.
int eksikToplami(const Hazirlik& h, const std::vector<YeniGorev>& gorevler) {
    std::vector<std::vector<int>> dolu(h.yerler.size());
    for (std::size_t d = 0; d < h.yerler.size(); ++d) dolu[d].assign(h.yerler[d].size(), 0);
    for (const YeniGorev& g : gorevler) ++dolu[static_cast<std::size_t>(g.gun)][static_cast<std::size_t>(g.yer)];
    int eksik = 0;
    for (int d = 0; d < h.gunSayisi(); ++d) {
        // Days that are not filled never count as short.
        if (!h.doldurulur(d)) continue;
        const auto& yerler = h.yerler[static_cast<std::size_t>(d)];
        for (std::size_t y = 0; y < yerler.size(); ++y)
            eksik += std::max(0, yerler[y].gereken - dolu[static_cast<std::size_t>(d)][y]);
    }
    return eksik;
}

DenemeSonucu iyilestirilmisSonuc(const Hazirlik& h, std::vector<YeniGorev> gorevler, double maliyet) {
    const Isletme& is = *h.isletme;
    // Sorting by day lets the single index k walk through all duties once, taking each day's
    // duties in the loop for that day.
    std::sort(gorevler.begin(), gorevler.end(), [](const YeniGorev& a, const YeniGorev& b) {
        if (a.gun != b.gun) return a.gun < b.gun;
        if (a.yer != b.yer) return a.yer < b.yer;
        return a.kisi < b.kisi;
    });
    DenemeSonucu s;
    std::vector<std::array<int, 4>> yeni;
    yeni.reserve(gorevler.size());
    std::size_t k = 0;
    for (int d = 0; d < h.gunSayisi(); ++d) {
        const auto& yerler = h.yerler[static_cast<std::size_t>(d)];
        std::vector<int> dolu(yerler.size(), 0);
        for (; k < gorevler.size() && gorevler[k].gun == d; ++k) {
            const YeniGorev& g = gorevler[k];
            const Yer& y = yerler[static_cast<std::size_t>(g.yer)];
            ++dolu[static_cast<std::size_t>(g.yer)];
            // Duties on days that are not filled are still kept; only their shortfalls are skipped
            // below.
            yeni.push_back({d, y.nokta, y.vardiya, g.kisi});
        }
        if (!h.doldurulur(d)) continue;
        for (std::size_t y = 0; y < yerler.size(); ++y)
            if (dolu[y] < yerler[y].gereken)
                s.eksikler.push_back({yerler[y].gereken - dolu[y], h.gun(d).yazi,
                                      is.noktalar[static_cast<std::size_t>(yerler[y].nokta)].id,
                                      is.vardiyalar[static_cast<std::size_t>(yerler[y].vardiya)].id});
    }
    s.atamalar = sonAtamalar(h, yeni);
    s.sirali = true;
    s.maliyet = maliyet;
    return s;
}

}  // namespace dagitim_detay
