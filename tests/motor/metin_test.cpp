// Turkish-aware casing and white space.
#include <gtest/gtest.h>

#include "motor/isletme.h"
#include "motor/metin.h"

#include <utf8proc.h>

TEST(BuyukKucukHarf, TurkceIVeIRurallariOnce) {
    const std::tuple<const char*, const char*, const char*> durumlar[] = {
        // text, Turkish upper, Turkish lower
        {"i", "İ", "i"},         {"ı", "I", "ı"},           {"I", "I", "ı"},
        {"İ", "İ", "i"},         {"istanbul", "İSTANBUL", "istanbul"},
        {"IĞDIR", "IĞDIR", "ığdır"}, {"Işık İnce", "IŞIK İNCE", "ışık ince"},
        {"çöğüş", "ÇÖĞÜŞ", "çöğüş"}, {"ÂLİ", "ÂLİ", "âli"},  {"Ωmega", "ΩMEGA", "ωmega"},
        {"abc123-_", "ABC123-_", "abc123-_"}, {"", "", ""}};
    for (const auto& [metin, buyuk, kucuk] : durumlar) {
        EXPECT_EQ(buyukHarf(metin), buyuk) << metin;
        EXPECT_EQ(kucukHarf(metin), kucuk) << metin;
    }
    // Plain Unicode mapping keeps the dotted/dotless pairs of other languages.
    EXPECT_EQ(unicodeBuyukHarf("iı"), "II");
    EXPECT_EQ(unicodeKucukHarf("IİK"), "iik");
}

TEST(BuyukKucukHarf, BozukBaytlarDegistirmeKarakteriOlur) {
    EXPECT_EQ(buyukHarf("a\xff" "b"), "A\xEF\xBF\xBD" "B");
    EXPECT_FALSE(gecerliUtf8("a\xff"));
    EXPECT_TRUE(gecerliUtf8("çalışan"));
}

// Well-formed UTF-8 exactly as the Unicode library decides it, whatever the bytes around a
// character (the check reads plain ASCII eight bytes at a time).
TEST(GecerliUtf8, KutuphaneninKarariylaAyni) {
    auto kutuphane = [](std::string_view m) {
        const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(m.data());
        auto kalan = static_cast<utf8proc_ssize_t>(m.size());
        while (kalan > 0) {
            utf8proc_int32_t c = 0;
            const utf8proc_ssize_t n = utf8proc_iterate(p, kalan, &c);
            if (n <= 0) return false;
            p += n;
            kalan -= n;
        }
        return true;
    };
    // Every lead byte with every second byte, and the continuations that decide the
    // three- and four-byte forms (overlong, surrogate, past U+10FFFF, cut short).
    std::vector<std::string> ornekler;
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            ornekler.push_back({static_cast<char>(a), static_cast<char>(b)});
            if (a >= 0xE0 && a <= 0xF4)
                for (int c : {0x00, 0x7F, 0x80, 0xBF, 0xC0})
                    for (int d : {-1, 0x41, 0x80, 0xBF, 0xC0}) {
                        std::string m{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
                        if (d >= 0) m += static_cast<char>(d);
                        ornekler.push_back(m);
                    }
        }
    for (const std::string& k : ornekler)
        for (std::size_t onunde : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{13}}) {
            const std::string m = std::string(onunde, 'a') + k + "bcdefghij";
            ASSERT_EQ(gecerliUtf8(m), kutuphane(m)) << onunde;
            ASSERT_EQ(gecerliUtf8(k), kutuphane(k));
        }
}

TEST(Bosluk, KirpVeKelimeler) {
    EXPECT_EQ(kirp("  \t Ana\u00a0Kapı \n\u2003"), "Ana\u00a0Kapı");
    EXPECT_EQ(kirp("\ufeffDepo"), "Depo");
    EXPECT_EQ(kirp(" \t "), "");
    EXPECT_EQ(kelimeler("  giriş \t\u00a0 kapısı  "), (std::vector<std::string>{"giriş", "kapısı"}));
    EXPECT_TRUE(kelimeler("   ").empty());
    EXPECT_EQ(boslukSadele("  Ayşe \t  Yılmaz\n"), "Ayşe Yılmaz");
}

TEST(Harfler, BirlesikIsaretTekHarf) {
    // "i" + combining dot above, "e" + combining acute: two letters each with their marks.
    EXPECT_EQ(harfler("i\u0307e\u0301x"), (std::vector<std::string>{"i\u0307", "e\u0301", "x"}));
    EXPECT_EQ(harfler("ışık").size(), 4u);
    EXPECT_TRUE(harfler("").empty());
}

TEST(AdAnahtari, KirpSadeleTurkceKucuk) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"  IŞIK   İNCE ", "ışık ince"}, {"Ayşe\tYILMAZ", "ayşe yılmaz"},
        {"İsmail", "ismail"},          {"ISMAIL", "ısmaıl"}, {"", ""}};
    for (const auto& [ad, beklenen] : durumlar) EXPECT_EQ(adAnahtari(ad), beklenen) << ad;
}

TEST(AramaAnahtari, TurkceHarflerDuzHarfe) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"Işık Çağlar", "isik caglar"}, {"ŞÜKRÜ ÖZGÜR", "sukru ozgur"},
        {"İsmail  Ağaoğlu", "ismail agaoglu"}, {"Hâlâ Îmân Ûmit", "hala iman umit"},
        {"ISMAIL", "ismail"}, {"José-Ñ 12", "josé-ñ 12"}};
    for (const auto& [ad, beklenen] : durumlar) EXPECT_EQ(aramaAnahtari(ad), beklenen) << ad;
    // Any spelling of the same name finds the same key.
    EXPECT_EQ(aramaAnahtari("ışık"), aramaAnahtari("ISIK"));
    EXPECT_EQ(aramaAnahtari("ışık"), aramaAnahtari("İŞİK"));
}
