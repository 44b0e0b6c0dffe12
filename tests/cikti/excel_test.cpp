/*
 * Checks the workbook writer one piece at a time, without outside readers: column letters, XML
 * escaping, sheet-name repair, number text, how Sayfa stores rows and formats, the whole worksheet
 * XML, frozen panes, the list and content of the package parts, and the fixed style sheet. Most
 * checks call excel_detay functions directly. The last test ties xlsxYaz to zipYaz over those same
 * parts, so what holds for the parts holds for the written file.
 */
#include "cikti/excel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Zero-based index to letters with no zero digit: 25 is Z and 26 is AA, 701 is ZZ and 702 is AAA,
// and 16383 gives XFD. A negative index gives an empty string.
TEST(SutunAdi, HarfDizisi) {
    const std::vector<std::pair<int, std::string>> durumlar{
        {0, "A"}, {1, "B"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {51, "AZ"}, {52, "BA"},
        {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}, {-1, ""},
    };
    for (const auto& [sutun, ad] : durumlar) EXPECT_EQ(sutunAdi(sutun), ad) << sutun;
}

// The ampersand, angle brackets and double quote become entities, while the apostrophe stays.
// Control bytes are dropped except tab, newline and carriage return. Bytes that do not form valid
// UTF-8, or that encode the kinds named below, are removed, and the last case keeps its second
// three-byte sequence.
TEST(Kacis, XmlMetni) {
    const std::vector<std::pair<std::string, std::string>> durumlar{
        {"a<b & c>d", "a&lt;b &amp; c&gt;d"},
        {"\"tırnak\"", "&quot;tırnak&quot;"},
        {"Ali'nin", "Ali'nin"},
        {"a\x01" "b\x1F" "c", "abc"},
        {"1\tsekme\nsatır\rson", "1\tsekme\nsatır\rson"},
        {"İşçi ğüşöç ı · — 😀", "İşçi ğüşöç ı · — 😀"},
        // bytes that are no UTF-8, an overlong slash, a surrogate, a non-character
        {"a\xFF" "b\xC3", "ab"},
        {"a\xC0\xAF" "b", "ab"},
        {"a\xED\xA0\x80" "b", "ab"},
        {"a\xEF\xBF\xBE" "b\xEF\xBF\xBD", "ab\xEF\xBF\xBD"},
        {"", ""},
    };
    for (const auto& [girdi, cikti] : durumlar) EXPECT_EQ(excel_detay::kacis(girdi), cikti) << girdi;
}

// Names requested for the sheets of one workbook, in order, and the names written.
TEST(SayfaAdi, OnarimVeEkler) {
    // Its UTF-8 byte count is checked below, so the sheet-name rules must count characters, not
    // bytes.
    const std::string otuzBir = "Çalışılan günler ve saatler 123";  // 31 characters
    const std::string yirmiYedi = "Çalışılan günler ve saatler";
    ASSERT_EQ(otuzBir.size(), 31u + 5u);  // five two-byte letters
    // The rules these cases show: each of the seven forbidden characters becomes "-", surrounding
    // space is trimmed, and a blank name becomes "Sayfa". Names clash regardless of case and get "
    // (n)", where n counts the requests for that base; "A (2)" being taken turns the third request
    // into "A (2) (2)". A name over 31 is cut to 31, and to 27 before a four-character suffix.
    // Thirty letters plus a two-unit pair would make 32, so the whole pair goes.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> durumlar{
        {{"Ön/Arka"}, {"Ön-Arka"}},
        {{":\\/?*[]"}, {"-------"}},
        {{"  \t "}, {"Sayfa"}},
        {{""}, {"Sayfa"}},
        {{"a\x01" "b"}, {"ab"}},
        {{"Puantaj", " puantaj ", "PUANTAJ"}, {"Puantaj", "puantaj (2)", "PUANTAJ (3)"}},
        {{"İzin", "izin"}, {"İzin", "izin (2)"}},
        // spreadsheet programs fold I and i alike, so these clash too
        {{"Izin", "izin", "IZIN"}, {"Izin", "izin (2)", "IZIN (3)"}},
        {{"Sayfa", "", "x/"}, {"Sayfa", "Sayfa (2)", "x-"}},
        {{"A", "A", "A (2)"}, {"A", "A (2)", "A (2) (2)"}},
        {{otuzBir + "45", otuzBir, otuzBir}, {otuzBir, yirmiYedi + " (2)", yirmiYedi + " (3)"}},
        // cut by UTF-16 units, never through the middle of a pair
        {{std::string(30, 'a') + "😀"}, {std::string(30, 'a')}},
    };
    for (const auto& [istenen, beklenen] : durumlar) {
        // A fresh set for each case, so names clash only within one workbook.
        std::set<std::string> kullanilanlar;
        std::vector<std::string> adlar;
        for (const auto& ad : istenen) adlar.push_back(excel_detay::sayfaAdi(ad, kullanilanlar));
        EXPECT_EQ(adlar, beklenen) << istenen.front();
    }
}

