#pragma once
// The schedule audit: every finding about one month (places left short, duty on closed
// days, broken labour rules), each told in a Turkish sentence with the days and cells it
// concerns; and the smaller check of why one assignment would break a rule.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"

// One finding.
struct Uyari {
    std::string tur;     // the kind: "eksik", "kapali", ..., "fazla" (see uyariSirasi)
    bool kesin = false;  // hard finding (shown in red); otherwise a matter to look at
    std::string baslik;
    std::string aciklama;
    std::optional<std::string> personel;  // the person a finding about one person concerns
    std::vector<std::string> gunler;      // days concerned, for the day highlight
    std::vector<std::string> kutular;     // "personId|day" cells to mark; unique, in the order found

    bool kutuVar(std::string_view kutu) const;

    friend bool operator==(const Uyari&, const Uyari&) = default;
};

// Rank of a kind in the result order (1 = "eksik" ... 18 = "fazla"); 0 for an unknown kind.
int uyariSirasi(std::string_view tur);
// True for the kinds that are always hard findings.
bool kesinTur(std::string_view tur);

// Every finding of the month, hard ones first, then by the rank of their kind; findings of
// the same kind keep the order in which they were found. No schedule for the month: empty.
// The previous month's last two weeks count for rest, seven days in a row and weekly limits.
std::vector<Uyari> cizelgeDenetle(const Isletme& isletme, std::string_view ay);

// Why giving the person this shift at this post on this day would break a rule; empty when
// it breaks nothing, and for an unknown person or shift or a day that is not a date.
// With yediGun false the days in a row are not counted (callers that replace a duty).
std::vector<std::string> atamaSorunlari(const Isletme& isletme, std::string_view gun,
                                        std::string_view noktaId, std::string_view personId,
                                        std::string_view vardiyaId, bool yediGun = true);

// "3, 4 ve 9 Mart", "31 Mart ve 1 Nisan", "1, 2, 3, 4, 5 ve 6 Mart (ve 2 gün daha)": the
// distinct valid dates, sorted, at most six written. No date: empty text.
std::string gunListesi(const std::vector<std::string>& gunler);

namespace detail {
// "Ali, Veli ve Ayşe", at most five names, then " (ve 3 kişi daha)".
std::string adListesi(const std::vector<std::string>& adlar);
}  // namespace detail
