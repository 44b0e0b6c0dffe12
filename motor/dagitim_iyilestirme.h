#pragma once
// The improvement phase of a distribution run. After the best try is chosen, short moves
// of the new duties lower the month's cost (the very measure by which the tries are
// compared) without breaking a rule and without touching anything the run keeps:
//
//  1. empty places are filled by chains of at most three moves: someone free takes the
//     place; or someone leaves another place of the day, or gives up a duty of a nearby
//     day that kept them from this one, and that freed place is filled the same way; then
//     by such chains of any length, found in breadth from all empty places at once
//     (augmenting paths); then by someone kept from a place by duties on both sides, who
//     gives up one on each side when paths fill both places left; then by ruin and rebuild;
//  2. the fairness and penalty terms are lowered by moving one duty to another person,
//     by two people exchanging their duties on one day, and by two people exchanging
//     duties of two days (one gives a night, weekend or holiday duty and takes an
//     ordinary one back, so their hours stay as they were);
//  3. both again, as long as something improves (a fairness round that gains less than a
//     hundredth a person is the last);
//  4. on a month still short after that, the whole phase again from months built anew, the
//     cheapest month kept (see yenidenBaslat).
//
// Ruin and rebuild may also take a step sideways (as many places filled, at a small extra
// cost) to leave a dead end; the callers keep the try's month when the phase ends dearer.
//
// Every step runs in a fixed order under a budget of evaluations, never a clock, so one
// input always gives one month, on any number of threads.
//
// The search is written once, over a state that both ways of running a distribution
// provide: the fast one (bit sets, running counters) and the plain one written straight
// from the rules for the tests. A state answers:
//   kisiSayisi(), gunSayisi(), yerSayisi(d), gereken(d, y)   persons, days, places
//   gorev(i, d)       place of the person's new duty on day d, or -1
//   temel(i, d, y)    the fixed conditions: available that day, may work at the post and
//                     (for a night shift) at night, no kept duty that day
//   alabilir(i, d, y) temel, no new duty that day, and every rule that depends on the
//                     person's other duties (rest, seven days, part-time weeks)
//   ata(i, d, y), birak(i, d)   add or remove a new duty (the caller checks alabilir)
//   maliyet(i)        the person's part of the month's cost
//   sapma(i, d, y)    the penalty terms a new duty at place y of day d brings the person:
//                     a shift other than the pattern's (or a place other than the wished),
//                     a place other than the current schedule's (koru), a long night
//                     without consent
//   sayac(i)          the person's minutes, nights, weekend and holiday duties
// A person's cost depends on nothing but the person's own duties, so a move's change of
// cost is the sum of the changes of the people it moves.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "motor/dagitim_hazirlik.h"
#include "motor/paylastir.h"
#include "motor/rastgele.h"

namespace dagitim_detay {

// One new duty of the month: day index, place index within the day's places, person index.
struct YeniGorev {
    int gun = 0;
    int yer = 0;
    int kisi = 0;

    friend bool operator==(const YeniGorev&, const YeniGorev&) = default;
};

struct KisiSayaci {
    int dakika = 0, gece = 0, haftaSonu = 0, tatil = 0;
};

// The new duties of a try as (day, post, shift, person), post and shift given as the first
// position holding their id, matched to the day's places: the first place of that post and
// shift that still has room.
std::vector<YeniGorev> yerlereEsle(const Hazirlik& h, const std::vector<std::array<int, 4>>& gorevler);

// People still missing on the filled days when these are the new duties.
int eksikToplami(const Hazirlik& h, const std::vector<YeniGorev>& gorevler);

// The try's result rebuilt from the improved duties: the start list (kept, blank marks,
// carried), then the new duties in (day, place, person) order; the places of the filled days
// still short; the cost given.
DenemeSonucu iyilestirilmisSonuc(const Hazirlik& h, std::vector<YeniGorev> gorevler, double maliyet);

// The two ways of running the phase; both change `gorevler` in place and give the month's
// cost after it, never above the cost before it (the duties stay as they were then). Both make
// at most `yenidenBaslama` restarts (see yenidenBaslat; -1: the usual number); the fast one
// runs them on up to `isParcacigi` threads, with the same month on any number.
class Plan;
double hizliIyilestir(const Plan& p, std::vector<YeniGorev>& gorevler, int isParcacigi = 1, int yenidenBaslama = -1);
double sadeIyilestir(const Hazirlik& h, std::vector<YeniGorev>& gorevler, int yenidenBaslama = -1);
// The cost of the month with these new duties, counted straight from the rules.
double ayMaliyeti(const Hazirlik& h, const std::vector<YeniGorev>& gorevler);

// The people's part of the month's cost in a state, summed in staff order.
template <class Durum>
double kisilerinMaliyeti(const Durum& s) {
    double m = 0;
    for (int i = 0; i < s.kisiSayisi(); ++i) m += s.maliyet(i);
    return m;
}
// The month's cost in a state holding these new duties: 1000 for each place left empty, then
// each person's part.
template <class Durum>
double durumMaliyeti(const Hazirlik& h, const Durum& s, const std::vector<YeniGorev>& gorevler) {
    return 1000.0 * eksikToplami(h, gorevler) + kisilerinMaliyeti(s);
}

// Evaluations (rule checks and costs) the phase may spend on a month.
inline long long iyilestirmeButcesi(int kisi, int yeniGorev) {
    return 1000000LL + 100LL * yeniGorev + 2000LL * kisi;
}

template <class Durum>
class Iyilestirici {
public:
    Iyilestirici(const Hazirlik& h, Durum& s, long long butce)
        : h_(h), s_(s), P_(s.kisiSayisi()), D_(s.gunSayisi()), butce_(butce), adaletButcesi_(butce) {
        const bool tercihli = h.tercih() != nullptr;
        desenAgirligi_ = tercihli ? 4.0 : 1.0;
        koruVar_ = !h.koruKumesi.empty();
        ofs_.assign(static_cast<std::size_t>(D_) + 1, 0);
        for (int d = 0; d < D_; ++d) ofs_[static_cast<std::size_t>(d) + 1] = ofs_[static_cast<std::size_t>(d)] + s.yerSayisi(d);
        const std::size_t Y = static_cast<std::size_t>(ofs_.back());
        tur_.resize(Y);
        kim_.assign(Y, {});
        denendi_.assign(Y, 0);
        derinlik_.assign(Y, 0);
        doldurulur_.resize(static_cast<std::size_t>(D_));
        for (int d = 0; d < D_; ++d) {
            doldurulur_[static_cast<std::size_t>(d)] = h.doldurulur(d);
            const GunKaydi& g = h.gun(d);
            for (int y = 0; y < s.yerSayisi(d); ++y) {
                const Yer& yer = h.yerler[static_cast<std::size_t>(d)][static_cast<std::size_t>(y)];
                const Vardiya& v = h.isletme->vardiyalar[static_cast<std::size_t>(yer.vardiya)];
                Tur& t = tur_[yerNo(d, y)];
                t.net = v.netDakika();
                t.gece = v.geceVardiyasi();
                t.haftaSonu = g.haftaSonu;
                t.tatil = g.tatil;
                t.uzunGece = istisna(h.isletme->tur) && t.gece && t.net > 450;
                t.vardiya = h.vardiyaNo.at(v.id);
            }
        }
        for (int i = 0; i < P_; ++i)
            for (int d = 0; d < D_; ++d)
                if (const int y = s.gorev(i, d); y >= 0) kim_[yerNo(d, y)].push_back(i);
        zincirde_.assign(static_cast<std::size_t>(P_), 0);
        degisimi_.assign(ui(P_), 0);
        birakma_.assign(ui(P_) * ui(D_), 0.0);
        birakmaDamgasi_.assign(ui(P_) * ui(D_), -1);
        takasBakisi_.assign(ui(D_), -1);
        std::vector<std::map<int, SabitAralik>> sabit(ui(P_));
        auto sabitEkle = [&](int i, int no, std::int64_t bas, std::int64_t bit) {
            auto [it, yeni] = sabit[ui(i)].emplace(no, SabitAralik{no, bas, bit});
            if (!yeni) {
                it->second.bas = std::min(it->second.bas, bas);
                it->second.bit = std::max(it->second.bit, bit);
            }
        };
        for (const auto& [a, no] : h.kuyruk) {
            const Vardiya& v = *h.vardiya(a.v);
            const std::int64_t bas = static_cast<std::int64_t>(no) * 1440 + v.baslangic;
            sabitEkle(h.kisiNo.at(a.p), no, bas, bas + v.sure);
        }
        for (int i = 0; i < P_; ++i)
            for (const auto& [no, sg] : h.sabit[ui(i)])
                for (const auto& [bas, bit] : sg.araliklar) sabitEkle(i, no, bas, bit);
        sabitler_.resize(ui(P_));
        for (int i = 0; i < P_; ++i)
            for (const auto& [no, sg] : sabit[ui(i)]) sabitler_[ui(i)].push_back(sg);
    }

