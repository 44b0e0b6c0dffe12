/*
 * Defines the light and dark colour sets and turns the chosen one into an application palette, a
 * style sheet with colour placeholders filled in, and a proxy style that redraws arrows, check
 * boxes and radio buttons with the program's icons. Tema holds the mode, decides light or dark
 * from it and from the desktop, and publishes the active colours through a file-level pointer that
 * renkler() reads. Every switch goes through uygula, which snapshots the visible windows, swaps
 * the palette and sheet, then fades the snapshots out. ayarlardanTemaKur builds a Tema from the
 * stored setting and writes later changes back.
 */
#include "bilesenler/tema.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPainter>
#include <QPropertyAnimation>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>

#include "bilesenler/dugme_klavyesi.h"
#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "veri/ayarlar.h"

// The fonts are compiled into the outputs library as resources; a static library's
// resources must be registered by hand, and only from the global namespace.
static void kaynaklariKaydet() { Q_INIT_RESOURCE(kaynaklar); }

namespace {

// Parses a #RRGGBB literal; every colour in both sets is built this way.
QColor c(const char* hex) { return QColor(QString::fromLatin1(hex)); }

// The light colour set; koyu = false lets temaPaleti and temaStilSayfasi pick their light-set
// variants.
Renkler acikKur() {
    Renkler r;
    r.pencere = c("#F3F6F6");
    r.yuzey = c("#FFFFFF");
    r.cizgi = c("#DCE4E4");
    r.sonukYuzey = c("#EAF0F0");
    r.yazi = c("#182426");
    r.ikinciYazi = c("#3B4A4C");
    r.solukYazi = c("#6F7F81");
    r.birincil = c("#0F5257");
    r.birincilUstu = c("#FFFFFF");
    r.vurgu = c("#C4520C");
    r.vurguUstu = c("#FFFFFF");
    r.uyari = c("#8A5A00");
    r.uyariZemini = c("#FFF3D6");
    r.hata = c("#B3261E");
    r.hataZemini = c("#FBE3E1");
    r.hataUstu = c("#FFFFFF");
    r.olumlu = c("#1E6B3A");
    r.olumluZemini = c("#E1F3E7");
    r.tatil = c("#A8326A");
    r.sabahZemini = c("#FFF0C7");
    r.sabahYazisi = c("#6B4A00");
    r.aksamZemini = c("#FFE1CC");
    r.aksamYazisi = c("#8A3A08");
    r.geceZemini = c("#DDE2F6");
    r.geceYazisi = c("#23356E");
    r.izinZemini = c("#E7EDED");
    r.izinYazisi = c("#4E5D5F");
    r.koyu = false;
    return r;
}

// The dark counterpart of acikKur: it fills the same fields with colours for a dark background and
// sets koyu.
Renkler koyuKur() {
    Renkler r;
    r.pencere = c("#0E1415");
    r.yuzey = c("#162022");
    r.cizgi = c("#263336");
    r.sonukYuzey = c("#1C292B");
    r.yazi = c("#E3ECEC");
    r.ikinciYazi = c("#BCCACB");
    r.solukYazi = c("#8A9A9C");
    r.birincil = c("#5DB8B5");
    r.birincilUstu = c("#06292B");
    r.vurgu = c("#FF8A3D");
    r.vurguUstu = c("#2A1200");
    r.uyari = c("#F0C36A");
    r.uyariZemini = c("#3A3020");
    r.hata = c("#F2B8B5");
    r.hataZemini = c("#4A2524");
    r.hataUstu = c("#4A1512");
    r.olumlu = c("#8FD6A6");
    r.olumluZemini = c("#1B3325");
    r.tatil = c("#F29BC1");
    r.sabahZemini = c("#3B3118");
    r.sabahYazisi = c("#F6CF72");
    r.aksamZemini = c("#40281A");
    r.aksamYazisi = c("#FFB07A");
    r.geceZemini = c("#1D2547");
    r.geceYazisi = c("#AFBAF2");
    r.izinZemini = c("#202B2D");
    r.izinYazisi = c("#9DB0B2");
    r.koyu = true;
    return r;
}

// Points at one of the two static sets once a Tema has applied itself; it is null before that, and
// renkler() then falls back to the light set.
const Renkler* etkinRenkler = nullptr;
// The Tema returned by Tema::etkin; the constructor sets it, and only that same object's
// destructor clears it.
Tema* etkinTema = nullptr;

// HexRgb drops the alpha channel, giving #rrggbb for the style sheet.
QString hex(const QColor& renk) { return renk.name(QColor::HexRgb); }

// Alpha is written as 0–255 for the style sheet's rgba(): 0.22 becomes 56, and 0.10 becomes 26
// after rounding.
QString rgba(QColor renk, double opaklik) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(renk.red())
        .arg(renk.green())
        .arg(renk.blue())
        .arg(qRound(opaklik * 255));
}

