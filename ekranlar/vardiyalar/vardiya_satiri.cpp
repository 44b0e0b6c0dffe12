/*
 * Builds the row shown for one shift: a colour box, the name, an info line, a wrapping set of tag
 * chips, and edit/delete buttons. `vardiyaEtiketleri` derives the tags from the shift's limits and
 * from the posts that ask people for it. Both public constructors delegate to one that lays out
 * the widgets; the form without a workplace shows no tags. The buttons only emit signals.
 */
#include "ekranlar/vardiyalar/vardiya_satiri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/tema.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Tags come in a fixed order: night work, daily limit, night limit, then the posts line. Tags
// whose third field is true are the warnings.
std::vector<VardiyaEtiketi> vardiyaEtiketleri(const Isletme& isletme, const Vardiya& vardiya) {
    std::vector<VardiyaEtiketi> l;
    const VardiyaSinirlari sinir = vardiyaSinirlari(vardiya);
    if (sinir.gece) l.push_back({QStringLiteral("Gece çalışması"), Simge::ay, false});
    if (sinir.gunlukAsiyor) l.push_back({QStringLiteral("Günlük 11 saati aşıyor"), std::nullopt, true});
    if (sinir.geceAsiyor)
        l.push_back({istisna(isletme.tur) ? QStringLiteral("Gece 7,5 saati aşıyor: yazılı onay gerekir")
                                          : QStringLiteral("Gece 7,5 saati aşıyor"),
                     std::nullopt, true});
    QStringList noktalar;
    for (const Nokta& n : isletme.noktalar) {
        // Posts that do not use this shift are skipped and do not appear in the posts line.
        if (!n.vardiyaVar(vardiya.id)) continue;
        const int hafta = n.kisi(vardiya.id);
        const int haftaSonu = n.haftaSonuKisi(vardiya.id);
        QString s = QStringLiteral("%1: %2 kişi").arg(q(n.ad)).arg(hafta);
        // The weekend count is added only when it differs from the weekday count. For example, 2
        // and 1 give "Kapı: 2 kişi, hafta sonu 1".
        if (haftaSonu != hafta) s += QStringLiteral(", hafta sonu %1").arg(haftaSonu);
        noktalar << s;
    }
    // When no post asks for this shift, a warning tag takes the place of the posts line.
    if (noktalar.isEmpty())
        l.push_back({QStringLiteral("Hiçbir noktada kişi istenmedi"), std::nullopt, true});
    else
        l.push_back({noktalar.join(QStringLiteral(" · ")), Simge::konum, false});
    return l;
}

VardiyaSatiri::VardiyaSatiri(const Isletme& isletme, const Vardiya& vardiya, bool silinebilir, QWidget* ebeveyn)
    : VardiyaSatiri(vardiya, vardiyaEtiketleri(isletme, vardiya), silinebilir, ebeveyn) {}

// This form passes an empty list, so no tag area is created.
VardiyaSatiri::VardiyaSatiri(const Vardiya& vardiya, bool silinebilir, QWidget* ebeveyn)
    : VardiyaSatiri(vardiya, {}, silinebilir, ebeveyn) {}

VardiyaSatiri::VardiyaSatiri(const Vardiya& vardiya, const std::vector<VardiyaEtiketi>& etiketler, bool silinebilir,
                             QWidget* ebeveyn)
    : QWidget(ebeveyn), id_(vardiya.id) {
    setObjectName(QStringLiteral("vardiya-") + q(vardiya.id));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(18, 14, 12, 14);
    duzen->setSpacing(14);
    duzen->addWidget(vardiyaKutusu(vardiya, 40, this), 0, Qt::AlignTop);

    auto* govde = new QVBoxLayout;
    govde->setSpacing(4);
    ad_ = new QLabel(q(vardiya.ad), this);
    ad_->setFont(arayuzYazisi(15, QFont::Bold));
    govde->addWidget(ad_);
    bilgi_ = new QLabel(vardiyaBilgisi(vardiya), this);
    bilgi_->setProperty("rol", QStringLiteral("ikincil"));
    govde->addWidget(bilgi_);
    // The tag area is created only when there are tags, so tagless rows get no extra top margin.
    if (!etiketler.empty()) {
        auto* alan = new QWidget(this);
        auto* akis = new AkisDuzeni(alan, 6, 6);
        akis->setContentsMargins(0, 6, 0, 0);
        for (const VardiyaEtiketi& e : etiketler) akis->addWidget(new Etiket(e.metin, e.simge, e.uyari, alan));
        govde->addWidget(alan);
    }
    duzen->addLayout(govde, 1);

    duzenle_ = simgeDugmesi(Simge::kalem, QStringLiteral("Düzenle"), this, SimgeRengi::ikinciYazi, 20);
    duzen->addWidget(duzenle_, 0, Qt::AlignTop);
    connect(duzenle_, &QToolButton::clicked, this, &VardiyaSatiri::duzenleIstendi);
    // Without `silinebilir`, this constructor never creates the delete button.
    if (silinebilir) {
        sil_ = simgeDugmesi(Simge::cop, QStringLiteral("Sil"), this, SimgeRengi::ikinciYazi, 20);
        duzen->addWidget(sil_, 0, Qt::AlignTop);
        connect(sil_, &QToolButton::clicked, this, &VardiyaSatiri::silIstendi);
    }
}

QStringList VardiyaSatiri::etiketler() const {
    QStringList l;
    // The texts are read back from the `Etiket` children, in the order `findChildren` returns
    // them.
    for (Etiket* e : findChildren<Etiket*>()) l << e->metin();
    return l;
}
