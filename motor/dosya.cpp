/*
 * Converts the business record and its parts to JSON and back, and reads whole files. Writing
 * leaves out fields that hold their default or are empty, and writes a repeated key or post once,
 * so what is written reads back to the same values. Reading wraps each object in an Okuyucu, whose
 * errors name the record and the key. Only the ids and the four fields of an assignment are
 * required; most other bad values fall back to a default, are bounded or are dropped.
 * isletmeDosyasiOku and isletmeNesnesiOku first try hizliOku and fall back to the JSON reader when
 * it gives nothing.
 */
#include "motor/dosya.h"

#include "motor/bicim_kurallari.h"
#include "motor/isletme_okuma.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace {

// ---- writing ----

Json gunlerJson(GunKumesi k) {
    Json d = Json::array();
    // Days are written as plain numbers, in the order liste() yields them.
    for (int g : k.liste()) d.push_back(g);
    return d;
}

// Only entries above 0; a key written twice would not survive reading, so once.
Json tabloJson(const SayiTablosu& t, bool yalnizPozitif) {
    Json j = Json::object();
    // The set holds views into t's own keys, which live for the whole call. For a repeated key the
    // first written value wins. With yalnizPozitif, ("a",0) followed by ("a",3) gives {"a":3},
    // because the skipped entry was never recorded.
    std::unordered_set<std::string_view> yazilan;
    for (const auto& [k, d] : t.ogeler) {
        if (yalnizPozitif && d <= 0) continue;
        if (!yazilan.insert(k).second) continue;
        nesneyeEkle(j, k, d);
    }
    return j;
}

// ---- reading ----

// Reads one record's object; failures name the record and the key.
class Okuyucu {
public:
    // Checking here lets every member assume j_ is an object. j_ is a reference, so the reader
    // must not outlive the JSON it was given.
    Okuyucu(const Json& j, const char* kayit) : j_(j), kayit_(kayit) {
        if (!j.is_object()) throw TurHatasi(std::string(kayit) + ": bir nesne değil");
    }

    // The value, or nullptr when the key is missing or null.
    const Json* bul(const char* anahtar) const {
        const auto it = j_.find(anahtar);
        // A null value is treated exactly like a missing key, so "ad": null falls back to the same
        // default as an absent "ad".
        if (it == j_.end() || it->is_null()) return nullptr;
        return &*it;
    }

    [[noreturn]] void hata(const char* anahtar, const char* ne) const {
        // The message takes the form: vardiya: "id" eksik.
        throw TurHatasi(std::string(kayit_) + ": \"" + anahtar + "\" " + ne);
    }

    std::string gerekliMetin(const char* anahtar) const {
        const Json* d = bul(anahtar);
        if (!d) hata(anahtar, "eksik");
        if (!d->is_string()) hata(anahtar, "metin değil");
        return d->get<std::string>();
    }

    // An absent or null key gives nothing, but a present value of the wrong type still throws.
    // dogru, by contrast, ignores a value of the wrong type.
    std::optional<std::string> secimliMetin(const char* anahtar) const {
        const Json* d = bul(anahtar);
        if (!d) return std::nullopt;
        if (!d->is_string()) hata(anahtar, "metin değil");
        return d->get<std::string>();
    }

    std::string metin(const char* anahtar, std::string_view varsayilan = {}) const {
        auto m = secimliMetin(anahtar);
        return m ? std::move(*m) : std::string(varsayilan);
    }

    // A number truncated toward zero; nothing when absent.
    std::optional<std::int64_t> sayi(const char* anahtar) const;

    // True only for exactly JSON true; any other value is ignored.
    bool dogru(const char* anahtar) const {
        const Json* d = bul(anahtar);
        return d && d->is_boolean() && d->get<bool>();
    }

    // An absent key gives nullptr, with no error. Only a present value that is not an array
    // throws.
    const Json* dizi(const char* anahtar) const {
        const Json* d = bul(anahtar);
        if (d && !d->is_array()) hata(anahtar, "dizi değil");
        return d;
    }

