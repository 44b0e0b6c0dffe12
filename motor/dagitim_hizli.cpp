// Fast tries of the month distribution.
//
// Everything fixed for the run becomes integer indexes and bit sets (one bit per person):
// who may work at a post, who is available on a day, who may work at night. Within a day
// a person's running state changes only when the person is placed, and a placed person
// is out for the rest of the day; so the rest, seven-day and part-time rules and the
// post-independent part of the score are worked out once per person and shift at the
// start of the day, and each pick only walks the bits of the remaining candidates.
#include "motor/dagitim_hizli.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "motor/aday_listesi.h"
#include "motor/cizelge.h"
#include "motor/dagitim_plan.h"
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
    std::vector<std::pair<int, int>> sayilar;  // post -> count, in insertion order

    int& sayi(int n) {
        for (auto& [k, v] : sayilar)
            if (k == n) return v;
        sayilar.emplace_back(n, 0);
        return sayilar.back().second;
    }
    int sayiOku(int n) const {
        for (const auto& [k, v] : sayilar)
            if (k == n) return v;
        return 0;
    }
};

struct YeniAtama {
    int kisi, nokta, vardiya;
    int anaAnlik, sonAnlik;
};

struct HizliSonuc {
    std::vector<std::array<int, 4>> yeni;      // day, post, shift position, person
    std::vector<std::array<int, 4>> eksikler;  // day, post, shift position, missing
    double maliyet = 0;
};

class HizliDeneme {
public:
    HizliDeneme(const Plan& p, std::uint64_t tohum) : p_(p), r_(tohum) {}
    HizliSonuc calistir();

private:
    void yaz(int i, int gun, int v, int n, bool gece, bool hs, bool tatil);
    void noktaDegistir(int i, int eski, int yeni);
    bool gecer(int i, int d, int v) const;
    double kisiKismi(int i, int d, int v) const;
    double yerKismi(int i, int d, const PlanYeri& y) const;
    void degisim(int d, std::vector<YeniAtama>& yeni);

    const Plan& p_;
    Rastgele r_;
    std::vector<KisiDurumu> k_;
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
    const int yeni = ++k.sayi(n);
    if (k.anaNokta < 0 || k.sayiOku(k.anaNokta) < yeni) k.anaNokta = n;
}

void HizliDeneme::noktaDegistir(int i, int eski, int yeni) {
    KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    const bool vardi = std::any_of(k.sayilar.begin(), k.sayilar.end(), [&](const auto& x) { return x.first == eski; });
    if (vardi)
        --k.sayi(eski);
    else
        k.sayilar.emplace_back(eski, 0);  // a missing entry counts as 1 and becomes 0
    ++k.sayi(yeni);
    k.sonNokta = yeni;
    const std::pair<int, int>* enCok = nullptr;
    for (const auto& x : k.sayilar)
        if (!enCok || x.second > enCok->second) enCok = &x;
    k.anaNokta = enCok->first;
}

// The rules that depend on the running state: part-time limits, rest before and after,
// seven days in a row.
bool HizliDeneme::gecer(int i, int d, int v) const {
    const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
    const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(v)];
    const int b = p_.bit(d);
    const int no = p_.gunler[static_cast<std::size_t>(d)].no;
    const SabitBilgi* sabit = s.sabit >= 0 ? &p_.sabitler[static_cast<std::size_t>(s.sabit)] : nullptr;
    if (s.saatSiniri >= 0 || s.gunSiniri >= 0) {
        Kelime F = s.sabitMaske & p_.haftaSonrasi[static_cast<std::size_t>(b)] & ~k.gunler;
        const int f = std::popcount(F);
        int m = 0;
        for (; F; F &= F - 1) m += sabit->net[static_cast<std::size_t>(std::countr_zero(F))];
        if (s.saatSiniri >= 0 &&
            s.saatSiniri < m + k.haftaDakika[static_cast<std::size_t>(p_.haftaRel[static_cast<std::size_t>(b)])] + vb.net)
            return false;
        if (s.gunSiniri >= 0 && std::popcount(k.gunler & p_.haftaMaske[static_cast<std::size_t>(b)]) + f >= s.gunSiniri)
            return false;
    }
    const std::int64_t bas = static_cast<std::int64_t>(no) * 1440 + vb.bas;
    if (bas - k.sonBitis < dinlenmeSiniri) return false;
    if (sabit) {
        const std::int64_t bit = bas + vb.sure;
        for (int x = b + 1; x <= b + 2; ++x)
            if ((s.sabitMaske >> x & 1u) && sabit->enErken[static_cast<std::size_t>(x)] - bit < dinlenmeSiniri)
                return false;
    }
    const int once = std::min(6, std::countl_one(k.gunler << (pencere - b)));
    const int sonra = std::min(6 - once, std::countr_one(s.sabitMaske >> (b + 1)));
    return once + sonra + 1 < 7;
}

