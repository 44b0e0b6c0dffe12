#pragma once
// Pieces the person window and the bulk window share: the post chips, the weekday chips and
// the preferred-shift drop-down.

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "motor/isletme.h"

class GunSecici;
class QComboBox;
class QPushButton;
class QWidget;

// One selectable chip per post, in workplace order, wrapping onto new lines; `tikla`
// gets the post id and whether the chip is now selected.
struct NoktaCipleri {
    QWidget* alan = nullptr;
    QList<QPushButton*> cipler;  // in the order of isletme.noktalar
};
NoktaCipleri noktaCipleri(const Isletme& isletme, QWidget* ebeveyn,
                          const std::function<void(const std::string& noktaId, bool secili)>& tikla);

// The seven weekday chips "Pzt" … "Paz" alone (without "Her gün" and "Hafta içi").
GunSecici* gunCipleri(const GunKumesi& secili, QWidget* ebeveyn);
GunKumesi gunKumesi(const GunSecici* secici);

// "Fark etmez" (no shift) and every shift as "{ad} {08.00-16.00}"; the item data is the
// shift id, empty for "Fark etmez".
QComboBox* vardiyaTercihi(const std::vector<Vardiya>& vardiyalar, const std::optional<std::string>& secili,
                          QWidget* ebeveyn);
std::optional<std::string> secilenVardiya(const QComboBox* kutu);
