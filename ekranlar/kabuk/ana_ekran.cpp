/*
 * Builds the main screen: the side menu, then a column holding the two strips above a stack of
 * section pages, with the bottom bar under both. Apart from the start page, each section page is
 * built the first time `goster` asks for it, from its `sayfaKaydi` entry. Built pages are kept in
 * `sayfaNesneleri_` and dropped when the selected workplace changes, so they are built again for
 * the new one. Signals from the menu, the start page and the bottom bar lead to the workplace
 * flows, which call into `UygulamaDurumu` and then return to the start section. An
 * application-wide event filter turns Control/Command+Z and Y outside text fields into undo and
 * redo, and the window width switches the bottom bar's narrow mode.
 */
#include "ekranlar/kabuk/ana_ekran.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "bilesenler/ortak.h"
#include "ekranlar/kabuk/alt_cubuk.h"
#include "ekranlar/baslangic/baslangic_sayfasi.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/kabuk/dosyadan_yukle.h"
#include "ekranlar/kabuk/gecici_seridi.h"
#include "ekranlar/kabuk/guncelleme_seridi.h"
#include "ekranlar/kabuk/isletme_bilgileri.h"
#include "ekranlar/kabuk/ornek_secimi.h"
#include "ekranlar/kabuk/yan_menu.h"
#include "veri/guncelleme.h"
#include "veri/uygulama_durumu.h"

namespace {

// Converts with `QString::fromStdString`, which reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Returns a one-pixel line marked with the "cizgi" property for the style sheet: a vertical
// separator gets a fixed width of 1, a horizontal one a fixed height of 1.
QFrame* ayirici(Qt::Orientation yon, QWidget* ebeveyn) {
    auto* c = new QFrame(ebeveyn);
    c->setProperty("cizgi", true);
    if (yon == Qt::Vertical)
        c->setFixedWidth(1);
    else
        c->setFixedHeight(1);
    return c;
}

// A field that takes Ctrl+Z for itself.
bool metinAlani(const QWidget* w) {
    if (!w) return false;
    // Line edits and spin boxes always keep the keys for themselves; text edits only while they
    // can be typed in, and combo boxes only while they are editable.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return true;
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    return false;
}

// Shows any exception from a workplace flow as an "Olmadı: …" notice, with the exception's text
// read as UTF-8.
void hataGoster(QWidget* baglam, const std::exception& hata) {
    bilgiVer(baglam, QStringLiteral("Olmadı: %1").arg(QString::fromUtf8(hata.what())));
}

}  // namespace

