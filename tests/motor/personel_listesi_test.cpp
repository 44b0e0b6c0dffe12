// Reading a pasted staff list.
#include <gtest/gtest.h>

#include "motor/personel_listesi.h"

namespace {

using Kisiler = std::vector<ListeKisisi>;
using Metinler = std::vector<std::string>;

// The notes the parser can add, compared below by exact text.
const std::string siraNotu = "Sıra numarası sütunu alınmadı.";
const std::string kimlikNotu = "Kimlik numaraları alınmadı (programa gerekmez).";
const std::string sicilNotu = "Numara sütunu sicil numarası olarak alındı.";
const std::string soyadNotu = "Ad ve soyad sütunları birleştirildi.";
const std::string telefonNotu = "Telefon numaraları alındı.";
// The fixed tail that follows the repeated names in the repetition note.
const std::string tekrarSonu =
    " listede birden çok kez geçiyor; ayrı kişiler sayıldı. Aynı kişiyse fazlasını listeden silin ya da sicil "
    "numaralarını ekleyin.";

}  // namespace

// baslikTuru maps a header cell to a column kind or to nothing, and baslikMi must agree, true
// exactly when a kind is found. Identity, birth date, title and e-mail headers map to atla;
// "S.N.", empty cells, dashes, a single first name, a full name and a bare number are not headers.
TEST(BaslikTuru, BaslikKelimeleri) {
    using T = SutunTuru;
    const std::pair<const char*, std::optional<T>> durumlar[] = {
        {"Sıra No", T::sira},          {"SIRA", T::sira},
        {"#", T::sira},                {"S.N.", std::nullopt},
        {"No", T::sira},               {"Sıra Numarası", T::sira},
        {"Sicil", T::sicil},           {"Sicil No:", T::sicil},
        {"Personel No", T::sicil},     {"İşçi Kodu", T::sicil},
        {"Cep Tel.", T::telefon},      {"GSM", T::telefon},
        {"Bölüm", T::nokta},           {"Görev Yeri", T::nokta},
        {"Çalıştığı Yer", T::nokta},   {"T.C. Kimlik No", T::atla},
        {"TC", T::atla},               {"Kimlik", T::atla},
        {"Doğum Tarihi", T::atla},     {"Ünvanı", T::atla},
        {"e-posta", T::atla},          {"Adı Soyadı", T::ad},
        {"AD SOYAD", T::ad},           {"ADI", T::ad},
        {"İsim", T::ad},               {"Personel", T::ad},
        {"Çalışanın Adı", T::ad},      {"SOYADI", T::soyad},
        {"Soyisim", T::soyad},         {"Ali", std::nullopt},
        {"", std::nullopt},            {" -- ", std::nullopt},
        {"Ayşe Yılmaz", std::nullopt}, {"1005", std::nullopt},
    };
    for (const auto& [hucre, tur] : durumlar) {
        EXPECT_EQ(detail::baslikTuru(hucre), tur) << hucre;
        EXPECT_EQ(detail::baslikMi(hucre), tur.has_value()) << hucre;
    }
}

// Blank and whitespace-only lines are dropped, "\r\n" endings are handled, and each name is
// trimmed with inner runs of spaces reduced to one.
TEST(PersonelListesi, SatirBasinaBirAd) {
    const auto c = personelListesiCoz("Ali Yılmaz\nAyşe  Demir\r\n\n   \n  Mehmet Kaya \n");
    EXPECT_EQ(c.kisiler, (Kisiler{{"Ali Yılmaz", ""}, {"Ayşe Demir", ""}, {"Mehmet Kaya", ""}}));
    EXPECT_EQ(c.telefonlar, (Metinler{"", "", ""}));
    EXPECT_EQ(c.noktalar, (Metinler{"", "", ""}));
    EXPECT_TRUE(c.notlar.empty());
    EXPECT_EQ(c.atlanan, 0);
}

