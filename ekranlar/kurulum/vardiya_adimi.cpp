/*
 * Builds the shift step: a selectable card for each ready-made layout, a warning box, and a framed
 * list of the draft's shifts with an add button. Choosing a card calls duzenSec on the draft and
 * redraws through goster(). goster() marks the selected card, shows or hides that layout's warning
 * for the current kind and rebuilds the rows. Adding and editing go through the shift editor
 * window, deleting goes straight to the draft, and after each one satirlariKur() replaces the
 * whole list frame with a new one. Every change emits degisti().
 */
#include "ekranlar/kurulum/vardiya_adimi.h"

#include <QApplication>
#include <algorithm>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/secim_karti.h"
#include "bilesenler/tema.h"
#include "ekranlar/kurulum/kurulum_parcalari.h"
#include "ekranlar/vardiyalar/vardiya_satiri.h"

namespace {

// Converts the UTF-8 view by its length, so the text needs no terminating zero.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A wrapping label in the interface font; `rol` sets a style property and is left unset when null.
QLabel* yazi(const QString& metin, int boyut, QFont::Weight kalinlik, const char* rol, QWidget* ebeveyn) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setFont(arayuzYazisi(boyut, kalinlik));
    l->setWordWrap(true);
    if (rol) l->setProperty("rol", QString::fromLatin1(rol));
    return l;
}

}  // namespace

VardiyaAdimi::VardiyaAdimi(KurulumTaslagi& taslak, QWidget* ebeveyn) : QWidget(ebeveyn), taslak_(taslak) {
    setObjectName(QStringLiteral("vardiyaAdimi"));
    QVBoxLayout* duzen =
        adimDuzeni(this, QStringLiteral("Vardiya düzeniniz"),
                   QStringLiteral("Size en yakın düzeni seçin; saatleri aşağıda değiştirebilirsiniz."));

    auto* kartAlani = new QWidget(this);
    auto* akis = new AkisDuzeni(kartAlani, 12, 12);
    akis->setContentsMargins(0, 0, 0, 0);
    for (const HazirDuzen& d : hazirDuzenler()) {
        auto* kart = new SecimKarti(kartAlani, 260);
        // The object name carries the layout id; duzenKarti() finds a card by comparing against
        // it.
        kart->setObjectName(QStringLiteral("duzen-%1").arg(q(d.id)));
        kart->setAccessibleName(q(d.ad));
        kart->setAccessibleDescription(q(d.aciklama));
        auto* g = new QVBoxLayout(kart);
        g->setContentsMargins(SecimKarti::icBosluk, SecimKarti::icBosluk, SecimKarti::icBosluk,
                              SecimKarti::icBosluk);
        g->setSpacing(4);
        g->addWidget(yazi(q(d.ad), 15, QFont::Bold, nullptr, kart));
        g->addWidget(yazi(q(d.aciklama), 13, QFont::Normal, "ikincil", kart));
        g->addSpacing(2);
        g->addWidget(yazi(q(d.desenYazisi), 12, QFont::Normal, "soluk", kart));
        g->addStretch(1);
        // The id is copied so the click handler does not depend on the loop's reference `d`.
        const std::string id = d.id;
        connect(kart, &SecimKarti::clicked, this, [this, id] {
            taslak_.duzenSec(id);
            goster();
            emit degisti();
        });
        akis->addWidget(kart);
        kartlar_ << kart;
    }
    duzen->addWidget(kartAlani);
    duzen->addSpacing(16);

    // Starts empty; goster() sets its text and decides whether it shows.
    uyari_ = new UyariKutusu({}, Simge::uyari, UyariKutusu::Tur::uyari, this);
    uyari_->setObjectName(QStringLiteral("duzen-uyarisi"));
    duzen->addWidget(uyari_);
    duzen->addSpacing(24);

    auto* baslikSatiri = new QHBoxLayout;
    auto* baslik = new QLabel(QStringLiteral("Vardiyalar"), this);
    baslik->setFont(baslikYazisi(18));
    baslikSatiri->addWidget(baslik, 1);
    ekle_ = ::ekleDugmesi(QStringLiteral("Vardiya ekle"), this);
    ekle_->setObjectName(QStringLiteral("vardiya-ekle"));
    connect(ekle_, &QPushButton::clicked, this, &VardiyaAdimi::vardiyaEkle);
    baslikSatiri->addWidget(ekle_);
    duzen->addLayout(baslikSatiri);
    duzen->addSpacing(12);

    listeYeri_ = new QVBoxLayout;
    listeYeri_->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(listeYeri_);
    duzen->addStretch(1);
    goster();
}

SecimKarti* VardiyaAdimi::duzenKarti(const std::string& id) const {
    for (SecimKarti* k : kartlar_)
        if (k->objectName() == QStringLiteral("duzen-%1").arg(q(id))) return k;
    return nullptr;
}

