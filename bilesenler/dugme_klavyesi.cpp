#include "bilesenler/dugme_klavyesi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

class DugmeKlavyesi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() != QEvent::KeyPress) return false;
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter) return false;
        if (tus->modifiers() & ~Qt::KeypadModifier) return false;
        // Only where the key starts, not again as it travels up to the parents.
        auto* dugme = qobject_cast<QAbstractButton*>(nesne);
        if (!dugme || dugme != QApplication::focusWidget() || dugme->isCheckable()) return false;
        // A window's push buttons keep the window's rule: Enter is its main button.
        if (qobject_cast<QPushButton*>(dugme) && qobject_cast<QDialog*>(dugme->window())) return false;
        if (!dugme->isEnabled() || !dugme->isVisible()) return false;
        if (tus->isAutoRepeat()) return true;
        dugme->click();
        return true;
    }
};

}  // namespace

void dugmeKlavyesiniKur(QApplication& uygulama) {
    static QPointer<QObject> kurulu;
    if (kurulu) return;
    kurulu = new DugmeKlavyesi(&uygulama);
    uygulama.installEventFilter(kurulu);
}
