// The workplace's text written straight from the records, in the same bytes as the JSON
// objects of dosya.cpp would give (keys, order, omissions and sets as the file format has
// them). Writing a large workplace goes into the data folder after every change.

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "motor/dosya.h"
#include "motor/json_yazici.h"

namespace {

// Walks the records and writes each as one JSON value through the borrowed JsonYazici, which must
// outlive it. The yaz overloads and liste nest by calling each other, so keys come out in the
// fixed order the file format uses.
class IsletmeYazici {
public:
    explicit IsletmeYazici(JsonYazici& y) : y_(y) {}

    // The version key is always first and the two times always last. Times are written as text
    // through tarihSaatYaz, so the reader has to parse them back.
    void isletme(const Isletme& i, bool cizelgelerle) {
        y_.nesneAc();
        sayi("surum", 1);
        metin("id", i.id);
        metin("ad", i.ad);
        metin("tur", adi(i.tur));
        metin("duzen", i.duzen);
        liste("vardiyalar", i.vardiyalar);
        liste("noktalar", i.noktalar);
        liste("personel", i.personel);
        liste("izinler", i.izinler);
        // Schedules are left out both when cizelgelerle is false, as for undo snapshots, and when
        // there are none, so an empty set of schedules writes no key at all.
        if (cizelgelerle && !i.cizelgeler.empty()) {
            y_.anahtar("cizelgeler");
            y_.nesneAc();
            for (const auto& [ay, c] : i.cizelgeler) {
                y_.anahtar(ay);
                yaz(c);
            }
            y_.nesneKapat();
        }
        // The pattern order keeps zero and negative values; only a repeated key is dropped.
        if (!i.desenSirasi.bos()) tablo("desenSirasi", i.desenSirasi, false);
        metin("olusturma", tarihSaatYaz(i.olusturma));
        metin("guncelleme", tarihSaatYaz(i.guncelleme));
        y_.nesneKapat();
    }

private:
    void metin(std::string_view a, std::string_view m) {
        y_.anahtar(a);
        y_.metin(m);
    }
    void sayi(std::string_view a, std::int64_t x) {
        y_.anahtar(a);
        y_.sayi(x);
    }
    void dogru(std::string_view a) {
        y_.anahtar(a);
        y_.mantik(true);
    }

    template <class T>
    void liste(std::string_view a, const std::vector<T>& l) {
        y_.anahtar(a);
        y_.diziAc();
        for (const T& x : l) yaz(x);
        y_.diziKapat();
    }

    // Day numbers 0 to 6 come out in rising order whatever order they were added in. Bits of the
    // set outside that range are never written.
    void gunler(std::string_view a, GunKumesi k) {
        y_.anahtar(a);
        y_.diziAc();
        for (int g = 0; g < 7; ++g)
            if (k.icerir(g)) y_.sayi(g);
        y_.diziKapat();
    }

    // A key named twice is written once, with its first value: reading keeps one value
    // per key.
    void tablo(std::string_view a, const SayiTablosu& t, bool yalnizPozitif) {
        y_.anahtar(a);
        y_.nesneAc();
        const auto& o = t.ogeler;
        std::unordered_set<std::string_view> yazilan;
        // Above 16 entries a hash set of views into t's own strings finds repeats; t is const
        // here, so those views stay valid. Smaller tables scan the entries before i instead.
        const bool buyuk = o.size() > 16;
        for (std::size_t i = 0; i < o.size(); ++i) {
            const std::string& k = o[i].first;
            const int d = o[i].second;
            if (yalnizPozitif && d <= 0) continue;
            if (buyuk) {
                if (!yazilan.insert(k).second) continue;
            } else if (std::any_of(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(i), [&](const auto& e) {
                           return e.first == k && (!yalnizPozitif || e.second > 0);
                       })) {
                continue;
            }
            sayi(k, d);
        }
        y_.nesneKapat();
    }

    void yaz(const Vardiya& v) {
        y_.nesneAc();
        metin("id", v.id);
        metin("ad", v.ad);
        metin("kisa", v.kisa);
        sayi("baslangic", v.baslangic);
        sayi("sure", v.sure);
        sayi("mola", v.mola);
        y_.nesneKapat();
    }

    void yaz(const Nokta& n) {
        y_.nesneAc();
        metin("id", n.id);
        metin("ad", n.ad);
        gunler("gunler", n.gunler);
        tablo("ihtiyac", n.ihtiyac, true);
        if (n.haftaSonu) tablo("haftaSonu", *n.haftaSonu, true);
        // Written only when it differs from acik.
        if (n.tatil != TatilDurumu::acik) metin("tatil", adi(n.tatil));
        if (!n.kisa.empty()) metin("kisa", n.kisa);
        y_.nesneKapat();
    }