    const Json* nesne(const char* anahtar) const {
        const Json* d = bul(anahtar);
        if (d && !d->is_object()) hata(anahtar, "nesne değil");
        return d;
    }

private:
    const Json& j_;
    const char* kayit_;
};

// A JSON number truncated toward zero, held within the 64-bit range.
std::int64_t tamKisim(const Json& d) {
    if (d.is_number_unsigned()) {
        const auto u = d.get<std::uint64_t>();
        // An unsigned value above INT64_MAX saturates rather than wrapping to a negative number.
        return u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
    }
    if (d.is_number_integer()) return d.get<std::int64_t>();
    // Truncation is toward zero, so 2.9 gives 2 and -2.9 gives -2.
    const double x = std::trunc(d.get<double>());
    if (std::isnan(x)) return 0;
    // The bound sits below 2^63, so the cast that follows stays in range. Larger doubles and
    // infinities saturate.
    if (x >= 9.2e18) return INT64_MAX;
    if (x <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(x);
}

std::optional<std::int64_t> Okuyucu::sayi(const char* anahtar) const {
    const Json* d = bul(anahtar);
    if (!d) return std::nullopt;
    // A present value that is not a number throws, whereas aralikta simply drops it.
    if (!d->is_number()) hata(anahtar, "sayı değil");
    return tamKisim(*d);
}

using bicim::intAraligina;
using bicim::sinirla;

// A number within [alt, ust] after truncation, or nothing (other values are dropped).
std::optional<int> aralikta(const Json* d, int alt, int ust) {
    if (!d || !d->is_number()) return std::nullopt;
    const std::int64_t x = tamKisim(*d);
    // 6.7 with [0,6] gives 6. The value 7 gives nothing. -0.5 truncates to 0 and is accepted.
    if (x < alt || x > ust) return std::nullopt;
    return static_cast<int>(x);
}

// The weekdays among the array's elements; elements that are not days are skipped.
GunKumesi gunlerOku(const Json& dizi) {
    GunKumesi k;
    for (const auto& e : dizi)
        if (const auto g = aralikta(&e, 0, 6)) k.ekle(*g);
    return k;
}

// Entries whose value is a number of at least one after truncation. The keys of a read
// JSON object are already distinct, so they are appended without a look-up.
SayiTablosu ihtiyacOku(const Json& nesne) {
    SayiTablosu t;
    for (const auto& [k, d] : nesne.items()) {
        // Values that are not numbers are skipped. A fraction such as 0.9 truncates to 0 and is
        // dropped, since only counts of at least one are kept.
        if (!d.is_number()) continue;
        const std::int64_t x = tamKisim(d);
        if (x >= 1) t.ogeler.emplace_back(k, intAraligina(x));
    }
    return t;
}

std::optional<TarihSaat> tarihSaatOku(const std::optional<std::string>& m) {
    // Text that bicim::tarihSaatOku cannot read also gives nothing, so a bad time is dropped
    // rather than reported.
    return m ? bicim::tarihSaatOku(*m) : std::nullopt;
}

template <class T>
std::vector<T> kayitlarOku(const Okuyucu& o, const char* anahtar) {
    std::vector<T> sonuc;
    // A missing key gives an empty list. One element that fromJson rejects throws and aborts the
    // whole read.
    if (const Json* d = o.dizi(anahtar)) {
        sonuc.reserve(d->size());
        for (const auto& e : *d) sonuc.push_back(fromJson<T>(e));
    }
    return sonuc;
}

}  // namespace

// ---- records to JSON ----

Json toJson(const Vardiya& v) {
    Json j = Json::object();
    nesneyeEkle(j, "id", v.id);
    nesneyeEkle(j, "ad", v.ad);
    nesneyeEkle(j, "kisa", v.kisa);
    nesneyeEkle(j, "baslangic", v.baslangic);
    nesneyeEkle(j, "sure", v.sure);
    nesneyeEkle(j, "mola", v.mola);
    return j;
}

