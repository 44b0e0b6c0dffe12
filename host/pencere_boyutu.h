#pragma once
#include <QRectF>

// Where the main window goes: 92 % of the screen's usable area, capped, centred.
struct PencereYerlesimi {
    QRectF cerceve;
};

inline constexpr double kPencereOrani = 0.92;
inline constexpr double kEnGenis = 1360.0;
inline constexpr double kEnYuksek = 880.0;
inline constexpr int kEnKucukGenislik = 980;
inline constexpr int kEnKucukYukseklik = 640;

// `ekran` is the available geometry of the primary screen; empty when there is none.
QRectF pencereCercevesi(const QRectF& ekran);
