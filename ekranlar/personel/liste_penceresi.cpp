/*
 * A dialog with a text field over a live preview. Every edit reads the whole text again against
 * the people already there and the post names, then updates the preview and the "Ekle" button and
 * resizes the field and the window. `listePenceresi` runs it modally and hands back the last
 * result only when "Ekle" closed it with somebody to add.
 */
#include "ekranlar/personel/liste_penceresi.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "bilesenler/liste_kutusu.h"
#include "bilesenler/satir_yuksekligi.h"
#include "ekranlar/personel/liste_onizlemesi.h"
#include "motor/liste_onizlemesi.h"

namespace {

// Bounds for the text field's height, counted in lines of text.
constexpr int enAzSatir = 8;
constexpr int enCokSatir = 12;

}  // namespace

ListePenceresi::ListePenceresi(std::vector<ListeKisisi> mevcut, std::vector<std::string> noktaAdlari,
                               QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("Personel listesi yapıştır"), 560),
      mevcut_(std::move(mevcut)),
      noktaAdlari_(std::move(noktaAdlari)) {
    auto* aciklama = new QLabel(
        QStringLiteral("Her satıra bir kişi yazın ya da Excel'deki listeyi olduğu gibi kopyalayıp yapıştırın: sıra "
                       "numarası, sicil numarası, ayrı ad ve soyad, telefon ve nokta (bölüm) sütunları kendiliğinden "
                       "anlaşılır. Zaten kayıtlı olanlar yeniden eklenmez."),
        this);
    aciklama->setWordWrap(true);
    aciklama->setProperty("rol", QStringLiteral("ikincil"));
    setIcerik(aciklama);

    alan_ = new QPlainTextEdit(this);
    alan_->setObjectName(QStringLiteral("liste-metni"));
    alan_->setAccessibleName(QStringLiteral("Personel listesi"));
    alan_->setPlaceholderText(QStringLiteral("Ayşe Yılmaz\nMehmet Demir"));
    alan_->setTabChangesFocus(false);  // a tab is a column break in a pasted list
    alan_->setLineWrapMode(QPlainTextEdit::NoWrap);
    setIcerik(alan_);

    onizleme_ = new ListeOnizlemesi({}, QStringLiteral("Eklenecek kimse yok."), this);
    setIcerik(onizleme_);

    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    ekle_ = dugmeEkle(QStringLiteral("Ekle"), DugmeTuru::birincil);
    ekle_->setObjectName(QStringLiteral("liste-ekle"));
    // Enter belongs to the text field here (a new line), never to "Ekle".
    ekle_->setDefault(false);

    connect(alan_, &QPlainTextEdit::textChanged, this, &ListePenceresi::coz);
    // Run once by hand so the preview and the button match the empty field before the first edit.
    coz();
    yuksekligiAyarla();
    alan_->setFocus();
}

// No result is kept here; the preview's stored result is the only copy.
const ListeCozumu& ListePenceresi::cozum() const { return onizleme_->cozum(); }

void ListePenceresi::coz() {
    onizleme_->setCozum(personelListesiCoz(alan_->toPlainText().toStdString(), mevcut_, noktaAdlari_));
    const std::size_t n = cozum().kisiler.size();
    // Example: three new people enable the button as "3 kişiyi ekle"; none disables it as "Ekle".
    ekle_->setEnabled(n > 0);
    ekle_->setText(n > 0 ? QStringLiteral("%1 kişiyi ekle").arg(n) : QStringLiteral("Ekle"));
    yuksekligiAyarla();
    // The field is resized first, then the window is fitted to the new field and preview heights.
    yuksekligiUydur(this);
}

void ListePenceresi::yuksekligiAyarla() {
    // Between 8 and 12 lines: the field grows with the list, then scrolls.
    satiraGoreYukseklik(alan_, enAzSatir, enCokSatir);
}

std::optional<ListeCozumu> listePenceresi(QWidget* baglam, const Isletme& isletme) {
    ListeBaglami b = listeBaglami(isletme);
    ListePenceresi p(std::move(b.mevcut), std::move(b.noktaAdlari), baglam);
    // Three checks, and any failure gives nothing: the dialog was accepted, the button pressed was
    // "Ekle" rather than "Vazgeç", and the result holds at least one person.
    if (p.exec() != QDialog::Accepted || p.basilan() != p.ekleDugmesi() || p.cozum().kisiler.empty())
        return std::nullopt;
    return p.cozum();
}
