// The fast state of the improvement phase: per person, bit sets over the 64-day window of
// the fast tries (days with a fixed duty, days with a new one), the fixed times of each day,
// the week totals and the counters of the cost, all kept up to date by every move, so that
// a rule check or a person's cost costs a few operations.
#include <algorithm>
#include <bit>
#include <limits>

#include "motor/dagitim_iyilestirme.h"
#include "motor/dagitim_plan.h"

namespace dagitim_detay {

namespace {

// The fixed duties of one person by window day: the previous month's tail, kept duties and
// the next month's first week.
struct SabitGunler {
    std::array<std::int64_t, pencere> ilkBas{};  // earliest start
    std::array<std::int64_t, pencere> sonBit{};  // latest end
    std::array<int, pencere> net{};              // net minutes of every fixed duty
    std::array<int, pencere> kayitli{};          // net minutes of those the tries register
};

// Per-person state. Bit b of each word is window day b; a new duty on bit b belongs to month day b
// - 7, as yer(b - 7, …) and gorevler() show.
struct Kisi {
    Kelime sabit = 0;    // days with a fixed duty
    Kelime kayitli = 0;  // days with a duty the tries register (tail, kept in the month)
    Kelime yeni = 0;     // days with a new duty
    // Index into sabitler_, or -1 until the person gets a fixed or registered day; sabitGun
    // creates the record lazily.
    int sabitNo = -1;
    // Only meaningful where the bit in yeni is set; other entries are stale.
    std::array<short, pencere> yer{};  // place of the new duty, on its day
    std::array<int, haftaSayisi> hafta{};  // net minutes per week, everything
    std::array<int, haftaSayisi> kayitliHafta{};  // net minutes per week the tries register
    // Month counters over kept and new duties, fed to kisiMaliyeti and sayac.
    int dakika = 0, gece = 0, haftaSonu = 0, tatil = 0;
    // haftaAsimi counts the weeks in which asim reports that a new duty crosses the week limit.
    int desenSapma = 0, uzunGece = 0, koruSapma = 0, haftaAsimi = 0;
};

class HizliDurum {
public:
    // Builds the state in a fixed order. First come the week spans, then the previous month's tail
    // and the prepared fixed duties, both outside-window days skipped. Then the month's kept
    // duties, and last the starting new duties through ata, so every counter and week total
    // already includes them.
    HizliDurum(const Plan& p, const std::vector<YeniGorev>& gorevler) : p_(p) {
        const std::size_t P = static_cast<std::size_t>(p.P);
        k_.resize(P);
        sonBit_ = 7 + p.D - 1;
        // Empty starting values: a week with no window day keeps bas = pencere and son = -1, so
        // asim's loop runs zero times for it.
        haftaBas_.fill(pencere);
        haftaSon_.fill(-1);
        for (int b = 0; b < pencere; ++b) {
            const std::size_t w = static_cast<std::size_t>(p.haftaRel[static_cast<std::size_t>(b)]);
            haftaBas_[w] = std::min(haftaBas_[w], b);
            haftaSon_[w] = std::max(haftaSon_[w], b);
        }
        // Creates the person's SabitGunler on first use. Start and end are seeded with the extreme
        // int64 values, so the first min/max stores the real time.
        auto sabitGun = [&](int i) -> SabitGunler& {
            Kisi& k = k_[static_cast<std::size_t>(i)];
            if (k.sabitNo < 0) {
                k.sabitNo = static_cast<int>(sabitler_.size());
                SabitGunler s;
                s.ilkBas.fill(std::numeric_limits<std::int64_t>::max());
                s.sonBit.fill(std::numeric_limits<std::int64_t>::min());
                sabitler_.push_back(s);
            }
            return sabitler_[static_cast<std::size_t>(k.sabitNo)];
        };
        // Marks a fixed day and widens that day's time span. It adds the minutes to the full week
        // total but not to the registered one.
        auto sabitEkle = [&](int i, int b, std::int64_t bas, std::int64_t bit, int net) {
            SabitGunler& s = sabitGun(i);
            Kisi& k = k_[static_cast<std::size_t>(i)];
            k.sabit |= Kelime{1} << b;
            s.ilkBas[static_cast<std::size_t>(b)] = std::min(s.ilkBas[static_cast<std::size_t>(b)], bas);
            s.sonBit[static_cast<std::size_t>(b)] = std::max(s.sonBit[static_cast<std::size_t>(b)], bit);
            s.net[static_cast<std::size_t>(b)] += net;
            k.hafta[static_cast<std::size_t>(p.haftaRel[static_cast<std::size_t>(b)])] += net;
        };
        // Tail duties are both fixed (they block the day and bound the rest checks) and registered
        // (they count in asim and kayitliHafta).
        for (const PlanKuyruk& q : p.kuyruk) {
            const int b = q.gun - p.taban;
            if (b < 0 || b >= pencere) continue;
            const VardiyaBilgisi& vb = p.vardiya[static_cast<std::size_t>(q.vardiya)];
            const std::int64_t bas = static_cast<std::int64_t>(q.gun) * 1440 + vb.bas;
            sabitEkle(q.kisi, b, bas, bas + vb.sure, vb.net);
            Kisi& k = k_[static_cast<std::size_t>(q.kisi)];
            k.kayitli |= Kelime{1} << b;
            sabitler_[static_cast<std::size_t>(k.sabitNo)].kayitli[static_cast<std::size_t>(b)] += vb.net;
            k.kayitliHafta[static_cast<std::size_t>(p.haftaRel[static_cast<std::size_t>(b)])] += vb.net;
        }
        const Hazirlik& h = p.h;
        for (int i = 0; i < p.P; ++i)
            for (const auto& [no, sg] : h.sabit[static_cast<std::size_t>(i)]) {
                const int b = no - p.taban;
                if (b < 0 || b >= pencere) continue;
                // The span runs from the earliest interval start to the latest interval end. With
                // no intervals it stays at max/min, which never trips the rest check in alabilir.
                std::int64_t bas = std::numeric_limits<std::int64_t>::max(), bit = std::numeric_limits<std::int64_t>::min();
                for (const auto& [x, y] : sg.araliklar) {
                    bas = std::min(bas, x);
                    bit = std::max(bit, y);
                }
                sabitEkle(i, b, bas, bit, sg.net);
            }
        for (int d = 0; d < p.D; ++d) {
            const GunBilgisi& g = p.gunler[static_cast<std::size_t>(d)];
            const int b = p.bit(d);
            // Kept duties go into the registered bits, registered minutes and month counters. They
            // do not set the sabit bit or the full week total. sabitGun is called first so that
            // sabitNo exists before kayitli is indexed.
            for (const PlanKorunan& a : p.korunan[static_cast<std::size_t>(d)]) {
                const VardiyaBilgisi& vb = p.vardiya[static_cast<std::size_t>(a.vardiya)];
                Kisi& k = k_[static_cast<std::size_t>(a.kisi)];
                sabitGun(a.kisi);
                k.kayitli |= Kelime{1} << b;
                sabitler_[static_cast<std::size_t>(k.sabitNo)].kayitli[static_cast<std::size_t>(b)] += vb.net;
                k.kayitliHafta[static_cast<std::size_t>(p.haftaRel[static_cast<std::size_t>(b)])] += vb.net;
                k.dakika += vb.net;
                if (vb.gece) ++k.gece;
                if (g.haftaSonu) ++k.haftaSonu;
                if (g.tatil) ++k.tatil;
            }
        }
        for (const YeniGorev& g : gorevler) ata(g.kisi, g.gun, g.yer);
    }