    // The phase again from a month built anew (see yenidenBaslat); the state holds no new duty.
    void bastan(std::uint64_t tohum) {
        std::vector<int> sira(ui(P_));
        for (int i = 0; i < P_; ++i) sira[ui(i)] = i;
        Rastgele r(tohum);
        for (int i = P_ - 1; i > 0; --i) std::swap(sira[ui(i)], sira[static_cast<std::size_t>(r.sayi(ui(i) + 1))]);
        std::vector<int> secim;
        for (const int i : sira) {
            if (enIyiAy(i, nullptr, false, secim) == std::numeric_limits<long long>::min()) continue;
            ayiKoy(i, secim, true);
            gunluk_.clear();
        }
        calistir();
    }

    void calistir() {
        for (int tur = 0; tur < 30 && (butce_ > 0 || adaletButcesi_ > 0); ++tur) {
            const bool doldu = butce_ > 0 && bosluklariDoldur();
            // The fairness moves found nothing on this very month last time: they would again.
            if (surum_ == dengeSurumu_) break;
            bool adil = false;
            ayriButceyle(adaletButcesi_, [&] { adil = adaletiIyilestir(); });
            if (!doldu && !adil) break;
        }
    }

private:
    static constexpr double esik = 1e-9;  // a move must lower the cost by more than this
    static constexpr double azKazanc = 0.01;  // a fairness round gaining less a person is the last
    static constexpr int aliciSiniri = 48;  // people looked at for one duty to move, most hours missing first
    static constexpr long long zincirButcesi = 30000;   // evaluations for one empty place
    static constexpr std::size_t zincirGenisligi = 16;  // moves tried at each step of a chain
    static constexpr int zincirDerinligi = 3;           // moves in a chain at most
    static constexpr int yikimDenemesi = 200;           // ruin-and-rebuild rounds in a row that may fail
    static constexpr int yikimKisisi = 3;               // people given their month anew in a round
    static constexpr int kitlikSiniri = 40;             // a place fewer may take is worth more to fill
    static constexpr double yanTolerans = 50;           // a sideways rebuild may cost this much more
    static constexpr long long yanHakki = 2000;         // sideways rebuilds in a run

    struct Tur {
        int net = 0;
        bool gece = false, haftaSonu = false, tatil = false, uzunGece = false;
        int vardiya = 0;  // first position of the shift's id
    };
    struct Aday {
        double fark;
        int kisi, gun, yer;  // who moves, and the place they leave
    };
    struct Kayit {
        int kisi, gun, eski;
    };
    struct SabitAralik {
        int no;                 // day number
        std::int64_t bas, bit;  // earliest start and latest end of the day's fixed duties
    };

    std::size_t yerNo(int d, int y) const { return static_cast<std::size_t>(ofs_[static_cast<std::size_t>(d)] + y); }
    const Tur& tur(int d, int y) const { return tur_[yerNo(d, y)]; }
    int dolu(int d, int y) const { return static_cast<int>(kim_[yerNo(d, y)].size()); }
    bool harca() { return --butce_ > 0; }
    std::size_t ui(int i) const { return static_cast<std::size_t>(i); }

    // Sets the person's new duty on day d to place y (-1: none), keeping the books of who
    // is where and, inside a chain, the log to undo it.
    void koy(int i, int d, int y) {
        const int eski = s_.gorev(i, d);
        if (eski == y) return;
        degistir(i, d, eski, y);
        gunluk_.push_back({i, d, eski});
    }
    void degistir(int i, int d, int eski, int y) {
        degisimi_[ui(i)] = ++surum_;
        if (eski >= 0) {
            auto& l = kim_[yerNo(d, eski)];
            l.erase(std::find(l.begin(), l.end(), i));
            s_.birak(i, d);
        }
        if (y >= 0) {
            s_.ata(i, d, y);
            kim_[yerNo(d, y)].push_back(i);
        }
    }
    void geriAl(std::size_t isaret) {
        while (gunluk_.size() > isaret) {
            const Kayit k = gunluk_.back();
            gunluk_.pop_back();
            degistir(k.kisi, k.gun, s_.gorev(k.kisi, k.gun), k.eski);
        }
    }

    // The person's cost change if the duty of day dEski (place yEski, or none when yEski is
    // -1) moves to place y of day d; false when a rule forbids it. The state is as before.
    bool tasimaFarki(int i, int dEski, int yEski, int d, int y, double& fark) {
        if (!harca()) return false;
        const double once = s_.maliyet(i);
        if (yEski >= 0) s_.birak(i, dEski);
        bool olur = s_.alabilir(i, d, y);
        if (olur) {
            s_.ata(i, d, y);
            fark = s_.maliyet(i) - once;
            s_.birak(i, d);
        }
        if (yEski >= 0) s_.ata(i, dEski, yEski);
        return olur;
    }
    // The person's cost change if the duty of day d is dropped. It depends on the person's
    // own duties only, so it is kept until the person changes (and still counted as one
    // evaluation, so that the budget runs as if it were worked out again).
    double birakmaFarki(int i, int d) {
        --butce_;
        const std::size_t k = ui(i) * ui(D_) + ui(d);
        if (birakmaDamgasi_[k] == degisimi_[ui(i)]) return birakma_[k];
        const int y = s_.gorev(i, d);
        const double once = s_.maliyet(i);
        s_.birak(i, d);
        const double fark = s_.maliyet(i) - once;
        s_.ata(i, d, y);
        birakma_[k] = fark;
        birakmaDamgasi_[k] = degisimi_[ui(i)];
        return fark;
    }

    // ---- empty places ----

    bool bosluklariDoldur() {
        bool herhangi = false;
        for (bool tekrar = true; tekrar && butce_ > 0;) {
            tekrar = false;
            if (bosYerVar()) {
                for (int i = 0; i < P_ && butce_ > 0; ++i)
                    if (yenidenKur(i)) tekrar = herhangi = true;
            }
            for (int k = 1; k <= zincirDerinligi; ++k)
                for (int d = 0; d < D_; ++d) {
                    if (!doldurulur_[static_cast<std::size_t>(d)]) continue;
                    for (int y = 0; y < s_.yerSayisi(d); ++y)
                        while (dolu(d, y) < s_.gereken(d, y) && butce_ > 0 && kokZincir(d, y, k)) tekrar = herhangi = true;
                }
            if (!tekrar && butce_ > 0)
                yolButcesiyle([&] {
                    while (butce_ > 0 && artiranYol()) {
                        gunluk_.clear();
                        tekrar = herhangi = true;
                    }
                    gunluk_.clear();
                    if (!tekrar && butce_ > 0 && ikiBirakarakDoldur()) tekrar = herhangi = true;
                });
            if (!tekrar && butce_ > 0 && yikipKur()) tekrar = herhangi = true;
        }
        return herhangi;
    }

    // Paths have a budget of their own: their checks are far cheaper than a rebuilt month,
    // and ruin and rebuild must still get its share.
    template <class F>
    void yolButcesiyle(F f) {
        if (butce_ > 0) ayriButceyle(yolButcesi_, f);
    }
    // Runs f on a budget of its own: every evaluation inside it counts against `ayri`.
    template <class F>
    void ayriButceyle(long long& ayri, F f) {
        if (ayri <= 0) return;
        const long long ana = butce_;
        butce_ = ayri;
        f();
        ayri = butce_;
        butce_ = ana;
    }

    bool bosYerVar() const {
        for (int d = 0; d < D_; ++d)
            if (doldurulur_[static_cast<std::size_t>(d)])
                for (int y = 0; y < s_.yerSayisi(d); ++y)
                    if (dolu(d, y) < s_.gereken(d, y)) return true;
        return false;
    }