// Qt 6.4 has no colour-scheme hint; the platform palette's window lightness tells.
// Our own palette hides the platform one, so it is put back for a moment (nothing is
// painted in between).
bool platformKoyuMu() {
    // Our palette is saved so it can be restored exactly after the probe.
    const QPalette bizim = QApplication::palette();
    // AA_SetPalette is on once an application palette has been set; without it the current palette
    // already is the platform one, and nothing is swapped.
    const bool ozel = QCoreApplication::testAttribute(Qt::AA_SetPalette);
    if (ozel) QApplication::setPalette(QPalette());
    // Lightness runs 0–255: a window colour of lightness 40 counts as dark, one of 240 as light.
    const bool koyu = QApplication::palette().color(QPalette::Window).lightness() < 128;
    if (ozel) QApplication::setPalette(bizim);
    return koyu;
}

// Fusion, with the few indicators it draws in an old-fashioned way redrawn: arrows as
// the program's chevrons, rounded check boxes and radio buttons in the primary colour.
class BelvanStili : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Check box and radio indicators get 18 px in both directions, the size drawPrimitive fills;
    // every other metric comes from Fusion.
    int pixelMetric(PixelMetric olcu, const QStyleOption* secenek, const QWidget* w) const override {
        switch (olcu) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return 18;
            default: return QProxyStyle::pixelMetric(olcu, secenek, w);
        }
    }

    void drawPrimitive(PrimitiveElement oge, const QStyleOption* s, QPainter* boya, const QWidget* w) const override {
        // Colours are read at paint time, so after a theme switch the indicators change on their
        // next repaint.
        const Renkler& r = renkler();
        const bool etkin = s->state & State_Enabled;
        switch (oge) {
            case PE_IndicatorArrowDown:
            case PE_IndicatorArrowUp:
            case PE_IndicatorArrowLeft:
            case PE_IndicatorArrowRight: {
                // Up has no icon of its own: it takes the down chevron, which is turned over
                // below.
                const Simge simge = oge == PE_IndicatorArrowDown   ? Simge::asagiOk
                                    : oge == PE_IndicatorArrowLeft ? Simge::solOk
                                    : oge == PE_IndicatorArrowRight ? Simge::sagOk
                                                                    : Simge::asagiOk;
                QColor renk = etkin ? r.ikinciYazi : r.solukYazi;
                // The chevron is at most 16 px and never larger than the smaller side; a 20×12
                // rectangle gives a 12 px square centred in it.
                const double kenar = std::min({s->rect.width(), s->rect.height(), 16});
                QRectF alan(0, 0, kenar, kenar);
                alan.moveCenter(QRectF(s->rect).center());
                // save and restore keep the rotation from leaking into whatever Fusion paints next
                // with the same painter.
                boya->save();
                if (oge == PE_IndicatorArrowUp) {
                    // The down chevron turned over.
                    boya->translate(alan.center());
                    boya->rotate(180);
                    boya->translate(-alan.center());
                }
                simgeCiz(*boya, simge, alan, renk);
                boya->restore();
                return;
            }
            case PE_IndicatorCheckBox:
            case PE_IndicatorRadioButton: {
                const bool yuvarlak = oge == PE_IndicatorRadioButton;
                // NoChange (a partly checked box) counts as selected, so it also gets the filled
                // box.
                const bool secili = s->state & (State_On | State_NoChange);
                const bool ustunde = etkin && (s->state & State_MouseOver);
                // One pixel is trimmed, then the area is made square on its smaller side and
                // recentred; a 20×18 option rect gives a 16 px square.
                QRectF alan = QRectF(s->rect).adjusted(1, 1, -1, -1);
                const double kenar = std::min(alan.width(), alan.height());
                alan.setSize(QSizeF(kenar, kenar));
                alan.moveCenter(QRectF(s->rect).center());
                boya->save();
                boya->setRenderHint(QPainter::Antialiasing);
                // Only the check box fills with the primary colour when selected; a radio button
                // keeps the surface colour and shows a dot instead.
                QColor dolgu = secili && !yuvarlak ? r.birincil : r.yuzey;
                QColor cerceve = secili || ustunde ? r.birincil : r.solukYazi;
                // Disabled indicators drop the primary colour and use the line and muted surface
                // colours.
                if (!etkin) {
                    dolgu = secili && !yuvarlak ? r.cizgi : r.sonukYuzey;
                    cerceve = r.cizgi;
                }
                boya->setPen(QPen(cerceve, 1.5));
                boya->setBrush(dolgu);
                // The shape is inset by half the 1.5 pen width, so the stroke stays inside alan.
                const QRectF ic = alan.adjusted(0.75, 0.75, -0.75, -0.75);
                if (yuvarlak) {
                    boya->drawEllipse(ic);
                    if (secili) {
                        boya->setPen(Qt::NoPen);
                        boya->setBrush(etkin ? r.birincil : r.solukYazi);
                        // The dot's radius is 24% of the side, about 3.8 px on a 16 px indicator.
                        boya->drawEllipse(alan.center(), kenar * 0.24, kenar * 0.24);
                    }
                } else {
                    boya->drawRoundedRect(ic, 4, 4);
                    // The partly checked state is tested first because it also counts as selected;
                    // it shows a dash instead of a tick.
                    if (s->state & State_NoChange) {
                        simgeCiz(*boya, Simge::eksi, alan.adjusted(1, 1, -1, -1), r.birincilUstu);
                    } else if (secili) {
                        simgeCiz(*boya, Simge::onay, alan.adjusted(1.5, 1.5, -1.5, -1.5), etkin ? r.birincilUstu : r.solukYazi);
                    }
                }
                boya->restore();
                return;
            }
            default: break;
        }
        // Every other primitive is drawn by Fusion unchanged.
        QProxyStyle::drawPrimitive(oge, s, boya, w);
    }
};

}  // namespace

