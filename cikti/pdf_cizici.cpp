#include "cikti/pdf_cizici.h"

#include "motor/cizelge.h"
#include "motor/denetim.h"
#include "motor/tatiller.h"
#include "motor/vardiya.h"

#include <algorithm>

namespace detail {

namespace {

std::string anahtar(std::string_view kisiId, std::string_view gun) {
    std::string a(kisiId);
    a += '|';
    a += gun;
    return a;
}

}  // namespace

QString q(std::string_view metin) { return QString::fromUtf8(metin.data(), static_cast<qsizetype>(metin.size())); }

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

Cizici::Cizici(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar,
               TarihSaat olusturma)
    : isletme_(isletme), istek_(istek), k_(kaynaklar), olusturma_(olusturma), gunler_(ayGunleri(istek.ay)) {
    if (const auto it = isletme.cizelgeler.find(istek.ay); it != isletme.cizelgeler.end())
        cizelge_ = it->second;
    else
        cizelge_.ay = istek.ay;
    for (const Atama& a : cizelge_.atamalar)
        if (!a.v.empty() && isletme.vardiya(a.v))
            dizin_[anahtar(a.p, a.g)].push_back(&a);
}

bool Cizici::gorevVar() const {
    return std::any_of(cizelge_.atamalar.begin(), cizelge_.atamalar.end(),
                       [](const Atama& a) { return !a.v.empty(); });
}

const std::vector<const Atama*>& Cizici::atamalari(std::string_view kisiId, const Tarih& gun) const {
    static const std::vector<const Atama*> bos;
    const auto it = dizin_.find(anahtar(kisiId, tarihYaz(gun)));
    return it == dizin_.end() ? bos : it->second;
}

const std::optional<Tatil>& Cizici::tatilOf(const Tarih& gun) const {
    if (!tatiller_) {
        tatiller_.emplace();
        for (const Tarih& t : gunler_)
            tatiller_->push_back(resmiTatil(t));
    }
    static const std::optional<Tatil> yok;
    const auto i = static_cast<size_t>(gun.gun - 1);
    return gun.gun >= 1 && i < tatiller_->size() && gunler_[i] == gun ? (*tatiller_)[i] : yok;
}

std::optional<QColor> Cizici::gunZemini(const Tarih& gun) const {
    if (tatilOf(gun))
        return renk(palet::tatil);
    if (haftaSonu(gun))
        return renk(palet::haftaSonu);
    return std::nullopt;
}

const std::map<std::string, std::string>& Cizici::kisalar() const {
    if (!kisalar_)
        kisalar_ = isletme_.noktaKisalari();
    return *kisalar_;
}

const std::map<std::string, KisiOzeti, std::less<>>& Cizici::ozetler() const {
    if (!ozetler_)
        ozetler_ = kisiOzetleri(isletme_, cizelge_);
    return *ozetler_;
}

QString Cizici::ay() const { return q(ayGoster(istek_.ay)); }

pdf::YaziStili Cizici::s(double boyut, StilSecenegi secenek) const {
    const pdf::Yazitipi& font = secenek.font ? *secenek.font : secenek.kalin ? k_.kalinFont : k_.duzFont;
    return {font, boyut, secenek.renk.value_or(renk(palet::yazi))};
}

pdf::OgeP Cizici::ust(const QString& baslik, const QString& altBaslik, const std::optional<QString>& sag) const {
    std::vector<pdf::Cocuk> satir{
        pdf::esnek(pdf::sutun({pdf::metin(baslik, s(16, {.font = &k_.baslikFontu, .renk = renk(palet::petrolKoyu)})),
                               pdf::dikeyBosluk(3), pdf::metin(altBaslik, s(9.5, {.renk = renk(palet::yazi2)}))}))};
    if (sag)
        satir.push_back(pdf::metin(*sag, s(9, {.renk = renk(palet::yazi2)})));
    satir.push_back(pdf::yatayBosluk(10));
    satir.push_back(pdf::resim(k_.ikon, 20, 20));
    return pdf::sutun({pdf::satir(std::move(satir), pdf::Capraz::Son), pdf::dikeyBosluk(8),
                       pdf::cizgi(renk(palet::petrol), 1.2), pdf::dikeyBosluk(8)});
}

pdf::OgeP Cizici::alt(const pdf::SayfaBilgisi& sayfa) const {
    const pdf::YaziStili stil = s(7, {.renk = renk(palet::soluk)});
    const QString metin = QStringLiteral("%1 · %2 · Belvan ile hazırlandı")
                              .arg(q(isletme_.ad), q(tarihGoster(tarihKismi(olusturma_))));
    std::vector<pdf::Cocuk> satir{pdf::esnek(pdf::metin(metin, stil))};
    if (sayfa.toplam > 1)
        satir.push_back(pdf::metin(QStringLiteral("Sayfa %1 / %2").arg(sayfa.sayfa).arg(sayfa.toplam), stil));
    return pdf::sutun({pdf::dikeyBosluk(6), pdf::satir(std::move(satir), pdf::Capraz::Son)});
}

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
    const pdf::YaziStili stil = s(7.5, {.renk = renk(palet::yazi2)});
    std::vector<pdf::OgeP> ogeler;
    for (const Vardiya& v : isletme_.vardiyalar) {
        QString metin = QStringLiteral("%1 %2").arg(q(v.ad), q(v.saatYazisi()));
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
            const auto kisa = kisalar().find(n.id);
            parcalar << QStringLiteral("%1: %2").arg(kisa == kisalar().end() ? QStringLiteral("?") : q(kisa->second),
                                                     q(n.ad));
        }
        if (!parcalar.isEmpty())
            ogeler.push_back(pdf::metin(parcalar.join(QStringLiteral(" · ")), stil));
    }
    if (const auto not_ = geceYarisiNotu(isletme_.vardiyalar))
        ogeler.push_back(pdf::metin(q(*not_), stil));
    return pdf::sarmal(std::move(ogeler), 14, 4);
}

