/*
 * Converts between dates, day numbers, "YYYY-MM-DD" day texts and "YYYY-MM" month keys. Day
 * numbers go through sivilTarih and the header's gunNo, and both are offset by gunNoBaslangici.
 * The text readers check fixed positions and digits by hand and reject dates that cannot exist.
 * Each month helper first parses its key with ayCoz, and a malformed key gives an empty, zero,
 * nothing or unchanged result.
 */
#include "motor/cizelge.h"

#include <cstdio>

namespace {

bool rakam(char c) { return c >= '0' && c <= '9'; }

// Inverse of gunlerSivil (days since 1970-01-01 -> proleptic Gregorian date).
Tarih sivilTarih(long long z) {
    // Works in a calendar whose year starts on 1 March, so the leap day ends a year; the return
    // moves January and February back into their civil year. Traced for z = 0: era 4, doe 135080,
    // yoe 369, doy 306, mp 10, which gives day 1, month 1 and year 1969 + 1 = 1970.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Tarih{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

}  // namespace

Tarih gunTarihi(int no) { return sivilTarih(gunNoBaslangici + no); }

Tarih gunEkle(const Tarih& t, int gun) { return gunTarihi(gunNo(t) + gun); }

std::optional<int> gunNoCoz(std::string_view s) {
    // Only the exact form 2024-03-05 is read: ten characters, dashes at 4 and 7 and digits
    // everywhere else. Signs, spaces and one-digit parts give nothing.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!rakam(s[static_cast<std::size_t>(i)])) return std::nullopt;
    const int y = (s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 + (s[3] - '0');
    const int a = (s[5] - '0') * 10 + (s[6] - '0');
    const int g = (s[8] - '0') * 10 + (s[9] - '0');
    // The day is checked against the month's real length, so 2023-02-29 gives nothing while
    // 2024-02-29 is read.
    if (a < 1 || a > 12 || g < 1 || g > ayGunSayisi(y, a)) return std::nullopt;
    return gunNo(Tarih{y, a, g});
}

std::string gunYazisi(int no) {
    const Tarih t = gunTarihi(no);
    char b[48];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", t.yil, t.ay, t.gun);
    return b;
}

std::optional<AyBilgisi> ayCoz(std::string_view s) {
    if (s.size() != 7 || s[4] != '-') return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6})
        if (!rakam(s[static_cast<std::size_t>(i)])) return std::nullopt;
    const int y = (s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 + (s[3] - '0');
    const int a = (s[5] - '0') * 10 + (s[6] - '0');
    if (a < 1 || a > 12) return std::nullopt;
    return AyBilgisi{y, a};
}

std::string ayAnahtari(int yil, int ay) {
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02d", yil, ay);
    return b;
}

std::string ayAnahtari(const Tarih& t) { return ayAnahtari(t.yil, t.ay); }

std::vector<Tarih> ayGunleri(std::string_view anahtar) {
    std::vector<Tarih> sonuc;
    const auto a = ayCoz(anahtar);
    if (!a) return sonuc;
    const int n = ayGunSayisi(a->yil, a->ay);
    sonuc.reserve(static_cast<std::size_t>(n));
    for (int g = 1; g <= n; ++g) sonuc.push_back(Tarih{a->yil, a->ay, g});
    return sonuc;
}

int ayGunSayisi(std::string_view anahtar) {
    const auto a = ayCoz(anahtar);
    return a ? ayGunSayisi(a->yil, a->ay) : 0;
}

std::optional<int> ayIlkGunNo(std::string_view anahtar) {
    const auto a = ayCoz(anahtar);
    if (!a) return std::nullopt;
    return gunNo(Tarih{a->yil, a->ay, 1});
}

std::string ayKaydir(std::string_view anahtar, int n) {
    const auto a = ayCoz(anahtar);
    if (!a) return std::string(anahtar);
    // The year and month are turned into one month count from year 0 and shifted together. For
    // 2025-12 plus 1 the count is 24312, which is year 2026, index 0, key 2026-01.
    const long long toplam = static_cast<long long>(a->yil) * 12 + (a->ay - 1) + n;
    long long yil = toplam / 12;
    long long ay = toplam % 12;
    // Division truncates toward zero, so a negative total is moved to the floor result, which
    // keeps the month index in 0..11.
    if (ay < 0) {
        ay += 12;
        --yil;
    }
    return ayAnahtari(static_cast<int>(yil), static_cast<int>(ay) + 1);
}

std::string ayGoster(std::string_view anahtar) {
    const auto a = ayCoz(anahtar);
    if (!a) return std::string(anahtar);
    return std::string(ayAdlari[static_cast<std::size_t>(a->ay - 1)]) + " " +
           std::string(anahtar.substr(0, 4));
}
