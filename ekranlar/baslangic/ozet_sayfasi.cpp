/*
 * Builds the start page of one workplace as a scrolling column: the name with an edit button, the
 * sector and layout line, a backup reminder, the staffing estimate, and a row of cards for today,
 * the schedule, staff, shifts and posts. OzetSayfasi keeps no live model of its own; kur throws
 * the whole content away and builds it again from IsletmeDurumu. Changes from IsletmeDurumu only
 * mark the page stale through yenile. The rebuild runs at once when the page is visible, otherwise
 * on the next showEvent. Cards that have a registered page are clickable OzetKarti frames, and
 * their tiklandi is passed on as bolumIstendi with the card's section.
 */
#include "ekranlar/baslangic/ozet_sayfasi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/ortak.h"
#include "bilesenler/tema.h"
#include "ekranlar/kabuk/odak.h"
#include "ekranlar/baslangic/bugun_karti.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/baslangic/yedek_hatirlatici.h"
#include "motor/cizelge.h"
#include "motor/denetim.h"
#include "motor/duzenler.h"
#include "motor/kapasite.h"
#include "veri/uygulama_durumu.h"

namespace {

// Uses the view's explicit size, so the text need not be null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Both widths become the card's minimum width and the width its sizeHint reports; the today card
// gets the wider one.
constexpr int kartGenisligi = 290;
constexpr int bugunGenisligi = 440;
// The summary reads best as one column of this width at most.
constexpr int icerikGenisligi = 1000;

// A 26-point heading label for the large figure of a card; birincil only adds the "rol" property,
// which other code can style by.
QLabel* buyukSayi(const QString& metin, QWidget* ebeveyn, bool birincil) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setFont(baslikYazisi(26));
    if (birincil) l->setProperty("rol", QStringLiteral("birincil"));
    return l;
}

// Word-wrapped body line; rol defaults to "ikincil", and passing nullptr leaves the property
// unset.
QLabel* satirYazisi(const QString& metin, QWidget* ebeveyn, const char* rol = "ikincil") {
    auto* l = new QLabel(metin, ebeveyn);
    l->setWordWrap(true);
    if (rol) l->setProperty("rol", QString::fromLatin1(rol));
    return l;
}

}  // namespace

// Picks one of four texts: not distributed; distributed with no warnings; warnings but none kesin,
// where all of them are counted; or some kesin, where only those are counted. Example: 3 warnings,
// none kesin, gives "3 uyarı var"; 5 warnings with 2 kesin gives "2 sorun var".
QString cizelgeDurumYazisi(const Isletme& isletme, const std::string& ay) {
    if (!ayDagitildi(isletme, ay))
        return QStringLiteral("Henüz dağıtılmadı. Bilgiler hazırsa ayı tek düğmeyle dağıtın.");
    const std::vector<Uyari> uyarilar = cizelgeDenetle(isletme, ay);
    if (uyarilar.empty()) return QStringLiteral("Dağıtıldı · kurallara uygun.");
    const auto kesin = std::count_if(uyarilar.begin(), uyarilar.end(), [](const Uyari& u) { return u.kesin; });
    if (kesin == 0) return QStringLiteral("Dağıtıldı · %1 uyarı var.").arg(uyarilar.size());
    return QStringLiteral("Dağıtıldı · %1 sorun var; Çizelge bölümünde işaretli.").arg(kesin);
}

// ---- card ----

OzetKarti::OzetKarti(Simge simge, const QString& baslik, bool tiklanir, int genislik, QWidget* ebeveyn)
    : QFrame(ebeveyn), tiklanir_(tiklanir), genislik_(genislik) {
    // The minimum width and sizeHint start each card at its given width, and the Preferred policy
    // still lets the layout widen it.
    setMinimumWidth(genislik);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(baslik);
    // Only clickable cards take Tab focus and hover tracking; WA_Hover makes Qt repaint on enter
    // and leave, so the border in paintEvent follows the mouse.
    if (tiklanir) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
    }
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(20, 16, 20, 20);
    duzen->setSpacing(12);
    auto* ust = new QHBoxLayout;
    ust->setSpacing(8);
    ust->addWidget(new SimgeGorunumu(simge, SimgeRengi::birincil, 18, this));
    auto* b = new QLabel(baslik, this);
    b->setFont(arayuzYazisi(13, QFont::Bold));
    b->setProperty("rol", QStringLiteral("ikincil"));
    ust->addWidget(b, 1);
    // The right arrow marks a card as clickable, so non-clickable cards leave it out.
    if (tiklanir) ust->addWidget(new SimgeGorunumu(Simge::sagOk, SimgeRengi::soluk, 16, this));
    duzen->addLayout(ust);
    // govde_ is the body that the page's builders fill through govde(); the stretch after it keeps
    // the body at the top when the layout makes the card taller than its content.
    govde_ = new QVBoxLayout;
    govde_->setSpacing(8);
    duzen->addLayout(govde_);
    duzen->addStretch(1);
}

