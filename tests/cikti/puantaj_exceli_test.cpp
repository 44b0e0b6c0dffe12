// The timesheet workbook's three sheets for a small hand-made workplace in March 2026:
// cell texts, numbers, formats, frozen panes and widths as the sheets hand them to the writer.
#include "cikti/puantaj_exceli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "tests/motor/denetim_kurucu.h"

using ::testing::ElementsAre;
using ::testing::Pair;

void PrintTo(const Deger& d, std::ostream* o) {
    std::visit([o](const auto& v) { *o << v; }, d.icerik);
    *o << (std::holds_alternative<double>(d.icerik) ? " (gerçel)" : "");
}

namespace {

// March 2026: the 1st is a Sunday; the 19th is the eve of a three-day holiday (20-22).
// Shifts: S 450 net, A 435 net, G 480 net and a night shift. "Giriş kapısı" is open every
// day, "Depo" on weekdays and closed on full holidays, "Arşiv" needs nobody.
Kurucu merkez() {
    Kurucu k;
    k.is.ad = "Merkez";
    k.vardiya("s", "Sabah", "S", 480, 480, 30);
    k.vardiya("a", "Akşam", "A", 960, 480, 45);
    k.vardiya("g", "Gece", "G", 0, 480);
    auto& kapi = k.nokta("kapi", "Giriş kapısı", {{"s", 2}, {"a", 1}, {"g", 1}});
    kapi.haftaSonu = SayiTablosu{{{"s", 1}, {"a", 1}, {"g", 0}}};
    k.nokta("depo", "Depo", {{"s", 1}}, GunKumesi::listeden({0, 1, 2, 3, 4})).tatil = TatilDurumu::kapali;
    k.nokta("arsiv", "Arşiv");
    k.kisi("ali", "Ali Yılmaz").sicil = "S-01";
    auto& ayse = k.kisi("ayse", "Ayşe Kaya");
    ayse.sicil = "S-02";
    ayse.ayrildi = true;
    ayse.ayrilis = "2026-03-12";
    k.kisi("veli", "Veli Demir").sicil = "S-03";

    k.ata("2026-03-02", "kapi", "s", "ali");
    k.ata("2026-03-02", "kapi", "a", "ali");
    k.ata("2026-03-02", "kapi", "s", "ayse");
    k.ata("2026-03-03", "kapi", "g", "ali");
    k.ata("2026-03-04", "kapi", "s", "eski");  // a person no longer on the staff
    k.ata("2026-03-05", "", "", "veli", true);  // kept free by hand
    k.ata("2026-03-07", "depo", "s", "ayse");  // the post is closed on Saturdays
    k.ata("2026-03-09", "kapi", "silinen", "ali");  // a shift that no longer exists
    k.ata("2026-03-09", "kapi", "s", "ali");
    k.ata("2026-03-21", "kapi", "a", "veli");  // a holiday on a Saturday
    k.izin("veli", "2026-03-10", "2026-03-11", IzinTuru::rapor);
    return k;
}

// The cell at an A1 reference ("AH5"), or nullptr for a gap or a cell past the row's end.
const Hucre* hucre(const Sayfa& s, std::string_view ref) {
    int sutun = 0;
    std::size_t i = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) sutun = sutun * 26 + (ref[i] - 'A' + 1);
    const int satir = std::stoi(std::string(ref.substr(i))) - 1;
    if (satir >= s.satirSayisi()) return nullptr;
    const auto& r = s.satirlar[static_cast<std::size_t>(satir)];
    if (sutun - 1 >= static_cast<int>(r.size()) || !r[static_cast<std::size_t>(sutun - 1)]) return nullptr;
    return &*r[static_cast<std::size_t>(sutun - 1)];
}

struct BeklenenHucre {
    std::string_view ref;
    Deger deger;
    Bicim bicim;
};

void hucrelerUyar(const Sayfa& s, const std::vector<BeklenenHucre>& beklenenler) {
    for (const auto& b : beklenenler) {
        SCOPED_TRACE(std::string(s.ad) + "!" + std::string(b.ref));
        const Hucre* h = hucre(s, b.ref);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->deger, b.deger);
        EXPECT_EQ(static_cast<int>(h->bicim), static_cast<int>(b.bicim));
    }
}

