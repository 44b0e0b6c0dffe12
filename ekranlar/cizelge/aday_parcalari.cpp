/*
 * Turns engine data about candidates into Qt text and builds the widget that lists unsuitable
 * candidates. Engine strings are UTF-8 std::string and go through q. UygunsuzListesi builds all
 * rows once in its constructor. Opening and closing only shows or hides the inner list widget and
 * swaps the toggle's arrow icon.
 */
#include "ekranlar/cizelge/aday_parcalari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "motor/cizelge.h"

namespace {

// The size is passed explicitly, so the view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString metinleriBirlestir(const std::vector<std::string>& metinler, const QString& ayrac) {
    QStringList s;
    for (const auto& x : metinler) s << q(x);
    return s.join(ayrac);
}

QLabel* sarilanYazi(const QString& metin, QWidget* ebeveyn, const QString& rol) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setWordWrap(true);
    if (!rol.isEmpty()) l->setProperty("rol", rol);
    return l;
}

QString gunBasligi(const Tarih& gun) {
    // ay is 1-based, so 12 March reads ayAdlari[2]. The haftaGunu result indexes gunAdlari
    // directly.
    return QStringLiteral("%1 %2 %3")
        .arg(gun.gun)
        .arg(q(ayAdlari[static_cast<std::size_t>(gun.ay - 1)]), q(gunAdlari[static_cast<std::size_t>(haftaGunu(gun))]));
}

QString adayOzeti(const Aday& aday) {
    // Without a dinlenme value, the "no shift in the last 7 days" text is used.
    const QString dinlenme = aday.dinlenme
                                 ? QStringLiteral("önceki vardiyadan beri %1").arg(q(saatSuresi(*aday.dinlenme)))
                                 : QStringLiteral("son 7 günde vardiyası yok");
    return QStringLiteral("%1 · bu ay %2 saat").arg(dinlenme, q(saatKisa(aday.ayDakika)));
}

QString adayNotlari(const Aday& aday) { return metinleriBirlestir(aday.notlar, QStringLiteral("; ")); }

UygunsuzListesi::UygunsuzListesi(const std::vector<const Aday*>& adaylar, bool acik, QWidget* ebeveyn)
    : QWidget(ebeveyn), acik_(acik) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(4);
    // The count in the button text is fixed when the widget is built.
    dugme_ = new QPushButton(QStringLiteral("Uygun olmayanlar (%1)").arg(adaylar.size()), this);
    dugme_->setObjectName(QStringLiteral("uygun-olmayanlar"));
    dugme_->setProperty("tur", QStringLiteral("metin"));
    dugme_->setAutoDefault(false);
    dugme_->setCursor(Qt::PointingHandCursor);
    duzen->addWidget(dugme_, 0, Qt::AlignLeft);

    liste_ = new QWidget(this);
    auto* l = new QVBoxLayout(liste_);
    l->setContentsMargins(10, 0, 0, 4);
    l->setSpacing(4);
    // One row per candidate, each with the name and its reasons joined by ", ".
    for (const Aday* a : adaylar) {
        // Name muted, then two blanks and the reasons in the danger colour.
        auto* satir = new QHBoxLayout;
        satir->setSpacing(0);
        auto* ad = new QLabel(q(a->personel.ad) + QStringLiteral("  "), liste_);
        ad->setFont(arayuzYazisi(13, QFont::DemiBold));
        ad->setProperty("rol", QStringLiteral("soluk"));
        satir->addWidget(ad, 0, Qt::AlignTop);
        auto* nedenler = new QLabel(metinleriBirlestir(a->engeller, QStringLiteral(", ")), liste_);
        nedenler->setFont(arayuzYazisi(12));
        nedenler->setProperty("rol", QStringLiteral("hata"));
        nedenler->setWordWrap(true);
        satir->addWidget(nedenler, 1, Qt::AlignTop);
        l->addLayout(satir);
    }
    duzen->addWidget(liste_);
    // The click toggles and then emits. setAcik itself emits nothing, so the constructor's initial
    // call sends no signal.
    connect(dugme_, &QPushButton::clicked, this, [this] {
        setAcik(!acik_);
        emit acikDegisti(acik_);
    });
    setAcik(acik);
}

void UygunsuzListesi::setAcik(bool acik) {
    acik_ = acik;
    // Down arrow while open, right arrow while closed.
    dugme_->setIcon(simgeIkonu(acik ? Simge::asagiOk : Simge::sagOk, SimgeRengi::birincil));
    liste_->setVisible(acik);
}
