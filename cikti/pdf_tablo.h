#pragma once
// Tables of the PDF page-flow layer: fixed and proportional columns, grid lines, cells that
// stretch to the height of their row, and a header row repeated on every page of a flow.

#include "cikti/pdf_oge.h"

#include <QColor>

#include <optional>
#include <vector>

namespace pdf {

struct TabloSutunu {
    double sabit = 0;  // fixed width in points
    double oran = 0;   // share of what the fixed columns leave
};
inline TabloSutunu sabitSutun(double genislik) { return {genislik, 0}; }
inline TabloSutunu oranliSutun(double oran = 1) { return {0, oran}; }

struct TabloCizgisi {
    QColor renk = {};
    double kalinlik = 0.5;
};

using TabloSatiri = std::vector<OgeP>;

class Tablo final : public Oge {
public:
    Tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, std::vector<TabloSatiri> satirlar,
          std::optional<TabloCizgisi> cizgi);

    QSizeF olc(double genislik) const override;
    void ciz(QPainter& p, const QRectF& alan) const override;
    // Splits between rows; each part keeps the header row.
    std::optional<Bolum> bol(double genislik, double yukseklik, bool zorla) const override;

    std::vector<double> sutunGenislikleri(double genislik) const;

private:
    double yukseklik(const TabloSatiri& satir, const std::vector<double>& genislikler) const;
    std::shared_ptr<Tablo> parca(size_t bas, size_t son) const;

    std::vector<TabloSutunu> sutunlar_;
    std::optional<TabloSatiri> baslik_;
    std::vector<TabloSatiri> satirlar_;
    std::optional<TabloCizgisi> cizgi_;
};

OgeP tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, std::vector<TabloSatiri> satirlar,
           std::optional<TabloCizgisi> cizgi = std::nullopt);

}  // namespace pdf
