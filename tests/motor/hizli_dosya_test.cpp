// The quick ways through the workplace file must give exactly what the plain ones give:
// the text written straight from the records equals the JSON document's text, the one-pass
// reader equals the document reader, and kopya equals writing and reading back. Checked
// on the samples, on generated workplaces and on workplaces made untidy on purpose (values
// out of range, repeated keys, texts that are not UTF-8, ...), and on the file's text
// after random damage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "motor/dosya.h"
#include "motor/isletme_okuma.h"
#include "motor/ornekler.h"
#include "motor/rastgele.h"
#include "tests/ortak/uretec.h"

namespace {

// What the document writer gives (before the text was written straight).
std::string belgeMetni(const Isletme& i, bool cizelgelerle = true) { return jsonSikisik(toJson(i, cizelgelerle)); }
std::string belgeDosyasi(const Isletme& i) {
    Json zarf = Json::object();
    nesneyeEkle(zarf, "belvan", "isletme");
    nesneyeEkle(zarf, "surum", 1);
    nesneyeEkle(zarf, "isletme", toJson(i));
    return jsonGuzel(zarf);
}

// The document reader: a bare object for the data folder's file, the envelope or a bare
// object for a file the user opens. Nothing where it refuses the text.
std::optional<Isletme> belgeOku(std::string_view metin, HizliOkuma kip) {
    const auto j = jsonOku(metin);
    if (!j || !j->is_object()) return std::nullopt;
    const Json* d = &*j;
    if (kip == HizliOkuma::dosya) {
        if (const auto b = j->find("belvan"); b != j->end() && *b == "isletme") {
            const auto ic = j->find("isletme");
            if (ic == j->end() || !ic->is_object()) return std::nullopt;
            d = &*ic;
        }
        const auto id = d->find("id");
        const auto v = d->find("vardiyalar");
        if (id == d->end() || !id->is_string() || v == d->end() || !v->is_array()) return std::nullopt;
    }
    try {
        return fromJson<Isletme>(*d);
    } catch (const TurHatasi&) {
        return std::nullopt;
    }
}

// ---- workplaces ----

std::vector<Isletme> uretilenler() {
    using uretec::UretecAyari;
    std::vector<Isletme> l;
    for (std::uint64_t tohum = 1; tohum <= 4; ++tohum) {
        UretecAyari a;
        a.kisi = 12 + static_cast<int>(tohum) * 7;
        a.vardiya = tohum % 2 ? uretec::VardiyaSekli::karisik : uretec::VardiyaSekli::ikiOniki;
        a.mevcutAy = true;
        a.sonrakiAy = true;
        a.elle = 0.2;
        a.bosIsaret = 3;
        a.desenSirasi = true;
        a.ayrilan = 0.2;
        a.yeniBaslayan = 0.2;
        l.push_back(uretec::rastgeleIsletme(tohum, a));
    }
    const TarihSaat an = tarihSaatYap({2026, 2, 3}, 4, 5, 6, 789);
    for (Isletme i : {ornekIsletme(an), ornekFabrika(an), ornekHuzurevi(an)}) l.push_back(std::move(i));
    return l;
}

// Texts that need care: escapes, control characters, DEL, letters beyond ASCII, bytes
// that are not UTF-8 (written as replacement characters), and their mixtures.
const std::vector<std::string> zorMetinler = {
    "",
    "Güneş \"Huzurevi\" \\ Şube\n2\t",
    std::string("sıfır\0bayt", 10),
    "\x01\x02\x1f\x7f/",
    "😀 ve 中文",
    "bozuk \xff son",
    "yarım \xc3",
    "vekil \xed\xa0\x80 dizi",
    "fazla uzun \xc0\xaf biçim",
    "\xf4\x90\x80\x80 sınır ötesi",
};

// A generated workplace made untidy in every way the model allows and the file does not
// carry as it is.
Isletme karisik(std::uint64_t tohum, bool utf8Disi) {
    uretec::UretecAyari a;
    a.kisi = 15;
    a.mevcutAy = true;
    a.desenSirasi = true;
    Isletme i = uretec::rastgeleIsletme(tohum, a);
    Rastgele r(tohum * 7919 + 1);
    auto olasi = [&](double p) { return r.birim() < p; };
    auto sayi = [&](int alt, int ust) { return alt + static_cast<int>(r.sayi(static_cast<std::uint64_t>(ust - alt + 1))); };
    auto metin = [&](std::string& s) {
        if (!olasi(0.15)) return;
        const std::string& z = zorMetinler[r.sayi(zorMetinler.size())];
        if (!utf8Disi && !gecerliUtf8(z)) return;
        s += z;
    };
    metin(i.ad);
    metin(i.duzen);
    if (olasi(0.3)) i.tur = static_cast<IsletmeTuru>(sayi(0, 9));
    for (Vardiya& v : i.vardiyalar) {
        metin(v.ad);
        metin(v.kisa);
        if (olasi(0.5)) v.baslangic = sayi(-3000, 5000);
        if (olasi(0.5)) v.sure = sayi(-100, 3000);
        if (olasi(0.5)) v.mola = sayi(-100, 3000);
    }
    for (Nokta& n : i.noktalar) {
        metin(n.ad);
        metin(n.kisa);
        if (olasi(0.3)) n.gunler.bitler = static_cast<std::uint8_t>(r.sayi(256));
        if (olasi(0.5)) n.ihtiyac.ogeler.emplace_back(i.vardiyalar[0].id, sayi(-2, 3));
        if (olasi(0.3)) n.ihtiyac.ogeler.emplace_back("yok", 0);
        if (olasi(0.3)) n.haftaSonu = SayiTablosu{{{"x", -1}, {"x", 2}, {"y", 0}}};
        if (olasi(0.3)) n.tatil = static_cast<TatilDurumu>(sayi(0, 5));
    }
    for (Personel& p : i.personel) {
        metin(p.ad);
        metin(p.not_);
        metin(p.sicil);
        metin(p.telefon);
        if (olasi(0.2) && !p.noktalar.empty()) p.noktalar.push_back(p.noktalar.front());
        if (olasi(0.2)) p.bosGunler.bitler = static_cast<std::uint8_t>(r.sayi(256));
        if (olasi(0.2)) p.tatilGunu = sayi(-2, 9);
        if (olasi(0.3)) p.ayrilis = olasi(0.5) ? "2026-03-15" : "dün";
        if (olasi(0.2)) p.ayrildi = !p.ayrildi;
        if (olasi(0.2)) p.baslangic = olasi(0.5) ? "2026-02-30" : "2026-03-03";
        if (olasi(0.2)) p.haftalikSaat = sayi(-1, 60);
        if (olasi(0.2)) p.haftalikGun = sayi(-1, 9);
        if (olasi(0.1)) p.tercihVardiya = "";
    }
    for (Izin& z : i.izinler) {
        metin(z.not_);
        if (olasi(0.3)) z.tur = static_cast<IzinTuru>(sayi(0, 9));
    }
    for (auto& [ay, c] : i.cizelgeler) {
        if (olasi(0.3)) c.dagitim = olasi(0.5) ? tarihSaatYap({2026, 1, 1}, 1, 2, 3, 4) : TarihSaat{INT64_MAX / 2};
        if (!c.atamalar.empty() && olasi(0.3)) metin(c.atamalar.front().n);
    }
    if (olasi(0.5)) {
        std::string ay = "2027-0" + std::to_string(sayi(1, 9));
        i.cizelgeler[ay] = Cizelge{olasi(0.5) ? ay : "başka", {}, std::nullopt};
    }
    if (olasi(0.5) && !i.desenSirasi.bos()) i.desenSirasi.ogeler.push_back(i.desenSirasi.ogeler.front());
    if (olasi(0.2))
        for (int k = 0; k < 40; ++k) i.desenSirasi.ogeler.emplace_back("k" + std::to_string(k % 25), k);
    return i;
}

// ---- damage to a text ----

std::string bozulmus(const std::string& metin, Rastgele& r) {
    std::string s = metin;
    static const std::vector<std::string> parcalar = {
        "null", "\"x\"", "1.5", "-0", "01", "1e400", "99999999999999999999", "true", "{}", "[]", ",", ":", "\\u00e7",
        "\\ud800", "\\\"", "\xff", "\xc3\xa7", " ", "\n", ",\"id\":\"z\"", ",\"ad\":\"tekrar\"", ",\"belvan\":\"isletme\"",
        "\"ad\":null,", "\"sure\":1.9,", "\xEF\xBB\xBF", std::string(1, '\0')};
    const int degisiklik = 1 + static_cast<int>(r.sayi(3));
    for (int k = 0; k < degisiklik && !s.empty(); ++k) {
        const std::size_t yer = r.sayi(s.size());
        switch (r.sayi(6)) {
            case 0: s[yer] = static_cast<char>(r.sayi(256)); break;
            case 1: s[yer] = "0123456789\"{}[],:-abcetu"[r.sayi(24)]; break;
            case 2: s.erase(yer, 1 + r.sayi(8)); break;
            case 3: s.insert(yer, parcalar[r.sayi(parcalar.size())]); break;
            case 4: s.insert(yer, s.substr(yer, r.sayi(40))); break;
            default: s.insert(0, parcalar[r.sayi(parcalar.size())]); break;
        }
    }
    return s;
}

}  // namespace

