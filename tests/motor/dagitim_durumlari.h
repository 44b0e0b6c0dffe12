#pragma once
// Generated workplaces with the options of a distribution run, for the tests that check
// months over many shapes: plain, four or more posts with the same shifts, mixed shifts,
// 12-hour shifts, weekly layouts and holidays, a current month kept, redistributed from a
// day on or only gap-filled, people coming and going, and tight ones where people are
// scarce. `tohumlar`: how many seeds a test should run the case with at most.

#include <set>
#include <string>
#include <vector>

#include "motor/dagitim.h"
#include "tests/ortak/uretec.h"

struct DagitimDurumu {
    const char* ad;
    uretec::UretecAyari ayar;
    DagitimSecenekleri secenekler;
    std::uint64_t tohumlar = 8;
};

inline std::vector<DagitimDurumu> dagitimDurumlari() {
    using namespace uretec;
    std::vector<DagitimDurumu> l;
    UretecAyari temel;
    temel.kisi = 24;
    temel.nokta = 3;
    l.push_back({"düz", temel, {}});

    UretecAyari dort = temel;
    dort.nokta = 5;
    dort.kisi = 40;
    dort.kisitli = 0.5;
    l.push_back({"tek tip ekipler", dort, {}});

    UretecAyari karisik = temel;
    karisik.vardiya = VardiyaSekli::karisik;
    karisik.duzen = "ozel";
    karisik.kismi = 0.4;
    karisik.tur = IsletmeTuru::saglik;
    l.push_back({"karışık vardiyalar", karisik, {}});

    UretecAyari oniki = temel;
    oniki.vardiya = VardiyaSekli::ikiOniki;
    oniki.duzen = "2x12";
    oniki.tur = IsletmeTuru::guvenlik;
    oniki.desenSirasi = true;
    l.push_back({"12 saat", oniki, {}});

    UretecAyari haftalik = temel;
    haftalik.duzen = "3x8-hafta";
    haftalik.ay = "2026-05";  // holidays in the month
    l.push_back({"haftalık düzen, bayram", haftalik, {}});

    UretecAyari mevcut = temel;
    mevcut.mevcutAy = true;
    mevcut.elle = 0.1;
    mevcut.bosIsaret = 6;
    mevcut.sonrakiAy = true;
    mevcut.kismi = 0.3;
    DagitimSecenekleri koru;
    koru.koru = true;
    l.push_back({"koru", mevcut, koru});

    DagitimSecenekleri bas;
    bas.baslangic = "2026-03-12";
    l.push_back({"baslangic", mevcut, bas});

    DagitimSecenekleri bosluk;
    bosluk.yalnizBosluklar = true;
    bosluk.yalnizGunler = std::set<std::string, std::less<>>{"2026-03-03", "2026-03-04", "2026-03-20"};
    bosluk.deneme = 3;
    l.push_back({"boşluklar", mevcut, bosluk});

    DagitimSecenekleri boslukTum;
    boslukTum.yalnizBosluklar = true;
    l.push_back({"boşluklar, bütün ay", mevcut, boslukTum});

    UretecAyari ikiSekiz = temel;
    ikiSekiz.duzen = "2x8";
    ikiSekiz.desenSirasi = true;
    ikiSekiz.yeniBaslayan = 0.2;
    ikiSekiz.ayrilan = 0.1;
    l.push_back({"haftalık 2x8, gelen giden", ikiSekiz, {}});

    UretecAyari onikiYirmidort = oniki;
    onikiYirmidort.duzen = "12/24";
    onikiYirmidort.geceYasak = 0.2;
    onikiYirmidort.geceOnayli = 0.2;
    onikiYirmidort.tur = IsletmeTuru::turizm;
    l.push_back({"12/24, gece yasakları", onikiYirmidort, {}});

    UretecAyari gecBaslayan = mevcut;
    gecBaslayan.yeniBaslayan = 0.3;
    gecBaslayan.nokta = 4;
    gecBaslayan.kisi = 32;
    DagitimSecenekleri basKoru;
    basKoru.baslangic = "2026-03-20";
    basKoru.koru = true;
    l.push_back({"baslangic ve koru", gecBaslayan, basKoru});

    UretecAyari buyuk = dort;
    buyuk.kisi = 70;
    buyuk.nokta = 7;
    buyuk.kismi = 0.15;
    buyuk.sonrakiAy = true;
    buyuk.desenSirasi = true;
    l.push_back({"70 kişi", buyuk, {}});

    // Fewer people than the posts need: the improvement fills empty places by chains,
    // by rebuilding people's months and by ruin and rebuild.
    UretecAyari siki = temel;
    siki.kisi = 12;
    siki.nokta = 2;
    siki.doluluk = 1.0;
    l.push_back({"sıkı", siki, {}, 3});

    UretecAyari sikiKarisik = siki;
    sikiKarisik.kisi = 16;
    sikiKarisik.vardiya = VardiyaSekli::karisik;
    sikiKarisik.duzen = "ozel";
    sikiKarisik.kismi = 0.3;
    sikiKarisik.mevcutAy = true;
    sikiKarisik.elle = 0.05;
    sikiKarisik.bosIsaret = 4;
    sikiKarisik.sonrakiAy = true;
    l.push_back({"sıkı, karışık vardiyalar, koru", sikiKarisik, koru, 3});

    UretecAyari sikiOniki = siki;
    sikiOniki.kisi = 14;
    sikiOniki.vardiya = VardiyaSekli::ikiOniki;
    sikiOniki.duzen = "2x12";
    sikiOniki.tur = IsletmeTuru::guvenlik;
    sikiOniki.ay = "2026-05";  // holidays in the month
    sikiOniki.kismi = 0.25;
    l.push_back({"sıkı, 12 saat, bayram", sikiOniki, {}, 2});

    UretecAyari sikiSeyrek = sikiKarisik;
    sikiSeyrek.vardiya = VardiyaSekli::ucSekiz;
    sikiSeyrek.duzen = "3x8";
    sikiSeyrek.elle = 0.5;  // many duties set by hand, the rest of the month to fill
    DagitimSecenekleri sikiBosluk;
    sikiBosluk.yalnizBosluklar = true;
    l.push_back({"sıkı, boşluklar, bütün ay", sikiSeyrek, sikiBosluk, 2});

    return l;
}