class PuantajKitabi : public ::testing::Test {
protected:
    void SetUp() override {
        auto kitap = puantajSayfalari(k.is, "2026-03");
        ASSERT_TRUE(kitap.has_value());
        ASSERT_EQ(kitap->size(), 3u);
        sayfalar = std::move(*kitap);
    }
    Kurucu k = merkez();
    std::vector<Sayfa> sayfalar;
};

TEST(PuantajExceli, AktarilacakVardiyaYoksaKitapYok) {
    Kurucu bos = merkez();
    bos.is.cizelgeler.clear();
    Kurucu yalnizIsaret = merkez();
    yalnizIsaret.is.cizelgeler.clear();
    yalnizIsaret.ata("2026-03-05", "", "", "veli", true);
    yalnizIsaret.bosAy("2026-04");
    const std::vector<std::pair<const Isletme*, std::string>> durumlar{
        {&bos.is, "2026-03"},           // no schedule
        {&yalnizIsaret.is, "2026-03"},  // only a day kept free by hand
        {&yalnizIsaret.is, "2026-04"},  // an empty schedule
        {&bos.is, "2026-3"},            // not a month key
    };
    for (const auto& [is, ay] : durumlar) {
        SCOPED_TRACE(ay);
        EXPECT_FALSE(puantajSayfalari(*is, ay).has_value());
        EXPECT_FALSE(puantajExceli(*is, ay).has_value());
    }
    const Kurucu dolu = merkez();
    EXPECT_FALSE(puantajSayfalari(dolu.is, "2026-04").has_value());
}

TEST(PuantajExceli, SaatDegeri) {
    const std::vector<std::pair<long long, Deger>> durumlar{
        {450, 7.5}, {480, 8}, {435, 7.3}, {0, 0}, {3, 0.1}, {2, 0.0}, {59, 1.0}, {1365, 22.8}, {6000, 100},
        {15, 0.3}, {10335, 172.3},
    };
    for (const auto& [dakika, saat] : durumlar) {
        SCOPED_TRACE(dakika);
        EXPECT_EQ(excel_detay::saat(dakika), saat);
    }
}

TEST(PuantajExceli, SaatlerKagittakiSaatlerleAyni) {
    // The posted chart and the calendars print saatKisa; payroll reads the workbook's number.
    for (int dakika = 0; dakika <= 2 * 1440; ++dakika) {
        const Deger sayi = excel_detay::saat(dakika);
        std::string yazi = saatKisa(dakika);
        std::replace(yazi.begin(), yazi.end(), ',', '.');
        char beklenen[32];
        if (const auto* tam = std::get_if<std::int64_t>(&sayi.icerik))
            std::snprintf(beklenen, sizeof beklenen, "%lld", static_cast<long long>(*tam));
        else
            std::snprintf(beklenen, sizeof beklenen, "%.1f", std::get<double>(sayi.icerik));
        ASSERT_EQ(yazi, beklenen) << dakika;
    }
}

TEST(PuantajExceli, DosyaAdi) {
    const std::vector<std::pair<std::string, std::string>> durumlar{
        {"Merkez", "Merkez puantaj Mart 2026.xlsx"},
        {"", "İşletme puantaj Mart 2026.xlsx"},
        {"  \t ", "İşletme puantaj Mart 2026.xlsx"},
        {"  A/B Ltd.  ", "A-B Ltd. puantaj Mart 2026.xlsx"},
        {R"(a\b:c*d?e"f<g>h|i)", "a-b-c-d-e-f-g-h-i puantaj Mart 2026.xlsx"},
    };
    for (const auto& [ad, dosya] : durumlar) {
        Isletme is;
        is.ad = ad;
        EXPECT_EQ(excelDosyaAdi(is, "2026-03"), dosya) << ad;
    }
}

TEST_F(PuantajKitabi, SayfalarSirayla) {
    EXPECT_EQ(sayfalar[0].ad, "Puantaj");
    EXPECT_TRUE(sayfalar[0].yatay);
    EXPECT_EQ(sayfalar[1].ad, "Noktalar");
    EXPECT_FALSE(sayfalar[1].yatay);
    EXPECT_EQ(sayfalar[2].ad, "Vardiyalar");
    EXPECT_FALSE(sayfalar[2].yatay);
    const auto bayt = puantajExceli(k.is, "2026-03");
    ASSERT_TRUE(bayt.has_value());
    EXPECT_EQ(*bayt, xlsxYaz(sayfalar));
}

