/*
 * Draws the help topics' icons into any rectangle. yardimSimgesiCiz chooses, per topic, a shared
 * icon, a shared icon with a slash cut through it, or paths defined here on a 24-unit grid that
 * cizgileriCiz scales to the rectangle. YardimSimgeGorunumu is a fixed square widget that calls it
 * at every paint with its role's colour.
 */
#include "ekranlar/yardim/yardim_simgeleri.h"

#include <QPainter>
#include <QPainterPath>

#include "ekranlar/cizelge/cizelge_simgeleri.h"

namespace {

// The first point starts the path and each later one adds a straight line; an empty list gives an
// empty path.
QPainterPath cizgi(std::initializer_list<QPointF> noktalar) {
    QPainterPath p;
    bool ilk = true;
    for (const QPointF& n : noktalar) {
        if (ilk) p.moveTo(n); else p.lineTo(n);
        ilk = false;
    }
    return p;
}

// Coordinates are in the 24-unit grid that cizgileriCiz scales.
QPainterPath elYolu() {
    QPainterPath p;
    // The pointing finger, the palm and the thumb in one outline.
    p.moveTo(8.6, 14.2);
    p.lineTo(8.6, 8.2);
    p.cubicTo(8.6, 6.4, 11.6, 6.4, 11.6, 8.2);
    p.lineTo(11.6, 12.2);
    p.lineTo(16.9, 13.1);
    p.cubicTo(18.3, 13.3, 19.2, 14.6, 18.9, 16);
    p.lineTo(18.2, 19.4);
    p.cubicTo(17.9, 20.5, 17, 21.3, 15.8, 21.3);
    p.lineTo(11.9, 21.3);
    p.cubicTo(11.1, 21.3, 10.4, 21, 9.9, 20.4);
    p.lineTo(5.6, 15.6);
    p.cubicTo(5, 14.9, 5.6, 13.8, 6.5, 13.9);
    p.lineTo(8.6, 14.2);
    return p;
}

QPainterPath dokunmaYayi() {
    QPainterPath p;
    const QRectF r(5.1, 2.7, 10, 10);
    // Qt angles run counter-clockwise from three o'clock, so the arc goes from 20° to 160° across
    // the top of the circle, above the fingertip.
    p.arcMoveTo(r, 20);
    p.arcTo(r, 20, 140);
    return p;
}

void cizgileriCiz(QPainter& boya, const QRectF& alan, const QColor& renk, const QList<QPainterPath>& yollar,
                  const QList<QPainterPath>& dolular = {}) {
    // Scale from the grid to the rectangle; a 22-pixel icon gives 22 / 24 ≈ 0.917.
    const double olcek = alan.width() / 24.0;
    // save and restore keep the caller's transform, pen and brush as they were.
    boya.save();
    boya.setRenderHint(QPainter::Antialiasing);
    boya.translate(alan.topLeft());
    boya.scale(olcek, olcek);
    // The same stroke as the shared icons, so the topics' icons sit well beside them.
    boya.setPen(QPen(renk, std::max(1.75, 1.35 / olcek), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    boya.setBrush(Qt::NoBrush);
    for (const QPainterPath& p : yollar) boya.drawPath(p);
    boya.setPen(Qt::NoPen);
    boya.setBrush(renk);
    for (const QPainterPath& p : dolular) boya.drawPath(p);
    boya.restore();
}

// A shared icon with a slash across it; the slash is cut free of the lines under it.
void ustuCizili(QPainter& boya, Simge simge, const QRectF& alan, const QColor& renk) {
    // The pixmap matches the device's pixel ratio, so it stays sharp on high-density screens.
    QPixmap resim(alan.size().toSize() * boya.device()->devicePixelRatioF());
    resim.setDevicePixelRatio(boya.device()->devicePixelRatioF());
    resim.fill(Qt::transparent);
    {
        // Drawing into a separate pixmap means the clearing below erases only this icon, not what
        // boya has already painted under it.
        QPainter r(&resim);
        const QRectF yerel(QPointF(0, 0), alan.size());
        simgeCiz(r, simge, yerel, renk);
        const double olcek = alan.width() / 24.0;
        r.setRenderHint(QPainter::Antialiasing);
        // Clear mode turns the 4.2-unit line transparent, cutting a gap wider than the slash. The
        // slash drawn at 715 then sits in that gap with a clear margin on each side.
        r.setCompositionMode(QPainter::CompositionMode_Clear);
        r.setPen(QPen(Qt::transparent, 4.2 * olcek, Qt::SolidLine, Qt::RoundCap));
        r.drawLine(QPointF(3.5, 3.5) * olcek, QPointF(20.5, 20.5) * olcek);
    }
    boya.drawPixmap(alan.topLeft(), resim);
    cizgileriCiz(boya, alan, renk, {cizgi({{3.5, 3.5}, {20.5, 20.5}})});
}

}  // namespace

void yardimSimgesiCiz(QPainter& boya, YardimSimgesi simge, const QRectF& alan, const QColor& renk) {
    switch (simge) {
        case YardimSimgesi::kivilcim: cizelgeSimgesiCiz(boya, CizelgeSimgesi::kivilcim, alan, renk); return;
        case YardimSimgesi::geriAl: simgeCiz(boya, Simge::geriAl, alan, renk); return;
        case YardimSimgesi::yazici: simgeCiz(boya, Simge::yazici, alan, renk); return;
        case YardimSimgesi::kisiYok: ustuCizili(boya, Simge::kisi, alan, renk); return;
        case YardimSimgesi::takvimYok: ustuCizili(boya, Simge::takvim, alan, renk); return;
        case YardimSimgesi::dokunanEl: cizgileriCiz(boya, alan, renk, {elYolu(), dokunmaYayi()}); return;
        case YardimSimgesi::kural:
            // A checked line over a crossed one: what holds and what breaks.
            cizgileriCiz(boya, alan, renk,
                         {cizgi({{3, 7.2}, {5.2, 9.4}, {9, 5.4}}), cizgi({{12.5, 7.5}, {21, 7.5}}),
                          cizgi({{3.6, 14.4}, {8, 18.8}}), cizgi({{8, 14.4}, {3.6, 18.8}}),
                          cizgi({{12.5, 16.6}, {21, 16.6}})});
            return;
        case YardimSimgesi::yedektenDon: {
            // A circle turning back to where it began, round the kept state.
            QPainterPath yay;
            const QRectF r(4.2, 4, 16, 16);
            yay.arcMoveTo(r, 180);
            // The negative span runs 300° clockwise from nine o'clock, leaving a 60° gap. The
            // chevron drawn at 743 has its tip at (4.2, 12), which is the arc's starting point.
            yay.arcTo(r, 180, -300);
            QPainterPath nokta;
            // A filled dot at the arc's centre, passed to cizgileriCiz as a filled path rather
            // than a stroked one.
            nokta.addEllipse(QPointF(12.2, 12), 1.7, 1.7);
            cizgileriCiz(boya, alan, renk, {yay, cizgi({{1.7, 9.5}, {4.2, 12}, {6.7, 9.5}})}, {nokta});
            return;
        }
    }
}

YardimSimgeGorunumu::YardimSimgeGorunumu(YardimSimgesi simge, SimgeRengi rol, int boyut, QWidget* ebeveyn)
    : QWidget(ebeveyn), simge_(simge), rol_(rol) {
    setFixedSize(boyut, boyut);
    // The translucent background lets the parent show around the lines.
    setAttribute(Qt::WA_TranslucentBackground);
}

void YardimSimgeGorunumu::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    // The colour is resolved from the role at every paint, so theme changes apply at once.
    yardimSimgesiCiz(boya, simge_, QRectF(rect()), simgeRengi(rol_));
}