    // One person's month built anew around everyone else: each day off, at the person's own
    // place or at an empty place, as the rules allow (rest between duties, seven days in a
    // row), so that the person fills more empty places than they leave; among such months the
    // one that changes fewest days. A dynamic programme over the days whose state is the end
    // of the latest duty and the run of worked days. It does not count part-time weeks: a
    // part-time person's month is rebuilt only by ruin and rebuild, which leaves out the days
    // the weekly limits refuse and keeps the month only when the cost goes down.
    struct Durak {
        std::int64_t son;  // end of the latest duty (absolute minutes)
        bool sonYeni;      // that duty is a new one
        int dizi;          // worked days in a row up to here (7 and more count as 7)
        bool diziYeni;     // the run holds a new duty
        long long deger;
        int onceki, secim;  // state of the day before; -2 kept duty, -1 off, else the place
    };
    struct Secenek {
        int yer;                // -2 kept duty, -1 off, else the place
        std::int64_t bas, bit;  // when it runs (absolute minutes)
        long long ek;           // what it adds to the value
    };
    const SabitAralik* sabitGunu(int i, int no) const {
        const auto& l = sabitler_[ui(i)];
        const auto it = std::lower_bound(l.begin(), l.end(), no, [](const SabitAralik& s, int n) { return s.no < n; });
        return it != l.end() && it->no == no ? &*it : nullptr;
    }
    // The best month for the person by the programme: the value (1000 for each empty place
    // filled, less 1001 for each own place left, less 1 for each changed day; with `onceki`,
    // a month built from nothing that earns 1 for each day as before) and the choice of each
    // day. With `devral`, places someone else holds may be taken over. Nothing changes.
    long long enIyiAy(int i, const std::vector<int>* onceki, bool devral, std::vector<int>& secim) {
        butce_ -= D_;
        const int ilk = h_.gun(0).no;
        std::int64_t son = std::numeric_limits<std::int64_t>::min() / 4;
        for (const SabitAralik& s : sabitler_[ui(i)])
            if (s.no < ilk) son = std::max(son, s.bit);
        int dizi = 0;
        for (int no = ilk - 1; dizi < 7 && sabitGunu(i, no); --no) ++dizi;
        katman_.resize(static_cast<std::size_t>(D_) + 1);
        katman_[0].assign(1, Durak{son, false, dizi, false, 0, -1, -1});
        // The day's choices with what they are worth and when they run: the same for every
        // state of the day before.
        std::vector<Secenek>& secenekler = secenekTamponu_;
        for (int d = 0; d < D_; ++d) {
            const int no = h_.gun(d).no;
            auto& simdi = katman_[static_cast<std::size_t>(d)];
            auto& sonra = katman_[static_cast<std::size_t>(d) + 1];
            sonra.clear();
            const int y0 = s_.gorev(i, d);
            const SabitAralik* sg = sabitGunu(i, no);
            secenekler.clear();
            if (sg) {
                secenekler.push_back({-2, sg->bas, sg->bit, 0});
            } else {
                secenekler.push_back({-1, 0, 0, y0 >= 0 ? -1001 : 0});  // -1001: leaves the own place empty
                if (doldurulur_[static_cast<std::size_t>(d)])
                    for (int o = 0; o < s_.yerSayisi(d); ++o) {
                        if (o != y0 && !((devral || dolu(d, o) < s_.gereken(d, o)) && s_.temel(i, d, o))) continue;
                        const Vardiya& v = h_.isletme->vardiyalar[static_cast<std::size_t>(
                            h_.yerler[static_cast<std::size_t>(d)][static_cast<std::size_t>(o)].vardiya)];
                        const std::int64_t bas = static_cast<std::int64_t>(no) * 1440 + v.baslangic;
                        long long ek = 0;
                        // An empty place is worth filling; a place someone else holds can be
                        // taken over (they are freed that day) when that helps the rest.
                        if (o != y0) ek += (dolu(d, o) < s_.gereken(d, o) ? 1000 : -1) - (y0 >= 0 ? 1001 : 0);
                        if (onceki && (*onceki)[ui(d)] == o) ek += 1;
                        if (onceki && !kitlik_.empty() && dolu(d, o) < s_.gereken(d, o)) ek += kitlik_[yerNo(d, o)];
                        secenekler.push_back({o, bas, bas + v.sure, ek});
                    }
            }
            // Ends this far back leave every duty of the next day enough rest.
            const std::int64_t serbest = static_cast<std::int64_t>(no + 1) * 1440 - dinlenmeSiniri;
            std::vector<std::int64_t>& sonlar = sonTamponu_;
            std::vector<int>& yuvalar = yuvaTamponu_;
            sonlar.clear();
            yuvalar.clear();
            for (int si = 0; si < static_cast<int>(simdi.size()); ++si) {
                const Durak& st = simdi[static_cast<std::size_t>(si)];
                const std::int64_t stSon = st.son;
                const bool stSonYeni = st.sonYeni, stDiziYeni = st.diziYeni;
                const int stDizi = st.dizi;
                const long long stDeger = st.deger;
                for (const Secenek& c : secenekler) {
                    // The new state in plain variables, written once into its slot.
                    std::int64_t son = stSon;
                    bool sonYeni = stSonYeni, diziYeni = false;
                    int dizi = 0;
                    if (c.yer != -1) {
                        const bool yeniGorev = c.yer >= 0;
                        if ((yeniGorev || stSonYeni) && c.bas - stSon < dinlenmeSiniri) continue;
                        dizi = std::min(7, stDizi + 1);
                        diziYeni = stDiziYeni || yeniGorev;
                        if (diziYeni && dizi >= 7) continue;
                        if (c.bit >= stSon) {
                            son = c.bit;
                            sonYeni = yeniGorev;
                        }
                    }
                    if (son <= serbest) {
                        son = serbest;
                        sonYeni = false;
                    }
                    const long long deger = stDeger + c.ek;
                    // One state per (end, run, flags): the end takes few values a day.
                    std::size_t sonNo = 0;
                    while (sonNo < sonlar.size() && sonlar[sonNo] != son) ++sonNo;
                    if (sonNo == sonlar.size()) {
                        sonlar.push_back(son);
                        yuvalar.resize(yuvalar.size() + 32, -1);
                    }
                    int& yuva = yuvalar[sonNo * 32 + static_cast<std::size_t>(dizi) * 4 + (sonYeni ? 2u : 0u) +
                                        (diziYeni ? 1u : 0u)];
                    if (yuva < 0) {
                        yuva = static_cast<int>(sonra.size());
                        sonra.push_back(Durak{son, sonYeni, dizi, diziYeni, deger, si, c.yer});
                    } else if (Durak& eski = sonra[static_cast<std::size_t>(yuva)]; deger > eski.deger) {
                        eski.deger = deger;
                        eski.onceki = si;
                        eski.secim = c.yer;
                    }
                }
            }
        }
        // The next month's first kept days must still get their rest and run.
        int sonrakiDizi = 0;
        while (sonrakiDizi < 7 && sabitGunu(i, ilk + D_ + sonrakiDizi)) ++sonrakiDizi;
        int en = -1;
        const auto& son_ = katman_[static_cast<std::size_t>(D_)];
        for (int si = 0; si < static_cast<int>(son_.size()); ++si) {
            const Durak& st = son_[static_cast<std::size_t>(si)];
            if (st.sonYeni)
                if (const SabitAralik* a = sabitGunu(i, ilk + D_); a && a->bas - st.son < dinlenmeSiniri) continue;
            if (st.sonYeni)
                if (const SabitAralik* a = sabitGunu(i, ilk + D_ + 1); a && a->bas - st.son < dinlenmeSiniri) continue;
            if (st.diziYeni && st.dizi + sonrakiDizi >= 7) continue;
            if (en < 0 || st.deger > son_[static_cast<std::size_t>(en)].deger) en = si;
        }
        secim.assign(ui(D_), -1);
        if (en < 0) return std::numeric_limits<long long>::min();
        for (int d = D_, si = en; d > 0; --d) {
            const Durak& st = katman_[static_cast<std::size_t>(d)][static_cast<std::size_t>(si)];
            secim[static_cast<std::size_t>(d) - 1] = st.secim;
            si = st.onceki;
        }
        return son_[static_cast<std::size_t>(en)].deger;
    }

    // Puts the chosen month in place, logged: first every duty that moves is given up, then
    // the new ones are taken (a place someone else holds is taken from whoever has the most
    // hours over their share), each checked by the rules. False when a rule refuses one (the
    // caller then undoes the log), unless such a day is to be left out.
    bool ayiKoy(int i, const std::vector<int>& secim, bool reddedileniAtla = false) {
        for (int d = 0; d < D_; ++d) {
            const int y = secim[ui(d)];
            if (y != -2 && y != s_.gorev(i, d) && s_.gorev(i, d) >= 0) koy(i, d, -1);
        }
        for (int d = 0; d < D_; ++d) {
            const int y = secim[ui(d)];
            if (y < 0 || y == s_.gorev(i, d)) continue;
            if (dolu(d, y) >= s_.gereken(d, y)) {
                int j = -1;
                for (const int x : kim_[yerNo(d, y)])
                    if (x != i && (j < 0 || eksikSaat(x) < eksikSaat(j) || (eksikSaat(x) == eksikSaat(j) && x < j))) j = x;
                if (j < 0) return false;
                koy(j, d, -1);
            }
            if (!s_.alabilir(i, d, y)) {
                if (reddedileniAtla) continue;
                return false;
            }
            koy(i, d, y);
        }
        return true;
    }

