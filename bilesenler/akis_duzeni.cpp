/*
 * Lays out items in rows that wrap when the width runs out. A single routine, yerlestir, both
 * measures and places: heightForWidth calls it with uygula false to get the height a given width
 * needs, and setGeometry calls it with uygula true to set each item's rectangle. The items live in
 * ogeler_, and the layout deletes them in its destructor. sizeHint reports everything on one line
 * and leaves the wrapped height to heightForWidth.
 */
#include "bilesenler/akis_duzeni.h"

#include <QWidget>
#include <algorithm>

AkisDuzeni::AkisDuzeni(QWidget* ebeveyn, int yatayBosluk, int dikeyBosluk, bool yasla)
    : QLayout(ebeveyn), yatay_(yatayBosluk), dikey_(dikeyBosluk), yasla_(yasla) {
    // Margins start at zero, so only the given spacings separate items unless a caller sets
    // margins later.
    setContentsMargins(0, 0, 0, 0);
}

AkisDuzeni::~AkisDuzeni() {
    while (QLayoutItem* oge = takeAt(0)) delete oge;
}

void AkisDuzeni::addItem(QLayoutItem* oge) { ogeler_.append(oge); }
int AkisDuzeni::count() const { return static_cast<int>(ogeler_.size()); }
QLayoutItem* AkisDuzeni::itemAt(int sira) const { return ogeler_.value(sira); }

QLayoutItem* AkisDuzeni::takeAt(int sira) {
    if (sira < 0 || sira >= ogeler_.size()) return nullptr;
    return ogeler_.takeAt(sira);
}

// No expanding direction, so the layout does not ask for more room than its items' hints.
Qt::Orientations AkisDuzeni::expandingDirections() const { return {}; }
bool AkisDuzeni::hasHeightForWidth() const { return true; }
int AkisDuzeni::heightForWidth(int genislik) const { return yerlestir(QRect(0, 0, genislik, 0), false); }

QSize AkisDuzeni::minimumSize() const {
    QSize boyut;
    // Takes the largest minimum width and the largest minimum height of any item, so the narrowest
    // allowed width still fits each item on a line of its own.
    for (const QLayoutItem* oge : ogeler_) boyut = boyut.expandedTo(oge->minimumSize());
    const QMargins k = contentsMargins();
    return boyut + QSize(k.left() + k.right(), k.top() + k.bottom());
}

QSize AkisDuzeni::sizeHint() const {
    // One line of everything; the height for the real width comes from heightForWidth.
    int genislik = 0;
    int yukseklik = 0;
    for (const QLayoutItem* oge : ogeler_) {
        if (oge->isEmpty()) continue;
        if (genislik > 0) genislik += yatay_;
        genislik += oge->sizeHint().width();
        yukseklik = std::max(yukseklik, oge->sizeHint().height());
    }
    const QMargins k = contentsMargins();
    return {genislik + k.left() + k.right(), yukseklik + k.top() + k.bottom()};
}

void AkisDuzeni::setGeometry(const QRect& alan) {
    QLayout::setGeometry(alan);
    yerlestir(alan, true);
}

int AkisDuzeni::yerlestir(const QRect& alan, bool uygula) const {
    const QMargins k = contentsMargins();
    const QRect ic = alan.adjusted(k.left(), k.top(), -k.right(), -k.bottom());
    int y = ic.y();
    bool satirVardi = false;
    // Items of one line share its height, so cards side by side end on the same line.
    QList<QLayoutItem*> satir;
    QList<int> genislikler;
    int satirGenisligi = 0;
    const auto satiriBitir = [&] {
        if (satir.isEmpty()) return;
        if (yasla_) {
            // The line's free width goes to its items in proportion to their widths.
            const int bos = ic.width() - satirGenisligi;
            int toplam = 0;
            for (int g : genislikler) toplam += g;
            for (int i = 0; bos > 0 && toplam > 0 && i < satir.size(); ++i) {
                // Worked example: 100 free pixels and widths 200 and 300 give extras of 40 and 60.
                // The product is computed in 64 bits, integer division can leave a few pixels
                // unused, and each item's maximum width caps its growth.
                const int ek = static_cast<int>(static_cast<long long>(bos) * genislikler[i] / toplam);
                genislikler[i] = std::min(genislikler[i] + ek, satir[i]->maximumSize().width());
            }
        }
        int h = 0;
        for (int i = 0; i < satir.size(); ++i) {
            QLayoutItem* o = satir[i];
            // The line is as tall as its tallest item, and heightForWidth is asked at the item's
            // final width, so wrapped content is measured at the width it will actually get.
            h = std::max(h, o->hasHeightForWidth() ? o->heightForWidth(genislikler[i]) : o->sizeHint().height());
        }
        if (uygula) {
            int x = ic.x();
            for (int i = 0; i < satir.size(); ++i) {
                QLayoutItem* o = satir[i];
                // Each item takes the line's height unless its own maximum height is smaller.
                o->setGeometry(QRect(x, y, genislikler[i], std::min(h, o->maximumSize().height())));
                x += genislikler[i] + yatay_;
            }
        }
        y += h + dikey_;
        satirVardi = true;
        satir.clear();
        genislikler.clear();
        satirGenisligi = 0;
    };
    for (QLayoutItem* oge : ogeler_) {
        if (oge->isEmpty()) continue;
        // An item gets its hint width, capped at the inner width but never below its own minimum.
        // For example, a hint of 500 and a minimum of 200 in an inner width of 300 give 300; with
        // a minimum of 350 it gets 350.
        const int g = std::min(oge->sizeHint().width(), std::max(ic.width(), oge->minimumSize().width()));
        // A line breaks only if it already holds an item, so an item wider than the row takes a
        // line alone instead of leaving an empty line.
        if (!satir.isEmpty() && satirGenisligi + yatay_ + g > ic.width()) satiriBitir();
        satirGenisligi += (satir.isEmpty() ? 0 : yatay_) + g;
        satir << oge;
        genislikler << g;
    }
    satiriBitir();
    // The last line adds no spacing below itself, so the height ends at its bottom edge.
    if (satirVardi) y -= dikey_;
    // The height is measured from the top of alan and includes the bottom margin; with no visible
    // items it is just the top and bottom margins.
    return y - alan.y() + k.bottom();
}
