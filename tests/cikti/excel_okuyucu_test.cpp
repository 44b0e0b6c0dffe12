// The written workbook opened by readers that no one here wrote: openpyxl reads the
// cells and styles back, LibreOffice converts it to CSV and to PDF.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>

#include "cikti/excel.h"
#include "dis_okuyucu.h"

using ::testing::HasSubstr;
using json = nlohmann::json;

namespace {

// Zero-based column of the first day, after Sıra, Sicil and Ad Soyad. The seven days therefore
// take columns 3 to 9 (D to J), and the three totals take columns 10 to 12 (K to M), which is why
// widths are set at 10, 11 and 12 below.
constexpr int ilkGunSutunu = 3;
constexpr int gunSayisi = 7;

// A small timesheet-like workbook: title, legend, a two-line header with weekend and
// holiday columns, codes in shift colours, integers and reals, a totals row that starts
// with gaps, frozen panes and widths; a portrait per-post sheet; and a sheet holding one
// cell in every format, whose requested name clashes with the second one.
std::vector<Sayfa> ornekKitap() {
    // Row 1 with height 22, which the openpyxl test finds as the custom height of "1".
    Sayfa p("Puantaj");
    p.satir({"Merkez · Puantaj · Mart 2026"}, {.bicim = Bicim::bolum, .yukseklik = 22});
    p.satir({"S: Sabah 08.00-16.00 · A: Akşam 16.00-00.00 · G: Gece 00.00-08.00 · İ: izin · R: rapor · "
             "D: habersiz gelmedi · boş: hafta tatili"},
            {.bicim = Bicim::not_});
    // Row 3 is left empty, so the header lands on row 4 with height 30. The people go on rows 5
    // and 6, and the totals on row 7.
    p.bosSatir();
    const char* gunler[gunSayisi] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    std::vector<std::optional<Deger>> baslik{"Sıra", "Sicil", "Ad Soyad"};
    // Starts with three empty entries, so the first three header cells fall back to the row format
    // Bicim::baslik. Only the day cells get their own format.
    std::vector<std::optional<Bicim>> baslikBicimleri(ilkGunSutunu);
    for (int g = 0; g < gunSayisi; ++g) {
        baslik.emplace_back(std::to_string(g + 1) + "\n" + gunler[g]);
        // Index 2 (Çar, cell F4) is the holiday header, and indexes 5 and 6 (Cmt and Paz, cells I4
        // and J4) are weekend headers. The reader test checks F4 and I4 for these fills.
        baslikBicimleri.emplace_back(g == 2 ? Bicim::baslikTatil : g >= 5 ? Bicim::baslikHaftaSonu : Bicim::baslik);
    }
    for (const char* t : {"Çalışılan gün", "Toplam saat", "45 saati aşan (saat)"}) baslik.emplace_back(t);
    p.satir(baslik, {.bicim = Bicim::baslik, .bicimler = baslikBicimleri, .yukseklik = 30});
    // The integers 1 and 5 must come back as integers and 37.5 as a real. The empty strings are
    // values, not gaps.
    p.satir({1, "S-01", "Ayşe Yılmaz", "S", "A", "G", "İ", "", "", "S+A", 5, 37.5, 0},
            {.bicimler = {std::nullopt, std::nullopt, Bicim::hucreSol, Bicim::sabah, Bicim::aksam, Bicim::tatil,
                          Bicim::izin, Bicim::hucre, Bicim::haftaSonu, Bicim::sabah}});
    // The name holds XML's special characters and both kinds of quote. It checks escaping in the
    // written XML and the doubled quotes in LibreOffice's CSV.
    p.satir({2, "S-02", "Ali <Demir> & 'Oğul' \"Usta\"", "R", "D", "", "A", "G", "", "", 2, 16, 1.5},
            {.bicimler = {std::nullopt, std::nullopt, Bicim::hucreSol, Bicim::izin, Bicim::izin, Bicim::tatil,
                          Bicim::aksam, Bicim::gece, Bicim::haftaSonu, Bicim::haftaSonu}});
    // Two gaps, then the label. The resize pads with gaps up to the first totals column (index
    // 10), so the day columns D to J hold no cells. The totals are then appended at columns 10 to
    // 12.
    std::vector<std::optional<Deger>> toplam{std::nullopt, std::nullopt, "Toplam"};
    toplam.resize(ilkGunSutunu + gunSayisi);
    for (Deger d : {Deger(7), Deger(53.5), Deger(1.5)}) toplam.emplace_back(d);
    p.satir(toplam, {.bicim = Bicim::baslik, .bicimler = {std::nullopt, std::nullopt, Bicim::hucreKalin}});
    p.bosSatir();
    p.satir({"Resmî tatiller: 3 Mart Deneme Bayramı (yarım gün)"}, {.bicim = Bicim::not_});
    // Freezes the four rows above the people and the three identity columns. The first unfrozen
    // cell is therefore D5, the value openpyxl reports.
    p.donukSatir = 4;
    p.donukSutun = 3;
    p.sutunGenislikleri = {{0, 5}, {1, 8}, {2, 24}};
    for (int g = 0; g < gunSayisi; ++g) p.sutunGenislikleri[ilkGunSutunu + g] = 4.6;
    p.sutunGenislikleri[10] = 9;
    p.sutunGenislikleri[11] = 9;
    p.sutunGenislikleri[12] = 11;

    // The false here gives a portrait sheet. A sheet built with only a name is landscape, as
    // SayfaXml.DonukBolmeler and the PDF page sizes show.
    Sayfa n("Noktalar", false);
    n.satir({"Merkez · Noktalar · Mart 2026"}, {.bicim = Bicim::bolum, .yukseklik = 22});
    n.bosSatir();
    n.satir({"Giriş kapısı"}, {.bicim = Bicim::hucreKalin});
    n.satir({"Gün", "Sabah 08.00-16.00 (2 kişi)", "Gece 00.00-08.00 (1 kişi, hafta sonu 2)"},
            {.bicim = Bicim::baslik, .bicimler = {std::nullopt, Bicim::sabah, Bicim::gece}, .yukseklik = 28});
    n.satir({"1 Pzt", "Ayşe Yılmaz, 1 kişi eksik", "—"},
            {.bicimler = {Bicim::hucreSol, Bicim::eksik, Bicim::haftaSonu}});
    n.satir({"6 Cmt", "Ayşe Yılmaz, Ali Demir", "Kapalı"},
            {.bicimler = {Bicim::haftaSonu, Bicim::haftaSonu, Bicim::haftaSonu}});
    n.sutunGenislikleri = {{0, 10}, {1, 34}, {2, 34}};

    // The spaces are trimmed, and the name then clashes with "Noktalar" regardless of case, so it
    // is written as "noktalar (2)".
    Sayfa b("  noktalar ", false);
    // Starts at 1, so format i sits in row i, cell A{i}, which is what the loop over Beklenen
    // reads. Format 0 is the default, which is written without a style.
    for (int i = 1; i < bicimSayisi; ++i) b.satir({"Biçim " + std::to_string(i)}, {.bicim = static_cast<Bicim>(i)});
    b.sutunGenislikleri = {{0, 20}};
    return {p, n, b};
}

// SetUp writes the workbook before each test. klasor is declared before dosya, and dosya's
// initializer reads klasor, so this order of declaration is required.
class ExcelOkuyucu : public ::testing::Test {
protected:
    void SetUp() override { dosyaYaz(dosya, xlsxYaz(ornekKitap())); }
    GeciciKlasor klasor;
    fs::path dosya = klasor / "kitap.xlsx";
};

// Prints the workbook as one JSON object: sheet names, and for each sheet its page set-up, custom
// widths and heights, and every stored cell with its value, type, font, fill, borders, alignment
// and number format. Cells come from ws._cells, so only cells actually written appear, which lets
// the test check that gaps are absent. ensure_ascii=False keeps the Turkish letters as they are
// for the comparisons.
constexpr const char* openpyxlDokumu = R"(import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
def hucre(c):
    f, d, k, h = c.font, c.fill, c.border, c.alignment
    return {"d": c.value, "t": c.data_type, "kalin": bool(f.b), "boyut": f.sz,
            "renk": f.color.rgb if f.color is not None else None,
            "dolgu": d.fill_type, "dolguRengi": d.fgColor.rgb if d.fill_type else None,
            "kenar": [k.left.style, k.right.style, k.top.style, k.bottom.style],
            "kenarRengi": k.left.color.rgb if k.left.color is not None else None,
            "yatay": h.horizontal, "dikey": h.vertical, "sar": bool(h.wrap_text),
            "sayiBicimi": c.number_format}
print(json.dumps({"adlar": wb.sheetnames, "sayfalar": [{
    "donuk": ws.freeze_panes,
    "yon": ws.page_setup.orientation, "kagit": ws.page_setup.paperSize,
    "enine": ws.page_setup.fitToWidth, "boyuna": ws.page_setup.fitToHeight,
    "sigdir": ws.sheet_properties.pageSetUpPr.fitToPage,
    "genislikler": {h: b.width for h, b in ws.column_dimensions.items() if b.customWidth},
    "yukseklikler": {str(i): b.ht for i, b in ws.row_dimensions.items() if b.customHeight},
    "hucreler": {c.coordinate: hucre(c) for c in ws._cells.values()},
} for ws in wb.worksheets]}, ensure_ascii=False))
)";

