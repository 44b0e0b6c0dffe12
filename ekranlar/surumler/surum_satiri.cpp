/*
 * Works out one stored version's figures against the month now and builds the row that shows them
 * in the versions window. `surumSatiriHesapla` fills a `SurumSatiri` from the state's check of the
 * version and from the cell comparisons. The text helpers turn those figures into the summary
 * line. The row view keeps its own copy of the `SurumSatiri`, so it can rebuild the coloured check
 * result when the palette changes. Its buttons only emit signals; the window that owns the row
 * decides what they do, and `setMesgul` switches them on and off together.
 */
#include "ekranlar/surumler/surum_satiri.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/cizelge_simgeleri.h"
#include "ekranlar/surumler/zaman_yazisi.h"
#include "veri/isletme_durumu.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

SurumSatiri surumSatiriHesapla(IsletmeDurumu& durum, CizelgeSurumu surum, const std::vector<Atama>& simdiki) {
    SurumSatiri s;
    // The check returns the hard findings and the other findings as a pair, which std::tie unpacks
    // into the two counts.
    std::tie(s.sorun, s.uyari) = durum.surumUyarilariniHesapla(surum);
    const std::vector<Atama>& eski = surum.cizelge.atamalar;
    // `fark` counts differing cells, while `ayni` also compares hand marks. So fark 0 with ayni
    // false means only the hand marks differ, which `karsilastirmaOzeti` reports as its third
    // case.
    s.fark = kutuFarki(eski, simdiki);
    s.ayni = ayniHal(eski, simdiki);
    s.degisenGun = static_cast<int>(kutuDegisiklikleri(eski, simdiki).size());
    // Moved only after the comparisons above, because `eski` refers into this same `surum`; moving
    // it earlier would leave them reading a moved-from vector.
    s.surum = std::move(surum);
    return s;
}

QString gorevOzeti(const CizelgeSurumu& surum) {
    QString metin = QStringLiteral("%1 görev").arg(surum.gorevSayisi());
    // For example, 12 duties with 3 entered by hand give "12 görev (3 elle)"; with none by hand
    // the bracket is left off.
    if (const int elle = surum.elleSayisi(); elle > 0) metin += QStringLiteral(" (%1 elle)").arg(elle);
    return metin;
}

RenkliYazi denetimOzeti(int sorun, int uyari) {
    // Findings outrank warnings: sorun 2 and uyari 5 give "2 sorun" with role "hata". Only when
    // both are 0 is the role empty, which `ozetiBoya` leaves uncoloured.
    if (sorun > 0) return {QStringLiteral("%1 sorun").arg(sorun), QStringLiteral("hata")};
    if (uyari > 0) return {QStringLiteral("%1 uyarı").arg(uyari), QStringLiteral("uyari")};
    return {QStringLiteral("kurallara uygun"), QString()};
}

QString karsilastirmaOzeti(const SurumSatiri& satir) {
    // The checks run in order: identical first, then a cell count, and otherwise the cells match
    // but the row is not identical, so only the hand marks differ.
    if (satir.ayni) return QStringLiteral("şu anki hâlle aynı");
    if (satir.fark > 0) return QStringLiteral("şu ankinden %1 kutu farklı").arg(satir.fark);
    return QStringLiteral("görevler aynı, elle işaretleri farklı");
}

// This is the plain-text form, used as the label's accessible name; `ozetiBoya` builds the same
// three parts as rich text for display.
QString ozetSatiri(const SurumSatiri& satir) {
    return QStringList{gorevOzeti(satir.surum), denetimOzeti(satir.sorun, satir.uyari).metin,
                       karsilastirmaOzeti(satir)}
        .join(QStringLiteral(" · "));
}

