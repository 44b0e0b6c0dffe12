#pragma once
// What a screen reader finds under a window: the accessibility tree is walked as an
// assistive technology walks it (interfaces and their children, not widgets), and every
// control that can take the focus must tell its name.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace erisim_ortami_detay {

inline QString tanim(QAccessibleInterface* a) {
    QString s;
    if (QObject* o = a->object()) {
        s = QString::fromLatin1(o->metaObject()->className());
        if (!o->objectName().isEmpty()) s += QStringLiteral(" '%1'").arg(o->objectName());
        if (auto* w = qobject_cast<QWidget*>(o)) {
            if (!w->toolTip().isEmpty()) s += QStringLiteral(" ipucu \"%1\"").arg(w->toolTip().left(40));
        }
    } else {
        s = QStringLiteral("rol %1").arg(static_cast<int>(a->role()));
    }
    return s;
}

inline void gez(QAccessibleInterface* a, const QString& yol, QStringList& adsizlar, QSet<QAccessibleInterface*>& gorulen,
                int derinlik) {
    if (!a || !a->isValid() || gorulen.contains(a) || derinlik > 60) return;
    gorulen.insert(a);
    const QAccessible::State st = a->state();
    // What is not shown now (a page of another section, a collapsed part) is checked when
    // it shows.
    if (st.invisible) return;
    const QString burasi = yol + QStringLiteral(" > ") + tanim(a);
    if (st.focusable && a->text(QAccessible::Name).trimmed().isEmpty()) adsizlar << burasi;
    for (int i = 0; i < a->childCount(); ++i) gez(a->child(i), burasi, adsizlar, gorulen, derinlik + 1);
}

}  // namespace erisim_ortami_detay

// The focusable controls under `kok` without an accessible name, each with its path.
inline QStringList adsizDenetimler(QWidget* kok) {
    QStringList adsizlar;
    QSet<QAccessibleInterface*> gorulen;
    erisim_ortami_detay::gez(QAccessible::queryAccessibleInterface(kok), {}, adsizlar, gorulen, 0);
    return adsizlar;
}

// Every focusable control under `kok` in the order the tree holds them, with its name;
// for a message that shows what a screen reader would read.
inline int odaklanabilirSayisi(QWidget* kok) {
    int n = 0;
    const std::function<void(QAccessibleInterface*, int)> say = [&](QAccessibleInterface* a, int d) {
        if (!a || !a->isValid() || d > 60 || a->state().invisible) return;
        if (a->state().focusable) ++n;
        for (int i = 0; i < a->childCount(); ++i) say(a->child(i), d + 1);
    };
    say(QAccessible::queryAccessibleInterface(kok), 0);
    return n;
}
