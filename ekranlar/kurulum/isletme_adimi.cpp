/*
 * First step of the setup wizard. It edits the name and kind directly in the shared KurulumTaslagi
 * and emits degisti after each change, so the wizard can re-check its buttons. There is one
 * SecimKarti per entry of isletmeTurleri, kept in kartlar_ in the same order. turKarti and goster
 * rely on that order to match cards to kinds by index. goster is the one place that brings the
 * card selection and the istisna note in line with the draft's kind.
 */
#include "ekranlar/kurulum/isletme_adimi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/secim_karti.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/kurulum/kurulum_parcalari.h"

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The return after the switch gives a value outside the listed cases the generic icon.
Simge turSimgesi(IsletmeTuru tur) {
    switch (tur) {
        case IsletmeTuru::uretim: return Simge::fabrika;
        case IsletmeTuru::guvenlik: return Simge::kalkan;
        case IsletmeTuru::saglik: return Simge::hastane;
        case IsletmeTuru::turizm: return Simge::otel;
        case IsletmeTuru::magaza: return Simge::magaza;
        case IsletmeTuru::diger: return Simge::dahaFazla;
    }
    return Simge::dahaFazla;
}

}  // namespace

IsletmeAdimi::IsletmeAdimi(KurulumTaslagi& taslak, QWidget* ebeveyn) : QWidget(ebeveyn), taslak_(taslak) {
    setObjectName(QStringLiteral("isletmeAdimi"));
    QVBoxLayout* duzen =
        adimDuzeni(this, QStringLiteral("İşletmeniz"),
                   QStringLiteral("Adını yazın ve ne iş yaptığını seçin. Tür, kanundaki vardiya kurallarını "
                                  "belirler."));

    auto* adBasligi = alanBasligi(QStringLiteral("İşletmenin adı"), this);
    duzen->addWidget(adBasligi);
    duzen->addSpacing(6);
    // Starts from the draft's name, so coming back to this step shows what was typed.
    ad_ = new QLineEdit(q(taslak_.ad), this);
    ad_->setObjectName(QStringLiteral("isletme-adi"));
    ad_->setPlaceholderText(QStringLiteral("ör. Yıldız Güvenlik, Ege Tekstil"));
    ad_->setAccessibleName(adBasligi->text());
    // The buddy lets the title label hand focus to the field.
    adBasligi->setBuddy(ad_);
    duzen->addWidget(ad_);
    connect(ad_, &QLineEdit::textChanged, this, [this](const QString& metin) {
        // Each edit writes the whole text into the draft as it stands, untrimmed, before
        // signalling.
        taslak_.ad = metin.toStdString();
        emit degisti();
    });
    duzen->addSpacing(26);

    auto* turBasligi = alanBasligi(QStringLiteral("Ne iş yapıyor?"), this);
    duzen->addWidget(turBasligi);
    duzen->addSpacing(10);
    auto* kartAlani = new QWidget(this);
    auto* akis = new AkisDuzeni(kartAlani, 12, 12);
    akis->setContentsMargins(0, 0, 0, 0);
    for (IsletmeTuru tur : isletmeTurleri) {
        auto* kart = new SecimKarti(kartAlani, 250);
        // The object name is "tur-" plus adi(tur), so each card can be found by its kind's name.
        kart->setObjectName(QStringLiteral("tur-%1").arg(q(adi(tur))));
        kart->setAccessibleName(q(etiket(tur)));
        auto* satir = new QHBoxLayout(kart);
        satir->setContentsMargins(SecimKarti::icBosluk, SecimKarti::icBosluk, SecimKarti::icBosluk,
                                  SecimKarti::icBosluk);
        satir->setSpacing(12);
        satir->addWidget(new SimgeGorunumu(turSimgesi(tur), SimgeRengi::birincil, 24, kart));
        auto* ad = new QLabel(q(etiket(tur)), kart);
        ad->setFont(arayuzYazisi(14, QFont::DemiBold));
        ad->setWordWrap(true);
        satir->addWidget(ad, 1);
        // The kind is captured by value, so each card selects its own kind.
        connect(kart, &SecimKarti::clicked, this, [this, tur] { turSec(tur); });
        akis->addWidget(kart);
        kartlar_ << kart;
    }
    duzen->addWidget(kartAlani);

    istisnaNotu_ = new UyariKutusu(QStringLiteral("Bu türde kanun 12 saatlik vardiyaya ve günde iki postaya izin "
                                                  "verir; 7,5 saati aşan gece çalışması için işçinin yazılı onayı "
                                                  "gerekir. Onayı olanları personel bilgilerinde "
                                                  "işaretleyebilirsiniz."),
                                   Simge::bilgi, UyariKutusu::Tur::bilgi, this);
    istisnaNotu_->setObjectName(QStringLiteral("istisna-notu"));
    duzen->addSpacing(16);
    duzen->addWidget(istisnaNotu_);
    duzen->addStretch(1);
    // Called once here so a draft that already has a kind opens with its card selected and the
    // note in the right state.
    goster();
}

// Finds the kind's index in isletmeTurleri and returns the card at that index. A kind not in the
// list gives nullptr.
SecimKarti* IsletmeAdimi::turKarti(IsletmeTuru tur) const {
    for (std::size_t i = 0; i < isletmeTurleri.size(); ++i)
        if (isletmeTurleri[i] == tur) return kartlar_.value(static_cast<qsizetype>(i));
    return nullptr;
}

// The draft is updated before goster and the signal, so both see the new kind.
void IsletmeAdimi::turSec(IsletmeTuru tur) {
    taslak_.tur = tur;
    goster();
    emit degisti();
}

void IsletmeAdimi::goster() {
    for (std::size_t i = 0; i < isletmeTurleri.size(); ++i)
        kartlar_[static_cast<qsizetype>(i)]->setSecili(taslak_.tur == isletmeTurleri[i]);
    // taslak_.tur is optional. With no kind chosen yet, no card is selected and the note stays
    // hidden; istisna is asked only for a chosen kind.
    istisnaNotu_->setVisible(taslak_.tur && istisna(*taslak_.tur));
}
