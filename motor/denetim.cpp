/*
 * Audits one month's schedule of a workplace and returns warnings ordered by kind rank.
 * cizelgeDenetle builds hash indexes over shifts, posts and persons. It turns each assignment of
 * the month, plus the last geriBakis days of the previous month, into Gorev records grouped per
 * person in start order, and counts people per day, post and shift. The place checks (eksik,
 * fazla, kapali) read those counts, while Denetci::kisiyiDenetle runs the per-person checks and
 * gathers cross-person data (long shifts, missing consent) that cizelgeDenetle turns into warnings
 * afterwards. atamaSorunlari separately lists what would be wrong with one proposed assignment,
 * using the person's shifts in a window of days around it.
 */
#include "motor/denetim.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "motor/atama_sorunlari.h"
#include "motor/cizelge.h"

namespace {

// Kinds in result order; the index + 1 is the rank, the first nine are hard.
constexpr std::array<std::string_view, 18> turlar{
    "eksik",    "kapali",   "ayrildi", "baslamadi", "cakisma", "izinli",
    "gece",     "dinlenme", "yediGun", "haftalik",  "geceSure", "onay",
    "gunluk",   "geceDonemi", "kismi", "bosGun",    "nokta",   "fazla"};
constexpr int kesinTurSayisi = 9;

constexpr int dinlenmeSiniri = 660;      // 11 hours
constexpr int haftaSiniri = 2700;        // 45 hours
constexpr int uzunGeceSiniri = 450;      // 7.5 hours
constexpr int uzunVardiyaSiniri = 660;   // 11 hours
constexpr int geriBakis = 14;            // days of the previous month that still matter

// Identifiers are short texts whose ends differ (a clock value and a random part): hashing
// the length, the first and the last eight bytes is enough and much cheaper than all bytes.
struct KimlikOzeti {
    // Reads up to eight bytes from each end; for ids of eight bytes or fewer both reads cover the
    // same bytes, and unread high bytes stay zero. Equal texts always get equal values, and Dizin
    // settles collisions with a full compare.
    std::size_t operator()(std::string_view s) const {
        std::uint64_t bas = 0, son = 0;
        const std::size_t n = std::min<std::size_t>(s.size(), 8);
        std::memcpy(&bas, s.data(), n);
        std::memcpy(&son, s.data() + s.size() - n, n);
        std::uint64_t h = (bas * 0x9e3779b97f4a7c15ULL) ^ (son + 0x632be59bd9b4e019ULL + s.size());
        h ^= h >> 29;
        h *= 0xbf58476d1ce4e5b9ULL;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};
// Identifier -> index of its first record (later duplicates never win, as in the model's
// lookups). Open addressing over a flat array: one probe and one compare in the usual case.
class Dizin {
  public:
    // Capacity is a power of two, at least 16 and at least twice the list size, so at most half
    // the slots are used and a probe always reaches an empty slot. Example: 20 records give 16 ->
    // 32 -> 64.
    template <class Liste>
    explicit Dizin(const Liste& liste) {
        std::size_t kapasite = 16;
        while (kapasite < liste.size() * 2) kapasite <<= 1;
        maske_ = kapasite - 1;
        yuvalar_.resize(kapasite);
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const std::string_view id = liste[i].id;
            const std::size_t h = KimlikOzeti{}(id);
            std::size_t y = h & maske_;
            while (yuvalar_[y].deger >= 0 && !(yuvalar_[y].ozet == h && yuvalar_[y].anahtar == id)) y = (y + 1) & maske_;
            if (yuvalar_[y].deger < 0) yuvalar_[y] = Yuva{id, h, static_cast<int>(i)};
        }
    }

    // The index, or -1.
    int operator()(std::string_view id) const {
        const std::size_t h = KimlikOzeti{}(id);
        // The first empty slot ends the search, which is why records are never removed.
        for (std::size_t y = h & maske_;; y = (y + 1) & maske_) {
            const Yuva& k = yuvalar_[y];
            if (k.deger < 0) return -1;
            if (k.ozet == h && k.anahtar == id) return k.deger;
        }
    }

  private:
    struct Yuva {
        std::string_view anahtar;
        std::size_t ozet = 0;
        int deger = -1;  // -1: empty
    };
    std::vector<Yuva> yuvalar_;
    std::size_t maske_ = 0;
};

template <class Liste>
Dizin dizin(const Liste& liste) {
    return Dizin(liste);
}

int bul(const Dizin& d, std::string_view id) { return d(id); }

// Lookup that remembers its last answer: schedules run in day, post, shift order, so the
// same day text, post and shift come many times in a row.
class SonBulunan {
  public:
    explicit SonBulunan(const Dizin& d) : d_(d) {}
    int operator()(std::string_view id) {
        if (!gecerli_ || id != son_) {
            son_ = id;
            deger_ = bul(d_, id);
            gecerli_ = true;
        }
        return deger_;
    }

  private:
    const Dizin& d_;
    std::string_view son_;
    int deger_ = -1;
    bool gecerli_ = false;
};

// Same caching for day numbers; an unparseable day is cached as empty too.
class SonGun {
  public:
    std::optional<int> operator()(std::string_view gun) {
        if (!gecerli_ || gun != son_) {
            son_ = gun;
            deger_ = gunNoCoz(gun);
            gecerli_ = true;
        }
        return deger_;
    }

  private:
    std::string_view son_;
    std::optional<int> deger_;
    bool gecerli_ = false;
};

// One week of a person's tasks.
struct Hafta {
    int no = 0;
    int dakika = 0;
    int gunSayisi = 0;
    int sonGun = INT_MIN;
    bool gece = false;
    bool diger = false;
    bool buAy = false;
};

struct VardiyaBilgisi {
    int baslangic = 0;
    int sure = 0;
    int net = 0;
    bool gece = false;
};

// One assignment as the person checks see it.
struct Gorev {
    const Atama* atama = nullptr;
    int vardiya = 0;  // index of the shift
    int gun = 0;      // day number
    long long bas = 0;
    long long bit = 0;
    bool buAy = false;

