#pragma once
// Stored copies of one month's schedule (versions): the record and its file form, and the
// pure functions around it: comparing two assignment lists cell by cell, telling whether
// two states are the same, fitting an old version to the present workplace, counting its
// problems, and choosing which versions fall out of the retention.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "motor/isletme.h"
#include "motor/json_bicim.h"

struct CizelgeSurumu {
    std::string id;  // kimlikYap of the time taken; identifiers sort by time
    std::string ad;
    TarihSaat zaman;
    bool otomatik = false;  // taken by the program itself
    Cizelge cizelge;

    // Assignments with a shift (blank marks are not duties).
    int gorevSayisi() const;
    // Of those, the ones set by hand.
    int elleSayisi() const;

    // "20250310-140509": date and time of day to the second.
    static std::string kimlikYap(TarihSaat zaman);

    // The version's file object: "id", "ad", "zaman", "otomatik" (only when true), "cizelge".
    Json toJson() const;
    // Throws TurHatasi on a missing "id" or "cizelge" or a value of the wrong type; a
    // missing or unreadable "zaman" gives 1 January 2000, a missing "ad" the empty text.
    static CizelgeSurumu fromJson(const Json& j);

    friend bool operator==(const CizelgeSurumu&, const CizelgeSurumu&) = default;
};

// One cell whose contents differ between two states. A missing cell and one holding only a
// blank mark are both the empty text here.
struct KutuDegisikligi {
    std::string personel;
    std::string gun;
    std::string eski;  // "postId/shiftId" texts of the cell, sorted, joined with ","; "-" for a blank mark
    std::string yeni;

    friend bool operator==(const KutuDegisikligi&, const KutuDegisikligi&) = default;
};

// Cells whose contents differ, sorted by person id and then day.
std::vector<KutuDegisikligi> kutuDegisiklikleri(const std::vector<Atama>& eski,
                                                const std::vector<Atama>& yeni);
// Number of cells whose contents differ; here a lone blank mark differs from an empty cell.
int kutuFarki(const std::vector<Atama>& eski, const std::vector<Atama>& yeni);
// Exactly the same assignments, hand marks included, in any order.
bool ayniHal(const std::vector<Atama>& a, const std::vector<Atama>& b);

// The version's assignments that fit the present workplace (person still on the staff list;
// post and shift still there for a duty), and the number dropped.
std::pair<std::vector<Atama>, int> surumGorevleri(const Isletme& isletme, const Cizelge& cizelge);

// (hard findings, soft findings) of the audit of the version's fitted assignments against
// the present workplace.
std::pair<int, int> surumUyarilari(const Isletme& isletme, const CizelgeSurumu& surum);

// Limits of the retention, per month.
inline constexpr int enCokAdliSurum = 10;
inline constexpr int enCokOtomatikSurum = 5;

// The versions of one month that fall out of the retention: the oldest beyond the limit of
// their kind, never the version just stored (yeniId) nor a protected one (koru).
std::vector<CizelgeSurumu> dusecekSurumler(const std::vector<CizelgeSurumu>& surumler,
                                           std::string_view yeniId,
                                           const std::set<std::string, std::less<>>& koru);
