// One try of the month distribution written straight from the rules, with plain sets,
// maps and text keys. It is slow and kept for the tests: the fast try must give exactly
// the same months.
#include <algorithm>
#include <set>

#include "motor/cizelge.h"
#include "motor/dagitim_hazirlik.h"
#include "motor/rastgele.h"

namespace dagitim_detay {

namespace {

// Running state of one person during a try. It holds the totals that puan weighs against the
// targets, the worked days and weekly minutes that engel checks, and the deviation counters that
// calistir sums into the cost. calistir fills the targets and personel from Hazirlik, and every
// task is recorded through yaz.
struct Kisi {
    const Personel* personel = nullptr;
    // End of the latest recorded task in absolute minutes (day * 1440 + start + length). It starts
    // far in the past so the first task of a person never fails the rest check.
    std::int64_t sonBitis = uzunZamanOnce;
    std::set<int> gunler;
    // Week number (from haftaNoGunden) -> net minutes worked in that week.
    std::map<int, int> haftaDakika;
    int dakika = 0, gece = 0, haftaSonu = 0, tatil = 0;
    // Deviation counters. calistir raises each of them at most once per new assignment, degisimYap
    // moves koruSapma up or down, and all of them go to kisiMaliyeti.
    int desenSapma = 0, uzunGece = 0, haftaAsimi = 0, koruSapma = 0;
    std::optional<std::string> sonNokta, sonVardiya;
    std::vector<std::pair<std::string, int>> noktaSayilari;  // in insertion order
    // Post with the highest count in noktaSayilari. A tie keeps the current value in yaz, and in
    // noktaDegistir a tie goes to the entry inserted earlier.
    std::optional<std::string> anaNokta;
    // Far enough in the past that the "same shift yesterday" test in puan cannot match before the
    // first task.
    int sonGun = -1000;
    double hedefDakika = 0, hedefGece = 0, hedefHaftaSonu = 0, hedefTatil = 0;

    // Count of a post, created at zero on first use so the returned reference is valid. An
    // emplace_back can move the vector, so the reference must not be held across another call that
    // inserts.
    int& sayi(const std::string& n) {
        for (auto& [k, v] : noktaSayilari)
            if (k == n) return v;
        noktaSayilari.emplace_back(n, 0);
        return noktaSayilari.back().second;
    }
    // Same lookup as sayi, but it never inserts, so it can be used from const code and for the
    // anaNokta comparison.
    int sayiOku(const std::string& n) const {
        for (const auto& [k, v] : noktaSayilari)
            if (k == n) return v;
        return 0;
    }

    // Records one task. sonBitis takes the larger value, so a task recorded out of day order
    // cannot move the end backwards. Example: day 3 with start 1320 and length 600 gives 3*1440 +
    // 1320 + 600 = 6240.
    void yaz(int gun, const Vardiya& v, const std::string& noktaId, bool geceMi, bool haftaSonuMu, bool tatilMi) {
        sonBitis = std::max(sonBitis, static_cast<std::int64_t>(gun) * 1440 + v.baslangic + v.sure);
        gunler.insert(gun);
        haftaDakika[haftaNoGunden(gun)] += v.netDakika();
        dakika += v.netDakika();
        if (geceMi) ++gece;
        if (haftaSonuMu) ++haftaSonu;
        if (tatilMi) ++tatil;
        sonNokta = noktaId;
        sonVardiya = v.id;
        sonGun = gun;
        const int yeni = ++sayi(noktaId);
        // anaNokta moves only when the new count is strictly higher. With anaNokta seeded at count
        // 3, a post must reach 4 to take its place.
        if (!anaNokta || sayiOku(*anaNokta) < yeni) anaNokta = noktaId;
    }

