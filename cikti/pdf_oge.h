#pragma once
// The building block of the PDF page-flow layer: an element that can measure itself for a given
// width and draw itself into a rectangle. Every size is in PDF points.

#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include <cmath>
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

// Pages are painted in device units with no transform: laid-out text is already in device
// units, and in a PDF every change of transform is written into the page around the next
// drawing. Elements measure in points and turn their coordinates into whole device units to
// draw (a 1200th of an inch), which the PDF writes in a few digits instead of ten.
inline double aygitta(double nokta) { return std::round(nokta * kOlcek); }
inline QPointF aygitta(const QPointF& nokta) { return {aygitta(nokta.x()), aygitta(nokta.y())}; }
inline QRectF aygitta(const QRectF& r) {
    const double sol = aygitta(r.left());
    const double ust = aygitta(r.top());
    return {sol, ust, aygitta(r.right()) - sol, aygitta(r.bottom()) - ust};
}

// What a page knows about itself while it is drawn (the footer numbers pages with it).
struct SayfaBilgisi {
    int sayfa = 1;   // the page's number in the whole document, from 1
    int toplam = 1;  // the document's page count
};

// When a long element does not fit on a page: the part that fits and the rest.
struct Bolum {
    OgeP sigan;  // nullptr when not even the first piece fits
    OgeP kalan;  // nullptr when everything fits
    double siganYukseklik = 0;  // the height of `sigan`
};

// The last measure of an element: a page measures the same element at the same width several
// times (to split, to size its row, to align it), and a box is as costly to measure as all it holds.
class OlcuHafizasi {
public:
    template <typename F>
    QSizeF al(double genislik, F olc) const {
        if (!gecerli_ || genislik_ != genislik) {
            boyut_ = olc();
            genislik_ = genislik;
            gecerli_ = true;
        }
        return boyut_;
    }

private:
    mutable bool gecerli_ = false;
    mutable double genislik_ = 0;
    mutable QSizeF boyut_;
};

class Oge {
public:
    virtual ~Oge() = default;
    // Natural size when at most `genislik` wide.
    virtual QSizeF olc(double genislik) const = 0;
    // Draws into `alan` (in points) with a painter in device units (see aygitta); the rectangle
    // may be larger than the natural size (stretched).
    virtual void ciz(QPainter& p, const QRectF& alan) const = 0;
    // In a page flow: splits so that the first part is at most `yukseklik` high; with `zorla`
    // (an empty page) the first piece is given even when it is higher. Elements that cannot be
    // split return nothing and move to the next page whole. A flow asks this before measuring,
    // so that a long element is measured only as far as the page reaches.
    virtual std::optional<Bolum> bol(double genislik, double yukseklik, bool zorla) const;
    // In a page flow: what follows starts on a new page.
    virtual bool sayfaSonu() const { return false; }
};

}  // namespace pdf
