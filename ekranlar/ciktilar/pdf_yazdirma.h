#pragma once
// Printing a PDF document through Qt's print dialog. Each page is rendered at the
// printer's resolution (in bands, so a large page needs little memory) and drawn over the
// paper, so the printed pages look as the file does.

#include <QByteArray>
#include <QString>
#include <functional>

#include "ekranlar/ciktilar/pdf_uretimi.h"

class QPrinter;
class QWidget;

// Above this the pages are rendered at this resolution and scaled by the printer: finer
// gives no visible difference on paper and costs a great deal of time and memory.
inline constexpr int enCokYazdirmaCozunurlugu = 600;

// Prints every page of `pdf` on `yazici`, giving each printed page the size and the
// orientation of the document's page. Reports (pages done, pages) after each page and
// stops, dropping the job, when iptalMi() holds. Throws std::runtime_error with a sentence
// on failure. May run on a worker thread.
void pdfYazdir(QPrinter& yazici, const QByteArray& pdf, const UretimDenetimi& denetim);

// The print dialog: true when the user chose to print. Tests point the printer at a file.
using YaziciSecici = std::function<bool(QWidget* baglam, QPrinter& yazici)>;
YaziciSecici& yaziciSec();

// Opens the print dialog for the document named `ad` whose bytes come from `uretim`
// (waiting for them first) and prints in the background with a progress window.
using Yazdirici = std::function<void(QWidget* baglam, PdfUretimi& uretim, const QString& ad)>;
Yazdirici& yazdirici();
