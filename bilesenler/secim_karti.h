#pragma once
// A card the user taps to choose something: the samples to try, the setup wizard's kinds
// of workplace and its shift layouts. The card draws the frame (rounded, a border that
// shows hover, keyboard focus and the selection); its content is a layout the caller puts
// on it, whose widgets let the clicks through to the card.

#include <QAbstractButton>

class SecimKarti : public QAbstractButton {
    Q_OBJECT
public:
    // The space between the frame and the content.
    static constexpr int icBosluk = 14;

    // `genislik` > 0 fixes the width; otherwise the card follows its layout.
    explicit SecimKarti(QWidget* ebeveyn = nullptr, int genislik = 0);

    // A selected card has a tinted background and a 2-wide border. Only the owner changes
    // it: a click just reports itself (clicked), so a chosen card stays chosen.
    bool secili() const { return isChecked(); }
    void setSecili(bool secili);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int genislik) const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void childEvent(QChildEvent* olay) override;
    void nextCheckState() override {}
    // The mouse is over the card or it is held down.
    bool ustunde() const { return underMouse() || isDown(); }
    // The keyboard brought the focus here (a click leaves no ring).
    bool klavyeOdakli() const;
};
