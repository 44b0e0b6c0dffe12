#pragma once
// The borderless icon button of rows and bars (edit, delete, the versions button): its
// tooltip is its accessible name.

#include <QIcon>
#include <QString>

#include "bilesenler/simgeler.h"

class QToolButton;
class QWidget;

QToolButton* simgeDugmesi(const QIcon& simge, const QString& ipucu, QWidget* ebeveyn, int boyut = 18);
QToolButton* simgeDugmesi(Simge simge, const QString& ipucu, QWidget* ebeveyn, SimgeRengi rol = SimgeRengi::ikinciYazi,
                          int boyut = 18);
