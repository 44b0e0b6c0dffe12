/*
 * Small page widgets and factory functions, each building its layout and tagging children with
 * dynamic properties ("rol", "tur", "etiket", "kutu") that the style sheet can select on. Etiket
 * and UyariKutusu keep their look in one setter (setDikkat, setTur), which the constructor also
 * calls, so a later change restyles exactly as construction did. After changing those properties,
 * both the frame and its label are passed to stiliYenile. SayfaBasligi and BosDurum take
 * caller-made action widgets and only place them; sayfaSutunu gives the caller the layout to fill.
 */
#include "bilesenler/sayfa_parcalari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "bilesenler/ortak.h"
#include "bilesenler/tema.h"

// Returns a label already parented to ebeveyn; the "ikincil" role property is what gives it the
// secondary colour through the style sheet.
QLabel* alanBasligi(const QString& yazi, QWidget* ebeveyn) {
    auto* l = new QLabel(yazi, ebeveyn);
    l->setFont(arayuzYazisi(13, QFont::DemiBold));
    l->setProperty("rol", QStringLiteral("ikincil"));
    return l;
}

// Builds the scrolling page body. widgetResizable lets the content widget follow the viewport
// width, so the column can stretch up to enGenis.
QVBoxLayout* sayfaSutunu(QScrollArea* alan, int enGenis, bool ortada) {
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    // Created without a parent; setWidget at the end hands it to the scroll area, which then owns
    // it.
    auto* ic = new QWidget;
    ic->setProperty("zemin", QStringLiteral("saydam"));
    auto* dis = new QHBoxLayout(ic);
    dis->setContentsMargins(36, 30, 36, 36);
    auto* sutun = new QWidget(ic);
    sutun->setMaximumWidth(enGenis);
    // Centred: stretch factors 1, 1000, 1 give the column nearly all spare width until it reaches
    // enGenis, and the two equal stretches then split what is left. Otherwise the column takes the
    // width and the trailing stretch takes the rest on the right.
    if (ortada) dis->addStretch(1);
    dis->addWidget(sutun, ortada ? 1000 : 1);
    dis->addStretch(ortada ? 1 : 0);
    auto* duzen = new QVBoxLayout(sutun);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    alan->setWidget(ic);
    return duzen;
}

// Same look as the other primary buttons ("tur" = "birincil"), with the plus icon drawn in the
// colour meant to sit on the primary colour.
QPushButton* artiDugmesi(const QString& yazi, QWidget* ebeveyn) {
    auto* d = new QPushButton(simgeIkonu(Simge::arti, SimgeRengi::birincilUstu), yazi, ebeveyn);
    d->setProperty("tur", QStringLiteral("birincil"));
    d->setCursor(Qt::PointingHandCursor);
    return d;
}

// The title and description fill the left with stretch 1; the actions take their natural width on
// the right.
SayfaBasligi::SayfaBasligi(const QString& baslik, const QString& aciklama, const QList<QWidget*>& eylemler,
                           QWidget* ebeveyn)
    : QWidget(ebeveyn) {
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(16);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(4);
    baslik_ = new QLabel(baslik, this);
    baslik_->setObjectName(QStringLiteral("sayfaBasligi"));
    baslik_->setFont(baslikYazisi(28));
    // The accessible name follows the title text; setBaslik keeps both in step.
    baslik_->setAccessibleName(baslik);
    yazilar->addWidget(baslik_);
    aciklama_ = new QLabel(aciklama, this);
    aciklama_->setWordWrap(true);
    aciklama_->setProperty("rol", QStringLiteral("ikincil"));
    // An empty description is hidden rather than left as a blank label, so it takes no height and
    // no spacing.
    aciklama_->setVisible(!aciklama.isEmpty());
    yazilar->addWidget(aciklama_);
    duzen->addLayout(yazilar, 1);

    eylemler_ = new QHBoxLayout;
    eylemler_->setSpacing(8);
    duzen->addLayout(eylemler_, 0);
    // Top aligned, so a description that wraps onto more lines grows downward without moving the
    // actions.
    duzen->setAlignment(eylemler_, Qt::AlignTop | Qt::AlignRight);
    // The initial actions go through eylemEkle, the same path as actions added later.
    for (QWidget* e : eylemler) eylemEkle(e);
}

