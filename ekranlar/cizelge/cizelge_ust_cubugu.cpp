/*
 * Builds the schedule page's top bar: a title with a changeable subtitle, and a row of controls
 * for the month picker, the shift/point view toggle, the findings button, versions, outputs and
 * the distribute button. Button presses are only passed on as the class's signals. guncelle takes
 * a whole Durum, stores it in durum_ and pushes it into every control. While a distribution runs,
 * a timer spins the distribute button's icon. The bar stacks the controls under the title when the
 * width is too small for both side by side.
 */
#include "ekranlar/cizelge/cizelge_ust_cubugu.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "bilesenler/ay_secici.h"
#include "bilesenler/ortak.h"
#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/cizelge_simgeleri.h"

namespace {

// A bar button with its stable name.
QToolButton* cubukDugmesi(QWidget* ebeveyn, const QIcon& simge, const QString& ipucu, const QString& kimlik) {
    QToolButton* d = simgeDugmesi(simge, ipucu, ebeveyn, 20);
    d->setObjectName(kimlik);
    return d;
}

}  // namespace

CizelgeUstCubugu::CizelgeUstCubugu(const QString& ay, QWidget* ebeveyn) : QWidget(ebeveyn) {
    duzen_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(12);

    baslikBlogu_ = new QWidget(this);
    auto* bl = new QVBoxLayout(baslikBlogu_);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->setSpacing(2);
    auto* baslik = new QLabel(QStringLiteral("Çizelge"), baslikBlogu_);
    baslik->setFont(baslikYazisi(28));
    bl->addWidget(baslik);
    altYazi_ = new QLabel(baslikBlogu_);
    altYazi_->setProperty("rol", QStringLiteral("ikincil"));
    altYazi_->setFont(arayuzYazisi(13));
    bl->addWidget(altYazi_);
    duzen_->addWidget(baslikBlogu_);
    // The stretch pushes the controls to the right edge while the layout runs left to right.
    duzen_->addStretch(1);

    denetimler_ = new QWidget(this);
    auto* dl = new QHBoxLayout(denetimler_);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(8);

    aySecici_ = new AySecici(ay, denetimler_);
    connect(aySecici_, &AySecici::kaydirildi, this, &CizelgeUstCubugu::ayKaydirildi);
    dl->addWidget(aySecici_);

    gorunum_ = new QWidget(denetimler_);
    gorunum_->setToolTip(QStringLiteral("Kutularda vardiyanın harfini ya da noktanın kısaltmasını göster"));
    auto* gl = new QHBoxLayout(gorunum_);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(4);
    auto* grup = new QButtonGroup(gorunum_);
    grup->setExclusive(true);
    // The two options share an exclusive group, so checking one unchecks the other. A click emits
    // the option's fixed flag, not its check state.
    const auto secenek = [&](const QString& yazi, bool nokta) {
        auto* d = new QPushButton(yazi, gorunum_);
        d->setProperty("tur", QStringLiteral("cip"));
        d->setCheckable(true);
        d->setCursor(Qt::PointingHandCursor);
        grup->addButton(d);
        gl->addWidget(d);
        connect(d, &QPushButton::clicked, this, [this, nokta] { emit noktaGosterIstendi(nokta); });
        return d;
    };
    vardiyaSecenegi_ = secenek(QStringLiteral("Vardiya"), false);
    noktaSecenegi_ = secenek(QStringLiteral("Nokta"), true);
    // This only holds until guncelle(durum_) below sets the check from the stored state.
    vardiyaSecenegi_->setChecked(true);
    dl->addWidget(gorunum_);

    uyari_ = new QPushButton(denetimler_);
    uyari_->setObjectName(QStringLiteral("uyari-dugmesi"));
    uyari_->setIconSize(QSize(18, 18));
    uyari_->setCursor(Qt::PointingHandCursor);
    connect(uyari_, &QPushButton::clicked, this, &CizelgeUstCubugu::uyariDugmesineBasildi);
    dl->addWidget(uyari_);

    surumler_ = cubukDugmesi(denetimler_, cizelgeSimgesi(CizelgeSimgesi::gecmis, SimgeRengi::yazi),
                            QStringLiteral("Sürümler: bu ayın saklanmış hâlleri"), QStringLiteral("surumler-dugmesi"));
    connect(surumler_, &QToolButton::clicked, this, &CizelgeUstCubugu::surumlerIstendi);
    dl->addWidget(surumler_);
    ciktilar_ = cubukDugmesi(denetimler_, simgeIkonu(Simge::yazici, SimgeRengi::yazi),
                            QStringLiteral("Çıktı al: asılacak çizelge, kişiye özel çizelge, puantaj"),
                            QStringLiteral("ciktilar-dugmesi"));
    connect(ciktilar_, &QToolButton::clicked, this, &CizelgeUstCubugu::ciktilarIstendi);
    dl->addWidget(ciktilar_);

    dagit_ = new QPushButton(denetimler_);
    dagit_->setObjectName(QStringLiteral("ayi-dagit"));
    dagit_->setProperty("tur", QStringLiteral("vurgu"));
    dagit_->setIconSize(QSize(18, 18));
    dagit_->setCursor(Qt::PointingHandCursor);
    connect(dagit_, &QPushButton::clicked, this, &CizelgeUstCubugu::dagitIstendi);
    dl->addWidget(dagit_);
    duzen_->addWidget(denetimler_, 0, Qt::AlignVCenter);

    // Each 60 ms tick adds 30 degrees, so the icon turns once every 12 ticks, or 720 ms.
    donme_.setInterval(60);
    connect(&donme_, &QTimer::timeout, this, &CizelgeUstCubugu::donmeyiIlerlet);

    // Runs the stored default state through guncelle, so texts, visibility, the icons and the
    // layout direction are set before the first show.
    guncelle(durum_);
}

