/*
 * Shows a strip offering a newer version, based on `GuncellemeDurumu::teklif`. On each `degisti`
 * the strip rebuilds its title and at most five note lines, and it is shown only while an offer
 * exists. "Sonra" hides just the strip until the next change. "İndir" opens the offer's address
 * through the replaceable `tarayiciAcici`.
 */
#include "ekranlar/kabuk/guncelleme_seridi.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "veri/guncelleme.h"

namespace {

// The most notes the strip lists; for an offer with 8 notes, only the first 5 are shown.
constexpr int enCokNot = 5;

}  // namespace

// A function-local static, created on first use and shared by every caller. Assigning to the
// returned reference replaces the opener for all later downloads.
std::function<bool(const QUrl&)>& tarayiciAcici() {
    static std::function<bool(const QUrl&)> f = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
    return f;
}

GuncellemeSeridi::GuncellemeSeridi(GuncellemeDurumu& durum, QWidget* ebeveyn) : QFrame(ebeveyn), durum_(durum) {
    setObjectName(QStringLiteral("guncellemeSeridi"));
    setProperty("kutu", QStringLiteral("bilgi"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 12, 12, 12);
    duzen->setSpacing(12);
    auto* simge = new SimgeGorunumu(Simge::indir, SimgeRengi::birincil, 20, this);
    duzen->addWidget(simge, 0, Qt::AlignTop);

    auto* govde = new QVBoxLayout;
    govde->setSpacing(4);
    baslik_ = new QLabel(this);
    baslik_->setFont(arayuzYazisi(14, QFont::Bold));
    govde->addWidget(baslik_);
    // The download is the program's package: installed over the old one, it leaves the data
    // folder (and so the workplaces) alone.
    metin_ = new QLabel(QStringLiteral("Şu an kullandığınız: %1. \"İndir\" deyince yeni sürüm tarayıcıda iner; "
                                       "inen paketi açıp eski sürümün üzerine kurun. İşletmeleriniz yerinde kalır.")
                            .arg(calisanSurum()),
                        this);
    metin_->setWordWrap(true);
    metin_->setProperty("rol", QStringLiteral("ikincil"));
    govde->addWidget(metin_);
    notDuzeni_ = new QVBoxLayout;
    notDuzeni_->setSpacing(2);
    govde->addLayout(notDuzeni_);
    duzen->addLayout(govde, 1);

    sonra_ = new QPushButton(QStringLiteral("Sonra"), this);
    sonra_->setProperty("tur", QStringLiteral("metin"));
    indir_ = new QPushButton(QStringLiteral("İndir"), this);
    indir_->setProperty("tur", QStringLiteral("birincil"));
    indir_->setIcon(simgeIkonu(Simge::indir, SimgeRengi::birincilUstu));
    duzen->addWidget(sonra_, 0, Qt::AlignTop);
    duzen->addWidget(indir_, 0, Qt::AlignTop);

    connect(sonra_, &QPushButton::clicked, this, [this] {
        // Hidden with the strip, the focus would otherwise jump on to an unrelated control.
        sonra_->clearFocus();
        hide();
    });
    connect(indir_, &QPushButton::clicked, this, &GuncellemeSeridi::indir);
    connect(&durum_, &GuncellemeDurumu::degisti, this, &GuncellemeSeridi::guncelle);
    guncelle();
}

QStringList GuncellemeSeridi::notlar() const {
    QStringList s;
    // Returns the note texts as shown, including the leading bullet.
    for (const QLabel* l : notlar_) s << l->text();
    return s;
}

void GuncellemeSeridi::guncelle() {
    // The old note labels are deleted on every update, so they never pile up across offers.
    qDeleteAll(notlar_);
    notlar_.clear();
    const std::optional<Guncelleme>& teklif = durum_.teklif();
    // Every new value shows the strip again, even after "Sonra".
    setVisible(teklif.has_value());
    if (!teklif) return;
    baslik_->setText(QStringLiteral("Yeni sürüm hazır: Belvan %1").arg(teklif->surum));
    // Both limits apply: a list with 3 notes gives 3 labels, and one with 9 notes gives 5.
    for (qsizetype i = 0; i < teklif->notlar.size() && i < enCokNot; ++i) {
        auto* l = new QLabel(QStringLiteral("•  ") + teklif->notlar[i], this);
        l->setWordWrap(true);
        l->setProperty("rol", QStringLiteral("ikincil"));
        notDuzeni_->addWidget(l);
        notlar_ << l;
    }
}

void GuncellemeSeridi::indir() {
    const std::optional<Guncelleme>& teklif = durum_.teklif();
    if (!teklif) return;
    const QUrl adres(teklif->adres);
    // When the browser opens, the method stops here. On failure the address is logged and also
    // shown in a notice, so the user can open it by hand.
    if (tarayiciAcici()(adres)) return;
    qDebug().noquote() << "Bağlantı açılamadı:" << teklif->adres;
    bilgiVer(this, QStringLiteral("Tarayıcı açılamadı. Adres: %1").arg(teklif->adres));
}
