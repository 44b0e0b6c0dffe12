// The wall chart: one row per person, one column per day, the shift codes in the cells,
// the month's hours at the end of each row, and the signatures under the table. The rows are
// made when a page needs them.

#include "cikti/pdf_cizici.h"
#include "cikti/pdf_tablo.h"

#include "motor/cizelge.h"

#include <algorithm>
#include <memory>

namespace detail {

namespace {

// Row height for the chart. It is taller when each cell carries a second line with the place code,
// and the same value is given to the row producer as its row height.
double satirYuksekligiOf(bool cokNokta) { return cokNokta ? 19 : 14; }

}  // namespace

// Adds the chart for all of the month's people, or only those who work at `nokta`. When no one is
// left, it adds nothing and returns false. The list is held by a shared pointer captured in the
// producer, so it outlives this call.
bool Cizici::asilacak(pdf::Belge& belge, const Nokta* nokta) const {
    auto kisiler = std::make_shared<std::vector<const Personel*>>(v_.ayinPersoneli());
    if (nokta)
        std::erase_if(*kisiler, [&](const Personel* p) { return !v_.noktadaCalisir(p->id, nokta->id); });
    if (kisiler->empty())
        return false;
    belge.ekle(pdf::AkisUretici([this, kisiler, nokta] { return asilacakAkisi(*kisiler, nokta); }));
    return true;
}

pdf::TabloSatiri Cizici::asilacakSatiri(const Personel& p, bool cokNokta) const {
    const double satirYuksekligi = satirYuksekligiOf(cokNokta);
    const std::optional<std::string> not_ = p.ayrilisNotu(v_.ay());
    // Only the exact note "ayrıldı" greys out the name; any other leaving note is shown in
    // brackets after the name.
    const bool ayrildi = not_ && *not_ == "ayrıldı";
    const pdf::YaziStili adStili = s(7.5, {.renk = renk(ayrildi ? palet::soluk : palet::yazi)});
    // A long name gives way to its leaving note.
    std::vector<pdf::MetinParcasi> ad{{q(p.ad), adStili, true}};
    if (not_ && !ayrildi)
        ad.push_back({QStringLiteral(" (%1)").arg(q(*not_)), adStili});
    pdf::TabloSatiri satir{
        pdf::kutu({.enAzYukseklik = satirYuksekligi, .ic = {4, 0, 4, 0}, .hiza = Qt::AlignLeft | Qt::AlignVCenter},
                  pdf::metin(std::move(ad), {pdf::Hiza::Bas, 1}))};

    for (size_t g = 0; g < v_.gunler().size(); ++g) {
        const std::vector<const Atama*>& atamalar = v_.atamalari(p.id, g);
        pdf::OgeP ic;
        if (!atamalar.empty()) {
            // Only the day's first assignment decides the code, colours and place; a trailing '+'
            // shows that there are more.
            const Vardiya& v = *v_.vardiya(atamalar.front()->v);
            const VardiyaRengi r = vardiyaRengi(v);
            QString kod = q(v.kisa);
            if (atamalar.size() > 1)
                kod += QLatin1Char('+');
            std::vector<pdf::Cocuk> satirlarIc{
                pdf::metin(kod, s(7, {.kalin = true, .renk = istek_.renkli ? r.yazi : renk(palet::yazi)}),
                           {pdf::Hiza::Orta, 1, false})};
            // A second line gives the place's short code, or "?" when `kisalar` has none for that
            // place.
            if (cokNokta) {
                const auto kisa = v_.kisalar().find(atamalar.front()->n);
                satirlarIc.push_back(pdf::metin(kisa == v_.kisalar().end() ? QStringLiteral("?") : q(kisa->second),
                                                s(5, {.renk = istek_.renkli ? r.yazi : renk(palet::yazi2)}),
                                                {pdf::Hiza::Orta, 1, false}));
            }
            // Without colour printing, fills are left out and the code uses the plain text colour.
            std::optional<QColor> dolgu;
            if (istek_.renkli)
                dolgu = r.zemin;
            ic = pdf::kutu({.dolgu = dolgu, .yaricap = 2, .hiza = Qt::AlignCenter},
                           pdf::sutun(std::move(satirlarIc), pdf::Capraz::Orta));
        } else if (v_.izni(p.id, g)) {
            std::optional<QColor> dolgu;
            if (istek_.renkli)
                dolgu = renk(palet::izinZemin);
            ic = pdf::kutu({.dolgu = dolgu, .yaricap = 2, .hiza = Qt::AlignCenter},
                           pdf::metin(QStringLiteral("İ"), s(7, {.kalin = true, .renk = renk(palet::izinYazi)}),
                                      {pdf::Hiza::Orta, 1, false}));
        }
        // The day background is the column's.
        satir.push_back(pdf::kutu({.yukseklik = satirYuksekligi, .ic = {1, 1, 1, 1}}, ic));
    }

    // A person with no summary gets an empty hours cell.
    const KisiOzeti* ozet = v_.ozet(p.id);
    const QString saat = ozet ? q(saatKisa(ozet->dakika)) : QString();
    satir.push_back(pdf::kutu({.enAzYukseklik = satirYuksekligi, .hiza = Qt::AlignCenter},
                              pdf::metin(saat, s(7, {.kalin = true}), {pdf::Hiza::Orta, 1, false})));
    return satir;
}

pdf::SayfaAkisi Cizici::asilacakAkisi(const std::vector<const Personel*>& kisiler, const Nokta* nokta) const {
    // `cokNokta` follows how many places the workplace has, not the filtered list, so a
    // single-place chart still shows place codes when the workplace has several.
    const bool cokNokta = isletme_.noktalar.size() >= 2;
    const QColor baslikZemini = renk(palet::baslikSatiri);

    // Header row.
    std::vector<pdf::TabloSutunu> sutunlar{pdf::sabitSutun(112)};
    pdf::TabloSatiri baslik{pdf::kutu(
        {.enAzYukseklik = 22, .ic = {4, 0, 4, 0}, .dolgu = baslikZemini, .hiza = Qt::AlignLeft | Qt::AlignVCenter},
        pdf::metin(QStringLiteral("Personel"), s(7.5, {.kalin = true, .renk = renk(palet::yazi2)})))};
    for (size_t g = 0; g < v_.gunler().size(); ++g) {
        const Tarih& gun = v_.gunler()[g];
        sutunlar.push_back(pdf::oranliSutun(1, gunZemini(g)));
        // A holiday colours the day number; a day with no background of its own takes the header
        // background.
        const bool tatil = v_.tatil(g).has_value();
        baslik.push_back(pdf::kutu(
            {.enAzYukseklik = 22, .dolgu = gunZemini(g).value_or(baslikZemini), .hiza = Qt::AlignCenter},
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

    AdliMetin altBaslik{QStringLiteral("Aylık vardiya çizelgesi · "), {}, ayYazisi()};
    // With a place given, its name is placed between the fixed subtitle text and the month.
    if (nokta) {
        altBaslik.ad = q(nokta->ad);
        altBaslik.sonra = QStringLiteral(" · ") + ayYazisi();
    }
    const QString sag = QStringLiteral("%1 kişi").arg(kisiler.size());
    pdf::SayfaAkisi akis;
    akis.bicim = {pdf::KagitBoyu::A4, pdf::Yon::Yatay};
    akis.kenar = 22;
    // The legend is repeated on every page, unless it would take more than a third of each (a
    // workplace of a hundred shifts): then it is given once, before the table, and goes on over
    // as many pages as it needs instead of being cut.
    const pdf::OgeP lejantOge = lejant(true, isletme_.noktalar.size() > 1);
    // The usable page area is the A4 landscape size less the 22 margin on each side; the legend's
    // measured height is compared against a third of it.
    const QSizeF sayfa = akis.bicim.noktalar() - QSizeF(2 * akis.kenar, 2 * akis.kenar);
    const bool lejantBasta = lejantOge->olc(sayfa.width()).height() > sayfa.height() / 3;
    const pdf::OgeP basOge = pdf::sutun({ust(q(isletme_.ad), altBaslik, sag),
                                         lejantBasta ? nullptr : lejantOge, pdf::dikeyBosluk(8)});
    // The same heading object is returned for every page.
    akis.ust = [basOge](const pdf::SayfaBilgisi&) { return basOge; };
    akis.alt = [this](const pdf::SayfaBilgisi& sayfa) { return alt(sayfa); };
    // Every cell of a row is at most the row's height: rows are made only to be drawn.
    pdf::SatirUretici satirlar{
        kisiler.size(), [this, kisiler, cokNokta](size_t i) { return asilacakSatiri(*kisiler[i], cokNokta); },
        satirYuksekligiOf(cokNokta)};
    if (lejantBasta) {
        akis.icerik.push_back(lejantOge);
        akis.icerik.push_back(pdf::dikeyBosluk(8));
    }
    akis.icerik.push_back(
        pdf::tablo(std::move(sutunlar), std::move(baslik), std::move(satirlar), pdf::TabloCizgisi{renk(palet::ince), 0.5}));
    akis.icerik.push_back(pdf::dikeyBosluk(8));
    // The holiday note and its spacing are added only when `tatilNotu` returns a note.
    if (pdf::OgeP not_ = tatilNotu()) {
        akis.icerik.push_back(std::move(not_));
        akis.icerik.push_back(pdf::dikeyBosluk(4));
    }
    QString saatNotu = QStringLiteral("Saat: ara dinlenmeler düşülmüş çalışma süresi.");
    // The rest-time sentence is appended only when `dinlenmeUygun` holds.
    if (v_.dinlenmeUygun())
        saatNotu += QStringLiteral(" Vardiya değişiminde en az 11 saat dinlenme ve haftada kesintisiz en az 24 saat "
                                   "tatil gözetilmiştir.");
    akis.icerik.push_back(pdf::metin(saatNotu, s(7, {.renk = renk(palet::soluk)})));
    akis.icerik.push_back(pdf::dikeyBosluk(18));
    akis.icerik.push_back(imzalar());
    return akis;
}

}  // namespace detail
