/*
 * Applies post edits through rules shared by the posts page and the wizard. A need below 1 removes
 * the shift's entry instead of being stored. Separate weekend needs start as a copy of the weekday
 * needs. Dropping them, or closing both weekend days, also turns the holiday rule from
 * like-a-weekend back to open.
 */
#include "ekranlar/noktalar/nokta_islemleri.h"

namespace {

// Day numbers count from Monday as 0, so Saturday is 5 and Sunday 6.
constexpr int cumartesi = 5;
constexpr int pazar = 6;

void koy(SayiTablosu& tablo, const std::string& vardiyaId, int kisi) {
    // Needs are at least 1; a shift nobody works at this post has no entry.
    if (kisi >= 1)
        tablo.koy(vardiyaId, kisi);
    else
        tablo.sil(vardiyaId);
}

void haftaSonunuBirak(Nokta& nokta) {
    nokta.haftaSonu.reset();
    if (nokta.tatil == TatilDurumu::haftaSonu) nokta.tatil = TatilDurumu::acik;
}

}  // namespace

Nokta yeniNokta(std::string ad, const std::vector<Vardiya>& vardiyalar, GunKumesi gunler) {
    Nokta n;
    n.id = kimlikUret();
    n.ad = std::move(ad);
    n.gunler = gunler;
    for (const Vardiya& v : vardiyalar) n.ihtiyac.koy(v.id, 1);
    return n;
}

bool haftaSonuCalisir(const Nokta& nokta) { return nokta.gunler.icerir(cumartesi) || nokta.gunler.icerir(pazar); }

void kisiAyarla(Nokta& nokta, const std::string& vardiyaId, int kisi) { koy(nokta.ihtiyac, vardiyaId, kisi); }

void haftaSonuKisiAyarla(Nokta& nokta, const std::string& vardiyaId, int kisi) {
    if (!nokta.haftaSonu) nokta.haftaSonu = nokta.ihtiyac;
    koy(*nokta.haftaSonu, vardiyaId, kisi);
}

void gunleriAyarla(Nokta& nokta, GunKumesi gunler) {
    nokta.gunler = gunler;
    // A post open on Sunday only still works weekends, so its weekend needs are kept.
    if (!haftaSonuCalisir(nokta)) haftaSonunuBirak(nokta);
}

void haftaSonuAyri(Nokta& nokta, bool ayri) {
    if (ayri)
        nokta.haftaSonu = nokta.ihtiyac;
    else
        haftaSonunuBirak(nokta);
}
