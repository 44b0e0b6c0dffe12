#pragma once
// The month picker: the month's name and year between "Önceki ay" and "Sonraki ay".

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

class AySecici : public QWidget {
    Q_OBJECT
public:
    // `ay` is a month key "YYYY-MM".
    explicit AySecici(const QString& ay, QWidget* ebeveyn = nullptr);

    QString ay() const { return ay_; }
    void setAy(const QString& ay);

    // Without a change action the buttons are disabled (the picker only shows the month).
    void setDegistirilebilir(bool evet);
    bool degistirilebilir() const { return degistirilebilir_; }

    QToolButton* onceki() const { return onceki_; }
    QToolButton* sonraki() const { return sonraki_; }
    QLabel* yazi() const { return yazi_; }

signals:
    // −1 or +1; the picker already shows the new month (`ay()`).
    void kaydirildi(int fark);

private:
    void kaydir(int fark);

    QString ay_;
    bool degistirilebilir_ = true;
    QToolButton* onceki_;
    QToolButton* sonraki_;
    QLabel* yazi_;
};