    // Moves one task's count from eski to yeni after a swap in degisimYap, updates sonNokta, and
    // recomputes anaNokta from scratch over all entries.
    void noktaDegistir(const std::string& eski, const std::string& yeni) {
        bool vardi = false;
        for (const auto& x : noktaSayilari) vardi = vardi || x.first == eski;
        if (vardi)
            --sayi(eski);
        else
            noktaSayilari.emplace_back(eski, 0);
        ++sayi(yeni);
        sonNokta = yeni;
        // enCok cannot stay null: the call ++sayi(yeni) above guarantees at least one entry. The
        // strict > picks the earliest entry among equal counts.
        const std::pair<std::string, int>* enCok = nullptr;
        for (const auto& x : noktaSayilari)
            if (!enCok || x.second > enCok->second) enCok = &x;
        anaNokta = enCok->first;
    }

    // Worked days in the same week as gun, not counting gun itself, so a caller can add today as
    // one more day.
    int haftadakiGun(int gun) const {
        int n = 0;
        for (int g : gunler)
            if (g != gun && haftaNoGunden(g) == haftaNoGunden(gun)) ++n;
        return n;
    }
    // Zero when nothing has been recorded for that week.
    int haftaDakikasi(int gun) const {
        const auto it = haftaDakika.find(haftaNoGunden(gun));
        return it == haftaDakika.end() ? 0 : it->second;
    }
};

// One greedy pass over the month, day by day. d_ is read by engel, puan, koruDegeri and
// tercihDegeri, so those methods only make sense inside calistir's day loop.
class Deneme {
public:
    Deneme(const Hazirlik& h, std::uint64_t tohum) : h_(h), is_(*h.isletme), rastgele_(tohum) {}

    DenemeSonucu calistir();

private:
    std::optional<std::string_view> engel(int i, const Nokta& n, const Vardiya& v) const;
    double puan(int i, const Nokta& n, const Vardiya& v);
    double yerPuani(int i, const std::string& noktaId, const std::string& vardiyaId) const;
    std::optional<std::string> koruDegeri(int i) const;
    std::optional<std::string> tercihDegeri(int i) const;
    void degisimYap(std::size_t ilkYeni);

