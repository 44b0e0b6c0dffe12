/*
 * Edits a workplace's name and sector in a modal window, then writes the result into the shared
 * workplace state. The window reads the current workplace for two things: to fill its fields, and
 * so that turDegisimNotu can decide whether a note about legal shift limits should show under the
 * sector list. Every edit of either field runs guncelle. It enables "Kaydet" only for a non-blank
 * name, refreshes the note and, once the window is visible, re-fits its height.
 * isletmeBilgileriPenceresi runs the window and calls durum.degistir only when the trimmed name or
 * the sector really differs.
 */
#include "ekranlar/kabuk/isletme_bilgileri.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "veri/isletme_durumu.h"

namespace {

// The size is passed explicitly, so the view needs no terminating null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Net worked minutes of a night shift above which the ordinary sectors break the law.
constexpr int geceSiniri = 450;

}  // namespace

// Only a move across the exception boundary gives a note. Moving into an exception sector always
// gets the wider-limits note. Moving out of one gets a note only when a night shift is too long.
// Staying on the same side, even when switching between two exception sectors, gives nothing.
std::optional<QString> turDegisimNotu(const Isletme& isletme, IsletmeTuru secilen) {
    if (istisna(secilen) && !istisna(isletme.tur))
        return QStringLiteral("Bu türde kanun 12 saatlik vardiyaya ve günde iki postaya izin verir; 7,5 saati aşan "
                              "gece çalışması için işçinin yazılı onayı gerekir.");
    if (!istisna(secilen) && istisna(isletme.tur)) {
        // For example, a night shift of 480 net minutes exceeds 450 (7.5 hours) and returns the
        // warning, while one of exactly 450 does not, because the test is strictly greater.
        for (const Vardiya& v : isletme.vardiyalar)
            if (v.geceVardiyasi() && v.netDakika() > geceSiniri)
                return QStringLiteral("Bu türde gece çalışması en çok 7,5 saat olabilir. Gece vardiyanız daha uzun: "
                                      "Çizelge'de uyarı olarak görünür; vardiya saatlerini Vardiyalar bölümünde "
                                      "gözden geçirin.");
    }
    return std::nullopt;
}

// isletme_ is kept as a reference, so the workplace passed in must outlive the window; guncelle
// reads it on every edit.
IsletmeBilgileriPenceresi::IsletmeBilgileriPenceresi(const Isletme& isletme, QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("İşletme bilgileri"), 520), isletme_(isletme) {
    setObjectName(QStringLiteral("isletmeBilgileri"));
    auto* adDuzeni = new QVBoxLayout;
    adDuzeni->setSpacing(6);
    adDuzeni->addWidget(alanBasligi(QStringLiteral("İşletmenin adı"), this));
    ad_ = new QLineEdit(q(isletme.ad), this);
    ad_->setObjectName(QStringLiteral("isletme-adi"));
    ad_->setAccessibleName(QStringLiteral("İşletmenin adı"));
    adDuzeni->addWidget(ad_);
    icerik()->addLayout(adDuzeni);

    auto* turDuzeni = new QVBoxLayout;
    turDuzeni->setSpacing(6);
    turDuzeni->addWidget(alanBasligi(QStringLiteral("Ne iş yapıyor?"), this));
    tur_ = new QComboBox(this);
    tur_->setObjectName(QStringLiteral("isletme-turu"));
    tur_->setAccessibleName(QStringLiteral("Ne iş yapıyor?"));
    for (IsletmeTuru t : isletmeTurleri) tur_->addItem(q(etiket(t)), static_cast<int>(t));
    // findData matches the enum value stored as item data; if the current sector is not in
    // isletmeTurleri the index is -1 and no item is selected.
    tur_->setCurrentIndex(tur_->findData(static_cast<int>(isletme.tur)));
    turDuzeni->addWidget(tur_);
    icerik()->addLayout(turDuzeni);

    // The note starts empty and is hidden or filled by the guncelle call below before the window
    // is shown.
    not_ = new UyariKutusu(QString(), Simge::bilgi, UyariKutusu::Tur::bilgi, this);
    icerik()->addWidget(not_);

    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::birincil);

    connect(ad_, &QLineEdit::textChanged, this, &IsletmeBilgileriPenceresi::guncelle);
    connect(tur_, &QComboBox::currentIndexChanged, this, &IsletmeBilgileriPenceresi::guncelle);
    // Runs once now so that the button state and note match the initial values, not only later
    // edits.
    guncelle();
    ad_->setFocus();
    // With the whole name selected, typing replaces it at once.
    ad_->selectAll();
}

IsletmeBilgileri IsletmeBilgileriPenceresi::sonuc() const {
    // The sector comes from the item data set in the constructor, not from the visible label text.
    return {ad_->text().trimmed(), static_cast<IsletmeTuru>(tur_->currentData().toInt())};
}

void IsletmeBilgileriPenceresi::guncelle() {
    // A name of only spaces counts as empty, matching the trim in sonuc.
    kaydet_->setEnabled(!ad_->text().trimmed().isEmpty());
    // Uses the sector now picked in the list, so the note follows the combo box rather than the
    // saved value.
    const std::optional<QString> yazi = turDegisimNotu(isletme_, sonuc().tur);
    not_->setVisible(yazi.has_value());
    if (yazi) not_->setMetin(*yazi);
    // The window keeps its width; its height follows the note (wrapped, so by height for width).
    if (isVisible())
        QMetaObject::invokeMethod(
            this,
            [this] {
                QLayout* d = layout();
                d->activate();
                // A word-wrapped note makes the height depend on the width, so the height for the
                // current width is used; otherwise the plain size hint. Either way it is raised to
                // the layout's minimum height.
                const int h = d->hasHeightForWidth() ? d->totalHeightForWidth(width()) : d->totalSizeHint().height();
                resize(width(), std::max(h, d->totalMinimumSize().height()));
            },
            Qt::QueuedConnection);
}

// The window lives on the stack for the modal run; nothing is written unless it is accepted.
void isletmeBilgileriPenceresi(QWidget* baglam, IsletmeDurumu& durum) {
    IsletmeBilgileriPenceresi p(durum.isletme(), baglam);
    if (p.exec() != QDialog::Accepted) return;
    const IsletmeBilgileri s = p.sonuc();
    if (s.ad.isEmpty()) return;
    const std::string ad = s.ad.toStdString();
    // Comparing after conversion to std::string avoids recording a change, and showing the notice,
    // when Kaydet was pressed without an edit.
    if (ad == durum.isletme().ad && s.tur == durum.isletme().tur) return;
    // Name and sector go through one degistir call, so they count as a single change.
    durum.degistir([ad, tur = s.tur](Isletme& i) {
        i.ad = ad;
        i.tur = tur;
    });
    degisiklikBildir(baglam, durum, QStringLiteral("İşletme bilgileri güncellendi."));
}
