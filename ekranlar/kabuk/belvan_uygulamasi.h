#pragma once
// The application root: the theme, the main screen, saving when the window goes inactive,
// and the answer to the request to quit.

#include <QObject>
#include <QPointer>

#include "veri/saat.h"

class AnaEkran;
class QApplication;
class QWidget;
class Tema;
class UygulamaDurumu;

class BelvanUygulamasi : public QObject {
    Q_OBJECT
public:
    // Applies the theme of the "tema" setting unless a theme is already running.
    BelvanUygulamasi(QApplication& uygulama, UygulamaDurumu& durum, Saat saat = {});
    ~BelvanUygulamasi() override;

    // The main screen, made once; the window that shows it owns it.
    AnaEkran* anaEkran();
    Tema* tema() const { return tema_; }

    // The user asks to quit: saves the selected workplace, then asks about a changed sample.
    // True when the program may end.
    bool cikisIstegi();

    // The question about changed samples; true when quitting may go on (at once when no
    // sample was changed).
    bool geciciSorusu(QWidget* baglam);

private:
    UygulamaDurumu& durum_;
    Saat saat_;
    Tema* tema_ = nullptr;
    QPointer<AnaEkran> anaEkran_;
};
