#pragma once
// Timesheet rows for payroll: per person a code for every day and the month's totals.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

struct PuantajSatiri {
    Personel personel;  // a copy: the row outlives edits of the workplace
    // Day text -> "S", "S+A" (the day's shifts), "R" (sick report), "D" (did not come),
    // "Ü" (unpaid leave) or "İ" (other leave). Days without a code are absent.
    std::map<std::string, std::string, std::less<>> kodlar;
    int calisilanGun = 0;  // days with at least one shift
    int vardiya = 0;       // shifts worked
    int dakika = 0;        // net minutes worked
    int gece = 0;          // night shifts
    int haftaSonu = 0;     // shifts on Saturdays and Sundays
    int tatil = 0;         // shifts on public-holiday days (eves included)
    int tatilDakika = 0;   // net minutes of those
    int geceDakika = 0;    // net minutes of night shifts
    int izin = 0;          // days coded "İ"
    int rapor = 0;         // days coded "R"
    int ucretsiz = 0;      // days coded "Ü"
    int gelmedi = 0;       // days coded "D"
    // Net minutes beyond 45 hours in the weeks whose Sunday falls in this month (days of
    // the neighbouring months in those weeks count).
    int fazlaDakika = 0;

    friend bool operator==(const PuantajSatiri&, const PuantajSatiri&) = default;
};

// Staff in list order who are employed in the month or have a shift in its schedule
// (people who left but still appear in the schedule are included). Pointers into isletme.
std::vector<const Personel*> ayinPersoneli(const Isletme& isletme, std::string_view ay);

// One row per person of ayinPersoneli, in that order.
std::vector<PuantajSatiri> puantaj(const Isletme& isletme, std::string_view ay);
