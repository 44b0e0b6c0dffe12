/*
 * Passes a file path from a later start of the program to the start already running on the same
 * data folder, over a local socket. The running start listens through dinle. Each connection is
 * read as a QDataStream transaction holding the marker and the path, answered with one byte, then
 * handed through teslimEt to the receiver or queued until setAlici. gonder is the sender's side:
 * it connects with retries, writes both strings and waits for the answer, all within one deadline.
 */
#include "veri/program_kanali.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// A request: the marker, then the path; the answer is one byte.
const QString isaret = QStringLiteral("belvan-ac/1");
constexpr char tamam = '1';
// A path is a few hundred bytes; anything far larger is not one of ours.
constexpr qint64 enBuyukIstek = 64 * 1024;
// sockaddr_un holds 108 bytes with the closing zero.
constexpr qsizetype enUzunSoketYolu = 100;

}  // namespace

ProgramKanali::ProgramKanali(QObject* ebeveyn) : QObject(ebeveyn), sunucu_(new QLocalServer(this)) {
    // Only this user may connect, whatever the folder's permissions.
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(sunucu_, &QLocalServer::newConnection, this, &ProgramKanali::baglantiGeldi);
}

ProgramKanali::~ProgramKanali() = default;

QString ProgramKanali::adi(const std::filesystem::path& veriKlasoru) {
    const QString yan = QString::fromStdString((veriKlasoru / "belvan.kanal").string());
    // The path plus its closing zero must fit sockaddr_un; a longer one falls back to the runtime
    // folder, or to the temp folder when there is none.
    if (QFile::encodeName(yan).size() <= enUzunSoketYolu) return yan;
    QString calisma = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (calisma.isEmpty()) calisma = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The first 24 hex digits of the folder path's SHA-256 keep the fallback name short and
    // identical for every start on that folder, so sender and listener reach the same socket.
    const QByteArray ozet =
        QCryptographicHash::hash(QFile::encodeName(QString::fromStdString(veriKlasoru.string())),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return calisma + QStringLiteral("/belvan-") + QString::fromLatin1(ozet);
}

bool ProgramKanali::dinle(const std::filesystem::path& veriKlasoru) {
    const QString ad = adi(veriKlasoru);
    QLocalServer::removeServer(ad);
    if (sunucu_->listen(ad)) return true;
    qDebug().noquote() << "Program kanalı açılamadı:" << sunucu_->errorString();
    return false;
}

void ProgramKanali::setAlici(std::function<void(const QString& dosya)> alici) {
    alici_ = std::move(alici);
    const QStringList bekleyen = std::exchange(bekleyen_, {});
    for (const QString& d : bekleyen) teslimEt(d);
}

void ProgramKanali::teslimEt(const QString& dosya) {
    if (alici_)
        alici_(dosya);
    else
        bekleyen_ << dosya;
}

void ProgramKanali::baglantiGeldi() {
    while (QLocalSocket* s = sunucu_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            // Checked before reading, so an oversized stream is dropped without being collected
            // into strings.
            if (s->bytesAvailable() > enBuyukIstek) {
                s->abort();
                return;
            }
            QDataStream akis(s);
            akis.startTransaction();
            QString gelenIsaret;
            QString dosya;
            akis >> gelenIsaret >> dosya;
            if (!akis.commitTransaction()) return;  // the rest is still on its way
            if (gelenIsaret != isaret) {
                s->abort();
                return;
            }
            // The answer goes out before delivery, so the sender can finish even when handling the
            // file takes a while.
            s->write(&tamam, 1);
            s->flush();
            s->disconnectFromServer();
            teslimEt(dosya);
        });
    }
}

bool ProgramKanali::gonder(const std::filesystem::path& veriKlasoru, const QString& dosya,
                           std::chrono::milliseconds sure) {
    const QString ad = adi(veriKlasoru);
    QDeadlineTimer son(sure);
    QLocalSocket s;
    for (;;) {
        s.connectToServer(ad);
        // Each wait gets what is left of the one deadline, at least 1 ms, so an expired deadline
        // never becomes the negative value Qt reads as no timeout.
        if (s.waitForConnected(static_cast<int>(std::max<qint64>(1, son.remainingTime()))))
            break;
        // Not listening yet (that program is still starting) or not at all.
        if (son.hasExpired()) return false;
        QThread::msleep(100);
    }
    {
        QDataStream akis(&s);
        akis << isaret << dosya;
    }
    if (!s.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, son.remainingTime())))) return false;
    // Loops until the one-byte answer is there; if the listener closes without sending it,
    // waitForReadyRead fails and gonder returns false.
    while (s.bytesAvailable() < 1) {
        if (son.hasExpired() || !s.waitForReadyRead(static_cast<int>(std::max<qint64>(1, son.remainingTime()))))
            return false;
    }
    char cevap = 0;
    return s.read(&cevap, 1) == 1 && cevap == tamam;
}
