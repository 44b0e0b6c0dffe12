/*
 * Paints the switch and builds the row that holds it. Anahtar keeps a QCheckBox's state, keyboard
 * handling and accessibility, and replaces only its drawing, its size and its hit area.
 * AnahtarSatiri places the title and the optional line beside the switch and turns a left click
 * anywhere on the row into a click on the switch. The switch's clicked signal is re-emitted as
 * degisti, while setAcik changes the shown state with the switch's signals blocked.
 */
#include "bilesenler/anahtar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "bilesenler/tema.h"

namespace {

constexpr int izGenislik = 38;
constexpr int izYukseklik = 22;
constexpr int kenar = 3;  // room for the focus ring

}  // namespace

Anahtar::Anahtar(const QString& ad, QWidget* ebeveyn) : QCheckBox(ebeveyn) {
    setAccessibleName(ad);
    setToolTip(QString());
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The track plus the focus margin on every side: 44 × 28 pixels.
QSize Anahtar::sizeHint() const { return {izGenislik + 2 * kenar, izYukseklik + 2 * kenar}; }

// The whole widget, margin included, counts as the button, so a click on the focus margin also
// flips it.
bool Anahtar::hitButton(const QPoint& yer) const { return rect().contains(yer); }

void Anahtar::paintEvent(QPaintEvent*) {
    const Renkler& r = renkler();
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    // The track is centred vertically, so a taller widget keeps it in the middle.
    const QRectF iz(kenar, (height() - izYukseklik) / 2.0, izGenislik, izYukseklik);
    const bool acik = isChecked();
    QColor zemin = acik ? r.birincil : r.cizgi;
    // In the light theme the off track's line colour is darkened by factor 112; being disabled
    // overrides both states below.
    if (!acik && !r.koyu) zemin = zemin.darker(112);
    if (!isEnabled()) zemin = r.sonukYuzey;
    // The ring is drawn only while the window marks focus as having arrived by keyboard, not after
    // a mouse click.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        boya.setPen(QPen(r.birincil, 2));
        boya.setBrush(Qt::NoBrush);
        boya.drawRoundedRect(iz.adjusted(-2, -2, 2, 2), izYukseklik / 2.0 + 2, izYukseklik / 2.0 + 2);
    }
    boya.setPen(Qt::NoPen);
    boya.setBrush(zemin);
    boya.drawRoundedRect(iz, izYukseklik / 2.0, izYukseklik / 2.0);
    // The knob is 16 pixels across with a 3-pixel inset: when on, its left edge sits at the
    // track's right minus 19; when off, at the track's left plus 3.
    const double cap = izYukseklik - 6;
    const double x = acik ? iz.right() - 3 - cap : iz.left() + 3;
    QColor topuz = acik ? r.birincilUstu : r.yuzey;
    if (!isEnabled()) topuz = r.cizgi;
    boya.setBrush(topuz);
    boya.drawEllipse(QRectF(x, iz.top() + 3, cap, cap));
}

AnahtarSatiri::AnahtarSatiri(const QString& baslik, const QString& altYazi, QWidget* ebeveyn) : QWidget(ebeveyn) {
    setCursor(Qt::PointingHandCursor);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(12);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    baslik_ = new QLabel(baslik, this);
    baslik_->setFont(arayuzYazisi(14, QFont::DemiBold));
    baslik_->setWordWrap(true);
    yazilar->addWidget(baslik_);
    altYazi_ = new QLabel(this);
    altYazi_->setWordWrap(true);
    altYazi_->setProperty("rol", QStringLiteral("ikincil"));
    altYazi_->setFont(arayuzYazisi(12));
    yazilar->addWidget(altYazi_);
    duzen->addLayout(yazilar, 1);
    anahtar_ = new Anahtar(baslik, this);
    duzen->addWidget(anahtar_, 0, Qt::AlignVCenter);
    setAltYazi(altYazi);
    // Only clicked is forwarded, so a programmatic setChecked never reaches degisti.
    connect(anahtar_, &QCheckBox::clicked, this, &AnahtarSatiri::degisti);
}

void AnahtarSatiri::setAltYazi(const QString& yazi) {
    altYazi_->setText(yazi);
    altYazi_->setVisible(!yazi.isEmpty());
    // The line under the title also becomes the switch's accessible description.
    if (!yazi.isEmpty()) anahtar_->setAccessibleDescription(yazi);
}

bool AnahtarSatiri::acik() const { return anahtar_->isChecked(); }

void AnahtarSatiri::setAcik(bool acik) {
    // Blocks the switch's signals while its state changes; update repaints it right away.
    const QSignalBlocker b(anahtar_);
    anahtar_->setChecked(acik);
    anahtar_->update();
}

void AnahtarSatiri::mouseReleaseEvent(QMouseEvent* olay) {
    // Releases over the switch itself are handled by the check box; a left release anywhere else
    // inside the row moves focus to the enabled switch and clicks it, which emits degisti.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && anahtar_->isEnabled()) {
        anahtar_->setFocus(Qt::MouseFocusReason);
        anahtar_->click();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

void AnahtarSatiri::changeEvent(QEvent* olay) {
    if (olay->type() == QEvent::EnabledChange) {
        // When disabled, the title takes the soluk role. stiliYenile follows because changing a
        // dynamic property alone does not restyle a widget.
        baslik_->setProperty("rol", isEnabled() ? QVariant() : QVariant(QStringLiteral("soluk")));
        stiliYenile(baslik_);
    }
    QWidget::changeEvent(olay);
}