SurumSatiriGorunumu::SurumSatiriGorunumu(const SurumSatiri& satir, QWidget* ebeveyn)
    : QFrame(ebeveyn), satir_(satir) {
    const CizelgeSurumu& s = satir.surum;
    // The window's `satirGorunumu` finds a row by this "surum-" + id object name through
    // findChild, so the prefix must stay the same in both places.
    setObjectName(QStringLiteral("surum-") + q(s.id));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(14, 10, 10, 10);
    duzen->setSpacing(12);

    // Versions the program kept by itself get the history icon; versions the user kept get the
    // bookmark icon.
    auto* simge = new CizelgeSimgeGorunumu(s.otomatik ? CizelgeSimgesi::gecmis : CizelgeSimgesi::yerImi,
                                           SimgeRengi::birincil, 20, this);
    simge->setToolTip(s.otomatik ? QStringLiteral("Program kendiliğinden sakladı") : QStringLiteral("Siz sakladınız"));
    simge->setAccessibleName(simge->toolTip());
    duzen->addWidget(simge, 0, Qt::AlignTop);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    auto* ad = new QLabel(q(s.ad), this);
    ad->setObjectName(QStringLiteral("surum-adi-yazisi"));
    ad->setFont(arayuzYazisi(14, QFont::DemiBold));
    ad->setWordWrap(true);
    yazilar->addWidget(ad);
    auto* zaman = new QLabel(zamanYazisi(s.zaman), this);
    zaman->setFont(arayuzYazisi(13));
    zaman->setProperty("rol", QStringLiteral("soluk"));
    yazilar->addWidget(zaman);

    // One wrapping line; only the check result is coloured.
    ozet_ = new QLabel(this);
    ozet_->setObjectName(QStringLiteral("surum-ozeti"));
    ozet_->setFont(arayuzYazisi(13));
    ozet_->setWordWrap(true);
    // Rich text lets `ozetiBoya` colour just the check result with a span, which is why it
    // HTML-escapes every part it inserts.
    ozet_->setTextFormat(Qt::RichText);
    ozet_->setProperty("rol", QStringLiteral("ikincil"));
    ozet_->setAccessibleName(ozetSatiri(satir));
    ozetiBoya();
    yazilar->addWidget(ozet_);
    // The link appears only when at least one person-day changed. Otherwise `degisenler_` stays
    // nullptr, which `setMesgul` checks before using it.
    if (satir.degisenGun > 0) {
        degisenler_ = new QPushButton(QStringLiteral("Kimin değiştiğini göster"), this);
        degisenler_->setObjectName(QStringLiteral("degisenler-") + q(s.id));
        degisenler_->setProperty("tur", QStringLiteral("metin"));
        degisenler_->setCursor(Qt::PointingHandCursor);
        degisenler_->setFont(arayuzYazisi(13, QFont::DemiBold));
        // A link under the line: no padding that would push it out of the text's column.
        degisenler_->setStyleSheet(QStringLiteral("QPushButton { padding: 1px 0; min-height: 0; }"));
        connect(degisenler_, &QPushButton::clicked, this, &SurumSatiriGorunumu::degisenlerIstendi);
        yazilar->addWidget(degisenler_, 0, Qt::AlignLeft);
    }
    duzen->addLayout(yazilar, 1);

    ad_ = simgeDugmesi(Simge::kalem, QStringLiteral("Adını değiştir"), this);
    sil_ = simgeDugmesi(Simge::cop, QStringLiteral("Sil"), this);
    don_ = new QPushButton(QStringLiteral("Bu sürüme dön"), this);
    don_->setAutoDefault(false);
    connect(ad_, &QToolButton::clicked, this, &SurumSatiriGorunumu::adDegistirIstendi);
    connect(sil_, &QToolButton::clicked, this, &SurumSatiriGorunumu::silIstendi);
    connect(don_, &QPushButton::clicked, this, &SurumSatiriGorunumu::donIstendi);
    for (QWidget* w : {static_cast<QWidget*>(ad_), static_cast<QWidget*>(sil_), static_cast<QWidget*>(don_)})
        duzen->addWidget(w, 0, Qt::AlignVCenter);
    // This sets the starting enabled state, so "Bu sürüme dön" is already off for a version
    // identical to the month now.
    setMesgul(false);
}

void SurumSatiriGorunumu::setMesgul(bool mesgul) {
    ad_->setEnabled(!mesgul);
    sil_->setEnabled(!mesgul);
    // Going back to a version identical to the month now would change nothing, so this button
    // stays off even when the window is idle.
    don_->setEnabled(!mesgul && !satir_.ayni);
    if (degisenler_) degisenler_->setEnabled(!mesgul);
}

void SurumSatiriGorunumu::ozetiBoya() {
    const RenkliYazi denetim = denetimOzeti(satir_.sorun, satir_.uyari);
    // The colour is read from the current theme's `renkler()` and written into the HTML as a fixed
    // name. That is why this has to run again after a palette change.
    QString renkli = denetim.metin.toHtmlEscaped();
    const Renkler& r = renkler();
    if (!denetim.rol.isEmpty())
        renkli = QStringLiteral("<span style=\"color:%1\">%2</span>")
                     .arg((denetim.rol == QStringLiteral("hata") ? r.hata : r.uyari).name(), renkli);
    const QString ayrac = QStringLiteral(" · ");
    ozet_->setText(gorevOzeti(satir_.surum).toHtmlEscaped() + ayrac + renkli + ayrac +
                   karsilastirmaOzeti(satir_).toHtmlEscaped());
}

void SurumSatiriGorunumu::changeEvent(QEvent* olay) {
    // A theme switch changes the palette; the coloured part is written into the text.
    if (olay->type() == QEvent::PaletteChange) ozetiBoya();
    QFrame::changeEvent(olay);
}
