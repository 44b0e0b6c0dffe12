// belvan-arac puantaj DOSYA AY CIKTI.xlsx run as a program: the workbook it writes, its
// messages and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cikti/puantaj_exceli.h"
#include "motor/dosya.h"
#include "tests/motor/denetim_kurucu.h"

#include "tests/cikti/arac_calistirici.h"

namespace {

namespace fs = std::filesystem;

// March 2026 has shifts; April has only a day kept free by hand.
Isletme isletme() {
    // The Kurucu builder sets up a workplace with one morning shift, one post and one person with
    // staff number 7.
    Kurucu k;
    // The slash in the name reappears as a hyphen in the workbook name the tool prints.
    k.is.ad = "Merkez / Şube";
    k.vardiya("s", "Sabah", "S", 480, 480, 30);
    k.nokta("n", "Giriş", {{"s", 1}});
    k.kisi("p1", "Ali").sicil = "7";
    k.ata("2026-03-02", "n", "s", "p1");
    // April's only entry has no post or shift and is marked by the true flag. The month has a
    // schedule but no shift, which the puantaj command refuses.
    k.ata("2026-04-02", "", "", "p1", true);
    return k.is;
}

class AracPuantaj : public ::testing::Test {
protected:
    void SetUp() override {
        klasor_ = fs::temp_directory_path() /
                  ("belvan-arac-puantaj-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(klasor_);
        dosya_ = klasor_ / "isletme.belvan";
        // Every test starts from the same workplace file, rewritten fresh in its own folder.
        std::ofstream(dosya_, std::ios::binary) << isletmeDosyasi(isletme());
    }
    void TearDown() override { fs::remove_all(klasor_); }

    Sonuc calistir(const std::vector<std::string>& argumanlar) {
        std::string komut = tirnakla(BELVAN_ARAC);
        for (const auto& a : argumanlar) komut += " " + tirnakla(a);
        komut += " </dev/null >" + tirnakla((klasor_ / "cikti").string()) + " 2>" +
                 tirnakla((klasor_ / "hata").string());
        const int durum = std::system(komut.c_str());
        Sonuc s;
        s.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
        s.cikti = oku(klasor_ / "cikti");
        s.hata = oku(klasor_ / "hata");
        return s;
    }

    // A sorted listing of the folder, so the test can prove that no temporary file is left beside
    // the target.
    std::vector<std::string> klasordekiler() const {
        std::vector<std::string> l;
        for (const auto& g : fs::directory_iterator(klasor_)) l.push_back(g.path().filename().string());
        std::sort(l.begin(), l.end());
        return l;
    }

    fs::path klasor_;
    fs::path dosya_;
};

TEST_F(AracPuantaj, KitabiYazar) {
    const fs::path hedef = klasor_ / "mart.xlsx";
    // A file already at the target must be replaced whole. The byte comparison below would fail if
    // any of "eski" were left.
    std::ofstream(hedef, std::ios::binary) << "eski";  // an older file is replaced whole
    const Sonuc s = calistir({"puantaj", dosya_.string(), "2026-03", hedef.string()});
    ASSERT_EQ(s.kod, 0) << s.hata;
    EXPECT_EQ(s.hata, "");
    EXPECT_EQ(s.cikti, "Merkez - Şube puantaj Mart 2026.xlsx: " + hedef.string() + "\n");
    // The expected bytes come from calling puantajExceli on the file as read back, so the tool's
    // workbook must match the library's exactly.
    const auto beklenen = puantajExceli(isletmeDosyasiOku(oku(dosya_)), "2026-03");
    ASSERT_TRUE(beklenen.has_value());
    EXPECT_EQ(oku(hedef), std::string(beklenen->begin(), beklenen->end()));
    // nothing left behind by the safe write
    EXPECT_EQ(klasordekiler(), (std::vector<std::string>{"cikti", "hata", "isletme.belvan", "mart.xlsx"}));
}

TEST_F(AracPuantaj, VardiyasizAyYazilmaz) {
    const fs::path hedef = klasor_ / "nisan.xlsx";
    // A month with only a free day (April) and a month with no schedule (May) both exit 1 with the
    // same message shape.
    for (const char* ay : {"2026-04", "2026-05"}) {
        const Sonuc s = calistir({"puantaj", dosya_.string(), ay, hedef.string()});
        EXPECT_EQ(s.kod, 1) << ay;
        EXPECT_EQ(s.cikti, "");
        EXPECT_EQ(s.hata, std::string(ay) == "2026-04" ? "Nisan 2026 çizelgesinde vardiya yok. Önce ayı dağıtın.\n"
                                                      : "Mayıs 2026 çizelgesinde vardiya yok. Önce ayı dağıtın.\n");
    }
    // No workbook is created in either refused case.
    EXPECT_FALSE(fs::exists(hedef));
}

// The target's parent folder does not exist. The error starts with a fixed prefix and the path,
// followed by a reason in parentheses.
TEST_F(AracPuantaj, YazilamayanHedef) {
    const fs::path hedef = klasor_ / "yok" / "mart.xlsx";
    const Sonuc s = calistir({"puantaj", dosya_.string(), "2026-03", hedef.string()});
    EXPECT_EQ(s.kod, 1);
    EXPECT_EQ(s.cikti, "");
    EXPECT_EQ(s.hata.rfind("Dosya yazılamadı: " + hedef.string() + " (", 0), 0u) << s.hata;
}

// An extra option, an extra argument or a bad month all exit 2, print the usage line and create no
// file.
TEST_F(AracPuantaj, YanlisKullanim) {
    const std::string hedef = (klasor_ / "x.xlsx").string();
    for (const std::vector<std::string>& a : std::vector<std::vector<std::string>>{
             {"puantaj", dosya_.string(), "2026-03", hedef, "--csv"},
             {"puantaj", dosya_.string(), "2026-03", hedef, "fazla"},
             {"puantaj", dosya_.string(), "Mart", hedef}}) {
        const Sonuc s = calistir(a);
        EXPECT_EQ(s.kod, 2) << a.back();
        EXPECT_EQ(s.cikti, "");
        EXPECT_NE(s.hata.find("Kullanım: belvan-arac puantaj DOSYA AY [CIKTI.xlsx | --csv]"), std::string::npos)
            << s.hata;
    }
    EXPECT_FALSE(fs::exists(hedef));
}

}  // namespace
