/*
 * Builds the warnings panel. UyariPaneli owns a scroll area, and kur() rebuilds its whole content
 * widget from hesap_: a header with the close button, then one of two things. With no findings it
 * shows a PanelDurumu status block; with findings it shows an explanation, the hidden fix button
 * and one UyariKarti per finding. An optional holiday note and a footnote come last. guncelle
 * calls kur() only when it is handed a different AyHesabi pointer; otherwise it only refreshes the
 * selection and the fix button's visibility and enabled state. A card click never changes the
 * selection itself: it emits secimIstendi, and the highlight moves only when guncelle is called
 * again with the new key.
 */
#include "ekranlar/cizelge/uyari_paneli.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/ay_hesabi.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/cizelge/cizelge_simgeleri.h"
#include "ekranlar/kabuk/odak.h"
#include "motor/tatiller.h"

namespace {

// QString::fromStdString reads the bytes as UTF-8, so the Turkish letters in finding texts come
// through intact.
QString q(const std::string& s) { return QString::fromStdString(s); }

// An empty role leaves the "rol" property unset rather than set to an empty string, so no
// role-based style rule matches it.
QLabel* etiket(const QString& yazi, const QString& rol, const QFont& yazitipi, QWidget* ebeveyn) {
    auto* l = new QLabel(yazi, ebeveyn);
    l->setWordWrap(true);
    if (!rol.isEmpty()) l->setProperty("rol", rol);
    l->setFont(yazitipi);
    return l;
}

}  // namespace