// Built once on first use and kept for the program's lifetime, so etkinRenkler can point into it.
const Renkler& acikRenkler() {
    static const Renkler r = acikKur();
    return r;
}

const Renkler& koyuRenkler() {
    static const Renkler r = koyuKur();
    return r;
}

// Until a Tema has run uygula, callers get the light set.
const Renkler& renkler() { return etkinRenkler ? *etkinRenkler : acikRenkler(); }

// sistem falls out of the switch and is written as "sistem".
QString temaAyari(TemaModu mod) {
    switch (mod) {
        case TemaModu::acik: return QStringLiteral("acik");
        case TemaModu::koyu: return QStringLiteral("koyu");
        case TemaModu::sistem: break;
    }
    return QStringLiteral("sistem");
}

// A missing setting or any unknown text gives sistem; an empty optional never equals a string.
TemaModu temaModuCoz(const std::optional<QString>& ayar) {
    if (ayar == QStringLiteral("acik")) return TemaModu::acik;
    if (ayar == QStringLiteral("koyu")) return TemaModu::koyu;
    return TemaModu::sistem;
}

void yazilariYukle() {
    // The static flag makes repeated calls do nothing, so resources and fonts are registered once.
    static bool yuklendi = false;
    if (yuklendi) return;
    yuklendi = true;
    kaynaklariKaydet();
    for (const char* yol : {":/fonts/Inter-Regular.otf", ":/fonts/Inter-Bold.otf",
                            ":/fonts/texgyreheros-bold.otf"}) {
        // A font that fails to load is only logged and startup carries on.
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(yol)) < 0)
            qDebug("Yazı tipi yüklenemedi: %s", yol);
    }
}

QFont arayuzYazisi(int piksel, QFont::Weight kalinlik) {
    QFont f(QStringLiteral("Inter"));
    f.setPixelSize(piksel);
    f.setWeight(kalinlik);
    return f;
}

QFont markaYazisi(int piksel) {
    QFont f(QStringLiteral("TeX Gyre Heros"));
    f.setPixelSize(piksel);
    f.setWeight(QFont::Bold);
    return f;
}

