// The calendar page of one person: the month as weeks of day cells with the shifts in them,
// the person's totals, the legend and a line to acknowledge receipt.

#include "cikti/pdf_cizici.h"
#include "cikti/pdf_tablo.h"

#include "motor/cizelge.h"

#include <algorithm>

namespace detail {

namespace {

struct Blok {
    QString baslik;
    std::optional<QString> saat;
    std::optional<QString> ikinci;  // post name
    QColor yazi;
    QColor zemin;
};

}  // namespace

void Cizici::kisi(pdf::Belge& belge, const Personel& personel) const {
    const bool cokNokta = isletme_.noktalar.size() >= 2;
    const int ilkGun = gunler_.empty() ? 1 : haftaGunu(gunler_.front()) + 1;  // Monday 1 … Sunday 7
    const int gunSayisi = static_cast<int>(gunler_.size());
    const int haftalar = (ilkGun + gunSayisi - 1 + 6) / 7;
    const double hucreYuksekligi = haftalar < 6 ? 78 : 65;

    auto blok = [this](const Blok& b) {
        pdf::KutuStili stil{.tamGenislik = true, .ic = {4, 2.5, 4, 2.5}, .yaricap = 3};
        if (istek_.renkli)
            stil.dolgu = b.zemin;
        else
            stil.kenar = renk(palet::kenar);
        std::vector<pdf::MetinParcasi> ilk{
            {b.baslik, s(8, {.kalin = true, .renk = istek_.renkli ? b.yazi : renk(palet::yazi)})}};
        if (b.saat)
            ilk.push_back({QStringLiteral("  ") + *b.saat, s(7.5, {.renk = istek_.renkli ? b.yazi : renk(palet::yazi2)})});
        std::vector<pdf::Cocuk> satirlar{pdf::metin(std::move(ilk), {pdf::Hiza::Bas, 1})};
        if (b.ikinci)
            satirlar.push_back(pdf::metin(*b.ikinci, s(6.5, {.renk = renk(palet::yazi2)}), {pdf::Hiza::Bas, 1}));
        return pdf::sutun({pdf::dikeyBosluk(3), pdf::kutu(stil, pdf::sutun(std::move(satirlar)))});
    };

    int izinGunu = 0;
    int gelmediGunu = 0;
    std::vector<std::string> gorevYerleri;
    auto gunHucresi = [&](const Tarih& gun) {
        const std::optional<Tatil>& tatil = tatilOf(gun);
        std::vector<pdf::Cocuk> icerik{pdf::metin(QString::number(gun.gun),
                                                  s(9.5, {.kalin = true, .renk = renk(tatil ? palet::tatilYazi : palet::yazi)}))};
        if (tatil)
            icerik.push_back(pdf::metin(q(tatil->ad), s(5.5, {.renk = renk(palet::tatilYazi)}), {pdf::Hiza::Bas, 1}));
        const std::vector<const Atama*>& atamalar = atamalari(personel.id, gun);
        if (!atamalar.empty()) {
            for (const Atama* a : atamalar) {
                const Vardiya& v = *isletme_.vardiya(a->v);
                const Nokta* n = isletme_.nokta(a->n);
                const VardiyaRengi r = vardiyaRengi(v);
                std::optional<QString> ikinci;
                if (cokNokta && n)
                    ikinci = q(n->ad);
                icerik.push_back(blok({q(v.ad), q(v.saatYazisi()), ikinci, r.yazi, r.zemin}));
            }
        } else if (const Izin* izin = isletme_.izinli(personel.id, tarihYaz(gun))) {
            (izin->tur == IzinTuru::gelmedi ? gelmediGunu : izinGunu) += 1;
            icerik.push_back(blok({q(etiket(izin->tur)), std::nullopt, std::nullopt, renk(palet::izinYazi),
                                   renk(palet::izinZemin)}));
        } else {
            icerik.push_back(pdf::dikeyBosluk(3));
            icerik.push_back(pdf::metin(QStringLiteral("Tatil"), s(7, {.renk = renk(palet::soluk)})));
        }
        // A day with more blocks than the cell holds makes its week taller rather than losing one.
        return pdf::kutu({.enAzYukseklik = hucreYuksekligi, .ic = {5, 3, 5, 3}, .dolgu = gunZemini(gun)},
                         pdf::sutun(std::move(icerik)));
    };

    // Calendar.
    pdf::TabloSatiri baslik;
    for (const std::string_view ad : gunAdlari)
        baslik.push_back(pdf::kutu({.enAzYukseklik = 16, .dolgu = renk(palet::baslikSatiri), .hiza = Qt::AlignCenter},
                                   pdf::metin(q(ad), s(7.5, {.kalin = true, .renk = renk(palet::yazi2)}), {pdf::Hiza::Orta})));
    std::vector<pdf::TabloSatiri> haftaSatirlari;
    for (int hafta = 0; hafta < haftalar; ++hafta) {
        pdf::TabloSatiri satir;
        for (int gunSirasi = 0; gunSirasi < 7; ++gunSirasi) {
            const int gunIndeksi = hafta * 7 + gunSirasi - (ilkGun - 1);
            if (gunIndeksi < 0 || gunIndeksi >= gunSayisi)
                satir.push_back(pdf::kutu({.enAzYukseklik = hucreYuksekligi, .dolgu = renk(palet::ayDisi)}));
            else
                satir.push_back(gunHucresi(gunler_[static_cast<size_t>(gunIndeksi)]));
        }
        haftaSatirlari.push_back(std::move(satir));
    }
    std::vector<pdf::TabloSutunu> sutunlar(7, pdf::oranliSutun());
    pdf::OgeP takvim = pdf::tablo(std::move(sutunlar), std::move(baslik), std::move(haftaSatirlari),
                                  pdf::TabloCizgisi{renk(palet::ince), 0.6});

    // Posts of the month, for the header.
    std::optional<QString> yerler;
    if (isletme_.noktalar.size() > 1) {
        QStringList adlar;
        for (const Nokta& n : isletme_.noktalar) {
            const bool var = std::any_of(gunler_.begin(), gunler_.end(), [&](const Tarih& gun) {
                const auto& atamalar = atamalari(personel.id, gun);
                return std::any_of(atamalar.begin(), atamalar.end(), [&](const Atama* a) { return a->n == n.id; });
            });
            if (var)
                adlar << q(n.ad);
        }
        if (!adlar.isEmpty())
            yerler = QStringLiteral("Görev yerleri: ") + adlar.join(QStringLiteral(", "));
    }

    // Totals.
    const auto kayit = ozetler().find(personel.id);
    const KisiOzeti t = kayit == ozetler().end() ? KisiOzeti{} : kayit->second;
    auto sayi = [this](const QString& deger, const QString& etiket) {
        return pdf::kutu({.ic = {9, 5, 9, 5}, .dolgu = renk(palet::baslikSatiri), .yaricap = 4},
                         pdf::sutun({pdf::metin(deger, s(11, {.font = &k_.baslikFontu, .renk = renk(palet::petrol)})),
                                     pdf::metin(etiket, s(6.5, {.renk = renk(palet::yazi2)}))},
                                    pdf::Capraz::Bas));
    };
    std::vector<pdf::OgeP> sayilar{
        sayi(q(saatKisa(t.dakika)), QStringLiteral("saat çalışma")),
        sayi(QString::number(t.gorev), QStringLiteral("vardiya")),
        sayi(QString::number(t.gece), QStringLiteral("gece vardiyası")),
        sayi(QString::number(t.haftaSonu), QStringLiteral("hafta sonu")),
    };
    if (t.tatil > 0)
        sayilar.push_back(sayi(QString::number(t.tatil), QStringLiteral("resmî tatilde")));
    if (izinGunu > 0)
        sayilar.push_back(sayi(QString::number(izinGunu), QStringLiteral("gün izin/rapor")));
    if (gelmediGunu > 0)
        sayilar.push_back(sayi(QString::number(gelmediGunu), QStringLiteral("gün gelmedi")));
    pdf::OgeP ozet = pdf::satir({pdf::sarmal(std::move(sayilar), 6, 6), pdf::yatayBosluk(18),
                                 pdf::esnek(pdf::sutun({pdf::dikeyBosluk(4), lejant(false)}))},
                                pdf::Capraz::Bas);

    const pdf::YaziStili etiket = s(8, {.renk = renk(palet::yazi2)});
    pdf::OgeP tebellug = pdf::satir({pdf::metin(QStringLiteral("Çizelgeyi tebellüğ ettim."), s(8.5, {.kalin = true})),
                                     pdf::yatayBosluk(18), pdf::metin(QStringLiteral("Tarih:"), etiket),
                                     pdf::yatayBosluk(4), pdf::cizgi(renk(palet::kenar), 0.6, 90), pdf::yatayBosluk(18),
                                     pdf::metin(QStringLiteral("İmza:"), etiket), pdf::yatayBosluk(4),
                                     pdf::cizgi(renk(palet::kenar), 0.6, 130)},
                                    pdf::Capraz::Son);

    pdf::OgeP basOge = ust(q(personel.ad),
                           QStringLiteral("%1 · Kişiye özel vardiya çizelgesi · %2").arg(q(isletme_.ad), ay()), yerler);
    pdf::TekSayfa sayfa;
    sayfa.bicim = {pdf::KagitBoyu::A4, pdf::Yon::Yatay};
    sayfa.kenar = 24;
    sayfa.icerik = [this, basOge, takvim, ozet, tebellug](const pdf::SayfaBilgisi& bilgi) {
        return pdf::sutun({basOge, takvim, pdf::dikeyBosluk(8), ozet, pdf::araDoldur(), tebellug, alt(bilgi)});
    };
    belge.ekle(std::move(sayfa));
}

}  // namespace detail
