/*
 * Turns a staff estimate into a title and a text, then shows them in a frame with an icon and a
 * bullet list of problems. tahminOzeti decides among three cases: no request yet, enough staff, or
 * staff short. From its result the box picks its kind, icon and colours. guncelle can be called
 * again and rebuilds the problem lines each time.
 */
#include "bilesenler/kisi_tahmini_kutusu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "motor/kapasite.h"

namespace {

// Allows for floating-point error when weighted counts are compared.
constexpr double tolerans = 1e-9;

// One decimal with a decimal comma, a trailing ",0" dropped: 6 -> "6", 5.5 -> "5,5".
QString agirlikYaz(double deger) {
    QString s = QString::number(deger, 'f', 1);
    if (s.endsWith(QStringLiteral(".0"))) s.chop(2);
    // A tiny negative prints as "-0.0", which becomes "-0" after the chop; it is shown as 0.
    if (s == QStringLiteral("-0")) s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TahminOzeti tahminOzeti(const KisiTahmini& t, bool sorunVar) {
    TahminOzeti o;
    // enAz of zero means no post asks for anyone, so only this text is given.
    if (t.enAz == 0) {
        o.istekYok = true;
        o.metin = QStringLiteral(
            "Henüz hiçbir noktada kişi istenmedi; noktalarda her vardiyada kaç kişi gerektiğini seçin.");
        return o;
    }
    // Enough staff needs both conditions: the weighted count reaches enAz, and the head count
    // covers the busiest day.
    o.yeterli = t.mevcutAgirlik >= t.enAz - tolerans && t.mevcut >= t.gunlukEnCok;
    o.olumlu = o.yeterli && !sorunVar;
    if (o.yeterli) {
        o.baslik = sorunVar ? QStringLiteral("Kişi sayısı yeterli, ama dikkat")
                            : QStringLiteral("%1 kişi yeterli görünüyor").arg(t.mevcut);
    } else {
        // The tolerance keeps a weight like 5.9999999999 from counting as a whole person short.
        const int agirliktan = static_cast<int>(std::ceil(t.enAz - t.mevcutAgirlik - tolerans));
        // enAz 6.5, weight 5, gunlukEnCok 7, mevcut 6 gives ceil(1.5) = 2 and 7 - 6 = 1, so "2
        // kişi daha". The 0 keeps the number from going negative.
        const int n = std::max({agirliktan, t.gunlukEnCok - t.mevcut, 0});
        o.baslik = QStringLiteral("%1 kişi daha gerekiyor").arg(n);
    }
    o.metin = QString::fromStdString(t.aciklama()) +
              QStringLiteral("; izin ve raporlar için %1 kişi önerilir. Şu an %2 kişi var").arg(t.onerilen).arg(t.mevcut);
    // A gap above 0.05 means part-timers count for less: 6 people weighing 5.5 adds "(... 5,5 kişi
    // sayılır)".
    if (std::abs(t.mevcut - t.mevcutAgirlik) > 0.05)
        o.metin += QStringLiteral(" (kısmi süreliler payıyla %1 kişi sayılır)").arg(agirlikYaz(t.mevcutAgirlik));
    o.metin += QLatin1Char('.');
    return o;
}

KisiTahminiKutusu::KisiTahminiKutusu(const KisiTahmini& tahmin, const std::vector<std::string>& sorunlar,
                                     QWidget* ebeveyn)
    : QFrame(ebeveyn) {
    setObjectName(QStringLiteral("kisiTahmini"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(18, 16, 18, 16);
    duzen->setSpacing(14);
    simge_ = new SimgeGorunumu(Simge::kisiEkle, SimgeRengi::uyari, 26, this);
    duzen->addWidget(simge_, 0, Qt::AlignTop);

    auto* govde = new QVBoxLayout;
    govde->setSpacing(4);
    baslik_ = new QLabel(this);
    baslik_->setFont(baslikYazisi(17));
    govde->addWidget(baslik_);
    metin_ = new QLabel(this);
    metin_->setWordWrap(true);
    metin_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    govde->addWidget(metin_);
    sorunDuzeni_ = new QVBoxLayout;
    sorunDuzeni_->setContentsMargins(0, 6, 0, 0);
    sorunDuzeni_->setSpacing(4);
    govde->addLayout(sorunDuzeni_);
    duzen->addLayout(govde, 1);

    guncelle(tahmin, sorunlar);
}

void KisiTahminiKutusu::guncelle(const KisiTahmini& tahmin, const std::vector<std::string>& sorunlar) {
    ozet_ = tahminOzeti(tahmin, !sorunlar.empty());

    // The previous problem labels are deleted before new ones are built, so repeated calls do not
    // stack them.
    qDeleteAll(sorunlar_);
    sorunlar_.clear();
    if (ozet_.istekYok) {
        setProperty("kutu", QStringLiteral("bilgi"));
        simge_->setSimge(Simge::bilgi);
        simge_->setRol(SimgeRengi::birincil);
        // In the no-request case the title is hidden, and the given problems are not listed.
        baslik_->hide();
    } else {
        setProperty("kutu", ozet_.olumlu ? QStringLiteral("olumlu") : QStringLiteral("uyari"));
        simge_->setSimge(ozet_.olumlu ? Simge::onayDaire : Simge::kisiEkle);
        simge_->setRol(ozet_.olumlu ? SimgeRengi::olumlu : SimgeRengi::uyari);
        baslik_->setText(ozet_.baslik);
        baslik_->setProperty("rol", ozet_.olumlu ? QStringLiteral("olumlu") : QStringLiteral("uyari"));
        baslik_->show();
        for (const std::string& s : sorunlar) {
            auto* satir = new QLabel(QStringLiteral("•  ") + QString::fromStdString(s), this);
            satir->setWordWrap(true);
            satir->setTextInteractionFlags(Qt::TextSelectableByMouse);
            sorunDuzeni_->addWidget(satir);
            sorunlar_ << satir;
        }
    }
    metin_->setText(ozet_.metin);
    // The kutu and rol properties have just changed, so this is called for both widgets that carry
    // them.
    stiliYenile(this);
    stiliYenile(baslik_);
}

QStringList KisiTahminiKutusu::sorunlar() const {
    QStringList s;
    // mid(3) drops the "•  " prefix (a bullet and two spaces) added in guncelle.
    for (QLabel* l : sorunlar_) s << l->text().mid(3);
    return s;
}
