/*
 * A dialog that walks through four steps sharing one KurulumTaslagi. Each step widget edits the
 * draft. The dialog only moves taslak_.adim, shows the matching step, and enables its buttons from
 * taslak_.ileriOlur(). Each step's degisti re-checks the buttons, and the shift and post steps
 * also rebuild the tab order. On the last step, forward builds the workplace from the draft using
 * the clock's current time and accepts. kurulumSihirbaziniAc returns that workplace, or nothing
 * when the dialog is not accepted.
 */
#include "ekranlar/kurulum/kurulum_sihirbazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/secim_karti.h"
#include "bilesenler/sekme_sirasi.h"
#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/kurulum/isletme_adimi.h"
#include "ekranlar/kurulum/kurulum_parcalari.h"
#include "ekranlar/kurulum/nokta_adimi.h"
#include "ekranlar/kurulum/personel_adimi.h"
#include "ekranlar/kurulum/vardiya_adimi.h"
#include "ekranlar/noktalar/nokta_karti.h"

namespace {

// The steps stand on the window background, between the bars on the surface colour.
class Zemin : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Fills the whole area behind the scrolling step with the window colour.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), renkler().pencere); }
};

QFrame* cizgi(QWidget* ebeveyn) {
    auto* c = new QFrame(ebeveyn);
    c->setProperty("cizgi", true);
    c->setFixedHeight(1);
    return c;
}

// The step's column reads best at this width at most.
constexpr int sutunGenisligi = 820;

}  // namespace

