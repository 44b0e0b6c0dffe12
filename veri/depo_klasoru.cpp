/*
 * Maps identifiers to paths under the data folder, checking each name part, and reads and writes
 * workplace files, gzip backups and gzip version files. Every write goes through guvenliYaz, and
 * every listing skips unreadable files with a debug line. okunamayanlar_ links isletmeMetinleri to
 * isletmeYaz: a file that a listing could not read is moved aside before a save of the same id
 * would overwrite it.
 */
#include "veri/depo_klasoru.h"

#include <QDebug>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "veri/guvenli_yazma.h"
#include "veri/gzip.h"
#include "veri/json_okuma.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view jsonEki = ".json";
// The workplace listing never picks up "x.json.gz", because that name does not end in ".json".
constexpr std::string_view gzEki = ".json.gz";

struct Girdi {
    fs::path yol;
    std::string ad;  // name without the suffix
};

bool biter(std::string_view s, std::string_view ek) {
    // The name must be strictly longer than the suffix, so a file named exactly ".json" is skipped
    // instead of giving an empty name.
    return s.size() > ek.size() && s.substr(s.size() - ek.size()) == ek;
}

// Regular files of the folder whose names end in ek; a missing folder has none.
std::vector<Girdi> dosyalar(const fs::path& klasor, std::string_view ek) {
    std::vector<Girdi> sonuc;
    std::error_code e;
    // A missing or unreadable folder gives an empty list. Opening the iterator has no error code,
    // though, so a failure there throws.
    if (!fs::is_directory(klasor, e)) return sonuc;
    for (const auto& g : fs::directory_iterator(klasor)) {
        const std::string ad = g.path().filename().string();
        if (!biter(ad, ek)) continue;
        std::error_code ee;
        // Skips folders and other non-regular entries; an error while checking counts as not
        // regular.
        if (!g.is_regular_file(ee)) continue;
        sonuc.push_back({g.path(), ad.substr(0, ad.size() - ek.size())});
    }
    return sonuc;
}

void adDenetle(std::string_view ad) {
    // The check throws std::system_error with EINVAL, so callers handle a bad name the same way as
    // a file-system error.
    if (!dosyaAdiUygun(ad))
        throw std::system_error(EINVAL, std::generic_category(),
                                "dosya adı olamaz: \"" + std::string(ad) + "\"");
}

std::string yedekAdi(std::string_view anahtar) { return std::string(anahtar) + std::string(gzEki); }

}  // namespace

void okunamadiBildir(std::string_view tur, const fs::path& yol, std::string_view hata) {
    qDebug().noquote() << QString::fromUtf8(tur.data(), static_cast<qsizetype>(tur.size())) + ": " +
                              QString::fromStdString(yol.string()) + ": " +
                              QString::fromUtf8(hata.data(), static_cast<qsizetype>(hata.size()));
}

bool dosyaAdiUygun(std::string_view ad) {
    // Rejects empty names, "." and "..", names over 200 bytes, and any '/' or NUL; "../x", for
    // example, fails on its '/'.
    if (ad.empty() || ad == "." || ad == ".." || ad.size() > 200) return false;
    return std::none_of(ad.begin(), ad.end(), [](char c) { return c == '/' || c == '\0'; });
}

DepoKlasoru::DepoKlasoru(fs::path kok) : kok_(std::move(kok)) {}

fs::path DepoKlasoru::isletmeYolu(std::string_view id) const {
    adDenetle(id);
    return kok_ / "isletmeler" / (std::string(id) + std::string(jsonEki));
}

fs::path DepoKlasoru::yedekKlasoru(std::string_view id) const {
    adDenetle(id);
    return kok_ / "yedekler" / std::string(id);
}

fs::path DepoKlasoru::yedekYolu(const Yedek& y) const {
    // Here only the key is checked; yedekKlasoru checks the id.
    adDenetle(y.anahtar);
    return yedekKlasoru(y.id) / yedekAdi(y.anahtar);
}

fs::path DepoKlasoru::surumKlasoru(std::string_view id, std::string_view ay) const {
    adDenetle(id);
    adDenetle(ay);
    return kok_ / "surumler" / std::string(id) / std::string(ay);
}

fs::path DepoKlasoru::surumYolu(std::string_view id, std::string_view ay, std::string_view surumId) const {
    // Only surumId is checked here; surumKlasoru checks the id and the month.
    adDenetle(surumId);
    return surumKlasoru(id, ay) / (std::string(surumId) + std::string(gzEki));
}

// ---- workplaces ----

void DepoKlasoru::isletmeYaz(std::string_view id, std::string_view metin) {
    const fs::path yol = isletmeYolu(id);
    klasorOlustur(yol.parent_path());
    // Only a path remembered by the last listing is moved. It goes to ".bozuk", or else to the
    // first of ".bozuk.2", ".bozuk.3" and so on that does not exist yet; with ".bozuk" and
    // ".bozuk.2" present, the file becomes ".bozuk.3".
    if (okunamayanlar_.count(yol)) {
        std::error_code e;
        if (fs::exists(yol, e)) {
            fs::path kenar = yol;
            kenar += ".bozuk";
            for (int i = 2; fs::exists(kenar, e); ++i) {
                kenar = yol;
                kenar += ".bozuk." + std::to_string(i);
            }
            // If the move fails, the function throws before guvenliYaz, so the unreadable file is
            // never overwritten.
            if (std::rename(yol.c_str(), kenar.c_str()) != 0)
                throw std::system_error(errno, std::generic_category(), "kenara alınamadı: " + yol.string());
        }
        // The path is forgotten once the file has been moved, or when it no longer exists.
        okunamayanlar_.erase(yol);
    }
    guvenliYaz(yol, metin);
}

