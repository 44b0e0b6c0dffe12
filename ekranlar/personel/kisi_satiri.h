#pragma once
// One person on the staff page: the initials, the name with the staff number and the
// leaving day, the tags of what limits the person, and the edit and menu buttons (or, in
// multi-select mode, a check box). What a row shows is worked out apart from the widgets
// (`satirGorunumu`), so the page can keep a row whose person did not change.

#include <QFrame>
#include <QList>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bilesenler/simgeler.h"
#include "motor/isletme.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

// "AY" for "Ayşe Yılmaz", "İ" for "ilknur", "?" for a name of blanks.
QString basHarfler(std::string_view ad);

struct SatirEtiketi {
    QString metin;
    Simge simge = Simge::bilgi;
    bool dikkat = false;
    friend bool operator==(const SatirEtiketi&, const SatirEtiketi&) = default;
};

// What the row of a person shows on the day `bugun`.
struct SatirGorunumu {
    QString basHarfler;
    QString ad;
    QString ayrinti;  // "  101  · 5 Mart 2025 ayrıldı" (small, muted), may be empty
    std::vector<SatirEtiketi> etiketler;
    bool gitti = false;      // left, with no leaving day still to come
    bool isaretli = false;   // marked as left (with or without a day)
    bool ayrilacak = false;  // a leaving day today or later is set
    friend bool operator==(const SatirGorunumu&, const SatirGorunumu&) = default;
};
SatirGorunumu satirGorunumu(const Isletme& isletme, const Personel& kisi, std::string_view bugun);

// What a row lets the user do to its person.
enum class KisiEylemi { duzenle, izin, ayrildi, sonGunuDegistir, ayrilmayacak, geriAl, sil };

class KisiSatiri : public QFrame {
    Q_OBJECT
public:
    // `secili`: in multi-select mode whether the person is selected; nothing outside it.
    KisiSatiri(const std::string& kisiId, const SatirGorunumu& gorunum, std::optional<bool> secili,
               QWidget* ebeveyn = nullptr);

    const std::string& kisiId() const { return kisiId_; }
    const SatirGorunumu& gorunum() const { return gorunum_; }
    bool secimModunda() const { return secimKutusu_ != nullptr; }
    bool secili() const;
    // Shows the selection without reporting it.
    void setSecili(bool secili);
    // A thin line above the row (every row of a card but the first).
    void setAyirac(bool var);

    QLabel* adYazisi() const { return ad_; }
    QLabel* ayrintiYazisi() const { return ayrinti_; }
    QStringList etiketler() const;
    QCheckBox* secimKutusu() const { return secimKutusu_; }
    QToolButton* duzenleDugmesi() const { return duzenle_; }
    QPushButton* geriAlDugmesi() const { return geriAl_; }
    QToolButton* menuDugmesi() const { return menuDugmesi_; }
    // The menu of "Diğer", made when first asked for.
    QMenu* menu();

signals:
    void eylem(KisiEylemi eylem);
    // The user ticked or unticked the row.
    void secimDegisti(bool secili);

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    std::string kisiId_;
    SatirGorunumu gorunum_;
    bool ayirac_ = false;
    QCheckBox* secimKutusu_ = nullptr;
    QLabel* ad_;
    QLabel* ayrinti_;
    QList<QWidget*> etiketler_;
    QToolButton* duzenle_ = nullptr;
    QPushButton* geriAl_ = nullptr;
    QToolButton* menuDugmesi_ = nullptr;
    QMenu* menu_ = nullptr;
};
