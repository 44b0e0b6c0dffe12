#pragma once
// What the output benches share: a large month made up for its size only, and the PDF
// resources, which need one QGuiApplication for the whole run.

#include <QGuiApplication>

#include <algorithm>
#include <string>

#include "cikti/pdf_kaynaklari.h"
#include "motor/isletme.h"

// `kisi` people over `noktaSayisi` posts and `vardiyaSayisi` shifts (morning, evening, night,
// then more) in March 2026, each working five days out of seven on one post and one shift;
// every ninth person on leave for a week. Every post needs every shift, 1 + kisi / 60 people.
// With `adUzunlugu`, the workplace's and every shift, post and person name is that long.
inline Isletme buyukAy(int kisi, int noktaSayisi = 10, int vardiyaSayisi = 3, int adUzunlugu = 0) {
    auto uzat = [&](std::string ad) {
        while (adUzunlugu > 0 && static_cast<int>(ad.size()) < adUzunlugu) ad += " Uzun Ad Çağlayan";
        return ad;
    };
    Isletme is;
    is.ad = uzat("Merkez");
    is.vardiyalar = {{"s", "Sabah", "S", 480, 480, 30}, {"a", "Akşam", "A", 960, 480, 30}, {"g", "Gece", "G", 0, 480, 30}};
    is.vardiyalar.resize(static_cast<std::size_t>(std::min(vardiyaSayisi, 3)));
    for (int v = 3; v < vardiyaSayisi; ++v)
        is.vardiyalar.push_back({"v" + std::to_string(v), "Vardiya " + std::to_string(v), "V" + std::to_string(v),
                                 (v * 480) % 1440, 480, 30});
    for (auto& v : is.vardiyalar) v.ad = uzat(v.ad);
    for (int n = 0; n < noktaSayisi; ++n) {
        Nokta nokta;
        nokta.id = "n" + std::to_string(n);
        nokta.ad = uzat("Nokta " + std::to_string(n));
        for (const auto& v : is.vardiyalar) nokta.ihtiyac.koy(v.id, 1 + kisi / 60);
        is.noktalar.push_back(std::move(nokta));
    }
    auto& c = is.cizelgeler["2026-03"];
    c.ay = "2026-03";
    for (int k = 0; k < kisi; ++k) {
        Personel p;
        p.id = "p" + std::to_string(k);
        p.ad = uzat("Ayşe Yılmaz " + std::to_string(k));
        p.sicil = std::to_string(1000 + k);
        for (int g = 1; g <= 31; ++g) {
            if ((g + k) % 7 >= 5) continue;
            c.atamalar.push_back({"2026-03-" + std::string(g < 10 ? "0" : "") + std::to_string(g),
                                  "n" + std::to_string(k % noktaSayisi),
                                  is.vardiyalar[static_cast<std::size_t>(k % vardiyaSayisi)].id, p.id, false});
        }
        if (k % 9 == 0) is.izinler.push_back({"z" + std::to_string(k), p.id, "2026-03-09", "2026-03-13", IzinTuru::yillik, ""});
        is.personel.push_back(std::move(p));
    }
    return is;
}

inline const PdfKaynaklari& pdfKaynaklari() {
    static int argc = 1;
    static char ad[] = "bench";
    static char* argv[] = {ad, nullptr};
    static QGuiApplication* uygulama = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)uygulama;
    return PdfKaynaklari::yukle();
}
