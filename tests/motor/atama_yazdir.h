#pragma once
// Readable assignments in test failure messages.

#include <ostream>

#include "motor/isletme.h"

inline void PrintTo(const Atama& a, std::ostream* os) {
    *os << "{" << a.g << " " << a.n << "/" << a.v << " " << a.p << (a.e ? " elle" : "") << "}";
}
