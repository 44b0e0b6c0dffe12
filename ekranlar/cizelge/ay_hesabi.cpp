/*
 * Builds, once and up front, every figure of one month that the schedule page reads: the audit
 * findings, the month's people, the day columns, the assignments of each cell under
 * "personId|day", the filled places under "day|postId|shiftId", the totals per person, the cells
 * of hard findings and the places each day is short. After construction, hucre, dolu and gunSirasi
 * only look up these maps. The post short codes and the search texts are built on first request
 * and cached in mutable members. hucreIcerigi and the tooltip and search methods still read the
 * workplace through the stored pointer, so the workplace must be alive whenever they are called.
 */
#include "ekranlar/cizelge/ay_hesabi.h"

#include <algorithm>
#include <set>

#include "bilesenler/duzenleyiciler.h"
#include "motor/cizelge.h"
#include "motor/puantaj.h"

namespace {

// Passes the length explicitly, so the view needs no terminating null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString tatilYazisi(const Tatil& t) {
    return q(t.ad) + (t.yarimGun ? QStringLiteral(" (yarım gün)") : QString());
}

}  // namespace

// The reserve is exact: both parts plus one separator. For example, "a" and "x" give "a|x", the
// same key that hucre looks up.
std::string hucreAnahtari(std::string_view kisiId, std::string_view gun) {
    std::string k;
    k.reserve(kisiId.size() + gun.size() + 1);
    k.append(kisiId).append("|").append(gun);
    return k;
}

AyHesabi::AyHesabi(const Isletme& is, std::string ayAnahtari, std::int64_t no)
    : isletme(&is), ay(std::move(ayAnahtari)), degisiklikNo(no) {
    uyarilar = cizelgeDenetle(is, ay);
    kisiler = ayinPersoneli(is, ay);
    for (const Tarih& t : ayGunleri(ay)) {
        GunBilgisi g;
        g.tarih = t;
        g.haftaSonu = haftaSonu(t);
        g.tatil = resmiTatil(t);
        g.yazi = tarihYaz(t);
        // The index is taken from gunler.size() before the push_back, so it equals the position
        // the day gets in gunler.
        gunSiralari_.emplace(g.yazi, static_cast<int>(gunler.size()));
        gunler.push_back(std::move(g));
    }

    // A month without a record leaves kayitVar and dagitildi false and the maps empty, so every
    // eksikler entry below stays empty.
    const auto c = is.cizelgeler.find(ay);
    if (c != is.cizelgeler.end()) {
        kayitVar = true;
        dagitim = c->second.dagitim;
        hucreAtamalari.reserve(c->second.atamalar.size());
        for (const Atama& a : c->second.atamalar) {
            // Empty-shift markers also go into the cell lists, so hucreIcerigi can tell a day kept
            // free by hand from a day with nothing.
            hucreAtamalari[hucreAnahtari(a.p, a.g)].push_back(a);
            if (a.v.empty()) continue;
            // dagitildi is set for any non-empty shift id, but the filled count only includes ids
            // that resolve to an existing shift; the key must match the one dolu builds.
            dagitildi = true;
            if (is.vardiya(a.v)) ++doluSayilari[a.g + "|" + a.n + "|" + a.v];
        }
        ozet = kisiOzetleri(is, c->second);
    }

    for (const Uyari& u : uyarilar) {
        if (!u.kesin) continue;
        ++kesinSayisi;
        for (const std::string& k : u.kutular) kesinKutular.insert(k);
    }

    // eksikler is always sized to the day count, so indexing it by day index is valid even for a
    // month that was never distributed.
    eksikler.resize(gunler.size());
    if (!dagitildi) return;
    for (std::size_t i = 0; i < gunler.size(); ++i) {
        const GunBilgisi& g = gunler[i];
        for (const Nokta& n : is.noktalar) {
            if (!n.acik(g.tarih)) continue;
            for (const Vardiya& v : is.vardiyalar) {
                // For example, a post that needs 3 on a shift with 1 filled gives 2 short; an
                // overfilled place gives a negative number and is skipped.
                const int eksik = n.gereken(v.id, g.tarih) - dolu(g.yazi, n.id, v.id);
                if (eksik <= 0) continue;
                eksikler[i].push_back({q(n.ad) + QStringLiteral(" · ") + q(v.ad), eksik});
                eksikVar = true;
            }
        }
    }
}

const std::vector<Atama>* AyHesabi::hucre(std::string_view kisiId, std::string_view gun) const {
    const auto it = hucreAtamalari.find(hucreAnahtari(kisiId, gun));
    return it == hucreAtamalari.end() ? nullptr : &it->second;
}

