// belvan-arac denetle and puantaj run as a program, checked against the engine.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "motor/denetim.h"
#include "motor/dosya.h"
#include "motor/puantaj.h"

#include "tests/cikti/arac_calistirici.h"

namespace {

namespace fs = std::filesystem;

// Splits the text on newlines with getline, so a trailing newline adds no empty last element. For
// example, "a\nb\n" gives two lines, which keeps the line counts below exact.
std::vector<std::string> satirlar(const std::string& metin) {
    std::vector<std::string> l;
    std::istringstream s(metin);
    for (std::string x; std::getline(s, x);) l.push_back(x);
    return l;
}

// Two people at one post that needs one morning a day in March 2025; Ali is on leave on
// the 3rd but written in, Veli works both shifts on the 4th, nobody works after it.
Isletme isletme() {
    Isletme i;
    i.id = "isl1";
    i.ad = "Deneme";
    i.tur = IsletmeTuru::uretim;
    // The morning and evening shifts are both defined, but only the morning is needed at the post.
    // The evening duty on the 4th is therefore the surplus that the checker warns about.
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"a", "Akşam", "A", 960, 480, 30}};
    Nokta n;
    n.id = "n1";
    n.ad = "Giriş";
    n.ihtiyac.koy("s", 1);
    i.noktalar = {n};
    // Veli's name carries a comma and double quotes. It passes through shell quoting, the text
    // report and CSV quoting in the tests below.
    for (const auto& [id, ad] : {std::pair{"p1", "Ali"}, std::pair{"p2", "Yılmaz, \"Veli\""}}) {
        Personel p;
        p.id = id;
        p.ad = ad;
        i.personel.push_back(p);
    }
    // Ali's one-day report leave falls on the 3rd, the same day as his morning duty. That overlap
    // is the "izinliyken" finding.
    i.izinler = {{"z1", "p1", "2025-03-03", "2025-03-03", IzinTuru::rapor, ""}};
    // operator[] creates the March schedule, so the month exists even before its fields are set.
    auto& c = i.cizelgeler["2025-03"];
    c.ay = "2025-03";
    c.atamalar = {{"2025-03-01", "n1", "s", "p1", false},
                  {"2025-03-02", "n1", "s", "p2", false},
                  {"2025-03-03", "n1", "s", "p1", false},
                  {"2025-03-04", "n1", "s", "p2", false},
                  {"2025-03-04", "n1", "a", "p2", false}};
    return i;
}

class AracDenetim : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name holds the process id and the test name, so separate runs and tests never
        // share output files.
        klasor_ = fs::temp_directory_path() /
                  ("belvan-arac-denetim-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(klasor_);
        dosya_ = klasor_ / "isletme.belvan";
        // Writes the workplace in its file form from the same fixture that the engine calls below
        // are given.
        std::ofstream(dosya_, std::ios::binary) << isletmeDosyasi(isletme());
    }
    void TearDown() override { fs::remove_all(klasor_); }

    // Each argument is quoted with tirnakla before going through the shell. Standard input is
    // /dev/null so the tool cannot wait for input. The cikti and hata files are overwritten on
    // each call, so only the last run is read back.
    Sonuc calistir(const std::vector<std::string>& argumanlar) {
        std::string komut = tirnakla(BELVAN_ARAC);
        for (const auto& a : argumanlar) komut += " " + tirnakla(a);
        komut += " </dev/null >" + tirnakla((klasor_ / "cikti").string()) + " 2>" +
                 tirnakla((klasor_ / "hata").string());
        const int durum = std::system(komut.c_str());
        Sonuc s;
        // A run ended by a signal has no exit status, so it is reported as -1, which matches no
        // expected code.
        s.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
        s.cikti = oku(klasor_ / "cikti");
        s.hata = oku(klasor_ / "hata");
        return s;
    }

    fs::path klasor_;
    fs::path dosya_;
};

}  // namespace

