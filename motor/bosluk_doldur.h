#pragma once
// Refilling freed places after duties were removed: the distribution in gap mode on chosen
// days of one month, so that no other duty moves.

#include <set>
#include <string>

#include "motor/isletme.h"

namespace detail {

// Runs the distribution on the month (which must have a schedule) keeping every current
// assignment and filling only the given days; the schedule keeps its distribution time.
// Gives the number of assignments added.
int bosluklariDoldur(Isletme& isletme, const std::string& ay,
                     std::set<std::string, std::less<>> gunler, int deneme);

}  // namespace detail
