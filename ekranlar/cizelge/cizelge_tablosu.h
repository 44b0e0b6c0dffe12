#pragma once
// The month table of the schedule page: people down, days across, one coloured box per
// cell, the three month totals on the right and the row of empty places at the bottom.
// It is painted, not built of widgets: only the visible cells are drawn, the header row,
// the name column, the totals and the empty-place row stay in place while the days scroll
// under them, so a month of hundreds of people scrolls as lightly as one of ten.

#include <QAbstractScrollArea>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "bilesenler/vardiya_kutusu.h"
#include "ekranlar/cizelge/ay_hesabi.h"

class AramaKutusu;
class QLabel;

// One table cell: a day of a person.
struct Hucre {
    QString gun;
    QString kisi;

    friend bool operator==(const Hucre&, const Hucre&) = default;
};

class CizelgeTablosu : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int satirYuksekligi = 34;
    static constexpr int baslikYuksekligi = 46;
    static constexpr int adGenisligi = 180;
    static constexpr int ozetGenisligi = 50;
    static constexpr int ozetlerGenisligi = 3 * ozetGenisligi;
    static constexpr int enAzSutun = 26;
    static constexpr int enCokSutun = 38;
    static constexpr int aramaSiniri = 8;  // more people than this: the search field shows

    explicit CizelgeTablosu(QWidget* ebeveyn = nullptr);
    ~CizelgeTablosu() override;

    // New month figures (after a change or another month); scroll positions stay.
    void setHesap(std::shared_ptr<const AyHesabi> hesap);
    const AyHesabi* hesap() const { return hesap_.get(); }
    void setNoktaGoster(bool evet);
    void setSutunGenisligi(int genislik);
    int sutunGenisligi() const { return sutun_; }
    // The finding whose cells (or days) are marked; nothing clears the mark.
    void setSeciliUyari(const std::optional<Uyari>& uyari);
    void setBugun(const Tarih& bugun);
    // Whether a click on a cell or on an empty-place marker does anything (the pointer
    // shows a hand only then); a locked table (a distribution runs) opens nothing.
    void setTiklanabilir(bool hucre, bool bosYer);
    void setKilitli(bool kilitli);

    // The size that shows every row and day without scrolling (scroll bars not counted).
    QSize dogalBoyut() const;

    // Indices into the month's people of the rows shown (all, or the search's result).
    const std::vector<int>& gorunenKisiler() const { return gorunen_; }
    bool bosYerSatiriVar() const;
    AramaKutusu* arama() const { return arama_; }
    QLabel* aramaSayaci() const { return sayac_; }

    // Where the cell "hucre-{personId}-{day}" or the marker "bos-yer-{day}" is, in the
    // viewport's coordinates; nothing when it is not shown.
    std::optional<QRect> alan(const QString& kimlik) const;
    // The cell under a point of the viewport.
    std::optional<Hucre> hucreAt(const QPoint& nokta) const;
    // The body: the name column and the visible days, without the header and the
    // empty-place row, in the viewport's coordinates.
    QRect govdeAlani() const;
    // A whole cell (a column wide, a row high) in the viewport's coordinates, also when it
    // is scrolled out of sight; nothing for a day or person not in the table.
    std::optional<QRect> hucreAlani(const Hucre& hucre) const;
    // Scrolls the days and rows just enough to show the cell.
    void hucreyiGoster(const Hucre& hucre);
    // The day's background: the holiday or weekend tint; invalid on an ordinary day.
    QColor gununZemini(const QString& gun) const;
    bool noktaGoster() const { return noktaGoster_; }
    // A tooltip that shows or is about to show goes (a box is picked up).
    void ipucunuKapat();
    // What the cell paints (nothing for a person or day that is not in the month).
    std::optional<KutuGorunumu> kutu(const QString& kisiId, const QString& gun) const;
    // The tooltip at a point of the viewport (empty when none).
    QString ipucu(const QPoint& nokta) const;
    // The day's header (and empty-place marker) carries the selected finding's frame.
    bool gunVurgulu(const QString& gun) const;
    // Milliseconds of the last full repaint, for measuring by hand.
    double sonBoyamaMs() const { return sonBoyama_; }

signals:
    void hucreTiklandi(const Hucre& hucre, const QPoint& ekranNoktasi);
    void bosYerTiklandi(const QString& gun);
    // The search changed the rows shown, so the size the table wants changed too.
    void dogalBoyutDegisti();

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void leaveEvent(QEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // What the pointer is over.
    struct Hedef {
        enum class Tur { yok, hucre, gun, ad, ozetBasligi, bosYer, bosYerAdi } tur = Tur::yok;
        int kisi = -1;  // index into the month's people
        int gun = -1;
        int ozet = -1;
        friend bool operator==(const Hedef&, const Hedef&) = default;
    };
    struct HucreGorunumu {
        VardiyaTuru tur = VardiyaTuru::izin;
        QString yazi;
        bool elle = false;
        bool kesin = false;
    };

    void izgarayiKur();
    void aramayiUygula();
    void olculeriGuncelle();
    void aramaAlaniniYerlestir();
    int govdeUstu() const { return baslikYuksekligi + 1; }
    int govdeAlti() const;  // y where the body ends (the empty-place row starts below)
    int izgaraGenisligi() const;  // visible width of the day grid
    int ozetX() const;
    Hedef hedef(const QPoint& nokta) const;
    QRect kutuAlani(int satir, int gun) const;
    QRect bosYerAlani(int gun) const;
    QColor gunZemini(int gun) const;
    bool seciliGun(int gun) const;
    void ipucuGoster();
    // Boxes are drawn once per look and size and then copied: far cheaper than drawing
    // hundreds of rounded, antialiased boxes with text on every scroll step.
    const QPixmap& kutuResmi(const KutuGorunumu& gorunum, const QSize& boyut);

    std::shared_ptr<const AyHesabi> hesap_;
    std::vector<HucreGorunumu> izgara_;  // people × days
    std::vector<int> gorunen_;
    std::vector<int> satirSirasi_;  // person index -> row, -1 when hidden
    bool noktaGoster_ = false;
    int sutun_ = enCokSutun;
    std::optional<Uyari> seciliUyari_;
    std::unordered_set<std::string> seciliKutular_;
    std::vector<bool> seciliGunler_;
    Tarih bugun_;
    bool hucreTiklanir_ = false;
    bool bosYerTiklanir_ = false;
    bool kilitli_ = false;

    AramaKutusu* arama_;
    QLabel* sayac_;
    QString sonSorgu_;

    QTimer ipucuZamani_;
    Hedef ipucuHedefi_;
    QPoint ipucuNoktasi_;
    Hedef basilan_;
    double sonBoyama_ = 0;
    QHash<QString, QPixmap> kutuResimleri_;
    bool resimKoyu_ = false;
    qreal resimOlcegi_ = 0;
};
