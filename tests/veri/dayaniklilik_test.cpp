// What "nothing lost" means when a save is interrupted or the system refuses it:
// - killed at any moment, the workplace file reads back as the last save reported done or
//   the one after it, never partial, and a left-over ".yeni" hides nothing;
// - any failing system call of a save makes the save report failure, leaves the target
//   byte-identical (except a failure of the last folder sync, after the rename), leaves no
//   temporary file and deletes no older backup;
// - the same for a disk that fills up and for folders other users cannot write.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "tests/veri/alt_surec.h"
#include "tests/veri/gecici_klasor.h"
#include "veri/ayarlar.h"
#include "veri/depo_klasoru.h"
#include "veri/guvenli_yazma.h"
#include "veri/gzip.h"
#include "veri/json_okuma.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int basarisizKod = 3;
const TarihSaat yeniYedekZamani = tarihSaatYap({2026, 1, 1}, 10);
const std::string yeniYedekAdi = "20260101-100000_elle.json.gz";
const std::string yeniSurumId = "20260101-100000";

Json isletmeNesnesi(long long sayac, std::size_t dolgu = 20000) {
    return Json{{"id", "a"}, {"ad", "Çınar Bakımevi"}, {"sayac", sayac}, {"dolgu", std::string(dolgu, 'x')}};
}

Json surumNesnesi(const std::string& id) {
    return Json{{"id", id}, {"ad", "Elle"}, {"cizelge", {{"ay", "2025-03"}, {"atamalar", Json::array()}}}};
}

// ---- the child side ----

// One save, as the child runs it; throws on failure.
void islemYap(const std::string& is, const fs::path& kok) {
    DepoKlasoru d(kok);
    if (is == "kaydet") {
        d.isletmeYaz("a", isletmeNesnesi(2).dump());
    } else if (is == "yedekAl") {
        d.yedekYaz("a", isletmeNesnesi(2).dump(), "elle", yeniYedekZamani);
    } else if (is == "surumKaydet") {
        d.surumYaz("a", "2025-03", yeniSurumId, surumNesnesi(yeniSurumId).dump());
    } else if (is == "ayarYaz") {
        DosyaAyarlari(kok).yaz(ayar::tema, "koyu");
    } else if (is == "listele") {
        for (const auto& o : d.isletmeNesneleri()) std::printf("isletme %s\n", o.nesne.value("id", "").c_str());
        std::printf("yedek %zu\n", d.yedekler("a").size());
    } else {
        throw std::runtime_error("bilinmeyen iş: " + is);
    }
}

TEST(Cocuk, Is) {
    const char* is = std::getenv("BELVAN_COCUK_ISI");
    const char* kok = std::getenv("BELVAN_COCUK_KOK");
    if (!is || !kok) GTEST_SKIP() << "yalnızca alt süreç olarak çalışır";
    int kod = 0;
    try {
        islemYap(is, kok);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "HATA: %s\n", e.what());
        kod = basarisizKod;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(kod);
}

SurecSonucu cocukCalistir(const std::vector<std::string>& onEk, const std::string& is, const fs::path& kok,
                          const fs::path& program = buProgram()) {
    std::vector<std::string> argv = onEk;
    argv.push_back(program.string());
    argv.push_back("--gtest_filter=Cocuk.Is");
    return surecCalistir(argv, {{"BELVAN_COCUK_ISI", is}, {"BELVAN_COCUK_KOK", kok.string()}});
}

// ---- the state before a save, and what may change ----

void yaz(const fs::path& yol, const std::string& icerik) {
    fs::create_directories(yol.parent_path());
    std::ofstream(yol, std::ios::binary) << icerik;
}

