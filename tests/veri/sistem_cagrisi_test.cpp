// Every system call of a save made to fail, one occurrence at a time (strace's fault
// injection): the save reports failure, its target is byte-identical to before (or, for the
// folder sync after the rename, already the complete new file), no temporary file is left
// and no older backup or version is deleted.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "tests/veri/kayit_islemleri.h"

namespace {

namespace fs = std::filesystem;
using namespace kayit;

struct Enjeksiyon {
    const char* ad;
    const char* cagrilar;
    const char* hata;
};
const Enjeksiyon enjeksiyonlar[] = {
    {"open", "open,openat", "ENOSPC"},
    {"write", "write,writev,pwrite64", "ENOSPC"},
    {"sync", "fsync,fdatasync", "EIO"},
    {"close", "close", "EIO"},
    {"rename", "rename,renameat,renameat2", "ENOSPC"},
    {"mkdir", "mkdir,mkdirat", "ENOSPC"},
    {"unlink", "unlink,unlinkat", "EROFS"},
};

// What strace watches: the target, its ".yeni", the folders up to the data folder's parent
// and every file beside the target (the retention deletes among them).
std::vector<fs::path> izlenenYollar(const std::string& is, const fs::path& kok) {
    const fs::path hedef = kok / hedefDosya(is);
    std::vector<fs::path> y{hedef, fs::path(hedef.string() + ".yeni")};
    for (fs::path k = hedef.parent_path();; k = k.parent_path()) {
        y.push_back(k);
        if (k == kok.parent_path() || k == k.parent_path()) break;
    }
    std::error_code e;
    if (fs::is_directory(hedef.parent_path(), e))
        for (const auto& g : fs::directory_iterator(hedef.parent_path())) y.push_back(g.path());
    return y;
}

// The injected call opened, synced or closed the target's folder: that may be the sync after
// the rename.
bool klasorCagrisi(const std::string& satir, const fs::path& klasor) {
    const bool cagri = satir.find("fsync(") != std::string::npos || satir.find("close(") != std::string::npos ||
                       satir.find("openat(") != std::string::npos;
    return cagri && (satir.find("<" + klasor.string() + ">") != std::string::npos ||
                     satir.find("\"" + klasor.string() + "\"") != std::string::npos);
}

TEST(SistemCagrisiHatasi, HerCagrininHerTekrarindaKayitGuvenliBasarisizOlur) {
    if (!programVar("strace")) GTEST_FAIL() << "strace yok (tools/paketler --test kurar)";
    int toplam = 0;
    std::ostringstream ozet;
    // "ilkKaydet": the very first save, which creates the data folder and isletmeler/;
    // "durumKaydet": a change saved by the workplace's state, on its worker thread.
    for (const std::string durum : {"ilkKaydet", "kaydet", "durumKaydet", "yedekAl", "surumKaydet", "ayarYaz"}) {
        const std::string is = durum == "ilkKaydet" ? "kaydet" : durum;
        for (const auto& enj : enjeksiyonlar) {
            int bu = 0;
            for (int n = 1; n <= 60; ++n) {
                SCOPED_TRACE(durum + " " + enj.ad + " when=" + std::to_string(n));
                GeciciKlasor k;
                const fs::path kok = k / "veri";
                if (durum != "ilkKaydet") ornekDurum(kok);
                const auto once = icerikler(kok);
                std::vector<std::string> strace{
                    "strace", "-f", "-qq", "-y", "-o", (k / "iz").string(), "-e", std::string("trace=") + enj.cagrilar,
                    "-e", std::string("inject=") + enj.cagrilar + ":error=" + enj.hata + ":when=" + std::to_string(n)};
                for (const auto& p : izlenenYollar(is, kok)) {
                    strace.push_back("-P");
                    strace.push_back(p.string());
                }
                const auto s = cocukCalistir(strace, is, kok);
                const std::string iz = dosyaOku(k / "iz");
                const auto enjekte = iz.find("(INJECTED)");
                if (enjekte == std::string::npos) {
                    // Past the last such call: the save goes through.
                    EXPECT_EQ(s.kod, 0) << s.cikti;
                    sonrakiDurumuDenetle(is, kok, once, true, false);
                    break;
                }
                ++bu;
                const auto satirBasi = iz.rfind('\n', enjekte);
                const std::string satir = iz.substr(satirBasi == std::string::npos ? 0 : satirBasi + 1,
                                                    enjekte - (satirBasi == std::string::npos ? 0 : satirBasi + 1));
                ASSERT_TRUE(s.kod == 0 || s.kod == basarisizKod) << s.cikti << "\n" << satir;
                // A version or backup that could not be read is left out of the retention, never
                // deleted: then a successful save may keep one more.
                sonrakiDurumuDenetle(is, kok, once, s.kod == 0,
                                     klasorCagrisi(satir, (kok / hedefDosya(is)).parent_path()), false);
                if (HasFailure()) {
                    ADD_FAILURE() << "çağrı: " << satir << "\nçıktı: " << s.cikti;
                    return;
                }
            }
            toplam += bu;
            ozet << durum << "/" << enj.ad << "=" << bu << " ";
        }
    }
    std::cout << "enjekte edilen hata: " << toplam << " (" << ozet.str() << ")\n";
    EXPECT_GT(toplam, 50);
}

}  // namespace
