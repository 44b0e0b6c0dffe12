#pragma once
// "Boş kalan yerler": for one day, every post and shift that still lacks people, with who
// could be written there, best first, and a "Yaz" button per person. Opened from the
// schedule's empty-slot row and the warnings panel.

#include <QFrame>
#include <QString>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"
#include "motor/yerine.h"

class IsletmeDurumu;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class UygunsuzListesi;

// One post and shift of a day that lacks `eksik` people.
struct GununEksigi {
    std::string noktaId;
    std::string vardiyaId;
    int eksik = 0;

    std::string anahtar() const { return noktaId + "|" + vardiyaId; }
    friend bool operator==(const GununEksigi&, const GununEksigi&) = default;
};

// The day's gaps, posts and shifts in workplace order. A day that is not a date, or whose
// month has no schedule, has none.
std::vector<GununEksigi> gununEksikleri(const Isletme& isletme, std::string_view gun);

// Why nobody may take it: "3 kişi o gün başka vardiyada, 1 kişi raporlu", counted by each
// one's first reason, most frequent first (equal counts in the order first met).
QString engelOzeti(const std::vector<const Aday*>& uygunsuzlar);

// How many suitable people a section lists; the rest are counted under them.
inline constexpr int gosterilenAday = 6;

// One gap's section: its header, the suitable people with "Yaz", and the unsuitable ones.
class BosYerBolumu : public QFrame {
    Q_OBJECT
public:
    BosYerBolumu(const Isletme& isletme, const std::string& gun, const GununEksigi& eksik, bool uygunsuzAcik,
                 QWidget* ebeveyn = nullptr);

    const GununEksigi& eksik() const { return eksik_; }
    // The "Yaz" buttons in list order.
    const QList<QPushButton*>& yazDugmeleri() const { return yaz_; }
    UygunsuzListesi* uygunsuzlar() const { return uygunsuzlar_; }

signals:
    void yazildi(const std::string& kisiId);
    void uygunsuzAcikDegisti(bool acik);

private:
    GununEksigi eksik_;
    QList<QPushButton*> yaz_;
    UygunsuzListesi* uygunsuzlar_ = nullptr;
};

class BosYerPenceresi : public Pencere {
    Q_OBJECT
public:
    BosYerPenceresi(IsletmeDurumu& durum, const QString& gun, QWidget* ebeveyn = nullptr);

    // People written in from this window so far.
    int yazilan() const { return yazilan_; }
    QLabel* ilkSatir() const { return ilkSatir_; }
    QList<BosYerBolumu*> bolumler() const;

    // "Yaz": `kisiId` on the gap's post and shift, one change; the window redraws.
    void yaz(const GununEksigi& eksik, const std::string& kisiId);

private:
    void yenile();
    void boyutaUy();

    IsletmeDurumu& durum_;
    std::string gun_;
    std::set<std::string> acikOlanlar_;
    int yazilan_ = 0;
    QLabel* ilkSatir_;
    QScrollArea* alan_;
    QWidget* bolumKutusu_ = nullptr;
};

// Shows the window for the day text `gun`; returns when it is closed.
void bosYerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const QString& gun);
