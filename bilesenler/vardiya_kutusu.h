#pragma once
// The coloured shift box every screen shows for a shift, a leave or an empty day.

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

class QPainter;

// Box kinds, in this order; `izin` is the neutral grey of leaves, free days, empty boxes
// and post codes.
enum class VardiyaTuru { sabah, aksam, gece, izin };

struct KutuRenkleri {
    QColor zemin;
    QColor yazi;
};
// The kind's colours in the theme in force.
KutuRenkleri kutuRenkleri(VardiyaTuru tur);

// What a box shows; tables paint boxes with `ciz` without making widgets.
struct KutuGorunumu {
    VardiyaTuru tur = VardiyaTuru::izin;
    QString yazi;
    bool sorunlu = false;            // a rule is broken here: danger border
    std::optional<QColor> cerceve;   // a chosen border colour; wins over `sorunlu`
    bool elle = false;               // set by hand: the accent dot in the corner
};

class VardiyaKutusu : public QWidget {
    Q_OBJECT
public:
    VardiyaKutusu(const KutuGorunumu& gorunum, int genislik, int yukseklik, QWidget* ebeveyn = nullptr);
    VardiyaKutusu(VardiyaTuru tur, const QString& yazi, int genislik, int yukseklik, QWidget* ebeveyn = nullptr);

    const KutuGorunumu& gorunum() const { return gorunum_; }
    void setGorunum(const KutuGorunumu& gorunum);

    // Paints a box into `alan` (its full size) with the same look as the widget.
    static void ciz(QPainter& boya, const QRectF& alan, const KutuGorunumu& gorunum);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    KutuGorunumu gorunum_;
};
