// Timesheet workbooks of the three samples (distributed for March 2026) and of a small
// hand-made workplace, opened by readers that no one here wrote: Python's zipfile, openpyxl
// and LibreOffice. What they read must be what the sheets hold.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cikti/puantaj_exceli.h"
#include "dis_okuyucu.h"
#include "motor/dagitim.h"
#include "motor/ornekler.h"
#include "tests/motor/denetim_kurucu.h"

using ::testing::HasSubstr;
using json = nlohmann::json;

namespace {

// The month every workbook here is distributed and written for; the CSV checks further down expect
// "Mart 2026" in titles because of it.
constexpr std::string_view ay = "2026-03";

// One workbook under test: the workplace, the sheets built from it in memory, and the base name
// its files get in the temporary folder.
struct Kitap {
    std::string dosyaAdi;  // a plain name for the temporary folder
    Isletme isletme;
    // The sheets as puantajSayfalari gave them; the reader tests compare what outside tools read
    // against these.
    std::vector<Sayfa> sayfalar;
};

// The sample opened on 1 March 2026 and its month distributed (one try is enough here).
Isletme dagitilmis(Isletme is) {
    DagitimSecenekleri secenek;
    secenek.deneme = 1;
    DagitimAyari ayar;
    ayar.isParcacigi = 1;
    auto sonuc = ayiDagit(is, ay, secenek, ayar);
    // insert_or_assign replaces any schedule the sample already holds for the month, so the sheets
    // are built from this fresh distribution.
    is.cizelgeler.insert_or_assign(std::string(ay), std::move(sonuc.cizelge));
    return is;
}

// A few people with codes of every kind, a leaver, a post closed on a day someone works
// there, a holiday on a Saturday, and a name that needs escaping.
Isletme elYapimi() {
    Kurucu k;
    // The ampersand and angle brackets must be escaped when written, yet the CSV check expects the
    // name back exactly as given here.
    k.is.ad = "Merkez & <Şube>";
    k.vardiya("s", "Sabah", "S", 480, 480, 30);
    k.vardiya("a", "Akşam", "A", 960, 480, 45);
    k.vardiya("g", "Gece", "G", 0, 480);
    k.nokta("kapi", "Giriş kapısı", {{"s", 2}, {"a", 1}, {"g", 1}});
    k.nokta("depo", "Depo", {{"s", 1}}, GunKumesi::listeden({0, 1, 2, 3, 4})).tatil = TatilDurumu::kapali;
    // The quotes come back doubled in LibreOffice's CSV, checked at the end; names with a quote
    // are left out of the plain name check.
    k.kisi("ali", "Ali \"Usta\" Yılmaz").sicil = "S-01";
    auto& ayse = k.kisi("ayse", "Ayşe Kaya");
    // Ayşe gets no sicil, so her staff-number cell stays empty in the CSV row checked below.
    ayse.ayrildi = true;
    ayse.ayrilis = "2026-03-12";
    k.kisi("veli", "Veli Demir").sicil = "S-03";
    k.ata("2026-03-02", "kapi", "s", "ali");
    k.ata("2026-03-02", "kapi", "a", "ali");
    k.ata("2026-03-03", "kapi", "g", "ali");
    k.ata("2026-03-07", "depo", "s", "ayse");
    k.ata("2026-03-21", "kapi", "a", "veli");
    // One day each of rapor, gelmedi, ucretsiz and yillik on 10-13 March puts the codes R, D, Ü, İ
    // side by side, which the LibreOffice test looks for as one run.
    k.izin("veli", "2026-03-10", "2026-03-10", IzinTuru::rapor);
    k.izin("veli", "2026-03-11", "2026-03-11", IzinTuru::gelmedi);
    k.izin("veli", "2026-03-12", "2026-03-12", IzinTuru::ucretsiz);
    k.izin("veli", "2026-03-13", "2026-03-13", IzinTuru::yillik);
    return k.is;
}

const std::vector<Kitap>& kitaplar() {
    // Built once for the whole test program; every test walks the same vector, so index i of each
    // tool's JSON output lines up with kitaplar()[i].
    static const std::vector<Kitap> hepsi = [] {
        const TarihSaat an = tarihSaatYap(Tarih{2026, 3, 1}, 9);
        std::vector<Kitap> l;
        // The pair is copied out of the initializer list by auto, so is is a non-const copy that
        // can be moved into the Kitap.
        for (auto [ad, is] : {std::pair{"guvenlik", dagitilmis(ornekIsletme(an))},
                              std::pair{"fabrika", dagitilmis(ornekFabrika(an))},
                              std::pair{"huzurevi", dagitilmis(ornekHuzurevi(an))},
                              std::pair{"merkez", elYapimi()}}) {
            auto sayfalar = puantajSayfalari(is, ay);
            // A throw instead of ASSERT, since ASSERT cannot be used in a lambda that returns a
            // value; a failure shows up as an exception in the first test that calls kitaplar().
            if (!sayfalar) throw std::runtime_error(std::string(ad) + ": puantaj kitabı çıkmadı");
            l.push_back({ad, std::move(is), std::move(*sayfalar)});
        }
        return l;
    }();
    return hepsi;
}

class PuantajOkuyucu : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Kitap& k : kitaplar()) {
            // The files are written from puantajExceli's bytes, not from the cached sheets, so
            // readers see what a user would get.
            const auto bayt = puantajExceli(k.isletme, ay);
            ASSERT_TRUE(bayt.has_value()) << k.dosyaAdi;
            dosyaYaz(yol(k), *bayt);
        }
    }
    fs::path yol(const Kitap& k) const { return klasor / (k.dosyaAdi + ".xlsx"); }

    // Returns code -2 when no Python with the module is found, which the tests turn into a skip;
    // the script gets the quoted paths as arguments, so sys.argv[1:] follows the order of
    // dosyalar.
    KomutSonucu python(const std::string& modul, const std::string& betik, const std::vector<fs::path>& dosyalar) {
        const auto p = pythonBul(modul);
        if (!p) return {-2, modul + " yok"};
        dosyaYaz(klasor / "betik.py", betik);
        std::string komut = *p + " " + tirnak((klasor / "betik.py").string());
        for (const auto& d : dosyalar) komut += " " + tirnak(d.string());
        return calistir(komut, klasor / "python.txt");
    }

    // Holds the workbooks, the scripts, the tools' output files and LibreOffice's profile for one
    // test.
    GeciciKlasor klasor;
};