// An empty `saat` is replaced by a clock that calls `cizelgeBugun()` and then calls what it
// returns. The stored clock goes to the menu, the start page and every page built later.
AnaEkran::AnaEkran(UygulamaDurumu& uygulama, Saat saat, QWidget* ebeveyn)
    : QWidget(ebeveyn),
      uygulama_(uygulama),
      saat_(saat ? std::move(saat) : Saat([] { return cizelgeBugun()(); })) {
    setObjectName(QStringLiteral("anaEkran"));
    setAccessibleName(QStringLiteral("Belvan"));
    // The screen itself holds the focus at first, so no control starts with a focus ring.
    setFocusPolicy(Qt::ClickFocus);
    // Runs before any widget is built and before the first `goster` below, which looks up the page
    // entries.
    sayfalariKaydet();

    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    auto* yatay = new QHBoxLayout;
    yatay->setSpacing(0);
    // Stretch 1, so the menu-and-page row takes all the height the bottom separator and bar leave.
    dikey->addLayout(yatay, 1);

    yanMenu_ = new YanMenu(uygulama_, saat_, this);
    yatay->addWidget(yanMenu_);
    yatay->addWidget(ayirici(Qt::Vertical, this));

    auto* sutun = new QVBoxLayout;
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(0);
    auto* seritler = new QVBoxLayout;
    seritler->setContentsMargins(20, 12, 20, 0);
    seritler->setSpacing(10);
    geciciSeridi_ = new GeciciSeridi(uygulama_, this);
    guncellemeSeridi_ = new GuncellemeSeridi(guncellemeDurumu(), this);
    seritler->addWidget(geciciSeridi_);
    seritler->addWidget(guncellemeSeridi_);
    auto* seritKutusu = new QWidget(this);
    seritKutusu->setLayout(seritler);
    sutun->addWidget(seritKutusu);
    // The strips' box shows only while one of them does.
    const auto seritleriDenetle = [seritKutusu, this] {
        // Uses `isHidden` rather than `isVisible`. While the box itself is hidden, `isVisible`
        // would read false for both strips, so the box could never be shown again.
        seritKutusu->setVisible(!geciciSeridi_->isHidden() || !guncellemeSeridi_->isHidden());
    };
    sayfalar_ = new QStackedWidget(this);
    sayfalar_->setObjectName(QStringLiteral("sayfalar"));
    // The start page is added to the stack here once. It never enters `sayfaNesneleri_`, so
    // `sayfalariBirak` never removes it.
    baslangic_ = new BaslangicSayfasi(uygulama_, saat_, sayfalar_);
    sayfalar_->addWidget(baslangic_);
    sutun->addWidget(sayfalar_, 1);
    yatay->addLayout(sutun, 1);

    dikey->addWidget(ayirici(Qt::Horizontal, this));
    altCubuk_ = new AltCubuk(uygulama_, this);
    dikey->addWidget(altCubuk_);

    connect(yanMenu_, &YanMenu::bolumIstendi, this, &AnaEkran::bolumeGit);
    connect(yanMenu_, &YanMenu::yeniIsletmeIstendi, this, &AnaEkran::yeniIsletme);
    connect(yanMenu_, &YanMenu::ornekIstendi, this, &AnaEkran::ornekAc);
    connect(yanMenu_, &YanMenu::bilgilerIstendi, this, &AnaEkran::bilgileriAc);
    connect(yanMenu_, &YanMenu::silmeIstendi, this, &AnaEkran::isletmeSil);
    connect(baslangic_, &BaslangicSayfasi::kurIstendi, this, &AnaEkran::yeniIsletme);
    connect(baslangic_, &BaslangicSayfasi::ornekIstendi, this, &AnaEkran::ornekAc);
    connect(baslangic_, &BaslangicSayfasi::dosyaIstendi, this, &AnaEkran::dosyadanAc);
    connect(baslangic_, &BaslangicSayfasi::bilgilerIstendi, this, &AnaEkran::bilgileriAc);
    connect(baslangic_, &BaslangicSayfasi::bolumIstendi, this, &AnaEkran::bolumeGit);
    connect(baslangic_, &BaslangicSayfasi::cizelgeyiAcVeDagit, this, &AnaEkran::cizelgeyiAcVeDagit);
    connect(altCubuk_, &AltCubuk::geriAlIstendi, this, &AnaEkran::geriAl);
    connect(altCubuk_, &AltCubuk::yineleIstendi, this, &AnaEkran::yinele);
    connect(altCubuk_, &AltCubuk::yedeklerIstendi, this, [this] {
        if (ekranKancalari().yedeklerPenceresi) ekranKancalari().yedeklerPenceresi(this, uygulama_);
    });
    connect(altCubuk_, &AltCubuk::yardimIstendi, this, [this] {
        if (ekranKancalari().yardimPenceresi) ekranKancalari().yardimPenceresi(this, uygulama_);
    });
    connect(&uygulama_, &UygulamaDurumu::secimDegisti, this, &AnaEkran::secimDegisti);
    // `GeciciSeridi` connected its own handler to `degisti` when it was built above. Qt calls
    // directly connected slots in the order they were connected, so the strip has already shown or
    // hidden itself when this lambda checks the box.
    connect(&uygulama_, &UygulamaDurumu::degisti, this, [this, seritleriDenetle] {
        guncelle();
        seritleriDenetle();
    });
    // The update strip connected to this signal in its own constructor, before this connection, so
    // its visibility is already current when the box is checked.
    connect(&guncellemeDurumu(), &GuncellemeDurumu::degisti, this, seritleriDenetle);
    // Queued so that the check runs after the strip's own `clicked` handler has hidden it.
    connect(guncellemeSeridi_->sonraDugmesi(), &QPushButton::clicked, this, seritleriDenetle,
            Qt::QueuedConnection);

    // Installed on the application, so every key press to any widget passes through `eventFilter`
    // first; the destructor removes it.
    qApp->installEventFilter(this);
    // A focused control that goes away (a strip hiding itself, a page rebuilt) leaves the
    // focus with the screen; otherwise Qt hands it to the next control with a focus ring.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* simdiki) {
        if (simdiki) return;
        // Deferred to the next turn of the event loop, because Qt may give the focus to another
        // widget right after it is lost. The focus is reclaimed only if no widget has it by then,
        // this screen is visible and its window is active.
        QTimer::singleShot(0, this, [this] {
            if (!QApplication::focusWidget() && isVisible() && window()->isActiveWindow())
                setFocus(Qt::OtherFocusReason);
        });
    });
    // First pass: the menu and bottom bar are filled, the strips' box is shown or hidden, and the
    // start page is put on top.
    guncelle();
    seritleriDenetle();
    goster(Bolum::baslangic);
}

