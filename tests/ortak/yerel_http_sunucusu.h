/*
 * Serves canned HTTP replies on a free loopback port so tests can point the update check at it.
 * The constructor connects each accepted socket's readyRead to oku, which gathers bytes per socket
 * until the header ends, counts the request, looks up the path and writes the mapped reply, or 404
 * with body "yok" for unknown paths. Accepted sockets are parented to the server, so they go when
 * the object goes. Tests build URLs with adres and check istekSayisi.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the update check: each path answers with a status
// and a body, or never answers. Needs a running Qt event loop.

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <map>

struct Yanit {
    int durum = 200;
    QByteArray govde;
    bool cevapsiz = false;  // keeps the connection open and never answers
};

class YerelSunucu {
public:
    explicit YerelSunucu(std::map<QString, Yanit> yanitlar) : yanitlar_(std::move(yanitlar)) {
        QObject::connect(&sunucu_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = sunucu_.nextPendingConnection()) {
                s->setParent(&sunucu_);
                QObject::connect(s, &QTcpSocket::readyRead, [this, s] { oku(s); });
            }
        });
        // listen without a port lets the system choose one; adres reads it back with serverPort.
        dinliyor_ = sunucu_.listen(QHostAddress::LocalHost);
    }
    bool dinliyor() const { return dinliyor_; }
    QUrl adres(const QString& yol) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(sunucu_.serverPort()).arg(yol));
    }
    int istekSayisi() const { return istekler_; }

private:
    void oku(QTcpSocket* s) {
        QByteArray& tampon = tamponlar_[s];
        tampon += s->readAll();
        // A header split over several reads waits here until its blank line arrives; any body
        // after it is never looked at.
        if (!tampon.contains("\r\n\r\n")) return;
        ++istekler_;
        // For "GET /belvan.json HTTP/1.1" the second space-separated token is "/belvan.json";
        // value(1) gives an empty path if there is none.
        const QString yol = QString::fromLatin1(tampon.split(' ').value(1));
        const auto it = yanitlar_.find(yol);
        const Yanit y = it == yanitlar_.end() ? Yanit{404, "yok", false} : it->second;
        // A silent reply is still counted in istekler_, and the socket is left open.
        if (y.cevapsiz) return;
        QByteArray cevap = "HTTP/1.1 " + QByteArray::number(y.durum) + " X\r\nContent-Type: application/json\r\n"
                           "Content-Length: " + QByteArray::number(y.govde.size()) +
                           "\r\nConnection: close\r\n\r\n" + y.govde;
        s->write(cevap);
        s->disconnectFromHost();
    }

    QTcpServer sunucu_;
    bool dinliyor_ = false;
    std::map<QString, Yanit> yanitlar_;
    std::map<QTcpSocket*, QByteArray> tamponlar_;
    int istekler_ = 0;
};
