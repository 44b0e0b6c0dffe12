#pragma once
// The sample workplaces a user can try the program on. Each is built fresh from "now":
// leaves are placed relative to that day. Plain engine code, so the command-line tool and
// the benchmarks can build them too; the application reaches them through veri/ornek.h.

#include <string_view>
#include <vector>

#include "motor/isletme.h"

struct OrnekSecenegi {
    std::string_view ad;
    std::string_view aciklama;
    Isletme (*olustur)(TarihSaat simdi);
};

// "Güvenlik ve lojistik", "Fabrika", "Huzurevi", in this order.
const std::vector<OrnekSecenegi>& ornekSecenekleri();

Isletme ornekIsletme(TarihSaat an = simdi());
Isletme ornekFabrika(TarihSaat an = simdi());
Isletme ornekHuzurevi(TarihSaat an = simdi());
