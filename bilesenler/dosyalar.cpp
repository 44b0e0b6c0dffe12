#include "bilesenler/dosyalar.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

#include "bilesenler/ortak.h"

namespace {

QWidget* etkinPencere() { return QApplication::activeWindow(); }

QString suzgec(const QString& etiket, const QStringList& uzantilar) {
    QStringList desenler;
    for (const QString& u : uzantilar) desenler << QStringLiteral("*.") + u;
    return QStringLiteral("%1 (%2)").arg(etiket, desenler.join(QLatin1Char(' ')));
}

QString baslangicKlasoru() {
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return belgeler.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation) : belgeler;
}

std::optional<QByteArray> varsayilanAcici(const QString& etiket, const QStringList& uzantilar) {
    const QString yol = QFileDialog::getOpenFileName(etkinPencere(), QString(), baslangicKlasoru(),
                                                     suzgec(etiket, uzantilar));
    if (yol.isEmpty()) return std::nullopt;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Dosya açılamadı: %1").arg(f.errorString()).toStdString());
    return f.readAll();
}

std::optional<QString> varsayilanKayitYeri(const QString& onerilenAd, const QString& etiket, const QString& uzanti) {
    const QString yol = QFileDialog::getSaveFileName(etkinPencere(), QString(),
                                                     baslangicKlasoru() + QLatin1Char('/') + onerilenAd,
                                                     suzgec(etiket, {uzanti}));
    if (yol.isEmpty()) return std::nullopt;
    return yol;
}

std::optional<QString> varsayilanKlasor() {
    const QString yol = QFileDialog::getExistingDirectory(etkinPencere(), QString(), baslangicKlasoru());
    if (yol.isEmpty()) return std::nullopt;
    return yol;
}

}  // namespace

DosyaAcici& dosyaAc() {
    static DosyaAcici f = varsayilanAcici;
    return f;
}

KayitYeriSecici& kayitYeri() {
    static KayitYeriSecici f = varsayilanKayitYeri;
    return f;
}

KlasorSecici& klasorSec() {
    static KlasorSecici f = varsayilanKlasor;
    return f;
}

bool dosyayaKaydet(QWidget* baglam, const QByteArray& bayt, const QString& onerilenAd, const QString& etiket,
                   const QString& uzanti) {
    try {
        const std::optional<QString> secilen = kayitYeri()(onerilenAd, etiket, uzanti);
        if (!secilen) return false;
        QString yol = *secilen;
        const QString sonek = QLatin1Char('.') + uzanti;
        if (!yol.toLower().endsWith(sonek.toLower())) yol += sonek;
        QSaveFile f(yol);
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error(f.errorString().toStdString());
        if (f.write(bayt) != bayt.size()) throw std::runtime_error(f.errorString().toStdString());
        if (!f.commit()) throw std::runtime_error(f.errorString().toStdString());
        return true;
    } catch (const std::exception& hata) {
        bilgiVer(baglam, QStringLiteral("Kaydedilemedi: %1").arg(QString::fromUtf8(hata.what())));
        return false;
    }
}
