#pragma once
// Writing a changed workplace back to the file it came from, in the form it had (the
// ".belvan" envelope or the bare object of the data folder), so that the file holds either
// the old or the new content even if the program is stopped half-way.

#include <string>

#include "motor/isletme.h"

namespace arac {

// eskiBayt: the file's content as it was read. Throws GirdiHatasi when the file cannot be
// written.
void isletmeyiGeriYaz(const std::string& yol, const Isletme& isletme, const std::string& eskiBayt);

}  // namespace arac