double HizliDeneme::kisiKismi(int i, int d, int v) const {
    const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    const KisiSabiti& s = p_.kisi[static_cast<std::size_t>(i)];
    const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(v)];
    const GunBilgisi& g = p_.gunler[static_cast<std::size_t>(d)];
    const int b = p_.bit(d);
    KisiPuanGirdisi x;
    if (!p_.tercihli && s.desende && s.tercihVardiya < 0) {
        const int ist = p_.istenen[p_.kg(i, d)];
        if (ist == vb.kanon)
            x.desen = s.uretilmis ? agDesenUyan : 40.0;
        else if (ist == -1)
            x.desen = s.uretilmis ? agDesenTatil : -25.0;
        else
            x.desen = s.uretilmis ? agDesenBaska : -12.0;
    }
    if (s.tercihVardiya >= 0) x.tercihVardiya = s.tercihVardiya == vb.kanon ? 70.0 : -25.0;
    if (s.tatilGunu == g.haftaGunu) x.tatilGunu = -40.0;
    x.p = ilerleme(d, p_.D, p_.h.baslangicIndeksi, s.gecBaslayan);
    x.hedefDakika = s.hedefDakika;
    x.dakika = k.dakika;
    x.geceVardiyasi = vb.gece;
    x.hedefGece = s.hedefGece;
    x.gece = k.gece;
    x.haftaSonuGunu = g.haftaSonu;
    x.hedefHaftaSonu = s.hedefHaftaSonu;
    x.haftaSonu = k.haftaSonu;
    x.tatilGunuMu = g.tatil;
    x.hedefTatil = s.hedefTatil;
    x.tatil = k.tatil;
    x.tatilGecmisFarki = s.tatilFarki;
    x.haftaDakika = k.haftaDakika[static_cast<std::size_t>(p_.haftaRel[static_cast<std::size_t>(b)])];
    x.net = vb.net;
    x.uzunGeceOnaysiz = vb.uzunGeceRiski && !s.geceOnayi;
    x.dunAyniVardiya = k.sonGun == g.no - 1 && k.sonVardiya == vb.kanon;
    x.ayniVardiya = !s.desende && !p_.tercihli && k.sonVardiya == vb.kanon;
    x.uzunDizi = ((k.gunler >> (b - 5)) & 0x1f) == 0x1f;
    return kisiPuani(x);
}

