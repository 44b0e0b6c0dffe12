#include "cikti/pdf_ciktilari.h"

#include "cikti/pdf_cizici.h"
#include "motor/cizelge.h"
#include "motor/puantaj.h"

#include <QBuffer>

#include <stdexcept>

std::string ciktiAdi(const Isletme& isletme, const CiktiIstegi& istek) {
    const std::string ay = ayGoster(istek.ay);
    switch (istek.tur) {
    case CiktiTuru::asilacak:
        if (!istek.hedef || *istek.hedef == "*")
            return isletme.ad + " " + ay + " vardiya çizelgesi";
        else {
            const Nokta* n = isletme.nokta(*istek.hedef);
            return isletme.ad + " " + (n ? n->ad : "Nokta") + " " + ay + " vardiya çizelgesi";
        }
    case CiktiTuru::kisi:
        if (!istek.hedef)
            return ay + " kişiye özel çizelgeler";
        else {
            const Personel* p = isletme.kisi(*istek.hedef);
            return (p ? p->ad : "Kişi") + " " + ay + " çizelgesi";
        }
    case CiktiTuru::nokta:
        break;
    }
    if (!istek.hedef)
        return ay + " nokta çizelgeleri";
    const Nokta* n = isletme.nokta(*istek.hedef);
    return (n ? n->ad : "Nokta") + " " + ay + " çizelgesi";
}

namespace {

bool belgeYaz(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar, QIODevice& hedef,
              const PdfYazimi& yazim) {
    using detail::q;
    const detail::Cizici cizici(isletme, istek, kaynaklar, yazim.olusturma);
    pdf::Belge belge({q(ciktiAdi(isletme, istek)), q(isletme.ad), QStringLiteral("Belvan")});
    const QString ay = q(ayGoster(istek.ay));

    if (!cizici.gorevVar()) {
        belge.ekle(detail::Cizici::aciklamaSayfasi(cizici, QStringLiteral("%1 henüz dağıtılmadı.").arg(ay)));
    } else {
        int cizilen = 0;
        const auto hedefte = [&](const std::string& id) { return !istek.hedef || *istek.hedef == id; };
        switch (istek.tur) {
        case CiktiTuru::nokta:
            for (const Nokta& n : isletme.noktalar) {
                const bool gerekli = std::any_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(),
                                                 [&](const Vardiya& v) { return n.vardiyaVar(v.id); });
                if (hedefte(n.id) && gerekli) {
                    cizici.nokta(belge, n);
                    ++cizilen;
                }
            }
            break;
        case CiktiTuru::kisi:
            for (const Personel* p : ayinPersoneli(isletme, istek.ay))
                if (hedefte(p->id)) {
                    cizici.kisi(belge, *p);
                    ++cizilen;
                }
            break;
        case CiktiTuru::asilacak:
            if (!istek.hedef) {
                cizici.asilacak(belge);
                ++cizilen;
            } else {
                for (const Nokta& n : isletme.noktalar)
                    if ((*istek.hedef == "*" || *istek.hedef == n.id) && cizici.asilacak(belge, &n))
                        ++cizilen;
            }
            break;
        }
        // A whole-workplace chart of a month whose people were all deleted draws nothing;
        // it gets the same page as a request that matched nothing rather than a blank one.
        if (cizilen == 0 || belge.sayfaSayisi() == 0)
            belge.ekle(detail::Cizici::aciklamaSayfasi(
                cizici, QStringLiteral("Bu çıktıda %1 için gösterilecek görev yok.").arg(ay)));
    }

    switch (belge.yaz(hedef, {yazim.ilerleme, yazim.iptal})) {
    case pdf::YazmaSonucu::tamam:
        return true;
    case pdf::YazmaSonucu::iptal:
        return false;
    case pdf::YazmaSonucu::hata:
        break;
    }
    throw std::runtime_error("PDF belgesi yazılamadı.");
}

}  // namespace

QByteArray pdfOlustur(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar,
                      TarihSaat olusturma) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    belgeYaz(isletme, istek, kaynaklar, tampon, {olusturma});
    return tampon.data();
}

bool pdfYaz(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar, QIODevice& hedef,
            const PdfYazimi& yazim) {
    return belgeYaz(isletme, istek, kaynaklar, hedef, yazim);
}

namespace detail {

// For now the month is read again by every document.
class AyVerisi {
public:
    AyVerisi(const Isletme& isletme, std::string ay, const PdfKaynaklari& kaynaklar)
        : isletme_(isletme), ay_(std::move(ay)), k_(kaynaklar), kisiler_(ayinPersoneli(isletme, ay_)) {}
    const Isletme& isletme_;
    std::string ay_;
    const PdfKaynaklari& k_;
    std::vector<const Personel*> kisiler_;
};

}  // namespace detail

PdfAyi::PdfAyi(const Isletme& isletme, std::string ay, const PdfKaynaklari& kaynaklar)
    : veri_(std::make_unique<detail::AyVerisi>(isletme, std::move(ay), kaynaklar)) {}

PdfAyi::~PdfAyi() = default;

const std::string& PdfAyi::ay() const { return veri_->ay_; }

const std::vector<const Personel*>& PdfAyi::kisiler() const { return veri_->kisiler_; }

bool PdfAyi::yaz(const CiktiIstegi& istek, QIODevice& hedef, const PdfYazimi& yazim) const {
    CiktiIstegi bu = istek;
    bu.ay = veri_->ay_;
    return belgeYaz(veri_->isletme_, bu, veri_->k_, hedef, yazim);
}

QByteArray PdfAyi::olustur(const CiktiIstegi& istek, TarihSaat olusturma) const {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    yaz(istek, tampon, {olusturma});
    return tampon.data();
}