// Columns: A number, B staff number, C name, D..AH the 31 days, AI..AU the 13 totals.
TEST_F(PuantajKitabi, PuantajBasligiVeDuzeni) {
    const Sayfa& p = sayfalar[0];
    hucrelerUyar(p, {
        {"A1", "Merkez · Puantaj · Mart 2026", Bicim::bolum},
        {"A2",
         "S: Sabah 08.00-16.00 · A: Akşam 16.00-00.00 · G: Gece 00.00-08.00 · İ: izin · R: rapor · "
         "D: habersiz gelmedi · boş: hafta tatili",
         Bicim::not_},
        {"A4", "Sıra", Bicim::baslik},
        {"C4", "Ad Soyad", Bicim::baslik},
        {"D4", "1\nPaz", Bicim::baslikHaftaSonu},
        {"E4", "2\nPzt", Bicim::baslik},
        {"J4", "7\nCmt", Bicim::baslikHaftaSonu},
        {"V4", "19\nPer", Bicim::baslikTatil},  // a half-day eve counts as a holiday
        {"X4", "21\nCmt", Bicim::baslikTatil},
        {"AH4", "31\nSal", Bicim::baslik},
        {"AI4", "Çalışılan gün", Bicim::baslik},
        {"AK4", "Toplam saat", Bicim::baslik},
        {"AU4", "45 saati aşan (saat)", Bicim::baslik},
    });
    EXPECT_EQ(p.satirlar[2].size(), 0u);  // the empty third row
    EXPECT_EQ(p.satirlar[3].size(), 3u + 31u + 13u);
    // the leaver's name with its note takes two lines of the name column
    EXPECT_THAT(p.satirYukseklikleri, ElementsAre(Pair(0, 22.0), Pair(3, 30.0), Pair(5, 28.0)));
    EXPECT_EQ(p.donukSatir, 4);
    EXPECT_EQ(p.donukSutun, 3);

    ASSERT_EQ(p.sutunGenislikleri.size(), 3u + 31u + 13u);
    EXPECT_EQ(p.sutunGenislikleri.at(0), 5);
    EXPECT_EQ(p.sutunGenislikleri.at(1), 8);
    EXPECT_EQ(p.sutunGenislikleri.at(2), 24);
    for (int g = 3; g < 34; ++g) EXPECT_EQ(p.sutunGenislikleri.at(g), 4.6) << g;
    for (int t = 34; t < 46; ++t) EXPECT_EQ(p.sutunGenislikleri.at(t), 9) << t;
    EXPECT_EQ(p.sutunGenislikleri.at(46), 11);
}

TEST_F(PuantajKitabi, KisiSatirlari) {
    const Sayfa& p = sayfalar[0];
    hucrelerUyar(p, {
        {"A5", 1, Bicim::hucre},
        {"B5", "S-01", Bicim::hucre},
        {"C5", "Ali Yılmaz", Bicim::hucreSol},
        {"C6", "Ayşe Kaya (son gün 12 Mart)", Bicim::hucreSol},
        {"A7", 3, Bicim::hucre},
        {"B7", "S-03", Bicim::hucre},
        // days without a code: by the calendar
        {"D5", "", Bicim::haftaSonu},  // Sunday
        {"G5", "", Bicim::hucre},      // Wednesday
        {"J5", "", Bicim::haftaSonu},  // Saturday
        {"V5", "", Bicim::tatil},      // the eve, a Thursday
        {"W5", "", Bicim::tatil},      // Friday holiday
        {"X5", "", Bicim::tatil},      // holiday on a Saturday
        {"H7", "", Bicim::hucre},      // kept free by hand
        // codes: the person's first shift of the day gives the colour
        {"E5", "S+A", Bicim::sabah},
        {"F5", "G", Bicim::gece},
        {"L5", "S", Bicim::hucre},  // the first assignment's shift was deleted
        {"J6", "S", Bicim::sabah},
        {"X7", "A", Bicim::aksam},
        {"M7", "R", Bicim::izin},
        {"N7", "R", Bicim::izin},
    });
    // Totals: worked days, shifts, hours, night, night hours, weekend, holiday, holiday
    // hours, leave, report, unpaid, no-show, beyond 45 hours.
    const std::vector<std::vector<Deger>> toplamlar{
        {3, 4, 30.3, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0},      // 1815 minutes
        {2, 2, 15, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},        // 900
        {1, 1, 7.3, 0, 0, 1, 1, 7.3, 0, 2, 0, 0, 0},     // 435
    };
    for (std::size_t r = 0; r < toplamlar.size(); ++r) {
        const auto& satir = p.satirlar[4 + r];
        ASSERT_EQ(satir.size(), 3u + 31u + 13u);
        for (std::size_t i = 0; i < 13; ++i) {
            SCOPED_TRACE(testing::Message() << "satır " << r << " toplam " << i);
            ASSERT_TRUE(satir[34 + i].has_value());
            EXPECT_EQ(satir[34 + i]->deger, toplamlar[r][i]);
            EXPECT_EQ(satir[34 + i]->bicim, Bicim::hucre);
        }
    }
}

