// belvan-arac personel run as a program: the preview of a staff list read from a file or
// standard input, adding with --ekle (and the file written back in its own form), a list
// pasted twice, and the inputs it refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "motor/dosya.h"

#include "tests/cikti/arac_calistirici.h"

namespace {

namespace fs = std::filesystem;

class AracPersonel : public ::testing::Test {
protected:
    void SetUp() override {
        klasor_ = fs::temp_directory_path() /
                  ("belvan-arac-personel-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(klasor_);
    }
    void TearDown() override { fs::remove_all(klasor_); }

    fs::path yaz(const std::string& ad, const std::string& icerik) {
        const fs::path yol = klasor_ / ad;
        std::ofstream(yol, std::ios::binary) << icerik;
        return yol;
    }

    // `girdi`: the file given as standard input (none: /dev/null).
    Sonuc calistir(const std::vector<std::string>& argumanlar, const std::optional<fs::path>& girdi = {}) {
        std::string komut = tirnakla(BELVAN_ARAC);
        for (const auto& a : argumanlar) komut += " " + tirnakla(a);
        komut += " <" + (girdi ? tirnakla(girdi->string()) : std::string("/dev/null")) + " >" +
                 tirnakla((klasor_ / "cikti").string()) + " 2>" + tirnakla((klasor_ / "hata").string());
        const int durum = std::system(komut.c_str());
        Sonuc s;
        s.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
        s.cikti = oku(klasor_ / "cikti");
        s.hata = oku(klasor_ / "hata");
        return s;
    }

    fs::path klasor_;
};

// Two posts and two people, one of them with a staff number.
Isletme isletme() {
    Isletme i;
    i.id = "isl";
    i.ad = "Depo Evi";
    i.vardiyalar = {{"S", "Sabah", "S", 480, 480, 0}};
    for (const auto& [id, ad] : {std::pair{"N", "Kapı"}, std::pair{"D", "Çamaşırhane"}}) {
        Nokta n;
        n.id = id;
        n.ad = ad;
        n.gunler = GunKumesi::listeden({0, 1, 2, 3, 4, 5, 6});
        n.ihtiyac.koy("S", 1);
        i.noktalar.push_back(n);
    }
    Personel ali;
    ali.id = "ali";
    ali.ad = "Ali Kara";
    ali.sicil = "100";
    Personel ayse;
    ayse.id = "ayse";
    ayse.ad = "Ayşe Su";
    i.personel = {ali, ayse};
    return i;
}

// A payroll export: a header, a registered person by number and one by name, a post
// written in capitals without Turkish letters and one the workplace does not have.
const std::string bordro =
    "Sıra No;Sicil;Adı;Soyadı;Cep Tel;Bölümü\r\n"
    "1;100;Ali;Kara;;Kapı\r\n"
    "2;;Ayşe;Su;;\r\n"
    "3;205;Ece;Yıldız;0532 111 22 33;CAMASIRHANE\r\n"
    "4;206;Fuat;Öz;;Mutfak\r\n";

TEST_F(AracPersonel, OnizlemeDosyayiDegistirmez) {
    const std::string icerik = isletmeDosyasi(isletme());
    const fs::path yol = yaz("depo.belvan", icerik);
    const fs::path liste = yaz("liste.csv", bordro);

    const Sonuc s = calistir({"personel", yol.string(), liste.string()});
    EXPECT_EQ(s.kod, 0) << s.hata;
    EXPECT_EQ(s.cikti,
              "2 kişi eklenecek\n"
              "  Ece Yıldız · 205 (telefon: 0532 111 22 33; nokta: CAMASIRHANE)\n"
              "  Fuat Öz · 206 (nokta: Mutfak)\n"
              "2 kişi zaten kayıtlı; yeniden eklenmeyecek.\n"
              "Sıra numarası sütunu alınmadı.\n"
              "Numara sütunu sicil numarası olarak alındı.\n"
              "Ad ve soyad sütunları birleştirildi.\n"
              "Telefon numaraları alındı.\n"
              "Nokta sütunu alındı. Mutfak işletmede nokta olarak yok; o kişiler her noktada çalışabilir olarak "
              "eklenir (Noktalar bölümünde ekleyebilirsiniz).\n");
    EXPECT_EQ(oku(yol), icerik);
}

TEST_F(AracPersonel, EkleVeAyniListeIkinciKez) {
    // A bare workplace object, as in the data folder, stays bare; the list comes from
    // standard input with the byte-order mark a spreadsheet writes.
    const fs::path yol = yaz("isl.json", isletmeMetni(isletme()));
    const fs::path liste = yaz("liste.csv", "\xEF\xBB\xBF" + bordro);

    Sonuc s = calistir({"personel", yol.string(), "--ekle"}, liste);
    ASSERT_EQ(s.kod, 0) << s.hata;
    EXPECT_TRUE(s.cikti.starts_with("2 kişi eklenecek\n")) << s.cikti;
    EXPECT_TRUE(s.cikti.ends_with("\n2 kişi eklendi.\n")) << s.cikti;
    const std::string yazilan = oku(yol);
    EXPECT_EQ(yazilan.find("\"belvan\""), std::string::npos);
    const Isletme sonra = isletmeDosyasiOku(yazilan);
    ASSERT_EQ(sonra.personel.size(), 4u);
    const Personel& ece = sonra.personel[2];
    EXPECT_EQ(ece.ad, "Ece Yıldız");
    EXPECT_EQ(ece.sicil, "205");
    EXPECT_EQ(ece.telefon, "0532 111 22 33");
    EXPECT_EQ(ece.noktalar, std::vector<std::string>{"D"});
    const Personel& fuat = sonra.personel[3];
    EXPECT_EQ(fuat.ad, "Fuat Öz");
    EXPECT_TRUE(fuat.noktalar.empty());  // "Mutfak" is no post here: no limit
    EXPECT_FALSE(ece.id.empty());
    EXPECT_NE(ece.id, fuat.id);

    // The same list again: nobody new, and the file is left as it is.
    s = calistir({"personel", yol.string(), "-", "--ekle"}, liste);
    ASSERT_EQ(s.kod, 0) << s.hata;
    EXPECT_TRUE(s.cikti.starts_with("Eklenecek kimse yok.\n4 kişi zaten kayıtlı; yeniden eklenmeyecek.\n")) << s.cikti;
    EXPECT_TRUE(s.cikti.ends_with("\nDosya değişmedi.\n")) << s.cikti;
    EXPECT_EQ(oku(yol), yazilan);
}

TEST_F(AracPersonel, KullanilamayanGirdiler) {
    const std::string icerik = isletmeDosyasi(isletme());
    const fs::path yol = yaz("depo.belvan", icerik);
    const fs::path latin = yaz("latin5.txt", "Ay\xFE" "e Kaya\n");  // Windows-1254, not UTF-8
    struct Durum {
        std::vector<std::string> argumanlar;
        int kod;
        std::string hata;
    };
    const Durum durumlar[] = {
        {{"personel"}, 2, "eksik bağımsız değişken"},
        {{"personel", yol.string(), "a.txt", "b.txt"}, 2, "fazla bağımsız değişken: b.txt"},
        {{"personel", yol.string(), "--ekle=evet"}, 2, "bilinmeyen seçenek"},
        {{"personel", yol.string(), (klasor_ / "yok.txt").string(), "--ekle"}, 1, "Dosya açılamadı"},
        {{"personel", yol.string(), latin.string(), "--ekle"}, 1, "Liste UTF-8 değil"},
        {{"personel", (klasor_ / "yok.belvan").string(), latin.string()}, 1, "Dosya açılamadı"},
    };
    for (const Durum& d : durumlar) {
        const Sonuc s = calistir(d.argumanlar);
        EXPECT_EQ(s.kod, d.kod) << d.hata;
        EXPECT_NE(s.hata.find(d.hata), std::string::npos) << s.hata;
    }
    EXPECT_EQ(oku(yol), icerik);
}

}  // namespace
