#pragma once
// The page of the section "Kurallar": which labour rules the program keeps and which it
// only warns about, with the workplace's figures next to the rules they concern. It
// changes nothing; it reads the workplace each time it is shown (and while it shows, after
// every change, so an undo is seen at once).

#include <QPointer>
#include <QScrollArea>
#include <QStringList>

#include "veri/isletme_durumu.h"
#include "veri/saat.h"

class Etiket;
class QVBoxLayout;
class SayfaBasligi;

class KurallarSayfasi : public QScrollArea {
    Q_OBJECT
public:
    // `saat` gives today (whose people are counted); empty: the schedule page's clock
    // `cizelgeBugun`.
    explicit KurallarSayfasi(IsletmeDurumu& durum, Saat saat = {}, QWidget* ebeveyn = nullptr);

    SayfaBasligi* baslik() const { return baslik_; }
    // The section titles, and the notes shown now (the caution ones have dikkat()).
    QStringList bolumBasliklari() const;
    QList<Etiket*> notlar() const;
    // The note of the rule with that title; nullptr when the rule shows none.
    Etiket* not_(const QString& kuralBasligi) const;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void yenile();

    QPointer<IsletmeDurumu> durum_;
    Saat saat_;
    SayfaBasligi* baslik_;
    QVBoxLayout* bolumDuzeni_;
    QPointer<QWidget> bolumler_;
};
