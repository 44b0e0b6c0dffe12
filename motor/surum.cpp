#include "motor/surum.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <unordered_map>

#include "motor/cizelge.h"
#include "motor/denetim.h"
#include "motor/deneme_kopyasi.h"
#include "motor/dosya.h"

namespace {

// Cell key "personId|day" -> contents text, with the keys in first-seen order.
struct Kutular {
    std::vector<std::string> sira;
    std::unordered_map<std::string, std::string> icerik;

    const std::string* bul(const std::string& k) const {
        const auto it = icerik.find(k);
        return it == icerik.end() ? nullptr : &it->second;
    }
};

Kutular kutular(const std::vector<Atama>& atamalar) {
    std::unordered_map<std::string, std::vector<std::string>> parcalar;
    std::vector<std::string> sira;
    for (const auto& a : atamalar) {
        std::string k = a.p + "|" + a.g;
        auto [it, yeni] = parcalar.try_emplace(k);
        if (yeni) sira.push_back(std::move(k));
        it->second.push_back(a.v.empty() ? std::string("-") : a.n + "/" + a.v);
    }
    Kutular sonuc;
    sonuc.icerik.reserve(parcalar.size());
    for (auto& [k, p] : parcalar) {
        std::sort(p.begin(), p.end());
        std::string metin;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (i) metin += ',';
            metin += p[i];
        }
        sonuc.icerik.emplace(k, std::move(metin));
    }
    sonuc.sira = std::move(sira);
    return sonuc;
}

// Keys of both sides: eski's in first-seen order, then the new ones of yeni.
std::vector<const std::string*> birlesim(const Kutular& eski, const Kutular& yeni) {
    std::vector<const std::string*> sonuc;
    sonuc.reserve(eski.sira.size() + yeni.sira.size());
    for (const auto& k : eski.sira) sonuc.push_back(&k);
    for (const auto& k : yeni.sira)
        if (!eski.bul(k)) sonuc.push_back(&k);
    return sonuc;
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
    if (otomatik) nesneyeEkle(j, "otomatik", true);
    nesneyeEkle(j, "cizelge", ::toJson(cizelge));
    return j;
}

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

std::vector<KutuDegisikligi> kutuDegisiklikleri(const std::vector<Atama>& eski,
                                                const std::vector<Atama>& yeni) {
    const Kutular e = kutular(eski), y = kutular(yeni);
    // A lone blank mark says no more than an empty cell.
    auto yan = [](const std::string* s) {
        return !s || *s == "-" ? std::string() : *s;
    };
    std::vector<KutuDegisikligi> sonuc;
    for (const std::string* k : birlesim(e, y)) {
        std::string a = yan(e.bul(*k)), b = yan(y.bul(*k));
        if (a == b) continue;
        const auto bol = k->find('|');
        sonuc.push_back({k->substr(0, bol), k->substr(bol + 1), std::move(a), std::move(b)});
    }
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const auto& a, const auto& b) {
        return std::tie(a.personel, a.gun) < std::tie(b.personel, b.gun);
    });
    return sonuc;
}

int kutuFarki(const std::vector<Atama>& eski, const std::vector<Atama>& yeni) {
    const Kutular e = kutular(eski), y = kutular(yeni);
    int n = 0;
    for (const std::string* k : birlesim(e, y)) {
        const std::string *a = e.bul(*k), *b = y.bul(*k);
        if (!a || !b || *a != *b) ++n;
    }
    return n;
}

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
