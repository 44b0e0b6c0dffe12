#pragma once
// Text for PDF pages: one or more runs of styled text, wrapped at the width it is given,
// optionally cut to a number of lines with an ellipsis.
//
// Laying text out is the costly part of a page, so each distinct text (its runs, styles, options
// and width) is laid out once and kept in a bounded cache of the calling thread: a document that
// repeats a name on every page measures it once. A text that can show only a few lines is first
// cut to what those lines could hold at most, so a name of any length costs no more than a
// short one.

#include "cikti/pdf_oge.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace pdf {

// A font family with its weight, as registered by PdfKaynaklari.
struct Yazitipi {
    QString aile = {};
    QFont::Weight agirlik = QFont::Normal;
};

struct YaziStili {
    Yazitipi yazitipi = {};
    double boyut = 10;  // points
    QColor renk = QColor(0, 0, 0);
};

// The QFont of a style, resolved for the 1200-dpi devices the pages use.
QFont yaziFontu(const YaziStili& stil);

struct MetinParcasi {
    QString metin = {};
    YaziStili stil = {};
    // When the text must be cut, this run gives way first (ending in "…") so that the runs
    // after it stay whole: a long name in "{name} · Mart 2026" loses its end, not the month.
    bool kisalabilir = false;
};

enum class Hiza { Bas, Orta, Son };

struct MetinSecenegi {
    Hiza hiza = Hiza::Bas;
    int enFazlaSatir = 0;  // 0: as many lines as the text needs; else the last line ends in "…"
    bool sar = true;       // false: one line that may run past its width (short codes in small boxes)
};

class Metin final : public Oge {
public:
    explicit Metin(std::vector<MetinParcasi> parcalar, MetinSecenegi secenek = {});
    ~Metin() override;

    QSizeF olc(double genislik) const override;
    void ciz(QPainter& p, const QRectF& alan) const override;

    // The text as it is laid out at `genislik`, one entry per line (ellipsis included).
    QStringList satirlar(double genislik) const;
    // The whole text as it shows at `genislik`: itself, or cut with the ellipsis.
    QString gosterilen(double genislik) const;

    struct Duzen;

private:
    std::shared_ptr<const Duzen> duzen(double genislik) const;
    size_t ozet() const;

    std::vector<MetinParcasi> parcalar_;
    MetinSecenegi secenek_;
    mutable std::optional<size_t> ozet_;  // hash of runs, styles and options; the cache adds the width
    // The element is measured and drawn at one or two widths; these spare the cache look-ups.
    mutable std::array<std::shared_ptr<const Duzen>, 2> son_;
};

OgeP metin(const QString& yazi, const YaziStili& stil, MetinSecenegi secenek = {});
OgeP metin(std::vector<MetinParcasi> parcalar, MetinSecenegi secenek = {});

// The text as it shows at `genislik` in at most `satir` lines: itself, or its beginning and "…".
QString sigdir(const QString& yazi, const YaziStili& stil, double genislik, int satir = 1);

// Drops the layouts this thread keeps (the document writer calls it when a document is done).
void metinOnbelleginiBosalt();

// While one lives, the texts this thread draws with its painter wait, and are drawn when it ends,
// after every shape, grouped by clip and colour. A PDF writes a change of drawing state into the
// page each time a fill is followed by a text of another colour; a page of coloured boxes with
// texts in them is then half state. Texts never lie under a shape in these documents.
class YazilarSonra {
public:
    explicit YazilarSonra(QPainter& p);
    ~YazilarSonra();
    YazilarSonra(const YazilarSonra&) = delete;
    YazilarSonra& operator=(const YazilarSonra&) = delete;

    struct Bekleyen;

private:
    QPainter& p_;
    YazilarSonra* onceki_;
    std::vector<Bekleyen> bekleyenler_;
    friend class Metin;
};

}  // namespace pdf