    int hafta() const { return haftaNoGunden(gun); }
};

// The cell text "personId|day".
std::string kutuYaz(std::string_view kisi, std::string_view gun) {
    std::string k;
    k.reserve(kisi.size() + gun.size() + 1);
    k.append(kisi).append("|").append(gun);
    return k;
}

// Cells of a finding: unique, in the order found. Keys are views into the workplace's
// assignments, which outlive the audit.
class Kutular {
  public:
    explicit Kutular(std::vector<std::string>& hedef) : hedef_(hedef) {}
    void ekle(std::string_view kisi, std::string_view gun) {
        // emplace reports whether the pair was new, so each person and day becomes a cell text
        // only once.
        if (gorulen_.emplace(kisi, gun).second) hedef_.push_back(kutuYaz(kisi, gun));
    }

  private:
    struct Ozet {
        std::size_t operator()(const std::pair<std::string_view, std::string_view>& x) const {
            const std::hash<std::string_view> h;
            return h(x.first) * 31 + h(x.second);
        }
    };
    std::vector<std::string>& hedef_;
    std::unordered_set<std::pair<std::string_view, std::string_view>, Ozet> gorulen_;
};

std::string sayi(long long n) { return std::to_string(n); }

// Rest told as hours, or "hiç" when there is none.
std::string dinlenmeYazisi(long long dakika) {
    if (dakika <= 0) return "hiç";
    return saatSuresi(static_cast<int>(dakika));
}

// "a, b ve c".
std::string veIleBirlestir(const std::vector<std::string>& parcalar) {
    std::string s;
    for (std::size_t i = 0; i < parcalar.size(); ++i) {
        if (i > 0) s += i + 1 == parcalar.size() ? " ve " : ", ";
        s += parcalar[i];
    }
    return s;
}

// Everything the person checks share for one audit.
struct Denetci {
    explicit Denetci(const Isletme& i) : is(i) {}

    const Isletme& is;
    int ilkNo = 0;
    int gunSayisi = 0;
    bool istisnaVar = false;
    std::vector<VardiyaBilgisi> vardiyalar;
    std::vector<std::vector<const Izin*>> izinler;  // per person index, in list order

    std::vector<Uyari> sonuc;

    // Long-shift collection over all persons, in the order shifts were first met.
    struct UzunVardiya {
        int vardiya;
        int sayi = 0;
        std::vector<int> gunler;
    };
    std::vector<UzunVardiya> uzunlar;
    // One entry per shift index of the workplace; -1 until the first long task of that shift is
    // met.
    std::vector<int> uzunYeri;  // shift index -> index in uzunlar, -1
    // Consent collection: persons without consent with long night shifts.
    std::vector<std::pair<const Personel*, std::vector<const Gorev*>>> onaysizlar;

    // Scratch lists reused from one person to the next.
    std::vector<const Gorev*> B_;
    std::vector<const Gorev*> sirali_;
    std::vector<Hafta> haftalar_;
    std::vector<int> gunNolari_;