AnaEkran::~AnaEkran() { qApp->removeEventFilter(this); }

// Reports `baslangic` whenever no workplace is selected, whatever `bolum_` still holds.
Bolum AnaEkran::bolum() const { return uygulama_.durum() ? bolum_ : Bolum::baslangic; }

// The start page is never looked up in the map. The result is null both for a page not yet built
// and for one whose `QPointer` was cleared when it was deleted.
QWidget* AnaEkran::sayfa(Bolum bolum) const {
    if (bolum == Bolum::baslangic) return baslangic_;
    const auto it = sayfaNesneleri_.find(bolum);
    return it == sayfaNesneleri_.end() ? nullptr : it->second.data();
}

void AnaEkran::guncelle() {
    yanMenu_->guncelle();
    altCubuk_->guncelle();
    // When the selected workplace goes away while another section is showing, the screen falls
    // back to the start page.
    if (!uygulama_.durum() && bolum_ != Bolum::baslangic) goster(Bolum::baslangic);
}

void AnaEkran::bolumeGit(Bolum bolum) {
    // Only a missing workplace produces a notice. A section without a page entry is ignored
    // silently on the next line.
    if (bolum != Bolum::baslangic && !uygulama_.durum()) {
        bilgiVer(this, QStringLiteral("Önce işletmenizi kurun."));
        return;
    }
    if (bolum != Bolum::baslangic && !sayfaKaydi(bolum)) return;
    goster(bolum);
}

void AnaEkran::goster(Bolum bolum) {
    IsletmeDurumu* durum = uygulama_.durum();
    // With no workplace the section is forced to `baslangic`, so `durum` is never null where it is
    // dereferenced below.
    if (!durum) bolum = Bolum::baslangic;
    QWidget* hedef = baslangic_;
    if (bolum != Bolum::baslangic) {
        hedef = sayfa(bolum);
        if (!hedef) {
            const SayfaKaydi* kayit = sayfaKaydi(bolum);
            if (!kayit) return;
            // The navigation callback goes through `bolumeGit`, so a page that asks for another
            // section gets the same workplace and entry checks.
            SayfaBaglami baglam{uygulama_, *durum, [this](Bolum b) { bolumeGit(b); }, saat_};
            hedef = kayit->olustur(baglam, sayfalar_);
            // When the entry's builder returns null, the current page, `bolum_` and the menu all
            // stay as they were.
            if (!hedef) return;
            // A page that scrolls takes the focus; unless it names itself, it is its section.
            if (hedef->accessibleName().isEmpty()) hedef->setAccessibleName(bolumEtiketi(bolum));
            sayfalar_->addWidget(hedef);
            // Stored after being added to the stack, so the next `sayfa()` call returns this page
            // and it is not built twice.
            sayfaNesneleri_[bolum] = hedef;
        }
    }
    bolum_ = bolum;
    sayfalar_->setCurrentWidget(hedef);
    yanMenu_->setBolum(bolum);
}