// Integers are written bare. Reals always carry a fraction or an exponent and use the shortest
// text that reads back the same, so 0.1 + 0.2 gives 0.30000000000000004 and 1e21 gives "1.0e+21".
TEST(SayiYaz, OndalikYazim) {
    EXPECT_EQ(excel_detay::sayiYaz(std::int64_t{8}), "8");
    EXPECT_EQ(excel_detay::sayiYaz(std::int64_t{-12}), "-12");
    const std::vector<std::pair<double, std::string>> durumlar{
        {22.0, "22.0"}, {4.6, "4.6"}, {7.5, "7.5"}, {0.0, "0.0"}, {-3.0, "-3.0"},
        {0.1 + 0.2, "0.30000000000000004"}, {1e21, "1.0e+21"}, {2.5e-8, "2.5e-08"},
    };
    for (const auto& [sayi, metin] : durumlar) EXPECT_EQ(excel_detay::sayiYaz(sayi), metin) << metin;
}

// Per-cell formats override the row format by position: "a" falls back to baslik, the gap stays a
// gap although gece is listed for it, 3 gets tatil, and 4.5 lies past the list so it gets baslik.
// A row with no format uses hucre. Both bosSatir and an empty satir count as rows.
TEST(Sayfa, SatirBicimleriVeBosluklar) {
    Sayfa s("S");
    s.satir({"a", std::nullopt, 3, 4.5}, {.bicim = Bicim::baslik, .bicimler = {std::nullopt, Bicim::gece, Bicim::tatil}});
    s.bosSatir();
    s.satir({"x"}, {.yukseklik = 30});
    s.satir({});

    ASSERT_EQ(s.satirSayisi(), 4);
    EXPECT_THAT(s.satirlar[0], ElementsAre(Hucre{"a", Bicim::baslik}, std::nullopt, Hucre{3, Bicim::tatil},
                                           Hucre{4.5, Bicim::baslik}));
    EXPECT_TRUE(s.satirlar[1].empty());
    EXPECT_THAT(s.satirlar[2], ElementsAre(Hucre{"x", Bicim::hucre}));
    // Heights are keyed by zero-based row index, so the third row is 2.
    EXPECT_EQ(s.satirYukseklikleri, (std::map<int, double>{{2, 30.0}}));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(s.satirlar[0][2]->deger.icerik));
    EXPECT_TRUE(std::holds_alternative<double>(s.satirlar[0][3]->deger.icerik));
}

