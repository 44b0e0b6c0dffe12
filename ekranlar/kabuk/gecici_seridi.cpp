/*
 * Shows a warning strip while the selected workplace is a temporary sample, with a button that
 * saves the sample as a real workplace through `geciciyiKaydet`. Its visibility is recalculated
 * every time `UygulamaDurumu::degisti` fires.
 */
#include "ekranlar/kabuk/gecici_seridi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "veri/uygulama_durumu.h"

GeciciSeridi::GeciciSeridi(UygulamaDurumu& uygulama, QWidget* ebeveyn) : QFrame(ebeveyn), uygulama_(uygulama) {
    setObjectName(QStringLiteral("geciciSeridi"));
    setProperty("kutu", QStringLiteral("uyari"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 8, 10, 8);
    duzen->setSpacing(12);
    duzen->addWidget(new SimgeGorunumu(Simge::kaydet, SimgeRengi::uyari, 20, this), 0, Qt::AlignVCenter);
    metin_ = new QLabel(QStringLiteral("Bu örnek işletme kaydedilmiyor; program kapanınca silinir."), this);
    metin_->setWordWrap(true);
    metin_->setProperty("rol", QStringLiteral("uyari"));
    metin_->setFont(arayuzYazisi(14, QFont::DemiBold));
    duzen->addWidget(metin_, 1);
    kaydet_ = new QPushButton(QStringLiteral("Kendi işletmem olarak kaydet"), this);
    kaydet_->setObjectName(QStringLiteral("geciciyi-kaydet"));
    duzen->addWidget(kaydet_, 0, Qt::AlignVCenter);

    connect(kaydet_, &QPushButton::clicked, this, &GeciciSeridi::kaydet);
    connect(&uygulama_, &UygulamaDurumu::degisti, this, &GeciciSeridi::guncelle);
    guncelle();
}

void GeciciSeridi::guncelle() {
    const IsletmeDurumu* durum = uygulama_.durum();
    // Hidden when no workplace is selected, or when the selected one is not temporary.
    setVisible(durum && uygulama_.geciciMi(durum->isletme().id));
}

void GeciciSeridi::kaydet() {
    const IsletmeDurumu* durum = uygulama_.durum();
    if (!durum) return;
    // The id is copied before saving, so the call does not take it from the workplace it changes.
    const std::string id = durum->isletme().id;
    // The strip hides itself next; its focus must not jump on to an unrelated control.
    kaydet_->clearFocus();
    try {
        // On success the notice names the saved workplace and tells the user where to rename it. A
        // failure shows the exception text as "Kaydedilemedi: …".
        const auto isletme = uygulama_.geciciyiKaydet(id);
        bilgiVer(this, QStringLiteral("\"%1\" kaydedildi. Adını değiştirmek için Başlangıç'ta başlığın yanındaki "
                                      "kaleme basın.")
                           .arg(QString::fromStdString(isletme->ad)));
    } catch (const std::exception& hata) {
        bilgiVer(this, QStringLiteral("Kaydedilemedi: %1").arg(QString::fromUtf8(hata.what())));
    }
}
