/*
 * Parses a pasted staff list, whose cells are split by tab, semicolon or comma, into people to
 * add. personelListesiCoz splits the text into rows and takes the column roles either from a
 * header row, judged by detail::baslikTuru, or from the values of each column. It skips people
 * whose staff number or name is already in the workplace or repeated in the list. For every person
 * it keeps, it stores the name, the staff number, the telephone cell and the post cell at the same
 * index. Notes describing what was taken or dropped come last.
 */
#include "motor/personel_listesi.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>

#include "motor/isletme.h"
#include "motor/metin.h"

namespace {

using Kelimeler = std::initializer_list<std::string_view>;

// Exact match against the list; callers pass words that adAnahtari has already processed.
bool biri(std::string_view k, Kelimeler liste) {
    return std::find(liste.begin(), liste.end(), k) != liste.end();
}

bool herhangiBiri(const std::vector<std::string>& kelimeler, Kelimeler liste) {
    return std::any_of(kelimeler.begin(), kelimeler.end(), [&](const std::string& k) { return biri(k, liste); });
}

bool rakam(char c) { return c >= '0' && c <= '9'; }
bool latinHarf(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool hepsiRakam(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), rakam); }

// A Turkish mobile number: [+]90, 0, 5 and nine digits, each prefix optional; blanks,
// parentheses and hyphens are ignored.
bool telefonMu(std::string_view hucre) {
    // Only blanks, parentheses and hyphens are removed; a dot anywhere makes the cell fail.
    std::string s;
    for (char c : hucre)
        if (c != ' ' && c != '(' && c != ')' && c != '-') s += c;
    // Every combination of prefixes is tried. "+90 (532) 123-45-67" becomes "+905321234567", and
    // after "+90" the rest is "5321234567": ten digits starting with 5, so it is a phone.
    // "05321234567" matches through the empty country prefix and the "0".
    for (std::string_view ulke : {"+90", "90", ""}) {
        if (!std::string_view(s).starts_with(ulke)) continue;
        for (std::string_view sifir : {"0", ""}) {
            std::string_view kalan = std::string_view(s).substr(ulke.size());
            if (!kalan.starts_with(sifir)) continue;
            kalan.remove_prefix(sifir.size());
            if (kalan.size() == 10 && kalan[0] == '5' && hepsiRakam(kalan)) return true;
        }
    }
    return false;
}

// Only the length (11) and the digits are checked.
bool kimlikNoMu(std::string_view s) { return s.size() == 11 && hepsiRakam(s); }

// Digits with an optional final "." or ")".
bool siraSayisiMi(std::string_view s) {
    if (!s.empty() && (s.back() == '.' || s.back() == ')')) s.remove_suffix(1);
    return hepsiRakam(s);
}

long long siraSayisi(std::string_view s) {
    long long n = 0;
    for (char c : s) {
        if (!rakam(c)) break;
        // Capped at 10^18, so a long run of digits cannot overflow.
        n = std::min(n * 10 + (c - '0'), 1'000'000'000'000'000LL);
    }
    return n;
}

// Up to three Latin letters, an optional "-" or "/", then 1 to 10 digits.
bool kodMu(std::string_view s) {
    // "AB-123" and "123" pass. "ABCD1" fails: letters stop at three, and "D1" is not all digits.
    std::size_t i = 0;
    while (i < s.size() && i < 3 && latinHarf(s[i])) ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '/')) ++i;
    const std::string_view rakamlar = s.substr(i);
    return rakamlar.size() >= 1 && rakamlar.size() <= 10 && hepsiRakam(rakamlar);
}

// "12. Ali" -> "Ali": digits, blanks, one of . ) -, blanks.
std::string_view siraNumarasiAt(std::string_view s) {
    // "12 Ali" stays unchanged because no separator follows the digits, and a cell made only of
    // digits stays whole.
    std::size_t i = 0;
    while (i < s.size() && rakam(s[i])) ++i;
    if (i == 0) return s;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i == s.size() || (s[i] != '.' && s[i] != ')' && s[i] != '-')) return s;
    ++i;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// Only digits, blanks and . , - / (a date, a number): no name.
bool adOlamaz(std::string_view s) {
    // An empty string also gives true; callers reject empty names before this.
    return std::all_of(s.begin(), s.end(), [](char c) {
        return rakam(c) || c == ' ' || c == '.' || c == ',' || c == '-' || c == '/';
    });
}

int kelimeSayisi(std::string_view s) { return static_cast<int>(kelimeler(s).size()); }

using Satir = std::vector<std::string>;

