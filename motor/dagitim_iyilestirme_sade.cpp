// The plain state of the improvement phase, written straight from the rules with the
// prepared data as it is (ids, texts, maps) and every person's duties in one list: slow,
// and kept for the tests, which check that the fast state gives the very same month.
//
// The rules for a new duty on a day, given all the person's other duties (the previous
// month's last week, kept duties, the next month's first week, the other new duties):
// nothing else that day; at least 11 hours between it and every duty of another day; no run
// of 7 worked days through it; for a part-time person, the week's minutes and days within
// the limits.
#include <algorithm>
#include <map>
#include <set>

#include "motor/cizelge.h"
#include "motor/dagitim_iyilestirme.h"

namespace dagitim_detay {

namespace {

struct Is {
    int gunNo = 0;
    std::int64_t bas = 0, bit = 0;
    int net = 0;
};

// A duty the tries register: it counts towards the running totals.
struct KayitliIs {
    int gunNo = 0;
    int net = 0;
    bool yeni = false;
};

class SadeDurum {
public:
    SadeDurum(const Hazirlik& h, const std::vector<YeniGorev>& gorevler) : h_(h), is_(*h.isletme) {
        const std::size_t P = h.kisiler.size();
        sabit_.resize(P);
        kayitli_.resize(P);
        yeni_.resize(P);
        for (const auto& [a, no] : h.kuyruk) {
            const int i = h.kisiNo.at(a.p);
            const Vardiya& v = *h.vardiya(a.v);
            const std::int64_t bas = static_cast<std::int64_t>(no) * gunDakikasi + v.baslangic;
            sabit_[static_cast<std::size_t>(i)].push_back({no, bas, bas + v.sure, v.netDakika()});
            kayitli_[static_cast<std::size_t>(i)].push_back({no, v.netDakika(), false});
        }
        for (std::size_t i = 0; i < P; ++i)
            for (const auto& [no, sg] : h.sabit[i]) {
                // The day's net minutes go with its first interval, so that a week sums them once.
                int net = sg.net;
                for (const auto& [bas, bit] : sg.araliklar) {
                    sabit_[i].push_back({no, bas, bit, net});
                    net = 0;
                }
            }
        korunan_.resize(P);
        for (const auto& a : h.korunan) {
            const int d = gunIndeksi(a.g);
            if (d < 0) continue;
            const std::size_t i = static_cast<std::size_t>(h.kisiNo.at(a.p));
            kayitli_[i].push_back({h.gun(d).no, h.vardiya(a.v)->netDakika(), false});
            korunan_[i].emplace_back(d, h.vardiya(a.v));
        }
        for (const YeniGorev& g : gorevler) ata(g.kisi, g.gun, g.yer);
    }

    int kisiSayisi() const { return h_.kisiSayisi(); }
    int gunSayisi() const { return h_.gunSayisi(); }
    int yerSayisi(int d) const { return static_cast<int>(h_.yerler[static_cast<std::size_t>(d)].size()); }
    int gereken(int d, int y) const { return yer(d, y).gereken; }

    int gorev(int i, int d) const {
        const auto& m = yeni_[static_cast<std::size_t>(i)];
        const auto it = m.find(d);
        return it == m.end() ? -1 : it->second;
    }

    bool temel(int i, int d, int y) const {
        if (!h_.doldurulur(d) || !h_.musait[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)]) return false;
        const Personel& p = *h_.kisiler[static_cast<std::size_t>(i)];
        if (!p.noktadaCalisir(nokta(d, y).id)) return false;
        if (p.geceCalisamaz && vardiya(d, y).geceVardiyasi()) return false;
        const int no = h_.gun(d).no;
        for (const Is& s : sabit_[static_cast<std::size_t>(i)])
            if (s.gunNo == no) return false;
        return true;
    }

