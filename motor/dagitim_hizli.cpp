// Fast tries of the month distribution.
//
// Everything fixed for the run becomes integer indexes and bit sets (one bit per person):
// who may work at a post, who is available on a day, who may work at night. Within a day
// a person's running state changes only when the person is placed, and a placed person
// is out for the rest of the day; so the rest, seven-day and part-time rules and the
// post-independent part of the score are worked out once per person and shift at the
// start of the day, each shift's candidates are listed by that part, and a pick reads them
// from the top until no one further down can win (with those whose post earns them more
// at the place taken first).
#include "motor/dagitim_hizli.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <thread>

#include "motor/cizelge.h"
#include "motor/dagitim_iyilestirme.h"
#include "motor/dagitim_plan.h"
#include "motor/paylastir.h"
#include "motor/rastgele.h"

namespace dagitim_detay {

namespace {

// Running state of one person during one try.
struct KisiDurumu {
    std::int64_t sonBitis = uzunZamanOnce;
    Kelime gunler = 0;
    std::array<int, haftaSayisi> haftaDakika{};
    int dakika = 0, gece = 0, haftaSonu = 0, tatil = 0;
    int desenSapma = 0, uzunGece = 0, haftaAsimi = 0, koruSapma = 0;
    int sonNokta = -1, sonVardiya = -1, sonGun = -1000, anaNokta = -1;
};

// Every person's duties per post: a table [person][post], and each person's posts in the
// order they were first counted (the first of equal counts is the main post).
class NoktaSayaci {
public:
    // Empty for P persons and N posts; a table of the same size is emptied entry by entry.
    void bosalt(int P, int N) {
        const std::size_t boyut = static_cast<std::size_t>(P) * static_cast<std::size_t>(N);
        if (tablo_.size() != boyut) {
            N_ = static_cast<std::size_t>(N);
            tablo_.assign(boyut, yok);
            sira_.assign(static_cast<std::size_t>(P), {});
            return;
        }
        for (std::size_t i = 0; i < sira_.size(); ++i) {
            for (const int n : sira_[i]) tablo_[i * N_ + static_cast<std::size_t>(n)] = yok;
            sira_[i].clear();
        }
    }
    bool var(int i, int n) const { return hucre(i, n) != yok; }
    int oku(int i, int n) const {
        const int c = hucre(i, n);
        return c == yok ? 0 : c;
    }
    // The count, entered at 0 when the post is new to the person.
    int& sayi(int i, int n) {
        int& c = tablo_[static_cast<std::size_t>(i) * N_ + static_cast<std::size_t>(n)];
        if (c == yok) {
            c = 0;
            sira_[static_cast<std::size_t>(i)].push_back(n);
        }
        return c;
    }
    // The first post in order with the highest count (the person has one).
    int enCok(int i) const {
        int en = -1, enSayi = 0;
        for (const int n : sira_[static_cast<std::size_t>(i)])
            if (const int c = hucre(i, n); en < 0 || c > enSayi) {
                en = n;
                enSayi = c;
            }
        return en;
    }

private:
    static constexpr int yok = std::numeric_limits<int>::min();
    int hucre(int i, int n) const { return tablo_[static_cast<std::size_t>(i) * N_ + static_cast<std::size_t>(n)]; }
    std::size_t N_ = 0;
    std::vector<int> tablo_;
    std::vector<std::vector<int>> sira_;
};

// Posts of a run: the workplace's and those of kept or earlier duties no longer in it.
int noktaSayisi(const Plan& p) { return static_cast<int>(p.noktaKanon.size() + p.ekNoktalar.size()); }

struct YeniAtama {
    int kisi, nokta, vardiya;
    int anaAnlik, sonAnlik;
};

// A new duty of the day in the post exchange: its post, the posts its person likes (main and
// previous post of the day's snapshot, the kept and the wished post) and where it stands in
// the day's list.
struct DegisimUyesi {
    int nokta;
    int ana, son, koru, tercih;
    std::size_t sira;
    int enIyi;  // the weight of the post the person likes best
};

struct HizliSonuc {
    std::vector<std::array<int, 4>> yeni;      // day, post, shift position, person
    std::vector<std::array<int, 4>> eksikler;  // day, post, shift position, missing
    double maliyet = 0;
};

// One worker's tries, one after another: the buffers of a try are kept for the next, and
// every try starts from the same state of the people (last month's tail applied once).
class HizliDeneme {
public:
    HizliDeneme(const Plan& p, const std::vector<KisiDurumu>& baslangic) : p_(p), baslangic_(baslangic) {}
    // The state of the people after last month's tail, before the month.
    static std::vector<KisiDurumu> baslangicDurumu(const Plan& p);
    void calistir(std::uint64_t tohum, HizliSonuc& sonuc);

private:
    void yaz(int i, int gun, int v, int n, bool gece, bool hs, bool tatil);
    void noktaDegistir(int i, int eski, int yeni);
    // What the rules and the score need of a person on a day, whatever the shift.
    struct GunDurumu {
        const SabitBilgi* sabit = nullptr;
        int haftaDakika = 0;  // registered this week
        int sabitDakika = 0;  // fixed later in the week, not yet registered (part-time)
        KisiPuanGirdisi puan;
    };
    bool gunDurumu(int i, int d, GunDurumu& g) const;
    bool gecer(int i, int d, int v, const GunDurumu& g) const;
    double kisiKismi(int i, int d, int v, GunDurumu& g) const;
    int yerSerbest(int i, int d, int v) const;
    int yerArtisi(int i, int d, const PlanYeri& y) const;
    void degisim(int d, std::vector<YeniAtama>& yeni);

