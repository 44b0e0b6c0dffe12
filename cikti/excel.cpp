/*
 * Builds the .xlsx package as a list of named XML parts and passes them to the zip writer.
 * `xlsxParcalari` first gives every sheet a legal, unique name through `sayfaAdi`, sharing one set
 * of used keys across the workbook. It then emits the content types, the package and workbook
 * relationships, the core properties, the workbook, the style sheet and one worksheet part per
 * sheet. Sheet k (counting from 1) is part sheetk.xml, has sheetId k and relationship rIdk, and
 * the style sheet takes rId n+1, so these numberings must change together. Cell text and sheet
 * names pass through `kacis`, and numbers pass through `sayiYaz`.
 */
#include "cikti/excel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "motor/isletme.h"
#include "motor/metin.h"

namespace {

constexpr std::string_view xmlBildirimi = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr std::string_view anaAd = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view iliskiAd = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view belgeIliskiAd = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// Cap on a sheet name's length in UTF-16 units, applied through `kes`; a clash suffix such as "
// (2)" is fitted inside this cap rather than appended past it.
constexpr int sayfaAdiSiniri = 31;

// Decodes the code point at i and moves past it; nothing (and one byte on) for a byte
// that does not start a well-formed UTF-8 sequence (overlong forms and surrogates too).
std::optional<char32_t> kodNoktasiOku(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int uzunluk = 0;
    char32_t c = 0;
    char32_t enAz = 0;
    // Lead bytes C0 and C1 fall through to the error branch, because they could only start
    // overlong two-byte forms.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        uzunluk = 2, c = b0 & 0x1F, enAz = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        uzunluk = 3, c = b0 & 0x0F, enAz = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        uzunluk = 4, c = b0 & 0x07, enAz = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is rejected, but only its lead byte is skipped;
    // the bytes after it are then read again as leads and fail one at a time.
    if (i + uzunluk > s.size()) {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k < uzunluk; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // These checks run after assembly. For example, E0 80 80 decodes to 0, below the 0x800 floor,
    // so it is overlong; F4 90 80 80 gives 0x110000, past the maximum; ED A0 80 gives 0xD800, a
    // surrogate.
    if (c < enAz || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += uzunluk;
    return c;
}

// Characters that XML 1.0 can carry.
bool xmlKarakteri(char32_t c) {
    // Below space, only tab, LF and CR pass. Above it, the surrogate block and U+FFFE/U+FFFF are
    // excluded.
    if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
    return c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
}

// A code point above the basic plane takes a surrogate pair, so it counts as two units.
int utf16Uzunlugu(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// The first code points of the text that fit into `sinir` UTF-16 units, the measure
// spreadsheet programs apply to sheet names; a pair is never split.
std::u32string kes(const std::u32string& metin, int sinir) {
    std::u32string sonuc;
    int uzunluk = 0;
    for (char32_t c : metin) {
        uzunluk += utf16Uzunlugu(c);
        // Stopping at the first overflow keeps a pair whole. With sinir 31 and 30 units used, a
        // two-unit character makes 32 and is left out, along with everything after it.
        if (uzunluk > sinir) break;
        sonuc.push_back(c);
    }
    return sonuc;
}

std::string utf8(const std::u32string& metin) {
    std::string s;
    for (char32_t c : metin) utf8Ekle(s, c);
    return s;
}

// Spreadsheet programs compare sheet names without the Turkish dotted/dotless rules
// ("Izin" and "izin" clash there), so a second key in plain Unicode capitals is kept
// beside `adAnahtari`; the marker byte keeps the two kinds apart in one set.
std::string duzAnahtar(const std::string& ad) { return "\x1F" + unicodeBuyukHarf(ad); }

// A name clashes if either its `adAnahtari` key or its plain-capitals key is already in the set;
// `sayfaAdi` records both keys for each name it hands out.
bool kullanildi(const std::string& ad, const std::set<std::string>& kullanilanlar) {
    return kullanilanlar.contains(adAnahtari(ad)) || kullanilanlar.contains(duzAnahtar(ad));
}

// Appends ` ad="deger"` exactly as given; callers escape `deger` wherever it can carry user text.
void ekleNitelik(std::string& x, std::string_view ad, std::string_view deger) {
    x += ' ';
    x += ad;
    x += "=\"";
    x += deger;
    x += '"';
}

// Writes one `<c>` element. The style index is the `Bicim` value, left out for 0. Integers and
// finite reals go into `<v>`. Text becomes an inline string, so the package needs no shared-string
// part.
void hucreYaz(std::string& x, const Hucre& h, std::string_view ref) {
    x += "<c r=\"";
    x += ref;
    x += '"';
    const auto s = static_cast<int>(h.bicim);
    if (s != 0) ekleNitelik(x, "s", std::to_string(s));
    if (const auto* tam = std::get_if<std::int64_t>(&h.deger.icerik)) {
        x += "><v>";
        x += excel_detay::sayiYaz(*tam);
        x += "</v></c>";
    } else if (const auto* gercel = std::get_if<double>(&h.deger.icerik)) {
        if (std::isfinite(*gercel)) {
            x += "><v>";
            x += excel_detay::sayiYaz(*gercel);
            x += "</v></c>";
        } else {
            // A cell cannot hold NaN or infinity; show the spreadsheet's own number error.
            x += " t=\"e\"><v>#NUM!</v></c>";
        }
    } else {
        // xml:space="preserve" keeps the text's leading and trailing spaces.
        x += R"( t="inlineStr"><is><t xml:space="preserve">)";
        x += excel_detay::kacis(std::get<std::string>(h.deger.icerik));
        x += "</t></is></c>";
    }
}

// Heights and widths that are NaN, infinite or negative are skipped, not clamped.
bool yazilabilirOlcu(double d) { return std::isfinite(d) && d >= 0; }

// A pane is written only when something is frozen, and negative counts act as 0. The scrolling
// area starts just past the frozen block: 2 rows and 1 column give xSplit 1, ySplit 2, topLeftCell
// B3 and the bottomRight pane. Rows alone give bottomLeft, and columns alone give topRight.
void donukBolmeYaz(std::string& x, int satir, int sutun) {
    if (satir <= 0 && sutun <= 0) return;
    x += R"(<sheetViews><sheetView workbookViewId="0"><pane)";
    if (sutun > 0) ekleNitelik(x, "xSplit", std::to_string(sutun));
    if (satir > 0) ekleNitelik(x, "ySplit", std::to_string(satir));
    ekleNitelik(x, "topLeftCell", sutunAdi(std::max(sutun, 0)) + std::to_string(std::max(satir, 0) + 1));
    ekleNitelik(x, "activePane", satir > 0 && sutun > 0 ? "bottomRight" : satir > 0 ? "bottomLeft" : "topRight");
    x += R"( state="frozen"/></sheetView></sheetViews>)";
}

// The worksheet overrides are numbered 1..sayfaSayisi to match the part names that `xlsxParcalari`
// gives; a part without a content type here would not be recognised.
std::string icerikTurleri(std::size_t sayfaSayisi) {
    std::string x(xmlBildirimi);
    x += R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)";
    x += R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)";
    x += R"(<Default Extension="xml" ContentType="application/xml"/>)";
    x += R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)";
    for (std::size_t k = 1; k <= sayfaSayisi; ++k) {
        x += R"(<Override PartName="/xl/worksheets/sheet)" + std::to_string(k) +
             R"(.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)";
    }
    x += R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)";
    x += R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)";
    x += "</Types>";
    return x;
}