// olumlu picks both the icon and its colour: a check mark in the positive colour, or an info icon
// in the primary colour. Only the title label is kept, for the baslik() accessor.
PanelDurumu::PanelDurumu(bool olumlu, const QString& baslik, const QString& metin, QWidget* ebeveyn)
    : QFrame(ebeveyn) {
    setProperty("kutu", QStringLiteral("bilgi"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(14, 14, 14, 14);
    duzen->setSpacing(12);
    auto* simge = new SimgeGorunumu(olumlu ? Simge::onayDaire : Simge::bilgi,
                                    olumlu ? SimgeRengi::olumlu : SimgeRengi::birincil, 22, this);
    duzen->addWidget(simge, 0, Qt::AlignTop);
    auto* sag = new QVBoxLayout;
    sag->setSpacing(4);
    baslik_ = etiket(baslik, {}, arayuzYazisi(14, QFont::DemiBold), this);
    sag->addWidget(baslik_);
    sag->addWidget(etiket(metin, QStringLiteral("ikincil"), arayuzYazisi(13), this));
    duzen->addLayout(sag, 1);
}

// Hard findings (kesin) get the error icon and the "hata" title role; all others get the warning
// icon and "uyari". The action button row exists only when an eylem is passed.
UyariKarti::UyariKarti(const Uyari& uyari, bool secili, std::optional<Eylem> eylem, QWidget* ebeveyn)
    : QFrame(ebeveyn), uyari_(uyari), secili_(secili) {
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("uyari-karti"));
    // Tab reaches every finding; Enter or Space selects it as a click does.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(q(uyari.baslik));
    setAccessibleDescription(q(uyari.aciklama));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(12, 11, 12, 12);
    duzen->setSpacing(10);
    // The two branches create different widget types, so both are cast to QWidget* to give the
    // conditional operator one common type.
    QWidget* simge = uyari.kesin ? static_cast<QWidget*>(new CizelgeSimgeGorunumu(CizelgeSimgesi::hata, SimgeRengi::hata, 18, this))
                                 : static_cast<QWidget*>(new SimgeGorunumu(Simge::uyari, SimgeRengi::uyari, 18, this));
    duzen->addWidget(simge, 0, Qt::AlignTop);
    auto* sag = new QVBoxLayout;
    sag->setSpacing(4);
    baslik_ = etiket(q(uyari.baslik), uyari.kesin ? QStringLiteral("hata") : QStringLiteral("uyari"),
                     arayuzYazisi(13, QFont::DemiBold), this);
    sag->addWidget(baslik_);
    if (!uyari.aciklama.empty()) sag->addWidget(etiket(q(uyari.aciklama), QStringLiteral("ikincil"), arayuzYazisi(13), this));
    if (eylem) {
        eylem_ = new QPushButton(eylem->first, this);
        eylem_->setCursor(Qt::PointingHandCursor);
        // The lambda holds its own copy of the action's function, so it stays valid after the
        // optional passed in is gone.
        connect(eylem_, &QPushButton::clicked, this, [f = eylem->second] { f(); });
        auto* satir = new QHBoxLayout;
        satir->setContentsMargins(0, 4, 0, 0);
        satir->addWidget(eylem_);
        satir->addStretch(1);
        sag->addLayout(satir);
    }
    duzen->addLayout(sag, 1);
}

// Returning early on an unchanged value avoids a repaint for every card each time secimiGoster
// runs.
void UyariKarti::setSecili(bool secili) {
    if (secili_ == secili) return;
    secili_ = secili;
    update();
}

// The fill colour follows kesin; the border is drawn only when selected, 2 px wide in the
// finding's colour. With keyboard focus the fill shrinks 2 px on each side (radius 8) to leave
// room for an outer accent ring (radius 10). Example: a 300×80 card fills (3,3) to (297,77) and
// rings (1,1) to (299,79).
void UyariKarti::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Renkler& r = renkler();
    const QColor renk = uyari_.kesin ? r.hata : r.uyari;
    p.setPen(secili_ ? QPen(renk, 2) : Qt::NoPen);
    p.setBrush(uyari_.kesin ? r.hataZemini : r.uyariZemini);
    const bool halka = klavyeOdagi(this);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1).adjusted(halka ? 2 : 0, halka ? 2 : 0, halka ? -2 : 0, halka ? -2 : 0),
                      halka ? 8 : 10, halka ? 8 : 10);
    if (halka) {
        p.setPen(QPen(r.vurgu, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
}

// Enter, Return and Space are consumed here and act as a click. Every other key goes to QFrame so
// normal handling, such as Tab navigation, still works.
void UyariKarti::keyPressEvent(QKeyEvent* olay) {
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter || olay->key() == Qt::Key_Space) {
        emit tiklandi();
        return;
    }
    QFrame::keyPressEvent(olay);
}

// paintEvent reads klavyeOdagi, so the card is repainted whenever focus arrives.
void UyariKarti::focusInEvent(QFocusEvent* olay) {
    QFrame::focusInEvent(olay);
    update();
}

// Repainting on focus loss removes the focus ring.
void UyariKarti::focusOutEvent(QFocusEvent* olay) {
    QFrame::focusOutEvent(olay);
    update();
}

// A click counts only when the left button is released inside the card, so pressing and dragging
// off the card cancels it.
void UyariKarti::mouseReleaseEvent(QMouseEvent* olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) emit tiklandi();
    QFrame::mouseReleaseEvent(olay);
}

// The extra pixel of width, together with the 1 px left margin, keeps the scroll area off the
// divider line that paintEvent draws at x = 0.
UyariPaneli::UyariPaneli(QWidget* ebeveyn) : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("uyari-paneli"));
    setFixedWidth(genislik + 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(1, 0, 0, 0);
    duzen->setSpacing(0);
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setWidgetResizable(true);
    // With no horizontal scrolling and a resizable widget, the content takes the panel's width and
    // the labels wrap instead.
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    duzen->addWidget(kaydirma_);
    govde_ = nullptr;
    kapat_ = nullptr;
    kur();
}

// Cards are rebuilt only when the action goes from absent to present or back, because that decides
// whether empty-place cards get a button. Swapping one action for another needs no rebuild: the
// cards call bosYerEylemi_ through this at click time.
void UyariPaneli::setBosYerEylemi(std::function<void(const QString&)> eylem) {
    const bool degisti = static_cast<bool>(eylem) != static_cast<bool>(bosYerEylemi_);
    bosYerEylemi_ = std::move(eylem);
    if (degisti) kur();
}

