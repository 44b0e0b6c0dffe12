#include "cikti/pdf_tablo.h"

#include <QPen>

#include <algorithm>
#include <numeric>

namespace pdf {

namespace {
constexpr double kPay = 1e-6;
}

Tablo::Tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, std::vector<TabloSatiri> satirlar,
             std::optional<TabloCizgisi> cizgi)
    : sutunlar_(std::move(sutunlar)), baslik_(std::move(baslik)), satirlar_(std::move(satirlar)),
      cizgi_(std::move(cizgi)) {}

std::vector<double> Tablo::sutunGenislikleri(double genislik) const {
    double sabit = 0;
    double oran = 0;
    for (const TabloSutunu& s : sutunlar_) {
        sabit += std::max(s.sabit, 0.0);
        oran += std::max(s.oran, 0.0);
    }
    const double kalan = std::max(genislik - sabit, 0.0);
    std::vector<double> g;
    g.reserve(sutunlar_.size());
    for (const TabloSutunu& s : sutunlar_)
        g.push_back(s.oran > 0 && oran > 0 ? kalan * s.oran / oran : std::max(s.sabit, 0.0));
    return g;
}

double Tablo::yukseklik(const TabloSatiri& satir, const std::vector<double>& genislikler) const {
    double y = 0;
    for (size_t i = 0; i < satir.size() && i < genislikler.size(); ++i)
        if (satir[i])
            y = std::max(y, satir[i]->olc(genislikler[i]).height());
    return y;
}

QSizeF Tablo::olc(double genislik) const {
    const std::vector<double> g = sutunGenislikleri(genislik);
    double y = baslik_ ? yukseklik(*baslik_, g) : 0;
    for (const TabloSatiri& s : satirlar_)
        y += yukseklik(s, g);
    return {std::accumulate(g.begin(), g.end(), 0.0), y};
}

void Tablo::ciz(QPainter& p, const QRectF& alan) const {
    const std::vector<double> g = sutunGenislikleri(alan.width());
    std::vector<double> xler{alan.left()};
    for (double w : g)
        xler.push_back(xler.back() + w);
    std::vector<double> yler{alan.top()};
    auto satirCiz = [&](const TabloSatiri& satir) {
        const double h = yukseklik(satir, g);
        for (size_t i = 0; i < satir.size() && i < g.size(); ++i)
            if (satir[i])
                satir[i]->ciz(p, QRectF(xler[i], yler.back(), g[i], h));
        yler.push_back(yler.back() + h);
    };
    if (baslik_)
        satirCiz(*baslik_);
    for (const TabloSatiri& s : satirlar_)
        satirCiz(s);

    // Grid lines last, so that cell fills do not cover them.
    if (!cizgi_ || cizgi_->kalinlik <= 0)
        return;
    p.save();
    p.setPen(QPen(cizgi_->renk, cizgi_->kalinlik, Qt::SolidLine, Qt::SquareCap));
    for (double y : yler)
        p.drawLine(QPointF(xler.front(), y), QPointF(xler.back(), y));
    for (double x : xler)
        p.drawLine(QPointF(x, yler.front()), QPointF(x, yler.back()));
    p.restore();
}

std::shared_ptr<Tablo> Tablo::parca(size_t bas, size_t son) const {
    return std::make_shared<Tablo>(sutunlar_, baslik_,
                                   std::vector<TabloSatiri>(satirlar_.begin() + static_cast<std::ptrdiff_t>(bas),
                                                            satirlar_.begin() + static_cast<std::ptrdiff_t>(son)),
                                   cizgi_);
}

std::optional<Bolum> Tablo::bol(double genislik, double yukseklikSiniri, bool zorla) const {
    const std::vector<double> g = sutunGenislikleri(genislik);
    double y = baslik_ ? yukseklik(*baslik_, g) : 0;
    size_t sigan = 0;
    while (sigan < satirlar_.size()) {
        const double h = yukseklik(satirlar_[sigan], g);
        if (y + h > yukseklikSiniri + kPay)
            break;
        y += h;
        ++sigan;
    }
    if (sigan == 0 && zorla && !satirlar_.empty())
        sigan = 1;
    if (sigan == 0)
        return Bolum{nullptr, parca(0, satirlar_.size())};
    if (sigan == satirlar_.size())
        return Bolum{parca(0, sigan), nullptr};
    return Bolum{parca(0, sigan), parca(sigan, satirlar_.size())};
}

OgeP tablo(std::vector<TabloSutunu> sutunlar, std::optional<TabloSatiri> baslik, std::vector<TabloSatiri> satirlar,
           std::optional<TabloCizgisi> cizgi) {
    return std::make_shared<Tablo>(std::move(sutunlar), std::move(baslik), std::move(satirlar), std::move(cizgi));
}

}  // namespace pdf