void iliskiYaz(std::string& x, std::string_view kimlik, std::string_view tur, std::string_view hedef) {
    x += "<Relationship";
    ekleNitelik(x, "Id", kimlik);
    ekleNitelik(x, "Type", tur);
    ekleNitelik(x, "Target", hedef);
    x += "/>";
}

// The root relationships point to the workbook as the office document and to the core properties
// part.
std::string paketIliskileri() {
    std::string x(xmlBildirimi);
    x += "<Relationships xmlns=\"" + std::string(iliskiAd) + "\">";
    iliskiYaz(x, "rId1", std::string(belgeIliskiAd) + "/officeDocument", "xl/workbook.xml");
    iliskiYaz(x, "rId2", std::string(iliskiAd) + "/metadata/core-properties", "docProps/core.xml");
    x += "</Relationships>";
    return x;
}

std::string cekirdekOzellikler() {
    std::string x(xmlBildirimi);
    x += R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/">)";
    x += "<dc:creator>" + excel_detay::kacis("Belvan") + "</dc:creator>";
    x += "</cp:coreProperties>";
    return x;
}

// Sheet k gets sheetId k and r:id rIdk, which `calismaKitabiIliskileri` maps to
// worksheets/sheetk.xml. Names are escaped here because they go into an attribute.
std::string calismaKitabi(const std::vector<std::string>& adlar) {
    std::string x(xmlBildirimi);
    x += "<workbook xmlns=\"" + std::string(anaAd) + "\" xmlns:r=\"" + std::string(belgeIliskiAd) + "\"><sheets>";
    for (std::size_t k = 1; k <= adlar.size(); ++k) {
        const std::string no = std::to_string(k);
        x += "<sheet";
        ekleNitelik(x, "name", excel_detay::kacis(adlar[k - 1]));
        ekleNitelik(x, "sheetId", no);
        ekleNitelik(x, "r:id", "rId" + no);
        x += "/>";
    }
    x += "</sheets></workbook>";
    return x;
}

