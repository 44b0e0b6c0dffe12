// The two halves of the engine must agree: a month the distribution makes from an empty
// month breaks no hard rule in the audit's eyes, and the audit misses exactly the people
// the distribution reports as missing.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "motor/dagitim.h"
#include "motor/denetim.h"
#include "motor/ornekler.h"
#include "tests/ortak/uretec.h"
#include "tests/ortak/yavas_derleme.h"

namespace {

// "(toplam 12 kişi)" of a shortfall finding.
long long eksikToplami(const Uyari& u) {
    static const std::regex toplam(R"(\(toplam (\d+) kişi\))");
    std::smatch m;
    if (!std::regex_search(u.aciklama, m, toplam)) {
        ADD_FAILURE() << "toplamsız eksik bulgusu: " << u.aciklama;
        return 0;
    }
    return std::stoll(m[1]);
}

// Distributes the month into the workplace and checks the audit of it.
DagitimSonucu dagitVeDenetle(Isletme is, const std::string& ay, const std::string& baglam, int deneme = 3) {
    DagitimSecenekleri s;
    s.deneme = deneme;
    // One restart where places stay empty, so that months built anew are audited too (none
    // under the sanitizers: the restarts' own tests run there).
    DagitimAyari ayar;
    ayar.yenidenBaslama = yavasDerleme ? 0 : 1;
    const DagitimSonucu r = ayiDagit(is, ay, s, ayar);
    is.cizelgeler[ay] = r.cizelge;
    const auto uyarilar = cizelgeDenetle(is, ay);

    long long eksik = 0;
    for (const auto& u : uyarilar) {
        if (u.tur == "eksik") {
            eksik += eksikToplami(u);
            continue;
        }
        EXPECT_FALSE(u.kesin) << baglam << ": " << u.tur << " · " << u.baslik << " · " << u.aciklama;
    }
    EXPECT_EQ(eksik, r.eksikSayisi()) << baglam;
    return r;
}

struct Sekil {
    const char* ad;
    uretec::UretecAyari ayar;
};

std::vector<Sekil> sekiller() {
    using namespace uretec;
    std::vector<Sekil> l;
    UretecAyari temel;
    temel.kisi = 28;
    temel.nokta = 3;
    temel.sonrakiAy = true;
    temel.bosIsaret = 6;
    l.push_back({"üç sekiz", temel});

    UretecAyari kismi = temel;
    kismi.kismi = 0.5;
    kismi.izinli = 0.4;
    kismi.bosGun = 0.3;
    kismi.geceYasak = 0.3;
    l.push_back({"kısmi süreli ve izinli", kismi});

    UretecAyari oniki = temel;
    oniki.vardiya = VardiyaSekli::ikiOniki;
    oniki.duzen = "2x12";
    oniki.tur = IsletmeTuru::saglik;
    oniki.kisi = 22;
    l.push_back({"iki on iki", oniki});

    UretecAyari karisik = temel;
    karisik.vardiya = VardiyaSekli::karisik;
    karisik.duzen = "ozel";
    karisik.kismi = 0.3;
    karisik.tur = IsletmeTuru::guvenlik;
    l.push_back({"karışık vardiyalar", karisik});

    UretecAyari sikisik = temel;
    sikisik.doluluk = 0.95;  // more places than people: shortfalls
    sikisik.ayrilan = 0.15;
    sikisik.yeniBaslayan = 0.15;
    sikisik.kisitli = 0.6;
    l.push_back({"sıkışık", sikisik});

    UretecAyari bayram = temel;
    bayram.ay = "2026-05";  // Kurban Bayramı; posts closed or weekend-like on holidays
    bayram.desenSirasi = true;
    l.push_back({"bayramlı ay", bayram});

    UretecAyari oncesiz = temel;
    oncesiz.oncekiAy = false;
    oncesiz.bosIsaret = 0;
    l.push_back({"önceki ay yok", oncesiz});
    return l;
}

}  // namespace

TEST(DenetimDagitimUyumu, UretilenIsletmeler) {
    // The comparison means something only when months are filled and some stay short.
    std::size_t gorev = 0;
    int eksik = 0;
    for (const auto& sekil : sekiller())
        for (std::uint64_t tohum = 1; tohum <= tohumSayisi(25); ++tohum) {
            std::ostringstream baglam;
            baglam << sekil.ad << " / tohum " << tohum;
            const auto r = dagitVeDenetle(uretec::rastgeleIsletme(tohum, sekil.ayar), sekil.ayar.ay, baglam.str());
            gorev += r.cizelge.atamalar.size();
            eksik += r.eksikSayisi();
        }
    EXPECT_GT(gorev, 0u);
    EXPECT_GT(eksik, 0);
}

// Each sample opened on a few days of the year; its month and the two after it are
// distributed one after the other, so that the later ones look back at an engine-made month.
TEST(DenetimDagitimUyumu, Ornekler) {
    std::size_t gorev = 0;
    for (const auto& ornek : ornekSecenekleri())
        for (const Tarih bugun : {Tarih{2026, 1, 15}, Tarih{2026, 3, 10}, Tarih{2026, 5, 20}, Tarih{2027, 2, 27}}) {
            Isletme is = ornek.olustur(tarihSaatYap(bugun, 9));
            std::string ay = ayAnahtari(bugun);
            for (int i = 0; i < 3; ++i, ay = ayKaydir(ay, 1)) {
                const std::string baglam = std::string(ornek.ad) + " / " + ay;
                is.cizelgeler.erase(ay);
                is.cizelgeler[ay] = dagitVeDenetle(is, ay, baglam, 10).cizelge;
                gorev += is.cizelgeler[ay].atamalar.size();
            }
        }
    EXPECT_GT(gorev, 0u);
}

TEST(DenetimDagitimUyumu, BuyukIsletme) {
    const auto is = uretec::buyukIsletme(200, 3);
    dagitVeDenetle(is, "2026-03", "200 kişi", 2);
}
