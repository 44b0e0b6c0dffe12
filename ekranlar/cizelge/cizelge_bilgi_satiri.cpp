/*
 * Builds the information row: a call box holding a text button back one month and a copy button,
 * above a flowing legend of sample boxes. guncelle sets the box's text, visibility and buttons on
 * every call. It then builds a signature string from the shifts and, when posts are shown, from
 * the posts. The legend is rebuilt only when that signature or the Durum differs from the last
 * build, or when no entries exist yet. lejantiKur deletes the old entries and adds new ones in a
 * fixed order.
 */
#include "ekranlar/cizelge/cizelge_bilgi_satiri.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "bilesenler/vardiya_kutusu.h"
#include "ekranlar/cizelge/cizelge_simgeleri.h"
#include "motor/vardiya.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Width and height of each legend sample; the holiday swatch uses the same size so all samples
// line up.
constexpr int ornekG = 26;
constexpr int ornekY = 22;

// The elle flag goes into the view's last field and gives the manually changed sample its look.
// The other fields are fixed to false and no value.
VardiyaKutusu* kutu(VardiyaTuru tur, const QString& yazi, bool elle = false) {
    return new VardiyaKutusu(KutuGorunumu{tur, yazi, false, std::nullopt, elle}, ornekG, ornekY);
}

// The holiday swatch: a rounded square in the holiday background.
class TatilOrnegi : public QWidget {
public:
    TatilOrnegi() { setFixedSize(ornekG, ornekY); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Renkler& r = renkler();
        QColor c = r.tatil;
        // The holiday colour is drawn more opaque on a dark theme (0.18) than on a light one
        // (0.10).
        c.setAlphaF(r.koyu ? 0.18f : 0.10f);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};

}  // namespace

Lejant::Lejant(QWidget* ornek, const QString& yazi, QWidget* ebeveyn) : QWidget(ebeveyn) {
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(7);
    // Reparented so the entry owns the sample, and Qt deletes the sample together with the entry.
    ornek->setParent(this);
    duzen->addWidget(ornek, 0, Qt::AlignVCenter);
    yazi_ = new QLabel(yazi, this);
    yazi_->setProperty("rol", QStringLiteral("ikincil"));
    yazi_->setFont(arayuzYazisi(13));
    duzen->addWidget(yazi_, 0, Qt::AlignVCenter);
}

CizelgeBilgiSatiri::CizelgeBilgiSatiri(QWidget* ebeveyn) : QWidget(ebeveyn) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(12);

    cagri_ = new UyariKutusu(QString(), Simge::bilgi, UyariKutusu::Tur::bilgi, this);
    cagri_->setObjectName(QStringLiteral("cagri-kutusu"));
    // The button is a child of the call box and goes into the box body's row. The stretch after it
    // keeps it on the left.
    buAyaGit_ = new QPushButton(simgeIkonu(Simge::solOk, SimgeRengi::birincil), QString(), cagri_);
    buAyaGit_->setObjectName(QStringLiteral("bu-aya-git"));
    buAyaGit_->setProperty("tur", QStringLiteral("metin"));
    buAyaGit_->setCursor(Qt::PointingHandCursor);
    connect(buAyaGit_, &QPushButton::clicked, this, &CizelgeBilgiSatiri::buAyaGitIstendi);
    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(0, 0, 0, 0);
    satir->addWidget(buAyaGit_);
    satir->addStretch(1);
    cagri_->govde()->addLayout(satir);
    kopyala_ = new QPushButton(cizelgeSimgesi(CizelgeSimgesi::kopya, SimgeRengi::birincil),
                               QStringLiteral("Geçen aydan kopyala"), cagri_);
    kopyala_->setObjectName(QStringLiteral("gecen-aydan-kopyala"));
    kopyala_->setCursor(Qt::PointingHandCursor);
    kopyala_->setToolTip(QStringLiteral(
        "Herkes geçen ayki haftalık düzenini sürdürür: pazartesi ne çalıştıysa yine o.\nİzin, dinlenme gibi "
        "nedenlerle uymayan yerleri program kurallara göre düzeltir.\nDönüşümlü düzenlerde (3×8 gibi) \"Ayı "
        "dağıt\" dönüşümü kaldığı yerden sürdürür."));
    connect(kopyala_, &QPushButton::clicked, this, &CizelgeBilgiSatiri::kopyalaIstendi);
    // The copy button is placed beside the body only when the box's own layout is a QHBoxLayout.
    if (auto* kutuDuzeni = qobject_cast<QHBoxLayout*>(cagri_->layout())) kutuDuzeni->addWidget(kopyala_, 0, Qt::AlignVCenter);
    duzen->addWidget(cagri_);

    lejantAlani_ = new QWidget(this);
    lejantDuzeni_ = new AkisDuzeni(lejantAlani_, 18, 8);
    lejantDuzeni_->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(lejantAlani_);
    // The box stays hidden until guncelle receives a non-empty call text.
    cagri_->hide();
}

