/*
 * Builds the main screen's bottom bar and its segmented theme switch. `TemaAnahtari` holds one
 * checkable `TemaDugmesi` per entry of `temaSecenekleri` in an exclusive group and emits `secildi`
 * only on a user click. `AltCubuk` forwards that choice to the active `Tema` and follows the
 * theme's `moduDegisti` back. The bar's buttons only raise request signals. `guncelle` reads
 * undo/redo availability, the save error and the temporary flag from `UygulamaDurumu`'s current
 * state; it runs on that object's `degisti` and `kayitDurumuDegisti` and after every `setDar`,
 * which switches all buttons between icon-and-text and icon-only.
 */
#include "ekranlar/kabuk/alt_cubuk.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionToolButton>

#include "bilesenler/simgeler.h"
#include "ekranlar/kabuk/odak.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "veri/guncelleme.h"
#include "veri/uygulama_durumu.h"

namespace {

#ifdef Q_OS_MACOS
// The shortcut hints follow the platform: macOS shows Cmd, others Ctrl.
const QString geriAlIpucu = QStringLiteral("Geri al (Cmd+Z)");
const QString yineleIpucu = QStringLiteral("Yinele (Shift+Cmd+Z)");
#else
const QString geriAlIpucu = QStringLiteral("Geri al (Ctrl+Z)");
const QString yineleIpucu = QStringLiteral("Yinele (Ctrl+Y)");
#endif

const QString kendiligindenIpucu = QStringLiteral(
    "Her değişiklik birkaç saniye içinde kendiliğinden kaydedilir; ayrıca kaydetmeniz gerekmez.\nBaşka bir "
    "bilgisayara taşımak ya da saklamak için: Yedekler > Dosyaya kaydet.");

// `darIpucu` serves as the button's accessible name and as its tooltip in the narrow bar.
struct TemaSecenegi {
    TemaModu mod;
    Simge simge;
    QString yazi;
    QString darIpucu;
};

// Array order is the buttons' left-to-right order.
const TemaSecenegi temaSecenekleri[] = {
    {TemaModu::sistem, Simge::ekran, QStringLiteral("Sistem"), QStringLiteral("Görünüm: sistemle aynı")},
    {TemaModu::acik, Simge::gunes, QStringLiteral("Açık"), QStringLiteral("Görünüm: açık")},
    {TemaModu::koyu, Simge::ay, QStringLiteral("Koyu"), QStringLiteral("Görünüm: koyu")},
};

QFont cubukYazisi() { return arayuzYazisi(13, QFont::DemiBold); }

}  // namespace

// ---- theme switch ----

QSize TemaDugmesi::sizeHint() const {
    const int simge = 16;
    if (toolButtonStyle() == Qt::ToolButtonIconOnly) return {34, 30};
    // Width is a 10 px left pad, a 16 px icon, a 6 px gap, the text width and a 12 px right pad;
    // text 40 px wide gives 84×30, and icon-only is a fixed 34×30.
    return {10 + simge + 6 + QFontMetrics(cubukYazisi()).horizontalAdvance(text()) + 12, 30};
}

void TemaDugmesi::paintEvent(QPaintEvent*) {
    const Renkler& r = renkler();
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    // Inset by 1 px so the 1 px outline is not clipped at the edges.
    const QRectF alan = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Checked shows a raised surface with an outline; unchecked under the mouse shows a 6%
    // text-colour tint. The focus ring is drawn over either one.
    if (isChecked()) {
        boya.setPen(QPen(r.cizgi, 1));
        boya.setBrush(r.yuzey);
        boya.drawRoundedRect(alan, 7, 7);
    } else if (underMouse()) {
        QColor z = r.yazi;
        z.setAlphaF(0.06f);
        boya.setPen(Qt::NoPen);
        boya.setBrush(z);
        boya.drawRoundedRect(alan, 7, 7);
    }
    if (klavyeOdagi(this)) {
        boya.setPen(QPen(r.birincil, 1.5));
        boya.setBrush(Qt::NoBrush);
        boya.drawRoundedRect(alan, 7, 7);
    }
    const QColor renk = isChecked() ? r.birincil : r.ikinciYazi;
    const int simge = 16;
    if (toolButtonStyle() == Qt::ToolButtonIconOnly) {
        // The icon kind travels in the "simge" property as an int and is cast back here.
        simgeCiz(boya, static_cast<Simge>(property("simge").toInt()),
                 QRectF((width() - simge) / 2.0, (height() - simge) / 2.0, simge, simge), renk);
        return;
    }
    simgeCiz(boya, static_cast<Simge>(property("simge").toInt()), QRectF(10, (height() - simge) / 2.0, simge, simge),
             renk);
    boya.setFont(cubukYazisi());
    boya.setPen(isChecked() ? r.yazi : r.ikinciYazi);
    boya.drawText(QRect(10 + simge + 6, 0, width() - 10 - simge - 6, height()), Qt::AlignVCenter | Qt::AlignLeft,
                  text());
}