// The check compares pointers, not contents, so a new AyHesabi with equal figures still rebuilds
// every card. secili_ is stored before kur(), because kur() ends by applying it.
void UyariPaneli::guncelle(const std::shared_ptr<const AyHesabi>& hesap, const QString& seciliAnahtar,
                           bool duzeltilebilir, bool kilitli) {
    secili_ = seciliAnahtar;
    if (hesap != hesap_) {
        hesap_ = hesap;
        kur();
    }
    // duzelt_ is null when the month has no findings, so the button state is skipped.
    if (duzelt_) {
        duzelt_->setVisible(duzeltilebilir);
        duzelt_->setEnabled(!kilitli);
    }
    secimiGoster();
}

// The pointers into the old content are cleared first, because that content is about to be
// scheduled for deletion.
void UyariPaneli::kur() {
    kartlar_.clear();
    duzelt_ = nullptr;
    aciklama_ = nullptr;
    durum_ = nullptr;
    bayram_ = nullptr;

    // The content is created without a parent; setWidget below gives it to the scroll area.
    icerik_ = new QWidget;
    icerik_->setProperty("zemin", QStringLiteral("saydam"));
    govde_ = new QVBoxLayout(icerik_);
    govde_->setContentsMargins(18, 16, 14, 18);
    govde_->setSpacing(10);

    auto* ust = new QHBoxLayout;
    auto* baslik = new QLabel(QStringLiteral("Kurallar"), icerik_);
    baslik->setFont(baslikYazisi(18));
    ust->addWidget(baslik);
    ust->addStretch(1);
    kapat_ = new QToolButton(icerik_);
    kapat_->setProperty("tur", QStringLiteral("simge"));
    kapat_->setIcon(simgeIkonu(Simge::kapat, SimgeRengi::ikinciYazi));
    kapat_->setIconSize(QSize(18, 18));
    kapat_->setToolTip(QStringLiteral("Paneli kapat"));
    kapat_->setAccessibleName(QStringLiteral("Paneli kapat"));
    kapat_->setCursor(Qt::PointingHandCursor);
    connect(kapat_, &QToolButton::clicked, this, &UyariPaneli::kapatildi);
    ust->addWidget(kapat_);
    govde_->addLayout(ust);
    govde_->addSpacing(2);

    // With no findings, a distributed month reads as compliant; with no figures at all, or a month
    // not yet distributed, it reads as "not yet distributed".
    const bool dagitildi = hesap_ && hesap_->dagitildi;
    if (!hesap_ || hesap_->uyarilar.empty()) {
        durum_ = dagitildi
                     ? new PanelDurumu(true, QStringLiteral("Kurallara uygun"),
                                       QStringLiteral("Boş kalan yer yok; izin, gece, dinlenme ve haftalık tatil "
                                                      "kuralları sağlanıyor."),
                                       icerik_)
                     : new PanelDurumu(false, QStringLiteral("Henüz dağıtılmadı"),
                                       QStringLiteral("Ay dağıtılınca kurallar burada denetlenir. Elle yaptığınız her "
                                                      "değişiklik de anında denetlenir."),
                                       icerik_);
        govde_->addWidget(durum_);
    } else {
        aciklama_ = etiket(QStringLiteral("Kırmızılar kesin kuralı bozan ya da boş kalan yerler, sarılar dikkat "
                                          "edilmesi gerekenler. Bir uyarıya tıklayınca ilgili kutular işaretlenir."),
                           QStringLiteral("ikincil"), arayuzYazisi(13), icerik_);
        govde_->addWidget(aciklama_);
        duzelt_ = new QPushButton(cizelgeSimgesi(CizelgeSimgesi::degnek, SimgeRengi::birincil),
                                  QStringLiteral("Sorunları düzelt"), icerik_);
        duzelt_->setObjectName(QStringLiteral("sorunlari-duzelt"));
        duzelt_->setIconSize(QSize(18, 18));
        duzelt_->setCursor(Qt::PointingHandCursor);
        // The button stays hidden until guncelle sets its visibility from duzeltilebilir.
        duzelt_->hide();
        connect(duzelt_, &QPushButton::clicked, this, &UyariPaneli::duzeltIstendi);
        auto* satir = new QHBoxLayout;
        satir->addWidget(duzelt_);
        satir->addStretch(1);
        govde_->addLayout(satir);
        kartlar_.reserve(hesap_->uyarilar.size());
        for (const Uyari& u : hesap_->uyarilar) {
            std::optional<UyariKarti::Eylem> eylem;
            // The action is offered only for "eksik" findings that list at least one day, and only
            // while an action is set. It uses the first listed day, and bosYerEylemi_ is read
            // again at click time.
            if (u.tur == "eksik" && !u.gunler.empty() && bosYerEylemi_) {
                const QString gun = q(u.gunler.front());
                eylem = UyariKarti::Eylem{QStringLiteral("Kimi yazabilirim?"), [this, gun] {
                                              if (bosYerEylemi_) bosYerEylemi_(gun);
                                          }};
            }
            auto* kart = new UyariKarti(u, false, std::move(eylem), icerik_);
            // An empty key is emitted when the card is already selected, which asks the page to
            // clear the selection.
            connect(kart, &UyariKarti::tiklandi, this, [this, kart] {
                const QString anahtar = uyariAnahtari(kart->uyari());
                emit secimIstendi(kart->secili() ? QString() : anahtar);
            });
            kartlar_.push_back(kart);
            govde_->addWidget(kart);
        }
    }

    // The year is read from the first four characters of ay; for example, "2031-05" gives 2031.
    // The holiday note appears only for years past the holiday table's last year.
    if (hesap_ && hesap_->ay.size() >= 4) {
        const int yil = std::stoi(hesap_->ay.substr(0, 4));
        if (yil > tatilTablosuSonYil()) {
            auto* kutu = new UyariKutusu(QStringLiteral("%1 dinî bayram tarihleri programda henüz yok; bayram günlerini "
                                                        "izin olarak ya da elle düzenleyebilirsiniz.")
                                             .arg(yil),
                                         Simge::bilgi, UyariKutusu::Tur::bilgi, icerik_);
            bayram_ = kutu->metinEtiketi();
            govde_->addWidget(kutu);
        }
    }
    govde_->addStretch(1);
    auto* dipnot = etiket(QStringLiteral("Program iş kanununa göre uyarır; hukuki danışmanlığın yerine geçmez."),
                          QStringLiteral("soluk"), arayuzYazisi(12), icerik_);
    govde_->addWidget(dipnot);

    // The old content may hold the button whose click led here (the fix, "Kimi
    // yazabilirim?"): it goes once that click has returned.
    if (QWidget* eski = kaydirma_->takeWidget()) {
        eski->hide();
        eski->deleteLater();
    }
    // Every new card starts unselected, so the stored key is applied to them again right away.
    kaydirma_->setWidget(icerik_);
    secimiGoster();
}

// An empty key selects no card. When several findings share a key, only the first one is
// highlighted.
void UyariPaneli::secimiGoster() {
    bool bulundu = false;
    for (UyariKarti* k : kartlar_) {
        // Only the first finding with the key is the selected one.
        const bool secili = !bulundu && !secili_.isEmpty() && uyariAnahtari(k->uyari()) == secili_;
        if (secili) bulundu = true;
        k->setSecili(secili);
    }
}

// The panel's surface is filled first, then the 1 px divider line is drawn along the left edge.
void UyariPaneli::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Renkler& r = renkler();
    p.fillRect(rect(), r.yuzey);
    p.fillRect(0, 0, 1, height(), r.cizgi);
}
