#pragma once
// Enter presses the focused button. Qt's push buttons take Enter only inside dialogs, and
// tool buttons and our cards never do, so a keyboard user who tabbed to "Ayı dağıt" or to
// a sample could only use Space. Check boxes, switches and other buttons that keep a state
// are left out, and so are the push buttons of a window: there Enter means the window's
// main button wherever the focus is.

class QApplication;

void dugmeKlavyesiniKur(QApplication& uygulama);
