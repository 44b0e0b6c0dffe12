// Copies of a workplace. A copy holds exactly what writing the workplace to its file and
// reading it back gives: a leaving date of someone not marked as left is gone, a shift's
// times are brought into range, a post named twice in a list is kept once, and so on. The
// copy is made record by record and then brought into that form by the same rules the
// file's reader applies, which is far quicker than the way through the text; kopya runs
// before every distribution and every what-if check.

#include <algorithm>
#include <unordered_set>

#include "motor/bicim_kurallari.h"
#include "motor/dosya.h"
#include "motor/isletme_okuma.h"

namespace {

class BicimeUydur {
public:
    // False when some text is not UTF-8: the file writes such a text with replacement
    // characters, and only the way through the text gives exactly those.
    bool uydur(Isletme& i) {
        metin(i.id);
        metin(i.ad);
        i.tur = isletmeTuruCoz(adi(i.tur));
        metin(i.duzen);
        for (Vardiya& v : i.vardiyalar) uydur(v);
        for (Nokta& n : i.noktalar) uydur(n);
        for (Personel& p : i.personel) uydur(p);
        for (Izin& z : i.izinler) uydur(z);
        for (auto& [ay, c] : i.cizelgeler) {
            metin(ay);
            uydur(c);
        }
        tablo(i.desenSirasi, false);
        i.olusturma = zaman(i.olusturma);
        i.guncelleme = zaman(i.guncelleme);
        return utf8_;
    }

private:
    void metin(const std::string& s) {
        if (utf8_ && !gecerliUtf8(s)) utf8_ = false;
    }
    void metin(const std::optional<std::string>& s) {
        if (s) metin(*s);
    }

    // The first entry of each key (of the positive ones, for needs); keys are texts too.
    void tablo(SayiTablosu& t, bool yalnizPozitif) {
        auto& o = t.ogeler;
        std::unordered_set<std::string_view> gorulen;
        const bool buyuk = o.size() > 16;
        std::size_t yaz = 0;
        for (std::size_t i = 0; i < o.size(); ++i) {
            if (yalnizPozitif && o[i].second <= 0) continue;
            const std::string_view k = o[i].first;
            const bool tekrar = buyuk ? gorulen.count(k) > 0
                                      : std::any_of(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(yaz),
                                                    [&](const auto& e) { return e.first == k; });
            if (tekrar) continue;
            metin(o[i].first);
            if (yaz != i) o[yaz] = std::move(o[i]);
            // Kept entries stay where they are from now on: views of them stay valid.
            if (buyuk) gorulen.insert(o[yaz].first);
            ++yaz;
        }
        o.resize(yaz);
    }

    static void gunler(GunKumesi& k) { k.bitler &= GunKumesi::hepsi().bitler; }

    static std::optional<int> aralikta(std::optional<int> x, int alt, int ust) {
        return x && *x >= alt && *x <= ust ? x : std::nullopt;
    }

    // A moment the text cannot carry is read back as the time of reading.
    TarihSaat zaman(TarihSaat z) {
        if (const auto okunan = bicim::tarihSaatOku(tarihSaatYaz(z))) return *okunan;
        if (!simdi_) simdi_ = simdi();
        return *simdi_;
    }

    void uydur(Vardiya& v) {
        metin(v.id);
        metin(v.ad);
        metin(v.kisa);
        v.baslangic = bicim::baslangicOku(v.baslangic);
        v.sure = bicim::sinirla(v.sure, 1, gunDakikasi);
        v.mola = bicim::sinirla(v.mola, 0, v.sure - 1);
    }

    void uydur(Nokta& n) {
        metin(n.id);
        metin(n.ad);
        gunler(n.gunler);
        tablo(n.ihtiyac, true);
        if (n.haftaSonu) tablo(*n.haftaSonu, true);
        n.tatil = tatilDurumuCoz(adi(n.tatil));
        metin(n.kisa);
    }

    void uydur(Personel& p) {
        metin(p.id);
        metin(p.ad);
        auto& l = p.noktalar;
        for (std::size_t i = 0; i < l.size();) {
            if (std::find(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(i), l[i]) !=
                l.begin() + static_cast<std::ptrdiff_t>(i)) {
                l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            metin(l[i++]);
        }
        gunler(p.bosGunler);
        metin(p.not_);
        metin(p.tercihVardiya);
        p.tatilGunu = aralikta(p.tatilGunu, 0, 6);
        metin(p.sicil);
        if (!p.ayrildi) p.ayrilis.reset();
        metin(p.ayrilis);
        metin(p.baslangic);
        if (p.baslangic && !tarihCoz(*p.baslangic)) p.baslangic.reset();
        p.haftalikSaat = aralikta(p.haftalikSaat, 1, 45);
        p.haftalikGun = aralikta(p.haftalikGun, 1, 6);
        metin(p.telefon);
    }

    void uydur(Izin& z) {
        metin(z.id);
        metin(z.personel);
        metin(z.baslangic);
        metin(z.bitis);
        z.tur = izinTuruCoz(adi(z.tur));
        metin(z.not_);
    }

    void uydur(Cizelge& c) {
        metin(c.ay);
        for (const Atama& a : c.atamalar) {
            metin(a.g);
            metin(a.n);
            metin(a.v);
            metin(a.p);
        }
        if (c.dagitim) c.dagitim = bicim::tarihSaatOku(tarihSaatYaz(*c.dagitim));
    }

    bool utf8_ = true;
    std::optional<TarihSaat> simdi_;
};

}  // namespace

Isletme Isletme::kopya() const {
    Isletme k(*this);
    if (BicimeUydur().uydur(k)) return k;
    return isletmeNesnesiOku(isletmeMetni(*this));
}

Isletme Isletme::yeniKimlikle(std::string_view yeniAd) const {
    Isletme k = kopya();
    k.id = kimlikUret();
    k.ad = std::string(yeniAd);
    return k;
}
