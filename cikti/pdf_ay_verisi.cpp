/*
 * Builds lookup tables for one month in a single constructor pass, and answers the documents'
 * queries from them. The constructor first finds the month's schedule, or uses an empty one that
 * carries only the month. It turns each day into its text and holiday and indexes shifts, posts
 * and people by id. It then files each assignment by post and, when its shift is known and its day
 * is in the month, by person and day. The tables hold string_views and pointers into the workplace
 * and the schedule, so both must outlive this object and stay unchanged.
 */
#include "cikti/pdf_ay_verisi.h"

#include "motor/cizelge.h"
#include "motor/denetim.h"
#include "motor/puantaj.h"
#include "motor/tatiller.h"

#include <algorithm>

namespace detail {

namespace {

// Index of a day text of the month ("2026-03-07" in "2026-03" is 6), or nothing.
std::optional<size_t> gunSirasi(std::string_view gun, const std::vector<std::string>& gunYazilari) {
    // Only a ten-character day whose first eight characters match the month's first day text is
    // accepted; a month with no days accepts nothing.
    if (gun.size() != 10 || gunYazilari.empty() || gun.substr(0, 8) != std::string_view(gunYazilari.front()).substr(0, 8))
        return std::nullopt;
    const int onlar = gun[8] - '0';
    const int birler = gun[9] - '0';
    if (onlar < 0 || onlar > 9 || birler < 0 || birler > 9)
        return std::nullopt;
    // Days count from 1, so "07" gives 7 - 1 = 6 and "00" gives -1, which is rejected below; "31"
    // in a 30-day month gives 30, which is past the end.
    const int sira = onlar * 10 + birler - 1;
    if (sira < 0 || sira >= static_cast<int>(gunYazilari.size()))
        return std::nullopt;
    return static_cast<size_t>(sira);
}

}  // namespace

AyVerisi::AyVerisi(const Isletme& isletme, std::string ay, const PdfKaynaklari& kaynaklar)
    : isletme_(isletme), ay_(std::move(ay)), k_(kaynaklar), gunler_(ayGunleri(ay_)) {
    // A month without a schedule points at the member bos_, which holds only the month, so every
    // later step sees a month with no assignments.
    if (const auto it = isletme.cizelgeler.find(ay_); it != isletme.cizelgeler.end())
        cizelge_ = &it->second;
    else {
        bos_.ay = ay_;
        cizelge_ = &bos_;
    }
    // gunYazilari_ and tatiller_ stay parallel to gunler_: index i of each is the same day, and
    // this is the index that atamalari, izni and tatil take.
    for (const Tarih& t : gunler_) {
        gunYazilari_.push_back(tarihYaz(t));
        tatiller_.push_back(resmiTatil(t));
    }
    for (const Vardiya& v : isletme.vardiyalar)
        vardiyalar_.emplace(v.id, &v);
    for (const Nokta& n : isletme.noktalar)
        noktalar_.emplace(n.id, &n);
    // For a repeated id, emplace keeps the first person; adSiralari_ likewise keeps the index of
    // the first person with a given name.
    for (size_t i = 0; i < isletme.personel.size(); ++i) {
        kisiler_.emplace(isletme.personel[i].id, &isletme.personel[i]);
        adSiralari_.emplace(isletme.personel[i].ad, static_cast<int>(i));
    }

    // Assignments without a shift are skipped entirely. Those whose shift is unknown still set
    // gorevVar_ and enter the post's list, but not the person's days or posts.
    for (const Atama& a : cizelge_->atamalar) {
        if (a.v.empty())
            continue;
        gorevVar_ = true;
        noktaAtamalari_[a.n].push_back(&a);
        if (!vardiya(a.v))
            continue;
        const std::optional<size_t> gun = gunSirasi(a.g, gunYazilari_);
        if (!gun)
            continue;
        // A person's day table is sized to the month when their first dated assignment arrives, so
        // every stored table has one slot per day.
        auto& gunleri = kisiGunleri_[a.p];
        if (gunleri.empty())
            gunleri.resize(gunler_.size());
        gunleri[*gun].push_back(&a);
        // Each post is listed once per person, in the order it is first met.
        auto& yerleri = kisiNoktalari_[a.p];
        if (std::find(yerleri.begin(), yerleri.end(), a.n) == yerleri.end())
            yerleri.push_back(a.n);
    }

    // A leave that overlaps the month at all, even one starting before it or ending after it, is
    // kept for its person; izni later checks the exact day.
    if (!gunYazilari_.empty()) {
        const std::string& ilk = gunYazilari_.front();
        const std::string& son = gunYazilari_.back();
        for (const Izin& z : isletme.izinler)
            if (z.baslangic <= son && ilk <= z.bitis)
                izinler_[z.personel].push_back(&z);
    }

    kisalar_ = isletme.noktaKisalari();
    ayinPersoneli_ = ::ayinPersoneli(isletme, ay_);
    ozetler_ = kisiOzetleri(isletme, *cizelge_);
}

const std::vector<const Atama*>& AyVerisi::atamalari(std::string_view kisiId, size_t gun) const {
    // An unknown person or an out-of-range day gives a shared empty list instead of null, so
    // callers can loop over the result without checks.
    static const std::vector<const Atama*> bos;
    const auto it = kisiGunleri_.find(kisiId);
    return it == kisiGunleri_.end() || gun >= it->second.size() ? bos : it->second[gun];
}

bool AyVerisi::noktadaCalisir(std::string_view kisiId, std::string_view noktaId) const {
    const auto it = kisiNoktalari_.find(kisiId);
    return it != kisiNoktalari_.end() && std::find(it->second.begin(), it->second.end(), noktaId) != it->second.end();
}

const std::vector<const Atama*>& AyVerisi::noktaAtamalari(std::string_view noktaId) const {
    static const std::vector<const Atama*> bos;
    const auto it = noktaAtamalari_.find(noktaId);
    return it == noktaAtamalari_.end() ? bos : it->second;
}

const Izin* AyVerisi::izni(std::string_view kisiId, size_t gun) const {
    const auto it = izinler_.find(kisiId);
    // A day index past the month gives nullptr instead of reading out of range.
    if (it == izinler_.end() || gun >= gunYazilari_.size())
        return nullptr;
    for (const Izin* z : it->second)
        if (z->kapsar(gunYazilari_[gun]))
            return z;
    return nullptr;
}

bool AyVerisi::tatilVar() const {
    return std::any_of(tatiller_.begin(), tatiller_.end(), [](const auto& t) { return t.has_value(); });
}

const Vardiya* AyVerisi::vardiya(std::string_view id) const {
    const auto it = vardiyalar_.find(id);
    return it == vardiyalar_.end() ? nullptr : it->second;
}

const Nokta* AyVerisi::nokta(std::string_view id) const {
    const auto it = noktalar_.find(id);
    return it == noktalar_.end() ? nullptr : it->second;
}

const Personel* AyVerisi::kisi(std::string_view id) const {
    const auto it = kisiler_.find(id);
    return it == kisiler_.end() ? nullptr : it->second;
}

int AyVerisi::adSirasi(std::string_view ad) const {
    const auto it = adSiralari_.find(ad);
    // 0 is also the position of the first person, so a missing name sorts together with that
    // person.
    return it == adSiralari_.end() ? 0 : it->second;
}

const KisiOzeti* AyVerisi::ozet(std::string_view kisiId) const {
    const auto it = ozetler_.find(kisiId);
    return it == ozetler_.end() ? nullptr : &it->second;
}

bool AyVerisi::dinlenmeUygun() const {
    // call_once runs the audit only on the first call, even with concurrent callers, and later
    // calls return the stored result. If the audit throws, the flag stays unset and the next call
    // runs it again.
    std::call_once(dinlenmeBayragi_, [this] {
        const std::vector<Uyari> uyarilar = cizelgeDenetle(isletme_, ay_);
        dinlenmeUygun_ = std::none_of(uyarilar.begin(), uyarilar.end(), [](const Uyari& u) {
            return u.tur == "dinlenme" || u.tur == "yediGun" || u.tur == "cakisma";
        });
    });
    return dinlenmeUygun_;
}

}  // namespace detail
