/*
 * Finds duties that no longer fit the workplace and removes them, optionally letting the gap
 * refill fill the freed days. neden runs the checks in a fixed order and returns the first failing
 * reason; its part-time check reads a GorevIndeksi of the week's duties, either built for that
 * call or shared across a whole scan. uymayanGorevler scans one person across all months,
 * gorevleriKaldirVeDoldur removes given assignments by value, and ayiDuzelt marks rule breaks and
 * surplus in one month before deleting them in a single pass with isaretlileriSil.
 */
#include "motor/uydur.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "motor/bosluk_doldur.h"
#include "motor/cizelge.h"
#include "motor/metin.h"

namespace {

// Duties (assignments with an existing shift on a real date, taken from the schedule of
// their own month) per person and day number, in list order.
class GorevIndeksi {
public:
    // From the schedules of the given months; only the one person's when kisi is given.
    GorevIndeksi(const Isletme& isletme, const std::vector<std::string>& aylar,
                 std::string_view kisi = {}) {
        // A month listed twice is indexed once, so its duties are not counted twice.
        std::set<std::string> gorulen;
        for (const auto& ay : aylar) {
            if (!gorulen.insert(ay).second) continue;
            const auto it = isletme.cizelgeler.find(ay);
            if (it == isletme.cizelgeler.end()) continue;
            for (const auto& a : it->second.atamalar) {
                // An assignment counts only in the schedule of the month its day text starts with;
                // blank marks and duties of a deleted shift are skipped.
                if (a.v.empty() || (!kisi.empty() && a.p != kisi) || !a.g.starts_with(ay) ||
                    !isletme.vardiya(a.v))
                    continue;
                // The index holds pointers into the schedules, so it stays valid only while those
                // lists are not changed.
                if (const auto no = gunNoCoz(a.g)) gunler_[a.p][*no].push_back(&a);
            }
        }
    }

