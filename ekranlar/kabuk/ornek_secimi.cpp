#include "ekranlar/kabuk/ornek_secimi.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/kabuk/odak.h"

namespace {

// One tappable sample: icon, title over description, forward arrow.
class OrnekKutucugu : public QAbstractButton {
public:
    OrnekKutucugu(Simge simge, const QString& baslik, const QString& aciklama, QWidget* ebeveyn)
        : QAbstractButton(ebeveyn), simge_(simge) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(baslik);
        setAttribute(Qt::WA_Hover);
        auto* duzen = new QHBoxLayout(this);
        duzen->setContentsMargins(14 + 40 + 14, 12, 14 + 20 + 8, 12);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        baslik_ = new QLabel(baslik, this);
        baslik_->setFont(arayuzYazisi(15, QFont::Bold));
        aciklama_ = new QLabel(aciklama, this);
        aciklama_->setFont(arayuzYazisi(13));
        aciklama_->setProperty("rol", QStringLiteral("ikincil"));
        aciklama_->setWordWrap(true);
        for (QLabel* l : {baslik_, aciklama_}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
        yazilar->addWidget(baslik_);
        yazilar->addWidget(aciklama_);
        duzen->addLayout(yazilar);
        setMinimumHeight(64);
    }

    QSize sizeHint() const override { return layout()->sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return layout()->totalHeightForWidth(w); }

protected:
    void paintEvent(QPaintEvent*) override {
        const Renkler& r = renkler();
        QPainter boya(this);
        boya.setRenderHint(QPainter::Antialiasing);
        const bool ustunde = underMouse() || isDown();
        const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        boya.setPen(QPen(ustunde || klavyeOdagi(this) ? r.birincil : r.cizgi, 1));
        boya.setBrush(ustunde ? r.sonukYuzey : r.yuzey);
        boya.drawRoundedRect(alan, 12, 12);
        // The icon on a soft primary square.
        const QRectF kare(14, (height() - 40) / 2.0, 40, 40);
        QColor zemin = r.birincil;
        zemin.setAlphaF(r.koyu ? 0.20f : 0.10f);
        boya.setPen(Qt::NoPen);
        boya.setBrush(zemin);
        boya.drawRoundedRect(kare, 10, 10);
        simgeCiz(boya, simge_, kare.adjusted(9, 9, -9, -9), r.birincil);
        simgeCiz(boya, Simge::ileri, QRectF(width() - 14 - 20, (height() - 20) / 2.0, 20, 20),
                 ustunde ? r.birincil : r.solukYazi);
    }

private:
    Simge simge_;
    QLabel* baslik_;
    QLabel* aciklama_;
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
    const Simge simgeler[] = {Simge::kalkan, Simge::fabrika, Simge::hastane};
    const auto& secenekler = ornekSecenekleri();
    for (std::size_t i = 0; i < secenekler.size(); ++i) {
        const OrnekSecenegi& s = secenekler[i];
        auto* kutu = new OrnekKutucugu(simgeler[i % 3], q(s.ad), q(s.aciklama), this);
        kutu->setObjectName(QStringLiteral("ornek-%1").arg(i));
        const OrnekKurucusu kurucu = s.olustur;
        connect(kutu, &QAbstractButton::clicked, this, [this, kurucu] {
            secilen_ = kurucu;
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
