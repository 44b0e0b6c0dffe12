/*
 * Keeps the wizard's draft workplace consistent while the steps edit it. The shifts in vardiyalar_
 * start as the chosen layout's shifts. The posts in noktalar_ are made only on the first call to
 * noktalar(), so shift changes made before then need not touch any post. Each post edit first
 * calls noktalar() so the list exists, then changes the post with the matching id through the
 * shared post operations. At the end isletme() builds the workplace from the layout id, the shifts
 * and the posts, and adds the people read from the pasted list.
 */
#include "ekranlar/kurulum/kurulum_taslagi.h"

#include <algorithm>

#include "ekranlar/noktalar/nokta_islemleri.h"
#include "motor/liste_onizlemesi.h"
#include "motor/metin.h"

// The shifts start as a copy of the first layout's, so the shift step shows rows before any layout
// card is clicked.
KurulumTaslagi::KurulumTaslagi() : duzen_(ilkDuzen), vardiyalar_(hazirDuzen(ilkDuzen).vardiyalar) {}

const HazirDuzen& KurulumTaslagi::duzen() const { return hazirDuzen(duzen_); }

Nokta KurulumTaslagi::yeniNokta(int sira) const {
    // Post 1 is named "Genel" and post 3 "Nokta 3"; each post gets the current shifts and the
    // layout's days.
    return ::yeniNokta(sira == 1 ? "Genel" : "Nokta " + std::to_string(sira), vardiyalar_, duzen().gunler);
}

const std::vector<Nokta>& KurulumTaslagi::noktalar() {
    // Made lazily, so a layout or shift change made before the posts step is already in the first
    // post without any syncing.
    if (!noktalar_) noktalar_ = std::vector<Nokta>{yeniNokta(1)};
    return *noktalar_;
}

bool KurulumTaslagi::ileriOlur() const {
    switch (adim) {
        // Step 0 needs a name that is not blank once trimmed, and a chosen kind; step 1 needs at
        // least one shift.
        case 0: return !kirp(ad).empty() && tur.has_value();
        case 1: return !vardiyalar_.empty();
        case 2:
            // Before the posts step has shown them, the one post made on first use is named.
            return !noktalar_ || (!noktalar_->empty() && std::ranges::none_of(*noktalar_, [](const Nokta& n) {
                return kirp(n.ad).empty();
            }));
        default: return true;
    }
}

bool KurulumTaslagi::bilgiVar() const { return adim != 0 || !kirp(ad).empty() || !kirp(liste).empty(); }

void KurulumTaslagi::duzenSec(const std::string& id) {
    if (id == duzen_) return;
    duzen_ = id;
    const HazirDuzen& d = duzen();
    vardiyalar_ = d.vardiyalar;
    if (!noktalar_) return;
    for (Nokta& n : *noktalar_) {
        // The new shifts' needs replace all the old ones, weekend ones too.
        n.gunler = d.gunler;
        n.ihtiyac = {};
        n.haftaSonu.reset();
        // Without separate weekend needs the holiday rule that follows them cannot stand, so it
        // falls back to open.
        if (n.tatil == TatilDurumu::haftaSonu) n.tatil = TatilDurumu::acik;
        for (const Vardiya& v : vardiyalar_) n.ihtiyac.koy(v.id, 1);
    }
}

void KurulumTaslagi::vardiyaEkle(const Vardiya& vardiya) {
    vardiyalar_.push_back(vardiya);
    if (noktalar_)
        for (Nokta& n : *noktalar_) n.ihtiyac.koy(vardiya.id, 1);
}

void KurulumTaslagi::vardiyaDegistir(const Vardiya& vardiya) {
    for (Vardiya& v : vardiyalar_)
        if (v.id == vardiya.id) v = vardiya;
}

void KurulumTaslagi::vardiyaSil(const std::string& id) {
    std::erase_if(vardiyalar_, [&](const Vardiya& v) { return v.id == id; });
    if (!noktalar_) return;
    for (Nokta& n : *noktalar_) {
        n.ihtiyac.sil(id);
        if (n.haftaSonu) n.haftaSonu->sil(id);
    }
}

void KurulumTaslagi::noktaAdi(const std::string& id, const std::string& ad) {
    noktalar();
    for (Nokta& n : *noktalar_)
        if (n.id == id) n.ad = ad;
}

void KurulumTaslagi::noktaGunleri(const std::string& id, GunKumesi gunler) {
    noktalar();
    for (Nokta& n : *noktalar_)
        if (n.id == id) gunleriAyarla(n, gunler);
}

void KurulumTaslagi::noktaKisi(const std::string& id, const std::string& vardiyaId, int kisi) {
    noktalar();
    for (Nokta& n : *noktalar_)
        if (n.id == id) kisiAyarla(n, vardiyaId, kisi);
}

void KurulumTaslagi::noktaSil(const std::string& id) {
    noktalar();
    // The last post stays: a workplace needs somewhere to work.
    if (noktalar_->size() <= 1) return;
    std::erase_if(*noktalar_, [&](const Nokta& n) { return n.id == id; });
}

void KurulumTaslagi::noktaEkle() {
    noktalar();
    // The number follows the count: after one of three posts is deleted, the next post added is
    // again "Nokta 3".
    noktalar_->push_back(yeniNokta(static_cast<int>(noktalar_->size()) + 1));
}

ListeCozumu KurulumTaslagi::listeCozumu() {
    std::vector<std::string> adlar;
    for (const Nokta& n : noktalar()) adlar.push_back(n.ad);
    // The post names go along so that a column naming these posts in the pasted list is
    // recognised.
    return personelListesiCoz(liste, {}, adlar);
}

Isletme KurulumTaslagi::isletme(TarihSaat simdi) {
    // noktalar() makes the first post here if the posts step was never reached.
    Isletme is = yeniIsletme(ad, turVeyaDiger(), noktalar(), {}, duzen_, vardiyalar_, simdi);
    // Names with their staff numbers, and what else the list brought (telephones, a post
    // column naming these posts), as the staff page adds a pasted list.
    listeKisileriniEkle(is, listeCozumu());
    return is;
}