std::vector<Satir> satirlaraBol(std::string_view metin) {
    std::vector<Satir> satirlar;
    std::size_t bas = 0;
    // The <= also handles the text after the last newline. Empty rows produced this way are
    // dropped below.
    while (bas <= metin.size()) {
        std::size_t son = metin.find('\n', bas);
        if (son == std::string_view::npos) son = metin.size();
        std::string_view satir = metin.substr(bas, son - bas);
        bas = son + 1;
        if (satir.ends_with('\r')) satir.remove_suffix(1);
        // The separator is chosen per line: a tab wins over a semicolon, which wins over a comma.
        // So "Kaya, Ali" on a line without tabs or semicolons splits into two cells.
        const char ayrac = satir.find('\t') != std::string_view::npos  ? '\t'
                           : satir.find(';') != std::string_view::npos ? ';'
                                                                       : ',';
        Satir hucreler;
        std::size_t h = 0;
        while (true) {
            const std::size_t a = satir.find(ayrac, h);
            hucreler.push_back(boslukSadele(satir.substr(h, a == std::string_view::npos ? std::string_view::npos : a - h)));
            if (a == std::string_view::npos) break;
            h = a + 1;
        }
        while (!hucreler.empty() && hucreler.back().empty()) hucreler.pop_back();
        if (!hucreler.empty()) satirlar.push_back(std::move(hucreler));
    }
    return satirlar;
}

// A column of -1 or past the row's end reads as an empty cell, so a missing column acts like blank
// values.
const std::string& hucre(const Satir& s, int sutun) {
    static const std::string bos;
    return sutun >= 0 && static_cast<std::size_t>(sutun) < s.size() ? s[static_cast<std::size_t>(sutun)] : bos;
}

// Column indexes, -1 when absent; the flags only produce notes.
struct Sutunlar {
    int ad = -1, soyad = -1, sicil = -1, telefon = -1, nokta = -1;
    bool siraAtildi = false;
    bool kimlikAtildi = false;
};

// A row counts as a header when it has a name or surname column and more than half of its
// non-empty cells are header words. "Ad;Soyad;Maaş" qualifies with 3 of 3, while "Ali;Ad" does
// not, with 1 of 2.
bool baslikSatiriMi(const Satir& s) {
    int dolu = 0, baslik = 0;
    bool adVar = false;
    for (const auto& h : s) {
        if (h.empty()) continue;
        ++dolu;
        if (const auto t = detail::baslikTuru(h)) {
            ++baslik;
            adVar = adVar || *t == SutunTuru::ad || *t == SutunTuru::soyad;
        }
    }
    return adVar && baslik * 2 > dolu;
}

Sutunlar basliktanSutunlar(const Satir& baslik) {
    Sutunlar s;
    for (std::size_t i = 0; i < baslik.size(); ++i) {
        const std::string anahtar = adAnahtari(baslik[i]);
        if (anahtar.find("kimlik") != std::string::npos || anahtar.starts_with("tc") || anahtar.starts_with("t.c"))
            s.kimlikAtildi = true;
        const auto t = detail::baslikTuru(baslik[i]);
        if (!t) continue;
        const int sutun = static_cast<int>(i);
        auto sec = [&](int& hedef) {
            // When several columns have the same role, the leftmost wins.
            if (hedef < 0) hedef = sutun;
        };
        switch (*t) {
            case SutunTuru::sira: s.siraAtildi = true; break;
            case SutunTuru::ad: sec(s.ad); break;
            case SutunTuru::soyad: sec(s.soyad); break;
            case SutunTuru::sicil: sec(s.sicil); break;
            case SutunTuru::telefon: sec(s.telefon); break;
            case SutunTuru::nokta: sec(s.nokta); break;
            case SutunTuru::atla: break;
        }
    }
    // A lone surname column is used as the name. With neither, both stay -1, every name reads
    // empty and every row is skipped.
    if (s.ad < 0) std::swap(s.ad, s.soyad);
    return s;
}