// Text made only of blanks, line breaks or the separators ";" and "," yields no one, no notes and
// no skips.
TEST(PersonelListesi, BosMetin) {
    for (const char* metin : {"", "\n\n", " \t \r\n", ";;;\n,,"}) {
        const auto c = personelListesiCoz(metin);
        EXPECT_TRUE(c.kisiler.empty()) << metin;
        EXPECT_TRUE(c.notlar.empty()) << metin;
        EXPECT_EQ(c.atlanan, 0);
    }
}

// With a header row each column is taken by its kind: row and identity columns are dropped with a
// note, "1010." loses its dot, and first name and surname are joined. Row 2, which has no phone
// cell, gets "", and row 3's empty surname leaves "Veli" alone; the notes come in the order shown.
TEST(PersonelListesi, BaslikliTablo) {
    const auto c = personelListesiCoz(
        "Sıra No\tSicil\tAdı\tSoyadı\tT.C. Kimlik No\tTelefon\n"
        "1\t1005\tAli\tYılmaz\t12345678901\t0532 111 22 33\n"
        "2\t1010.\tAyşe Nur\tDemir\t12345678902\n"
        "3\t\tVeli\t\t\t(0533) 444-55-66\n");
    EXPECT_EQ(c.kisiler, (Kisiler{{"Ali Yılmaz", "1005"}, {"Ayşe Nur Demir", "1010"}, {"Veli", ""}}));
    EXPECT_EQ(c.telefonlar, (Metinler{"0532 111 22 33", "", "(0533) 444-55-66"}));
    EXPECT_EQ(c.notlar, (Metinler{siraNotu, kimlikNotu, sicilNotu, soyadNotu, telefonNotu}));
}

// With only a surname header, that column serves as the name column, so no surname note appears;
// ";" separates the cells.
TEST(PersonelListesi, BaslikteYalnizSoyadAdSayilir) {
    const auto c = personelListesiCoz("Soyadı;Sicil No\nYılmaz;7\nDemir;8");
    EXPECT_EQ(c.kisiler, (Kisiler{{"Yılmaz", "7"}, {"Demir", "8"}}));
    EXPECT_EQ(c.notlar, (Metinler{sicilNotu}));
}