    // The persons who pass the rules for a shift of the day, by the post-free part of their
    // score (highest first), and for each position the next one whose person is not yet
    // placed that day.
    struct Sira {
        std::vector<std::pair<double, int>> l;
        std::vector<int> ileri;
        std::size_t sirali = 0;  // the first positions, in order; the rest are all below them
    };
    static int bul(Sira& s, int x) {
        while (s.ileri[static_cast<std::size_t>(x)] != x) {
            const int y = s.ileri[static_cast<std::size_t>(x)];
            s.ileri[static_cast<std::size_t>(x)] = s.ileri[static_cast<std::size_t>(y)];
            x = y;
        }
        return x;
    }
    void sirala(Sira& s, int v);
    // The first position from x on whose person is not yet placed, the list in order up to it.
    int ilerle(Sira& s, int v, int x) {
        x = bul(s, x);
        while (static_cast<std::size_t>(x) >= s.sirali && static_cast<std::size_t>(x) < s.l.size()) {
            sirala(s, v);
            x = bul(s, x);
        }
        return x;
    }
    using Liste = std::vector<std::pair<double, int>>;
    int sec(int v, const Liste& artili, const Liste& kisitli, const Kelime* aday, const int* once, int kalan);

    const Plan& p_;
    const std::vector<KisiDurumu>& baslangic_;
    Rastgele r_{0};
    std::vector<KisiDurumu> k_;
    NoktaSayaci sayilar_;
    struct GunYeri {
        int aday;
        const PlanYeri* y;
    };
    // A try's working lists, kept for the next try of the worker.
    struct Tamponlar {
        std::vector<Kelime> gecerMaske, aday;
        std::vector<char> vardiyaVar;
        std::vector<int> aktif, serbestler, once;
        std::vector<double> onbellek;
        std::vector<std::vector<int>> anadaki, sondaki;
        std::vector<std::pair<int, int>> anahtarlar;
        Liste artili;
        std::vector<GunYeri> yerler;
        std::vector<YeniAtama> yeni;
    } t_;
    std::vector<Kelime> yerlesen_;  // placed today
    std::vector<int> konum_;        // [person][shift]: position in the shift's sorted list, -1
    std::vector<Sira> siralar_;     // per shift: those who may work at every post
    std::vector<Liste> kisitlilar_;  // [post][shift]: the others who may work at the post
    std::vector<std::size_t> kisitliDolu_;  // lists of kisitlilar_ filled today
    std::vector<unsigned> artiDamga_;  // == damga_: has a post term at the current place
    unsigned damga_ = 0;
    std::vector<std::vector<DegisimUyesi>> degisimUyeleri_;
    std::vector<Kelime> degisimBegenen_, degisimBurada_, degisimMutsuz_;
    std::vector<std::uint8_t> degisimAgirlik_;
};

void HizliDeneme::yaz(int i, int gun, int v, int n, bool gece, bool hs, bool tatil) {
    KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(v)];
    k.sonBitis = std::max(k.sonBitis, static_cast<std::int64_t>(gun) * 1440 + vb.bas + vb.sure);
    const int b = gun - p_.taban;
    if (b >= 0 && b < pencere) {
        k.gunler |= Kelime{1} << b;
        k.haftaDakika[static_cast<std::size_t>(p_.haftaRel[static_cast<std::size_t>(b)])] += vb.net;
    }
    k.dakika += vb.net;
    if (gece) ++k.gece;
    if (hs) ++k.haftaSonu;
    if (tatil) ++k.tatil;
    k.sonNokta = n;
    k.sonVardiya = vb.kanon;
    k.sonGun = gun;
    const int yeni = ++sayilar_.sayi(i, n);
    if (k.anaNokta < 0 || sayilar_.oku(i, k.anaNokta) < yeni) k.anaNokta = n;
}

void HizliDeneme::noktaDegistir(int i, int eski, int yeni) {
    KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    if (sayilar_.var(i, eski))
        --sayilar_.sayi(i, eski);
    else
        sayilar_.sayi(i, eski);  // a missing entry counts as 1 and becomes 0
    ++sayilar_.sayi(i, yeni);
    k.sonNokta = yeni;
    k.anaNokta = sayilar_.enCok(i);
}

// The rules that depend on the running state: part-time limits, rest before and after,
// seven days in a row. What does not depend on the shift is worked out once per person
// and day (GunDurumu); gecer then looks only at the shift.
bool HizliDeneme::gunDurumu(int i, int d, GunDurumu& g) const {
    const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
    const int b = p_.bit(d);
    const int once = std::min(6, std::countl_one(k.gunler << (pencere - b)));
    const int sonra = std::min(6 - once, std::countr_one(s.sabitMaske >> (b + 1)));
    if (once + sonra + 1 >= 7) return false;
    g.sabit = s.sabit >= 0 ? &p_.sabitler[static_cast<std::size_t>(s.sabit)] : nullptr;
    g.haftaDakika = k.haftaDakika[static_cast<std::size_t>(p_.haftaRel[static_cast<std::size_t>(b)])];
    g.sabitDakika = 0;
    if (s.saatSiniri >= 0 || s.gunSiniri >= 0) {
        Kelime F = s.sabitMaske & p_.haftaSonrasi[static_cast<std::size_t>(b)] & ~k.gunler;
        const int f = bitSay(F);
        for (; F; F &= F - 1) g.sabitDakika += g.sabit->net[static_cast<std::size_t>(std::countr_zero(F))];
        if (s.gunSiniri >= 0 && bitSay(k.gunler & p_.haftaMaske[static_cast<std::size_t>(b)]) + f >= s.gunSiniri)
            return false;
    }
    // The person-and-day part of the score.
    const GunBilgisi& gb = p_.gunler[static_cast<std::size_t>(d)];
    KisiPuanGirdisi& x = g.puan;
    x = KisiPuanGirdisi{};
    if (s.tatilGunu == gb.haftaGunu) x.tatilGunu = -40.0;
    x.p = ilerleme(d, p_.D, p_.h.baslangicIndeksi, s.gecBaslayan);
    x.hedefDakika = s.hedefDakika;
    x.dakika = k.dakika;
    x.hedefGece = s.hedefGece;
    x.gece = k.gece;
    x.haftaSonuGunu = gb.haftaSonu;
    x.hedefHaftaSonu = s.hedefHaftaSonu;
    x.haftaSonu = k.haftaSonu;
    x.tatilGunuMu = gb.tatil;
    x.hedefTatil = s.hedefTatil;
    x.tatil = k.tatil;
    x.tatilGecmisFarki = s.tatilFarki;
    x.haftaDakika = g.haftaDakika;
    x.uzunDizi = ((k.gunler >> (b - 5)) & 0x1f) == 0x1f;
    return true;
}

bool HizliDeneme::gecer(int i, int d, int v, const GunDurumu& g) const {
    const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
    const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(v)];
    if (s.saatSiniri >= 0 && s.saatSiniri < g.sabitDakika + g.haftaDakika + vb.net) return false;
    const std::int64_t bas = static_cast<std::int64_t>(p_.gunler[static_cast<std::size_t>(d)].no) * 1440 + vb.bas;
    if (bas - k.sonBitis < dinlenmeSiniri) return false;
    if (g.sabit) {
        const int b = p_.bit(d);
        const std::int64_t bit = bas + vb.sure;
        for (int x = b + 1; x <= b + 2; ++x)
            if ((s.sabitMaske >> x & 1u) && g.sabit->enErken[static_cast<std::size_t>(x)] - bit < dinlenmeSiniri)
                return false;
    }
    return true;
}

