#pragma once
// Asking the maker's update endpoint whether a newer version exists. Nothing is downloaded
// or installed: an offer only names the version, its notes and the download address.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

class Ayarlar;

// The version this program was built as ("1.1.0").
QString calisanSurum();

struct Guncelleme {
    QString surum;  // as in the manifest
    QString adres;  // https:// download address
    QStringList notlar;

    friend bool operator==(const Guncelleme&, const Guncelleme&) = default;
};

// A failure with a message meant for the user.
class GuncellemeHatasi : public std::runtime_error {
public:
    explicit GuncellemeHatasi(const QString& mesaj)
        : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// The current offer, observed by the update strip. Every new value is announced, even an
// equal one, so the strip shows again after a later check.
class GuncellemeDurumu : public QObject {
    Q_OBJECT
public:
    const std::optional<Guncelleme>& teklif() const { return teklif_; }
    void ayarla(std::optional<Guncelleme> teklif);

signals:
    void degisti();

private:
    std::optional<Guncelleme> teklif_;
};

GuncellemeDurumu& guncellemeDurumu();

// -1, 0 or 1: v against the running version (or against karsi), first three parts only.
int surumKarsilastir(const QString& v);
int surumKarsilastir(const QString& v, const QString& karsi);

// The manifest's key of the platform this program was built for: "linux" here. The
// entries of other platforms name downloads this program cannot use.
QString guncellemePlatformu();

// The offer of the manifest's entry for this platform when it names a newer version with a
// usable https:// address; nothing otherwise.
std::optional<Guncelleme> guncellemeSec(const nlohmann::ordered_json& manifest);

// Built-in address of the manifest.
QUrl varsayilanGuncellemeAdresi();
// The address set in the settings when it is a valid https:// address, else the built-in.
QUrl guncellemeAdresi(Ayarlar& ayarlar);

struct GuncellemeSecenekleri {
    QUrl adres = varsayilanGuncellemeAdresi();
    std::chrono::milliseconds baglantiSuresi{10'000};
    std::chrono::milliseconds yanitSuresi{20'000};
    // Tests only: lets a plain http:// address on 127.0.0.1 through.
    bool yerelHttpIzni = false;
    GuncellemeDurumu* durum = nullptr;  // nullptr: guncellemeDurumu()
};

struct GuncellemeSonucu {
    std::optional<Guncelleme> teklif;
    // Set only for a check that is not silent and failed: the message for the user.
    std::optional<QString> hata;
};

inline const QString guncellemeBaglantiHatasi = QStringLiteral(
    "Güncelleme sunucusuna bağlanılamadı. İnternet bağlantınızı kontrol edip tekrar deneyin.");

// Starts the check and returns at once; bitti runs on this thread when it ends. A
// successful check sets the offer (possibly to nothing); a failure is written to the debug
// log and leaves the offer as it was. Needs a running Qt event loop.
void guncellemeDenetle(bool sessiz = true,
                       std::function<void(const GuncellemeSonucu&)> bitti = {},
                       GuncellemeSecenekleri secenekler = {});

// What the manual check from the help window tells the user.
QString elleDenetimMesaji(const GuncellemeSonucu& sonuc);

// The check the user starts (help window): not silent; when it ends, `goster` gets the
// message for the user (up to date, a newer version, or why it failed). Returns at once.
void guncellemeyiElleDenetle(std::function<void(const QString& mesaj)> goster,
                             GuncellemeSecenekleri secenekler = {});
