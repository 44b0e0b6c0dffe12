#pragma once
// The dialog frame every window of the program uses: a title, the content, and a row of
// buttons on the right with "Vazgeç" first and the confirming action last.

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

class Pencere : public QDialog {
    Q_OBJECT
public:
    enum class DugmeTuru {
        vazgec,    // closes with no answer
        duz,       // outlined
        birincil,  // the confirming action (Enter presses it)
        tehlike,   // a confirming action that deletes or discards
    };

    Pencere(QWidget* ebeveyn, const QString& baslik, int genislik = 480);

    // The content goes into this layout, between the title and the buttons.
    QVBoxLayout* icerik() const { return icerik_; }
    void setIcerik(QWidget* w);

    // Adds a button at the right end of the row. A closing button ends the dialog
    // (accepted, except "vazgec", which rejects) and becomes `basilan()`; a button that
    // does not close is left to the caller's own handler.
    QPushButton* dugmeEkle(const QString& yazi, DugmeTuru tur = DugmeTuru::duz, bool kapatir = true);
    // A control on the left end of the button row (a switch, a text button).
    void solaEkle(QWidget* w);

    // The closing button that ended the dialog; nothing when it was closed otherwise.
    QPushButton* basilan() const { return basilan_; }

    QString baslik() const;
    void setBaslik(const QString& baslik);
    int genislik() const { return genislik_; }

    // Fits the height to the content at the fixed width; call it after the content grew or
    // shrank while the window shows.
    void boyutla();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    int genislik_;
    QLabel* baslik_ = nullptr;
    QVBoxLayout* icerik_ = nullptr;
    QHBoxLayout* dugmeler_ = nullptr;
    QPushButton* basilan_ = nullptr;
};