TEST(HizliDosya, YazilanMetinBelgeninMetniyleAyni) {
    std::vector<Isletme> hepsi = uretilenler();
    for (std::uint64_t t = 1; t <= 30; ++t) hepsi.push_back(karisik(t, true));
    for (const Isletme& i : hepsi) {
        SCOPED_TRACE(i.id);
        EXPECT_EQ(isletmeMetni(i), belgeMetni(i));
        EXPECT_EQ(isletmeMetni(i, false), belgeMetni(i, false));
        EXPECT_EQ(isletmeDosyasi(i), belgeDosyasi(i));
    }
    // Every text of the list as a name, one by one, including the empty workplace.
    Isletme bos;
    bos.id = "bos";
    bos.olusturma = bos.guncelleme = TarihSaat{};
    EXPECT_EQ(isletmeDosyasi(bos), belgeDosyasi(bos));
    for (const std::string& m : zorMetinler) {
        bos.ad = m;
        EXPECT_EQ(isletmeMetni(bos), belgeMetni(bos)) << m;
    }
}

TEST(HizliDosya, OkumaBelgeOkuyucusuylaAyni) {
    std::vector<Isletme> hepsi = uretilenler();
    for (std::uint64_t t = 1; t <= 20; ++t) hepsi.push_back(karisik(t, false));
    for (const Isletme& i : hepsi) {
        SCOPED_TRACE(i.id);
        for (const HizliOkuma kip : {HizliOkuma::nesne, HizliOkuma::dosya}) {
            const std::string metin = kip == HizliOkuma::nesne ? isletmeMetni(i) : isletmeDosyasi(i);
            // What this program writes is read in one pass, to what the document reader gives.
            const auto hizli = hizliOku(metin, kip);
            ASSERT_TRUE(hizli);
            const auto belge = belgeOku(metin, kip);
            ASSERT_TRUE(belge);
            EXPECT_EQ(*hizli, *belge);
            EXPECT_EQ(isletmeMetni(*hizli), isletmeMetni(*belge));
        }
    }
}