TEST_F(PuantajKitabi, ToplamSatiriVeNotlar) {
    const Sayfa& p = sayfalar[0];
    ASSERT_EQ(p.satirSayisi(), 4 + 3 + 1 + 1 + 1 + 3);
    const auto& toplam = p.satirlar[7];
    ASSERT_EQ(toplam.size(), 3u + 31u + 13u);
    EXPECT_FALSE(toplam[0] || toplam[1]);
    for (int g = 3; g < 34; ++g) EXPECT_FALSE(toplam[static_cast<std::size_t>(g)]) << g;
    hucrelerUyar(p, {
        {"C8", "Toplam", Bicim::hucreKalin},
        {"AI8", 6, Bicim::baslik},
        {"AJ8", 7, Bicim::baslik},
        {"AK8", 52.5, Bicim::baslik},  // 3150 minutes, summed before rounding
        {"AM8", 8, Bicim::baslik},
        {"AN8", 2, Bicim::baslik},
        {"AP8", 7.3, Bicim::baslik},
        {"AR8", 2, Bicim::baslik},
        {"AU8", 0, Bicim::baslik},
    });
    EXPECT_EQ(p.satirlar[8].size(), 0u);
    hucrelerUyar(p, {
        {"A10",
         "Resmî tatiller: 19 Mart Ramazan Bayramı arefesi (yarım gün); 20 Mart Ramazan Bayramı 1. gün; "
         "21 Mart Ramazan Bayramı 2. gün; 22 Mart Ramazan Bayramı 3. gün",
         Bicim::not_},
        {"A11",
         "Saatler ara dinlenmeler düşülmüş çalışma süresidir. Kutularda: İ izin, R rapor, Ü ücretsiz izin, "
         "D habersiz gelmedi.",
         Bicim::not_},
        {"A12",
         "45 saati aşan: haftalık (pazartesi-pazar) çalışmanın 45 saati aşan kısmı. Hafta, pazar günü hangi "
         "aydaysa o ayın puantajına yazılır.",
         Bicim::not_},
        {"A13",
         "Belvan ile hazırlandı. Bordro ve fazla çalışma ücreti hesabında muhasebeciniz son kontrolü "
         "yapmalıdır.",
         Bicim::not_},
    });
}

// Rounded hours do not add up to the rounded total: the total is taken over the minutes.
TEST(PuantajExceli, SaatToplamiDakikadan) {
    Kurucu k;
    k.vardiya("a", "Akşam", "A", 960, 480, 45);  // 435 minutes: 7.3 each
    k.nokta("n", "Nokta", {{"a", 2}});
    k.kisi("p1", "Bir");
    k.kisi("p2", "İki");
    k.ata("2026-04-01", "n", "a", "p1");
    k.ata("2026-04-01", "n", "a", "p2");
    const auto kitap = puantajSayfalari(k.is, "2026-04");
    ASSERT_TRUE(kitap.has_value());
    const Sayfa& p = (*kitap)[0];
    // April: 30 days, so the totals start at column AH; hours in AJ.
    EXPECT_EQ(hucre(p, "AJ5")->deger, Deger(7.3));
    EXPECT_EQ(hucre(p, "AJ6")->deger, Deger(7.3));
    EXPECT_EQ(hucre(p, "AJ7")->deger, Deger(14.5));
    // no holiday in April 2026 besides the 23rd
    EXPECT_EQ(std::get<std::string>(hucre(p, "A9")->deger.icerik), "Resmî tatiller: 23 Nisan Ulusal Egemenlik ve Çocuk Bayramı");
}