// Without a header the columns are recognised by their values, left to right.
Sutunlar degerlerdenSutunlar(const std::vector<Satir>& satirlar, const std::unordered_set<std::string>& noktaAnahtarlari) {
    std::size_t enUzun = 0;
    for (const auto& s : satirlar) enUzun = std::max(enUzun, s.size());
    // Values are gathered per column with empty cells left out; a column that is empty throughout
    // is ignored.
    std::vector<std::vector<std::string_view>> degerler(enUzun);
    for (const auto& s : satirlar)
        for (std::size_t j = 0; j < s.size(); ++j)
            if (!s[j].empty()) degerler[j].push_back(s[j]);

    Sutunlar s;
    for (std::size_t j = 0; j < enUzun; ++j) {
        const auto& d = degerler[j];
        if (d.empty()) continue;
        const int sutun = static_cast<int>(j);
        auto hepsi = [&](auto&& kosul) { return std::all_of(d.begin(), d.end(), kosul); };

        // The order of the tests decides a column's role: telephone, identity number, post, row
        // number, code, name, then surname.
        if (s.telefon < 0 && hepsi(telefonMu)) {
            s.telefon = sutun;
            continue;
        }
        if (hepsi(kimlikNoMu)) {
            s.kimlikAtildi = true;
            continue;
        }
        // A post column is only sought once the name column is known and when the workplace has
        // posts.
        if (!noktaAnahtarlari.empty() && s.nokta < 0 && s.ad >= 0 &&
            hepsi([&](std::string_view v) { return noktaAnahtarlari.contains(aramaAnahtari(v)); })) {
            s.nokta = sutun;
            continue;
        }
        if (hepsi(siraSayisiMi)) {
            std::vector<long long> n;
            n.reserve(d.size());
            for (auto v : d) n.push_back(siraSayisi(v));
            // Row numbers need at least two values, starting at 0 or 1, each one more than the one
            // before. "1.", "2.", "3." are dropped, while "1001", "1002" become the staff number
            // when no name or staff column exists yet. A single value of 0 or 1 also counts as a
            // row number.
            bool ardisik = n.size() >= 2 && n[0] <= 1;
            for (std::size_t k = 1; ardisik && k < n.size(); ++k) ardisik = n[k] == n[k - 1] + 1;
            if (ardisik || (n.size() == 1 && n[0] <= 1))
                s.siraAtildi = true;
            else if (s.ad < 0 && s.sicil < 0)
                s.sicil = sutun;
            continue;
        }
        if (hepsi(kodMu) && s.ad < 0 && s.sicil < 0) {
            s.sicil = sutun;
            continue;
        }
        // The first column not claimed above becomes the name.
        if (s.ad < 0) {
            s.ad = sutun;
            continue;
        }
        // Only the column right after the name can be the surname. No name may have three or more
        // words, each value must have fewer than three words and not be a code, and at least half
        // the names must be one word. Names "Ali" and "Veli Can" beside "Yılmaz" and "Kaya" pass,
        // since 1 × 2 ≥ 2.
        if (s.soyad < 0 && sutun == s.ad + 1) {
            const auto& adlar = degerler[static_cast<std::size_t>(s.ad)];
            const bool uzunAdYok = std::none_of(adlar.begin(), adlar.end(), [](auto v) { return kelimeSayisi(v) >= 3; });
            const bool soyadaUyar = hepsi([](std::string_view v) { return kelimeSayisi(v) < 3 && !kodMu(v); });
            const auto tekKelime = std::count_if(adlar.begin(), adlar.end(), [](auto v) { return kelimeSayisi(v) == 1; });
            if (uzunAdYok && soyadaUyar && tekKelime * 2 >= static_cast<std::ptrdiff_t>(adlar.size())) s.soyad = sutun;
        }
    }
    // When no column qualified, column 0 is the name.
    if (s.ad < 0) s.ad = 0;
    return s;
}

std::string tekrarNotu(const std::vector<ListeKisisi>& kisiler) {
    std::unordered_map<std::string, int> sayilar;
    std::vector<std::string> anahtarlar;
    anahtarlar.reserve(kisiler.size());
    // Keys are counted over everyone, but only people without a staff number are named. So "Ali"
    // with and without a staff number still names the second. With "Ali" and "Veli" both repeated,
    // the note starts "Ali ve 1 ad daha".
    for (const auto& k : kisiler) ++sayilar[anahtarlar.emplace_back(adAnahtari(k.ad))];
    std::vector<std::string_view> adlar;
    std::unordered_set<std::string_view> eklenen;
    for (std::size_t i = 0; i < kisiler.size(); ++i)
        if (kisiler[i].sicil.empty() && sayilar[anahtarlar[i]] > 1 && eklenen.insert(anahtarlar[i]).second)
            adlar.push_back(kisiler[i].ad);
    if (adlar.empty()) return {};
    std::string s(adlar.front());
    if (adlar.size() >= 2) s += " ve " + std::to_string(adlar.size() - 1) + " ad daha";
    return s + " listede birden çok kez geçiyor; ayrı kişiler sayıldı. Aynı kişiyse fazlasını listeden silin "
               "ya da sicil numaralarını ekleyin.";
}

