#pragma once
// The month the benches of the schedule page share: a 1000-person workplace with its
// March distributed once, on first use.

#include "motor/dagitim.h"
#include "tests/ortak/uretec.h"

inline constexpr const char* dagitilmisAy = "2026-03";

inline const Isletme& dagitilmisIsletme() {
    static const Isletme is = [] {
        Isletme i = uretec::buyukIsletme(1000);
        i.cizelgeler[dagitilmisAy] = ayiDagit(i, dagitilmisAy).cizelge;
        return i;
    }();
    return is;
}
