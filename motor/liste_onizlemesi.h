#pragma once
// What a pasted staff list brings into a workplace: the list read against the people and
// posts already there, the lines its preview shows, and the people it adds. The staff
// page's list window, the setup wizard's staff step and `belvan-arac personel` share these,
// so all three show and add the same.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"
#include "motor/personel_listesi.h"

// People shown by name in a preview; the rest are counted ("ve 3 kişi daha").
inline constexpr std::size_t onizlemeEtiketSiniri = 12;

// The preview's lines, top to bottom; the optional ones are absent when they do not apply.
struct ListeOnizlemesiMetni {
    std::string baslik;                     // `bosMetin` when nobody was found, else "{n} kişi eklenecek"
    std::vector<std::string> etiketler;     // the first 12 people: "{ad} · {sicil}" or "{ad}"
    std::optional<std::string> dahaFazla;   // "ve {n − 12} kişi daha"
    std::optional<std::string> kayitli;     // "{k} kişi zaten kayıtlı; yeniden eklenmeyecek."
    std::vector<std::string> notlar;        // the parser's notes, as they came
};
ListeOnizlemesiMetni listeOnizlemesiMetni(const ListeCozumu& cozum, std::string_view bosMetin);

// "{ad} · {sicil}", or the name alone without a staff number.
std::string listeEtiketi(const ListeKisisi& kisi);

// What a list is read against: every person of the workplace (working or left, so nobody
// comes back twice) as name and staff number, and the post names, which make the post
// column recognisable.
struct ListeBaglami {
    std::vector<ListeKisisi> mevcut;
    std::vector<std::string> noktaAdlari;
};
ListeBaglami listeBaglami(const Isletme& isletme);

// personelListesiCoz against listeBaglami(isletme).
ListeCozumu isletmeyeGoreCoz(const Isletme& isletme, std::string_view metin);

// New staff records for the people found, in list order: a new identifier, the name, the
// staff number, the telephone and, when the person's post cell names a post of the
// workplace (search keys compared, the first such post), that post as the only one allowed;
// otherwise no post limit.
std::vector<Personel> listeKisileri(const Isletme& isletme, const ListeCozumu& cozum);

// Appends listeKisileri() to the staff; gives how many were added.
int listeKisileriniEkle(Isletme& isletme, const ListeCozumu& cozum);
