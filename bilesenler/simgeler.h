#pragma once
// The program's line icons, drawn as vectors on a 24-unit grid so they stay sharp at any
// size and take their colour from the theme in force when they are painted.

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QWidget>
#include <optional>

class QPainter;

enum class Simge {
    arama,
    kapat,
    onay,
    onayDaire,
    kisi,
    kisiler,
    kisiEkle,
    bilgi,
    uyari,
    solOk,
    sagOk,
    asagiOk,
    ileri,
    arti,
    eksi,
    takvim,
    saat,
    konum,
    rozet,
    ev,
    bavul,
    kalkan,
    yazici,
    geriAl,
    yinele,
    yedek,
    yardim,
    gunes,
    ay,
    ekran,
    kaydet,
    kalem,
    cop,
    telefon,
    not_,
    posta,
    fabrika,
    hastane,
    otel,
    magaza,
    dogrulandi,
    indir,
    dahaFazla,
    begen,
};

// A colour taken from the theme at paint time.
enum class SimgeRengi {
    yazi,
    ikinciYazi,
    soluk,
    birincil,
    birincilUstu,
    vurgu,
    vurguUstu,
    uyari,
    hata,
    hataUstu,
    olumlu,
};

QColor simgeRengi(SimgeRengi rol);

// Draws the icon into the square `alan` (line width scales with it).
void simgeCiz(QPainter& boya, Simge simge, const QRectF& alan, const QColor& renk);

// An icon in a theme colour (follows theme switches) or in a fixed colour. The disabled
// mode is drawn faint.
QIcon simgeIkonu(Simge simge, SimgeRengi rol = SimgeRengi::ikinciYazi);
QIcon simgeIkonu(Simge simge, const QColor& renk);

// An icon as a widget of a fixed square size, painted in a theme colour.
class SimgeGorunumu : public QWidget {
    Q_OBJECT
public:
    SimgeGorunumu(Simge simge, SimgeRengi rol, int boyut = 18, QWidget* ebeveyn = nullptr);

    void setSimge(Simge simge);
    void setRol(SimgeRengi rol);
    Simge simge() const { return simge_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Simge simge_;
    SimgeRengi rol_;
};
