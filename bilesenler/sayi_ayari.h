#pragma once
// The number stepper: "Azalt", the value, "Artır". The value can also be typed; it is
// always kept between the smallest and the largest.

#include <QFrame>

class QLineEdit;
class QToolButton;

class SayiAyari : public QFrame {
    Q_OBJECT
public:
    SayiAyari(int deger, int enAz, int enCok, const QString& etiket, QWidget* ebeveyn = nullptr);

    int deger() const { return deger_; }
    int enAz() const { return enAz_; }
    int enCok() const { return enCok_; }
    // Shows a value (clamped) without reporting it.
    void setDeger(int deger);
    void setAralik(int enAz, int enCok);

    QToolButton* azalt() const { return azalt_; }
    QToolButton* artir() const { return artir_; }
    QLineEdit* alan() const { return alan_; }

signals:
    // The new value after a button press or a typed value.
    void degisti(int deger);

private:
    void bildir(int deger);
    void guncelle();

    int deger_;
    int enAz_;
    int enCok_;
    QToolButton* azalt_;
    QToolButton* artir_;
    QLineEdit* alan_;
};
