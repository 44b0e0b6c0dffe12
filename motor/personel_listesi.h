#pragma once
// Reading a staff list pasted from a spreadsheet: names (with surnames joined), staff
// numbers, telephones and posts, with or without a header row, split at tabs, semicolons
// or commas. Row numbers, identity numbers and people who already exist are left out.
// Nothing in the workplace is changed; the caller makes the Personel records.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ListeKisisi {
    std::string ad;
    std::string sicil;  // may be empty

    friend bool operator==(const ListeKisisi&, const ListeKisisi&) = default;
};

struct ListeCozumu {
    std::vector<ListeKisisi> kisiler;     // the new people, in paste order
    std::vector<std::string> telefonlar;  // one per person; empty when none
    std::vector<std::string> noktalar;    // one per person: the post's name as pasted, or empty
    std::vector<std::string> notlar;      // what was understood, for the user
    int atlanan = 0;                      // rows left out because the person already exists
};

// mevcut: the staff already there (name and staff number, which may be empty);
// noktaAdlari: the names of the workplace's posts.
ListeCozumu personelListesiCoz(std::string_view metin, const std::vector<ListeKisisi>& mevcut = {},
                               const std::vector<std::string>& noktaAdlari = {});

// What a header cell names.
enum class SutunTuru { sira, sicil, telefon, nokta, atla, ad, soyad };

namespace detail {
// The kind of column a header word names, or nothing when the cell is no header word.
std::optional<SutunTuru> baslikTuru(std::string_view hucre);
inline bool baslikMi(std::string_view hucre) { return baslikTuru(hucre).has_value(); }
}  // namespace detail
