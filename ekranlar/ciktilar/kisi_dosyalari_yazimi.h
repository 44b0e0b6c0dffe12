#pragma once
// "Ayrı dosyalar": every person's calendar of the month as a PDF file of its own in a
// folder the user chooses, ready to be sent to each person.

#include <string>

#include "motor/isletme.h"

class QWidget;

// Asks for the folder; checks that it can be written and, when files of the same names
// are already there, asks before replacing them; then makes and writes the files one
// after the other in the background with a progress window ("Vazgeç" stops before the
// next person). Reports the result with the message bar. Works on a copy of `isletme`.
void kisiDosyalariniYaz(QWidget* baglam, const Isletme& isletme, const std::string& ay, bool renkli);
