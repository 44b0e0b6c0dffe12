#pragma once
// Tables of the PDF page-flow layer: fixed and proportional columns, grid lines, cells that
// stretch to the height of their row, and a header row repeated on every page of a flow.
// The rows may be made on demand: a table of a thousand people then holds no row longer than
// the page that draws it.

#include "cikti/pdf_oge.h"

#include <QColor>

#include <functional>
#include <optional>
#include <vector>

namespace pdf {

struct TabloSutunu {
    double sabit = 0;  // fixed width in points
    double oran = 0;   // share of what the fixed columns leave
    // Filled behind the column's rows (not its header): one fill per page instead of one per cell.
    std::optional<QColor> zemin = std::nullopt;
};
inline TabloSutunu sabitSutun(double genislik) { return {genislik, 0}; }
inline TabloSutunu oranliSutun(double oran = 1, std::optional<QColor> zemin = std::nullopt) {
    return {0, oran, zemin};
}

struct TabloCizgisi {
    QColor renk = {};
    double kalinlik = 0.5;
};

using TabloSatiri = std::vector<OgeP>;

// `sayi` rows, row i made by `uret(i)` whenever it is measured or drawn; the same i must give
// the same row every time.
struct SatirUretici {
    size_t sayi = 0;
    std::function<TabloSatiri(size_t)> uret;
    // > 0: every row is exactly this high (its cells are no higher), so rows are made only to
    // be drawn, never to be measured.
    double yukseklik = 0;
};

class Tablo final : public Oge {
public:
    struct Satirlar;

    Tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, std::vector<TabloSatiri> satirlar,
          std::optional<TabloCizgisi> cizgi);
    Tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, SatirUretici satirlar,
          std::optional<TabloCizgisi> cizgi);

    QSizeF olc(double genislik) const override;
    void ciz(QPainter& p, const QRectF& alan) const override;
    // Splits between rows; each part keeps the header row.
    std::optional<Bolum> bol(double genislik, double yukseklik, bool zorla) const override;

    std::vector<double> sutunGenislikleri(double genislik) const;

private:
    struct Ortak;
    Tablo(std::shared_ptr<const Ortak> ortak, size_t bas, size_t son, std::vector<double> yukseklikler = {},
          double olculen = 0);
    double yukseklik(const TabloSatiri& satir, const std::vector<double>& genislikler) const;
    double satirYuksekligi(size_t i, const std::vector<double>& genislikler) const;

    std::shared_ptr<const Ortak> ortak_;  // columns, header, rows, grid: shared by all parts
    size_t bas_ = 0;
    size_t son_ = 0;
    // Row heights found while splitting, at the width `olculen`; drawing then needs no second measure.
    std::vector<double> yukseklikler_;
    double olculen_ = 0;
};

OgeP tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, std::vector<TabloSatiri> satirlar,
           std::optional<TabloCizgisi> cizgi = std::nullopt);
OgeP tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, SatirUretici satirlar,
           std::optional<TabloCizgisi> cizgi = std::nullopt);

}  // namespace pdf