TEST_F(PuantajOkuyucu, ZipfileTemizVeSirali) {
    std::vector<fs::path> dosyalar;
    for (const Kitap& k : kitaplar()) dosyalar.push_back(yol(k));
    const auto sonuc = python("zipfile", R"(import json, sys, zipfile
out = []
for yol in sys.argv[1:]:
    with zipfile.ZipFile(yol) as z:
        out.append({"bozuk": z.testzip(), "adlar": z.namelist()})
print(json.dumps(out))
)",
                             dosyalar);
    if (sonuc.kod == -2) GTEST_SKIP() << sonuc.cikti;
    ASSERT_EQ(sonuc.kod, 0) << sonuc.cikti;
    const json j = json::parse(sonuc.cikti);
    ASSERT_EQ(j.size(), kitaplar().size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        SCOPED_TRACE(kitaplar()[i].dosyaAdi);
        // testzip returns None when every member reads back with a matching CRC, so null means no
        // broken entry.
        EXPECT_TRUE(j[i]["bozuk"].is_null()) << j[i]["bozuk"];
        // The exact names and their order in the archive are part of the check.
        EXPECT_EQ(j[i]["adlar"], json({"[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "xl/workbook.xml",
                                       "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/worksheets/sheet1.xml",
                                       "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml"}));
    }
}

// Every cell as openpyxl reads it: value, fill colour, bold, font colour.
constexpr const char* openpyxlDokumu = R"(import json, sys, openpyxl
out = []
for yol in sys.argv[1:]:
    wb = openpyxl.load_workbook(yol)
    out.append({"adlar": wb.sheetnames, "sayfalar": [{
        "donuk": ws.freeze_panes,
        "yon": ws.page_setup.orientation,
        "genislikler": {h: b.width for h, b in ws.column_dimensions.items() if b.customWidth},
        "yukseklikler": {str(i): b.ht for i, b in ws.row_dimensions.items() if b.customHeight},
        "hucreler": {c.coordinate: [c.value, c.fill.fgColor.rgb if c.fill.fill_type else None, bool(c.font.b),
                                    c.font.color.rgb if c.font.color is not None else None]
                     for c in ws._cells.values()},
    } for ws in wb.worksheets]})
print(json.dumps(out, ensure_ascii=False))
)";