int AyHesabi::dolu(std::string_view gun, std::string_view noktaId, std::string_view vardiyaId) const {
    std::string k;
    k.append(gun).append("|").append(noktaId).append("|").append(vardiyaId);
    const auto it = doluSayilari.find(k);
    return it == doluSayilari.end() ? 0 : it->second;
}

const std::map<std::string, std::string>& AyHesabi::noktaKisalari() const {
    if (!noktaKisalari_) noktaKisalari_ = isletme->noktaKisalari();
    return *noktaKisalari_;
}

// The key is copied into a std::string for the lookup; a day outside the month gives -1.
int AyHesabi::gunSirasi(std::string_view gun) const {
    const auto it = gunSiralari_.find(std::string(gun));
    return it == gunSiralari_.end() ? -1 : it->second;
}

HucreIcerigi AyHesabi::hucreIcerigi(const Personel& p, const GunBilgisi& g, bool noktaGoster, bool ipucu) const {
    HucreIcerigi h;
    if (ipucu && g.tatil) h.satirlar << tatilYazisi(*g.tatil);
    const std::vector<Atama>* atamalar = hucre(p.id, g.yazi);
    std::vector<std::pair<const Atama*, const Vardiya*>> dolular;
    bool bosIsaret = false;
    if (atamalar) {
        // Any hand-set assignment marks the whole cell as hand-made. An empty shift only records a
        // hand-kept-free day, and shift ids that do not resolve are dropped.
        for (const Atama& a : *atamalar) {
            if (a.e) h.elle = true;
            if (a.v.empty()) {
                bosIsaret = true;
                continue;
            }
            if (const Vardiya* v = isletme->vardiya(a.v)) dolular.emplace_back(&a, v);
        }
    }

    // The first resolved duty decides the type and text: the post's short code ("?" when it is
    // missing or empty) or the shift's short code. A second duty adds "+", so two duties at posts
    // "A" and "B" show "A+".
    if (!dolular.empty()) {
        const auto& [ilk, ilkVardiya] = dolular.front();
        h.tur = vardiyaTuru(*ilkVardiya);
        if (noktaGoster) {
            const auto& kisalar = noktaKisalari();
            const auto k = kisalar.find(ilk->n);
            h.yazi = k == kisalar.end() || k->second.empty() ? QStringLiteral("?") : q(k->second);
        } else {
            h.yazi = q(ilkVardiya->kisa);
        }
        if (dolular.size() >= 2) h.yazi += QLatin1Char('+');
        if (ipucu) {
            for (const auto& [a, v] : dolular) {
                const Nokta* n = isletme->nokta(a->n);
                h.satirlar << q(v->ad) + QLatin1Char(' ') + q(saatYaz(v->baslangic)) + QLatin1Char('-') +
                                  q(saatYaz(v->bitis())) + QStringLiteral(" · ") + (n ? q(n->ad) : QString());
            }
            if (h.elle) h.satirlar << QStringLiteral("Elle yazıldı");
        }
        return h;
    }
    // With no duty, the order of precedence is leave ("İ"), then a day left empty by hand (no
    // text), then the person's unavailable weekday ("–"). Otherwise the cell has no text, and its
    // tooltip says "Tatil" when the month has a record and "Henüz dağıtılmadı" when it does not.
    h.tur = VardiyaTuru::izin;
    if (const Izin* iz = isletme->izinli(p.id, g.yazi)) {
        h.yazi = QStringLiteral("İ");
        if (ipucu)
            h.satirlar << q(etiket(iz->tur)) + (iz->not_.empty() ? QString() : QStringLiteral(" · ") + q(iz->not_));
    } else if (bosIsaret) {
        if (ipucu) h.satirlar << QStringLiteral("Elle boş bırakıldı");
    } else if (p.bosGunler.icerir(haftaGunu(g.tarih))) {
        h.yazi = QStringLiteral("–");
        if (ipucu) h.satirlar << QStringLiteral("Çalışamayacağı gün");
    } else if (ipucu) {
        h.satirlar << (kayitVar ? QStringLiteral("Tatil") : QStringLiteral("Henüz dağıtılmadı"));
    }
    return h;
}