// Without a header the kind of each column is inferred from its values; each case carries its
// description in ne for the failure message.
TEST(PersonelListesi, BasliksizSutunlarDegerlerdenAnlasilir) {
    struct Durum {
        const char* ne;
        const char* metin;
        Kisiler kisiler;
        Metinler notlar;
    };
    // Row numbers count up from 0 or 1, codes or numbers before a name become staff numbers but
    // never after it, and 11-digit identity numbers are dropped. A surname column is joined only
    // when at least half the names are single words (1 of 2 yes, 1 of 3 no). Tabs win over commas
    // and semicolons over commas, and an empty middle column stops the join.
    const Durum durumlar[] = {
        {"row numbers, names, surnames", "1\tAli\tYılmaz\n2\tAyşe\tDemir\n3\tVeli\tKaya",
         {{"Ali Yılmaz", ""}, {"Ayşe Demir", ""}, {"Veli Kaya", ""}}, {siraNotu, soyadNotu}},
        {"row numbers with dots starting at 0", "0.\tAli\n1.\tVeli", {{"Ali", ""}, {"Veli", ""}}, {siraNotu}},
        {"a single row numbered 1", "1)\tAli Yılmaz", {{"Ali Yılmaz", ""}}, {siraNotu}},
        {"staff numbers before the names", "1005\tAli Yılmaz\n1010\tAyşe Demir\n1020\tVeli Kaya",
         {{"Ali Yılmaz", "1005"}, {"Ayşe Demir", "1010"}, {"Veli Kaya", "1020"}}, {sicilNotu}},
        {"codes before the names", "A-12;Ali\nB/7;Veli", {{"Ali", "A-12"}, {"Veli", "B/7"}}, {sicilNotu}},
        {"numbers after the names are not taken", "Ali Yılmaz,1005\nAyşe Demir,1010",
         {{"Ali Yılmaz", ""}, {"Ayşe Demir", ""}}, {}},
        {"identity numbers are never taken", "12345678901\tAli\n10987654321\tVeli", {{"Ali", ""}, {"Veli", ""}},
         {kimlikNotu}},
        {"telephones in any common form", "Ali\t+90 (532) 111-22-33\nVeli\t905321112233\nCan\t5321112233",
         {{"Ali", ""}, {"Veli", ""}, {"Can", ""}}, {telefonNotu}},
        {"a landline is no mobile", "Ali\t0212 111 22 33\nVeli\t0216 111 22 33", {{"Ali", ""}, {"Veli", ""}}, {}},
        {"names of three words: no surname column", "Ali Rıza\tYılmaz\nAyşe Nur Gül\tDemir",
         {{"Ali Rıza", ""}, {"Ayşe Nur Gül", ""}}, {}},
        {"mostly two-word names: no surname column", "Ali Rıza\tYılmaz\nAyşe Nur\tDemir\nCan\tKaya",
         {{"Ali Rıza", ""}, {"Ayşe Nur", ""}, {"Can", ""}}, {}},
        {"half single words: surname column", "Ali Rıza\tYılmaz\nCan\tKaya",
         {{"Ali Rıza Yılmaz", ""}, {"Can Kaya", ""}}, {soyadNotu}},
        {"leading header-like rows are dropped", "No\tTelefon\n\nSicil\nAli\nVeli", {{"Ali", ""}, {"Veli", ""}}, {}},
        {"rows that are no names", "Ali\n12.\nAd Soyad\n05.03.2024\nVeli", {{"Ali", ""}, {"Veli", ""}}, {}},
        {"a row number before the name", "1. Ali\n2 - Veli\n3) Can", {{"Ali", ""}, {"Veli", ""}, {"Can", ""}},
         {}},
        {"tabs before commas", "Yılmaz, Ali\t1005\nDemir, Ayşe\t1010",
         {{"Yılmaz, Ali", ""}, {"Demir, Ayşe", ""}}, {}},
        {"semicolons before commas", "Ali;Yılmaz, Kaya\nVeli;Demir", {{"Ali Yılmaz, Kaya", ""}, {"Veli Demir", ""}},
         {soyadNotu}},
        {"empty middle column is passed over", "Ali\t\tYılmaz\nVeli\t\tKaya", {{"Ali", ""}, {"Veli", ""}}, {}},
    };
    for (const auto& d : durumlar) {
        const auto c = personelListesiCoz(d.metin);
        EXPECT_EQ(c.kisiler, d.kisiler) << d.ne;
        EXPECT_EQ(c.notlar, d.notlar) << d.ne;
        // Whatever the input, the phone and post lists stay as long as the people list.
        EXPECT_EQ(c.telefonlar.size(), c.kisiler.size()) << d.ne;
        EXPECT_EQ(c.noktalar.size(), c.kisiler.size()) << d.ne;
    }
}

TEST(PersonelListesi, VarOlanlarAtlanir) {
    const char* liste = "1005\tAli Yılmaz\n1010\tAyşe Demir\n\tVeli Kaya";
    const auto ilk = personelListesiCoz(liste);
    ASSERT_EQ(ilk.kisiler.size(), 3u);
    // Passing the first parse as the existing people makes all three rows count as already
    // registered.
    const auto ikinci = personelListesiCoz(liste, ilk.kisiler);
    EXPECT_TRUE(ikinci.kisiler.empty());
    EXPECT_EQ(ikinci.atlanan, 3);

    // By name (compared as names are) for existing people without a staff number, also
    // when the row has one; by staff number otherwise.
    const Kisiler mevcut{{"AYŞE  DEMİR", ""}, {"Başka Ad", " 1005 "}, {"Can", "77"}};
    // Ali's 1005 matches "Başka Ad"'s trimmed " 1005 ", "ayşe demir" matches the numberless "AYŞE
    // DEMİR" by name despite its 1010, and the numberless "can" matches Can by name. "1020 Can"
    // differs from Can's 77, so it is added together with Nur, and 3 rows are skipped.
    const auto c = personelListesiCoz("1005\tAli Yılmaz\n1010\tayşe demir\n1020\tCan\n\tcan\n1030\tNur", mevcut);
    EXPECT_EQ(c.kisiler, (Kisiler{{"Can", "1020"}, {"Nur", "1030"}}));
    EXPECT_EQ(c.atlanan, 3);
}

