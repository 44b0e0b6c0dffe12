#pragma once
// Message functions every screen shares: the confirmation dialog, the message bar, the
// change notice with "Geri al", the Turkish context menu of text fields, and the heading
// text style. None of them changes the model; they return the user's choice.

#include <QFont>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class IsletmeDurumu;
class QAction;
class QApplication;
class QMenu;
class QWidget;

// A confirmation dialog (480 wide): "Vazgeç" gives false, the button `dugme` (drawn in the
// danger colour) gives true; closing it any other way gives false.
bool onayIste(QWidget* baglam, const QString& baslik, const QString& dugme, const QString& metin);

// Hides the message bar showing in the window, if any, and shows `metin` at the bottom.
inline constexpr int bilgiSuresi = 4000;
void bilgiVer(QWidget* baglam, const QString& metin, int sure = bilgiSuresi);

// What the change notice needs from the organization state: its change number and its undo.
// Both are called only while the notice shows (6 s); a caller whose state may go away in
// that time (another workplace selected) should capture it weakly.
struct DegisiklikKaynagi {
    std::function<std::int64_t()> degisiklikNo;
    std::function<bool()> geriAl;
};

// The change notice: `metin` for 6 seconds with "Geri al". Undo happens only when nothing
// else changed since the notice; otherwise the user is pointed at the bottom bar's button.
inline constexpr int degisiklikSuresi = 6000;
void degisiklikBildir(QWidget* baglam, const DegisiklikKaynagi& durum, const QString& metin);
// The same for the organization state, held weakly: once it is let go (another workplace
// selected), "Geri al" only points at the bottom bar.
void degisiklikBildir(QWidget* baglam, IsletmeDurumu& durum, const QString& metin);

// The context menu of a text field (QLineEdit, QTextEdit, QPlainTextEdit): cut, copy,
// paste (unless read-only), select all (when it holds text), then `ekler`. The caller
// owns the returned menu; nothing when no entry applies.
QMenu* metinMenusu(QWidget* alan, const QList<QAction*>& ekler = {});
// Gives every text field of the program that menu (an application-wide event filter).
void metinMenuleriniKur(QApplication& uygulama);

// The heading text style at a pixel size.
QFont baslikYazisi(int boyut);
