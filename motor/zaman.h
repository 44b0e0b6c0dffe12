#pragma once
// Times of day, calendar dates, date-times and record identifiers.
//
// A time of day is an int of minutes after midnight. A calendar date is the plain
// year/month/day triple `Tarih`; day arithmetic never goes through a time zone.

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int gunDakikasi = 1440;

// A calendar date with no time of day.
struct Tarih {
    int yil = 2024;
    int ay = 1;   // 1..12
    int gun = 1;  // 1..31

    friend constexpr auto operator<=>(const Tarih&, const Tarih&) = default;
    friend constexpr bool operator==(const Tarih&, const Tarih&) = default;
};

// A local wall-clock moment: microseconds since 1970-01-01T00:00:00 read as local time
// (no zone is stored, as in the workplace file).
struct TarihSaat {
    std::int64_t mikro = 0;

    friend constexpr auto operator<=>(const TarihSaat&, const TarihSaat&) = default;
    friend constexpr bool operator==(const TarihSaat&, const TarihSaat&) = default;
};

inline constexpr std::array<std::string_view, 12> ayAdlari{
    "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
    "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
inline constexpr std::array<std::string_view, 7> gunAdlari{
    "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
inline constexpr std::array<std::string_view, 7> kisaGunAdlari{
    "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};

// Mathematical modulo into 0..1439 (-60 gives 1380).
constexpr int gunIcineIndir(int dakika) {
    const int m = dakika % gunDakikasi;
    return m < 0 ? m + gunDakikasi : m;
}

// "HH.MM" of the value reduced into one day: 510 -> "08.30", 1500 -> "01.00".
std::string saatYaz(int dakika);
// A time typed by the user ("8", "8:3", "08,45", "845", "2400", "1 2 : 3 0"); 0..1439.
std::optional<int> saatCoz(std::string_view metin);
// Tenths of an hour in `dakika` minutes, an exact half rounded up, in whole numbers so that no
// binary fraction tips a half down (435 -> 73, 15 -> 3, 10335 -> 1723). Every hour figure with
// one decimal, on paper and in the workbook, is rounded by it.
long long saatOndaligi(long long dakika);
// A length of time: 480 -> "8 saat", 450 -> "7,5 saat", 435 -> "7,3 saat".
std::string saatSuresi(int dakika);
// The same number without the word: "8", "7,5".
std::string saatKisa(int dakika);

// Exactly "YYYY-MM-DD" naming a real date; anything else gives nothing.
std::optional<Tarih> tarihCoz(std::string_view metin);
std::optional<Tarih> tarihCoz(const std::optional<std::string>& metin);
inline std::optional<Tarih> tarihCoz(const std::string& metin) { return tarihCoz(std::string_view(metin)); }
inline std::optional<Tarih> tarihCoz(const char* metin) { return tarihCoz(std::string_view(metin)); }
// "YYYY-MM-DD", year padded to 4 digits.
std::string tarihYaz(const Tarih& t);
// "5 Ocak 2025", or "5 Ocak" when yil is false.
std::string tarihGoster(const Tarih& t, bool yil = true);
// Days from a to b counting both ends: the same day gives 1.
int gunAraligi(const Tarih& a, const Tarih& b);
// True for a real calendar date (month 1..12, day within the month).
bool gecerliTarih(const Tarih& t);

// Date-times (local wall clock).
TarihSaat simdi();
TarihSaat tarihSaatYap(const Tarih& t, int saat = 0, int dakika = 0, int saniye = 0,
                       int mikrosaniye = 0);
Tarih tarihKismi(TarihSaat z);
// Microseconds after the day's midnight.
std::int64_t gunIciMikro(TarihSaat z);
// ISO 8601 without zone: "2025-03-10T14:05:09.123", with microseconds when not zero
// ("2025-03-10T14:05:09.123456").
std::string tarihSaatYaz(TarihSaat z);
// Reads "YYYY-MM-DD", "YYYY-MM-DD[T| ]HH:MM[:SS[.f…]]" with an optional "Z" or ±HH[:MM]
// zone (converted to local time); nothing when unreadable.
std::optional<TarihSaat> tarihSaatCoz(std::string_view metin);

// Identifiers: base-36 microseconds since the Unix epoch followed by a base-36 draw from
// 0..2^30-1, lower case, no separator.
std::string kimlikUret();
std::string kimlikUret(std::int64_t mikrosaniye, std::uint32_t sayi);
std::string base36(std::uint64_t sayi);
// Replaces the clock and/or the random source of kimlikUret() (tests fix them this way);
// an empty function puts the default back.
void kimlikKaynagi(std::function<std::int64_t()> saat, std::function<std::uint32_t()> rastgele);

// Short code of a post name: "Ana Kapı" -> "AK", "Depo" -> "De", "ırmak" -> "Ir", "" -> "?".
std::string noktaKisaltmasi(std::string_view ad);
