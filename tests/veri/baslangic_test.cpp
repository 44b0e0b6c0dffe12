/*
 * Tests program startup with Baslangic: the lock on a data folder, taking over a stale lock,
 * failing when the folder cannot be made, one daily backup per workplace per day, saving pending
 * changes on shutdown, and starting the update check without blocking. Each test gets a temporary
 * folder, a manual clock set to 2026-03-10 08:00 and an update status object. Options are rebuilt
 * for each Baslangic from secenekler(), so every instance sees the same folder and clock.
 */
#include "veri/baslangic.h"

#include <gtest/gtest.h>

#include <QSysInfo>
#include <QTcpServer>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/veri/durum_ortak.h"
#include "tests/veri/gecici_klasor.h"

using namespace durumtest;
namespace fs = std::filesystem;

namespace {

class BaslangicTest : public ::testing::Test {
protected:
    // Runs before anything in a test builds a Baslangic.
    BaslangicTest() { uygulamaKur(); }

    BaslangicSecenekleri secenekler() const {
        BaslangicSecenekleri s;
        // The Belvan folder does not exist yet; startup creates it.
        s.veriKlasoru = klasor / "Belvan";
        s.saat = saat.saat();
        // Never the network: an address nobody answers on, unless a test sets its own.
        GuncellemeSecenekleri g;
        g.adres = QUrl(QStringLiteral("http://127.0.0.1:9/belvan.json"));
        g.yerelHttpIzni = true;
        // Points at the fixture's status, which is why guncelleme is mutable: secenekler() is
        // const.
        g.durum = &guncelleme;
        s.guncelleme = g;
        return s;
    }
    std::size_t gunlukYedekSayisi(const std::string& id) const {
        std::size_t n = 0;
        // Counts only the backups whose reason is "gunluk"; the bool comparison adds 0 or 1.
        for (const Yedek& y : DosyaDeposu(klasor / "Belvan").yedekler(id)) n += y.neden == "gunluk";
        return n;
    }

    GeciciKlasor klasor;
    ElleSaat saat{tarihSaatYap({2026, 3, 10}, 8)};
    mutable GuncellemeDurumu guncelleme;
};

TEST_F(BaslangicTest, IkinciProgramAyniKlasoruAlamaz) {
    // Held through a pointer so the first owner can be destroyed partway through the test.
    auto ilk = std::make_unique<Baslangic>(secenekler());
    ASSERT_EQ(ilk->kilitle(), Baslangic::Kilit::alindi);
    EXPECT_TRUE(fs::exists(Baslangic::kilitDosyasi(klasor / "Belvan")));
    Baslangic ikinci(secenekler());
    EXPECT_EQ(ikinci.kilitle(), Baslangic::Kilit::zatenAcik);
    // Another data folder is another program's business.
    BaslangicSecenekleri baska = secenekler();
    baska.veriKlasoru = klasor / "Baska";
    EXPECT_EQ(Baslangic(baska).kilitle(), Baslangic::Kilit::alindi);
    ilk.reset();
    // Once the first owner is gone, the same second instance can call kilitle again and succeed.
    EXPECT_EQ(ikinci.kilitle(), Baslangic::Kilit::alindi);
}

TEST_F(BaslangicTest, OlenProgramdanKalanKilitDevralinir) {
    // The child exits at once and is reaped, so the lock file below names a process that has
    // already ended.
    const pid_t cocuk = fork();
    if (cocuk == 0) _exit(0);
    ASSERT_GT(cocuk, 0);
    waitpid(cocuk, nullptr, 0);
    fs::create_directories(klasor / "Belvan");
    // The lock file holds three lines: pid, application name and host name.
    std::ofstream(Baslangic::kilitDosyasi(klasor / "Belvan"))
        << cocuk << "\n" << QCoreApplication::applicationName().toStdString() << "\n"
        << QSysInfo::machineHostName().toStdString() << "\n";
    Baslangic b(secenekler());
    EXPECT_EQ(b.kilitle(), Baslangic::Kilit::alindi);
}

TEST_F(BaslangicTest, KlasorAcilamazsaHata) {
    // A plain file sits where the data folder should be.
    std::ofstream(klasor / "Belvan") << "bir dosya";
    Baslangic b(secenekler());
    EXPECT_EQ(b.kilitle(), Baslangic::Kilit::hata);
}

TEST_F(BaslangicTest, AyniGunIkiBaslangicTekGunlukYedek) {
    {
        DosyaDeposu d(klasor / "Belvan");
        d.kaydet(kucukIsletme("a"));
        d.kaydet(kucukIsletme("b"));
    }
    // Two starts on the same day, at 08:00 and then 11:00 after the 3-hour step, must still leave
    // only one daily backup per workplace.
    for (int calisma = 0; calisma < 2; ++calisma) {
        Baslangic b(secenekler());
        ASSERT_EQ(b.kilitle(), Baslangic::Kilit::alindi);
        UygulamaDurumu& u = b.durumuKur();
        EXPECT_EQ(u.isletmeler().size(), 2u);
        EXPECT_TRUE(u.durum());
        saat.ilerletMs(3 * 3600 * 1000);
    }
    EXPECT_EQ(gunlukYedekSayisi("a"), 1u);
    EXPECT_EQ(gunlukYedekSayisi("b"), 1u);
    // On the next day a start makes a second daily backup.
    saat.ayarla(tarihSaatYap({2026, 3, 11}, 8));
    Baslangic ertesiGun(secenekler());
    ertesiGun.kilitle();
    ertesiGun.durumuKur();
    EXPECT_EQ(gunlukYedekSayisi("a"), 2u);
}

TEST_F(BaslangicTest, KapanirkenBekleyenDegisiklikYazilir) {
    DosyaDeposu(klasor / "Belvan").kaydet(kucukIsletme("a"));
    {
        Baslangic b(secenekler());
        b.kilitle();
        UygulamaDurumu& u = b.durumuKur();
        // The change exists only in memory until kapanirkenKaydet writes it.
        u.durum()->degistir([](Isletme& i) { i.ad = "Kapanmadan hemen önce"; });
        b.kapanirkenKaydet();
        EXPECT_FALSE(u.durum()->kaydedilmedi());
    }
    // A fresh store reads the name from disk, which shows the change was really saved.
    auto liste = DosyaDeposu(klasor / "Belvan").isletmeler();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].ad, "Kapanmadan hemen önce");
}

TEST_F(BaslangicTest, GuncellemeDenetimiBeklemedenBaslar) {
    // A bare server that never answers; the test only looks for an incoming connection.
    QTcpServer sunucu;
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost));
    BaslangicSecenekleri s = secenekler();
    s.guncelleme->adres = QUrl(QStringLiteral("http://127.0.0.1:%1/belvan.json").arg(sunucu.serverPort()));
    Baslangic b(s);
    b.kilitle();
    b.durumuKur();
    b.guncellemeyiBaslat();
    // Returned before anything was asked; the request goes out on the event loop.
    EXPECT_FALSE(sunucu.hasPendingConnections());
    // Waits in 20 ms steps, at most 50 times (about one second), for the request to arrive.
    for (int k = 0; k < 50 && !sunucu.hasPendingConnections(); ++k) bekle(20);
    EXPECT_TRUE(sunucu.hasPendingConnections());
}

}  // namespace
