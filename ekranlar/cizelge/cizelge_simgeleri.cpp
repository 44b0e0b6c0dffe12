/*
 * Draws the schedule icons as vector paths on a 24 x 24 unit grid. cizim turns an icon value into
 * two lists of paths: outlines that are only stroked and shapes that are only filled.
 * cizelgeSimgesiCiz scales that grid onto a target square and draws the outlines with a
 * round-capped pen, then the filled shapes. Motor wraps one icon, its colour source and an
 * optional rotation in a QIconEngine, so a QIcon can render it at any size and pixel ratio.
 * cizelgeSimgesi and donenSimge build such icons, and CizelgeSimgeGorunumu paints one directly in
 * a fixed square widget.
 */
#include "ekranlar/cizelge/cizelge_simgeleri.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <optional>

namespace {

// Joins the points with straight segments, starting at the first; kapali adds a segment back to
// the first point. An empty list gives an empty path.
QPainterPath cizgi(std::initializer_list<QPointF> noktalar, bool kapali = false) {
    QPainterPath p;
    bool ilk = true;
    for (const QPointF& n : noktalar) {
        if (ilk) p.moveTo(n); else p.lineTo(n);
        ilk = false;
    }
    if (kapali) p.closeSubpath();
    return p;
}

QPainterPath daire(double x, double y, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

// A four-pointed star centred on (x, y) with half-size r.
QPainterPath yildiz(double x, double y, double r) {
    QPainterPath p;
    // Each quarter is a quadratic curve whose control point sits i off the centre on both axes, so
    // the sides bow inward toward the middle: for r = 7.5 the tips are 7.5 units out and the
    // controls 2.1 units out.
    const double i = r * 0.28;
    p.moveTo(x, y - r);
    p.quadTo(x + i, y - i, x + r, y);
    p.quadTo(x + i, y + i, x, y + r);
    p.quadTo(x - i, y + i, x - r, y);
    p.quadTo(x - i, y - i, x, y - r);
    p.closeSubpath();
    return p;
}

// Paths in cizgiler get the pen and no brush; paths in dolular get the brush and no pen (see
// cizelgeSimgesiCiz).
struct Cizim {
    QList<QPainterPath> cizgiler;
    QList<QPainterPath> dolular;
};

// All coordinates are grid units in a 24 x 24 box with 12 at the centre. Each of the ten enum
// values has a case; any other value returns both lists empty and draws nothing.
Cizim cizim(CizelgeSimgesi s) {
    Cizim c;
    auto& l = c.cizgiler;
    auto& d = c.dolular;
    switch (s) {
        case CizelgeSimgesi::kivilcim:
            l << yildiz(10, 13, 7.5) << yildiz(18.2, 5.8, 3.2);
            break;
        case CizelgeSimgesi::gecmis: {
            QPainterPath yay;
            // The circle is inscribed in a 17-unit square centred at (12, 12). The arc starts at
            // 160 degrees and sweeps -320 degrees, so a 40-degree gap stays open where the arrow
            // lines start.
            yay.arcMoveTo(QRectF(3.5, 3.5, 17, 17), 160);
            yay.arcTo(QRectF(3.5, 3.5, 17, 17), 160, -320);
            l << yay << cizgi({{3.2, 6.8}, {4.2, 10.6}, {8, 9.6}}) << cizgi({{12, 7.5}, {12, 12}, {15, 14}});
            break;
        }
        case CizelgeSimgesi::yerImi:
            l << cizgi({{6.5, 3.5}, {17.5, 3.5}, {17.5, 20.5}, {12, 16.2}, {6.5, 20.5}}, true);
            break;
        case CizelgeSimgesi::kopya: {
            QPainterPath on;
            on.addRoundedRect(QRectF(8.5, 8.5, 12, 12), 2, 2);
            l << on << cizgi({{15.5, 8.5}, {15.5, 5.5}, {14.5, 3.5}, {5.5, 3.5}, {3.5, 5.5}, {3.5, 14.5}, {5.5, 15.5}, {8.5, 15.5}});
            break;
        }
        case CizelgeSimgesi::degnek:
            l << cizgi({{4, 20}, {15, 9}}) << cizgi({{13.5, 10.5}, {15.5, 12.5}});
            l << yildiz(17.5, 6.5, 3.5) << yildiz(8, 5, 2.2) << yildiz(19.5, 15.5, 2);
            break;
        case CizelgeSimgesi::tasi:
            l << cizgi({{12, 3}, {12, 21}}) << cizgi({{3, 12}, {21, 12}});
            l << cizgi({{9.5, 5.5}, {12, 3}, {14.5, 5.5}}) << cizgi({{9.5, 18.5}, {12, 21}, {14.5, 18.5}});
            l << cizgi({{5.5, 9.5}, {3, 12}, {5.5, 14.5}}) << cizgi({{18.5, 9.5}, {21, 12}, {18.5, 14.5}});
            break;
        case CizelgeSimgesi::hata:
            l << daire(12, 12, 9.5) << cizgi({{12, 7}, {12, 12.8}});
            d << daire(12, 16.4, 1.25);
            break;
        case CizelgeSimgesi::kisiYok: {
            QPainterPath omuz;
            omuz.moveTo(5, 20.5);
            omuz.quadTo(5, 13.5, 12, 13.5);
            omuz.quadTo(19, 13.5, 19, 20.5);
            l << daire(12, 7.8, 3.8) << omuz << cizgi({{3.5, 3.5}, {20.5, 20.5}});
            break;
        }
        case CizelgeSimgesi::doluTakvim: {
            QPainterPath kagit;
            kagit.addRoundedRect(QRectF(3.5, 5, 17, 15.5), 2.5, 2.5);
            l << kagit << cizgi({{3.5, 9.5}, {20.5, 9.5}}) << cizgi({{8, 3}, {8, 6.5}}) << cizgi({{16, 3}, {16, 6.5}});
            // Five dots fill the calendar: three in the first row and two in the second.
            for (const QPointF& n : {QPointF(8, 13.3), QPointF(12, 13.3), QPointF(16, 13.3), QPointF(8, 16.8), QPointF(12, 16.8)})
                d << daire(n.x(), n.y(), 1.15);
            break;
        }
        case CizelgeSimgesi::donen: {
            QPainterPath yay;
            // A 270-degree arc that leaves one quarter open, so the spinner shows a turn when
            // Motor rotates it.
            yay.arcMoveTo(QRectF(4, 4, 16, 16), 90);
            yay.arcTo(QRectF(4, 4, 16, 16), 90, -270);
            l << yay;
            break;
        }
    }
    return c;
}

class Motor : public QIconEngine {
public:
    // With rol the colour comes from the theme on each paint; without it the fixed renk is used.
    // aci is a rotation in degrees.
    Motor(CizelgeSimgesi simge, std::optional<SimgeRengi> rol, QColor renk, int aci = 0)
        : simge_(simge), rol_(rol), renk_(renk), aci_(aci) {}

    void paint(QPainter* boya, const QRect& alan, QIcon::Mode mod, QIcon::State) override {
        // Reading the theme colour here, rather than at construction, lets an existing icon follow
        // a theme change.
        QColor renk = rol_ ? simgeRengi(*rol_) : renk_;
        // The spinner runs on a disabled button and must stay visible there.
        if (mod == QIcon::Disabled && simge_ != CizelgeSimgesi::donen) renk.setAlphaF(renk.alphaF() * 0.38f);
        const double kenar = std::min(alan.width(), alan.height());
        // The largest centred square in the area; a 40 x 24 area gives a 24-unit square starting 8
        // px in from the left.
        const QRectF kare(alan.x() + (alan.width() - kenar) / 2, alan.y() + (alan.height() - kenar) / 2, kenar, kenar);
        boya->save();
        // Rotates about the square's centre so the spinner turns in place instead of swinging
        // around the corner.
        if (aci_ != 0) {
            boya->translate(kare.center());
            boya->rotate(aci_);
            boya->translate(-kare.center());
        }
        cizelgeSimgesiCiz(*boya, simge_, kare, renk);
        boya->restore();
    }
    QPixmap pixmap(const QSize& boyut, QIcon::Mode mod, QIcon::State durum) override {
        return scaledPixmap(boyut, mod, durum, 1.0);
    }
    // Allocates boyut * olcek device pixels and sets the ratio, so paint can work in logical
    // pixels and the result stays sharp on high-density screens.
    QPixmap scaledPixmap(const QSize& boyut, QIcon::Mode mod, QIcon::State durum, qreal olcek) override {
        QPixmap resim(boyut * olcek);
        resim.fill(Qt::transparent);
        resim.setDevicePixelRatio(olcek);
        QPainter boya(&resim);
        paint(&boya, QRect(QPoint(0, 0), boyut), mod, durum);
        return resim;
    }
    // The copy keeps the icon, colour source and angle.
    QIconEngine* clone() const override { return new Motor(*this); }
    // A vector drawing can fill any requested size, so the requested size is returned unchanged.
    QSize actualSize(const QSize& boyut, QIcon::Mode, QIcon::State) override { return boyut; }

private:
    CizelgeSimgesi simge_;
    std::optional<SimgeRengi> rol_;
    QColor renk_;
    int aci_;
};

}  // namespace

void cizelgeSimgesiCiz(QPainter& boya, CizelgeSimgesi simge, const QRectF& alan, const QColor& renk) {
    const Cizim c = cizim(simge);
    // Only the width sets the scale, so the area is expected to be square (Motor passes a square).
    const double olcek = alan.width() / 24.0;
    boya.save();
    boya.setRenderHint(QPainter::Antialiasing);
    boya.translate(alan.topLeft());
    boya.scale(olcek, olcek);
    // The width is in grid units. For small icons 1.35 / olcek keeps the line at 1.35 logical
    // pixels: at 16 px, olcek is 0.667 and the width is 2.03 units. At 24 px the 1.75-unit floor
    // gives 1.75 px. The spinner always uses 2.6 units.
    const double kalinlik = simge == CizelgeSimgesi::donen ? 2.6 : std::max(1.75, 1.35 / olcek);
    boya.setPen(QPen(renk, kalinlik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    boya.setBrush(Qt::NoBrush);
    for (const QPainterPath& p : c.cizgiler) boya.drawPath(p);
    boya.setPen(Qt::NoPen);
    boya.setBrush(renk);
    for (const QPainterPath& p : c.dolular) boya.drawPath(p);
    boya.restore();
}

// The empty QColor is never read, because a role is given.
QIcon cizelgeSimgesi(CizelgeSimgesi simge, SimgeRengi rol) { return QIcon(new Motor(simge, rol, QColor())); }

QIcon donenSimge(int aci, const QColor& renk) {
    return QIcon(new Motor(CizelgeSimgesi::donen, std::nullopt, renk, aci));
}

// A fixed square with a transparent background, so only the strokes cover the parent.
CizelgeSimgeGorunumu::CizelgeSimgeGorunumu(CizelgeSimgesi simge, SimgeRengi rol, int boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn), simge_(simge), rol_(rol) {
    setFixedSize(boyut, boyut);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CizelgeSimgeGorunumu::setSimge(CizelgeSimgesi simge, SimgeRengi rol) {
    simge_ = simge;
    rol_ = rol;
    update();
}

// The colour comes from the role on each paint, so a theme change shows at the next update.
void CizelgeSimgeGorunumu::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    cizelgeSimgesiCiz(boya, simge_, QRectF(rect()), simgeRengi(rol_));
}
