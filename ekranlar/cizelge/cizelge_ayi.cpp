/*
 * Free functions for the schedule page's month rules. Day and month keys are compared as plain
 * strings. The page clock is a function-local static set from the system clock once, so anything
 * assigned through the returned reference stays in place from then on.
 */
#include "ekranlar/cizelge/cizelge_ayi.h"

#include <algorithm>
#include <array>

#include "motor/cizelge.h"

Saat& cizelgeBugun() {
    static Saat saat = sistemSaati();
    return saat;
}

std::string varsayilanAy(const Tarih& bugun) {
    const std::string ay = ayAnahtari(bugun);
    // Example: on the 19th this month's key is returned; from the 20th on, ayKaydir moves it one
    // month forward.
    return bugun.gun >= 20 ? ayKaydir(ay, 1) : ay;
}

bool ayDagitildi(const Isletme& isletme, std::string_view ay) {
    const auto it = isletme.cizelgeler.find(ay);
    if (it == isletme.cizelgeler.end()) return false;
    return std::any_of(it->second.atamalar.begin(), it->second.atamalar.end(),
                       [](const Atama& a) { return !a.v.empty(); });
}

std::optional<std::string> duzeltmeBasi(std::string_view ay, const Tarih& bugun) {
    const std::string bu = ayAnahtari(bugun);
    // Months are ordered by string comparison of their keys, and an earlier month gets no start
    // day.
    if (ay < std::string_view(bu)) return std::nullopt;
    if (ay > std::string_view(bu)) return std::string(ay) + "-01";
    // On the current month's last day there is no later day left in it, so nothing may be fixed.
    if (bugun.gun >= ayGunSayisi(bugun.yil, bugun.ay)) return std::nullopt;
    return tarihYaz(gunEkle(bugun, 1));
}

bool duzeltilebilir(const std::vector<Uyari>& uyarilar, const std::optional<std::string>& bas) {
    if (!bas) return false;
    static constexpr std::array<std::string_view, 5> kesinler{"eksik", "izinli", "gece", "ayrildi", "kapali"};
    for (const Uyari& u : uyarilar) {
        // A finding counts if its type is "fazla", or if it is marked kesin and its type is one of
        // the five listed. It also needs at least one day on or after bas, compared as date
        // strings.
        const bool tur = u.tur == "fazla" ||
                         (u.kesin && std::find(kesinler.begin(), kesinler.end(), u.tur) != kesinler.end());
        if (!tur) continue;
        if (std::any_of(u.gunler.begin(), u.gunler.end(), [&](const std::string& g) { return g >= *bas; }))
            return true;
    }
    return false;
}

QString uyariAnahtari(const Uyari& uyari) {
    return QString::fromStdString(uyari.tur + "|" + uyari.personel.value_or(std::string()) + "|" + uyari.baslik);
}

QString oncekiGunler(int gun) {
    // Example: gun 2 gives "1", and gun 5 gives "1-4".
    return gun == 2 ? QStringLiteral("1") : QStringLiteral("1-%1").arg(gun - 1);
}
