// Folders and files other users own, tested as an ordinary user (the tests run as root, for
// whom permissions prove nothing, so the saves run in a child with dropped privileges):
// - a read-only data folder: every save reports failure and changes nothing; reading works;
// - read-only files in a writable folder: the folder decides, the file is replaced whole;
// - a file that cannot be read is skipped, the others load, nothing is changed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/veri/kayit_islemleri.h"

namespace {

namespace fs = std::filesystem;
using namespace kayit;

constexpr unsigned baskaKullanici = 65534;

class Izinler : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "root değil: başka bir kullanıcıya geçilemez";
        if (!programVar("setpriv")) GTEST_SKIP() << "setpriv yok";
        // Where the other user can run it, whatever the build folder's permissions.
        program_ = k_ / "program";
        fs::copy_file(buProgram(), program_);
        fs::permissions(k_.yol(), fs::perms(0755));
        fs::permissions(program_, fs::perms(0755));
        ornekDurum(kok_);
    }

    SurecSonucu baskaKullaniciyla(const std::string& is) {
        return cocukCalistir({"setpriv", "--reuid=" + std::to_string(baskaKullanici),
                              "--regid=" + std::to_string(baskaKullanici), "--clear-groups"},
                             is, kok_, program_);
    }

    // The other user may write the folders; the files stay root's (read-only for it).
    void klasorleriVer() {
        ASSERT_EQ(::chown(kok_.c_str(), baskaKullanici, baskaKullanici), 0);
        for (const auto& g : fs::recursive_directory_iterator(kok_))
            if (g.is_directory()) {
                ASSERT_EQ(::chown(g.path().c_str(), baskaKullanici, baskaKullanici), 0);
            }
    }

    GeciciKlasor k_;
    fs::path kok_ = k_ / "veri";
    fs::path program_;
};

TEST_F(Izinler, SaltOkunurKlasordeKayitBasarisizOkumaCalisir) {
    for (const std::string is : {"kaydet", "yedekAl", "surumKaydet", "ayarYaz"}) {
        SCOPED_TRACE(is);
        const auto once = icerikler(kok_);
        const auto s = baskaKullaniciyla(is);
        EXPECT_EQ(s.kod, basarisizKod) << s.cikti;
        EXPECT_NE(s.cikti.find("Permission denied"), std::string::npos) << s.cikti;
        sonrakiDurumuDenetle(is, kok_, once, false, false);
    }
    const auto once = icerikler(kok_);
    const auto s = baskaKullaniciyla("listele");
    EXPECT_EQ(s.kod, 0) << s.cikti;
    for (const char* satir : {"isletme a\n", "yedek 30\n", "surum 6\n", "tema acik\n"})
        EXPECT_NE(s.cikti.find(satir), std::string::npos) << satir << "\n" << s.cikti;
    EXPECT_EQ(icerikler(kok_), once);
}

TEST_F(Izinler, YazilabilirKlasordekiSaltOkunurDosyaButunOlarakDegisir) {
    klasorleriVer();
    for (const auto& g : fs::recursive_directory_iterator(kok_))
        if (g.is_regular_file()) fs::permissions(g.path(), fs::perms(0444));
    for (const std::string is : {"kaydet", "yedekAl", "surumKaydet", "ayarYaz"}) {
        SCOPED_TRACE(is);
        const auto once = icerikler(kok_);
        const auto s = baskaKullaniciyla(is);
        EXPECT_EQ(s.kod, 0) << s.cikti;
        sonrakiDurumuDenetle(is, kok_, once, true, false);
    }
}

TEST_F(Izinler, OkunamayanDosyaAtlanirDigerleriYuklenir) {
    klasorleriVer();
    DosyaDeposu(kok_).kaydet([] {
        Isletme b = ornekIsletme(7);
        b.id = "b";
        return b;
    }());
    const fs::path a = kok_ / "isletmeler" / "a.json";
    fs::permissions(a, fs::perms::none);
    fs::permissions(kok_ / "ayarlar.json", fs::perms::none);
    fs::permissions(kok_ / "surumler" / "a" / "2025-03" / "20250201-090000.json.gz", fs::perms::none);
    const auto once = icerikler(kok_);
    const auto s = baskaKullaniciyla("listele");
    EXPECT_EQ(s.kod, 0) << s.cikti;
    EXPECT_NE(s.cikti.find("isletme b\n"), std::string::npos) << s.cikti;
    EXPECT_EQ(s.cikti.find("isletme a\n"), std::string::npos) << s.cikti;
    EXPECT_NE(s.cikti.find("Okunamayan kayıt: " + a.string()), std::string::npos) << s.cikti;
    EXPECT_NE(s.cikti.find("surum 5\n"), std::string::npos) << s.cikti;
    EXPECT_NE(s.cikti.find("Okunamayan sürüm: "), std::string::npos) << s.cikti;
    EXPECT_NE(s.cikti.find("tema -\n"), std::string::npos) << s.cikti;
    EXPECT_EQ(icerikler(kok_), once);
}

}  // namespace