    bool yenidenKur(int i) {
        const Personel& p = *h_.kisiler[ui(i)];
        if (p.haftalikSaat || p.haftalikGun) return false;
        std::vector<int> secim;
        if (enIyiAy(i, nullptr, true, secim) <= 0) return false;
        gunluk_.clear();
        if (!ayiKoy(i, secim)) {
            geriAl(0);
            return false;
        }
        gunluk_.clear();
        return true;
    }

    // Ruin and rebuild around an empty place: a few people who could take it lose every new
    // duty and are given their months anew one after another, each filling as many empty
    // places as the rules allow; kept when the month's cost goes down. The people come from a
    // seeded generator, so the search is the same on every run.
    bool yikipKur() {
        if (P_ == 0 || !bosYerVar()) return false;
        bool herhangi = false;
        Rastgele r(0x5eed + static_cast<std::uint64_t>(P_));
        std::vector<std::pair<int, int>> bosluklar;
        std::vector<int> adaylar, secilen, secim;
        std::vector<std::vector<int>> onceki;
        // Places few people may take are worth taking first.
        kitlik_.assign(ofs_.back(), 0);
        for (int d = 0; d < D_; ++d)
            for (int y = 0; y < s_.yerSayisi(d); ++y) {
                int n = 0;
                for (int i = 0; i < P_; ++i) n += s_.temel(i, d, y);
                kitlik_[yerNo(d, y)] = std::max(0, kitlikSiniri - n);
            }
        butce_ -= static_cast<long long>(P_) * ofs_.back();
        for (int basarisiz = 0; basarisiz < yikimDenemesi && butce_ > 0;) {
            bosluklar.clear();
            for (int d = 0; d < D_; ++d)
                if (doldurulur_[static_cast<std::size_t>(d)])
                    for (int y = 0; y < s_.yerSayisi(d); ++y)
                        if (dolu(d, y) < s_.gereken(d, y)) bosluklar.emplace_back(d, y);
            if (bosluklar.empty()) break;
            const auto [d, y] = bosluklar[static_cast<std::size_t>(r.sayi(bosluklar.size()))];
            adaylar.clear();
            for (int i = 0; i < P_; ++i)
                if (s_.temel(i, d, y)) adaylar.push_back(i);
            // Some who could take the place, and one drawn from everyone.
            secilen.clear();
            for (int k = 0; k < yikimKisisi - 1 && !adaylar.empty(); ++k) {
                const std::size_t x = static_cast<std::size_t>(r.sayi(adaylar.size()));
                secilen.push_back(adaylar[x]);
                adaylar.erase(adaylar.begin() + static_cast<std::ptrdiff_t>(x));
            }
            {
                const int x = static_cast<int>(r.sayi(ui(P_)));
                if (std::find(secilen.begin(), secilen.end(), x) == secilen.end()) secilen.push_back(x);
            }
            if (secilen.empty()) {
                ++basarisiz;
                continue;
            }
            double once = 0;
            int gorevOnce = 0;
            onceki.assign(secilen.size(), std::vector<int>(ui(D_), -1));
            gunluk_.clear();
            for (std::size_t k = 0; k < secilen.size(); ++k) {
                const int i = secilen[k];
                once += s_.maliyet(i);
                for (int g = 0; g < D_; ++g)
                    if (const int yy = s_.gorev(i, g); yy >= 0) {
                        onceki[k][ui(g)] = yy;
                        ++gorevOnce;
                        koy(i, g, -1);
                    }
            }
            bool olur = true;
            for (std::size_t k = 0; k < secilen.size() && olur; ++k)
                olur = enIyiAy(secilen[k], &onceki[k], false, secim) > std::numeric_limits<long long>::min() &&
                       ayiKoy(secilen[k], secim, true);
            double sonra = 0;
            int gorevSonra = 0;
            for (const int i : secilen) {
                sonra += s_.maliyet(i);
                for (int g = 0; g < D_; ++g) gorevSonra += s_.gorev(i, g) >= 0;
            }
            const double degisim = 1000.0 * (gorevOnce - gorevSonra) + (sonra - once);
            if (olur && degisim < -esik) {
                gunluk_.clear();
                herhangi = true;
                basarisiz = 0;
                // The month changed: paths closed before may be open now, and the rounds
                // after go on from a month where none is.
                yolButcesiyle([&] {
                    while (butce_ > 0 && artiranYol()) gunluk_.clear();
                    gunluk_.clear();
                });
            } else if (olur && gorevSonra >= gorevOnce && degisim < yanTolerans && yanKalan_ > 0) {
                // Sideways: as many places filled, a little dearer. A tight month often sits
                // where no single rebuild fills a place; a few such steps open one up.
                --yanKalan_;
                gunluk_.clear();
                ++basarisiz;
            } else {
                geriAl(0);
                ++basarisiz;
            }
        }
        return herhangi;
    }

    // Augmenting paths: from every empty place at once, a search in breadth over places. A
    // place is filled by someone free who may take it (the path ends), or by someone who
    // leaves for it another place of the day or a duty of a nearby day that kept them from
    // it; the place left is the next one to fill. Each place is looked at once, so paths of
    // any length are found without a depth limit, and no person appears twice on a path:
    // since a person's rules depend only on their own duties, every move of the path holds
    // when they are all made.
    struct Dugum {
        int gun, yer;
        int ebeveyn;  // the place this one's filler leaves for, -1 for an empty place
        int kisi;     // who leaves this place for the parent's
        double fark;  // cost change of the path up to here
    };
    bool yoldaMi(int n, int i) const {
        for (; n >= 0 && dugumler_[ui(n)].ebeveyn >= 0; n = dugumler_[ui(n)].ebeveyn)
            if (dugumler_[ui(n)].kisi == i) return true;
        return false;
    }
    bool artiranYol(std::span<const std::pair<int, int>> kaynaklar = {}) {
        dugumler_.clear();
        goruldu_.assign(ofs_.back(), 0);
        for (int d = 0; d < D_; ++d)
            if (doldurulur_[static_cast<std::size_t>(d)])
                for (int y = 0; y < s_.yerSayisi(d); ++y)
                    if (dolu(d, y) < s_.gereken(d, y) &&
                        (kaynaklar.empty() || std::find(kaynaklar.begin(), kaynaklar.end(), std::pair{d, y}) != kaynaklar.end())) {
                        goruldu_[yerNo(d, y)] = 1;
                        dugumler_.push_back({d, y, -1, -1, 0.0});
                    }
        for (std::size_t n = 0; n < dugumler_.size() && butce_ > 0; ++n) {
            const Dugum u = dugumler_[n];
            const int d = u.gun, y = u.yer, ni = static_cast<int>(n);
            // Someone free who may take the place ends the path; the cheapest of them.
            sonHamleler_.clear();
            double sonFark = 0;
            for (int i = 0; i < P_; ++i) {
                if (s_.gorev(i, d) >= 0 || !s_.temel(i, d, y) || yoldaMi(ni, i)) continue;
                double f = 0;
                if (tasimaFarki(i, d, -1, d, y, f) && (sonHamleler_.empty() || f < sonFark)) {
                    sonHamleler_.assign({{d, y, i}});
                    sonFark = f;
                }
            }
            if (!sonHamleler_.empty()) {
                if (u.fark + sonFark - 1000.0 >= -esik) continue;
                yolFarki_ = u.fark + sonFark;
                return yoluKoy(ni);
            }
            for (int i = 0; i < P_ && butce_ > 0; ++i) {
                if (!s_.temel(i, d, y) || yoldaMi(ni, i)) continue;
                auto ekle = [&](int d2, int y2, double f) {
                    const std::size_t h = yerNo(d2, y2);
                    if (goruldu_[h]) return;
                    goruldu_[h] = 1;
                    dugumler_.push_back({d2, y2, ni, i, u.fark + f});
                };
                double f = 0;
                if (const int y0 = s_.gorev(i, d); y0 >= 0) {
                    if (y0 != y && !goruldu_[yerNo(d, y0)] && tasimaFarki(i, d, y0, d, y, f)) ekle(d, y0, f);
                    continue;
                }
                for (int d2 = std::max(0, d - 6); d2 <= std::min(D_ - 1, d + 6); ++d2) {
                    const int y2 = d2 == d ? -1 : s_.gorev(i, d2);
                    if (y2 >= 0 && !goruldu_[yerNo(d2, y2)] && tasimaFarki(i, d2, y2, d, y, f)) ekle(d2, y2, f);
                }
            }
        }
        return false;
    }
    // The person's cost change if their duties of the days given are set to the places given
    // (all given up first, then taken, each checked by the rules); false when a rule refuses
    // one. The state is as before.
    bool kisiFarki(int i, std::span<const YeniGorev> hamle, double& fark) {
        if (!harca()) return false;
        const double once = s_.maliyet(i);
        onceki_.clear();
        for (const YeniGorev& g : hamle) onceki_.push_back(s_.gorev(i, g.gun));
        for (const YeniGorev& g : hamle)
            if (s_.gorev(i, g.gun) >= 0) s_.birak(i, g.gun);
        std::size_t k = 0;
        for (; k < hamle.size(); ++k) {
            if (hamle[k].yer < 0) continue;
            if (!s_.alabilir(i, hamle[k].gun, hamle[k].yer)) break;
            s_.ata(i, hamle[k].gun, hamle[k].yer);
        }
        const bool olur = k == hamle.size();
        if (olur) fark = s_.maliyet(i) - once;
        while (k > 0)
            if (--k, hamle[k].yer >= 0) s_.birak(i, hamle[k].gun);
        for (std::size_t x = 0; x < hamle.size(); ++x)
            if (onceki_[x] >= 0) s_.ata(i, hamle[x].gun, onceki_[x]);
        return olur;
    }
    // Makes the moves of the path that ends at node n with the end's moves `sonHamleler_`:
    // first every place left, then every place taken, each checked by the rules.
    bool yoluKoy(int n) {
        const std::size_t isaret = gunluk_.size();
        std::vector<YeniGorev> hamleler = sonHamleler_;
        for (; dugumler_[ui(n)].ebeveyn >= 0; n = dugumler_[ui(n)].ebeveyn) {
            const Dugum& c = dugumler_[ui(n)];
            const Dugum& e = dugumler_[ui(c.ebeveyn)];
            hamleler.push_back({c.gun, -1, c.kisi});
            hamleler.push_back({e.gun, e.yer, c.kisi});
        }
        for (const YeniGorev& g : hamleler)
            if (s_.gorev(g.kisi, g.gun) >= 0) koy(g.kisi, g.gun, -1);
        for (const YeniGorev& g : hamleler) {
            if (g.yer < 0 || s_.gorev(g.kisi, g.gun) == g.yer) continue;
            if (s_.gorev(g.kisi, g.gun) >= 0 || !s_.alabilir(g.kisi, g.gun, g.yer)) {
                geriAl(isaret);
                return false;
            }
            koy(g.kisi, g.gun, g.yer);
        }
        return true;
    }

