/*
 * Builds a month's payroll timesheet. ayinPersoneli decides who gets a row. puantaj gathers each
 * person's shifts from the previous, current and next schedules into (person slot, day) buckets
 * with a counting sort, so that one day's lookup is a contiguous range. Days without shifts fall
 * back to the first leave that covers them, and weekly overtime is summed over the weeks whose
 * Sunday is in the month.
 */
#include "motor/puantaj.h"

#include <algorithm>
#include <unordered_map>

#include "motor/cizelge.h"
#include "motor/tatiller.h"

namespace {

constexpr int haftaDakikasi = 2700;  // 45 hours

PuantajSatiri bosSatir(const Personel& p) {
    PuantajSatiri s;
    s.personel = p;
    return s;
}

}  // namespace

// Tells who is employed without a lookup: calisanlar keeps staff-list order, so one index that
// moves forward on each pointer match is enough. Ids with a non-blank shift in this month's
// schedule add people who are not employed. The result follows the staff list and holds each
// person once.
std::vector<const Personel*> ayinPersoneli(const Isletme& is, std::string_view ay) {
    const auto calisanlar = is.calisanlar(ay);
    const auto c = is.cizelgeler.find(ay);
    std::unordered_map<std::string_view, bool> cizelgede;
    if (c != is.cizelgeler.end())
        for (const Atama& a : c->second.atamalar)
            if (!a.v.empty()) cizelgede.emplace(a.p, true);
    std::vector<const Personel*> l;
    std::size_t i = 0;  // calisanlar is a subsequence of the staff list
    for (const auto& p : is.personel) {
        const bool calisan = i < calisanlar.size() && calisanlar[i] == &p;
        if (calisan) ++i;
        if (calisan || cizelgede.contains(p.id)) l.push_back(&p);
    }
    return l;
}

