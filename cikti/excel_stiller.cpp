// The workbook's one fixed style sheet; `Bicim` indexes its cellXfs.

#include <array>

#include "cikti/excel.h"

namespace {

// One font entry. `boyut` is written as the size value, and an empty `renk` leaves out the colour
// element.
struct YaziTipi {
    bool kalin;
    int boyut;
    std::string_view renk;  // ARGB, empty for the default colour
};

// Font ids: 0 normal, 1 bold, 2 title, 3 note, 4 shortage.
constexpr std::array<YaziTipi, 5> yaziTipleri{{
    {false, 10, ""},
    {true, 10, ""},
    {true, 14, "FF0A3B3F"},
    {false, 9, "FF5B6B6D"},
    {true, 10, "FFB3261E"},
}};

// Solid fills from id 2 on; 0 and 1 are the two fills every workbook reserves.
constexpr std::array<std::string_view, 7> dolguRenkleri{
    "FFE4ECEC", "FFFFF0C7", "FFFFE1CC", "FFDDE2F6", "FFE7EDED", "FFF1F4F4", "FFFCE7D8"};

// One cellXfs entry. `yaziTipi` and `dolgu` index the font and fill lists as written, so fill 2 is
// the first entry of `dolguRenkleri`. `yatay` is read only when `cerceveli` is set.
struct HucreBicimi {
    int yaziTipi;
    int dolgu;
    bool cerceveli;           // thin border, centred vertically, wrapped
    std::string_view yatay;   // horizontal alignment of a bordered format
};

// In the order of `Bicim`.
constexpr std::array<HucreBicimi, bicimSayisi> hucreBicimleri{{
    {0, 0, false, ""},        // varsayilan
    {1, 2, true, "center"},   // baslik
    {0, 0, true, "center"},   // hucre
    {2, 0, false, ""},        // bolum
    {0, 0, true, "left"},     // hucreSol
    {1, 0, true, "left"},     // hucreKalin
    {1, 3, true, "center"},   // sabah
    {1, 4, true, "center"},   // aksam
    {1, 5, true, "center"},   // gece
    {1, 6, true, "center"},   // izin
    {0, 7, true, "left"},     // haftaSonu
    {0, 8, true, "left"},     // tatil
    {3, 0, false, ""},        // not_
    {1, 7, true, "center"},   // baslikHaftaSonu
    {1, 8, true, "center"},   // baslikTatil
    {4, 0, true, "left"},     // eksik
}};
// Ties `bicimSayisi`, and with it the size of `hucreBicimleri`, to the enum's last member. A
// member added after `eksik` therefore needs both the count and a row here, in enum order.
static_assert(static_cast<int>(Bicim::eksik) + 1 == bicimSayisi);

// Every count is taken from its table, so adding a font or fill only needs a table entry. The two
// reserved fills are written first, then the solid ones. Border 0 is empty and border 1 is thin on
// all four sides, matching the 0/1 that `cerceveli` selects.
std::string stilSayfasiOlustur() {
    std::string x = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
    x += R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";

    x += "<fonts count=\"" + std::to_string(yaziTipleri.size()) + "\">";
    for (const YaziTipi& y : yaziTipleri) {
        x += "<font>";
        if (y.kalin) x += "<b/>";
        x += "<sz val=\"" + std::to_string(y.boyut) + "\"/>";
        if (!y.renk.empty()) x += "<color rgb=\"" + std::string(y.renk) + "\"/>";
        x += R"(<name val="Calibri"/><family val="2"/></font>)";
    }
    x += "</fonts>";

    x += "<fills count=\"" + std::to_string(2 + dolguRenkleri.size()) + "\">";
    x += R"(<fill><patternFill patternType="none"/></fill>)";
    x += R"(<fill><patternFill patternType="gray125"/></fill>)";
    for (std::string_view renk : dolguRenkleri) {
        x += R"(<fill><patternFill patternType="solid"><fgColor rgb=")" + std::string(renk) +
             R"("/><bgColor indexed="64"/></patternFill></fill>)";
    }
    x += "</fills>";

    x += R"(<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border><border>)";
    for (std::string_view kenar : {"left", "right", "top", "bottom"}) {
        x += "<" + std::string(kenar) + R"( style="thin"><color rgb="FFB8C6C8"/></)" + std::string(kenar) + ">";
    }
    x += "<diagonal/></border></borders>";

    x += R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)";

    x += "<cellXfs count=\"" + std::to_string(hucreBicimleri.size()) + "\">";
    for (const HucreBicimi& b : hucreBicimleri) {
        x += "<xf numFmtId=\"0\" fontId=\"" + std::to_string(b.yaziTipi) + "\" fillId=\"" +
             std::to_string(b.dolgu) + "\" borderId=\"" + (b.cerceveli ? "1" : "0") + "\" xfId=\"0\"";
        // Bordered formats apply font, fill, border and alignment. Unbordered ones set applyFont
        // only when they use a non-default font, which covers `bolum` and `not_`; `varsayilan`
        // writes a bare xf.
        if (b.cerceveli) {
            x += R"( applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1"><alignment horizontal=")" +
                 std::string(b.yatay) + R"(" vertical="center" wrapText="1"/></xf>)";
        } else if (b.yaziTipi != 0) {
            x += R"( applyFont="1"/>)";
        } else {
            x += "/>";
        }
    }
    x += "</cellXfs>";

    x += R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)";
    x += "</styleSheet>";
    return x;
}

}  // namespace

// Built on the first call and kept for the rest of the program; initialising a function-local
// static runs only once, even when several threads call this.
const std::string& excel_detay::stilSayfasi() {
    static const std::string metin = stilSayfasiOlustur();
    return metin;
}