// Worksheets take rId1..rIdn, so the style sheet follows at rId(n+1); with 3 sheets it is rId4.
std::string calismaKitabiIliskileri(std::size_t sayfaSayisi) {
    std::string x(xmlBildirimi);
    x += "<Relationships xmlns=\"" + std::string(iliskiAd) + "\">";
    const std::string tur = std::string(belgeIliskiAd) + "/worksheet";
    for (std::size_t k = 1; k <= sayfaSayisi; ++k) {
        const std::string no = std::to_string(k);
        iliskiYaz(x, "rId" + no, tur, "worksheets/sheet" + no + ".xml");
    }
    iliskiYaz(x, "rId" + std::to_string(sayfaSayisi + 1), std::string(belgeIliskiAd) + "/styles", "styles.xml");
    x += "</Relationships>";
    return x;
}

}  // namespace

Sayfa::Sayfa(std::string ad_, bool yatay_) : ad(std::move(ad_)), yatay(yatay_) {}

// The height is keyed by the index the new row will have, which is the row count before the
// append. Each non-null value takes the row format unless `bicimler` holds a format at the same
// position; positions past its end, or null there, fall back. A null value stays as an empty slot
// so the later cells keep their columns.
void Sayfa::satir(const std::vector<std::optional<Deger>>& degerler, const SatirSecenekleri& secenekler) {
    if (secenekler.yukseklik) satirYukseklikleri[satirSayisi()] = *secenekler.yukseklik;
    auto& satir = satirlar.emplace_back();
    satir.reserve(degerler.size());
    for (std::size_t i = 0; i < degerler.size(); ++i) {
        if (!degerler[i]) {
            satir.emplace_back(std::nullopt);
            continue;
        }
        Bicim b = secenekler.bicim;
        if (i < secenekler.bicimler.size() && secenekler.bicimler[i]) b = *secenekler.bicimler[i];
        satir.emplace_back(Hucre{*degerler[i], b});
    }
}

// An empty inner vector: the row is still written with its number, but with no cells.
void Sayfa::bosSatir() { satirlar.emplace_back(); }

// Works from the low digit. For 27, n is 28, which gives 'B' ((28-1)%26 = 1); then n becomes 1,
// which gives 'A'; reversed, the result is "AB". A negative index makes n ≤ 0, so the result is
// empty. Using long long keeps sutun + 1 from overflowing at the int maximum.
std::string sutunAdi(int sutun) {
    std::string ad;
    for (long long n = static_cast<long long>(sutun) + 1; n > 0; n = (n - 1) / 26)
        ad.push_back(static_cast<char>('A' + (n - 1) % 26));
    std::reverse(ad.begin(), ad.end());
    return ad;
}

// Zips the parts in the order `xlsxParcalari` returns them.
Baytlar xlsxYaz(const std::vector<Sayfa>& sayfalar) { return zipYaz(excel_detay::xlsxParcalari(sayfalar)); }