QPalette temaPaleti(const Renkler& r) {
    QPalette p;
    // Sets one role to the same colour in the active, inactive and disabled groups, so an
    // unfocused window keeps its colours.
    const auto herYerde = [&p](QPalette::ColorRole rol, const QColor& renk) {
        p.setColor(QPalette::Active, rol, renk);
        p.setColor(QPalette::Inactive, rol, renk);
        p.setColor(QPalette::Disabled, rol, renk);
    };
    herYerde(QPalette::Window, r.pencere);
    herYerde(QPalette::WindowText, r.yazi);
    herYerde(QPalette::Base, r.yuzey);
    herYerde(QPalette::AlternateBase, r.sonukYuzey);
    // Tool tips are inverted, with the text colour as background and the window colour as text,
    // matching the QToolTip rule in the style sheet.
    herYerde(QPalette::ToolTipBase, r.yazi);
    herYerde(QPalette::ToolTipText, r.pencere);
    herYerde(QPalette::PlaceholderText, r.solukYazi);
    herYerde(QPalette::Text, r.yazi);
    herYerde(QPalette::Button, r.yuzey);
    herYerde(QPalette::ButtonText, r.yazi);
    herYerde(QPalette::BrightText, r.hataUstu);
    herYerde(QPalette::Light, r.yuzey);
    herYerde(QPalette::Midlight, r.sonukYuzey);
    herYerde(QPalette::Mid, r.cizgi);
    herYerde(QPalette::Dark, r.cizgi.darker(120));
    // The shadow's alpha is 160 on the dark set and 60 on the light one.
    herYerde(QPalette::Shadow, QColor(0, 0, 0, r.koyu ? 160 : 60));
    herYerde(QPalette::Highlight, r.birincil);
    herYerde(QPalette::HighlightedText, r.birincilUstu);
    herYerde(QPalette::Link, r.birincil);
    herYerde(QPalette::LinkVisited, r.birincil);
    // After the shared fill, only the disabled group gets the muted text colours and a
    // line-coloured highlight.
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, r.solukYazi);
    p.setColor(QPalette::Disabled, QPalette::Highlight, r.cizgi);
    return p;
}

