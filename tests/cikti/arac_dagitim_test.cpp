// belvan-arac ornek and dagit run as a program: the sample file, the distributed month
// written back in the file's own form, the options and the refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "motor/cizelge.h"
#include "motor/dagitim.h"
#include "motor/dosya.h"
#include "motor/ornekler.h"

#include "tests/cikti/arac_calistirici.h"

namespace {

namespace fs = std::filesystem;

class AracDagitim : public ::testing::Test {
protected:
    // The folder name carries the process id and the test name, so parallel runs and separate
    // tests never share files.
    void SetUp() override {
        klasor_ = fs::temp_directory_path() /
                  ("belvan-arac-dagitim-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(klasor_);
    }
    void TearDown() override { fs::remove_all(klasor_); }

    fs::path yaz(const std::string& ad, const std::string& icerik) {
        const fs::path yol = klasor_ / ad;
        // Written in binary so the bytes reach the file unchanged, as the tool's round-trip checks
        // need.
        std::ofstream(yol, std::ios::binary) << icerik;
        return yol;
    }

    Sonuc calistir(const std::vector<std::string>& argumanlar) {
        // Each word is quoted for the shell, so paths with blanks survive; the program path comes
        // from BELVAN_ARAC.
        std::string komut = tirnakla(BELVAN_ARAC);
        for (const auto& a : argumanlar) komut += " " + tirnakla(a);
        // Input comes from /dev/null so the tool cannot wait on a terminal, and both output
        // streams go to files read back afterwards.
        komut += " </dev/null >" + tirnakla((klasor_ / "cikti").string()) + " 2>" +
                 tirnakla((klasor_ / "hata").string());
        const int durum = std::system(komut.c_str());
        Sonuc s;
        // std::system returns a wait status; a normal exit gives its code, and anything else, such
        // as a signal, gives -1.
        s.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
        s.cikti = oku(klasor_ / "cikti");
        s.hata = oku(klasor_ / "hata");
        return s;
    }

    fs::path klasor_;
};

// A fixed moment, so sample data built from it does not depend on the clock.
TarihSaat sabah() { return tarihSaatYap(Tarih{2026, 3, 10}, 9); }

}  // namespace

TEST_F(AracDagitim, OrnekBugundenKurulurVeOkunur) {
    const fs::path yol = klasor_ / "fabrika.belvan";
    const Sonuc s = calistir({"ornek", "fabrika", yol.string()});
    ASSERT_EQ(s.kod, 0) << s.hata;
    EXPECT_EQ(s.cikti, "Örnek Fabrika: 34 kişi, 3 nokta, 3 vardiya → " + yol.string() + "\n");
    const std::string bayt = oku(yol);
    EXPECT_TRUE(bayt.starts_with("{\n \"belvan\": \"isletme\""));
    const Isletme is = isletmeDosyasiOku(bayt);
    EXPECT_EQ(is.personel.size(), 34u);
    EXPECT_EQ(is.duzen, "3x8");
    // The report leave starts today.
    const Tarih bugun = tarihKismi(simdi());
    bool bulundu = false;
    for (const auto& i : is.izinler)
        if (i.id == "f2") {
            bulundu = true;
            // The leave starts today by the tool's clock; yesterday is also accepted in case
            // midnight passed between the run and simdi().
            EXPECT_TRUE(i.baslangic == tarihYaz(bugun) || i.baslangic == tarihYaz(gunEkle(bugun, -1)));
        }
    EXPECT_TRUE(bulundu);

    for (const char* tur : {"guvenlik", "huzurevi"}) EXPECT_EQ(calistir({"ornek", tur, (klasor_ / tur).string()}).kod, 0);
    // An unknown sample kind is a usage error (2) and must leave no file behind.
    EXPECT_EQ(calistir({"ornek", "okul", (klasor_ / "x").string()}).kod, 2);
    EXPECT_FALSE(fs::exists(klasor_ / "x"));
    // A missing path is also a usage error (2); a path in a folder that does not exist fails at
    // writing (1).
    EXPECT_EQ(calistir({"ornek", "fabrika"}).kod, 2);
    EXPECT_EQ(calistir({"ornek", "fabrika", (klasor_ / "yok" / "x.belvan").string()}).kod, 1);
}

TEST_F(AracDagitim, AyiDagitirVeAyniBicimdeGeriYazar) {
    const Isletme once = ornekIsletme(sabah());
    // Both forms are written: the .belvan file with its "belvan" envelope and the bare JSON text.
    for (const bool zarf : {true, false}) {
        SCOPED_TRACE(zarf ? "zarf" : "çıplak");
        const fs::path yol = yaz(zarf ? "g.belvan" : "g.json", zarf ? isletmeDosyasi(once) : isletmeMetni(once));
        const Sonuc s = calistir({"dagit", yol.string(), "2026-03", "--deneme", "3"});
        ASSERT_EQ(s.kod, 0) << s.hata;
        const std::string yeni = oku(yol);
        EXPECT_EQ(yeni.starts_with("{\n \"belvan\": \"isletme\""), zarf);
        // No ".yeni" file may remain beside the input after the rewrite.
        EXPECT_FALSE(fs::exists(yol.string() + ".yeni"));
        const Isletme sonra = isletmeDosyasiOku(yeni);

        // The month is the engine's, and the text says how much it holds.
        DagitimSecenekleri d;
        d.deneme = 3;
        // The same input and the same deneme count are run through ayiDagit in the test, and the
        // file must hold the same month.
        const DagitimSonucu r = ayiDagit(isletmeDosyasiOku(zarf ? isletmeDosyasi(once) : isletmeMetni(once)), "2026-03", d);
        const Cizelge& mart = sonra.cizelgeler.at("2026-03");
        EXPECT_EQ(mart.atamalar, r.cizelge.atamalar);
        EXPECT_TRUE(mart.dagitim.has_value());
        EXPECT_EQ(sonra.desenSirasi, r.desenSirasi);
        EXPECT_EQ(s.cikti, "Mart 2026 dağıtıldı: " + std::to_string(r.cizelge.atamalar.size()) +
                               " görev.\nBoş kalan yer: " + std::to_string(r.eksikSayisi()) + "\n");
    }
}

TEST_F(AracDagitim, BosYerSayisiVeSecenekler) {
    // One person for a post that needs two every day.
    Isletme is = ornekIsletme(sabah());
    // Only one person remains and no leaves, so most places stay empty; more than 100 empty places
    // is expected.
    is.personel.resize(1);
    is.izinler.clear();
    const fs::path yol = yaz("az.belvan", isletmeDosyasi(is));
    const std::string ilk = oku(yol);
    const fs::path cikti = klasor_ / "sonuc.belvan";
    // With --cikti the result goes to another file; "--deneme=2" checks the form with '=' as well
    // as the split form.
    const Sonuc s = calistir({"dagit", yol.string(), "2026-03", "--cikti", cikti.string(), "--deneme=2"});
    ASSERT_EQ(s.kod, 0) << s.hata;
    EXPECT_EQ(oku(yol), ilk);  // the input stays as it was
    const Isletme sonra = isletmeDosyasiOku(oku(cikti));
    int gorev = 0;
    for (const auto& a : sonra.cizelgeler.at("2026-03").atamalar) gorev += !a.v.empty();
    DagitimSecenekleri d;
    d.deneme = 2;
    const int eksik = ayiDagit(is, "2026-03", d).eksikSayisi();
    EXPECT_GT(eksik, 100);
    EXPECT_EQ(s.cikti, "Mart 2026 dağıtıldı: " + std::to_string(gorev) + " görev.\nBoş kalan yer: " +
                           std::to_string(eksik) + "\n");

    // From the 15th with koru: the first half stays as it was.
    const Sonuc t = calistir({"dagit", cikti.string(), "2026-03", "--baslangic", "2026-03-15", "--koru"});
    ASSERT_EQ(t.kod, 0) << t.hata;
    const Isletme son = isletmeDosyasiOku(oku(cikti));
    std::vector<Atama> once, simdiki;
    for (const auto& a : sonra.cizelgeler.at("2026-03").atamalar)
        if (a.g < "2026-03-15") once.push_back(a);
    for (const auto& a : son.cizelgeler.at("2026-03").atamalar)
        if (a.g < "2026-03-15") simdiki.push_back(a);
    EXPECT_EQ(simdiki, once);
}

TEST_F(AracDagitim, IyilestirmeYokDenemelerinAyiniYazar) {
    const Isletme once = ornekFabrika(sabah());
    for (const char* deger : {"yok", "var"}) {
        SCOPED_TRACE(deger);
        const fs::path yol = yaz(std::string("f-") + deger + ".belvan", isletmeDosyasi(once));
        const Sonuc s = calistir({"dagit", yol.string(), "2026-03", "--deneme", "2", "--iyilestirme", deger});
        ASSERT_EQ(s.kod, 0) << s.hata;
        DagitimSecenekleri d;
        d.deneme = 2;
        // "var" turns the engine option on and "yok" off, matching the command-line value.
        d.iyilestirme = std::string_view(deger) == "var";
        const DagitimSonucu r = ayiDagit(isletmeDosyasiOku(isletmeDosyasi(once)), "2026-03", d);
        EXPECT_EQ(isletmeDosyasiOku(oku(yol)).cizelgeler.at("2026-03").atamalar, r.cizelge.atamalar);
    }
}

TEST_F(AracDagitim, HataliGirdiDosyayaDokunmaz) {
    const std::string icerik = isletmeDosyasi(ornekHuzurevi(sabah()));
    const fs::path yol = yaz("h.belvan", icerik);
    // Each line is a usage error: month 13, a zero or non-numeric deneme, a day that does not
    // exist, an unknown option, a bad iyilestirme value, and a missing month.
    for (const std::vector<std::string>& a : std::vector<std::vector<std::string>>{
             {"dagit", yol.string(), "2026-13"},
             {"dagit", yol.string(), "2026-03", "--deneme", "0"},
             {"dagit", yol.string(), "2026-03", "--deneme", "beş"},
             {"dagit", yol.string(), "2026-03", "--baslangic", "2026-02-30"},
             {"dagit", yol.string(), "2026-03", "--bilinmez"},
             {"dagit", yol.string(), "2026-03", "--iyilestirme", "belki"},
             {"dagit", yol.string()}}) {
        const Sonuc s = calistir(a);
        EXPECT_EQ(s.kod, 2) << a.back();
        // Every usage error prints the dagit usage text on the error stream and exits 2.
        EXPECT_NE(s.hata.find("Kullanım: belvan-arac dagit"), std::string::npos);
    }
    // None of the refused runs may change the input file.
    EXPECT_EQ(oku(yol), icerik);

    const fs::path bozuk = yaz("bozuk.belvan", "{\"belvan\": \"isletme\", \"isletme\": 5}");
    const Sonuc s = calistir({"dagit", bozuk.string(), "2026-03"});
    // A file that cannot be read as a business exits 1 and is left byte for byte as written; a
    // missing file also gives 1.
    EXPECT_EQ(s.kod, 1);
    EXPECT_EQ(oku(bozuk), "{\"belvan\": \"isletme\", \"isletme\": 5}");
    EXPECT_EQ(calistir({"dagit", (klasor_ / "yok.belvan").string(), "2026-03"}).kod, 1);
}