    int kisiSayisi() const { return p_.P; }
    int gunSayisi() const { return p_.D; }
    int yerSayisi(int d) const { return static_cast<int>(p_.yerler[static_cast<std::size_t>(d)].size()); }
    int gereken(int d, int y) const { return yer(d, y).gereken; }

    // Returns the place index of person i's new duty on day d, or -1 if there is none.
    int gorev(int i, int d) const {
        const Kisi& k = k_[static_cast<std::size_t>(i)];
        const int b = p_.bit(d);
        return (k.yeni >> b & 1u) ? k.yer[static_cast<std::size_t>(b)] : -1;
    }

    // Static eligibility: the day is one to fill, and the person is available that day and allowed
    // at the place's point. For a night shift the person must be night-free, and the day must hold
    // no fixed duty. Person rows are 64-bit words, so person 70 is bit 6 of word 1.
    bool temel(int i, int d, int y) const {
        if (!p_.gunler[static_cast<std::size_t>(d)].doldur) return false;
        const std::size_t w = static_cast<std::size_t>(i) / 64;
        const int z = i % 64;
        const PlanYeri& yr = yer(d, y);
        if (!(p_.musaitSatiri(d)[w] >> z & 1u)) return false;
        if (!(p_.noktaSatiri(yr.nokta)[w] >> z & 1u)) return false;
        if (p_.vardiya[static_cast<std::size_t>(yr.vardiya)].gece && !(p_.geceSerbest[w] >> z & 1u)) return false;
        return !(k_[static_cast<std::size_t>(i)].sabit >> p_.bit(d) & 1u);
    }