void SayfaBasligi::setBaslik(const QString& baslik) {
    baslik_->setText(baslik);
    baslik_->setAccessibleName(baslik);
}

void SayfaBasligi::setAciklama(const QString& aciklama) {
    aciklama_->setText(aciklama);
    aciklama_->setVisible(!aciklama.isEmpty());
}

// Each action is centred vertically within the actions row.
void SayfaBasligi::eylemEkle(QWidget* eylem) { eylemler_->addWidget(eylem, 0, Qt::AlignVCenter); }

namespace {

// The icon of the empty state, in a soft circle.
class YuvarlakSimge : public QWidget {
public:
    // Fixed 72 px square; paintEvent centres a 28 px icon in it at offset 22 (72 − 28 = 44,
    // halved).
    YuvarlakSimge(Simge simge, QWidget* ebeveyn) : QWidget(ebeveyn), simge_(simge) { setFixedSize(72, 72); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter boya(this);
        boya.setRenderHint(QPainter::Antialiasing);
        const Renkler& r = renkler();
        QColor zemin = r.birincil;
        // The circle is a faint wash of the primary colour, stronger on a dark theme (0.18) than
        // on a light one (0.09).
        zemin.setAlphaF(r.koyu ? 0.18f : 0.09f);
        boya.setPen(Qt::NoPen);
        boya.setBrush(zemin);
        boya.drawEllipse(QRectF(rect()));
        simgeCiz(boya, simge_, QRectF(22, 22, 28, 28), r.birincil);
    }

private:
    Simge simge_;
};

}  // namespace

// Stretches above and below give the block a vertical centre; fixed spacings set the gaps between
// icon, title, text and actions.
BosDurum::BosDurum(Simge simge, const QString& baslik, const QString& metin, const QList<QWidget*>& eylemler,
                   QWidget* ebeveyn)
    : QWidget(ebeveyn) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 40, 24, 40);
    duzen->setSpacing(0);
    duzen->addStretch(1);
    duzen->addWidget(new YuvarlakSimge(simge, this), 0, Qt::AlignHCenter);
    duzen->addSpacing(18);

    // Wrapped texts keep their height for width only without a layout alignment, so
    // they are centred between stretches instead.
    const auto ortala = [duzen](QLabel* yazi) {
        auto* satir = new QHBoxLayout;
        satir->addStretch(1);
        // Factors 1, 100, 1 let the label take the row's width up to its maximum while the two
        // equal stretches centre it.
        satir->addWidget(yazi, 100);
        satir->addStretch(1);
        duzen->addLayout(satir);
    };
    baslik_ = new QLabel(baslik, this);
    baslik_->setFont(baslikYazisi(19));
    baslik_->setAlignment(Qt::AlignHCenter);
    baslik_->setWordWrap(true);
    // Width caps of 520 for the title and 440 for the text keep the wrapped lines short.
    baslik_->setMaximumWidth(520);
    ortala(baslik_);
    duzen->addSpacing(8);

    metin_ = new QLabel(metin, this);
    metin_->setWordWrap(true);
    metin_->setAlignment(Qt::AlignHCenter);
    metin_->setProperty("rol", QStringLiteral("ikincil"));
    metin_->setMaximumWidth(440);
    // As in the page header, an empty text is hidden so it adds no height.
    metin_->setVisible(!metin.isEmpty());
    ortala(metin_);

    // The actions row and its 20 px gap are added only when there are actions.
    if (!eylemler.isEmpty()) {
        duzen->addSpacing(20);
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        satir->addStretch(1);
        for (QWidget* e : eylemler) satir->addWidget(e);
        satir->addStretch(1);
        duzen->addLayout(satir);
    }
    duzen->addStretch(1);
}

