#pragma once
// Icons of the schedule page and its windows (distribute, versions, copy, fix, move, error,
// a named version, a person who does not come, a busy calendar), drawn like the shared ones: lines on a 24-unit grid in a theme colour
// read at paint time.

#include <QIcon>
#include <QRectF>
#include <QWidget>

#include "bilesenler/simgeler.h"

class QPainter;

enum class CizelgeSimgesi { kivilcim, gecmis, kopya, degnek, tasi, hata, donen, yerImi, kisiYok, doluTakvim };

void cizelgeSimgesiCiz(QPainter& boya, CizelgeSimgesi simge, const QRectF& alan, const QColor& renk);
QIcon cizelgeSimgesi(CizelgeSimgesi simge, SimgeRengi rol = SimgeRengi::ikinciYazi);
// The progress spinner at an angle in degrees.
QIcon donenSimge(int aci, const QColor& renk);

class CizelgeSimgeGorunumu : public QWidget {
    Q_OBJECT
public:
    CizelgeSimgeGorunumu(CizelgeSimgesi simge, SimgeRengi rol, int boyut, QWidget* ebeveyn = nullptr);
    void setSimge(CizelgeSimgesi simge, SimgeRengi rol);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CizelgeSimgesi simge_;
    SimgeRengi rol_;
};