    // Full check before ata. It adds no second new duty that day, rest gaps to occupied days up to
    // two away, and runs of at most six consecutive days. It also applies the person's weekly
    // minute limit and weekly day limit; a negative limit means no limit.
    bool alabilir(int i, int d, int y) const {
        if (!temel(i, d, y)) return false;
        const Kisi& k = k_[static_cast<std::size_t>(i)];
        const int b = p_.bit(d);
        if (k.yeni >> b & 1u) return false;
        const PlanYeri& yr = yer(d, y);
        const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(yr.vardiya)];
        const Kelime dolu = k.sabit | k.yeni;
        const std::int64_t bas = static_cast<std::int64_t>(p_.gunler[static_cast<std::size_t>(d)].no) * 1440 + vb.bas;
        const std::int64_t bit = bas + vb.sure;
        for (int x = b - 2; x <= b + 2; ++x) {
            if (x == b || !(dolu >> x & 1u)) continue;
            // An earlier neighbour's latest end must lie at least dinlenmeSiniri before this
            // start. A later neighbour's earliest start must lie at least dinlenmeSiniri after
            // this end.
            if (x < b ? bas - sonBitis(k, x) < dinlenmeSiniri : ilkBaslangic(k, x) - bit < dinlenmeSiniri) return false;
        }
        // countl_one on the left-shifted word counts the occupied days directly before b;
        // countr_one counts those directly after. With b-3..b-1 and b+1..b+3 occupied, 3 + 3 + 1 =
        // 7 and the move is refused.
        if (std::countl_one(dolu << (pencere - b)) + std::countr_one(dolu >> (b + 1)) + 1 >= 7) return false;
        const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
        if (s.saatSiniri >= 0 &&
            k.hafta[static_cast<std::size_t>(p_.haftaRel[static_cast<std::size_t>(b)])] + vb.net > s.saatSiniri)
            return false;
        if (s.gunSiniri >= 0 && bitSay(dolu & p_.haftaMaske[static_cast<std::size_t>(b)]) + 1 > s.gunSiniri)
            return false;
        return true;
    }

    void ata(int i, int d, int y) { degistir(i, d, y, +1); }
    // Requires a new duty on d; it is removed with the place it was assigned to.
    void birak(int i, int d) { degistir(i, d, gorev(i, d), -1); }

