#pragma once
// The reminder on the summary to keep a copy of the workplace outside this computer.

#include <QFrame>
#include <functional>

#include "motor/isletme.h"
#include "veri/saat.h"

class Ayarlar;
class QPushButton;

inline constexpr int hatirlatmaIlkGun = 21;     // days after the workplace was created
inline constexpr int disaKayitGecerlilik = 45;  // days a save to a file counts
inline constexpr int ertelemeGunu = 7;          // "Sonra"

// Whether the reminder shows for a workplace now (temporary workplaces never get it).
bool yedekHatirlatilsin(const Isletme& isletme, bool gecici, Ayarlar& ayarlar, TarihSaat simdi);

class YedekHatirlatici : public QFrame {
    Q_OBJECT
public:
    // `yedekleriAc` opens the backups window and returns when it closes; without it the
    // button is left out.
    YedekHatirlatici(const Isletme& isletme, bool gecici, Ayarlar& ayarlar, Saat saat,
                     std::function<void()> yedekleriAc, QWidget* ebeveyn = nullptr);

    // Computes again and shows or hides the reminder.
    void denetle();

    QPushButton* sonraDugmesi() const { return sonra_; }
    QPushButton* yedekleriAcDugmesi() const { return ac_; }

private:
    void sonra();

    const Isletme& isletme_;
    bool gecici_;
    Ayarlar& ayarlar_;
    Saat saat_;
    std::function<void()> yedekleriAc_;
    QPushButton* sonra_;
    QPushButton* ac_;
};