// How each format of the style sheet looks to a reader: fill, bold, font colour.
json gorunus(Bicim b) {
    // Each look is [fill colour, bold, font colour], the same order the openpyxl dump lists them
    // after the value; null stands where the reader reports no fill or no colour.
    switch (b) {
        case Bicim::baslik: return {"FFE4ECEC", true, nullptr};
        case Bicim::hucre: return {nullptr, false, nullptr};
        case Bicim::bolum: return {nullptr, true, "FF0A3B3F"};
        case Bicim::hucreSol: return {nullptr, false, nullptr};
        case Bicim::hucreKalin: return {nullptr, true, nullptr};
        case Bicim::sabah: return {"FFFFF0C7", true, nullptr};
        case Bicim::aksam: return {"FFFFE1CC", true, nullptr};
        case Bicim::gece: return {"FFDDE2F6", true, nullptr};
        case Bicim::izin: return {"FFE7EDED", true, nullptr};
        case Bicim::haftaSonu: return {"FFF1F4F4", false, nullptr};
        case Bicim::tatil: return {"FFFCE7D8", false, nullptr};
        case Bicim::not_: return {nullptr, false, "FF5B6B6D"};
        case Bicim::baslikHaftaSonu: return {"FFF1F4F4", true, nullptr};
        case Bicim::baslikTatil: return {"FFFCE7D8", true, nullptr};
        case Bicim::eksik: return {nullptr, true, "FFB3261E"};
        // varsayilan falls through to the plain look below: no fill, not bold, no colour.
        case Bicim::varsayilan: break;
    }
    return {nullptr, false, nullptr};
}

// Each alternative of Deger is mapped to the JSON type of the same kind, so text, whole numbers
// and fractions are compared with what openpyxl reports.
json beklenenDeger(const Deger& d) {
    if (const auto* m = std::get_if<std::string>(&d.icerik)) return *m;
    if (const auto* t = std::get_if<std::int64_t>(&d.icerik)) return *t;
    return std::get<double>(d.icerik);
}

TEST_F(PuantajOkuyucu, OpenpyxlHerHucreyiOkur) {
    std::vector<fs::path> dosyalar;
    for (const Kitap& k : kitaplar()) dosyalar.push_back(yol(k));
    const auto sonuc = python("openpyxl", openpyxlDokumu, dosyalar);
    if (sonuc.kod == -2) GTEST_SKIP() << sonuc.cikti;
    ASSERT_EQ(sonuc.kod, 0) << sonuc.cikti;
    const json j = json::parse(sonuc.cikti);
    ASSERT_EQ(j.size(), kitaplar().size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Kitap& kitap = kitaplar()[i];
        SCOPED_TRACE(kitap.dosyaAdi);
        EXPECT_EQ(j[i]["adlar"], json({"Puantaj", "Noktalar", "Vardiyalar"}));
        const json& okunan = j[i]["sayfalar"];
        ASSERT_EQ(okunan.size(), 3u);
        // freeze_panes names the first cell outside the frozen part: four frozen rows and three
        // frozen columns give D5; the second sheet freezes nothing and reads as null.
        EXPECT_EQ(okunan[0]["donuk"], "D5");
        EXPECT_TRUE(okunan[1]["donuk"].is_null());
        EXPECT_EQ(okunan[0]["yon"], "landscape");
        EXPECT_EQ(okunan[1]["yon"], "portrait");
        EXPECT_EQ(okunan[0]["genislikler"]["C"], 24.0);
        EXPECT_EQ(okunan[0]["genislikler"]["AH"], 4.6);
        EXPECT_EQ(okunan[0]["genislikler"]["AU"], 11.0);
        EXPECT_EQ(okunan[1]["genislikler"]["A"], 10.0);
        EXPECT_EQ(okunan[2]["genislikler"]["E"], 16.0);
        // openpyxl counts rows from 1, so "4" is the header row, index 3 in the sheet, whose
        // height is 30.
        EXPECT_EQ(okunan[0]["yukseklikler"]["4"], 30.0);

        for (std::size_t s = 0; s < 3; ++s) {
            const Sayfa& sayfa = kitap.sayfalar[s];
            const json& hucreler = okunan[s]["hucreler"];
            std::size_t sayi = 0;
            for (std::size_t r = 0; r < sayfa.satirlar.size(); ++r) {
                const auto& satir = sayfa.satirlar[r];
                for (std::size_t c = 0; c < satir.size(); ++c) {
                    if (!satir[c]) continue;
                    ++sayi;
                    // sutunAdi takes a zero-based column and the row is turned 1-based to form an
                    // A1 reference such as "AK8".
                    const std::string ref = sutunAdi(static_cast<int>(c)) + std::to_string(r + 1);
                    SCOPED_TRACE(sayfa.ad + "!" + ref);
                    ASSERT_TRUE(hucreler.contains(ref));
                    const json& h = hucreler[ref];
                    EXPECT_EQ(h[0], beklenenDeger(satir[c]->deger));
                    const json g = gorunus(satir[c]->bicim);
                    EXPECT_EQ(h[1], g[0]);
                    EXPECT_EQ(h[2], g[1]);
                    EXPECT_EQ(h[3], g[2]);
                }
            }
            // Every cell of the sheet was found above; equal counts also mean the reader found no
            // cell the sheet does not hold.
            EXPECT_EQ(hucreler.size(), sayi) << sayfa.ad;
        }
    }
}

