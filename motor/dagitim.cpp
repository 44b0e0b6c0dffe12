// The month distribution driver: prepare once, run the tries, keep the cheapest, and put
// the result in its final order.
#include "motor/dagitim.h"

#include <algorithm>

#include "motor/cizelge.h"
#include "motor/dagitim_hazirlik.h"
#include "motor/dagitim_hizli.h"
#include "motor/dagitim_iyilestirme.h"
#include "motor/tatiller.h"

using namespace dagitim_detay;

namespace {

// The month's order: day text, then post, shift and person position; unknown post or shift
// -1, unknown person 0.
auto bul = [](const auto& harita, const std::string& id, int yoksa) {
    const auto it = harita.find(id);
    return it == harita.end() ? yoksa : it->second;
};

// Day texts ranked once, so that the month's order compares numbers. Texts added in a row
// mostly repeat the one before, which is then not added again.
class GunSirasi {
public:
    void ekle(std::string_view g) {
        if (gunler_.empty() || gunler_.back() != g) gunler_.push_back(g);
    }
    // After the last text is added.
    void sirala() {
        std::sort(gunler_.begin(), gunler_.end());
        gunler_.erase(std::unique(gunler_.begin(), gunler_.end()), gunler_.end());
    }
    int operator()(std::string_view g) const {
        return static_cast<int>(std::lower_bound(gunler_.begin(), gunler_.end(), g) - gunler_.begin());
    }

private:
    std::vector<std::string_view> gunler_;
};

// The month's order of two keys: day rank, then post, shift and person.
template <class Anahtar>
bool ayinSirasinda(const Anahtar& x, const Anahtar& y) {
    if (x.gun != y.gun) return x.gun < y.gun;
    if (x.nokta != y.nokta) return x.nokta < y.nokta;
    if (x.vardiya != y.vardiya) return x.vardiya < y.vardiya;
    return x.kisi < y.kisi;
}

// A try's assignments, in try order, put in the month's order. Stable, so equal keys keep
// the try's order. The day texts are ranked once (a try's assignments come day by day, so
// most lookups repeat the one before).
std::vector<Atama> ayinSirasina(const Hazirlik& h, std::vector<Atama> atamalar) {
    struct Anahtarli {
        int gun, nokta, vardiya, kisi;
        std::size_t sira;
    };
    GunSirasi gunSirasi;
    for (const Atama& a : atamalar) gunSirasi.ekle(a.g);
    gunSirasi.sirala();
    std::vector<Anahtarli> anahtarlar;
    anahtarlar.reserve(atamalar.size());
    int gun = -1;
    const std::string* oncekiGun = nullptr;
    for (std::size_t i = 0; i < atamalar.size(); ++i) {
        const Atama& a = atamalar[i];
        if (!oncekiGun || *oncekiGun != a.g) {
            gun = gunSirasi(a.g);
            oncekiGun = &a.g;
        }
        anahtarlar.push_back({gun, bul(h.noktaNo, a.n, -1), bul(h.vardiyaNo, a.v, -1), bul(h.kisiNo, a.p, 0), i});
    }
    std::stable_sort(anahtarlar.begin(), anahtarlar.end(), ayinSirasinda<Anahtarli>);
    std::vector<Atama> sirali;
    sirali.reserve(atamalar.size());
    for (const auto& k : anahtarlar) sirali.push_back(std::move(atamalar[k.sira]));
    return sirali;
}

DagitimSonucu sonucKur(const Hazirlik& h, DenemeSonucu en) {
    const Isletme& is = *h.isletme;
    DagitimSonucu s;
    s.cizelge.ay = h.ay;
    s.cizelge.atamalar = en.sirali ? std::move(en.atamalar) : ayinSirasina(h, std::move(en.atamalar));

    if (const auto* tercih = h.tercih()) {
        std::unordered_map<std::string, std::string> eslesme;
        for (const auto& a : s.cizelge.atamalar) eslesme[kisiGunAnahtari(a.p, a.g)] = yerAnahtari(a.n, a.v);
        for (const auto& [anahtar, yer] : *tercih) {
            if (anahtar.ends_with('|')) continue;
            const auto ayrac = anahtar.rfind('|');
            const std::string_view gun = ayrac == std::string::npos
                                             ? std::string_view(anahtar)
                                             : std::string_view(anahtar).substr(ayrac + 1);
            if (!gun.starts_with(h.ay)) continue;
            ++s.tercihSayisi;
            const auto it = eslesme.find(anahtar);
            if (it != eslesme.end() && it->second == yer) ++s.tutanTercih;
        }
    }

    // As SayiTablosu::koy one after another (replace in place, else append), with an index
    // so that a thousand people do not each scan the whole table.
    s.desenSirasi = is.desenSirasi;
    auto& ogeler = s.desenSirasi.ogeler;
    ogeler.reserve(ogeler.size() + 2 * h.kisiler.size());  // the keys below point into it
    std::unordered_map<std::string_view, std::size_t> sira;
    for (std::size_t k = ogeler.size(); k-- > 0;) sira[ogeler[k].first] = k;  // the first of equal keys
    auto koy = [&](const std::string& id, int y) {
        const auto [it, yeni] = sira.emplace(id, ogeler.size());
        if (yeni)
            ogeler.emplace_back(id, y);
        else
            ogeler[it->second].second = y;
    };
    for (int i = 0; i < h.kisiSayisi(); ++i)
        if (const int y = h.desen.hazirYer[static_cast<std::size_t>(i)]; y >= 0) koy(h.kisiler[static_cast<std::size_t>(i)]->id, y);
    for (int i = 0; i < h.kisiSayisi(); ++i)
        if (const int y = h.desen.uretilmisYer[static_cast<std::size_t>(i)]; y >= 0)
            koy(h.kisiler[static_cast<std::size_t>(i)]->id, y);

    s.eksikler = std::move(en.eksikler);
    s.cizelge.dagitim = simdi();
    return s;
}

}  // namespace

