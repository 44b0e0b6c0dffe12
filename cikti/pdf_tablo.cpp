/*
 * Lays out, draws and splits tables between rows. All parts of one table share one Ortak (columns,
 * header, row maker, grid) and differ only in their row range [bas_, son_). bol measures rows one
 * by one until the page height is reached. It returns a part that keeps those heights and the
 * width they were measured at, plus a remainder that starts at the first row that did not fit. olc
 * and ciz reuse the stored heights only at that same width; otherwise they measure each row
 * through the row maker, unless it gives a fixed height.
 */
#include "cikti/pdf_tablo.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pdf {

namespace {
// Tolerance for width and height comparisons, so rounding neither pushes out a row that fits
// exactly nor throws away stored heights.
constexpr double kPay = 1e-6;
}

struct Tablo::Ortak {
    std::vector<TabloSutunu> sutunlar;
    std::optional<TabloSatiri> baslik;
    SatirUretici satirlar;
    std::optional<TabloCizgisi> cizgi;
};

Tablo::Tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, std::vector<TabloSatiri> satirlar,
             std::optional<TabloCizgisi> cizgi)
    : Tablo(std::move(sutunlar), std::move(baslik),
            [&] {
                // The rows move into one shared vector. The maker returns a copy of row i, a
                // vector of shared pointers, so every part draws the same cell elements.
                auto hazir = std::make_shared<const std::vector<TabloSatiri>>(std::move(satirlar));
                return SatirUretici{hazir->size(), [hazir](size_t i) { return (*hazir)[i]; }};
            }(),
            std::move(cizgi)) {}

// A new table covers every row, from 0 up to the row maker's count.
Tablo::Tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, SatirUretici satirlar,
             std::optional<TabloCizgisi> cizgi)
    : ortak_(std::make_shared<const Ortak>(
          Ortak{std::move(sutunlar), std::move(baslik), std::move(satirlar), std::move(cizgi)})),
      bas_(0), son_(ortak_->satirlar.sayi) {}

Tablo::Tablo(std::shared_ptr<const Ortak> ortak, size_t bas, size_t son, std::vector<double> yukseklikler,
             double olculen)
    : ortak_(std::move(ortak)), bas_(bas), son_(son), yukseklikler_(std::move(yukseklikler)), olculen_(olculen) {}

// Fixed widths come off the top, and proportional columns split the rest by share. Example: at
// width 543, a 58-point column and two columns of share 1 give 58, 242.5 and 242.5. Negative
// values count as 0. If the fixed columns exceed the width, the proportional ones get 0 and the
// table is wider than asked.
std::vector<double> Tablo::sutunGenislikleri(double genislik) const {
    double sabit = 0;
    double oran = 0;
    for (const TabloSutunu& s : ortak_->sutunlar) {
        sabit += std::max(s.sabit, 0.0);
        oran += std::max(s.oran, 0.0);
    }
    const double kalan = std::max(genislik - sabit, 0.0);
    std::vector<double> g;
    g.reserve(ortak_->sutunlar.size());
    for (const TabloSutunu& s : ortak_->sutunlar)
        g.push_back(s.oran > 0 && oran > 0 ? kalan * s.oran / oran : std::max(s.sabit, 0.0));
    return g;
}

// A row is as high as its tallest cell. Null cells, and cells beyond the column count, are
// skipped.
double Tablo::yukseklik(const TabloSatiri& satir, const std::vector<double>& genislikler) const {
    double y = 0;
    for (size_t i = 0; i < satir.size() && i < genislikler.size(); ++i)
        if (satir[i])
            y = std::max(y, satir[i]->olc(genislikler[i]).height());
    return y;
}

double Tablo::satirYuksekligi(size_t i, const std::vector<double>& genislikler) const {
    const double sabit = ortak_->satirlar.yukseklik;
    // With a fixed height, no row is made just to measure it.
    return sabit > 0 ? sabit : yukseklik(ortak_->satirlar.uret(i), genislikler);
}

QSizeF Tablo::olc(double genislik) const {
    const std::vector<double> g = sutunGenislikleri(genislik);
    double y = ortak_->baslik ? yukseklik(*ortak_->baslik, g) : 0;
    // Stored heights are used only at the width they were measured at. The header is measured
    // again on every call.
    if (!yukseklikler_.empty() && std::abs(olculen_ - genislik) < kPay)
        y = std::accumulate(yukseklikler_.begin(), yukseklikler_.end(), y);
    else
        for (size_t i = bas_; i < son_; ++i)
            y += satirYuksekligi(i, g);
    // The width is the sum of the columns, which exceeds genislik when the fixed columns overflow.
    return {std::accumulate(g.begin(), g.end(), 0.0), y};
}

