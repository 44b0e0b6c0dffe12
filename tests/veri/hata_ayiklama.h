/*
 * Captures Qt debug output for assertions by swapping in a handler that appends every message to
 * one static list. The previous handler is restored on destruction. Copying is disabled so the
 * handler is restored only once.
 */
#pragma once
// Collects the debug lines written while it lives.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class HataAyiklamaSatirlari {
public:
    // The list is static, so a second live instance shares it, and constructing one clears
    // whatever was collected so far.
    HataAyiklamaSatirlari() : onceki_(qInstallMessageHandler(&topla)) { satirlar().clear(); }
    HataAyiklamaSatirlari(const HataAyiklamaSatirlari&) = delete;
    HataAyiklamaSatirlari& operator=(const HataAyiklamaSatirlari&) = delete;
    ~HataAyiklamaSatirlari() { qInstallMessageHandler(onceki_); }

    const QStringList& liste() const { return satirlar(); }
    // Lines that start with the text.
    qsizetype sayi(const QString& bas) const {
        qsizetype n = 0;
        // `startsWith` gives a bool, adding 0 or 1 per line.
        for (const auto& s : satirlar()) n += s.startsWith(bas);
        return n;
    }

private:
    static QStringList& satirlar() {
        static QStringList s;
        return s;
    }
    static void topla(QtMsgType, const QMessageLogContext&, const QString& m) { satirlar() << m; }

    QtMessageHandler onceki_;
};