std::vector<Atama> dagitim_detay::sonAtamalar(const Hazirlik& h, const std::vector<std::array<int, 4>>& yeni) {
    const Isletme& is = *h.isletme;
    const std::vector<Atama>* basListeler[] = {&h.korunan, &h.bosIsaretler, &h.tasinan};
    // The keys: the start list's looked up, the new duties' from their positions (each id
    // looked up once), the day by the rank of its text.
    struct Anahtar {
        int gun;  // rank of the day's text
        int nokta, vardiya, kisi;
        int liste;          // 0-2: a start list, 3: new
        std::size_t sira;   // position in that list
    };
    std::vector<int> noktaNo(is.noktalar.size()), vardiyaNo(is.vardiyalar.size()), kisiNo(h.kisiler.size());
    for (std::size_t n = 0; n < noktaNo.size(); ++n) noktaNo[n] = h.noktaNo.at(is.noktalar[n].id);
    for (std::size_t v = 0; v < vardiyaNo.size(); ++v) vardiyaNo[v] = h.vardiyaNo.at(is.vardiyalar[v].id);
    for (std::size_t i = 0; i < kisiNo.size(); ++i) kisiNo[i] = h.kisiNo.at(h.kisiler[i]->id);
    GunSirasi sira;
    for (int d = 0; d < h.gunSayisi(); ++d) sira.ekle(h.gun(d).yazi);
    for (int l = 0; l < 3; ++l)
        for (const Atama& a : *basListeler[l]) sira.ekle(a.g);
    sira.sirala();
    std::vector<int> gunSirasi(static_cast<std::size_t>(h.gunSayisi()));
    for (int d = 0; d < h.gunSayisi(); ++d) gunSirasi[static_cast<std::size_t>(d)] = sira(h.gun(d).yazi);
    std::vector<Anahtar> anahtarlar;
    anahtarlar.reserve(h.korunan.size() + h.bosIsaretler.size() + h.tasinan.size() + yeni.size());
    for (int l = 0; l < 3; ++l)
        for (std::size_t x = 0; x < basListeler[l]->size(); ++x) {
            const Atama& a = (*basListeler[l])[x];
            anahtarlar.push_back({sira(a.g), bul(h.noktaNo, a.n, -1), bul(h.vardiyaNo, a.v, -1), bul(h.kisiNo, a.p, 0), l, x});
        }
    for (std::size_t x = 0; x < yeni.size(); ++x) {
        const auto& [d, n, v, i] = yeni[x];
        anahtarlar.push_back({gunSirasi[static_cast<std::size_t>(d)], noktaNo[static_cast<std::size_t>(n)],
                              vardiyaNo[static_cast<std::size_t>(v)], kisiNo[static_cast<std::size_t>(i)], 3, x});
    }
    std::stable_sort(anahtarlar.begin(), anahtarlar.end(), ayinSirasinda<Anahtar>);
    std::vector<Atama> atamalar;
    atamalar.reserve(anahtarlar.size());
    for (const Anahtar& k : anahtarlar) {
        if (k.liste < 3) {
            atamalar.push_back((*basListeler[k.liste])[k.sira]);
            continue;
        }
        const auto& [d, n, v, i] = yeni[k.sira];
        atamalar.push_back(Atama{h.gun(d).yazi, is.noktalar[static_cast<std::size_t>(n)].id,
                                 is.vardiyalar[static_cast<std::size_t>(v)].id, h.kisiler[static_cast<std::size_t>(i)]->id, false});
    }
    return atamalar;
}