TemaAnahtari::TemaAnahtari(QWidget* ebeveyn) : QFrame(ebeveyn) {
    setObjectName(QStringLiteral("temaAnahtari"));
    setAccessibleName(QStringLiteral("Görünüm"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(3, 3, 3, 3);
    duzen->setSpacing(2);
    auto* grup = new QButtonGroup(this);
    // Exclusive, so checking one mode's button unchecks the others.
    grup->setExclusive(true);
    for (const TemaSecenegi& s : temaSecenekleri) {
        auto* d = new TemaDugmesi(this);
        d->setObjectName(QStringLiteral("tema-") + temaAyari(s.mod));
        d->setText(s.yazi);
        d->setAccessibleName(s.darIpucu);
        d->setProperty("simge", static_cast<int>(s.simge));
        d->setCheckable(true);
        d->setCursor(Qt::PointingHandCursor);
        d->setAttribute(Qt::WA_Hover);
        d->setFocusPolicy(Qt::TabFocus);
        d->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        grup->addButton(d);
        duzen->addWidget(d);
        // Keyed by mode; `setModu`, `setDar` and `dugme` use `at`, which throws for a mode not in
        // `temaSecenekleri`.
        dugmeler_[s.mod] = d;
        const TemaModu mod = s.mod;
        // Only a click emits `secildi`. `setModu` checks the button through `setChecked`, which
        // does not emit `clicked`, so programmatic changes do not loop back.
        connect(d, &QToolButton::clicked, this, [this, mod] {
            setModu(mod);
            emit secildi(mod);
        });
    }
    setModu(TemaModu::sistem);
}

void TemaAnahtari::setModu(TemaModu mod) {
    mod_ = mod;
    dugmeler_.at(mod)->setChecked(true);
}

void TemaAnahtari::setDar(bool dar) {
    for (const TemaSecenegi& s : temaSecenekleri) {
        TemaDugmesi* d = dugmeler_.at(s.mod);
        d->setToolButtonStyle(dar ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        d->setToolTip(dar ? s.darIpucu : QString());
        // `sizeHint` depends on the button style, so the layout must ask for it again.
        d->updateGeometry();
    }
}

void TemaAnahtari::paintEvent(QPaintEvent*) {
    const Renkler& r = renkler();
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    boya.setPen(Qt::NoPen);
    boya.setBrush(r.sonukYuzey);
    boya.drawRoundedRect(QRectF(rect()), 10, 10);
}

// ---- the bar ----

QToolButton* AltCubuk::cubukDugmesi(Simge simge, const QString& yazi, const QString& ipucu) {
    auto* d = new QToolButton(this);
    d->setProperty("tur", QStringLiteral("simge"));
    d->setIcon(simgeIkonu(simge, SimgeRengi::ikinciYazi));
    d->setIconSize(QSize(18, 18));
    d->setText(yazi);
    d->setFont(cubukYazisi());
    d->setToolTip(ipucu);
    d->setAccessibleName(yazi);
    d->setCursor(Qt::PointingHandCursor);
    d->setFocusPolicy(Qt::TabFocus);
    d->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Remembers each label so `setDar` can move it into the tooltip and back.
    yazilar_[d] = yazi;
    return d;
}

AltCubuk::AltCubuk(UygulamaDurumu& uygulama, QWidget* ebeveyn) : QFrame(ebeveyn), uygulama_(uygulama) {
    setObjectName(QStringLiteral("altCubuk"));
    setFixedHeight(yukseklik);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(18, 0, 12, 0);
    duzen->setSpacing(4);

    surum_ = new QLabel(QStringLiteral("Belvan %1 · %2").arg(calisanSurum(), yapimci), this);
    surum_->setObjectName(QStringLiteral("surumYazisi"));
    surum_->setProperty("rol", QStringLiteral("soluk"));
    surum_->setFont(arayuzYazisi(12));
    duzen->addWidget(surum_);
    duzen->addSpacing(16);

    geriAl_ = cubukDugmesi(Simge::geriAl, QStringLiteral("Geri al"), geriAlIpucu);
    geriAl_->setObjectName(QStringLiteral("geri-al"));
    yinele_ = cubukDugmesi(Simge::yinele, QStringLiteral("Yinele"), yineleIpucu);
    yinele_->setObjectName(QStringLiteral("yinele"));
    duzen->addWidget(geriAl_);
    duzen->addWidget(yinele_);
    duzen->addSpacing(10);

    hata_ = new QLabel(QStringLiteral("Kaydedilemedi"), this);
    hata_->setObjectName(QStringLiteral("kaydedilemedi"));
    hata_->setProperty("rol", QStringLiteral("hata"));
    hata_->setFont(cubukYazisi());
    duzen->addWidget(hata_);

    kendiliginden_ = new QWidget(this);
    kendiliginden_->setObjectName(QStringLiteral("kendiligindenKaydedilir"));
    kendiliginden_->setToolTip(kendiligindenIpucu);
    auto* kd = new QHBoxLayout(kendiliginden_);
    kd->setContentsMargins(0, 0, 0, 0);
    kd->setSpacing(6);
    kd->addWidget(new SimgeGorunumu(Simge::onayDaire, SimgeRengi::olumlu, 16, kendiliginden_));
    auto* kdYazi = new QLabel(QStringLiteral("Kendiliğinden kaydedilir"), kendiliginden_);
    kdYazi->setProperty("rol", QStringLiteral("ikincil"));
    kdYazi->setFont(arayuzYazisi(13));
    kd->addWidget(kdYazi);
    duzen->addWidget(kendiliginden_);

    duzen->addSpacing(10);
    yedekler_ = cubukDugmesi(Simge::yedek, QStringLiteral("Yedekler"), QString());
    yedekler_->setObjectName(QStringLiteral("yedekler"));
    yardim_ = cubukDugmesi(Simge::yardim, QStringLiteral("Yardım"), QString());
    yardim_->setObjectName(QStringLiteral("yardim"));
    duzen->addWidget(yedekler_);
    duzen->addWidget(yardim_);
    duzen->addStretch(1);

    gorunum_ = new QLabel(QStringLiteral("Görünüm"), this);
    gorunum_->setProperty("rol", QStringLiteral("soluk"));
    gorunum_->setFont(arayuzYazisi(12));
    duzen->addWidget(gorunum_);
    duzen->addSpacing(8);
    tema_ = new TemaAnahtari(this);
    duzen->addWidget(tema_);

    connect(geriAl_, &QToolButton::clicked, this, &AltCubuk::geriAlIstendi);
    connect(yinele_, &QToolButton::clicked, this, &AltCubuk::yineleIstendi);
    connect(yedekler_, &QToolButton::clicked, this, &AltCubuk::yedeklerIstendi);
    connect(yardim_, &QToolButton::clicked, this, &AltCubuk::yardimIstendi);
    // The switch changes the active theme only if there is one.
    connect(tema_, &TemaAnahtari::secildi, this, [](TemaModu mod) {
        if (Tema* t = Tema::etkin()) t->setModu(mod);
    });
    if (Tema* t = Tema::etkin()) {
        // Starts from the active theme's mode and follows later changes. `setModu` does not emit,
        // so this does not feed back into `secildi`.
        tema_->setModu(t->modu());
        connect(t, &Tema::moduDegisti, tema_, &TemaAnahtari::setModu);
    }
    connect(&uygulama_, &UygulamaDurumu::degisti, this, &AltCubuk::guncelle);
    connect(&uygulama_, &UygulamaDurumu::kayitDurumuDegisti, this, &AltCubuk::guncelle);
    // Applies the wide styles and runs `guncelle` for the first state.
    setDar(false);
}

void AltCubuk::setDar(bool dar) {
    dar_ = dar;
    for (auto& [d, yazi] : yazilar_) {
        d->setToolButtonStyle(dar ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        // Narrow: the label moves into the tooltip (undo and redo already have theirs).
        if (d != geriAl_ && d != yinele_) d->setToolTip(dar ? yazi : QString());
    }
    gorunum_->setVisible(!dar);
    tema_->setDar(dar);
    guncelle();
}

void AltCubuk::guncelle() {
    const IsletmeDurumu* durum = uygulama_.durum();
    // With no open workplace state, undo and redo are hidden, not merely disabled.
    geriAl_->setVisible(durum != nullptr);
    yinele_->setVisible(durum != nullptr);
    geriAl_->setEnabled(durum && durum->geriAlinabilir());
    yinele_->setEnabled(durum && durum->yinelenebilir());
    const bool hata = durum && durum->kayitHatasi().has_value();
    hata_->setVisible(hata);
    hata_->setToolTip(hata ? *durum->kayitHatasi() : QString());
    // The auto-save note is hidden on a save error, in the narrow bar, or when the state is
    // `gecici`.
    kendiliginden_->setVisible(durum && !hata && !dar_ && !durum->gecici());
    // Backups and help appear only when their hook in `ekranKancalari` is set.
    yedekler_->setVisible(static_cast<bool>(ekranKancalari().yedeklerPenceresi));
    yardim_->setVisible(static_cast<bool>(ekranKancalari().yardimPenceresi));
}