// The width is pinned to genislik_, and the height comes from the layout, so tall bodies grow the
// card downward only.
QSize OzetKarti::sizeHint() const { return {genislik_, QFrame::sizeHint().height()}; }

// The border uses the primary colour while a clickable card is hovered or has keyboard focus,
// otherwise the line colour; the half-pixel inset keeps the 1-pixel antialiased pen inside the
// widget.
void OzetKarti::paintEvent(QPaintEvent*) {
    const Renkler& r = renkler();
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    const bool ustunde = tiklanir_ && underMouse();
    boya.setPen(QPen(ustunde || klavyeOdagi(this) ? r.birincil : r.cizgi, 1));
    boya.setBrush(r.yuzey);
    boya.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

void OzetKarti::mouseReleaseEvent(QMouseEvent* olay) {
    // The click counts only for a left-button release inside the card, so pressing and then
    // dragging out cancels it; every other release goes to QFrame.
    if (tiklanir_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
        emit tiklandi();
        return;
    }
    QFrame::mouseReleaseEvent(olay);
}

void OzetKarti::keyPressEvent(QKeyEvent* olay) {
    // Return, keypad Enter and Space activate a clickable card like a click; other keys are handed
    // to QFrame.
    if (tiklanir_ && (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter || olay->key() == Qt::Key_Space)) {
        emit tiklandi();
        return;
    }
    QFrame::keyPressEvent(olay);
}

// ---- page ----

OzetSayfasi::OzetSayfasi(UygulamaDurumu& uygulama, IsletmeDurumu& durum, Saat saat, QWidget* ebeveyn)
    : QScrollArea(ebeveyn), uygulama_(uygulama), durum_(&durum), saat_(std::move(saat)) {
    // setWidgetResizable lets the inner column follow the viewport width. Both a data change and a
    // change of selected month rebuild the page. durum_ is a QPointer, so kur returns early once
    // the IsletmeDurumu is gone.
    setObjectName(QStringLiteral("ozetSayfasi"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    connect(&durum, &IsletmeDurumu::degisti, this, &OzetSayfasi::yenile);
    connect(&durum, &IsletmeDurumu::seciliAyDegisti, this, &OzetSayfasi::yenile);
    kur();
}

// Picks up changes that came while the page was hidden.
void OzetSayfasi::showEvent(QShowEvent* olay) {
    if (eskidi_) kur();
    QScrollArea::showEvent(olay);
}

// Hidden pages only remember that they are stale, so several changes in a row cost one rebuild
// when the page is shown.
void OzetSayfasi::yenile() {
    eskidi_ = true;
    if (isVisible()) kur();
}

// Returns nullptr for a section with no card, including the today card, which is kept in bugun_
// and never entered in kartlar_.
OzetKarti* OzetSayfasi::kart(Bolum bolum) const {
    const auto it = kartlar_.find(bolum);
    return it == kartlar_.end() ? nullptr : it->second;
}

// A card is clickable only if its section has a registered page. The signal is connected either
// way, but a non-clickable card never emits it. The object name carries the section's numeric
// value, and a second card for the same section replaces the first in kartlar_.
OzetKarti* OzetSayfasi::yeniKart(Bolum bolum, Simge simge, const QString& baslik, int genislik, QWidget* ebeveyn) {
    const bool tiklanir = sayfaKaydi(bolum) != nullptr;
    auto* k = new OzetKarti(simge, baslik, tiklanir, genislik, ebeveyn);
    k->setObjectName(QStringLiteral("kart-%1").arg(static_cast<int>(bolum)));
    connect(k, &OzetKarti::tiklandi, this, [this, bolum] { emit bolumIstendi(bolum); });
    kartlar_[bolum] = k;
    return k;
}

// eskidi_ is cleared first, so an early return still counts as up to date. The scroll position is
// read before the content is replaced so that it can be restored. kartlar_ is emptied because its
// cards belong to the content about to be discarded.
void OzetSayfasi::kur() {
    eskidi_ = false;
    if (!durum_ || durum_->kapatildi()) return;
    const Isletme& i = durum_->isletme();
    const int kaydirma = verticalScrollBar()->value();
    kartlar_.clear();

    // ic has no parent until setWidget takes ownership of it below.
    auto* ic = new QWidget;
    ic->setProperty("zemin", QStringLiteral("saydam"));
    auto* dis = new QHBoxLayout(ic);
    dis->setContentsMargins(36, 30, 36, 36);
    // The column grows up to icerikGenisligi; past that, the trailing stretch takes the extra
    // width, so the column stays at the left.
    auto* sutun = new QWidget(ic);
    sutun->setMaximumWidth(icerikGenisligi);
    dis->addWidget(sutun, 1);
    dis->addStretch(0);
    auto* duzen = new QVBoxLayout(sutun);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    // Name with the pen that opens the information window.
    auto* ust = new QHBoxLayout;
    ust->setSpacing(6);
    baslik_ = new QLabel(q(i.ad), ic);
    baslik_->setObjectName(QStringLiteral("isletmeAdi"));
    baslik_->setFont(baslikYazisi(30));
    baslik_->setWordWrap(true);
    baslik_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As wide as the name needs (the pen follows it), wrapping only when the page is narrower.
    baslik_->setMaximumWidth(QFontMetrics(baslik_->font()).horizontalAdvance(baslik_->text()) + 4);
    ust->addWidget(baslik_, 1, Qt::AlignVCenter);
    auto* kalem = new QToolButton(ic);
    kalem->setObjectName(QStringLiteral("bilgileri-duzenle"));
    kalem->setProperty("tur", QStringLiteral("simge"));
    kalem->setIcon(simgeIkonu(Simge::kalem, SimgeRengi::ikinciYazi));
    kalem->setIconSize(QSize(20, 20));
    kalem->setToolTip(QStringLiteral("Adı ve türü"));
    kalem->setAccessibleName(QStringLiteral("Adı ve türü"));
    kalem->setCursor(Qt::PointingHandCursor);
    // The page only emits bilgilerIstendi; the owner opens the window.
    connect(kalem, &QToolButton::clicked, this, &OzetSayfasi::bilgilerIstendi);
    ust->addWidget(kalem, 0, Qt::AlignVCenter);
    ust->addStretch(0);
    duzen->addLayout(ust);
    duzen->addSpacing(4);
    // Shows the sector label and the layout's name, joined by a middle dot.
    auto* alt = satirYazisi(q(etiket(i.tur)) + QStringLiteral(" · ") + q(hazirDuzen(i.duzen).ad), ic);
    alt->setObjectName(QStringLiteral("isletmeTuru"));
    alt->setFont(arayuzYazisi(15));
    duzen->addWidget(alt);
    duzen->addSpacing(22);

    // Today is read from the injected clock once per build and passed as tarihYaz text to the
    // estimate functions.
    const Tarih bugun = tarihKismi(saat_());
    const std::string bugunMetni = tarihYaz(bugun);

    // Backup reminder (only for a saved workplace).
    std::function<void()> yedekleriAc;
    // Without the hook, yedekleriAc stays empty and the reminder leaves its open button out.
    if (ekranKancalari().yedeklerPenceresi)
        yedekleriAc = [this] { ekranKancalari().yedeklerPenceresi(this, uygulama_); };
    // The reminder decides its own visibility in its constructor. isHidden is checked instead of
    // isVisible because ic is not shown yet, so isVisible would be false even for a reminder that
    // will be shown.
    hatirlatici_ = new YedekHatirlatici(i, durum_->gecici(), uygulama_.ayarlar(), saat_, yedekleriAc, ic);
    hatirlatici_->setMaximumWidth(1000);
    duzen->addWidget(hatirlatici_);
    if (!hatirlatici_->isHidden()) duzen->addSpacing(14);

    // The estimate box gets the staffing estimate and the capacity problems, both computed for
    // today.
    tahmin_ = new KisiTahminiKutusu(kisiTahmini(i, bugunMetni), kapasiteSorunlari(i, bugunMetni), ic);
    tahmin_->setMaximumWidth(1000);
    duzen->addWidget(tahmin_);
    duzen->addSpacing(22);

    auto* kartlar = new QWidget(ic);
    // Cards are added in this order: today, schedule, staff, shifts, posts.
    auto* akis = new AkisDuzeni(kartlar, 16, 16, true);
    akis->addWidget(bugunKartiKur(kartlar));
    akis->addWidget(cizelgeKarti(kartlar));
    akis->addWidget(personelKarti(kartlar));
    akis->addWidget(vardiyalarKarti(kartlar));
    akis->addWidget(noktalarKarti(kartlar));
    duzen->addWidget(kartlar);
    duzen->addStretch(1);

    // takeWidget detaches the old content without deleting it, and deleteLater destroys it only
    // after control returns to the event loop. This keeps a widget whose signal led here alive
    // while its handler is still running.
    QWidget* eski = takeWidget();
    setWidget(ic);
    if (eski) eski->deleteLater();
    // Set after the new content is in place; the scroll bar clamps the value if the new page is
    // shorter.
    verticalScrollBar()->setValue(kaydirma);
}

// Built without yeniKart, so it is never clickable and has no section entry.
OzetKarti* OzetSayfasi::bugunKartiKur(QWidget* ebeveyn) {
    auto* k = new OzetKarti(Simge::gunes, QStringLiteral("Bugün"), false, bugunGenisligi, ebeveyn);
    k->setObjectName(QStringLiteral("kart-bugun"));
    AtamaSecici sec;
    if (ekranKancalari().yerineKimPenceresi) {
        // The lambda holds its own QPointer copy, so after the IsletmeDurumu is destroyed or
        // closed, choosing an assignment does nothing.
        QPointer<IsletmeDurumu> durum = durum_;
        sec = [this, durum](const Atama& a) {
            if (durum && !durum->kapatildi()) ekranKancalari().yerineKimPenceresi(this, *durum, a);
        };
    }
    k->govde()->addWidget(new BugunKarti(durum_->isletme(), tarihKismi(saat_()), sec, k));
    bugun_ = k;
    return k;
}

// The month shown is the selected month, or the default month for today when none is selected.
OzetKarti* OzetSayfasi::cizelgeKarti(QWidget* ebeveyn) {
    const Isletme& i = durum_->isletme();
    OzetKarti* k = yeniKart(Bolum::cizelge, Simge::takvim, QStringLiteral("Çizelge"), kartGenisligi, ebeveyn);
    const std::string ay = durum_->seciliAy().value_or(varsayilanAy(tarihKismi(saat_())));
    k->govde()->addWidget(buyukSayi(q(ayGoster(ay)), k, true));
    cizelgeDurumu_ = satirYazisi(cizelgeDurumYazisi(i, ay), k);
    cizelgeDurumu_->setObjectName(QStringLiteral("cizelgeDurumu"));
    k->govde()->addWidget(cizelgeDurumu_);
    const bool dagitildi = ayDagitildi(i, ay);
    // The label, style and icon depend on whether the month is distributed, and the button is
    // hidden when the schedule has no registered page.
    cizelgeDugmesi_ = new QPushButton(dagitildi ? QStringLiteral("Çizelgeyi aç") : QStringLiteral("Ayı dağıt"), k);
    cizelgeDugmesi_->setObjectName(QStringLiteral("cizelge-eylemi"));
    cizelgeDugmesi_->setCursor(Qt::PointingHandCursor);
    if (!dagitildi) {
        cizelgeDugmesi_->setProperty("tur", QStringLiteral("vurgu"));
        cizelgeDugmesi_->setIcon(simgeIkonu(Simge::takvim, SimgeRengi::vurguUstu));
    }
    cizelgeDugmesi_->setVisible(sayfaKaydi(Bolum::cizelge) != nullptr);
    // dagitildi is captured from this build. A distributed month navigates to the schedule;
    // otherwise cizelgeyiAcVeDagit leaves distributing to the owner.
    connect(cizelgeDugmesi_, &QPushButton::clicked, this, [this, dagitildi] {
        if (dagitildi)
            emit bolumIstendi(Bolum::cizelge);
        else
            emit cizelgeyiAcVeDagit();
    });
    k->govde()->addSpacing(4);
    auto* satir = new QHBoxLayout;
    satir->addWidget(cizelgeDugmesi_);
    satir->addStretch(1);
    k->govde()->addLayout(satir);
    return k;
}

// Counts only staff who work on today's date.
OzetKarti* OzetSayfasi::personelKarti(QWidget* ebeveyn) {
    const Isletme& i = durum_->isletme();
    OzetKarti* k = yeniKart(Bolum::personel, Simge::kisiler, QStringLiteral("Personel"), kartGenisligi, ebeveyn);
    const std::string bugun = tarihYaz(tarihKismi(saat_()));
    const auto calisanlar = i.calisanPersonel(bugun);
    personelSayisi_ = buyukSayi(QStringLiteral("%1 kişi").arg(calisanlar.size()), k, false);
    personelSayisi_->setObjectName(QStringLiteral("personelSayisi"));
    k->govde()->addWidget(personelSayisi_);
    if (calisanlar.empty()) {
        personelAyrintisi_ = satirYazisi(QStringLiteral("Henüz personel yok. Listeyi Excel'den yapıştırabilirsiniz."), k);
    } else {
        // Counts the staff working today who are marked as unable to work nights.
        const auto gece = std::count_if(calisanlar.begin(), calisanlar.end(),
                                        [](const Personel* p) { return p->geceCalisamaz; });
        // A leave counts while its end is today or later, compared as tarihYaz text, so leaves
        // that have not started yet are included; a leave that ended yesterday is not.
        const auto izin = std::count_if(i.izinler.begin(), i.izinler.end(),
                                        [&bugun](const Izin& z) { return z.bitis >= bugun; });
        personelAyrintisi_ =
            satirYazisi(QStringLiteral("%1 kişi gece çalışamaz · %2 süren ya da yaklaşan izin").arg(gece).arg(izin), k);
    }
    personelAyrintisi_->setObjectName(QStringLiteral("personelAyrintisi"));
    k->govde()->addWidget(personelAyrintisi_);
    return k;
}

// One row per shift, with its colour box, name and hours in list order; a placeholder line appears
// when there are no shifts.
OzetKarti* OzetSayfasi::vardiyalarKarti(QWidget* ebeveyn) {
    const Isletme& i = durum_->isletme();
    OzetKarti* k = yeniKart(Bolum::vardiyalar, Simge::saat, QStringLiteral("Vardiyalar"), kartGenisligi, ebeveyn);
    if (i.vardiyalar.empty()) k->govde()->addWidget(satirYazisi(QStringLiteral("Henüz vardiya yok."), k));
    for (const Vardiya& v : i.vardiyalar) {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(10);
        satir->addWidget(vardiyaKutusu(v, 34, k));
        auto* ad = new QLabel(q(v.ad), k);
        ad->setFont(arayuzYazisi(14, QFont::DemiBold));
        satir->addWidget(ad);
        auto* saat = new QLabel(q(v.saatYazisi()), k);
        saat->setProperty("rol", QStringLiteral("ikincil"));
        satir->addWidget(saat);
        satir->addStretch(1);
        k->govde()->addLayout(satir);
    }
    return k;
}

// Post names and need texts are HTML-escaped before going into the rich-text label, so a "<" or
// "&" in a name shows literally.
OzetKarti* OzetSayfasi::noktalarKarti(QWidget* ebeveyn) {
    const Isletme& i = durum_->isletme();
    OzetKarti* k = yeniKart(Bolum::noktalar, Simge::konum, QStringLiteral("Noktalar"), kartGenisligi, ebeveyn);
    if (i.noktalar.empty()) k->govde()->addWidget(satirYazisi(QStringLiteral("Henüz nokta yok."), k));
    for (const Nokta& n : i.noktalar) {
        auto* l = new QLabel(k);
        l->setTextFormat(Qt::RichText);
        l->setWordWrap(true);
        l->setText(QStringLiteral("<b>%1</b>&nbsp;&nbsp;%2")
                       .arg(q(n.ad).toHtmlEscaped(), q(n.ihtiyacYazisi(i.vardiyalar)).toHtmlEscaped()));
        k->govde()->addWidget(l);
    }
    return k;
}
