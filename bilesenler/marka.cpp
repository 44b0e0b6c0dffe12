/*
 * Draws the program's brand. belvanIkonu loads the icon from the resources, scales it to
 * boyut·olcek physical pixels and tags the pixmap with that ratio, so it paints at boyut logical
 * pixels on any screen. BelvanSimgesi fills its fixed square with that pixmap. BelvanBasligi draws
 * it beside the name, and sizeHint and paintEvent compute the same gap and font size, so the
 * hinted size fits what is painted.
 */
#include "bilesenler/marka.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "bilesenler/tema.h"

namespace {

const QString ikonYolu = QStringLiteral(":/marka/belvan-ikon.png");
const QString markaAdi = QStringLiteral("Belvan");

}  // namespace

QPixmap belvanIkonu(int boyut, qreal olcek) {
    yazilariYukle();  // also registers the resources the icon lives in
    // For example, boyut 34 on a 1.5 scale screen gives a 51 px source image.
    const int piksel = qRound(boyut * olcek);
    QPixmap kaynak(ikonYolu);
    // If the resource cannot be loaded, the result is a null pixmap and callers paint nothing.
    if (kaynak.isNull()) return {};
    QPixmap p = kaynak.scaled(piksel, piksel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.setDevicePixelRatio(olcek);
    return p;
}

BelvanSimgesi::BelvanSimgesi(int boyut, QWidget* ebeveyn) : QWidget(ebeveyn) {
    setFixedSize(boyut, boyut);
    setAccessibleName(markaAdi);
}

void BelvanSimgesi::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    boya.setRenderHint(QPainter::SmoothPixmapTransform);
    boya.drawPixmap(rect(), belvanIkonu(width(), devicePixelRatioF()));
}

BelvanBasligi::BelvanBasligi(int boyut, QWidget* ebeveyn) : QWidget(ebeveyn), boyut_(boyut) {
    setAccessibleName(markaAdi);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// For boyut 34 the gap is qRound(10.2) = 10 and the text is 24 px. The width is icon + gap + text
// advance + 2; the height is the taller of the icon and the text line.
QSize BelvanBasligi::sizeHint() const {
    const QFontMetrics fm(markaYazisi(qRound(boyut_ * 0.72)));
    const int bosluk = qRound(boyut_ * 0.3);
    return {boyut_ + bosluk + fm.horizontalAdvance(markaAdi) + 2, std::max(boyut_, fm.height())};
}

void BelvanBasligi::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    boya.setRenderHint(QPainter::SmoothPixmapTransform);
    // Centres the icon vertically when the widget is given more height than boyut.
    const int y = (height() - boyut_) / 2;
    boya.drawPixmap(QRect(0, y, boyut_, boyut_), belvanIkonu(boyut_, devicePixelRatioF()));
    const int bosluk = qRound(boyut_ * 0.3);
    boya.setFont(markaYazisi(qRound(boyut_ * 0.72)));
    boya.setPen(renkler().yazi);
    boya.drawText(QRect(boyut_ + bosluk, 0, width() - boyut_ - bosluk, height()), Qt::AlignVCenter | Qt::AlignLeft,
                  markaAdi);
}