    void kisiyiDenetle(const Personel& p, int kisiNo, std::span<const Gorev> T);
    void bulgu(const Personel& p, std::string_view tur, std::string metin,
               std::string aciklama, const std::vector<const Gorev*>& bulunan);
};

// Nothing is added for an empty list. gunler keeps one day per task, repeats included, while
// kutular gets one cell per distinct day.
void Denetci::bulgu(const Personel& p, std::string_view tur, std::string metin,
                    std::string aciklama, const std::vector<const Gorev*>& bulunan) {
    if (bulunan.empty()) return;
    Uyari u;
    u.tur = std::string(tur);
    u.kesin = kesinTur(tur);
    u.baslik = p.ad + ": " + metin;
    u.aciklama = std::move(aciklama);
    u.personel = p.id;
    u.gunler.reserve(bulunan.size());
    // One person: cells are unique by day; a finding holds few days.
    std::vector<std::string_view> gorulen;
    for (const Gorev* g : bulunan) {
        u.gunler.push_back(g->atama->g);
        if (std::find(gorulen.begin(), gorulen.end(), g->atama->g) != gorulen.end()) continue;
        gorulen.push_back(g->atama->g);
        u.kutular.push_back(kutuYaz(p.id, g->atama->g));
    }
    sonuc.push_back(std::move(u));
}

std::vector<std::string> gunleri(const std::vector<const Gorev*>& bulunan) {
    std::vector<std::string> g;
    g.reserve(bulunan.size());
    for (const Gorev* x : bulunan) g.push_back(x->atama->g);
    return g;
}

// T is the person's tasks in start order, previous-month context included, and B keeps this
// month's. Most checks pick from B through sec, but rest, the seven-day run and weekly totals read
// T, so previous-month tasks can cause a finding that lists only this month's tasks.
void Denetci::kisiyiDenetle(const Personel& p, int kisiNo, std::span<const Gorev> T) {
    auto& B = B_;
    B.clear();
    for (const auto& g : T)
        if (g.buAy) B.push_back(&g);
    if (B.empty()) return;

    auto sec = [&](auto kosul) {
        std::vector<const Gorev*> l;
        for (const Gorev* g : B)
            if (kosul(*g)) l.push_back(g);
        return l;
    };
    auto listeli = [&](std::string_view tur, std::string metin, std::vector<const Gorev*> l) {
        if (l.empty()) return;
        std::string a = gunListesi(gunleri(l));
        bulgu(p, tur, std::move(metin), std::move(a), l);
    };

    // Two or more tasks on one day.
    {
        auto& gunler = gunNolari_;
        gunler.clear();
        for (const Gorev* g : B) gunler.push_back(g->gun);
        // Sorted day numbers let equal_range count the tasks on a day; every task on a day with
        // two or more tasks is listed.
        std::sort(gunler.begin(), gunler.end());
        listeli("cakisma", "aynı gün birden çok vardiyada", sec([&](const Gorev& g) {
                    const auto [a, b] = std::equal_range(gunler.begin(), gunler.end(), g.gun);
                    return b - a >= 2;
                }));
    }

    // Duty on a leave day.
    const auto& kisininIzinleri = izinler[static_cast<std::size_t>(kisiNo)];
    if (!kisininIzinleri.empty())
        listeli("izinli", "izinliyken vardiyaya yazılmış", sec([&](const Gorev& g) {
                    return std::any_of(kisininIzinleri.begin(), kisininIzinleri.end(),
                                       [&](const Izin* i) { return i->kapsar(g.atama->g); });
                }));

    // Checked only when a leaving date is set; the day texts are compared as strings.
    if (p.ayrildi && p.ayrilis)
        listeli("ayrildi", "işten ayrıldı ama vardiyada",
                sec([&](const Gorev& g) { return g.atama->g > *p.ayrilis; }));

    if (p.baslangic) {
        const auto l = sec([&](const Gorev& g) { return g.atama->g < *p.baslangic; });
        if (!l.empty()) {
            const auto t = tarihCoz(*p.baslangic);
            const std::string tarih = t ? tarihGoster(*t, false) : *p.baslangic;
            bulgu(p, "baslamadi", "işe başlamadan vardiyaya yazılmış",
                  gunListesi(gunleri(l)) + ". İşe başlama tarihi: " + tarih + ".", l);
        }
    }

    if (p.geceCalisamaz)
        listeli("gece", "gece çalışamaz ama gece vardiyasında", sec([&](const Gorev& g) {
                    return vardiyalar[static_cast<std::size_t>(g.vardiya)].gece;
                }));

    // Rest between neighbouring tasks on different days.
    {
        std::vector<const Gorev*> bulunan;
        std::vector<std::string> satirlar;
        // Neighbours in start order on different days, where the later task belongs to this month.
        // Example: a night shift ending 06:00 and the next day's start at 14:00 leave 480 minutes,
        // below 660. The earlier task is listed when it is this month's and not already last in
        // the list.
        for (std::size_t i = 1; i < T.size(); ++i) {
            const Gorev& once = T[i - 1];
            const Gorev& simdiki = T[i];
            if (!simdiki.buAy || once.gun == simdiki.gun) continue;
            const long long dinlenme = simdiki.bas - once.bit;
            if (dinlenme >= dinlenmeSiniri) continue;
            if (once.buAy && (bulunan.empty() || bulunan.back() != &once)) bulunan.push_back(&once);
            bulunan.push_back(&simdiki);
            const Tarih a = gunTarihi(once.gun);
            const Tarih b = gunTarihi(simdiki.gun);
            satirlar.push_back(sayi(a.gun) + "→" + sayi(b.gun) + " " +
                               std::string(ayAdlari[static_cast<std::size_t>(b.ay - 1)]) + ": " +
                               dinlenmeYazisi(dinlenme));
        }
        if (!satirlar.empty()) {
            std::string a;
            // The text shows at most five pairs and then an ellipsis, while the title counts them
            // all.
            for (std::size_t i = 0; i < satirlar.size() && i < 5; ++i) {
                if (i) a += "; ";
                a += satirlar[i];
            }
            if (satirlar.size() > 5) a += "…";
            a += ". Vardiya değişiminde en az 11 saat dinlenme gerekir.";
            bulgu(p, "dinlenme", sayi(static_cast<long long>(satirlar.size())) + " kez 11 saatten az dinlenme",
                  std::move(a), bulunan);
        }
    }

    // Seven days in a row ending on a day of this month; the first run only.
    if (gunSayisi > 0) {
        // Worked days from 6 days before the month to its end.
        const int alt = ilkNo - 6;
        // calisti covers the six days before the month through its last day; tasks before that
        // range are ignored. Example: the last 3 days of the previous month and the first 4 of
        // this one give seri = 7 on the fourth day, and only that first run is reported.
        std::vector<char> calisti(static_cast<std::size_t>(gunSayisi + 6), 0);
        for (const auto& g : T)
            if (g.gun >= alt && g.gun < ilkNo + gunSayisi) calisti[static_cast<std::size_t>(g.gun - alt)] = 1;
        int seri = 0;
        for (int k = alt; k < ilkNo + gunSayisi; ++k) {
            seri = calisti[static_cast<std::size_t>(k - alt)] ? seri + 1 : 0;
            if (k < ilkNo || seri < 7) continue;
            const auto l = sec([&](const Gorev& g) { return g.gun >= k - 6 && g.gun <= k; });
            if (!l.empty())
                bulgu(p, "yediGun", "7 gün ara vermeden çalışıyor",
                      gunListesi(gunleri(l)) + ". Haftada en az bir gün (24 saat) tatil gerekir.", l);
            break;
        }
    }

    // Weekly totals over all tasks, weeks in ascending order.
    auto& haftalar = haftalar_;
    haftalar.clear();
    {
        // Sorting only happens when needed; stable_sort keeps start order within a day.
        auto& sirali = sirali_;
        sirali.clear();
        for (const auto& g : T) sirali.push_back(&g);
        // Tasks are in start order, which is day order unless a shift starts outside its day.
        auto gunuOnce = [](const Gorev* a, const Gorev* b) { return a->gun < b->gun; };
        if (!std::is_sorted(sirali.begin(), sirali.end(), gunuOnce))
            std::stable_sort(sirali.begin(), sirali.end(), gunuOnce);
        // In day order, week numbers come in ascending order, so each week gets exactly one Hafta
        // and a new week opens when the number changes.
        for (const Gorev* g : sirali) {
            const int h = g->hafta();
            if (haftalar.empty() || haftalar.back().no != h) haftalar.push_back(Hafta{h});
            Hafta& w = haftalar.back();
            const auto& v = vardiyalar[static_cast<std::size_t>(g->vardiya)];
            w.dakika += v.net;
            if (w.sonGun != g->gun) {
                ++w.gunSayisi;
                w.sonGun = g->gun;
            }
            (v.gece ? w.gece : w.diger) = true;
            if (g->buAy) w.buAy = true;
        }
    }
    // Picks this month's tasks whose week meets the condition, searching the week list linearly.
    auto haftadaki = [&](auto kosul) {
        return sec([&](const Gorev& g) {
            const int h = g.hafta();
            for (const auto& w : haftalar)
                if (w.no == h) return kosul(w);
            return false;
        });
    };

    // Weeks over 45 hours.
    {
        int uzun = 0;
        int enCok = 0;
        // Only weeks with a task of this month are counted, but a week's minutes include
        // previous-month tasks of the same week.
        for (const auto& w : haftalar)
            if (w.buAy && w.dakika > haftaSiniri) {
                ++uzun;
                enCok = std::max(enCok, w.dakika);
            }
        if (uzun > 0) {
            const auto l = haftadaki([](const Hafta& w) { return w.dakika > haftaSiniri; });
            bulgu(p, "haftalik", sayi(uzun) + " haftada 45 saati aşıyor",
                  "En çok " + saatSuresi(enCok) +
                      ". 45 saati aşan çalışma fazla çalışmadır (yılda en çok 270 saat).",
                  l);
        }
    }

    // Part-time limits.
    if (p.haftalikSaat || p.haftalikGun) {
        // The hour limit is compared in minutes (hours * 60); the day limit is exceeded only when
        // there are strictly more days than allowed.
        auto asti = [&](const Hafta& w) {
            if (p.haftalikSaat && *p.haftalikSaat * 60 < w.dakika) return true;
            return p.haftalikGun && *p.haftalikGun < w.gunSayisi;
        };
        int asan = 0;
        for (const auto& w : haftalar)
            if (w.buAy && asti(w)) ++asan;
        if (asan > 0) {
            std::string sinir;
            if (p.haftalikSaat) sinir = sayi(*p.haftalikSaat) + " saat";
            if (p.haftalikGun) {
                if (!sinir.empty()) sinir += " ve ";
                sinir += sayi(*p.haftalikGun) + " gün";
            }
            bulgu(p, "kismi", "kısmi süreli sınırını " + sayi(asan) + " haftada aşıyor",
                  "Haftada en çok " + sinir + " çalışır. Kısmi süreli çalışana fazla çalışma yaptırılamaz.",
                  haftadaki(asti));
        }
    }

    // Long night shifts without written consent, told once for everyone.
    if (istisnaVar && !p.geceOnayi) {
        // Only collected here; cizelgeDenetle later turns the whole list into one warning.
        auto l = sec([&](const Gorev& g) {
            const auto& v = vardiyalar[static_cast<std::size_t>(g.vardiya)];
            return v.gece && v.net > uzunGeceSiniri;
        });
        if (!l.empty()) onaysizlar.emplace_back(&p, std::move(l));
    }

    // Three weeks of night shifts only; the first such run.
    {
        // seri counts consecutive week numbers with night-only work; a gap or a mixed week resets
        // it. Example: weeks 10, 11 and 12 night-only report the tasks of weeks 10 to 12; if none
        // of them is this month's, bulgu adds nothing.
        int seri = 0;
        int onceki = INT_MIN;
        for (const auto& w : haftalar) {
            if (w.gece && !w.diger)
                seri = (seri > 0 && w.no == onceki + 1) ? seri + 1 : 1;
            else
                seri = 0;
            onceki = w.no;
            if (seri == 3) {
                const int son = w.no;
                bulgu(p, "geceDonemi", "3 haftadır yalnızca gece vardiyasında",
                      "Gece postasında en çok bir (ya da iki) hafta çalışılır; sonra gündüz postasına geçilmelidir.",
                      sec([&](const Gorev& g) { return g.hafta() >= son - 2 && g.hafta() <= son; }));
                break;
            }
        }
    }

    if (!p.bosGunler.bos())
        listeli("bosGun", "çalışamayacağı güne yazılmış",
                sec([&](const Gorev& g) { return p.bosGunler.icerir(haftaGunuGunden(g.gun)); }));

    if (!p.noktalar.empty())
        listeli("nokta", "çalışmadığı noktaya yazılmış",
                sec([&](const Gorev& g) { return !p.noktadaCalisir(g.atama->n); }));

    // Long shifts, counted per shift over everyone.
    for (const Gorev* g : B) {
        const auto& v = vardiyalar[static_cast<std::size_t>(g->vardiya)];
        // The same conditions decide the kind, gunluk or geceSure, when cizelgeDenetle writes the
        // warning.
        const bool uzun = v.net > uzunVardiyaSiniri || (!istisnaVar && v.gece && v.net > uzunGeceSiniri);
        if (!uzun) continue;
        int& yer = uzunYeri[static_cast<std::size_t>(g->vardiya)];
        if (yer < 0) {
            yer = static_cast<int>(uzunlar.size());
            uzunlar.push_back(UzunVardiya{g->vardiya, 0, {}});
        }
        auto& u = uzunlar[static_cast<std::size_t>(yer)];
        ++u.sayi;
        u.gunler.push_back(g->gun);
    }
}

}  // namespace

