// Rotation patterns of a distribution run: teams, the ready layout's positions and the
// rotations generated per team from the month's needs.
#include <algorithm>
#include <array>
#include <limits>

#include "motor/cizelge.h"
#include "motor/dagitim_hazirlik.h"

namespace dagitim_detay {

namespace {

// Gives a remainder in 0..n-1 even for a negative a, where % keeps the sign: artiMod(-1, 6) is 5.
// n must be positive.
int artiMod(long long a, int n) {
    const long long m = a % n;
    return static_cast<int>(m < 0 ? m + n : m);
}

// The same shifts at every staffed post, and at least four of them: each post is a team.
bool tekTipEkipMi(const Isletme& is) {
    std::vector<char> ilk;
    int sayi = 0;
    for (const auto& n : is.noktalar) {
        std::vector<char> vardiyalar;
        bool var = false;
        for (const auto& v : is.vardiyalar) {
            vardiyalar.push_back(n.vardiyaVar(v.id));
            var = var || vardiyalar.back();
        }
        // Posts with none of the shifts are neither counted nor compared. Every other post's shift
        // flags, in the workplace's shift order, must equal those of the first staffed post.
        if (!var) continue;
        if (sayi++ == 0)
            ilk = std::move(vardiyalar);
        else if (vardiyalar != ilk)
            return false;
    }
    return sayi >= 4;
}

void hazirYerleriKur(Hazirlik& h) {
    DesenDurumu& d = h.desen;
    const int P = h.kisiSayisi();
    d.hazirYer.assign(static_cast<std::size_t>(P), -1);
    const int L = static_cast<int>(d.hazir->desen.size());
    // Every person starts at -1, and with an empty ready layout nobody gets a position. A stored
    // rotation place is wrapped into 0..L-1 even when the layout cannot be applied.
    if (L == 0) return;
    for (int i = 0; i < P; ++i)
        if (const auto s = h.isletme->desenSirasi.bul(h.kisiler[static_cast<std::size_t>(i)]->id))
            d.hazirYer[static_cast<std::size_t>(i)] = artiMod(*s, L);
    if (!d.hazirUygulanir) return;

    // Holders per team and position; newcomers take the least used position, in
    // spreading order, among the holders of their own team.
    std::map<std::string, std::vector<int>, std::less<>> sayilar;
    for (int i = 0; i < P; ++i)
        if (const int y = d.hazirYer[static_cast<std::size_t>(i)]; y >= 0) {
            auto& s = sayilar[d.ekip(i)];
            s.resize(static_cast<std::size_t>(L), 0);
            ++s[static_cast<std::size_t>(y)];
        }
    const std::vector<int> sira = desenYerSirasi(L);
    for (int i = 0; i < P; ++i) {
        if (d.hazirYer[static_cast<std::size_t>(i)] >= 0) continue;
        auto& s = sayilar[d.ekip(i)];
        s.resize(static_cast<std::size_t>(L), 0);
        // The newcomer takes the first position, in desenYerSirasi order, whose holder count
        // equals the team's minimum. With counts {2, 1, 1, 2} that is whichever of positions 1 and
        // 2 comes first. The count is raised at once, so the team's next newcomer sees it.
        const int enAz = *std::min_element(s.begin(), s.end());
        for (int y : sira)
            if (s[static_cast<std::size_t>(y)] == enAz) {
                d.hazirYer[static_cast<std::size_t>(i)] = y;
                ++s[static_cast<std::size_t>(y)];
                break;
            }
    }
}

// The 7 days before the month as each person worked them: the shift of the person's
// last assignment of the day, "" for a free day.
struct OncekiHafta {
    bool var = false;
    std::array<std::string, 7> gunler;
};

std::unordered_map<std::string, OncekiHafta> oncekiHaftalar(const Hazirlik& h) {
    std::unordered_map<std::string, OncekiHafta> m;
    // The window is the seven days before the month's first day, and index 0 is the earliest of
    // them. Unreadable dates and days outside the window are ignored. Later writes overwrite
    // earlier ones, so on the same day a korunan or tasinan assignment replaces a kuyruk one.
    const int bas = h.ilkGunNo - 7;
    auto yaz = [&](const Atama& a, std::optional<int> no) {
        if (!no || *no < bas || *no >= h.ilkGunNo) return;
        auto& o = m[a.p];
        o.var = true;
        o.gunler[static_cast<std::size_t>(*no - bas)] = a.v;
    };
    for (const auto& [a, no] : h.kuyruk) yaz(a, no);
    for (const auto& a : h.korunan) yaz(a, gunNoCoz(a.g));
    for (const auto& a : h.tasinan) yaz(a, gunNoCoz(a.g));
    return m;
}

// Hands out the positions of one team's rotation: best score first, each person and each
// position once. Scores are whole or half numbers below 8, so they sort into 16 buckets;
// within a bucket people come in team order and positions in ascending order.
void yerleriDagit(Hazirlik& h, const std::vector<int>& uyeler, const Donusum& donusum,
                  const std::unordered_map<std::string, OncekiHafta>& gecmis) {
    const int n = static_cast<int>(uyeler.size());
    const int L = static_cast<int>(donusum.size());
    const int bas = h.ilkGunNo - 7;
    constexpr int kovaSayisi = 16;
    // Per member: positions grouped by bucket, highest first.
    std::vector<int> yerler(static_cast<std::size_t>(n) * static_cast<std::size_t>(L));
    std::vector<std::array<int, kovaSayisi + 1>> sinirlar(static_cast<std::size_t>(n));
    std::vector<unsigned char> kova(static_cast<std::size_t>(L));
    for (int m = 0; m < n; ++m) {
        const Personel& p = *h.kisiler[static_cast<std::size_t>(uyeler[static_cast<std::size_t>(m)])];
        const auto g = gecmis.find(p.id);
        const OncekiHafta* o = g != gecmis.end() && g->second.var ? &g->second : nullptr;
        const int kayitli = artiMod(h.isletme->desenSirasi.bul(p.id).value_or(-1), L);
        std::array<int, kovaSayisi + 1> adet{};
        for (int l = 0; l < L; ++l) {
            int puan = 0;
            if (o)
                for (int j = 0; j < 7; ++j)
                    if (o->gunler[static_cast<std::size_t>(j)] ==
                        donusum[static_cast<std::size_t>(desenIndeksi(l, bas + j, L, false))])
                        ++puan;
            // k is twice the number of matching days (0..7), plus one for the stored position, so
            // it runs from 0 to 15. For example, three matches on the stored position give 7,
            // which lands at bucket index 15 - 7 = 8.
            const int k = 2 * puan + (l == kayitli ? 1 : 0);
            kova[static_cast<std::size_t>(l)] = static_cast<unsigned char>(k);
            ++adet[static_cast<std::size_t>(k)];
        }
        // Buckets from the highest: sinirlar[b] = start of bucket (15 - b).
        auto& s = sinirlar[static_cast<std::size_t>(m)];
        s[0] = 0;
        // This is a counting sort per member. Prefix sums of the bucket counts, highest score
        // first, give each bucket's start in yerler, and positions are then written in ascending
        // order within their bucket.
        for (int b = 0; b < kovaSayisi; ++b) s[static_cast<std::size_t>(b) + 1] = s[static_cast<std::size_t>(b)] + adet[static_cast<std::size_t>(kovaSayisi - 1 - b)];
        std::array<int, kovaSayisi> yaz{};
        for (int b = 0; b < kovaSayisi; ++b) yaz[static_cast<std::size_t>(b)] = s[static_cast<std::size_t>(b)];
        for (int l = 0; l < L; ++l) {
            const int b = kovaSayisi - 1 - kova[static_cast<std::size_t>(l)];
            yerler[static_cast<std::size_t>(m) * static_cast<std::size_t>(L) + static_cast<std::size_t>(yaz[static_cast<std::size_t>(b)]++)] = l;
        }
    }
    std::vector<char> dolu(static_cast<std::size_t>(L), 0);
    std::vector<int> atanan(static_cast<std::size_t>(n), -1);
    // Rounds go from the best bucket down. In each round every unplaced member, in team order,
    // takes the first free position in its own bucket or waits for the next round. A member ends
    // at -1 only when others hold all L positions, so with n <= L everyone is placed.
    for (int b = 0; b < kovaSayisi; ++b)
        for (int m = 0; m < n; ++m) {
            if (atanan[static_cast<std::size_t>(m)] >= 0) continue;
            const auto& s = sinirlar[static_cast<std::size_t>(m)];
            for (int k = s[static_cast<std::size_t>(b)]; k < s[static_cast<std::size_t>(b) + 1]; ++k) {
                const int l = yerler[static_cast<std::size_t>(m) * static_cast<std::size_t>(L) + static_cast<std::size_t>(k)];
                if (!dolu[static_cast<std::size_t>(l)]) {
                    dolu[static_cast<std::size_t>(l)] = 1;
                    atanan[static_cast<std::size_t>(m)] = l;
                    break;
                }
            }
        }
    for (int m = 0; m < n; ++m)
        h.desen.uretilmisYer[static_cast<std::size_t>(uyeler[static_cast<std::size_t>(m)])] = atanan[static_cast<std::size_t>(m)];
}

void uretilmisDesenleriKur(Hazirlik& h) {
    const Isletme& is = *h.isletme;
    DesenDurumu& d = h.desen;
    d.uretilmisYer.assign(h.kisiler.size(), -1);
    // Every person stays at -1 when wishes are given, when the ready layout's id is "gunduz" or it
    // is weekly, or when the workplace has 18 or more shifts.
    if (h.tercih() || d.hazir->id == "gunduz" || d.hazir->haftalik || is.vardiyalar.size() >= 18) return;

    // Teams are taken in the order of their first member, and each member list is in staff order,
    // which is the order yerleriDagit reads them.
    std::vector<std::string> anahtarlar;
    std::map<std::string, std::vector<int>, std::less<>> ekipler;
    for (int i = 0; i < h.kisiSayisi(); ++i) {
        if (!desende(is, *h.kisiler[static_cast<std::size_t>(i)])) continue;
        auto [it, yeni] = ekipler.try_emplace(d.ekip(i));
        if (yeni) anahtarlar.push_back(it->first);
        it->second.push_back(i);
    }
    if (ekipler.empty()) return;
    const auto gecmis = oncekiHaftalar(h);

    for (const auto& anahtar : anahtarlar) {
        const auto& uyeler = ekipler[anahtar];
        std::vector<const Nokta*> noktalar;
        for (const auto& n : is.noktalar)
            if (anahtar.empty() || n.id == anahtar) noktalar.push_back(&n);
        std::vector<int> enCok(is.vardiyalar.size(), 0);
        int G = 0;
        int H = std::numeric_limits<int>::max();
        bool gunVar = false;
        for (const auto& g : h.gunler) {
            if (g.tatil) continue;
            gunVar = true;
            int toplam = 0;
            for (std::size_t v = 0; v < is.vardiyalar.size(); ++v) {
                int k = 0;
                for (const Nokta* n : noktalar) k += n->gerekenGunden(is.vardiyalar[v].id, g.no);
                enCok[v] = std::max(enCok[v], k);
                toplam += k;
            }
            G = std::max(G, toplam);
            H = std::min(H, toplam);
        }
        // Over non-holiday days, enCok holds each shift's largest daily need across the team's
        // posts, and G and H hold the largest and smallest daily totals. A team gets no rotation
        // when it has no working day, no need at all, or a quietest day below 70% of the busiest:
        // G = 10 with H = 6 is skipped, while H = 7 passes.
        if (!gunVar || G == 0 || H < 0.7 * G) continue;
        SayiTablosu ihtiyac;
        for (std::size_t v = 0; v < is.vardiyalar.size(); ++v) {
            const std::string& id = is.vardiyalar[v].id;
            // A repeated shift id keeps the value of its first occurrence.
            if (!ihtiyac.var(id)) ihtiyac.koy(id, enCok[v]);
        }
        auto donusum = donusumUret(is.vardiyalar, ihtiyac, static_cast<int>(uyeler.size()));
        // When donusumUret gives nothing, the team's members stay at -1 and no rotation is stored
        // for the team.
        if (!donusum) continue;
        yerleriDagit(h, uyeler, *donusum, gecmis);
        d.donusumler[anahtar] = std::move(*donusum);
    }
}

}  // namespace

bool desende(const Isletme& is, const Personel& p) {
    // A person is excluded by a tercihVardiya that names an existing shift, by any weekly hour or
    // day setting, or by a non-empty bosGunler. Someone who cannot work nights takes part only
    // when the workplace has no night shift.
    if (p.tercihVardiya && is.vardiya(*p.tercihVardiya)) return false;
    if (p.haftalikSaat || p.haftalikGun) return false;
    if (!p.bosGunler.bos()) return false;
    if (p.geceCalisamaz)
        return std::none_of(is.vardiyalar.begin(), is.vardiyalar.end(),
                            [](const Vardiya& v) { return v.geceVardiyasi(); });
    return true;
}

std::optional<std::string> DesenDurumu::istenen(int kisi, int gunNo) const {
    const std::string* giris = nullptr;
    // A generated position wins over the ready layout. yerleriDagit sets it in the same pass that
    // stores its team's rotation, so this find meets the team.
    if (const int y = uretilmisYer[static_cast<std::size_t>(kisi)]; y >= 0) {
        const Donusum& d = donusumler.find(ekip(kisi))->second;
        giris = &d[static_cast<std::size_t>(desenIndeksi(y, gunNo, static_cast<int>(d.size()), false))];
    } else if (hazir && !hazir->desen.empty()) {
        // A person without a ready position reads the layout from position 0.
        const int y = std::max(0, hazirYer[static_cast<std::size_t>(kisi)]);
        giris = &hazir->desen[static_cast<std::size_t>(
            desenIndeksi(y, gunNo, static_cast<int>(hazir->desen.size()), hazir->haftalik))];
    }
    // An empty entry is reported as nothing, and so is a person with neither rotation.
    if (!giris || giris->empty()) return std::nullopt;
    return *giris;
}

void desenleriKur(Hazirlik& h) {
    const Isletme& is = *h.isletme;
    DesenDurumu& d = h.desen;
    d.tekTipEkip = tekTipEkipMi(is);
    // In the one-type team case each person's team is their main post, or "" when they have none;
    // otherwise everyone shares the team "". Teams are set before both position steps, which group
    // people by team.
    d.ekipler.assign(h.kisiler.size(), std::string());
    if (d.tekTipEkip)
        for (std::size_t i = 0; i < h.kisiler.size(); ++i) d.ekipler[i] = h.anaNokta[i].value_or("");
    d.hazir = &hazirDuzen(is.duzen);
    // The ready layout applies only when it is non-empty and every non-empty entry names a known
    // shift. When it does not apply, only stored positions are read and newcomers get none.
    d.hazirUygulanir =
        !d.hazir->desen.empty() &&
        std::all_of(d.hazir->desen.begin(), d.hazir->desen.end(),
                    [&](const std::string& x) { return x.empty() || h.vardiyaNo.contains(x); });
    hazirYerleriKur(h);
    uretilmisDesenleriKur(h);
}

}  // namespace dagitim_detay
