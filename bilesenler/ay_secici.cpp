/*
 * Shows a month key as a label between two arrow buttons. Each arrow calls kaydir, which works out
 * the neighbouring key with ayKaydir, shows it through setAy and only then emits kaydirildi, so
 * listeners can read the new month from ay(). setAy on its own changes the shown month without
 * emitting anything.
 */
#include "bilesenler/ay_secici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "motor/cizelge.h"

AySecici::AySecici(const QString& ay, QWidget* ebeveyn) : QWidget(ebeveyn) {
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    // Builds one icon-only tool button; since the button has no text, the name serves as both its
    // tool tip and its accessible name.
    const auto dugme = [this](Simge simge, const QString& ad) {
        auto* d = new QToolButton(this);
        d->setProperty("tur", QStringLiteral("simge"));
        d->setIcon(simgeIkonu(simge, SimgeRengi::yazi));
        d->setIconSize(QSize(18, 18));
        d->setToolTip(ad);
        d->setAccessibleName(ad);
        d->setCursor(Qt::PointingHandCursor);
        return d;
    };
    onceki_ = dugme(Simge::solOk, QStringLiteral("Önceki ay"));
    sonraki_ = dugme(Simge::sagOk, QStringLiteral("Sonraki ay"));
    yazi_ = new QLabel(this);
    yazi_->setFont(arayuzYazisi(15, QFont::DemiBold));
    yazi_->setAlignment(Qt::AlignCenter);
    // Wide enough for the longest month name so the arrows do not move while stepping.
    yazi_->setMinimumWidth(yazi_->fontMetrics().horizontalAdvance(QStringLiteral("Ağustos 2000")) + 16);

    duzen->addWidget(onceki_);
    duzen->addWidget(yazi_);
    duzen->addWidget(sonraki_);
    connect(onceki_, &QToolButton::clicked, this, [this] { kaydir(-1); });
    connect(sonraki_, &QToolButton::clicked, this, [this] { kaydir(1); });
    setAy(ay);
}

void AySecici::setAy(const QString& ay) {
    ay_ = ay;
    // The label and its accessible name are both refreshed from the key.
    yazi_->setText(QString::fromStdString(ayGoster(ay.toStdString())));
    yazi_->setAccessibleName(yazi_->text());
}

void AySecici::setDegistirilebilir(bool evet) {
    // The flag is kept separately so kaydir can check it and degistirilebilir() can report it.
    degistirilebilir_ = evet;
    onceki_->setEnabled(evet);
    sonraki_->setEnabled(evet);
}

void AySecici::kaydir(int fark) {
    // Checked again here even though the buttons are disabled in that state, so a read-only picker
    // never moves or emits.
    if (!degistirilebilir_) return;
    setAy(QString::fromStdString(ayKaydir(ay_.toStdString(), fark)));
    emit kaydirildi(fark);
}
