#include "host/disaridan_acma.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "ekranlar/kabuk/dosyadan_yukle.h"

namespace {

// How often a waiting file looks whether the dialog in its way has closed.
constexpr int bekleme = 200;

}  // namespace

std::optional<QString> komutSatirindakiDosya(const QStringList& argumanlar) {
    for (qsizetype i = 1; i < argumanlar.size(); ++i) {
        const QString& a = argumanlar[i];
        if (a.isEmpty() || a.startsWith(QLatin1Char('-'))) continue;
        QString yol = a;
        if (a.startsWith(QLatin1String("file:"))) {
            const QUrl adres(a);
            // A file on another machine ("file://sunucu/...") is not one this program can open.
            const bool buMakine = adres.host().isEmpty() || adres.host() == QLatin1String("localhost");
            if (!adres.isLocalFile() || !buMakine) continue;
            yol = adres.toLocalFile();
        }
        return QDir::cleanPath(QFileInfo(yol).absoluteFilePath());
    }
    return std::nullopt;
}

void pencereyiOneGetir(QWidget* pencere) {
    if (!pencere) return;
    if (pencere->isMinimized()) pencere->setWindowState(pencere->windowState() & ~Qt::WindowMinimized);
    pencere->show();
    pencere->raise();
    pencere->activateWindow();
}

DisaridanAcma::DisaridanAcma(QWidget* pencere, QWidget* baglam, UygulamaDurumu& uygulama)
    : pencere_(pencere), baglam_(baglam), uygulama_(uygulama) {}

void DisaridanAcma::iste(const QString& dosya) {
    pencereyiOneGetir(pencere_);
    if (dosya.isEmpty()) return;
    bekleyen_ << dosya;
    QTimer::singleShot(0, this, &DisaridanAcma::sonrakini);
}

void DisaridanAcma::sonrakini() {
    if (yukleniyor_ || bekleyen_.isEmpty() || !baglam_) return;
    // An open dialog (a question, the setup wizard, the backups window) finishes first.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(bekleme, this, &DisaridanAcma::sonrakini);
        return;
    }
    const QString dosya = bekleyen_.takeFirst();
    yukleniyor_ = true;
    yoldanYukle(baglam_, uygulama_, dosya);
    yukleniyor_ = false;
    if (!bekleyen_.isEmpty()) QTimer::singleShot(0, this, &DisaridanAcma::sonrakini);
}
