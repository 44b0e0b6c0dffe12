#pragma once
// Shared by the state tests: the Qt application they need for timers and signals, a short
// wait on the event loop, and a small workplace with a schedule.

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <string>

#include "motor/cizelge.h"
#include "motor/isletme.h"

namespace durumtest {

inline void uygulamaKur() {
    static int argc = 1;
    static char ad[] = "test";
    static char* argv[] = {ad, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// Counts the emissions of one signal while it lives.
class SinyalSayaci {
public:
    template <class Nesne, class Sinyal>
    SinyalSayaci(Nesne* nesne, Sinyal sinyal) {
        QObject::connect(nesne, sinyal, &baglam_, [this] { ++sayi_; });
    }
    int count() const { return sayi_; }

private:
    QObject baglam_;
    int sayi_ = 0;
};

// Runs the event loop for that long (timers fire, deferred deletes run).
inline void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

inline Atama atama(const std::string& gun, const std::string& kisi, const std::string& vardiya = "s",
                   const std::string& nokta = "n1") {
    return Atama{gun, nokta, vardiya, kisi, false};
}

// One post, two shifts, five people; with `ay` a schedule for days 1..gunler of that month.
inline Isletme kucukIsletme(const std::string& id = "a", const std::string& ad = "Depo A.Ş.") {
    Isletme i;
    i.id = id;
    i.ad = ad;
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"g", "Gece", "G", 1200, 720, 60}};
    Nokta n;
    n.id = "n1";
    n.ad = "Ana Kapı";
    n.ihtiyac.koy("s", 1);
    n.ihtiyac.koy("g", 1);
    i.noktalar = {n};
    for (int k = 0; k < 5; ++k) {
        Personel p;
        p.id = "p" + std::to_string(k);
        p.ad = "Çalışan " + std::to_string(k);
        i.personel.push_back(p);
    }
    i.olusturma = tarihSaatYap({2026, 1, 5}, 9);
    i.guncelleme = i.olusturma;
    return i;
}

// A month where person p{d % 5} has the morning shift on day d.
inline Cizelge doluAy(const std::string& ay, int gunler = 28) {
    Cizelge c;
    c.ay = ay;
    for (int g = 1; g <= gunler; ++g)
        c.atamalar.push_back(atama(ay + (g < 10 ? "-0" : "-") + std::to_string(g), "p" + std::to_string(g % 5)));
    return c;
}

}  // namespace durumtest