TEST_F(AracDenetim, DenetleBulgulariSirasiylaYazar) {
    // Snapshot taken before the run, so the test can prove that denetle leaves the file
    // byte-for-byte unchanged.
    const std::string once = oku(dosya_);
    const Sonuc s = calistir({"denetle", dosya_.string(), "2025-03"});
    EXPECT_EQ(s.kod, 0) << s.hata;
    EXPECT_EQ(s.hata, "");
    const auto l = satirlar(s.cikti);
    // The expected findings are computed in-process from the same fixture. The tool's text is then
    // checked against the engine and not against a fixed list alone.
    const auto u = cizelgeDenetle(isletme(), "2025-03");
    ASSERT_GE(u.size(), 3u);
    // Each finding takes two lines, a title and an indented description, and one summary line ends
    // the report. So u.size() findings give 2·u.size()+1 lines.
    ASSERT_EQ(l.size(), 2 * u.size() + 1) << s.cikti;
    for (std::size_t i = 0; i < u.size(); ++i) {
        // The severity word sets the title prefix. The description on the next line is indented by
        // seven spaces.
        EXPECT_EQ(l[2 * i], (u[i].kesin ? "KESİN  " : "UYARI  ") + u[i].baslik);
        EXPECT_EQ(l[2 * i + 1], "       " + u[i].aciklama);
    }
    // March has 31 days and only the 1st to 4th have a morning duty, so 31 − 4 = 27 days lack a
    // person.
    EXPECT_EQ(l[0], "KESİN  Giriş · Sabah: 27 günde kişi eksik");
    EXPECT_EQ(l[2], "KESİN  Yılmaz, \"Veli\": aynı gün birden çok vardiyada");
    EXPECT_EQ(l[4], "KESİN  Ali: izinliyken vardiyaya yazılmış");
    EXPECT_EQ(l[6], "UYARI  Giriş · Akşam: 1 günde gerekenden fazla kişi");
    // The summary counts exactly 3 definite findings, the ones pinned above, and every further
    // finding as a warning.
    EXPECT_EQ(l.back(), "Mart 2025: " + std::to_string(u.size()) + " bulgu (3 kesin, " +
                            std::to_string(u.size() - 3) + " uyarı).");
    EXPECT_EQ(oku(dosya_), once) << "the file is only read";

    // A month with no schedule is not an error: the exit code is 0 and a single message line is
    // printed.
    const Sonuc bos = calistir({"denetle", dosya_.string(), "2025-05"});
    EXPECT_EQ(bos.kod, 0);
    EXPECT_EQ(bos.cikti, "Mayıs 2025 için çizelge yok.\n");
}

TEST_F(AracDenetim, DenetleJsonUyariAlanlariniVerir) {
    const Sonuc s = calistir({"denetle", dosya_.string(), "2025-03", "--json"});
    ASSERT_EQ(s.kod, 0) << s.hata;
    // ordered_json keeps the keys in the order the tool wrote them, which the key-order check
    // below relies on.
    const auto j = nlohmann::ordered_json::parse(s.cikti);
    const auto u = cizelgeDenetle(isletme(), "2025-03");
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), u.size());
    for (std::size_t i = 0; i < u.size(); ++i) {
        std::vector<std::string> anahtarlar;
        for (const auto& [k, v] : j[i].items()) anahtarlar.push_back(k);
        EXPECT_EQ(anahtarlar, (std::vector<std::string>{"tur", "kesin", "baslik", "aciklama", "personel", "gunler",
                                                         "kutular"}));
        EXPECT_EQ(j[i]["tur"], u[i].tur);
        EXPECT_EQ(j[i]["kesin"], u[i].kesin);
        EXPECT_EQ(j[i]["baslik"], u[i].baslik);
        EXPECT_EQ(j[i]["aciklama"], u[i].aciklama);
        // A finding with no person must be written as JSON null, not left out.
        if (u[i].personel)
            EXPECT_EQ(j[i]["personel"], *u[i].personel);
        else
            EXPECT_TRUE(j[i]["personel"].is_null());
        EXPECT_EQ(j[i]["gunler"].get<std::vector<std::string>>(), u[i].gunler);
        EXPECT_EQ(j[i]["kutular"].get<std::vector<std::string>>(), u[i].kutular);
    }
    // No schedule: an empty array.
    const Sonuc bos = calistir({"denetle", dosya_.string(), "2025-05", "--json"});
    EXPECT_EQ(bos.kod, 0);
    EXPECT_EQ(nlohmann::json::parse(bos.cikti), nlohmann::json::array());
}

