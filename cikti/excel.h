#pragma once
// Office Open XML spreadsheet writer: a small worksheet model (`Sayfa`), a fixed style
// sheet whose cell formats are the members of `Bicim`, and the package parts, zipped by
// our own zip writer. The caller fills sheets row by row; `xlsxYaz` returns the file.

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cikti/zip_yazici.h"

// Cell format; the member's index is its index in the style sheet's cellXfs.
enum class Bicim : std::uint8_t {
    varsayilan,       // workbook default, never used for a cell
    baslik,           // table header rows and totals row
    hucre,            // ordinary bordered cell, centred
    bolum,            // sheet title
    hucreSol,         // names, day labels
    hucreKalin,       // bold label
    sabah,            // morning shift
    aksam,            // evening shift
    gece,             // night shift
    izin,             // leave, sick report, unpaid leave, no-show
    haftaSonu,        // weekend or inactive cell
    tatil,            // public-holiday cell
    not_,             // notes and legends ("not" is a C++ keyword)
    baslikHaftaSonu,  // header cell of a weekend day
    baslikTatil,      // header cell of a public holiday
    eksik,            // shortage or conflict
};
inline constexpr int bicimSayisi = 16;

// A cell value: a number (integer or real) becomes a numeric cell, a text an inline string.
struct Deger {
    std::variant<std::string, std::int64_t, double> icerik;

    Deger(std::string metin) : icerik(std::move(metin)) {}
    Deger(std::string_view metin) : icerik(std::string(metin)) {}
    Deger(const char* metin) : icerik(std::string(metin)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    Deger(T sayi) {
        if constexpr (std::unsigned_integral<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (sayi > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
                icerik = static_cast<double>(sayi);
                return;
            }
        }
        icerik = static_cast<std::int64_t>(sayi);
    }
    template <std::floating_point T>
    Deger(T sayi) : icerik(static_cast<double>(sayi)) {}

    friend bool operator==(const Deger&, const Deger&) = default;
};

struct Hucre {
    Deger deger;
    Bicim bicim = Bicim::hucre;

    friend bool operator==(const Hucre&, const Hucre&) = default;
};

// Options of `Sayfa::satir`: the row's format, per-position formats that override it
// where given, and the row height in points.
struct SatirSecenekleri {
    Bicim bicim = Bicim::hucre;
    std::vector<std::optional<Bicim>> bicimler = {};
    std::optional<double> yukseklik = std::nullopt;
};

// One worksheet. A row is a list of optional cells: a missing cell leaves a gap.
struct Sayfa {
    std::string ad;     // requested name; made legal and unique when the workbook is written
    bool yatay = true;  // landscape (true) or portrait page
    std::vector<std::vector<std::optional<Hucre>>> satirlar;
    std::map<int, double> satirYukseklikleri;  // 0-based row -> points
    std::map<int, double> sutunGenislikleri;   // 0-based column -> character units
    int donukSatir = 0;                        // frozen rows at the top
    int donukSutun = 0;                        // frozen columns at the left

    explicit Sayfa(std::string ad, bool yatay = true);

    // Appends one row; a null value gives no cell.
    void satir(const std::vector<std::optional<Deger>>& degerler, const SatirSecenekleri& secenekler = {});
    // Appends a row without cells (still written, as an empty row).
    void bosSatir();
    int satirSayisi() const { return static_cast<int>(satirlar.size()); }
};

// 0-based column index -> column letters (bijective base 26): 0 "A", 25 "Z", 26 "AA".
// Empty for a negative index.
std::string sutunAdi(int sutun);

// The bytes of the .xlsx file with the sheets in tab order.
Baytlar xlsxYaz(const std::vector<Sayfa>& sayfalar);

namespace excel_detay {

// XML text escaping of UTF-8 text: & < > " escaped, the apostrophe kept; characters
// XML cannot carry (controls other than tab/LF/CR, U+FFFE/U+FFFF, invalid UTF-8) dropped.
std::string kacis(std::string_view metin);

// A legal sheet name, unique by `adAnahtari` among `kullanilanlar`; records its key there.
std::string sayfaAdi(std::string_view ad, std::set<std::string>& kullanilanlar);

// Decimal text of a number: integers plain, reals in the shortest form that reads back
// the same and always with a decimal point ("22.0", "4.6").
std::string sayiYaz(std::int64_t sayi);
std::string sayiYaz(double sayi);

// The fixed style sheet (xl/styles.xml).
const std::string& stilSayfasi();

// The worksheet part of one sheet.
std::string sayfaXml(const Sayfa& sayfa);

// The package parts in archive order, before zipping.
std::vector<ZipGirdisi> xlsxParcalari(const std::vector<Sayfa>& sayfalar);

}  // namespace excel_detay
