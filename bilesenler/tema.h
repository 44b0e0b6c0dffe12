#pragma once
// The program's look: the light and dark colour sets, the fonts, one style sheet, and the
// theme mode (follow the system, light, dark) that picks between them.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>

class Ayarlar;
class QApplication;

// One set of colour roles. Pages and custom-painted widgets read them through
// `renkler()` while painting, so a theme switch only needs a repaint.
struct Renkler {
    QColor pencere;        // behind the pages
    QColor yuzey;          // cards, dialogs, side menu, bars
    QColor cizgi;          // borders, dividers
    QColor sonukYuzey;     // workplace selector, reminders, weekends, step numbers
    QColor yazi;           // main text
    QColor ikinciYazi;     // explanations
    QColor solukYazi;      // hints, version line, disabled rows
    QColor birincil;       // selected row, icons, headline numbers
    QColor birincilUstu;   // text on primary
    QColor vurgu;          // the distribute button, today's circle, the set-by-hand dot
    QColor vurguUstu;      // text on accent
    QColor uyari;          // caution text and icons
    QColor uyariZemini;    // caution strips
    QColor hata;           // errors, rule-break borders
    QColor hataZemini;     // error strips
    QColor hataUstu;       // text on a danger-coloured button
    QColor olumlu;         // "enough staff" and other good news
    QColor olumluZemini;
    QColor tatil;          // public holidays in the calendar
    // Shift boxes: background / text per time of day; leave and day off share `izin`.
    QColor sabahZemini, sabahYazisi;
    QColor aksamZemini, aksamYazisi;
    QColor geceZemini, geceYazisi;
    QColor izinZemini, izinYazisi;

    bool koyu = false;
};

const Renkler& acikRenkler();
const Renkler& koyuRenkler();
// The set in force (light until a theme is applied).
const Renkler& renkler();

enum class TemaModu { sistem, acik, koyu };

// The "tema" setting: "sistem", "acik", "koyu"; anything else follows the system.
QString temaAyari(TemaModu mod);
TemaModu temaModuCoz(const std::optional<QString>& ayar);

// Interface font (Inter) at a pixel size and weight.
QFont arayuzYazisi(int piksel, QFont::Weight kalinlik = QFont::Normal);
// The brand title's typeface (TeX Gyre Heros, bold).
QFont markaYazisi(int piksel);

// The palette and style sheet built from a colour set (also used by tests and previews).
QPalette temaPaleti(const Renkler& r);
// With `resimKlasoru` the drop-down and spin-box arrows are drawn as PNGs written there.
QString temaStilSayfasi(const Renkler& r, const QString& resimKlasoru = {});

// The theme of the running program. Created once by the application root; it installs the
// bundled fonts, the Fusion style, the palette and the style sheet, and keeps them in step
// with the chosen mode and, in "sistem" mode, with the desktop's colour scheme.
class Tema : public QObject {
    Q_OBJECT
public:
    // `sistemKoyuMu` answers whether the desktop is dark; by default it looks at the
    // platform palette. Tests pass their own.
    explicit Tema(QApplication& uygulama, TemaModu mod = TemaModu::sistem,
                  std::function<bool()> sistemKoyuMu = {});
    ~Tema() override;

    TemaModu modu() const { return mod_; }
    bool koyu() const { return koyu_; }

    // Switches at once; when the effective brightness changes, every window repaints
    // (with a short cross-fade when it is on screen). Writes the setting through
    // `ayarYaz` when one is set.
    void setModu(TemaModu mod);

    // Where the "tema" setting goes (the settings store); empty: not remembered.
    std::function<void(const QString& deger)> ayarYaz;

    // The running theme, or nothing before the root made one.
    static Tema* etkin();

    // Reads the desktop's colour scheme again (called on the platform's theme change).
    void sistemiYenidenOku();

signals:
    void moduDegisti(TemaModu mod);
    void parlaklikDegisti(bool koyu);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void uygula(bool gecisli);

    QApplication& uygulama_;
    QTemporaryDir resimler_;
    TemaModu mod_;
    std::function<bool()> sistemKoyuMu_;
    bool sistemKoyu_ = false;
    bool koyu_ = false;
    bool uygulandi_ = false;
    bool yenidenOkumaBekliyor_ = false;
};

// The theme of the program, in the mode of the "tema" setting; every switch is written
// back there (a failed write is ignored: the switch holds for this run). `ayarlar` must
// outlive the theme, which belongs to `uygulama`.
Tema* ayarlardanTemaKur(QApplication& uygulama, Ayarlar& ayarlar);

// Applies the style sheet again after a styling property ("tur", "rol", ...) changed.
void stiliYenile(QWidget* w);

// Loads the bundled fonts once (safe to call again).
void yazilariYukle();
