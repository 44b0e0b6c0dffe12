/*
 * Converts between minutes of the day, calendar dates and local wall-clock microsecond moments,
 * and between each of these and its text form; it also builds record identifiers. Dates become day
 * numbers through gunlerSivil and come back through gunTarihi. Floor division is used throughout,
 * so moments before 1970 still land on the right day. A local moment is made by adding the offset
 * that localtime_r reports for the UTC second, both for the present moment and for parsed times
 * that carry a zone. Identifiers draw on one mutex-guarded source whose clock and random parts
 * kimlikKaynagi can replace.
 */
#include "motor/zaman.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <random>

#include "motor/cizelge.h"
#include "motor/metin.h"

namespace {

// Microseconds in one day (86,400 s × 1,000,000); used to split a TarihSaat into a day number and
// a time within the day.
constexpr std::int64_t mikroGun = 86'400'000'000LL;

bool rakam(char c) { return c >= '0' && c <= '9'; }

bool hepsiRakam(std::string_view s) {
    for (char c : s)
        if (!rakam(c)) return false;
    // An empty view would pass the loop, so it is rejected here; otherwise an empty field would
    // read as the number 0.
    return !s.empty();
}

int sayiOku(std::string_view s) {
    int n = 0;
    // Callers check the digits first; no overflow guard is needed because the fields are at most
    // four digits.
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

std::string ikiHane(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// Floor division and its remainder for negative moments.
std::int64_t tabanBol(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division truncates toward zero, so the quotient is lowered by one when the signs differ
    // and there is a remainder: -1 / mikroGun gives 0, corrected to -1, which is the day before
    // 1970-01-01.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Day number from 1970-01-01 to 2024-01-01 is gunNoBaslangici; dates go through gunTarihi.
Tarih tarihGunden1970(std::int64_t gun) {
    return gunTarihi(static_cast<int>(gun - gunNoBaslangici));
}

// Wall clock -> UTC offset in seconds for the local zone at the given UTC second.
std::int64_t yerelFark(std::time_t utc) {
    std::tm yerel{};
    localtime_r(&utc, &yerel);
    // tm_gmtoff is seconds east of UTC, so local = UTC + this value; the offset is looked up for
    // the given instant, which lets it follow daylight-saving changes.
    return static_cast<std::int64_t>(yerel.tm_gmtoff);
}

// The mutex guards all three other fields; an empty std::function means the built-in clock or
// generator is used.
struct KimlikKaynagi {
    std::mutex kilit;
    std::function<std::int64_t()> saat;
    std::function<std::uint32_t()> rastgele;
    std::optional<std::mt19937> uretec;  // made on first use, kept for the process
};

KimlikKaynagi& kimlikKaynagiNesnesi() {
    // A function-local static is constructed on first call, and that initialisation is
    // thread-safe.
    static KimlikKaynagi k;
    return k;
}

}  // namespace

// ---- times of day ----

std::string saatYaz(int dakika) {
    // The value is reduced first, so 1500 prints as "01.00" and -60 prints as "23.00".
    const int m = gunIcineIndir(dakika);
    return ikiHane(m / 60) + "." + ikiHane(m % 60);
}

std::optional<int> saatCoz(std::string_view metin) {
    std::string s;
    // Every code point boslukMu accepts is dropped, so "1 2 : 3 0" is read as "12:30".
    for (char32_t c : kodNoktalari(metin))
        if (!boslukMu(c)) utf8Ekle(s, c);
    if (s.empty()) return std::nullopt;

    int saat = 0;
    int dakika = 0;
    const auto ayrac = s.find_first_of(".:,");
    if (ayrac != std::string::npos) {
        const std::string_view sol(s.data(), ayrac);
        const std::string_view sag(s.data() + ayrac + 1, s.size() - ayrac - 1);
        if (sol.size() < 1 || sol.size() > 2 || !hepsiRakam(sol)) return std::nullopt;
        if (sag.size() < 1 || sag.size() > 2 || !hepsiRakam(sag)) return std::nullopt;
        saat = sayiOku(sol);
        // A single digit after the separator means tens of minutes: "8:3" gives 8 h 30 min = 510,
        // not 8 h 3 min.
        dakika = sayiOku(sag) * (sag.size() == 1 ? 10 : 1);
    } else if (hepsiRakam(s) && s.size() <= 2) {
        saat = sayiOku(s);
    } else if (hepsiRakam(s) && s.size() <= 4) {
        // With three or four digits the last two are minutes: "845" gives 8 h 45 min = 525.
        saat = sayiOku(std::string_view(s).substr(0, s.size() - 2));
        dakika = sayiOku(std::string_view(s).substr(s.size() - 2));
    } else {
        return std::nullopt;
    }
    if (dakika > 59 || saat > 24) return std::nullopt;
    if (saat == 24 && dakika != 0) return std::nullopt;
    // Only 24:00 gets past the checks above 23 hours, and it wraps to 0 here.
    return gunIcineIndir(saat * 60 + dakika);
}

long long saatOndaligi(long long dakika) {
    // A tenth of an hour is 6 minutes: floor((dakika + 3) / 6).
    const long long m = dakika + 3;
    // For negative m this is −ceil(−m/6), which equals floor(m/6); -30 minutes gives m = -27 and a
    // result of -5.
    return m >= 0 ? m / 6 : -((-m + 5) / 6);
}

std::string saatKisa(int dakika) {
    if (dakika % 60 == 0) return std::to_string(dakika / 60);
    const long long onda = saatOndaligi(dakika);
    const long long tam = onda / 10;
    const long long ondalik = onda % 10;
    // Truncating division makes tam 0 for -5 tenths, so the minus sign is added by hand: -30
    // minutes prints "-0,5", and -90 prints "-1,5".
    std::string s = onda < 0 && tam == 0 ? "-0" : std::to_string(tam);
    return s + "," + std::to_string(ondalik < 0 ? -ondalik : ondalik);
}

std::string saatSuresi(int dakika) { return saatKisa(dakika) + " saat"; }

// ---- dates ----

bool gecerliTarih(const Tarih& t) {
    // The year is not range-checked; only the month and the day count that ayGunSayisi gives for
    // that year and month are.
    return t.ay >= 1 && t.ay <= 12 && t.gun >= 1 && t.gun <= ayGunSayisi(t.yil, t.ay);
}

std::optional<Tarih> tarihCoz(std::string_view s) {
    // Signs, spaces and short fields are refused; "2025-02-30" passes the shape test but fails
    // gecerliTarih.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    const auto y = s.substr(0, 4), a = s.substr(5, 2), g = s.substr(8, 2);
    if (!hepsiRakam(y) || !hepsiRakam(a) || !hepsiRakam(g)) return std::nullopt;
    const Tarih t{sayiOku(y), sayiOku(a), sayiOku(g)};
    if (!gecerliTarih(t)) return std::nullopt;
    return t;
}

std::optional<Tarih> tarihCoz(const std::optional<std::string>& metin) {
    if (!metin) return std::nullopt;
    return tarihCoz(std::string_view(*metin));
}

std::string tarihYaz(const Tarih& t) {
    char b[48];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", t.yil, t.ay, t.gun);
    return b;
}

std::string tarihGoster(const Tarih& t, bool yil) {
    std::string s = std::to_string(t.gun) + " ";
    // A month outside 1..12 leaves the name out instead of indexing past the array.
    if (t.ay >= 1 && t.ay <= 12) s += ayAdlari[static_cast<std::size_t>(t.ay - 1)];
    if (yil) s += " " + std::to_string(t.yil);
    return s;
}

// Both ends count, so the same day gives 1 and b one day before a gives 0.
int gunAraligi(const Tarih& a, const Tarih& b) { return gunNo(b) - gunNo(a) + 1; }

// ---- date-times ----

TarihSaat tarihSaatYap(const Tarih& t, int saat, int dakika, int saniye, int mikrosaniye) {
    const std::int64_t gun = gunlerSivil(t.yil, static_cast<unsigned>(t.ay), static_cast<unsigned>(t.gun));
    const std::int64_t gunIci =
        ((static_cast<std::int64_t>(saat) * 60 + dakika) * 60 + saniye) * 1'000'000LL + mikrosaniye;
    // The fields are not range-checked here, so 25 hours rolls into the next day; tarihSaatCoz
    // checks the ranges before it calls this.
    return TarihSaat{gun * mikroGun + gunIci};
}

Tarih tarihKismi(TarihSaat z) { return tarihGunden1970(tabanBol(z.mikro, mikroGun)); }

// The result is always in 0..mikroGun-1; z = -1 gives day -1 and 86,399,999,999.
std::int64_t gunIciMikro(TarihSaat z) { return z.mikro - tabanBol(z.mikro, mikroGun) * mikroGun; }

TarihSaat simdi() {
    const auto an = std::chrono::system_clock::now();
    const std::int64_t utcMikro =
        std::chrono::duration_cast<std::chrono::microseconds>(an.time_since_epoch()).count();
    // The seconds are floored so a negative fraction still picks the right second for the offset
    // lookup.
    const auto saniye = static_cast<std::time_t>(tabanBol(utcMikro, 1'000'000));
    return TarihSaat{utcMikro + yerelFark(saniye) * 1'000'000LL};
}

std::string tarihSaatYaz(TarihSaat z) {
    const Tarih t = tarihKismi(z);
    const std::int64_t ic = gunIciMikro(z);
    const int saat = static_cast<int>(ic / 3'600'000'000LL);
    const int dakika = static_cast<int>(ic / 60'000'000LL % 60);
    const int saniye = static_cast<int>(ic / 1'000'000 % 60);
    const int mili = static_cast<int>(ic / 1000 % 1000);
    const int mikro = static_cast<int>(ic % 1000);
    char b[64];
    // Years outside 0..9999 get a sign and six digits, so the text stays in ISO extended form.
    if (t.yil >= 0 && t.yil <= 9999)
        std::snprintf(b, sizeof b, "%04d", t.yil);
    else
        std::snprintf(b, sizeof b, "%c%06d", t.yil < 0 ? '-' : '+', t.yil < 0 ? -t.yil : t.yil);
    std::string s = b;
    std::snprintf(b, sizeof b, "-%02d-%02dT%02d:%02d:%02d.%03d", t.ay, t.gun, saat, dakika, saniye, mili);
    s += b;
    // Milliseconds are always written; the last three digits are added only when they are not
    // zero.
    if (mikro != 0) {
        std::snprintf(b, sizeof b, "%03d", mikro);
        s += b;
    }
    return s;
}

std::optional<TarihSaat> tarihSaatCoz(std::string_view s) {
    if (s.size() < 10) return std::nullopt;
    const auto t = tarihCoz(s.substr(0, 10));
    if (!t) return std::nullopt;
    std::size_t i = 10;
    int saat = 0, dakika = 0, saniye = 0, mikro = 0;
    auto ikiRakam = [&](int& hedef) {
        if (i + 2 > s.size() || !rakam(s[i]) || !rakam(s[i + 1])) return false;
        hedef = (s[i] - '0') * 10 + (s[i + 1] - '0');
        i += 2;
        return true;
    };
    // Without a T, t or space the time stays 00:00:00, and anything left over must then be a zone.
    if (i < s.size() && (s[i] == 'T' || s[i] == 't' || s[i] == ' ')) {
        ++i;
        if (!ikiRakam(saat)) return std::nullopt;
        if (i < s.size() && s[i] == ':') ++i;
        if (!ikiRakam(dakika)) return std::nullopt;
        // Seconds are optional: they are read only after a colon or when a digit follows the
        // minutes directly.
        if (i < s.size() && (s[i] == ':' || rakam(s[i]))) {
            if (s[i] == ':') ++i;
            if (!ikiRakam(saniye)) return std::nullopt;
            if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
                ++i;
                int hane = 0;
                const std::size_t bas = i;
                while (i < s.size() && rakam(s[i])) {
                    // Digits past the sixth are consumed but ignored, so the value is truncated,
                    // not rounded.
                    if (hane < 6) {
                        mikro = mikro * 10 + (s[i] - '0');
                        ++hane;
                    }
                    ++i;
                }
                if (i == bas) return std::nullopt;
                // Short fractions are scaled up: ".5" gives 500000 µs.
                while (hane < 6) {
                    mikro *= 10;
                    ++hane;
                }
            }
        }
        if (saat > 23 || dakika > 59 || saniye > 59) return std::nullopt;
    }
    TarihSaat z = tarihSaatYap(*t, saat, dakika, saniye, mikro);
    if (i == s.size()) return z;
    // A zone: convert the moment to local wall-clock time.
    std::int64_t fark = 0;
    if (s[i] == 'Z' || s[i] == 'z') {
        ++i;
    } else if (s[i] == '+' || s[i] == '-') {
        const int isaret = s[i] == '-' ? -1 : 1;
        ++i;
        int fs = 0, fd = 0;
        if (!ikiRakam(fs)) return std::nullopt;
        if (i < s.size() && s[i] == ':') ++i;
        // The offset's minutes are optional only when the hours end the string; "+03x" fails here.
        if (i < s.size() && !ikiRakam(fd)) return std::nullopt;
        fark = isaret * (fs * 3600LL + fd * 60LL);
    } else {
        return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // The wall time minus the stated offset gives UTC; adding this machine's offset for that
    // instant gives local time. "12:00+03:00" becomes 09:00 UTC and then local.
    const std::int64_t utcMikro = z.mikro - fark * 1'000'000LL;
    const auto saniyeUtc = static_cast<std::time_t>(tabanBol(utcMikro, 1'000'000));
    return TarihSaat{utcMikro + yerelFark(saniyeUtc) * 1'000'000LL};
}

// ---- identifiers ----

std::string base36(std::uint64_t sayi) {
    constexpr char rakamlar[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    if (sayi == 0) return "0";
    std::string s;
    while (sayi > 0) {
        // Each remainder is prepended, so the most significant digit ends up first: 36 gives "10".
        s.insert(s.begin(), rakamlar[sayi % 36]);
        sayi /= 36;
    }
    return s;
}

std::string kimlikUret(std::int64_t mikrosaniye, std::uint32_t sayi) {
    // Negative times are clamped to 0 and the draw is kept to its low 30 bits, even when an
    // injected source returns more.
    return base36(static_cast<std::uint64_t>(mikrosaniye < 0 ? 0 : mikrosaniye)) +
           base36(sayi & ((1u << 30) - 1));
}

std::string kimlikUret() {
    auto& k = kimlikKaynagiNesnesi();
    // One lock covers both the clock and the generator, so concurrent callers never share an
    // mt19937 state mid-draw.
    std::lock_guard kilit(k.kilit);
    const std::int64_t mikro =
        k.saat ? k.saat()
               : std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::uint32_t sayi = 0;
    if (k.rastgele) {
        sayi = k.rastgele();
    } else {
        // The generator is seeded once from random_device and then reused for the life of the
        // process.
        if (!k.uretec) k.uretec.emplace(std::random_device{}());
        sayi = std::uniform_int_distribution<std::uint32_t>(0, (1u << 30) - 1)(*k.uretec);
    }
    return kimlikUret(mikro, sayi);
}

void kimlikKaynagi(std::function<std::int64_t()> saat, std::function<std::uint32_t()> rastgele) {
    auto& k = kimlikKaynagiNesnesi();
    std::lock_guard kilit(k.kilit);
    // Both parts are replaced on every call, so passing an empty function for one of them puts
    // that part back to its default.
    k.saat = std::move(saat);
    k.rastgele = std::move(rastgele);
}

// ---- post abbreviation ----

std::string noktaKisaltmasi(std::string_view ad) {
    const auto k = kelimeler(ad);
    if (k.empty()) return "?";
    const auto ilk = harfler(k[0]);
    // With two or more words the result is the first letter of each of the first two, upper-cased:
    // "Ana Kapı" gives "AK".
    if (k.size() >= 2) return buyukHarf(ilk[0]) + buyukHarf(harfler(k[1])[0]);
    if (ilk.size() == 1) return buyukHarf(ilk[0]);
    // A one-word name keeps its second letter unchanged: "Depo" gives "De".
    return buyukHarf(ilk[0]) + ilk[1];
}
