// Building the fast tries' view of a prepared run.
#include "motor/dagitim_plan.h"

#include <algorithm>
#include <limits>

#include "motor/cizelge.h"

namespace dagitim_detay {

// Interns a string as a key number, numbered in the order keys are first seen. Each new key also
// appends exactly V flags to sonEk, one per shift position, saying whether the key ends with "|"
// plus that shift's id, so key k's flags sit at sonEk[k * V .. k * V + V). Repeated strings return
// their old number and add nothing.
int Plan::anahtar(const std::string& s) {
    const auto [it, yeni] = anahtarlar_.emplace(s, static_cast<int>(anahtarlar_.size()));
    if (yeni)
        for (const auto& v : h.isletme->vardiyalar) sonEk.push_back(s.ends_with("|" + v.id));
    return it->second;
}

// Ids of current posts map to their own positions, which the constructor registers before any
// other call. An id that is not among them gets the next number after the current posts and any
// earlier extra ones (N, N + 1, ...), and noktaId maps it back through ekNoktalar.
int Plan::nokta(const std::string& id) {
    const auto it = noktaNo_.find(id);
    if (it != noktaNo_.end()) return it->second;
    const int n = static_cast<int>(h.isletme->noktalar.size() + ekNoktalar.size());
    ekNoktalar.push_back(id);
    noktaNo_.emplace(id, n);
    return n;
}

Plan::Plan(const Hazirlik& hz) : h(hz) {
    const Isletme& is = *h.isletme;
    P = h.kisiSayisi();
    D = h.gunSayisi();
    // Persons are packed 64 to a word, rounding up: for example, 130 persons need 3 words.
    W = (P + 63) / 64;
    V = static_cast<int>(is.vardiyalar.size());
    // Window bit b stands for day number taban + b, so the seven days before the month take bits
    // 0..6.
    taban = h.ilkGunNo - 7;
    tercihli = h.tercih() != nullptr;
    tercihVar = tercihli;
    koruVar = !h.koruKumesi.empty();
    tekTip = h.desen.tekTipEkip;
    const bool istisnaTur = istisna(is.tur);

    for (const auto& v : is.vardiyalar) {
        VardiyaBilgisi b;
        b.bas = v.baslangic;
        b.sure = v.sure;
        b.net = v.netDakika();
        b.gece = v.geceVardiyasi();
        // Only the sector, night and length tests are done here; whether the person has consented
        // is checked separately against geceOnayi.
        b.uzunGeceRiski = istisnaTur && b.gece && b.net > 450;
        b.kanon = h.vardiyaNo.at(v.id);
        vardiya.push_back(b);
    }
    const std::size_t N = is.noktalar.size();
    for (std::size_t n = 0; n < N; ++n) {
        noktaKanon.push_back(h.noktaNo.at(is.noktalar[n].id));
        noktaNo_.emplace(is.noktalar[n].id, static_cast<int>(n));
    }
    auto vardiyaKanon = [&](const std::string& id) { return h.vardiyaNo.at(id); };

    // Window of 64 days from a week before the month: weeks and their masks.
    const int ilkHafta = haftaNoGunden(taban);
    // Week numbers relative to the window's first week, so a 64-day window gives small indexes.
    for (int b = 0; b < pencere; ++b) haftaRel[static_cast<std::size_t>(b)] = haftaNoGunden(taban + b) - ilkHafta;
    // haftaMaske[b] holds the other window days of b's week, and haftaSonrasi[b] holds only the
    // later ones. For example, if bits 3..9 share a week, bit 5 gets 3, 4 and 6..9 in the first
    // and 6..9 in the second.
    for (int b = 0; b < pencere; ++b)
        for (int c = 0; c < pencere; ++c)
            if (haftaRel[static_cast<std::size_t>(b)] == haftaRel[static_cast<std::size_t>(c)]) {
                if (c != b) haftaMaske[static_cast<std::size_t>(b)] |= Kelime{1} << c;
                if (c > b) haftaSonrasi[static_cast<std::size_t>(b)] |= Kelime{1} << c;
            }

    // Persons.
    noktaMaske.assign(N * static_cast<std::size_t>(W), 0);
    musaitMaske.assign(static_cast<std::size_t>(D) * static_cast<std::size_t>(W), 0);
    geceSerbest.assign(static_cast<std::size_t>(W), 0);
    kisi.resize(static_cast<std::size_t>(P));
    for (int i = 0; i < P; ++i) {
        const std::size_t ui = static_cast<std::size_t>(i);
        const Personel& p = *h.kisiler[ui];
        // Person i is bit i % 64 of word i / 64: person 70 is bit 6 of word 1.
        const Kelime b = Kelime{1} << (i % 64);
        const std::size_t w = ui / 64;
        for (std::size_t n = 0; n < N; ++n)
            if (h.noktadaCalisir(ui, n)) noktaMaske[n * static_cast<std::size_t>(W) + w] |= b;
        for (int d = 0; d < D; ++d)
            if (h.musait[ui][static_cast<std::size_t>(d)]) musaitMaske[static_cast<std::size_t>(d) * static_cast<std::size_t>(W) + w] |= b;
        if (!p.geceCalisamaz) geceSerbest[w] |= b;

        KisiSabiti& k = kisi[ui];
        // The weekly hour limit is stored in minutes. Left at -1 in either field, it means there
        // is no limit.
        if (p.haftalikSaat) k.saatSiniri = *p.haftalikSaat * 60;
        if (p.haftalikGun) k.gunSiniri = *p.haftalikGun;
        if (p.tercihVardiya && h.vardiyaNo.contains(*p.tercihVardiya)) k.tercihVardiya = h.vardiyaNo.at(*p.tercihVardiya);
        if (p.tatilGunu) k.tatilGunu = *p.tatilGunu;
        k.geceOnayi = p.geceOnayi;
        k.desende = h.desen.desendeKisi(i);
        k.uretilmis = h.desen.uretilmis(i);
        k.gecBaslayan = h.gecBaslayan[ui];
        k.tatilFarki = h.tatilGecmisi[ui] - h.tatilOrtalamasi;
        if (h.anaNokta[ui]) k.anaNokta = nokta(*h.anaNokta[ui]);
        k.hedefDakika = h.hedefDakika[ui];
        k.hedefGece = h.hedefGece[ui];
        k.hedefHaftaSonu = h.hedefHaftaSonu[ui];
        k.hedefTatil = h.hedefTatil[ui];
        // Fixed duties outside the 64-day window are skipped. Within it, a day's net minutes are
        // summed and its earliest interval start is kept. A person gets a SabitBilgi slot,
        // referred to by k.sabit, only when at least one fixed day falls inside the window.
        if (!h.sabit[ui].empty()) {
            SabitBilgi s;
            s.enErken.fill(std::numeric_limits<std::int64_t>::max());
            bool var = false;
            for (const auto& [no, sg] : h.sabit[ui]) {
                const int b2 = no - taban;
                if (b2 < 0 || b2 >= pencere) continue;
                var = true;
                k.sabitMaske |= Kelime{1} << b2;
                s.net[static_cast<std::size_t>(b2)] += sg.net;
                for (const auto& [bas, son] : sg.araliklar)
                    s.enErken[static_cast<std::size_t>(b2)] = std::min(s.enErken[static_cast<std::size_t>(b2)], bas);
            }
            if (var) {
                k.sabit = static_cast<int>(sabitler.size());
                sabitler.push_back(s);
            }
        }
    }

    // Who may work everywhere; the others' posts. A place's candidates are read from the
    // shift's list for the first and from the place's own short list for the others, so a
    // pick never walks past people who may not work there.
    herYerde.assign(static_cast<std::size_t>(W), 0);
    for (int i = 0; i < P; ++i) {
        const std::size_t ui = static_cast<std::size_t>(i);
        if (h.herYerde[ui]) herYerde[ui / 64] |= Kelime{1} << (i % 64);
        // Compressed rows: kisitliBas ends up with P + 1 entries. Only allowed posts that are
        // their own first position are listed, so a post id appears once per person.
        kisitliBas.push_back(static_cast<int>(kisitliNokta.size()));
        for (int x = h.izinliBas[ui]; x < h.izinliBas[ui + 1]; ++x)
            if (const int n = h.izinliNokta[static_cast<std::size_t>(x)]; noktaKanon[static_cast<std::size_t>(n)] == n)
                kisitliNokta.push_back(n);
    }
    kisitliBas.push_back(static_cast<int>(kisitliNokta.size()));

    // Days, places and kept assignments.
    std::unordered_map<std::string, int> gunIndeksi;
    for (int d = 0; d < D; ++d) {
        const GunKaydi& g = h.gun(d);
        gunler.push_back({g.no, g.haftaGunu, g.haftaSonu, g.tatil, h.doldurulur(d)});
        gunIndeksi.emplace(g.yazi, d);
    }
    // Every post and shift pair is registered as a key here. A keep-map or wish value equal to a
    // place key therefore gets the same number, and a later comparison is an integer equality.
    yerAnahtar.assign(N * static_cast<std::size_t>(V), 0);
    for (std::size_t n = 0; n < N; ++n)
        for (std::size_t v = 0; v < static_cast<std::size_t>(V); ++v)
            yerAnahtar[n * static_cast<std::size_t>(V) + v] = anahtar(yerAnahtari(is.noktalar[n].id, is.vardiyalar[v].id));
    yerler.resize(static_cast<std::size_t>(D));
    // The post is stored as its first position, but the key is taken from the place's own post
    // position.
    for (int d = 0; d < D; ++d)
        for (const Yer& y : h.yerler[static_cast<std::size_t>(d)])
            yerler[static_cast<std::size_t>(d)].push_back(
                {noktaKanon[static_cast<std::size_t>(y.nokta)], y.vardiya, y.gereken,
                 yerAnahtar[static_cast<std::size_t>(y.nokta) * static_cast<std::size_t>(V) + static_cast<std::size_t>(y.vardiya)]});
    korunan.resize(static_cast<std::size_t>(D));
    for (const auto& a : h.korunan) {
        const auto it = gunIndeksi.find(a.g);
        if (it == gunIndeksi.end()) continue;
        // Kept and tail posts may name ids that no longer exist; nokta gives those the extra
        // numbers.
        korunan[static_cast<std::size_t>(it->second)].push_back({h.kisiNo.at(a.p), vardiyaKanon(a.v), nokta(a.n)});
    }
    for (const auto& [a, no] : h.kuyruk) kuyruk.push_back({h.kisiNo.at(a.p), no, vardiyaKanon(a.v), nokta(a.n)});

    // What the pattern asks of each person on each day.
    istenen.assign(static_cast<std::size_t>(P) * static_cast<std::size_t>(D), -1);
    for (int i = 0; i < P; ++i) {
        if (!kisi[static_cast<std::size_t>(i)].desende) continue;
        for (int d = 0; d < D; ++d) {
            const auto ist = h.desen.istenen(i, h.gun(d).no);
            short x = -1;
            if (ist) {
                const auto it = h.vardiyaNo.find(*ist);
                x = it == h.vardiyaNo.end() ? short{-2} : static_cast<short>(it->second);
            }
            istenen[kg(i, d)] = x;
        }
    }

    // Keep map and wishes as key numbers per person and day.
    auto doldur = [&](std::vector<int>& hedef, auto&& bul) {
        hedef.assign(static_cast<std::size_t>(P) * static_cast<std::size_t>(D), -1);
        for (int i = 0; i < P; ++i)
            for (int d = 0; d < D; ++d)
                if (const std::string* deger = bul(kisiGunAnahtari(h.kisiler[static_cast<std::size_t>(i)]->id, h.gun(d).yazi)))
                    hedef[kg(i, d)] = anahtar(*deger);
    };
    if (koruVar) {
        doldur(koru, [&](const std::string& k) -> const std::string* {
            const auto it = h.koruHaritasi.find(k);
            return it == h.koruHaritasi.end() ? nullptr : &it->second;
        });
        // Whether the person's first day of the month is in the keep set. This is false when there
        // are no days.
        for (int i = 0; i < P; ++i)
            kisi[static_cast<std::size_t>(i)].koruda =
                D > 0 && h.koruKumesi.contains(kisiGunAnahtari(h.kisiler[static_cast<std::size_t>(i)]->id, h.gun(0).yazi));
    }
    if (tercihVar) {
        const TercihHaritasi& t = *h.tercih();
        doldur(tercih, [&](const std::string& k) -> const std::string* {
            const auto it = t.find(k);
            return it == t.end() ? nullptr : &it->second;
        });
    }
}

}  // namespace dagitim_detay