// The whole worksheet part of a small sheet: element and attribute order, numbers,
// inline strings, gaps, empty rows, heights, widths and the page set-up.
TEST(SayfaXml, TumParca) {
    Sayfa s("S", false);
    s.satir({"Başlık"}, {.bicim = Bicim::bolum, .yukseklik = 22});
    // Leading gaps write no cells, so the row starts at C2. The default format writes no s
    // attribute, 8 is written as "8" and the real 8.0 as "8.0".
    s.satir({std::nullopt, std::nullopt, "a<b", 8, 7.5, 8.0}, {.bicim = Bicim::varsayilan});
    s.bosSatir();
    // NaN is written as an error cell "#NUM!", with the row's default format hucre, which is
    // s="2".
    s.satir({std::numeric_limits<double>::quiet_NaN()});
    // Given out of column order, the widths come out sorted, with one-based min and max.
    s.sutunGenislikleri = {{2, 24.0}, {0, 5.0}, {3, 4.6}};

    // An empty row is still written as an empty row element. A portrait sheet still gets
    // fitToPage, one page wide and any number of pages tall.
    EXPECT_EQ(excel_detay::sayfaXml(s),
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
              R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
              R"(<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>)"
              R"(<sheetFormatPr defaultRowHeight="15"/>)"
              R"(<cols><col min="1" max="1" width="5.0" customWidth="1"/>)"
              R"(<col min="3" max="3" width="24.0" customWidth="1"/>)"
              R"(<col min="4" max="4" width="4.6" customWidth="1"/></cols>)"
              R"(<sheetData>)"
              R"(<row r="1" ht="22.0" customHeight="1"><c r="A1" s="3" t="inlineStr"><is><t xml:space="preserve">Başlık</t></is></c></row>)"
              R"(<row r="2"><c r="C2" t="inlineStr"><is><t xml:space="preserve">a&lt;b</t></is></c>)"
              R"(<c r="D2"><v>8</v></c><c r="E2"><v>7.5</v></c><c r="F2"><v>8.0</v></c></row>)"
              R"(<row r="3"></row>)"
              R"(<row r="4"><c r="A4" s="2" t="e"><v>#NUM!</v></c></row>)"
              R"(</sheetData>)"
              R"(<pageMargins left="0.4" right="0.4" top="0.5" bottom="0.5" header="0.3" footer="0.3"/>)"
              R"(<pageSetup paperSize="9" orientation="portrait" fitToWidth="1" fitToHeight="0"/>)"
              R"(</worksheet>)");
}

// The split element depends on what is frozen: xSplit only for frozen columns and ySplit only for
// frozen rows. topLeftCell is the first unfrozen cell, and the active pane follows which splits
// exist. The view sits between sheetPr and sheetFormatPr.
TEST(SayfaXml, DonukBolmeler) {
    struct Durum {
        int satir, sutun;
        std::string bolme;
    };
    const std::vector<Durum> durumlar{
        {4, 3, R"(<pane xSplit="3" ySplit="4" topLeftCell="D5" activePane="bottomRight" state="frozen"/>)"},
        {1, 0, R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)"},
        {0, 2, R"(<pane xSplit="2" topLeftCell="C1" activePane="topRight" state="frozen"/>)"},
    };
    for (const auto& d : durumlar) {
        Sayfa s("S");
        s.donukSatir = d.satir;
        s.donukSutun = d.sutun;
        EXPECT_THAT(excel_detay::sayfaXml(s),
                    HasSubstr(R"(</sheetPr><sheetViews><sheetView workbookViewId="0">)" + d.bolme +
                              R"(</sheetView></sheetViews><sheetFormatPr )"));
    }
    Sayfa donuksuz("S");
    // Without frozen panes no sheet view is written at all; a sheet built with only a name is
    // landscape.
    EXPECT_THAT(excel_detay::sayfaXml(donuksuz), Not(HasSubstr("sheetView")));
    EXPECT_THAT(excel_detay::sayfaXml(donuksuz), HasSubstr(R"(orientation="landscape")"));
}

std::vector<std::string> adlar(const std::vector<ZipGirdisi>& parcalar) {
    std::vector<std::string> a;
    for (const auto& p : parcalar) a.push_back(p.ad);
    return a;
}

