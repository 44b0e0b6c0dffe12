/*
 * Paints the coloured shift box, either as a widget or straight into a table cell. All drawing
 * goes through the static ciz, which fills a rounded rectangle with the kind's colours, adds an
 * optional inset border, the centred text and an optional accent dot. The widget only stores a
 * KutuGorunumu and hands it to ciz on each paint, so colours are read from the theme in force
 * every time.
 */
#include "bilesenler/vardiya_kutusu.h"

#include <QPainter>
#include <QPainterPath>

#include "bilesenler/tema.h"

KutuRenkleri kutuRenkleri(VardiyaTuru tur) {
    const Renkler& r = renkler();
    switch (tur) {
        case VardiyaTuru::sabah: return {r.sabahZemini, r.sabahYazisi};
        case VardiyaTuru::aksam: return {r.aksamZemini, r.aksamYazisi};
        case VardiyaTuru::gece: return {r.geceZemini, r.geceYazisi};
        case VardiyaTuru::izin: break;
    }
    // izin, and any value the three cases above don't match, ends on the neutral leave colours.
    return {r.izinZemini, r.izinYazisi};
}

VardiyaKutusu::VardiyaKutusu(const KutuGorunumu& gorunum, int genislik, int yukseklik, QWidget* ebeveyn)
    : QWidget(ebeveyn), gorunum_(gorunum) {
    setFixedSize(genislik, yukseklik);
    // The transparent background lets the parent show around the rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(gorunum.yazi);
}

VardiyaKutusu::VardiyaKutusu(VardiyaTuru tur, const QString& yazi, int genislik, int yukseklik, QWidget* ebeveyn)
    : VardiyaKutusu(KutuGorunumu{tur, yazi, false, std::nullopt, false}, genislik, yukseklik, ebeveyn) {}

void VardiyaKutusu::setGorunum(const KutuGorunumu& gorunum) {
    gorunum_ = gorunum;
    setAccessibleName(gorunum.yazi);
    update();
}

void VardiyaKutusu::ciz(QPainter& boya, const QRectF& alan, const KutuGorunumu& g) {
    const KutuRenkleri renk = kutuRenkleri(g.tur);
    // Saving and restoring leaves the caller's painter unchanged, which matters when a table
    // paints many boxes with one painter.
    boya.save();
    boya.setRenderHint(QPainter::Antialiasing);
    constexpr double yaricap = 7;

    boya.setPen(Qt::NoPen);
    boya.setBrush(renk.zemin);
    boya.drawRoundedRect(alan, yaricap, yaricap);

    // Borders are drawn inside the box so neighbouring cells never overlap.
    double cerceve = 0;
    QColor cerceveRengi;
    if (g.cerceve) {
        cerceve = 2.5;
        cerceveRengi = *g.cerceve;
    } else if (g.sorunlu) {
        cerceve = 2;
        cerceveRengi = renkler().hata;
    }
    if (cerceve > 0) {
        // A pen straddles its path, so the rectangle is inset by half the pen width and the radius
        // is reduced to match. With a 2.5 border, y is 1.25 and the radius of 7 becomes 5.75.
        const double y = cerceve / 2;
        boya.setPen(QPen(cerceveRengi, cerceve));
        boya.setBrush(Qt::NoBrush);
        boya.drawRoundedRect(alan.adjusted(y, y, -y, -y), yaricap - y, yaricap - y);
    }

    if (!g.yazi.isEmpty()) {
        QFont f = arayuzYazisi(13, QFont::Bold);
        boya.setFont(f);
        boya.setPen(renk.yazi);
        // The text is cut with an ellipsis 4 pixels short of the box width, so a 34-wide box
        // leaves 30 pixels for it.
        const QString yazi = boya.fontMetrics().elidedText(g.yazi, Qt::ElideRight, qRound(alan.width()) - 4);
        boya.drawText(alan, Qt::AlignCenter | Qt::TextSingleLine, yazi);
    }

    if (g.elle) {
        constexpr double cap = 4.5;
        constexpr double kenar = 1.5;
        boya.setPen(Qt::NoPen);
        boya.setBrush(renkler().vurgu);
        boya.drawEllipse(QRectF(alan.right() - kenar - cap, alan.top() + kenar, cap, cap));
    }
    boya.restore();
}

void VardiyaKutusu::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    ciz(boya, QRectF(rect()), gorunum_);
}
