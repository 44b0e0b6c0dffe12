/*
 * Fetches the update manifest over HTTPS with Qt's network classes, picks this platform's entry
 * when it names a newer version, and publishes the result through a shared offer holder. A Denetim
 * object runs one request. It checks the address, then starts a GET with a connection timer, a
 * response timer and a size cap. When the reply finishes, it parses the body, runs guncellemeSec,
 * stores the offer and calls the callback before deleting itself. Failures at any step end in
 * bitir, which logs them and, for a non-silent check, sets the user message; the manual check
 * wraps the same path and turns its result into one sentence.
 */
#include "veri/guncelleme.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <array>
#include <memory>

#include "veri/ayarlar.h"
#include "veri/json_okuma.h"

namespace {

// A manifest is a few hundred bytes; anything far larger is not one.
constexpr qint64 enBuyukYanit = 1 << 20;

// A string gives its text without JSON quotes; any other value gives its JSON dump, so a number 3
// among the notes becomes "3".
QString metin(const nlohmann::ordered_json& j) {
    if (j.is_string()) return QString::fromStdString(j.get_ref<const std::string&>());
    return QString::fromStdString(j.dump());
}

// Drops everything from the first '+' on and reads up to three dot-separated integers; a missing
// or non-numeric part counts as 0. Example: "1.2.x+build" gives {1, 2, 0}, "2" gives {2, 0, 0},
// and "1.2.3-beta" gives {1, 2, 0} because "3-beta" does not parse.
std::array<long long, 3> surumParcalari(const QString& v) {
    std::array<long long, 3> p{0, 0, 0};
    const QStringList parcalar = v.section(QLatin1Char('+'), 0, 0).split(QLatin1Char('.'));
    for (int i = 0; i < 3 && i < parcalar.size(); ++i) {
        bool tamam = false;
        const long long n = parcalar[i].trimmed().toLongLong(&tamam);
        p[static_cast<std::size_t>(i)] = tamam ? n : 0;
    }
    return p;
}

std::optional<QString> httpsAdresi(const nlohmann::ordered_json& giris, const char* anahtar) {
    auto it = giris.find(anahtar);
    if (it == giris.end() || !it->is_string()) return std::nullopt;
    const QString adres = metin(*it).trimmed();
    if (!adres.startsWith(QLatin1String("https://"))) return std::nullopt;
    return adres;
}

bool izinliAdres(const QUrl& adres, bool yerelHttpIzni) {
    if (!adres.isValid() || adres.host().isEmpty()) return false;
    if (adres.scheme() == QLatin1String("https")) return true;
    return yerelHttpIzni && adres.scheme() == QLatin1String("http") &&
           adres.host() == QLatin1String("127.0.0.1");
}

// One running check; deletes itself (and its client) when it ends.
class Denetim : public QObject {
public:
    // An address that fails the check never reaches the network: its failure is posted with a
    // zero-delay timer, so bitti still runs only after the constructor has returned, as for a
    // network failure.
    Denetim(bool sessiz, std::function<void(const GuncellemeSonucu&)> bitti,
            const GuncellemeSecenekleri& s)
        : sessiz_(sessiz), bitti_(std::move(bitti)),
          durum_(s.durum ? s.durum : &guncellemeDurumu()) {
        if (!izinliAdres(s.adres, s.yerelHttpIzni)) {
            // Not even a request: report on the next turn of the loop like any failure.
            QTimer::singleShot(0, this, [this, a = s.adres] {
                bitir(std::runtime_error("güvenli olmayan adres: " + a.toString().toStdString()));
            });
            return;
        }
        // The manager is a child of this object, so deleteLater in son frees it and its reply with
        // it.
        istemci_ = new QNetworkAccessManager(this);
        QNetworkRequest istek(s.adres);
        // Redirects are followed only when they do not step down from https to http, so the scheme
        // check above still holds after a redirect.
        istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::NoLessSafeRedirectPolicy);
        yanit_ = istemci_->get(istek);

