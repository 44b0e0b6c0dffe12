#pragma once
// The data folder at the level of files and JSON objects: where each thing lives, how it
// is written (always by safe write) and read (one damaged file never hides the others).
// DosyaDeposu puts the model on top of it.
//
//   isletmeler/{id}.json                  a workplace, compact JSON
//   yedekler/{id}/{anahtar}.json.gz       a backup, gzip level 6
//   surumler/{id}/{ay}/{surumId}.json.gz  a stored version of a month, gzip level 6
//   ayarlar.json                          the settings (DosyaAyarlari)

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "veri/yedek.h"

// Backups kept per workplace.
inline constexpr std::size_t tutulanYedek = 30;

// Writes the debug line for a file of the data folder that could not be read.
void okunamadiBildir(std::string_view tur, const std::filesystem::path& yol, std::string_view hata);

// True when the text can stand as one file or folder name of the data folder (identifiers
// come from files the user opens, so "../x" must never reach a path).
bool dosyaAdiUygun(std::string_view ad);

class DepoKlasoru {
public:
    struct OkunanNesne {
        std::filesystem::path yol;
        nlohmann::ordered_json nesne;
    };

    explicit DepoKlasoru(std::filesystem::path kok);

    const std::filesystem::path& kok() const { return kok_; }
    std::filesystem::path isletmeYolu(std::string_view id) const;
    std::filesystem::path yedekKlasoru(std::string_view id) const;
    std::filesystem::path yedekYolu(const Yedek& y) const;
    std::filesystem::path surumKlasoru(std::string_view id, std::string_view ay) const;
    std::filesystem::path surumYolu(std::string_view id, std::string_view ay, std::string_view surumId) const;

    // ---- workplaces ----
    // Replaces isletmeler/{id}.json with the text. A file that an earlier listing could not
    // read is first moved aside to "{id}.json.bozuk" so the save never destroys it.
    void isletmeYaz(std::string_view id, std::string_view metin);
    // The bytes of every isletmeler/*.json that can be read, in no particular order; a file
    // that cannot be read is reported with a debug line and remembered (see isletmeYaz), as
    // the caller does with content it cannot use.
    std::vector<std::pair<std::filesystem::path, std::string>> isletmeMetinleri();
    bool isletmeSil(std::string_view id);
    // Files the last listing could not read.
    const std::set<std::filesystem::path>& okunamayanlar() const { return okunamayanlar_; }
    // For a file whose content was read but rejected by the model.
    void okunamayanEkle(const std::filesystem::path& yol) { okunamayanlar_.insert(yol); }

    // ---- backups ----
    // Writes a backup at the first free second from zaman on, then keeps the newest
    // tutulanYedek backups (the new one always among them).
    Yedek yedekYaz(std::string_view id, std::string_view metin, std::string_view neden, TarihSaat zaman);
    // Newest first; empty when the folder does not exist.
    std::vector<Yedek> yedekler(std::string_view id) const;
    // The backup's text, unpacked; throws when it cannot be read completely.
    std::string yedekMetni(const Yedek& y) const;
    // Identifiers of workplaces that have backups but no file, in no particular order.
    std::vector<std::string> silinenIdler() const;

    // ---- versions ----
    void surumYaz(std::string_view id, std::string_view ay, std::string_view surumId, std::string_view metin);
    // Every readable version object of the month, in no particular order.
    std::vector<OkunanNesne> surumNesneleri(std::string_view id, std::string_view ay) const;
    bool surumDosyasiSil(std::string_view id, std::string_view ay, std::string_view surumId);

private:
    std::filesystem::path kok_;
    std::set<std::filesystem::path> okunamayanlar_;
};