// `hide` removes the page from view at once, while `deleteLater` leaves the deletion to the event
// loop. Entries whose `QPointer` was already cleared are skipped.
void AnaEkran::sayfalariBirak() {
    for (auto& [b, s] : sayfaNesneleri_) {
        if (!s) continue;
        sayfalar_->removeWidget(s);
        s->hide();
        s->deleteLater();
    }
    sayfaNesneleri_.clear();
}

void AnaEkran::secimDegisti() {
    // Pages of one workplace never show another's data: built afresh for the new one.
    sayfalariBirak();
    guncelle();
    // Keeps the same section for the newly selected workplace; its page is built fresh by
    // `goster`.
    goster(uygulama_.durum() ? bolum_ : Bolum::baslangic);
}

void AnaEkran::cizelgeyiAcVeDagit() {
    bolumeGit(Bolum::cizelge);
    // `bolumeGit` may refuse, when there is no workplace or no page entry, so nothing is
    // distributed unless the schedule page is really showing.
    if (bolum_ != Bolum::cizelge) return;
    const SayfaKaydi* kayit = sayfaKaydi(Bolum::cizelge);
    // Held in a `QPointer` so that the deferred call can tell if the page was deleted in the
    // meantime, for example by a change of workplace.
    QPointer<QWidget> sayfa = this->sayfa(Bolum::cizelge);
    if (!kayit || !kayit->hemenDagit || !sayfa) return;
    auto dagit = kayit->hemenDagit;
    // After the page has shown, so it distributes the month the user sees.
    QTimer::singleShot(0, sayfa, [sayfa, dagit] {
        if (sayfa) dagit(sayfa);
    });
}

// ---- workplace flows ----

void AnaEkran::yeniIsletme() {
    // Without a setup-wizard hook, the "new workplace" request does nothing. A wizard that returns
    // no workplace is treated as cancelled.
    if (!ekranKancalari().kurulumSihirbazi) return;
    std::optional<Isletme> yeni = ekranKancalari().kurulumSihirbazi(this);
    if (!yeni) return;
    try {
        // If adding fails, a notice is shown and the screen stays where it was. Only success goes
        // to the start page.
        uygulama_.ekle(std::move(*yeni));
    } catch (const std::exception& hata) {
        hataGoster(this, hata);
        return;
    }
    goster(Bolum::baslangic);
}

void AnaEkran::ornekAc() {
    const std::optional<OrnekKurucusu> kurucu = ornekSec(this);
    if (!kurucu) return;
    try {
        // Builds the chosen sample with the current time from `saat_` and adds it as a temporary
        // workplace.
        uygulama_.geciciEkle((*kurucu)(saat_()));
    } catch (const std::exception& hata) {
        hataGoster(this, hata);
        return;
    }
    goster(Bolum::baslangic);
}

void AnaEkran::isletmeSil() {
    IsletmeDurumu* durum = uygulama_.durum();
    if (!durum) return;
    // The id and name are copied first, so that nothing read afterwards points into the workplace
    // that `sil` removes.
    const std::string id = durum->isletme().id;
    const QString ad = QStringLiteral("\"%1\"").arg(q(durum->isletme().ad));
    const bool gecici = durum->gecici();
    // A temporary sample is "closed" with a plain warning. A saved workplace is "deleted", and the
    // message tells the user that a backup is taken and where to restore it.
    const bool onay =
        gecici ? onayIste(this, QStringLiteral("İşletme kapatılsın mı?"), QStringLiteral("Kapat"),
                          ad + QStringLiteral(" kaydedilmediği için kapatınca bütün bilgileri silinir."))
               : onayIste(this, QStringLiteral("İşletme silinsin mi?"), QStringLiteral("Sil"),
                          ad + QStringLiteral(" işletmesinin bütün bilgileri (personel, noktalar, vardiyalar, izinler, "
                                              "çizelgeler) silinecek. Silmeden önce bir yedek alınır; gerekirse "
                                              "alttaki \"Yedekler\" penceresinden geri yükleyebilirsiniz."));
    if (!onay) return;
    try {
        uygulama_.sil(id);
    } catch (const std::exception& hata) {
        hataGoster(this, hata);
        return;
    }
    goster(Bolum::baslangic);
}