        baglanti_.setSingleShot(true);
        sure_.setSingleShot(true);
        connect(&baglanti_, &QTimer::timeout, this, [this] { zamanAsimi("bağlantı zaman aşımı"); });
        connect(&sure_, &QTimer::timeout, this, [this] { zamanAsimi("yanıt zaman aşımı"); });
        // baglanti_ covers the time until the request is sent and requestSent stops it; sure_
        // covers the whole exchange. Whichever fires first records its reason and aborts.
        baglanti_.start(s.baglantiSuresi);
        sure_.start(s.yanitSuresi);
        connect(yanit_, &QNetworkReply::requestSent, &baglanti_, &QTimer::stop);
        // The count is the bytes received so far. Past 1 MiB (1048576 bytes) the reply is aborted
        // once, and hata_ is set first so that yanitGeldi reports the size rather than the abort
        // error.
        connect(yanit_, &QNetworkReply::downloadProgress, this, [this](qint64 alinan, qint64) {
            if (alinan > enBuyukYanit && !hata_) {
                hata_ = "yanıt çok büyük";
                yanit_->abort();
            }
        });
        connect(yanit_, &QNetworkReply::finished, this, &Denetim::yanitGeldi);
    }

private:
    // Ignored once a reason is recorded, so the second timer cannot overwrite the first reason.
    // abort makes the reply emit finished, which leads to yanitGeldi.
    void zamanAsimi(const char* neden) {
        if (hata_ || !yanit_) return;
        hata_ = neden;
        yanit_->abort();  // finished follows
    }

    // The checks run in this order: a recorded timeout or size reason wins, then a status other
    // than 200 gives a user message with its code, then any network error. Only then is the body
    // parsed. With no HTTP status at all, the status check is skipped.
    void yanitGeldi() {
        baglanti_.stop();
        sure_.stop();
        try {
            if (hata_) throw std::runtime_error(*hata_);
            const QVariant durumKodu = yanit_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // Example: a 404 response throws GuncellemeHatasi with "(404)" in its text, and that
            // text reaches the user unchanged.
            if (durumKodu.isValid() && durumKodu.toInt() != 200)
                throw GuncellemeHatasi(
                    QStringLiteral("Güncelleme bilgisi alınamadı (%1).").arg(durumKodu.toInt()));
            if (yanit_->error() != QNetworkReply::NoError)
                throw std::runtime_error(yanit_->errorString().toStdString());
            const QByteArray govde = yanit_->readAll();
            const auto manifest = jsonNesnesiCoz(std::string_view(govde.constData(),
                                                                  static_cast<std::size_t>(govde.size())));
            // A manifest with no usable newer entry gives an empty offer, and that empty offer is
            // stored too, clearing any earlier one.
            GuncellemeSonucu sonuc{guncellemeSec(manifest), std::nullopt};
            durum_->ayarla(sonuc.teklif);
            son(sonuc);
        } catch (const std::exception& e) {
            bitir(e);
        }
    }

    // GuncellemeHatasi carries its own user message, while any other exception shows the generic
    // connection message. The debug log gets the detailed reason either way. A silent check leaves
    // hata empty.
    void bitir(const std::exception& e) {
        const auto* gh = dynamic_cast<const GuncellemeHatasi*>(&e);
        const QString neden = gh ? gh->mesaj() : QString::fromUtf8(e.what());
        qDebug().noquote() << QStringLiteral("Güncelleme denetlenemedi: ") + neden;
        GuncellemeSonucu sonuc;
        if (!sessiz_) sonuc.hata = gh ? gh->mesaj() : guncellemeBaglantiHatasi;
        son(sonuc);
    }

    // The callback runs before deleteLater, so this object is still alive during it; the deletion
    // happens on a later turn of the event loop.
    void son(const GuncellemeSonucu& sonuc) {
        if (bitti_) bitti_(sonuc);
        deleteLater();  // the client goes with it
    }

    bool sessiz_;
    std::function<void(const GuncellemeSonucu&)> bitti_;
    GuncellemeDurumu* durum_;
    QNetworkAccessManager* istemci_ = nullptr;
    QNetworkReply* yanit_ = nullptr;
    QTimer baglanti_;
    QTimer sure_;
    std::optional<std::string> hata_;
};

}  // namespace

QString calisanSurum() { return QStringLiteral(BELVAN_SURUM); }

QString guncellemePlatformu() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QStringLiteral("linux");
#endif
}