double HizliDeneme::kisiKismi(int i, int d, int v, GunDurumu& g) const {
    const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
    const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(v)];
    KisiPuanGirdisi& x = g.puan;
    x.desen = 0;
    if (!p_.tercihli && s.desende && s.tercihVardiya < 0) {
        const int ist = p_.istenen[p_.kg(i, d)];
        if (ist == vb.kanon)
            x.desen = s.uretilmis ? agDesenUyan : 40.0;
        else if (ist == -1)
            x.desen = s.uretilmis ? agDesenTatil : -25.0;
        else
            x.desen = s.uretilmis ? agDesenBaska : -12.0;
    }
    x.tercihVardiya = s.tercihVardiya >= 0 ? (s.tercihVardiya == vb.kanon ? 70.0 : -25.0) : 0.0;
    x.geceVardiyasi = vb.gece;
    x.net = vb.net;
    x.uzunGeceOnaysiz = vb.uzunGeceRiski && !s.geceOnayi;
    x.dunAyniVardiya = k.sonGun == p_.gunler[static_cast<std::size_t>(d)].no - 1 && k.sonVardiya == vb.kanon;
    x.ayniVardiya = !s.desende && !p_.tercihli && k.sonVardiya == vb.kanon;
    return kisiPuani(x);
}

// The place preference splits in two: a part that names only the shift (the wish and the
// current schedule's place as far as their shift goes) and what the place's own post adds
// (the wished or kept place itself, the main and the previous post). Both are whole
// numbers, so their sum is exact and the score is the same as added in one go.
int HizliDeneme::yerSerbest(int i, int d, int v) const {
    const std::size_t V = static_cast<std::size_t>(p_.V);
    int t = 0;
    if (p_.tercihVar) {
        const int w = p_.tercih[p_.kg(i, d)];
        if (w < 0)
            t += -30;
        else if (p_.sonEk[static_cast<std::size_t>(w) * V + static_cast<std::size_t>(v)])
            t += 35;  // 70 at the wished place itself
        else
            t += -15;
    }
    if (p_.koruVar) {
        const int kd = p_.koru[p_.kg(i, d)];
        if (kd >= 0 && p_.sonEk[static_cast<std::size_t>(kd) * V + static_cast<std::size_t>(v)])
            t += 45;  // 80 at the kept place itself
        else if (kd >= 0)
            t += 10;
        else if (p_.kisi[static_cast<std::size_t>(i)].koruda)
            t += -60;
    }
    return t;
}

int HizliDeneme::yerArtisi(int i, int d, const PlanYeri& y) const {
    const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    int t = 0;
    if (p_.tercihVar && p_.tercih[p_.kg(i, d)] == y.anahtar) t += 35;
    if (p_.koruVar && p_.koru[p_.kg(i, d)] == y.anahtar) t += 35;
    if (k.anaNokta == y.nokta) t += p_.tekTip ? 14 : 4;
    if (k.sonNokta == y.nokta) t += 5;
    return t;
}

// A pick looks only as far down a shift's list as the best score allows, usually a few
// hundred of several hundred: the list is put in order a block at a time, the next block
// when a pick reaches it.
void HizliDeneme::sirala(Sira& s, int v) {
    const std::size_t bas = s.sirali, m = s.l.size();
    const std::size_t son = std::min(m, bas + std::max<std::size_t>(192, bas));
    auto buyuk = [](const auto& a, const auto& b) { return a.first > b.first; };
    if (son < m) std::nth_element(s.l.begin() + static_cast<std::ptrdiff_t>(bas), s.l.begin() + static_cast<std::ptrdiff_t>(son), s.l.end(), buyuk);
    // Equal parts may come in any order: a pick scores every candidate within reach.
    std::sort(s.l.begin() + static_cast<std::ptrdiff_t>(bas), s.l.begin() + static_cast<std::ptrdiff_t>(son), buyuk);
    const std::size_t V = static_cast<std::size_t>(p_.V);
    for (std::size_t x = bas; x < son; ++x) {
        const int i = s.l[x].second;
        konum_[static_cast<std::size_t>(i) * V + static_cast<std::size_t>(v)] = static_cast<int>(x);
        if (yerlesen_[static_cast<std::size_t>(i) / 64] >> (i % 64) & 1u) s.ileri[x] = static_cast<int>(x) + 1;
    }
    s.sirali = son;
}

