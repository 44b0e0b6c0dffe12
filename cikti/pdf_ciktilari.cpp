/*
 * Turns an output request into a titled PDF of one month's schedule. PdfAyi builds the month's
 * AyVerisi once and can serve several requests from it, while pdfOlustur and pdfYaz build one for
 * a single request. belgeYaz chooses what to draw from the request's kind and target, and adds an
 * explanation page when nothing is drawn. It then writes the document, turning a cancellation into
 * false and a write error into an exception.
 */
#include "cikti/pdf_ciktilari.h"

#include "cikti/pdf_cizici.h"
#include "motor/cizelge.h"

#include <QBuffer>

#include <stdexcept>

std::string ciktiAdi(const Isletme& isletme, const CiktiIstegi& istek) {
    const std::string ay = ayGoster(istek.ay);
    switch (istek.tur) {
    case CiktiTuru::asilacak:
        // No target or "*" names the whole workplace. An unknown post id still gives a title, with
        // a generic word in place of the post's name.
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
    // Only the post kind reaches here; the other cases return inside the switch.
    if (!istek.hedef)
        return ay + " nokta çizelgeleri";
    const Nokta* n = isletme.nokta(*istek.hedef);
    return (n ? n->ad : "Nokta") + " " + ay + " çizelgesi";
}

namespace {

bool belgeYaz(const detail::AyVerisi& ay, const CiktiIstegi& istek, QIODevice& hedef, const PdfYazimi& yazim) {
    using detail::q;
    const Isletme& isletme = ay.isletme();
    const detail::Cizici cizici(ay, istek, yazim.olusturma);
    // The title, author and creator go into the PDF's document information.
    pdf::Belge belge({q(ciktiAdi(isletme, istek)), q(isletme.ad), QStringLiteral("Belvan")});
    const QString ayYazisi = q(ayGoster(ay.ay()));

    if (!ay.gorevVar()) {
        belge.ekle(detail::Cizici::aciklamaSayfasi(cizici, QStringLiteral("%1 henüz dağıtılmadı.").arg(ayYazisi)));
    } else {
        int cizilen = 0;
        const auto hedefte = [&](const std::string& id) { return !istek.hedef || *istek.hedef == id; };
        switch (istek.tur) {
        case CiktiTuru::nokta:
            for (const Nokta& n : isletme.noktalar) {
                // A post is drawn only if it has at least one of the workplace's shifts. With no
                // target, every such post gets its own section.
                const bool gerekli = std::any_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(),
                                                 [&](const Vardiya& v) { return n.vardiyaVar(v.id); });
                if (hedefte(n.id) && gerekli) {
                    cizici.nokta(belge, n);
                    ++cizilen;
                }
            }
            break;
        case CiktiTuru::kisi:
            for (const Personel* p : ay.ayinPersoneli())
                if (hedefte(p->id)) {
                    cizici.kisi(belge, *p);
                    ++cizilen;
                }
            break;
        case CiktiTuru::asilacak:
            // No target draws one chart for the whole workplace. "*" tries every post, and a post
            // id tries only that post; only posts whose chart was actually drawn are counted.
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
        if (cizilen == 0 || belge.bos())
            belge.ekle(detail::Cizici::aciklamaSayfasi(
                cizici, QStringLiteral("Bu çıktıda %1 için gösterilecek görev yok.").arg(ayYazisi)));
    }

    // Progress and cancel are passed through. A cancellation returns false without an exception,
    // while a write failure falls through to the throw.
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
    // Builds the month's data for this one request and drops it afterwards; PdfAyi avoids that
    // rebuild when one month serves several requests.
    return PdfAyi(isletme, istek.ay, kaynaklar).olustur(istek, olusturma);
}

bool pdfYaz(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar, QIODevice& hedef,
            const PdfYazimi& yazim) {
    return PdfAyi(isletme, istek.ay, kaynaklar).yaz(istek, hedef, yazim);
}

PdfAyi::PdfAyi(const Isletme& isletme, std::string ay, const PdfKaynaklari& kaynaklar)
    : veri_(std::make_unique<detail::AyVerisi>(isletme, std::move(ay), kaynaklar)) {}

PdfAyi::~PdfAyi() = default;

const std::string& PdfAyi::ay() const { return veri_->ay(); }

const std::vector<const Personel*>& PdfAyi::kisiler() const { return veri_->ayinPersoneli(); }

bool PdfAyi::yaz(const CiktiIstegi& istek, QIODevice& hedef, const PdfYazimi& yazim) const {
    // The request's month is replaced by this object's month, so a request naming another month
    // still draws the month the data was built for.
    CiktiIstegi bu = istek;
    bu.ay = veri_->ay();
    return belgeYaz(*veri_, bu, hedef, yazim);
}

QByteArray PdfAyi::olustur(const CiktiIstegi& istek, TarihSaat olusturma) const {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    // Only the creation time is given, so the other writing options keep their defaults; a write
    // failure throws out of this call.
    yaz(istek, tampon, {olusturma});
    return tampon.data();
}
