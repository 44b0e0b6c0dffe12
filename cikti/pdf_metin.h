#pragma once
// Text for PDF pages: one or more runs of styled text, wrapped at the width it is given,
// optionally cut to a number of lines with an ellipsis.

#include "cikti/pdf_oge.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>
#include <vector>

class QTextLayout;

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

private:
    struct Duzen;
    std::shared_ptr<const Duzen> duzen(double genislik) const;

    std::vector<MetinParcasi> parcalar_;
    MetinSecenegi secenek_;
    mutable std::vector<std::shared_ptr<const Duzen>> onbellek_;
};

OgeP metin(const QString& yazi, const YaziStili& stil, MetinSecenegi secenek = {});
OgeP metin(std::vector<MetinParcasi> parcalar, MetinSecenegi secenek = {});

}  // namespace pdf
