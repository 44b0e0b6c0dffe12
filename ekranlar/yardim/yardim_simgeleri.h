#pragma once
// The icons of the help topics. Those the program already draws (sparkle, undo, printer)
// come from their own sets; the rest are drawn here the same way: lines on a 24-unit grid
// in a theme colour read at paint time.

#include <QColor>
#include <QRectF>
#include <QWidget>

#include "bilesenler/simgeler.h"

class QPainter;

enum class YardimSimgesi {
    kivilcim,     // distributing
    dokunanEl,    // editing by hand
    kisiYok,      // someone did not come
    takvimYok,    // leaves and leaving
    kural,        // red and yellow findings
    geriAl,       // undo
    yazici,       // outputs
    yedektenDon,  // backups and moving
};

void yardimSimgesiCiz(QPainter& boya, YardimSimgesi simge, const QRectF& alan, const QColor& renk);

class YardimSimgeGorunumu : public QWidget {
    Q_OBJECT
public:
    YardimSimgeGorunumu(YardimSimgesi simge, SimgeRengi rol, int boyut, QWidget* ebeveyn = nullptr);
    YardimSimgesi simge() const { return simge_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    YardimSimgesi simge_;
    SimgeRengi rol_;
};