void ornekDurumYap(const fs::path& kok) {
    DepoKlasoru d(kok);
    d.isletmeYaz("a", isletmeNesnesi(1).dump());
    const TarihSaat gun1 = tarihSaatYap({2025, 1, 1}, 9);
    for (int i = 0; i < 30; ++i)
        d.yedekYaz("a", isletmeNesnesi(-i, 500).dump(), "gunluk", TarihSaat{gun1.mikro + i * 86'400'000'000LL});
    d.surumYaz("a", "2025-03", "20250301-080000", surumNesnesi("20250301-080000").dump());
    DosyaAyarlari(kok).yaz(ayar::tema, "acik");
    yaz(kok / "isletmeler" / "notes.txt", "not");
    yaz(kok / "yedekler" / "a" / "2025-backup.json.gz", "yabancı");
}

// Built once and copied: each safe write syncs, and a test makes hundreds of states.
void ornekDurum(const fs::path& kok) {
    static GeciciKlasor sablon;
    static bool hazir = false;
    if (!hazir) {
        ornekDurumYap(sablon / "veri");
        hazir = true;
    }
    fs::copy(sablon / "veri", kok, fs::copy_options::recursive);
}

std::map<fs::path, std::string> icerikler(const fs::path& kok) {
    std::map<fs::path, std::string> m;
    std::error_code e;
    if (!fs::exists(kok, e)) return m;
    for (const auto& g : fs::recursive_directory_iterator(kok))
        if (g.is_regular_file()) m[fs::relative(g.path(), kok)] = dosyaOku(g.path());
    return m;
}

// The file an operation writes, relative to the data folder.
fs::path hedefDosya(const std::string& is) {
    if (is == "kaydet" || is == "ilkKaydet") return fs::path("isletmeler") / "a.json";
    if (is == "yedekAl") return fs::path("yedekler") / "a" / yeniYedekAdi;
    if (is == "surumKaydet") return fs::path("surumler") / "a" / "2025-03" / (yeniSurumId + ".json.gz");
    return "ayarlar.json";
}

// True when the file holds exactly what the operation writes.
bool yeniIcerik(const std::string& is, const std::string& bayt) {
    try {
        if (is == "kaydet" || is == "ilkKaydet") return jsonNesnesiCoz(bayt) == isletmeNesnesi(2);
        if (is == "yedekAl") return sikistirilmisNesneCoz(bayt) == isletmeNesnesi(2);
        if (is == "surumKaydet") return sikistirilmisNesneCoz(bayt) == surumNesnesi(yeniSurumId);
        return jsonNesnesiCoz(bayt).value("tema", "") == "koyu";
    } catch (const std::exception&) {
        return false;
    }
}

// Checks the folder after one save that succeeded or reported failure. yeniOlabilir: the
// failure came after the rename (the last folder sync), so the target may hold the new
// content already.
void sonrakiDurumuDenetle(const std::string& is, const fs::path& kok, const std::map<fs::path, std::string>& once,
                          bool basarili, bool yeniOlabilir) {
    const auto sonra = icerikler(kok);
    for (const auto& [yol, bayt] : sonra)
        EXPECT_FALSE(yol.string().ends_with(".yeni")) << "geçici dosya kaldı: " << yol;
    const fs::path hedef = hedefDosya(is);
    // Only the backup retention may remove a file, and only after a complete new backup.
    const fs::path enEskiYedek = fs::path("yedekler") / "a" / "20250101-090000_gunluk.json.gz";
    const bool yeniYedekTam = is == "yedekAl" && sonra.count(hedef) && yeniIcerik(is, sonra.at(hedef));
    for (const auto& [yol, bayt] : once) {
        if (yol == hedef) continue;
        if (yol == enEskiYedek && yeniYedekTam && !sonra.count(yol)) continue;
        auto it = sonra.find(yol);
        ASSERT_NE(it, sonra.end()) << "silindi: " << yol;
        EXPECT_EQ(it->second, bayt) << "değişti: " << yol;
    }
    for (const auto& [yol, bayt] : sonra)
        EXPECT_TRUE(once.count(yol) || yol == hedef) << "fazladan dosya: " << yol;
    auto it = sonra.find(hedef);
    if (basarili) {
        ASSERT_NE(it, sonra.end());
        EXPECT_TRUE(yeniIcerik(is, it->second));
        if (is == "yedekAl") {
            EXPECT_FALSE(sonra.count(enEskiYedek)) << "31. yedek silinmedi";
        }
        return;
    }
    const bool eskisi = once.count(hedef) ? (it != sonra.end() && it->second == once.at(hedef)) : it == sonra.end();
    // A new backup is a new file: when it is there after a failure it must be complete.
    const bool kabul = eskisi || ((yeniOlabilir || is == "yedekAl") && it != sonra.end() && yeniIcerik(is, it->second));
    EXPECT_TRUE(kabul) << "hedef dosya bozuldu: " << hedef;
}

// ---- injected system call failures ----

struct Enjeksiyon {
    const char* ad;
    const char* cagrilar;
    const char* hata;
};
const Enjeksiyon enjeksiyonlar[] = {
    {"open", "open,openat", "ENOSPC"},   {"write", "write,writev,pwrite64", "ENOSPC"},
    {"sync", "fsync,fdatasync", "EIO"},  {"close", "close", "EIO"},
    {"rename", "rename,renameat,renameat2", "ENOSPC"}, {"mkdir", "mkdir,mkdirat", "ENOSPC"},
    {"unlink", "unlink,unlinkat", "EROFS"},
};

// The paths strace watches for one operation: the folder of the target and every file in it.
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

TEST(SistemCagrisiHatasi, HerCagrininHerTekrarindaKayitGuvenliBasarisizOlur) {
    if (!programVar("strace")) GTEST_FAIL() << "strace yok (tools/paketler --test kurar)";
    int toplam = 0;
    std::ostringstream ozet;
    for (const std::string is : {"ilkKaydet", "kaydet", "yedekAl", "surumKaydet", "ayarYaz"}) {
        for (const auto& enj : enjeksiyonlar) {
            int bu = 0;
            for (int n = 1; n <= 60; ++n) {
                SCOPED_TRACE(is + " " + enj.ad + " when=" + std::to_string(n));
                GeciciKlasor k;
                // The first save creates the data folder and isletmeler/ itself.
                const fs::path kok = is == "ilkKaydet" ? k / "veri" : k / "veri";
                if (is != "ilkKaydet") ornekDurum(kok);
                const auto once = icerikler(kok);
                std::vector<std::string> strace{"strace", "-f", "-qq", "-y", "-o", (k / "iz").string(),
                                                "-e", std::string("trace=") + enj.cagrilar,
                                                "-e", std::string("inject=") + enj.cagrilar + ":error=" + enj.hata +
                                                          ":when=" + std::to_string(n)};
                for (const auto& p : izlenenYollar(is, kok)) {
                    strace.push_back("-P");
                    strace.push_back(p.string());
                }
                const auto s = cocukCalistir(strace, is == "ilkKaydet" ? "kaydet" : is, kok);
                const std::string iz = dosyaOku(k / "iz");
                const auto enjekte = iz.find("(INJECTED)");
                if (enjekte == std::string::npos) {
                    EXPECT_EQ(s.kod, 0) << s.cikti;
                    sonrakiDurumuDenetle(is, kok, once, true, false);
                    break;
                }
                ++bu;
                const std::string satir = iz.substr(iz.rfind('\n', enjekte) + 1, enjekte - iz.rfind('\n', enjekte));
                // Opening, syncing or closing the folder of the target may be the sync after the
                // rename: then the new content is already in place.
                const std::string klasor = (kok / hedefDosya(is)).parent_path().string();
                const bool klasorSonrasi =
                    (satir.find("fsync(") != std::string::npos || satir.find("close(") != std::string::npos ||
                     satir.find("openat(") != std::string::npos) &&
                    (satir.find("<" + klasor + ">") != std::string::npos ||
                     satir.find("\"" + klasor + "\"") != std::string::npos);
                ASSERT_TRUE(s.kod == 0 || s.kod == basarisizKod) << s.cikti << "\n" << satir;
                sonrakiDurumuDenetle(is, kok, once, s.kod == 0, klasorSonrasi);
                if (HasFailure()) {
                    ADD_FAILURE() << "çağrı: " << satir << "\nçıktı: " << s.cikti;
                    return;
                }
            }
            toplam += bu;
            ozet << is << "/" << enj.ad << "=" << bu << " ";
        }
    }
    std::cout << "enjekte edilen hata: " << toplam << " (" << ozet.str() << ")\n";
    EXPECT_GT(toplam, 50);
}

// ---- killed during a save ----

TEST(Oldurme, KayitSirasindaOldurulenSurecYaSonBildirilenYaSonrakiKaydiBirakir) {
    const char* sayiOrtam = std::getenv("BELVAN_OLDURME_SAYISI");
    const int dongu = sayiOrtam ? std::atoi(sayiOrtam) : 300;
    GeciciKlasor k;
    const fs::path kok = k / "veri";
    std::mt19937 rastgele(std::random_device{}());
    long long dosyadaki = 0;  // the counter the workplace file holds; 0: no file yet
    int sonBildirilen = 0, sonrakisi = 0, geciciKalan = 0;
    const TarihSaat yedekBasi = tarihSaatYap({2025, 1, 1});
    for (int c = 1; c <= dongu; ++c) {
        const long long taban = static_cast<long long>(c) * 1'000'000;
        int boru[2];
        ASSERT_EQ(::pipe(boru), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(boru[0]);
            DepoKlasoru d(kok);
            for (int i = 1; i < 100000; ++i) {
                try {
                    d.isletmeYaz("a", isletmeNesnesi(taban + i).dump());
                    if (i % 3 == 0)
                        d.yedekYaz("a", isletmeNesnesi(taban + i, 2000).dump(), "elle",
                                   TarihSaat{yedekBasi.mikro + (taban + i) * 1'000'000});
                } catch (...) {
                    ::_exit(2);
                }
                if (::write(boru[1], &i, sizeof i) != sizeof i) ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(boru[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(rastgele() % 40000));
        ::kill(pid, SIGKILL);
        int durum = 0;
        ::waitpid(pid, &durum, 0);
        ASSERT_TRUE(WIFSIGNALED(durum)) << "alt süreç öldürülmeden bitti";
        int son = 0, i = 0;
        while (::read(boru[0], &i, sizeof i) == sizeof i) son = i;
        ::close(boru[0]);

        const long long bildirilen = son ? taban + son : dosyadaki;
        const fs::path dosya = kok / "isletmeler" / "a.json";
        geciciKalan += fs::exists(dosya.string() + ".yeni");
        DepoKlasoru d(kok);
        const auto okunan = d.isletmeNesneleri();
        if (bildirilen == 0 && okunan.empty()) continue;  // killed before the first save ended
        ASSERT_EQ(okunan.size(), 1u) << "döngü " << c;
        const long long sayac = okunan[0].nesne.value("sayac", -1LL);
        ASSERT_TRUE(sayac == bildirilen || sayac == taban + son + 1)
            << "döngü " << c << ": dosyada " << sayac << ", bildirilen " << bildirilen;
        ASSERT_EQ(okunan[0].nesne, isletmeNesnesi(sayac));
        (sayac == bildirilen ? sonBildirilen : sonrakisi)++;
        dosyadaki = sayac;
        // Every backup that is listed reads completely.
        const auto yedekler = d.yedekler("a");
        ASSERT_LE(yedekler.size(), tutulanYedek + 1);
        for (const auto& y : yedekler) ASSERT_NO_THROW(d.yedekNesnesi(y)) << y.anahtar;
    }
    std::cout << dongu << " öldürme: dosyada son bildirilen kayıt " << sonBildirilen << ", sonraki kayıt "
              << sonrakisi << ", artakalan .yeni " << geciciKalan << "\n";
    EXPECT_GT(sonBildirilen + sonrakisi, dongu / 2);
}

}  // namespace