// Six fixed parts come first, then one worksheet per sheet in order, so three sheets give nine
// parts. Each part starts with the same XML declaration.
TEST(XlsxParcalari, UcSayfaDokuzGirdi) {
    const std::vector<Sayfa> sayfalar{Sayfa("Puantaj"), Sayfa("Noktalar", false), Sayfa("A&B/\"C\"")};
    const auto parcalar = excel_detay::xlsxParcalari(sayfalar);
    EXPECT_THAT(adlar(parcalar), ElementsAre("[Content_Types].xml", "_rels/.rels", "docProps/core.xml",
                                             "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                                             "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                                             "xl/worksheets/sheet3.xml"));
    for (const auto& p : parcalar)
        EXPECT_TRUE(p.veri.starts_with(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><)")) << p.ad;

    // The content types list the worksheet overrides before the styles, and no more worksheets
    // than there are sheets.
    EXPECT_THAT(parcalar[0].veri, HasSubstr(R"(<Override PartName="/xl/worksheets/sheet3.xml" )"
                                            R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
                                            R"(<Override PartName="/xl/styles.xml" )"));
    EXPECT_THAT(parcalar[0].veri, Not(HasSubstr("sheet4.xml")));
    EXPECT_THAT(parcalar[2].veri, EndsWith(R"(<dc:creator>Belvan</dc:creator></cp:coreProperties>)"));
    // The names are repaired and then escaped: "/" becomes "-", and "&" and the quotes become
    // entities. Sheet n gets sheetId n and rIdn.
    EXPECT_THAT(parcalar[3].veri,
                HasSubstr(R"(<sheets><sheet name="Puantaj" sheetId="1" r:id="rId1"/>)"
                          R"(<sheet name="Noktalar" sheetId="2" r:id="rId2"/>)"
                          R"(<sheet name="A&amp;B-&quot;C&quot;" sheetId="3" r:id="rId3"/></sheets>)"));
    // The styles relationship takes the id after the last sheet, which is rId4 for three sheets.
    EXPECT_THAT(parcalar[4].veri,
                EndsWith(R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet3.xml"/>)"
                         R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
                         R"(</Relationships>)"));
    // Index 5 is the style sheet and index 7 the second sheet, following the fixed order above.
    EXPECT_EQ(parcalar[5].veri, excel_detay::stilSayfasi());
    EXPECT_EQ(parcalar[7].veri, excel_detay::sayfaXml(sayfalar[1]));
}

// An empty list still gives a valid workbook: one blank sheet named "Sayfa", so seven parts.
TEST(XlsxParcalari, SayfasizKitapBosBirSayfaAlir) {
    const auto parcalar = excel_detay::xlsxParcalari({});
    ASSERT_EQ(parcalar.size(), 7u);
    EXPECT_THAT(parcalar[3].veri, HasSubstr(R"(<sheet name="Sayfa" sheetId="1" r:id="rId1"/>)"));
    EXPECT_EQ(parcalar[6].ad, "xl/worksheets/sheet1.xml");
}

// The style sheet is a constant. The xf list has sixteen entries, where the first is the plain
// default and the second is the bold, centred, wrapped and boxed header. The fills start with
// "none" and "gray125" before the solid colours.
TEST(StilSayfasi, SabitBicimler) {
    const std::string& s = excel_detay::stilSayfasi();
    EXPECT_THAT(s, HasSubstr(R"(<fonts count="5"><font><sz val="10"/><name val="Calibri"/><family val="2"/></font>)"
                             R"(<font><b/><sz val="10"/><name val="Calibri"/><family val="2"/></font>)"
                             R"(<font><b/><sz val="14"/><color rgb="FF0A3B3F"/><name val="Calibri"/><family val="2"/></font>)"));
    EXPECT_THAT(s, HasSubstr(R"(<cellXfs count="16"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
                             R"(<xf numFmtId="0" fontId="1" fillId="2" borderId="1" xfId="0" applyFont="1" applyFill="1" )"
                             R"(applyBorder="1" applyAlignment="1"><alignment horizontal="center" vertical="center" wrapText="1"/></xf>)"));
    EXPECT_THAT(s, HasSubstr(R"(<xf numFmtId="0" fontId="3" fillId="0" borderId="0" xfId="0" applyFont="1"/>)"));
    EXPECT_THAT(s, HasSubstr(R"(<fills count="9"><fill><patternFill patternType="none"/></fill>)"
                             R"(<fill><patternFill patternType="gray125"/></fill>)"
                             R"(<fill><patternFill patternType="solid"><fgColor rgb="FFE4ECEC"/><bgColor indexed="64"/></patternFill></fill>)"));
    EXPECT_THAT(s, HasSubstr(R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>)"));
}

// xlsxYaz is exactly zipYaz over xlsxParcalari, so the part tests above also cover the written
// file.
TEST(XlsxYaz, ZipParcalariniSirasiylaTasir) {
    const std::vector<Sayfa> sayfalar{Sayfa("Tek")};
    EXPECT_EQ(xlsxYaz(sayfalar), zipYaz(excel_detay::xlsxParcalari(sayfalar)));
}

}  // namespace
