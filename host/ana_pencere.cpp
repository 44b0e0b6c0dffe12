/*
 * Sets the main window's title, minimum size and starting frame from the primary screen, and turns
 * closing into a request that cikisIstegi may refuse.
 */
#include "host/ana_pencere.h"
#include "host/pencere_boyutu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

AnaPencere::AnaPencere(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Belvan"));
    setMinimumSize(kEnKucukGenislik, kEnKucukYukseklik);
    const QScreen* ekran = QGuiApplication::primaryScreen();
    // Without a primary screen, an empty rectangle goes in and pencereCercevesi falls back to its
    // default area.
    const QRectF cerceve = pencereCercevesi(ekran ? QRectF(ekran->availableGeometry()) : QRectF());
    setGeometry(cerceve.toRect());
}

void AnaPencere::closeEvent(QCloseEvent* olay) {
    // With no cikisIstegi set, closing is always accepted; when it returns false, the event is
    // ignored and the window stays open.
    if (cikisIstegi && !cikisIstegi()) {
        olay->ignore();
        return;
    }
    olay->accept();
}
