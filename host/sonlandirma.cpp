/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop through a socket pair. The signal
 * handler only writes one byte to the first socket, and a QSocketNotifier on the second socket
 * reads it and runs the stored function.
 */
#include "host/sonlandirma.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor; the notifier reads it on the event loop.
int sinyalSoketleri[2] = {-1, -1};
// Allocated on the heap and never freed, so the notifier's lambda can reach it until the process
// ends.
std::function<void()>* islem = nullptr;

extern "C" void sinyalGeldi(int) {
    const char bayt = 1;
    // The handler does nothing but write, which is async-signal-safe; the result is ignored.
    [[maybe_unused]] const auto yazilan = ::write(sinyalSoketleri[0], &bayt, 1);
}

}  // namespace

void sonlandirmaSinyalleriniYakala(std::function<void()> sonlandir) {
    if (!islem) islem = new std::function<void()>;
    *islem = std::move(sonlandir);
    // Later calls only replace the function; the sockets, notifier and handlers are set up once.
    if (sinyalSoketleri[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sinyalSoketleri) != 0) {
        qDebug("Sonlandırma sinyalleri yakalanamadı");
        return;
    }
    // Parented to the application object, so a QCoreApplication must already exist.
    auto* bildirici = new QSocketNotifier(sinyalSoketleri[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(bildirici, &QSocketNotifier::activated, bildirici, [] {
        char bayt = 0;
        // Reads one byte per activation, so each signal's byte leads to one call.
        [[maybe_unused]] const auto okunan = ::read(sinyalSoketleri[1], &bayt, 1);
        if (islem && *islem) (*islem)();
    });
    struct sigaction eylem {};
    eylem.sa_handler = sinyalGeldi;
    sigemptyset(&eylem.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    eylem.sa_flags = SA_RESTART;
    for (int sinyal : {SIGTERM, SIGINT, SIGHUP}) sigaction(sinyal, &eylem, nullptr);
}
