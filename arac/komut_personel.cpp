// belvan-arac personel DOSYA [LISTE] [--ekle]: reads a staff list (a file, or standard
// input without LISTE or with "-") against the workplace as the staff page's list window
// does, and prints its preview with every person found; --ekle adds them as "Ekle" does and
// writes the workplace back.
#include <iostream>
#include <iterator>

#include "arac/geri_yaz.h"
#include "arac/komutlar.h"
#include "motor/liste_onizlemesi.h"
#include "motor/metin.h"

namespace arac {

namespace {

std::string listeOku(const AyrikArgumanlar& a) {
    std::string metin;
    if (a.konumlu.size() < 2 || a.konumlu[1] == "-") {
        metin.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) throw GirdiHatasi("Liste standart girdiden okunamadı.");
    } else {
        metin = dosyaOku(a.konumlu[1]);
    }
    // Spreadsheets save text files with a byte-order mark, which would hide a header word.
    if (metin.starts_with("\xEF\xBB\xBF")) metin.erase(0, 3);
    if (!gecerliUtf8(metin))
        throw GirdiHatasi("Liste UTF-8 değil; dosyayı UTF-8 olarak kaydedip yeniden deneyin.");
    return metin;
}

// Everything the list says about one person, on one line.
std::string kisiSatiri(const ListeCozumu& c, std::size_t i) {
    std::string s = "  " + listeEtiketi(c.kisiler[i]);
    std::string ek;
    if (i < c.telefonlar.size() && !c.telefonlar[i].empty()) ek = "telefon: " + c.telefonlar[i];
    if (i < c.noktalar.size() && !c.noktalar[i].empty()) ek += (ek.empty() ? "" : "; ") + ("nokta: " + c.noktalar[i]);
    if (!ek.empty()) s += " (" + ek + ")";
    return s;
}

}  // namespace

int personelKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {}, {"--ekle"});
    if (a.konumlu.empty()) throw KullanimHatasi("eksik bağımsız değişken");
    if (a.konumlu.size() > 2) throw KullanimHatasi("fazla bağımsız değişken: " + a.konumlu[2]);
    const std::string& yol = a.konumlu[0];
    const std::string bayt = dosyaOku(yol);
    Isletme isletme = isletmeOku(yol);
    const std::string metin = listeOku(a);

    const ListeCozumu cozum = isletmeyeGoreCoz(isletme, metin);
    const ListeOnizlemesiMetni m = listeOnizlemesiMetni(cozum, "Eklenecek kimse yok.");
    cikti << m.baslik << '\n';
    for (std::size_t i = 0; i < cozum.kisiler.size(); ++i) cikti << kisiSatiri(cozum, i) << '\n';
    if (m.kayitli) cikti << *m.kayitli << '\n';
    for (const std::string& n : m.notlar) cikti << n << '\n';

    if (!a.var("--ekle")) return cikisTamam;
    if (cozum.kisiler.empty()) {
        cikti << "Dosya değişmedi.\n";
        return cikisTamam;
    }
    const int n = listeKisileriniEkle(isletme, cozum);
    isletme.guncelleme = simdi();
    isletmeyiGeriYaz(yol, isletme, bayt);
    cikti << n << " kişi eklendi.\n";
    return cikisTamam;
}

}  // namespace arac
