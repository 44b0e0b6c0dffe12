#pragma once
// Dragging a shift box of the schedule table onto another cell, which exchanges the two
// cells' contents. While the button is held the source box looks lifted out of its cell,
// the cell under the pointer gets a frame (red when the exchange would break a rule), and
// a shadow of the box follows the pointer with a note of what the drop would do. Near the
// grid's edges the table scrolls by itself. Escape cancels.
//
// The mouse drives it through the table's viewport; the keyboard can drive the same steps
// with cells instead of points: `hucredenBasla`, `hedefeGit`, `surukBitir`, `surukTemizle`.

#include <QObject>
#include <QRegion>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "ekranlar/cizelge/cizelge_tablosu.h"
#include "motor/isletme.h"

class CizelgeSayfasi;
class IsletmeDurumu;
class QKeyEvent;
class QTimer;

// What one cell of an exchange would break.
struct HucreSorunlari {
    Hucre hucre;
    std::vector<std::string> sorunlar;

    friend bool operator==(const HucreSorunlari&, const HucreSorunlari&) = default;
};

// takasSorunlari in the order the user reads them: the source cell, then the target.
std::vector<HucreSorunlari> takasSorunListesi(const Isletme& isletme, const std::string& ay, const Hucre& kaynak,
                                              const Hucre& hedef);
// "{ad}: {problems}" per cell; a person who is gone has an empty name.
QStringList sorunGirdileri(const Isletme& isletme, const std::vector<HucreSorunlari>& sorunlar);
// The change notice of an exchange of two cells of one month.
QString takasBildirimi(const Isletme& isletme, const Hucre& kaynak, const Hucre& hedef,
                       const std::vector<HucreSorunlari>& sorunlar);

// The step of edge scrolling for a point of the table body (name column and grid, header
// left out) of size `govde`: up or down near the top and bottom edges over the days,
// left near the grid's left edge and right near the body's right edge. Zero elsewhere.
QPointF kenarYonu(const QPointF& govdeNoktasi, const QSizeF& govde);

// Where the drag shadow of size `golge` goes for the pointer in a layer of size `katman`:
// right of and below the pointer, flipped to its left when a full note would not fit,
// above it when it would run off the bottom, always inside the layer.
struct GolgeYerlesimi {
    QPoint imlec;
    bool ters = false;  // flipped: left of the pointer, box and note right-aligned
    QPoint konum;       // top left of the shadow

    friend bool operator==(const GolgeYerlesimi&, const GolgeYerlesimi&) = default;
};
GolgeYerlesimi golgeYerlesimi(const QPoint& imlec, const QSize& katman, const QSize& golge);

class Surukleme;

// The drag layer over the whole window: the lifted source, the target frame, the shadow.
// It takes no pointer input and repaints only what changed.
class SurukKatmani : public QWidget {
    Q_OBJECT
public:
    SurukKatmani(Surukleme& surukleme, QWidget* pencere);

    // Recomputes the pieces and repaints the rectangles that changed.
    void yenile();

    // Where a piece is in the layer, by its name: "suruk-kaynak" (the lifted source),
    // "suruk-hedef" (the target's accent frame) or "suruk-hedef-sorunlu" (its danger
    // frame); nothing while it is not shown.
    std::optional<QRect> alan(const QString& kimlik) const;
    QRect golgeAlani() const { return golge_; }
    // The note under the box (empty without a target).
    QString notMetni() const { return not_; }
    bool ters() const { return ters_; }
    // The area given to the last update(), for measuring how little is repainted.
    QRegion sonGuncellenen() const { return sonGuncellenen_; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    // Makes the shadow's picture again when what it shows changed.
    void surukGolgesi();

    Surukleme& surukleme_;
    QRect kirp_;
    QRect kaynak_;
    QColor kaynakRengi_;
    QRect hedef_;
    bool hedefSorunlu_ = false;
    QRect golge_;  // the painted shadow image, blur margin included
    QPixmap golgeResmi_;
    QString golgeAnahtari_;
    QString not_;
    bool ters_ = false;
    QRegion sonGuncellenen_;
    bool golgeYeni_ = false;  // the shadow's picture was made again since the last repaint
};

class Surukleme : public QObject {
    Q_OBJECT
public:
    static constexpr int kenarAraligi = 30;  // ms between edge-scroll steps

