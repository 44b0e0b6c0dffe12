/*
 * Wraps the file dialogs and file writing the interface uses. dosyaAc, kayitYeri and klasorSec
 * each return a reference to a static function object that starts as the QFileDialog-based
 * default, so assigning to it changes the chooser for every later caller. Writes go through
 * guvenliYaz, and failures are rethrown or returned as Turkish text, with errno codes turned into
 * short reasons by nedenYazisi. dosyayaKaydet chains these steps: it asks for a place, adds the
 * suffix, confirms an overwrite, writes, and reports any failure to the user.
 */
#include "bilesenler/dosyalar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "bilesenler/ortak.h"
#include "veri/guvenli_yazma.h"

namespace {

QWidget* etkinPencere() { return QApplication::activeWindow(); }

QString suzgec(const QString& etiket, const QStringList& uzantilar) {
    QStringList desenler;
    // For example, etiket "Excel" with {xlsx, xls} gives "Excel (*.xlsx *.xls)".
    for (const QString& u : uzantilar) desenler << QStringLiteral("*.") + u;
    return QStringLiteral("%1 (%2)").arg(etiket, desenler.join(QLatin1Char(' ')));
}

QString baslangicKlasoru() {
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents location is known.
    return belgeler.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation) : belgeler;
}

// encodeName gives the path in the local 8-bit file system encoding, so non-ASCII names reach
// std::filesystem as bytes the system accepts.
std::filesystem::path yerelYol(const QString& yol) { return std::filesystem::path(QFile::encodeName(yol).toStdString()); }

std::optional<QByteArray> varsayilanAcici(const QString& etiket, const QStringList& uzantilar) {
    const QString yol = QFileDialog::getOpenFileName(etkinPencere(), QString(), baslangicKlasoru(),
                                                     suzgec(etiket, uzantilar));
    // An empty path means the dialog was cancelled and gives nullopt; a file that cannot be opened
    // throws instead.
    if (yol.isEmpty()) return std::nullopt;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Dosya açılamadı: %1").arg(f.errorString()).toStdString());
    return f.readAll();
}

std::optional<QString> varsayilanKayitYeri(const QString& onerilenAd, const QString& etiket, const QString& uzanti) {
    // With the default suffix the dialog adds the ending itself and so asks about the file
    // that will really be replaced.
    QFileDialog d(etkinPencere(), QString(), baslangicKlasoru(), suzgec(etiket, {uzanti}));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(uzanti);
    d.selectFile(onerilenAd);
    // Cancelling, or accepting with no selection, gives nullopt.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().front();
}

std::optional<QString> varsayilanKlasor() {
    const QString yol = QFileDialog::getExistingDirectory(etkinPencere(), QString(), baslangicKlasoru());
    if (yol.isEmpty()) return std::nullopt;
    return yol;
}

// Turns an errno value into a short reason. Related codes share a text, and any code not listed
// falls back to the system's own message, read in the local encoding.
QString nedenYazisi(int kod) {
    switch (kod) {
        case EACCES:
        case EPERM: return QStringLiteral("bu klasöre yazma izniniz yok");
        case EROFS: return QStringLiteral("disk salt okunur");
        case ENOSPC:
        case EDQUOT: return QStringLiteral("diskte yer kalmadı");
        case ENOENT:
        case ENOTDIR: return QStringLiteral("klasör bulunamadı");
        case EISDIR: return QStringLiteral("aynı adlı bir klasör var");
        case ENAMETOOLONG: return QStringLiteral("dosya adı çok uzun");
        default: return QString::fromLocal8Bit(std::generic_category().message(kod));
    }
}

}  // namespace

DosyaAcici& dosyaAc() {
    // Initialised on the first call only; because a reference is returned, callers can replace the
    // function object for every later call.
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

QString dosyaAdiYap(const QString& ad, const QString& uzanti) {
    QString s = ad;
    for (QChar& c : s)
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('-');
    return s.trimmed() + QLatin1Char('.') + uzanti;
}

QString dosyaHatasi(const std::exception& hata) {
    // Only the generic and system categories carry codes that nedenYazisi reads; every other
    // exception falls back to what().
    if (const auto* s = dynamic_cast<const std::system_error*>(&hata))
        if (s->code().category() == std::generic_category() || s->code().category() == std::system_category())
            return nedenYazisi(s->code().value());
    return QString::fromUtf8(hata.what());
}

void dosyaYaz(const QString& yol, const QByteArray& bayt) {
    try {
        // The bytes are passed with their explicit size, so embedded zero bytes are written too.
        guvenliYaz(yerelYol(yol), std::string_view(bayt.constData(), static_cast<std::size_t>(bayt.size())));
    } catch (const std::exception& hata) {
        // Rethrown with the reason and the bare file name, for example "diskte yer kalmadı
        // (plan.xlsx)".
        throw std::runtime_error(
            QStringLiteral("%1 (%2)").arg(dosyaHatasi(hata), QFileInfo(yol).fileName()).toStdString());
    }
}

std::optional<QString> klasorYazilamaz(const QString& klasor) {
    const QFileInfo bilgi(klasor);
    if (!bilgi.exists()) return QStringLiteral("Klasör bulunamadı: %1").arg(QDir::toNativeSeparators(klasor));
    if (!bilgi.isDir()) return QStringLiteral("Bu bir klasör değil: %1").arg(QDir::toNativeSeparators(klasor));
    // The permission bits do not tell everything (read-only mounts, network folders): try it.
    const QString deneme = QDir(klasor).filePath(QStringLiteral(".belvan-yazma-denemesi"));
    try {
        // The test file is written the same way real saves are and then deleted; a failure of
        // either step lands in the catch.
        guvenliYaz(yerelYol(deneme), "belvan");
        dosyaSil(yerelYol(deneme));
    } catch (const std::exception& hata) {
        return QStringLiteral("Bu klasöre yazılamıyor (%1): %2")
            .arg(dosyaHatasi(hata), QDir::toNativeSeparators(klasor));
    }
    // nullopt means the folder is writable; otherwise the text is ready to show.
    return std::nullopt;
}

bool dosyayaKaydet(QWidget* baglam, const QByteArray& bayt, const QString& onerilenAd, const QString& etiket,
                   const QString& uzanti) {
    try {
        // The chooser may itself throw; that error is also shown by the catch below.
        const std::optional<QString> secilen = kayitYeri()(onerilenAd, etiket, uzanti);
        if (!secilen) return false;
        QString yol = *secilen;
        const QString sonek = QLatin1Char('.') + uzanti;
        // The suffix check ignores case, so "Plan.XLSX" is kept as it is while "plan" becomes
        // "plan.xlsx".
        if (!yol.toLower().endsWith(sonek.toLower())) {
            // The overwrite question is asked only for a name extended here; declining it returns
            // false without writing anything.
            yol += sonek;
            // The dialog asked about the name it gave, not about this one.
            if (QFileInfo::exists(yol) &&
                !onayIste(baglam, QStringLiteral("Dosya zaten var"), QStringLiteral("Üzerine yaz"),
                          QStringLiteral("\"%1\" bu klasörde zaten var. Üzerine yazılsın mı?")
                              .arg(QFileInfo(yol).fileName())))
                return false;
        }
        // dosyaYaz throws with a Turkish reason; the catch shows it through bilgiVer and returns
        // false, so callers see only success or failure.
        dosyaYaz(yol, bayt);
        return true;
    } catch (const std::exception& hata) {
        bilgiVer(baglam, QStringLiteral("Kaydedilemedi: %1").arg(QString::fromUtf8(hata.what())));
        return false;
    }
}
