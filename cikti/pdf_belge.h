#pragma once
// A PDF document made of single pages and page flows. A flow continues its content on as many
// pages as it needs, with its header and footer on every page; long tables split between rows.
//
// Every footer may show the document's page count, so a document is laid out twice: once to
// count its pages and once to paint them. Neither pass keeps a page: a flow given as a function
// is built when a pass reaches it and dropped when its last page is done, and each page is
// painted and written out before the next is laid out, so memory does not grow with the number
// of pages.

#include "cikti/pdf_oge.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace pdf {

enum class KagitBoyu { A4, A3 };
enum class Yon { Dikey, Yatay };

struct SayfaBicimi {
    KagitBoyu boyut = KagitBoyu::A4;
    Yon yon = Yon::Dikey;
    QSizeF noktalar() const;  // width and height in points, turned for landscape
};

// Builds the content of a page once its number and the document's page count are known.
// Its height must not depend on them.
using SayfaUretici = std::function<OgeP(const SayfaBilgisi&)>;

struct TekSayfa {
    SayfaBicimi bicim = {};
    double kenar = 26;     // the same margin on all four sides
    SayfaUretici icerik = {};  // gets the whole area inside the margin, flexible space included
};

struct SayfaAkisi {
    SayfaBicimi bicim = {};
    double kenar = 26;
    SayfaUretici ust = {};      // header on every page (may be empty)
    SayfaUretici alt = {};      // footer on every page, at the bottom (may be empty)
    std::vector<OgeP> icerik = {};  // top to bottom; what does not fit goes on to the next page
    OgeP dip = nullptr;  // after the content, at the foot of the last page's body (may be empty)
};

// Makes a flow when the document needs it; called once per pass, each call giving the same flow.
using AkisUretici = std::function<SayfaAkisi()>;

struct BelgeBilgisi {
    QString baslik = {};
    QString yazar = {};
    QString olusturan = {};
};

struct YazmaSecenekleri {
    std::function<void(int yazilan, int toplam)> ilerleme = {};  // after each page
    const std::atomic<bool>* iptal = nullptr;                     // stops after the page in hand
};

enum class YazmaSonucu { tamam, iptal, hata };

class Belge {
public:
    explicit Belge(BelgeBilgisi bilgi);

    void ekle(TekSayfa sayfa);
    void ekle(SayfaAkisi akis);     // kept, with its content, until the document is dropped
    void ekle(AkisUretici uretici);  // built only while a pass lays it out

    bool bos() const { return parcalar_.empty(); }
    // Lays the flows out to count their pages.
    int sayfaSayisi() const;
    // Paints every page and returns the bytes of the PDF file; empty when painting failed.
    QByteArray kaydet() const;
    // Paints every page into `hedef` (open for writing), each written out before the next is made.
    YazmaSonucu yaz(QIODevice& hedef, const YazmaSecenekleri& secenekler = {}) const;

private:
    struct Parca {
        std::optional<TekSayfa> tek;
        AkisUretici akis;
    };

    BelgeBilgisi bilgi_;
    std::vector<Parca> parcalar_;
};

}  // namespace pdf
