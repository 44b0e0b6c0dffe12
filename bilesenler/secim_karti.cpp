#include "bilesenler/secim_karti.h"

#include <QChildEvent>
#include <QLayout>
#include <QPainter>

#include "bilesenler/tema.h"

namespace {

QColor karistir(const QColor& a, const QColor& b, double pay) {
    return QColor::fromRgbF(a.redF() * (1 - pay) + b.redF() * pay, a.greenF() * (1 - pay) + b.greenF() * pay,
                            a.blueF() * (1 - pay) + b.blueF() * pay);
}

}  // namespace

SecimKarti::SecimKarti(QWidget* ebeveyn, int genislik) : QAbstractButton(ebeveyn) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Checkable, so the selection is the button's state and assistive tools can tell it.
    setCheckable(true);
    if (genislik > 0) setFixedWidth(genislik);
    setSizePolicy(genislik > 0 ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void SecimKarti::setSecili(bool secili) {
    if (secili == isChecked()) return;
    setChecked(secili);
    update();
}

bool SecimKarti::klavyeOdakli() const {
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

QSize SecimKarti::sizeHint() const {
    return layout() ? layout()->sizeHint() : QSize(2 * icBosluk, 2 * icBosluk);
}

QSize SecimKarti::minimumSizeHint() const {
    return layout() ? layout()->minimumSize() : sizeHint();
}

bool SecimKarti::hasHeightForWidth() const { return layout() && layout()->hasHeightForWidth(); }

int SecimKarti::heightForWidth(int genislik) const {
    return layout() ? layout()->totalHeightForWidth(genislik) : -1;
}

void SecimKarti::childEvent(QChildEvent* olay) {
    // Clicks on the texts and icons of the content belong to the card.
    if (olay->type() == QEvent::ChildPolished && olay->child()->isWidgetType())
        static_cast<QWidget*>(olay->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
    QAbstractButton::childEvent(olay);
}

void SecimKarti::paintEvent(QPaintEvent*) {
    const Renkler& r = renkler();
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    const bool secili = isChecked();
    const double kalinlik = secili ? 2.0 : 1.0;
    const double yari = kalinlik / 2;
    const QRectF alan = QRectF(rect()).adjusted(yari, yari, -yari, -yari);
    // The primary colour laid thinly over the surface when selected; hovering only hints at
    // it, so a card under the mouse never looks chosen.
    const QColor zemin = secili ? karistir(r.yuzey, r.birincil, r.koyu ? 0.16 : 0.08)
                                : (ustunde() ? r.sonukYuzey : r.yuzey);
    const QColor kenar = secili || klavyeOdakli() ? r.birincil
                                                  : (ustunde() ? karistir(r.cizgi, r.birincil, 0.45) : r.cizgi);
    boya.setPen(QPen(kenar, kalinlik));
    boya.setBrush(zemin);
    boya.drawRoundedRect(alan, 12, 12);
    if (klavyeOdakli()) {
        // Inside the border, so a selected card shows its focus too.
        QColor halka = r.birincil;
        halka.setAlphaF(0.55f);
        boya.setPen(QPen(halka, 1.5));
        boya.setBrush(Qt::NoBrush);
        boya.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 9, 9);
    }
}
