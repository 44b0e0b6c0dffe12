/*
 * Computes the main window's starting frame inside a screen area.
 */
#include "host/pencere_boyutu.h"

#include <algorithm>

QRectF pencereCercevesi(const QRectF& ekran) {
    // Example: a 1920×1080 area gives min(1766.4, 1360) = 1360 by min(993.6, 880) = 880, centred;
    // an empty area uses 1440×900 and gives 1324.8×828.
    const QRectF alan = ekran.isEmpty() ? QRectF(0, 0, 1440, 900) : ekran;
    const double genislik = std::min(alan.width() * kPencereOrani, kEnGenis);
    const double yukseklik = std::min(alan.height() * kPencereOrani, kEnYuksek);
    const QPointF orta = alan.center();
    return QRectF(orta.x() - genislik / 2, orta.y() - yukseklik / 2, genislik, yukseklik);
}
