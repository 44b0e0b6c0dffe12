#pragma once
// The PDF documents of one workplace and one month: the wall chart to be posted, the
// per-person calendars and the per-post schedules.

#include "cikti/pdf_kaynaklari.h"
#include "motor/isletme.h"

#include <QByteArray>

#include <optional>
#include <string>

enum class CiktiTuru { asilacak, kisi, nokta };

struct CiktiIstegi {
    CiktiTuru tur = CiktiTuru::asilacak;
    std::string ay;  // month key YYYY-MM
    // kisi: a person id, nothing for everybody; nokta: a post id, nothing for every post;
    // asilacak: nothing for the whole workplace, a post id for that post, "*" for one chart per post.
    std::optional<std::string> hedef;
    bool renkli = true;  // shift boxes filled in their colours; otherwise outlined
};

// The document title; with ".pdf" the proposed file name.
std::string ciktiAdi(const Isletme& isletme, const CiktiIstegi& istek);

// The bytes of the PDF file. Throws std::runtime_error when the document cannot be written.
QByteArray pdfOlustur(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar,
                      TarihSaat olusturma = simdi());
