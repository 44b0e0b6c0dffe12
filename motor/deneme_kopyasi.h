#pragma once
// A working copy of a workplace for "what if" checks: every record, but only the schedules
// of the months a check can look at. Copying every month of a large workplace on each
// drag step would cost far more than the check itself.

#include <string>
#include <vector>

#include "motor/isletme.h"

namespace detail {

// Everything of the workplace except the schedules, plus the schedules of the given months
// that exist; with kisiler, only the assignments of those people.
Isletme denemeKopyasi(const Isletme& isletme, const std::vector<std::string>& aylar,
                      const std::vector<std::string>* kisiler = nullptr);

// The months a check around this day reaches (it looks at most a week either way): the
// day's month and the months before and after it. Nothing for a day that is not a date.
std::vector<std::string> cevreAylari(std::string_view gun);

}  // namespace detail
