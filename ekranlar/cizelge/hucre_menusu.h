#pragma once
// The cell menu of the schedule table: a click on a person's day offers every duty that
// could be written there (with its need, how many others already hold it and which rules
// writing it would break), the no-show, a leave, keeping the day free and taking back the
// hand change. Everything is worked out before the user chooses; rule problems never block
// a choice, they are told before it and marked after it.
//
// The page opens it at a point (a click) or at a cell (the keyboard); the menu itself
// only reports the choice, `hucreSeciminiUygula` carries it out.

#include <QFrame>
#include <QList>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bilesenler/vardiya_kutusu.h"
#include "motor/isletme.h"

class IsletmeDurumu;
class QVBoxLayout;

enum class HucreEylemi { gorev, gelmedi, izin, bos, kaldir };

// What was chosen: the action and, for a duty, its post and shift.
struct MenuGirdisi {
    HucreEylemi eylem = HucreEylemi::gorev;
    std::string noktaId;
    std::string vardiyaId;

    friend bool operator==(const MenuGirdisi&, const MenuGirdisi&) = default;
};

// One duty that the menu offers.
struct Secenek {
    std::string noktaId;
    std::string noktaAdi;
    Vardiya vardiya;
    int gereken = 0;  // people the post needs on this shift that day
    int dolu = 0;     // others already written there that day
    std::vector<std::string> sorunlar;  // rules writing this person there would break
    bool simdiki = false;  // the person already holds exactly this post and shift
};

// Everything the menu shows, computed when it opens.
struct HucreMenusuIcerigi {
    std::string kisiId;
    std::string kisiAdi;
    std::string gun;
    Tarih tarih;
    bool noktali = false;  // two or more posts: option titles name the post
    std::vector<Secenek> secenekler;
    bool gorevVar = false;      // a duty with an existing shift: the no-show is offered
    bool bosBirakildi = false;  // already kept free by hand
    bool elleVar = false;       // something of the day was set by hand
};

// The menu's content for a person on a day (a day text that is not a date gives no
// options).
HucreMenusuIcerigi hucreMenusuIcerigi(const Isletme& isletme, const Personel& kisi, std::string_view gun);

// The second line of an option: its problems, or "{hours} · {state}".
QString secenekAltYazisi(const Secenek& secenek);

// The change of "gorev", "bos" and "kaldir": the month's schedule is made if missing,
// every assignment of the person that day goes, then "gorev" writes the duty and "bos" a
// blank mark, both set by hand.
void hucreyiDegistir(Isletme& isletme, const std::string& kisiId, const std::string& gun, const MenuGirdisi& girdi);

// The change notice of "gorev", "bos" and "kaldir": "{ad} · {d} {ay}: {what}." and, when
// the written duty breaks rules, the warning with its problems.
QString hucreBildirimi(const HucreMenusuIcerigi& icerik, const MenuGirdisi& girdi);

// Carries out the choice: the substitute window, the leave window and its saving, or one
// change with its notice. A person deleted since the menu opened changes nothing.
void hucreSeciminiUygula(QWidget* baglam, IsletmeDurumu& durum, const HucreMenusuIcerigi& icerik,
                         const MenuGirdisi& girdi, const Tarih& bugun);

// ---- the menu's parts ----

// The heading: an optional bold title and a muted line.
class MenuBasligi : public QWidget {
    Q_OBJECT
public:
    MenuBasligi(const QString& baslik, const QString& satir, QWidget* ebeveyn = nullptr);
    QString baslik() const { return baslik_; }
    QString satir() const { return satir_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString baslik_;
    QString satir_;
};

// A row that can be chosen, by the pointer or by the arrow keys and Enter.
class MenuOgesi : public QWidget {
    Q_OBJECT
public:
    MenuOgesi(const MenuGirdisi& girdi, int yukseklik, QWidget* ebeveyn = nullptr);

    const MenuGirdisi& girdi() const { return girdi_; }
    bool etkin() const { return etkin_; }
    void setEtkin(bool etkin);
    // The texts a reader (and a test) sees.
    virtual QString baslik() const = 0;
    virtual QString altYazi() const { return {}; }

signals:
    void uzerinde();
    void secildi();

protected:
    void paintEvent(QPaintEvent* olay) override;
    void enterEvent(QEnterEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void focusInEvent(QFocusEvent* olay) override;
    virtual void icerikCiz(QPainter& boya, const QRect& alan) = 0;

private:
    MenuGirdisi girdi_;
    bool etkin_ = false;
};

// One duty: the shift's box, the title, the second line, a check or a warning.
class SecenekSatiri : public MenuOgesi {
    Q_OBJECT
public:
    SecenekSatiri(const Secenek& secenek, bool noktali, QWidget* ebeveyn = nullptr);
    static constexpr int yukseklik = 48;

    const Secenek& secenek() const { return secenek_; }
    QString baslik() const override { return baslik_; }
    QString altYazi() const override { return alt_; }
    QSize sizeHint() const override;

protected:
    void icerikCiz(QPainter& boya, const QRect& alan) override;

private:
    Secenek secenek_;
    QString baslik_;
    QString alt_;
};

// No-show, leave, keep free, take back the hand change: an icon or an empty box, a text
// and, for "Boş bırak", a check while the day is already kept free.
class EylemSatiri : public MenuOgesi {
    Q_OBJECT
public:
    EylemSatiri(HucreEylemi eylem, const QString& yazi, bool isaretli, QWidget* ebeveyn = nullptr);
    static constexpr int yukseklik = 38;

    QString baslik() const override { return yazi_; }
    bool isaretli() const { return isaretli_; }
    QSize sizeHint() const override;

protected:
    void icerikCiz(QPainter& boya, const QRect& alan) override;

private:
    HucreEylemi eylem_;
    QString yazi_;
    bool isaretli_;
};

// The menu, a popup that closes when the user clicks elsewhere or presses Escape.
class HucreMenusu : public QFrame {
    Q_OBJECT
public:
    static constexpr int enAzGenislik = 290;
    static constexpr int enCokGenislik = 380;

    explicit HucreMenusu(HucreMenusuIcerigi icerik, QWidget* ebeveyn = nullptr);

    const HucreMenusuIcerigi& icerik() const { return icerik_; }
    MenuBasligi* baslik() const { return baslik_; }
    const QList<MenuOgesi*>& ogeler() const { return ogeler_; }
    QList<SecenekSatiri*> secenekSatirlari() const;
    // The row of an action other than "gorev", or nothing when it is not offered.
    EylemSatiri* eylemSatiri(HucreEylemi eylem) const;
    // The muted line that stands for the options on a day without an open post.
    QWidget* bosYazisi() const { return bosYazi_; }
    MenuOgesi* etkinOge() const;

    // Shows the menu with its top left corner at a screen point, moved to stay on the
    // screen. Opened from the keyboard, the first row starts highlighted.
    void ac(const QPoint& ekranNoktasi, bool ilkiEtkin = false);
    // Chooses a row as a click does: the menu closes, then reports.
    void sec(MenuOgesi* oge);

signals:
    void secildi(const MenuGirdisi& girdi);

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    void ogeEkle(MenuOgesi* oge, QVBoxLayout* duzen);
    void etkinYap(int sira);

    HucreMenusuIcerigi icerik_;
    MenuBasligi* baslik_;
    QList<MenuOgesi*> ogeler_;
    QWidget* bosYazi_ = nullptr;
    int etkin_ = -1;
};
