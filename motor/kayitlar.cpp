// Enumerations, small containers and the per-record queries of the model.
#include <algorithm>
#include <bit>

#include "motor/isletme.h"

// ---- enumerations ----

std::string_view etiket(IsletmeTuru t) {
    // Each label switch returns inside its cases except for diger or acik, which fall out to the
    // shared return. A value outside the enumerators gets that same default text.
    switch (t) {
        case IsletmeTuru::uretim: return "Fabrika, üretim";
        case IsletmeTuru::guvenlik: return "Özel güvenlik";
        case IsletmeTuru::saglik: return "Sağlık (hastane, huzurevi)";
        case IsletmeTuru::turizm: return "Otel, turizm";
        case IsletmeTuru::magaza: return "Mağaza, restoran";
        case IsletmeTuru::diger: break;
    }
    return "Diğer";
}

std::string_view etiket(IzinTuru t) {
    switch (t) {
        case IzinTuru::yillik: return "Yıllık izin";
        case IzinTuru::rapor: return "Rapor";
        case IzinTuru::mazeret: return "Mazeret izni";
        case IzinTuru::ucretsiz: return "Ücretsiz izin";
        case IzinTuru::gelmedi: return "Habersiz gelmedi";
        case IzinTuru::diger: break;
    }
    return "Diğer";
}

std::string_view etiket(TatilDurumu t) {
    switch (t) {
        case TatilDurumu::haftaSonu: return "Hafta sonu gibi";
        case TatilDurumu::kapali: return "Kapalı";
        case TatilDurumu::acik: break;
    }
    return "Açık";
}

// adi gives the stored name of each value; the Coz functions below map these names back, so both
// must change together.
std::string_view adi(IsletmeTuru t) {
    switch (t) {
        case IsletmeTuru::uretim: return "uretim";
        case IsletmeTuru::guvenlik: return "guvenlik";
        case IsletmeTuru::saglik: return "saglik";
        case IsletmeTuru::turizm: return "turizm";
        case IsletmeTuru::magaza: return "magaza";
        case IsletmeTuru::diger: break;
    }
    return "diger";
}

std::string_view adi(IzinTuru t) {
    switch (t) {
        case IzinTuru::yillik: return "yillik";
        case IzinTuru::rapor: return "rapor";
        case IzinTuru::mazeret: return "mazeret";
        case IzinTuru::ucretsiz: return "ucretsiz";
        case IzinTuru::gelmedi: return "gelmedi";
        case IzinTuru::diger: break;
    }
    return "diger";
}

std::string_view adi(TatilDurumu t) {
    switch (t) {
        case TatilDurumu::haftaSonu: return "haftaSonu";
        case TatilDurumu::kapali: return "kapali";
        case TatilDurumu::acik: break;
    }
    return "acik";
}

std::string_view adi(VardiyaZamani t) {
    switch (t) {
        case VardiyaZamani::sabah: return "sabah";
        case VardiyaZamani::aksam: return "aksam";
        case VardiyaZamani::gece: break;
    }
    return "gece";
}

namespace {
// Linear search over the listed members; a name matching none of them yields the given default
// instead of an error.
template <class E, std::size_t N>
E adlaBul(const std::array<E, N>& uyeler, std::string_view ad, E varsayilan) {
    for (E e : uyeler)
        if (adi(e) == ad) return e;
    return varsayilan;
}
}  // namespace

// Unknown names decode to diger, diger and acik, the same values the adi functions reach by
// falling out of their switch.
IsletmeTuru isletmeTuruCoz(std::string_view ad) { return adlaBul(isletmeTurleri, ad, IsletmeTuru::diger); }
IzinTuru izinTuruCoz(std::string_view ad) { return adlaBul(izinTurleri, ad, IzinTuru::diger); }
TatilDurumu tatilDurumuCoz(std::string_view ad) { return adlaBul(tatilDurumlari, ad, TatilDurumu::acik); }

// ---- small containers ----

GunKumesi GunKumesi::listeden(const std::vector<int>& gunler) {
    GunKumesi k;
    for (int g : gunler) k.ekle(g);
    return k;
}

// The day count is the number of set bits in bitler.
int GunKumesi::sayi() const { return std::popcount(static_cast<unsigned>(bitler)); }

