#pragma once
// Month rules of the schedule page that the start page shares: which month opens by
// default, whether a month counts as distributed, the page's clock, from which day the
// fix may work, and the key of a finding.

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/denetim.h"
#include "motor/isletme.h"
#include "veri/saat.h"

// The clock of the schedule page (and of every "today" it and the start page show). A
// replaceable function value: tests and the shell may set their own.
Saat& cizelgeBugun();

// The month to open when none is chosen: this month, or from the 20th on the next one.
std::string varsayilanAy(const Tarih& bugun);

// The month has a schedule with at least one duty (an assignment with a shift).
bool ayDagitildi(const Isletme& isletme, std::string_view ay);

// Answer of the re-distribute question.
enum class Yeniden { az, bastan };

// First day the fix may change: nothing for a past month (and on the last day of this
// month), tomorrow in this month, the 1st for a later month.
std::optional<std::string> duzeltmeBasi(std::string_view ay, const Tarih& bugun);

// The fix button is offered: some finding on or after `bas` that the fix can act on.
bool duzeltilebilir(const std::vector<Uyari>& uyarilar, const std::optional<std::string>& bas);

// "{tur}|{personel}|{baslik}": what the panel's selection remembers of a finding.
QString uyariAnahtari(const Uyari& uyari);

// "1" for the 2nd, "1-{d−1}" later: the days before `gun` in the dialogs' texts.
QString oncekiGunler(int gun);
