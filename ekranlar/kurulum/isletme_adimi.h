#pragma once
// The setup wizard's first step: the workplace's name and what kind of work it does.

#include <QList>
#include <QWidget>

#include "ekranlar/kurulum/kurulum_taslagi.h"

class QLineEdit;
class SecimKarti;
class UyariKutusu;

class IsletmeAdimi : public QWidget {
    Q_OBJECT
public:
    IsletmeAdimi(KurulumTaslagi& taslak, QWidget* ebeveyn = nullptr);

    QLineEdit* adAlani() const { return ad_; }
    // The kind cards in the order of the kinds.
    const QList<SecimKarti*>& turKartlari() const { return kartlar_; }
    SecimKarti* turKarti(IsletmeTuru tur) const;
    // Shown for the kinds where the law allows 12-hour shifts.
    UyariKutusu* istisnaNotu() const { return istisnaNotu_; }

signals:
    // The name or the kind changed.
    void degisti();

private:
    void turSec(IsletmeTuru tur);
    void goster();

    KurulumTaslagi& taslak_;
    QLineEdit* ad_;
    QList<SecimKarti*> kartlar_;
    UyariKutusu* istisnaNotu_;
};
