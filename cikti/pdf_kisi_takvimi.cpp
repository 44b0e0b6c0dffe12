// The calendar page of one person: the month as weeks of day cells with the shifts in them,
// the person's totals, the legend and a line to acknowledge receipt.
//
// Nothing of it may be lost: when the weeks grow too tall for one page (several duties a day in
// a six-week month) the spacing and then the text of the cells shrink down to a floor, and what
// still does not fit continues on a second page under the same header.

#include "cikti/pdf_cizici.h"
#include "cikti/pdf_tablo.h"

#include "motor/cizelge.h"

#include <algorithm>
#include <array>

namespace detail {

namespace {

struct Blok {
    QString baslik;
    std::optional<QString> saat;
    std::optional<QString> ikinci;  // post name
    QColor yazi;
    QColor zemin;
};

// The sizes of the day cells, from the designed ones to the floor.
struct HucreOlculeri {
    double gunNumarasi;  // text sizes
    double blokBasligi;
    double blokSaati;
    double blokIkinci;
    double blokUstu;   // space above a block
    double blokIci;    // block inset, top and bottom
    double hucreIci;   // cell inset, top and bottom
    double tatilUstu;  // space above "Tatil"
    double enAzOrani;  // share of the designed least cell height
};
constexpr std::array<HucreOlculeri, 3> kOlculer{{
    {9.5, 8, 7.5, 6.5, 3, 2.5, 3, 3, 1},     // as designed
    {9.5, 8, 7.5, 6.5, 1, 1, 2, 1, 0.85},    // tighter
    {8, 7, 6.5, 5.5, 1, 1, 2, 1, 0.7},       // smaller text: the floor
}};

struct KisiSayfasi {
    pdf::TabloSatiri gunAdlari;  // the calendar's header row
    std::vector<pdf::TabloSatiri> haftalar;
    pdf::OgeP sayilar;  // the number boxes
    pdf::OgeP ozet;     // the number boxes beside the legend
    pdf::OgeP tebellug;
};

}  // namespace

void Cizici::kisi(pdf::Belge& belge, const Personel& personel) const {
    belge.ekle(pdf::AkisUretici([this, &personel] { return kisiAkisi(personel); }));
}

pdf::SayfaAkisi Cizici::kisiAkisi(const Personel& personel) const {
    const bool cokNokta = isletme_.noktalar.size() >= 2;
    const std::vector<Tarih>& gunler = v_.gunler();
    const int ilkGun = gunler.empty() ? 1 : haftaGunu(gunler.front()) + 1;  // Monday 1 … Sunday 7
    const int gunSayisi = static_cast<int>(gunler.size());
    const int haftalar = (ilkGun + gunSayisi - 1 + 6) / 7;
    const double tasarimYuksekligi = haftalar < 6 ? 78 : 65;

    // Header: the posts the person works at this month.
    std::optional<QString> yerler;
    if (isletme_.noktalar.size() > 1) {
        QStringList adlar;
        for (const Nokta& n : isletme_.noktalar)
            if (v_.noktadaCalisir(personel.id, n.id))
                adlar << q(n.ad);
        if (!adlar.isEmpty())
            yerler = QStringLiteral("Görev yerleri: ") + adlar.join(QStringLiteral(", "));
    }
    const pdf::OgeP basOge =
        ust(q(personel.ad), {{}, q(isletme_.ad), QStringLiteral(" · Kişiye özel vardiya çizelgesi · %1").arg(ayYazisi())},
            yerler);

    auto sayfa = [&](const HucreOlculeri& o) {
        const double hucreYuksekligi = tasarimYuksekligi * o.enAzOrani;
        auto blok = [&](const Blok& b) {
            pdf::KutuStili stil{.tamGenislik = true, .ic = {4, o.blokIci, 4, o.blokIci}, .yaricap = 3};
            if (istek_.renkli)
                stil.dolgu = b.zemin;
            else
                stil.kenar = renk(palet::kenar);
            const pdf::YaziStili baslikStili =
                s(o.blokBasligi, {.kalin = true, .renk = istek_.renkli ? b.yazi : renk(palet::yazi)});
            // A long shift name gives way to the time after it.
            std::vector<pdf::MetinParcasi> ilk{{b.baslik, baslikStili, b.saat.has_value()}};
            if (b.saat)
                ilk.push_back({QStringLiteral("  ") + *b.saat,
                               s(o.blokSaati, {.renk = istek_.renkli ? b.yazi : renk(palet::yazi2)})});
            std::vector<pdf::Cocuk> satirlar{pdf::metin(std::move(ilk), {pdf::Hiza::Bas, 1})};
            if (b.ikinci)
                satirlar.push_back(
                    pdf::metin(*b.ikinci, s(o.blokIkinci, {.renk = renk(palet::yazi2)}), {pdf::Hiza::Bas, 1}));
            return pdf::sutun({pdf::dikeyBosluk(o.blokUstu), pdf::kutu(stil, pdf::sutun(std::move(satirlar)))});
        };

        int izinGunu = 0;
        int gelmediGunu = 0;
        auto gunHucresi = [&](size_t g) {
            const Tarih& gun = gunler[g];
            const std::optional<Tatil>& tatil = v_.tatil(g);
            std::vector<pdf::Cocuk> icerik{
                pdf::metin(QString::number(gun.gun),
                           s(o.gunNumarasi, {.kalin = true, .renk = renk(tatil ? palet::tatilYazi : palet::yazi)}))};
            if (tatil)
                icerik.push_back(
                    pdf::metin(q(tatil->ad), s(5.5, {.renk = renk(palet::tatilYazi)}), {pdf::Hiza::Bas, 1}));
            const std::vector<const Atama*>& atamalar = v_.atamalari(personel.id, g);
            if (!atamalar.empty()) {
                for (const Atama* a : atamalar) {
                    const Vardiya& v = *v_.vardiya(a->v);
                    const Nokta* n = v_.nokta(a->n);
                    const VardiyaRengi r = vardiyaRengi(v);
                    std::optional<QString> ikinci;
                    if (cokNokta && n)
                        ikinci = q(n->ad);
                    icerik.push_back(blok({q(v.ad), q(v.saatYazisi()), ikinci, r.yazi, r.zemin}));
                }
            } else if (const Izin* izin = v_.izni(personel.id, g)) {
                (izin->tur == IzinTuru::gelmedi ? gelmediGunu : izinGunu) += 1;
                icerik.push_back(blok({q(etiket(izin->tur)), std::nullopt, std::nullopt, renk(palet::izinYazi),
                                       renk(palet::izinZemin)}));
            } else {
                icerik.push_back(pdf::dikeyBosluk(o.tatilUstu));
                icerik.push_back(pdf::metin(QStringLiteral("Tatil"), s(7, {.renk = renk(palet::soluk)})));
            }
            // A day with more blocks than the cell holds makes its week taller rather than losing one.
            return pdf::kutu(
                {.enAzYukseklik = hucreYuksekligi, .ic = {5, o.hucreIci, 5, o.hucreIci}, .dolgu = gunZemini(g)},
                pdf::sutun(std::move(icerik)));
        };

        // Calendar.
        pdf::TabloSatiri baslik;
        for (const std::string_view ad : gunAdlari)
            baslik.push_back(pdf::kutu(
                {.enAzYukseklik = 16, .dolgu = renk(palet::baslikSatiri), .hiza = Qt::AlignCenter},
                pdf::metin(q(ad), s(7.5, {.kalin = true, .renk = renk(palet::yazi2)}), {pdf::Hiza::Orta})));
        std::vector<pdf::TabloSatiri> haftaSatirlari;
        for (int hafta = 0; hafta < haftalar; ++hafta) {
            pdf::TabloSatiri satir;
            for (int gunSirasi = 0; gunSirasi < 7; ++gunSirasi) {
                const int gunIndeksi = hafta * 7 + gunSirasi - (ilkGun - 1);
                if (gunIndeksi < 0 || gunIndeksi >= gunSayisi)
                    satir.push_back(pdf::kutu({.enAzYukseklik = hucreYuksekligi, .dolgu = renk(palet::ayDisi)}));
                else
                    satir.push_back(gunHucresi(static_cast<size_t>(gunIndeksi)));
            }
            haftaSatirlari.push_back(std::move(satir));
        }
        KisiSayfasi k;
        k.gunAdlari = std::move(baslik);
        k.haftalar = std::move(haftaSatirlari);

        // Totals.
        const KisiOzeti* kayit = v_.ozet(personel.id);
        const KisiOzeti t = kayit ? *kayit : KisiOzeti{};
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
        k.sayilar = pdf::sarmal(std::move(sayilar), 6, 6);
        k.ozet = pdf::satir(
            {k.sayilar, pdf::yatayBosluk(18), pdf::esnek(pdf::sutun({pdf::dikeyBosluk(4), lejant(false)}))},
            pdf::Capraz::Bas);

        const pdf::YaziStili etiket = s(8, {.renk = renk(palet::yazi2)});
        k.tebellug = pdf::satir({pdf::metin(QStringLiteral("Çizelgeyi tebellüğ ettim."), s(8.5, {.kalin = true})),
                                 pdf::yatayBosluk(18), pdf::metin(QStringLiteral("Tarih:"), etiket),
                                 pdf::yatayBosluk(4), pdf::cizgi(renk(palet::kenar), 0.6, 90), pdf::yatayBosluk(18),
                                 pdf::metin(QStringLiteral("İmza:"), etiket), pdf::yatayBosluk(4),
                                 pdf::cizgi(renk(palet::kenar), 0.6, 130)},
                                pdf::Capraz::Son);
        return k;
    };

    pdf::SayfaAkisi akis;
    akis.bicim = {pdf::KagitBoyu::A4, pdf::Yon::Yatay};
    akis.kenar = 24;
    akis.ust = [basOge](const pdf::SayfaBilgisi&) { return basOge; };
    akis.alt = [this](const pdf::SayfaBilgisi& bilgi) { return alt(bilgi); };

    // The weeks from `bas` to `son` under the row of day names.
    auto takvim = [](const KisiSayfasi& k, size_t bas, size_t son) {
        return pdf::tablo(std::vector<pdf::TabloSutunu>(7, pdf::oranliSutun()), k.gunAdlari,
                          std::vector<pdf::TabloSatiri>(k.haftalar.begin() + static_cast<std::ptrdiff_t>(bas),
                                                        k.haftalar.begin() + static_cast<std::ptrdiff_t>(son)),
                          pdf::TabloCizgisi{renk(palet::ince), 0.6});
    };

    // The first sizes with which everything fits on one page.
    const QSizeF boyut = akis.bicim.noktalar();
    const double genislik = boyut.width() - 2 * akis.kenar;
    const double govde = boyut.height() - 2 * akis.kenar - basOge->olc(genislik).height() -
                         alt(pdf::SayfaBilgisi{1, 2})->olc(genislik).height();
    KisiSayfasi k;
    for (const HucreOlculeri& o : kOlculer) {
        k = sayfa(o);
        const pdf::OgeP tamami = takvim(k, 0, k.haftalar.size());
        const double gereken = tamami->olc(genislik).height() + 8 + k.ozet->olc(genislik).height() +
                               k.tebellug->olc(genislik).height();
        if (gereken <= govde + 1e-6) {
            akis.icerik = {tamami, pdf::dikeyBosluk(8), k.ozet};
            akis.dip = k.tebellug;
            return akis;
        }
    }
    // A legend of so many shifts that the totals beside it do not fit on a page of their own: the
    // calendar as designed, then the totals and under them the legend, which goes on over the
    // next page as far as it needs.
    if (k.ozet->olc(genislik).height() + k.tebellug->olc(genislik).height() > govde + 1e-6) {
        k = sayfa(kOlculer.front());
        akis.icerik = {takvim(k, 0, k.haftalar.size()), pdf::dikeyBosluk(8), k.sayilar, pdf::dikeyBosluk(8),
                       lejant(false)};
        akis.dip = k.tebellug;
        return akis;
    }
    // Even the floor is too tall: as many weeks as fit on the first page, at least one left for
    // the second, which repeats the header and the day names and ends with the rest.
    size_t ilk = k.haftalar.size() > 1 ? k.haftalar.size() - 1 : k.haftalar.size();
    while (ilk > 1 && takvim(k, 0, ilk)->olc(genislik).height() > govde + 1e-6)
        --ilk;
    akis.icerik = {takvim(k, 0, ilk)};
    if (ilk < k.haftalar.size()) {
        akis.icerik.push_back(pdf::sayfaSonu());
        akis.icerik.push_back(takvim(k, ilk, k.haftalar.size()));
    }
    akis.icerik.push_back(pdf::dikeyBosluk(8));
    akis.icerik.push_back(k.ozet);
    akis.dip = k.tebellug;
    return akis;
}

}  // namespace detail
