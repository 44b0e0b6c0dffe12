#include "ekranlar/cizelge/tablo_klavyesi.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "bilesenler/arama_kutusu.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/ay_hesabi.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/surukleme.h"
#include "ekranlar/cizelge/tablo_erisimi.h"
#include "ekranlar/cizelge/uyari_paneli.h"

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The ring of the focus cell, on a layer over the table's viewport that takes no input: the
// table paints its cells, the ring is drawn over them only where it is.
class OdakHalkasi : public QWidget {
public:
    OdakHalkasi(TabloKlavyesi& k, QWidget* gorunum) : QWidget(gorunum), k_(k) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(gorunum->rect());
    }

    // Where the ring is drawn (empty when it is not).
    QRect alan() const {
        if (!k_.halkaGorunur()) return {};
        const auto h = k_.odak();
        const auto r = h ? k_.tablo()->hucreAlani(*h) : std::nullopt;
        return r ? r->adjusted(1, 2, -1, -2) : QRect();
    }
    // Repaints where the ring was and where it is now.
    void yenile() {
        const QRect yeni = alan();
        if (yeni != son_) {
            update(son_.adjusted(-2, -2, 2, 2));
            update(yeni.adjusted(-2, -2, 2, 2));
        }
        son_ = yeni;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QRect a = alan();
        son_ = a;
        if (a.isEmpty()) return;
        QPainter p(this);
        // Only over the days: a cell half scrolled under the names or the totals is cut.
        const QRect govde = k_.tablo()->govdeAlani();
        p.setClipRect(QRect(CizelgeTablosu::adGenisligi, govde.top(), govde.width() - CizelgeTablosu::adGenisligi,
                            govde.height()));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(renkler().vurgu, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(a).adjusted(1, 1, -1, -1), 8, 8);
    }

private:
    TabloKlavyesi& k_;
    QRect son_;
};

}  // namespace

TabloKlavyesi::TabloKlavyesi(CizelgeSayfasi& sayfa) : QObject(sayfa.tablo()), sayfa_(sayfa) {
    setObjectName(QStringLiteral("tablo-klavyesi"));
    tabloErisiminiKur();
    CizelgeTablosu* t = sayfa.tablo();
    t->setFocusPolicy(Qt::StrongFocus);
    t->installEventFilter(this);
    t->viewport()->installEventFilter(this);
    halka_ = new OdakHalkasi(*this, t->viewport());
    halka_->stackUnder(t->arama());
    halka_->show();
    connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TabloKlavyesi::halkayiYenile);
    connect(t->verticalScrollBar(), &QScrollBar::valueChanged, this, &TabloKlavyesi::halkayiYenile);
    connect(t, &CizelgeTablosu::dogalBoyutDegisti, this, [this] {
        // A search changed the rows: the table's shape is new for a screen reader.
        if (!QAccessible::isActive()) return;
        QAccessibleTableModelChangeEvent e(tablo(), QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&e);
        halkayiYenile();
    });
    connect(sayfa.panel(), &UyariPaneli::secimIstendi, this, &TabloKlavyesi::uyariSecildi);
    connect(sayfa.surukleme(), &Surukleme::bitti, this, [this] {
        if (!takas_) return;
        takas_ = false;
        // Put back with Escape: the focus goes back to the box that was picked up.
        if (!birakildi_ && takasKaynagi_) setOdak(*takasKaynagi_);
        takasKaynagi_.reset();
        halkayiYenile();
    });
}

TabloKlavyesi* TabloKlavyesi::tablonun(const CizelgeTablosu* tablo) {
    return tablo ? tablo->findChild<TabloKlavyesi*>(QStringLiteral("tablo-klavyesi"), Qt::FindDirectChildrenOnly) : nullptr;
}

CizelgeTablosu* TabloKlavyesi::tablo() const { return sayfa_.tablo(); }