// ---- names and texts ----

bool Uyari::kutuVar(std::string_view kutu) const {
    return std::find(kutular.begin(), kutular.end(), kutu) != kutular.end();
}

// Unknown kinds give 0, so they are sorted before every ranked kind.
int uyariSirasi(std::string_view tur) {
    for (std::size_t i = 0; i < turlar.size(); ++i)
        if (turlar[i] == tur) return static_cast<int>(i) + 1;
    return 0;
}

bool kesinTur(std::string_view tur) {
    const int s = uyariSirasi(tur);
    return s >= 1 && s <= kesinTurSayisi;
}

// Drops duplicate and unparseable texts and lists at most six dates in text order. When those six
// share a month, the month is named once at the end. Example: eight days give six numbers plus
// "(ve 2 gün daha)".
std::string gunListesi(const std::vector<std::string>& gunler) {
    std::vector<std::string_view> metinler(gunler.begin(), gunler.end());
    std::sort(metinler.begin(), metinler.end());
    metinler.erase(std::unique(metinler.begin(), metinler.end()), metinler.end());
    std::vector<Tarih> tarihler;
    tarihler.reserve(metinler.size());
    for (auto m : metinler)
        if (auto t = tarihCoz(m)) tarihler.push_back(*t);
    if (tarihler.empty()) return {};

    const std::size_t n = std::min<std::size_t>(tarihler.size(), 6);
    const Tarih& ilk = tarihler.front();
    bool tekAy = true;
    for (std::size_t i = 0; i < n; ++i)
        if (tarihler[i].yil != ilk.yil || tarihler[i].ay != ilk.ay) tekAy = false;
    auto ayAdi = [](const Tarih& t) { return std::string(ayAdlari[static_cast<std::size_t>(t.ay - 1)]); };

    std::vector<std::string> parcalar;
    for (std::size_t i = 0; i < n; ++i)
        parcalar.push_back(tekAy ? std::to_string(tarihler[i].gun)
                                 : std::to_string(tarihler[i].gun) + " " + ayAdi(tarihler[i]));
    std::string s = veIleBirlestir(parcalar);
    if (tekAy) s += " " + ayAdi(ilk);
    if (tarihler.size() > 6) s += " (ve " + std::to_string(tarihler.size() - 6) + " gün daha)";
    return s;
}