double HizliDeneme::yerKismi(int i, int d, const PlanYeri& y) const {
    const KisiDurumu& k = k_[static_cast<std::size_t>(i)];
    double t = 0.0;
    if (p_.tercihVar) {
        const int w = p_.tercih[p_.kg(i, d)];
        if (w < 0)
            t += -30.0;
        else if (w == y.anahtar)
            t += 70.0;
        else if (p_.sonEk[static_cast<std::size_t>(w) * static_cast<std::size_t>(p_.V) + static_cast<std::size_t>(y.vardiya)])
            t += 35.0;
        else
            t += -15.0;
    }
    if (p_.koruVar) {
        const int kd = p_.koru[p_.kg(i, d)];
        if (kd >= 0 && kd == y.anahtar)
            t += 80.0;
        else if (kd >= 0 && p_.sonEk[static_cast<std::size_t>(kd) * static_cast<std::size_t>(p_.V) + static_cast<std::size_t>(y.vardiya)])
            t += 45.0;
        else if (kd >= 0)
            t += 10.0;
        else if (p_.kisi[static_cast<std::size_t>(i)].koruda)
            t += -60.0;
    }
    if (k.anaNokta == y.nokta) t += p_.tekTip ? agAnaNokta : 4.0;
    if (k.sonNokta == y.nokta) t += agSonNokta;
    return t;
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
    struct Uye {
        int nokta;
        int ana, son, koru, tercih;
        std::size_t sira;  // in yeni
    };
    auto agirlik = [](const Uye& u, int n) {
        return (u.ana == n ? 2 : 0) + (u.son == n ? 1 : 0) + (u.koru == n ? 3 : 0) + (u.tercih == n ? 3 : 0);
    };

    std::vector<int> gruplar;  // shift (first position) of each group, in first-seen order
    std::vector<std::vector<Uye>> uyeler;
    for (std::size_t x = 0; x < yeni.size(); ++x) {
        const YeniAtama& a = yeni[x];
        const int kanon = p_.vardiya[static_cast<std::size_t>(a.vardiya)].kanon;
        auto it = std::find(gruplar.begin(), gruplar.end(), kanon);
        if (it == gruplar.end()) {
            gruplar.push_back(kanon);
            uyeler.emplace_back();
            it = gruplar.end() - 1;
        }
        uyeler[static_cast<std::size_t>(it - gruplar.begin())].push_back(
            {a.nokta, a.anaAnlik, a.sonAnlik, p_.koruVar ? anahtarNoktasi(p_.koru[p_.kg(a.kisi, d)], a.vardiya) : -1,
             p_.tercihVar ? anahtarNoktasi(p_.tercih[p_.kg(a.kisi, d)], a.vardiya) : -1, x});
    }
    // Only a pair in which one of the two likes the other's post can gain. Per group, bit
    // sets over the members give who likes each post (fixed for the day) and who is at
    // each post now; the pairs of x are visited in order among those.
    const std::size_t N = p_.noktaKanon.size();
    std::vector<Kelime> begenen, burada;
    for (auto& grup : uyeler) {
        const std::size_t m = grup.size();
        if (m < 2) continue;
        const std::size_t Wm = (m + 63) / 64;
        begenen.assign(N * Wm, 0);
        burada.assign(N * Wm, 0);
        auto koy = [&](std::vector<Kelime>& b, int n, std::size_t y) { b[static_cast<std::size_t>(n) * Wm + y / 64] |= Kelime{1} << (y % 64); };
        auto sil = [&](std::vector<Kelime>& b, int n, std::size_t y) { b[static_cast<std::size_t>(n) * Wm + y / 64] &= ~(Kelime{1} << (y % 64)); };
        auto gercek = [&](int n) { return n >= 0 && static_cast<std::size_t>(n) < N; };
        for (std::size_t y = 0; y < m; ++y) {
            const Uye& u = grup[y];
            for (int n : {u.ana, u.son, u.koru, u.tercih})
                if (gercek(n)) koy(begenen, n, y);
            koy(burada, u.nokta, y);
        }
        // The first member after `sonra` that x might exchange with, or m.
        auto sonraki = [&](const Uye& a, std::size_t sonra) {
            const Kelime* satirlar[5];
            int k = 0;
            satirlar[k++] = &begenen[static_cast<std::size_t>(a.nokta) * Wm];
            for (int n : {a.ana, a.son, a.koru, a.tercih})
                if (gercek(n)) satirlar[k++] = &burada[static_cast<std::size_t>(n) * Wm];
            for (std::size_t w = (sonra + 1) / 64; w < Wm; ++w) {
                Kelime x = 0;
                for (int i = 0; i < k; ++i) x |= satirlar[i][w];
                if (w == (sonra + 1) / 64) x &= ~Kelime{0} << ((sonra + 1) % 64);
                if (x) return w * 64 + static_cast<std::size_t>(std::countr_zero(x));
            }
            return m;
        };
        for (int gecis = 0; gecis < 3; ++gecis) {
            bool degisti = false;
            for (std::size_t x = 0; x < m; ++x)
                for (std::size_t y = sonraki(grup[x], x); y < m; y = sonraki(grup[x], y)) {
                    Uye& a = grup[x];
                    Uye& b = grup[y];
                    const int na = a.nokta, nb = b.nokta;
                    if (na == nb) continue;
                    const int kazanc = agirlik(a, nb) + agirlik(b, na) - agirlik(a, na) - agirlik(b, nb);
                    if (kazanc <= 0) continue;
                    const int ka = yeni[a.sira].kisi, kb = yeni[b.sira].kisi;
                    if (!(p_.noktaSatiri(nb)[static_cast<std::size_t>(ka) / 64] >> (ka % 64) & 1u)) continue;
                    if (!(p_.noktaSatiri(na)[static_cast<std::size_t>(kb) / 64] >> (kb % 64) & 1u)) continue;
                    a.nokta = nb;
                    b.nokta = na;
                    sil(burada, na, x);
                    koy(burada, nb, x);
                    sil(burada, nb, y);
                    koy(burada, na, y);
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
            if (!degisti) break;
        }
    }
}

HizliSonuc HizliDeneme::calistir() {
    const int P = p_.P, D = p_.D, W = p_.W, V = p_.V;
    const std::size_t uW = static_cast<std::size_t>(W);
    HizliSonuc sonuc;

    k_.assign(static_cast<std::size_t>(P), KisiDurumu{});
    for (const PlanKuyruk& q : p_.kuyruk) yaz(q.kisi, q.gun, q.vardiya, q.nokta, false, false, false);
    for (int i = 0; i < P; ++i) {
        KisiDurumu& k = k_[static_cast<std::size_t>(i)];
        k.dakika = 0;
        k.sayilar.clear();
        k.anaNokta = p_.kisi[static_cast<std::size_t>(i)].anaNokta;
        if (k.anaNokta >= 0) k.sayilar.emplace_back(k.anaNokta, 3);
    }

    std::vector<Kelime> yerlesen(uW);
    std::vector<Kelime> gecerMaske(static_cast<std::size_t>(V) * uW);
    std::vector<char> vardiyaVar(static_cast<std::size_t>(V));
    std::vector<double> onbellek(static_cast<std::size_t>(P) * static_cast<std::size_t>(V));
    struct GunYeri {
        int aday;
        const PlanYeri* y;
    };
    std::vector<GunYeri> yerler;
    std::vector<YeniAtama> yeni;
    AdayListesi adaylar;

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

        // Who passes every rule for each shift of the day, and their post-free score part.
        std::fill(vardiyaVar.begin(), vardiyaVar.end(), 0);
        const Kelime* musait = p_.musaitSatiri(d);
        for (const PlanYeri& y : gunYerleri) {
            if (vardiyaVar[static_cast<std::size_t>(y.vardiya)]) continue;
            vardiyaVar[static_cast<std::size_t>(y.vardiya)] = 1;
            const bool gece = p_.vardiya[static_cast<std::size_t>(y.vardiya)].gece;
            Kelime* gm = gecerMaske.data() + static_cast<std::size_t>(y.vardiya) * uW;
            for (std::size_t w = 0; w < uW; ++w) {
                Kelime m = musait[w] & ~yerlesen[w] & (gece ? p_.geceSerbest[w] : ~Kelime{0});
                Kelime sonuc2 = 0;
                for (; m; m &= m - 1) {
                    const int z = std::countr_zero(m);
                    const int i = static_cast<int>(w) * 64 + z;
                    if (!gecer(i, d, y.vardiya)) continue;
                    sonuc2 |= Kelime{1} << z;
                    onbellek[static_cast<std::size_t>(i) * static_cast<std::size_t>(V) + static_cast<std::size_t>(y.vardiya)] =
                        kisiKismi(i, d, y.vardiya);
                }
                gm[w] = sonuc2;
            }
        }

        yerler.clear();
        for (const PlanYeri& y : gunYerleri) {
            const Kelime* nm = p_.noktaSatiri(y.nokta);
            const Kelime* gm = gecerMaske.data() + static_cast<std::size_t>(y.vardiya) * uW;
            int aday = 0;
            for (std::size_t w = 0; w < uW; ++w) aday += std::popcount(nm[w] & gm[w]);
            yerler.push_back({aday, &y});
        }
        std::stable_sort(yerler.begin(), yerler.end(), [&](const GunYeri& a, const GunYeri& b) {
            if (a.aday != b.aday) return a.aday < b.aday;
            return p_.vardiya[static_cast<std::size_t>(a.y->vardiya)].gece && !p_.vardiya[static_cast<std::size_t>(b.y->vardiya)].gece;
        });

        yeni.clear();
        for (const GunYeri& gy : yerler) {
            const PlanYeri& y = *gy.y;
            const VardiyaBilgisi& vb = p_.vardiya[static_cast<std::size_t>(y.vardiya)];
            const Kelime* nm = p_.noktaSatiri(y.nokta);
            const Kelime* gm = gecerMaske.data() + static_cast<std::size_t>(y.vardiya) * uW;
            // The candidates and the fixed part of their score stay the same for every
            // person this place still needs; only the jitter is drawn anew.
            adaylar.temizle(y.gereken + 4);
            for (std::size_t w = 0; w < uW; ++w)
                for (Kelime m = nm[w] & gm[w] & ~yerlesen[w]; m; m &= m - 1) {
                    const int i = static_cast<int>(w) * 64 + std::countr_zero(m);
                    adaylar.ekle(
                        onbellek[static_cast<std::size_t>(i) * static_cast<std::size_t>(V) + static_cast<std::size_t>(y.vardiya)] +
                            yerKismi(i, d, y),
                        i);
                }
            for (int r = 0; r < y.gereken; ++r) {
                const int secilen = adaylar.sec(r_);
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
                yerlesen[static_cast<std::size_t>(secilen) / 64] |= Kelime{1} << (secilen % 64);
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
    return sonuc;
}

DenemeSonucu sonucaCevir(const Plan& p, HizliSonuc&& r) {
    const Hazirlik& h = p.h;
    const Isletme& is = *h.isletme;
    DenemeSonucu s;
    s.atamalar.reserve(h.korunan.size() + h.bosIsaretler.size() + h.tasinan.size() + r.yeni.size());
    s.atamalar = h.korunan;
    s.atamalar.insert(s.atamalar.end(), h.bosIsaretler.begin(), h.bosIsaretler.end());
    s.atamalar.insert(s.atamalar.end(), h.tasinan.begin(), h.tasinan.end());
    for (const auto& [d, n, v, i] : r.yeni)
        s.atamalar.push_back(Atama{h.gun(d).yazi, p.noktaId(n), is.vardiyalar[static_cast<std::size_t>(v)].id,
                                   h.kisiler[static_cast<std::size_t>(i)]->id, false});
    for (const auto& [d, n, v, e] : r.eksikler)
        s.eksikler.push_back({e, h.gun(d).yazi, p.noktaId(n), is.vardiyalar[static_cast<std::size_t>(v)].id});
    s.maliyet = r.maliyet;
    return s;
}

}  // namespace

DenemeSonucu hizliDenemeler(const Hazirlik& h, int deneme, int isParcacigi) {
    const Plan plan(h);
    deneme = std::max(1, deneme);
    int T = isParcacigi > 0 ? isParcacigi : static_cast<int>(std::thread::hardware_concurrency());
    T = std::clamp(T, 1, deneme);

    // Each worker keeps its own best; the overall best is the lowest cost, the earliest
    // try on equal cost, exactly as when the tries run one after another.
    struct EnIyi {
        int k = -1;
        HizliSonuc sonuc;
    };
    std::vector<EnIyi> enIyiler(static_cast<std::size_t>(T));
    std::atomic<int> sirada{0};
    std::exception_ptr hata;
    std::mutex hataKilidi;
    auto isci = [&](int t) {
        try {
            EnIyi& e = enIyiler[static_cast<std::size_t>(t)];
            for (int k = sirada++; k < deneme; k = sirada++) {
                HizliSonuc r = HizliDeneme(plan, denemeTohumu(k)).calistir();
                if (e.k < 0 || r.maliyet < e.sonuc.maliyet || (r.maliyet == e.sonuc.maliyet && k < e.k)) {
                    e.k = k;
                    e.sonuc = std::move(r);
                }
            }
        } catch (...) {
            const std::lock_guard kilit(hataKilidi);
            if (!hata) hata = std::current_exception();
            sirada = deneme;
        }
    };
    // The calling thread is worker 0; when the system refuses a thread, the ones started
    // so far share the tries.
    std::vector<std::thread> iplikler;
    for (int t = 1; t < T; ++t) {
        try {
            iplikler.emplace_back(isci, t);
        } catch (const std::system_error&) {
            break;
        }
    }
    isci(0);
    for (auto& i : iplikler) i.join();
    if (hata) std::rethrow_exception(hata);

    EnIyi* en = nullptr;
    for (auto& e : enIyiler)
        if (e.k >= 0 && (!en || e.sonuc.maliyet < en->sonuc.maliyet ||
                         (e.sonuc.maliyet == en->sonuc.maliyet && e.k < en->k)))
            en = &e;
    return sonucaCevir(plan, std::move(en->sonuc));
}

}  // namespace dagitim_detay