Json toJson(const Nokta& n) {
    Json j = Json::object();
    nesneyeEkle(j, "id", n.id);
    nesneyeEkle(j, "ad", n.ad);
    nesneyeEkle(j, "gunler", gunlerJson(n.gunler));
    nesneyeEkle(j, "ihtiyac", tabloJson(n.ihtiyac, true));
    if (n.haftaSonu) nesneyeEkle(j, "haftaSonu", tabloJson(*n.haftaSonu, true));
    // The reader defaults a missing "tatil" to "acik", so this value is the only one that may be
    // left out.
    if (n.tatil != TatilDurumu::acik) nesneyeEkle(j, "tatil", std::string(adi(n.tatil)));
    if (!n.kisa.empty()) nesneyeEkle(j, "kisa", n.kisa);
    return j;
}

Json toJson(const Personel& p) {
    Json j = Json::object();
    nesneyeEkle(j, "id", p.id);
    nesneyeEkle(j, "ad", p.ad);
    if (!p.noktalar.empty()) {
        // A set: a post named twice is written once.
        Json d = Json::array();
        std::unordered_set<std::string_view> yazilan;
        for (const auto& n : p.noktalar)
            if (yazilan.insert(n).second) d.push_back(n);
        nesneyeEkle(j, "noktalar", std::move(d));
    }
    // These flags are written only when true; the reader's dogru gives false for a missing key.
    if (p.geceCalisamaz) nesneyeEkle(j, "geceCalisamaz", true);
    if (p.geceOnayi) nesneyeEkle(j, "geceOnayi", true);
    if (!p.bosGunler.bos()) nesneyeEkle(j, "bosGunler", gunlerJson(p.bosGunler));
    if (p.ayrildi) nesneyeEkle(j, "ayrildi", true);
    if (!p.not_.empty()) nesneyeEkle(j, "not", p.not_);
    if (p.tercihVardiya) nesneyeEkle(j, "tercihVardiya", *p.tercihVardiya);
    if (p.tatilGunu) nesneyeEkle(j, "tatilGunu", *p.tatilGunu);
    if (!p.sicil.empty()) nesneyeEkle(j, "sicil", p.sicil);
    // The departure date is written only for someone who has left. This matches the reader, which
    // reads it only when ayrildi is set.
    if (p.ayrildi && p.ayrilis) nesneyeEkle(j, "ayrilis", *p.ayrilis);
    if (p.baslangic) nesneyeEkle(j, "baslangic", *p.baslangic);
    if (p.haftalikSaat) nesneyeEkle(j, "haftalikSaat", *p.haftalikSaat);
    if (p.haftalikGun) nesneyeEkle(j, "haftalikGun", *p.haftalikGun);
    if (!p.telefon.empty()) nesneyeEkle(j, "telefon", p.telefon);
    return j;
}

Json toJson(const Izin& i) {
    Json j = Json::object();
    nesneyeEkle(j, "id", i.id);
    nesneyeEkle(j, "personel", i.personel);
    nesneyeEkle(j, "baslangic", i.baslangic);
    nesneyeEkle(j, "bitis", i.bitis);
    nesneyeEkle(j, "tur", std::string(adi(i.tur)));
    if (!i.not_.empty()) nesneyeEkle(j, "not", i.not_);
    return j;
}

Json toJson(const Atama& a) {
    Json j = Json::object();
    nesneyeEkle(j, "g", a.g);
    nesneyeEkle(j, "n", a.n);
    nesneyeEkle(j, "v", a.v);
    nesneyeEkle(j, "p", a.p);
    // Only a true "e" is written; the reader treats its absence as false.
    if (a.e) nesneyeEkle(j, "e", true);
    return j;
}

