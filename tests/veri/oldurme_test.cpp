// A process that saves in a loop is killed at random moments. After each kill the
// workplace file reads back as the last save the process reported done or the one after
// it, never partial; a left-over ".yeni" hides nothing; every listed backup reads whole.
// Both with the store called directly and with the saves of a workplace's state.
// BELVAN_OLDURME_SAYISI sets the number of kills (tests/veri/oldurme-dongusu runs many).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "tests/veri/kayit_islemleri.h"

namespace {

namespace fs = std::filesystem;
using namespace kayit;

long long kayitNumarasi(const Isletme& i) { return std::stoll(i.ad.substr(std::string("Kayıt ").size())); }

// durumla: the child saves through the workplace's state (its worker thread writes) instead
// of calling the store, and takes no backups.
void oldurmeDongusu(bool durumla, int varsayilanSayi) {
    const char* sayiOrtam = std::getenv("BELVAN_OLDURME_SAYISI");
    const int dongu = sayiOrtam ? std::atoi(sayiOrtam) : varsayilanSayi;
    GeciciKlasor k;
    const fs::path kok = k / "veri";
    std::mt19937 rastgele(std::random_device{}());
    long long dosyadaki = 0;  // the save the workplace file holds; 0: no file yet
    int sonBildirilen = 0, sonrakisi = 0, geciciKalan = 0, yedekKontrol = 0;
    const TarihSaat yedekBasi = tarihSaatYap({2025, 1, 1});
    for (int c = 1; c <= dongu; ++c) {
        const long long taban = static_cast<long long>(c) * 1'000'000;
        int boru[2];
        ASSERT_EQ(::pipe(boru), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(boru[0]);
            DosyaDeposu d(kok);
            auto durum = durumla ? ornekDurumu(d, taban) : nullptr;
            // Ready: the random moment of the kill counts from here, so a slow start on a
            // loaded machine does not eat the time meant for saving.
            const int hazir = 0;
            if (::write(boru[1], &hazir, sizeof hazir) != sizeof hazir) ::_exit(2);
            for (int i = 1; i < 100000; ++i) {
                try {
                    if (durum) {
                        durumlaKaydet(*durum, taban + i);
                    } else {
                        d.kaydet(ornekIsletme(taban + i));
                        if (i % 2 == 0)
                            d.yedekAl(ornekIsletme(taban + i, 2), "elle",
                                      TarihSaat{yedekBasi.mikro + (taban + i) * 1'000'000});
                    }
                } catch (...) {
                    ::_exit(2);
                }
                if (::write(boru[1], &i, sizeof i) != sizeof i) ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(boru[1]);
        int hazir = -1;
        ASSERT_EQ(::read(boru[0], &hazir, sizeof hazir), static_cast<ssize_t>(sizeof hazir)) << "döngü " << c;
        std::this_thread::sleep_for(std::chrono::microseconds(rastgele() % 40000));
        ::kill(pid, SIGKILL);
        int durum = 0;
        ::waitpid(pid, &durum, 0);
        ASSERT_TRUE(WIFSIGNALED(durum)) << "alt süreç öldürülmeden bitti: " << durum;
        int son = 0, i = 0;
        while (::read(boru[0], &i, sizeof i) == sizeof i) son = i;
        ::close(boru[0]);

        const long long bildirilen = son ? taban + son : dosyadaki;
        geciciKalan += fs::exists(kok / "isletmeler" / "a.json.yeni");
        DosyaDeposu d(kok);
        const auto okunan = d.isletmeler();
        ASSERT_TRUE(d.okunamayanlar().empty()) << "döngü " << c;
        if (bildirilen == 0 && okunan.empty()) continue;  // killed before the first save ended
        ASSERT_EQ(okunan.size(), 1u) << "döngü " << c;
        const long long sayac = kayitNumarasi(okunan[0]);
        ASSERT_TRUE(sayac == bildirilen || sayac == taban + son + 1)
            << "döngü " << c << ": dosyada " << sayac << ", bildirilen " << bildirilen;
        ASSERT_EQ(okunan[0], ornekIsletme(sayac));
        (sayac == bildirilen ? sonBildirilen : sonrakisi)++;
        dosyadaki = sayac;
        // Kills between a new backup and its retention may leave more than 30 for a while.
        const auto yedekler = d.yedekler("a");
        for (const auto& y : yedekler) {
            ASSERT_NO_THROW(d.yedegiOku(y)) << y.anahtar;
            ++yedekKontrol;
        }
    }
    // The next complete backup brings the count back to the limit.
    DosyaDeposu d(kok);
    const auto onceki = d.yedekler("a").size();
    d.yedekAl(ornekIsletme(1), "elle", tarihSaatYap({2030, 1, 1}));
    EXPECT_EQ(d.yedekler("a").size(), std::min(onceki + 1, tutulanYedek));
    std::cout << dongu << " öldürme: dosyada son bildirilen kayıt " << sonBildirilen << ", sonraki kayıt " << sonrakisi
              << ", artakalan .yeni " << geciciKalan << ", okunan yedek " << yedekKontrol << "\n";
    EXPECT_GT(sonBildirilen + sonrakisi, dongu / 2);
}

TEST(Oldurme, KayitSirasindaOldurulenSurecYaSonBildirilenYaSonrakiKaydiBirakir) { oldurmeDongusu(false, 300); }

// The same for the saves of a workplace's state, which its worker thread writes.
TEST(Oldurme, DurumunKaydiOldurulunceDeYaSonBildirilenYaSonraki) { oldurmeDongusu(true, 150); }

}  // namespace