QPoint TabloKlavyesi::odakKonumu() const {
    const AyHesabi* h = tablo()->hesap();
    const auto& gorunen = tablo()->gorunenKisiler();
    if (!h || gorunen.empty() || h->gunler.empty()) return {-1, -1};
    int satir = 0;
    int gun = -1;
    if (odak_) {
        gun = h->gunSirasi(odak_->gun.toStdString());
        const std::string kisi = odak_->kisi.toStdString();
        for (std::size_t r = 0; r < gorunen.size(); ++r)
            if (h->kisiler[static_cast<std::size_t>(gorunen[r])]->id == kisi) satir = static_cast<int>(r);
    }
    if (gun < 0) {
        // No cell chosen yet, or another month: today when it is in the month.
        const Tarih bugun = sayfa_.bugun();
        gun = 0;
        for (std::size_t g = 0; g < h->gunler.size(); ++g)
            if (h->gunler[g].tarih == bugun) gun = static_cast<int>(g);
    }
    return {gun, satir};
}

std::optional<Hucre> TabloKlavyesi::odak() const {
    const QPoint o = odakKonumu();
    if (o.x() < 0) return std::nullopt;
    const AyHesabi& h = *tablo()->hesap();
    return Hucre{q(h.gunler[static_cast<std::size_t>(o.x())].yazi),
                 q(h.kisiler[static_cast<std::size_t>(tablo()->gorunenKisiler()[static_cast<std::size_t>(o.y())])]->id)};
}

void TabloKlavyesi::setOdak(const Hucre& hucre) {
    odak_ = hucre;
    tablo()->hucreyiGoster(hucre);
    halkayiYenile();
    hucreOdaginiDuyur(tablo(), hucre);
}

bool TabloKlavyesi::halkaGorunur() const {
    const CizelgeTablosu* t = tablo();
    return klavyeyle_ && t->hasFocus() && !sayfa_.surukleme()->suruyor();
}

void TabloKlavyesi::halkayiYenile() {
    if (halka_) static_cast<OdakHalkasi*>(halka_.data())->yenile();
}

bool TabloKlavyesi::eventFilter(QObject* nesne, QEvent* olay) {
    // While the table is being destroyed it is no CizelgeTablosu any more: hands off.
    auto* t = qobject_cast<CizelgeTablosu*>(parent());
    if (!t || !halka_) return false;
    if (nesne == t) {
        switch (olay->type()) {
            case QEvent::KeyPress:
                if (tus(static_cast<QKeyEvent*>(olay))) return true;
                break;
            case QEvent::FocusIn: {
                halkayiYenile();
                // Tab or a shortcut brought the focus: the keyboard is in use; a click: not.
                const auto r = static_cast<QFocusEvent*>(olay)->reason();
                if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
                    klavyeyle_ = true;
                else if (r == Qt::MouseFocusReason)
                    klavyeyle_ = false;
                // The screen reader hears the cell it lands on, not only "table".
                if (const auto h = odak()) QMetaObject::invokeMethod(this, [this, h = *h] {
                    if (tablo()->hasFocus()) hucreOdaginiDuyur(tablo(), h);
                }, Qt::QueuedConnection);
                break;
            }
            case QEvent::FocusOut: halkayiYenile(); break;
            default: break;
        }
        return false;
    }
    if (nesne == t->viewport()) {
        switch (olay->type()) {
            case QEvent::Resize: halka_->setGeometry(t->viewport()->rect()); break;
            case QEvent::MouseButtonPress: {
                // The mouse took over; the keyboard goes on from the cell clicked.
                klavyeyle_ = false;
                const auto h = t->hucreAt(static_cast<QMouseEvent*>(olay)->position().toPoint());
                if (h) odak_ = h;
                halkayiYenile();
                break;
            }
            case QEvent::Paint:
                // A new month figure was given to the table (a change, another month).
                if (t->hesap() != sonHesap_) {
                    sonHesap_ = t->hesap();
                    if (QAccessible::isActive()) {
                        QAccessibleTableModelChangeEvent e(t, QAccessibleTableModelChangeEvent::ModelReset);
                        QAccessible::updateAccessibility(&e);
                    }
                }
                break;
            default: break;
        }
    }
    return false;
}

