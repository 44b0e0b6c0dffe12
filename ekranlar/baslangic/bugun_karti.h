#pragma once
// The card "Bugün" of the summary: who works today, per shift, with the quickest way to
// report that someone did not come; and the window listing all of one shift's people.

#include <QFrame>
#include <functional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"

class QLabel;
class QListWidget;
class AramaKutusu;

// One row of the card: a shift with its assignments of a day.
struct BugunSatiri {
    const Vardiya* vardiya = nullptr;
    std::string gun;  // the day of the assignments (tomorrow for "bu gece:")
    // "bu sabaha karşı:" / "bu gece:" for the early shifts, empty otherwise.
    QString etiket;
    std::vector<Atama> atamalar;  // in staff order
};

struct BugunDurumu {
    // The month of today has no distribution: "{ay} henüz dağıtılmadı."
    std::optional<QString> dagitilmadi;
    std::vector<BugunSatiri> satirlar;  // empty: nobody works today
};

// Early shifts start before 05.00 and end by midnight: their people of tomorrow night work
// "bu gece".
bool erkenVardiya(const Vardiya& v);
BugunDurumu bugunDurumu(const Isletme& isletme, const Tarih& bugun);

// "13 Aralık Pazar".
QString bugunBasligi(const Tarih& bugun);

// What a name opens: the substitute window for that assignment (nothing: names are shown
// but not clickable).
using AtamaSecici = std::function<void(const Atama& atama)>;

// Today's list of one shift: search, the people with their post, "Kapat".
class BugunListesi : public Pencere {
    Q_OBJECT
public:
    // `secilebilir` false: the people are only listed (no substitute window to open).
    BugunListesi(const Isletme& isletme, const Vardiya& vardiya, const std::vector<Atama>& atamalar,
                 bool secilebilir = true, QWidget* ebeveyn = nullptr);

    // The chosen assignment after a click (the window is then closed).
    const std::optional<Atama>& secilen() const { return secilen_; }
    AramaKutusu* arama() const { return arama_; }
    QListWidget* liste() const { return liste_; }
    QLabel* bosYazi() const { return bos_; }
    // Texts of the entries shown now ("name (sicil)").
    QStringList gorunenler() const;

private:
    void suz(const QString& metin);

    std::vector<Atama> atamalar_;
    std::vector<std::string> anahtarlar_;
    AramaKutusu* arama_;
    QListWidget* liste_;
    QLabel* bos_;
    std::optional<Atama> secilen_;
};

class BugunKarti : public QWidget {
    Q_OBJECT
public:
    static constexpr int enCokAd = 10;

    BugunKarti(const Isletme& isletme, const Tarih& bugun, AtamaSecici atamaSec, QWidget* ebeveyn = nullptr);

private:
    void listeyiAc(const BugunSatiri& satir);

    const Isletme& isletme_;
    AtamaSecici atamaSec_;
    BugunDurumu durum_;
};