TEST(PersonelListesi, TekrarlarVeAyniSicil) {
    // Ali/ali and Veli/Veli repeat, yet all five rows are kept; the note names the first repeated
    // name and counts the rest.
    const auto c = personelListesiCoz("Ali\nVeli\nali\nVeli\nCan");
    EXPECT_EQ(c.kisiler.size(), 5u);
    EXPECT_EQ(c.notlar, (Metinler{"Ali ve 1 ad daha" + tekrarSonu}));

    const auto tek = personelListesiCoz("Ali Yılmaz\nAli Yılmaz");
    EXPECT_EQ(tek.notlar, (Metinler{"Ali Yılmaz" + tekrarSonu}));

    // The same staff number twice gives one person, without counting it as existing; a
    // repeated name with distinct numbers is no repetition.
    const auto s = personelListesiCoz("1005;Ali\n1005;Ali\n1010;Veli\n1011;Veli");
    // The second 1005 row is merged into the first and is not counted as skipped; using numbers
    // before names still gives the staff-number note.
    EXPECT_EQ(s.kisiler, (Kisiler{{"Ali", "1005"}, {"Veli", "1010"}, {"Veli", "1011"}}));
    EXPECT_EQ(s.atlanan, 0);
    EXPECT_EQ(s.notlar, (Metinler{sicilNotu}));
}

TEST(PersonelListesi, NoktaSutunu) {
    const Metinler noktalar{"Ana Kapı", "Depo"};
    // With known posts, cells are matched regardless of case but kept as written, and an empty
    // cell gives "".
    const auto c = personelListesiCoz("Ali\tANA KAPI\nVeli\tdepo\nCan\t", {}, noktalar);
    EXPECT_EQ(c.noktalar, (Metinler{"ANA KAPI", "depo", ""}));
    EXPECT_EQ(c.notlar, (Metinler{"Nokta sütunu alındı: her kişi yalnızca kendi noktasında çalışabilir olarak eklenir."}));

    // Without known posts a column of post names is not read as posts.
    EXPECT_EQ(personelListesiCoz("Ali\tAna Kapı\nVeli\tDepo").noktalar, (Metinler{"", ""}));

    // Under a header the post column is taken even when its names are unknown. Of the six unknown
    // cells "bahçe" and "Bahçe" count as one, keeping the first spelling, and the note names three
    // and counts the other 2.
    const auto b = personelListesiCoz(
        "Adı Soyadı\tBölüm\nA\tDepo\nB\tMutfak\nC\tbahçe\nD\tBahçe\nE\tOfis\nF\tGaraj\nG\tÇamaşırhane", {}, noktalar);
    EXPECT_EQ(b.kisiler.size(), 7u);
    EXPECT_EQ(b.notlar, (Metinler{"Nokta sütunu alındı. Mutfak, bahçe, Ofis ve 2 ad daha işletmede nokta olarak "
                                  "yok; o kişiler her noktada çalışabilir olarak eklenir (Noktalar bölümünde "
                                  "ekleyebilirsiniz)."}));
    // A single unknown post is named alone, with no count.
    const auto u = personelListesiCoz("Ad\tNokta\nA\tMutfak", {}, noktalar);
    EXPECT_EQ(u.notlar, (Metinler{"Nokta sütunu alındı. Mutfak işletmede nokta olarak yok; o kişiler her noktada "
                                  "çalışabilir olarak eklenir (Noktalar bölümünde ekleyebilirsiniz)."}));
}
