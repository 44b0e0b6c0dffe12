// Workplace-level queries, deletions and copies.
#include <algorithm>

#include "motor/isletme.h"

namespace {

// Linear scan that returns a pointer to the first record with that id. The pointer is const when
// the list is.
template <class Liste>
auto ilkKayit(Liste& liste, std::string_view id) -> decltype(&liste.front()) {
    for (auto& k : liste)
        if (k.id == id) return &k;
    return nullptr;
}

// The index of the first match, or -1 when none matches.
template <class Liste>
int sirasi(const Liste& liste, std::string_view id) {
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].id == id) return static_cast<int>(i);
    return -1;
}

// Runs over the schedule of every month, not only the current one.
template <class Kosul>
void atamalariSil(Isletme& is, Kosul kosul) {
    for (auto& [ay, c] : is.cizelgeler) std::erase_if(c.atamalar, kosul);
}

}  // namespace

const Vardiya* Isletme::vardiya(std::string_view id) const { return ilkKayit(vardiyalar, id); }
Vardiya* Isletme::vardiya(std::string_view id) { return ilkKayit(vardiyalar, id); }
const Nokta* Isletme::nokta(std::string_view id) const { return ilkKayit(noktalar, id); }
Nokta* Isletme::nokta(std::string_view id) { return ilkKayit(noktalar, id); }
const Personel* Isletme::kisi(std::string_view id) const { return ilkKayit(personel, id); }
Personel* Isletme::kisi(std::string_view id) { return ilkKayit(personel, id); }

int Isletme::vardiyaSirasi(std::string_view id) const { return sirasi(vardiyalar, id); }
int Isletme::noktaSirasi(std::string_view id) const { return sirasi(noktalar, id); }
int Isletme::kisiSirasi(std::string_view id) const { return sirasi(personel, id); }

std::vector<const Personel*> Isletme::aktifPersonel() const {
    std::vector<const Personel*> l;
    for (const auto& p : personel)
        if (!p.ayrildi) l.push_back(&p);
    return l;
}

std::vector<const Personel*> Isletme::calisanPersonel(std::string_view gun) const {
    std::vector<const Personel*> l;
    for (const auto& p : personel)
        if (!p.ayrildi || (p.ayrilis && *p.ayrilis >= gun)) l.push_back(&p);
    return l;
}

// Started on or before the month's last possible day and, if left, leaving on or after its first
// day. February's last day is below the "-31" bound as text, so that bound covers it.
std::vector<const Personel*> Isletme::calisanlar(std::string_view ay) const {
    // "-31" bounds every month: day texts compare as strings.
    const std::string ilk = std::string(ay) + "-01";
    const std::string son = std::string(ay) + "-31";
    std::vector<const Personel*> l;
    for (const auto& p : personel) {
        const bool basladi = !p.baslangic || *p.baslangic <= son;
        const bool kaldi = !p.ayrildi || (p.ayrilis && *p.ayrilis >= ilk);
        if (basladi && kaldi) l.push_back(&p);
    }
    return l;
}

const Izin* Isletme::izinli(std::string_view kisiId, std::string_view gun) const {
    // Returns the first matching leave in list order, even when later leaves overlap it.
    for (const auto& i : izinler)
        if (i.personel == kisiId && i.kapsar(gun)) return &i;
    return nullptr;
}

void Isletme::noktaSil(std::string_view id) {
    std::erase_if(noktalar, [&](const Nokta& n) { return n.id == id; });
    // A person whose list becomes empty this way counts as working at every post.
    for (auto& p : personel) std::erase(p.noktalar, id);
    atamalariSil(*this, [&](const Atama& a) { return a.n == id; });
}

// Removes the person's leaves, rotation place and assignments in every month as well.
void Isletme::kisiSil(std::string_view id) {
    std::erase_if(personel, [&](const Personel& p) { return p.id == id; });
    std::erase_if(izinler, [&](const Izin& i) { return i.personel == id; });
    desenSirasi.sil(id);
    atamalariSil(*this, [&](const Atama& a) { return a.p == id; });
}

void Isletme::vardiyaSil(std::string_view id) {
    std::erase_if(vardiyalar, [&](const Vardiya& v) { return v.id == id; });
    for (auto& n : noktalar) {
        // The shift's need is removed from both tables, including the weekend table when it is
        // present.
        n.ihtiyac.sil(id);
        if (n.haftaSonu) n.haftaSonu->sil(id);
    }
    atamalariSil(*this, [&](const Atama& a) { return a.v == id; });
}

// kopya and yeniKimlikle hold what the file format carries: motor/dosya_kopyasi.cpp.

void Isletme::yukle(Isletme&& diger) {
    // The id is moved out before the assignment and restored after, so only the id survives from
    // this object.
    std::string kendi = std::move(id);
    *this = std::move(diger);
    id = std::move(kendi);
}

// Copies first and then takes the copy by move, so both overloads keep the id the same way.
void Isletme::yukle(const Isletme& diger) { yukle(Isletme(diger)); }