std::vector<PuantajSatiri> puantaj(const Isletme& is, std::string_view ay) {
    const auto kisiler = ayinPersoneli(is, ay);
    const auto gunler = ayGunleri(ay);
    std::vector<PuantajSatiri> satirlar;
    satirlar.reserve(kisiler.size());
    // A month text that gives no days still yields one empty row per person, so the row count
    // matches ayinPersoneli.
    if (gunler.empty()) {
        for (const Personel* p : kisiler) satirlar.push_back(bosSatir(*p));
        return satirlar;
    }

    // The month with the week around it on both sides, so that every week whose Sunday
    // falls in the month is whole.
    const int ilk = gunNo(gunler.front());
    // Day numbers alt..ust cover the month plus six days on each side, so a 30-day month gives 30
    // + 12 = 42 cells per person. Shifts outside this window are dropped below.
    const int alt = ilk - 6;
    const int ust = ilk + static_cast<int>(gunler.size()) - 1 + 6;
    const auto genislik = static_cast<std::size_t>(ust - alt + 1);

    std::unordered_map<std::string_view, std::size_t> kisiSirasi;  // person id -> slot
    for (const Personel* p : kisiler) kisiSirasi.try_emplace(p->id, kisiSirasi.size());
    // Shifts per person and day in schedule order (previous, this, next month), grouped by
    // slot and day with a counting sort: cell = slot x width + day offset.
    std::vector<std::pair<std::size_t, const Vardiya*>> kayitlar;
    // Months are read previous, current, next, and the placement below keeps input order, so a
    // cell lists its shifts in schedule order. Blank marks, people without a row, unreadable or
    // out-of-window dates and unknown shift ids are skipped.
    for (int fark : {-1, 0, 1}) {
        const auto c = is.cizelgeler.find(ayKaydir(ay, fark));
        if (c == is.cizelgeler.end()) continue;
        for (const Atama& a : c->second.atamalar) {
            if (a.v.empty()) continue;
            const auto k = kisiSirasi.find(a.p);
            if (k == kisiSirasi.end()) continue;
            const auto g = gunNoCoz(a.g);
            if (!g || *g < alt || *g > ust) continue;
            if (const Vardiya* v = is.vardiya(a.v))
                kayitlar.emplace_back(k->second * genislik + static_cast<std::size_t>(*g - alt), v);
        }
    }
    // Each cell is counted at h+1 and then prefix-summed, so cell h spans hucreBasi[h] to
    // hucreBasi[h+1]. Example: counts 0,2,1 become 0,0,2,3, so cell 1 holds entries 0..1 and cell
    // 2 holds entry 2.
    std::vector<std::size_t> hucreBasi(kisiSirasi.size() * genislik + 1, 0);
    for (const auto& [h, v] : kayitlar) ++hucreBasi[h + 1];
    for (std::size_t h = 1; h < hucreBasi.size(); ++h) hucreBasi[h] += hucreBasi[h - 1];
    std::vector<const Vardiya*> hucredekiler(kayitlar.size());
    {
        std::vector<std::size_t> yer(hucreBasi.begin(), hucreBasi.end() - 1);
        for (const auto& [h, v] : kayitlar) hucredekiler[yer[h]++] = v;
    }
    struct Hucre {
        const Vardiya* const* bas;
        const Vardiya* const* son;
        bool empty() const { return bas == son; }
        const Vardiya* const* begin() const { return bas; }
        const Vardiya* const* end() const { return son; }
    };
    auto hucre = [&](std::size_t kisi, int no) {
        const std::size_t h = kisi * genislik + static_cast<std::size_t>(no - alt);
        return Hucre{hucredekiler.data() + hucreBasi[h], hucredekiler.data() + hucreBasi[h + 1]};
    };

    // Leaves per person, in list order.
    std::vector<std::vector<const Izin*>> izinler(kisiSirasi.size());
    for (const auto& i : is.izinler) {
        const auto k = kisiSirasi.find(i.personel);
        if (k != kisiSirasi.end()) izinler[k->second].push_back(&i);
    }
    std::vector<std::string> gunMetinleri;
    for (const auto& t : gunler) gunMetinleri.push_back(tarihYaz(t));

    // Weeks of this month: those of its Sundays.
    std::vector<int> haftalar;
    // A week straddling two months is counted only in the month that holds its Sunday.
    for (const auto& t : gunler)
        if (haftaGunu(t) == 6) haftalar.push_back(haftaNo(t));

    for (const Personel* p : kisiler) {
        PuantajSatiri s = bosSatir(*p);
        const std::size_t k = kisiSirasi.at(p->id);
        for (std::size_t gi = 0; gi < gunler.size(); ++gi) {
            const int no = ilk + static_cast<int>(gi);
            const Hucre L = hucre(k, no);
            const std::string& yazi = gunMetinleri[gi];
            // A day with any shift is a worked day and gets the short codes joined with "+", and
            // any leave on it is ignored. Weekend and holiday counts go per shift, so two shifts
            // on a Sunday add 2 to haftaSonu.
            if (!L.empty()) {
                ++s.calisilanGun;
                std::string kod;
                const bool tatil = tatilTuruGunden(no) != TatilTuru::yok;
                for (const Vardiya* v : L) {
                    if (!kod.empty()) kod += "+";
                    kod += v->kisa;
                    ++s.vardiya;
                    s.dakika += v->netDakika();
                    if (v->geceVardiyasi()) {
                        ++s.gece;
                        s.geceDakika += v->netDakika();
                    }
                    if (haftaSonuGunu(no)) ++s.haftaSonu;
                    if (tatil) {
                        ++s.tatil;
                        s.tatilDakika += v->netDakika();
                    }
                }
                s.kodlar.emplace(yazi, std::move(kod));
                continue;
            }
            // The person's first leave covering the day, as Isletme::izinli.
            const auto& l = izinler[k];
            const auto i = std::find_if(l.begin(), l.end(), [&](const Izin* x) { return x->kapsar(yazi); });
            if (i == l.end()) continue;
            // Any leave type other than report, absence and unpaid is coded as ordinary leave.
            switch ((*i)->tur) {
                case IzinTuru::rapor: s.kodlar.emplace(yazi, "R"); ++s.rapor; break;
                case IzinTuru::gelmedi: s.kodlar.emplace(yazi, "D"); ++s.gelmedi; break;
                case IzinTuru::ucretsiz: s.kodlar.emplace(yazi, "Ü"); ++s.ucretsiz; break;
                default: s.kodlar.emplace(yazi, "İ"); ++s.izin; break;
            }
        }
        // Days from neighbouring months in the week count, which is why shifts were gathered
        // beyond the month. A week with 2900 net minutes adds 200, and a week with 2600 adds
        // nothing.
        for (int h : haftalar) {
            int toplam = 0;
            for (int g = h * 7; g < h * 7 + 7; ++g)
                for (const Vardiya* v : hucre(k, g)) toplam += v->netDakika();
            s.fazlaDakika += std::max(0, toplam - haftaDakikasi);
        }
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}
