/*
 * Draws the app's line icons from vector paths on a 24 × 24 grid. cizim builds the stroked and
 * filled paths for each Simge; simgeCiz scales them onto a rectangle and strokes or fills them in
 * one colour. SimgeMotoru wraps simgeCiz as a QIcon engine so icons render sharply at any size and
 * pixel ratio, and with a role it looks up the colour through simgeRengi at each paint.
 * SimgeGorunumu paints the same drawings straight onto a small fixed-size widget, again coloured
 * by role.
 */
#include "bilesenler/simgeler.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include "bilesenler/tema.h"

namespace {

// Joins the points with straight segments starting from the first; kapali adds the closing segment
// back to the start.
QPainterPath cokgen(std::initializer_list<QPointF> noktalar, bool kapali = false) {
    QPainterPath p;
    bool ilk = true;
    for (const QPointF& n : noktalar) {
        if (ilk) p.moveTo(n); else p.lineTo(n);
        ilk = false;
    }
    if (kapali) p.closeSubpath();
    return p;
}

// A circle of radius r around (x, y), added as one closed subpath.
QPainterPath daire(double x, double y, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

// Here y2 is the height: QRectF takes (x, y, width, height), and r rounds both corner axes.
QPainterPath yuvarlakDortgen(double x, double y, double g, double y2, double r) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, g, y2), r, r);
    return p;
}

// A person's shoulders: an arc from (x - w, alt) up to the neck and down again.
QPainterPath omuz(double x, double ust, double w, double alt) {
    QPainterPath p;
    p.moveTo(x - w, alt);
    // The control points keep the sides steep near the bottom and flatten into a level top at the
    // neck. For omuz(12, 14.5, 7.5, 21) the curve runs from (4.5, 21) up to (12, 14.5), with its
    // first controls at y = 14.5 + 6.5 × 0.15 ≈ 15.48.
    p.cubicTo(x - w, ust + (alt - ust) * 0.15, x - w * 0.55, ust, x, ust);
    p.cubicTo(x + w * 0.55, ust, x + w, ust + (alt - ust) * 0.15, x + w, alt);
    return p;
}

// Line paths on the 24 grid; `dolu` paths are filled (small dots).
struct Cizim {
    // Drawn with the pen only: outlines, strokes and open curves.
    QList<QPainterPath> cizgiler;
    // Filled with no pen, for dots that would look thin as outlines.
    QList<QPainterPath> dolular;
};

