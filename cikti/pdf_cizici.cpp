/*
 * Holds what the wall chart, the person calendars and the post schedules draw alike: text styles,
 * the page header and footer, code boxes, the legend, the holiday note, the signature block and a
 * one-sentence page. Cizici keeps references to the month data, the request and the resources, and
 * every piece takes its font and colour through s. The request's renkli flag decides between
 * filled and outlined boxes. Legends are built lazily into lejantlar_, one slot per izin/noktalar
 * combination, so every page of a document reuses the same measured item.
 */
#include "cikti/pdf_cizici.h"

#include "motor/cizelge.h"
#include "motor/vardiya.h"

#include <algorithm>

namespace detail {

namespace {

// A shift or post name in the legend shows at most this wide; the rest of its item stays whole.
constexpr double kLejantAdi = 250;

}  // namespace

// Built from the view's pointer and size, so the text needs no terminating null and may be a slice
// of a longer string.
QString q(std::string_view metin) { return QString::fromUtf8(metin.data(), static_cast<qsizetype>(metin.size())); }

// Each pair is the text colour, then the background, in VardiyaRengi's field order; gece, and any
// value the switch does not name, falls through to the last pair.
VardiyaRengi vardiyaRengi(const Vardiya& v) {
    switch (v.zaman()) {
    case VardiyaZamani::sabah:
        return {renk(0xFF6B4A00), renk(0xFFFFF0C7)};
    case VardiyaZamani::aksam:
        return {renk(0xFF8A3A08), renk(0xFFFFE1CC)};
    case VardiyaZamani::gece:
        break;
    }
    return {renk(0xFF23356E), renk(0xFFDDE2F6)};
}

// Only references are kept, so the month data, the request and the resources must outlive the
// drawer; the creation time is copied.
Cizici::Cizici(const AyVerisi& ay, const CiktiIstegi& istek, TarihSaat olusturma)
    : v_(ay), isletme_(ay.isletme()), istek_(istek), k_(ay.kaynaklar()), olusturma_(olusturma) {}

// A holiday wins over the weekend, so a Saturday holiday gets the holiday tint; gun indexes
// v_.gunler().
std::optional<QColor> Cizici::gunZemini(size_t gun) const {
    if (v_.tatil(gun))
        return renk(palet::tatil);
    if (haftaSonu(v_.gunler()[gun]))
        return renk(palet::haftaSonu);
    return std::nullopt;
}

QString Cizici::ayYazisi() const { return q(ayGoster(v_.ay())); }

pdf::YaziStili Cizici::s(double boyut, StilSecenegi secenek) const {
    // An explicit font wins over kalin; with neither, the regular font is used, and the colour
    // defaults to ordinary text.
    const pdf::Yazitipi& font = secenek.font ? *secenek.font : secenek.kalin ? k_.kalinFont : k_.duzFont;
    return {font, boyut, secenek.renk.value_or(renk(palet::yazi))};
}

// The title column is esnek, so it takes whatever width the icon and the optional right-hand text
// leave. In the subtitle, only the ad piece carries the true flag, so the workplace name is the
// part that gives way on a long line.
pdf::OgeP Cizici::ust(const QString& baslik, const AdliMetin& altBaslik, const std::optional<QString>& sag) const {
    const pdf::YaziStili altStil = s(9.5, {.renk = renk(palet::yazi2)});
    std::vector<pdf::Cocuk> satir{pdf::esnek(pdf::sutun({
        pdf::metin(baslik, s(16, {.font = &k_.baslikFontu, .renk = renk(palet::petrolKoyu)}), {pdf::Hiza::Bas, 2}),
        pdf::dikeyBosluk(3),
        pdf::metin({{altBaslik.once, altStil}, {altBaslik.ad, altStil, true}, {altBaslik.sonra, altStil}},
                   {pdf::Hiza::Bas, 2}),
    }))};
    // However long, the right-hand text leaves most of the row to the title.
    if (sag) {
        satir.push_back(pdf::yatayBosluk(10));  // apart from a title that takes the whole row
        satir.push_back(pdf::sinirli(pdf::metin(*sag, s(9, {.renk = renk(palet::yazi2)}), {pdf::Hiza::Bas, 2}), 0.4));
    }
    satir.push_back(pdf::yatayBosluk(10));
    satir.push_back(pdf::resim(k_.ikon, 20, 20));
    // Capraz::Son lines the icon and right-hand text up with the end of the title block on the
    // cross axis; the rule and the spacing below it follow every header.
    return pdf::sutun({pdf::satir(std::move(satir), pdf::Capraz::Son), pdf::dikeyBosluk(8),
                       pdf::cizgi(renk(palet::petrol), 1.2), pdf::dikeyBosluk(8)});
}

// The page number appears only when toplam exceeds 1, so a one-page document's footer is shorter;
// measuring with SayfaBilgisi{1, 2} gets the taller form.
pdf::OgeP Cizici::alt(const pdf::SayfaBilgisi& sayfa) const {
    const pdf::YaziStili stil = s(7, {.renk = renk(palet::soluk)});
    const QString sonra = QStringLiteral(" · %1 · Belvan ile hazırlandı").arg(q(tarihGoster(tarihKismi(olusturma_))));
    std::vector<pdf::Cocuk> satir{
        pdf::esnek(pdf::metin({{q(isletme_.ad), stil, true}, {sonra, stil}}, {pdf::Hiza::Bas, 1}))};
    if (sayfa.toplam > 1) {
        satir.push_back(pdf::yatayBosluk(10));
        satir.push_back(pdf::metin(QStringLiteral("Sayfa %1 / %2").arg(sayfa.sayfa).arg(sayfa.toplam), stil));
    }
    return pdf::sutun({pdf::dikeyBosluk(6), pdf::satir(std::move(satir), pdf::Capraz::Son)});
}

// In outline mode the given zemin and yazi are ignored: the box gets a 0.5 outline and the
// ordinary text colour.
pdf::OgeP Cizici::kutu(const QString& metin, const QColor& zemin, const QColor& yazi) const {
    pdf::KutuStili stil{.genislik = 14, .yukseklik = 11, .yaricap = 2, .hiza = Qt::AlignCenter};
    QColor yaziRengi = renk(palet::yazi);
    if (istek_.renkli) {
        stil.dolgu = zemin;
        yaziRengi = yazi;
    } else {
        stil.kenar = renk(palet::kenar);
        stil.kenarKalinligi = 0.5;
    }
    return pdf::kutu(stil, pdf::metin(metin, s(6.5, {.kalin = true, .renk = yaziRengi}), {pdf::Hiza::Orta, 1, false}));
}

pdf::OgeP Cizici::lejant(bool izin, bool noktalar) const {
    // The slot is izin plus twice noktalar, for example izin true with noktalar false gives slot
    // 1. The array is mutable so this const method can fill it, and each call returns the same
    // item.
    pdf::OgeP& hazir = lejantlar_[(izin ? 1 : 0) + (noktalar ? 2 : 0)];
    if (!hazir)
        hazir = lejantYap(izin, noktalar);
    return hazir;
}

pdf::OgeP Cizici::lejantYap(bool izin, bool noktalar) const {
    const pdf::YaziStili stil = s(7.5, {.renk = renk(palet::yazi2)});
    // Every shift and post name is cut to kLejantAdi wide before it is laid out.
    auto kisa = [&](const std::string& ad) { return pdf::sigdir(q(ad), stil, kLejantAdi); };
    std::vector<pdf::OgeP> ogeler;
    // The copies carry the shortened names, so the midnight note names shifts exactly as the
    // legend items do.
    std::vector<Vardiya> kisaAdli;  // for the midnight note
    for (const Vardiya& v : isletme_.vardiyalar) {
        kisaAdli.push_back(v);
        kisaAdli.back().ad = kisa(v.ad).toStdString();
        QString metin = QStringLiteral("%1 %2").arg(q(kisaAdli.back().ad), q(v.saatYazisi()));
        // A mola under one minute adds no rest note.
        if (v.mola >= 1)
            metin += QStringLiteral(" (%1 dk ara dinlenme)").arg(v.mola);
        const VardiyaRengi r = vardiyaRengi(v);
        ogeler.push_back(pdf::satir({kutu(q(v.kisa), r.zemin, r.yazi), pdf::yatayBosluk(4), pdf::metin(metin, stil)}));
    }
    if (izin)
        ogeler.push_back(pdf::satir({kutu(QStringLiteral("İ"), renk(palet::izinZemin), renk(palet::izinYazi)),
                                     pdf::yatayBosluk(4), pdf::metin(QStringLiteral("İzinli"), stil),
                                     pdf::yatayBosluk(8),
                                     pdf::metin(QStringLiteral("Boş: çalışmıyor (hafta tatili ya da boş gün)"), stil)}));
    if (noktalar) {
        QStringList parcalar;
        for (const Nokta& n : isletme_.noktalar) {
            // A post without a code shows "?"; a code is cut to a quarter of the name width, 62.5.
            const auto kod = v_.kisalar().find(n.id);
            parcalar << QStringLiteral("%1: %2").arg(
                kod == v_.kisalar().end() ? QStringLiteral("?") : pdf::sigdir(q(kod->second), stil, kLejantAdi / 4),
                kisa(n.ad));
        }
        // With no posts nothing is added, rather than an empty line.
        if (!parcalar.isEmpty())
            ogeler.push_back(pdf::metin(parcalar.join(QStringLiteral(" · ")), stil));
    }
    if (const auto not_ = geceYarisiNotu(kisaAdli))
        ogeler.push_back(pdf::metin(q(*not_), stil));
    // The items are wrapped into as many rows as the width needs.
    return pdf::sarmal(std::move(ogeler), 14, 4);
}

pdf::OgeP Cizici::tatilNotu() const {
    QStringList parcalar;
    for (size_t i = 0; i < v_.gunler().size(); ++i) {
        const std::optional<Tatil>& tatil = v_.tatil(i);
        if (!tatil)
            continue;
        const Tarih& t = v_.gunler()[i];
        // ayAdlari is indexed by month minus one, so t.ay must be 1 to 12.
        QString p = QStringLiteral("%1 %2 %3").arg(t.gun).arg(q(ayAdlari[static_cast<size_t>(t.ay - 1)]), q(tatil->ad));
        if (tatil->yarimGun)
            p += QStringLiteral(" (yarım gün)");
        parcalar << p;
    }
    if (parcalar.isEmpty())
        return nullptr;
    return pdf::metin(QStringLiteral("Resmî tatiller: ") + parcalar.join(QStringLiteral("; ")),
                      s(7.5, {.renk = renk(palet::tatilYazi)}));
}

pdf::OgeP Cizici::imzalar() const {
    // Each line is a label in a 60-wide box beside a 150-long rule, aligned to the end so the
    // label sits on the rule.
    auto imzaCizgisi = [this](const QString& etiket) {
        return pdf::sutun({pdf::dikeyBosluk(9),
                           pdf::satir({pdf::kutu({.genislik = 60}, pdf::metin(etiket, s(8, {.renk = renk(palet::yazi2)}))),
                                       pdf::cizgi(renk(palet::kenar), 0.6, 150)},
                                      pdf::Capraz::Son)});
    };
    const pdf::YaziStili baslik = s(8.5, {.kalin = true});
    // The flexible left column takes the spare width, pushing the employer block to the right
    // edge.
    return pdf::satir({pdf::esnek(pdf::sutun({pdf::metin(QStringLiteral("İlan"), baslik),
                                              imzaCizgisi(QStringLiteral("İlan tarihi"))},
                                             pdf::Capraz::Bas)),
                       pdf::sutun({pdf::metin(QStringLiteral("İşveren / İşveren vekili"), baslik),
                                   imzaCizgisi(QStringLiteral("Adı soyadı")), imzaCizgisi(QStringLiteral("İmza"))},
                                  pdf::Capraz::Bas)},
                      pdf::Capraz::Bas);
}

pdf::TekSayfa Cizici::aciklamaSayfasi(const Cizici& c, const QString& metin) {
    pdf::TekSayfa sayfa;
    sayfa.bicim = {pdf::KagitBoyu::A4, pdf::Yon::Dikey};
    sayfa.kenar = 26;
    const pdf::YaziStili stil = c.s(12, {.renk = renk(palet::soluk)});
    // Text and style are captured by value, so the content can be laid out after this function has
    // returned.
    sayfa.icerik = [metin, stil](const pdf::SayfaBilgisi&) {
        return pdf::kutu({.hiza = Qt::AlignCenter}, pdf::metin(metin, stil, {pdf::Hiza::Orta}));
    };
    return sayfa;
}

}  // namespace detail