namespace excel_detay {

// A valid character other than the four escaped ones is copied as its original bytes, from `bas`
// up to the advanced `i`. Invalid bytes and non-XML characters are skipped without any
// replacement.
std::string kacis(std::string_view metin) {
    std::string sonuc;
    sonuc.reserve(metin.size());
    std::size_t i = 0;
    while (i < metin.size()) {
        const std::size_t bas = i;
        const auto c = kodNoktasiOku(metin, i);
        if (!c || !xmlKarakteri(*c)) continue;
        switch (*c) {
            case U'&': sonuc += "&amp;"; break;
            case U'<': sonuc += "&lt;"; break;
            case U'>': sonuc += "&gt;"; break;
            case U'"': sonuc += "&quot;"; break;
            default: sonuc.append(metin.substr(bas, i - bas));
        }
    }
    return sonuc;
}

std::string sayfaAdi(std::string_view ad, std::set<std::string>& kullanilanlar) {
    // Characters a sheet name cannot hold become "-"; controls are dropped here rather
    // than by the escaping, so the name checked for uniqueness is the name written.
    std::string temiz;
    std::size_t i = 0;
    while (i < ad.size()) {
        const auto c = kodNoktasiOku(ad, i);
        // The `*c < 0x20` test also drops tab, LF and CR, which `xmlKarakteri` alone would let
        // through.
        if (!c || *c < 0x20 || !xmlKarakteri(*c)) continue;
        const bool yasak = std::u32string_view(U":\\/?*[]").find(*c) != std::u32string_view::npos;
        utf8Ekle(temiz, yasak ? U'-' : *c);
    }
    // Trimming comes after the replacements; a name that ends up blank, or had every character
    // dropped, becomes "Sayfa".
    temiz = kirp(temiz);
    if (temiz.empty()) temiz = "Sayfa";

    std::u32string kok;
    // `kodNoktasiOku` always advances `j`, so this loop ends even if a point fails to decode.
    for (std::size_t j = 0; j < temiz.size();) {
        if (const auto c = kodNoktasiOku(temiz, j)) kok.push_back(*c);
    }
    kok = kes(kok, sayfaAdiSiniri);

    std::string aday = utf8(kok);
    // On a clash, the stem is cut to leave room for the suffix. " (2)" is 4 bytes, and byte length
    // equals unit length for this ASCII suffix, so the stem keeps at most 27 units. The counter
    // keeps rising until neither key is taken.
    for (int sayac = 2; kullanildi(aday, kullanilanlar); ++sayac) {
        const std::string ek = " (" + std::to_string(sayac) + ")";
        const int yer = sayfaAdiSiniri - static_cast<int>(ek.size());
        aday = utf8(kes(kok, yer)) + ek;
    }
    // Both keys are stored, so later names clash with this one under either comparison.
    kullanilanlar.insert(adAnahtari(aday));
    kullanilanlar.insert(duzAnahtar(aday));
    return aday;
}

std::string sayiYaz(std::int64_t sayi) { return std::to_string(sayi); }

// std::to_chars with no format gives the shortest text that reads back the same. A point is added
// when there is none, before the exponent if one is present: 22 gives "22", then "22.0"; 1e25
// gives "1e+25", then "1.0e+25".
std::string sayiYaz(double sayi) {
    char tampon[64];
    const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, sayi);
    std::string s(tampon, sonuc.ptr);
    if (!std::isfinite(sayi) || s.find('.') != std::string::npos) return s;
    const auto us = s.find('e');
    s.insert(us == std::string::npos ? s.size() : us, ".0");
    return s;
}

