// belvan-arac kopyala and duzelt run as a program: output, exit codes, and the workplace
// file they write back.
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

// Unlike the denetim fixture, each test writes its own workplace file through yaz.
class AracDuzenleme : public ::testing::Test {
protected:
    void SetUp() override {
        klasor_ = fs::temp_directory_path() /
                  ("belvan-arac-duzenleme-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(klasor_);
    }
    void TearDown() override { fs::remove_all(klasor_); }

    fs::path yaz(const std::string& ad, const std::string& icerik) {
        const fs::path yol = klasor_ / ad;
        std::ofstream(yol, std::ios::binary) << icerik;
        return yol;
    }

    // Runs the tool with standard input as /dev/null. A run ended by a signal is reported with
    // code −1.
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

    fs::path klasor_;
};

Isletme temel() {
    Isletme i;
    i.id = "isl";
    i.ad = "Depo Evi";
    i.vardiyalar = {{"S", "Sabah", "S", 480, 480, 0}, {"A", "Akşam", "A", 960, 480, 0}};
    Nokta kapi;
    kapi.id = "N";
    kapi.ad = "Kapı";
    // Days 0–4 open the gate and day 5 opens the store. The month setup below puts Monday at 0, so
    // neither post is open on Sunday.
    kapi.gunler = GunKumesi::listeden({0, 1, 2, 3, 4});
    kapi.ihtiyac.koy("S", 1);
    Nokta depo;
    depo.id = "M";
    depo.ad = "Depo";
    depo.gunler = GunKumesi::listeden({5});
    depo.ihtiyac.koy("A", 1);
    i.noktalar = {kapi, depo};
    for (const char* id : {"ali", "veli", "ayse"}) {
        Personel p;
        p.id = id;
        p.ad = id;
        i.personel.push_back(p);
    }
    return i;
}

// March 2025: Ali at the gate on Mondays and Tuesdays and in the store on Saturday
// evenings, Veli at the gate on Wednesday to Friday. April's posts need exactly that, and
// nobody else is there whose fair share would outweigh the wishes.
Isletme kopyalanacak() {
    Isletme i = temel();
    // Drops ayse, so only the two people who worked in March remain, and no third person's share
    // competes with their wishes.
    i.personel.pop_back();
    Cizelge& c = i.cizelgeler["2025-03"];
    c.ay = "2025-03";
    // Builds March from the weekday alone. April can then repeat the same weekly pattern and every
    // wish can be met.
    for (const Tarih& t : ayGunleri("2025-03")) {
        const std::string g = tarihYaz(t);
        const int hg = haftaGunu(t);
        if (hg <= 1) c.atamalar.push_back({g, "N", "S", "ali", false});
        if (hg >= 2 && hg <= 4) c.atamalar.push_back({g, "N", "S", "veli", false});
        if (hg == 5) c.atamalar.push_back({g, "M", "A", "ali", false});
    }
    return i;
}

}  // namespace

TEST_F(AracDuzenleme, KopyalaAyiKurarVeDosyayiAyniBicimdeYazar) {
    // Runs once with the envelope form written by isletmeDosyasi and once with the bare object
    // form written by isletmeMetni. The rewritten file must keep the form it was read in.
    for (const bool zarf : {true, false}) {
        SCOPED_TRACE(zarf ? "zarf" : "çıplak");
        const Isletme once = kopyalanacak();
        const std::string icerik = zarf ? isletmeDosyasi(once) : isletmeMetni(once);
        const fs::path yol = yaz(zarf ? "depo.belvan" : "depo.json", icerik);
        const Sonuc s = calistir({"kopyala", yol.string(), "2025-04"});
        EXPECT_EQ(s.kod, 0) << s.hata;
        EXPECT_EQ(s.cikti,
                  "Nisan 2025 geçen aya göre hazırlandı. Aynı kalan görev: %100.\n"
                  "Tutan dilek: 26 / 26\n"
                  "Boş kalan yer: 0\n");
        const std::string yeni = oku(yol);
        // The envelope form is recognised by its leading "belvan" key. The bare form must not gain
        // it.
        EXPECT_EQ(yeni.starts_with("{\n \"belvan\": \"isletme\""), zarf);
        const Isletme sonra = isletmeDosyasiOku(yeni);
        const Cizelge& nisan = sonra.cizelgeler.at("2025-04");
        EXPECT_EQ(nisan.atamalar.size(), 26u);
        EXPECT_TRUE(nisan.dagitim.has_value());
        // Copying adds April and must leave the March source schedule equal to what was written.
        EXPECT_EQ(sonra.cizelgeler.at("2025-03"), once.cizelgeler.at("2025-03"));
    }
}

// With no March schedule to copy, the tool exits 1 and the file must stay byte-identical.
TEST_F(AracDuzenleme, KopyalanacakAyYoksaDosyaDegismez) {
    const std::string icerik = isletmeDosyasi(temel());
    const fs::path yol = yaz("bos.belvan", icerik);
    const Sonuc s = calistir({"kopyala", yol.string(), "2025-04"});
    EXPECT_EQ(s.kod, 1);
    EXPECT_EQ(s.cikti, "");
    EXPECT_EQ(s.hata, "Geçen ay dağıtılmamış; kopyalanacak çizelge yok.\n");
    EXPECT_EQ(oku(yol), icerik);
}

