/*
 * Decides whether to remind the user to keep a backup copy of a workplace, and shows that reminder
 * as a frame. yedekHatirlatilsin combines the workplace's own state with two timestamps read from
 * Ayarlar: the last save to a file and a postpone time. YedekHatirlatici calls it in its
 * constructor and again after the backups window returns. "Sonra" writes a postpone time
 * ertelemeGunu days ahead and hides the frame.
 */
#include "ekranlar/baslangic/yedek_hatirlatici.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "bilesenler/simgeler.h"
#include "veri/ayarlar.h"

namespace {

// One day in microseconds: 86,400 seconds times 1,000,000.
constexpr std::int64_t gunMikro = 86'400'000'000LL;

// Whole days from `once` to `sonra` (negative when `once` is later).
std::int64_t tamGun(TarihSaat once, TarihSaat sonra) {
    const std::int64_t fark = sonra.mikro - once.mikro;
    // Positive gaps are truncated and negative ones rounded away from zero. Example: +1.5 days
    // gives 1, and −1 microsecond gives −1.
    return fark >= 0 ? fark / gunMikro : -((-fark + gunMikro - 1) / gunMikro);
}

// A missing key gives nullopt; otherwise the result is whatever tarihSaatCoz makes of the stored
// text.
std::optional<TarihSaat> zamanAyari(Ayarlar& ayarlar, const QString& anahtar) {
    const std::optional<QString> deger = ayarlar.oku(anahtar);
    if (!deger) return std::nullopt;
    return tarihSaatCoz(deger->toStdString());
}

// True once any month's schedule has an assignment with a non-empty v.
bool gorevVar(const Isletme& isletme) {
    for (const auto& [ay, c] : isletme.cizelgeler)
        if (std::any_of(c.atamalar.begin(), c.atamalar.end(), [](const Atama& a) { return !a.v.empty(); }))
            return true;
    return false;
}

}  // namespace

// Checks in order: temporary or no assignments; fewer than hatirlatmaIlkGun whole days since
// creation; a file save fewer than disaKayitGecerlilik days ago; a postpone time not yet passed.
// Example: created 30 days ago, last saved 50 days ago and never postponed, so the reminder shows.
bool yedekHatirlatilsin(const Isletme& isletme, bool gecici, Ayarlar& ayarlar, TarihSaat simdi) {
    if (gecici || !gorevVar(isletme)) return false;
    if (tamGun(isletme.olusturma, simdi) < hatirlatmaIlkGun) return false;
    const QString id = QString::fromStdString(isletme.id);
    if (const auto kayit = zamanAyari(ayarlar, ayar::disaKayit(id)); kayit && tamGun(*kayit, simdi) < disaKayitGecerlilik)
        return false;
    if (const auto ertele = zamanAyari(ayarlar, ayar::yedekErtele(id)); ertele && *ertele >= simdi) return false;
    return true;
}

YedekHatirlatici::YedekHatirlatici(const Isletme& isletme, bool gecici, Ayarlar& ayarlar, Saat saat,
                                   std::function<void()> yedekleriAc, QWidget* ebeveyn)
    : QFrame(ebeveyn),
      isletme_(isletme),
      gecici_(gecici),
      ayarlar_(ayarlar),
      saat_(std::move(saat)),
      yedekleriAc_(std::move(yedekleriAc)) {
    setObjectName(QStringLiteral("yedekHatirlatici"));
    setProperty("kutu", QStringLiteral("bilgi"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 12, 12, 12);
    duzen->setSpacing(12);
    duzen->addWidget(new SimgeGorunumu(Simge::yedek, SimgeRengi::birincil, 22, this), 0, Qt::AlignVCenter);
    auto* metin = new QLabel(QStringLiteral("Bilgileriniz yalnızca bu bilgisayarda. Bilgisayar bozulursa kaybolmasın "
                                            "diye ayda bir \"Dosyaya kaydet\" ile USB belleğe ya da e-postanıza bir "
                                            "kopya alın."),
                             this);
    metin->setWordWrap(true);
    duzen->addWidget(metin, 1);
    sonra_ = new QPushButton(QStringLiteral("Sonra"), this);
    sonra_->setProperty("tur", QStringLiteral("metin"));
    ac_ = new QPushButton(QStringLiteral("Yedekleri aç"), this);
    ac_->setProperty("tur", QStringLiteral("birincil"));
    // Without a callback the open button is hidden.
    ac_->setVisible(static_cast<bool>(yedekleriAc_));
    duzen->addWidget(sonra_, 0, Qt::AlignVCenter);
    duzen->addWidget(ac_, 0, Qt::AlignVCenter);
    connect(sonra_, &QPushButton::clicked, this, &YedekHatirlatici::sonra);
    // The callback returns when the window closes, so the check runs afterwards and can hide the
    // reminder if a save was made there.
    connect(ac_, &QPushButton::clicked, this, [this] {
        if (yedekleriAc_) yedekleriAc_();
        denetle();
    });
    // Hidden until computed.
    hide();
    denetle();
}

void YedekHatirlatici::denetle() {
    setVisible(yedekHatirlatilsin(isletme_, gecici_, ayarlar_, saat_()));
}

void YedekHatirlatici::sonra() {
    // The postpone time is the current time plus ertelemeGunu days.
    const TarihSaat zaman{saat_().mikro + ertelemeGunu * gunMikro};
    try {
        ayarlar_.yaz(ayar::yedekErtele(QString::fromStdString(isletme_.id)), QString::fromStdString(tarihSaatYaz(zaman)));
    } catch (const std::exception& hata) {
        // The value holds for this run all the same.
        qDebug("Ayar yazılamadı: %s", hata.what());
    }
    // The frame hides even when the write failed.
    hide();
}