std::string noktaNotu(const std::vector<std::string>& noktalar, const std::unordered_set<std::string>& noktaAnahtarlari) {
    std::vector<std::string_view> bilinmeyen;
    std::unordered_set<std::string> gorulen;
    for (const auto& n : noktalar) {
        if (n.empty()) continue;
        // Unknown post names are deduplicated by search key. The first three are named and the
        // rest counted; empty cells are ignored.
        std::string anahtar = aramaAnahtari(n);
        if (!noktaAnahtarlari.contains(anahtar) && gorulen.insert(std::move(anahtar)).second) bilinmeyen.push_back(n);
    }
    if (bilinmeyen.empty()) return "Nokta sütunu alındı: her kişi yalnızca kendi noktasında çalışabilir olarak eklenir.";
    std::string s = "Nokta sütunu alındı. ";
    for (std::size_t i = 0; i < bilinmeyen.size() && i < 3; ++i) {
        if (i > 0) s += ", ";
        s += bilinmeyen[i];
    }
    if (bilinmeyen.size() >= 4) s += " ve " + std::to_string(bilinmeyen.size() - 3) + " ad daha";
    return s + " işletmede nokta olarak yok; o kişiler her noktada çalışabilir olarak eklenir (Noktalar "
               "bölümünde ekleyebilirsiniz).";
}

}  // namespace

namespace detail {

std::optional<SutunTuru> baslikTuru(std::string_view hucre) {
    std::string metin = adAnahtari(hucre);
    // The listed punctuation becomes blanks before the key is split into words.
    for (char& c : metin)
        if (std::string_view(".,:;_/\\()-").find(c) != std::string_view::npos) c = ' ';
    metin = boslukSadele(metin);
    if (metin.empty()) return std::nullopt;
    const std::vector<std::string> k = kelimeler(metin);
    const auto icerir = [&](std::string_view parca) { return metin.find(parca) != std::string::npos; };

    // The tests run in order and the first hit wins. A cell made only of words like "no" or "#",
    // or one starting with "sıra", is a row-number column. "sicil no" fails that test and becomes
    // a staff number.
    if (std::all_of(k.begin(), k.end(), [](const std::string& w) {
            return biri(w, {"sıra", "sira", "sn", "s", "#", "no", "numara"});
        }) ||
        biri(k[0], {"sıra", "sira"}))
        return SutunTuru::sira;
    if (herhangiBiri(k, {"sicil"})) return SutunTuru::sicil;
    // "Personel No" is a staff number, while "Personel" alone falls through to the name test
    // further down.
    if (herhangiBiri(k, {"personel", "çalışan", "kayıt", "işçi"}) && herhangiBiri(k, {"no", "numarası", "numara", "kodu"}))
        return SutunTuru::sicil;
    if (herhangiBiri(k, {"telefon", "telefonu", "tel", "cep", "gsm"})) return SutunTuru::telefon;
    if (herhangiBiri(k, {"nokta", "noktası", "bölüm", "bölümü", "birim", "birimi", "şube", "şubesi", "departman",
                         "departmanı"}) ||
        icerir("görev yeri") || icerir("çalıştığı yer"))
        return SutunTuru::nokta;
    // Identity-number headers are skipped before the general list of columns that are not needed.
    if (icerir("kimlik") || k[0] == "tc" || metin.starts_with("t c")) return SutunTuru::atla;
    if (herhangiBiri(k, {"görev", "görevi", "unvan", "unvanı", "ünvan", "ünvanı", "bölüm", "bölümü", "birim",
                         "birimi", "telefon", "tel", "cep", "gsm", "adres", "adresi", "posta", "eposta", "mail",
                         "doğum", "giriş", "departman", "vardiya", "açıklama", "not", "maaş", "ücret", "iban",
                         "tarih", "tarihi", "yaş", "cinsiyet", "kan", "şube", "pozisyon", "meslek", "nokta"}))
        return SutunTuru::atla;
    if (herhangiBiri(k, {"ad", "adı", "adi", "isim", "ismi", "adsoyad", "adısoyadı", "personel", "çalışan",
                         "çalışanın", "personelin", "işçi"}))
        return SutunTuru::ad;
    if (std::any_of(k.begin(), k.end(), [](const std::string& w) {
            return w.starts_with("soyad") || w.starts_with("soyisim");
        }))
        return SutunTuru::soyad;
    // No role: the cell is not treated as a header word.
    return std::nullopt;
}

}  // namespace detail

