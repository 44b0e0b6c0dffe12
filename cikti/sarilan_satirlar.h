#pragma once
// Heights of rows whose text wraps. Spreadsheet programs differ in whether they grow such a
// row when they open a file (LibreOffice keeps the default height and cuts the text off),
// so the sheets carry the height themselves.

#include <string_view>

#include "cikti/excel.h"

// Lines a text takes in a wrapping cell of a column of that width (character units) in the
// style sheet's 10-point font, wrapped at blanks and line breaks as a spreadsheet program
// does. Measured with the font's letter widths and a margin, so that it errs towards one
// line more: a row a little too tall reads fine, a cut one does not.
int satirSayisiTahmini(std::string_view metin, double genislik, bool kalin);

// Gives every row that has no height of its own and holds a wrapping text cell of more than
// one line the height of its tallest cell. Numbers and the unbordered formats (title, notes)
// do not wrap.
void sarilanSatirlariBoyutla(Sayfa& sayfa);