Json toJson(const Cizelge& c) {
    Json j = Json::object();
    nesneyeEkle(j, "ay", c.ay);
    Json atamalar = Json::array();
    // The underlying array is reserved up front, so pushing many assignments does not reallocate
    // repeatedly.
    atamalar.get_ref<Json::array_t&>().reserve(c.atamalar.size());
    for (const auto& a : c.atamalar) atamalar.push_back(toJson(a));
    nesneyeEkle(j, "atamalar", std::move(atamalar));
    if (c.dagitim) nesneyeEkle(j, "dagitim", tarihSaatYaz(*c.dagitim));
    return j;
}

namespace {
template <class T>
Json listeJson(const std::vector<T>& liste) {
    Json d = Json::array();
    d.get_ref<Json::array_t&>().reserve(liste.size());
    for (const auto& x : liste) d.push_back(toJson(x));
    return d;
}
}  // namespace

Json toJson(const Isletme& isletme, bool cizelgelerle) {
    Json j = Json::object();
    // The version is always written as 1. The reader shown here does not check it.
    nesneyeEkle(j, "surum", 1);
    nesneyeEkle(j, "id", isletme.id);
    nesneyeEkle(j, "ad", isletme.ad);
    nesneyeEkle(j, "tur", std::string(adi(isletme.tur)));
    nesneyeEkle(j, "duzen", isletme.duzen);
    nesneyeEkle(j, "vardiyalar", listeJson(isletme.vardiyalar));
    nesneyeEkle(j, "noktalar", listeJson(isletme.noktalar));
    nesneyeEkle(j, "personel", listeJson(isletme.personel));
    nesneyeEkle(j, "izinler", listeJson(isletme.izinler));
    // Each schedule is keyed by its month. The whole object is left out when it is not wanted or
    // when there are no schedules.
    if (cizelgelerle && !isletme.cizelgeler.empty()) {
        Json c = Json::object();
        for (const auto& [ay, cizelge] : isletme.cizelgeler) nesneyeEkle(c, ay, toJson(cizelge));
        nesneyeEkle(j, "cizelgeler", std::move(c));
    }
    // Unlike the need tables, zero and negative ranks are kept here; the reader accepts any number
    // for this table.
    if (!isletme.desenSirasi.bos()) nesneyeEkle(j, "desenSirasi", tabloJson(isletme.desenSirasi, false));
    nesneyeEkle(j, "olusturma", tarihSaatYaz(isletme.olusturma));
    nesneyeEkle(j, "guncelleme", tarihSaatYaz(isletme.guncelleme));
    return j;
}

// ---- records from JSON ----

template <>
Vardiya fromJson<Vardiya>(const Json& j) {
    const Okuyucu o(j, "vardiya");
    Vardiya v;
    v.id = o.gerekliMetin("id");
    v.ad = o.metin("ad");
    v.kisa = o.metin("kisa");
    // Missing values default to 480 for both the start and the length. mola is bounded with sure -
    // 1, so it must be read after sure.
    v.baslangic = bicim::baslangicOku(o.sayi("baslangic").value_or(480));
    v.sure = sinirla(o.sayi("sure").value_or(480), 1, gunDakikasi);
    v.mola = sinirla(o.sayi("mola").value_or(0), 0, v.sure - 1);
    return v;
}

template <>
Nokta fromJson<Nokta>(const Json& j) {
    const Okuyucu o(j, "nokta");
    Nokta n;
    n.id = o.gerekliMetin("id");
    n.ad = o.metin("ad");
    // Not an array (or missing): open every day; an empty array: open on no day.
    const Json* gunler = o.bul("gunler");
    // A "gunler" value of the wrong type does not throw; it falls back to every day, just as a
    // missing one does.
    n.gunler = gunler && gunler->is_array() ? gunlerOku(*gunler) : GunKumesi::hepsi();
    if (const Json* d = o.nesne("ihtiyac")) n.ihtiyac = ihtiyacOku(*d);
    // A "haftaSonu" that is not an object is silently ignored, while a bad "ihtiyac" throws
    // through nesne.
    if (const Json* d = o.bul("haftaSonu"); d && d->is_object()) n.haftaSonu = ihtiyacOku(*d);
    n.tatil = tatilDurumuCoz(o.metin("tatil", "acik"));
    n.kisa = o.metin("kisa");
    return n;
}