pdf::OgeP Cizici::tatilNotu() const {
    QStringList parcalar;
    for (const Tarih& t : gunler_) {
        const std::optional<Tatil>& tatil = tatilOf(t);
        if (!tatil)
            continue;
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
    auto imzaCizgisi = [this](const QString& etiket) {
        return pdf::sutun({pdf::dikeyBosluk(9),
                           pdf::satir({pdf::kutu({.genislik = 60}, pdf::metin(etiket, s(8, {.renk = renk(palet::yazi2)}))),
                                       pdf::cizgi(renk(palet::kenar), 0.6, 150)},
                                      pdf::Capraz::Son)});
    };
    const pdf::YaziStili baslik = s(8.5, {.kalin = true});
    return pdf::satir({pdf::esnek(pdf::sutun({pdf::metin(QStringLiteral("İlan"), baslik),
                                              imzaCizgisi(QStringLiteral("İlan tarihi"))},
                                             pdf::Capraz::Bas)),
                       pdf::sutun({pdf::metin(QStringLiteral("İşveren / İşveren vekili"), baslik),
                                   imzaCizgisi(QStringLiteral("Adı soyadı")), imzaCizgisi(QStringLiteral("İmza"))},
                                  pdf::Capraz::Bas)},
                      pdf::Capraz::Bas);
}

bool Cizici::dinlenmeUygun() const {
    const std::vector<Uyari> uyarilar = cizelgeDenetle(isletme_, istek_.ay);
    return std::none_of(uyarilar.begin(), uyarilar.end(), [](const Uyari& u) {
        return u.tur == "dinlenme" || u.tur == "yediGun" || u.tur == "cakisma";
    });
}

pdf::TekSayfa Cizici::aciklamaSayfasi(const Cizici& c, const QString& metin) {
    pdf::TekSayfa sayfa;
    sayfa.bicim = {pdf::KagitBoyu::A4, pdf::Yon::Dikey};
    sayfa.kenar = 26;
    const pdf::YaziStili stil = c.s(12, {.renk = renk(palet::soluk)});
    sayfa.icerik = [metin, stil](const pdf::SayfaBilgisi&) {
        return pdf::kutu({.hiza = Qt::AlignCenter}, pdf::metin(metin, stil, {pdf::Hiza::Orta}));
    };
    return sayfa;
}

}  // namespace detail
