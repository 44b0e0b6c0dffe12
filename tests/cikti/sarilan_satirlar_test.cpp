// Row heights for wrapped text. The cases at the borders were seen in LibreOffice with the
// style sheet's font (or its metric twin): what wrapped there must be estimated as wrapping.
#include "cikti/sarilan_satirlar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

TEST(SatirSayisiTahmini, KelimeKelimeSarar) {
    struct Durum {
        std::string_view metin;
        double genislik;
        bool kalin;
        int satir;
    };
    const std::vector<Durum> durumlar{
        {"", 34, false, 1},
        {"Ali Yılmaz, Ayşe Kaya", 34, false, 1},
        // seen: the first fits a 34-wide column, the second wraps although it is shorter
        {"Tuğba Aslan, Ali Çelik, Aslı Yıldız, Büşra", 34, false, 1},
        {"Özlem Güneş, Volkan Demir, Melek Öztürk", 34, false, 2},
        {"Tuğba Aslan, Ali Çelik, Aslı Yıldız, Büşra Kara, Gizem Korkmaz, 1 kişi eksik", 34, true, 3},
        // seen in the 10-wide first column in bold: a post name of one word fits, of two wraps
        {"Paketleme", 10, true, 1},
        {"Depo", 10, true, 1},
        {"Giriş kapısı", 10, true, 2},
        {"Üretim hattı", 10, true, 2},
        {"Paketlemebölümüikincikat", 10, true, 3},  // one long word is broken
        {"WWWWWWWWWWWWWWWWWWW", 34, false, 2},  // wide letters: 19 of them pass 34 units
        {"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", 34, false, 1},
        {"1\nPzt", 4.6, true, 2},
        {"a\n\nb", 34, false, 3},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(satirSayisiTahmini(d.metin, d.genislik, d.kalin), d.satir);
    }
}

TEST(SarilanSatirlar, YukseklikEnUzunHucreden) {
    Sayfa s("Deneme");
    s.satir({"Başlık başlık başlık başlık başlık başlık başlık başlık"}, {.bicim = Bicim::bolum});
    s.satir({"Ali", "Özlem Güneş, Volkan Demir, Melek Öztürk"});
    s.satir({"Ali", "Ali"});
    s.satir({"Giriş kapısı", "Tuğba Aslan, Ali Çelik, Aslı Yıldız, Büşra Kara, Gizem Korkmaz, 1 kişi eksik"},
            {.bicim = Bicim::eksik});
    s.satir({"Uzun uzun uzun uzun uzun uzun uzun uzun uzun uzun"}, {.bicim = Bicim::baslik, .yukseklik = 30});
    s.satir({"Not not not not not not not not not not not not not not not"}, {.bicim = Bicim::not_});
    s.satir({12345678901234, "kısa"});
    s.bosSatir();
    s.satir({"Özlem Güneş, Volkan Demir"});  // a word a line in a column of the default width
    s.sutunGenislikleri = {{0, 10}, {1, 34}};
    sarilanSatirlariBoyutla(s);
    // the title and the note overflow to the right instead of wrapping; a number never
    // wraps; a row with its own height keeps it
    EXPECT_THAT(s.satirYukseklikleri, ElementsAre(Pair(1, 28.0), Pair(3, 41.0), Pair(4, 30.0), Pair(8, 54.0)));
}

}  // namespace
