#pragma once
// Shared by the reliability tests: a sample data folder, the saves a child process runs
// (TEST Cocuk.Is, started again from the same test program) and the check of the folder
// after a save that succeeded or reported failure.
//
// What may change in a save: its target file, and after the new file is complete the
// retention may delete one older backup or version. Nothing else, and never a ".yeni".

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <string>

#include "motor/dosya.h"
#include "tests/veri/alt_surec.h"
#include "tests/veri/gecici_klasor.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/guvenli_yazma.h"
#include "veri/isletme_durumu.h"
#include "veri/json_okuma.h"

namespace kayit {

namespace fs = std::filesystem;

constexpr int basarisizKod = 3;
const TarihSaat yeniYedekZamani = tarihSaatYap({2026, 1, 1}, 10);
const std::string yeniYedekAdi = "20260101-100000_elle.json.gz";
const TarihSaat yeniSurumZamani = tarihSaatYap({2026, 1, 1}, 10);

// Workplace "a" at save number sayac: about 20 kB, like a small real workplace.
inline Isletme ornekIsletme(long long sayac, int gunler = 31) {
    Isletme i;
    i.id = "a";
    i.ad = "Kayıt " + std::to_string(sayac);
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"g", "Gece", "G", 1200, 720, 60}};
    Nokta n;
    n.id = "n1";
    n.ad = "Ana Kapı";
    n.ihtiyac.koy("s", 2);
    i.noktalar = {n};
    for (int k = 0; k < 12; ++k) {
        Personel p;
        p.id = "p" + std::to_string(k);
        p.ad = "Çalışan " + std::to_string(k);
        i.personel.push_back(p);
    }
    Cizelge c;
    c.ay = "2025-03";
    for (int g = 1; g <= gunler; ++g) {
        char gun[32];
        std::snprintf(gun, sizeof gun, "2025-03-%02d", g);
        for (int k = 0; k < 12; ++k) c.atamalar.push_back({gun, "n1", k % 2 ? "s" : "g", "p" + std::to_string(k), false});
    }
    i.cizelgeler["2025-03"] = c;
    i.olusturma = tarihSaatYap({2025, 1, 1});
    i.guncelleme = tarihSaatYap({2025, 3, 1});
    return i;
}

inline CizelgeSurumu ornekSurum(TarihSaat zaman, bool otomatik) {
    Cizelge c;
    c.ay = "2025-03";
    c.atamalar = {{"2025-03-03", "n1", "s", "p1", false}};
    return CizelgeSurumu{CizelgeSurumu::kimlikYap(zaman), otomatik ? "Otomatik" : "Elle", zaman, otomatik, c};
}

