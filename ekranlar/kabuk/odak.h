#pragma once
// Focus rings of the shell's painted controls show only for keyboard users: a click or a
// control that hides itself must not leave a ring on some other control.

#include <QWidget>

inline bool klavyeOdagi(const QWidget* w) {
    return w->hasFocus() && w->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}