// Builds a fresh drawing on each call. A value without a case returns both lists empty, so nothing
// is drawn.
Cizim cizim(Simge s) {
    Cizim c;
    auto& l = c.cizgiler;
    auto& d = c.dolular;
    switch (s) {
        case Simge::arama:
            // The handle starts at (15.5, 15.5), about 7.07 from the lens centre, so it begins
            // just outside the 6.5 radius.
            l << daire(10.5, 10.5, 6.5) << cokgen({{15.5, 15.5}, {20.5, 20.5}});
            break;
        case Simge::kapat:
            l << cokgen({{6, 6}, {18, 18}}) << cokgen({{18, 6}, {6, 18}});
            break;
        case Simge::onay:
            l << cokgen({{4.5, 12.5}, {9.5, 17.5}, {19.5, 6.5}});
            break;
        case Simge::onayDaire:
            l << daire(12, 12, 9.5) << cokgen({{7.8, 12.3}, {10.8, 15.2}, {16.4, 9.2}});
            break;
        case Simge::kisi:
            // The head spans y 3.8 … 11.8 and the shoulders start at 14.5, which leaves a gap for
            // the neck.
            l << daire(12, 7.8, 4) << omuz(12, 14.5, 7.5, 21);
            break;
        // The second person behind is only suggested: one open curve for the head's right side and
        // one for the shoulder.
        case Simge::kisiler:
            l << daire(9, 8, 3.6) << omuz(9, 14.5, 6.5, 20.5);
            {
                QPainterPath p;
                p.moveTo(15.2, 4.6);
                p.cubicTo(17.6, 5.3, 18.4, 8.9, 15.6, 11.2);
                l << p;
                QPainterPath q;
                q.moveTo(17.5, 14.6);
                q.cubicTo(20, 15.4, 21.5, 17.4, 21.5, 20.5);
                l << q;
            }
            break;
        case Simge::kisiEkle:
            l << daire(9.5, 8, 3.8) << omuz(9.5, 14.5, 7, 20.5)
              << cokgen({{19, 8}, {19, 14}}) << cokgen({{16, 11}, {22, 11}});
            break;
        case Simge::bilgi:
            // The dot sits at 7.7, above the stem that starts at 11, as a filled circle.
            l << daire(12, 12, 9.5) << cokgen({{12, 11}, {12, 16.5}});
            d << daire(12, 7.7, 1.25);
            break;
        case Simge::uyari:
            {
                // The triangle is closed so its top corner joins with the pen's round join.
                QPainterPath p = cokgen({{12, 3.5}, {21.5, 20}, {2.5, 20}}, true);
                l << p << cokgen({{12, 9.5}, {12, 13.8}});
                d << daire(12, 16.9, 1.2);
            }
            break;
        case Simge::solOk:
            l << cokgen({{15, 5.5}, {8.5, 12}, {15, 18.5}});
            break;
        case Simge::sagOk:
            l << cokgen({{9, 5.5}, {15.5, 12}, {9, 18.5}});
            break;
        case Simge::asagiOk:
            l << cokgen({{5.5, 9}, {12, 15.5}, {18.5, 9}});
            break;
        case Simge::ileri:
            l << cokgen({{4.5, 12}, {19, 12}}) << cokgen({{13, 6}, {19, 12}, {13, 18}});
            break;
        case Simge::arti:
            l << cokgen({{12, 5}, {12, 19}}) << cokgen({{5, 12}, {19, 12}});
            break;
        case Simge::eksi:
            l << cokgen({{5, 12}, {19, 12}});
            break;
        case Simge::takvim:
            // The frame, a bar under the header, two binding rings above it and three filled day
            // dots.
            l << yuvarlakDortgen(3.5, 5, 17, 15.5, 2.5) << cokgen({{3.5, 10}, {20.5, 10}})
              << cokgen({{8, 3}, {8, 7}}) << cokgen({{16, 3}, {16, 7}});
            d << daire(8, 14.2, 1.1) << daire(12, 14.2, 1.1) << daire(16, 14.2, 1.1);
            break;
        case Simge::saat:
            l << daire(12, 12, 9.5) << cokgen({{12, 6.8}, {12, 12}, {15.6, 14.2}});
            break;
        case Simge::konum:
            {
                QPainterPath p;
                p.moveTo(12, 21.5);
                p.cubicTo(12, 21.5, 4.5, 15, 4.5, 10);
                p.cubicTo(4.5, 5.5, 8, 2.5, 12, 2.5);
                p.cubicTo(16, 2.5, 19.5, 5.5, 19.5, 10);
                p.cubicTo(19.5, 15, 12, 21.5, 12, 21.5);
                // The pin outline is four curves back to its tip at (12, 21.5), with a ring
                // inside.
                l << p << daire(12, 10, 2.8);
            }
            break;
        case Simge::rozet:
            l << yuvarlakDortgen(4.5, 3, 15, 18, 2.5) << daire(12, 10, 2.8)
              << cokgen({{8.5, 16.5}, {15.5, 16.5}});
            break;
        case Simge::ev:
            l << cokgen({{3, 11.5}, {12, 3.8}, {21, 11.5}})
              << cokgen({{5.5, 9.5}, {5.5, 20.5}, {18.5, 20.5}, {18.5, 9.5}})
              << cokgen({{10, 20.5}, {10, 14.5}, {14, 14.5}, {14, 20.5}});
            break;
        case Simge::bavul:
            l << yuvarlakDortgen(3.5, 7.5, 17, 12.5, 2.5)
              << cokgen({{9, 7.5}, {9, 4.5}, {15, 4.5}, {15, 7.5}})
              << cokgen({{9, 7.5}, {9, 20}}) << cokgen({{15, 7.5}, {15, 20}});
            break;
        case Simge::kalkan:
            {
                QPainterPath p;
                p.moveTo(12, 2.8);
                p.lineTo(19.5, 5.8);
                p.cubicTo(19.5, 13, 17, 18.5, 12, 21.2);
                p.cubicTo(7, 18.5, 4.5, 13, 4.5, 5.8);
                p.closeSubpath();
                l << p << cokgen({{8.8, 12}, {11.2, 14.4}, {15.4, 9.8}});
            }
            break;
        case Simge::yazici:
            l << cokgen({{6.5, 9}, {6.5, 3.5}, {17.5, 3.5}, {17.5, 9}});
            {
                QPainterPath p;
                p.moveTo(6.5, 17.5);
                p.lineTo(4.5, 17.5);
                p.cubicTo(3.7, 17.5, 3, 16.8, 3, 16);
                p.lineTo(3, 10.5);
                p.cubicTo(3, 9.7, 3.7, 9, 4.5, 9);
                p.lineTo(19.5, 9);
                p.cubicTo(20.3, 9, 21, 9.7, 21, 10.5);
                p.lineTo(21, 16);
                p.cubicTo(21, 16.8, 20.3, 17.5, 19.5, 17.5);
                p.lineTo(17.5, 17.5);
                l << p;
            }
            l << cokgen({{6.5, 14}, {17.5, 14}, {17.5, 21}, {6.5, 21}}, true);
            break;
        case Simge::geriAl:
        // Both share one path: undo is an arrow bent back to the left, and redo is the same
        // drawing mirrored.
        case Simge::yinele:
            {
                QPainterPath p;
                p.moveTo(4, 9.5);
                p.lineTo(14.5, 9.5);
                p.cubicTo(17.8, 9.5, 20.5, 12.2, 20.5, 15.25);
                p.cubicTo(20.5, 18.3, 17.8, 21, 14.5, 21);
                p.lineTo(10, 21);
                l << p << cokgen({{8.5, 5}, {4, 9.5}, {8.5, 14}});
                if (s == Simge::yinele) {
                    // The transform maps x to 24 − x and keeps y, so (4, 9.5) becomes (20, 9.5).
                    // The loop touches only this icon's paths, since the drawing is new for each
                    // call.
                    QTransform ayna(-1, 0, 0, 1, 24, 0);
                    for (auto& yol : l) yol = ayna.map(yol);
                }
            }
            break;
        case Simge::yedek:
            {
                QPainterPath govde;
                govde.moveTo(4.5, 9);
                govde.lineTo(4.5, 18.5);
                govde.cubicTo(4.5, 19.6, 5.4, 20.5, 6.5, 20.5);
                govde.lineTo(17.5, 20.5);
                govde.cubicTo(18.6, 20.5, 19.5, 19.6, 19.5, 18.5);
                govde.lineTo(19.5, 9);
                // A lid over a box body open at the top, with a short handle line on the body.
                l << yuvarlakDortgen(3, 4, 18, 5, 1.5) << govde << cokgen({{10, 13}, {14, 13}});
            }
            break;
        case Simge::yardim:
            {
                QPainterPath p;
                p.moveTo(9.2, 9.3);
                p.cubicTo(9.5, 7.6, 10.7, 6.8, 12.1, 6.8);
                p.cubicTo(13.7, 6.8, 15, 7.9, 15, 9.5);
                p.cubicTo(15, 11.6, 12, 12, 12, 13.8);
                l << daire(12, 12, 9.5) << p;
                d << daire(12, 17.1, 1.2);
            }
            break;
        case Simge::gunes:
            l << daire(12, 12, 4);
            for (int i = 0; i < 8; ++i) {
                // Eight rays every 45°, from radius 7 to 9.5; at i = 0 a ray runs from (19, 12) to
                // (21.5, 12).
                const double a = i * M_PI / 4;
                l << cokgen({{12 + 7 * qCos(a), 12 + 7 * qSin(a)}, {12 + 9.5 * qCos(a), 12 + 9.5 * qSin(a)}});
            }
            break;
        case Simge::ay:
            {
                QPainterPath p;
                p.moveTo(20, 14.5);
                p.cubicTo(18.8, 18.3, 15.3, 21, 11.5, 21);
                p.cubicTo(6.5, 21, 3, 17.2, 3, 12.5);
                p.cubicTo(3, 8.7, 5.7, 5.2, 9.5, 4);
                p.cubicTo(8.8, 5.2, 8.5, 6.5, 8.5, 8);
                p.cubicTo(8.5, 12.4, 11.6, 15.5, 16, 15.5);
                p.cubicTo(17.5, 15.5, 18.8, 15.2, 20, 14.5);
                p.closeSubpath();
                l << p;
            }
            break;
        case Simge::ekran:
            l << yuvarlakDortgen(2.5, 4, 19, 12.5, 2) << cokgen({{8, 20.5}, {16, 20.5}})
              << cokgen({{12, 16.5}, {12, 20.5}});
            break;
        case Simge::kaydet:
            {
                QPainterPath p;
                p.moveTo(5.5, 3.5);
                p.lineTo(16, 3.5);
                p.lineTo(20.5, 8);
                p.lineTo(20.5, 18.5);
                p.cubicTo(20.5, 19.6, 19.6, 20.5, 18.5, 20.5);
                p.lineTo(5.5, 20.5);
                p.cubicTo(4.4, 20.5, 3.5, 19.6, 3.5, 18.5);
                p.lineTo(3.5, 5.5);
                p.cubicTo(3.5, 4.4, 4.4, 3.5, 5.5, 3.5);
                p.closeSubpath();
                l << p << cokgen({{7.5, 20.5}, {7.5, 13.5}, {16.5, 13.5}, {16.5, 20.5}})
                  << cokgen({{7.5, 3.5}, {7.5, 8}, {14, 8}});
            }
            break;
        case Simge::kalem:
            {
                QPainterPath p;
                p.moveTo(15.5, 4.5);
                p.lineTo(19.5, 8.5);
                p.lineTo(8.5, 19.5);
                p.lineTo(4, 20);
                p.lineTo(4.5, 15.5);
                p.closeSubpath();
                l << p << cokgen({{13, 7}, {17, 11}});
            }
            break;
        case Simge::cop:
            l << cokgen({{3.5, 6.5}, {20.5, 6.5}})
              << cokgen({{9, 6.5}, {9, 3.5}, {15, 3.5}, {15, 6.5}})
              << cokgen({{5.5, 6.5}, {6.5, 20.5}, {17.5, 20.5}, {18.5, 6.5}})
              << cokgen({{10, 11}, {10, 16.5}}) << cokgen({{14, 11}, {14, 16.5}});
            break;
        case Simge::telefon:
            l << yuvarlakDortgen(6.5, 2.5, 11, 19, 2.5) << cokgen({{10.5, 18}, {13.5, 18}});
            break;
        case Simge::not_:
            l << cokgen({{14.5, 20.5}, {5.5, 20.5}, {4.5, 19.5}, {4.5, 4.5}, {5.5, 3.5},
                         {18.5, 3.5}, {19.5, 4.5}, {19.5, 15.5}, {14.5, 20.5}})
              << cokgen({{14.5, 20.5}, {14.5, 15.5}, {19.5, 15.5}})
              << cokgen({{8, 8.5}, {16, 8.5}}) << cokgen({{8, 12}, {13, 12}});
            break;
        case Simge::posta:
            l << yuvarlakDortgen(2.5, 5, 19, 14, 2.5)
              << cokgen({{3.5, 6.5}, {12, 13}, {20.5, 6.5}});
            break;
        case Simge::fabrika:
            l << cokgen({{2.5, 20.5}, {2.5, 10}, {8.5, 6.5}, {8.5, 10}, {14.5, 6.5}, {14.5, 10},
                         {16.5, 10}, {16.5, 3.5}, {20.5, 3.5}, {20.5, 20.5}},
                        true)
              << cokgen({{6.5, 15.5}, {8.5, 15.5}}) << cokgen({{11.5, 15.5}, {13.5, 15.5}});
            break;
        case Simge::hastane:
            l << yuvarlakDortgen(3.5, 3.5, 17, 17, 3) << cokgen({{12, 7.5}, {12, 16.5}})
              << cokgen({{7.5, 12}, {16.5, 12}});
            break;
        case Simge::otel:
            // A bed: head board, mattress, legs, a pillow.
            l << cokgen({{3, 5.5}, {3, 19.5}}) << cokgen({{3, 15.5}, {21, 15.5}, {21, 19.5}})
              << cokgen({{3, 11.5}, {18.5, 11.5}, {21, 14}, {21, 15.5}})
              << yuvarlakDortgen(5.5, 8, 5, 3.5, 1.5);
            break;
        case Simge::magaza:
            // A shop front: striped awning over a door and a window.
            l << cokgen({{4, 3.5}, {20, 3.5}, {21.5, 9}, {2.5, 9}}, true)
              << cokgen({{4, 9}, {4, 20.5}, {20, 20.5}, {20, 9}})
              << cokgen({{9.5, 20.5}, {9.5, 14}, {14.5, 14}, {14.5, 20.5}})
              << cokgen({{8.5, 3.5}, {8, 9}}) << cokgen({{15.5, 3.5}, {16, 9}});
            break;
        case Simge::dogrulandi:
            {
                // A rosette with a check: eight bumps around the centre.
                QPainterPath p;
                // Seventeen points step π/8 from the top (−π/2), so i = 16 comes back to the
                // start. Even steps use radius 9.6 and odd ones 7.6, giving eight bumps; i = 0
                // lies at (12, 2.4).
                for (int i = 0; i <= 16; ++i) {
                    const double aci = i * M_PI / 8 - M_PI / 2;
                    const double r = (i % 2 == 0) ? 9.6 : 7.6;
                    const QPointF n(12 + r * std::cos(aci), 12 + r * std::sin(aci));
                    if (i == 0) p.moveTo(n); else p.lineTo(n);
                }
                p.closeSubpath();
                l << p << cokgen({{8.3, 12.2}, {10.9, 14.8}, {15.8, 9.6}});
            }
            break;
        case Simge::indir:
            l << cokgen({{12, 3.5}, {12, 15}}) << cokgen({{7, 10}, {12, 15}, {17, 10}})
              << cokgen({{4, 16}, {4, 20}, {20, 20}, {20, 16}});
            break;
        case Simge::dahaFazla:
            // Only filled dots and no strokes: three vertical dots.
            d << daire(12, 5.5, 1.6) << daire(12, 12, 1.6) << daire(12, 18.5, 1.6);
            break;
        case Simge::begen:
            {
                QPainterPath p;
                p.moveTo(7.5, 10.5);
                p.lineTo(11, 3.5);
                p.cubicTo(12.7, 3.5, 14, 4.8, 14, 6.5);
                p.lineTo(14, 9);
                p.lineTo(18.8, 9);
                p.cubicTo(20.1, 9, 21, 10.2, 20.7, 11.4);
                p.lineTo(19, 18.8);
                p.cubicTo(18.8, 19.8, 17.9, 20.5, 16.9, 20.5);
                p.lineTo(7.5, 20.5);
                // The hand outline is open at the wrist, and a separate rounded rectangle forms
                // the cuff.
                l << p << yuvarlakDortgen(3, 10.5, 4.5, 10, 1);
            }
            break;
    }
    return c;
}