    // Someone kept from an empty place by duties on both sides (a run of seven days, or the
    // rest before and after) gives up one duty on each side and takes it; the two places
    // left must then both be filled by augmenting paths. Kept when the month's cost goes
    // down, else undone.
    bool ikiBirakarakDoldur() {
        bool herhangi = false;
        std::vector<YeniGorev> hamle;
        for (int d = 0; d < D_ && butce_ > 0; ++d) {
            if (!doldurulur_[ui(d)]) continue;
            for (int y = 0; y < s_.yerSayisi(d) && butce_ > 0; ++y) {
                bool doldu = false;
                for (int i = 0; i < P_ && butce_ > 0 && !doldu && dolu(d, y) < s_.gereken(d, y); ++i) {
                    if (s_.gorev(i, d) >= 0 || !s_.temel(i, d, y) || !harca() || s_.alabilir(i, d, y)) continue;
                    for (int a = std::max(0, d - 6); a < d && !doldu; ++a) {
                        const int ya = s_.gorev(i, a);
                        if (ya < 0) continue;
                        for (int b = d + 1; b <= std::min(D_ - 1, d + 6) && !doldu; ++b) {
                            const int yb = s_.gorev(i, b);
                            if (yb < 0) continue;
                            hamle.assign({{a, -1, i}, {b, -1, i}, {d, y, i}});
                            double f = 0;
                            if (!kisiFarki(i, hamle, f)) continue;
                            gunluk_.clear();
                            koy(i, a, -1);
                            koy(i, b, -1);
                            koy(i, d, y);
                            // One place more empty, then each path fills one: the month's cost
                            // goes down by 1000 less the people's changes.
                            const std::array<std::pair<int, int>, 2> birakilan{{{a, ya}, {b, yb}}};
                            double toplam = f;
                            if (artiranYol(birakilan) && (toplam += yolFarki_, artiranYol(birakilan)) &&
                                toplam + yolFarki_ - 1000.0 < -esik) {
                                doldu = herhangi = true;
                            } else {
                                geriAl(0);
                            }
                            gunluk_.clear();
                        }
                    }
                }
            }
        }
        return herhangi;
    }

    bool kokZincir(int d, int y, int k) {
        ++nesil_;
        gunluk_.clear();
        std::fill(zincirde_.begin(), zincirde_.end(), 0);
        zincirSiniri_ = butce_ - zincirButcesi;
        double fark = 0;
        if (zincir(d, y, k, fark) && fark - 1000.0 < -esik) {
            gunluk_.clear();
            return true;
        }
        geriAl(0);
        return false;
    }

    // Fills the place y of day d with at most k moves. On success the moves stay and `fark`
    // grows by their cost change; on failure nothing has changed.
    bool zincir(int d, int y, int k, double& fark) {
        int en = -1;
        double enFark = 0;
        for (int i = 0; i < P_; ++i) {
            if (zincirde_[ui(i)] || s_.gorev(i, d) >= 0) continue;
            double f = 0;
            if (!tasimaFarki(i, d, -1, d, y, f)) continue;
            if (en < 0 || f < enFark) {
                en = i;
                enFark = f;
            }
        }
        if (en >= 0) {
            zincirde_[ui(en)] = 1;
            koy(en, d, y);
            fark += enFark;
            return true;
        }
        if (k <= 1 || butce_ <= zincirSiniri_) return false;

        std::vector<Aday> adaylar;
        for (int i = 0; i < P_; ++i) {
            if (zincirde_[ui(i)] || !s_.temel(i, d, y)) continue;
            double f = 0;
            if (const int y0 = s_.gorev(i, d); y0 >= 0) {
                if (y0 != y && tasimaFarki(i, d, y0, d, y, f)) adaylar.push_back({f, i, d, y0});
                continue;
            }
            // Free that day but kept from the place by a duty of a nearby day.
            for (int d2 = std::max(0, d - 6); d2 <= std::min(D_ - 1, d + 6); ++d2) {
                const int y2 = d2 == d ? -1 : s_.gorev(i, d2);
                if (y2 >= 0 && tasimaFarki(i, d2, y2, d, y, f)) adaylar.push_back({f, i, d2, y2});
            }
        }
        std::sort(adaylar.begin(), adaylar.end(), [](const Aday& a, const Aday& b) {
            if (a.fark != b.fark) return a.fark < b.fark;
            if (a.kisi != b.kisi) return a.kisi < b.kisi;
            return a.gun < b.gun;
        });
        if (adaylar.size() > zincirGenisligi) adaylar.resize(zincirGenisligi);
        for (const Aday& a : adaylar) {
            const std::size_t h = yerNo(a.gun, a.yer);
            if (denendi_[h] == nesil_ && derinlik_[h] >= k - 1) continue;
            if (butce_ <= zincirSiniri_) return false;
            const std::size_t isaret = gunluk_.size();
            zincirde_[ui(a.kisi)] = 1;
            koy(a.kisi, a.gun, -1);
            koy(a.kisi, d, y);
            double f2 = fark + a.fark;
            if (zincir(a.gun, a.yer, k - 1, f2)) {
                fark = f2;
                return true;
            }
            geriAl(isaret);
            zincirde_[ui(a.kisi)] = 0;
            if (denendi_[h] != nesil_ || derinlik_[h] < k - 1) {
                denendi_[h] = nesil_;
                derinlik_[h] = k - 1;
            }
        }
        return false;
    }

    // ---- fairness ----

