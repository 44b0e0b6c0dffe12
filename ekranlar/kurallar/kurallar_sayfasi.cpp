/*
 * Shows the rule sections from kuralBolumleri as a scrolling page. The constructor lays out a
 * fixed header and an empty slot. yenile rebuilds every section widget into that slot each time
 * the page is shown, and also on each change signal of the workplace state while the page is
 * visible. Each rule becomes a row whose icon depends on its section. A rule's note becomes an
 * Etiket named "kural-notu" that carries the rule title; bolumBasliklari, notlar and not_ find the
 * widgets by object name and that property.
 */
#include "ekranlar/kurallar/kurallar_sayfasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/kurallar/kural_metinleri.h"

namespace {

// The column width passed to sayfaSutunu; the page content is laid out no wider than this.
constexpr int icerikGenisligi = 980;

// Word-wrapped, mouse-selectable label. The "rol" property is set only when a role is given.
QLabel* yazi(const QString& metin, QWidget* ebeveyn, const char* rol = nullptr) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (rol) l->setProperty("rol", QString::fromLatin1(rol));
    return l;
}

// One rule: its icon, title, text and the workplace's note.
QWidget* kuralSatiri(const Kural& k, bool hicBozulmaz, QWidget* ebeveyn) {
    auto* satir = new QWidget(ebeveyn);
    satir->setObjectName(QStringLiteral("kural"));
    satir->setAccessibleName(k.baslik);
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(18, 14, 18, 14);
    duzen->setSpacing(14);
    // Sections that are never broken get the verified icon in the positive colour, the others the
    // warning icon. Either icon stays at the top beside multi-line text.
    duzen->addWidget(hicBozulmaz ? new SimgeGorunumu(Simge::dogrulandi, SimgeRengi::olumlu, 22, satir)
                                 : new SimgeGorunumu(Simge::uyari, SimgeRengi::uyari, 22, satir),
                     0, Qt::AlignTop);
    auto* govde = new QVBoxLayout;
    govde->setSpacing(4);
    auto* baslik = yazi(k.baslik, satir);
    baslik->setFont(arayuzYazisi(15, QFont::DemiBold));
    govde->addWidget(baslik);
    govde->addWidget(yazi(k.metin, satir, "ikincil"));
    if (k.not_) {
        auto* e = new Etiket(*k.not_, Simge::bilgi, k.dikkat, satir);
        e->setObjectName(QStringLiteral("kural-notu"));
        // Stores the rule's title on the note so not_ can find the note by that title.
        e->setProperty("kural", k.baslik);
        govde->addSpacing(4);
        govde->addWidget(e, 0, Qt::AlignLeft);
    }
    duzen->addLayout(govde, 1);
    return satir;
}

QWidget* bolum(const KuralBolumu& b, QWidget* ebeveyn) {
    auto* w = new QWidget(ebeveyn);
    w->setObjectName(QStringLiteral("kural-bolumu"));
    auto* duzen = new QVBoxLayout(w);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(6);
    auto* baslik = yazi(b.baslik, w);
    baslik->setObjectName(QStringLiteral("bolum-basligi"));
    baslik->setFont(baslikYazisi(20));
    duzen->addWidget(baslik);
    duzen->addWidget(yazi(b.metin, w, "ikincil"));
    // A section with no rules, such as the posting section, ends after its text, with no empty
    // card.
    if (b.kurallar.empty()) return w;
    duzen->addSpacing(8);
    auto* kart = new QFrame(w);
    kart->setProperty("kart", true);
    auto* kd = new QVBoxLayout(kart);
    kd->setContentsMargins(1, 1, 1, 1);
    kd->setSpacing(0);
    for (const Kural& k : b.kurallar) {
        // Separators go only between rows: the layout is empty before the first row, so the first
        // row gets no line above it.
        if (kd->count() > 0) {
            auto* cizgi = new QFrame(kart);
            cizgi->setProperty("cizgi", true);
            cizgi->setFixedHeight(1);
            kd->addWidget(cizgi);
        }
        kd->addWidget(kuralSatiri(k, b.hicBozulmaz, kart));
    }
    duzen->addWidget(kart);
    return w;
}

}  // namespace

KurallarSayfasi::KurallarSayfasi(IsletmeDurumu& durum, Saat saat, QWidget* ebeveyn)
    : QScrollArea(ebeveyn), durum_(&durum), saat_(saat ? std::move(saat) : Saat([] { return cizelgeBugun()(); })) {
    setObjectName(QStringLiteral("kurallarSayfasi"));
    QVBoxLayout* duzen = sayfaSutunu(this, icerikGenisligi);
    QWidget* sutun = duzen->parentWidget();
    baslik_ = new SayfaBasligi(QStringLiteral("Kurallar"),
                               QStringLiteral("Belvan çizelgeyi bu kurallara göre dağıtır ve her değişiklikte "
                                              "yeniden denetler. Program uyarır; hukuki danışmanlığın yerine "
                                              "geçmez."),
                               {}, sutun);
    duzen->addWidget(baslik_);
    duzen->addSpacing(24);
    bolumDuzeni_ = new QVBoxLayout;
    bolumDuzeni_->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(bolumDuzeni_);
    duzen->addStretch(1);

    // Hidden pages skip the rebuild; showEvent catches up when the page appears.
    connect(&durum, &IsletmeDurumu::degisti, this, [this] {
        if (isVisible()) yenile();
    });
    yenile();
}

void KurallarSayfasi::showEvent(QShowEvent* olay) {
    // Staff, shifts and today may all have changed since the page was last seen.
    yenile();
    QScrollArea::showEvent(olay);
}

void KurallarSayfasi::yenile() {
    // durum_ is a QPointer, so a destroyed state, or one reporting kapatildi, leaves the current
    // sections as they are.
    if (!durum_ || durum_->kapatildi()) return;
    const std::string bugun = tarihYaz(tarihKismi(saat_()));
    // The new content is built in full before the old is touched. The old widget is taken out of
    // the layout first and then deleted, so the layout never holds a deleted item.
    auto* yeni = new QWidget(widget());
    auto* duzen = new QVBoxLayout(yeni);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(30);
    for (const KuralBolumu& b : kuralBolumleri(durum_->isletme(), bugun)) duzen->addWidget(bolum(b, yeni));
    if (bolumler_) {
        bolumDuzeni_->removeWidget(bolumler_);
        delete bolumler_;
    }
    bolumDuzeni_->addWidget(yeni);
    bolumler_ = yeni;
}

QStringList KurallarSayfasi::bolumBasliklari() const {
    QStringList l;
    if (!bolumler_) return l;
    // Only labels named "bolum-basligi" are collected, so rule titles are not included.
    for (QLabel* b : bolumler_->findChildren<QLabel*>(QStringLiteral("bolum-basligi"))) l << b->text();
    return l;
}

QList<Etiket*> KurallarSayfasi::notlar() const {
    if (!bolumler_) return {};
    return bolumler_->findChildren<Etiket*>(QStringLiteral("kural-notu"));
}

// Returns the first note whose stored title matches. Returns nullptr when the rule has no note or
// no sections have been built.
Etiket* KurallarSayfasi::not_(const QString& kuralBasligi) const {
    for (Etiket* e : notlar())
        if (e->property("kural").toString() == kuralBasligi) return e;
    return nullptr;
}