QList<VardiyaSatiri*> VardiyaAdimi::satirlar() const {
    if (!liste_) return {};
    // liste_ is a QPointer, so once the frame is destroyed it reads null and no rows are returned.
    return liste_->findChildren<VardiyaSatiri*>();
}

void VardiyaAdimi::goster() {
    const HazirDuzen& secili = taslak_.duzen();
    for (SecimKarti* k : kartlar_) k->setSecili(k == duzenKarti(secili.id));
    // The warning depends on both the layout and the kind chosen on the first step, so goster() is
    // called again when the kind may have changed.
    const std::optional<std::string> uyari = secili.uyariFor(taslak_.turVeyaDiger());
    uyari_->setVisible(uyari.has_value());
    if (uyari) uyari_->setMetin(q(*uyari));
    satirlariKur();
}

void VardiyaAdimi::satirlariKur() {
    // A fresh frame is built each time instead of updating rows in place, and it is swapped in for
    // the old one below.
    auto* kart = new QFrame(this);
    kart->setProperty("kart", true);
    kart->setObjectName(QStringLiteral("vardiya-listesi"));
    auto* kd = new QVBoxLayout(kart);
    kd->setContentsMargins(1, 1, 1, 1);
    kd->setSpacing(0);
    const auto& vardiyalar = taslak_.vardiyalar();
    // With one shift no row offers delete, matching vardiyaSil's own refusal and step 1's need for
    // a shift.
    const bool silinebilir = vardiyalar.size() > 1;
    for (const Vardiya& v : vardiyalar) {
        // A one-pixel divider goes between rows, never before the first.
        if (kd->count() > 0) {
            auto* cizgi = new QFrame(kart);
            cizgi->setProperty("cizgi", true);
            cizgi->setFixedHeight(1);
            kd->addWidget(cizgi);
        }
        auto* s = new VardiyaSatiri(v, silinebilir, kart);
        const std::string id = v.id;
        connect(s, &VardiyaSatiri::duzenleIstendi, this, [this, id] { vardiyaDuzenle(id); });
        connect(s, &VardiyaSatiri::silIstendi, this, [this, id] { vardiyaSil(id); });
        kd->addWidget(s);
    }
    // The old list may hold the button whose click led here.
    bool odakListede = false;
    int odakSirasi = 0;
    if (liste_) {
        QWidget* odak = QApplication::focusWidget();
        odakListede = liste_->isAncestorOf(odak);
        const QList<VardiyaSatiri*> eskiler = satirlar();
        for (int i = 0; i < eskiler.size(); ++i)
            if (eskiler[i]->isAncestorOf(odak)) odakSirasi = i;
        listeYeri_->removeWidget(liste_);
        liste_->hide();
        // deleteLater because the edit or delete click that led here may still be running in the
        // old rows.
        liste_->deleteLater();
    }
    listeYeri_->addWidget(kart);
    kart->show();
    liste_ = kart;
    // A keyboard user who edited or deleted a row goes on from the row in its place.
    if (odakListede) {
        const QList<VardiyaSatiri*> yeniler = satirlar();
        if (yeniler.isEmpty())
            ekle_->setFocus(Qt::OtherFocusReason);
        else
            yeniler[std::min<int>(odakSirasi, static_cast<int>(yeniler.size()) - 1)]->duzenleDugmesi()->setFocus(
                Qt::OtherFocusReason);
    }
}

void VardiyaAdimi::vardiyaEkle() {
    // If this step is destroyed while the editor is open, the QPointer reads null and nothing more
    // is touched.
    QPointer<VardiyaAdimi> ben = this;
    const std::optional<Vardiya> yeni = vardiyaPenceresi(window(), taslak_.vardiyalar(), taslak_.turVeyaDiger());
    if (!ben || !yeni) return;
    taslak_.vardiyaEkle(*yeni);
    satirlariKur();
    emit degisti();
}

void VardiyaAdimi::vardiyaDuzenle(const std::string& id) {
    const Vardiya* v = nullptr;
    for (const Vardiya& x : taslak_.vardiyalar())
        if (x.id == id) v = &x;
    if (!v) return;
    // The shift is copied before the editor opens, so what the editor receives does not depend on
    // the draft's vector staying unchanged.
    const Vardiya once = *v;
    QPointer<VardiyaAdimi> ben = this;
    const std::optional<Vardiya> yeni =
        vardiyaPenceresi(window(), taslak_.vardiyalar(), taslak_.turVeyaDiger(), &once);
    if (!ben || !yeni) return;
    taslak_.vardiyaDegistir(*yeni);
    satirlariKur();
    emit degisti();
}

void VardiyaAdimi::vardiyaSil(const std::string& id) {
    // The last shift stays, like the last post in the draft.
    if (taslak_.vardiyalar().size() <= 1) return;
    taslak_.vardiyaSil(id);
    satirlariKur();
    emit degisti();
}
