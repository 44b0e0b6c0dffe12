/*
 * Reads a pasted list against a workplace and turns the result into preview lines and new staff
 * records. listeBaglami gathers the existing names, staff numbers and post names, and
 * isletmeyeGoreCoz passes them to personelListesiCoz. listeOnizlemesiMetni formats that result.
 * listeKisileri and listeKisileriniEkle build Personel records in the parser's order, taking each
 * person's telephone and post cell from the same index.
 */
#include "motor/liste_onizlemesi.h"

#include <map>
#include <set>

ListeOnizlemesiMetni listeOnizlemesiMetni(const ListeCozumu& cozum, std::string_view bosMetin) {
    ListeOnizlemesiMetni m;
    const std::size_t n = cozum.kisiler.size();
    m.baslik = n == 0 ? std::string(bosMetin) : std::to_string(n) + " kişi eklenecek";
    // With 15 people found, 12 labels are shown and dahaFazla reads "ve 3 kişi daha"; with 12 or
    // fewer, dahaFazla stays empty.
    for (std::size_t i = 0; i < n && i < onizlemeEtiketSiniri; ++i) m.etiketler.push_back(listeEtiketi(cozum.kisiler[i]));
    if (n > onizlemeEtiketSiniri) m.dahaFazla = "ve " + std::to_string(n - onizlemeEtiketSiniri) + " kişi daha";
    if (cozum.atlanan > 0)
        m.kayitli = std::to_string(cozum.atlanan) + " kişi zaten kayıtlı; yeniden eklenmeyecek.";
    m.notlar = cozum.notlar;
    return m;
}

std::string listeEtiketi(const ListeKisisi& kisi) {
    return kisi.sicil.empty() ? kisi.ad : kisi.ad + " · " + kisi.sicil;
}

ListeBaglami listeBaglami(const Isletme& isletme) {
    ListeBaglami b;
    b.mevcut.reserve(isletme.personel.size());
    for (const Personel& p : isletme.personel) b.mevcut.push_back({p.ad, p.sicil});
    b.noktaAdlari.reserve(isletme.noktalar.size());
    for (const Nokta& n : isletme.noktalar) b.noktaAdlari.push_back(n.ad);
    return b;
}

ListeCozumu isletmeyeGoreCoz(const Isletme& isletme, std::string_view metin) {
    const ListeBaglami b = listeBaglami(isletme);
    return personelListesiCoz(metin, b.mevcut, b.noktaAdlari);
}

std::vector<Personel> listeKisileri(const Isletme& isletme, const ListeCozumu& cozum) {
    std::map<std::string, std::string, std::less<>> noktaKimligi;
    // Post names are compared by search key; when two posts share a key, emplace keeps the first
    // one.
    for (const Nokta& n : isletme.noktalar) noktaKimligi.emplace(aramaAnahtari(n.ad), n.id);

    // Identifiers are drawn from the clock and a random number; a clash with a person
    // already there (or a clock fixed by a test) must still give distinct ones.
    std::set<std::string, std::less<>> kullanilan;
    for (const Personel& p : isletme.personel) kullanilan.insert(p.id);
    const auto yeniKimlik = [&] {
        std::string id = kimlikUret();
        // Each retry draws a fresh identifier with a growing suffix (2, 3, ...) until it is
        // unused. The accepted one is recorded, so later people in the same list cannot get it
        // again.
        for (int ek = 2; kullanilan.contains(id); ++ek) id = kimlikUret() + std::to_string(ek);
        kullanilan.insert(id);
        return id;
    };

    std::vector<Personel> yeni;
    yeni.reserve(cozum.kisiler.size());
    for (std::size_t i = 0; i < cozum.kisiler.size(); ++i) {
        Personel p;
        p.id = yeniKimlik();
        p.ad = cozum.kisiler[i].ad;
        p.sicil = cozum.kisiler[i].sicil;
        // telefonlar and noktalar run parallel to kisiler; the size checks leave the field empty
        // when a vector is shorter.
        if (i < cozum.telefonlar.size()) p.telefon = cozum.telefonlar[i];
        // An empty post cell says nothing; it must not match a post whose name is blank.
        if (i < cozum.noktalar.size()) {
            const std::string anahtar = aramaAnahtari(cozum.noktalar[i]);
            if (const auto it = noktaKimligi.find(anahtar); !anahtar.empty() && it != noktaKimligi.end())
                p.noktalar.push_back(it->second);
        }
        yeni.push_back(std::move(p));
    }
    return yeni;
}

int listeKisileriniEkle(Isletme& isletme, const ListeCozumu& cozum) {
    std::vector<Personel> yeni = listeKisileri(isletme, cozum);
    for (Personel& p : yeni) isletme.personel.push_back(std::move(p));
    // Moving the elements out leaves the vector's size unchanged, so this is still the number
    // added.
    return static_cast<int>(yeni.size());
}
