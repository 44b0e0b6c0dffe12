/*
 * Fixes a plain text field's height to a clamped line count: lines times the font's line spacing,
 * plus the document margin, contents margins and frame.
 */
#include "bilesenler/satir_yuksekligi.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>

void satiraGoreYukseklik(QPlainTextEdit* alan, int enAz, int enCok) {
    // Counts text blocks (paragraphs), not wrapped visual lines, so one long wrapped paragraph
    // counts as a single line here.
    const int satir = std::clamp(alan->document()->blockCount(), enAz, enCok);
    const QFontMetrics fm(alan->font());
    const QMargins m = alan->contentsMargins();
    alan->setFixedHeight(satir * fm.lineSpacing() + 2 * static_cast<int>(alan->document()->documentMargin()) +
                         m.top() + m.bottom() + 2 * alan->frameWidth());
}
