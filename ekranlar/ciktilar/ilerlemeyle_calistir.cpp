/*
 * Runs a job on the global thread pool while the progress window runs its own modal loop. Progress
 * and the final result come back to the interface thread as queued calls on the application
 * object. A shared Ortak block carries the cancel flag, the finished mark, the error text and the
 * loop to wake; the worker, the cancel connection and the caller all hold it.
 */
#include "ekranlar/ciktilar/ilerlemeyle_calistir.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <memory>

#include "ekranlar/ciktilar/ilerleme_penceresi.h"

namespace {

// The worker thread touches only iptal directly. All the other fields are set inside queued calls,
// which run on the interface thread.
struct Ortak {
    std::atomic<bool> iptal{false};
    bool bitti = false;  // read and written on the interface thread only
    std::optional<QString> hata;
    QPointer<QEventLoop> bekleyen;
};

}  // namespace

std::optional<QString> ilerlemeyleCalistir(IlerlemePenceresi& pencere,
                                           std::function<void(const UretimDenetimi&)> is,
                                           std::function<QString(int, int)> yazi) {
    auto ortak = std::make_shared<Ortak>();
    // Queued progress updates test this pointer, so they do nothing once the window is gone.
    QPointer<IlerlemePenceresi> p(&pencere);
    QObject::connect(&pencere, &IlerlemePenceresi::vazgecIstendi, &pencere, [ortak] { ortak->iptal = true; });
    pencere.setIlerleme(0, 0, yazi(0, 0));

    QThreadPool::globalInstance()->start([ortak, p, is = std::move(is), yazi] {
        UretimDenetimi denetim;
        denetim.iptal = &ortak->iptal;
        denetim.ilerleme = [ortak, p, yazi](int yapilan, int toplam) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [p, yazi, yapilan, toplam] {
                    if (p) p->setIlerleme(yapilan, toplam, yazi(yapilan, toplam));
                },
                Qt::QueuedConnection);
        };
        std::optional<QString> hata;
        try {
            is(denetim);
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
        } catch (...) {
            hata = QStringLiteral("beklenmeyen bir hata oluştu");
        }
        // The end is reported through the interface thread, so bitti, hata and the window are only
        // ever touched there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [ortak, p, hata] {
                ortak->bitti = true;
                ortak->hata = hata;
                // After a cancel the window has already closed and is no longer visible, so
                // tamamla is skipped.
                if (p && p->isVisible()) p->tamamla();
                if (ortak->bekleyen) ortak->bekleyen->quit();
            },
            Qt::QueuedConnection);
    });

    pencere.exec();
    // When exec returned because of a cancel, the worker's final queued call has not run yet. A
    // nested loop waits for it, so the error and the end are both known before returning.
    if (!ortak->bitti) {
        // Cancelled: the work ends at its next check, within one step.
        QEventLoop dongu;
        ortak->bekleyen = &dongu;
        dongu.exec();
    }
    return ortak->hata;
}
