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
    if (gunler.empty()) {
        for (const Personel* p : kisiler) satirlar.push_back(bosSatir(*p));
        return satirlar;
    }

    // The month with the week around it on both sides, so that every week whose Sunday
    // falls in the month is whole.
    const int ilk = gunNo(gunler.front());
    const int alt = ilk - 6;
    const int ust = ilk + static_cast<int>(gunler.size()) - 1 + 6;
    const auto genislik = static_cast<std::size_t>(ust - alt + 1);

    std::unordered_map<std::string_view, std::size_t> kisiSirasi;  // person id -> slot
    for (const Personel* p : kisiler) kisiSirasi.try_emplace(p->id, kisiSirasi.size());
    // Shifts per person and day, in schedule order (previous, this, next month).
    std::vector<std::vector<std::vector<const Vardiya*>>> liste(
        kisiSirasi.size(), std::vector<std::vector<const Vardiya*>>(genislik));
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
                liste[k->second][static_cast<std::size_t>(*g - alt)].push_back(v);
        }
    }

    // Weeks of this month: those of its Sundays.
    std::vector<int> haftalar;
    for (const auto& t : gunler)
        if (haftaGunu(t) == 6) haftalar.push_back(haftaNo(t));

    for (const Personel* p : kisiler) {
        PuantajSatiri s = bosSatir(*p);
        const auto& gunluk = liste[kisiSirasi.at(p->id)];
        for (const auto& t : gunler) {
            const int no = gunNo(t);
            const auto& L = gunluk[static_cast<std::size_t>(no - alt)];
            const std::string yazi = tarihYaz(t);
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
            } else if (const Izin* i = is.izinli(p->id, yazi)) {
                switch (i->tur) {
                    case IzinTuru::rapor: s.kodlar.emplace(yazi, "R"); ++s.rapor; break;
                    case IzinTuru::gelmedi: s.kodlar.emplace(yazi, "D"); ++s.gelmedi; break;
                    case IzinTuru::ucretsiz: s.kodlar.emplace(yazi, "Ü"); ++s.ucretsiz; break;
                    default: s.kodlar.emplace(yazi, "İ"); ++s.izin; break;
                }
            }
        }
        for (int h : haftalar) {
            int toplam = 0;
            for (int g = h * 7; g < h * 7 + 7; ++g)
                for (const Vardiya* v : gunluk[static_cast<std::size_t>(g - alt)]) toplam += v->netDakika();
            s.fazlaDakika += std::max(0, toplam - haftaDakikasi);
        }
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}
