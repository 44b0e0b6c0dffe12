#pragma once
// The month table from the keyboard: a focus cell that the arrows, Home/End, Page Up/Down
// and Ctrl+Home/End move, Enter or the menu key for the cell menu at that cell, and the
// exchange of two cells without a mouse: Space picks up the box (with the drag's own checks,
// frame and note), the arrows point at the target, Space drops it, Escape puts it back.
// The focus cell is drawn with a ring only while the keyboard is in use, and every move is
// told to assistive technology through the table's accessible interface.

#include <QObject>
#include <QPointer>
#include <optional>

#include "ekranlar/cizelge/cizelge_tablosu.h"

class CizelgeSayfasi;
class QKeyEvent;
class QWidget;

class TabloKlavyesi : public QObject {
    Q_OBJECT
public:
    // Lives as long as the page's table; the page must outlive nothing of it.
    explicit TabloKlavyesi(CizelgeSayfasi& sayfa);

    // The keyboard of a table, if it has one.
    static TabloKlavyesi* tablonun(const CizelgeTablosu* tablo);

    // The focus cell; when its person is not shown (a search), the first shown row of the
    // same day stands for it. Nothing for an empty table.
    std::optional<Hucre> odak() const;
    // Moves the focus cell, scrolls it into view and tells assistive technology.
    void setOdak(const Hucre& hucre);
    // The focus cell's position: visible row and day column; (-1, -1) without one.
    QPoint odakKonumu() const;
    // An exchange started from the keyboard is running.
    bool takasta() const { return takas_; }
    // The ring shows: the table has the focus and the keyboard is in use.
    bool halkaGorunur() const;

    CizelgeTablosu* tablo() const;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    bool tus(QKeyEvent* olay);
    void konumaGit(int satir, int gun);
    void takasTusu();
    void uyariSecildi(const QString& anahtar);
    void halkayiYenile();

    CizelgeSayfasi& sayfa_;
    std::optional<Hucre> odak_;
    bool klavyeyle_ = false;  // the last input on the table came from the keys
    bool takas_ = false;
    std::optional<Hucre> takasKaynagi_;
    bool birakildi_ = false;
    QPointer<QWidget> halka_;
    const AyHesabi* sonHesap_ = nullptr;  // the figures a screen reader was last told of
};