KurulumSihirbazi::KurulumSihirbazi(QWidget* ebeveyn, Saat saat)
    : QDialog(ebeveyn), saat_(saat ? std::move(saat) : sistemSaati()) {
    setObjectName(QStringLiteral("kurulumSihirbazi"));
    setWindowTitle(QStringLiteral("Yeni işletme kur"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Narrower, the day row of a post card no longer fits beside its margins.
    setMinimumSize(760, 520);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    // Title bar.
    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(24, 12, 14, 12);
    auto* baslik = new QLabel(QStringLiteral("Yeni işletme kur"), this);
    baslik->setFont(baslikYazisi(18));
    ust->addWidget(baslik, 1);
    kapat_ = simgeDugmesi(Simge::kapat, QStringLiteral("Kapat"), this, SimgeRengi::ikinciYazi, 20);
    kapat_->setObjectName(QStringLiteral("kurulum-kapat"));
    // The close button goes through the overridden reject, as does Escape in a QDialog, so the
    // question about entered data applies to both.
    connect(kapat_, &QToolButton::clicked, this, &KurulumSihirbazi::reject);
    ust->addWidget(kapat_);
    duzen->addLayout(ust);
    duzen->addWidget(cizgi(this));

    adimCubugu_ = new AdimCubugu({QStringLiteral("İşletme"), QStringLiteral("Vardiyalar"),
                                  QStringLiteral("Noktalar"), QStringLiteral("Personel")},
                                 this);
    duzen->addWidget(adimCubugu_);
    duzen->addWidget(cizgi(this));

    // The step, centred and scrolling.
    auto* zemin = new Zemin(this);
    auto* zeminDuzeni = new QVBoxLayout(zemin);
    zeminDuzeni->setContentsMargins(0, 0, 0, 0);
    kaydirma_ = new QScrollArea(zemin);
    kaydirma_->setObjectName(QStringLiteral("kurulum-adimi"));
    kaydirma_->setFocusPolicy(Qt::NoFocus);
    QVBoxLayout* sutunDuzeni = sayfaSutunu(kaydirma_, sutunGenisligi, true);
    QWidget* sutun = sutunDuzeni->parentWidget();
    zeminDuzeni->addWidget(kaydirma_);
    duzen->addWidget(zemin, 1);

    isletme_ = new IsletmeAdimi(taslak_, sutun);
    vardiya_ = new VardiyaAdimi(taslak_, sutun);
    nokta_ = new NoktaAdimi(taslak_, sutun);
    personel_ = new PersonelAdimi(taslak_, sutun);
    // The order here must match the step numbers: adimiGoster shows index i only when taslak_.adim
    // equals i, and the bar names the steps in this same order.
    adimlar_ = {isletme_, vardiya_, nokta_, personel_};
    for (QWidget* a : adimlar_) sutunDuzeni->addWidget(a);
    connect(isletme_, &IsletmeAdimi::degisti, this, &KurulumSihirbazi::dugmeleriGuncelle);
    connect(vardiya_, &VardiyaAdimi::degisti, this, [this] {
        dugmeleriGuncelle();
        sekmeSirasiniKur(this);
    });
    connect(nokta_, &NoktaAdimi::degisti, this, [this] {
        dugmeleriGuncelle();
        sekmeSirasiniKur(this);
    });
    connect(personel_, &PersonelAdimi::degisti, this, &KurulumSihirbazi::dugmeleriGuncelle);

    // Bottom bar.
    duzen->addWidget(cizgi(this));
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(24, 12, 24, 12);
    alt->setSpacing(14);
    geri_ = new QPushButton(simgeIkonu(Simge::solOk, SimgeRengi::yazi), QStringLiteral("Geri"), this);
    geri_->setObjectName(QStringLiteral("kurulum-geri"));
    connect(geri_, &QPushButton::clicked, this, &KurulumSihirbazi::geri);
    alt->addWidget(geri_);
    alt->addStretch(1);
    adimYazisi_ = new QLabel(this);
    adimYazisi_->setObjectName(QStringLiteral("kurulum-adim-yazisi"));
    adimYazisi_->setProperty("rol", QStringLiteral("ikincil"));
    alt->addWidget(adimYazisi_);
    ileri_ = new QPushButton(this);
    ileri_->setObjectName(QStringLiteral("kurulum-ileri"));
    ileri_->setProperty("tur", QStringLiteral("birincil"));
    // Enter moves on from the fields (the name of the first step too) while it is enabled.
    ileri_->setDefault(true);
    connect(ileri_, &QPushButton::clicked, this, &KurulumSihirbazi::ileri);
    alt->addWidget(ileri_);
    duzen->addLayout(alt);

    adimiGoster();
}

void KurulumSihirbazi::ileri() {
    // Re-checks the draft here as well, so the call does nothing while the current step is
    // incomplete.
    if (!taslak_.ileriOlur()) return;
    if (taslak_.adim == KurulumTaslagi::adimSayisi - 1) {
        // On the last index the dialog builds the result and accepts instead of advancing.
        sonuc_ = taslak_.isletme(saat_());
        accept();
        return;
    }
    ++taslak_.adim;
    adimiGoster();
}

void KurulumSihirbazi::geri() {
    // Going back changes only the step index, never the draft.
    if (taslak_.adim == 0) return;
    --taslak_.adim;
    adimiGoster();
}

void KurulumSihirbazi::reject() {
    // Asks only when the draft holds data. If the user declines, the dialog stays open.
    if (taslak_.bilgiVar() && !onayIste(this, QStringLiteral("Kurulumdan çıkılsın mı?"), QStringLiteral("Çık"),
                                        QStringLiteral("Girdiğiniz bilgiler kaydedilmeyecek.")))
        return;
    QDialog::reject();
}

void KurulumSihirbazi::adimiGoster() {
    const int adim = taslak_.adim;
    // What the earlier steps changed shows on the one coming.
    if (adim == 1) vardiya_->goster();
    if (adim == 2) nokta_->goster();
    if (adim == 3) personel_->goster();
    for (int i = 0; i < adimlar_.size(); ++i) adimlar_[i]->setVisible(i == adim);
    adimCubugu_->setAdim(adim);
    // Every step starts scrolled to its top.
    kaydirma_->verticalScrollBar()->setValue(0);
    dugmeleriGuncelle();
    sekmeSirasiniKur(this);

    // Where the keyboard goes on: the name, the chosen layout, the first post's name, the list.
    QWidget* odak = nullptr;
    switch (adim) {
        case 0: odak = isletme_->adAlani(); break;
        case 1:
            // If several layout cards report selected, the last one wins. If none does, focus
            // stays where it was.
            for (SecimKarti* k : vardiya_->duzenKartlari())
                if (k->secili()) odak = k;
            break;
        case 2:
            if (NoktaKarti* k = nokta_->kartlar().value(0)) odak = k->adAlani();
            break;
        case 3: odak = personel_->alan(); break;
        default: break;
    }
    if (odak) odak->setFocus(Qt::OtherFocusReason);
}

void KurulumSihirbazi::dugmeleriGuncelle() {
    const bool son = taslak_.adim == KurulumTaslagi::adimSayisi - 1;
    geri_->setVisible(taslak_.adim > 0);
    // For example, on the second step this reads "2 / " followed by adimSayisi.
    adimYazisi_->setText(QStringLiteral("%1 / %2").arg(taslak_.adim + 1).arg(KurulumTaslagi::adimSayisi));
    ileri_->setText(son ? QStringLiteral("Kurulumu bitir") : QStringLiteral("İleri"));
    ileri_->setIcon(simgeIkonu(son ? Simge::onay : Simge::ileri, SimgeRengi::birincilUstu));
    // The forward arrow follows the word; the check mark leads it.
    ileri_->setLayoutDirection(son ? Qt::LeftToRight : Qt::RightToLeft);
    // The enabled state comes from the draft, so typing a name on the first step can enable the
    // button at once through degisti.
    ileri_->setEnabled(taslak_.ileriOlur());
}

std::optional<Isletme> kurulumSihirbaziniAc(QWidget* baglam) {
    // The dialog lives on the stack, so its result is read through sonuc() after exec returns and
    // before the dialog is destroyed.
    KurulumSihirbazi s(baglam);
    // Over the whole main window, as a page of its own.
    if (baglam) s.setGeometry(baglam->window()->geometry());
    // Any result other than Accepted, including closing the window, gives nullopt.
    if (s.exec() != QDialog::Accepted) return std::nullopt;
    return s.sonuc();
}