void CizelgeBilgiSatiri::guncelle(const Isletme& isletme, const Durum& d) {
    cagri_->setVisible(!d.cagri.isEmpty());
    cagri_->setMetin(d.cagri);
    buAyaGit_->setVisible(!d.oncekiAy.isEmpty());
    // The disabled state is set whatever the visibility, so the button is already locked when it
    // appears during a distribution.
    buAyaGit_->setEnabled(!d.dagitiliyor);  // moves the month, as the month picker does
    // The text is set even while the button is hidden; with an empty oncekiAy it is never seen.
    buAyaGit_->setText(QStringLiteral("Bu ay da (%1) dağıtılmadı; kalan günleri için o aya geçin").arg(d.oncekiAy));
    kopyala_->setVisible(d.kopyalanabilir);
    kopyala_->setEnabled(!d.dagitiliyor);

    // What the legend shows from the model: the shifts' letters and hours, the posts' codes.
    QString imza;
    // The signature holds every shift field the legend prints. Renamed shifts or new hours
    // therefore force a rebuild even when Durum is unchanged.
    for (const Vardiya& v : isletme.vardiyalar)
        imza += q(v.id + "/" + v.ad + "/" + v.kisa + "/" + std::to_string(v.baslangic) + "/" + std::to_string(v.sure)) + "|";
    // Posts enter the signature only when they are shown, because only then does the legend list
    // them.
    if (d.noktaGoster)
        for (const auto& [id, kisa] : isletme.noktaKisalari())
            if (const Nokta* n = isletme.nokta(id)) imza += q(id + "/" + kisa + "/" + n->ad) + "|";
    // The empty-legend test makes the first call build, even when an empty signature and a default
    // Durum match the stored ones.
    if (imza == imza_ && d == durum_ && !lejantlar_.empty()) return;
    imza_ = imza;
    durum_ = d;
    lejantiKur(isletme);
}

void CizelgeBilgiSatiri::lejantiKur(const Isletme& isletme) {
    // Old entries are deleted explicitly, and their samples go with them as children.
    for (Lejant* l : lejantlar_) delete l;
    lejantlar_.clear();
    const auto ekle = [this](QWidget* ornek, const QString& yazi) {
        auto* l = new Lejant(ornek, yazi, lejantAlani_);
        lejantDuzeni_->addWidget(l);
        lejantlar_.push_back(l);
        return l;
    };

    for (const Vardiya& v : isletme.vardiyalar) {
        QString yazi = q(v.ad) + QLatin1Char(' ') + q(saatYaz(v.baslangic)) + QLatin1Char('-') + q(saatYaz(v.bitis()));
        QString not_;
        // A shift ending after gunDakikasi gets the "ends next day" note. Otherwise one starting
        // below 300 gets the "starts at midnight" note. The first test wins, so a shift never gets
        // both notes.
        if (v.bitis() > gunDakikasi)
            not_ = QStringLiteral("kutudaki gün başlar, ertesi gün biter");
        else if (v.baslangic < 300)
            not_ = QStringLiteral("kutudaki güne gece yarısında başlar");
        // The note is added to the label only in a wide window. The object name and tooltip below
        // are set whatever the width.
        if (!not_.isEmpty() && durum_.genisPencere) yazi += QStringLiteral(" · ") + not_;
        Lejant* l = ekle(kutu(vardiyaTuru(v), q(v.kisa)), yazi);
        if (!not_.isEmpty()) {
            l->setObjectName(QStringLiteral("gece-yarisi-") + q(v.id));
            if (const auto ipucu = geceYarisiNotu({v})) l->setToolTip(q(*ipucu));
        }
    }
    if (durum_.noktaGoster) {
        const auto kisalar = isletme.noktaKisalari();
        for (const Nokta& n : isletme.noktalar) {
            const auto k = kisalar.find(n.id);
            // A post with no short code, or an empty one, shows "?".
            ekle(kutu(VardiyaTuru::izin, k == kisalar.end() || k->second.empty() ? QStringLiteral("?") : q(k->second)),
                 q(n.ad));
        }
    }
    // These four entries are always added, in this order. The unavailable-day, holiday and drag
    // entries depend on Durum flags.
    ekle(kutu(VardiyaTuru::izin, QStringLiteral("İ")), QStringLiteral("İzin"));
    ekle(kutu(VardiyaTuru::izin, QString()), QStringLiteral("Tatil"));
    if (durum_.calisamazVar) ekle(kutu(VardiyaTuru::izin, QStringLiteral("–")), QStringLiteral("Çalışamayacağı gün"));
    ekle(kutu(VardiyaTuru::izin, QString(), true), QStringLiteral("Elle değiştirildi"));
    if (durum_.tatilVar) ekle(new TatilOrnegi, QStringLiteral("Resmî tatil"));
    // The drag hint needs both a distributed month and dragging turned on.
    if (durum_.dagitildi && durum_.suruklemeVar)
        ekle(new CizelgeSimgeGorunumu(CizelgeSimgesi::tasi, SimgeRengi::ikinciYazi, 18),
             QStringLiteral("Kutuyu sürükleyip başka bir kutuya bırakın: ikisi yer değiştirir (vazgeçmek için Esc)"));
}
