#pragma once
// The fonts and the logo every PDF document uses, loaded once from the program's own resources.

#include "cikti/pdf_metin.h"

#include <QImage>

struct PdfKaynaklari {
    pdf::Yazitipi duzFont;      // regular text
    pdf::Yazitipi kalinFont;    // bold text
    pdf::Yazitipi baslikFontu;  // titles and large numbers
    QImage ikon;                // logo in the page header

    // Loads on first use and keeps them for the rest of the run. Needs a QGuiApplication.
    // Throws std::runtime_error with a sentence for the user when an asset cannot be loaded.
    static const PdfKaynaklari& yukle();
};