void CizelgeUstCubugu::setAy(const QString& ay) { aySecici_->setAy(ay); }

void CizelgeUstCubugu::guncelle(const Durum& d) {
    durum_ = d;
    altYazi_->setText(d.altYazi);
    aySecici_->setDegistirilebilir(!d.dagitiliyor);
    gorunum_->setVisible(d.noktali);
    (d.noktaGoster ? noktaSecenegi_ : vardiyaSecenegi_)->setChecked(true);

    QStringList parcalar;
    // For example kesin = 2 and diger = 1 gives "2 sorun · 1 uyarı". Zero counts add no part.
    if (d.kesin >= 1) parcalar << QStringLiteral("%1 sorun").arg(d.kesin);
    if (d.diger >= 1) parcalar << QStringLiteral("%1 uyarı").arg(d.diger);
    if (parcalar.isEmpty())
        uyari_->setText(d.dagitildi ? QStringLiteral("Kurallara uygun") : QStringLiteral("Kurallar"));
    else
        uyari_->setText(parcalar.join(QStringLiteral(" · ")));
    uyariDugmesiniBoya();

    surumler_->setVisible(d.surumlerVar);
    surumler_->setEnabled(!d.dagitiliyor);
    ciktilar_->setVisible(d.ciktilarVar);
    ciktilar_->setEnabled(d.dagitildi);

    dagit_->setEnabled(!d.dagitiliyor);
    // The angle resets only when the timer starts, so repeated updates during one distribution
    // keep the spin going. The direct call sets the spinning icon now rather than one tick later,
    // when the spark icon would still show.
    if (d.dagitiliyor) {
        dagit_->setText(QStringLiteral("Dağıtılıyor…"));
        if (!donme_.isActive()) {
            aci_ = 0;
            donme_.start();
        }
        donmeyiIlerlet();
    } else {
        // Stopping the timer first keeps a late tick from putting the spinning icon back over the
        // restored one.
        donme_.stop();
        dagit_->setText(QStringLiteral("Ayı dağıt"));
        dagit_->setIcon(cizelgeSimgesi(CizelgeSimgesi::kivilcim, SimgeRengi::vurguUstu));
    }
    // New texts and shown or hidden buttons change the size hints, so the direction is checked
    // again.
    yerlesimiAyarla();
}

void CizelgeUstCubugu::donmeyiIlerlet() {
    // The angle cycles through 0, 30, …, 330.
    aci_ = (aci_ + 30) % 360;
    dagit_->setIcon(donenSimge(aci_, renkler().solukYazi));
}

void CizelgeUstCubugu::uyariDugmesiniBoya() {
    const Renkler& r = renkler();
    Simge simge = Simge::kalkan;
    std::optional<CizelgeSimgesi> ozel;
    QColor renk = r.yazi;
    QColor cerceve = r.cizgi;
    // Blocking problems win over warnings, and warnings win over the distributed state. Only
    // blocking problems also colour the frame; every other case keeps the line colour.
    if (durum_.kesin >= 1) {
        ozel = CizelgeSimgesi::hata;
        renk = r.hata;
        cerceve = r.hata;
    } else if (durum_.diger >= 1) {
        simge = Simge::uyari;
        renk = r.uyari;
    } else if (durum_.dagitildi) {
        simge = Simge::onayDaire;
        renk = r.vurgu;
    }
    uyari_->setIcon(ozel ? cizelgeSimgesi(*ozel, SimgeRengi::hata) : simgeIkonu(simge, renk));
    // The style sheet is set again on each call, so the colours follow both the state and the
    // current theme colours.
    uyari_->setStyleSheet(QStringLiteral("QPushButton#uyari-dugmesi { color: %1; border-color: %2; }")
                              .arg(renk.name(), cerceve.name()));
}

void CizelgeUstCubugu::yerlesimiAyarla() {
    // The controls go under the title when both do not fit side by side.
    const int gereken = baslikBlogu_->sizeHint().width() + denetimler_->sizeHint().width() + 24;
    // A width of 0, before the first layout, keeps the side-by-side direction.
    const auto yon = width() > 0 && width() < gereken ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (duzen_->direction() != yon) {
        // Stacked controls align left under the title; side by side they are centred vertically.
        duzen_->setDirection(yon);
        duzen_->setAlignment(denetimler_, yon == QBoxLayout::TopToBottom ? Qt::AlignLeft : Qt::AlignVCenter);
    }
}

void CizelgeUstCubugu::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    yerlesimiAyarla();
}

void CizelgeUstCubugu::changeEvent(QEvent* olay) {
    QWidget::changeEvent(olay);
    // The icon and style-sheet colours come from renkler(), so a palette change has to repaint the
    // button with the new ones.
    if (olay->type() == QEvent::PaletteChange) uyariDugmesiniBoya();
}
