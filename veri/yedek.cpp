/*
 * Formats and parses backup keys of the form YYYYMMDD-HHMMSS_reason, and turns reason codes into
 * display text. coz checks each fixed position with the two helpers before building a Yedek.
 */
#include "veri/yedek.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

// Reads uzunluk digits from bas into deger; the caller keeps the range inside s. Example:
// "20250310" with bas 4 and uzunluk 2 gives 3.
bool rakamlar(std::string_view s, std::size_t bas, std::size_t uzunluk, int& deger) {
    deger = 0;
    for (std::size_t i = bas; i < bas + uzunluk; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        deger = deger * 10 + (s[i] - '0');
    }
    return true;
}

// Only a non-empty run of lower-case ASCII letters and hyphens passes: "silmeden-once" does,
// "Elle" does not.
bool nedenHarfleri(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
    }
    return true;
}

}  // namespace

std::string Yedek::anahtarYap(TarihSaat zaman, std::string_view neden) {
    const Tarih t = tarihKismi(zaman);
    // Whole seconds since midnight: 50709 splits into 14:05:09.
    const auto saniyeler = gunIciMikro(zaman) / 1'000'000;
    char b[32];
    std::snprintf(b, sizeof b, "%04d%02d%02d-%02d%02d%02d_", t.yil, t.ay, t.gun,
                  static_cast<int>(saniyeler / 3600), static_cast<int>(saniyeler / 60 % 60),
                  static_cast<int>(saniyeler % 60));
    return std::string(b) + std::string(neden);
}

std::optional<Yedek> Yedek::coz(std::string id, std::string_view anahtar) {
    // YYYYMMDD-HHMMSS_ is 16 characters, then at least one reason character.
    if (anahtar.size() < 17 || anahtar[8] != '-' || anahtar[15] != '_') return std::nullopt;
    int yil, ay, gun, saat, dakika, saniye;
    // The earlier size check of 17 keeps every fixed read in bounds.
    if (!rakamlar(anahtar, 0, 4, yil) || !rakamlar(anahtar, 4, 2, ay) ||
        !rakamlar(anahtar, 6, 2, gun) || !rakamlar(anahtar, 9, 2, saat) ||
        !rakamlar(anahtar, 11, 2, dakika) || !rakamlar(anahtar, 13, 2, saniye))
        return std::nullopt;
    const std::string_view neden = anahtar.substr(16);
    if (!nedenHarfleri(neden)) return std::nullopt;
    const Tarih t{yil, ay, gun};
    // Digits alone allow up to 99, so the time fields are bounded here.
    if (!gecerliTarih(t) || saat > 23 || dakika > 59 || saniye > 59) return std::nullopt;
    return Yedek{std::move(id), std::string(anahtar), tarihSaatYap(t, saat, dakika, saniye),
                 std::string(neden)};
}

std::string nedenYazisi(std::string_view n) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> yazilar{{
        {neden::gunluk, "Günlük yedek"},
        {neden::elle, "Elle alınan yedek"},
        {neden::silmedenOnce, "Silmeden önce"},
        {neden::donmedenOnce, "Geri dönmeden önce"},
        {neden::yuklemedenOnce, "Dosyadan yüklemeden önce"},
        {neden::guncellemedenOnce, "Güncellemeden önce"},
    }};
    // An unknown code falls through and is returned unchanged.
    for (const auto& [ad, yazi] : yazilar) {
        if (ad == n) return std::string(yazi);
    }
    return std::string(n);
}
