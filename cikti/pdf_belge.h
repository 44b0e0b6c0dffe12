#pragma once
// A PDF document made of single pages and page flows. A flow continues its content on as many
// pages as it needs, with its header and footer on every page; long tables split between rows.
// Pages are laid out when they are added and painted when the document is saved, so that every
// footer can show the document's page count.

#include "cikti/pdf_oge.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <atomic>
#include <functional>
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
};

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
    void ekle(const SayfaAkisi& akis);

    int sayfaSayisi() const { return static_cast<int>(sayfalar_.size()); }
    // Paints every page and returns the bytes of the PDF file; empty when painting failed.
    QByteArray kaydet() const;
    // Paints every page into `hedef`.
    YazmaSonucu yaz(QIODevice& hedef, const YazmaSecenekleri& secenekler = {}) const;

private:
    struct Yerlesim {
        OgeP oge;
        double y = 0;  // from the top of the body
        double yukseklik = 0;
    };
    struct Sayfa {
        SayfaBicimi bicim;
        double kenar = 0;
        SayfaUretici tek;
        SayfaUretici ust;
        SayfaUretici alt;
        double govdeUstu = 0;  // header height when the page was laid out
        double govdeYuksekligi = 0;
        std::vector<Yerlesim> parcalar;
    };
    void ciz(QPainter& p, const Sayfa& sayfa, const SayfaBilgisi& bilgi) const;

    BelgeBilgisi bilgi_;
    std::vector<Sayfa> sayfalar_;
};

}  // namespace pdf