template <>
Personel fromJson<Personel>(const Json& j) {
    const Okuyucu o(j, "personel");
    Personel p;
    p.id = o.gerekliMetin("id");
    p.ad = o.metin("ad");
    p.not_ = o.metin("not");
    p.sicil = o.metin("sicil");
    p.telefon = o.metin("telefon");
    if (const Json* d = o.dizi("noktalar")) {
        std::unordered_set<std::string> gorulen;
        for (const auto& e : *d) {
            // Elements that are not strings are kept as their compact JSON text. Duplicates keep
            // the first occurrence and its position.
            std::string n = e.is_string() ? e.get<std::string>() : jsonSikisik(e);
            if (gorulen.insert(n).second) p.noktalar.push_back(std::move(n));
        }
    }
    p.geceCalisamaz = o.dogru("geceCalisamaz");
    p.geceOnayi = o.dogru("geceOnayi");
    p.ayrildi = o.dogru("ayrildi");
    if (const Json* d = o.dizi("bosGunler")) p.bosGunler = gunlerOku(*d);
    p.tercihVardiya = o.secimliMetin("tercihVardiya");
    // A day outside 0..6, or a value that is not a number, leaves tatilGunu unset.
    p.tatilGunu = aralikta(o.bul("tatilGunu"), 0, 6);
    // For someone who has not left, any departure date in the file is ignored.
    if (p.ayrildi) p.ayrilis = o.secimliMetin("ayrilis");
    // The start date is kept only when it is a string that tarihCoz accepts; otherwise it is
    // dropped without an error.
    if (const Json* d = o.bul("baslangic"); d && d->is_string() && tarihCoz(d->get_ref<const std::string&>()))
        p.baslangic = d->get<std::string>();
    // Weekly hours are kept only within 1..45 and weekly days only within 1..6; anything else
    // leaves them unset.
    p.haftalikSaat = aralikta(o.bul("haftalikSaat"), 1, 45);
    p.haftalikGun = aralikta(o.bul("haftalikGun"), 1, 6);
    return p;
}

template <>
Izin fromJson<Izin>(const Json& j) {
    const Okuyucu o(j, "izin");
    Izin i;
    i.id = o.gerekliMetin("id");
    i.personel = o.metin("personel");
    i.baslangic = o.metin("baslangic");
    // A missing end date takes the start date, so such a leave covers one day. For this reason
    // baslangic must be read first.
    i.bitis = o.metin("bitis", i.baslangic);
    i.tur = izinTuruCoz(o.metin("tur", "diger"));
    i.not_ = o.metin("not");
    return i;
}

template <>
Atama fromJson<Atama>(const Json& j) {
    const Okuyucu o(j, "atama");
    Atama a;
    a.g = o.gerekliMetin("g");
    a.n = o.gerekliMetin("n");
    a.v = o.gerekliMetin("v");
    a.p = o.gerekliMetin("p");
    a.e = o.dogru("e");
    return a;
}

template <>
Cizelge fromJson<Cizelge>(const Json& j) {
    const Okuyucu o(j, "çizelge");
    Cizelge c;
    // All four assignment keys are required; a missing one throws TurHatasi naming "atama" and the
    // key.
    c.ay = o.gerekliMetin("ay");
    c.atamalar = kayitlarOku<Atama>(o, "atamalar");
    c.dagitim = tarihSaatOku(o.secimliMetin("dagitim"));
    return c;
}

