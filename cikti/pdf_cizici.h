#pragma once
// The drawer of one PDF document: what the wall chart, the person calendars and the post
// schedules share (palette, text styles, header, footer, legend, code box, signatures, holiday
// note) and the three layouts themselves (in their own source files).
//
// A layout adds a flow that the document builds only while it lays that flow out, so a document
// of a thousand people holds one person's page at a time. Names are cut to what their box can
// show before they are laid out.

#include "cikti/pdf_ay_verisi.h"
#include "cikti/pdf_belge.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti/pdf_kutular.h"
#include "cikti/pdf_metin.h"
#include "cikti/pdf_tablo.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace detail {

// Palette (ARGB).
namespace palet {
inline constexpr QRgb yazi = 0xFF182426;        // ordinary text
inline constexpr QRgb yazi2 = 0xFF3B4A4C;       // secondary text, labels
inline constexpr QRgb soluk = 0xFF6F7F81;       // footer, notes, closed cells
inline constexpr QRgb petrol = 0xFF0F5257;      // header rule, big numbers
inline constexpr QRgb petrolKoyu = 0xFF0A3B3F;  // titles
inline constexpr QRgb ince = 0xFFDCE4E4;        // table grid
inline constexpr QRgb kenar = 0xFF9FB0B2;       // box outlines, signature lines
inline constexpr QRgb haftaSonu = 0xFFEFF3F3;   // Saturday and Sunday
inline constexpr QRgb tatil = 0xFFFCE7D8;       // public holidays
inline constexpr QRgb tatilYazi = 0xFFC4520C;
inline constexpr QRgb izinZemin = 0xFFE7EDED;
inline constexpr QRgb izinYazi = 0xFF4E5D5F;
inline constexpr QRgb eksik = 0xFFB3261E;       // shortages and conflicts
inline constexpr QRgb baslikSatiri = 0xFFEAF0F0;  // table header rows, number boxes
inline constexpr QRgb ayDisi = 0xFFF7F9F9;        // calendar cells outside the month
}  // namespace palet

// A palette entry as a colour, alpha from the top byte.
inline QColor renk(QRgb argb) { return QColor::fromRgba(argb); }

struct VardiyaRengi {
    QColor yazi;
    QColor zemin;
};
VardiyaRengi vardiyaRengi(const Vardiya& v);

struct StilSecenegi {
    const pdf::Yazitipi* font = nullptr;
    bool kalin = false;
    std::optional<QColor> renk = std::nullopt;
};

QString q(std::string_view metin);

// A line that holds a name which gives way when the line is too long: once, ad, sonra.
struct AdliMetin {
    QString once = {};
    QString ad = {};
    QString sonra = {};
};

class Cizici {
public:
    Cizici(const AyVerisi& ay, const CiktiIstegi& istek, TarihSaat olusturma);

    // The three layouts; each adds its pages to the document.
    void nokta(pdf::Belge& belge, const Nokta& nokta) const;
    void kisi(pdf::Belge& belge, const Personel& personel) const;
    bool asilacak(pdf::Belge& belge, const Nokta* nokta = nullptr) const;

    // Shared pieces.
    pdf::YaziStili s(double boyut, StilSecenegi secenek = {}) const;
    pdf::OgeP ust(const QString& baslik, const AdliMetin& altBaslik, const std::optional<QString>& sag) const;
    pdf::OgeP alt(const pdf::SayfaBilgisi& sayfa) const;
    pdf::OgeP lejant(bool izin = true, bool noktalar = false) const;
    pdf::OgeP kutu(const QString& metin, const QColor& zemin, const QColor& yazi) const;
    pdf::OgeP imzalar() const;
    pdf::OgeP tatilNotu() const;  // nullptr when the month has no public holiday
    // A page holding only one centred sentence (no schedule, nothing to show).
    static pdf::TekSayfa aciklamaSayfasi(const Cizici& c, const QString& metin);

    const AyVerisi& ay() const { return v_; }

private:
    pdf::SayfaAkisi noktaAkisi(const Nokta& nokta) const;
    pdf::SayfaAkisi kisiAkisi(const Personel& personel) const;
    pdf::SayfaAkisi asilacakAkisi(const std::vector<const Personel*>& kisiler, const Nokta* nokta) const;
    pdf::TabloSatiri asilacakSatiri(const Personel& p, bool cokNokta) const;
    pdf::OgeP lejantYap(bool izin, bool noktalar) const;

    // tatil on a public holiday, else haftaSonu on Saturday and Sunday, else nothing.
    std::optional<QColor> gunZemini(size_t gun) const;
    QString ayYazisi() const;  // "Mart 2026"

    const AyVerisi& v_;
    const Isletme& isletme_;
    const CiktiIstegi& istek_;
    const PdfKaynaklari& k_;
    TarihSaat olusturma_;
    // The legend is the same on every page: made and measured once per document.
    mutable std::array<pdf::OgeP, 4> lejantlar_;
};

}  // namespace detail