// A QIcon engine that draws the vector icon on request instead of holding bitmaps. Either rol_ is
// set and the colour is looked up from renkler() through simgeRengi at paint time, or the fixed
// renk_ is used.
class SimgeMotoru : public QIconEngine {
public:
    SimgeMotoru(Simge simge, std::optional<SimgeRengi> rol, QColor renk)
        : simge_(simge), rol_(rol), renk_(renk) {}

    void paint(QPainter* boya, const QRect& alan, QIcon::Mode mod, QIcon::State) override {
        QColor renk = rol_ ? simgeRengi(*rol_) : renk_;
        // Disabled icons keep their colour and scale its existing alpha to 38%.
        if (mod == QIcon::Disabled) renk.setAlphaF(renk.alphaF() * 0.38f);
        // Draws in the largest centred square: a 30 × 18 rectangle gives an 18 px square offset 6
        // px from the left.
        const double kenar = std::min(alan.width(), alan.height());
        const QRectF kare(alan.x() + (alan.width() - kenar) / 2, alan.y() + (alan.height() - kenar) / 2,
                          kenar, kenar);
        simgeCiz(*boya, simge_, kare, renk);
    }

    QPixmap pixmap(const QSize& boyut, QIcon::Mode mod, QIcon::State durum) override {
        // Plain requests render at scale 1 through scaledPixmap.
        return scaledPixmap(boyut, mod, durum, 1.0);
    }