QString AyHesabi::hucreIpucu(const Personel& p, const GunBilgisi& g) const {
    const HucreIcerigi h = hucreIcerigi(p, g, false, true);
    QStringList satirlar;
    // The month number is used 1-based, so month 1 reads ayAdlari[0]; the weekday from haftaGunu
    // indexes gunAdlari directly.
    satirlar << q(p.ad) + QStringLiteral(" · %1 ").arg(g.tarih.gun) +
                    q(ayAdlari[static_cast<std::size_t>(g.tarih.ay - 1)]) + QLatin1Char(' ') +
                    q(gunAdlari[static_cast<std::size_t>(haftaGunu(g.tarih))]);
    satirlar << h.satirlar;
    return satirlar.join(QLatin1Char('\n'));
}

QString AyHesabi::kisiAdi(const Personel& p, bool* soluk) const {
    const auto not_ = p.ayrilisNotu(ay);
    // Any leaving note is appended to the name, but only the exact note "ayrıldı" makes the name
    // faint.
    if (soluk) *soluk = not_ && *not_ == "ayrıldı";
    return not_ ? q(p.ad) + QStringLiteral(" (") + q(*not_) + QLatin1Char(')') : q(p.ad);
}

QString AyHesabi::kisiIpucu(const Personel& p) const {
    QStringList s;
    s << q(p.ad);
    QStringList noktalar;
    // Post ids that no longer resolve are left out of the tooltip.
    for (const std::string& id : p.noktalar)
        if (const Nokta* n = isletme->nokta(id)) noktalar << q(n->ad);
    if (!noktalar.isEmpty()) s << QStringLiteral("Noktalar: ") + noktalar.join(QStringLiteral(", "));
    if (p.geceCalisamaz) s << QStringLiteral("Gece çalışamaz");
    if (!p.bosGunler.bos()) {
        QStringList gunler;
        for (int g : p.bosGunler.liste()) gunler << q(gunAdlari[static_cast<std::size_t>(g)]);
        s << QStringLiteral("Çalışamaz: ") + gunler.join(QStringLiteral(", "));
    }
    if (!p.not_.empty()) s << q(p.not_);
    return s.join(QLatin1Char('\n'));
}

// Each text holds the name and sicil. With two or more posts it also holds each of the person's
// own posts, then any other post where they have a duty this month, each as name and short code.
// The texts are normalised by aramaAnahtari and kept in kisiler order, so text i belongs to person
// i.
const std::vector<std::string>& AyHesabi::aramaMetinleri() const {
    if (aramaMetinleri_) return *aramaMetinleri_;
    const bool noktali = isletme->noktalar.size() >= 2;
    // Posts each person holds a duty at this month.
    std::unordered_map<std::string_view, std::set<std::string_view>> tuttuklari;
    if (noktali) {
        const auto c = isletme->cizelgeler.find(ay);
        if (c != isletme->cizelgeler.end())
            for (const Atama& a : c->second.atamalar)
                if (!a.v.empty() && isletme->vardiya(a.v)) tuttuklari[a.p].insert(a.n);
    }
    std::vector<std::string> metinler;
    metinler.reserve(kisiler.size());
    for (const Personel* p : kisiler) {
        std::string s = p->ad + " " + p->sicil;
        if (noktali) {
            std::vector<std::string_view> noktalar(p->noktalar.begin(), p->noktalar.end());
            if (const auto t = tuttuklari.find(p->id); t != tuttuklari.end())
                for (std::string_view n : t->second)
                    if (std::find(noktalar.begin(), noktalar.end(), n) == noktalar.end()) noktalar.push_back(n);
            for (std::string_view id : noktalar) {
                const Nokta* n = isletme->nokta(id);
                if (!n) continue;
                const auto k = noktaKisalari().find(n->id);
                s += " " + n->ad + " " + (k == noktaKisalari().end() ? std::string() : k->second);
            }
        }
        metinler.push_back(aramaAnahtari(s));
    }
    aramaMetinleri_ = std::move(metinler);
    return *aramaMetinleri_;
}

std::vector<int> AyHesabi::arananlar(const QString& sorgu) const {
    // The query is normalised the same way as the texts. An empty result returns every index
    // without building the texts; otherwise any text containing the query matches.
    const std::string anahtar = aramaAnahtari(sorgu.toStdString());
    std::vector<int> sonuc;
    sonuc.reserve(kisiler.size());
    if (anahtar.empty()) {
        for (std::size_t i = 0; i < kisiler.size(); ++i) sonuc.push_back(static_cast<int>(i));
        return sonuc;
    }
    const auto& metinler = aramaMetinleri();
    for (std::size_t i = 0; i < metinler.size(); ++i)
        if (metinler[i].find(anahtar) != std::string::npos) sonuc.push_back(static_cast<int>(i));
    return sonuc;
}