namespace detail {

// At most five names, then a count of the rest.
std::string adListesi(const std::vector<std::string>& adlar) {
    std::vector<std::string> ilkler(adlar.begin(), adlar.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(adlar.size(), 5)));
    std::string s = veIleBirlestir(ilkler);
    if (adlar.size() > 5) s += " (ve " + std::to_string(adlar.size() - 5) + " kişi daha)";
    return s;
}

}  // namespace detail

// ---- the audit ----

std::vector<Uyari> cizelgeDenetle(const Isletme& is, std::string_view ay) {
    const auto bulunan = is.cizelgeler.find(ay);
    if (bulunan == is.cizelgeler.end()) return {};
    const Cizelge& buAy = bulunan->second;

    Denetci d(is);
    // When the month key does not parse, ilkNo and gunSayisi are 0, so no day of the month is
    // checked and the previous month is not read.
    const auto ilk = ayIlkGunNo(ay);
    d.ilkNo = ilk.value_or(0);
    d.gunSayisi = ilk ? ayGunSayisi(ay) : 0;
    d.istisnaVar = istisna(is.tur);

    const auto vardiyaDizini = dizin(is.vardiyalar);
    const auto noktaDizini = dizin(is.noktalar);
    const auto kisiDizini = dizin(is.personel);
    const std::size_t V = is.vardiyalar.size();
    const std::size_t N = is.noktalar.size();
    const std::size_t D = static_cast<std::size_t>(d.gunSayisi);

    d.vardiyalar.reserve(V);
    for (const auto& v : is.vardiyalar)
        d.vardiyalar.push_back(VardiyaBilgisi{v.baslangic, v.sure, v.netDakika(), v.geceVardiyasi()});
    d.uzunYeri.assign(V, -1);
    d.izinler.resize(is.personel.size());
    // Leaves of persons not in the personnel list are dropped.
    for (const auto& i : is.izinler) {
        const int k = bul(kisiDizini, i.personel);
        if (k >= 0) d.izinler[static_cast<std::size_t>(k)].push_back(&i);
    }

    // Tasks, previous month first, then grouped per person (index of the person's first
    // record) by a counting sort that keeps their order.
    std::vector<std::pair<int, Gorev>> tumu;
    SonBulunan vardiyaBul(vardiyaDizini), noktaBul(noktaDizini);
    SonGun gunBul;
    // Skips assignments without a shift (a blank shift field), with an unknown shift, an
    // unparseable day or an unknown person. Previous-month tasks are kept only from geriBakis days
    // before the month's first day.
    auto gorevEkle = [&](const Cizelge& c, bool bu) {
        for (const Atama& a : c.atamalar) {
            if (a.v.empty()) continue;
            const int v = vardiyaBul(a.v);
            if (v < 0) continue;
            const auto g = gunBul(a.g);
            if (!g) continue;
            if (!bu && *g < d.ilkNo - geriBakis) continue;
            const int k = bul(kisiDizini, a.p);
            if (k < 0) continue;
            const auto& vb = d.vardiyalar[static_cast<std::size_t>(v)];
            const long long bas = static_cast<long long>(*g) * gunDakikasi + vb.baslangic;
            tumu.emplace_back(k, Gorev{&a, v, *g, bas, bas + vb.sure, bu});
        }
    };
    if (ilk) {
        const auto onceki = is.cizelgeler.find(ayKaydir(ay, -1));
        if (onceki != is.cizelgeler.end()) {
            tumu.reserve(onceki->second.atamalar.size() / 2 + buAy.atamalar.size());
            gorevEkle(onceki->second, false);
        }
    }
    gorevEkle(buAy, true);
    // Counting sort by person: kisiBasi[k]..kisiBasi[k+1] is person k's range. Example: persons
    // with 2 and 3 tasks give {0, 2, 5}. Filling in tumu order keeps the previous month first and
    // the schedule order.
    std::vector<std::size_t> kisiBasi(is.personel.size() + 1, 0);
    for (const auto& [k, g] : tumu) ++kisiBasi[static_cast<std::size_t>(k) + 1];
    for (std::size_t i = 1; i < kisiBasi.size(); ++i) kisiBasi[i] += kisiBasi[i - 1];
    std::vector<Gorev> gorevler(tumu.size());
    {
        std::vector<std::size_t> yer(kisiBasi.begin(), kisiBasi.end() - 1);
        for (const auto& [k, g] : tumu) gorevler[yer[static_cast<std::size_t>(k)]++] = g;
    }
    auto basaGore = [](const Gorev& a, const Gorev& b) { return a.bas < b.bas; };
    auto kisininGorevleri = [&](std::size_t k) {
        return std::span<Gorev>(gorevler.data() + kisiBasi[k], kisiBasi[k + 1] - kisiBasi[k]);
    };
    for (std::size_t k = 0; k < is.personel.size(); ++k) {
        auto l = kisininGorevleri(k);
        // Each person's range is sorted by start only when needed; stable_sort keeps schedule
        // order on equal starts.
        if (!std::is_sorted(l.begin(), l.end(), basaGore)) std::stable_sort(l.begin(), l.end(), basaGore);
    }

    // People per day, post and shift; and, per post, this month's assignments.
    std::vector<int> sayilar(D * N * V, 0);
    // Flat index of a day, post and shift cell: (day * N + post) * V + shift.
    auto hucre = [&](std::size_t gun, std::size_t n, std::size_t v) { return (gun * N + n) * V + v; };
    std::vector<std::pair<std::size_t, const Atama*>> gecerliler;  // cell, assignment
    std::vector<std::vector<std::pair<const Atama*, int>>> noktadakiler(N);  // assignment, day number
    for (const Atama& a : buAy.atamalar) {
        if (a.v.empty()) continue;
        const int n = noktaBul(a.n);
        const int v = vardiyaBul(a.v);
        if (n < 0 || v < 0) continue;
        const auto g = gunBul(a.g);
        if (!g) continue;
        // Recorded before the range check, so the closed-day check also sees this schedule's
        // assignments dated outside the month.
        noktadakiler[static_cast<std::size_t>(n)].emplace_back(&a, *g);
        if (*g < d.ilkNo || *g >= d.ilkNo + d.gunSayisi) continue;
        const std::size_t h = hucre(static_cast<std::size_t>(*g - d.ilkNo), static_cast<std::size_t>(n),
                                    static_cast<std::size_t>(v));
        ++sayilar[h];
        gecerliler.emplace_back(h, &a);
    }
    // The assignments of each cell, in schedule order (a counting sort by cell).
    std::vector<std::size_t> hucreBasi(sayilar.size() + 1, 0);
    for (std::size_t h = 0; h < sayilar.size(); ++h) hucreBasi[h + 1] = hucreBasi[h] + static_cast<std::size_t>(sayilar[h]);
    std::vector<const Atama*> hucredekiler(gecerliler.size());
    {
        std::vector<std::size_t> yer(hucreBasi.begin(), hucreBasi.end() - 1);
        for (const auto& [h, a] : gecerliler) hucredekiler[yer[h]++] = a;
    }
    std::vector<std::string> gunMetinleri;
    for (std::size_t g = 0; g < D; ++g) gunMetinleri.push_back(gunYazisi(d.ilkNo + static_cast<int>(g)));

    std::vector<Uyari>& sonuc = d.sonuc;

    // Places left short.
    for (const auto& n : is.noktalar) {
        const auto ni = static_cast<std::size_t>(bul(noktaDizini, n.id));
        for (const auto& v : is.vardiyalar) {
            if (!n.vardiyaVar(v.id)) continue;
            const auto vi = static_cast<std::size_t>(bul(vardiyaDizini, v.id));
            std::vector<std::string> gunler;
            long long toplam = 0;
            for (std::size_t g = 0; g < D; ++g) {
                const int gerek = n.gerekenGunden(v.id, d.ilkNo + static_cast<int>(g));
                const int say = sayilar[hucre(g, ni, vi)];
                if (gerek > 0 && say < gerek) {
                    gunler.push_back(gunMetinleri[g]);
                    toplam += gerek - say;
                }
            }
            if (gunler.empty()) continue;
            Uyari u;
            u.tur = "eksik";
            u.kesin = true;
            u.baslik = n.ad + " · " + v.ad + ": " + sayi(static_cast<long long>(gunler.size())) + " günde kişi eksik";
            u.aciklama = gunListesi(gunler) + " (toplam " + sayi(toplam) +
                         " kişi). Personel ekleyin, izinleri ya da kişi sayısını gözden geçirin.";
            u.gunler = std::move(gunler);
            sonuc.push_back(std::move(u));
        }
    }

    // More people than needed on open days.
    for (const auto& n : is.noktalar) {
        const auto ni = static_cast<std::size_t>(bul(noktaDizini, n.id));
        for (const auto& v : is.vardiyalar) {
            const auto vi = static_cast<std::size_t>(bul(vardiyaDizini, v.id));
            Uyari u;
            long long toplam = 0;
            for (std::size_t g = 0; g < D; ++g) {
                const int no = d.ilkNo + static_cast<int>(g);
                const std::size_t h = hucre(g, ni, vi);
                const int fark = sayilar[h] - n.gerekenGunden(v.id, no);
                // Only days with people present, more than needed, and the post open count.
                if (sayilar[h] == 0 || fark <= 0 || !n.acikGunden(no)) continue;
                u.gunler.push_back(gunMetinleri[g]);
                toplam += fark;
                // Cells of different days never meet: only one day's people are compared.
                const std::size_t ilkKutu = u.kutular.size();
                for (std::size_t i = hucreBasi[h]; i < hucreBasi[h + 1]; ++i) {
                    std::string kutu = kutuYaz(hucredekiler[i]->p, hucredekiler[i]->g);
                    if (std::find(u.kutular.begin() + static_cast<std::ptrdiff_t>(ilkKutu), u.kutular.end(), kutu) ==
                        u.kutular.end())
                        u.kutular.push_back(std::move(kutu));
                }
            }
            if (u.gunler.empty()) continue;
            u.tur = "fazla";
            u.baslik = n.ad + " · " + v.ad + ": " + sayi(static_cast<long long>(u.gunler.size())) +
                       " günde gerekenden fazla kişi";
            u.aciklama = gunListesi(u.gunler) + " (toplam " + sayi(toplam) +
                         " kişi fazla). Kişi sayısı sonradan azaltıldıysa \"Sorunları düzelt\" fazla "
                         "görevleri kaldırır (elle yazılanlar kalır).";
            sonuc.push_back(std::move(u));
        }
    }

    // Duty on days a post is closed.
    for (const auto& n : is.noktalar) {
        const auto ni = static_cast<std::size_t>(bul(noktaDizini, n.id));
        Uyari u;
        Kutular k(u.kutular);
        std::size_t adet = 0;
        // Every assignment on a closed day counts toward adet, while the days are sorted and made
        // unique and the cells stay unique through Kutular.
        for (const auto& [a, g] : noktadakiler[ni]) {
            if (n.acikGunden(g)) continue;
            ++adet;
            u.gunler.push_back(a->g);
            k.ekle(a->p, a->g);
        }
        if (adet == 0) continue;
        std::sort(u.gunler.begin(), u.gunler.end());
        u.gunler.erase(std::unique(u.gunler.begin(), u.gunler.end()), u.gunler.end());
        u.tur = "kapali";
        u.kesin = true;
        u.baslik = n.ad + ": kapalı günde vardiya";
        u.aciklama = gunListesi(u.gunler) + " " + n.ad + " kapalı ama " + sayi(static_cast<long long>(adet)) +
                     " görev yazılmış. \"Sorunları düzelt\" bu görevleri kaldırır; nokta o gün açıksa "
                     "Noktalar bölümünde günleri gözden geçirin.";
        sonuc.push_back(std::move(u));
    }

    // Every person with duty this month.
    for (const auto& p : is.personel) {
        // People without tasks this month return at once inside kisiyiDenetle.
        const int k = bul(kisiDizini, p.id);
        d.kisiyiDenetle(p, k, kisininGorevleri(static_cast<std::size_t>(k)));
    }

    // Long night shifts without consent.
    if (!d.onaysizlar.empty()) {
        static constexpr std::string_view onayCumlesi =
            "7,5 saati aşan gece çalışması bu işletme türünde işçinin yazılı onayıyla yapılabilir. "
            "Onayı olanları Personel sayfasında işaretleyin.";
        Uyari u;
        u.tur = "onay";
        // A single person gets their name and id on the warning; several get a count and a short
        // name list. Either way all their cells are listed.
        if (d.onaysizlar.size() == 1) {
            const Personel& p = *d.onaysizlar.front().first;
            u.baslik = p.ad + ": uzun gece vardiyası için yazılı onayı işaretli değil";
            u.aciklama = std::string(onayCumlesi);
            u.personel = p.id;
        } else {
            std::vector<std::string> adlar;
            for (const auto& [p, l] : d.onaysizlar) adlar.push_back(p->ad);
            u.baslik = sayi(static_cast<long long>(d.onaysizlar.size())) +
                       " kişinin uzun gece vardiyası için yazılı onayı işaretli değil";
            u.aciklama = detail::adListesi(adlar) + ". " + std::string(onayCumlesi);
        }
        Kutular k(u.kutular);
        for (const auto& [p, l] : d.onaysizlar)
            for (const Gorev* g : l) k.ekle(p->id, g->atama->g);
        sonuc.push_back(std::move(u));
    }

    // Shifts longer than the law allows.
    for (const auto& uz : d.uzunlar) {
        const Vardiya& v = is.vardiyalar[static_cast<std::size_t>(uz.vardiya)];
        const auto& vb = d.vardiyalar[static_cast<std::size_t>(uz.vardiya)];
        const bool gunluk = vb.net > uzunVardiyaSiniri;
        const bool geceKanunu = !d.istisnaVar && vb.gece && vb.net > uzunGeceSiniri;
        std::string nedenler;
        if (gunluk) nedenler = "günlük 11 saati";
        if (geceKanunu) nedenler += std::string(nedenler.empty() ? "" : " ve ") + "gece 7,5 saati";
        Uyari u;
        u.tur = gunluk ? "gunluk" : "geceSure";
        u.baslik = v.ad + " vardiyası " + nedenler + " aşıyor";
        u.aciklama = v.saatYazisi() + ", " + saatSuresi(vb.net) + " çalışma · bu ay " + sayi(uz.sayi) + " kez.";
        if (geceKanunu) u.aciklama += " Bu işletme türünde kanun 7,5 saati aşan gece çalışmasına izin vermez.";
        std::vector<int> gunler = uz.gunler;
        std::sort(gunler.begin(), gunler.end());
        gunler.erase(std::unique(gunler.begin(), gunler.end()), gunler.end());
        for (int g : gunler) u.gunler.push_back(gunYazisi(g));
        sonuc.push_back(std::move(u));
    }

    // By rank, which puts the hard kinds first; the order found within a kind (a bucket
    // per rank).
    std::array<std::vector<Uyari*>, turlar.size() + 1> kovalar;
    for (auto& u : sonuc) kovalar[static_cast<std::size_t>(uyariSirasi(u.tur))].push_back(&u);
    std::vector<Uyari> sirali;
    sirali.reserve(sonuc.size());
    // Moving the warnings out of sonuc is fine because sonuc is replaced right after.
    for (auto& kova : kovalar)
        for (Uyari* u : kova) sirali.push_back(std::move(*u));
    d.sonuc = std::move(sirali);
    return std::move(d.sonuc);
}

