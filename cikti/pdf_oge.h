#pragma once
// The building block of the PDF page-flow layer: an element that can measure itself for a given
// width and draw itself into a rectangle. Every size is in PDF points.

#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>

class QPaintDevice;

namespace pdf {

class Oge;
using OgeP = std::shared_ptr<const Oge>;

// Device units per point: pages are painted at 1200 dpi so that text metrics stay exact.
inline constexpr double kCozunurluk = 1200.0;
inline constexpr double kOlcek = kCozunurluk / 72.0;

// A 1200-dpi device for text metrics, the same for measuring and drawing.
QPaintDevice* olcuAygiti();

// What a page knows about itself while it is drawn (the footer numbers pages with it).
struct SayfaBilgisi {
    int sayfa = 1;   // the page's number in the whole document, from 1
    int toplam = 1;  // the document's page count
};

// When a long element does not fit on a page: the part that fits and the rest.
struct Bolum {
    OgeP sigan;  // nullptr when not even the first piece fits
    OgeP kalan;  // nullptr when everything fits
};

class Oge {
public:
    virtual ~Oge() = default;
    // Natural size when at most `genislik` wide.
    virtual QSizeF olc(double genislik) const = 0;
    // Draws into `alan` with a painter whose user space is in points; the rectangle may be
    // larger than the natural size (stretched).
    virtual void ciz(QPainter& p, const QRectF& alan) const = 0;
    // In a page flow: splits so that the first part is at most `yukseklik` high; with `zorla`
    // (an empty page) the first piece is given even when it is higher. Elements that cannot be
    // split return nothing and move to the next page whole.
    virtual std::optional<Bolum> bol(double genislik, double yukseklik, bool zorla) const;
};

}  // namespace pdf
