#pragma once
// Long work of the outputs page (printing, one file per person) runs in a background
// thread while a progress window blocks the rest of the window; "Vazgeç" asks the work to
// stop at its next check.

#include <QString>
#include <functional>
#include <optional>

#include "ekranlar/ciktilar/pdf_uretimi.h"

class IlerlemePenceresi;

// Runs `is` in the thread pool and shows `pencere` modally while it runs; `yazi` gives
// the window's line for (yapilan, toplam). Returns once the work has ended, also after a
// cancel (the work stops at its next check of iptalMi). The error text of a failed work,
// nothing when it ended normally or by the cancel.
std::optional<QString> ilerlemeyleCalistir(IlerlemePenceresi& pencere,
                                           std::function<void(const UretimDenetimi&)> is,
                                           std::function<QString(int yapilan, int toplam)> yazi);