std::vector<std::pair<fs::path, std::string>> DepoKlasoru::isletmeMetinleri() {
    const fs::path klasor = kok_ / "isletmeler";
    // A folder that cannot be created (a read-only data folder) simply has no workplaces
    // yet; the first save will report the problem.
    try {
        klasorOlustur(klasor);
    } catch (const std::system_error& e) {
        // The failure is reported, not thrown, and the listing below then finds no files.
        okunamadiBildir("Okunamayan kayıt", klasor, e.what());
    }
    // Cleared before listing, so the set holds only this listing's failures plus those the caller
    // adds through okunamayanEkle.
    okunamayanlar_.clear();
    std::vector<std::pair<fs::path, std::string>> sonuc;
    for (auto& g : dosyalar(klasor, jsonEki)) {
        try {
            sonuc.emplace_back(g.yol, dosyaOku(g.yol));
        } catch (const std::exception& e) {
            okunamadiBildir("Okunamayan kayıt", g.yol, e.what());
            okunamayanlar_.insert(g.yol);
        }
    }
    return sonuc;
}

bool DepoKlasoru::isletmeSil(std::string_view id) { return dosyaSil(isletmeYolu(id)); }

// ---- backups ----

Yedek DepoKlasoru::yedekYaz(std::string_view id, std::string_view metin, std::string_view neden,
                            TarihSaat zaman) {
    const fs::path klasor = yedekKlasoru(id);
    klasorOlustur(klasor);
    const auto mevcut = yedekler(id);
    std::set<std::string_view> zamanlar;
    for (const auto& y : mevcut) zamanlar.insert(y.zamanKismi());
    std::string anahtar = Yedek::anahtarYap(zaman, neden);
    // The first 15 characters of a key are its time part. While an existing backup has the same
    // time part, one second (1,000,000 µs) is added; three backups made within one second end up
    // one second apart.
    while (zamanlar.count(std::string_view(anahtar).substr(0, 15))) {
        zaman.mikro += 1'000'000;
        anahtar = Yedek::anahtarYap(zaman, neden);
    }
    auto yeni = Yedek::coz(std::string(id), anahtar);
    // A reason that gives a key Yedek::coz cannot parse throws before any backup file is written.
    if (!yeni)
        throw std::system_error(EINVAL, std::generic_category(),
                                "yedek nedeni olamaz: \"" + std::string(neden) + "\"");
    guvenliYaz(klasor / yedekAdi(anahtar), gzipSikistir(metin, 6));

    // Only now that the new backup is complete may older ones go.
    std::size_t kalan = tutulanYedek - 1;
    for (const auto& y : yedekler(id)) {
        if (y.anahtar == anahtar) continue;
        if (kalan > 0) {
            --kalan;
            continue;
        }
        dosyaSil(yedekYolu(y));
    }
    return *yeni;
}

std::vector<Yedek> DepoKlasoru::yedekler(std::string_view id) const {
    std::vector<Yedek> sonuc;
    for (auto& g : dosyalar(yedekKlasoru(id), gzEki)) {
        // Files whose names do not parse as backup keys are ignored, neither listed nor deleted.
        if (auto y = Yedek::coz(std::string(id), g.ad)) sonuc.push_back(std::move(*y));
    }
    std::sort(sonuc.begin(), sonuc.end(),
              [](const Yedek& a, const Yedek& b) { return a.anahtar > b.anahtar; });
    return sonuc;
}

// Throws when either the read or the gzip unpacking fails.
std::string DepoKlasoru::yedekMetni(const Yedek& y) const { return gzipAc(dosyaOku(yedekYolu(y))); }

std::vector<std::string> DepoKlasoru::silinenIdler() const {
    std::vector<std::string> sonuc;
    const fs::path klasor = kok_ / "yedekler";
    std::error_code e;
    if (!fs::is_directory(klasor, e)) return sonuc;
    for (const auto& g : fs::directory_iterator(klasor)) {
        std::error_code ee;
        if (!g.is_directory(ee)) continue;
        const std::string id = g.path().filename().string();
        // The name check comes first, so isletmeYolu cannot throw here. Ids whose workplace file
        // exists are not deleted and are left out.
        if (!dosyaAdiUygun(id) || fs::exists(isletmeYolu(id), ee)) continue;
        sonuc.push_back(id);
    }
    return sonuc;
}

// ---- versions ----

void DepoKlasoru::surumYaz(std::string_view id, std::string_view ay, std::string_view surumId,
                           std::string_view metin) {
    const fs::path yol = surumYolu(id, ay, surumId);
    klasorOlustur(yol.parent_path());
    guvenliYaz(yol, gzipSikistir(metin, 6));
}

std::vector<DepoKlasoru::OkunanNesne> DepoKlasoru::surumNesneleri(std::string_view id,
                                                                  std::string_view ay) const {
    std::vector<OkunanNesne> sonuc;
    // surumKlasoru throws for a bad id or month; a month folder that does not exist gives no
    // versions.
    for (auto& g : dosyalar(surumKlasoru(id, ay), gzEki)) {
        try {
            // Each file is read, unpacked and parsed as an object, and a failure at any step only
            // skips that file.
            sonuc.push_back({g.yol, sikistirilmisNesneCoz(dosyaOku(g.yol))});
        } catch (const std::exception& e) {
            okunamadiBildir("Okunamayan sürüm", g.yol, e.what());
        }
    }
    return sonuc;
}

bool DepoKlasoru::surumDosyasiSil(std::string_view id, std::string_view ay, std::string_view surumId) {
    return dosyaSil(surumYolu(id, ay, surumId));
}