// A pick must come out as if every candidate got its score in staff order with one draw
// each and a later one won only with a strictly higher score. The draws are read by their
// number (the candidate's place among the place's candidates in staff order), so
// candidates can be scored in any order: from the highest fixed part down, and a candidate
// whose fixed part + 3 is below the best score so far cannot win (the jitter stays below 3),
// nor can anyone after it. The candidates come in that order from two lists: those with a
// post term at this place (their full fixed part), and the shift's list of those who may
// work at every post, sorted by the post-free part, which is the whole fixed part for
// everyone else. The few others who may work at this post come unsorted from the place's
// own list, after them: each is scored unless its fixed part + 3 is below the best so far.
int HizliDeneme::sec(int v, const Liste& artili, const Liste& kisitli, const Kelime* aday, const int* once, int kalan) {
    if (kalan == 0) return -1;
    Sira& s = siralar_[static_cast<std::size_t>(v)];
    auto icinde = [&](int i) { return (aday[static_cast<std::size_t>(i) / 64] >> (i % 64) & 1u) != 0; };
    const int m = static_cast<int>(s.l.size());
    std::size_t a = 0;
    int l = ilerle(s, v, 0);
    int en = -1;
    std::uint64_t enSira = 0;
    double enPuan = 0;
    auto disarida = [&](int i) { return !icinde(i) || artiDamga_[static_cast<std::size_t>(i)] == damga_; };
    // The best score wins, the lower draw number on equal scores: the order of trying does not matter.
    auto dene = [&](double sabit, int i) {
        const std::size_t w = static_cast<std::size_t>(i) / 64;
        const std::uint64_t j = static_cast<std::uint64_t>(once[w]) +
                                static_cast<std::uint64_t>(bitSay(aday[w] & ((Kelime{1} << (i % 64)) - 1))) + 1;
        const double puan = sabit + r_.birimIleri(j) * 3.0;
        if (en < 0 || puan > enPuan || (puan == enPuan && j < enSira)) {
            en = i;
            enSira = j;
            enPuan = puan;
        }
    };
    for (;;) {
        while (a < artili.size() && !icinde(artili[a].second)) ++a;
        while (l < m && disarida(s.l[static_cast<std::size_t>(l)].second)) l = ilerle(s, v, l + 1);
        const bool varA = a < artili.size(), varL = l < m;
        if (!varA && !varL) break;
        const bool artidan = varA && (!varL || artili[a].first >= s.l[static_cast<std::size_t>(l)].first);
        const auto [sabit, i] = artidan ? artili[a] : s.l[static_cast<std::size_t>(l)];
        if (en >= 0 && sabit + 3.0 < enPuan) break;
        dene(sabit, i);
        if (artidan)
            ++a;
        else
            l = ilerle(s, v, l + 1);
    }
    for (const auto& [sabit, i] : kisitli)
        if (!disarida(i) && !(en >= 0 && sabit + 3.0 < enPuan)) dene(sabit, i);
    r_.atla(static_cast<std::uint64_t>(kalan));
    return en;
}