    const Hazirlik& h_;
    const Isletme& is_;
    // Seeded per try. puan draws one value per call, so the order of the puan calls fixes which
    // value each candidate gets; reordering the loops changes the month for the same seed.
    Rastgele rastgele_;
    std::vector<Kisi> kisiler_;
    DenemeSonucu sonuc_;
    // The day being filled.
    int d_ = 0;
    // People who already have a task on the day being filled; it is cleared at the start of each
    // day.
    std::set<int> yerlesen_;
    // Copies of each person's anaNokta and sonNokta taken before the day's picks. yerPuani
    // therefore scores swaps against the state before that day, not against the picks being
    // swapped.
    std::vector<std::optional<std::string>> anaAnlik_, sonAnlik_;
    std::vector<int> yeniKisi_;  // person of each new assignment of the day
};

// Kept place text ("post|shift") for this person on the current day, looked up by person id and
// day text.
std::optional<std::string> Deneme::koruDegeri(int i) const {
    const auto it = h_.koruHaritasi.find(kisiGunAnahtari(kisiler_[static_cast<std::size_t>(i)].personel->id, h_.gun(d_).yazi));
    if (it == h_.koruHaritasi.end()) return std::nullopt;
    return it->second;
}

// Empty when there is no preference map or it has no entry for this person and day.
std::optional<std::string> Deneme::tercihDegeri(int i) const {
    const auto* t = h_.tercih();
    if (!t) return std::nullopt;
    const auto it = t->find(kisiGunAnahtari(kisiler_[static_cast<std::size_t>(i)].personel->id, h_.gun(d_).yazi));
    if (it == t->end()) return std::nullopt;
    return it->second;
}

// Returns the first reason the person cannot take this shift on the current day, or nothing when
// they can. For an available person it checks busy, post, night, part-time, rest and seven-day
// limits. For an unavailable one it only tells why, in a fixed order of reasons.
std::optional<std::string_view> Deneme::engel(int i, const Nokta& n, const Vardiya& v) const {
    const Kisi& k = kisiler_[static_cast<std::size_t>(i)];
    const Personel& p = *k.personel;
    const GunKaydi& gun = h_.gun(d_);
    if (yerlesen_.contains(i)) return "mesgul";
    if (!p.noktadaCalisir(n.id)) return "nokta";
    const auto& sabit = h_.sabit[static_cast<std::size_t>(i)];
    if (h_.musait[static_cast<std::size_t>(i)][static_cast<std::size_t>(d_)]) {
        if (p.geceCalisamaz && v.geceVardiyasi()) return "gece";
        // m and f are the minutes and days of fixed tasks (sabit) later in the same week that are
        // not recorded yet, so the limits keep room for them. Example: haftalikSaat 20 gives 1200
        // minutes; 600 already worked, 300 fixed later and a 360-minute shift make 1260, so the
        // result is "sinir".
        if (p.haftalikSaat || p.haftalikGun) {
            int m = 0, f = 0;
            for (int g = gun.no + 1; haftaNoGunden(g) == haftaNoGunden(gun.no); ++g) {
                const auto it = sabit.find(g);
                if (it != sabit.end() && !k.gunler.contains(g)) {
                    m += it->second.net;
                    ++f;
                }
            }
            if (p.haftalikSaat && *p.haftalikSaat * 60 < m + k.haftaDakikasi(gun.no) + v.netDakika())
                return "sinir";
            // The >= leaves no room for today when the recorded days plus fixed days already reach
            // the limit.
            if (p.haftalikGun && k.haftadakiGun(gun.no) + f >= *p.haftalikGun) return "sinir";
        }
        const std::int64_t bas = static_cast<std::int64_t>(gun.no) * 1440 + v.baslangic;
        if (bas - k.sonBitis < dinlenmeSiniri) return "dinlenme";
        const std::int64_t bit = bas + v.sure;
        // Rest is also checked forward, against fixed tasks on the next two days, measured from
        // this task's end to their start.
        for (int g : {gun.no + 1, gun.no + 2}) {
            const auto it = sabit.find(g);
            if (it == sabit.end()) continue;
            for (const auto& [s, e] : it->second.araliklar)
                if (s - bit < dinlenmeSiniri) return "dinlenme";
        }
        // b counts consecutive worked days right before today (at most 6), and a counts fixed days
        // right after it (at most 6 - b). Example: b = 4 and a = 2 plus today make 7, so the
        // result is "yediGun".
        int b = 0;
        while (b < 6 && k.gunler.contains(gun.no - 1 - b)) ++b;
        int a = 0;
        while (a < 6 - b && sabit.contains(gun.no + 1 + a)) ++a;
        if (b + a + 1 >= 7) return "yediGun";
        return std::nullopt;
    }
    // Reached only when the person is not available on this day; the checks run from the most
    // general reason to the most specific.
    if (!p.calisir(gun.yazi)) return "calisma";
    if (h_.bosKume.contains(kisiGunAnahtari(p.id, gun.yazi))) return "elle";
    if (is_.izinli(p.id, gun.yazi)) return "izin";
    return "bosGun";
}

// Sums a person part from kisiPuani (pattern, preferred shift, balance against targets, week
// minutes, streaks), a place part (preference, kept place, main and last post) and a random term
// scaled by 3 that separates near-equal candidates.
double Deneme::puan(int i, const Nokta& n, const Vardiya& v) {
    const Kisi& k = kisiler_[static_cast<std::size_t>(i)];
    const Personel& p = *k.personel;
    const GunKaydi& gun = h_.gun(d_);
    const bool tercihli = h_.tercih() != nullptr;
    const std::string yer = yerAnahtari(n.id, v.id);
    const bool tercihVardiyaVar = p.tercihVardiya && is_.vardiya(*p.tercihVardiya);

    KisiPuanGirdisi g;
    // The pattern term applies only without a preference map, for a person in the pattern, and
    // when there is no valid preferred shift. Generated patterns use the ag weights, the others
    // fixed values.
    if (!tercihli && h_.desen.desendeKisi(i) && !tercihVardiyaVar) {
        const auto ist = h_.desen.istenen(i, gun.no);
        const bool uretilmis = h_.desen.uretilmis(i);
        if (ist && *ist == v.id)
            g.desen = uretilmis ? agDesenUyan : 40.0;
        else if (!ist)
            g.desen = uretilmis ? agDesenTatil : -25.0;
        else
            g.desen = uretilmis ? agDesenBaska : -12.0;
    }
    // A preferred shift counts only if a shift with that id exists in the workplace.
    if (tercihVardiyaVar) g.tercihVardiya = *p.tercihVardiya == v.id ? 70.0 : -25.0;
    if (p.tatilGunu && *p.tatilGunu == gun.haftaGunu) g.tatilGunu = -40.0;
    g.p = ilerleme(d_, h_.gunSayisi(), h_.baslangicIndeksi, h_.gecBaslayan[static_cast<std::size_t>(i)]);
    g.hedefDakika = k.hedefDakika;
    g.dakika = k.dakika;
    g.geceVardiyasi = v.geceVardiyasi();
    g.hedefGece = k.hedefGece;
    g.gece = k.gece;
    g.haftaSonuGunu = gun.haftaSonu;
    g.hedefHaftaSonu = k.hedefHaftaSonu;
    g.haftaSonu = k.haftaSonu;
    g.tatilGunuMu = gun.tatil;
    g.hedefTatil = k.hedefTatil;
    g.tatil = k.tatil;
    g.tatilGecmisFarki = h_.tatilGecmisi[static_cast<std::size_t>(i)] - h_.tatilOrtalamasi;
    g.haftaDakika = k.haftaDakikasi(gun.no);
    g.net = v.netDakika();
    // Same condition as the uzunGece counter in calistir, so the score avoids what the cost will
    // charge for.
    g.uzunGeceOnaysiz = istisna(is_.tur) && v.geceVardiyasi() && v.netDakika() > 450 && !p.geceOnayi;
    g.dunAyniVardiya = k.sonGun == gun.no - 1 && k.sonVardiya == v.id;
    g.ayniVardiya = !h_.desen.desendeKisi(i) && !tercihli && k.sonVardiya == v.id;
    // True only when each of the five days before today is already worked.
    bool bes = true;
    for (int x = 1; x <= 5; ++x) bes = bes && k.gunler.contains(gun.no - x);
    g.uzunDizi = bes;
    const double kisiKismi = kisiPuani(g);

    double yerKismi = 0.0;
    // Preference: exact place +70, the same shift at another post +35 (a place key ending in "|"
    // plus the shift id), another shift -15, no entry -30.
    if (tercihli) {
        const auto t = tercihDegeri(i);
        if (!t)
            yerKismi += -30.0;
        else if (*t == yer)
            yerKismi += 70.0;
        else if (t->ends_with("|" + v.id))
            yerKismi += 35.0;
        else
            yerKismi += -15.0;
    }
    // Kept places: exact +80, same shift +45, any other kept value +10. With no kept value but the
    // person and day listed in koruKumesi, the score is -60.
    if (!h_.koruKumesi.empty()) {
        const auto kd = koruDegeri(i);
        if (kd && *kd == yer)
            yerKismi += 80.0;
        else if (kd && kd->ends_with("|" + v.id))
            yerKismi += 45.0;
        else if (kd)
            yerKismi += 10.0;
        else if (h_.koruKumesi.contains(kisiGunAnahtari(p.id, gun.yazi)))
            yerKismi += -60.0;
    }
    // The main post is worth agAnaNokta for a uniform team and 4 otherwise; the last post adds
    // agSonNokta on top.
    if (k.anaNokta && *k.anaNokta == n.id) yerKismi += h_.desen.tekTipEkip ? agAnaNokta : 4.0;
    if (k.sonNokta && *k.sonNokta == n.id) yerKismi += agSonNokta;

    return kisiKismi + yerKismi + rastgele_.birim() * 3.0;
}

// Small place score used only by swaps: 2 for the main post snapshot, 1 for the last post
// snapshot, 3 each for matching the kept place and the preference.
double Deneme::yerPuani(int i, const std::string& noktaId, const std::string& vardiyaId) const {
    double t = 0;
    if (anaAnlik_[static_cast<std::size_t>(i)] == noktaId) t += 2;
    if (sonAnlik_[static_cast<std::size_t>(i)] == noktaId) t += 1;
    const std::string yer = yerAnahtari(noktaId, vardiyaId);
    if (koruDegeri(i) == yer) t += 3;
    if (tercihDegeri(i) == yer) t += 3;
    return t;
}

// Among the day's new assignments (from ilkYeni on), swaps the posts of two assignments with the
// same shift when both people can work the other post and the summed yerPuani rises. It makes up
// to three passes and stops early after a pass without changes.
void Deneme::degisimYap(std::size_t ilkYeni) {
    auto& l = sonuc_.atamalar;
    for (int gecis = 0; gecis < 3; ++gecis) {
        bool degisti = false;
        for (std::size_t x = ilkYeni; x < l.size(); ++x)
            for (std::size_t y = x + 1; y < l.size(); ++y) {
                const Atama a = l[x];
                const Atama b = l[y];
                if (a.v != b.v || a.n == b.n) continue;
                // yeniKisi_ runs parallel to the list from ilkYeni, so x - ilkYeni is the person
                // of assignment x.
                const int ka = yeniKisi_[x - ilkYeni];
                const int kb = yeniKisi_[y - ilkYeni];
                const Personel& pa = *kisiler_[static_cast<std::size_t>(ka)].personel;
                const Personel& pb = *kisiler_[static_cast<std::size_t>(kb)].personel;
                if (!pa.noktadaCalisir(b.n) || !pb.noktadaCalisir(a.n)) continue;
                // Example: if ka's main post snapshot is b.n (2) and ka's kept place is b's place
                // (3), and kb has no ties to either post, the gain is 5 - 0 = 5 and the swap
                // happens.
                const double kazanc = yerPuani(ka, b.n, a.v) + yerPuani(kb, a.n, a.v) -
                                      yerPuani(ka, a.n, a.v) - yerPuani(kb, b.n, a.v);
                // A zero gain does not swap. Only strict improvements are taken, so the passes
                // cannot swap the same pair back and forth.
                if (!(kazanc > 0)) continue;
                // Day, shift and person stay; only the posts trade places.
                l[x] = Atama{a.g, b.n, a.v, a.p, false};
                l[y] = Atama{b.g, a.n, b.v, b.p, false};
                kisiler_[static_cast<std::size_t>(ka)].noktaDegistir(a.n, b.n);
                kisiler_[static_cast<std::size_t>(kb)].noktaDegistir(b.n, a.n);
                if (!h_.koruKumesi.empty()) {
                    for (const auto& [k, eski, yeni] : {std::tuple{ka, a.n, b.n}, std::tuple{kb, b.n, a.n}}) {
                        const auto kd = koruDegeri(k);
                        // Moving onto the kept place cancels one counted deviation, and leaving it
                        // adds one back, so koruSapma matches the final posts.
                        if (kd == yerAnahtari(yeni, a.v)) --kisiler_[static_cast<std::size_t>(k)].koruSapma;
                        if (kd == yerAnahtari(eski, a.v)) ++kisiler_[static_cast<std::size_t>(k)].koruSapma;
                    }
                }
                degisti = true;
            }
        if (!degisti) break;
    }
}

// Sets up the people, lays down the kept, blank and carried assignments, then for each day records
// the kept tasks, fills the required places greedily, swaps posts, and finally prices the month.
DenemeSonucu Deneme::calistir() {
    const int P = h_.kisiSayisi();
    const int D = h_.gunSayisi();
    const bool tercihli = h_.tercih() != nullptr;

    kisiler_.resize(static_cast<std::size_t>(P));
    for (int i = 0; i < P; ++i) {
        Kisi& k = kisiler_[static_cast<std::size_t>(i)];
        k.personel = h_.kisiler[static_cast<std::size_t>(i)];
        k.hedefDakika = h_.hedefDakika[static_cast<std::size_t>(i)];
        k.hedefGece = h_.hedefGece[static_cast<std::size_t>(i)];
        k.hedefHaftaSonu = h_.hedefHaftaSonu[static_cast<std::size_t>(i)];
        k.hedefTatil = h_.hedefTatil[static_cast<std::size_t>(i)];
    }
    // Tasks from kuyruk are recorded before the month so they shape rest, week minutes, worked
    // days and the seven-day run. They count as no night, weekend or holiday.
    for (const auto& [a, no] : h_.kuyruk)
        kisiler_[static_cast<std::size_t>(h_.kisiNo.at(a.p))].yaz(no, *h_.vardiya(a.v), a.n, false, false, false);
    // Minutes and post counts are then reset, so carried tasks do not count toward the month's
    // targets. The given main post is seeded with count 3, so a person needs four tasks at another
    // post before anaNokta moves; days, week minutes, sonBitis and sonNokta stay.
    for (int i = 0; i < P; ++i) {
        Kisi& k = kisiler_[static_cast<std::size_t>(i)];
        k.dakika = 0;
        k.noktaSayilari.clear();
        k.anaNokta = h_.anaNokta[static_cast<std::size_t>(i)];
        if (k.anaNokta) k.noktaSayilari.emplace_back(*k.anaNokta, 3);
    }

    auto& l = sonuc_.atamalar;
    // The result starts with the kept assignments, the blank marks and the carried ones; new picks
    // are appended after them.
    l = h_.korunan;
    l.insert(l.end(), h_.bosIsaretler.begin(), h_.bosIsaretler.end());
    l.insert(l.end(), h_.tasinan.begin(), h_.tasinan.end());

    for (d_ = 0; d_ < D; ++d_) {
        const GunKaydi& gun = h_.gun(d_);
        yerlesen_.clear();
        // Kept assignments of the day are recorded and mark their people busy before the
        // doldurulur check, so days that are not filled still update each person's state.
        for (const auto& a : h_.korunan) {
            if (a.g != gun.yazi) continue;
            const int i = h_.kisiNo.at(a.p);
            const Vardiya& v = *h_.vardiya(a.v);
            kisiler_[static_cast<std::size_t>(i)].yaz(gun.no, v, a.n, v.geceVardiyasi(), gun.haftaSonu, gun.tatil);
            yerlesen_.insert(i);
        }
        if (!h_.doldurulur(d_)) continue;

        anaAnlik_.assign(static_cast<std::size_t>(P), std::nullopt);
        sonAnlik_.assign(static_cast<std::size_t>(P), std::nullopt);
        for (int i = 0; i < P; ++i) {
            anaAnlik_[static_cast<std::size_t>(i)] = kisiler_[static_cast<std::size_t>(i)].anaNokta;
            sonAnlik_[static_cast<std::size_t>(i)] = kisiler_[static_cast<std::size_t>(i)].sonNokta;
        }

        struct GunYeri {
            int aday;
            const Nokta* n;
            const Vardiya* v;
            int gereken;
        };
        std::vector<GunYeri> yerler;
        // The candidate count per place is computed once, before any pick of the day, and is not
        // updated as people are placed.
        for (const Yer& y : h_.yerler[static_cast<std::size_t>(d_)]) {
            const Nokta& n = is_.noktalar[static_cast<std::size_t>(y.nokta)];
            const Vardiya& v = is_.vardiyalar[static_cast<std::size_t>(y.vardiya)];
            int aday = 0;
            for (int i = 0; i < P; ++i)
                if (!engel(i, n, v)) ++aday;
            yerler.push_back({aday, &n, &v, y.gereken});
        }
        // Places with the fewest candidates go first; on a tie night shifts go first. stable_sort
        // keeps the input order otherwise.
        std::stable_sort(yerler.begin(), yerler.end(), [](const GunYeri& a, const GunYeri& b) {
            if (a.aday != b.aday) return a.aday < b.aday;
            return a.v->geceVardiyasi() && !b.v->geceVardiyasi();
        });

        const std::size_t ilkYeni = l.size();
        yeniKisi_.clear();
        for (const GunYeri& y : yerler) {
            // For each required person, the available candidate with the highest score wins. The
            // strict > keeps the lowest index on equal scores. With no candidate left, the rest of
            // this place is recorded as missing and the place is abandoned.
            for (int r = 0; r < y.gereken; ++r) {
                int secilen = -1;
                double enIyi = 0;
                for (int i = 0; i < P; ++i) {
                    if (engel(i, *y.n, *y.v)) continue;
                    const double p = puan(i, *y.n, *y.v);
                    if (secilen < 0 || p > enIyi) {
                        secilen = i;
                        enIyi = p;
                    }
                }
                if (secilen < 0) {
                    sonuc_.eksikler.push_back({y.gereken - r, gun.yazi, y.n->id, y.v->id});
                    break;
                }
                Kisi& k = kisiler_[static_cast<std::size_t>(secilen)];
                const std::string yer = yerAnahtari(y.n->id, y.v->id);
                if (!tercihli) {
                    // Counters are updated before yaz because W must be the week minutes before
                    // this shift. Example: W = 2400 and a 480-minute shift crosses haftaSiniri
                    // once; later shifts that week, with W already above the limit, do not count
                    // again.
                    if (h_.desen.desendeKisi(secilen) && h_.desen.istenen(secilen, gun.no) != y.v->id) ++k.desenSapma;
                } else if (tercihDegeri(secilen) != yer) {
                    ++k.desenSapma;
                }
                if (istisna(is_.tur) && y.v->geceVardiyasi() && y.v->netDakika() > 450 && !k.personel->geceOnayi)
                    ++k.uzunGece;
                const int W = k.haftaDakikasi(gun.no);
                if (W <= haftaSiniri && W + y.v->netDakika() > haftaSiniri) ++k.haftaAsimi;
                if (!h_.koruKumesi.empty() && koruDegeri(secilen) != yer) ++k.koruSapma;
                k.yaz(gun.no, *y.v, y.n->id, y.v->geceVardiyasi(), gun.haftaSonu, gun.tatil);
                yerlesen_.insert(secilen);
                l.push_back(Atama{gun.yazi, y.n->id, y.v->id, k.personel->id, false});
                yeniKisi_.push_back(secilen);
            }
        }
        // Swaps consider only this day's new picks; kept and earlier assignments never move.
        degisimYap(ilkYeni);
    }

    int eksik = 0;
    for (const auto& e : sonuc_.eksikler) eksik += e.eksik;
    // Each missing person costs 1000, then each person's deviations and distance from targets are
    // added.
    double maliyet = 1000.0 * eksik;
    for (const Kisi& k : kisiler_)
        maliyet += kisiMaliyeti(k.haftaAsimi, k.uzunGece, k.desenSapma, tercihli, k.koruSapma, k.dakika,
                                k.hedefDakika, k.gece, k.hedefGece, k.haftaSonu, k.hedefHaftaSonu, k.tatil,
                                k.hedefTatil);
    sonuc_.maliyet = maliyet;
    return std::move(sonuc_);
}

}  // namespace

// Runs one try with its own state; the same Hazirlik and seed give the same month.
DenemeSonucu sadeDeneme(const Hazirlik& h, std::uint64_t tohum) { return Deneme(h, tohum).calistir(); }

}  // namespace dagitim_detay