    const std::vector<const Atama*>& gun(std::string_view kisi, int no) const {
        // A function-local empty list is returned for an unknown person or day, so callers always
        // get a reference.
        static const std::vector<const Atama*> bos;
        const auto k = gunler_.find(kisi);
        if (k == gunler_.end()) return bos;
        const auto g = k->second.find(no);
        return g == k->second.end() ? bos : g->second;
    }

private:
    std::map<std::string, std::unordered_map<int, std::vector<const Atama*>>, std::less<>> gunler_;
};

// The months whose schedules may hold the days of the week of day number d.
std::vector<std::string> haftaninAylari(int d) {
    // bas is the week's first day number; the first and last days give the week's months, the same
    // month twice when the week lies inside one.
    const int bas = haftaNoGunden(d) * 7;
    return {ayAnahtari(gunTarihi(bas)), ayAnahtari(gunTarihi(bas + 6))};
}

// Does this duty break the person's part-time limit? The week's duties are accepted in
// order, hand-set ones first and then by day, until the limit is reached; what comes after
// exceeds. `kimlik` is the very record in the schedule when the caller has it.
bool kismiAsiyor(const Isletme& isletme, const Personel& p, const Atama& gorev, int d,
                 const Atama* kimlik, const GorevIndeksi& indeks) {
    // Without a weekly hours or days limit nothing can be exceeded.
    if (!p.haftalikSaat && !p.haftalikGun) return false;
    const int bas = haftaNoGunden(d) * 7;
    std::vector<const Atama*> hafta;
    for (int no = bas; no < bas + 7; ++no)
        for (const Atama* a : indeks.gun(p.id, no)) hafta.push_back(a);
    // Hand-set duties come first (false sorts before true), then by day text; the sort is stable,
    // so equal keys keep list order.
    auto once = [](const Atama* x, const Atama* y) {
        return std::tuple(!x->e, std::string_view(x->g)) < std::tuple(!y->e, std::string_view(y->g));
    };
    std::stable_sort(hafta.begin(), hafta.end(), once);

    // The duty is found by address first, then by equal contents, taking the first equal one.
    auto bul = std::find(hafta.begin(), hafta.end(), kimlik);
    if (bul == hafta.end())
        bul = std::find_if(hafta.begin(), hafta.end(), [&](const Atama* a) { return *a == gorev; });
    // A duty not written in the schedules is judged as if it were added to it.
    if (bul == hafta.end())
        bul = hafta.insert(std::upper_bound(hafta.begin(), hafta.end(), &gorev, once), &gorev);

    std::set<std::string_view> gunler;
    int dakika = 0;
    // There is no end test: bul points into hafta, so the loop returns on reaching it.
    for (auto it = hafta.begin();; ++it) {
        const Atama& a = **it;
        // The index admits only duties with an existing shift, and neden checks the judged duty's
        // shift before calling.
        const int net = isletme.vardiya(a.v)->netDakika();
        // Example with a 3-day limit: duties on three different days are accepted, a duty on a
        // fourth day exceeds, and a second duty on an accepted day adds no day. Hours: a 20-hour
        // limit is 1200 minutes; with 1140 accepted and a 120-minute shift, 1200 < 1260, so it
        // exceeds.
        const bool asar = (p.haftalikGun && !gunler.contains(a.g) &&
                           static_cast<int>(gunler.size()) >= *p.haftalikGun) ||
                          (p.haftalikSaat && *p.haftalikSaat * 60 < dakika + net);
        if (it == bul) return asar;
        // An exceeding duty adds neither its day nor its minutes, so later duties are judged only
        // against accepted ones.
        if (!asar) {
            gunler.insert(a.g);
            dakika += net;
        }
    }
}

std::optional<std::string> neden(const Isletme& isletme, const Atama& a, const Atama* kimlik,
                                 const GorevIndeksi* indeks) {
    const Personel* p = isletme.kisi(a.p);
    const Vardiya* v = isletme.vardiya(a.v);
    const auto d = gunNoCoz(a.g);
    // A person, shift or day that cannot be resolved gives no reason, so such duties are never
    // reported as unfit.
    if (!p || !v || !d) return std::nullopt;
    const Tarih t = gunTarihi(*d);
    // The checks run in this order and the first failure is the reason; e.g. a leave on a day the
    // post is closed reports the leave.
    if (p->ayrildiktanSonra(a.g)) return "işten ayrıldı";
    if (p->baslamadan(a.g)) return "henüz işe başlamadı";
    if (const Izin* i = isletme.izinli(p->id, a.g)) return unicodeKucukHarf(etiket(i->tur));
    if (p->geceCalisamaz && v->geceVardiyasi()) return "gece çalışamaz";
    if (!p->noktadaCalisir(a.n)) return "bu noktada çalışmıyor";
    if (p->bosGunler.icerir(haftaGunu(t))) return "o gün çalışamıyor";
    if (const Nokta* n = isletme.nokta(a.n); n && !n->acik(t)) return n->ad + " o gün kapalı";
    if (p->haftalikSaat || p->haftalikGun) {
        // Without a shared index one is built for the person's week alone, from that week's one or
        // two months.
        const bool asar = indeks ? kismiAsiyor(isletme, *p, a, *d, kimlik, *indeks)
                                 : kismiAsiyor(isletme, *p, a, *d, kimlik,
                                               GorevIndeksi(isletme, haftaninAylari(*d), p->id));
        if (asar) return "kısmi süreli haftalık sınırı aşılıyor";
    }
    return std::nullopt;
}

// Reasons that may stand behind a duty the user wrote knowingly.
bool elleKalabilir(std::string_view neden) {
    // Compared as exact texts, so these must stay identical to the strings neden returns.
    return neden == "bu noktada çalışmıyor" || neden == "o gün çalışamıyor" ||
           neden == "kısmi süreli haftalık sınırı aşılıyor";
}

using GunKumesi_ = std::set<std::string, std::less<>>;

// Removes the marked assignments of one month; gives how many and notes their days.
int isaretlileriSil(Cizelge& c, const std::vector<bool>& isaret, GunKumesi_& gunler) {
    int n = 0;
    // isaret must be as long as the list; kept entries are moved over in their order.
    std::vector<Atama> kalan;
    kalan.reserve(c.atamalar.size());
    for (std::size_t i = 0; i < c.atamalar.size(); ++i) {
        if (isaret[i]) {
            ++n;
            gunler.insert(c.atamalar[i].g);
        } else {
            kalan.push_back(std::move(c.atamalar[i]));
        }
    }
    c.atamalar = std::move(kalan);
    return n;
}

}  // namespace

std::optional<std::string> uymamaNedeni(const Isletme& isletme, const Atama& atama) {
    // Passes the argument's own address, so a reference into the schedules is identified exactly;
    // with no shared index, one is built for this call.
    return neden(isletme, atama, &atama, nullptr);
}

std::vector<Atama> uymayanGorevler(const Isletme& isletme, std::string_view baslangic,
                                   std::string_view personId,
                                   const std::optional<std::string>& son) {
    std::vector<std::string> aylar;
    // Every month is indexed for the person, so weeks crossing a month end see both months'
    // duties.
    for (const auto& [ay, c] : isletme.cizelgeler) aylar.push_back(ay);
    const GorevIndeksi indeks(isletme, aylar, personId);
    std::vector<Atama> sonuc;
    for (const auto& [ay, c] : isletme.cizelgeler)
        for (const auto& a : c.atamalar) {
            // Bounds compare day texts as strings, both ends included.
            if (a.p != personId || a.v.empty() || a.g < baslangic || (son && a.g > *son))
                continue;
            if (neden(isletme, a, &a, &indeks)) sonuc.push_back(a);
        }
    // The stable sort by day keeps schedule order among one day's duties.
    std::stable_sort(sonuc.begin(), sonuc.end(),
                     [](const Atama& x, const Atama& y) { return x.g < y.g; });
    return sonuc;
}

