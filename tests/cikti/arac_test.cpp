// belvan-arac run as a program: its output, its messages and its exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "motor/dosya.h"

#include "tests/cikti/arac_calistirici.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temp folder. The folder name joins the process id
// and the test name, so test processes running in parallel, and the tests of one run, never share
// the captured output files.
class Arac : public ::testing::Test {
protected:
    void SetUp() override {
        klasor_ = fs::temp_directory_path() /
                  ("belvan-arac-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(klasor_);
    }
    // Removes the folder and everything in it, including the captured "cikti" and "hata" files.
    void TearDown() override { fs::remove_all(klasor_); }

    // Writes in binary so the bytes reach the tool unchanged, including the non-UTF-8 ones of the
    // spreadsheet case. The stream is a temporary that is closed at the end of the statement, so
    // the file is complete before the path is returned.
    fs::path yaz(const std::string& ad, const std::string& icerik) {
        const fs::path yol = klasor_ / ad;
        std::ofstream(yol, std::ios::binary) << icerik;
        return yol;
    }

    // Builds one shell line from BELVAN_ARAC and the arguments, each quoted with tirnakla.
    // Standard input comes from /dev/null, and standard output and error go to two files in the
    // folder, which are read back afterwards. Each call overwrites the files of the previous call.
    Sonuc calistir(const std::vector<std::string>& argumanlar) {
        std::string komut = tirnakla(BELVAN_ARAC);
        for (const auto& a : argumanlar) komut += " " + tirnakla(a);
        komut += " </dev/null >" + tirnakla((klasor_ / "cikti").string()) + " 2>" +
                 tirnakla((klasor_ / "hata").string());
        const int durum = std::system(komut.c_str());
        Sonuc s;
        // std::system returns a wait status. When the process did not exit normally, for example
        // because a signal killed it, the code is -1, which no expected exit code (0, 1 or 2) can
        // match.
        s.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
        s.cikti = oku(klasor_ / "cikti");
        s.hata = oku(klasor_ / "hata");
        return s;
    }

    fs::path klasor_;
};

// The counts here (3 shifts, 1 point, 4 staff, 1 leave, 2 scheduled months) are exactly the lines
// expected in OkuIyiDosyayiOzetler. The April schedule is added before March, yet the expected
// line lists 2025-03 first, so insertion order must not show in the output.
Isletme ornekIsletme() {
    Isletme i;
    i.id = "isl1";
    i.ad = "Güneş Huzurevi";
    i.tur = IsletmeTuru::saglik;
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 0}, {"a", "Akşam", "A", 960, 480, 0}, {"g", "Gece", "G", 0, 480, 0}};
    Nokta n;
    n.id = "n1";
    n.ad = "Bakım";
    i.noktalar = {n};
    for (const char* id : {"p1", "p2", "p3", "p4"}) {
        Personel p;
        p.id = id;
        p.ad = std::string("Kişi ") + id;
        i.personel.push_back(p);
    }
    i.izinler = {{"z1", "p1", "2025-03-03", "2025-03-07", IzinTuru::yillik, ""}};
    i.cizelgeler["2025-04"].ay = "2025-04";
    i.cizelgeler["2025-03"].ay = "2025-03";
    i.cizelgeler["2025-03"].atamalar = {{"2025-03-01", "n1", "s", "p2", false}};
    return i;
}

}  // namespace

// Both forms, the saved envelope and the bare object, must give the same summary on standard
// output, exit 0, stay silent on standard error, and leave the file byte-for-byte as it was.
TEST_F(Arac, OkuIyiDosyayiOzetler) {
    const std::string beklenen =
        "Ad: Güneş Huzurevi\n"
        "Sektör: Sağlık (hastane, huzurevi)\n"
        "Vardiya: 3\n"
        "Nokta: 1\n"
        "Personel: 4\n"
        "İzin: 1\n"
        "Çizelgeli aylar: 2025-03, 2025-04\n";
    // The envelope the program saves, and the bare object of the data folder.
    for (const auto& [ad, icerik] : {std::pair{"isletme.belvan", isletmeDosyasi(ornekIsletme())},
                                     std::pair{"isletme.json", isletmeMetni(ornekIsletme())}}) {
        const fs::path yol = yaz(ad, icerik);
        const Sonuc s = calistir({"oku", yol.string()});
        EXPECT_EQ(s.kod, 0) << ad << ": " << s.hata;
        EXPECT_EQ(s.cikti, beklenen) << ad;
        EXPECT_EQ(s.hata, "") << ad;
        EXPECT_EQ(oku(yol), icerik) << ad << ": the file is only read";
    }

    // A minimal object with only an id and an empty shift list still reads. Missing fields give an
    // empty name, the "Diğer" sector, zero counts and "yok" for the months.
    const Sonuc bos = calistir({"oku", yaz("bos.belvan", R"({"id":"x","vardiyalar":[]})").string()});
    EXPECT_EQ(bos.kod, 0);
    EXPECT_EQ(bos.cikti,
              "Ad: \nSektör: Diğer\nVardiya: 0\nNokta: 0\nPersonel: 0\nİzin: 0\nÇizelgeli aylar: yok\n");
}

