// A small disk that fills up (a 1 MiB tmpfs in a private mount namespace): every save fails
// cleanly while it is full (target unchanged, no temporary file, no older backup deleted)
// and succeeds again once there is room.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/statvfs.h>

#include "tests/veri/kayit_islemleri.h"

namespace {

namespace fs = std::filesystem;
using namespace kayit;

const char* const islemler[] = {"kaydet", "yedekAl", "surumKaydet", "ayarYaz"};

TEST(DoluDisk, DoluykenKayitlarTemizceBasarisizYerAcilincaBasarili) {
    if (!programVar("unshare")) GTEST_SKIP() << "unshare yok";
    GeciciKlasor k;
    fs::create_directory(k / "disk");
    const auto s = surecCalistir(
        {"unshare", "-m", "--propagation", "private", "sh", "-c",
         "mount -t tmpfs -o size=1m tmpfs \"$0\" || exit 77; exec \"$1\" --gtest_filter=DoluDiskIci.*",
         (k / "disk").string(), buProgram().string()},
        {{"BELVAN_DOLU_DISK", (k / "disk").string()}});
    if (s.kod == 77) GTEST_SKIP() << "tmpfs bağlanamadı (yetki yok):\n" << s.cikti;
    EXPECT_EQ(s.kod, 0) << s.cikti;
    EXPECT_NE(s.cikti.find("[  PASSED  ] 1 test"), std::string::npos) << s.cikti;
}

// Runs inside the namespace, on the fresh tmpfs.
TEST(DoluDiskIci, Is) {
    const char* disk = std::getenv("BELVAN_DOLU_DISK");
    if (!disk) GTEST_SKIP() << "yalnızca DoluDisk içinden çalışır";
    struct statvfs v {};
    ASSERT_EQ(::statvfs(disk, &v), 0);
    ASSERT_LT(v.f_blocks * v.f_frsize, 2u << 20) << "küçük tmpfs bağlı değil";
    const fs::path kok = fs::path(disk) / "veri";
    ornekDurum(kok);

    // Fill every last block.
    const fs::path dolgu = fs::path(disk) / "dolgu";
    const int fd = ::open(dolgu.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const std::string blok(4096, 'x');
    std::size_t dolduruldu = 0;
    while (::write(fd, blok.data(), blok.size()) > 0) dolduruldu += blok.size();
    ::close(fd);
    ASSERT_GT(dolduruldu, 0u);

    for (const std::string is : islemler) {
        SCOPED_TRACE(is + " (dolu)");
        const auto once = icerikler(kok);
        try {
            islemYap(is, kok);
            ADD_FAILURE() << "dolu diskte kayıt başarılı göründü";
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), std::errc::no_space_on_device) << e.what();
        }
        sonrakiDurumuDenetle(is, kok, once, false, false);
    }
    fs::remove(dolgu);
    for (const std::string is : islemler) {
        SCOPED_TRACE(is + " (yer açıldı)");
        const auto once = icerikler(kok);
        EXPECT_NO_THROW(islemYap(is, kok));
        sonrakiDurumuDenetle(is, kok, once, true, false);
    }
}

}  // namespace