UydurSonucu gorevleriKaldirVeDoldur(Isletme& isletme, const std::vector<Atama>& gorevler,
                                    bool doldur) {
    // The order covers every field including the hand flag, so only exactly equal assignments
    // match.
    auto anahtar = [](const Atama& a) { return std::tie(a.g, a.n, a.v, a.p, a.e); };
    auto kucuk = [&](const Atama& x, const Atama& y) { return anahtar(x) < anahtar(y); };
    std::map<Atama, int, decltype(kucuk)> istenen(kucuk);
    // Copies are counted: listing one assignment twice removes two equal entries.
    for (const auto& a : gorevler) ++istenen[a];

    UydurSonucu sonuc;
    std::vector<std::pair<std::string, GunKumesi_>> aylar;
    for (auto& [ay, c] : isletme.cizelgeler) {
        // Months stop being visited once every requested copy has been found.
        if (istenen.empty()) break;
        std::vector<bool> isaret(c.atamalar.size(), false);
        bool var = false;
        for (std::size_t i = 0; i < c.atamalar.size(); ++i) {
            const auto it = istenen.find(c.atamalar[i]);
            if (it == istenen.end()) continue;
            isaret[i] = var = true;
            // Each match uses up one copy, and the entry is erased when its count reaches zero.
            if (--it->second == 0) istenen.erase(it);
        }
        if (!var) continue;
        GunKumesi_ gunler;
        sonuc.kaldirilan += isaretlileriSil(c, isaret, gunler);
        aylar.emplace_back(ay, std::move(gunler));
    }
    // The refill runs after all removals, month by month, only on days that lost an assignment.
    if (doldur)
        for (auto& [ay, gunler] : aylar)
            sonuc.doldurulan += detail::bosluklariDoldur(isletme, ay, std::move(gunler), 3);
    return sonuc;
}

UydurSonucu ayiDuzelt(Isletme& isletme, std::string_view ay, std::string_view baslangic,
                      bool doldur) {
    UydurSonucu sonuc;
    const auto it = isletme.cizelgeler.find(ay);
    if (it == isletme.cizelgeler.end()) return sonuc;
    const std::string ayKey = it->first;
    const std::string ilkGun = ayKey + "-01";
    // The start never lies before the month's first day; an earlier text gives the first day.
    const std::string bas = baslangic <= std::string_view(ilkGun) ? ilkGun : std::string(baslangic);
    Cizelge& c = it->second;
    auto& liste = c.atamalar;

    // Duties that break a rule. Every reason is judged on the month as it stands.
    std::vector<bool> isaret(liste.size(), false);
    {
        // The neighbouring months are indexed too, so a week at the month's edge counts duties
        // across the boundary.
        const GorevIndeksi indeks(isletme, {ayKaydir(ayKey, -1), ayKey, ayKaydir(ayKey, 1)});
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const Atama& a = liste[i];
            if (a.v.empty() || a.g < bas) continue;
            const auto n = neden(isletme, a, &a, &indeks);
            // A hand-set duty survives only the reasons elleKalabilir allows.
            if (n && !(a.e && elleKalabilir(*n))) isaret[i] = true;
        }
    }

    // Surplus over a post's need: the last-listed duties not set by hand go first.
    std::map<std::tuple<std::string_view, std::string_view, std::string_view>, std::vector<std::size_t>>
        gruplar;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Atama& a = liste[i];
        // Duties already marked do not count toward a post's staffing, so surplus is measured on
        // what remains.
        if (isaret[i] || a.v.empty() || a.g < bas) continue;
        gruplar[{a.g, a.n, a.v}].push_back(i);
    }
    for (const auto& [k, sira] : gruplar) {
        const auto& [g, n, v] = k;
        const Nokta* nokta = isletme.nokta(n);
        const auto t = tarihCoz(g);
        if (!nokta || !t || !nokta->acik(*t)) continue;
        // Example: need 2 and four duties listed, the third hand-set: fazla is 2, and walking from
        // the end marks the fourth, skips the third and marks the second. When too few are not
        // hand-set, the surplus stays.
        int fazla = static_cast<int>(sira.size()) - nokta->gereken(v, *t);
        for (auto r = sira.rbegin(); r != sira.rend() && fazla > 0; ++r)
            if (!liste[*r].e) {
                isaret[*r] = true;
                --fazla;
            }
    }
    // The keys are string_views into liste, so they are dropped before isaretlileriSil moves the
    // entries.
    gruplar.clear();

    GunKumesi_ silinenGunler;
    sonuc.kaldirilan = isaretlileriSil(c, isaret, silinenGunler);

    if (doldur) {
        GunKumesi_ gunler;
        for (const Tarih& t : ayGunleri(ayKey))
            if (std::string g = tarihYaz(t); g >= bas) gunler.insert(std::move(g));
        if (!gunler.empty())
            sonuc.doldurulan = detail::bosluklariDoldur(isletme, ayKey, std::move(gunler), 5);
    }
    return sonuc;
}
