#pragma once
// Boxes and arrangements of the PDF page-flow layer: empty space, a box with fill, outline,
// rounded corners and inner space, an image, rows, columns and a wrapping flow.

#include "cikti/pdf_oge.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>

#include <optional>
#include <vector>

namespace pdf {

// Fixed empty space.
OgeP bosluk(double genislik, double yukseklik);
// In a page flow, what follows it starts on a new page (elsewhere it is nothing).
OgeP sayfaSonu();
inline OgeP dikeyBosluk(double yukseklik) { return bosluk(0, yukseklik); }
inline OgeP yatayBosluk(double genislik) { return bosluk(genislik, 0); }

struct KutuStili {
    std::optional<double> genislik = std::nullopt;   // fixed width; else the width of the content plus inner space
    std::optional<double> yukseklik = std::nullopt;  // fixed height; else the height of the content plus inner space
    double enAzYukseklik = 0;
    bool tamGenislik = false;      // take all the width offered
    QMarginsF ic = {};             // inner space (left, top, right, bottom)
    std::optional<QColor> dolgu = std::nullopt;  // fill
    std::optional<QColor> kenar = std::nullopt;  // outline colour, drawn inside the box
    double kenarKalinligi = 0.5;
    double yaricap = 0;            // corner radius
    Qt::Alignment hiza = {};       // content placement; none: the content fills the inner area
    bool kirp = false;             // cut what overflows the box
};

class Kutu final : public Oge {
public:
    Kutu(KutuStili stil, OgeP icerik);
    QSizeF olc(double genislik) const override;
    void ciz(QPainter& p, const QRectF& alan) const override;

private:
    QSizeF hesapla(double genislik) const;
    OlcuHafizasi olcu_;
    KutuStili stil_;
    OgeP icerik_;
};

OgeP kutu(KutuStili stil, OgeP icerik = nullptr);
// A horizontal rule; without a length it is as wide as it is given.
OgeP cizgi(const QColor& renk, double kalinlik, std::optional<double> uzunluk = std::nullopt);

// An image fitted into a box of the given size, keeping its proportions, centred.
OgeP resim(const QImage& goruntu, double genislik, double yukseklik);

// A child of a row or column; `esneklik` > 0 shares the free space in that ratio.
struct Cocuk {
    OgeP oge;
    double esneklik = 0;
    double enFazlaOran = 0;  // in a row, > 0: at most this share of the row's width
    // Implicit, so that plain children read naturally in lists.
    Cocuk(OgeP o) : oge(std::move(o)) {}
    Cocuk(OgeP o, double e) : oge(std::move(o)), esneklik(e) {}
};
inline Cocuk esnek(OgeP oge, double esneklik = 1) { return {std::move(oge), esneklik}; }
// A child of a row that takes its own width, but never more than this share of the row's.
inline Cocuk sinirli(OgeP oge, double enFazlaOran) {
    Cocuk c(std::move(oge));
    c.enFazlaOran = enFazlaOran;
    return c;
}
// Flexible empty space: pushes what follows to the end of the row or column.
inline Cocuk araDoldur(double esneklik = 1) { return {bosluk(0, 0), esneklik}; }

// Placement across a row (vertical) or across a column (horizontal).
enum class Capraz { Bas, Orta, Son, Yay };

class Satir final : public Oge {
public:
    Satir(std::vector<Cocuk> cocuklar, Capraz capraz);
    QSizeF olc(double genislik) const override;
    void ciz(QPainter& p, const QRectF& alan) const override;

private:
    QSizeF hesapla(double genislik) const;
    OlcuHafizasi olcu_;
    std::vector<double> genislikler(double genislik) const;
    std::vector<Cocuk> cocuklar_;
    Capraz capraz_;
};

class Sutun final : public Oge {
public:
    Sutun(std::vector<Cocuk> cocuklar, Capraz capraz);
    QSizeF olc(double genislik) const override;
    void ciz(QPainter& p, const QRectF& alan) const override;

private:
    QSizeF hesapla(double genislik) const;
    OlcuHafizasi olcu_;
    std::vector<Cocuk> cocuklar_;
    Capraz capraz_;
};

OgeP satir(std::vector<Cocuk> cocuklar, Capraz capraz = Capraz::Orta);
OgeP sutun(std::vector<Cocuk> cocuklar, Capraz capraz = Capraz::Yay);

// Items left to right at their natural width, wrapping to a new line when the width runs out.
class Sarmal final : public Oge {
public:
    Sarmal(std::vector<OgeP> ogeler, double aralik, double satirAraligi, Capraz capraz);
    QSizeF olc(double genislik) const override;
    void ciz(QPainter& p, const QRectF& alan) const override;
    // Between its lines: a legend of a hundred shifts goes on over the next page.
    std::optional<Bolum> bol(double genislik, double yukseklik, bool zorla) const override;

private:
    QSizeF hesapla(double genislik) const;
    OlcuHafizasi olcu_;
    struct Yer {
        QRectF kutu;
        const Oge* oge;
        size_t satir = 0;  // the line it is on, from 0
    };
    std::vector<Yer> yerlestir(double genislik, double* yukseklik, double* enGenis) const;
    std::vector<OgeP> ogeler_;
    double aralik_;
    double satirAraligi_;
    Capraz capraz_;
};

OgeP sarmal(std::vector<OgeP> ogeler, double aralik, double satirAraligi, Capraz capraz = Capraz::Orta);

}  // namespace pdf
