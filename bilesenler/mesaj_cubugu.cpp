/*
 * Shows a floating message bar as a direct child of a window. goster hides the bar already showing
 * there, creates a new one and places it. A single-shot timer calls gizle after `sure` ms. While
 * the bar lives, an event filter on the window re-places it on Resize and LayoutRequest. gizle
 * stops the timer, removes the filter, hides the bar and schedules its deletion, so a bar is never
 * shown twice. The colours are the inverse of the theme and are reapplied on palette or style
 * changes.
 */
#include "bilesenler/mesaj_cubugu.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "bilesenler/tema.h"

namespace {

constexpr int enGenis = 620;
constexpr int yanBosluk = 16;

}  // namespace

// A null context shows nothing and returns nullptr; callers such as degisiklikBildir rely on that.
MesajCubugu* MesajCubugu::goster(QWidget* baglam, const QString& metin, int sure) {
    if (!baglam) return nullptr;
    QWidget* pencere = baglam->window();
    // The old bar is hidden at once, so gorunen no longer finds it even before deleteLater runs.
    if (MesajCubugu* eski = gorunen(pencere)) eski->gizle();
    auto* c = new MesajCubugu(pencere, metin, sure);
    c->show();
    c->raise();
    c->yerlestir();
    return c;
}

MesajCubugu* MesajCubugu::gorunen(QWidget* baglam) {
    if (!baglam) return nullptr;
    // Only direct children are searched, which matches goster parenting every bar to the window
    // itself. Hidden bars that are waiting for deletion are skipped.
    const auto cubuklar = baglam->window()->findChildren<MesajCubugu*>(QString(), Qt::FindDirectChildrenOnly);
    for (MesajCubugu* c : cubuklar)
        if (!c->isHidden()) return c;
    return nullptr;
}

MesajCubugu::MesajCubugu(QWidget* pencere, const QString& metin, int sure)
    : QFrame(pencere), pencere_(pencere) {
    setObjectName(QStringLiteral("mesajCubugu"));
    setAttribute(Qt::WA_StyledBackground, false);
    setAccessibleName(metin);

    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(18, 12, 18, 12);
    duzen->setSpacing(12);
    metin_ = new QLabel(metin, this);
    metin_->setWordWrap(true);
    metin_->setTextInteractionFlags(Qt::NoTextInteraction);
    duzen->addWidget(metin_, 1);

    auto* golge = new QGraphicsDropShadowEffect(this);
    golge->setBlurRadius(24);
    golge->setOffset(0, 4);
    golge->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(golge);

    renkleriUygula();
    // Removed again in gizle; QPointer pencere_ guards against a window that is already gone.
    pencere->installEventFilter(this);

    zaman_.setSingleShot(true);
    connect(&zaman_, &QTimer::timeout, this, &MesajCubugu::gizle);
    zaman_.start(sure);
}

QPushButton* MesajCubugu::eylemEkle(const QString& yazi, std::function<void()> eylem) {
    // The first call creates the button and tightens the margins, since the button has its own
    // padding. A later call reuses the button: it swaps the text and drops the earlier clicked
    // connection, so only the newest eylem runs.
    if (!eylem_) {
        eylem_ = new QPushButton(yazi, this);
        eylem_->setCursor(Qt::PointingHandCursor);
        eylem_->setAutoDefault(false);
        eylem_->setFocusPolicy(Qt::NoFocus);
        static_cast<QHBoxLayout*>(layout())->addWidget(eylem_, 0, Qt::AlignVCenter);
        layout()->setContentsMargins(18, 6, 8, 6);
    } else {
        eylem_->setText(yazi);
        eylem_->disconnect(this);
    }
    connect(eylem_, &QPushButton::clicked, this, [this, eylem = std::move(eylem)] {
        // The bar goes first, so the action may show a message of its own.
        gizle();
        // An empty std::function only hides the bar.
        if (eylem) eylem();
    });
    renkleriUygula();
    yerlestir();
    return eylem_;
}

QString MesajCubugu::metin() const { return metin_->text(); }

// Reached both from the timer and from the action. Calling it a second time only repeats hide and
// deleteLater.
void MesajCubugu::gizle() {
    zaman_.stop();
    if (pencere_) pencere_->removeEventFilter(this);
    hide();
    deleteLater();
}

bool MesajCubugu::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == pencere_ && (olay->type() == QEvent::Resize || olay->type() == QEvent::LayoutRequest))
        yerlestir();
    return QFrame::eventFilter(nesne, olay);
}

void MesajCubugu::paintEvent(QPaintEvent*) {
    // The inverse of the window: dark on a light theme, light on a dark one.
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    boya.setPen(Qt::NoPen);
    boya.setBrush(renkler().yazi);
    boya.drawRoundedRect(QRectF(rect()), 10, 10);
}

void MesajCubugu::changeEvent(QEvent* olay) {
    if (olay->type() == QEvent::PaletteChange || olay->type() == QEvent::StyleChange) renkleriUygula();
    QFrame::changeEvent(olay);
}

void MesajCubugu::renkleriUygula() {
    const Renkler& r = renkler();
    QPalette p = metin_->palette();
    p.setColor(QPalette::WindowText, r.pencere);
    metin_->setPalette(p);
    if (eylem_) {
        // On the inverse surface the action takes the other theme's primary colour.
        const QColor eylemRengi = r.koyu ? acikRenkler().birincil : koyuRenkler().birincil;
        const QString stil = QStringLiteral(
                                 "QPushButton { background: transparent; border: none; color: %1;"
                                 " font-weight: 700; padding: 8px 12px; border-radius: 8px; }"
                                 "QPushButton:hover { background: rgba(%2, %3, %4, 40); }")
                                 .arg(eylemRengi.name())
                                 .arg(r.pencere.red())
                                 .arg(r.pencere.green())
                                 .arg(r.pencere.blue());
        // Sets the style sheet only when the text differs, so repeated palette or style changes do
        // not re-apply an identical sheet.
        if (eylem_->styleSheet() != stil) eylem_->setStyleSheet(stil);
    }
    update();
}

void MesajCubugu::yerlestir() {
    if (!pencere_) return;
    const int pencereGenisligi = pencere_->width();
    const int altBosluk = pencere_->property("mesajAltBoslugu").isValid()
                              ? pencere_->property("mesajAltBoslugu").toInt()
                              : varsayilanAltBosluk;
    const QMargins kenar = layout()->contentsMargins();
    // Natural width of the text on one line, plus margins. For example, 300 px of text with
    // margins 18+18 gives 338.
    int dogal = metin_->fontMetrics().horizontalAdvance(metin_->text()) + kenar.left() + kenar.right() + 2;
    if (eylem_) dogal += eylem_->sizeHint().width() + layout()->spacing();
    // For a 500 px window, the bound is 500 − 32 = 468, so the width is min(338, 620, 468) = 338.
    // A 130 px window would give 98, which is raised to 120.
    const int genislik = std::max(120, std::min({dogal, enGenis, pencereGenisligi - 2 * yanBosluk}));
    // The label wraps, so the height is asked for at the chosen width.
    const int yukseklik = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(genislik)
                                                        : layout()->totalSizeHint().height();
    // Centred horizontally. The bottom edge sits altBosluk above the window's bottom (16 unless
    // the window sets "mesajAltBoslugu").
    setGeometry((pencereGenisligi - genislik) / 2, pencere_->height() - altBosluk - yukseklik, genislik,
                yukseklik);
    raise();
}
