#include "cikti/pdf_belge.h"

#include "cikti/pdf_metin.h"
#include "cikti/pdf_yazar_ekleyici.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include <algorithm>
#include <deque>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pdf {

namespace {

constexpr double kPay = 1e-6;
// Overflow is cut a little outside the area, so that lines on its edge keep their full width.
constexpr double kKesmePayi = 1;
// However tall a header or footer grows, it leaves the body this much of the page.
constexpr double kUstSiniri = 0.5;
constexpr double kAltSiniri = 0.25;

QPageLayout sayfaDuzeni(const SayfaBicimi& b) {
    const QPageSize boyut(b.boyut == KagitBoyu::A3 ? QPageSize::A3 : QPageSize::A4);
    return QPageLayout(boyut, b.yon == Yon::Yatay ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

QRectF sayfaAlani(const SayfaBicimi& bicim, double kenar) {
    const QSizeF boyut = bicim.noktalar();
    return QRectF(kenar, kenar, boyut.width() - 2 * kenar, boyut.height() - 2 * kenar);
}

QRectF kesmeAlani(const QRectF& r) {
    return aygitta(r.adjusted(-kKesmePayi, -kKesmePayi, kKesmePayi, kKesmePayi));
}

struct Yerlesim {
    OgeP oge;
    double y = 0;  // from the top of the body
    double yukseklik = 0;
};

// Lays a flow out one page at a time, keeping only what is still to come.
class Sayfalayici {
public:
    explicit Sayfalayici(SayfaAkisi akis)
        : akis_(std::move(akis)), alan_(sayfaAlani(akis_.bicim, akis_.kenar)),
          kuyruk_(akis_.icerik.begin(), akis_.icerik.end()), dipBekliyor_(akis_.dip != nullptr) {
        // The real page numbers are known only when painting; a header or footer must not change
        // height with them.
        const SayfaBilgisi ornek{1, 2};
        auto yukseklik = [&](const SayfaUretici& uretici) {
            const OgeP oge = uretici ? uretici(ornek) : nullptr;
            return oge ? oge->olc(alan_.width()).height() : 0.0;
        };
        ustYuksekligi_ = std::min(yukseklik(akis_.ust), alan_.height() * kUstSiniri);
        altYuksekligi_ = std::min(yukseklik(akis_.alt), alan_.height() * kAltSiniri);
        govdeYuksekligi_ = alan_.height() - ustYuksekligi_ - altYuksekligi_;
        akis_.icerik.clear();
    }

    const SayfaBicimi& bicim() const { return akis_.bicim; }

    // Lays out the next page into `sayfa`; false when the flow has no more (it has one at least).
    bool sonraki(std::vector<Yerlesim>& sayfa) {
        if (bitti_)
            return false;
        sayfa.clear();
        const double genislik = alan_.width();
        const double govde = govdeYuksekligi_;
        double y = 0;
        while (!kuyruk_.empty()) {
            const OgeP oge = kuyruk_.front();
            if (!oge || oge->sayfaSonu()) {
                kuyruk_.pop_front();
                if (oge && !sayfa.empty())
                    return true;
                continue;
            }
            const double kalan = govde - y;
            const bool bos = sayfa.empty();
            if (const std::optional<Bolum> bolum = oge->bol(genislik, kalan, bos)) {
                if (!bolum->sigan) {
                    if (!bos)
                        return true;
                    // Gives nothing even on an empty page: it gets the page and is cut.
                    kuyruk_.pop_front();
                    sayfa.push_back({oge, y, oge->olc(genislik).height()});
                    y = govde;
                    continue;
                }
                kuyruk_.pop_front();
                sayfa.push_back({bolum->sigan, y, bolum->siganYukseklik});
                y += bolum->siganYukseklik;
                if (bolum->kalan) {
                    kuyruk_.push_front(bolum->kalan);
                    y = std::max(y, govde);
                }
                continue;
            }
            const double h = oge->olc(genislik).height();
            if (h <= kalan + kPay || bos) {
                // Taller than a whole page and not splittable: it gets the page and is cut.
                kuyruk_.pop_front();
                sayfa.push_back({oge, y, h});
                y = h <= kalan + kPay ? y + h : govde;
                continue;
            }
            return true;
        }
        if (dipBekliyor_) {
            const double h = akis_.dip->olc(genislik).height();
            if (h > govde - y + kPay && !sayfa.empty())
                return true;  // at the foot of a page of its own
            sayfa.push_back({akis_.dip, std::max(govde - h, 0.0), h});
            dipBekliyor_ = false;
        }
        bitti_ = true;
        return true;
    }

    void ciz(QPainter& p, const std::vector<Yerlesim>& sayfa, const SayfaBilgisi& bilgi) const {
        const double genislik = alan_.width();
        if (akis_.ust)
            if (const OgeP ust = akis_.ust(bilgi)) {
                const QRectF kutu(alan_.left(), alan_.top(), genislik, ustYuksekligi_);
                p.save();
                p.setClipRect(kesmeAlani(kutu));
                ust->ciz(p, QRectF(kutu.topLeft(), QSizeF(genislik, ust->olc(genislik).height())));
                p.restore();
            }
        const QRectF govde(alan_.left(), alan_.top() + ustYuksekligi_, genislik, govdeYuksekligi_);
        p.save();
        p.setClipRect(kesmeAlani(govde));
        for (const Yerlesim& parca : sayfa)
            parca.oge->ciz(p, QRectF(govde.left(), govde.top() + parca.y, govde.width(), parca.yukseklik));
        p.restore();
        if (akis_.alt)
            if (const OgeP alt = akis_.alt(bilgi)) {
                const double h = alt->olc(genislik).height();
                const QRectF kutu(alan_.left(), alan_.bottom() - altYuksekligi_, genislik, altYuksekligi_);
                p.save();
                p.setClipRect(kesmeAlani(kutu));
                alt->ciz(p, QRectF(alan_.left(), alan_.bottom() - h, genislik, h));
                p.restore();
            }
    }

private:
    SayfaAkisi akis_;
    QRectF alan_;
    double ustYuksekligi_ = 0;
    double altYuksekligi_ = 0;
    double govdeYuksekligi_ = 0;
    std::deque<OgeP> kuyruk_;
    bool dipBekliyor_ = false;
    bool bitti_ = false;
};

void tekSayfaCiz(QPainter& p, const TekSayfa& sayfa, const SayfaBilgisi& bilgi) {
    if (!sayfa.icerik)
        return;
    if (const OgeP icerik = sayfa.icerik(bilgi)) {
        const QRectF alan = sayfaAlani(sayfa.bicim, sayfa.kenar);
        p.save();
        p.setClipRect(kesmeAlani(alan));
        icerik->ciz(p, alan);
        p.restore();
    }
}

// Layouts are kept per thread only while a document is being written.
struct OnbellekTemizligi {
    ~OnbellekTemizligi() { metinOnbelleginiBosalt(); }
};

// Qt's writer compresses every page through two buffers of 10 MB. With glibc's own limits that
// memory goes back to the system after each page and is faulted in again for the next, a third
// of the time of a document of a thousand pages. Blocks of up to 32 MB are taken from the heap
// and up to 64 MB of freed heap is kept instead; the buffers' untouched pages are never
// resident, so the peak does not grow. Set once for the process.
void bellekSinirlariniAyarla() {
#ifdef __GLIBC__
    static const bool ayarlandi = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)ayarlandi;
#endif
}

}  // namespace

QSizeF SayfaBicimi::noktalar() const { return sayfaDuzeni(*this).fullRectPoints().size(); }

Belge::Belge(BelgeBilgisi bilgi) : bilgi_(std::move(bilgi)) {}

void Belge::ekle(TekSayfa sayfa) { parcalar_.push_back({std::move(sayfa), {}}); }

void Belge::ekle(SayfaAkisi akis) {
    auto kalici = std::make_shared<const SayfaAkisi>(std::move(akis));
    ekle(AkisUretici([kalici] { return *kalici; }));
}

void Belge::ekle(AkisUretici uretici) { parcalar_.push_back({std::nullopt, std::move(uretici)}); }

int Belge::sayfaSayisi() const {
    int toplam = 0;
    std::vector<Yerlesim> sayfa;
    for (const Parca& parca : parcalar_) {
        if (parca.tek) {
            ++toplam;
            continue;
        }
        Sayfalayici sayfalayici(parca.akis());
        while (sayfalayici.sonraki(sayfa))
            ++toplam;
    }
    return toplam;
}

QByteArray Belge::kaydet() const {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    if (yaz(tampon) != YazmaSonucu::tamam)
        return {};
    return tampon.data();
}

YazmaSonucu Belge::yaz(QIODevice& hedef, const YazmaSecenekleri& secenekler) const {
    bellekSinirlariniAyarla();
    const OnbellekTemizligi temizlik;
    const auto durdu = [&] { return secenekler.iptal && secenekler.iptal->load(); };

    // First pass: the page count, and the paper of the first page.
    int toplam = 0;
    std::optional<SayfaBicimi> ilkBicim;
    {
        std::vector<Yerlesim> sayfa;
        for (const Parca& parca : parcalar_) {
            if (durdu())
                return YazmaSonucu::iptal;
            if (parca.tek) {
                ++toplam;
                ilkBicim = ilkBicim.value_or(parca.tek->bicim);
                continue;
            }
            Sayfalayici sayfalayici(parca.akis());
            ilkBicim = ilkBicim.value_or(sayfalayici.bicim());
            while (sayfalayici.sonraki(sayfa))
                ++toplam;
        }
    }

    // Second pass: each page laid out again, painted and handed to the writer.
    YazarEkleyici cikis(hedef, bilgi_.yazar);
    {
        QPdfWriter yazici(&cikis);
        yazici.setResolution(static_cast<int>(kCozunurluk));
        yazici.setTitle(bilgi_.baslik);
        yazici.setCreator(bilgi_.olusturan);
        yazici.setPageLayout(sayfaDuzeni(ilkBicim.value_or(SayfaBicimi{})));
        QPainter p;
        if (!p.begin(&yazici))
            return YazmaSonucu::hata;
        int yazilan = 0;
        auto sayfaAc = [&](const SayfaBicimi& bicim) {
            if (yazilan == 0)
                return true;
            yazici.setPageLayout(sayfaDuzeni(bicim));
            return yazici.newPage();
        };
        auto sayfaBitti = [&] {
            ++yazilan;
            if (secenekler.ilerleme)
                secenekler.ilerleme(yazilan, toplam);
            return !durdu();
        };
        auto hazirla = [&] {
            p.resetTransform();
            p.setRenderHint(QPainter::Antialiasing);
        };
        std::vector<Yerlesim> sayfa;
        for (const Parca& parca : parcalar_) {
            if (parca.tek) {
                if (!sayfaAc(parca.tek->bicim))
                    return YazmaSonucu::hata;
                hazirla();
                {
                    const YazilarSonra yazilar(p);
                    tekSayfaCiz(p, *parca.tek, SayfaBilgisi{yazilan + 1, toplam});
                }
                if (!sayfaBitti())
                    return YazmaSonucu::iptal;
                continue;
            }
            Sayfalayici sayfalayici(parca.akis());
            while (sayfalayici.sonraki(sayfa)) {
                if (!sayfaAc(sayfalayici.bicim()))
                    return YazmaSonucu::hata;
                hazirla();
                {
                    const YazilarSonra yazilar(p);
                    sayfalayici.ciz(p, sayfa, SayfaBilgisi{yazilan + 1, toplam});
                }
                sayfa.clear();
                if (!sayfaBitti())
                    return YazmaSonucu::iptal;
            }
        }
        cikis.sonaGel();
        if (!p.end())
            return YazmaSonucu::hata;
    }
    return cikis.bitir() ? YazmaSonucu::tamam : YazmaSonucu::hata;
}

}  // namespace pdf
