#pragma once
// The information row under the schedule page's top bar: the call to action while the
// month is empty (with the way back to this month and the copy from last month), and the
// legend of the boxes.

#include <QString>
#include <QWidget>
#include <vector>

#include "motor/isletme.h"

class AkisDuzeni;
class QLabel;
class QPushButton;
class UyariKutusu;

// One legend entry: a small sample and its label.
class Lejant : public QWidget {
    Q_OBJECT
public:
    Lejant(QWidget* ornek, const QString& yazi, QWidget* ebeveyn = nullptr);
    QLabel* yazi() const { return yazi_; }

private:
    QLabel* yazi_;
};

class CizelgeBilgiSatiri : public QWidget {
    Q_OBJECT
public:
    struct Durum {
        QString cagri;              // the call to action; empty: no box
        QString oncekiAy;           // "bu-aya-git" shows with this month's name; empty: hidden
        bool kopyalanabilir = false;
        bool dagitiliyor = false;
        bool dagitildi = false;
        bool noktaGoster = false;
        bool calisamazVar = false;  // someone not marked as left has weekly unavailable days
        bool tatilVar = false;      // some day of the month is a public holiday
        bool suruklemeVar = false;  // boxes can be dragged (the hint is shown)
        bool genisPencere = false;  // the window is at least 1200 wide
        friend bool operator==(const Durum&, const Durum&) = default;
    };

    explicit CizelgeBilgiSatiri(QWidget* ebeveyn = nullptr);

    // The shifts and posts come from the model; the row is rebuilt only when something
    // it shows changed.
    void guncelle(const Isletme& isletme, const Durum& durum);

    UyariKutusu* cagriKutusu() const { return cagri_; }
    QPushButton* buAyaGit() const { return buAyaGit_; }
    QPushButton* kopyalaDugmesi() const { return kopyala_; }
    const std::vector<Lejant*>& lejantlar() const { return lejantlar_; }

signals:
    void buAyaGitIstendi();
    void kopyalaIstendi();

private:
    void lejantiKur(const Isletme& isletme);

    Durum durum_;
    QString imza_;
    UyariKutusu* cagri_;
    QPushButton* buAyaGit_;
    QPushButton* kopyala_;
    QWidget* lejantAlani_;
    AkisDuzeni* lejantDuzeni_;
    std::vector<Lejant*> lejantlar_;
};