ListeCozumu personelListesiCoz(std::string_view metin, const std::vector<ListeKisisi>& mevcut,
                               const std::vector<std::string>& noktaAdlari) {
    ListeCozumu sonuc;
    std::vector<Satir> satirlar = satirlaraBol(metin);
    // Text with no non-empty rows gives an empty result without notes.
    if (satirlar.empty()) return sonuc;

    std::unordered_set<std::string> noktaAnahtarlari;
    for (const auto& n : noktaAdlari) noktaAnahtarlari.insert(aramaAnahtari(n));

    Sutunlar s;
    // Leading rows made only of header-like cells are dropped before the columns are inferred, so
    // they do not spoil the value tests.
    if (baslikSatiriMi(satirlar.front())) {
        s = basliktanSutunlar(satirlar.front());
        satirlar.erase(satirlar.begin());
    } else {
        const auto ilkVeri = std::find_if(satirlar.begin(), satirlar.end(), [](const Satir& satir) {
            return !std::all_of(satir.begin(), satir.end(),
                                [](const std::string& h) { return h.empty() || detail::baslikMi(h); });
        });
        satirlar.erase(satirlar.begin(), ilkVeri);
        s = degerlerdenSutunlar(satirlar, noktaAnahtarlari);
    }

    // Existing people are indexed by staff number when they have one. Their names go into
    // mevcutAdlar in either case, and also into sicilsizMevcutAdlar when they have no staff
    // number.
    std::unordered_set<std::string> mevcutSiciller, mevcutAdlar, sicilsizMevcutAdlar;
    for (const auto& k : mevcut) {
        std::string anahtar = adAnahtari(k.ad);
        const std::string sicil = kirp(k.sicil);
        if (sicil.empty())
            sicilsizMevcutAdlar.insert(anahtar);
        else
            mevcutSiciller.insert(sicil);
        mevcutAdlar.insert(std::move(anahtar));
    }
    std::unordered_set<std::string> alinanSiciller;

    for (const auto& satir : satirlar) {
        // The name is the name cell without a leading row number, followed by the surname cell
        // when there is one.
        std::string ad(siraNumarasiAt(hucre(satir, s.ad)));
        if (const std::string& soyad = hucre(satir, s.soyad); !soyad.empty()) ad = ad.empty() ? soyad : ad + " " + soyad;
        ad = kirp(ad);
        // A name made only of digits and punctuation, or one that is a header word (such as a
        // repeated header row), is not a person.
        if (ad.empty() || adOlamaz(ad) || detail::baslikMi(ad)) continue;

        std::string_view sicilHucresi = hucre(satir, s.sicil);
        if (!sicilHucresi.empty() && (sicilHucresi.back() == '.' || sicilHucresi.back() == ')'))
            sicilHucresi.remove_suffix(1);
        const std::string sicil = kirp(sicilHucresi);  // "12 )" is "12"
        const std::string anahtar = adAnahtari(ad);
        // With a staff number: one already in the workplace is skipped and counted, one repeated
        // in this list is skipped silently, and a name matching an existing person without a staff
        // number is skipped and counted. Without a staff number, any existing person with the same
        // name causes a counted skip. For example, an existing "Ali Kaya" with number 5 blocks a
        // bare "Ali Kaya" but not one with number 7.
        if (!sicil.empty()) {
            if (mevcutSiciller.contains(sicil)) {
                ++sonuc.atlanan;
                continue;
            }
            if (alinanSiciller.contains(sicil)) continue;
            if (sicilsizMevcutAdlar.contains(anahtar)) {
                ++sonuc.atlanan;
                continue;
            }
            alinanSiciller.emplace(sicil);
        } else if (mevcutAdlar.contains(anahtar)) {
            ++sonuc.atlanan;
            continue;
        }
        // The three vectors grow together, so index i is the same person in each.
        sonuc.kisiler.push_back({std::move(ad), sicil});
        sonuc.telefonlar.push_back(hucre(satir, s.telefon));
        sonuc.noktalar.push_back(hucre(satir, s.nokta));
    }

    // The notes come in this fixed order, with the duplicate and post notes last.
    if (s.siraAtildi) sonuc.notlar.emplace_back("Sıra numarası sütunu alınmadı.");
    if (s.kimlikAtildi) sonuc.notlar.emplace_back("Kimlik numaraları alınmadı (programa gerekmez).");
    if (s.sicil >= 0) sonuc.notlar.emplace_back("Numara sütunu sicil numarası olarak alındı.");
    if (s.soyad >= 0) sonuc.notlar.emplace_back("Ad ve soyad sütunları birleştirildi.");
    if (s.telefon >= 0) sonuc.notlar.emplace_back("Telefon numaraları alındı.");
    if (std::string t = tekrarNotu(sonuc.kisiler); !t.empty()) sonuc.notlar.push_back(std::move(t));
    if (s.nokta >= 0) sonuc.notlar.push_back(noktaNotu(sonuc.noktalar, noktaAnahtarlari));
    return sonuc;
}
