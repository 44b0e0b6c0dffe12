// Turkish-aware casing and white space.
#include <gtest/gtest.h>

#include "motor/isletme.h"
#include "motor/metin.h"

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
