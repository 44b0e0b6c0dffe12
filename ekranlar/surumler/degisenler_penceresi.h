#pragma once
// "Değişen görevler": whose days differ between a stored version and the month now, as a
// list the user can copy into a message to the people concerned.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"
#include "motor/surum.h"

// One person's changed days, in day order.
struct DegisenKisi {
    std::string personel;
    std::vector<KutuDegisikligi> degisiklikler;
};

// The changes grouped by person: people in staff-list order, those no longer on the list
// last (in the order they come).
std::vector<DegisenKisi> degisenKisiler(const Isletme& isletme, const std::vector<KutuDegisikligi>& degisiklikler);

// The person's name, or "Silinmiş kişi".
QString degisenKisiAdi(const Isletme& isletme, std::string_view personel);
// One side of a cell: "tatil" when empty, otherwise each duty as "Sabah 08.00-16.00" (with
// " (Kapı)" when the workplace has several posts), joined with " + ".
QString gorevYazisi(const Isletme& isletme, std::string_view kutu);
// "5 Mart Çar: tatil → Sabah 08.00-16.00".
QString degisiklikSatiri(const Isletme& isletme, const KutuDegisikligi& degisiklik);
// The text the copy button puts on the clipboard.
QString degisenlerMetni(const Isletme& isletme, const std::vector<DegisenKisi>& kisiler);

class DegisenlerPenceresi : public Pencere {
    Q_OBJECT
public:
    DegisenlerPenceresi(const Isletme& isletme, const std::vector<Atama>& surumAtamalari,
                        const std::vector<Atama>& simdikiAtamalar, const QString& surumAdi,
                        QWidget* ebeveyn = nullptr);

    const QString& metin() const { return metin_; }

private:
    QString metin_;
};

void degisenlerPenceresi(QWidget* baglam, const Isletme& isletme, const std::vector<Atama>& surumAtamalari,
                         const std::vector<Atama>& simdikiAtamalar, const QString& surumAdi);
