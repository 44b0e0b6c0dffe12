// The names of the per-person calendar files: one per person of the month, a repeated
// name told apart, and never two files of one run with the same name.

#include <gtest/gtest.h>

#include "cikti/kisi_dosyalari.h"

namespace {

Isletme isletme(const std::vector<std::pair<std::string, std::string>>& kisiler) {
    Isletme i;
    int n = 0;
    for (const auto& [ad, sicil] : kisiler) {
        Personel p;
        p.id = "p" + std::to_string(++n);
        p.ad = ad;
        p.sicil = sicil;
        i.personel.push_back(p);
    }
    return i;
}

std::vector<std::string> adlar(const Isletme& i) {
    std::vector<std::string> s;
    for (const KisiDosyasi& d : kisiDosyalari(i, "2026-03")) s.push_back(d.dosyaAdi);
    return s;
}

struct Durum {
    const char* ad;
    std::vector<std::pair<std::string, std::string>> kisiler;
    std::vector<std::string> beklenen;
};

class KisiDosyaAdlari : public testing::TestWithParam<Durum> {};

TEST_P(KisiDosyaAdlari, BirKisiBirDosya) { EXPECT_EQ(adlar(isletme(GetParam().kisiler)), GetParam().beklenen); }

INSTANTIATE_TEST_SUITE_P(
    Durumlar, KisiDosyaAdlari,
    testing::Values(
        Durum{"farkli", {{"Ali Kaya", ""}, {"Şule Ağırbaş", "12"}},
              {"Ali Kaya - Mart 2026.pdf", "Şule Ağırbaş - Mart 2026.pdf"}},
        Durum{"ayniAdSicilli", {{"Ali Kaya", "7"}, {"Ali Kaya", "15"}},
              {"Ali Kaya - Mart 2026.pdf", "Ali Kaya 15 - Mart 2026.pdf"}},
        Durum{"ayniAdSicilsiz", {{"Ali Kaya", ""}, {"Veli", ""}, {"Ali Kaya", ""}},
              {"Ali Kaya - Mart 2026.pdf", "Veli - Mart 2026.pdf", "Ali Kaya 3 - Mart 2026.pdf"}},
        // Turkish lower case: "ALİ" and "ali" are one name.
        Durum{"harfBuyuklugu", {{"ALİ KAYA", ""}, {"ali kaya", ""}},
              {"ALİ KAYA - Mart 2026.pdf", "ali kaya 2 - Mart 2026.pdf"}},
        // Names that become the same file name once made fit for one.
        Durum{"yasakIsaretler", {{"A/B Yılmaz", ""}, {"A-B Yılmaz ", ""}},
              {"A-B Yılmaz - Mart 2026.pdf", "A-B Yılmaz 2 - Mart 2026.pdf"}},
        // The staff-number form is taken by a real name already.
        Durum{"sicilliAdDolu", {{"Ali 5", ""}, {"Ali", ""}, {"Ali", "5"}},
              {"Ali 5 - Mart 2026.pdf", "Ali - Mart 2026.pdf", "Ali 3 - Mart 2026.pdf"}},
        Durum{"siraliAdDolu", {{"Ali 3", ""}, {"Ali", ""}, {"Ali", ""}},
              {"Ali 3 - Mart 2026.pdf", "Ali - Mart 2026.pdf", "Ali 3-2 - Mart 2026.pdf"}}),
    [](const testing::TestParamInfo<Durum>& b) { return std::string(b.param.ad); });

TEST(KisiDosyalari, AyinPersoneliSirasiyla) {
    Isletme i = isletme({{"Ali", ""}, {"Ayşe", ""}, {"Veli", ""}});
    i.personel[1].ayrildi = true;
    i.personel[1].ayrilis = "2026-02-10";
    const std::vector<KisiDosyasi> d = kisiDosyalari(i, "2026-03");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].kisi->id, "p1");
    EXPECT_EQ(d[1].kisi->id, "p3");
    EXPECT_EQ(d[1].dosyaAdi, "Veli - Mart 2026.pdf");
}

}  // namespace
