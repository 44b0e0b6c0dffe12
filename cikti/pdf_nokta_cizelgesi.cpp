// The schedule of one post: a row per day, a column per shift the post needs, names in the cells.

#include "cikti/pdf_cizici.h"
#include "cikti/pdf_tablo.h"

#include "motor/cizelge.h"

#include <algorithm>

namespace detail {

void Cizici::nokta(pdf::Belge& belge, const Nokta& nokta) const {
    std::vector<const Vardiya*> vardiyalar;
    for (const Vardiya& v : isletme_.vardiyalar)
        if (nokta.kisi(v.id) > 0 || nokta.haftaSonuKisi(v.id) > 0)
            vardiyalar.push_back(&v);

    // Names per "day|shift", in the order of the staff list (looked up by name).
    std::map<std::string, int, std::less<>> sira;
    for (size_t i = 0; i < isletme_.personel.size(); ++i)
        sira.emplace(isletme_.personel[i].ad, static_cast<int>(i));
    std::map<std::string, std::vector<std::string>> adlar;
    for (const Atama& a : cizelge_.atamalar) {
        if (a.n != nokta.id || a.v.empty())
            continue;
        const Personel* p = isletme_.kisi(a.p);
        adlar[a.g + '|' + a.v].push_back(p ? p->ad : "?");
    }
    for (auto& [_, liste] : adlar)
        std::stable_sort(liste.begin(), liste.end(), [&](const std::string& x, const std::string& y) {
            const auto sx = sira.find(x);
            const auto sy = sira.find(y);
            return (sx == sira.end() ? 0 : sx->second) < (sy == sira.end() ? 0 : sy->second);
        });

    const QColor baslikZemini = renk(palet::baslikSatiri);
    std::vector<pdf::TabloSutunu> sutunlar{pdf::sabitSutun(58)};
    pdf::TabloSatiri baslik{pdf::kutu({.ic = {4, 4, 4, 4}, .dolgu = baslikZemini},
                                      pdf::metin(QStringLiteral("Gün"), s(8, {.kalin = true, .renk = renk(palet::yazi2)})))};
    for (const Vardiya* v : vardiyalar) {
        sutunlar.push_back(pdf::oranliSutun());
        const VardiyaRengi r = vardiyaRengi(*v);
        const int n = nokta.kisi(v->id);
        const int m = nokta.haftaSonuKisi(v->id);
        QString ust = QStringLiteral("%1 · %2 kişi").arg(q(v->ad)).arg(n);
        if (m != n)
            ust += QStringLiteral(", hafta sonu %1").arg(m);
        const QColor ustRengi = istek_.renkli ? r.yazi : renk(palet::yazi);
        const QColor saatRengi = istek_.renkli ? r.yazi : renk(palet::yazi2);
        baslik.push_back(pdf::kutu({.ic = {5, 4, 5, 4}, .dolgu = istek_.renkli ? r.zemin : baslikZemini},
                                   pdf::sutun({pdf::metin(ust, s(8, {.kalin = true, .renk = ustRengi})),
                                               pdf::metin(q(v->saatYazisi()), s(7, {.renk = saatRengi}))})));
    }

    std::vector<pdf::TabloSatiri> satirlar;
    for (const Tarih& gun : gunler_) {
        const std::string gunMetni = tarihYaz(gun);
        const std::optional<Tatil>& tatil = tatilOf(gun);
        const std::optional<QColor> zemin = gunZemini(gun);
        std::vector<pdf::Cocuk> gunHucresi{pdf::metin(
            QStringLiteral("%1 %2").arg(gun.gun).arg(q(kisaGunAdlari[static_cast<size_t>(haftaGunu(gun))])),
            s(8, {.kalin = true, .renk = renk(tatil ? palet::tatilYazi : palet::yazi)}))};
        if (tatil)
            gunHucresi.push_back(pdf::metin(q(tatil->ad), s(5.5, {.renk = renk(palet::tatilYazi)}), {pdf::Hiza::Bas, 2}));
        pdf::TabloSatiri satir{pdf::kutu({.ic = {4, 3, 4, 3}, .dolgu = zemin}, pdf::sutun(std::move(gunHucresi)))};

        const bool acik = nokta.acik(gun);
        for (const Vardiya* v : vardiyalar) {
            const auto it = adlar.find(gunMetni + '|' + v->id);
            const std::vector<std::string> bos;
            const std::vector<std::string>& kisiler = it == adlar.end() ? bos : it->second;
            const int gereken = nokta.gereken(v->id, gun);
            std::vector<pdf::Cocuk> icerik;
            QStringList isimler;
            for (const std::string& ad : kisiler)
                isimler << q(ad);
            const pdf::OgeP isimMetni = pdf::metin(isimler.join(QStringLiteral(", ")), s(8));
            if (!acik && kisiler.empty()) {
                icerik.push_back(pdf::metin(QStringLiteral("Kapalı"), s(7.5, {.renk = renk(palet::soluk)})));
            } else if (!acik) {
                icerik.push_back(isimMetni);
                icerik.push_back(pdf::metin(QStringLiteral("Nokta bu gün kapalı"),
                                            s(7, {.kalin = true, .renk = renk(palet::eksik)})));
            } else if (kisiler.empty() && gereken == 0) {
                icerik.push_back(pdf::metin(QStringLiteral("—"), s(7.5, {.renk = renk(palet::soluk)})));
            } else {
                if (!kisiler.empty())
                    icerik.push_back(isimMetni);
                const int eksik = gereken - static_cast<int>(kisiler.size());
                if (eksik > 0)
                    icerik.push_back(pdf::metin(QStringLiteral("%1 kişi eksik").arg(eksik),
                                                s(7.5, {.kalin = true, .renk = renk(palet::eksik)})));
            }
            satir.push_back(pdf::kutu({.ic = {5, 3, 5, 3}, .dolgu = zemin}, pdf::sutun(std::move(icerik))));
        }
        satirlar.push_back(std::move(satir));
    }

    pdf::SayfaAkisi akis;
    akis.bicim = {pdf::KagitBoyu::A4, pdf::Yon::Dikey};
    akis.kenar = 26;
    const QString altBaslik = QStringLiteral("Nokta çizelgesi · %1").arg(ay());
    const QString noktaAdi = q(nokta.ad);
    akis.ust = [this, altBaslik, noktaAdi](const pdf::SayfaBilgisi&) {
        return ust(q(isletme_.ad), altBaslik, noktaAdi);
    };
    akis.alt = [this](const pdf::SayfaBilgisi& sayfa) { return alt(sayfa); };
    akis.icerik = {
        pdf::metin(noktaAdi, s(18, {.font = &k_.baslikFontu, .renk = renk(palet::petrolKoyu)})),
        pdf::dikeyBosluk(2),
        pdf::metin(QStringLiteral("Açık günler: ") + q(nokta.gunlerYazisi()), s(8.5, {.renk = renk(palet::yazi2)})),
        pdf::dikeyBosluk(8),
        pdf::tablo(std::move(sutunlar), std::move(baslik), std::move(satirlar),
                   pdf::TabloCizgisi{renk(palet::ince), 0.5}),
    };
    if (pdf::OgeP not_ = tatilNotu()) {
        akis.icerik.push_back(pdf::dikeyBosluk(6));
        akis.icerik.push_back(std::move(not_));
    }
    belge.ekle(akis);
}

}  // namespace detail
