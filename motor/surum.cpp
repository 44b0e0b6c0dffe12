/*
 * Works with saved versions of a month's schedule: it makes time-based ids, reads and writes
 * versions as JSON, compares assignment lists cell by cell, checks a version against the current
 * workplace and picks old versions to discard. kutular turns each assignment into a text part
 * sorted by person, day and text. kutulariGez walks two such lists side by side and calls back
 * once per (person, day) cell with each side's range. Parts point into the assignment vectors, so
 * those vectors must outlive the comparison.
 */
#include "motor/surum.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "motor/cizelge.h"
#include "motor/denetim.h"
#include "motor/deneme_kopyasi.h"
#include "motor/dosya.h"

namespace {

// One assignment's part of its cell's contents: "postId/shiftId", "-" for a blank mark.
struct Parca {
    const Atama* a;
    std::string metin;
};

// The cells of a list in (person, day) order; within a cell the parts are sorted, so a
// cell's contents text is its parts joined with ",".
std::vector<Parca> kutular(const std::vector<Atama>& atamalar) {
    std::vector<Parca> l;
    l.reserve(atamalar.size());
    for (const auto& a : atamalar) l.push_back({&a, a.v.empty() ? std::string("-") : a.n + "/" + a.v});
    // Using the text as the last sort key makes a cell's contents independent of assignment order.
    std::sort(l.begin(), l.end(), [](const Parca& x, const Parca& y) {
        return std::tie(x.a->p, x.a->g, x.metin) < std::tie(y.a->p, y.a->g, y.metin);
    });
    return l;
}

using Aralik = std::pair<std::size_t, std::size_t>;  // [first, last) of one cell's parts

std::string icerik(const std::vector<Parca>& l, Aralik r) {
    std::string m;
    for (std::size_t i = r.first; i < r.second; ++i) {
        if (i > r.first) m += ',';
        m += l[i].metin;
    }
    return m;
}

bool ayniIcerik(const std::vector<Parca>& l, Aralik r, const std::vector<Parca>& k, Aralik q) {
    if (r.second - r.first != q.second - q.first) return false;
    for (std::size_t i = 0; i < r.second - r.first; ++i)
        if (l[r.first + i].metin != k[q.first + i].metin) return false;
    return true;
}

// Walks the cells of both sides in (person, day) order; f(person, day, eski, yeni) gets an
// empty range for a side that lacks the cell.
template <class F>
void kutulariGez(const std::vector<Parca>& e, const std::vector<Parca>& y, F f) {
    // Finds the end of the run of parts that share i's person and day; it depends on the sort from
    // kutular.
    auto son = [](const std::vector<Parca>& l, std::size_t i) {
        std::size_t j = i + 1;
        while (j < l.size() && l[j].a->p == l[i].a->p && l[j].a->g == l[i].a->g) ++j;
        return j;
    };
    std::size_t i = 0, j = 0;
    while (i < e.size() || j < y.size()) {
        int kar;
        if (i == e.size())
            kar = 1;
        else if (j == y.size())
            kar = -1;
        else {
            const auto a = std::tie(e[i].a->p, e[i].a->g), b = std::tie(y[j].a->p, y[j].a->g);
            // kar is -1 when only the old side has the next cell, 1 when only the new side has it,
            // and 0 when both do. A side that lacks the cell gets an empty range at its position
            // and does not advance.
            kar = a < b ? -1 : b < a ? 1 : 0;
        }
        const Aralik r = kar <= 0 ? Aralik{i, son(e, i)} : Aralik{i, i};
        const Aralik q = kar >= 0 ? Aralik{j, son(y, j)} : Aralik{j, j};
        const Atama& k = kar <= 0 ? *e[i].a : *y[j].a;
        f(k.p, k.g, r, q);
        i = r.second;
        j = q.second;
    }
}

std::string ikiHane(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

}  // namespace

int CizelgeSurumu::gorevSayisi() const {
    return static_cast<int>(std::count_if(cizelge.atamalar.begin(), cizelge.atamalar.end(),
                                          [](const Atama& a) { return !a.v.empty(); }));
}

int CizelgeSurumu::elleSayisi() const {
    return static_cast<int>(std::count_if(cizelge.atamalar.begin(), cizelge.atamalar.end(),
                                          [](const Atama& a) { return !a.v.empty() && a.e; }));
}

// Makes a fixed-width id: four-digit year, two-digit month and day, a dash, then hours, minutes
// and seconds. For example, 3725 seconds into the day gives "010205". Fixed width makes string
// order follow time order, which dusecekSurumler relies on.
std::string CizelgeSurumu::kimlikYap(TarihSaat zaman) {
    const Tarih t = tarihKismi(zaman);
    const auto saniye = static_cast<int>(gunIciMikro(zaman) / 1000000);
    char yil[16];
    std::snprintf(yil, sizeof yil, "%04d", t.yil);
    return std::string(yil) + ikiHane(t.ay) + ikiHane(t.gun) + "-" + ikiHane(saniye / 3600) +
           ikiHane(saniye / 60 % 60) + ikiHane(saniye % 60);
}

Json CizelgeSurumu::toJson() const {
    Json j = Json::object();
    nesneyeEkle(j, "id", id);
    nesneyeEkle(j, "ad", ad);
    nesneyeEkle(j, "zaman", tarihSaatYaz(zaman));
    // otomatik is written only when true, and fromJson reads it as false when it is absent.
    if (otomatik) nesneyeEkle(j, "otomatik", true);
    nesneyeEkle(j, "cizelge", ::toJson(cizelge));
    return j;
}

// Null fields count as missing. Only id and cizelge are required, and a non-boolean otomatik reads
// as false.
CizelgeSurumu CizelgeSurumu::fromJson(const Json& j) {
    if (!j.is_object()) throw TurHatasi("sürüm bir nesne değil");
    auto deger = [&](const char* k) -> const Json* {
        const auto it = j.find(k);
        return it == j.end() || it->is_null() ? nullptr : &*it;
    };
    CizelgeSurumu s;
    const Json* id = deger("id");
    if (!id || !id->is_string()) throw TurHatasi("sürümün \"id\" alanı yok");
    s.id = id->get<std::string>();
    if (const Json* ad = deger("ad")) {
        if (!ad->is_string()) throw TurHatasi("sürümün \"ad\" alanı metin değil");
        s.ad = ad->get<std::string>();
    }
    // Versions from before the time was kept, or with a damaged one, sort as very old.
    s.zaman = tarihSaatYap(Tarih{2000, 1, 1});
    if (const Json* z = deger("zaman"); z && z->is_string())
        if (const auto t = tarihSaatCoz(z->get_ref<const std::string&>())) s.zaman = *t;
    if (const Json* o = deger("otomatik")) s.otomatik = o->is_boolean() && o->get<bool>();
    const Json* c = deger("cizelge");
    if (!c || !c->is_object()) throw TurHatasi("sürümün \"cizelge\" alanı yok");
    s.cizelge = ::fromJson<Cizelge>(*c);
    return s;
}

// Gives the differing cells in person and day order, with each side's joined text. A missing cell
// gives an empty text, so adding one task to an empty cell yields "" against "post/shift".
std::vector<KutuDegisikligi> kutuDegisiklikleri(const std::vector<Atama>& eski,
                                                const std::vector<Atama>& yeni) {
    const auto e = kutular(eski), y = kutular(yeni);
    // A lone blank mark says no more than an empty cell.
    auto yan = [](const std::vector<Parca>& l, Aralik r) {
        return r.second - r.first == 1 && l[r.first].metin == "-" ? Aralik{r.first, r.first} : r;
    };
    std::vector<KutuDegisikligi> sonuc;
    kutulariGez(e, y, [&](const std::string& p, const std::string& g, Aralik r, Aralik q) {
        r = yan(e, r);
        q = yan(y, q);
        if (!ayniIcerik(e, r, y, q)) sonuc.push_back({p, g, icerik(e, r), icerik(y, q)});
    });
    return sonuc;
}

int kutuFarki(const std::vector<Atama>& eski, const std::vector<Atama>& yeni) {
    const auto e = kutular(eski), y = kutular(yeni);
    int n = 0;
    kutulariGez(e, y, [&](const std::string&, const std::string&, Aralik r, Aralik q) {
        // A missing cell differs from every cell, even one with an empty text.
        if (r.first == r.second || q.first == q.second || !ayniIcerik(e, r, y, q)) ++n;
    });
    return n;
}

// Compares the lists as multisets over all five fields: order is ignored and duplicates count.
bool ayniHal(const std::vector<Atama>& a, const std::vector<Atama>& b) {
    if (a.size() != b.size()) return false;
    auto metinler = [](const std::vector<Atama>& l) {
        std::vector<std::string> m;
        m.reserve(l.size());
        for (const auto& x : l)
            m.push_back(x.p + "|" + x.g + "|" + x.n + "|" + x.v + "|" + (x.e ? "true" : "false"));
        std::sort(m.begin(), m.end());
        return m;
    };
    return metinler(a) == metinler(b);
}

// The person must exist; a task also needs its post and shift, while a blank mark needs only the
// person. The second value counts the assignments left out.
std::pair<std::vector<Atama>, int> surumGorevleri(const Isletme& isletme, const Cizelge& cizelge) {
    std::pair<std::vector<Atama>, int> sonuc{{}, 0};
    for (const auto& a : cizelge.atamalar) {
        const bool uyar = isletme.kisi(a.p) &&
                          (a.v.empty() || (isletme.nokta(a.n) && isletme.vardiya(a.v)));
        if (uyar)
            sonuc.first.push_back(a);
        else
            ++sonuc.second;
    }
    return sonuc;
}

// The audit runs on a trial copy whose month gets the version's distribution and its surviving
// assignments. kesin findings are counted first and the rest second.
std::pair<int, int> surumUyarilari(const Isletme& isletme, const CizelgeSurumu& surum) {
    const std::string& ay = surum.cizelge.ay;
    // The audit reads the month and the one before it.
    Isletme deneme = detail::denemeKopyasi(isletme, {ayKaydir(ay, -1), ayKaydir(ay, 1)});
    Cizelge c;
    c.ay = ay;
    c.dagitim = surum.cizelge.dagitim;
    c.atamalar = surumGorevleri(isletme, surum.cizelge).first;
    deneme.cizelgeler.insert_or_assign(ay, std::move(c));
    std::pair<int, int> sonuc{0, 0};
    for (const auto& u : cizelgeDenetle(deneme, ay)) ++(u.kesin ? sonuc.first : sonuc.second);
    return sonuc;
}

std::vector<CizelgeSurumu> dusecekSurumler(const std::vector<CizelgeSurumu>& surumler,
                                           std::string_view yeniId,
                                           const std::set<std::string, std::less<>>& koru) {
    std::vector<CizelgeSurumu> sonuc;
    for (const bool otomatik : {false, true}) {
        std::vector<const CizelgeSurumu*> grup;
        for (const auto& s : surumler)
            if (s.otomatik == otomatik) grup.push_back(&s);
        // Oldest first by id, drops the first version that is neither new nor protected until the
        // group fits, or stops if only kept ones remain. Example: limit 3 and five versions with
        // the oldest protected drops the second and third oldest.
        std::stable_sort(grup.begin(), grup.end(),
                         [](const auto* a, const auto* b) { return a->id < b->id; });
        const std::size_t sinir = otomatik ? enCokOtomatikSurum : enCokAdliSurum;
        while (grup.size() > sinir) {
            const auto it = std::find_if(grup.begin(), grup.end(), [&](const auto* s) {
                return s->id != yeniId && !koru.contains(s->id);
            });
            if (it == grup.end()) break;
            sonuc.push_back(**it);
            grup.erase(it);
        }
    }
    return sonuc;
}