TEST_F(ExcelOkuyucu, OpenpyxlDegerleriBicimleriVeDonukBolmeleriOkur) {
    const auto python = pythonBul("openpyxl");
    if (!python) GTEST_SKIP() << "openpyxl yok (python3-openpyxl)";
    dosyaYaz(klasor / "dok.py", openpyxlDokumu);
    const auto sonuc = calistir(*python + " " + tirnak((klasor / "dok.py").string()) + " " + tirnak(dosya.string()),
                                klasor / "cikti.txt");
    ASSERT_EQ(sonuc.kod, 0) << sonuc.cikti;
    const json j = json::parse(sonuc.cikti);
    // The third sheet's requested name comes back repaired and numbered.
    EXPECT_EQ(j["adlar"], json({"Puantaj", "Noktalar", "noktalar (2)"}));

    const json& p = j["sayfalar"][0];
    EXPECT_EQ(p["donuk"], "D5");
    EXPECT_EQ(p["yon"], "landscape");
    // A landscape sheet's set-up as read back: paper size 9, one page wide, any number of pages
    // tall (fitToHeight 0), and fit-to-page on.
    EXPECT_EQ(p["kagit"], 9);
    EXPECT_EQ(p["enine"], 1);
    EXPECT_EQ(p["boyuna"], 0);
    EXPECT_EQ(p["sigdir"], true);
    // Widths given by zero-based index come back by letter: 0 is A, 2 is C, 3 is D and 12 is M.
    EXPECT_EQ(p["genislikler"]["A"], 5.0);
    EXPECT_EQ(p["genislikler"]["C"], 24.0);
    EXPECT_EQ(p["genislikler"]["D"], 4.6);
    EXPECT_EQ(p["genislikler"]["M"], 11.0);
    // Only the two rows given a height have one; every other row keeps the default.
    EXPECT_EQ(p["yukseklikler"], json({{"1", 22.0}, {"4", 30.0}}));

    const json& h = p["hucreler"];
    EXPECT_EQ(h["A1"]["d"], "Merkez · Puantaj · Mart 2026");
    EXPECT_EQ(h["A1"]["boyut"], 14.0);
    EXPECT_EQ(h["A1"]["renk"], "FF0A3B3F");
    EXPECT_EQ(h["A1"]["kalin"], true);
    EXPECT_EQ(h["D4"]["d"], "1\nPzt");
    EXPECT_EQ(h["D4"]["dolguRengi"], "FFE4ECEC");
    EXPECT_EQ(h["F4"]["dolguRengi"], "FFFCE7D8");
    EXPECT_EQ(h["I4"]["dolguRengi"], "FFF1F4F4");
    // A5 must be an integer 1 rather than 1.0, stored as a number cell with the General format.
    EXPECT_EQ(h["A5"]["d"], 1);
    EXPECT_EQ(h["A5"]["t"], "n");
    EXPECT_TRUE(h["A5"]["d"].is_number_integer());
    EXPECT_EQ(h["L5"]["d"], 37.5);
    EXPECT_EQ(h["A5"]["sayiBicimi"], "General");
    EXPECT_EQ(h["C6"]["d"], "Ali <Demir> & 'Oğul' \"Usta\"");
    EXPECT_EQ(h["C6"]["yatay"], "left");
    EXPECT_EQ(h["D5"]["d"], "S");
    EXPECT_EQ(h["D5"]["dolguRengi"], "FFFFF0C7");
    EXPECT_EQ(h["J5"]["d"], "S+A");
    // the totals row starts at the name column: no cells under "Sıra" and "Sicil"
    EXPECT_FALSE(h.contains("A7"));
    EXPECT_FALSE(h.contains("B7"));
    EXPECT_FALSE(h.contains("D7"));
    EXPECT_EQ(h["C7"]["d"], "Toplam");
    EXPECT_EQ(h["L7"]["d"], 53.5);
    // Row 8 is the empty row, and the holiday note follows on row 9.
    EXPECT_EQ(h["A9"]["d"], "Resmî tatiller: 3 Mart Deneme Bayramı (yarım gün)");

    const json& n = j["sayfalar"][1];
    // A sheet without frozen rows or columns reports no freeze at all.
    EXPECT_TRUE(n["donuk"].is_null());
    EXPECT_EQ(n["yon"], "portrait");
    EXPECT_EQ(n["hucreler"]["B5"]["d"], "Ayşe Yılmaz, 1 kişi eksik");
    EXPECT_EQ(n["hucreler"]["C5"]["d"], "—");

    // Every format of the style sheet as a reader sees it.
    struct Beklenen {
        Bicim bicim;
        bool kalin;
        double boyut;
        const char* renk;
        const char* dolgu;
        bool kenarli;
        const char* yatay;
    };
    // A null colour means the font keeps its default colour, and a null fill means no fill. The
    // kenarli flag stands for three things the checks below tie together: thin borders in one
    // colour on all four sides, vertical centring, and wrapped text.
    const std::vector<Beklenen> bicimler{
        {Bicim::baslik, true, 10, nullptr, "FFE4ECEC", true, "center"},
        {Bicim::hucre, false, 10, nullptr, nullptr, true, "center"},
        {Bicim::bolum, true, 14, "FF0A3B3F", nullptr, false, nullptr},
        {Bicim::hucreSol, false, 10, nullptr, nullptr, true, "left"},
        {Bicim::hucreKalin, true, 10, nullptr, nullptr, true, "left"},
        {Bicim::sabah, true, 10, nullptr, "FFFFF0C7", true, "center"},
        {Bicim::aksam, true, 10, nullptr, "FFFFE1CC", true, "center"},
        {Bicim::gece, true, 10, nullptr, "FFDDE2F6", true, "center"},
        {Bicim::izin, true, 10, nullptr, "FFE7EDED", true, "center"},
        {Bicim::haftaSonu, false, 10, nullptr, "FFF1F4F4", true, "left"},
        {Bicim::tatil, false, 10, nullptr, "FFFCE7D8", true, "left"},
        {Bicim::not_, false, 9, "FF5B6B6D", nullptr, false, nullptr},
        {Bicim::baslikHaftaSonu, true, 10, nullptr, "FFF1F4F4", true, "center"},
        {Bicim::baslikTatil, true, 10, nullptr, "FFFCE7D8", true, "center"},
        {Bicim::eksik, true, 10, "FFB3261E", nullptr, true, "left"},
    };
    // The third sheet, where format i is the only cell of row i.
    const json& b = j["sayfalar"][2]["hucreler"];
    for (const Beklenen& e : bicimler) {
        const int i = static_cast<int>(e.bicim);
        const json& c = b["A" + std::to_string(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(c["d"], "Biçim " + std::to_string(i));
        EXPECT_EQ(c["kalin"], e.kalin);
        EXPECT_EQ(c["boyut"], e.boyut);
        EXPECT_EQ(c["renk"], e.renk ? json(e.renk) : json());
        EXPECT_EQ(c["dolgu"], e.dolgu ? json("solid") : json());
        EXPECT_EQ(c["dolguRengi"], e.dolgu ? json(e.dolgu) : json());
        // Formats without borders must read back as four null sides, not as empty styles.
        EXPECT_EQ(c["kenar"], e.kenarli ? json({"thin", "thin", "thin", "thin"}) : json({nullptr, nullptr, nullptr, nullptr}));
        EXPECT_EQ(c["kenarRengi"], e.kenarli ? json("FFB8C6C8") : json());
        EXPECT_EQ(c["yatay"], e.yatay ? json(e.yatay) : json());
        EXPECT_EQ(c["dikey"], e.kenarli ? json("center") : json());
        EXPECT_EQ(c["sar"], e.kenarli);
        EXPECT_EQ(c["sayiBicimi"], "General");
    }
}

// LibreOffice converting the workbook into the temporary folder.
KomutSonucu libreofficeDonustur(const GeciciKlasor& klasor, const fs::path& dosya, const std::string& hedef) {
    // A profile of its own: parallel runs must not share one.
    return calistir("timeout 180 libreoffice -env:UserInstallation=file://" + (klasor / "profil").string() +
                        " --headless --norestore --convert-to " + tirnak(hedef) + " --outdir " +
                        tirnak(klasor.yol().string()) + " " + tirnak(dosya.string()),
                    klasor / "libreoffice.txt");
}

// LibreOffice opens the workbook and gives back each sheet's cells as CSV.
TEST_F(ExcelOkuyucu, LibreOfficeCsvOlarakAcar) {
    if (!komutVar("libreoffice")) GTEST_SKIP() << "libreoffice yok";
    // UTF-8, comma, double quote, every sheet into a file of its own
    const auto sonuc = libreofficeDonustur(
        klasor, dosya, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1");
    ASSERT_EQ(sonuc.kod, 0) << sonuc.cikti;
    // LibreOffice names each CSV after the workbook's base name and the sheet's name, so
    // kitap.xlsx gives kitap-Puantaj.csv.
    const fs::path puantaj = klasor / "kitap-Puantaj.csv";
    ASSERT_TRUE(fs::exists(puantaj)) << sonuc.cikti;
    const std::string csv = dosyaOku(puantaj);
    EXPECT_THAT(csv, ::testing::StartsWith("Merkez · Puantaj · Mart 2026,"));
    // The header cells that hold a newline must be quoted in the CSV.
    EXPECT_THAT(csv, HasSubstr("Sıra,Sicil,Ad Soyad,\"1\nPzt\",\"2\nSal\""));
    EXPECT_THAT(csv, HasSubstr("\n1,S-01,Ayşe Yılmaz,S,A,G,İ,,,S+A,5,37.5,0\n"));
    EXPECT_THAT(csv, HasSubstr("\n2,S-02,\"Ali <Demir> & 'Oğul' \"\"Usta\"\"\",R,D,,A,G,,,2,16,1.5\n"));
    // The gaps of the totals row come out as empty fields: two before "Toplam" and seven for the
    // day columns.
    EXPECT_THAT(csv, HasSubstr("\n,,Toplam,,,,,,,,7,53.5,1.5\n"));

    const std::string noktalar = dosyaOku(klasor / "kitap-Noktalar.csv");
    EXPECT_THAT(noktalar, HasSubstr("1 Pzt,\"Ayşe Yılmaz, 1 kişi eksik\",—\n"));
    // The repaired name, with its space and parentheses, carries into the file name.
    EXPECT_TRUE(fs::exists(klasor / "kitap-noktalar (2).csv"));
}

// "yatay A4" or "dikey A4" for each page that pdfinfo lists.
std::vector<std::string> sayfaBoyutlari(const std::string& pdfinfo) {
    std::vector<std::string> boyutlar;
    std::istringstream satirlar(pdfinfo);
    for (std::string satir; std::getline(satirlar, satir);) {
        double en = 0, boy = 0;
        // Sized 16 so that "%15[^)]" can take up to 15 characters before the closing parenthesis
        // and still leave room for the terminator.
        char kagit[16] = {};
        // "%*d" skips the page number. Only lines where all three values convert are kept, so the
        // rest of pdfinfo's output is ignored. A page is yatay when its width exceeds its height.
        if (std::sscanf(satir.c_str(), "Page %*d size: %lf x %lf pts (%15[^)])", &en, &boy, kagit) == 3)
            boyutlar.push_back(std::string(en > boy ? "yatay " : "dikey ") + kagit);
    }
    return boyutlar;
}

// LibreOffice prints it as set up: A4, the timesheet landscape and one page wide, the
// other sheets portrait.
TEST_F(ExcelOkuyucu, LibreOfficeSayfaDuzeniyleBasar) {
    if (!komutVar("libreoffice") || !komutVar("pdfinfo")) GTEST_SKIP() << "libreoffice ya da pdfinfo yok";
    const auto sonuc = libreofficeDonustur(klasor, dosya, "pdf");
    ASSERT_EQ(sonuc.kod, 0) << sonuc.cikti;
    const fs::path pdf = klasor / "kitap.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << sonuc.cikti;
    // "-f 1 -l 3" makes pdfinfo print a size line for each of pages 1 to 3, which sayfaBoyutlari
    // needs.
    const auto bilgi = calistir("pdfinfo -f 1 -l 3 " + tirnak(pdf.string()), klasor / "pdfinfo.txt");
    ASSERT_EQ(bilgi.kod, 0) << bilgi.cikti;
    EXPECT_THAT(bilgi.cikti, ::testing::ContainsRegex("Pages: +3\n"));
    // The author comes from the creator written in docProps/core.xml.
    EXPECT_THAT(bilgi.cikti, ::testing::ContainsRegex("Author: +Belvan\n"));
    EXPECT_THAT(sayfaBoyutlari(bilgi.cikti), ::testing::ElementsAre("yatay A4", "dikey A4", "dikey A4"));
}

}  // namespace
