/*
 * Lays out and draws boxes for PDF pages. Every element answers olc(width) with the size it needs
 * at that width, and ciz(painter, area) draws itself into an area given in points. Before
 * painting, positions are converted to device units with aygitta. Kutu, Satir, Sutun and Sarmal
 * pass their hesapla to olcu_.al together with the width. Their ciz measures the children again at
 * the area's width, so drawing follows the same numbers that measuring produced. Sarmal can also
 * split itself between two of its lines through bol, so a long flow continues on the next page.
 */
#include "cikti/pdf_kutular.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <numeric>

namespace pdf {

namespace {

class Bosluk final : public Oge {
public:
    explicit Bosluk(QSizeF boyut) : boyut_(boyut) {}
    // The width is capped by the width offered, which is never taken as below zero, while the
    // height stays fixed. For example, a 20×5 space offered 12 measures 12×5, and offered −3 it
    // measures 0×5.
    QSizeF olc(double genislik) const override {
        return {std::min(boyut_.width(), std::max(genislik, 0.0)), boyut_.height()};
    }
    void ciz(QPainter&, const QRectF&) const override {}

private:
    QSizeF boyut_;
};

// Measures at its given box size whatever width it is offered. It draws inside a box of that size
// anchored at the area's top-left corner, not inside the whole area.
class Resim final : public Oge {
public:
    Resim(QImage goruntu, QSizeF boyut) : goruntu_(std::move(goruntu)), boyut_(boyut) {}
    QSizeF olc(double) const override { return boyut_; }
    void ciz(QPainter& p, const QRectF& alan) const override {
        // A null or zero-sized image draws nothing but still takes up its box.
        if (goruntu_.isNull() || goruntu_.width() <= 0 || goruntu_.height() <= 0)
            return;
        const QRectF kutu(alan.topLeft(), boyut_);
        // Keeps proportions inside the box. For example, a 200×100 image in a 50×50 box becomes
        // 50×25, centred 12.5 points below the box's top edge.
        QSizeF hedef = QSizeF(goruntu_.size()).scaled(boyut_, Qt::KeepAspectRatio);
        QRectF yer(QPointF(0, 0), hedef);
        yer.moveCenter(kutu.center());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(aygitta(yer), goruntu_);
    }

private:
    QImage goruntu_;
    QSizeF boyut_;
};

// A rectangle with rounded corners on whole device units; Qt's own rounded rectangle puts its
// curve points between them.
void yuvarlakDortgen(QPainter& p, const QRectF& noktalar, double yaricap) {
    const QRectF r = aygitta(noktalar);
    // The radius is clamped to half of each side, rounded down, so opposite corners never overlap.
    // For example, a 10×6 device rectangle with radius 8 gets radius 3.
    const double y = std::min({aygitta(yaricap), std::floor(r.width() / 2), std::floor(r.height() / 2)});
    if (y <= 0) {
        p.drawRect(r);
        return;
    }
    // The control points of a quarter circle lie this far from the corner.
    const double k = std::round(y * (1 - 0.5522847498));
    const double sol = r.left(), sag = r.right(), ust = r.top(), alt = r.bottom();
    QPainterPath yol;
    // The path starts just after the top-left corner and runs along the top edge, then goes around
    // the top-right, bottom-right, bottom-left and top-left corners in turn.
    yol.moveTo(sol + y, ust);
    yol.lineTo(sag - y, ust);
    yol.cubicTo(sag - k, ust, sag, ust + k, sag, ust + y);
    yol.lineTo(sag, alt - y);
    yol.cubicTo(sag, alt - k, sag - k, alt, sag - y, alt);
    yol.lineTo(sol + y, alt);
    yol.cubicTo(sol + k, alt, sol, alt - k, sol, alt - y);
    yol.lineTo(sol, ust + y);
    yol.cubicTo(sol, ust + k, sol + k, ust, sol + y, ust);
    yol.closeSubpath();
    p.drawPath(yol);
}

// A filled rectangle with rounded corners: the rectangle made smaller by the radius, filled and
// outlined in its colour with a line twice the radius wide and round joins, which is exactly the
// rounded shape. In a PDF that is one short "re" where the curves would take nine lines, and a
// page of the wall chart holds hundreds of such boxes.
void dolguluDortgen(QPainter& p, const QRectF& noktalar, double yaricap, const QColor& renk) {
    const QRectF r = aygitta(noktalar);
    const double y = std::min({aygitta(yaricap), std::floor(r.width() / 2), std::floor(r.height() / 2)});
    // The painter tells a new brush from the old one by identity, not by colour; every new one
    // would be written into the page again.
    if (p.brush().style() != Qt::SolidPattern || p.brush().color() != renk)
        p.setBrush(renk);
    // With no radius, the pen is turned off so that no outline makes the filled rectangle bigger.
    if (y <= 0) {
        p.setPen(Qt::NoPen);
        p.drawRect(r);
        return;
    }
    // The pen is centred on the edge of the shrunken rectangle and reaches y beyond it, which
    // brings back the full size. For example, a 100×40 rectangle with y = 5 is drawn as 90×30 with
    // a pen 10 wide. The pen and brush stay set on the painter afterwards.
    p.setPen(QPen(renk, 2 * y, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawRect(r.adjusted(y, y, -y, -y));
}

// Negative flexibility counts as zero, so only children with esneklik > 0 add to the total.
double toplamEsneklik(const std::vector<Cocuk>& cocuklar) {
    return std::accumulate(cocuklar.begin(), cocuklar.end(), 0.0,
                           [](double t, const Cocuk& c) { return t + std::max(c.esneklik, 0.0); });
}

}  // namespace

OgeP sayfaSonu() {
    // Has zero size and draws nothing. Only its sayfaSonu() returning true sets it apart.
    class SayfaSonu final : public Oge {
    public:
        QSizeF olc(double) const override { return {0, 0}; }
        void ciz(QPainter&, const QRectF&) const override {}
        bool sayfaSonu() const override { return true; }
    };
    return std::make_shared<SayfaSonu>();
}

OgeP bosluk(double genislik, double yukseklik) {
    // Negative sizes become zero.
    return std::make_shared<Bosluk>(QSizeF(std::max(genislik, 0.0), std::max(yukseklik, 0.0)));
}

// ---- Kutu ----

Kutu::Kutu(KutuStili stil, OgeP icerik) : stil_(std::move(stil)), icerik_(std::move(icerik)) {}

QSizeF Kutu::olc(double genislik) const {
    return olcu_.al(genislik, [&] { return hesapla(genislik); });
}

// Width rules, in order: a fixed width wins, then tamGenislik takes the whole offered width, and
// otherwise the width is the content plus inner space, capped at the offered width. For example,
// offered 100 with 4 points of inner space on each side, content measuring 30×12 at 92 gives
// 38×20.
QSizeF Kutu::hesapla(double genislik) const {
    const double yatayIc = stil_.ic.left() + stil_.ic.right();
    const double dikeyIc = stil_.ic.top() + stil_.ic.bottom();
    const double dis = stil_.genislik.value_or(genislik);
    const QSizeF icerik = icerik_ ? icerik_->olc(std::max(dis - yatayIc, 0.0)) : QSizeF(0, 0);
    double g = icerik.width() + yatayIc;
    if (stil_.genislik)
        g = *stil_.genislik;
    else if (stil_.tamGenislik)
        g = genislik;
    else
        g = std::min(g, std::max(genislik, 0.0));
    const double y = stil_.yukseklik ? *stil_.yukseklik
                                     : std::max(stil_.enAzYukseklik, icerik.height() + dikeyIc);
    return {g, y};
}

// Draws in this order: the fill, then the content, then the outline, so the outline lies on top of
// the content.
void Kutu::ciz(QPainter& p, const QRectF& alan) const {
    // Every drawing sets the pen and brush it needs, so the painter's state is not saved around
    // each box: in a PDF each save and restore is written into the page.
    const QRectF kutu(alan.topLeft(), QSizeF(stil_.genislik.value_or(alan.width()),
                                             stil_.yukseklik.value_or(alan.height())));
    if (stil_.dolgu) {
        dolguluDortgen(p, kutu, stil_.yaricap, *stil_.dolgu);
    }
    if (icerik_) {
        if (stil_.kirp) {
            // Only clipping saves and restores the painter, so the clip does not leak into the
            // outline or into later boxes.
            p.save();
            p.setClipRect(aygitta(kutu), Qt::IntersectClip);
        }
        const QRectF ic = kutu.marginsRemoved(stil_.ic);
        QRectF yer = ic;
        const Qt::Alignment yatay = stil_.hiza & Qt::AlignHorizontal_Mask;
        const Qt::Alignment dikey = stil_.hiza & Qt::AlignVertical_Mask;
        // Without alignment the content is given the whole inner area. With alignment it is
        // measured at the inner width and moved. For example, an inner width of 80 and content 30
        // wide, centred, starts 25 from the inner left edge.
        if (yatay || dikey) {
            const QSizeF boyut = icerik_->olc(ic.width());
            if (yatay) {
                yer.setWidth(boyut.width());
                if (yatay & Qt::AlignHCenter)
                    yer.moveLeft(ic.left() + (ic.width() - boyut.width()) / 2);
                else if (yatay & Qt::AlignRight)
                    yer.moveRight(ic.right());
            }
            if (dikey) {
                yer.setHeight(boyut.height());
                if (dikey & Qt::AlignVCenter)
                    yer.moveTop(ic.top() + (ic.height() - boyut.height()) / 2);
                else if (dikey & Qt::AlignBottom)
                    yer.moveBottom(ic.bottom());
            }
        }
        icerik_->ciz(p, yer);
        if (stil_.kirp)
            p.restore();
    }
    if (stil_.kenar && stil_.kenarKalinligi > 0) {
        // The stroke is inset by half its thickness so that it stays inside the box, and the
        // radius shrinks by the same amount so that the stroke's outer edge follows the fill's
        // corner. For example, thickness 1 and radius 4 give a path inset 0.5 with radius 3.5.
        const double yarim = stil_.kenarKalinligi / 2;
        const QRectF cizgi = kutu.adjusted(yarim, yarim, -yarim, -yarim);
        p.setPen(QPen(*stil_.kenar, aygitta(stil_.kenarKalinligi)));
        p.setBrush(Qt::NoBrush);
        yuvarlakDortgen(p, cizgi, std::max(stil_.yaricap - yarim, 0.0));
    }
}

OgeP kutu(KutuStili stil, OgeP icerik) { return std::make_shared<Kutu>(std::move(stil), std::move(icerik)); }

OgeP cizgi(const QColor& renk, double kalinlik, std::optional<double> uzunluk) {
    // A rule is a filled box whose height is the thickness. Without a length it takes the full
    // offered width.
    KutuStili stil;
    stil.genislik = uzunluk;
    stil.tamGenislik = !uzunluk;
    stil.yukseklik = kalinlik;
    stil.dolgu = renk;
    return kutu(stil);
}

OgeP resim(const QImage& goruntu, double genislik, double yukseklik) {
    return std::make_shared<Resim>(goruntu, QSizeF(genislik, yukseklik));
}

// ---- Satir ----

Satir::Satir(std::vector<Cocuk> cocuklar, Capraz capraz) : cocuklar_(std::move(cocuklar)), capraz_(capraz) {}

std::vector<double> Satir::genislikler(double genislik) const {
    std::vector<double> g(cocuklar_.size(), 0.0);
    double kullanilan = 0;
    for (size_t i = 0; i < cocuklar_.size(); ++i) {
        // Null children keep width 0.
        if (cocuklar_[i].esneklik > 0 || !cocuklar_[i].oge)
            continue;
        double sinir = std::max(genislik - kullanilan, 0.0);
        if (cocuklar_[i].enFazlaOran > 0)
            sinir = std::min(sinir, genislik * cocuklar_[i].enFazlaOran);
        g[i] = cocuklar_[i].oge->olc(sinir).width();
        kullanilan += g[i];
    }
    const double esneklik = toplamEsneklik(cocuklar_);
    // When the fixed children already overflow, the remainder is 0 and flexible children get
    // nothing. The division below only runs when some flexibility is above zero, so the total is
    // positive.
    const double kalan = std::max(genislik - kullanilan, 0.0);
    for (size_t i = 0; i < cocuklar_.size(); ++i)
        if (cocuklar_[i].esneklik > 0)
            g[i] = kalan * cocuklar_[i].esneklik / esneklik;
    return g;
}

QSizeF Satir::olc(double genislik) const {
    return olcu_.al(genislik, [&] { return hesapla(genislik); });
}

QSizeF Satir::hesapla(double genislik) const {
    const std::vector<double> g = genislikler(genislik);
    double y = 0;
    for (size_t i = 0; i < cocuklar_.size(); ++i)
        if (cocuklar_[i].oge)
            y = std::max(y, cocuklar_[i].oge->olc(g[i]).height());
    // A row with any flexible child takes the whole offered width. Otherwise it is the sum of the
    // widths. Both are capped at the offered width.
    const double toplam = toplamEsneklik(cocuklar_) > 0 ? genislik : std::accumulate(g.begin(), g.end(), 0.0);
    return {std::min(toplam, std::max(genislik, 0.0)), y};
}

void Satir::ciz(QPainter& p, const QRectF& alan) const {
    const std::vector<double> g = genislikler(alan.width());
    double x = alan.left();
    for (size_t i = 0; i < cocuklar_.size(); ++i) {
        if (!cocuklar_[i].oge)
            continue;
        QRectF yer(x, alan.top(), g[i], alan.height());
        // With Yay, a child gets the area's full height. Otherwise it keeps its measured height at
        // its own width and is placed at the top, middle or bottom.
        if (capraz_ != Capraz::Yay) {
            const double y = cocuklar_[i].oge->olc(g[i]).height();
            yer.setHeight(y);
            if (capraz_ == Capraz::Orta)
                yer.moveTop(alan.top() + (alan.height() - y) / 2);
            else if (capraz_ == Capraz::Son)
                yer.moveBottom(alan.bottom());
        }
        cocuklar_[i].oge->ciz(p, yer);
        x += g[i];
    }
}

OgeP satir(std::vector<Cocuk> cocuklar, Capraz capraz) {
    return std::make_shared<Satir>(std::move(cocuklar), capraz);
}

// ---- Sutun ----

Sutun::Sutun(std::vector<Cocuk> cocuklar, Capraz capraz) : cocuklar_(std::move(cocuklar)), capraz_(capraz) {}

QSizeF Sutun::olc(double genislik) const {
    return olcu_.al(genislik, [&] { return hesapla(genislik); });
}

// Every child is measured at the full offered width. The width is the widest child and the height
// is the sum, with flexible children counted at their natural height.
QSizeF Sutun::hesapla(double genislik) const {
    double g = 0;
    double y = 0;
    for (const Cocuk& c : cocuklar_) {
        if (!c.oge)
            continue;
        const QSizeF b = c.oge->olc(genislik);
        g = std::max(g, b.width());
        y += b.height();
    }
    return {g, y};
}

// The first pass measures every child and adds up the heights of the fixed ones. Flexible children
// then split the area height that is left, ignoring their own measured height. For example, an
// area of 200 with fixed children of 50 and 30 leaves 120.
void Sutun::ciz(QPainter& p, const QRectF& alan) const {
    std::vector<QSizeF> boyutlar(cocuklar_.size());
    double sabit = 0;
    for (size_t i = 0; i < cocuklar_.size(); ++i) {
        if (!cocuklar_[i].oge)
            continue;
        boyutlar[i] = cocuklar_[i].oge->olc(alan.width());
        if (cocuklar_[i].esneklik <= 0)
            sabit += boyutlar[i].height();
    }
    const double esneklik = toplamEsneklik(cocuklar_);
    const double kalan = std::max(alan.height() - sabit, 0.0);
    double y = alan.top();
    for (size_t i = 0; i < cocuklar_.size(); ++i) {
        if (!cocuklar_[i].oge)
            continue;
        const double h = cocuklar_[i].esneklik > 0 ? kalan * cocuklar_[i].esneklik / esneklik
                                                   : boyutlar[i].height();
        QRectF yer(alan.left(), y, alan.width(), h);
        if (capraz_ != Capraz::Yay) {
            // The cross width is capped at the area width.
            const double w = std::min(boyutlar[i].width(), alan.width());
            yer.setWidth(w);
            if (capraz_ == Capraz::Orta)
                yer.moveLeft(alan.left() + (alan.width() - w) / 2);
            else if (capraz_ == Capraz::Son)
                yer.moveRight(alan.right());
        }
        cocuklar_[i].oge->ciz(p, yer);
        y += h;
    }
}

OgeP sutun(std::vector<Cocuk> cocuklar, Capraz capraz) {
    return std::make_shared<Sutun>(std::move(cocuklar), capraz);
}

// ---- Sarmal ----

Sarmal::Sarmal(std::vector<OgeP> ogeler, double aralik, double satirAraligi, Capraz capraz)
    : ogeler_(std::move(ogeler)), aralik_(aralik), satirAraligi_(satirAraligi), capraz_(capraz) {}

// Positions are relative to (0,0). The line finisher applies the cross placement to the items of
// the line just ended, and records its width.
std::vector<Sarmal::Yer> Sarmal::yerlestir(double genislik, double* yukseklik, double* enGenis) const {
    std::vector<Yer> yerler;
    size_t satirBasi = 0;
    double x = 0;
    double y = 0;
    double satirYuksekligi = 0;
    double genis = 0;
    size_t satir = 0;
    auto satiriBitir = [&] {
        for (size_t i = satirBasi; i < yerler.size(); ++i) {
            QRectF& k = yerler[i].kutu;
            if (capraz_ == Capraz::Orta)
                k.moveTop(y + (satirYuksekligi - k.height()) / 2);
            else if (capraz_ == Capraz::Son)
                k.moveBottom(y + satirYuksekligi);
            else if (capraz_ == Capraz::Yay)
                k.setHeight(satirYuksekligi);
        }
        // x still includes the gap after the line's last item. For example, items of 30 and 40
        // with a gap of 5 leave x = 85, so the line is 80 wide.
        genis = std::max(genis, x > 0 ? x - aralik_ : 0.0);
    };
    for (const OgeP& oge : ogeler_) {
        if (!oge)
            continue;
        const QSizeF b = oge->olc(genislik);
        // Wraps only when the line is not empty, so an item wider than the whole width sits alone
        // on its own line. The 1e-6 absorbs rounding.
        if (x > 0 && x + b.width() > genislik + 1e-6) {
            satiriBitir();
            y += satirYuksekligi + satirAraligi_;
            x = 0;
            satirYuksekligi = 0;
            satirBasi = yerler.size();
            ++satir;
        }
        // The raw pointer stays valid while ogeler_ holds the shared pointer.
        yerler.push_back({QRectF(x, y, b.width(), b.height()), oge.get(), satir});
        x += b.width() + aralik_;
        satirYuksekligi = std::max(satirYuksekligi, b.height());
    }
    satiriBitir();
    *yukseklik = yerler.empty() ? 0 : y + satirYuksekligi;
    *enGenis = genis;
    return yerler;
}

QSizeF Sarmal::olc(double genislik) const {
    return olcu_.al(genislik, [&] { return hesapla(genislik); });
}

QSizeF Sarmal::hesapla(double genislik) const {
    double y = 0;
    double g = 0;
    yerlestir(genislik, &y, &g);
    return {g, y};
}

// The layout is taken at the area width and shifted to the area's top-left corner. Lines are not
// stretched to fill the area's height.
void Sarmal::ciz(QPainter& p, const QRectF& alan) const {
    double y = 0;
    double g = 0;
    for (const Yer& yer : yerlestir(alan.width(), &y, &g))
        yer.oge->ciz(p, yer.kutu.translated(alan.topLeft()));
}

// Returns the part that fits, the rest, and the height used.
std::optional<Bolum> Sarmal::bol(double genislik, double yukseklik, bool zorla) const {
    double h = 0;
    double g = 0;
    const std::vector<Yer> yerler = yerlestir(genislik, &h, &g);
    // Items on the lines that end within the height; with `zorla` the first line at least.
    size_t sigan = 0;
    double alt = 0;
    while (sigan < yerler.size()) {
        const size_t satir = yerler[sigan].satir;
        size_t son = sigan;
        double satirAlti = 0;
        for (; son < yerler.size() && yerler[son].satir == satir; ++son)
            satirAlti = std::max(satirAlti, yerler[son].kutu.bottom());
        // Stops at the first line whose bottom passes the height. With zorla, the first line is
        // taken anyway. For example, with line bottoms at 20, 45 and 70 and a height of 50, two
        // lines are taken and alt is 45.
        if (satirAlti > yukseklik + 1e-6 && !(zorla && sigan == 0))
            break;
        sigan = son;
        alt = satirAlti;
    }
    // The items as they were given (empty ones dropped), to carry over.
    std::vector<OgeP> ogeler;
    // yerler holds only the non-null items, in order, so indices into this filtered list match
    // sigan.
    for (const OgeP& o : ogeler_)
        if (o)
            ogeler.push_back(o);
    auto parca = [&](size_t bas, size_t son) {
        return std::make_shared<Sarmal>(std::vector<OgeP>(ogeler.begin() + static_cast<std::ptrdiff_t>(bas),
                                                          ogeler.begin() + static_cast<std::ptrdiff_t>(son)),
                                        aralik_, satirAraligi_, capraz_);
    };
    // Nothing fits, so the whole flow is carried over and the height used is 0.
    if (sigan == 0 && !yerler.empty())
        return Bolum{nullptr, parca(0, ogeler.size()), 0};
    // Everything fits, so nothing is carried over and the full height h is used.
    if (sigan >= ogeler.size())
        return Bolum{parca(0, ogeler.size()), nullptr, h};
    // The rest is laid out again from its own first line.
    return Bolum{parca(0, sigan), parca(sigan, ogeler.size()), alt};
}

OgeP sarmal(std::vector<OgeP> ogeler, double aralik, double satirAraligi, Capraz capraz) {
    return std::make_shared<Sarmal>(std::move(ogeler), aralik, satirAraligi, capraz);
}

}  // namespace pdf
