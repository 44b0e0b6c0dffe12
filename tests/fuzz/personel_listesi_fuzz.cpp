// The staff list parser on any text. The input is the pasted text, then after a NUL byte
// the existing staff (one "name<TAB>number" a line), then after another NUL the post names.
// derle: motor/*.cpp -lutf8proc
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "motor/personel_listesi.h"

namespace {

[[noreturn]] void bozuldu(const char* neden) {
    std::fprintf(stderr, "%s\n", neden);
    std::abort();
}

std::vector<std::string_view> satirlar(std::string_view s) {
    std::vector<std::string_view> l;
    while (!s.empty()) {
        const auto n = s.find('\n');
        l.push_back(s.substr(0, n));
        if (n == std::string_view::npos) break;
        s.remove_prefix(n + 1);
    }
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    std::string_view girdi(reinterpret_cast<const char*>(veri), boyut);
    std::string_view parcalar[3];
    for (int i = 0; i < 3; ++i) {
        const auto n = i < 2 ? girdi.find('\0') : std::string_view::npos;
        parcalar[i] = girdi.substr(0, n);
        girdi = n == std::string_view::npos ? std::string_view() : girdi.substr(n + 1);
    }
    std::vector<ListeKisisi> mevcut;
    for (auto s : satirlar(parcalar[1])) {
        const auto t = s.find('\t');
        mevcut.push_back({std::string(s.substr(0, t)),
                          t == std::string_view::npos ? std::string() : std::string(s.substr(t + 1))});
    }
    std::vector<std::string> noktalar;
    for (auto s : satirlar(parcalar[2])) noktalar.emplace_back(s);

    const ListeCozumu c = personelListesiCoz(parcalar[0], mevcut, noktalar);
    if (c.telefonlar.size() != c.kisiler.size() || c.noktalar.size() != c.kisiler.size())
        bozuldu("sütun listeleri kişilerle aynı boyda değil");
    if (c.atlanan < 0 || c.notlar.size() > 7) bozuldu("sayılar yanlış");
    for (const auto& k : c.kisiler)
        if (k.ad.empty()) bozuldu("adsız kişi");

    // Pasting the same text again, with what was taken now existing, adds nobody.
    std::vector<ListeKisisi> sonra = mevcut;
    sonra.insert(sonra.end(), c.kisiler.begin(), c.kisiler.end());
    const ListeCozumu ikinci = personelListesiCoz(parcalar[0], sonra, noktalar);
    if (!ikinci.kisiler.empty()) bozuldu("ikinci yapıştırma yeni kişi verdi");
    return 0;
}