// Same-day post exchange. Pairs on different shifts never exchange and an exchange
// touches only its own shift's pairs, so each shift's group runs its own passes. A
// person's post preference is a sum over at most four posts (main and previous post of the
// day's snapshot, the current schedule's and the wished post of the day), so it is kept
// as those four posts with their weights.
void HizliDeneme::degisim(int d, std::vector<YeniAtama>& yeni) {
    const std::size_t V = static_cast<std::size_t>(p_.V);
    // The post whose place key on this shift is the given key (for one shift id the key
    // names at most one post id), or -1.
    auto anahtarNoktasi = [&](int anahtar, int vardiya) {
        if (anahtar < 0) return -1;
        for (std::size_t n = 0; n < p_.noktaKanon.size(); ++n)
            if (p_.noktaKanon[n] == static_cast<int>(n) &&
                p_.yerAnahtar[n * V + static_cast<std::size_t>(vardiya)] == anahtar)
                return static_cast<int>(n);
        return -1;
    };
    using Uye = DegisimUyesi;
    auto agirlik = [](const Uye& u, int n) {
        return (u.ana == n ? 2 : 0) + (u.son == n ? 1 : 0) + (u.koru == n ? 3 : 0) + (u.tercih == n ? 3 : 0);
    };

    std::vector<int> gruplar;  // shift (first position) of each group, in first-seen order
    auto& uyeler = degisimUyeleri_;
    for (auto& g : uyeler) g.clear();
    for (std::size_t x = 0; x < yeni.size(); ++x) {
        const YeniAtama& a = yeni[x];
        const int kanon = p_.vardiya[static_cast<std::size_t>(a.vardiya)].kanon;
        auto it = std::find(gruplar.begin(), gruplar.end(), kanon);
        if (it == gruplar.end()) {
            gruplar.push_back(kanon);
            if (uyeler.size() < gruplar.size()) uyeler.emplace_back();
            it = gruplar.end() - 1;
        }
        uyeler[static_cast<std::size_t>(it - gruplar.begin())].push_back(
            {a.nokta, a.anaAnlik, a.sonAnlik, p_.koruVar ? anahtarNoktasi(p_.koru[p_.kg(a.kisi, d)], a.vardiya) : -1,
             p_.tercihVar ? anahtarNoktasi(p_.tercih[p_.kg(a.kisi, d)], a.vardiya) : -1, x, 0});
    }
    // A pair gains only when one of the two likes the other's post better than their own.
    // Per group, bit sets over the members give who likes each post (fixed for the day), who
    // is at each post now and who is not at the post they like best ("unhappy"): for a
    // member at their best post, only unhappy members who like that post can make a pair
    // gain; for an unhappy one, also those at a post they like better. The pairs of x are
    // visited in order among those, so the exchanges are the ones of a walk over every pair.
    const std::size_t N = p_.noktaKanon.size();
    std::vector<Kelime>& begenen = degisimBegenen_;
    std::vector<Kelime>& burada = degisimBurada_;
    std::vector<Kelime>& mutsuz = degisimMutsuz_;
    // [member][post]; all zero between groups (a group clears what it wrote).
    std::vector<std::uint8_t>& agirliklar = degisimAgirlik_;
    for (std::size_t g = 0; g < gruplar.size(); ++g) {
        auto& grup = uyeler[g];
        const std::size_t m = grup.size();
        if (m < 2) continue;
        const std::size_t Wm = (m + 63) / 64;
        begenen.assign(N * Wm, 0);
        burada.assign(N * Wm, 0);
        mutsuz.assign(Wm, 0);
        if (agirliklar.size() < m * N) agirliklar.resize(m * N, 0);
        auto koy = [&](Kelime* b, std::size_t y) { b[y / 64] |= Kelime{1} << (y % 64); };
        auto sil = [&](Kelime* b, std::size_t y) { b[y / 64] &= ~(Kelime{1} << (y % 64)); };
        auto gercek = [&](int n) { return n >= 0 && static_cast<std::size_t>(n) < N; };
        // The weight of a real post for a member (a member's own post is always real).
        auto w = [&](std::size_t y, int n) { return static_cast<int>(agirliklar[y * N + static_cast<std::size_t>(n)]); };
        auto mutsuzMu = [&](std::size_t y) {
            if (w(y, grup[y].nokta) < grup[y].enIyi)
                koy(mutsuz.data(), y);
            else
                sil(mutsuz.data(), y);
        };
        for (std::size_t y = 0; y < m; ++y) {
            Uye& u = grup[y];
            for (int n : {u.ana, u.son, u.koru, u.tercih})
                if (gercek(n)) {
                    koy(&begenen[static_cast<std::size_t>(n) * Wm], y);
                    const int a = agirlik(u, n);
                    agirliklar[y * N + static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(a);
                    u.enIyi = std::max(u.enIyi, a);
                }
            koy(&burada[static_cast<std::size_t>(u.nokta) * Wm], y);
            mutsuzMu(y);
        }
        // Who x might exchange with, a word of members at a time: those who like x's post
        // (when x is unhappy) and those at a post x likes better than its own. A word is made
        // when the walk reaches it, so it sees every exchange made before.
        struct Bakis {
            const Kelime* satirlar[4];
            int k;
            const Kelime* sevenler;
        };
        auto bakisKur = [&](std::size_t x, Bakis& b) {
            const Uye& a = grup[x];
            b.k = 0;
            const int simdi = w(x, a.nokta);
            if (simdi < a.enIyi)
                for (int n : {a.ana, a.son, a.koru, a.tercih})
                    if (gercek(n) && w(x, n) > simdi) b.satirlar[b.k++] = &burada[static_cast<std::size_t>(n) * Wm];
            b.sevenler = &begenen[static_cast<std::size_t>(a.nokta) * Wm];
        };
        auto kelime = [&](const Bakis& b, std::size_t v) {
            Kelime k = b.sevenler[v] & mutsuz[v];
            for (int i = 0; i < b.k; ++i) k |= b.satirlar[i][v];
            return k;
        };
        // The bits of word v after member y.
        auto sonrasi = [](std::size_t y) { return y % 64 == 63 ? Kelime{0} : ~Kelime{0} << (y % 64 + 1); };
        auto temizle = [&] {
            for (std::size_t y = 0; y < m; ++y)
                for (int n : {grup[y].ana, grup[y].son, grup[y].koru, grup[y].tercih})
                    if (gercek(n)) agirliklar[y * N + static_cast<std::size_t>(n)] = 0;
        };
        // Without an unhappy member no pair can gain.
        if (std::none_of(mutsuz.begin(), mutsuz.end(), [](Kelime b) { return b != 0; })) {
            temizle();
            continue;
        }
        for (int gecis = 0; gecis < 3; ++gecis) {
            bool degisti = false;
            for (std::size_t x = 0; x < m; ++x) {
                Bakis bakis;
                bakisKur(x, bakis);
                for (std::size_t v = (x + 1) / 64; v < Wm; ++v) {
                    Kelime kalanlar = kelime(bakis, v);
                    if (v == x / 64) kalanlar &= sonrasi(x);
                    while (kalanlar) {
                        const std::size_t y = v * 64 + static_cast<std::size_t>(std::countr_zero(kalanlar));
                        kalanlar &= kalanlar - 1;
                        Uye& a = grup[x];
                        Uye& b = grup[y];
                        const int na = a.nokta, nb = b.nokta;
                        if (na == nb) continue;
                        const int kazanc = w(x, nb) + w(y, na) - w(x, na) - w(y, nb);
                        if (kazanc <= 0) continue;
                        const int ka = yeni[a.sira].kisi, kb = yeni[b.sira].kisi;
                        if (!(p_.noktaSatiri(nb)[static_cast<std::size_t>(ka) / 64] >> (ka % 64) & 1u)) continue;
                        if (!(p_.noktaSatiri(na)[static_cast<std::size_t>(kb) / 64] >> (kb % 64) & 1u)) continue;
                        a.nokta = nb;
                        b.nokta = na;
                        sil(&burada[static_cast<std::size_t>(na) * Wm], x);
                        koy(&burada[static_cast<std::size_t>(nb) * Wm], x);
                        sil(&burada[static_cast<std::size_t>(nb) * Wm], y);
                        koy(&burada[static_cast<std::size_t>(na) * Wm], y);
                        mutsuzMu(x);
                        mutsuzMu(y);
                        bakisKur(x, bakis);
                        kalanlar = kelime(bakis, v) & sonrasi(y);
                        yeni[a.sira].nokta = nb;
                        yeni[b.sira].nokta = na;
                        noktaDegistir(ka, na, nb);
                        noktaDegistir(kb, nb, na);
                        if (p_.koruVar) {
                            // One fewer change against the current schedule for the person now at
                            // the kept post, one more for the person who left it.
                            if (a.koru == nb) --k_[static_cast<std::size_t>(ka)].koruSapma;
                            if (a.koru == na) ++k_[static_cast<std::size_t>(ka)].koruSapma;
                            if (b.koru == na) --k_[static_cast<std::size_t>(kb)].koruSapma;
                            if (b.koru == nb) ++k_[static_cast<std::size_t>(kb)].koruSapma;
                        }
                        degisti = true;
                    }
                }
            }
            if (!degisti) break;
        }
        temizle();
    }
}

std::vector<KisiDurumu> HizliDeneme::baslangicDurumu(const Plan& p) {
    const std::vector<KisiDurumu> bos;
    HizliDeneme h(p, bos);
    h.k_.assign(static_cast<std::size_t>(p.P), KisiDurumu{});
    h.sayilar_.bosalt(p.P, noktaSayisi(p));
    for (const PlanKuyruk& q : p.kuyruk) h.yaz(q.kisi, q.gun, q.vardiya, q.nokta, false, false, false);
    for (int i = 0; i < p.P; ++i) {
        KisiDurumu& k = h.k_[static_cast<std::size_t>(i)];
        k.dakika = 0;
        k.anaNokta = p.kisi[static_cast<std::size_t>(i)].anaNokta;
    }
    return std::move(h.k_);
}

void HizliDeneme::calistir(std::uint64_t tohum, HizliSonuc& sonuc) {
    const int P = p_.P, D = p_.D, W = p_.W, V = p_.V;
    const std::size_t uW = static_cast<std::size_t>(W);
    r_ = Rastgele(tohum);
    sonuc.yeni.clear();
    sonuc.eksikler.clear();
    sonuc.maliyet = 0;
    if (sonuc.yeni.capacity() == 0) {
        std::size_t toplam = 0;
        for (const auto& l : p_.yerler)
            for (const PlanYeri& y : l) toplam += static_cast<std::size_t>(y.gereken);
        sonuc.yeni.reserve(toplam);
    }

    k_ = baslangic_;
    sayilar_.bosalt(P, noktaSayisi(p_));
    for (int i = 0; i < P; ++i)
        if (const int ana = k_[static_cast<std::size_t>(i)].anaNokta; ana >= 0) sayilar_.sayi(i, ana) = 3;

    // The buffers of the last try, cleared.
    yerlesen_.assign(uW, 0);
    auto& yerlesen = yerlesen_;
    auto& gecerMaske = t_.gecerMaske;
    gecerMaske.assign(static_cast<std::size_t>(V) * uW, 0);
    auto& vardiyaVar = t_.vardiyaVar;
    vardiyaVar.assign(static_cast<std::size_t>(V), 0);
    auto& aktif = t_.aktif;  // shifts of the day's places
    auto& onbellek = t_.onbellek;
    onbellek.assign(static_cast<std::size_t>(P) * static_cast<std::size_t>(V), 0.0);
    auto& serbestler = t_.serbestler;
    serbestler.assign(static_cast<std::size_t>(P) * static_cast<std::size_t>(V), 0);
    siralar_.resize(static_cast<std::size_t>(V));
    for (Sira& s : siralar_) {
        s.l.clear();
        s.sirali = 0;
    }
    auto& siralar = siralar_;
    kisitlilar_.resize(p_.noktaKanon.size() * static_cast<std::size_t>(V));
    for (const std::size_t x : kisitliDolu_) kisitlilar_[x].clear();
    kisitliDolu_.clear();
    konum_.assign(static_cast<std::size_t>(P) * static_cast<std::size_t>(V), -1);
    auto& konum = konum_;
    auto& anadaki = t_.anadaki;
    auto& sondaki = t_.sondaki;
    anadaki.resize(static_cast<std::size_t>(noktaSayisi(p_)));
    sondaki.resize(static_cast<std::size_t>(noktaSayisi(p_)));
    auto& anahtarlar = t_.anahtarlar;  // (wished or kept place, person) of the day
    auto& aday = t_.aday;
    aday.assign(uW, 0);
    auto& once = t_.once;
    once.assign(uW, 0);
    auto& artili = t_.artili;
    artiDamga_.assign(static_cast<std::size_t>(P), 0);
    damga_ = 0;
    auto& yerler = t_.yerler;
    auto& yeni = t_.yeni;

    for (int d = 0; d < D; ++d) {
        const GunBilgisi& g = p_.gunler[static_cast<std::size_t>(d)];
        std::fill(yerlesen.begin(), yerlesen.end(), 0);
        for (const PlanKorunan& a : p_.korunan[static_cast<std::size_t>(d)]) {
            yaz(a.kisi, g.no, a.vardiya, a.nokta, p_.vardiya[static_cast<std::size_t>(a.vardiya)].gece, g.haftaSonu, g.tatil);
            yerlesen[static_cast<std::size_t>(a.kisi) / 64] |= Kelime{1} << (a.kisi % 64);
        }
        if (!g.doldur) continue;
        const auto& gunYerleri = p_.yerler[static_cast<std::size_t>(d)];
        if (gunYerleri.empty()) continue;

        // Who passes every rule for each shift of the day, their post-free score part, and
        // the shift's list (sorted as far as a pick looks, see sirala).
        std::fill(vardiyaVar.begin(), vardiyaVar.end(), 0);
        aktif.clear();
        for (const PlanYeri& y : gunYerleri) {
            const std::size_t v = static_cast<std::size_t>(y.vardiya);
            if (vardiyaVar[v]) continue;
            vardiyaVar[v] = 1;
            aktif.push_back(y.vardiya);
            Sira& s = siralar[v];
            for (std::size_t x = 0; x < s.sirali; ++x)
                konum[static_cast<std::size_t>(s.l[x].second) * static_cast<std::size_t>(V) + v] = -1;
            s.l.clear();
            std::fill(gecerMaske.begin() + static_cast<std::ptrdiff_t>(v * uW),
                      gecerMaske.begin() + static_cast<std::ptrdiff_t>((v + 1) * uW), 0);
        }
        for (const std::size_t x : kisitliDolu_) kisitlilar_[x].clear();
        kisitliDolu_.clear();
        const Kelime* musait = p_.musaitSatiri(d);
        GunDurumu gd;
        for (std::size_t w = 0; w < uW; ++w)
            for (Kelime m = musait[w] & ~yerlesen[w]; m; m &= m - 1) {
                const int z = std::countr_zero(m);
                const int i = static_cast<int>(w) * 64 + z;
                if (!gunDurumu(i, d, gd)) continue;
                const bool geceOlur = (p_.geceSerbest[w] >> z & 1u) != 0;
                const bool herYerde = (p_.herYerde[w] >> z & 1u) != 0;
                for (const int v : aktif) {
                    const std::size_t uv = static_cast<std::size_t>(v);
                    if (p_.vardiya[uv].gece && !geceOlur) continue;
                    if (!gecer(i, d, v, gd)) continue;
                    gecerMaske[uv * uW + w] |= Kelime{1} << z;
                    const double o = kisiKismi(i, d, v, gd);
                    const int serbest = yerSerbest(i, d, v);
                    onbellek[static_cast<std::size_t>(i) * static_cast<std::size_t>(V) + uv] = o;
                    serbestler[static_cast<std::size_t>(i) * static_cast<std::size_t>(V) + uv] = serbest;
                    if (herYerde) {
                        siralar[uv].l.emplace_back(o + static_cast<double>(serbest), i);
                        continue;
                    }
                    for (int x = p_.kisitliBas[static_cast<std::size_t>(i)]; x < p_.kisitliBas[static_cast<std::size_t>(i) + 1]; ++x) {
                        const std::size_t li = static_cast<std::size_t>(p_.kisitliNokta[static_cast<std::size_t>(x)]) * static_cast<std::size_t>(V) + uv;
                        if (kisitlilar_[li].empty()) kisitliDolu_.push_back(li);
                        kisitlilar_[li].emplace_back(o + static_cast<double>(serbest), i);
                    }
                }
            }

        for (const int v : aktif) {
            Sira& s = siralar[static_cast<std::size_t>(v)];
            s.sirali = 0;
            s.ileri.resize(s.l.size() + 1);
            for (std::size_t x = 0; x < s.ileri.size(); ++x) s.ileri[x] = static_cast<int>(x);
        }

        // Who has a post term where: main and previous posts do not change during the day for
        // those not yet placed, nor do their wished and kept places.
        for (auto& l : anadaki) l.clear();
        for (auto& l : sondaki) l.clear();
        anahtarlar.clear();
        for (int i = 0; i < P; ++i) {
            if (yerlesen[static_cast<std::size_t>(i) / 64] >> (i % 64) & 1u) continue;
            const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
            if (k.anaNokta >= 0) anadaki[static_cast<std::size_t>(k.anaNokta)].push_back(i);
            if (k.sonNokta >= 0 && k.sonNokta != k.anaNokta) sondaki[static_cast<std::size_t>(k.sonNokta)].push_back(i);
            if (p_.tercihVar && p_.tercih[p_.kg(i, d)] >= 0) anahtarlar.emplace_back(p_.tercih[p_.kg(i, d)], i);
            if (p_.koruVar && p_.koru[p_.kg(i, d)] >= 0) anahtarlar.emplace_back(p_.koru[p_.kg(i, d)], i);
        }
        std::sort(anahtarlar.begin(), anahtarlar.end());

        yerler.clear();
        // A place's candidates: those of its shift who may work at every post, and the
        // others who may work at its post (so the two lists, not the bit sets, count them).
        for (const PlanYeri& y : gunYerleri) {
            const std::size_t v = static_cast<std::size_t>(y.vardiya);
            const std::size_t sayi =
                siralar[v].l.size() + kisitlilar_[static_cast<std::size_t>(y.nokta) * static_cast<std::size_t>(V) + v].size();
            yerler.push_back({static_cast<int>(sayi), &y});
        }
        std::stable_sort(yerler.begin(), yerler.end(), [&](const GunYeri& a, const GunYeri& b) {
            if (a.aday != b.aday) return a.aday < b.aday;
            return p_.vardiya[static_cast<std::size_t>(a.y->vardiya)].gece && !p_.vardiya[static_cast<std::size_t>(b.y->vardiya)].gece;
        });

        yeni.clear();
        for (const GunYeri& gy : yerler) {
            const PlanYeri& y = *gy.y;
            const std::size_t v = static_cast<std::size_t>(y.vardiya);
            const VardiyaBilgisi& vb = p_.vardiya[v];
            const Kelime* nm = p_.noktaSatiri(y.nokta);
            const Kelime* gm = gecerMaske.data() + v * uW;
            // The candidates, and per word how many come before it (for the draw numbers).
            int kalan = 0;
            for (std::size_t w = 0; w < uW; ++w) {
                aday[w] = nm[w] & gm[w] & ~yerlesen[w];
                once[w] = kalan;
                kalan += bitSay(aday[w]);
            }
            // Those with a post term here, with their full fixed part. The candidates and their
            // fixed parts stay the same for every person this place still needs; only the
            // jitter is drawn anew.
            ++damga_;
            artili.clear();
            auto artiEkle = [&](int i) {
                if (!(aday[static_cast<std::size_t>(i) / 64] >> (i % 64) & 1u) || artiDamga_[static_cast<std::size_t>(i)] == damga_)
                    return;
                artiDamga_[static_cast<std::size_t>(i)] = damga_;
                const std::size_t x = static_cast<std::size_t>(i) * static_cast<std::size_t>(V) + v;
                artili.emplace_back(onbellek[x] + static_cast<double>(serbestler[x] + yerArtisi(i, d, y)), i);
            };
            for (int i : anadaki[static_cast<std::size_t>(y.nokta)]) artiEkle(i);
            for (int i : sondaki[static_cast<std::size_t>(y.nokta)]) artiEkle(i);
            for (auto it = std::lower_bound(anahtarlar.begin(), anahtarlar.end(), std::pair<int, int>{y.anahtar, -1});
                 it != anahtarlar.end() && it->first == y.anahtar; ++it)
                artiEkle(it->second);
            std::sort(artili.begin(), artili.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            for (int r = 0; r < y.gereken; ++r) {
                const int secilen = sec(y.vardiya, artili,
                                        kisitlilar_[static_cast<std::size_t>(y.nokta) * static_cast<std::size_t>(V) + v],
                                        aday.data(), once.data(), kalan);
                if (secilen < 0) {
                    sonuc.eksikler.push_back({d, y.nokta, y.vardiya, y.gereken - r});
                    break;
                }
                KisiDurumu& k = k_[static_cast<std::size_t>(secilen)];
                const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(secilen)];
                if (!p_.tercihli) {
                    if (s.desende && p_.istenen[p_.kg(secilen, d)] != vb.kanon) ++k.desenSapma;
                } else if (p_.tercih[p_.kg(secilen, d)] != y.anahtar) {
                    ++k.desenSapma;
                }
                if (vb.uzunGeceRiski && !s.geceOnayi) ++k.uzunGece;
                const int hd = k.haftaDakika[static_cast<std::size_t>(p_.haftaRel[static_cast<std::size_t>(p_.bit(d))])];
                if (hd <= haftaSiniri && hd + vb.net > haftaSiniri) ++k.haftaAsimi;
                if (p_.koruVar && p_.koru[p_.kg(secilen, d)] != y.anahtar) ++k.koruSapma;
                yeni.push_back({secilen, y.nokta, y.vardiya, k.anaNokta, k.sonNokta});
                yaz(secilen, g.no, y.vardiya, y.nokta, vb.gece, g.haftaSonu, g.tatil);
                // Out of this place's candidates and out of every list of the day.
                const std::size_t w = static_cast<std::size_t>(secilen) / 64;
                yerlesen[w] |= Kelime{1} << (secilen % 64);
                aday[w] &= ~(Kelime{1} << (secilen % 64));
                // The draw numbers of the place's next pick (the next place counts anew).
                if (r + 1 < y.gereken)
                    for (std::size_t w2 = w + 1; w2 < uW; ++w2) --once[w2];
                --kalan;
                for (int v2 : aktif) {
                    const int x = konum[static_cast<std::size_t>(secilen) * static_cast<std::size_t>(V) + static_cast<std::size_t>(v2)];
                    if (x >= 0) siralar[static_cast<std::size_t>(v2)].ileri[static_cast<std::size_t>(x)] = x + 1;
                }
            }
        }
        degisim(d, yeni);
        for (const YeniAtama& a : yeni) sonuc.yeni.push_back({d, a.nokta, a.vardiya, a.kisi});
    }

    int eksik = 0;
    for (const auto& e : sonuc.eksikler) eksik += e[3];
    double maliyet = 1000.0 * eksik;
    for (int i = 0; i < P; ++i) {
        const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
        const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
        maliyet += kisiMaliyeti(k.haftaAsimi, k.uzunGece, k.desenSapma, p_.tercihli, k.koruSapma, k.dakika,
                                s.hedefDakika, k.gece, s.hedefGece, k.haftaSonu, s.hedefHaftaSonu, k.tatil,
                                s.hedefTatil);
    }
    sonuc.maliyet = maliyet;
}

DenemeSonucu sonucaCevir(const Plan& p, HizliSonuc&& r) {
    const Hazirlik& h = p.h;
    const Isletme& is = *h.isletme;
    DenemeSonucu s;
    s.atamalar = sonAtamalar(h, r.yeni);
    s.sirali = true;
    for (const auto& [d, n, v, e] : r.eksikler)
        s.eksikler.push_back({e, h.gun(d).yazi, p.noktaId(n), is.vardiyalar[static_cast<std::size_t>(v)].id});
    s.maliyet = r.maliyet;
    return s;
}

}  // namespace

