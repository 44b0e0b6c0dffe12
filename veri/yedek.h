#pragma once
// One backup of a workplace, known entirely from its file name
// yedekler/{id}/{anahtar}.json.gz, anahtar = "YYYYMMDD-HHMMSS_{neden}".

#include <optional>
#include <string>
#include <string_view>

#include "motor/zaman.h"

namespace neden {
inline constexpr std::string_view gunluk = "gunluk";
inline constexpr std::string_view elle = "elle";
inline constexpr std::string_view silmedenOnce = "silmeden-once";
inline constexpr std::string_view donmedenOnce = "donmeden-once";
inline constexpr std::string_view yuklemedenOnce = "yuklemeden-once";
inline constexpr std::string_view guncellemedenOnce = "guncellemeden-once";
}  // namespace neden

struct Yedek {
    std::string id;       // the workplace
    std::string anahtar;  // file name without ".json.gz"
    TarihSaat zaman;      // local time read from the name (whole seconds)
    std::string neden;    // lower-case letters and "-"

    // "20250310-140509_gunluk"; fractions of a second are dropped.
    static std::string anahtarYap(TarihSaat zaman, std::string_view neden);
    // Nothing unless the key has exactly that form and names a real date and time.
    static std::optional<Yedek> coz(std::string id, std::string_view anahtar);
    // The text before the first "_": backups of one workplace never share it.
    std::string_view zamanKismi() const { return std::string_view(anahtar).substr(0, 15); }

    friend bool operator==(const Yedek&, const Yedek&) = default;
};

// "Günlük yedek", "Elle alınan yedek", ...; an unknown reason is shown as it is.
std::string nedenYazisi(std::string_view neden);
