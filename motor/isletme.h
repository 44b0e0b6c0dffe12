#pragma once
// The workplace model: a workplace (Isletme) with its shifts, posts, staff, leaves and
// monthly schedules, the enumerations and the queries shared by the engine and screens.
//
// Records are plain mutable data. References between records are identifiers. Lookups
// give a pointer into the owning list (nullptr = nothing); it stays valid until that list
// changes.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "motor/cizelge.h"
#include "motor/metin.h"
#include "motor/tatiller.h"
#include "motor/zaman.h"

// ---- enumerations ----

enum class IsletmeTuru : unsigned char { uretim, guvenlik, saglik, turizm, magaza, diger };
enum class IzinTuru : unsigned char { yillik, rapor, mazeret, ucretsiz, gelmedi, diger };
enum class TatilDurumu : unsigned char { acik, haftaSonu, kapali };
enum class VardiyaZamani : unsigned char { sabah, aksam, gece };

inline constexpr std::array<IsletmeTuru, 6> isletmeTurleri{
    IsletmeTuru::uretim, IsletmeTuru::guvenlik, IsletmeTuru::saglik,
    IsletmeTuru::turizm, IsletmeTuru::magaza,   IsletmeTuru::diger};
inline constexpr std::array<IzinTuru, 6> izinTurleri{
    IzinTuru::yillik,   IzinTuru::rapor,   IzinTuru::mazeret,
    IzinTuru::ucretsiz, IzinTuru::gelmedi, IzinTuru::diger};
inline constexpr std::array<TatilDurumu, 3> tatilDurumlari{
    TatilDurumu::acik, TatilDurumu::haftaSonu, TatilDurumu::kapali};

// Display label ("Özel güvenlik", "Yıllık izin", "Hafta sonu gibi", ...).
std::string_view etiket(IsletmeTuru t);
std::string_view etiket(IzinTuru t);
std::string_view etiket(TatilDurumu t);
// Member name as stored in the file ("guvenlik", "yillik", "haftaSonu", ...).
std::string_view adi(IsletmeTuru t);
std::string_view adi(IzinTuru t);
std::string_view adi(TatilDurumu t);
std::string_view adi(VardiyaZamani t);
// The member with that name; the default (diger / diger / acik) otherwise.
IsletmeTuru isletmeTuruCoz(std::string_view ad);
IzinTuru izinTuruCoz(std::string_view ad);
TatilDurumu tatilDurumuCoz(std::string_view ad);
// Sectors where 12-hour shifts and, with consent, night shifts over 7.5 hours are allowed.
constexpr bool istisna(IsletmeTuru t) {
    return t == IsletmeTuru::guvenlik || t == IsletmeTuru::saglik || t == IsletmeTuru::turizm;
}

// ---- small containers ----

// A set of weekday indices 0..6 as a bit mask (bit i = weekday i).
struct GunKumesi {
    std::uint8_t bitler = 0;

    static constexpr GunKumesi hepsi() { return GunKumesi{0x7f}; }
    static GunKumesi listeden(const std::vector<int>& gunler);
    constexpr bool icerir(int g) const { return g >= 0 && g < 7 && (bitler >> g) & 1u; }
    constexpr void ekle(int g) {
        if (g >= 0 && g < 7) bitler = static_cast<std::uint8_t>(bitler | (1u << g));
    }
    constexpr void cikar(int g) {
        if (g >= 0 && g < 7) bitler = static_cast<std::uint8_t>(bitler & ~(1u << g));
    }
    constexpr bool bos() const { return bitler == 0; }
    constexpr bool tam() const { return bitler == 0x7f; }
    int sayi() const;
    // The days in ascending order.
    std::vector<int> liste() const;

    friend constexpr bool operator==(GunKumesi, GunKumesi) = default;
};

// A small map text -> integer that keeps insertion order (needs per shift, rotation
// positions per person). Few entries: a linear scan beats hashing.
struct SayiTablosu {
    std::vector<std::pair<std::string, int>> ogeler;