    QPixmap scaledPixmap(const QSize& boyut, QIcon::Mode mod, QIcon::State durum, qreal olcek) override {
        // The pixmap has boyut × olcek device pixels, for example 36 × 36 for 18 × 18 at 2.0; the
        // pixel ratio lets painting stay in logical units.
        QPixmap resim(boyut * olcek);
        resim.fill(Qt::transparent);
        resim.setDevicePixelRatio(olcek);
        QPainter boya(&resim);
        paint(&boya, QRect(QPoint(0, 0), boyut), mod, durum);
        return resim;
    }

    // The members are plain values, so a member-wise copy is a full clone.
    QIconEngine* clone() const override { return new SimgeMotoru(*this); }

    // A vector drawing fits any size, so the size asked for is the size given.
    QSize actualSize(const QSize& boyut, QIcon::Mode, QIcon::State) override { return boyut; }

private:
    Simge simge_;
    std::optional<SimgeRengi> rol_;
    QColor renk_;
};

}  // namespace

// Reads the current theme's colours on each call, so a colour follows whatever renkler() returns
// at that moment.
QColor simgeRengi(SimgeRengi rol) {
    const Renkler& r = renkler();
    switch (rol) {
        case SimgeRengi::yazi: return r.yazi;
        case SimgeRengi::ikinciYazi: return r.ikinciYazi;
        case SimgeRengi::soluk: return r.solukYazi;
        case SimgeRengi::birincil: return r.birincil;
        case SimgeRengi::birincilUstu: return r.birincilUstu;
        case SimgeRengi::vurgu: return r.vurgu;
        case SimgeRengi::vurguUstu: return r.vurguUstu;
        case SimgeRengi::uyari: return r.uyari;
        case SimgeRengi::hata: return r.hata;
        case SimgeRengi::hataUstu: return r.hataUstu;
        case SimgeRengi::olumlu: return r.olumlu;
    }
    // Reached only for a value outside the enumerators; it falls back to the text colour.
    return r.yazi;
}

