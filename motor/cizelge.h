#pragma once
// Month keys ("YYYY-MM") and day counting.
//
// Day numbers count days from Monday 1 January 2024 (day 0); they are plain ints so hot
// loops can index by them. Weekday index: 0 = Monday ... 6 = Sunday.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/zaman.h"

// Days since 1970-01-01 of a (possibly out-of-range) year/month/day; proleptic Gregorian,
// correct for any year.
constexpr long long gunlerSivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Day number of 1 January 2024 counted from 1970-01-01.
inline constexpr long long gunNoBaslangici = gunlerSivil(2024, 1, 1);

constexpr bool artikYil(int yil) {
    return (yil % 4 == 0 && yil % 100 != 0) || yil % 400 == 0;
}
constexpr int ayGunSayisi(int yil, int ay) {
    constexpr int gunler[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (ay < 1 || ay > 12) return 0;
    return ay == 2 && artikYil(yil) ? 29 : gunler[ay - 1];
}

// Day number of a date (2024-01-01 is 0, 2023-12-31 is -1).
constexpr int gunNo(const Tarih& t) {
    return static_cast<int>(gunlerSivil(t.yil, static_cast<unsigned>(t.ay),
                                        static_cast<unsigned>(t.gun)) -
                            gunNoBaslangici);
}
// The date of a day number (inverse of gunNo).
Tarih gunTarihi(int gunNo);

// Floor division by 7: weeks run Monday to Sunday on both sides of 1 January 2024.
constexpr int haftaNoGunden(int gunNo) {
    return gunNo >= 0 ? gunNo / 7 : -((-gunNo + 6) / 7);
}
constexpr int haftaNo(const Tarih& t) { return haftaNoGunden(gunNo(t)); }

// Weekday index 0 = Monday ... 6 = Sunday (day 0 is a Monday).
constexpr int haftaGunuGunden(int gunNo) {
    const int m = gunNo % 7;
    return m < 0 ? m + 7 : m;
}
constexpr int haftaGunu(const Tarih& t) { return haftaGunuGunden(gunNo(t)); }
constexpr bool haftaSonuGunu(int gunNo) { return haftaGunuGunden(gunNo) >= 5; }
constexpr bool haftaSonu(const Tarih& t) { return haftaGunu(t) >= 5; }

Tarih gunEkle(const Tarih& t, int gun);

// Fast reading of a day text to its day number; nothing when it is not a real date.
std::optional<int> gunNoCoz(std::string_view gunMetni);
// Day text of a day number.
std::string gunYazisi(int gunNo);

// Month keys.
struct AyBilgisi {
    int yil = 2024;
    int ay = 1;
};
std::optional<AyBilgisi> ayCoz(std::string_view ayAnahtari);
std::string ayAnahtari(const Tarih& t);
std::string ayAnahtari(int yil, int ay);
// Every date of the month, day 1 to the last (28..31 entries).
std::vector<Tarih> ayGunleri(std::string_view ayAnahtari);
// Number of days of the month (0 for a malformed key).
int ayGunSayisi(std::string_view ayAnahtari);
// Day number of the month's first day, or nothing for a malformed key.
std::optional<int> ayIlkGunNo(std::string_view ayAnahtari);
// The key n months later (n may be negative): 2025-12 +1 -> 2026-01.
std::string ayKaydir(std::string_view ayAnahtari, int n);
// "Ocak 2025": the month name and the year as written in the key.
std::string ayGoster(std::string_view ayAnahtari);
