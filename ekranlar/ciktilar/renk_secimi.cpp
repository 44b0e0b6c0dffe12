/*
 * Builds two checkable buttons in an exclusive QButtonGroup and keeps renkli_ in step with them. A
 * click emits degisti only when it changes the value, while setRenkli sets the value and the
 * checked button without emitting.
 */
#include "ekranlar/ciktilar/renk_secimi.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

RenkSecimi::RenkSecimi(bool renkli, QWidget* ebeveyn) : QWidget(ebeveyn), renkli_(renkli) {
    const QString ipucu = QStringLiteral("PDF çıktılarında vardiya renkleri");
    setToolTip(ipucu);
    setAccessibleName(ipucu);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    auto* grup = new QButtonGroup(this);
    grup->setExclusive(true);
    // Makes one button per value. Its click handler compares with renkli_, so clicking the
    // already-checked button does nothing.
    const auto secenek = [&](const QString& yazi, bool deger) {
        auto* d = new QPushButton(yazi, this);
        d->setProperty("tur", QStringLiteral("cip"));
        d->setCheckable(true);
        d->setCursor(Qt::PointingHandCursor);
        d->setToolTip(ipucu);
        grup->addButton(d);
        l->addWidget(d);
        connect(d, &QPushButton::clicked, this, [this, deger] {
            if (renkli_ == deger) return;
            renkli_ = deger;
            emit degisti(deger);
        });
        return d;
    };
    renkliDugme_ = secenek(QStringLiteral("Renkli"), true);
    siyahBeyaz_ = secenek(QStringLiteral("Siyah-beyaz"), false);
    setRenkli(renkli);
}

void RenkSecimi::setRenkli(bool renkli) {
    renkli_ = renkli;
    (renkli ? renkliDugme_ : siyahBeyaz_)->setChecked(true);
}