    double maliyet(int i) const {
        const Kisi& k = k_[static_cast<std::size_t>(i)];
        const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
        return kisiMaliyeti(k.haftaAsimi, k.uzunGece, k.desenSapma, p_.tercihli, k.koruSapma, k.dakika, s.hedefDakika,
                            k.gece, s.hedefGece, k.haftaSonu, s.hedefHaftaSonu, k.tatil, s.hedefTatil);
    }

    // Deviation score of a single move. A pattern mismatch weighs 4 under preference mode or 1
    // otherwise, a protected mismatch 3, and an unconsented long-night risk 15. In preference mode
    // a mismatch plus a long night gives 4 + 15 = 19.
    double sapma(int i, int d, int y) const {
        const PlanYeri& yr = yer(d, y);
        const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(yr.vardiya)];
        const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
        const std::size_t kg = p_.kg(i, d);
        const bool desen = p_.tercihli ? p_.tercih[kg] != yr.anahtar : s.desende && p_.istenen[kg] != vb.kanon;
        const bool koru = p_.koruVar && p_.koru[kg] != yr.anahtar;
        const bool uzun = vb.uzunGeceRiski && !s.geceOnayi;
        return (p_.tercihli ? 4.0 : 1.0) * desen + 3.0 * koru + 15.0 * uzun;
    }

    KisiSayaci sayac(int i) const {
        const Kisi& k = k_[static_cast<std::size_t>(i)];
        return {k.dakika, k.gece, k.haftaSonu, k.tatil};
    }

    // Lists new duties by person, then by day. m &= m - 1 clears the lowest set bit each round,
    // and countr_zero gives its day.
    std::vector<YeniGorev> gorevler() const {
        std::vector<YeniGorev> l;
        for (int i = 0; i < p_.P; ++i)
            for (Kelime m = k_[static_cast<std::size_t>(i)].yeni; m; m &= m - 1) {
                const int b = std::countr_zero(m);
                l.push_back({b - 7, k_[static_cast<std::size_t>(i)].yer[static_cast<std::size_t>(b)], i});
            }
        return l;
    }

private:
    const PlanYeri& yer(int d, int y) const {
        return p_.yerler[static_cast<std::size_t>(d)][static_cast<std::size_t>(y)];
    }

