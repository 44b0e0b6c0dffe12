/*
 * Builds a sample workplace for the PDF tests: shifts, one or two posts, seven people with the
 * last marked as gone, and a month chart that rotates people through the posts by day number. ekle
 * appends one assignment to the chart of the month taken from the day string.
 */
#pragma once
// A small workplace for the PDF document tests.

#include "motor/cizelge.h"
#include "motor/isletme.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

inline const QString kAd = QStringLiteral("Güneşli Bakımevi");

// Two posts (the second closed on Sundays), three shifts of which two are used, six people
// who take turns without breaking a rest rule, and one who left before the month.
inline Isletme ornek(int noktaSayisi = 2) {
    Isletme i;
    i.id = "i1";
    i.ad = kAd.toStdString();
    i.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"a", "Akşam", "A", 960, 480, 0}, {"g", "Gece", "G", 1320, 600, 60}};
    Nokta kapi;
    kapi.id = "n1";
    kapi.ad = "Ana Kapı";
    // The main post asks for one person on each of two shifts.
    kapi.ihtiyac.koy("s", 1);
    kapi.ihtiyac.koy("a", 1);
    i.noktalar.push_back(kapi);
    if (noktaSayisi >= 2) {
        Nokta depo;
        depo.id = "n2";
        depo.ad = "Depo";
        // The second post drops weekday 6, and the assignment loop skips that weekday for it as
        // well.
        depo.gunler.cikar(6);
        depo.ihtiyac.koy("s", 1);
        i.noktalar.push_back(depo);
    }
    for (const auto& [id, ad] : std::vector<std::pair<std::string, std::string>>{
             {"p1", "Çağrı Şahin"}, {"p2", "İlkay Öğüt"}, {"p3", "Işıl Güçlü"},
             {"p4", "Ümran Çelik"}, {"p5", "Şule Ağırbaş"}, {"p6", "Gökçe Özdağ"}, {"p7", "Ayla Ekşi"}}) {
        Personel p;
        p.id = id;
        p.ad = ad;
        i.personel.push_back(p);
    }
    i.personel[6].ayrildi = true;
    i.personel[6].ayrilis = "2026-01-31";
    Cizelge c;
    c.ay = "2026-03";
    for (const Tarih& t : ayGunleri("2026-03")) {
        const std::string g = tarihYaz(t);
        // On day 5 the rotation gives p3 the morning and p6 the evening; the second post, one step
        // ahead, gets p1, never the first post's morning person.
        c.atamalar.push_back({g, "n1", "s", "p" + std::to_string(1 + t.gun % 3)});
        c.atamalar.push_back({g, "n1", "a", "p" + std::to_string(4 + t.gun % 3)});
        if (noktaSayisi >= 2 && haftaGunu(t) != 6)
            c.atamalar.push_back({g, "n2", "s", "p" + std::to_string(1 + (t.gun + 1) % 3)});
    }
    i.cizelgeler["2026-03"] = c;
    return i;
}

inline void ekle(Isletme& i, const std::string& gun, const std::string& nokta, const std::string& vardiya,
          const std::string& kisi) {
    // The first seven characters give the month key; operator[] creates that chart when missing.
    i.cizelgeler[gun.substr(0, 7)].ay = gun.substr(0, 7);
    i.cizelgeler[gun.substr(0, 7)].atamalar.push_back({gun, nokta, vardiya, kisi});
}