    // Exact change of the fairness terms (as a gain: positive lowers the cost) when a count
    // x with target t moves by delta, weighted by w: w * (|t - x| - |t - x - delta|).
    static double kazanc(double t, int x, int delta, double w) {
        const double once = t - x;
        const double sonra = once - delta;
        // fabs may give +0 where the comparison gave -0: no bound or sum tells them apart.
        return w * (std::fabs(once) - std::fabs(sonra));
    }
    // The most a person can gain from taking a duty of this kind, from the fairness terms
    // (taking a duty never lowers a penalty term).
    double eklemeKazanci(int i, const Tur& t) const {
        const KisiSayaci c = s_.sayac(i);
        double g = kazanc(h_.hedefDakika[ui(i)], c.dakika, t.net, 1.0 / 60.0);
        if (t.gece) g += kazanc(h_.hedefGece[ui(i)], c.gece, 1, 4.0);
        if (t.haftaSonu) g += kazanc(h_.hedefHaftaSonu[ui(i)], c.haftaSonu, 1, 3.0);
        if (t.tatil) g += kazanc(h_.hedefTatil[ui(i)], c.tatil, 1, 4.0);
        return g;
    }
    double bayrakKazanci(int i, const Tur& t, int yon) const {
        const KisiSayaci c = s_.sayac(i);
        double g = 0;
        if (t.gece) g += kazanc(h_.hedefGece[ui(i)], c.gece, yon, 4.0);
        if (t.haftaSonu) g += kazanc(h_.hedefHaftaSonu[ui(i)], c.haftaSonu, yon, 3.0);
        if (t.tatil) g += kazanc(h_.hedefTatil[ui(i)], c.tatil, yon, 4.0);
        return g;
    }
    static double enCokBayrak(const Tur& t) {
        return (t.gece ? 4.0 : 0.0) + (t.haftaSonu ? 3.0 : 0.0) + (t.tatil ? 4.0 : 0.0);
    }

    // Persons by their cost, highest first.
    std::vector<int> maliyetSirasi() {
        std::vector<double> m(ui(P_));
        for (int i = 0; i < P_; ++i) m[ui(i)] = s_.maliyet(i);
        std::vector<int> sira(ui(P_));
        for (int i = 0; i < P_; ++i) sira[ui(i)] = i;
        std::sort(sira.begin(), sira.end(), [&](int a, int b) {
            if (m[ui(a)] != m[ui(b)]) return m[ui(a)] > m[ui(b)];
            return a < b;
        });
        return sira;
    }

    // Rounds of the fairness moves until one finds nothing, or gains less than `azKazanc` a
    // person: on a large month the rounds after such a round take as long as the first ones
    // for a few thousandths of the cost, so the month counts as settled as when nothing is found.
    bool adaletiIyilestir() {
        bool herhangi = false;
        double once = kisilerinMaliyeti(s_);
        for (int tur = 0; tur < 20 && butce_ > 0; ++tur) {
            bool degisti = tasimalar();
            if (butce_ > 0) degisti = takaslar() || degisti;
            if (butce_ > 0) degisti = caprazlar() || degisti;
            const double sonra = degisti ? kisilerinMaliyeti(s_) : once;
            if (!degisti || once - sonra < azKazanc * P_) {
                dengeSurumu_ = butce_ > 0 ? surum_ : -1;
                herhangi = herhangi || degisti;
                break;
            }
            once = sonra;
            herhangi = true;
        }
        return herhangi;
    }

    // Missing hours, the key of the lists of who could take a duty.
    double eksikSaat(int i) const { return h_.hedefDakika[ui(i)] - s_.sayac(i).dakika; }
    // An entry of those lists: the key is kept with the person (it changes only when the
    // person is moved, and then the entry slides to its new place, see aliciyiTasi).
    struct Alici {
        double eksik;
        int kisi;
    };
    static bool oncekiAlici(const Alici& a, const Alici& b) {
        if (a.eksik != b.eksik) return a.eksik > b.eksik;
        return a.kisi < b.kisi;
    }
    // Who could take a duty, most hours missing first: those who may work at every post in
    // one list, and the others in a list per post they may work at. A duty's scan reads its
    // post's two lists merged, so that people who may not work there take no part in it.
    struct Alicilar {
        std::vector<Alici> herYerde;
        std::vector<std::vector<Alici>> noktada;
    };
    template <class F>
    void listelerinde(Alicilar& l, int i, F f) const {
        if (h_.herYerde[ui(i)]) {
            f(l.herYerde);
            return;
        }
        for (int x = h_.izinliBas[ui(i)]; x < h_.izinliBas[ui(i) + 1]; ++x)
            f(l.noktada[static_cast<std::size_t>(h_.izinliNokta[static_cast<std::size_t>(x)])]);
    }
    // The person's entries after a move that changed their key from `eski`: each slides to
    // its new place, the entries between moving by one (a move changes the key little, so
    // this is far less than taking the entry out and putting it in).
    void aliciyiTasi(Alicilar& l, int i, double eski) const {
        const Alici a{eksikSaat(i), i};
        listelerinde(l, i, [&](std::vector<Alici>& v) {
            const auto it = std::lower_bound(v.begin(), v.end(), Alici{eski, i}, oncekiAlici);
            const auto yer = std::lower_bound(v.begin(), v.end(), a, oncekiAlici);
            if (yer > it) {
                std::move(it + 1, yer, it);
                *(yer - 1) = a;
            } else {
                std::move_backward(yer, it, it + 1);
                *yer = a;
            }
        });
    }

    // One duty moves from a person to another who is free that day.
    bool tasimalar() {
        bool degisti = false;
        Alicilar alicilar;
        alicilar.noktada.resize(h_.isletme->noktalar.size());
        for (int i = 0; i < P_; ++i) {
            const Alici a{eksikSaat(i), i};
            listelerinde(alicilar, i, [&](std::vector<Alici>& v) { v.push_back(a); });
        }
        // Each list ends with an entry below every person's (no one), so that the merge
        // needs no check of where the lists end.
        const Alici son{-std::numeric_limits<double>::infinity(), -1};
        std::sort(alicilar.herYerde.begin(), alicilar.herYerde.end(), oncekiAlici);
        alicilar.herYerde.push_back(son);
        for (auto& v : alicilar.noktada) {
            std::sort(v.begin(), v.end(), oncekiAlici);
            v.push_back(son);
        }
        for (const int A : maliyetSirasi()) {
            for (int d = 0; d < D_ && butce_ > 0; ++d) {
                const int y = s_.gorev(A, d);
                if (y < 0) continue;
                const Tur& t = tur(d, y);
                const double birakA = birakmaFarki(A, d);  // cost change for A
                if (-birakA + t.net / 60.0 + enCokBayrak(t) <= esik) continue;
                int en = -1;
                double enFark = -esik;
                int denenen = 0;
                int bakilan = 0;
                const std::vector<Alici>& genel = alicilar.herYerde;
                const std::vector<Alici>& yerel = alicilar.noktada[static_cast<std::size_t>(
                    h_.yerler[static_cast<std::size_t>(d)][static_cast<std::size_t>(y)].nokta)];
                for (const Alici *a = genel.data(), *b = yerel.data();;) {
                    // Both at their last entries, the post's comes first: the scan ends.
                    const Alici& c = oncekiAlici(*a, *b) ? *a++ : *b++;
                    const int B = c.kisi;
                    if (B < 0) break;
                    // The hours' gain falls along the list, so a busy person's bound is not
                    // needed: when it fails, so does that of everyone after.
                    if (s_.gorev(B, d) >= 0) {
                        if (++bakilan > aliciSiniri) break;
                        continue;
                    }
                    const double saat = kazanc(c.eksik, 0, t.net, 1.0 / 60.0);
                    if (-birakA + saat + enCokBayrak(t) <= esik || ++bakilan > aliciSiniri) break;
                    if (-birakA + eklemeKazanci(B, t) <= esik) continue;
                    if (!s_.temel(B, d, y)) continue;
                    double f = 0;
                    if (!tasimaFarki(B, d, -1, d, y, f)) continue;
                    const double toplam = birakA + f;
                    if (toplam < enFark) {
                        enFark = toplam;
                        en = B;
                    }
                    if (++denenen >= 8 || butce_ <= 0) break;
                }
                if (en < 0) continue;
                const double eskiA = eksikSaat(A), eskiEn = eksikSaat(en);
                koy(A, d, -1);
                koy(en, d, y);
                gunluk_.clear();
                aliciyiTasi(alicilar, A, eskiA);
                aliciyiTasi(alicilar, en, eskiEn);
                degisti = true;
            }
        }
        return degisti;
    }