TEST(PuantajExceli, TatilsizAydaTatilSatiriYok) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.nokta("n", "Nokta", {{"s", 1}});
    k.kisi("p", "Bir");
    k.ata("2026-02-02", "n", "s", "p");
    const auto kitap = puantajSayfalari(k.is, "2026-02");
    ASSERT_TRUE(kitap.has_value());
    const Sayfa& p = (*kitap)[0];
    ASSERT_EQ(p.satirSayisi(), 4 + 1 + 1 + 1 + 3);
    EXPECT_EQ(p.satirlar[6].size(), 0u);
    EXPECT_EQ(hucre(p, "A8")->deger, Deger("Saatler ara dinlenmeler düşülmüş çalışma süresidir. Kutularda: İ izin, R "
                                           "rapor, Ü ücretsiz izin, D habersiz gelmedi."));
}

// Rows: 1 title, 2 empty, 3 post name, 4 header, 5..35 the days 1..31, then the next post.
TEST_F(PuantajKitabi, Noktalar) {
    const Sayfa& n = sayfalar[1];
    hucrelerUyar(n, {
        {"A1", "Merkez · Noktalar · Mart 2026", Bicim::bolum},
        {"A3", "Giriş kapısı", Bicim::hucreKalin},
        {"A4", "Gün", Bicim::baslik},
        {"B4", "Sabah 08.00-16.00 (2 kişi, hafta sonu 1)", Bicim::sabah},
        {"C4", "Akşam 16.00-00.00 (1 kişi)", Bicim::aksam},
        {"D4", "Gece 00.00-08.00 (1 kişi, hafta sonu 0)", Bicim::gece},
        {"A5", "1 Paz", Bicim::haftaSonu},
        {"B5", "1 kişi eksik", Bicim::eksik},
        {"D5", "—", Bicim::haftaSonu},  // nobody needed at the weekend
        {"A6", "2 Pzt", Bicim::hucreSol},
        {"B6", "Ali Yılmaz, Ayşe Kaya", Bicim::hucreSol},
        {"C6", "Ali Yılmaz", Bicim::hucreSol},
        {"D6", "1 kişi eksik", Bicim::eksik},
        {"B8", "?, 1 kişi eksik", Bicim::eksik},  // a person no longer on the staff
        {"B13", "Ali Yılmaz, 1 kişi eksik", Bicim::eksik},
        {"A23", "19 Per", Bicim::tatil},
        {"A25", "21 Cmt", Bicim::tatil},
        {"C25", "Veli Demir", Bicim::tatil},
        {"A35", "31 Sal", Bicim::hucreSol},
        {"A37", "Depo", Bicim::hucreKalin},
        {"B38", "Sabah 08.00-16.00 (1 kişi)", Bicim::sabah},
        {"B39", "Kapalı", Bicim::haftaSonu},  // Sunday
        {"B40", "1 kişi eksik", Bicim::eksik},
        {"B45", "Ayşe Kaya (nokta bu gün kapalı)", Bicim::eksik},
        {"B57", "1 kişi eksik", Bicim::eksik},  // the eve is a half day: open
        {"B58", "Kapalı", Bicim::haftaSonu},     // closed on the holiday itself
    });
    EXPECT_EQ(n.satirlar[3].size(), 4u);
    EXPECT_EQ(n.satirlar[37].size(), 2u);
    // "Arşiv" needs nobody and is left out.
    EXPECT_EQ(n.satirSayisi(), 1 + 2 * (1 + 1 + 1 + 31));
    // the post name wraps in the narrow first column: its row is two lines high
    EXPECT_THAT(n.satirYukseklikleri, ElementsAre(Pair(0, 22.0), Pair(2, 28.0), Pair(3, 28.0), Pair(37, 28.0)));
    EXPECT_THAT(n.sutunGenislikleri, ElementsAre(Pair(0, 10.0), Pair(1, 34.0), Pair(2, 34.0), Pair(3, 34.0)));
    EXPECT_EQ(n.donukSatir, 0);
    EXPECT_EQ(n.donukSutun, 0);
}

