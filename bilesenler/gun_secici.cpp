/*
 * Builds a row of seven checkable day chips and two shortcut buttons. Every press forms a new day
 * set and passes it through setSecili, which keeps only 0 to 6 and sets each chip's checked state.
 * It then emits degisti with the stored set, so the report and the chips always agree.
 */
#include "bilesenler/gun_secici.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "motor/zaman.h"

namespace {

// Builds the QString from the view's bytes and length, so the text needs no terminating zero.
QString metin(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

GunSecici::GunSecici(const std::set<int>& secili, QWidget* ebeveyn) : QWidget(ebeveyn) {
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(6);
    for (int g = 0; g < 7; ++g) {
        auto* d = new QPushButton(metin(kisaGunAdlari[static_cast<std::size_t>(g)]), this);
        d->setProperty("tur", QStringLiteral("cip"));
        d->setCheckable(true);
        // With autoDefault off, a chip never becomes the Enter button of a dialog it sits in.
        d->setAutoDefault(false);
        d->setCursor(Qt::PointingHandCursor);
        d->setToolTip(metin(gunAdlari[static_cast<std::size_t>(g)]));
        d->setAccessibleName(d->toolTip());
        connect(d, &QPushButton::clicked, this, [this, g](bool acik) {
            // Copies the current set, then adds or removes this day by the chip's new checked
            // state.
            std::set<int> yeni = secili_;
            if (acik) yeni.insert(g); else yeni.erase(g);
            sec(yeni);
        });
        gunler_[static_cast<std::size_t>(g)] = d;
        duzen->addWidget(d);
    }
    duzen->addSpacing(6);
    herGun_ = new QPushButton(QStringLiteral("Her gün"), this);
    haftaIci_ = new QPushButton(QStringLiteral("Hafta içi"), this);
    for (QPushButton* d : {herGun_, haftaIci_}) {
        d->setProperty("tur", QStringLiteral("metin"));
        d->setAutoDefault(false);
        d->setCursor(Qt::PointingHandCursor);
        duzen->addWidget(d);
    }
    connect(herGun_, &QPushButton::clicked, this, [this] { sec({0, 1, 2, 3, 4, 5, 6}); });
    // Monday to Friday, indices 0 through 4.
    connect(haftaIci_, &QPushButton::clicked, this, [this] { sec({0, 1, 2, 3, 4}); });
    duzen->addStretch(1);
    setSecili(secili);
}

void GunSecici::setSecili(const std::set<int>& secili) {
    secili_.clear();
    // Values outside 0..6 are dropped silently: {1, 9} keeps only 1.
    for (int g : secili)
        if (g >= 0 && g < 7) secili_.insert(g);
    for (int g = 0; g < 7; ++g) gunler_[static_cast<std::size_t>(g)]->setChecked(secili_.contains(g));
}

void GunSecici::sec(const std::set<int>& secili) {
    setSecili(secili);
    emit degisti(secili_);
}