// The state of workplace "a" as the program keeps it, on the given store; its clock stands
// at the time every sample carries, so a saved change equals ornekIsletme of its number.
inline std::unique_ptr<IsletmeDurumu> ornekDurumu(DosyaDeposu& d, long long sayac) {
    static int argc = 1;
    static char ad[] = "kayit";
    static char* argv[] = {ad, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return std::make_unique<IsletmeDurumu>(std::make_shared<Isletme>(ornekIsletme(sayac)), d, false,
                                           [] { return ornekIsletme(0).guncelleme; });
}

// A change saved the way the program saves it: the state's worker writes it. Throws when
// the state reports that the save failed.
inline void durumlaKaydet(IsletmeDurumu& durum, long long sayac) {
    durum.degistir([sayac](Isletme& i) { i = ornekIsletme(sayac); });
    durum.kaydet();
    if (durum.kayitHatasi()) throw std::runtime_error(durum.kayitHatasi()->toStdString());
}

// One save, as the child runs it; throws on failure.
inline void islemYap(const std::string& is, const fs::path& kok) {
    DosyaDeposu d(kok);
    if (is == "kaydet") {
        d.kaydet(ornekIsletme(2));
    } else if (is == "durumKaydet") {
        durumlaKaydet(*ornekDurumu(d, 1), 2);
    } else if (is == "yedekAl") {
        d.yedekAl(ornekIsletme(2), "elle", yeniYedekZamani);
    } else if (is == "surumKaydet") {
        d.surumKaydet("a", ornekSurum(yeniSurumZamani, true));
    } else if (is == "ayarYaz") {
        DosyaAyarlari(kok).yaz(ayar::tema, "koyu");
    } else if (is == "listele") {
        for (const auto& i : d.isletmeler()) std::printf("isletme %s\n", i.id.c_str());
        std::printf("yedek %zu\n", d.yedekler("a").size());
        std::printf("surum %zu\n", d.surumler("a", "2025-03").size());
        std::printf("tema %s\n", DosyaAyarlari(kok).oku(ayar::tema).value_or("-").toStdString().c_str());
    } else {
        throw std::runtime_error("bilinmeyen iş: " + is);
    }
}

// The file an operation writes and the one its retention may delete, relative to the data
// folder.
inline fs::path hedefDosya(const std::string& is) {
    if (is == "kaydet" || is == "durumKaydet") return fs::path("isletmeler") / "a.json";
    if (is == "yedekAl") return fs::path("yedekler") / "a" / yeniYedekAdi;
    if (is == "surumKaydet")
        return fs::path("surumler") / "a" / "2025-03" / (CizelgeSurumu::kimlikYap(yeniSurumZamani) + ".json.gz");
    return "ayarlar.json";
}
inline fs::path dusebilecekDosya(const std::string& is) {
    if (is == "yedekAl") return fs::path("yedekler") / "a" / "20250101-090000_gunluk.json.gz";
    if (is == "surumKaydet") return fs::path("surumler") / "a" / "2025-03" / "20250201-090000.json.gz";
    return {};
}

// True when the bytes are exactly what the operation writes.
inline bool yeniIcerik(const std::string& is, const std::string& bayt) {
    try {
        if (is == "kaydet" || is == "durumKaydet") return fromJson<Isletme>(jsonNesnesiCoz(bayt)) == ornekIsletme(2);
        if (is == "yedekAl") return fromJson<Isletme>(sikistirilmisNesneCoz(bayt)) == ornekIsletme(2);
        if (is == "surumKaydet")
            return CizelgeSurumu::fromJson(sikistirilmisNesneCoz(bayt)) == ornekSurum(yeniSurumZamani, true);
        return jsonNesnesiCoz(bayt).value("tema", "") == "koyu";
    } catch (const std::exception&) {
        return false;
    }
}

inline void ornekDurumYap(const fs::path& kok) {
    DosyaDeposu d(kok);
    d.kaydet(ornekIsletme(1));
    const TarihSaat gun1 = tarihSaatYap({2025, 1, 1}, 9);
    for (int i = 0; i < 30; ++i)
        d.yedekAl(ornekIsletme(-i, 2), "gunluk", TarihSaat{gun1.mikro + i * 86'400'000'000LL});
    // Five automatic versions: the next automatic one makes the oldest fall out.
    const TarihSaat surum1 = tarihSaatYap({2025, 2, 1}, 9);
    for (int i = 0; i < 5; ++i) d.surumKaydet("a", ornekSurum(TarihSaat{surum1.mikro + i * 86'400'000'000LL}, true));
    d.surumKaydet("a", ornekSurum(tarihSaatYap({2025, 1, 15}), false));
    DosyaAyarlari(kok).yaz(ayar::tema, "acik");
    for (const fs::path& yabanci : {fs::path("isletmeler") / "notes.txt", fs::path("yedekler") / "a" / "2025-backup.json.gz",
                                   fs::path("surumler") / "a" / "2025-03" / "notes.txt"})
        guvenliYaz(kok / yabanci, "yabancı");
}

// The sample data folder, built once and copied (each safe write syncs).
inline void ornekDurum(const fs::path& kok) {
    static GeciciKlasor sablon;
    static bool hazir = false;
    if (!hazir) {
        ornekDurumYap(sablon / "veri");
        hazir = true;
    }
    fs::copy(sablon / "veri", kok, fs::copy_options::recursive);
}

inline std::map<fs::path, std::string> icerikler(const fs::path& kok) {
    std::map<fs::path, std::string> m;
    std::error_code e;
    if (!fs::exists(kok, e)) return m;
    for (const auto& g : fs::recursive_directory_iterator(kok))
        if (g.is_regular_file()) m[fs::relative(g.path(), kok)] = dosyaOku(g.path());
    return m;
}

// Checks the folder after one save. yeniOlabilir: the failure may have come after the
// rename (the folder sync), so the target may already hold the new content. sinirUygulanir:
// the retention saw every file (no read of the folder failed), so it must have deleted.
inline void sonrakiDurumuDenetle(const std::string& is, const fs::path& kok,
                                 const std::map<fs::path, std::string>& once, bool basarili, bool yeniOlabilir,
                                 bool sinirUygulanir = true) {
    const auto sonra = icerikler(kok);
    for (const auto& [yol, bayt] : sonra) EXPECT_FALSE(yol.string().ends_with(".yeni")) << "geçici dosya kaldı: " << yol;
    const fs::path hedef = hedefDosya(is);
    const fs::path dusebilir = dusebilecekDosya(is);
    auto it = sonra.find(hedef);
    const bool yeniTam = it != sonra.end() && yeniIcerik(is, it->second);
    for (const auto& [yol, bayt] : once) {
        if (yol == hedef) continue;
        if (yol == dusebilir && yeniTam && !sonra.count(yol)) continue;
        auto s = sonra.find(yol);
        ASSERT_NE(s, sonra.end()) << "silindi: " << yol;
        EXPECT_EQ(s->second, bayt) << "değişti: " << yol;
    }
    for (const auto& [yol, bayt] : sonra) EXPECT_TRUE(once.count(yol) || yol == hedef) << "fazladan dosya: " << yol;
    if (basarili) {
        EXPECT_TRUE(yeniTam) << "yeni içerik yok: " << hedef;
        if (!dusebilir.empty() && sinirUygulanir) {
            EXPECT_FALSE(sonra.count(dusebilir)) << "saklama sınırı uygulanmadı: " << dusebilir;
        }
        return;
    }
    const bool eskisi = once.count(hedef) ? (it != sonra.end() && it->second == once.at(hedef)) : it == sonra.end();
    // A new backup or version is a new file: if it is there after a failure, it is complete.
    const bool yeniDosya = !once.count(hedef);
    EXPECT_TRUE(eskisi || ((yeniOlabilir || yeniDosya) && yeniTam)) << "hedef dosya bozuldu: " << hedef;
}

inline SurecSonucu cocukCalistir(const std::vector<std::string>& onEk, const std::string& is, const fs::path& kok,
                                 const fs::path& program = buProgram()) {
    std::vector<std::string> argv = onEk;
    argv.push_back(program.string());
    argv.push_back("--gtest_filter=Cocuk.Is");
    return surecCalistir(argv, {{"BELVAN_COCUK_ISI", is}, {"BELVAN_COCUK_KOK", kok.string()}});
}

}  // namespace kayit

// The child side: runs one save and tells the result by its exit code.
TEST(Cocuk, Is) {
    const char* is = std::getenv("BELVAN_COCUK_ISI");
    const char* kok = std::getenv("BELVAN_COCUK_KOK");
    if (!is || !kok) GTEST_SKIP() << "yalnızca alt süreç olarak çalışır";
    int kod = 0;
    try {
        kayit::islemYap(is, kok);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "HATA: %s\n", e.what());
        kod = kayit::basarisizKod;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(kod);
}