TEST_F(PuantajKitabi, Vardiyalar) {
    const Sayfa& v = sayfalar[2];
    ASSERT_EQ(v.satirSayisi(), 3 + 3);
    EXPECT_EQ(v.satirlar[1].size(), 0u);
    hucrelerUyar(v, {
        {"A1", "Merkez · Vardiyalar", Bicim::bolum},
        {"A3", "Kısa", Bicim::baslik},
        {"E3", "Ara dinlenme (dk)", Bicim::baslik},
        {"G3", "Gece çalışması", Bicim::baslik},
    });
    const std::vector<std::vector<Deger>> satirlar{
        {"S", "Sabah", "08.00", "16.00", 30, 7.5, "Hayır"},
        {"A", "Akşam", "16.00", "00.00", 45, 7.3, "Hayır"},
        {"G", "Gece", "00.00", "08.00", 0, 8, "Evet"},
    };
    for (std::size_t r = 0; r < satirlar.size(); ++r) {
        const auto& satir = v.satirlar[3 + r];
        ASSERT_EQ(satir.size(), satirlar[r].size());
        for (std::size_t i = 0; i < satir.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "satır " << r << " sütun " << i);
            EXPECT_EQ(satir[i]->deger, satirlar[r][i]);
            EXPECT_EQ(satir[i]->bicim, Bicim::hucre);
        }
    }
    EXPECT_THAT(v.satirYukseklikleri, ElementsAre(Pair(0, 22.0), Pair(2, 28.0)));
    EXPECT_THAT(v.sutunGenislikleri,
                ElementsAre(Pair(0, 7.0), Pair(1, 18.0), Pair(2, 11.0), Pair(3, 11.0), Pair(4, 16.0), Pair(5, 14.0),
                            Pair(6, 15.0)));
}

// Rows whose text wraps are made high enough for it; single lines keep the default.
TEST(PuantajExceli, SarilanSatirYuksekligi) {
    Kurucu k;
    k.vardiya("s", "Sabah", "S", 480, 480);
    k.nokta("n", "Ön", {{"s", 6}});
    for (const char* ad : {"Tuğba Aslan", "Ali Çelik", "Aslı Yıldız", "Büşra Kara", "Gizem Korkmaz"}) {
        k.kisi(ad, ad);
        k.ata("2026-02-02", "n", "s", ad);
    }
    k.kisi("uzun", "Abdurrahman Karamustafaoğulları Yıldırımbeyazıt");
    k.ata("2026-02-03", "n", "s", "uzun");
    const auto kitap = puantajSayfalari(k.is, "2026-02");
    ASSERT_TRUE(kitap.has_value());
    // Noktalar: 1 title, 2 empty, 3 "Ön", 4 header, 5 the 1st, 6 the 2nd (five names and
    // the missing one in bold: three lines), 7 the 3rd (one name and the missing: two)
    EXPECT_THAT((*kitap)[1].satirYukseklikleri,
                ElementsAre(Pair(0, 22.0), Pair(3, 28.0), Pair(5, 41.0), Pair(6, 28.0)));
    // Puantaj: the long name takes three lines of its 24-wide column
    EXPECT_THAT((*kitap)[0].satirYukseklikleri, ElementsAre(Pair(0, 22.0), Pair(3, 30.0), Pair(9, 41.0)));
}

// A night shift that passes midnight: its end is written within the day; exactly half in
// the night is not a night shift.
TEST(PuantajExceli, VardiyaSaatleriVeGeceSiniri) {
    Kurucu k;
    k.vardiya("u", "Uzun gece", "UG", 1200, 720, 60);  // 20.00-08.00, 10 of 12 hours at night
    k.vardiya("y", "Yarı", "Y", 1080, 240);            // 18.00-22.00, exactly half at night
    k.nokta("n", "Nokta", {{"u", 1}});
    k.kisi("p", "Bir");
    k.ata("2026-02-02", "n", "u", "p");
    const auto kitap = puantajSayfalari(k.is, "2026-02");
    ASSERT_TRUE(kitap.has_value());
    const Sayfa& v = (*kitap)[2];
    EXPECT_EQ(hucre(v, "C4")->deger, Deger("20.00"));
    EXPECT_EQ(hucre(v, "D4")->deger, Deger("08.00"));
    EXPECT_EQ(hucre(v, "F4")->deger, Deger(11));
    EXPECT_EQ(hucre(v, "G4")->deger, Deger("Evet"));
    EXPECT_EQ(hucre(v, "G5")->deger, Deger("Hayır"));
    // the shift without any need is not a column of the post
    EXPECT_EQ((*kitap)[1].satirlar[3].size(), 2u);
    EXPECT_EQ((*kitap)[0].satirlar[4][4]->bicim, Bicim::gece);  // 2 Feb, column E
}

}  // namespace