void GuncellemeDurumu::ayarla(std::optional<Guncelleme> teklif) {
    teklif_ = std::move(teklif);
    emit degisti();
}

// A function-local static, created on first use and shared by every check that passes no holder of
// its own.
GuncellemeDurumu& guncellemeDurumu() {
    static GuncellemeDurumu durum;
    return durum;
}

int surumKarsilastir(const QString& v) { return surumKarsilastir(v, calisanSurum()); }

// Compares part by part, most significant first, and the first unequal part decides. Example:
// "1.10.0" against "1.9.5" gives 1, because 10 > 9 in the second part.
int surumKarsilastir(const QString& v, const QString& karsi) {
    const auto a = surumParcalari(v);
    const auto b = surumParcalari(karsi);
    for (std::size_t i = 0; i < 3; ++i) {
        if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}

// Gives nothing unless the manifest is an object with an object under this platform's key whose
// surum is a non-blank string newer than the running version; an equal or older version gives no
// offer. The notes are optional, and notes that are not an array are ignored.
std::optional<Guncelleme> guncellemeSec(const nlohmann::ordered_json& manifest) {
    if (!manifest.is_object()) return std::nullopt;
    auto giris = manifest.find(guncellemePlatformu().toStdString());
    if (giris == manifest.end() || !giris->is_object()) return std::nullopt;

    auto s = giris->find("surum");
    if (s == giris->end() || !s->is_string()) return std::nullopt;
    const QString surum = metin(*s);
    if (surum.trimmed().isEmpty() || surumKarsilastir(surum) != 1) return std::nullopt;

    QStringList notlar;
    auto n = giris->find("notlar");
    if (n != giris->end() && n->is_array()) {
        for (const auto& not_ : *n) notlar << metin(not_);
    }

    // The address is taken by priority: tasinabilir, then indir, then kurulum. The first usable
    // https value wins, and an entry with none of them gives no offer even when its version is
    // newer.
    std::optional<QString> adres = httpsAdresi(*giris, "tasinabilir");
    if (!adres) adres = httpsAdresi(*giris, "indir");
    if (!adres) adres = httpsAdresi(*giris, "kurulum");
    if (!adres) return std::nullopt;
    return Guncelleme{surum, *adres, notlar};
}

QUrl varsayilanGuncellemeAdresi() {
    return QUrl(QStringLiteral("https://guncelleme.belvan.app/belvan/surum"));
}

// A settings value that fails strict parsing or is not https falls back to the built-in address
// and is logged; the local-http test allowance is never applied here.
QUrl guncellemeAdresi(Ayarlar& ayarlar) {
    if (auto a = ayarlar.oku(ayar::guncellemeAdresi)) {
        const QUrl adres(a->trimmed(), QUrl::StrictMode);
        if (izinliAdres(adres, false)) return adres;
        qDebug().noquote() << QStringLiteral("Güncelleme adresi kullanılmadı: ") + *a;
    }
    return varsayilanGuncellemeAdresi();
}

void guncellemeDenetle(bool sessiz, std::function<void(const GuncellemeSonucu&)> bitti,
                       GuncellemeSecenekleri secenekler) {
    // The object owns itself: nothing keeps the pointer, and son deletes it when the check ends.
    new Denetim(sessiz, std::move(bitti), secenekler);
}

// An error wins over an offer; with neither, the user is told that the running version is current.
QString elleDenetimMesaji(const GuncellemeSonucu& sonuc) {
    if (sonuc.hata) return *sonuc.hata;
    if (sonuc.teklif)
        return QStringLiteral("Yeni sürüm var: Belvan %1. Ana ekranın üstündeki şeritten kurabilirsiniz.")
            .arg(sonuc.teklif->surum);
    return QStringLiteral("Programınız güncel (sürüm %1).").arg(calisanSurum());
}

// A null goster is allowed: the check still runs and updates the shared offer, but no message is
// produced.
void guncellemeyiElleDenetle(std::function<void(const QString& mesaj)> goster, GuncellemeSecenekleri secenekler) {
    guncellemeDenetle(
        false,
        [goster = std::move(goster)](const GuncellemeSonucu& sonuc) {
            if (goster) goster(elleDenetimMesaji(sonuc));
        },
        std::move(secenekler));
}