void AnaEkran::bilgileriAc() {
    // Does nothing when no workplace is selected.
    if (IsletmeDurumu* durum = uygulama_.durum()) isletmeBilgileriPenceresi(this, *durum);
}

void AnaEkran::dosyadanAc() { dosyadanYukle(this, uygulama_); }

// Returns false without any notice when there is no workplace or nothing to undo. `yinele` follows
// the same rule for redo.
bool AnaEkran::geriAl() {
    IsletmeDurumu* durum = uygulama_.durum();
    if (!durum || !durum->geriAl()) return false;
    bilgiVer(this, QStringLiteral("Son değişiklik geri alındı."));
    return true;
}

bool AnaEkran::yinele() {
    IsletmeDurumu* durum = uygulama_.durum();
    if (!durum || !durum->yinele()) return false;
    bilgiVer(this, QStringLiteral("Geri alınan değişiklik yinelendi."));
    return true;
}

// ---- keys and size ----

bool AnaEkran::kisayolMu(QObject* nesne, QEvent* olay) const {
    // Only key presses count, and only while a workplace is selected.
    if (olay->type() != QEvent::KeyPress || !uygulama_.durum()) return false;
    auto* w = qobject_cast<QWidget*>(nesne);
    // Only keys sent to widgets in this screen's window, and none while a modal dialog is open, so
    // dialogs keep their own keys.
    if (!w || w->window() != window() || QApplication::activeModalWidget()) return false;
    const auto* tus = static_cast<QKeyEvent*>(olay);
    // Control, or Command on macOS (which Qt reports as Control; Meta is the Control key there).
    if (!(tus->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || (tus->modifiers() & Qt::AltModifier))
        return false;
    // Alt must not be held, and the key must be Z or Y.
    if (tus->key() != Qt::Key_Z && tus->key() != Qt::Key_Y) return false;
    QWidget* odak = QApplication::focusWidget();
    // Checks the focused widget, or the receiving widget when nothing has focus. For example,
    // Ctrl+Z typed in a line edit is left to the line edit's own undo.
    return !metinAlani(odak ? odak : w);
}

// Ctrl+Z means undo, while Ctrl+Shift+Z and Ctrl+Y (with or without Shift) mean redo. A matching
// key is consumed even when there is nothing to undo or redo, so it never reaches other widgets.
bool AnaEkran::eventFilter(QObject* nesne, QEvent* olay) {
    if (kisayolMu(nesne, olay)) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        const bool shift = tus->modifiers() & Qt::ShiftModifier;
        if (tus->key() == Qt::Key_Z && !shift)
            geriAl();
        else if (tus->key() == Qt::Key_Y || shift)
            yinele();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void AnaEkran::darligiDenetle() {
    // Compares the whole window's width, not this widget's. At 1239 pixels the bar is narrow; at
    // 1240 it is not.
    const bool dar = window()->width() < darSinir;
    // `setDar` is called only when the mode actually changes.
    if (dar == dar_) return;
    dar_ = dar;
    altCubuk_->setDar(dar);
}

void AnaEkran::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    darligiDenetle();
}

void AnaEkran::showEvent(QShowEvent* olay) {
    // Messages float above the bottom bar.
    window()->setProperty("mesajAltBoslugu", AltCubuk::yukseklik + 12);
    // Checked on show as well as on resize, so the bar starts in the right mode for the window's
    // first size.
    darligiDenetle();
    QWidget::showEvent(olay);
    // The screen takes the focus only on its first show; later shows leave the focus where it is.
    if (!ilkGosterim_) return;
    ilkGosterim_ = false;
    setFocus(Qt::OtherFocusReason);
}
