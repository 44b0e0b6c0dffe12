#pragma once
// The start page without any workplace: a welcome, how the program works, and the ways in
// (set up a workplace, try a sample, load a file).

#include <QScrollArea>

class QPushButton;

class KarsilamaSayfasi : public QScrollArea {
    Q_OBJECT
public:
    // `kurulumVar`: the setup wizard exists (otherwise its button is left out and the sample
    // becomes the main way in).
    explicit KarsilamaSayfasi(bool kurulumVar, QWidget* ebeveyn = nullptr);

    QPushButton* kurDugmesi() const { return kur_; }
    QPushButton* ornekDugmesi() const { return ornek_; }
    QPushButton* dosyaDugmesi() const { return dosya_; }

    // Rest in whole hours between the standard evening and morning shifts (the example).
    static int ornekDinlenmeSaati();

signals:
    void kurIstendi();
    void ornekIstendi();
    void dosyaIstendi();

private:
    QPushButton* kur_;
    QPushButton* ornek_;
    QPushButton* dosya_;
};
