#pragma once
// The small window that asks for a version's new name.

#include <QString>
#include <optional>

#include "bilesenler/pencere.h"

class QLineEdit;

// The longest name a version takes.
inline constexpr int surumAdiEnUzun = 60;

class AdPenceresi : public Pencere {
    Q_OBJECT
public:
    AdPenceresi(const QString& ad, QWidget* ebeveyn = nullptr);

    QLineEdit* alan() const { return alan_; }

private:
    QLineEdit* alan_;
};

// The text typed (as typed, not trimmed) after Enter or "Kaydet"; nothing after "Vazgeç".
std::optional<QString> adSor(QWidget* baglam, const QString& ad);