int DagitimSonucu::eksikSayisi() const {
    int n = 0;
    for (const auto& e : eksikler) n += e.eksik;
    return n;
}

DagitimSonucu ayiDagit(const Isletme& isletme, std::string_view ay, const DagitimSecenekleri& secenekler) {
    return ayiDagit(isletme, ay, secenekler, DagitimAyari{});
}

DagitimSonucu ayiDagit(const Isletme& isletme, std::string_view ay, const DagitimSecenekleri& secenekler,
                       const DagitimAyari& ayar) {
    const Hazirlik h = hazirla(isletme, ay, secenekler);
    const int deneme = std::max(1, secenekler.deneme);
    DenemeSonucu en;
    if (ayar.sade) {
        for (int k = 0; k < deneme; ++k) {
            DenemeSonucu r = sadeDeneme(h, denemeTohumu(k));
            if (k == 0 || r.maliyet < en.maliyet) en = std::move(r);
        }
        if (secenekler.iyilestirme) {
            // The new duties follow the start list.
            const std::size_t bas = h.korunan.size() + h.bosIsaretler.size() + h.tasinan.size();
            std::unordered_map<std::string, int> gunNo;
            for (int d = 0; d < h.gunSayisi(); ++d) gunNo.emplace(h.gun(d).yazi, d);
            std::vector<std::array<int, 4>> yeni;
            for (std::size_t x = bas; x < en.atamalar.size(); ++x) {
                const Atama& a = en.atamalar[x];
                yeni.push_back({gunNo.at(a.g), h.noktaNo.at(a.n), h.vardiyaNo.at(a.v), h.kisiNo.at(a.p)});
            }
            std::vector<YeniGorev> gorevler = yerlereEsle(h, yeni);
            const double maliyet = sadeIyilestir(h, gorevler, ayar.yenidenBaslama);
            en = iyilestirilmisSonuc(h, std::move(gorevler), maliyet);
        }
    } else {
        en = hizliDenemeler(h, deneme, ayar.isParcacigi, ayar.yenidenBaslama);
    }
    return sonucKur(h, std::move(en));
}

std::map<std::string, KisiOzeti, std::less<>> kisiOzetleri(const Isletme& isletme, const Cizelge& cizelge) {
    std::unordered_map<std::string, const Vardiya*> vardiyalar;
    for (const auto& v : isletme.vardiyalar) vardiyalar.emplace(v.id, &v);
    std::map<std::string, KisiOzeti, std::less<>> m;
    for (const auto& a : cizelge.atamalar) {
        const auto v = vardiyalar.find(a.v);
        if (v == vardiyalar.end()) continue;
        const auto no = gunNoCoz(a.g);
        if (!no) continue;
        KisiOzeti& o = m[a.p];
        o.dakika += v->second->netDakika();
        ++o.gorev;
        if (v->second->geceVardiyasi()) ++o.gece;
        if (haftaSonuGunu(*no)) ++o.haftaSonu;
        if (tatilTuruGunden(*no) != TatilTuru::yok) ++o.tatil;
    }
    return m;
}

const std::map<std::string, double, std::less<>>& dagitimAgirliklari() {
    static const std::map<std::string, double, std::less<>> tablo{
        {"desenUyan", agDesenUyan}, {"desenTatil", agDesenTatil}, {"desenBaska", agDesenBaska},
        {"saat", agSaat},           {"gece", agGece},             {"haftaSonu", agHaftaSonu},
        {"tatil", agTatil},         {"anaNokta", agAnaNokta},     {"sonNokta", agSonNokta},
        {"ayniVardiya", agAyniVardiya}};
    return tablo;
}
