/*
 * Reads a workplace file, either chosen in the open dialog or given by its path, and adds it to
 * `UygulamaDurumu`. Both routes end in `isletmeDosyasiniAl`, which parses the bytes, asks what to
 * do when a workplace with the same id is already there, and calls `iceAktar`. Every failure
 * becomes a notice and a false result.
 */
#include "ekranlar/kabuk/dosyadan_yukle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <exception>
#include <string_view>

#include "bilesenler/dosyalar.h"
#include "bilesenler/ortak.h"
#include "bilesenler/pencere.h"
#include "motor/dosya.h"
#include "veri/uygulama_durumu.h"

namespace {

// Builds the string from the view's pointer and length, so the view does not need a terminating
// null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

enum class Cakisma { vazgec, kopya, uzerine };

// Closing the dialog, pressing "Vazgeç" and any unknown pressed button all give `vazgec`. The
// other two answers come from comparing the pressed button with the two buttons kept here.
Cakisma cakismaSor(QWidget* baglam, const QString& ad) {
    Pencere p(baglam, QStringLiteral("\"%1\" zaten var").arg(ad), 480);
    auto* yazi = new QLabel(QStringLiteral("Bu işletme programda kayıtlı. Dosyadaki hâlini şu ankinin üzerine "
                                           "yazabilir (şu anki hâlinin yedeği alınır) ya da ayrı bir kopya olarak "
                                           "ekleyebilirsiniz."),
                            &p);
    yazi->setWordWrap(true);
    yazi->setProperty("rol", QStringLiteral("ikincil"));
    p.setIcerik(yazi);
    p.dugmeEkle(QStringLiteral("Vazgeç"), Pencere::DugmeTuru::vazgec);
    QPushButton* kopya = p.dugmeEkle(QStringLiteral("Kopya olarak ekle"), Pencere::DugmeTuru::duz);
    QPushButton* uzerine = p.dugmeEkle(QStringLiteral("Üzerine yaz"), Pencere::DugmeTuru::birincil);
    if (p.exec() != QDialog::Accepted) return Cakisma::vazgec;
    if (p.basilan() == uzerine) return Cakisma::uzerine;
    if (p.basilan() == kopya) return Cakisma::kopya;
    return Cakisma::vazgec;
}

}  // namespace

bool dosyadanYukle(QWidget* baglam, UygulamaDurumu& uygulama) {
    std::optional<QByteArray> bayt;
    try {
        // Errors raised by the dialog are shown as notices. An empty result means the user
        // cancelled, and that returns false with no message.
        bayt = dosyaAc()(QStringLiteral("Belvan dosyası"), {QStringLiteral("belvan"), QStringLiteral("json")});
    } catch (const std::exception& hata) {
        bilgiVer(baglam, QString::fromUtf8(hata.what()));
        return false;
    }
    if (!bayt) return false;
    return isletmeDosyasiniAl(baglam, uygulama, *bayt);
}

bool yoldanYukle(QWidget* baglam, UygulamaDurumu& uygulama, const QString& yol) {
    const QFileInfo bilgi(yol);
    if (!bilgi.exists()) {
        bilgiVer(baglam, QStringLiteral("Dosya bulunamadı: %1").arg(QDir::toNativeSeparators(yol)));
        return false;
    }
    QFile dosya(yol);
    // A folder exists but cannot be read as a file, so it gets its own reason. Otherwise the
    // reason is `QFile`'s error text.
    if (bilgi.isDir() || !dosya.open(QIODevice::ReadOnly)) {
        const QString neden = bilgi.isDir() ? QStringLiteral("bu bir klasör") : dosya.errorString();
        bilgiVer(baglam, QStringLiteral("Dosya açılamadı: %1").arg(neden));
        return false;
    }
    return isletmeDosyasiniAl(baglam, uygulama, dosya.readAll());
}

bool isletmeDosyasiniAl(QWidget* baglam, UygulamaDurumu& uygulama, const QByteArray& bayt) {
    Isletme isletme;
    try {
        // Format errors (`BicimHatasi`) are shown with their own messages. Any other exception is
        // replaced by the general `dosyaBozuk` text.
        isletme = isletmeDosyasiOku(std::string_view(bayt.constData(), static_cast<std::size_t>(bayt.size())));
    } catch (const BicimHatasi& hata) {
        bilgiVer(baglam, QString::fromUtf8(hata.what()));
        return false;
    } catch (const std::exception&) {
        bilgiVer(baglam, QString::fromUtf8(dosyaBozuk));
        return false;
    }

    bool yerineKoy = false;
    // A conflict is found by the workplace's id, not by its name.
    if (uygulama.isletme(isletme.id)) {
        const Cakisma cevap = cakismaSor(baglam, q(isletme.ad));
        if (cevap == Cakisma::vazgec) return false;
        // Only "Üzerine yaz" replaces the existing workplace. "Kopya olarak ekle" leaves
        // `yerineKoy` false.
        yerineKoy = cevap == Cakisma::uzerine;
    }
    try {
        const std::shared_ptr<Isletme> eklenen = uygulama.iceAktar(std::move(isletme), yerineKoy);
        // The notice uses the name of the workplace returned by `iceAktar`.
        bilgiVer(baglam, QStringLiteral("\"%1\" yüklendi.").arg(q(eklenen->ad)));
        return true;
    } catch (const std::exception& hata) {
        bilgiVer(baglam, QStringLiteral("Olmadı: %1").arg(QString::fromUtf8(hata.what())));
        return false;
    }
}