    void yaz(const Personel& p) {
        y_.nesneAc();
        metin("id", p.id);
        metin("ad", p.ad);
        // Each post is written once, at its first place in the list. A repeat is found by a linear
        // search of the earlier items, and the key is left out when the list is empty.
        if (!p.noktalar.empty()) {
            y_.anahtar("noktalar");
            y_.diziAc();
            for (std::size_t i = 0; i < p.noktalar.size(); ++i)
                if (std::find(p.noktalar.begin(), p.noktalar.begin() + static_cast<std::ptrdiff_t>(i), p.noktalar[i]) ==
                    p.noktalar.begin() + static_cast<std::ptrdiff_t>(i))
                    y_.metin(p.noktalar[i]);
            y_.diziKapat();
        }
        // Flags are written only when true, so a false flag leaves no key.
        if (p.geceCalisamaz) dogru("geceCalisamaz");
        if (p.geceOnayi) dogru("geceOnayi");
        if (!p.bosGunler.bos()) gunler("bosGunler", p.bosGunler);
        if (p.ayrildi) dogru("ayrildi");
        if (!p.not_.empty()) metin("not", p.not_);
        if (p.tercihVardiya) metin("tercihVardiya", *p.tercihVardiya);
        if (p.tatilGunu) sayi("tatilGunu", *p.tatilGunu);
        if (!p.sicil.empty()) metin("sicil", p.sicil);
        // A leaving date is written only for someone marked as left; otherwise it is dropped.
        if (p.ayrildi && p.ayrilis) metin("ayrilis", *p.ayrilis);
        if (p.baslangic) metin("baslangic", *p.baslangic);
        if (p.haftalikSaat) sayi("haftalikSaat", *p.haftalikSaat);
        if (p.haftalikGun) sayi("haftalikGun", *p.haftalikGun);
        if (!p.telefon.empty()) metin("telefon", p.telefon);
        y_.nesneKapat();
    }

    void yaz(const Izin& i) {
        y_.nesneAc();
        metin("id", i.id);
        metin("personel", i.personel);
        metin("baslangic", i.baslangic);
        metin("bitis", i.bitis);
        metin("tur", adi(i.tur));
        if (!i.not_.empty()) metin("not", i.not_);
        y_.nesneKapat();
    }

    void yaz(const Atama& a) {
        y_.nesneAc();
        metin("g", a.g);
        metin("n", a.n);
        metin("v", a.v);
        metin("p", a.p);
        if (a.e) dogru("e");
        y_.nesneKapat();
    }

    void yaz(const Cizelge& c) {
        y_.nesneAc();
        metin("ay", c.ay);
        liste("atamalar", c.atamalar);
        if (c.dagitim) metin("dagitim", tarihSaatYaz(*c.dagitim));
        y_.nesneKapat();
    }

    JsonYazici& y_;
};

// About the size of the text (a little more for the assignments, which make up most of a
// large workplace), so that the text is not copied over and over as it grows.
std::size_t tahminiBoyut(const Isletme& i, bool cizelgelerle) {
    // For example, 50 people, 10 leaves and no pattern entries give 4096 + 200·60 = 16096 bytes.
    // Each assignment then adds 40 bytes plus the lengths of its four texts.
    std::size_t n = 4096 + 200 * (i.personel.size() + i.izinler.size()) + 32 * i.desenSirasi.size();
    // Assignments are counted only when schedules will be written.
    if (cizelgelerle)
        for (const auto& [ay, c] : i.cizelgeler)
            for (const Atama& a : c.atamalar) n += 40 + a.g.size() + a.n.size() + a.v.size() + a.p.size();
    return n;
}

}  // namespace

std::string isletmeMetni(const Isletme& isletme, bool cizelgelerle) {
    std::string s;
    // JsonYazici appends into s, so the reserve happens before any byte is written.
    s.reserve(tahminiBoyut(isletme, cizelgelerle));
    JsonYazici y(s);
    IsletmeYazici(y).isletme(isletme, cizelgelerle);
    return s;
}

std::string isletmeDosyasi(const Isletme& isletme) {
    std::string s;
    // Indentation and line breaks about double the compact text.
    s.reserve(tahminiBoyut(isletme, true) * 5 / 2);
    // The second argument asks for the pretty form. The envelope's keys come in the order belvan,
    // surum, isletme, and the inner object repeats its own surum.
    JsonYazici y(s, true);
    y.nesneAc();
    y.anahtar("belvan");
    y.metin("isletme");
    y.anahtar("surum");
    y.sayi(1);
    y.anahtar("isletme");
    // The saved file always carries the schedules.
    IsletmeYazici(y).isletme(isletme, true);
    y.nesneKapat();
    return s;
}