    bool alabilir(int i, int d, int y) const {
        if (!temel(i, d, y) || gorev(i, d) >= 0) return false;
        const Personel& p = *h_.kisiler[static_cast<std::size_t>(i)];
        const Vardiya& v = vardiya(d, y);
        const int no = h_.gun(d).no;
        const std::int64_t bas = static_cast<std::int64_t>(no) * gunDakikasi + v.baslangic;
        const std::int64_t bit = bas + v.sure;
        const std::vector<Is> hepsi = isler(i);

        // Rest from every duty of an earlier day, before every duty of a later day.
        for (const Is& s : hepsi) {
            if (s.gunNo < no && bas - s.bit < dinlenmeSiniri) return false;
            if (s.gunNo > no && s.bas - bit < dinlenmeSiniri) return false;
        }
        // The run of worked days through this one.
        std::set<int> gunler;
        for (const Is& s : hepsi) gunler.insert(s.gunNo);
        int dizi = 1;
        for (int g = no - 1; gunler.contains(g); --g) ++dizi;
        for (int g = no + 1; gunler.contains(g); ++g) ++dizi;
        if (dizi >= 7) return false;
        // Part-time weeks.
        if (p.haftalikSaat || p.haftalikGun) {
            const int hafta = haftaNoGunden(no);
            int dakika = v.netDakika();
            std::set<int> haftaGunleri;
            for (const Is& s : hepsi)
                if (haftaNoGunden(s.gunNo) == hafta) {
                    dakika += s.net;
                    haftaGunleri.insert(s.gunNo);
                }
            if (p.haftalikSaat && dakika > *p.haftalikSaat * 60) return false;
            if (p.haftalikGun && static_cast<int>(haftaGunleri.size()) + 1 > *p.haftalikGun) return false;
        }
        return true;
    }

    void ata(int i, int d, int y) { yeni_[static_cast<std::size_t>(i)][d] = y; }
    void birak(int i, int d) { yeni_[static_cast<std::size_t>(i)].erase(d); }

    // The person's part of the cost, counted afresh from the month as it stands.
    double maliyet(int i) const {
        const std::size_t ui = static_cast<std::size_t>(i);
        const KisiSayaci c = sayac(i);
        int desenSapma = 0, uzunGece = 0, koruSapma = 0;
        for (const auto& [d, y] : yeni_[ui]) {
            const Sapmalar s = sapmalar(i, d, y);
            desenSapma += s.desen;
            uzunGece += s.uzunGece;
            koruSapma += s.koru;
        }
        return kisiMaliyeti(haftaAsimi(i), uzunGece, desenSapma, h_.tercih() != nullptr, koruSapma, c.dakika,
                            h_.hedefDakika[ui], c.gece, h_.hedefGece[ui], c.haftaSonu, h_.hedefHaftaSonu[ui], c.tatil,
                            h_.hedefTatil[ui]);
    }

    double sapma(int i, int d, int y) const {
        const Sapmalar s = sapmalar(i, d, y);
        return (h_.tercih() ? 4.0 : 1.0) * s.desen + 3.0 * s.koru + 15.0 * s.uzunGece;
    }

    // Minutes, nights, weekend and holiday duties of the month: kept and new ones.
    KisiSayaci sayac(int i) const {
        const std::size_t ui = static_cast<std::size_t>(i);
        KisiSayaci c;
        auto say = [&](int d, const Vardiya& v) {
            c.dakika += v.netDakika();
            if (v.geceVardiyasi()) ++c.gece;
            if (h_.gun(d).haftaSonu) ++c.haftaSonu;
            if (h_.gun(d).tatil) ++c.tatil;
        };
        for (const auto& [d, v] : korunan_[ui]) say(d, *v);
        for (const auto& [d, y] : yeni_[ui]) say(d, vardiya(d, y));
        return c;
    }

