/*
 * Builds the preview as a column with a bold title, a flowing area of person tags, two optional
 * muted lines and a stack of notes, and fills it from the lines that `listeOnizlemesiMetni` makes
 * out of a `ListeCozumu`. `setCozum` can be called again at any time. It matches the widget counts
 * to the new text by deleting surplus tags and notes from the end, then reusing or appending the
 * rest, so the column is never torn down.
 */
#include "ekranlar/personel/liste_onizlemesi.h"

#include <QLabel>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "motor/liste_onizlemesi.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A wrapping label in the "ikincil" role at the given point size; the notes change the role to
// "soluk" after creating it.
QLabel* satir(int boyut, QWidget* ebeveyn) {
    auto* l = new QLabel(ebeveyn);
    l->setWordWrap(true);
    l->setFont(arayuzYazisi(boyut));
    l->setProperty("rol", QStringLiteral("ikincil"));
    return l;
}

}  // namespace

ListeOnizlemesi::ListeOnizlemesi(const ListeCozumu& cozum, const QString& bosMetin, QWidget* ebeveyn)
    : QWidget(ebeveyn), bosMetin_(bosMetin) {
    setObjectName(QStringLiteral("liste-onizlemesi"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(8);

    baslik_ = new QLabel(this);
    baslik_->setFont(arayuzYazisi(14, QFont::DemiBold));
    baslik_->setWordWrap(true);
    duzen->addWidget(baslik_);

    etiketAlani_ = new QWidget(this);
    etiketDuzeni_ = new AkisDuzeni(etiketAlani_, 6, 6);
    etiketDuzeni_->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(etiketAlani_);

    // Both muted lines exist from the start and are hidden by `setCozum` while their text is
    // absent.
    dahaFazla_ = satir(13, this);
    duzen->addWidget(dahaFazla_);
    kayitli_ = satir(13, this);
    duzen->addWidget(kayitli_);

    notDuzeni_ = new QVBoxLayout;
    notDuzeni_->setSpacing(4);
    duzen->addLayout(notDuzeni_);

    // Every widget is created before this call, because `setCozum` uses all of them.
    setCozum(cozum);
}

void ListeOnizlemesi::setCozum(const ListeCozumu& cozum) {
    // Kept so that `cozum()` returns exactly the result on screen.
    cozum_ = cozum;
    const ListeOnizlemesiMetni m = listeOnizlemesiMetni(cozum, bosMetin_.toStdString());
    baslik_->setText(q(m.baslik));

    // Tags are reused in place: a paste is re-read on every key press.
    while (etiketler_.size() > static_cast<qsizetype>(m.etiketler.size())) delete etiketler_.takeLast();
    for (std::size_t i = 0; i < m.etiketler.size(); ++i) {
        if (i < static_cast<std::size_t>(etiketler_.size())) {
            etiketler_[static_cast<qsizetype>(i)]->setMetin(q(m.etiketler[i]));
        } else {
            auto* e = new Etiket(q(m.etiketler[i]), Simge::kisi, false, etiketAlani_);
            etiketDuzeni_->addWidget(e);
            etiketler_ << e;
        }
    }
    // The empty tag area is hidden so that it does not add the column's 8 px spacing.
    etiketAlani_->setVisible(!m.etiketler.empty());

    dahaFazla_->setText(m.dahaFazla ? q(*m.dahaFazla) : QString());
    dahaFazla_->setVisible(m.dahaFazla.has_value());
    kayitli_->setText(m.kayitli ? q(*m.kayitli) : QString());
    kayitli_->setVisible(m.kayitli.has_value());

    while (notlar_.size() > static_cast<qsizetype>(m.notlar.size())) delete notlar_.takeLast();
    for (std::size_t i = 0; i < m.notlar.size(); ++i) {
        if (i >= static_cast<std::size_t>(notlar_.size())) {
            QLabel* l = satir(12, this);
            l->setProperty("rol", QStringLiteral("soluk"));
            notDuzeni_->addWidget(l);
            notlar_ << l;
        }
        notlar_[static_cast<qsizetype>(i)]->setText(q(m.notlar[i]));
    }
    // The number and text of the lines change the preferred height. The list window calls
    // `yuksekligiUydur` after this to fit itself.
    updateGeometry();
}

QStringList ListeOnizlemesi::etiketler() const {
    QStringList l;
    for (const Etiket* e : etiketler_) l << e->metin();
    return l;
}

QStringList ListeOnizlemesi::notlar() const {
    QStringList l;
    for (const QLabel* e : notlar_) l << e->text();
    return l;
}