namespace {

// Drop-down and spin arrows: style sheets draw sub-control arrows only from image files,
// so the chevrons are written as small PNGs (with @2x twins for sharp screens).
QString okKurallari(const QString& klasor, const Renkler& r) {
    const auto resim = [&klasor](Simge simge, bool ters, const QColor& renk) {
        const QString ad = QStringLiteral("%1/%2-%3").arg(klasor, ters ? QStringLiteral("yukari") : QStringLiteral("asagi"),
                                                           renk.name().mid(1));
        for (int olcek : {1, 2}) {
            QImage img(12 * olcek, 12 * olcek, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter boya(&img);
            // Moving to the far corner and turning 180 degrees flips the drawing about the image
            // centre, which makes the up chevron from the down one.
            if (ters) {
                boya.translate(img.width(), img.height());
                boya.rotate(180);
            }
            simgeCiz(boya, simge, QRectF(0, 0, img.width(), img.height()), renk);
            // The painter must end before the image is saved.
            boya.end();
            img.save(ad + (olcek == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
        }
        return ad + QStringLiteral(".png");
    };
    const QString asagi = resim(Simge::asagiOk, false, r.ikinciYazi);
    const QString asagiSoluk = resim(Simge::asagiOk, false, r.solukYazi);
    const QString yukari = resim(Simge::asagiOk, true, r.ikinciYazi);
    const QString yukariSoluk = resim(Simge::asagiOk, true, r.solukYazi);
    // %1 serves the down arrows of both combo boxes and spin boxes; %3 and %4 are the upward
    // images in normal and muted colours.
    return QStringLiteral(R"(
QComboBox { padding-right: 30px; }
QComboBox::drop-down, QDateTimeEdit::drop-down { border: none; width: 28px; subcontrol-origin: padding; subcontrol-position: center right; }
QComboBox::down-arrow, QDateTimeEdit::down-arrow { image: url(%1); width: 12px; height: 12px; }
QComboBox::down-arrow:disabled, QDateTimeEdit::down-arrow:disabled { image: url(%2); }
QAbstractSpinBox { padding-right: 26px; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {
  border: none; width: 24px; subcontrol-origin: border; background: transparent;
}
QAbstractSpinBox::up-button { subcontrol-position: top right; margin-top: 3px; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; margin-bottom: 3px; }
QAbstractSpinBox::up-arrow { image: url(%3); width: 10px; height: 10px; }
QAbstractSpinBox::down-arrow { image: url(%1); width: 10px; height: 10px; }
QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off { image: url(%4); }
QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off { image: url(%2); }
)")
        .arg(asagi, asagiSoluk, yukari, yukariSoluk);
}

}  // namespace

QString temaStilSayfasi(const Renkler& r, const QString& resimKlasoru) {
    // Placeholders are replaced by the colours; the sheet only styles what the palette
    // cannot: shapes, spacing and the variants chosen by the "tur" / "rol" properties.
    QString s = QStringLiteral(R"(
QDialog { background: @yuzey; }
QToolTip { background: @yazi; color: @pencere; border: 1px solid @yazi; padding: 5px 8px; }

QFrame[kart="true"] { background: @yuzey; border: 1px solid @cizgi; border-radius: 12px; }
QFrame[cizgi="true"] { background: @cizgi; border: none; }

QLabel[rol="ikincil"] { color: @ikinciYazi; }
QLabel[rol="soluk"] { color: @solukYazi; }
QLabel[rol="birincil"] { color: @birincil; }
QLabel[rol="hata"] { color: @hata; }
QLabel[rol="uyari"] { color: @uyari; }
QLabel[rol="olumlu"] { color: @olumlu; }

QPushButton, QToolButton[tur] {
  background: @yuzey; color: @yazi; border: 1px solid @cizgi; border-radius: 8px;
  padding: 7px 14px; font-weight: 600; min-height: 20px;
}
QPushButton:hover, QToolButton[tur]:hover { background: @sonukYuzey; }
QPushButton:pressed, QToolButton[tur]:pressed { background: @cizgi; }
QPushButton:focus { border-color: @birincil; }
QPushButton:disabled, QToolButton[tur]:disabled { color: @solukYazi; background: @yuzey; border-color: @cizgi; }

QPushButton[tur="birincil"] { background: @birincil; color: @birincilUstu; border: 1px solid @birincil; }
QPushButton[tur="birincil"]:hover { background: @birincilHover; border-color: @birincilHover; }
QPushButton[tur="birincil"]:focus { border: 2px solid @birincilCerceve; padding: 6px 13px; }
QPushButton[tur="vurgu"] { background: @vurgu; color: @vurguUstu; border: 1px solid @vurgu; }
QPushButton[tur="vurgu"]:hover { background: @vurguHover; border-color: @vurguHover; }
QPushButton[tur="vurgu"]:focus { border: 2px solid @vurguCerceve; padding: 6px 13px; }
QPushButton[tur="tehlike"] { background: @hata; color: @hataUstu; border: 1px solid @hata; }
QPushButton[tur="tehlike"]:hover { background: @hataHover; border-color: @hataHover; }
QPushButton[tur="tehlike"]:focus { border: 2px solid @hataCerceve; padding: 6px 13px; }
QPushButton[tur="birincil"]:disabled, QPushButton[tur="vurgu"]:disabled,
QPushButton[tur="tehlike"]:disabled { background: @sonukYuzey; color: @solukYazi; border-color: @sonukYuzey; }

QPushButton[tur="metin"], QToolButton[tur="metin"] {
  background: transparent; border: 1px solid transparent; color: @birincil; padding: 6px 10px;
}
QPushButton[tur="metin"]:hover, QToolButton[tur="metin"]:hover { background: @birincilSilik; }
QPushButton[tur="metin"]:focus, QToolButton[tur="metin"]:focus { border-color: @birincil; }
QPushButton[tur="metin"]:disabled, QToolButton[tur="metin"]:disabled { background: transparent; color: @solukYazi; }

QToolButton[tur="simge"] {
  background: transparent; border: 1px solid transparent; border-radius: 8px; padding: 5px; min-height: 0;
}
QToolButton[tur="simge"]:hover { background: @sonukYuzey; }
QToolButton[tur="simge"]:pressed { background: @cizgi; }
QToolButton[tur="simge"]:focus { border-color: @birincil; }
QToolButton[tur="simge"]:disabled { background: transparent; border-color: transparent; }

QPushButton[tur="cip"] {
  border-radius: 15px; padding: 4px 12px; min-height: 20px; min-width: 22px; font-weight: 600;
}
QPushButton[tur="cip"]:checked { background: @birincil; color: @birincilUstu; border-color: @birincil; }
QPushButton[tur="cip"]:checked:hover { background: @birincilHover; border-color: @birincilHover; }

QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QDateEdit, QComboBox {
  background: @yuzey; color: @yazi; border: 1px solid @cizgi; border-radius: 8px;
  padding: 7px 10px; selection-background-color: @birincil; selection-color: @birincilUstu;
}
QPlainTextEdit, QTextEdit { padding: 4px 6px; }
QComboBox { combobox-popup: 0; }
QLineEdit:hover, QPlainTextEdit:hover, QTextEdit:hover, QAbstractSpinBox:hover, QComboBox:hover { border-color: @solukCizgi; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus { border: 1px solid @birincil; }
QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled { color: @solukYazi; background: @sonukYuzey; }
QLineEdit[hatali="true"] { border: 1px solid @hata; }
QComboBox { padding-right: 10px; }
QComboBox QAbstractItemView {
  background: @yuzey; color: @yazi; border: 1px solid @cizgi; outline: none; padding: 4px;
  selection-background-color: @birincilSilik; selection-color: @yazi;
}

QAbstractItemView[acilir="true"] {
  background: @yuzey; color: @yazi; border: 1px solid @cizgi; padding: 2px; outline: none;
  selection-background-color: @birincilSilik; selection-color: @yazi;
}
QAbstractItemView[acilir="true"]::item, QComboBox QAbstractItemView::item { padding: 7px 10px; border-radius: 6px; }
QAbstractItemView[acilir="true"]::item:selected, QAbstractItemView[acilir="true"]::item:hover,
QComboBox QAbstractItemView::item:selected { background: @birincilSilik; color: @yazi; }

QMenu { background: @yuzey; color: @yazi; border: 1px solid @cizgi; padding: 6px; }
QMenu::item { padding: 7px 28px 7px 12px; border-radius: 6px; background: transparent; }
QMenu::item:selected { background: @birincilSilik; color: @yazi; }
QMenu::item:disabled { color: @solukYazi; }
QMenu::separator { height: 1px; background: @cizgi; margin: 6px 8px; }
QMenu::icon { padding-left: 8px; }

QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget[zemin="saydam"] { background: transparent; }
QScrollBar:vertical { background: transparent; width: 12px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 12px; margin: 2px; }
QScrollBar::handle { background: @kaydirma; border-radius: 4px; }
QScrollBar::handle:hover { background: @solukYazi; }
QScrollBar::handle:vertical { min-height: 36px; margin: 0 2px; }
QScrollBar::handle:horizontal { min-width: 36px; margin: 2px 0; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QProgressBar { background: @sonukYuzey; border: none; border-radius: 4px; max-height: 8px; text-align: center; color: transparent; }
QProgressBar::chunk { background: @birincil; border-radius: 4px; }

QCheckBox, QRadioButton { spacing: 8px; }

QFrame[sayiAyari="true"] { background: @yuzey; border: 1px solid @cizgi; border-radius: 8px; }
QFrame[sayiAyari="true"]:hover { border-color: @solukCizgi; }
QFrame[sayiAyari="true"] QLineEdit { border: none; background: transparent; padding: 4px 0; font-weight: 600; }
QFrame[sayiAyari="true"] QToolButton[tur="simge"] { border-radius: 6px; padding: 5px; }

QFrame[kutu="bilgi"] { background: @sonukYuzey; border: none; border-radius: 10px; }
QFrame[kutu="uyari"] { background: @uyariZemini; border: none; border-radius: 10px; }
QFrame[kutu="hata"] { background: @hataZemini; border: none; border-radius: 10px; }
QFrame[kutu="olumlu"] { background: @olumluZemini; border: none; border-radius: 10px; }
QFrame[etiket="duz"] { background: @sonukYuzey; border: 1px solid @cizgi; border-radius: 11px; }
QFrame[etiket="dikkat"] { background: @uyariZemini; border: 1px solid @uyariZemini; border-radius: 11px; }
)");
    // Hover lightens by a smaller step on the dark set: lighter(125) raises a light-set colour's
    // value by 25%, lighter(112) a dark-set one by 12%.
    const QColor birincilHover = r.koyu ? r.birincil.lighter(112) : r.birincil.lighter(125);
    const QColor vurguHover = r.koyu ? r.vurgu.lighter(110) : r.vurgu.lighter(115);
    const QColor hataHover = r.koyu ? r.hata.lighter(106) : r.hata.lighter(115);
    // Focus borders on coloured buttons use the text colour on dark and a 1.5× darker shade on
    // light; @birincilSilik is the primary colour at 22% or 10% opacity.
    const std::pair<const char*, QString> yerler[] = {
        {"@birincilHover", hex(birincilHover)},
        {"@birincilCerceve", hex(r.koyu ? r.yazi : r.birincil.darker(150))},
        {"@birincilSilik", rgba(r.birincil, r.koyu ? 0.22 : 0.10)},
        {"@birincilUstu", hex(r.birincilUstu)},
        {"@birincil", hex(r.birincil)},
        {"@vurguHover", hex(vurguHover)},
        {"@vurguCerceve", hex(r.koyu ? r.yazi : r.vurgu.darker(150))},
        {"@vurguUstu", hex(r.vurguUstu)},
        {"@vurgu", hex(r.vurgu)},
        {"@hataHover", hex(hataHover)},
        {"@hataCerceve", hex(r.koyu ? r.yazi : r.hata.darker(150))},
        {"@hataUstu", hex(r.hataUstu)},
        {"@hataZemini", hex(r.hataZemini)},
        {"@hata", hex(r.hata)},
        {"@uyariZemini", hex(r.uyariZemini)},
        {"@uyari", hex(r.uyari)},
        {"@olumluZemini", hex(r.olumluZemini)},
        {"@olumlu", hex(r.olumlu)},
        {"@pencere", hex(r.pencere)},
        {"@yuzey", hex(r.yuzey)},
        {"@solukCizgi", hex(r.koyu ? r.cizgi.lighter(150) : r.cizgi.darker(118))},
        {"@cizgi", hex(r.cizgi)},
        {"@sonukYuzey", hex(r.sonukYuzey)},
        {"@kaydirma", hex(r.koyu ? r.cizgi.lighter(150) : r.cizgi.darker(112))},
        {"@ikinciYazi", hex(r.ikinciYazi)},
        {"@solukYazi", hex(r.solukYazi)},
        {"@yazi", hex(r.yazi)},
    };
    // Longer names first in the table, so "@birincilUstu" is not eaten by "@birincil".
    for (const auto& [ad, deger] : yerler) s.replace(QLatin1String(ad), deger);
    // Arrow images are written only when a folder is given; with an empty path the sheet has no
    // arrow rules and the style's own arrows remain.
    if (!resimKlasoru.isEmpty()) s += okKurallari(resimKlasoru, r);
    return s;
}

// When no callback is given, the desktop's darkness is probed through the platform palette.
Tema::Tema(QApplication& uygulama, TemaModu mod, std::function<bool()> sistemKoyuMu)
    : QObject(&uygulama),
      uygulama_(uygulama),
      mod_(mod),
      sistemKoyuMu_(sistemKoyuMu ? std::move(sistemKoyuMu) : std::function<bool()>(platformKoyuMu)) {
    // Fonts are registered before the application font asks for Inter.
    yazilariYukle();
    // The desktop is read before the first uygula, so sistem mode starts at the right brightness.
    sistemKoyu_ = sistemKoyuMu_();
    // The proxy wraps a fresh Fusion; if Fusion cannot be created, the current style stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new BelvanStili(fusion));
    QApplication::setFont(arayuzYazisi(14));
    etkinTema = this;
    // With false, the first apply takes no snapshots and runs no fade.
    uygula(false);
    // Filtering the whole application lets eventFilter see ThemeChange events.
    uygulama_.installEventFilter(this);
    // Every text field of the program gets the Turkish context menu.
    metinMenuleriniKur(uygulama_);
    dugmeKlavyesiniKur(uygulama_);
}

Tema::~Tema() {
    // The global pointer is cleared only if it still names this object.
    uygulama_.removeEventFilter(this);
    if (etkinTema == this) etkinTema = nullptr;
}

Tema* Tema::etkin() { return etkinTema; }

void Tema::setModu(TemaModu mod) {
    // Choosing the current mode does nothing: there is no write and no signal.
    if (mod == mod_) return;
    mod_ = mod;
    // The setting is written before the theme is applied; an empty ayarYaz stores nothing.
    if (ayarYaz) ayarYaz(temaAyari(mod));
    // uygula may change nothing (sistem to koyu on a dark desktop, say), yet moduDegisti is still
    // emitted.
    uygula(true);
    emit moduDegisti(mod);
}

void Tema::sistemiYenidenOku() {
    // Cleared first, so a later ThemeChange can schedule another read.
    yenidenOkumaBekliyor_ = false;
    const bool koyu = sistemKoyuMu_();
    // An unchanged reading stops here; a change is always remembered but repainted only in sistem
    // mode.
    if (koyu == sistemKoyu_) return;
    sistemKoyu_ = koyu;
    if (mod_ == TemaModu::sistem) uygula(true);
}

bool Tema::eventFilter(QObject* nesne, QEvent* olay) {
    // The desktop switched its scheme: read it once after the burst of events is over.
    if (olay->type() == QEvent::ThemeChange && !yenidenOkumaBekliyor_) {
        yenidenOkumaBekliyor_ = true;
        QTimer::singleShot(0, this, &Tema::sistemiYenidenOku);
    }
    // The event is never swallowed; its target still receives it.
    return QObject::eventFilter(nesne, olay);
}

void Tema::uygula(bool gecisli) {
    // koyu is always dark and acik always light; sistem follows the last desktop reading.
    const bool koyu = mod_ == TemaModu::koyu || (mod_ == TemaModu::sistem && sistemKoyu_);
    // After the first apply, a call that lands on the same brightness returns at once, with no
    // signal or fade.
    if (uygulandi_ && koyu == koyu_) return;
    // The very first apply is not a change, so parlaklikDegisti is emitted only from the second
    // apply on.
    const bool degisti = uygulandi_;
    koyu_ = koyu;
    uygulandi_ = true;

    // A snapshot of each visible window fades out over the new look.
    QList<QWidget*> pencereler;
    if (gecisli) {
        // Hidden, minimized or zero-sized windows are skipped, since a snapshot of them would be
        // empty or unseen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized() && w->width() > 0 && w->height() > 0) pencereler << w;
    }
    QList<QPixmap> onceki;
    // Grabs are taken before the palette changes, so they show the old look.
    for (QWidget* w : pencereler) onceki << w->grab();

    etkinRenkler = koyu ? &koyuRenkler() : &acikRenkler();
    QApplication::setPalette(temaPaleti(*etkinRenkler));
    // When resimler_ is valid its path becomes the arrow image folder; otherwise an empty path
    // leaves the arrow rules out.
    uygulama_.setStyleSheet(temaStilSayfasi(*etkinRenkler, resimler_.isValid() ? resimler_.path() : QString()));

    for (int i = 0; i < pencereler.size(); ++i) {
        // A child label covering the window shows the old snapshot; it lets mouse events through,
        // so the window stays usable during the fade.
        auto* ortu = new QLabel(pencereler[i]);
        ortu->setObjectName(QStringLiteral("temaGecisi"));
        ortu->setAttribute(Qt::WA_TransparentForMouseEvents);
        ortu->setPixmap(onceki[i]);
        ortu->setGeometry(pencereler[i]->rect());
        auto* saydamlik = new QGraphicsOpacityEffect(ortu);
        ortu->setGraphicsEffect(saydamlik);
        ortu->show();
        ortu->raise();
        // The animation belongs to the label, and the label deletes itself when the 200 ms fade
        // ends, so nothing outlives the transition.
        auto* animasyon = new QPropertyAnimation(saydamlik, "opacity", ortu);
        animasyon->setDuration(200);
        animasyon->setStartValue(1.0);
        animasyon->setEndValue(0.0);
        connect(animasyon, &QPropertyAnimation::finished, ortu, &QObject::deleteLater);
        animasyon->start();
    }
    // Listeners hear of a brightness change only after the palette and sheet are in place.
    if (degisti) emit parlaklikDegisti(koyu);
}

// Unpolish then polish makes the style sheet match the widget again, which is needed after a
// property such as tur, rol or hatali changes on a live widget.
void stiliYenile(QWidget* w) {
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

Tema* ayarlardanTemaKur(QApplication& uygulama, Ayarlar& ayarlar) {
    // The stored value is read once here; a missing or unknown value gives sistem.
    auto* tema = new Tema(uygulama, temaModuCoz(ayarlar.oku(ayar::tema)));
    // The lambda holds ayarlar by reference, so ayarlar must outlive the returned Tema.
    tema->ayarYaz = [&ayarlar](const QString& deger) {
        // A failed write is logged and swallowed, so setModu still applies the theme and emits its
        // signal.
        try {
            ayarlar.yaz(ayar::tema, deger);
        } catch (const std::exception& hata) {
            qDebug("Tema ayarı yazılamadı: %s", hata.what());
        }
    };
    return tema;
}
