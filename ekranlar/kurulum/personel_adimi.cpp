#include "ekranlar/kurulum/personel_adimi.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/satir_yuksekligi.h"
#include "ekranlar/kurulum/kurulum_parcalari.h"
#include "ekranlar/personel/liste_onizlemesi.h"
#include "motor/kapasite.h"
#include "motor/zaman.h"

namespace {

// The field grows with the list from 8 lines to 14, then scrolls.
constexpr int enAzSatir = 8;
constexpr int enCokSatir = 14;

}  // namespace

PersonelAdimi::PersonelAdimi(KurulumTaslagi& taslak, QWidget* ebeveyn) : QWidget(ebeveyn), taslak_(taslak) {
    setObjectName(QStringLiteral("personelAdimi"));
    QVBoxLayout* duzen =
        adimDuzeni(this, QStringLiteral("Personeliniz"),
                   QStringLiteral("Her satıra bir kişi yazın ya da Excel'deki listeyi olduğu gibi kopyalayıp "
                                  "yapıştırın (sıra ve sicil numarası, ayrı ad ve soyad sütunları "
                                  "kendiliğinden anlaşılır). Personeli daha sonra da ekleyebilir, gece "
                                  "çalışamayanları ve izinleri işaretleyebilirsiniz."));

    alan_ = new QPlainTextEdit(QString::fromStdString(taslak_.liste), this);
    alan_->setObjectName(QStringLiteral("personel-listesi"));
    alan_->setAccessibleName(QStringLiteral("Personel listesi"));
    alan_->setPlaceholderText(QStringLiteral("Ayşe Yılmaz\nMehmet Demir\nFatma Kaya"));
    alan_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A pasted list keeps its tabs; the key moves on, so the keyboard can leave the field.
    alan_->setTabChangesFocus(true);
    duzen->addWidget(alan_);
    duzen->addSpacing(14);

    onizleme_ = new ListeOnizlemesi({}, QStringLiteral("Henüz kimse yazılmadı."), this);
    duzen->addWidget(onizleme_);
    duzen->addSpacing(16);
    tahmin_ = new KisiTahminiKutusu({}, {}, this);
    duzen->addWidget(tahmin_);
    duzen->addStretch(1);

    connect(alan_, &QPlainTextEdit::textChanged, this, [this] {
        taslak_.liste = alan_->toPlainText().toStdString();
        goster();
        emit degisti();
    });
    goster();
}

void PersonelAdimi::goster() {
    onizleme_->setCozum(taslak_.listeCozumu());
    // The estimate for the workplace as "Kurulumu bitir" would make it (no capacity
    // problems: nobody is limited yet).
    tahmin_->guncelle(kisiTahmini(taslak_.isletme(simdi())), {});
    satiraGoreYukseklik(alan_, enAzSatir, enCokSatir);
}
