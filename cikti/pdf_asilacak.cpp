// The wall chart: one row per person, one column per day, the shift codes in the cells,
// the month's hours at the end of each row, and the signatures under the table.

#include "cikti/pdf_cizici.h"
#include "cikti/pdf_tablo.h"

#include "motor/cizelge.h"
#include "motor/puantaj.h"

#include <algorithm>

namespace detail {

bool Cizici::asilacak(pdf::Belge& belge, const Nokta* nokta) const {
    std::vector<const Personel*> kisiler = ayinPersoneli(isletme_, istek_.ay);
    if (nokta) {
        const std::string& noktaId = nokta->id;
        std::erase_if(kisiler, [&](const Personel* p) {
            return std::none_of(gunler_.begin(), gunler_.end(), [&](const Tarih& gun) {
                const auto& atamalar = atamalari(p->id, gun);
                return std::any_of(atamalar.begin(), atamalar.end(), [&](const Atama* a) { return a->n == noktaId; });
            });
        });
    }
    if (kisiler.empty())
        return false;

    const bool cokNokta = isletme_.noktalar.size() >= 2;
    const double satirYuksekligi = cokNokta ? 19 : 14;
    const QColor baslikZemini = renk(palet::baslikSatiri);

    // Header row.
    std::vector<pdf::TabloSutunu> sutunlar{pdf::sabitSutun(112)};
    pdf::TabloSatiri baslik{
        pdf::kutu({.enAzYukseklik = 22, .ic = {4, 0, 4, 0}, .dolgu = baslikZemini, .hiza = Qt::AlignLeft | Qt::AlignVCenter},
                  pdf::metin(QStringLiteral("Personel"), s(7.5, {.kalin = true, .renk = renk(palet::yazi2)})))};
    for (const Tarih& gun : gunler_) {
        sutunlar.push_back(pdf::oranliSutun());
        const bool tatil = tatilOf(gun).has_value();
        baslik.push_back(pdf::kutu(
            {.enAzYukseklik = 22, .dolgu = gunZemini(gun).value_or(baslikZemini), .hiza = Qt::AlignCenter},
            pdf::sutun({pdf::metin(QString::number(gun.gun),
                                   s(7.5, {.kalin = true, .renk = renk(tatil ? palet::tatilYazi : palet::yazi)}),
                                   {pdf::Hiza::Orta, 1, false}),
                        pdf::metin(q(kisaGunAdlari[static_cast<size_t>(haftaGunu(gun))]),
                                   s(5.5, {.renk = renk(palet::soluk)}), {pdf::Hiza::Orta, 1, false})},
                       pdf::Capraz::Orta)));
    }
    sutunlar.push_back(pdf::sabitSutun(30));
    baslik.push_back(pdf::kutu({.enAzYukseklik = 22, .dolgu = baslikZemini, .hiza = Qt::AlignCenter},
                               pdf::metin(QStringLiteral("Saat"), s(7, {.kalin = true, .renk = renk(palet::yazi2)}))));

    // One row per person.
    std::vector<pdf::TabloSatiri> satirlar;
    for (const Personel* p : kisiler) {
        const std::optional<std::string> not_ = p->ayrilisNotu(istek_.ay);
        const bool ayrildi = not_ && *not_ == "ayrıldı";
        QString ad = q(p->ad);
        if (not_ && !ayrildi)
            ad += QStringLiteral(" (%1)").arg(q(*not_));
        pdf::TabloSatiri satir{pdf::kutu(
            {.enAzYukseklik = satirYuksekligi, .ic = {4, 0, 4, 0}, .hiza = Qt::AlignLeft | Qt::AlignVCenter},
            pdf::metin(ad, s(7.5, {.renk = renk(ayrildi ? palet::soluk : palet::yazi)}), {pdf::Hiza::Bas, 1}))};

        for (const Tarih& gun : gunler_) {
            const std::vector<const Atama*>& atamalar = atamalari(p->id, gun);
            pdf::OgeP ic;
            if (!atamalar.empty()) {
                const Vardiya& v = *isletme_.vardiya(atamalar.front()->v);
                const VardiyaRengi r = vardiyaRengi(v);
                QString kod = q(v.kisa);
                if (atamalar.size() > 1)
                    kod += QLatin1Char('+');
                std::vector<pdf::Cocuk> satirlarIc{pdf::metin(
                    kod, s(7, {.kalin = true, .renk = istek_.renkli ? r.yazi : renk(palet::yazi)}), {pdf::Hiza::Orta, 1, false})};
                if (cokNokta) {
                    const auto kisa = kisalar().find(atamalar.front()->n);
                    satirlarIc.push_back(pdf::metin(kisa == kisalar().end() ? QStringLiteral("?") : q(kisa->second),
                                                    s(5, {.renk = istek_.renkli ? r.yazi : renk(palet::yazi2)}),
                                                    {pdf::Hiza::Orta, 1, false}));
                }
                std::optional<QColor> dolgu;
                if (istek_.renkli)
                    dolgu = r.zemin;
                ic = pdf::kutu({.dolgu = dolgu, .yaricap = 2, .hiza = Qt::AlignCenter},
                               pdf::sutun(std::move(satirlarIc), pdf::Capraz::Orta));
            } else if (isletme_.izinli(p->id, tarihYaz(gun))) {
                std::optional<QColor> dolgu;
                if (istek_.renkli)
                    dolgu = renk(palet::izinZemin);
                ic = pdf::kutu({.dolgu = dolgu, .yaricap = 2, .hiza = Qt::AlignCenter},
                               pdf::metin(QStringLiteral("İ"), s(7, {.kalin = true, .renk = renk(palet::izinYazi)}),
                                          {pdf::Hiza::Orta, 1, false}));
            }
            satir.push_back(pdf::kutu({.yukseklik = satirYuksekligi, .ic = {1, 1, 1, 1}, .dolgu = gunZemini(gun)}, ic));
        }

        const auto ozet = ozetler().find(p->id);
        const QString saat = ozet == ozetler().end() ? QString() : q(saatKisa(ozet->second.dakika));
        satir.push_back(pdf::kutu({.enAzYukseklik = satirYuksekligi, .hiza = Qt::AlignCenter},
                                  pdf::metin(saat, s(7, {.kalin = true}), {pdf::Hiza::Orta, 1, false})));
        satirlar.push_back(std::move(satir));
    }

    QString altBaslik = QStringLiteral("Aylık vardiya çizelgesi · ");
    if (nokta)
        altBaslik += q(nokta->ad) + QStringLiteral(" · ");
    altBaslik += ay();
    const QString sag = QStringLiteral("%1 kişi").arg(kisiler.size());
    pdf::OgeP lejantOge = lejant(true, isletme_.noktalar.size() > 1);

    pdf::SayfaAkisi akis;
    akis.bicim = {pdf::KagitBoyu::A4, pdf::Yon::Yatay};
    akis.kenar = 22;
    akis.ust = [this, altBaslik, sag, lejantOge](const pdf::SayfaBilgisi&) {
        return pdf::sutun({ust(q(isletme_.ad), altBaslik, sag), lejantOge, pdf::dikeyBosluk(8)});
    };
    akis.alt = [this](const pdf::SayfaBilgisi& sayfa) { return alt(sayfa); };
    akis.icerik = {pdf::tablo(std::move(sutunlar), std::move(baslik), std::move(satirlar),
                              pdf::TabloCizgisi{renk(palet::ince), 0.5}),
                   pdf::dikeyBosluk(8)};
    if (pdf::OgeP not_ = tatilNotu()) {
        akis.icerik.push_back(std::move(not_));
        akis.icerik.push_back(pdf::dikeyBosluk(4));
    }
    QString saatNotu = QStringLiteral("Saat: ara dinlenmeler düşülmüş çalışma süresi.");
    if (dinlenmeUygun())
        saatNotu += QStringLiteral(" Vardiya değişiminde en az 11 saat dinlenme ve haftada kesintisiz en az 24 saat "
                                   "tatil gözetilmiştir.");
    akis.icerik.push_back(pdf::metin(saatNotu, s(7, {.renk = renk(palet::soluk)})));
    akis.icerik.push_back(pdf::dikeyBosluk(18));
    akis.icerik.push_back(imzalar());
    belge.ekle(akis);
    return true;
}

}  // namespace detail
