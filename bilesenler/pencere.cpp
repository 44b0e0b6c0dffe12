/*
 * Builds the shared dialog: a title, a content layout with stretch 1, and a button row that starts
 * with a stretch so added buttons line up on the right in call order. dugmeEkle wires closing
 * buttons to record basilan_ and then accept or reject. showEvent clears basilan_ and sizes the
 * height for the fixed width before the dialog appears.
 */
#include "bilesenler/pencere.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "bilesenler/ortak.h"

Pencere::Pencere(QWidget* ebeveyn, const QString& baslik, int genislik)
    : QDialog(ebeveyn), genislik_(genislik) {
    setWindowTitle(baslik);
    setModal(true);
    setFixedWidth(genislik);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 20, 24, 20);
    duzen->setSpacing(0);

    baslik_ = new QLabel(baslik, this);
    baslik_->setObjectName(QStringLiteral("pencereBasligi"));
    baslik_->setFont(baslikYazisi(19));
    baslik_->setWordWrap(true);
    duzen->addWidget(baslik_);
    duzen->addSpacing(14);

    icerik_ = new QVBoxLayout;
    icerik_->setContentsMargins(0, 0, 0, 0);
    icerik_->setSpacing(12);
    duzen->addLayout(icerik_, 1);
    duzen->addSpacing(22);

    dugmeler_ = new QHBoxLayout;
    dugmeler_->setContentsMargins(0, 0, 0, 0);
    dugmeler_->setSpacing(8);
    dugmeler_->addStretch(1);
    duzen->addLayout(dugmeler_);
}

void Pencere::setIcerik(QWidget* w) { icerik_->addWidget(w); }

QPushButton* Pencere::dugmeEkle(const QString& yazi, DugmeTuru tur, bool kapatir) {
    auto* d = new QPushButton(yazi, this);
    // Off for every button, so only a birincil button, set as default below, answers Enter.
    d->setAutoDefault(false);
    switch (tur) {
        case DugmeTuru::birincil:
            d->setProperty("tur", QStringLiteral("birincil"));
            d->setDefault(true);
            break;
        case DugmeTuru::tehlike: d->setProperty("tur", QStringLiteral("tehlike")); break;
        case DugmeTuru::vazgec:
        case DugmeTuru::duz: break;
    }
    dugmeler_->addWidget(d);
    // "vazgec" always rejects, whatever kapatir says, and leaves basilan_ null.
    if (tur == DugmeTuru::vazgec) {
        connect(d, &QPushButton::clicked, this, [this] {
            basilan_ = nullptr;
            reject();
        });
    } else if (kapatir) {
        connect(d, &QPushButton::clicked, this, [this, d] {
            basilan_ = d;
            accept();
        });
    }
    return d;
}

void Pencere::solaEkle(QWidget* w) {
    // Left of the stretch, after any earlier left-hand controls.
    int yer = 0;
    while (yer < dugmeler_->count() && dugmeler_->itemAt(yer)->widget()) ++yer;
    dugmeler_->insertWidget(yer, w);
}

QString Pencere::baslik() const { return baslik_->text(); }

void Pencere::setBaslik(const QString& baslik) {
    baslik_->setText(baslik);
    setWindowTitle(baslik);
}

void Pencere::showEvent(QShowEvent* olay) {
    // A dialog that is shown again must not report the previous run's button.
    basilan_ = nullptr;
    boyutla();
    QDialog::showEvent(olay);
}

void Pencere::boyutla() {
    // Wrapped texts need the height for the fixed width, which adjustSize() does not
    // always find before the first show.
    if (QLayout* d = layout()) {
        d->activate();
        const int h = d->hasHeightForWidth() ? d->totalHeightForWidth(genislik_) : d->totalSizeHint().height();
        // Never shorter than the layout's minimum, even when the height-for-width comes out
        // smaller.
        resize(genislik_, std::max(h, d->totalMinimumSize().height()));
    }
}
