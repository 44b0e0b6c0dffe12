/*
 * Builds the small borderless icon button; the tooltip doubles as the accessible name, and the
 * icon is shown at boyut × boyut.
 */
#include "bilesenler/simge_dugmesi.h"

#include <QToolButton>

QToolButton* simgeDugmesi(const QIcon& simge, const QString& ipucu, QWidget* ebeveyn, int boyut) {
    auto* d = new QToolButton(ebeveyn);
    d->setProperty("tur", QStringLiteral("simge"));
    d->setIcon(simge);
    d->setIconSize(QSize(boyut, boyut));
    d->setToolTip(ipucu);
    d->setAccessibleName(ipucu);
    d->setCursor(Qt::PointingHandCursor);
    return d;
}

// The Simge overload makes a themed icon from the role, then uses the QIcon overload.
QToolButton* simgeDugmesi(Simge simge, const QString& ipucu, QWidget* ebeveyn, SimgeRengi rol, int boyut) {
    return simgeDugmesi(simgeIkonu(simge, rol), ipucu, ebeveyn, boyut);
}
