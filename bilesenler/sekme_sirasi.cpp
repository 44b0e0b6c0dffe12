/*
 * Walks a widget's layouts depth first, collecting each tab-focusable widget in layout order, then
 * chains them pairwise with QWidget::setTabOrder. Widgets that are not focusable are searched
 * through their own layouts, and scroll areas are replaced by their content.
 */
#include "bilesenler/sekme_sirasi.h"

#include <QLayout>
#include <QList>
#include <QScrollArea>
#include <QWidget>

namespace {

// Declared ahead because topla and duzendenTopla call each other.
void topla(QWidget* w, QList<QWidget*>& l);

void duzendenTopla(QLayout* duzen, QList<QWidget*>& l) {
    if (!duzen) return;
    for (int i = 0; i < duzen->count(); ++i) {
        QLayoutItem* oge = duzen->itemAt(i);
        if (QWidget* w = oge->widget())
            topla(w, l);
        else if (QLayout* alt = oge->layout())
            duzendenTopla(alt, l);
    }
}

void topla(QWidget* w, QList<QWidget*>& l) {
    // Child windows such as dialogs are skipped; their controls are not part of this chain.
    if (w->isWindow()) return;
    // A scroll area of content (not a text field, which is one too) stands for its content.
    if (auto* alan = qobject_cast<QScrollArea*>(w)) {
        if (alan->widget()) topla(alan->widget(), l);
        return;
    }
    if (w->focusPolicy() & Qt::TabFocus) {
        l << w;
        return;
    }
    duzendenTopla(w->layout(), l);
}

}  // namespace

void sekmeSirasiniKur(QWidget* kok) {
    QList<QWidget*> l;
    duzendenTopla(kok->layout(), l);
    // Links each collected widget to the next; with fewer than two nothing changes.
    for (int i = 1; i < l.size(); ++i) QWidget::setTabOrder(l[i - 1], l[i]);
}
