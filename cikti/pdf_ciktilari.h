#pragma once
// The PDF documents of one workplace and one month: the wall chart to be posted, the
// per-person calendars and the per-post schedules.
//
// Three ways to make them:
// - pdfOlustur: the whole file as bytes (small documents, previews, tests);
// - pdfYaz: the file written page by page into a device, so that memory does not grow with
//   the number of pages, with a progress report and a way to stop for long documents;
// - PdfAyi: the month's schedule indexed once for many documents of the same month, such as
//   one calendar file per person written into a folder.
// Every way runs entirely on the calling thread; any thread may be used, one document at a time
// per thread.

#include "cikti/pdf_kaynaklari.h"
#include "motor/isletme.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

enum class CiktiTuru { asilacak, kisi, nokta };

struct CiktiIstegi {
    CiktiTuru tur = CiktiTuru::asilacak;
    std::string ay;  // month key YYYY-MM
    // kisi: a person id, nothing for everybody; nokta: a post id, nothing for every post;
    // asilacak: nothing for the whole workplace, a post id for that post, "*" for one chart per post.
    std::optional<std::string> hedef;
    bool renkli = true;  // shift boxes filled in their colours; otherwise outlined
};

// How one document is written.
struct PdfYazimi {
    TarihSaat olusturma = simdi();  // shown in the footer and kept in the document information
    // Called on the writing thread after each page with the pages written so far and the
    // document's page count (known before the first page is written).
    std::function<void(int yazilan, int toplam)> ilerleme = {};
    // May be set from any thread: writing stops after the page in hand and pdfYaz returns false.
    const std::atomic<bool>* iptal = nullptr;
};

// The document title; with ".pdf" the proposed file name.
std::string ciktiAdi(const Isletme& isletme, const CiktiIstegi& istek);

// The bytes of the PDF file. Throws std::runtime_error when the document cannot be written.
QByteArray pdfOlustur(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar,
                      TarihSaat olusturma = simdi());

// Writes the PDF file into `hedef` (open for writing), each page as soon as it is drawn.
// Returns true when the document is complete, false when it was stopped through `iptal` (what
// the device holds then is no PDF file and should be discarded). Throws std::runtime_error when
// the device refuses the bytes.
bool pdfYaz(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar, QIODevice& hedef,
            const PdfYazimi& yazim = {});

namespace detail {
class AyVerisi;
}

// One month of one workplace prepared for several documents: its schedule, leaves, totals
// and holidays are gathered once. The workplace and the resources must outlive it and the
// workplace must not change meanwhile. Not for use by two threads at the same time.
class PdfAyi {
public:
    PdfAyi(const Isletme& isletme, std::string ay, const PdfKaynaklari& kaynaklar);
    ~PdfAyi();
    PdfAyi(const PdfAyi&) = delete;
    PdfAyi& operator=(const PdfAyi&) = delete;

    const std::string& ay() const;
    // The people a calendar document lists: the month's staff list, in its order.
    const std::vector<const Personel*>& kisiler() const;
    // As pdfYaz for a request of this month (`istek.ay` is ignored).
    bool yaz(const CiktiIstegi& istek, QIODevice& hedef, const PdfYazimi& yazim = {}) const;
    // As pdfOlustur for a request of this month.
    QByteArray olustur(const CiktiIstegi& istek, TarihSaat olusturma = simdi()) const;

private:
    std::unique_ptr<detail::AyVerisi> veri_;
};