// Every unreadable file gives exit 1, one message on standard error and nothing on standard
// output. Only the case that carries the envelope's "belvan" and "surum" keys with a bad shift
// inside is reported as damaged; the other cases count as foreign files.
TEST_F(Arac, OkuKotuDosyadaMesajVerir) {
    struct Durum {
        const char* ne;
        std::string icerik;
        std::string mesaj;
    };
    const Durum durumlar[] = {
        {"damaged workplace", R"({"belvan":"isletme","surum":1,"isletme":{"id":"x","vardiyalar":[{"ad":"S"}]}})",
         "Dosya bozuk; okunamadı.\n"},
        {"not JSON", "Ad;Soyad\nAli;Yılmaz\n", "Bu dosya bir Belvan dosyası değil.\n"},
        {"a spreadsheet", std::string("PK\x03\x04\x14\x00\x06\x00\xff\xfe", 10), "Bu dosya bir Belvan dosyası değil.\n"},
        {"other JSON", R"({"tema":"koyu"})", "Bu dosya bir Belvan dosyası değil.\n"},
    };
    for (const auto& d : durumlar) {
        // All cases write to the same name "dosya", so each case replaces the file of the one
        // before.
        const Sonuc s = calistir({"oku", yaz("dosya", d.icerik).string()});
        EXPECT_EQ(s.kod, 1) << d.ne;
        EXPECT_EQ(s.hata, d.mesaj) << d.ne;
        EXPECT_EQ(s.cikti, "") << d.ne;
    }
    // A missing path and a folder path also give exit 1. Their messages are checked only for a key
    // phrase, since they may carry the path.
    const Sonuc yok = calistir({"oku", (klasor_ / "olmayan.belvan").string()});
    EXPECT_EQ(yok.kod, 1);
    EXPECT_NE(yok.hata.find("Dosya açılamadı"), std::string::npos) << yok.hata;
    const Sonuc klasor = calistir({"oku", klasor_.string()});
    EXPECT_EQ(klasor.kod, 1);
    EXPECT_NE(klasor.hata.find("klasör"), std::string::npos) << klasor.hata;
}

// Help goes to standard output with exit 0. Wrong usage gives exit 2, a message on standard error
// and no standard output. The wrong usages are: no arguments, an unknown command, no file, two
// files, and an unknown option.
TEST_F(Arac, KullanimVeYardim) {
    const Sonuc yardim = calistir({"--help"});
    EXPECT_EQ(yardim.kod, 0);
    EXPECT_NE(yardim.cikti.find("oku DOSYA"), std::string::npos) << yardim.cikti;

    const Sonuc komutYardimi = calistir({"oku", "--help"});
    EXPECT_EQ(komutYardimi.kod, 0);
    EXPECT_NE(komutYardimi.cikti.find("Kullanım: belvan-arac oku DOSYA"), std::string::npos);

    const std::vector<std::vector<std::string>> yanlislar = {
        {}, {"bilinmez"}, {"oku"}, {"oku", "a.belvan", "b.belvan"}, {"oku", "--hizli", "a.belvan"}};
    for (const auto& a : yanlislar) {
        const Sonuc s = calistir(a);
        EXPECT_EQ(s.kod, 2) << (a.empty() ? "(nothing)" : a[0]);
        EXPECT_FALSE(s.hata.empty());
        EXPECT_EQ(s.cikti, "");
    }
    EXPECT_NE(calistir({"bilinmez"}).hata.find("bilinmeyen komut: bilinmez"), std::string::npos);
}
