// Preparing a distribution run: everything that does not depend on chance.
#include "motor/dagitim_hazirlik.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "motor/cizelge.h"
#include "motor/tatiller.h"

namespace dagitim_detay {

std::string kisiGunAnahtari(std::string_view kisiId, std::string_view gun) {
    std::string s;
    s.reserve(kisiId.size() + 1 + gun.size());
    s.append(kisiId).append(1, '|').append(gun);
    return s;
}

std::string yerAnahtari(std::string_view noktaId, std::string_view vardiyaId) {
    return kisiGunAnahtari(noktaId, vardiyaId);
}

const Vardiya* Hazirlik::vardiya(std::string_view id) const {
    const auto it = vardiyaNo.find(std::string(id));
    return it == vardiyaNo.end() ? nullptr : &isletme->vardiyalar[static_cast<std::size_t>(it->second)];
}

// A day is filled only if it is in yalnizGunler, when that set is given, and not before baslangic,
// when that is given. Day texts are compared as strings.
bool Hazirlik::doldurulur(int d) const {
    const std::string& yazi = gun(d).yazi;
    if (secenekler.yalnizGunler && !secenekler.yalnizGunler->contains(yazi)) return false;
    return !secenekler.baslangic || yazi >= *secenekler.baslangic;
}

// Sums, over every shift and every open weekday of the post, the shift's net minutes times the
// persons needed. Weekdays 0 to 4 use kisi and the later ones use haftaSonuKisi. Example: one
// shift of 480 net minutes, 2 persons on five weekdays and 1 on one weekend day gives 480*10 + 480
// = 5280.
long long haftalikTalep(const Isletme& is, const Nokta& n) {
    long long t = 0;
    for (const auto& v : is.vardiyalar)
        for (int g : n.gunler.liste()) {
            const int kisi = g <= 4 ? n.kisi(v.id) : n.haftaSonuKisi(v.id);
            t += static_cast<long long>(v.netDakika()) * kisi;
        }
    return t;
}

namespace {

const Cizelge* cizelgeBul(const Isletme& is, std::string_view ay) {
    const auto it = is.cizelgeler.find(ay);
    return it == is.cizelgeler.end() ? nullptr : &it->second;
}

// The weight is the smallest of weekly hours over 45, weekly days over 6, and 1; a missing value
// counts as full time. Example: 30 hours and 5 days give min(0.667, 0.833, 1) = 0.667.
double agirlikHesapla(const Personel& p) {
    const double h = p.haftalikSaat ? *p.haftalikSaat : 45;
    const double g = p.haftalikGun ? *p.haftalikGun : 6;
    return std::min({h / 45.0, g / 6.0, 1.0});
}

// Leaves of each person, by person id, in list order.
std::unordered_map<std::string, std::vector<const Izin*>> izinDizini(const Isletme& is) {
    // The pointers point into is.izinler, so the index holds only while that list is unchanged.
    std::unordered_map<std::string, std::vector<const Izin*>> d;
    for (const auto& i : is.izinler) d[i.personel].push_back(&i);
    return d;
}

// A null list stands for a person with no leaves, who is never on leave.
bool izinde(const std::vector<const Izin*>* l, std::string_view gun) {
    if (!l) return false;
    for (const Izin* i : *l)
        if (i->kapsar(gun)) return true;
    return false;
}

// The previous month's assignments, read once for everything that looks back at them: the
// person's position (-1 when not employed now), the shift (first with its id, or none), the
// day number (none for a text that is not a date).
struct GecmisAtama {
    const Atama* a;
    int kisi;
    const Vardiya* vardiya;
    std::optional<int> gun;
};

// A null schedule gives an empty list. The day number is parsed again only when the day text
// differs from the previous entry's, so an unsorted schedule gives the same result with more
// parsing. The person and shift lookups depend on kisiNo and vardiyaNo being filled first.
std::vector<GecmisAtama> gecmisiOku(const Hazirlik& h, const Cizelge* c) {
    std::vector<GecmisAtama> l;
    if (!c) return l;
    l.reserve(c->atamalar.size());
    const std::string* oncekiGun = nullptr;
    std::optional<int> gun;
    for (const auto& a : c->atamalar) {
        // A schedule lists its days in order, so the day text mostly repeats the one before.
        if (!oncekiGun || *oncekiGun != a.g) {
            gun = gunNoCoz(a.g);
            oncekiGun = &a.g;
        }
        const auto k = h.kisiNo.find(a.p);
        l.push_back({&a, k == h.kisiNo.end() ? -1 : k->second, h.vardiya(a.v), gun});
    }
    return l;
}

// Who may work at which post, once for every step that asks (a person's post list names ids;
// a post's id may stand at more than one position).
void izinleriKur(Hazirlik& h) {
    // Builds izinli as a flat P by N matrix, one row per person. A person with an empty post list
    // may work at every post. Ids in a person's list that name no post are ignored.
    const Isletme& is = *h.isletme;
    const std::size_t N = is.noktalar.size();
    std::unordered_map<std::string_view, std::vector<std::size_t>> yerleri;
    // An id is mapped to every position it stands at, so a repeated post id allows all its copies.
    for (std::size_t n = 0; n < N; ++n) yerleri[is.noktalar[n].id].push_back(n);
    const std::size_t P = h.kisiler.size();
    h.izinli.assign(P * N, 0);
    h.herYerde.assign(P, 0);
    // One extra entry closes the last range: person i owns izinliNokta[izinliBas[i] .. izinliBas[i
    // + 1]).
    h.izinliBas.assign(P + 1, 0);
    h.izinliNokta.clear();
    for (std::size_t i = 0; i < P; ++i) {
        const Personel& p = *h.kisiler[i];
        char* satir = h.izinli.data() + i * N;
        h.izinliBas[i] = static_cast<int>(h.izinliNokta.size());
        if (p.noktalar.empty()) {
            std::fill(satir, satir + N, 1);
        } else {
            for (const std::string& id : p.noktalar)
                if (const auto it = yerleri.find(id); it != yerleri.end())
                    for (const std::size_t n : it->second) satir[n] = 1;
        }
        // Everyone whose row is all ones gets herYerde, including a person whose list happens to
        // name every post, and an empty range. Example: with N = 3 and posts 0 and 2 allowed,
        // izinliNokta gets 0 and 2.
        h.herYerde[i] = std::all_of(satir, satir + N, [](char c) { return c != 0; });
        if (h.herYerde[i]) continue;
        for (std::size_t n = 0; n < N; ++n)
            if (satir[n]) h.izinliNokta.push_back(static_cast<int>(n));
    }
    h.izinliBas[P] = static_cast<int>(h.izinliNokta.size());
}

// Sorts each assignment of the current schedule, and the first matching branch wins. Kept: locked,
// or any entry in gaps-only mode or before the start day, when the person is employed and the post
// and shift ids are known. Blank mark: a locked entry with no shift for an employed person that
// the first branch did not take. Carried: the rest in gaps-only mode or before the start day,
// unchecked. Everything else is dropped.
void siniflandir(Hazirlik& h, const Cizelge* mevcut) {
    if (!mevcut) return;
    const auto& s = h.secenekler;
    for (const auto& a : mevcut->atamalar) {
        const bool once = s.baslangic && a.g < *s.baslangic;
        const bool calisan = h.kisiNo.contains(a.p);
        if ((a.e || s.yalnizBosluklar || once) && calisan && h.vardiyaNo.contains(a.v) &&
            h.noktaNo.contains(a.n)) {
            h.korunan.push_back(a);
        } else if (a.e && a.v.empty() && calisan) {
            h.bosIsaretler.push_back(a);
            // bosKume makes the person unavailable on that day in musaitlikKur.
            h.bosKume.insert(kisiGunAnahtari(a.p, a.g));
        } else if (s.yalnizBosluklar || once) {
            h.tasinan.push_back(a);
        }
    }
}

// Runs only with the koru option. A later entry for the same person and day overwrites an earlier
// one.
void koruKur(Hazirlik& h, const Cizelge* mevcut) {
    if (!h.secenekler.koru || !mevcut) return;
    std::vector<std::string> kisiler;
    std::unordered_set<std::string> gorulen;
    for (const auto& a : mevcut->atamalar) {
        if (a.v.empty()) continue;
        h.koruHaritasi[kisiGunAnahtari(a.p, a.g)] = yerAnahtari(a.n, a.v);
        if (gorulen.insert(a.p).second) kisiler.push_back(a.p);
    }
    for (const auto& p : kisiler)
        for (const auto& g : h.gunler) h.koruKumesi.insert(kisiGunAnahtari(p, g.yazi));
}

void kuyrukKur(Hazirlik& h, const std::vector<GecmisAtama>& onceki) {
    for (const GecmisAtama& x : onceki)
        if (x.kisi >= 0 && x.vardiya && x.gun && *x.gun >= h.ilkGunNo - 7) h.kuyruk.emplace_back(*x.a, *x.gun);
}

// gecBaslayan is sized before any return, so later steps may always index it. baslangicIndeksi
// becomes the first day whose text is not before baslangic. If that is index 0, or no day
// qualifies, it stays 0 and nobody starts late.
void baslangicKur(Hazirlik& h, const Cizelge* mevcut) {
    const int P = h.kisiSayisi();
    h.gecBaslayan.assign(static_cast<std::size_t>(P), 0);
    if (!h.secenekler.baslangic) return;
    const std::string& bas = *h.secenekler.baslangic;
    for (int d = 0; d < h.gunSayisi(); ++d)
        if (h.gun(d).yazi >= bas) {
            h.baslangicIndeksi = d;
            break;
        }
    if (h.baslangicIndeksi == 0) return;
    std::unordered_set<std::string> erken;
    if (mevcut)
        for (const auto& a : mevcut->atamalar)
            if (!a.v.empty() && a.g < bas) erken.insert(a.p);
    // A person starts late when the current schedule holds no shift of theirs before the start
    // day.
    for (int i = 0; i < P; ++i)
        h.gecBaslayan[static_cast<std::size_t>(i)] = !erken.contains(h.kisiler[static_cast<std::size_t>(i)]->id);
}

void yerleriKur(Hazirlik& h) {
    const Isletme& is = *h.isletme;
    // Seats already filled per (day, post, shift), from kept assignments and from carried ones
    // that have a shift.
    std::map<std::tuple<std::string, std::string, std::string>, int> dolu;
    for (const auto& a : h.korunan) ++dolu[{a.g, a.n, a.v}];
    for (const auto& a : h.tasinan)
        if (!a.v.empty()) ++dolu[{a.g, a.n, a.v}];

    h.yerler.assign(h.gunler.size(), {});
    for (int d = 0; d < h.gunSayisi(); ++d) {
        const GunKaydi& g = h.gun(d);
        for (std::size_t ni = 0; ni < is.noktalar.size(); ++ni) {
            const Nokta& n = is.noktalar[ni];
            if (!n.gunler.icerir(g.haftaGunu)) continue;
            if (n.tatil == TatilDurumu::kapali && g.tamTatil) continue;
            for (std::size_t vi = 0; vi < is.vardiyalar.size(); ++vi) {
                const Vardiya& v = is.vardiyalar[vi];
                const int gereken = n.gerekenGunden(v.id, g.no);
                if (gereken <= 0) continue;
                // The month totals take the whole need, before filled seats are subtracted, so the
                // targets share all the month's work, kept work included.
                h.toplamDakika += static_cast<long long>(gereken) * v.netDakika();
                if (v.geceVardiyasi()) h.toplamGece += gereken;
                if (g.haftaSonu) h.toplamHaftaSonu += gereken;
                if (g.tatil) h.toplamTatil += gereken;
                int kalan = gereken;
                if (!dolu.empty()) {
                    const auto it = dolu.find({g.yazi, n.id, v.id});
                    if (it != dolu.end()) kalan -= it->second;
                }
                // Example: a need of 3 with 2 kept seats gives a Yer with gereken 1. Over-filled
                // places give no Yer.
                if (kalan > 0)
                    h.yerler[static_cast<std::size_t>(d)].push_back(
                        {static_cast<int>(ni), static_cast<int>(vi), kalan});
            }
        }
    }
}

// The first reason that applies makes a day unavailable. The reasons are: before the person's
// start; having left with no leaving date or with a date before the day, so the leaving day itself
// stays available; being on leave; a weekly day off; and a blank mark.
void musaitlikKur(Hazirlik& h, const std::unordered_map<std::string, std::vector<const Izin*>>& izinler) {
    const int D = h.gunSayisi();
    h.musait.assign(h.kisiler.size(), std::vector<char>(static_cast<std::size_t>(D), 0));
    for (std::size_t i = 0; i < h.kisiler.size(); ++i) {
        const Personel& p = *h.kisiler[i];
        const auto it = izinler.find(p.id);
        const auto* kendi = it == izinler.end() ? nullptr : &it->second;
        for (int d = 0; d < D; ++d) {
            const GunKaydi& g = h.gun(d);
            bool m = true;
            if (p.baslangic && g.yazi < *p.baslangic) m = false;
            else if (p.ayrildi && (!p.ayrilis || *p.ayrilis < g.yazi)) m = false;
            else if (izinde(kendi, g.yazi)) m = false;
            else if (p.bosGunler.icerir(g.haftaGunu)) m = false;
            else if (!h.bosKume.empty() && h.bosKume.contains(kisiGunAnahtari(p.id, g.yazi))) m = false;
            h.musait[i][static_cast<std::size_t>(d)] = m;
        }
    }
}

// A set of posts (positions): one who may work everywhere asks only whether it is empty,
// the others ask by their own posts.
struct NoktaKumesi {
    // Starts with no post and bos true. Posts can only be added.
    explicit NoktaKumesi(std::size_t N) : icinde(N, 0) {}
    void ekle(int n) {
        icinde[static_cast<std::size_t>(n)] = 1;
        bos = false;
    }
    std::vector<char> icinde;
    bool bos = true;
};

// May person i work at one of the posts of the set?
bool kumedeCalisir(const Hazirlik& h, std::size_t i, const NoktaKumesi& k) {
    // Anyone allowed everywhere can work at any post in the set, so only its emptiness matters.
    // The others scan only their own range, so the cost follows the number of their allowed posts
    // rather than N.
    if (h.herYerde[i]) return !k.bos;
    for (int x = h.izinliBas[i]; x < h.izinliBas[i + 1]; ++x)
        if (k.icinde[static_cast<std::size_t>(h.izinliNokta[static_cast<std::size_t>(x)])]) return true;
    return false;
}

// For each day: the posts of its places, split by any and night shifts, and the posts of
// its kept assignments, split the same way.
struct GunNoktalari {
    explicit GunNoktalari(std::size_t N) : yer(N), yerGece(N), korunan(N), korunanGece(N) {}
    NoktaKumesi yer, yerGece, korunan, korunanGece;
};

// Builds per-day post sets from open places and from kept assignments, each also split out for
// night shifts. Then, for each person, it counts the available days from their start on which they
// may work at one of those posts.
void paylariKur(Hazirlik& h) {
    const Isletme& is = *h.isletme;
    const int D = h.gunSayisi();
    const std::size_t N = is.noktalar.size();
    std::vector<GunNoktalari> gn(static_cast<std::size_t>(D), GunNoktalari(N));
    for (int d = 0; d < D; ++d)
        for (const Yer& y : h.yerler[static_cast<std::size_t>(d)]) {
            gn[static_cast<std::size_t>(d)].yer.ekle(y.nokta);
            if (is.vardiyalar[static_cast<std::size_t>(y.vardiya)].geceVardiyasi())
                gn[static_cast<std::size_t>(d)].yerGece.ekle(y.nokta);
        }
    std::unordered_map<std::string, int> gunIndeksi;
    for (int d = 0; d < D; ++d) gunIndeksi.emplace(h.gun(d).yazi, d);
    for (const auto& a : h.korunan) {
        const auto it = gunIndeksi.find(a.g);
        // Kept assignments whose day text is not a day of this month are skipped.
        if (it == gunIndeksi.end()) continue;
        auto& g = gn[static_cast<std::size_t>(it->second)];
        // siniflandir keeps an assignment only when its post and shift ids are known, so at()
        // finds the post and vardiya() does not return null here.
        const int n = h.noktaNo.at(a.n);
        g.korunan.ekle(n);
        if (h.vardiya(a.v)->geceVardiyasi()) g.korunanGece.ekle(n);
    }

    const std::size_t P = h.kisiler.size();
    h.agirlik.resize(P);
    h.payGun.assign(P, 0);
    h.payGece.assign(P, 0);
    h.payHaftaSonu.assign(P, 0);
    h.payTatil.assign(P, 0);
    for (std::size_t i = 0; i < P; ++i) {
        const Personel& p = *h.kisiler[i];
        h.agirlik[i] = agirlikHesapla(p);
        int gun = 0, gece = 0, hs = 0, tatil = 0;
        for (int d = h.gecBaslayan[i] ? h.baslangicIndeksi : 0; d < D; ++d) {
            if (!h.musait[i][static_cast<std::size_t>(d)]) continue;
            const auto& g = gn[static_cast<std::size_t>(d)];
            const bool yer = kumedeCalisir(h, i, g.yer) || kumedeCalisir(h, i, g.korunan);
            const bool yerGece =
                (!p.geceCalisamaz && kumedeCalisir(h, i, g.yerGece)) || kumedeCalisir(h, i, g.korunanGece);
            if (yer) ++gun;
            if (yerGece) ++gece;
            if (yer && h.gun(d).haftaSonu) ++hs;
            if (yer && h.gun(d).tatil) ++tatil;
        }
        // The shares scale the day counts by the weight. Example: 20 counted days at weight 0.5
        // give payGun 10. The sums feed hedefleriKur.
        h.payGun[i] = gun * h.agirlik[i];
        h.payGece[i] = gece * h.agirlik[i];
        h.payHaftaSonu[i] = hs * h.agirlik[i];
        h.payTatil[i] = tatil * h.agirlik[i];
        h.payGunToplam += h.payGun[i];
        h.payGeceToplam += h.payGece[i];
        h.payHaftaSonuToplam += h.payHaftaSonu[i];
        h.payTatilToplam += h.payTatil[i];
    }
}

// First, each person's main post from last month is the post where they had the most shifts. A tie
// goes to the post met first, since only a strictly larger count replaces it. Then, with two or
// more posts, persons without one are each given a post.
void anaNoktalariKur(Hazirlik& h, const std::vector<GecmisAtama>& onceki) {
    const Isletme& is = *h.isletme;
    const std::size_t P = h.kisiler.size();
    h.gecenAyAnaNokta.assign(P, std::nullopt);
    h.atananAnaNokta.assign(P, std::nullopt);

    // Posts per person in the order first met in last month's schedule; the post ids are
    // numbered once, so a person's list compares numbers.
    std::unordered_map<std::string_view, int> numara;
    std::vector<std::string_view> idler;
    std::vector<std::vector<std::pair<int, int>>> sayilar(P);
    for (const GecmisAtama& x : onceki) {
        if (x.a->v.empty() || x.kisi < 0) continue;
        // Each post id gets a number the first time it is seen. The string_views point into the
        // previous schedule.
        const auto [it0, yeni] = numara.emplace(x.a->n, static_cast<int>(idler.size()));
        if (yeni) idler.push_back(x.a->n);
        const int no = it0->second;
        auto& l = sayilar[static_cast<std::size_t>(x.kisi)];
        auto it = std::find_if(l.begin(), l.end(), [no](const auto& y) { return y.first == no; });
        if (it == l.end())
            l.emplace_back(no, 1);
        else
            ++it->second;
    }
    for (std::size_t i = 0; i < P; ++i) {
        if (sayilar[i].empty()) continue;
        const std::pair<int, int>* enCok = nullptr;
        for (const auto& x : sayilar[i])
            if (!enCok || x.second > enCok->second) enCok = &x;
        h.gecenAyAnaNokta[i] = std::string(idler[static_cast<std::size_t>(enCok->first)]);
    }

    // The persons without a post go fewest allowed posts first; the stable sort keeps list order
    // on ties. Each goes to the allowed post, among those with positive weekly demand, whose fair
    // load is furthest above its load so far. The fair load is demand over total demand times
    // total weight. Example: with demands 3000 and 1000 and W = 8, the fair loads are 6 and 2.
    // With loads 5 and 0 the values are 1 and 2, so the second post wins.
    if (is.noktalar.size() >= 2) {
        std::vector<std::pair<const Nokta*, long long>> tablo;
        double D = 0;
        for (const auto& n : is.noktalar) {
            const long long t = haftalikTalep(is, n);
            if (t > 0) {
                tablo.emplace_back(&n, t);
                D += static_cast<double>(t);
            }
        }
        double W = 0;
        for (double a : h.agirlik) W += a;
        std::unordered_map<std::string, double> yuk;
        for (std::size_t i = 0; i < P; ++i)
            if (h.gecenAyAnaNokta[i]) yuk[*h.gecenAyAnaNokta[i]] += h.agirlik[i];
        std::vector<std::pair<int, std::size_t>> sira;  // (posts of the table allowed, person)
        for (std::size_t i = 0; i < P; ++i) {
            if (h.gecenAyAnaNokta[i]) continue;
            int k = 0;
            for (const auto& [n, t] : tablo)
                if (h.noktadaCalisir(i, static_cast<std::size_t>(n - is.noktalar.data()))) ++k;
            sira.emplace_back(k, i);
        }
        std::stable_sort(sira.begin(), sira.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [k, i] : sira) {
            const Nokta* secilen = nullptr;
            double enIyi = 0;
            for (const auto& [n, t] : tablo) {
                if (!h.noktadaCalisir(i, static_cast<std::size_t>(n - is.noktalar.data()))) continue;
                const double deger = static_cast<double>(t) * W / D - yuk[n->id];
                if (!secilen || deger > enIyi) {
                    secilen = n;
                    enIyi = deger;
                }
            }
            // A person allowed at none of the table's posts stays without an assigned post.
            if (!secilen) continue;
            h.atananAnaNokta[i] = secilen->id;
            yuk[secilen->id] += h.agirlik[i];
        }
    }

    h.anaNokta.resize(P);
    for (std::size_t i = 0; i < P; ++i)
        h.anaNokta[i] = h.gecenAyAnaNokta[i] ? h.gecenAyAnaNokta[i] : h.atananAnaNokta[i];
}

// Collects fixed times per person and day number from kept assignments with a parsed day and from
// next month's assignments. Several assignments on one day append intervals and add their net
// minutes.
void sabitleriKur(Hazirlik& h, const Cizelge* sonraki) {
    std::unordered_map<std::string, std::map<int, SabitGun>> kisiye;
    auto kaydet = [&](const Atama& a, int no) {
        // Not null for kept assignments, because of siniflandir, or for next month's, because of
        // the vardiyaNo check below.
        const Vardiya& v = *h.vardiya(a.v);
        const std::int64_t bas = static_cast<std::int64_t>(no) * gunDakikasi + v.baslangic;
        SabitGun& s = kisiye[a.p][no];
        s.araliklar.emplace_back(bas, bas + v.sure);
        s.net += v.netDakika();
    };
    for (const auto& a : h.korunan)
        if (const auto no = gunNoCoz(a.g)) kaydet(a, *no);
    if (sonraki) {
        // The last day number of this month plus 7. Example: ilkGunNo 1000 and 30 days give 1036.
        const int sinir = h.ilkGunNo + h.gunSayisi() - 1 + 7;
        for (const auto& a : sonraki->atamalar) {
            if (a.v.empty() || !h.vardiyaNo.contains(a.v) || !h.kisiNo.contains(a.p)) continue;
            const auto no = gunNoCoz(a.g);
            if (no && *no <= sinir) kaydet(a, *no);
        }
    }
    h.sabit.assign(h.kisiler.size(), {});
    if (kisiye.empty()) return;
    for (std::size_t i = 0; i < h.kisiler.size(); ++i) {
        const auto it = kisiye.find(h.kisiler[i]->id);
        if (it != kisiye.end()) h.sabit[i] = it->second;
    }
}

// Carry-over is computed only without wishes, outside gaps-only mode, and when last month's
// schedule has at least one shift. Otherwise devir stays all empty. It uses the current persons,
// weights and post permissions for last month.
void devirKur(Hazirlik& h, const Cizelge* onceki, const std::vector<GecmisAtama>& gecmis,
              const std::unordered_map<std::string, std::vector<const Izin*>>& izinler) {
    const Isletme& is = *h.isletme;
    const std::size_t P = h.kisiler.size();
    h.devir.assign(P, std::nullopt);
    if (h.tercih() || h.secenekler.yalnizBosluklar || !onceki) return;
    if (std::none_of(onceki->atamalar.begin(), onceki->atamalar.end(),
                     [](const Atama& a) { return !a.v.empty(); }))
        return;

    // Posts open with some need, per day of last month.
    const auto gunler = ayGunleri(ayKaydir(h.ay, -1));
    const std::size_t N = is.noktalar.size();
    std::vector<NoktaKumesi> acik(gunler.size(), NoktaKumesi(N));
    std::vector<std::string> yazilar;
    for (std::size_t d = 0; d < gunler.size(); ++d) {
        yazilar.push_back(tarihYaz(gunler[d]));
        const int no = gunNo(gunler[d]);
        for (std::size_t n = 0; n < N; ++n) {
            const Nokta& nk = is.noktalar[n];
            if (!nk.acikGunden(no)) continue;
            for (const auto& v : is.vardiyalar)
                if (nk.gerekenGunden(v.id, no) > 0) {
                    acik[d].ekle(static_cast<int>(n));
                    break;
                }
        }
    }

    // Last month's share counts the days the person works per calisir, is not on leave or on a
    // weekly day off, and may work at a post open with some need, times the weight.
    std::vector<double> pay(P, 0);
    double S = 0;
    for (std::size_t i = 0; i < P; ++i) {
        const Personel& p = *h.kisiler[i];
        const auto it = izinler.find(p.id);
        const auto* kendi = it == izinler.end() ? nullptr : &it->second;
        int gun = 0;
        for (std::size_t d = 0; d < gunler.size(); ++d) {
            if (!p.calisir(yazilar[d]) || izinde(kendi, yazilar[d])) continue;
            if (p.bosGunler.icerir(haftaGunu(gunler[d]))) continue;
            if (kumedeCalisir(h, i, acik[d])) ++gun;
        }
        pay[i] = gun * h.agirlik[i];
        S += pay[i];
    }

    // Last month's totals of the employed persons, as kisiOzetleri counts them.
    std::vector<KisiOzeti> kendi(P);
    for (const GecmisAtama& x : gecmis) {
        if (x.kisi < 0 || !x.vardiya || !x.gun) continue;
        KisiOzeti& o = kendi[static_cast<std::size_t>(x.kisi)];
        o.dakika += x.vardiya->netDakika();
        if (x.vardiya->geceVardiyasi()) ++o.gece;
        if (haftaSonuGunu(*x.gun)) ++o.haftaSonu;
    }
    long long TM = 0, TN = 0, TW = 0;
    for (std::size_t i = 0; i < P; ++i) {
        TM += kendi[i].dakika;
        TN += kendi[i].gece;
        TW += kendi[i].haftaSonu;
    }
    // With no positive share total, every carry-over stays empty.
    if (!(S > 0)) return;
    for (std::size_t i = 0; i < P; ++i) {
        const double s = pay[i];
        // Carry-over is the fair part of last month's total minus what the person had, clamped to
        // a day of minutes and to 3 nights and 3 weekend shifts. Example: TM 100000 and a tenth of
        // S give 10000 fair; 9000 worked gives +1000.
        h.devir[i] = Devir{
            std::clamp(static_cast<double>(TM) * s / S - kendi[i].dakika, -1440.0, 1440.0),
            std::clamp(static_cast<double>(TN) * s / S - kendi[i].gece, -3.0, 3.0),
            std::clamp(static_cast<double>(TW) * s / S - kendi[i].haftaSonu, -3.0, 3.0)};
    }
}

// Counts, per person, assignments with a shift on half or full holidays over the last 12 months.
// Each assignment counts, so two shifts on one holiday give 2. The previous month comes from
// gecmis, and months 2 to 12 are read again against the current persons.
void tatilGecmisiKur(Hazirlik& h, const std::vector<GecmisAtama>& onceki) {
    const std::size_t P = h.kisiler.size();
    h.tatilGecmisi.assign(P, 0);
    if (h.tercih() || h.secenekler.yalnizBosluklar) return;
    auto say = [&](const std::vector<GecmisAtama>& l) {
        std::optional<int> sonGun;
        bool tatil = false;
        for (const GecmisAtama& x : l) {
            if (x.a->v.empty() || x.kisi < 0 || !x.gun) continue;
            // The holiday type is looked up only when the day number changes.
            if (x.gun != sonGun) {
                sonGun = x.gun;
                tatil = tatilTuruGunden(*x.gun) != TatilTuru::yok;
            }
            if (tatil) ++h.tatilGecmisi[static_cast<std::size_t>(x.kisi)];
        }
    };
    say(onceki);
    for (int k = 2; k <= 12; ++k)
        if (const Cizelge* c = cizelgeBul(*h.isletme, ayKaydir(h.ay, -k))) say(gecmisiOku(h, c));
    long long toplam = 0;
    for (std::size_t i = 0; i < P; ++i) toplam += h.tatilGecmisi[i];
    // The average is over employed persons and is 0 when there are none.
    h.tatilOrtalamasi = P == 0 ? 0.0 : static_cast<double>(toplam) / static_cast<double>(P);
}

void hedefleriKur(Hazirlik& h) {
    const std::size_t P = h.kisiler.size();
    // target = total * share / share total, or 0 when the share total is 0. Example: 60000
    // minutes, payGun 10 and a total of 100 give 6000.
    auto hedef = [](long long toplam, double pay, double payToplam) {
        return payToplam == 0 ? 0.0 : static_cast<double>(toplam) * pay / payToplam;
    };
    h.hedefDakika.resize(P);
    h.hedefGece.resize(P);
    h.hedefHaftaSonu.resize(P);
    h.hedefTatil.resize(P);
    for (std::size_t i = 0; i < P; ++i) {
        h.hedefDakika[i] = hedef(h.toplamDakika, h.payGun[i], h.payGunToplam);
        h.hedefGece[i] = hedef(h.toplamGece, h.payGece[i], h.payGeceToplam);
        h.hedefHaftaSonu[i] = hedef(h.toplamHaftaSonu, h.payHaftaSonu[i], h.payHaftaSonuToplam);
        h.hedefTatil[i] = hedef(h.toplamTatil, h.payTatil[i], h.payTatilToplam);
        if (const auto& d = h.devir[i]) {
            // Adds 70% of the carry-over and floors the result at 0; a carry-over of +1000 minutes
            // makes 6000 into 6700. The holiday target gets no carry-over.
            h.hedefDakika[i] = std::max(0.0, h.hedefDakika[i] + 0.7 * d->dakika);
            h.hedefGece[i] = std::max(0.0, h.hedefGece[i] + 0.7 * d->gece);
            h.hedefHaftaSonu[i] = std::max(0.0, h.hedefHaftaSonu[i] + 0.7 * d->haftaSonu);
        }
    }
}

}  // namespace

// The steps run in dependency order. musaitlikKur needs bosKume from siniflandir, and paylariKur
// needs yerler, musait and the start data. anaNoktalariKur and devirKur need the weights from
// paylariKur, and hedefleriKur needs the shares and devir. The result holds pointers into is,
// which must outlive it.
Hazirlik hazirla(const Isletme& is, std::string_view ay, const DagitimSecenekleri& secenekler) {
    const auto ilk = ayIlkGunNo(ay);
    if (!ilk) throw std::invalid_argument("Ay geçersiz: " + std::string(ay));

    Hazirlik h;
    h.isletme = &is;
    h.ay = std::string(ay);
    h.secenekler = secenekler;
    h.ilkGunNo = *ilk;

    h.kisiler = is.calisanlar(ay);
    // emplace keeps the first position when an id repeats.
    for (std::size_t i = 0; i < h.kisiler.size(); ++i) h.kisiNo.emplace(h.kisiler[i]->id, static_cast<int>(i));
    for (std::size_t i = 0; i < is.vardiyalar.size(); ++i) h.vardiyaNo.emplace(is.vardiyalar[i].id, static_cast<int>(i));
    for (std::size_t i = 0; i < is.noktalar.size(); ++i) h.noktaNo.emplace(is.noktalar[i].id, static_cast<int>(i));
    izinleriKur(h);

    const Cizelge* mevcut = cizelgeBul(is, ay);
    const Cizelge* onceki = cizelgeBul(is, ayKaydir(ay, -1));
    const Cizelge* sonraki = cizelgeBul(is, ayKaydir(ay, 1));

    for (const Tarih& t : ayGunleri(ay)) {
        GunKaydi g;
        g.no = gunNo(t);
        g.haftaGunu = haftaGunuGunden(g.no);
        // Weekdays 5 and 6 are the weekend, matching the g <= 4 rule of haftalikTalep.
        g.haftaSonu = g.haftaGunu >= 5;
        g.tarih = t;
        const TatilTuru tt = tatilTuruGunden(g.no);
        g.tatil = tt != TatilTuru::yok;
        g.tamTatil = tt == TatilTuru::tamGun;
        g.yazi = tarihYaz(t);
        h.gunler.push_back(std::move(g));
    }

    // Read after kisiNo and vardiyaNo are filled, since each entry is resolved against them.
    const std::vector<GecmisAtama> gecmis = gecmisiOku(h, onceki);
    siniflandir(h, mevcut);
    koruKur(h, mevcut);
    kuyrukKur(h, gecmis);
    baslangicKur(h, mevcut);
    yerleriKur(h);
    // Built once and shared by the availability and carry-over steps.
    const auto izinler = izinDizini(is);
    musaitlikKur(h, izinler);
    paylariKur(h);
    anaNoktalariKur(h, gecmis);
    desenleriKur(h);
    sabitleriKur(h, sonraki);
    devirKur(h, onceki, gecmis, izinler);
    tatilGecmisiKur(h, gecmis);
    hedefleriKur(h);
    return h;
}

}  // namespace dagitim_detay