void Tablo::ciz(QPainter& p, const QRectF& alan) const {
    const std::vector<double> g = sutunGenislikleri(alan.width());
    // Stored heights count only when there is one for every row in the range and the width
    // matches.
    const bool olculmus = yukseklikler_.size() == son_ - bas_ && std::abs(olculen_ - alan.width()) < kPay;
    const double sabit = ortak_->satirlar.yukseklik;
    std::vector<double> xler{alan.left()};
    for (double w : g)
        xler.push_back(xler.back() + w);
    std::vector<double> yler{alan.top()};
    // Each row is drawn at the bottom of the rows so far, and each cell gets the full row height,
    // so shorter cells stretch.
    auto satirCiz = [&](const TabloSatiri& satir, std::optional<double> bilinen) {
        const double h = bilinen ? *bilinen : yukseklik(satir, g);
        for (size_t i = 0; i < satir.size() && i < g.size(); ++i)
            if (satir[i])
                satir[i]->ciz(p, QRectF(xler[i], yler.back(), g[i], h));
        yler.push_back(yler.back() + h);
    };
    if (ortak_->baslik)
        satirCiz(*ortak_->baslik, std::nullopt);
    if (bas_ < son_) {
        // Row heights: fixed, found while splitting, or measured now.
        std::vector<double> hler;
        hler.reserve(son_ - bas_);
        for (size_t i = bas_; i < son_; ++i)
            hler.push_back(sabit > 0   ? sabit
                           : olculmus ? yukseklikler_[i - bas_]
                                      : yukseklik(ortak_->satirlar.uret(i), g));
        // Column backgrounds under the body, before its cells.
        const double govde = std::accumulate(hler.begin(), hler.end(), 0.0);
        // Column fills start below the header and span the whole body. The brush is changed only
        // when it differs, which avoids a needless state change in the PDF.
        for (size_t s = 0; s < g.size(); ++s)
            if (const auto& zemin = ortak_->sutunlar[s].zemin) {
                p.setPen(Qt::NoPen);
                if (p.brush().style() != Qt::SolidPattern || p.brush().color() != *zemin)
                    p.setBrush(*zemin);
                p.drawRect(aygitta(QRectF(xler[s], yler.back(), g[s], govde)));
            }
        for (size_t i = bas_; i < son_; ++i)
            satirCiz(ortak_->satirlar.uret(i), hler[i - bas_]);
    }

    // Grid lines last, so that cell fills do not cover them.
    const std::optional<TabloCizgisi>& cizgi = ortak_->cizgi;
    // With no grid, or a thickness of 0 or less, drawing ends after the cells.
    if (!cizgi || cizgi->kalinlik <= 0)
        return;
    p.setPen(QPen(cizgi->renk, aygitta(cizgi->kalinlik), Qt::SolidLine, Qt::SquareCap));
    // One horizontal line at every row boundary, from the header's top to the body's bottom, then
    // one vertical line at every column edge.
    for (double y : yler)
        p.drawLine(aygitta(QPointF(xler.front(), y)), aygitta(QPointF(xler.back(), y)));
    for (double x : xler)
        p.drawLine(aygitta(QPointF(x, yler.front())), aygitta(QPointF(x, yler.back())));
}

std::optional<Bolum> Tablo::bol(double genislik, double yukseklikSiniri, bool zorla) const {
    const std::vector<double> g = sutunGenislikleri(genislik);
    const double baslik = ortak_->baslik ? yukseklik(*ortak_->baslik, g) : 0;
    double y = baslik;
    std::vector<double> yukseklikler;
    size_t sigan = bas_;
    // Rows are measured only until the page is full.
    while (sigan < son_) {
        const double h = satirYuksekligi(sigan, g);
        // A row that would pass the limit ends the part. With zorla the first row is taken even
        // when it is too tall, so an empty page always makes progress.
        if (y + h > yukseklikSiniri + kPay && !(zorla && sigan == bas_))
            break;
        y += h;
        yukseklikler.push_back(h);
        ++sigan;
    }
    // With rows left, nothing fit when no row was taken. With no rows, nothing fit only when the
    // header alone overflows and placement is not forced. The whole range then goes on as the
    // remainder.
    const bool hicSigmadi = bas_ < son_ ? sigan == bas_ : !zorla && baslik > yukseklikSiniri + kPay;
    if (hicSigmadi)
        return Bolum{nullptr, std::make_shared<Tablo>(Tablo(ortak_, bas_, son_)), 0};
    // The fitting part carries the row heights and the width they were measured at, so drawing it
    // needs no second measure.
    auto parca = std::make_shared<Tablo>(Tablo(ortak_, bas_, sigan, std::move(yukseklikler), genislik));
    // Every row fit, so there is no remainder.
    if (sigan == son_)
        return Bolum{parca, nullptr, y};
    // The remainder starts at the first row that did not fit, and it draws the shared header
    // again.
    return Bolum{parca, std::make_shared<Tablo>(Tablo(ortak_, sigan, son_)), y};
}

OgeP tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, std::vector<TabloSatiri> satirlar,
           std::optional<TabloCizgisi> cizgi) {
    return std::make_shared<Tablo>(std::move(sutunlar), std::move(baslik), std::move(satirlar), std::move(cizgi));
}

OgeP tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, SatirUretici satirlar,
           std::optional<TabloCizgisi> cizgi) {
    return std::make_shared<Tablo>(std::move(sutunlar), std::move(baslik), std::move(satirlar), std::move(cizgi));
}

}  // namespace pdf
