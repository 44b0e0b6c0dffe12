#pragma once
// The clock of the states: a function value, so tests can move time by hand instead of
// sleeping.

#include <cstdint>
#include <functional>
#include <memory>

#include "motor/zaman.h"

// Gives the current local wall-clock time.
using Saat = std::function<TarihSaat()>;

// The computer's clock (motor/zaman simdi()).
Saat sistemSaati();

// A clock that stands still until moved; copies of saat() share the same time.
class ElleSaat {
public:
    explicit ElleSaat(TarihSaat baslangic) : an_(std::make_shared<TarihSaat>(baslangic)) {}

    Saat saat() const {
        return [an = an_] { return *an; };
    }
    TarihSaat simdi() const { return *an_; }
    void ayarla(TarihSaat an) { *an_ = an; }
    void ilerlet(std::int64_t mikrosaniye) { an_->mikro += mikrosaniye; }
    void ilerletMs(std::int64_t milisaniye) { ilerlet(milisaniye * 1000); }

private:
    std::shared_ptr<TarihSaat> an_;
};