// A QFrame whose look comes from the "etiket" property set in setDikkat.
Etiket::Etiket(const QString& metin, std::optional<Simge> simge, bool dikkat, QWidget* ebeveyn)
    : QFrame(ebeveyn), dikkat_(dikkat) {
    // Maximum horizontal policy: the label never grows wider than its content.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* duzen = new QHBoxLayout(this);
    // The left margin shrinks from 10 to 8 when an icon leads, so the icon sits nearer the edge
    // than text would.
    duzen->setContentsMargins(simge ? 8 : 10, 3, 10, 3);
    duzen->setSpacing(5);
    if (simge) {
        simge_ = new SimgeGorunumu(*simge, SimgeRengi::ikinciYazi, 14, this);
        duzen->addWidget(simge_, 0, Qt::AlignVCenter);
    }
    metin_ = new QLabel(metin, this);
    metin_->setFont(arayuzYazisi(12, QFont::DemiBold));
    duzen->addWidget(metin_, 0, Qt::AlignVCenter);
    // Applies the starting state through the same setter used later, so the properties and icon
    // colour are set in one place.
    setDikkat(dikkat);
}

QString Etiket::metin() const { return metin_->text(); }

void Etiket::setMetin(const QString& metin) { metin_->setText(metin); }

// Switches the frame property, the label's role and, when there is an icon, its colour between
// caution and plain.
void Etiket::setDikkat(bool dikkat) {
    dikkat_ = dikkat;
    setProperty("etiket", dikkat ? QStringLiteral("dikkat") : QStringLiteral("duz"));
    metin_->setProperty("rol", dikkat ? QStringLiteral("uyari") : QStringLiteral("ikincil"));
    if (simge_) simge_->setRol(dikkat ? SimgeRengi::uyari : SimgeRengi::ikinciYazi);
    stiliYenile(this);
    stiliYenile(metin_);
}

namespace {

// Maps each kind to the value of the "kutu" property that UyariKutusu sets.
const char* kutuAdi(UyariKutusu::Tur tur) {
    switch (tur) {
        case UyariKutusu::Tur::bilgi: return "bilgi";
        case UyariKutusu::Tur::uyari: return "uyari";
        case UyariKutusu::Tur::hata: return "hata";
        case UyariKutusu::Tur::olumlu: return "olumlu";
    }
    // Reached only for a value outside the four enumerators; it falls back to the caution name.
    return "uyari";
}

}  // namespace

// An icon on the left, and a body column that holds the text and any lines a caller adds through
// govde().
UyariKutusu::UyariKutusu(const QString& metin, Simge simge, Tur tur, QWidget* ebeveyn)
    : QFrame(ebeveyn), tur_(tur) {
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(14, 12, 14, 12);
    duzen->setSpacing(10);
    simge_ = new SimgeGorunumu(simge, SimgeRengi::uyari, 20, this);
    // Top aligned, so with a multi-line text the icon stays beside the first line.
    duzen->addWidget(simge_, 0, Qt::AlignTop);

    govde_ = new QVBoxLayout;
    govde_->setSpacing(6);
    metin_ = new QLabel(metin, this);
    metin_->setWordWrap(true);
    // The text can be selected with the mouse so its content can be copied.
    metin_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One pixel down so the first line sits level with the icon's centre.
    metin_->setContentsMargins(0, 1, 0, 0);
    govde_->addWidget(metin_);
    duzen->addLayout(govde_, 1);
    // setTur sets the property, icon colour and text role, so the box styles itself just as a
    // later kind change would.
    setTur(tur);
}

QString UyariKutusu::metin() const { return metin_->text(); }

void UyariKutusu::setMetin(const QString& metin) { metin_->setText(metin); }

void UyariKutusu::setSimge(Simge simge) { simge_->setSimge(simge); }

void UyariKutusu::setTur(Tur tur) {
    tur_ = tur;
    setProperty("kutu", QString::fromLatin1(kutuAdi(tur)));
    switch (tur) {
        case Tur::bilgi:
            simge_->setRol(SimgeRengi::birincil);
            // The information kind clears the role with an empty QVariant, leaving the text in the
            // default colour.
            metin_->setProperty("rol", QVariant());
            break;
        case Tur::uyari:
            simge_->setRol(SimgeRengi::uyari);
            metin_->setProperty("rol", QStringLiteral("uyari"));
            break;
        case Tur::hata:
            simge_->setRol(SimgeRengi::hata);
            metin_->setProperty("rol", QStringLiteral("hata"));
            break;
        case Tur::olumlu:
            simge_->setRol(SimgeRengi::olumlu);
            metin_->setProperty("rol", QStringLiteral("olumlu"));
            break;
    }
    // Both the frame and the label carry properties changed above, so both are passed to
    // stiliYenile.
    stiliYenile(this);
    stiliYenile(metin_);
}
