#pragma once
// The candidates of one place during a fast try, and the pick among them.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "motor/rastgele.h"

namespace dagitim_detay {

// The candidates of one place in staff order with the fixed part of their score (all but
// the jitter), and the few with the highest fixed part.
//
// A pick must come out as if every candidate got its score in staff order with one draw
// each and a later one won only with a strictly higher score. The draws are read by their
// number, so candidates can be scored in any order: first those with the highest fixed
// part, and a candidate whose fixed part + 3 is below the best score so far cannot win
// (the jitter stays below 3) and is never scored.
class AdayListesi {
public:
    void temizle(int ustSayisi) {
        adaylar_.clear();
        ust_.clear();
        cikan_.clear();
        ustSayisi_ = static_cast<std::size_t>(std::max(1, ustSayisi));
    }

    void ekle(double sabit, int kisi) {
        const int x = static_cast<int>(adaylar_.size());
        adaylar_.push_back({sabit, kisi});
        if (ust_.size() == ustSayisi_ && !(sabit > adaylar_[static_cast<std::size_t>(ust_.back())].sabit)) return;
        if (ust_.size() == ustSayisi_) ust_.pop_back();
        auto it = ust_.end();
        while (it != ust_.begin() && adaylar_[static_cast<std::size_t>(*(it - 1))].sabit < sabit) --it;
        ust_.insert(it, x);
    }

    // The chosen person (taken out of the list), or -1 when none is left.
    int sec(Rastgele& r) {
        const std::size_t kalan = adaylar_.size() - cikan_.size();
        if (kalan == 0) return -1;
        en_ = -1;
        bool bitti = false;
        for (int x : ust_) {
            const double s = adaylar_[static_cast<std::size_t>(x)].sabit;
            if (s == yok) continue;
            if (en_ >= 0 && s + 3.0 < enPuan_) {
                bitti = true;
                break;
            }
            dene(x, sira(x), r);
        }
        if (!bitti && ust_.size() < adaylar_.size() &&
            (en_ < 0 || !(adaylar_[static_cast<std::size_t>(ust_.back())].sabit + 3.0 < enPuan_))) {
            std::uint64_t j = 0;
            for (std::size_t x = 0; x < adaylar_.size(); ++x) {
                const double s = adaylar_[x].sabit;
                if (s == yok) continue;
                ++j;
                if (en_ >= 0 && s + 3.0 < enPuan_) continue;
                dene(static_cast<int>(x), j, r);
            }
        }
        r.atla(kalan);
        Aday& a = adaylar_[static_cast<std::size_t>(en_)];
        a.sabit = yok;
        cikan_.push_back(en_);
        return a.kisi;
    }

private:
    static constexpr double yok = -std::numeric_limits<double>::infinity();
    struct Aday {
        double sabit;  // yok once taken
        int kisi;
    };

    // Number of the draw of the candidate at x: its place among those still in the list.
    std::uint64_t sira(int x) const {
        std::uint64_t j = static_cast<std::uint64_t>(x) + 1;
        for (int c : cikan_)
            if (c < x) --j;
        return j;
    }

    void dene(int x, std::uint64_t j, const Rastgele& r) {
        const double puan = adaylar_[static_cast<std::size_t>(x)].sabit + r.birimIleri(j) * 3.0;
        if (en_ < 0 || puan > enPuan_ || (puan == enPuan_ && j < enSira_)) {
            en_ = x;
            enSira_ = j;
            enPuan_ = puan;
        }
    }

    std::vector<Aday> adaylar_;
    std::vector<int> ust_;    // highest fixed parts first
    std::vector<int> cikan_;  // taken out
    std::size_t ustSayisi_ = 1;
    int en_ = -1;
    std::uint64_t enSira_ = 0;
    double enPuan_ = 0;
};

}  // namespace dagitim_detay