TEST_F(AracDuzenleme, DuzeltGundenSonrasiniOnarir) {
    // One person a day at the store; Ali on odd days, Veli on even days, Ayşe free. Ali is
    // on leave from the 10th to the 20th; the repair starts on the 15th.
    Isletme i = temel();
    // The store opens every day and needs one morning person. The gate's need is cleared, so each
    // day has exactly one slot.
    i.noktalar[1].gunler = GunKumesi::hepsi();
    i.noktalar[1].ihtiyac = {};
    i.noktalar[1].ihtiyac.koy("S", 1);
    i.noktalar[0].ihtiyac = {};
    Cizelge& c = i.cizelgeler["2025-03"];
    c.ay = "2025-03";
    // Odd days go to Ali and even days to Veli. The post is "M", the store.
    for (int g = 1; g <= 31; ++g)
        c.atamalar.push_back({tarihYaz(Tarih{2025, 3, g}), "M", "S", g % 2 ? "ali" : "veli", false});
    // Ali's leave from the 10th to the 20th covers his odd days 11, 13, 15, 17 and 19.
    i.izinler = {{"iz", "ali", "2025-03-10", "2025-03-20", IzinTuru::yillik, ""}};
    const fs::path yol = yaz("depo.belvan", isletmeDosyasi(i));

    const Sonuc s = calistir({"duzelt", yol.string(), "2025-03", "2025-03-15"});
    EXPECT_EQ(s.kod, 0) << s.hata;
    // Only duties from the 15th on are repaired. Ali's 15th, 17th and 19th are removed and the
    // three slots are refilled, presumably by Ayşe or Veli.
    EXPECT_EQ(s.cikti, "Kaldırılan görev: 3\nDoldurulan boş yer: 3\nKalan sorun: 0\n");
    const Isletme sonra = isletmeDosyasiOku(oku(yol));
    for (const auto& a : sonra.cizelgeler.at("2025-03").atamalar) {
        // Ali's duties on the 11th and 13th lie before the repair and stay.
        if (a.p == "ali" && a.g >= "2025-03-10" && a.g <= "2025-03-20") {
            EXPECT_LT(a.g, "2025-03-15");
        }
    }
    // Each of the 31 days still has exactly one duty after the swap.
    EXPECT_EQ(sonra.cizelgeler.at("2025-03").atamalar.size(), 31u);

    // Nothing left to do: the file is not written again.
    const std::string ikinci = oku(yol);
    // A second repair of the same range finds nothing to do. The counts are zero and the file must
    // not be rewritten.
    const Sonuc tekrar = calistir({"duzelt", yol.string(), "2025-03", "2025-03-15"});
    EXPECT_EQ(tekrar.cikti, "Kaldırılan görev: 0\nDoldurulan boş yer: 0\nKalan sorun: 0\n");
    EXPECT_EQ(oku(yol), ikinci);
}

TEST_F(AracDuzenleme, DuzeltHatalari) {
    const fs::path yol = yaz("depo.belvan", isletmeDosyasi(temel()));
    struct Durum {
        std::vector<std::string> argumanlar;
        int kod;
        std::string hata;
    };
    // The 2025-02-30 case has the right shape but is no real date, and is still refused with exit
    // 2. Every error message ends with the command's usage line.
    const std::vector<Durum> durumlar{
        {{"duzelt", yol.string(), "2025-03", "2025-03-01"}, 1, "Mart 2025 için çizelge yok.\n"},
        {{"duzelt", yol.string(), "2025-3", "2025-03-01"}, 2,
         "belvan-arac duzelt: ay YYYY-AA biçiminde olmalı: 2025-3\nKullanım: belvan-arac duzelt DOSYA AY GÜN\n"},
        {{"duzelt", yol.string(), "2025-03", "2025-02-30"}, 2,
         "belvan-arac duzelt: gün YYYY-AA-GG biçiminde bir tarih olmalı: 2025-02-30\n"
         "Kullanım: belvan-arac duzelt DOSYA AY GÜN\n"},
        {{"duzelt", yol.string(), "2025-03"}, 2,
         "belvan-arac duzelt: eksik bağımsız değişken\nKullanım: belvan-arac duzelt DOSYA AY GÜN\n"},
        {{"kopyala", yol.string(), "Mart"}, 2,
         "belvan-arac kopyala: ay YYYY-AA biçiminde olmalı: Mart\nKullanım: belvan-arac kopyala DOSYA AY\n"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.argumanlar[2]);
        const Sonuc s = calistir(d.argumanlar);
        EXPECT_EQ(s.kod, d.kod);
        EXPECT_EQ(s.hata, d.hata);
        EXPECT_EQ(s.cikti, "");
    }
}