// Texts the one-pass reader does not take on trust still read as the document reader reads
// them, through every entry point.
TEST(HizliDosya, BeklenmedikBicimlerGenelOkuyucudan) {
    const std::string bas = R"({"id":"x","vardiyalar":[{"id":"s")";
    const std::string son = R"(}],"olusturma":"2025-01-01T00:00:00.000","guncelleme":"2025-01-01T00:00:00.000"})";
    struct Durum {
        const char* ne;
        std::string metin;
    };
    const Durum durumlar[] = {
        {"a key twice: the last value", bas + R"(,"ad":"ilk","ad":"son")" + son},
        {"a null for a text", bas + R"(,"ad":null)" + son},
        {"a fraction", bas + R"(,"baslangic":90.9)" + son},
        {"an exponent", bas + R"(,"sure":4.8e2)" + son},
        {"an integer past 64 bits", bas + R"(,"sure":99999999999999999999)" + son},
        {"a negative zero", bas + R"(,"mola":-0)" + son},
        {"an escaped key", bas + R"(,"\u0061d":"kaçışlı")" + son},
        {"a byte-order mark", "\xEF\xBB\xBF" + bas + son},
        {"no creation time", R"({"id":"x","vardiyalar":[]})"},
        {"an unreadable date", R"({"id":"x","vardiyalar":[],"olusturma":"dün","guncelleme":"2025-01-01"})"},
        {"needs given twice", bas + son.substr(0, 2) + R"(,"noktalar":[{"id":"n","ihtiyac":{"s":1,"s":0}}])" + son.substr(2)},
        {"shifts that are not a list", R"({"id":"x","vardiyalar":{}})"},
        {"a bare object with the envelope's key",
         R"({"belvan":"isletme","isletme":{"id":"y","vardiyalar":[]},"id":"x","vardiyalar":[]})"},
        {"an envelope with its keys in another order", R"({"isletme":{"id":"y","vardiyalar":[]},"belvan":"isletme"})"},
        {"a value too large to be a number", bas + R"(,"x":1e400)" + son},
        {"a lone surrogate", bas + R"(,"ad":"\udc00")" + son},
        {"a surrogate pair", bas + R"(,"ad":"\ud83d\ude00")" + son},
        {"an id that is not a text", R"({"id":5,"vardiyalar":[]})"},
        {"a text in a list of days", bas + son.substr(0, 2) + R"(,"noktalar":[{"id":"n","gunler":[1,"2",3]}])" + son.substr(2)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        for (const HizliOkuma kip : {HizliOkuma::nesne, HizliOkuma::dosya}) {
            const auto beklenen = belgeOku(d.metin, kip);
            std::optional<Isletme> okunan;
            try {
                okunan = kip == HizliOkuma::nesne ? isletmeNesnesiOku(d.metin) : isletmeDosyasiOku(d.metin);
            } catch (const std::exception&) {
            }
            ASSERT_EQ(okunan.has_value(), beklenen.has_value());
            if (!okunan) continue;
            // Times that could not be read are "now" on both sides, a moment apart.
            okunan->olusturma = beklenen->olusturma;
            okunan->guncelleme = beklenen->guncelleme;
            EXPECT_EQ(*okunan, *beklenen);
        }
    }
}

// Random damage to written files: whatever the one-pass reader takes, the document reader
// takes too, with the same result.
TEST(HizliDosya, BozulmusMetinlerdeOkuyucularAyrismaz) {
    std::vector<std::pair<std::string, HizliOkuma>> kaynaklar;
    for (std::uint64_t t = 1; t <= 6; ++t) {
        uretec::UretecAyari a;
        a.kisi = 4;
        a.nokta = 2;
        a.mevcutAy = true;
        a.desenSirasi = true;
        Isletme i = uretec::rastgeleIsletme(t, a);
        i.cizelgeler.erase(std::next(i.cizelgeler.begin()), i.cizelgeler.end());
        for (auto& [ay, c] : i.cizelgeler) c.atamalar.resize(std::min<std::size_t>(c.atamalar.size(), 6));
        kaynaklar.emplace_back(isletmeMetni(i), HizliOkuma::nesne);
        kaynaklar.emplace_back(isletmeDosyasi(i), HizliOkuma::dosya);
    }
    Rastgele r(20260314);
    int alinan = 0, birakilan = 0;
    for (int k = 0; k < 20000; ++k) {
        const auto& [kaynak, kip] = kaynaklar[r.sayi(kaynaklar.size())];
        const std::string metin = bozulmus(kaynak, r);
        const auto hizli = hizliOku(metin, kip);
        if (!hizli) {
            ++birakilan;
            continue;
        }
        ++alinan;
        const auto belge = belgeOku(metin, kip);
        ASSERT_TRUE(belge) << metin;
        ASSERT_EQ(*hizli, *belge) << metin;
    }
    // Both ways are exercised: many damaged files still read (a changed letter or number),
    // many do not.
    EXPECT_GT(alinan, 1000);
    EXPECT_GT(birakilan, 1000);
}

TEST(HizliDosya, KopyaYazipOkumaklaAyni) {
    std::vector<Isletme> hepsi = uretilenler();
    for (std::uint64_t t = 1; t <= 60; ++t) hepsi.push_back(karisik(t, t % 4 == 0));
    for (const Isletme& i : hepsi) {
        SCOPED_TRACE(i.id);
        const Isletme yolla = fromJson<Isletme>(*jsonOku(isletmeMetni(i)));
        EXPECT_EQ(i.kopya(), yolla);
    }
    // A moment the text cannot carry comes back as the time of copying, as from the file.
    Isletme i = uretilenler().front();
    i.olusturma = TarihSaat{INT64_MAX / 2};
    const TarihSaat once = simdi();
    const Isletme k = i.kopya();
    EXPECT_GE(k.olusturma, once);
    EXPECT_LE(k.olusturma, simdi());
    EXPECT_EQ(k.guncelleme, i.guncelleme);
}