    // The entry, 0 when absent.
    int al(std::string_view anahtar) const;
    std::optional<int> bul(std::string_view anahtar) const;
    bool var(std::string_view anahtar) const;
    // Replaces an existing entry in place or appends a new one.
    void koy(std::string_view anahtar, int deger);
    bool sil(std::string_view anahtar);
    bool bos() const { return ogeler.empty(); }
    std::size_t size() const { return ogeler.size(); }
    auto begin() const { return ogeler.begin(); }
    auto end() const { return ogeler.end(); }

    friend bool operator==(const SayiTablosu&, const SayiTablosu&) = default;
};

// ---- records ----

struct Vardiya {
    std::string id;
    std::string ad;
    std::string kisa;
    int baslangic = 480;  // minutes after midnight, 0..1439
    int sure = 480;       // 1..1440, break included; may pass midnight
    int mola = 0;         // unpaid break, 0..sure-1

    int bitis() const { return baslangic + sure; }
    int netDakika() const { return sure - mola; }
    // Minutes inside 20.00-06.00 of the start day and the next day.
    int geceDakikasi() const;
    // More than half of the shift lies in the night (exactly half is not a night shift).
    bool geceVardiyasi() const { return sure < 2 * geceDakikasi(); }
    VardiyaZamani zaman() const;
    // "08.00-16.00"; a shift past midnight prints its end reduced ("20.00-08.00").
    std::string saatYazisi() const;

    friend bool operator==(const Vardiya&, const Vardiya&) = default;
};

struct Nokta {
    std::string id;
    std::string ad;
    GunKumesi gunler = GunKumesi::hepsi();
    SayiTablosu ihtiyac;                   // shift id -> people on an ordinary open day
    std::optional<SayiTablosu> haftaSonu;  // absent: weekends need as ihtiyac
    TatilDurumu tatil = TatilDurumu::acik;
    std::string kisa;  // empty: derived from the name (noktaKisalari)

    int kisi(std::string_view vardiyaId) const { return ihtiyac.al(vardiyaId); }
    int haftaSonuKisi(std::string_view vardiyaId) const {
        return haftaSonu ? haftaSonu->al(vardiyaId) : ihtiyac.al(vardiyaId);
    }
    bool vardiyaVar(std::string_view vardiyaId) const {
        return kisi(vardiyaId) >= 1 || haftaSonuKisi(vardiyaId) >= 1;
    }
    bool acik(const Tarih& t) const;
    bool acikGunden(int gunNo) const;
    static bool tamGunTatil(const Tarih& t);
    int gereken(std::string_view vardiyaId, const Tarih& t) const;
    int gerekenGunden(std::string_view vardiyaId, int gunNo) const;
    // "S 2 · A 1 (hafta sonu S 1)", "yalnızca hafta sonu: G 1", ...
    std::string ihtiyacYazisi(const std::vector<Vardiya>& vardiyalar) const;
    // "her gün", "Pzt, Sal, Çar; resmî tatillerde kapalı", ...
    std::string gunlerYazisi() const;

    friend bool operator==(const Nokta&, const Nokta&) = default;
};

struct Personel {
    std::string id;
    std::string ad;
    std::vector<std::string> noktalar;  // a set in insertion order; empty: every post
    bool geceCalisamaz = false;
    bool geceOnayi = false;
    GunKumesi bosGunler;
    bool ayrildi = false;
    std::string not_;  // "not" in the file (a C++ keyword here)
    std::optional<std::string> tercihVardiya;
    std::optional<int> tatilGunu;  // weekday 0..6
    std::string sicil;
    std::optional<std::string> ayrilis;    // last working day, when ayrildi
    std::optional<std::string> baslangic;  // first working day
    std::optional<int> haftalikSaat;       // 1..45
    std::optional<int> haftalikGun;        // 1..6
    std::string telefon;

    bool noktadaCalisir(std::string_view noktaId) const;
    // Day texts are compared as strings.
    bool baslamadan(std::string_view gun) const;
    bool calisir(std::string_view gun) const;
    bool ayrilacak(std::string_view gun) const;
    bool ayrildiktanSonra(std::string_view gun) const;
    // "ayrıldı", "son gün 12 Mart" or nothing, for a month key.
    std::optional<std::string> ayrilisNotu(std::string_view ay) const;

