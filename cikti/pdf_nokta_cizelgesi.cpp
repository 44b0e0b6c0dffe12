// The schedule of one post: a row per day, a column per shift the post needs, names in the cells.

#include "cikti/pdf_cizici.h"
#include "cikti/pdf_tablo.h"

#include "motor/cizelge.h"

#include <algorithm>
#include <unordered_map>

namespace detail {

namespace {

// Width in points of the first column, which holds the day number, the short weekday name and any
// holiday name; the shift columns share what is left.
constexpr double kGunSutunu = 58;

}  // namespace

void Cizici::nokta(pdf::Belge& belge, const Nokta& nokta) const {
    // The lambda holds `nokta` by reference, so the flow is built from the caller's post when the
    // generator runs, not from a copy taken here.
    belge.ekle(pdf::AkisUretici([this, &nokta] { return noktaAkisi(nokta); }));
}

pdf::SayfaAkisi Cizici::noktaAkisi(const Nokta& nokta) const {
    // A shift becomes a column only if this post needs people for it on weekdays or at weekends;
    // columns keep the order of the business's shift list.
    std::vector<const Vardiya*> vardiyalar;
    for (const Vardiya& v : isletme_.vardiyalar)
        if (nokta.kisi(v.id) > 0 || nokta.haftaSonuKisi(v.id) > 0)
            vardiyalar.push_back(&v);

    pdf::SayfaAkisi akis;
    akis.bicim = {pdf::KagitBoyu::A4, pdf::Yon::Dikey};
    akis.kenar = 26;
    // Cell width for a name is the share of one shift column less 10 points, the 5 + 5 side
    // padding of a body cell. Example: on a 595-point page with margins of 26, genislik is 543;
    // with three shifts, (543 − 58) / 3 − 10 ≈ 151.7. The max with 1 keeps the division valid with
    // no shifts, and the result never drops below 0.
    const double genislik = akis.bicim.noktalar().width() - 2 * akis.kenar;
    // Each name shows on one line of its cell at most.
    const double hucreIci = std::max(
        (genislik - kGunSutunu) / static_cast<double>(std::max<size_t>(vardiyalar.size(), 1)) - 10, 0.0);
    // The same style is used to cut the names and to draw them, so a cut name fits the line it is
    // drawn on.
    const pdf::YaziStili adStili = s(8);

    // Names per day and shift, in the order of the staff list (looked up by name).
    std::unordered_map<std::string, std::vector<std::pair<int, QString>>> adlar;  // "day|shift"
    // The key is the assignment's day and shift joined by '|'; the day loop builds its lookup key
    // the same way, so the two must stay alike.
    for (const Atama* a : v_.noktaAtamalari(nokta.id)) {
        const Personel* p = v_.kisi(a->p);
        // An assignment whose person is not found is shown as "?".
        const std::string ad = p ? p->ad : "?";
        adlar[a->g + '|' + a->v].emplace_back(v_.adSirasi(ad), q(ad));
    }
    // A stable sort keeps assignment order among equal ranks, such as two "?" entries. Each name
    // is then cut to one line of the cell on its own; the joined list may still wrap onto several
    // lines.
    for (auto& [_, liste] : adlar) {
        std::stable_sort(liste.begin(), liste.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto& [sira, ad] : liste)
            ad = pdf::sigdir(ad, adStili, hucreIci);
    }

    // Fills the day header and, when output is not in colour, the shift headers too.
    const QColor baslikZemini = renk(palet::baslikSatiri);
    // One fixed day column and then one proportional column per shift, so header and body cells
    // line up by index.
    std::vector<pdf::TabloSutunu> sutunlar{pdf::sabitSutun(kGunSutunu)};
    pdf::TabloSatiri baslik{pdf::kutu({.ic = {4, 4, 4, 4}, .dolgu = baslikZemini},
                                      pdf::metin(QStringLiteral("Gün"), s(8, {.kalin = true, .renk = renk(palet::yazi2)})))};
    for (const Vardiya* v : vardiyalar) {
        sutunlar.push_back(pdf::oranliSutun());
        const VardiyaRengi r = vardiyaRengi(*v);
        const int n = nokta.kisi(v->id);
        const int m = nokta.haftaSonuKisi(v->id);
        // Example: n = 2 and m = 1 gives " · 2 kişi, hafta sonu 1"; when m equals n, only " · 2
        // kişi".
        QString ihtiyac = QStringLiteral(" · %1 kişi").arg(n);
        if (m != n)
            ihtiyac += QStringLiteral(", hafta sonu %1").arg(m);
        const pdf::YaziStili ustStili = s(8, {.kalin = true, .renk = istek_.renkli ? r.yazi : renk(palet::yazi)});
        const QColor saatRengi = istek_.renkli ? r.yazi : renk(palet::yazi2);
        // The shift name run may be shortened, so a long name loses its end before the count does;
        // the header text is held to at most 2 lines.
        baslik.push_back(pdf::kutu(
            {.ic = {5, 4, 5, 4}, .dolgu = istek_.renkli ? r.zemin : baslikZemini},
            pdf::sutun({pdf::metin({{q(v->ad), ustStili, true}, {ihtiyac, ustStili}}, {pdf::Hiza::Bas, 2}),
                        pdf::metin(q(v->saatYazisi()), s(7, {.renk = saatRengi}), {pdf::Hiza::Bas, 2})})));
    }

    std::vector<pdf::TabloSatiri> satirlar;
    // An empty list to refer to when a cell has no assignments, so looking up a cell never adds an
    // entry to the map.
    const std::vector<std::pair<int, QString>> hicKimse;
    for (size_t g = 0; g < v_.gunler().size(); ++g) {
        const Tarih& gun = v_.gunler()[g];
        const std::string& gunMetni = v_.gunYazilari()[g];
        const std::optional<Tatil>& tatil = v_.tatil(g);
        const std::optional<QColor> zemin = gunZemini(g);
        std::vector<pdf::Cocuk> gunHucresi{pdf::metin(
            QStringLiteral("%1 %2").arg(gun.gun).arg(q(kisaGunAdlari[static_cast<size_t>(haftaGunu(gun))])),
            s(8, {.kalin = true, .renk = renk(tatil ? palet::tatilYazi : palet::yazi)}))};
        // A holiday name goes under the date in smaller type, in at most 2 lines.
        if (tatil)
            gunHucresi.push_back(pdf::metin(q(tatil->ad), s(5.5, {.renk = renk(palet::tatilYazi)}), {pdf::Hiza::Bas, 2}));
        pdf::TabloSatiri satir{pdf::kutu({.ic = {4, 3, 4, 3}, .dolgu = zemin}, pdf::sutun(std::move(gunHucresi)))};

        // Cell cases: a closed day with nobody shows "Kapalı"; a closed day with assignments shows
        // the names and a warning; an open day that needs nobody and has nobody shows a dash.
        // Otherwise the names appear with a shortage note when fewer are assigned than needed:
        // gereken 3 with two names gives "1 kişi eksik". More names than needed gives no note.
        const bool acik = nokta.acik(gun);
        for (const Vardiya* v : vardiyalar) {
            const auto it = adlar.find(gunMetni + '|' + v->id);
            const auto& kisiler = it == adlar.end() ? hicKimse : it->second;
            const int gereken = nokta.gereken(v->id, gun);
            std::vector<pdf::Cocuk> icerik;
            QStringList isimler;
            for (const auto& [sira, ad] : kisiler)
                isimler << ad;
            // Built once and shared by whichever branch shows the names; it wraps with no line
            // limit.
            const pdf::OgeP isimMetni = pdf::metin(isimler.join(QStringLiteral(", ")), adStili);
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

    const QString noktaAdi = q(nokta.ad);
    // The header element is built once and returned for every page.
    const pdf::OgeP basOge =
        ust(q(isletme_.ad), {QStringLiteral("Nokta çizelgesi · %1").arg(ayYazisi()), {}, {}}, noktaAdi);
    akis.ust = [basOge](const pdf::SayfaBilgisi&) { return basOge; };
    // The footer is made per page because it depends on the page number and count.
    akis.alt = [this](const pdf::SayfaBilgisi& sayfa) { return alt(sayfa); };
    akis.icerik = {
        pdf::metin(noktaAdi, s(18, {.font = &k_.baslikFontu, .renk = renk(palet::petrolKoyu)}), {pdf::Hiza::Bas, 2}),
        pdf::dikeyBosluk(2),
        pdf::metin(QStringLiteral("Açık günler: ") + q(nokta.gunlerYazisi()), s(8.5, {.renk = renk(palet::yazi2)})),
        pdf::dikeyBosluk(8),
        pdf::tablo(std::move(sutunlar), std::move(baslik), std::move(satirlar),
                   pdf::TabloCizgisi{renk(palet::ince), 0.5}),
    };
    // The holiday note is added only when tatilNotu returns an element.
    if (pdf::OgeP not_ = tatilNotu()) {
        akis.icerik.push_back(pdf::dikeyBosluk(6));
        akis.icerik.push_back(std::move(not_));
    }
    return akis;
}

}  // namespace detail