    explicit Surukleme(CizelgeSayfasi& sayfa);
    ~Surukleme() override;

    // State.
    bool suruyor() const { return kaynak_.has_value(); }
    const std::optional<Hucre>& kaynak() const { return kaynak_; }
    const std::optional<Hucre>& hedef() const { return hedef_; }
    QPoint imlec() const { return imlec_; }
    bool kaynaktanCikti() const { return kaynaktanCikti_; }
    const std::vector<HucreSorunlari>& hedefSorunlari() const { return hedefSorunlari_; }
    QTimer* kenarZamanlayici() const { return zamanlayici_; }
    SurukKatmani* katman() const { return katman_; }
    // How many times the exchange's problems were worked out (once per new target).
    int sorunHesabi() const { return sorunHesabi_; }

    // The steps; points are in the window's coordinates.
    // A box can be picked up: no distribution runs and the cell holds a duty.
    bool surukleBaslayabilir(const QPoint& nokta) const;
    // The person's day under the point (the names, header, totals and the empty-place row
    // are no cells).
    std::optional<Hucre> kutuBul(const QPoint& nokta) const;
    // The cell's rectangle in `katman`'s coordinates (column wide, row high); nothing when
    // the day or the person is not in the table.
    std::optional<QRect> kutuYeri(const Hucre& hucre, const QWidget* katman) const;
    bool surukBasla(const QPoint& nokta);
    void surukGuncelle(const QPoint& nokta);
    // The cell under the pointer; the exchange's problems only when it is a new one.
    void hedefiYenile();
    QPointF kenarYonu(const QPoint& nokta) const;
    // Starts or stops the edge-scroll timer for where the pointer is.
    void kenardaKaydir();
    // One tick of edge scrolling.
    void kenarAdimi();
    // The drop: the exchange as one change, the cell menu when the pointer never left the
    // source, otherwise nothing.
    void surukBitir();
    // Ends the drag without a drop (also Escape, a cancelled pointer, a page that goes).
    void surukTemizle();
    // True when the key was Escape during a drag (the drag is cleared, the key used up).
    bool escTusu(QKeyEvent* olay);

    // The keyboard's way: pick up the box of a cell, point at another cell. The mouse leaves
    // such a drag alone: a pointer passing over the table neither moves nor ends it.
    bool hucredenBasla(const Hucre& hucre);
    bool klavyeyle() const { return klavyeyle_; }
    void hedefeGit(const Hucre& hucre);

    // The model changed during a drag: the target's problems are worked out again.
    void modelDegisti();

    // For the layer: the window it lies on, the grid's visible rectangle, the source's look.
    QWidget* pencere() const;
    IsletmeDurumu* durum() const;
    QRect izgaraAlani(const QWidget* katman) const;
    QColor kaynakZemini() const;
    KutuGorunumu kaynakKutusu() const;
    QString kisiAdi(const QString& kisiId) const;

signals:
    void basladi();
    void bitti();

private:
    QPoint tabloya(const QPoint& pencereNoktasi) const;
    void kaydirmaDegisti();

    CizelgeSayfasi& sayfa_;
    std::optional<Hucre> kaynak_;
    std::optional<Hucre> hedef_;
    QPoint imlec_;
    bool kaynaktanCikti_ = false;
    std::vector<HucreSorunlari> hedefSorunlari_;
    std::int64_t sorunlarinNo_ = -1;
    int sorunHesabi_ = 0;
    QTimer* zamanlayici_ = nullptr;
    // Edge scrolling moves by fractions of a pixel; the offsets are kept exactly here.
    double kesirX_ = 0;
    double kesirY_ = 0;
    QPointer<SurukKatmani> katman_;
    QObject* uygulamaSuzgeci_ = nullptr;  // Escape and the window's events, only while dragging
    bool imlecDegisti_ = false;  // the grabbing cursor is on
    bool klavyeyle_ = false;     // started by hucredenBasla
};