// ---- one assignment ----

std::vector<std::string> detail::atamaSorunlariPencereyle(const Personel& p, const Vardiya& v,
                                                          std::string_view gun, int no,
                                                          std::string_view noktaId, const Izin* izin,
                                                          const GorevPenceresi& gunler, bool yediGun) {
    std::vector<std::string> s;
    if (p.ayrildi && (!p.ayrilis || gun > *p.ayrilis)) s.emplace_back("işten ayrıldı");
    if (p.baslamadan(gun)) s.emplace_back("henüz işe başlamadı");
    if (izin) s.emplace_back(izin->tur == IzinTuru::rapor ? "raporlu" : "izinli");
    if (p.geceCalisamaz && v.geceVardiyasi()) s.emplace_back("gece çalışamaz");
    if (!p.noktadaCalisir(noktaId)) s.emplace_back("bu noktada çalışmıyor");
    if (p.bosGunler.icerir(haftaGunuGunden(no))) s.emplace_back("çalışamayacağı gün");

    constexpr int yaricap = sorunYaricapi;
    auto gunde = [&](int fark) -> const std::vector<const Vardiya*>& {
        // Index 0 is yaricap days before the day, and yaricap is the day itself.
        return gunler[static_cast<std::size_t>(fark + yaricap)];
    };

    // Rest to the nearest shift of the two days before and after.
    const long long bas = static_cast<long long>(no) * gunDakikasi + v.baslangic;
    const long long bit = bas + v.sure;
    std::optional<long long> enAz;
    // The nearest rest over two days either side: before the day it is measured from that shift's
    // end to this start, after it from this end to that shift's start. Example: yesterday's start
    // 960 with length 600 ends 120 minutes into today, so a 480 start leaves 360.
    for (int fark : {-2, -1, 1, 2}) {
        for (const Vardiya* x : gunde(fark)) {
            const long long xBas = static_cast<long long>(no + fark) * gunDakikasi + x->baslangic;
            const long long aralik = fark < 0 ? bas - (xBas + x->sure) : xBas - bit;
            if (!enAz || aralik < *enAz) enAz = aralik;
        }
    }
    if (enAz && *enAz < dinlenmeSiniri)
        s.push_back("11 saat dinlenme yok (" +
                    (*enAz <= 0 ? std::string("hiç") : saatSuresi(static_cast<int>(*enAz))) + ")");

    // Counts consecutive days with a shift before and after, up to yaricap each way. Example: 3
    // before, today and 4 after make 8, which is reported.
    if (yediGun) {
        int once = 0;
        while (once < yaricap && !gunde(-(once + 1)).empty()) ++once;
        int sonra = 0;
        while (sonra < yaricap && !gunde(sonra + 1).empty()) ++sonra;
        const int toplam = once + 1 + sonra;
        if (toplam > 6)
            s.push_back(std::to_string(toplam) + " gün ara vermeden çalışmış olur (haftada bir gün tatil)");
    }
    return s;
}