template <>
Isletme fromJson<Isletme>(const Json& j) {
    const Okuyucu o(j, "işletme");
    Isletme i;
    i.id = o.gerekliMetin("id");
    i.ad = o.metin("ad");
    i.tur = isletmeTuruCoz(o.metin("tur", "diger"));
    i.duzen = o.metin("duzen", "ozel");
    i.vardiyalar = kayitlarOku<Vardiya>(o, "vardiyalar");
    i.noktalar = kayitlarOku<Nokta>(o, "noktalar");
    i.personel = kayitlarOku<Personel>(o, "personel");
    i.izinler = kayitlarOku<Izin>(o, "izinler");
    if (const Json* d = o.nesne("cizelgeler"))
        for (const auto& [ay, c] : d->items()) i.cizelgeler.insert_or_assign(ay, fromJson<Cizelge>(c));
    if (const Json* d = o.nesne("desenSirasi"))
        for (const auto& [k, s] : d->items())
            if (s.is_number()) i.desenSirasi.ogeler.emplace_back(k, intAraligina(tamKisim(s)));
    // The clock is read once, so a file missing both times gets the same instant for each.
    const TarihSaat su = simdi();
    i.olusturma = tarihSaatOku(o.secimliMetin("olusturma")).value_or(su);
    i.guncelleme = tarihSaatOku(o.secimliMetin("guncelleme")).value_or(su);
    return i;
}

// ---- files ----

std::optional<TarihSaat> bicim::tarihSaatOku(std::string_view metin) {
    const auto z = tarihSaatCoz(metin);
    if (!z) return std::nullopt;
    const int yil = tarihKismi(*z).yil;
    // A time whose year falls outside 0..9999 is treated as unreadable.
    if (yil < 0 || yil > 9999) return std::nullopt;
    return z;
}

Isletme isletmeDosyasiOku(std::string_view bayt) {
    // Files this program wrote go the fast way; anything else is decided below.
    if (auto i = hizliOku(bayt, HizliOkuma::dosya)) return std::move(*i);
    const auto j = jsonOku(bayt);
    if (!j) throw BicimHatasi(belvanDosyasiDegil);
    const Json* deger = &*j;
    if (j->is_object())
        if (const auto b = j->find("belvan"); b != j->end() && b->is_string() && *b == "isletme") {
            const auto ic = j->find("isletme");
            // A marked wrapper with no "isletme" inside is rejected as not being a belvan file.
            if (ic == j->end()) throw BicimHatasi(belvanDosyasiDegil);
            deger = &*ic;
        }
    if (deger->is_object()) {
        const auto id = deger->find("id");
        const auto vardiyalar = deger->find("vardiyalar");
        // Only an object with a string id and an array of shifts is attempted at all. After that
        // point, read errors are reported as a damaged file rather than a foreign one. Other
        // exception types pass through unchanged.
        if (id != deger->end() && id->is_string() && vardiyalar != deger->end() && vardiyalar->is_array()) {
            try {
                return fromJson<Isletme>(*deger);
            } catch (const TurHatasi&) {
                throw BicimHatasi(dosyaBozuk);
            } catch (const nlohmann::json::exception&) {
                throw BicimHatasi(dosyaBozuk);
            }
        }
    }
    throw BicimHatasi(belvanDosyasiDegil);
}

std::string dosyaAdinaUygun(std::string_view ad) {
    std::string s(ad);
    for (char& c : s)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '-';
    return s;
}

// An empty name gives ".belvan".
std::string isletmeDosyaAdi(const Isletme& isletme) { return dosyaAdinaUygun(isletme.ad) + ".belvan"; }

Isletme isletmeNesnesiOku(std::string_view metin) {
    if (auto i = hizliOku(metin, HizliOkuma::nesne)) return std::move(*i);
    const auto j = jsonOku(metin);
    // Unlike the file reader, no wrapper is unwrapped and no shape is checked first. TurHatasi
    // from fromJson passes through unchanged.
    if (!j) throw std::runtime_error("JSON okunamadı");
    if (!j->is_object()) throw std::runtime_error("JSON bir nesne değil");
    return fromJson<Isletme>(*j);
}