    // Two people working on the same day exchange their places, one on a shift and one on
    // another: per day and pair of shifts, everyone's gain from changing to the other shift
    // alone (at the first place of that shift they may work at), then the pairs best first.
    // The gain is worked out only for those whose bound, with the best bound on the other
    // side, leaves room for a pair that lowers the cost.
    bool takaslar() {
        bool degisti = false;
        std::vector<int> vardiyalar;
        std::vector<Uye> la, lb;
        std::vector<char> kullanildi(ui(P_));
        for (int d = 0; d < D_ && butce_ > 0; ++d) {
            if (!doldurulur_[static_cast<std::size_t>(d)] || gunDegismedi(d, takasBakisi_[ui(d)])) continue;
            const long long bas = surum_;
            vardiyalar.clear();
            for (int y = 0; y < s_.yerSayisi(d); ++y)
                if (std::find(vardiyalar.begin(), vardiyalar.end(), tur(d, y).vardiya) == vardiyalar.end())
                    vardiyalar.push_back(tur(d, y).vardiya);
            if (vardiyalar.size() < 2) continue;
            yerTablosunuKur(d);
            std::fill(kullanildi.begin(), kullanildi.end(), 0);
            for (std::size_t a = 0; a < vardiyalar.size(); ++a)
                for (std::size_t b = a + 1; b < vardiyalar.size() && butce_ > 0; ++b) {
                    const double ustA = vardiyaSinirlari(d, vardiyalar[a], vardiyalar[b], kullanildi, la);
                    const double ustB = vardiyaSinirlari(d, vardiyalar[b], vardiyalar[a], kullanildi, lb);
                    vardiyaKazanclari(d, la, ustB);
                    vardiyaKazanclari(d, lb, ustA);
                    for (const Uye& x : la) {
                        const int A = x.kisi;
                        if (kullanildi[ui(A)]) continue;
                        for (const Uye& z : lb) {
                            if (x.kazanc + z.kazanc <= esik) break;
                            const int B = z.kisi;
                            if (kullanildi[ui(B)]) continue;
                            const int yA = s_.gorev(A, d), yB = s_.gorev(B, d);
                            if (!s_.temel(A, d, yB) || !s_.temel(B, d, yA)) continue;
                            double fA = 0, fB = 0;
                            if (!tasimaFarki(A, d, yA, d, yB, fA) || !tasimaFarki(B, d, yB, d, yA, fB)) continue;
                            if (fA + fB >= -esik) continue;
                            koy(A, d, -1);
                            koy(B, d, yA);
                            koy(A, d, yB);
                            gunluk_.clear();
                            kullanildi[ui(A)] = kullanildi[ui(B)] = 1;
                            degisti = true;
                            break;
                        }
                    }
                }
            if (surum_ == bas) takasBakisi_[ui(d)] = surum_;
        }
        return degisti;
    }

    // Nobody working on day d has changed since the stamp: an exchange on the day depends
    // only on the two people's own duties, so a pass that found nothing would again.
    bool gunDegismedi(int d, long long damga) const {
        for (int y = 0; y < s_.yerSayisi(d); ++y)
            for (const int i : kim_[yerNo(d, y)])
                if (degisimi_[ui(i)] > damga) return false;
        return true;
    }

    struct Uye {
        int kisi, yer;   // who, and the first place of the other shift they may work at
        double sinir;    // most they can gain by changing
        double kazanc;   // what they gain (worked out only when it may matter)
    };

    // Everyone on shift v1 of day d who may work at the other shift, with a bound on their
    // gain from changing to it; gives the highest bound.
    double vardiyaSinirlari(int d, int v1, int v2, const std::vector<char>& kullanildi, std::vector<Uye>& l) {
        l.clear();
        double enCok = -std::numeric_limits<double>::infinity();
        for (int y = 0; y < s_.yerSayisi(d); ++y) {
            if (tur(d, y).vardiya != v1) continue;
            const Tur& t1 = tur(d, y);
            for (const int i : kim_[yerNo(d, y)]) {
                if (kullanildi[ui(i)]) continue;
                if (const int y2 = ilkYer(i, d, v2); y2 >= 0) {
                    const Tur& t2 = tur(d, y2);
                    const KisiSayaci c = s_.sayac(i);
                    double g = kazanc(h_.hedefDakika[ui(i)], c.dakika, t2.net - t1.net, 1.0 / 60.0) +
                               s_.sapma(i, d, y) - s_.sapma(i, d, y2) + (t2.net < t1.net ? 30.0 : 0.0);
                    if (t1.gece != t2.gece) g += kazanc(h_.hedefGece[ui(i)], c.gece, t2.gece ? 1 : -1, 4.0);
                    l.push_back({i, y2, g, 0.0});
                    enCok = std::max(enCok, g);
                }
            }
        }
        return enCok;
    }

    // The day's first place of each post position and shift (first position of its id): the
    // places come in post order, then shift order. And the first place of each shift over all
    // posts, the one ilkYer gives to those who may work at every post (nothing else they are
    // asked depends on the post).
    void yerTablosunuKur(int d) {
        const std::size_t V = h_.isletme->vardiyalar.size();
        yerTablosu_.assign(h_.isletme->noktalar.size() * V, -1);
        const auto& yerler = h_.yerler[static_cast<std::size_t>(d)];
        for (int y = static_cast<int>(yerler.size()); y-- > 0;)
            yerTablosu_[static_cast<std::size_t>(yerler[static_cast<std::size_t>(y)].nokta) * V +
                        static_cast<std::size_t>(tur(d, y).vardiya)] = y;
        vardiyaIlkYeri_.assign(V, -1);
        for (std::size_t n = h_.isletme->noktalar.size(); n-- > 0;)
            for (std::size_t v = 0; v < V; ++v)
                if (const int y = yerTablosu_[n * V + v]; y >= 0) vardiyaIlkYeri_[v] = y;
    }

    // The first place of day d on shift v (first position of its id) that the person may take
    // (temel), or -1: the day's places in order, looking only at the posts the person may work
    // at (the table of yerTablosunuKur for the day).
    int ilkYer(int i, int d, int v) const {
        const std::size_t V = h_.isletme->vardiyalar.size();
        const auto& yerler = h_.yerler[static_cast<std::size_t>(d)];
        auto noktada = [&](int n) {
            for (int y = yerTablosu_[static_cast<std::size_t>(n) * V + static_cast<std::size_t>(v)];
                 y >= 0 && static_cast<std::size_t>(y) < yerler.size() && yerler[static_cast<std::size_t>(y)].nokta == n; ++y)
                if (tur(d, y).vardiya == v && s_.temel(i, d, y)) return y;
            return -1;
        };
        if (h_.herYerde[ui(i)]) {
            const int y = vardiyaIlkYeri_[static_cast<std::size_t>(v)];
            return y >= 0 && s_.temel(i, d, y) ? y : -1;
        }
        for (int x = h_.izinliBas[ui(i)]; x < h_.izinliBas[ui(i) + 1]; ++x)
            if (const int y = noktada(h_.izinliNokta[static_cast<std::size_t>(x)]); y >= 0) return y;
        return -1;
    }

    // The exact gains of those whose bound with the other side's best leaves room; best first.
    void vardiyaKazanclari(int d, std::vector<Uye>& l, double karsiEnCok) {
        std::size_t k = 0;
        for (const Uye& u : l) {
            if (u.sinir + karsiEnCok <= esik) continue;
            double f = 0;
            if (tasimaFarki(u.kisi, d, s_.gorev(u.kisi, d), d, u.yer, f)) l[k++] = {u.kisi, u.yer, u.sinir, -f};
        }
        l.resize(k);
        std::sort(l.begin(), l.end(), [](const Uye& a, const Uye& b) {
            if (a.kazanc != b.kazanc) return a.kazanc > b.kazanc;
            return a.kisi < b.kisi;
        });
    }