void simgeCiz(QPainter& boya, Simge simge, const QRectF& alan, const QColor& renk) {
    // The painter is moved to the rectangle's corner and scaled by width / 24, so paths use grid
    // units. The height is not used, and callers pass a square.
    const Cizim c = cizim(simge);
    const double olcek = alan.width() / 24.0;
    // save and restore return the caller's painter unchanged after the transform, pen and brush
    // set here.
    boya.save();
    boya.setRenderHint(QPainter::Antialiasing);
    boya.translate(alan.topLeft());
    boya.scale(olcek, olcek);
    // About 1.6 px at 18 px; thinner strokes blur, thicker ones look heavy.
    QPen kalem(renk, std::max(1.75, 1.35 / olcek), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    boya.setPen(kalem);
    boya.setBrush(Qt::NoBrush);
    for (const QPainterPath& p : c.cizgiler) boya.drawPath(p);
    // Dots are filled with no pen, so they keep their exact radius.
    boya.setPen(Qt::NoPen);
    boya.setBrush(renk);
    for (const QPainterPath& p : c.dolular) boya.drawPath(p);
    boya.restore();
}

// QIcon takes ownership of the engine. This overload resolves its colour from the role on each
// paint, and the QColor() passed is never read.
QIcon simgeIkonu(Simge simge, SimgeRengi rol) { return QIcon(new SimgeMotoru(simge, rol, QColor())); }

// This overload keeps one fixed colour, which does not follow renkler().
QIcon simgeIkonu(Simge simge, const QColor& renk) {
    return QIcon(new SimgeMotoru(simge, std::nullopt, renk));
}

SimgeGorunumu::SimgeGorunumu(Simge simge, SimgeRengi rol, int boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn), simge_(simge), rol_(rol) {
    // A fixed square of boyut pixels; the translucent background lets the parent show around the
    // strokes.
    setFixedSize(boyut, boyut);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SimgeGorunumu::setSimge(Simge simge) {
    simge_ = simge;
    update();
}

void SimgeGorunumu::setRol(SimgeRengi rol) {
    rol_ = rol;
    update();
}

void SimgeGorunumu::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    QColor renk = simgeRengi(rol_);
    // A disabled view draws its colour with alpha set to 0.38.
    if (!isEnabled()) renk.setAlphaF(0.38f);
    simgeCiz(boya, simge_, QRectF(rect()), renk);
}