bool TabloKlavyesi::tus(QKeyEvent* olay) {
    CizelgeTablosu* t = tablo();
    Surukleme* s = sayfa_.surukleme();
    // A drag with the mouse owns the table until it ends.
    if (s->suruyor() && !takas_) return false;
    const QPoint o = odakKonumu();
    if (o.x() < 0) return false;
    const int satirlar = static_cast<int>(t->gorunenKisiler().size());
    const int gunler = static_cast<int>(t->hesap()->gunler.size());
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    const int sayfa = std::max(1, t->govdeAlani().height() / CizelgeTablosu::satirYuksekligi);
    int satir = o.y();
    int gun = o.x();
    switch (olay->key()) {
        case Qt::Key_Left: --gun; break;
        case Qt::Key_Right: ++gun; break;
        case Qt::Key_Up: --satir; break;
        case Qt::Key_Down: ++satir; break;
        case Qt::Key_PageUp: satir -= sayfa; break;
        case Qt::Key_PageDown: satir += sayfa; break;
        case Qt::Key_Home:
            gun = 0;
            if (ctrl) satir = 0;
            break;
        case Qt::Key_End:
            gun = gunler - 1;
            if (ctrl) satir = satirlar - 1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Menu:
            klavyeyle_ = true;
            if (!takas_)
                if (const auto h = odak()) sayfa_.hucreMenusuAc(*h);
            return true;
        case Qt::Key_F10:
            if (!(olay->modifiers() & Qt::ShiftModifier)) return false;
            klavyeyle_ = true;
            if (!takas_)
                if (const auto h = odak()) sayfa_.hucreMenusuAc(*h);
            return true;
        case Qt::Key_Space:
            klavyeyle_ = true;
            takasTusu();
            return true;
        default: return false;
    }
    klavyeyle_ = true;
    konumaGit(satir, gun);
    return true;
}

void TabloKlavyesi::konumaGit(int satir, int gun) {
    const CizelgeTablosu* t = tablo();
    const AyHesabi& h = *t->hesap();
    satir = std::clamp(satir, 0, static_cast<int>(t->gorunenKisiler().size()) - 1);
    gun = std::clamp(gun, 0, static_cast<int>(h.gunler.size()) - 1);
    const Hucre hucre{q(h.gunler[static_cast<std::size_t>(gun)].yazi),
                      q(h.kisiler[static_cast<std::size_t>(t->gorunenKisiler()[static_cast<std::size_t>(satir)])]->id)};
    if (takas_) sayfa_.surukleme()->hedefeGit(hucre);
    setOdak(hucre);
}

void TabloKlavyesi::takasTusu() {
    Surukleme* s = sayfa_.surukleme();
    if (takas_) {
        // Dropped on another cell: the exchange; on the box's own cell: put back.
        birakildi_ = s->hedef() && s->hedef() != s->kaynak();
        if (birakildi_) s->surukBitir();
        else s->surukTemizle();
        return;
    }
    const auto h = odak();
    if (!h) return;
    tablo()->hucreyiGoster(*h);
    if (!s->hucredenBasla(*h)) {
        // An empty cell, a kept-free day or a distribution running: nothing to pick up.
        QApplication::beep();
        return;
    }
    takas_ = true;
    birakildi_ = false;
    takasKaynagi_ = h;
    halkayiYenile();
}

void TabloKlavyesi::uyariSecildi(const QString& anahtar) {
    if (anahtar.isEmpty()) return;
    const auto hesap = sayfa_.ayHesabi();
    if (!hesap) return;
    for (const Uyari& u : hesap->uyarilar) {
        if (uyariAnahtari(u) != anahtar) continue;
        std::optional<Hucre> hedef;
        if (!u.kutular.empty()) {
            const QString k = q(u.kutular.front());
            const int ayrac = k.lastIndexOf(QLatin1Char('|'));
            hedef = Hucre{k.mid(ayrac + 1), k.left(ayrac)};
        } else if (!u.gunler.empty()) {
            const auto simdiki = odak();
            const QString kisi = u.personel ? q(*u.personel) : (simdiki ? simdiki->kisi : QString());
            hedef = Hucre{q(u.gunler.front()), kisi};
        }
        // A cell of someone the search hides is not moved to.
        if (hedef && tablo()->hucreAlani(*hedef)) setOdak(*hedef);
        return;
    }
}
