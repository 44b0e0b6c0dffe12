/*
 * Shared helpers. onayIste builds a Pencere and reports whether its danger button closed it.
 * degisiklikBildir shows a message bar whose "Geri al" undoes only if the change number captured
 * when the notice appeared is still current. alanBilgisi reduces three text widget classes to
 * flags and weak-pointer callbacks. metinMenusu turns those into a menu. The application-wide
 * filter installed by metinMenuleriniKur opens that menu on context-menu events and swallows
 * pastes from a clipboard that offers no format.
 */
#include "bilesenler/ortak.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "bilesenler/mesaj_cubugu.h"
#include "bilesenler/pencere.h"
#include "bilesenler/tema.h"
#include "veri/isletme_durumu.h"

bool onayIste(QWidget* baglam, const QString& baslik, const QString& dugme, const QString& metin) {
    Pencere p(baglam, baslik, 480);
    auto* yazi = new QLabel(metin, &p);
    yazi->setWordWrap(true);
    yazi->setProperty("rol", QStringLiteral("ikincil"));
    yazi->setTextInteractionFlags(Qt::TextSelectableByMouse);
    p.setIcerik(yazi);
    QPushButton* vazgec = p.dugmeEkle(QStringLiteral("Vazgeç"), Pencere::DugmeTuru::vazgec);
    QPushButton* onay = p.dugmeEkle(dugme, Pencere::DugmeTuru::tehlike);
    // A risky answer must not be one stray Enter away.
    vazgec->setFocus();
    // Escape, the close button or "Vazgeç" reject the dialog or leave basilan() null, so each of
    // them yields false.
    return p.exec() == QDialog::Accepted && p.basilan() == onay;
}

void bilgiVer(QWidget* baglam, const QString& metin, int sure) { MesajCubugu::goster(baglam, metin, sure); }

void degisiklikBildir(QWidget* baglam, const DegisiklikKaynagi& durum, const QString& metin) {
    // The number is captured now. When no number function is given, 0 stands for it.
    const std::int64_t no = durum.degisiklikNo ? durum.degisiklikNo() : 0;
    MesajCubugu* c = MesajCubugu::goster(baglam, metin, degisiklikSuresi);
    if (!c) return;
    QPointer<QWidget> pencere = baglam->window();
    c->eylemEkle(QStringLiteral("Geri al"), [durum, no, pencere] {
        // If the notice captured 41 and the state still reports 41, the undo runs. If another
        // change moved it to 42, nothing is undone and the user is pointed at the bottom bar. The
        // result of geriAl is not used here.
        if (durum.degisiklikNo && durum.degisiklikNo() == no) {
            if (durum.geriAl) durum.geriAl();
            return;
        }
        // The window is held weakly, since it may close during the six seconds the notice shows.
        if (pencere)
            MesajCubugu::goster(pencere,
                                QStringLiteral("Arada başka bir değişiklik yapıldı; alttaki \"Geri al\" "
                                               "düğmesini kullanın."),
                                4000);
    });
}

void degisiklikBildir(QWidget* baglam, IsletmeDurumu& durum, const QString& metin) {
    QPointer<IsletmeDurumu> p = &durum;
    DegisiklikKaynagi kaynak;
    // Once the state is destroyed or closed, the number is -1. After that, "Geri al" only shows
    // the pointer message, unless -1 was captured.
    kaynak.degisiklikNo = [p]() -> std::int64_t { return p && !p->kapatildi() ? p->degisiklikNo() : -1; };
    // Returns false without undoing once the state is gone.
    kaynak.geriAl = [p] { return p && p->geriAl(); };
    degisiklikBildir(baglam, kaynak, metin);
}