// Days come out in ascending order, from 0 to 6.
std::vector<int> GunKumesi::liste() const {
    std::vector<int> l;
    for (int g = 0; g < 7; ++g)
        if (icerir(g)) l.push_back(g);
    return l;
}

// SayiTablosu is a vector of key and value pairs searched linearly. al treats a missing key as 0,
// while bul tells a missing key apart from a stored 0.
int SayiTablosu::al(std::string_view anahtar) const {
    for (const auto& [k, v] : ogeler)
        if (k == anahtar) return v;
    return 0;
}

std::optional<int> SayiTablosu::bul(std::string_view anahtar) const {
    for (const auto& [k, v] : ogeler)
        if (k == anahtar) return v;
    return std::nullopt;
}

bool SayiTablosu::var(std::string_view anahtar) const {
    return std::any_of(ogeler.begin(), ogeler.end(), [&](const auto& o) { return o.first == anahtar; });
}

// koy overwrites the first matching key, or appends a new one at the end, so insertion order is
// kept.
void SayiTablosu::koy(std::string_view anahtar, int deger) {
    for (auto& [k, v] : ogeler)
        if (k == anahtar) {
            v = deger;
            return;
        }
    ogeler.emplace_back(std::string(anahtar), deger);
}

bool SayiTablosu::sil(std::string_view anahtar) {
    // Removes every entry with this key and reports whether any was removed.
    return std::erase_if(ogeler, [&](const auto& o) { return o.first == anahtar; }) > 0;
}

// ---- Vardiya ----

int Vardiya::geceDakikasi() const {
    // Night windows in minutes from the start of the shift's first day: 00:00–06:00 and
    // 20:00–24:00 on that day, then 00:00–06:00 and 20:00–24:00 on the next, so a shift past
    // midnight is covered.
    static constexpr int pencereler[4][2] = {{0, 360}, {1200, 1440}, {1440, 1800}, {2640, 2880}};
    const int bas = baslangic;
    const int son = baslangic + sure;
    int toplam = 0;
    // Each window adds its overlap with the shift, floored at zero. A shift from 1320 lasting 600
    // minutes ends at 1920 and overlaps 1320–1440 and 1440–1800, giving 120 + 360 = 480 night
    // minutes.
    for (const auto& p : pencereler) toplam += std::max(0, std::min(son, p[1]) - std::max(bas, p[0]));
    return toplam;
}

VardiyaZamani Vardiya::zaman() const {
    if (geceVardiyasi()) return VardiyaZamani::gece;
    // Shifts that are not night shifts and start from 04:00 to 11:59 are morning, and from 12:00
    // to 19:59 evening; any other start falls through to gece.
    if (baslangic >= 240 && baslangic < 720) return VardiyaZamani::sabah;
    if (baslangic >= 720 && baslangic < 1200) return VardiyaZamani::aksam;
    return VardiyaZamani::gece;
}

std::string Vardiya::saatYazisi() const { return saatYaz(baslangic) + "-" + saatYaz(baslangic + sure); }

// ---- Nokta ----

bool Nokta::tamGunTatil(const Tarih& t) { return tatilTuru(t) == TatilTuru::tamGun; }

bool Nokta::acik(const Tarih& t) const {
    // A post is closed on weekdays outside its days, and on a full-day holiday only when its
    // holiday rule is kapali.
    if (!gunler.icerir(haftaGunu(t))) return false;
    return !(tatil == TatilDurumu::kapali && tamGunTatil(t));
}

bool Nokta::acikGunden(int no) const {
    if (!gunler.icerir(haftaGunuGunden(no))) return false;
    return !(tatil == TatilDurumu::kapali && tatilTuruGunden(no) == TatilTuru::tamGun);
}

int Nokta::gereken(std::string_view vardiyaId, const Tarih& t) const {
    return gerekenGunden(vardiyaId, gunNo(t));
}

int Nokta::gerekenGunden(std::string_view vardiyaId, int no) const {
    // A weekday outside the post's days needs nobody, whatever the holiday.
    if (!gunler.icerir(haftaGunuGunden(no))) return 0;
    // The holiday table is only consulted when the post's holiday rule matters.
    const bool tamTatil =
        tatil != TatilDurumu::acik && tatilTuruGunden(no) == TatilTuru::tamGun;
    if (tatil == TatilDurumu::kapali && tamTatil) return 0;
    // A weekend day takes the weekend need before any holiday rule applies. Under the haftaSonu
    // rule a full holiday does too, while a kapali post on a full holiday needs 0 and an acik post
    // always uses the weekday need.
    if (haftaSonuGunu(no)) return haftaSonuKisi(vardiyaId);
    if (tatil == TatilDurumu::haftaSonu && tamTatil) return haftaSonuKisi(vardiyaId);
    return kisi(vardiyaId);
}