// The elements below follow the order the worksheet schema requires (sheetPr, sheetViews,
// sheetFormatPr, cols, sheetData, pageMargins, pageSetup), so any new element must be placed
// within that order.
std::string sayfaXml(const Sayfa& sayfa) {
    std::string x(xmlBildirimi);
    x.reserve(4096 + sayfa.satirlar.size() * 512);
    x += "<worksheet xmlns=\"" + std::string(anaAd) + "\">";
    // fitToPage, together with fitToWidth 1 and fitToHeight 0 below, prints each sheet one page
    // wide and as many pages tall as needed.
    x += R"(<sheetPr><pageSetUpPr fitToPage="1"/></sheetPr>)";
    donukBolmeYaz(x, sayfa.donukSatir, sayfa.donukSutun);
    x += R"(<sheetFormatPr defaultRowHeight="15"/>)";

    std::string sutunlar;
    // Columns with a negative index or an unwritable width are skipped. Each remaining column gets
    // its own `<col>` with min = max = its 1-based number, and `<cols>` is left out when none
    // remain.
    for (const auto& [sutun, genislik] : sayfa.sutunGenislikleri) {
        if (sutun < 0 || !yazilabilirOlcu(genislik)) continue;
        const std::string no = std::to_string(sutun + 1);
        sutunlar += "<col";
        ekleNitelik(sutunlar, "min", no);
        ekleNitelik(sutunlar, "max", no);
        ekleNitelik(sutunlar, "width", sayiYaz(genislik));
        sutunlar += R"( customWidth="1"/>)";
    }
    if (!sutunlar.empty()) x += "<cols>" + sutunlar + "</cols>";

    x += "<sheetData>";
    std::vector<std::string> harfler;  // column letters, made once per column
    for (std::size_t r = 0; r < sayfa.satirlar.size(); ++r) {
        const std::string no = std::to_string(r + 1);
        x += "<row";
        ekleNitelik(x, "r", no);
        // Heights are looked up by the 0-based row, while rows are numbered from 1:
        // satirYukseklikleri[0] applies to row r="1".
        if (const auto y = sayfa.satirYukseklikleri.find(static_cast<int>(r));
            y != sayfa.satirYukseklikleri.end() && yazilabilirOlcu(y->second)) {
            ekleNitelik(x, "ht", sayiYaz(y->second));
            x += R"( customHeight="1")";
        }
        x += '>';
        const auto& satir = sayfa.satirlar[r];
        for (std::size_t s = 0; s < satir.size(); ++s) {
            // An empty slot writes nothing, but letters still follow the position, so a gap leaves
            // that column blank in the row.
            if (!satir[s]) continue;
            while (harfler.size() <= s) harfler.push_back(sutunAdi(static_cast<int>(harfler.size())));
            hucreYaz(x, *satir[s], harfler[s] + no);
        }
        x += "</row>";
    }
    x += "</sheetData>";
    x += R"(<pageMargins left="0.4" right="0.4" top="0.5" bottom="0.5" header="0.3" footer="0.3"/>)";
    x += R"(<pageSetup paperSize="9")";
    ekleNitelik(x, "orientation", sayfa.yatay ? "landscape" : "portrait");
    x += R"( fitToWidth="1" fitToHeight="0"/>)";
    x += "</worksheet>";
    return x;
}

std::vector<ZipGirdisi> xlsxParcalari(const std::vector<Sayfa>& sayfalar) {
    // A workbook needs at least one sheet to open at all.
    static const std::vector<Sayfa> tekBosSayfa{Sayfa("Sayfa")};
    const auto& liste = sayfalar.empty() ? tekBosSayfa : sayfalar;

    std::set<std::string> kullanilanlar;
    std::vector<std::string> adlar;
    // Names are made in tab order, so the later of two duplicates gets the suffix: two sheets
    // named "Mart" become "Mart" and "Mart (2)".
    for (const Sayfa& s : liste) adlar.push_back(sayfaAdi(s.ad, kullanilanlar));

    std::vector<ZipGirdisi> parcalar;
    // Six fixed parts, plus one per sheet.
    parcalar.reserve(6 + liste.size());
    parcalar.push_back({"[Content_Types].xml", icerikTurleri(liste.size())});
    parcalar.push_back({"_rels/.rels", paketIliskileri()});
    parcalar.push_back({"docProps/core.xml", cekirdekOzellikler()});
    parcalar.push_back({"xl/workbook.xml", calismaKitabi(adlar)});
    parcalar.push_back({"xl/_rels/workbook.xml.rels", calismaKitabiIliskileri(liste.size())});
    parcalar.push_back({"xl/styles.xml", stilSayfasi()});
    for (std::size_t k = 0; k < liste.size(); ++k)
        parcalar.push_back({"xl/worksheets/sheet" + std::to_string(k + 1) + ".xml", sayfaXml(liste[k])});
    return parcalar;
}

}  // namespace excel_detay