namespace {

// What a text field offers to the menu, whatever its class.
struct MetinAlani {
    bool salt = false;
    bool secimVar = false;
    bool metinVar = false;
    bool gizli = false;
    std::function<void()> kes, kopyala, yapistir, tumunuSec;
};

// Returns nullopt for widgets that are not text fields. The callbacks hold QPointer, so a menu
// entry triggered after its field died does nothing.
std::optional<MetinAlani> alanBilgisi(QWidget* w) {
    MetinAlani a;
    if (auto* s = qobject_cast<QLineEdit*>(w)) {
        QPointer<QLineEdit> p = s;
        a.salt = s->isReadOnly();
        a.secimVar = s->hasSelectedText();
        a.metinVar = !s->text().isEmpty();
        // Only a QLineEdit can hide its text. Any echo mode other than Normal counts as hidden,
        // which removes cut and copy from the menu.
        a.gizli = s->echoMode() != QLineEdit::Normal;
        a.kes = [p] { if (p) p->cut(); };
        a.kopyala = [p] { if (p) p->copy(); };
        a.yapistir = [p] { if (p) p->paste(); };
        a.tumunuSec = [p] { if (p) p->selectAll(); };
        return a;
    }
    if (auto* s = qobject_cast<QTextEdit*>(w)) {
        QPointer<QTextEdit> p = s;
        a.salt = s->isReadOnly();
        a.secimVar = s->textCursor().hasSelection();
        a.metinVar = !s->document()->isEmpty();
        a.kes = [p] { if (p) p->cut(); };
        a.kopyala = [p] { if (p) p->copy(); };
        a.yapistir = [p] { if (p) p->paste(); };
        a.tumunuSec = [p] { if (p) p->selectAll(); };
        return a;
    }
    if (auto* s = qobject_cast<QPlainTextEdit*>(w)) {
        QPointer<QPlainTextEdit> p = s;
        a.salt = s->isReadOnly();
        a.secimVar = s->textCursor().hasSelection();
        a.metinVar = !s->document()->isEmpty();
        a.kes = [p] { if (p) p->cut(); };
        a.kopyala = [p] { if (p) p->copy(); };
        a.yapistir = [p] { if (p) p->paste(); };
        a.tumunuSec = [p] { if (p) p->selectAll(); };
        return a;
    }
    return std::nullopt;
}

QAction* girdi(QMenu* menu, const QString& yazi, QKeySequence::StandardKey tus, std::function<void()> is) {
    QAction* e = menu->addAction(yazi);
    e->setShortcut(QKeySequence(tus));
    e->setShortcutVisibleInContextMenu(true);
    // The menu is the connection's context, so the callback cannot fire after the menu is deleted.
    QObject::connect(e, &QAction::triggered, menu, [is = std::move(is)] { is(); });
    return e;
}

// Qt 6.4's multi-line text fields crash when they paste from a clipboard that offers no
// format at all (nothing was ever copied in this X session); such a paste would insert
// nothing anyway, so it is dropped.
bool bosPanodanYapistirma(QObject* nesne, QEvent* olay) {
    QClipboard::Mode kaynak = QClipboard::Clipboard;
    QObject* alan = nesne;
    if (olay->type() == QEvent::KeyPress) {
        if (!static_cast<QKeyEvent*>(olay)->matches(QKeySequence::Paste)) return false;
    } else if (olay->type() == QEvent::MouseButtonRelease) {
        // The middle button pastes the selection, on the field's viewport.
        if (static_cast<QMouseEvent*>(olay)->button() != Qt::MiddleButton) return false;
        kaynak = QClipboard::Selection;
        // Mouse events arrive on the viewport, so the field is its parent, and the primary
        // selection is checked instead of the clipboard.
        alan = nesne->parent();
    } else {
        return false;
    }
    if (!qobject_cast<QTextEdit*>(alan) && !qobject_cast<QPlainTextEdit*>(alan)) return false;
    const QMimeData* pano = QGuiApplication::clipboard()->mimeData(kaynak);
    // True means the filter consumes the event, so the field never sees the paste.
    return !pano || pano->formats().isEmpty();
}

// Turns the context-menu request of any text field into our menu (and keeps the text
// fields from pasting an empty clipboard).
class MetinMenusuSuzgeci : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        // Checked before anything else, for every event of every object the filter sees.
        if (bosPanodanYapistirma(nesne, olay)) return true;
        if (olay->type() != QEvent::ContextMenu) return false;
        auto* w = qobject_cast<QWidget*>(nesne);
        if (!w) return false;
        QWidget* alan = w;
        // Text edits get the event on their viewport.
        if (auto* kaydirma = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); kaydirma && kaydirma->viewport() == w)
            alan = kaydirma;
        // Widgets that are not text fields keep their own handling.
        if (!alanBilgisi(alan)) return false;
        auto* e = static_cast<QContextMenuEvent*>(olay);
        QMenu* menu = metinMenusu(alan);
        if (menu) {
            // The menu is non-blocking and deletes itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(e->globalPos());
        }
        // The event is consumed even when no menu was built, so the field's own menu never
        // appears.
        return true;
    }
};

}  // namespace

QMenu* metinMenusu(QWidget* alan, const QList<QAction*>& ekler) {
    const std::optional<MetinAlani> a = alanBilgisi(alan);
    // No field and no extras means no menu.
    if (!a && ekler.isEmpty()) return nullptr;
    auto* menu = new QMenu(alan);
    menu->setObjectName(QStringLiteral("metinMenusu"));
    if (a) {
        if (!a->salt && a->secimVar && !a->gizli) girdi(menu, QStringLiteral("Kes"), QKeySequence::Cut, a->kes);
        if (a->secimVar && !a->gizli) girdi(menu, QStringLiteral("Kopyala"), QKeySequence::Copy, a->kopyala);
        if (!a->salt) {
            QAction* yapistir = girdi(menu, QStringLiteral("Yapıştır"), QKeySequence::Paste, a->yapistir);
            const QMimeData* pano = QGuiApplication::clipboard()->mimeData();
            // Paste is listed but disabled when the clipboard holds no text.
            yapistir->setEnabled(pano && pano->hasText());
        }
        if (a->metinVar) girdi(menu, QStringLiteral("Tümünü seç"), QKeySequence::SelectAll, a->tumunuSec);
    }
    if (!ekler.isEmpty()) {
        if (!menu->isEmpty()) menu->addSeparator();
        menu->addActions(ekler);
    }
    // A read-only, empty field with no extras gets no entries, so the menu is deleted and nullptr
    // is returned.
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void metinMenuleriniKur(QApplication& uygulama) {
    // A second call does nothing. Because QPointer clears when the filter is destroyed, a later
    // call can install it again.
    static QPointer<QObject> kurulu;
    if (kurulu) return;
    kurulu = new MetinMenusuSuzgeci(&uygulama);
    uygulama.installEventFilter(kurulu);
}

QFont baslikYazisi(int boyut) {
    QFont f = arayuzYazisi(boyut, QFont::Bold);
    // Large Inter reads better slightly tightened.
    if (boyut >= 20) f.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    return f;
}
