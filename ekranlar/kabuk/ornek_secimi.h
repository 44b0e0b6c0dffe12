#pragma once
// The small window from which a sample workplace is opened.

#include <optional>

#include "bilesenler/pencere.h"
#include "veri/ornek.h"

using OrnekKurucusu = Isletme (*)(TarihSaat simdi);

class OrnekSecimi : public Pencere {
    Q_OBJECT
public:
    explicit OrnekSecimi(QWidget* ebeveyn = nullptr);

    // The chosen sample's builder; nothing after "Vazgeç" or closing.
    std::optional<OrnekKurucusu> secilen() const { return secilen_; }

private:
    std::optional<OrnekKurucusu> secilen_;
};

// Shows the window and gives the chosen builder, or nothing.
std::optional<OrnekKurucusu> ornekSec(QWidget* baglam);
