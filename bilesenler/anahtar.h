#pragma once
// The on/off switch of forms and windows: a title, an optional line under it, and the
// switch at the right. The switch is a check box underneath (so keyboard, screen readers
// and tests treat it as one); a click anywhere on the row flips it.

#include <QCheckBox>
#include <QString>
#include <QWidget>

class QLabel;

// The painted switch alone; its text is its accessible name and is not drawn.
class Anahtar : public QCheckBox {
    Q_OBJECT
public:
    explicit Anahtar(const QString& ad, QWidget* ebeveyn = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* olay) override;
    bool hitButton(const QPoint& yer) const override;
};

class AnahtarSatiri : public QWidget {
    Q_OBJECT
public:
    AnahtarSatiri(const QString& baslik, const QString& altYazi = {}, QWidget* ebeveyn = nullptr);

    Anahtar* anahtar() const { return anahtar_; }
    QLabel* baslik() const { return baslik_; }
    // The line under the title (hidden while empty).
    QLabel* altYazi() const { return altYazi_; }
    void setAltYazi(const QString& yazi);

    bool acik() const;
    // Shows a state without reporting it.
    void setAcik(bool acik);

signals:
    // The user flipped it.
    void degisti(bool acik);

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void changeEvent(QEvent* olay) override;

private:
    Anahtar* anahtar_;
    QLabel* baslik_;
    QLabel* altYazi_;
};