std::vector<std::string> atamaSorunlari(const Isletme& is, std::string_view gun,
                                        std::string_view noktaId, std::string_view personId,
                                        std::string_view vardiyaId, bool yediGun) {
    const Personel* p = is.kisi(personId);
    const Vardiya* v = is.vardiya(vardiyaId);
    const auto no = gunNoCoz(gun);
    // Unknown person, unknown shift or an unparseable day give an empty list.
    if (!p || !v || !no) return {};

    // The person's shifts from 7 days before to 7 days after, day by day; each day counts
    // from the schedule of its own month.
    constexpr int yaricap = detail::sorunYaricapi;
    detail::GorevPenceresi gunler;
    const std::string ilkAy = ayAnahtari(gunTarihi(*no - yaricap));
    const std::string sonAy = ayAnahtari(gunTarihi(*no + yaricap));
    // Scans schedules in key order from the window's first month to its last. An assignment counts
    // only when its day text starts with that schedule's month key, so each day is read from its
    // own month, and the target day itself is left out.
    for (auto c = is.cizelgeler.lower_bound(ilkAy); c != is.cizelgeler.end() && c->first <= sonAy; ++c) {
        for (const Atama& a : c->second.atamalar) {
            if (a.p != p->id || a.v.empty() || std::string_view(a.g).substr(0, 7) != c->first) continue;
            const auto g = gunNoCoz(a.g);
            if (!g || *g == *no || *g < *no - yaricap || *g > *no + yaricap) continue;
            if (const Vardiya* x = is.vardiya(a.v))
                gunler[static_cast<std::size_t>(*g - *no + yaricap)].push_back(x);
        }
    }
    return detail::atamaSorunlariPencereyle(*p, *v, gun, *no, noktaId, is.izinli(p->id, gun), gunler, yediGun);
}