std::string Nokta::ihtiyacYazisi(const std::vector<Vardiya>& vardiyalar) const {
    // parca joins the short name and count of each shift with a positive count, separated by " ·
    // ", in the order of the shifts.
    auto parca = [&](auto f) {
        std::string s;
        for (const auto& v : vardiyalar) {
            const int n = f(v.id);
            if (n <= 0) continue;
            if (!s.empty()) s += " · ";
            s += v.kisa + " " + std::to_string(n);
        }
        return s;
    };
    const std::string w = parca([&](const std::string& id) { return kisi(id); });
    // Without weekend needs only the weekday text is shown. With them, the weekend part follows in
    // parentheses, or "yok" when the weekend part is empty. "yalnızca hafta sonu:" is used when
    // only weekends need people.
    if (!haftaSonu) return w;
    const std::string h = parca([&](const std::string& id) { return haftaSonuKisi(id); });
    if (w.empty() && h.empty()) return {};
    if (w.empty()) return "yalnızca hafta sonu: " + h;
    return w + " (hafta sonu " + (h.empty() ? std::string("yok") : h) + ")";
}

std::string Nokta::gunlerYazisi() const {
    std::string s;
    if (gunler.tam()) {
        s = "her gün";
    } else {
        for (int g : gunler.liste()) {
            if (!s.empty()) s += ", ";
            s += kisaGunAdlari[static_cast<std::size_t>(g)];
        }
    }
    if (tatil == TatilDurumu::kapali) s += "; resmî tatillerde kapalı";
    if (tatil == TatilDurumu::haftaSonu) s += "; resmî tatillerde hafta sonu gibi";
    return s;
}

// ---- Personel ----

bool Personel::noktadaCalisir(std::string_view noktaId) const {
    // An empty post list means the person may work at every post.
    return noktalar.empty() || std::find(noktalar.begin(), noktalar.end(), noktaId) != noktalar.end();
}

bool Personel::baslamadan(std::string_view gun) const { return baslangic && gun < *baslangic; }

bool Personel::calisir(std::string_view gun) const {
    if (baslamadan(gun)) return false;
    // Someone marked as left still works up to and including the leaving day; with no leaving date
    // they work on no day.
    if (!ayrildi) return true;
    return ayrilis && gun <= *ayrilis;
}

bool Personel::ayrilacak(std::string_view gun) const { return ayrildi && ayrilis && *ayrilis >= gun; }

bool Personel::ayrildiktanSonra(std::string_view gun) const { return ayrildi && ayrilis && gun > *ayrilis; }

// Gives "ayrıldı" when the leaving date is unreadable or before the month ay, "son gün …" when it
// falls inside that month, and nothing for people who have not left or leave in a later month.
std::optional<std::string> Personel::ayrilisNotu(std::string_view ay) const {
    if (!ayrildi) return std::nullopt;
    const auto t = tarihCoz(ayrilis);
    const std::string ilkGun = std::string(ay) + "-01";
    if (!t || *ayrilis < ilkGun) return std::string("ayrıldı");
    if (std::string_view(*ayrilis).substr(0, 7) == ay)
        return "son gün " + tarihGoster(*t, false);
    return std::nullopt;
}

// ---- Izin ----

int Izin::gunSayisi() const {
    const auto a = tarihCoz(baslangic);
    const auto b = tarihCoz(bitis);
    // An unreadable date or an end before the start counts as 0 days; otherwise gunAraligi gives
    // the count.
    if (!a || !b || *b < *a) return 0;
    return gunAraligi(*a, *b);
}

// ---- Cizelge ----

std::vector<Atama> Cizelge::kisininGunu(std::string_view kisiId, std::string_view gun) const {
    std::vector<Atama> sonuc;
    // Collects copies of every assignment matching both person and day, in stored order.
    for (const auto& a : atamalar)
        if (a.p == kisiId && a.g == gun) sonuc.push_back(a);
    return sonuc;
}
