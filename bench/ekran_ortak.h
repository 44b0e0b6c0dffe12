#pragma once
// What the benches of the screens share: one application on the offscreen platform (unless
// another one is asked for) with the light theme, and a way to let posted paints run.

#include <QApplication>

#include "bilesenler/tema.h"

inline QApplication& ekranUygulamasi() {
    static int argc = 1;
    static char ad[] = "bench_ekran";
    static char* argv[] = {ad, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication u(argc, argv);
    static Tema tema(u, TemaModu::acik, [] { return false; });
    return u;
}

// Posted paints (the window's update request) and anything they post again.
inline void olaylariIsle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}
