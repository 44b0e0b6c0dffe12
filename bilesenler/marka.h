#pragma once
// The brand pieces: the program icon and the title "Belvan" beside it.

#include <QWidget>

// The program icon (a square image) at a given size.
class BelvanSimgesi : public QWidget {
    Q_OBJECT
public:
    explicit BelvanSimgesi(int boyut, QWidget* ebeveyn = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The icon of size s, a gap of 0.3·s and "Belvan" in the brand typeface at 0.72·s.
class BelvanBasligi : public QWidget {
    Q_OBJECT
public:
    explicit BelvanBasligi(int boyut = 34, QWidget* ebeveyn = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int boyut_;
};

// The program icon as an image (also the window icon).
QPixmap belvanIkonu(int boyut, qreal olcek = 1.0);
