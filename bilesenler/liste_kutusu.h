#pragma once
// A bordered box of rows separated by thin lines, as the windows that list kept things use
// it: an indicator while the rows are read, a faint text when there are none, otherwise
// the rows, scrolling beyond a height. In a dialog of fixed width the dialog's height
// follows the box.

#include <QFrame>
#include <QString>

class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

class ListeKutusu : public QFrame {
    Q_OBJECT
public:
    ListeKutusu(const QString& bosYazi, int enYuksek, QWidget* ebeveyn = nullptr);

    // Shows only the indicator (the rows stay until temizle()).
    void setYukleniyor(bool yukleniyor);
    bool yukleniyor() const { return yukleniyor_; }

    // Removes every row.
    void temizle();
    // Adds a row at the end; make it with liste() as its parent.
    void satirEkle(QWidget* satir);
    QWidget* liste() const { return liste_; }
    int satirSayisi() const { return satirSayisi_; }

    // What a screen reader calls the list (its scrolling part takes the focus).
    void setAd(const QString& ad);

    QLabel* bosYazi() const { return bos_; }
    QProgressBar* gosterge() const { return gosterge_; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void yerlesimiAyarla();
    void yuksekligiAyarla();
    void pencereyiUydur();

    int enYuksek_;
    bool yukleniyor_ = false;
    int satirSayisi_ = 0;
    QWidget* yukleme_;
    QProgressBar* gosterge_;
    QWidget* bosKutusu_;
    QLabel* bos_;
    QScrollArea* kaydirma_;
    QWidget* liste_;
    QVBoxLayout* duzen_;
};

// Fits the height of a shown dialog of fixed width to its content, on the next turn of the
// event loop (after a list or a section of it appeared, grew, shrank or went away).
void yuksekligiUydur(QWidget* pencere);
