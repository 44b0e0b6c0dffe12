#pragma once
// The window shown while long work runs in the background: a title, a progress bar, a
// line such as "12 / 300 kişi" and "Vazgeç". It does not close by a click outside; Escape
// and "Vazgeç" cancel.

#include "bilesenler/pencere.h"

class QLabel;
class QProgressBar;

class IlerlemePenceresi : public Pencere {
    Q_OBJECT
public:
    IlerlemePenceresi(QWidget* ebeveyn, const QString& baslik, int genislik = 440);

    // `toplam` 0: no measure yet (the bar moves without an end).
    void setIlerleme(int yapilan, int toplam, const QString& yazi);

    QProgressBar* cubuk() const { return cubuk_; }
    QLabel* yazi() const { return yazi_; }
    bool vazgecildi() const { return vazgecildi_; }
    // Closes the window as finished (not cancelled).
    void tamamla();

signals:
    void vazgecIstendi();

public slots:
    void reject() override;

private:
    QProgressBar* cubuk_;
    QLabel* yazi_;
    bool vazgecildi_ = false;
    bool tamamlandi_ = false;
};
