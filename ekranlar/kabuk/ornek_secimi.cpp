/*
 * Shows a window listing the sample workplaces from ornekSecenekleri as clickable cards and gives
 * back the builder of the one clicked. Each card is an OrnekKutucugu, a non-checkable choice card.
 * Its layout margins leave room on the left for a painted icon and on the right for a painted
 * arrow, so the labels never overlap them. A click stores that sample's builder function in
 * secilen_ and accepts the dialog at once. ornekSec turns any other outcome into an empty result.
 */
#include "ekranlar/kabuk/ornek_secimi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "bilesenler/secim_karti.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"

namespace {

// One tappable sample on the shared choice card: icon, title over description, forward
// arrow.
class OrnekKutucugu : public SecimKarti {
public:
    OrnekKutucugu(Simge simge, const QString& baslik, const QString& aciklama, QWidget* ebeveyn)
        : SecimKarti(ebeveyn), simge_(simge) {
        // A sample is opened, not chosen: nothing stays selected.
        setCheckable(false);
        setAccessibleName(baslik);
        auto* duzen = new QHBoxLayout(this);
        // Left margin is the padding plus the 40-pixel icon square and a 14-pixel gap. Right
        // margin is the padding plus the 20-pixel arrow and an 8-pixel gap. These match the
        // rectangles paintEvent draws.
        duzen->setContentsMargins(icBosluk + 40 + 14, 12, icBosluk + 20 + 8, 12);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        auto* baslikYazisi = new QLabel(baslik, this);
        baslikYazisi->setFont(arayuzYazisi(15, QFont::Bold));
        auto* aciklamaYazisi = new QLabel(aciklama, this);
        aciklamaYazisi->setFont(arayuzYazisi(13));
        aciklamaYazisi->setProperty("rol", QStringLiteral("ikincil"));
        aciklamaYazisi->setWordWrap(true);
        yazilar->addWidget(baslikYazisi);
        yazilar->addWidget(aciklamaYazisi);
        duzen->addLayout(yazilar);
        setMinimumHeight(64);
    }

protected:
    void paintEvent(QPaintEvent* olay) override {
        // The card's own background and frame are painted first, so the icon and arrow land on
        // top.
        SecimKarti::paintEvent(olay);
        const Renkler& r = renkler();
        QPainter boya(this);
        boya.setRenderHint(QPainter::Antialiasing);
        // The icon on a soft primary square.
        const QRectF kare(icBosluk, (height() - 40) / 2.0, 40, 40);
        QColor zemin = r.birincil;
        // A stronger tint in the dark theme keeps the square visible against a dark card.
        zemin.setAlphaF(r.koyu ? 0.20f : 0.10f);
        boya.setPen(Qt::NoPen);
        boya.setBrush(zemin);
        boya.drawRoundedRect(kare, 10, 10);
        // Inset 9 pixels on each side, the glyph gets a 22-pixel box inside the 40-pixel square.
        simgeCiz(boya, simge_, kare.adjusted(9, 9, -9, -9), r.birincil);
        // The arrow switches to the primary colour while the pointer is over the card.
        simgeCiz(boya, Simge::ileri, QRectF(width() - icBosluk - 20, (height() - 20) / 2.0, 20, 20),
                 ustunde() ? r.birincil : r.solukYazi);
    }

private:
    Simge simge_;
};

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

OrnekSecimi::OrnekSecimi(QWidget* ebeveyn) : Pencere(ebeveyn, QStringLiteral("Örnek işletmeyle deneyin"), 560) {
    setObjectName(QStringLiteral("ornekSecimi"));
    auto* yazi = new QLabel(QStringLiteral("Örnek işletme hazır bilgilerle açılır: ayı dağıtın, kutuları sürükleyin, "
                                           "çıktılara bakın. Örnek kaydedilmez; program kapanınca silinir."),
                            this);
    yazi->setWordWrap(true);
    yazi->setProperty("rol", QStringLiteral("ikincil"));
    icerik()->addWidget(yazi);
    icerik()->addSpacing(4);

    auto* liste = new QVBoxLayout;
    liste->setSpacing(8);
    // Icons are picked by index modulo 3, so a fourth sample would reuse the first icon.
    const Simge simgeler[] = {Simge::kalkan, Simge::fabrika, Simge::hastane};
    const auto& secenekler = ornekSecenekleri();
    for (std::size_t i = 0; i < secenekler.size(); ++i) {
        const OrnekSecenegi& s = secenekler[i];
        auto* kutu = new OrnekKutucugu(simgeler[i % 3], q(s.ad), q(s.aciklama), this);
        // Object names carry the list index, for example ornek-0 for the first sample.
        kutu->setObjectName(QStringLiteral("ornek-%1").arg(i));
        // The builder is copied into the handler, so the click does not depend on the loop's
        // reference.
        const OrnekKurucusu kurucu = s.olustur;
        connect(kutu, &QAbstractButton::clicked, this, [this, kurucu] {
            secilen_ = kurucu;
            // Accepting straight away ends exec with Accepted, with secilen_ already set.
            accept();
        });
        liste->addWidget(kutu);
    }
    icerik()->addLayout(liste);
    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
}

std::optional<OrnekKurucusu> ornekSec(QWidget* baglam) {
    OrnekSecimi p(baglam);
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    return p.secilen();
}