    friend bool operator==(const Personel&, const Personel&) = default;
};

struct Izin {
    std::string id;
    std::string personel;
    std::string baslangic;
    std::string bitis;  // inclusive
    IzinTuru tur = IzinTuru::diger;
    std::string not_;  // "not" in the file

    // Days of the leave counting both ends; 0 for bad or reversed dates.
    int gunSayisi() const;
    bool kapsar(std::string_view gun) const { return baslangic <= gun && gun <= bitis; }

    friend bool operator==(const Izin&, const Izin&) = default;
};

// One assignment. Never changed after it is made: edits remove and add assignments.
// n and v empty with e set: the person is kept free that day by hand.
struct Atama {
    std::string g;  // day text
    std::string n;  // post id
    std::string v;  // shift id
    std::string p;  // person id
    bool e = false;  // set or pinned by hand

    bool bosIsaret() const { return e && n.empty() && v.empty(); }

    friend bool operator==(const Atama&, const Atama&) = default;
};

struct Cizelge {
    std::string ay;  // month key
    std::vector<Atama> atamalar;
    std::optional<TarihSaat> dagitim;  // last engine distribution

    // The person's assignments on that day, in list order.
    std::vector<Atama> kisininGunu(std::string_view kisiId, std::string_view gun) const;

    friend bool operator==(const Cizelge&, const Cizelge&) = default;
};

struct Isletme {
    std::string id;
    std::string ad;
    IsletmeTuru tur = IsletmeTuru::diger;
    std::string duzen = "ozel";
    std::vector<Vardiya> vardiyalar;
    std::vector<Nokta> noktalar;
    std::vector<Personel> personel;
    std::vector<Izin> izinler;
    std::map<std::string, Cizelge, std::less<>> cizelgeler;  // month key -> schedule
    SayiTablosu desenSirasi;                                  // person id -> rotation place
    TarihSaat olusturma = simdi();
    TarihSaat guncelleme = olusturma;

    // The first record with that identifier, or nullptr.
    const Vardiya* vardiya(std::string_view id) const;
    Vardiya* vardiya(std::string_view id);
    const Nokta* nokta(std::string_view id) const;
    Nokta* nokta(std::string_view id);
    const Personel* kisi(std::string_view id) const;
    Personel* kisi(std::string_view id);
    // Index in its list, or -1.
    int vardiyaSirasi(std::string_view id) const;
    int noktaSirasi(std::string_view id) const;
    int kisiSirasi(std::string_view id) const;

    // Staff not marked as left, in list order.
    std::vector<const Personel*> aktifPersonel() const;
    // Staff not left, or leaving on or after the day.
    std::vector<const Personel*> calisanPersonel(std::string_view gun) const;
    // Staff who may work at some time in the month.
    std::vector<const Personel*> calisanlar(std::string_view ay) const;
    // The person's first leave covering the day, or nullptr.
    const Izin* izinli(std::string_view kisiId, std::string_view gun) const;

    // Remove a record and every reference to it.
    void noktaSil(std::string_view id);
    void kisiSil(std::string_view id);
    void vardiyaSil(std::string_view id);

    // Post id -> short code, unique within the workplace (compared case-insensitively).
    std::map<std::string, std::string> noktaKisalari() const;

    // An independent deep copy with the same identifiers.
    Isletme kopya() const;
    // A deep copy with a new id (kimlikUret) and name; the records keep their ids.
    Isletme yeniKimlikle(std::string_view yeniAd) const;
    // Take over every field of another workplace except id (used to restore a snapshot).
    void yukle(Isletme&& diger);
    void yukle(const Isletme& diger);

    friend bool operator==(const Isletme&, const Isletme&) = default;
};

// ---- name keys ----

// For comparing names: trimmed, white space runs made one blank, Turkish lower case.
std::string adAnahtari(std::string_view ad);
// For searching: adAnahtari, then ı ş ğ ü ö ç â î û folded to plain Latin letters.
std::string aramaAnahtari(std::string_view ad);
