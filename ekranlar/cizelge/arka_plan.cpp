/*
 * Runs engine work on the global thread pool and hands its result or error message back to the
 * interface thread through a queued call on the application object. dagitimCalistir and
 * kopyalaCalistir take the Isletme by value and move it into a shared_ptr. The worker therefore
 * reads its own copy, not data the interface may change meanwhile.
 */
#include "ekranlar/cizelge/arka_plan.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <exception>
#include <memory>

#include "motor/kopyala.h"

void arkadaCalistir(QObject* baglam, std::function<std::optional<DagitimSonucu>()> is, ArkaBitti bitti) {
    // The pointer is only read back on the interface thread; the worker just carries it.
    QPointer<QObject> bekleyen(baglam);
    auto tasiyici = std::make_shared<ArkaBitti>(std::move(bitti));
    QThreadPool::globalInstance()->start([bekleyen, tasiyici, is = std::move(is)]() mutable {
        ArkaSonuc s;
        try {
            // An exception becomes s.hata with its message, and anything else becomes a fixed
            // sentence, so a finished worker always posts an ArkaSonuc.
            s.sonuc = is();
        } catch (const std::exception& e) {
            s.hata = QString::fromUtf8(e.what());
        } catch (...) {
            s.hata = QStringLiteral("beklenmeyen bir hata oluştu");
        }
        QCoreApplication* uygulama = QCoreApplication::instance();
        // Without an application object the result is dropped and bitti is never called.
        if (!uygulama) return;
        QMetaObject::invokeMethod(
            uygulama,
            [bekleyen, tasiyici, s = std::move(s)]() mutable {
                if (!bekleyen) return;  // the page closed while the worker ran
                (*tasiyici)(std::move(s));
            },
            Qt::QueuedConnection);
    });
}

void dagitimCalistir(Isletme kopya, std::string ay, std::optional<std::string> baslangic, bool koru,
                     QObject* baglam, ArkaBitti bitti) {
    auto isletme = std::make_shared<Isletme>(std::move(kopya));
    arkadaCalistir(
        baglam,
        [isletme, ay = std::move(ay), baslangic = std::move(baslangic), koru]() -> std::optional<DagitimSonucu> {
            DagitimSecenekleri s;
            s.baslangic = baslangic;
            s.koru = koru;
            // The options carry the optional start and the koru flag into ayiDagit, which runs on
            // the worker's copy.
            return ayiDagit(*isletme, ay, s);
        },
        std::move(bitti));
}

void kopyalaCalistir(Isletme kopya, std::string ay, QObject* baglam, ArkaBitti bitti) {
    auto isletme = std::make_shared<Isletme>(std::move(kopya));
    arkadaCalistir(
        baglam, [isletme, ay = std::move(ay)] { return gecenAydanKopyala(*isletme, ay); }, std::move(bitti));
}