    std::vector<YeniGorev> gorevler() const {
        std::vector<YeniGorev> l;
        for (int i = 0; i < kisiSayisi(); ++i)
            for (const auto& [d, y] : yeni_[static_cast<std::size_t>(i)]) l.push_back({d, y, i});
        return l;
    }

private:
    // The penalty terms of one new duty: a shift other than the pattern asks for (with wishes:
    // a place other than the wished one), a long night without consent in a sector that allows
    // it, a place other than the current schedule's.
    struct Sapmalar {
        bool desen = false, uzunGece = false, koru = false;
    };
    Sapmalar sapmalar(int i, int d, int y) const {
        const Personel& p = *h_.kisiler[static_cast<std::size_t>(i)];
        const Vardiya& v = vardiya(d, y);
        const std::string kisiGun = kisiGunAnahtari(p.id, h_.gun(d).yazi);
        const std::string yerAnahtar = yerAnahtari(nokta(d, y).id, v.id);
        Sapmalar s;
        if (const auto* t = h_.tercih()) {
            const auto it = t->find(kisiGun);
            s.desen = it == t->end() || it->second != yerAnahtar;
        } else {
            s.desen = h_.desen.desendeKisi(i) && h_.desen.istenen(i, h_.gun(d).no) != v.id;
        }
        s.uzunGece = istisna(is_.tur) && v.geceVardiyasi() && v.netDakika() > 450 && !p.geceOnayi;
        if (!h_.koruKumesi.empty()) {
            const auto it = h_.koruHaritasi.find(kisiGun);
            s.koru = it == h_.koruHaritasi.end() || it->second != yerAnahtar;
        }
        return s;
    }

    const Yer& yer(int d, int y) const { return h_.yerler[static_cast<std::size_t>(d)][static_cast<std::size_t>(y)]; }
    const Nokta& nokta(int d, int y) const { return is_.noktalar[static_cast<std::size_t>(yer(d, y).nokta)]; }
    const Vardiya& vardiya(int d, int y) const { return is_.vardiyalar[static_cast<std::size_t>(yer(d, y).vardiya)]; }

    int gunIndeksi(const std::string& yazi) const {
        for (int d = 0; d < h_.gunSayisi(); ++d)
            if (h_.gun(d).yazi == yazi) return d;
        return -1;
    }

    // Every duty of the person: fixed ones and new ones.
    std::vector<Is> isler(int i) const {
        std::vector<Is> l = sabit_[static_cast<std::size_t>(i)];
        for (const auto& [d, y] : yeni_[static_cast<std::size_t>(i)]) {
            const Vardiya& v = vardiya(d, y);
            const std::int64_t bas = static_cast<std::int64_t>(h_.gun(d).no) * gunDakikasi + v.baslangic;
            l.push_back({h_.gun(d).no, bas, bas + v.sure, v.netDakika()});
        }
        return l;
    }

    // Weeks in which a new duty takes the registered minutes over 45 hours: the duties of a
    // week are registered day by day, the tail and kept ones before a new one of the same
    // day (there is none: a kept duty leaves no room that day).
    int haftaAsimi(int i) const {
        std::vector<KayitliIs> l = kayitli_[static_cast<std::size_t>(i)];
        for (const auto& [d, y] : yeni_[static_cast<std::size_t>(i)]) l.push_back({h_.gun(d).no, vardiya(d, y).netDakika(), true});
        std::stable_sort(l.begin(), l.end(), [](const KayitliIs& a, const KayitliIs& b) { return a.gunNo < b.gunNo; });
        std::map<int, int> toplam;
        int asim = 0;
        for (const KayitliIs& x : l) {
            int& t = toplam[haftaNoGunden(x.gunNo)];
            if (x.yeni && t <= haftaSiniri && t + x.net > haftaSiniri) ++asim;
            t += x.net;
        }
        return asim;
    }

    const Hazirlik& h_;
    const Isletme& is_;
    std::vector<std::vector<Is>> sabit_;           // tail, kept and next month's duties
    std::vector<std::vector<KayitliIs>> kayitli_;  // tail and kept duties of the month
    std::vector<std::vector<std::pair<int, const Vardiya*>>> korunan_;  // kept duties of the month by day
    std::vector<std::map<int, int>> yeni_;         // day -> place of each new duty
};

}  // namespace

double ayMaliyeti(const Hazirlik& h, const std::vector<YeniGorev>& gorevler) {
    const SadeDurum s(h, gorevler);
    return durumMaliyeti(h, s, gorevler);
}

double sadeIyilestir(const Hazirlik& h, std::vector<YeniGorev>& gorevler, int yenidenBaslama) {
    SadeDurum s(h, gorevler);
    return iyilestir(h, s, gorevler, 1, yenidenBaslama,
                     [&] { return std::make_unique<SadeDurum>(h, std::vector<YeniGorev>{}); });
}

}  // namespace dagitim_detay
