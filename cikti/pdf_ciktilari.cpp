#include "cikti/pdf_ciktilari.h"

#include "cikti/pdf_cizici.h"
#include "motor/cizelge.h"
#include "motor/puantaj.h"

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

QByteArray pdfOlustur(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar,
                      TarihSaat olusturma) {
    using detail::q;
    const detail::Cizici cizici(isletme, istek, kaynaklar, olusturma);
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

    QByteArray pdf = belge.kaydet();
    if (pdf.isEmpty())
        throw std::runtime_error("PDF belgesi yazılamadı.");
    return pdf;
}