TEST_F(AracDenetim, PuantajCsv) {
    const Sonuc s = calistir({"puantaj", dosya_.string(), "2025-03", "--csv"});
    ASSERT_EQ(s.kod, 0) << s.hata;
    const auto l = satirlar(s.cikti);
    ASSERT_EQ(l.size(), 3u) << s.cikti;
    std::string baslik = "personel,sicil,ad";
    // There is one column per day of March, 31 in all, each named by its zero-padded date.
    for (int g = 1; g <= 31; ++g) baslik += std::string(",2025-03-") + (g < 10 ? "0" : "") + std::to_string(g);
    baslik += ",calisilanGun,vardiya,dakika,gece,haftaSonu,tatil,tatilDakika,geceDakika,izin,rapor,ucretsiz,gelmedi,"
              "fazlaDakika";
    EXPECT_EQ(l[0], baslik);
    // Ali: the 1st and the 3rd (worked while on a sick report: a worked day).
    EXPECT_EQ(l[1], "p1,,Ali,S,,S" + std::string(28, ',') + ",2,2,900,0,1,0,0,0,0,0,0,0,0");
    // A name with a comma and quotes is quoted; two shifts on the 4th.
    EXPECT_EQ(l[2], "p2,,\"Yılmaz, \"\"Veli\"\"\",,S,,S+A" + std::string(27, ',') + ",2,3,1350,0,1,0,0,0,0,0,0,0,0");

    // Without --csv, minutes turn into hours with a decimal comma. Ali's 900 minutes give 15 hours
    // and Veli's 1350 give 22,5 hours, 450 per shift in the CSV above.
    const Sonuc duz = calistir({"puantaj", dosya_.string(), "2025-03"});
    EXPECT_EQ(duz.kod, 0);
    EXPECT_EQ(duz.cikti,
              "Ali: 2 gün, 2 vardiya, 15 saat (fazla 0 saat)\n"
              "Yılmaz, \"Veli\": 2 gün, 3 vardiya, 22,5 saat (fazla 0 saat)\n");
}

// Wrong usage (missing month, unpadded month, an option the command lacks) must exit 2. It must
// also print nothing on standard output and explain on standard error.
TEST_F(AracDenetim, YanlisKullanimVeKotuDosya) {
    for (const std::vector<std::string>& a : std::vector<std::vector<std::string>>{
             {"denetle", dosya_.string()},
             {"denetle", dosya_.string(), "2025-3"},
             {"denetle", dosya_.string(), "2025-03", "--csv"},
             {"puantaj", dosya_.string(), "Mart"},
             {"puantaj", dosya_.string(), "2025-03", "--json"}}) {
        const Sonuc s = calistir(a);
        EXPECT_EQ(s.kod, 2) << a[0] << " " << a.back();
        EXPECT_EQ(s.cikti, "");
        EXPECT_FALSE(s.hata.empty());
    }
    // A semicolon-separated text is not a workplace file. Both commands exit 1 with the same
    // message.
    std::ofstream(klasor_ / "bozuk.belvan", std::ios::binary) << "Ad;Soyad\n";
    for (const char* komut : {"denetle", "puantaj"}) {
        const Sonuc s = calistir({komut, (klasor_ / "bozuk.belvan").string(), "2025-03"});
        EXPECT_EQ(s.kod, 1) << komut;
        EXPECT_EQ(s.hata, "Bu dosya bir Belvan dosyası değil.\n") << komut;
    }
}
