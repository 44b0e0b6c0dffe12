/*
 * Checks the update check: version comparison against the running version, picking an offer from a
 * platform manifest, and choosing the manifest address from settings. The `GuncellemeDenetle`
 * fixture then runs real checks against a local HTTP server with a shared `GuncellemeDurumu`. Each
 * check runs on a private event loop until its callback fires. A silent check that fails must
 * leave the stored offer alone. A manual check must report a message instead.
 */
#include "veri/guncelleme.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <map>

#include "tests/ortak/yerel_http_sunucusu.h"
#include "veri/ayarlar.h"

namespace {

using Json = nlohmann::ordered_json;

// Each version is compared with the running 1.1.0 by its first three numeric parts. A "+7" suffix
// and a fourth part are ignored. Missing parts count as zero: "1.1" gives 0 and "2" gives 1.
// Spaces are trimmed. A non-numeric part reads as zero, so "1.x.5" is 1.0.5 and gives -1. Parts
// compare as numbers, not text, so 1.10.0 is newer than 1.2.0.
TEST(SurumKarsilastir, UcParcaylaCalisanSurumeGore) {
    EXPECT_EQ(calisanSurum(), QString("1.1.0"));
    const std::pair<const char*, int> durumlar[] = {
        {"1.1.0", 0},  {"1.1.0+7", 0}, {"1.0.9", -1}, {"1.1.1", 1},   {"1.2", 1},
        {"2", 1},      {"1.1.0.5", 0}, {" 1.2.0 ", 1}, {"1. 2 .0", 1}, {"1.1", 0},
        {"0.9.99", -1}, {"1.1.x", 0},  {"1.x.5", -1}, {"", -1},       {"1.10.0", 1},
    };
    for (const auto& [v, beklenen] : durumlar) EXPECT_EQ(surumKarsilastir(v), beklenen) << v;
    EXPECT_EQ(surumKarsilastir("1.2.0", "1.10.0"), -1);
}

// Builds a manifest whose "linux" entry is the default offer, with `ek` merged in; a null value in
// `ek` deletes that key. The "windows" entry carries a higher version, and the "giris yok" case
// shows it is never offered on its own.
Json giris(Json ek) {
    Json g = {{"surum", "1.2.0"}, {"notlar", {"Daha hızlı dağıtım"}},
              {"tasinabilir", "https://ornek.test/Belvan.zip"}};
    for (auto& [k, v] : ek.items()) {
        if (v.is_null()) g.erase(k);
        else g[k] = v;
    }
    return Json{{"windows", {{"surum", "9.0.0"}}}, {"linux", g}};
}

TEST(GuncellemeSec, YalnizcaDahaYeniVeHttpsAdresliTeklif) {
    struct Durum {
        const char* ad;
        Json manifest;
        std::optional<Guncelleme> beklenen;
    };
    const Guncelleme temel{"1.2.0", "https://ornek.test/Belvan.zip", {"Daha hızlı dağıtım"}};
    auto ile = [&](auto f) { Guncelleme g = temel; f(g); return g; };
    // Taken together, the cases say the following. The version string is kept as written. A blank
    // or non-string version gives no offer. The address is taken from "tasinabilir", then "indir",
    // then "kurulum", skipping any that is not https, and it is trimmed. Notes that are not an
    // array become empty, and non-string notes are turned into text.
    const Durum durumlar[] = {
        {"olagan", giris({}), temel},
        {"ayni surum", giris({{"surum", "1.1.0"}}), std::nullopt},
        {"arti ekli ayni", giris({{"surum", "1.1.0+7"}}), std::nullopt},
        {"eski", giris({{"surum", "1.0.9"}}), std::nullopt},
        {"dorduncu parca", giris({{"surum", "1.1.0.5"}}), std::nullopt},
        {"iki parca", giris({{"surum", "1.2"}}), ile([](Guncelleme& g) { g.surum = "1.2"; })},
        {"tek parca", giris({{"surum", "2"}}), ile([](Guncelleme& g) { g.surum = "2"; })},
        {"bosluklu", giris({{"surum", " 1.2.0 "}}), ile([](Guncelleme& g) { g.surum = " 1.2.0 "; })},
        {"bos surum", giris({{"surum", "  "}}), std::nullopt},
        {"surum sayi", giris({{"surum", 2}}), std::nullopt},
        {"surum yok", giris({{"surum", nullptr}}), std::nullopt},
        {"yalniz http", giris({{"tasinabilir", nullptr}, {"indir", "http://ornek.test/a"}}), std::nullopt},
        {"tasinabilir once", giris({{"kurulum", "https://ornek.test/kur.pkg"}}), temel},
        {"http tasinabilir, https kurulum",
         giris({{"tasinabilir", "http://ornek.test/a"}, {"kurulum", " https://ornek.test/kur.pkg "}}),
         ile([](Guncelleme& g) { g.adres = "https://ornek.test/kur.pkg"; })},
        {"indir kuruluma yeğ",
         giris({{"tasinabilir", nullptr}, {"indir", "https://ornek.test/i"}, {"kurulum", "https://ornek.test/k"}}),
         ile([](Guncelleme& g) { g.adres = "https://ornek.test/i"; })},
        {"adres sayi", giris({{"tasinabilir", 5}}), std::nullopt},
        {"notlar dizi degil", giris({{"notlar", "tek not"}}), ile([](Guncelleme& g) { g.notlar.clear(); })},
        {"notlar metne", giris({{"notlar", {"a", 3, true}}}),
         ile([](Guncelleme& g) { g.notlar = {"a", "3", "true"}; })},
        {"giris nesne degil", Json{{"linux", "1.2.0"}}, std::nullopt},
        {"giris yok", Json{{"windows", giris({})["linux"]}}, std::nullopt},
        // A macOS download is of no use to this program.
        {"yalniz baska platform", Json{{"macos", giris({})["linux"]}}, std::nullopt},
        {"nesne degil", Json::array(), std::nullopt},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto sonuc = guncellemeSec(d.manifest);
        ASSERT_EQ(sonuc.has_value(), d.beklenen.has_value());
        if (sonuc) {
            EXPECT_EQ(*sonuc, *d.beklenen);
        }
    }
}

// An address from the settings is used only when it parses as https after trimming. An http
// address or an unparsable text falls back to the default.
TEST(GuncellemeAdresi, AyardakiAdresYalnizcaHttpsIseKullanilir) {
    BellekAyarlari a;
    EXPECT_EQ(guncellemeAdresi(a), varsayilanGuncellemeAdresi());
    EXPECT_EQ(varsayilanGuncellemeAdresi().scheme(), "https");
    EXPECT_EQ(varsayilanGuncellemeAdresi().path(), "/belvan/surum");
    a.yaz(ayar::guncellemeAdresi, "http://127.0.0.1:8080/belvan/surum");
    EXPECT_EQ(guncellemeAdresi(a), varsayilanGuncellemeAdresi());
    a.yaz(ayar::guncellemeAdresi, "bozuk adres");
    EXPECT_EQ(guncellemeAdresi(a), varsayilanGuncellemeAdresi());
    a.yaz(ayar::guncellemeAdresi, " https://ayna.ornek.test/belvan/surum ");
    EXPECT_EQ(guncellemeAdresi(a), QUrl("https://ayna.ornek.test/belvan/surum"));
}

TEST(ElleDenetimMesaji, UcDurum) {
    EXPECT_EQ(elleDenetimMesaji({}), "Programınız güncel (sürüm 1.1.0).");
    EXPECT_EQ(elleDenetimMesaji({Guncelleme{"1.2.0", "https://x", {}}, std::nullopt}),
              "Yeni sürüm var: Belvan 1.2.0. Ana ekranın üstündeki şeritten kurabilirsiniz.");
    EXPECT_EQ(elleDenetimMesaji({std::nullopt, QString("Güncelleme bilgisi alınamadı (404).")}),
              "Güncelleme bilgisi alınamadı (404).");
}

// ---- against a small HTTP server on 127.0.0.1 ----

class GuncellemeDenetle : public ::testing::Test {
protected:
    // One QCoreApplication for the whole process; later suites find the existing instance and
    // reuse it.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char ad[] = "test";
        static char* argv[] = {ad, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    // Runs one check to its end; fails the test when it does not end in 5 seconds.
    GuncellemeSonucu denetle(bool sessiz, const QUrl& adres, bool yerelHttp = true) {
        GuncellemeSecenekleri s;
        s.adres = adres;
        s.yerelHttpIzni = yerelHttp;
        s.yanitSuresi = std::chrono::milliseconds(1500);
        s.durum = &durum;
        QEventLoop dongu;
        std::optional<GuncellemeSonucu> sonuc;
        // The callback may run before `exec` is reached, which is why `sonuc` is checked before
        // entering the loop.
        guncellemeDenetle(sessiz, [&](const GuncellemeSonucu& r) { sonuc = r; dongu.quit(); }, s);
        // A 5-second guard quits the loop if the check never reports. `sonuc` then stays empty and
        // the expectation below fails the test.
        QTimer::singleShot(5000, &dongu, &QEventLoop::quit);
        if (!sonuc) dongu.exec();
        EXPECT_TRUE(sonuc.has_value()) << "denetim bitmedi";
        return sonuc.value_or(GuncellemeSonucu{});
    }

    // Shared with every check of a test; `onceki` is a prior offer used to see whether a check
    // overwrote or cleared it.
    GuncellemeDurumu durum;
    const Guncelleme onceki{"1.1.5", "https://ornek.test/eski.zip", {}};
};

// The version has a "+12" suffix and there are eight notes, so the whole note list is expected
// back even though the strip shows only five.
const QByteArray sekizNotlu = R"({"linux":{"surum":"1.3.0+12","notlar":["1","2","3","4","5","6","7","8"],
  "tasinabilir":"https://ornek.test/Belvan-1.3.0.zip","sha256":"ab"},"windows":{}})";