DenemeSonucu hizliDenemeler(const Hazirlik& h, int deneme, int isParcacigi, int yenidenBaslama) {
    const Plan plan(h);
    deneme = std::max(1, deneme);
    int T = isParcacigi > 0 ? isParcacigi : static_cast<int>(std::thread::hardware_concurrency());
    T = std::clamp(T, 1, deneme);

    // Each worker keeps its own best; the overall best is the lowest cost, the earliest
    // try on equal cost, exactly as when the tries run one after another.
    struct alignas(64) EnIyi {  // each on its own cache lines: the workers write them all the time
        int k = -1;
        HizliSonuc sonuc;
        std::optional<HizliDeneme> calisan;  // the worker's tries, made at its first
        HizliSonuc r;
    };
    std::vector<EnIyi> enIyiler(static_cast<std::size_t>(T));
    const std::vector<KisiDurumu> baslangic = HizliDeneme::baslangicDurumu(plan);
    paylastir(deneme, T, [&](int t, int k) {
        EnIyi& e = enIyiler[static_cast<std::size_t>(t)];
        if (!e.calisan) e.calisan.emplace(plan, baslangic);
        e.calisan->calistir(denemeTohumu(k), e.r);
        if (e.k < 0 || e.r.maliyet < e.sonuc.maliyet || (e.r.maliyet == e.sonuc.maliyet && k < e.k)) {
            e.k = k;
            std::swap(e.sonuc, e.r);  // the old best's lists serve the next try
        }
    });

    EnIyi* en = nullptr;
    for (auto& e : enIyiler)
        if (e.k >= 0 && (!en || e.sonuc.maliyet < en->sonuc.maliyet ||
                         (e.sonuc.maliyet == en->sonuc.maliyet && e.k < en->k)))
            en = &e;
    if (!h.secenekler.iyilestirme) return sonucaCevir(plan, std::move(en->sonuc));
    std::vector<std::array<int, 4>> yeni;
    yeni.reserve(en->sonuc.yeni.size());
    for (const auto& [d, n, v, i] : en->sonuc.yeni) yeni.push_back({d, n, plan.vardiya[static_cast<std::size_t>(v)].kanon, i});
    std::vector<YeniGorev> gorevler = yerlereEsle(h, yeni);
    const double maliyet = hizliIyilestir(plan, gorevler, T, yenidenBaslama);
    return iyilestirilmisSonuc(h, std::move(gorevler), maliyet);
}

}  // namespace dagitim_detay
