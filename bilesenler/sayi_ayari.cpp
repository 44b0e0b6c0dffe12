/*
 * A minus button, an integer field and a plus button around a value held in deger_ and clamped to
 * enAz_ … enCok_. The buttons and the finished edit all go through bildir, which clamps, shows and
 * emits degisti only on a real change. setDeger and setAralik clamp and show without emitting, and
 * guncelle refreshes the text and enables a button only when the value can move that way.
 */
#include "bilesenler/sayi_ayari.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "bilesenler/simgeler.h"

SayiAyari::SayiAyari(int deger, int enAz, int enCok, const QString& etiket, QWidget* ebeveyn)
    : QFrame(ebeveyn), deger_(deger), enAz_(std::min(enAz, enCok)), enCok_(std::max(enAz, enCok)) {
    setAccessibleName(etiket);
    setProperty("sayiAyari", true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(3, 3, 3, 3);
    duzen->setSpacing(0);

    const auto dugme = [this](Simge simge, const QString& ad) {
        auto* d = new QToolButton(this);
        d->setProperty("tur", QStringLiteral("simge"));
        d->setIcon(simgeIkonu(simge, SimgeRengi::birincil));
        d->setIconSize(QSize(16, 16));
        d->setToolTip(ad);
        d->setAccessibleName(ad);
        // Holding a button repeats clicks; each repeat steps once and is reported.
        d->setAutoRepeat(true);
        d->setCursor(Qt::PointingHandCursor);
        return d;
    };
    azalt_ = dugme(Simge::eksi, QStringLiteral("Azalt"));
    artir_ = dugme(Simge::arti, QStringLiteral("Artır"));

    alan_ = new QLineEdit(this);
    alan_->setAlignment(Qt::AlignCenter);
    alan_->setAccessibleName(etiket);
    alan_->setValidator(new QIntValidator(this));
    // The field is sized for the largest value plus 24 px padding, and never narrower than 40 px.
    alan_->setFixedWidth(std::max(40, fontMetrics().horizontalAdvance(QString::number(enCok_)) + 24));

    duzen->addWidget(azalt_);
    duzen->addWidget(alan_);
    duzen->addWidget(artir_);

    connect(azalt_, &QToolButton::clicked, this, [this] { bildir(deger_ - 1); });
    connect(artir_, &QToolButton::clicked, this, [this] { bildir(deger_ + 1); });
    connect(alan_, &QLineEdit::editingFinished, this, [this] {
        bool tamam = false;
        const int yazilan = alan_->text().toInt(&tamam);
        // Text that doesn't parse as a number brings back the current value instead of keeping the
        // typed text.
        if (tamam) bildir(yazilan); else guncelle();
    });
    setDeger(deger);
}

void SayiAyari::setDeger(int deger) {
    deger_ = std::clamp(deger, enAz_, enCok_);
    guncelle();
}

void SayiAyari::setAralik(int enAz, int enCok) {
    enAz_ = std::min(enAz, enCok);
    enCok_ = std::max(enAz, enCok);
    setDeger(deger_);
}

void SayiAyari::bildir(int deger) {
    const int yeni = std::clamp(deger, enAz_, enCok_);
    // The comparison is made before storing, so a press at a bound, clamped back to the same
    // value, emits nothing.
    const bool farkli = yeni != deger_;
    deger_ = yeni;
    guncelle();
    if (farkli) emit degisti(deger_);
}

void SayiAyari::guncelle() {
    const QString yazi = QString::number(deger_);
    // The text is only rewritten when it differs, so an unchanged value leaves the field's editing
    // state alone.
    if (alan_->text() != yazi) alan_->setText(yazi);
    azalt_->setEnabled(deger_ > enAz_);
    artir_->setEnabled(deger_ < enCok_);
}