    // Latest end on window day b, for an occupied day only. A new duty's end is computed from its
    // shift; any other occupied day is fixed and reads the stored span.
    std::int64_t sonBitis(const Kisi& k, int b) const {
        if (k.yeni >> b & 1u) {
            const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(yer(b - 7, k.yer[static_cast<std::size_t>(b)]).vardiya)];
            return static_cast<std::int64_t>(p_.taban + b) * 1440 + vb.bas + vb.sure;
        }
        return sabitler_[static_cast<std::size_t>(k.sabitNo)].sonBit[static_cast<std::size_t>(b)];
    }
    std::int64_t ilkBaslangic(const Kisi& k, int b) const {
        if (k.yeni >> b & 1u) {
            const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(yer(b - 7, k.yer[static_cast<std::size_t>(b)]).vardiya)];
            return static_cast<std::int64_t>(p_.taban + b) * 1440 + vb.bas;
        }
        return sabitler_[static_cast<std::size_t>(k.sabitNo)].ilkBas[static_cast<std::size_t>(b)];
    }

    // Does a new duty push the week over 45 hours? The tries register the duties of a week
    // day by day (the tail and kept ones as they come), and count the week when the duty that
    // crosses 45 hours is a new one.
    int asim(const Kisi& k, int hafta) const {
        // Walks the week's days in order, stopping at the month's last window day, and finds the
        // duty whose minutes first carry the running total past haftaSiniri. With a 2700-minute
        // limit and registered days of 1200 + 1200, a new 480 goes 2400 → 2880 and yields 1. Had
        // that 480 been registered, the answer would be 0 even if a new duty followed.
        int toplam = 0;
        const int son = std::min(haftaSon_[static_cast<std::size_t>(hafta)], sonBit_);
        for (int b = haftaBas_[static_cast<std::size_t>(hafta)]; b <= son; ++b) {
            int m;
            bool yeni = false;
            // A new duty is taken before a registered one on the same day.
            if (k.yeni >> b & 1u) {
                m = p_.vardiya[static_cast<std::size_t>(yer(b - 7, k.yer[static_cast<std::size_t>(b)]).vardiya)].net;
                yeni = true;
            } else if (k.kayitli >> b & 1u) {
                m = sabitler_[static_cast<std::size_t>(k.sabitNo)].kayitli[static_cast<std::size_t>(b)];
            } else {
                continue;
            }
            if (toplam <= haftaSiniri && toplam + m > haftaSiniri) return yeni ? 1 : 0;
            toplam += m;
        }
        return 0;
    }

    // Applies (+1) or undoes (-1) the new duty of person i on d, keeping bits, week totals,
    // counters and haftaAsimi in step. ata and birak must pair up with the same place, or the
    // counters drift.
    void degistir(int i, int d, int y, int yon) {
        Kisi& k = k_[static_cast<std::size_t>(i)];
        const int b = p_.bit(d);
        const PlanYeri& yr = yer(d, y);
        const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(yr.vardiya)];
        const GunBilgisi& g = p_.gunler[static_cast<std::size_t>(d)];
        const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
        const int hafta = p_.haftaRel[static_cast<std::size_t>(b)];
        int& kayitli = k.kayitliHafta[static_cast<std::size_t>(hafta)];
        // A week that stays within 45 hours crosses nothing.
        const bool uzun = kayitli + (yon > 0 ? vb.net : 0) > haftaSiniri;
        // Must be taken before the bit and totals change; the difference after the change is then
        // added to haftaAsimi.
        const int asimOnce = uzun ? asim(k, hafta) : 0;
        if (yon > 0) {
            k.yeni |= Kelime{1} << b;
            k.yer[static_cast<std::size_t>(b)] = static_cast<short>(y);
        } else {
            k.yeni &= ~(Kelime{1} << b);
        }
        k.hafta[static_cast<std::size_t>(hafta)] += yon * vb.net;
        k.dakika += yon * vb.net;
        if (vb.gece) k.gece += yon;
        if (g.haftaSonu) k.haftaSonu += yon;
        if (g.tatil) k.tatil += yon;
        const std::size_t kg = p_.kg(i, d);
        if (!p_.tercihli) {
            if (s.desende && p_.istenen[kg] != vb.kanon) k.desenSapma += yon;
        } else if (p_.tercih[kg] != yr.anahtar) {
            k.desenSapma += yon;
        }
        if (vb.uzunGeceRiski && !s.geceOnayi) k.uzunGece += yon;
        if (p_.koruVar && p_.koru[kg] != yr.anahtar) k.koruSapma += yon;
        kayitli += yon * vb.net;
        if (uzun) k.haftaAsimi += asim(k, hafta) - asimOnce;
    }

    const Plan& p_;
    std::vector<Kisi> k_;
    std::vector<SabitGunler> sabitler_;
    // First and last window day of each relative week, from haftaRel.
    std::array<int, haftaSayisi> haftaBas_{}, haftaSon_{};
    int sonBit_ = 0;  // window day of the month's last day
};

}  // namespace

double hizliIyilestir(const Plan& p, std::vector<YeniGorev>& gorevler, int isParcacigi, int yenidenBaslama) {
    // The working state is built from the given duties. The factory builds further states from the
    // same plan with no new duties. The counts are passed on unchanged, and iyilestir's return
    // value is returned.
    HizliDurum s(p, gorevler);
    return iyilestir(p.h, s, gorevler, isParcacigi, yenidenBaslama,
                     [&] { return std::make_unique<HizliDurum>(p, std::vector<YeniGorev>{}); });
}

}  // namespace dagitim_detay
