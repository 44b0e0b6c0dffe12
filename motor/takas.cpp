/*
 * Computes what exchanging two schedule cells does to a month and which rules each cell would
 * break afterwards. takasla splits the month's list into the contents of cell a, the contents of
 * cell b and the rest, then gives each group to the other cell as hand-set assignments, adding a
 * blank mark where a cell loses its duties to an empty one. takasSorunlari applies takasla to a
 * trial copy of the workplace that holds only the two people's assignments of the relevant months,
 * then audits the duties now in each cell.
 */
#include "motor/takas.h"

#include <algorithm>

#include "motor/cizelge.h"
#include "motor/denetim.h"
#include "motor/deneme_kopyasi.h"
#include "motor/metin.h"

namespace {

// A cell holds an assignment when day and person both match; post and shift play no part, so a
// blank mark counts as contents too.
bool icinde(const Atama& a, const Kutu& k) { return a.g == k.gun && a.p == k.kisi; }

// The assignment moved into a cell; a blank mark stays a blank mark (empty post and shift).
Atama tasi(const Atama& a, const Kutu& k) { return Atama{k.gun, a.n, a.v, k.kisi, true}; }

Atama bosIsaret(const Kutu& k) { return Atama{k.gun, "", "", k.kisi, true}; }

// True when some assignment has a shift; a list of blank marks only gives false, so swapping a
// blank-only cell with an empty one adds no new mark.
bool gorevVar(const std::vector<Atama>& l) {
    return std::any_of(l.begin(), l.end(), [](const Atama& a) { return !a.v.empty(); });
}

// Keeps the first occurrence of each text in order, so a cell whose several duties give the same
// problem shows it once.
void ekle(std::vector<std::string>& liste, std::string metin) {
    if (std::find(liste.begin(), liste.end(), metin) == liste.end())
        liste.push_back(std::move(metin));
}

}  // namespace

std::vector<Atama> takasla(const std::vector<Atama>& atamalar, const Kutu& a, const Kutu& b) {
    // Exchanging a cell with itself returns the list unchanged, hand flags included.
    if (a == b) return atamalar;
    std::vector<Atama> A, B, sonuc;
    // Every original entry is kept or moved, and at most two blank marks are added, one per cell.
    sonuc.reserve(atamalar.size() + 2);
    for (const auto& x : atamalar) {
        if (icinde(x, a))
            A.push_back(x);
        else if (icinde(x, b))
            B.push_back(x);
        else
            sonuc.push_back(x);
    }
    // Example: a holds a duty and b is empty; B is empty and A has a duty, so a gets a blank mark
    // and the duty moves to b. If a held only a blank mark, gorevVar(A) is false, a gets nothing
    // and the mark itself moves to b.
    if (!B.empty())
        for (const auto& x : B) sonuc.push_back(tasi(x, a));
    else if (gorevVar(A))
        sonuc.push_back(bosIsaret(a));
    if (!A.empty())
        for (const auto& x : A) sonuc.push_back(tasi(x, b));
    else if (gorevVar(B))
        sonuc.push_back(bosIsaret(b));
    return sonuc;
}

std::map<Kutu, std::vector<std::string>> takasSorunlari(const Isletme& isletme,
                                                        std::string_view ay, const Kutu& a,
                                                        const Kutu& b) {
    std::map<Kutu, std::vector<std::string>> sonuc;
    const auto it = isletme.cizelgeler.find(ay);
    if (it == isletme.cizelgeler.end()) return sonuc;

    // The checks look only at the person's own assignments, at most a week around the day:
    // the copy carries the two people's assignments of those months and nothing else, since
    // this runs each time the pointer enters another cell.
    std::vector<std::string> aylar{std::string(ay)};
    // Both days' neighbouring months join the month itself, since the two cells may lie on
    // different days.
    for (const Kutu* k : {&a, &b})
        for (auto& m : detail::cevreAylari(k->gun)) aylar.push_back(std::move(m));
    const std::vector<std::string> kisiler{a.kisi, b.kisi};
    Isletme deneme = detail::denemeKopyasi(isletme, aylar, &kisiler);
    Cizelge& c = deneme.cizelgeler[std::string(ay)];
    // Only the trial copy changes; the workplace passed in stays as it was.
    c.atamalar = takasla(c.atamalar, a, b);

    // When a and b are the same cell it is audited once.
    const std::vector<const Kutu*> kutular =
        a == b ? std::vector<const Kutu*>{&a} : std::vector<const Kutu*>{&a, &b};
    for (const Kutu* k : kutular) {
        std::vector<std::string> metinler;
        for (const auto& x : c.atamalar) {
            // Blank marks carry no duty and are not audited.
            if (!icinde(x, *k) || x.v.empty()) continue;
            for (auto& s : atamaSorunlari(deneme, x.g, x.n, x.p, x.v)) ekle(metinler, std::move(s));
            const Nokta* n = deneme.nokta(x.n);
            const auto t = tarihCoz(x.g);
            // Without a known post or a readable date only the general checks above apply.
            if (!n || !t) continue;
            // A closed post is the only extra note for that duty; its need that day is not asked.
            if (!n->acik(*t)) {
                ekle(metinler, n->ad + " bu gün kapalı");
                continue;
            }
            // An open post that needs nobody on this shift is reported too; when the shift is gone
            // the text uses a plain word instead of its name.
            if (n->gereken(x.v, *t) == 0) {
                const Vardiya* v = deneme.vardiya(x.v);
                ekle(metinler, n->ad + " bu gün " + (v ? unicodeKucukHarf(v->ad) : "bu") +
                                   " vardiyasında kimse gerekmiyor");
            }
        }
        if (!metinler.empty()) sonuc.emplace(*k, std::move(metinler));
    }
    return sonuc;
}
