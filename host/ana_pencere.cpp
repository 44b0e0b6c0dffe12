#include "host/ana_pencere.h"
#include "host/pencere_boyutu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

AnaPencere::AnaPencere(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Belvan"));
    setMinimumSize(kEnKucukGenislik, kEnKucukYukseklik);
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const QRectF cerceve = pencereCercevesi(ekran ? QRectF(ekran->availableGeometry()) : QRectF());
    setGeometry(cerceve.toRect());

    auto* icerik = new QWidget(this);
    auto* duzen = new QVBoxLayout(icerik);
    auto* ad = new QLabel(QStringLiteral("Belvan %1").arg(QStringLiteral(BELVAN_SURUM)), icerik);
    ad->setAlignment(Qt::AlignCenter);
    QFont yazi = ad->font();
    yazi.setPointSize(28);
    yazi.setBold(true);
    ad->setFont(yazi);
    duzen->addWidget(ad);
    setCentralWidget(icerik);
}

void AnaPencere::closeEvent(QCloseEvent* olay) {
    if (cikisIstegi && !cikisIstegi()) {
        olay->ignore();
        return;
    }
    olay->accept();
}