TEST_F(GuncellemeDenetle, YeniSurumTeklifOlurVeDurumaYazilir) {
    YerelSunucu sunucu({{"/belvan/surum", {200, sekizNotlu}}});
    ASSERT_TRUE(sunucu.dinliyor());
    int bildirim = 0;
    QObject::connect(&durum, &GuncellemeDurumu::degisti, [&] { ++bildirim; });
    const auto sonuc = denetle(true, sunucu.adres("/belvan/surum"));
    ASSERT_TRUE(sonuc.teklif.has_value());
    EXPECT_EQ(sonuc.teklif->surum, "1.3.0+12");
    EXPECT_EQ(sonuc.teklif->adres, "https://ornek.test/Belvan-1.3.0.zip");
    EXPECT_EQ(sonuc.teklif->notlar.size(), 8);  // the strip shows the first five
    EXPECT_EQ(durum.teklif(), sonuc.teklif);
    EXPECT_EQ(bildirim, 1);
}

// An up-to-date manifest clears an offer found earlier, and this is no error.
TEST_F(GuncellemeDenetle, GuncelSurumDurumuBosaCeker) {
    YerelSunucu sunucu({{"/s", {200, R"({"linux":{"surum":"1.1.0","tasinabilir":"https://x/y"}})"}}});
    ASSERT_TRUE(sunucu.dinliyor());
    durum.ayarla(onceki);
    const auto sonuc = denetle(false, sunucu.adres("/s"));
    EXPECT_FALSE(sonuc.teklif);
    EXPECT_FALSE(sonuc.hata);
    EXPECT_FALSE(durum.teklif());
    EXPECT_EQ(elleDenetimMesaji(sonuc), "Programınız güncel (sürüm 1.1.0).");
}

// The 404 and 500 statuses appear in the manual message. The malformed, non-object, invalid UTF-8,
// over-3-MiB and no-body replies all end in the generic connection message. In every case the
// earlier offer survives both the silent and the manual check.
TEST_F(GuncellemeDenetle, BasarisizlikSessizdeHicbirSeyDegistirmezElledeMesajVerir) {
    YerelSunucu sunucu({
        {"/bozuk", {200, "{\"linux\": "}},
        {"/dizi", {200, "[1,2]"}},
        {"/utf8", {200, "{\"linux\":{\"surum\":\"1.\xff\"}}"}},
        {"/sunucu", {500, "{}"}},
        {"/yavas", {200, {}, true}},
        {"/buyuk", {200, "{\"linux\":\"" + QByteArray(3 << 20, 'a') + "\"}"}},
    });
    ASSERT_TRUE(sunucu.dinliyor());
    struct Durum {
        QString yol;
        QString mesaj;
    };
    const Durum durumlar[] = {
        {"/yok", "Güncelleme bilgisi alınamadı (404)."},
        {"/sunucu", "Güncelleme bilgisi alınamadı (500)."},
        {"/bozuk", guncellemeBaglantiHatasi},
        {"/dizi", guncellemeBaglantiHatasi},
        {"/utf8", guncellemeBaglantiHatasi},
        {"/yavas", guncellemeBaglantiHatasi},
        {"/buyuk", guncellemeBaglantiHatasi},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yol.toStdString());
        durum.ayarla(onceki);
        const auto sessiz = denetle(true, sunucu.adres(d.yol));
        EXPECT_FALSE(sessiz.teklif);
        EXPECT_FALSE(sessiz.hata);
        EXPECT_EQ(durum.teklif(), onceki);
        const auto elle = denetle(false, sunucu.adres(d.yol));
        EXPECT_EQ(elle.hata, d.mesaj);
        EXPECT_EQ(durum.teklif(), onceki);
    }
}

// The temporary server is closed when its block ends, so the port it had is free and nothing
// listens there when the check connects.
TEST_F(GuncellemeDenetle, DinleyeniOlmayanPortaBaglanilamaz) {
    quint16 port;
    {
        QTcpServer gecici;
        ASSERT_TRUE(gecici.listen(QHostAddress::LocalHost));
        port = gecici.serverPort();
    }
    const auto sonuc = denetle(false, QUrl(QStringLiteral("http://127.0.0.1:%1/s").arg(port)));
    EXPECT_EQ(sonuc.hata, guncellemeBaglantiHatasi);
}

// With local http not allowed, an http address is refused before any request: the server counts
// zero requests and no offer is stored.
TEST_F(GuncellemeDenetle, HttpsOlmayanAdreseIstekGitmez) {
    YerelSunucu sunucu({{"/s", {200, sekizNotlu}}});
    ASSERT_TRUE(sunucu.dinliyor());
    const auto sonuc = denetle(false, sunucu.adres("/s"), /*yerelHttp=*/false);
    EXPECT_EQ(sonuc.hata, guncellemeBaglantiHatasi);
    EXPECT_EQ(sunucu.istekSayisi(), 0);
    EXPECT_FALSE(durum.teklif());
}

}  // namespace