    // A person gives a night, weekend or holiday duty to someone who has too few of them and
    // takes one of theirs on another day that lacks it.
    bool caprazlar() {
        bool degisti = false;
        // Who could use one more duty of each kind, most first (as the sweep starts).
        std::array<std::vector<std::pair<double, int>>, 3> isteyen;
        for (int f = 0; f < 3; ++f) {
            Tur t;
            t.gece = f == 0;
            t.haftaSonu = f == 1;
            t.tatil = f == 2;
            for (int B = 0; B < P_; ++B)
                if (const double g = bayrakKazanci(B, t, 1); g > esik) isteyen[static_cast<std::size_t>(f)].emplace_back(g, B);
            std::sort(isteyen[static_cast<std::size_t>(f)].begin(), isteyen[static_cast<std::size_t>(f)].end(),
                      [](const auto& a, const auto& b) {
                          if (a.first != b.first) return a.first > b.first;
                          return a.second < b.second;
                      });
        }
        std::vector<int> adaylar;
        for (const int A : maliyetSirasi()) {
            for (int d1 = 0; d1 < D_ && butce_ > 0; ++d1) {
                const int y1 = s_.gorev(A, d1);
                if (y1 < 0) continue;
                const Tur& t1 = tur(d1, y1);
                if (!(t1.gece || t1.haftaSonu || t1.tatil)) continue;
                const double vermeA = bayrakKazanci(A, t1, -1);
                if (vermeA <= esik) continue;
                adaylar.clear();
                for (int f = 0; f < 3 && adaylar.size() < 4; ++f) {
                    if (!(f == 0 ? t1.gece : f == 1 ? t1.haftaSonu : t1.tatil)) continue;
                    for (const auto& [g, B] : isteyen[static_cast<std::size_t>(f)]) {
                        if (B == A || s_.gorev(B, d1) >= 0 || vermeA + bayrakKazanci(B, t1, 1) <= esik) continue;
                        if (std::find(adaylar.begin(), adaylar.end(), B) != adaylar.end()) continue;
                        if (!s_.temel(B, d1, y1)) continue;
                        if (!harca() || !s_.alabilir(B, d1, y1)) continue;
                        adaylar.push_back(B);
                        if (adaylar.size() >= 4) break;
                    }
                }
                int enB = -1, enD = -1;
                double enFark = -esik;
                for (const int B : adaylar) {
                    const double onceA = s_.maliyet(A), onceB = s_.maliyet(B);
                    s_.birak(A, d1);
                    s_.ata(B, d1, y1);
                    for (int d2 = 0; d2 < D_ && butce_ > 0; ++d2) {
                        const int y2 = d2 == d1 ? -1 : s_.gorev(B, d2);
                        if (y2 < 0 || s_.gorev(A, d2) >= 0) continue;
                        const Tur& t2 = tur(d2, y2);
                        // Taking back a duty of the same kind undoes the point of the exchange.
                        if ((t1.gece && t2.gece) || (t1.haftaSonu && t2.haftaSonu) || (t1.tatil && t2.tatil)) continue;
                        if (!s_.temel(A, d2, y2) || !harca()) continue;
                        s_.birak(B, d2);
                        if (s_.alabilir(A, d2, y2)) {
                            s_.ata(A, d2, y2);
                            const double f = (s_.maliyet(A) - onceA) + (s_.maliyet(B) - onceB);
                            if (f < enFark) {
                                enFark = f;
                                enB = B;
                                enD = d2;
                            }
                            s_.birak(A, d2);
                        }
                        s_.ata(B, d2, y2);
                    }
                    s_.birak(B, d1);
                    s_.ata(A, d1, y1);
                }
                if (enB < 0) continue;
                const int y2 = s_.gorev(enB, enD);
                koy(A, d1, -1);
                koy(enB, d1, y1);
                koy(enB, enD, -1);
                koy(A, enD, y2);
                gunluk_.clear();
                degisti = true;
            }
        }
        return degisti;
    }

    const Hazirlik& h_;
    Durum& s_;
    const int P_, D_;
    long long butce_;
    // Fairness has a budget of its own: on a tight month filling places may spend all of the
    // main one, and the month must still be evened out after it.
    long long adaletButcesi_;
    double desenAgirligi_ = 1.0;
    bool koruVar_ = false;
    std::vector<int> ofs_;                // first place number of each day
    std::vector<Tur> tur_;                // per place number
    std::vector<std::vector<int>> kim_;   // persons with a new duty at each place
    std::vector<std::vector<SabitAralik>> sabitler_;  // per person, by day number: tail, kept, next month
    std::vector<std::vector<Durak>> katman_;
    std::vector<Secenek> secenekTamponu_;
    std::vector<std::int64_t> sonTamponu_;
    std::vector<int> yuvaTamponu_;
    std::vector<int> kitlik_;
    std::vector<char> doldurulur_;
    std::vector<int> yerTablosu_;  // the day's places by post and shift
    std::vector<int> vardiyaIlkYeri_;  // the day's first place of each shift, in post order
    // Chains: the log of moves to undo, who moved already, places whose filling failed in
    // the current search and at which depth.
    std::vector<Kayit> gunluk_;
    long long yolButcesi_ = 1500000;  // evaluations for augmenting paths, in a run
    std::vector<Dugum> dugumler_;
    std::vector<YeniGorev> sonHamleler_;  // the moves that end the path found
    double yolFarki_ = 0;                 // the people's cost change on the path made last
    std::vector<int> onceki_;
    std::vector<char> goruldu_;
    std::vector<char> zincirde_;
    std::vector<unsigned> denendi_;
    std::vector<int> derinlik_;
    unsigned nesil_ = 0;
    long long zincirSiniri_ = 0;
    long long yanKalan_ = yanHakki;
    // Stamps of change: every move counts one; per person the stamp of their last change,
    // per day the stamp at which the exchanges last found nothing there, and the stamp at
    // which a whole round of fairness moves last found nothing.
    long long surum_ = 0;
    std::vector<long long> degisimi_;
    std::vector<long long> takasBakisi_;
    std::vector<double> birakma_;              // per person and day: birakmaFarki as last worked out
    std::vector<long long> birakmaDamgasi_;    // and the person's stamp then
    long long dengeSurumu_ = -1;
};

// A month still short after the phase may sit where no short chain of moves leads further
// (filling one more place can take several people's runs of duties moved at once). The phase
// then runs again from months built anew: from no new duty, each person in an order drawn
// from the restart's number takes the month of the programme (enIyiAy) that fills the most
// places still empty, and the phase goes on from there as it does from a try. The cheapest
// month of all is kept, the earlier one on equal cost. A restart costs a whole phase, so their
// number falls with the staff: eight up to 60 people, none above 480.
inline int yenidenBaslamaSayisi(int kisi) { return kisi > 0 ? std::min(8, 480 / kisi) : 0; }

// Runs the restarts (at most `siniri` when not -1) when `gorevler` (of cost `maliyet`) leaves
// places empty, each on a state made by `bosDurum()` (no new duty) with the phase's budget
// `butce`, on up to `isParcacigi` threads; replaces `gorevler` with the cheapest restart below
// `maliyet` and gives the cost.
template <class BosDurum>
double yenidenBaslat(const Hazirlik& h, std::vector<YeniGorev>& gorevler, double maliyet, long long butce,
                     int isParcacigi, int siniri, BosDurum bosDurum) {
    int K = eksikToplami(h, gorevler) > 0 ? yenidenBaslamaSayisi(h.kisiSayisi()) : 0;
    if (siniri >= 0) K = std::min(K, siniri);
    if (K == 0) return maliyet;
    struct Sonuc {
        double maliyet = 0;
        std::vector<YeniGorev> gorevler;
    };
    std::vector<Sonuc> sonuclar(static_cast<std::size_t>(K));
    paylastir(K, isParcacigi, [&](int, int k) {
        auto s = bosDurum();
        Iyilestirici<typename decltype(s)::element_type> iy(h, *s, butce);
        iy.bastan(0x62617374ULL + static_cast<std::uint64_t>(k));
        Sonuc& r = sonuclar[static_cast<std::size_t>(k)];
        r.gorevler = s->gorevler();
        r.maliyet = durumMaliyeti(h, *s, r.gorevler);
    });
    for (Sonuc& r : sonuclar)
        if (r.maliyet < maliyet) {
            maliyet = r.maliyet;
            gorevler = std::move(r.gorevler);
        }
    return maliyet;
}

// The whole phase on the state `s`, which holds `gorevler`: the moves, the try's month kept
// when they end dearer, then the restarts on states made by `bosDurum()`; `gorevler` becomes
// the month kept, and its cost is given. Both ways of running the phase are this.
template <class Durum, class BosDurum>
double iyilestir(const Hazirlik& h, Durum& s, std::vector<YeniGorev>& gorevler, int isParcacigi, int yenidenBaslama,
                 BosDurum bosDurum) {
    const double once = durumMaliyeti(h, s, gorevler);
    const long long butce = iyilestirmeButcesi(h.kisiSayisi(), static_cast<int>(gorevler.size()));
    Iyilestirici<Durum> iy(h, s, butce);
    iy.calistir();
    std::vector<YeniGorev> sonra = s.gorevler();
    double maliyet = durumMaliyeti(h, s, sonra);
    if (maliyet > once) {
        maliyet = once;
        sonra = gorevler;
    }
    maliyet = yenidenBaslat(h, sonra, maliyet, butce, isParcacigi, yenidenBaslama, bosDurum);
    gorevler = std::move(sonra);
    return maliyet;
}

}  // namespace dagitim_detay
