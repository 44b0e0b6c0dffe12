#pragma once
// Turkish public holidays: fixed ones every year, religious ones from a dated table.

#include <optional>
#include <string>

#include "motor/zaman.h"

struct Tatil {
    std::string ad;
    bool yarimGun = false;  // an eve ("arefe"), from noon

    friend bool operator==(const Tatil&, const Tatil&) = default;
};

// The holiday on a date, or nothing. When a fixed and a movable holiday coincide the
// names are joined, the movable one first; it is a half day only when both are.
std::optional<Tatil> resmiTatil(const Tarih& t);
std::optional<Tatil> resmiTatilGunden(int gunNo);

// Cheap checks for hot loops (no text is built).
enum class TatilTuru : unsigned char { yok, yarimGun, tamGun };
TatilTuru tatilTuru(const Tarih& t);
TatilTuru tatilTuruGunden(int gunNo);

// First and last year of the table of movable holidays; other years have only the fixed
// ones.
int tatilTablosuIlkYil();
int tatilTablosuSonYil();