// LibreOffice opens every workbook and gives each sheet back as CSV.
TEST_F(PuantajOkuyucu, LibreOfficeCsvOlarakAcar) {
    if (!komutVar("libreoffice")) GTEST_SKIP() << "libreoffice yok";
    std::string dosyalar;
    for (const Kitap& k : kitaplar()) dosyalar += " " + tirnak(yol(k).string());
    // UTF-8, comma, double quote, every sheet into a file of its own; one start for all files
    const auto sonuc = calistir(
        "timeout 300 libreoffice -env:UserInstallation=file://" + (klasor / "profil").string() +
            " --headless --norestore --convert-to " +
            tirnak("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1") + " --outdir " +
            tirnak(klasor.yol().string()) + dosyalar,
        klasor / "libreoffice.txt");
    ASSERT_EQ(sonuc.kod, 0) << sonuc.cikti;
    for (const Kitap& k : kitaplar()) {
        SCOPED_TRACE(k.dosyaAdi);
        // LibreOffice names each sheet's CSV as workbook name, a dash and the sheet name.
        const fs::path puantaj = klasor / (k.dosyaAdi + "-Puantaj.csv");
        ASSERT_TRUE(fs::exists(puantaj)) << sonuc.cikti;
        const std::string csv = dosyaOku(puantaj);
        EXPECT_THAT(csv, ::testing::StartsWith(k.isletme.ad + " · Puantaj · Mart 2026,"));
        EXPECT_THAT(csv, HasSubstr("Sıra,Sicil,Ad Soyad,\"1\nPaz\",\"2\nPzt\","));
        // The totals row has no number or staff number, so it starts with two empty fields before
        // "Toplam".
        EXPECT_THAT(csv, HasSubstr("\n,,Toplam,,,,"));
        for (const Personel& p : k.isletme.personel) {
            // Leavers are skipped because their name cell carries the last-day note, and quoted
            // names are escaped in CSV, so neither shows as a plain ",name".
            if (!p.ayrildi && p.ad.find('"') == std::string::npos) {
                EXPECT_THAT(csv, HasSubstr("," + p.ad)) << p.ad;
            }
        }
        EXPECT_THAT(dosyaOku(klasor / (k.dosyaAdi + "-Noktalar.csv")),
                    ::testing::StartsWith(k.isletme.ad + " · Noktalar · Mart 2026,"));
        EXPECT_THAT(dosyaOku(klasor / (k.dosyaAdi + "-Vardiyalar.csv")),
                    HasSubstr("Kısa,Vardiya,Başlangıç,Bitiş,Ara dinlenme (dk),Çalışma (saat),Gece çalışması\n"));
    }

    // The hand-made workplace line by line: codes, an escaped name, the leaver's note,
    // hours as numbers, the totals.
    const std::string merkez = dosyaOku(klasor / "merkez-Puantaj.csv");
    // Ali's row: empty on Sunday the 1st, S+A on the 2nd, G on the 3rd, then empty days.
    EXPECT_THAT(merkez, HasSubstr("\n1,S-01,\"Ali \"\"Usta\"\" Yılmaz\",,S+A,G,,,,,"));
    EXPECT_THAT(merkez, HasSubstr("\n2,,Ayşe Kaya (son gün 12 Mart),"));
    EXPECT_THAT(merkez, HasSubstr(",R,D,Ü,İ,"));
    // Ali's totals: 2 worked days, 3 shifts, 450+435+480 = 1365 minutes = 22.8 hours, one night
    // shift of 8 hours; the whole workplace's totals follow on the Toplam line after 32 commas.
    EXPECT_THAT(merkez, HasSubstr(",,2,3,22.8,1,8,0,0,0,0,0,0,0,0\n"));
    // no cells under the 31 days
    EXPECT_THAT(merkez, HasSubstr("\n,,Toplam" + std::string(32, ',') + "4,5,37.5,1,8,2,1,7.3,1,1,1,1,0\n"));
    const std::string noktalar = dosyaOku(klasor / "merkez-Noktalar.csv");
    // Saturday 7 March, when the post is closed, still lists Ayşe with the note in place of a
    // shortage.
    EXPECT_THAT(noktalar, HasSubstr("\n7 Cmt,Ayşe Kaya (nokta bu gün kapalı),"));
    // On 2 March the morning needs two but has Ali only, so the cell carries a comma and is
    // quoted; the evening is filled, and nobody works the night.
    EXPECT_THAT(noktalar, HasSubstr("\n2 Pzt,\"Ali \"\"Usta\"\" Yılmaz, 1 kişi eksik\",\"Ali \"\"Usta\"\" Yılmaz\",1 kişi eksik\n"));
}

}  // namespace
