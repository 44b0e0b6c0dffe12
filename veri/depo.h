#pragma once
// Where workplaces, their backups and their months' versions are kept: DosyaDeposu under
// the data folder for ordinary workplaces, BellekDeposu in memory for temporary ones
// (samples), which never touch the disk.
//
// Calls are synchronous. Errors of the file system while writing are thrown to the caller
// (std::system_error); unreadable files are skipped with a debug line so one damaged file
// never hides the others.
//
// kaydet runs on the save worker of the workplace's state (IsletmeDurumu) while the
// interface thread may use the version operations: the two touch different files (and, in
// memory, different maps under one lock). Everything else is called with no save running.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "motor/isletme.h"
#include "motor/surum.h"
#include "veri/depo_klasoru.h"
#include "veri/yedek.h"

using SurumKorumasi = std::set<std::string, std::less<>>;

class Depo {
public:
    virtual ~Depo() = default;
    // Stores the workplace with its schedules, replacing the stored one.
    virtual void kaydet(const Isletme& isletme) = 0;
    // The month's versions, newest (largest identifier) first.
    virtual std::vector<CizelgeSurumu> surumler(std::string_view isletmeId, std::string_view ay) = 0;
    // Stores the version under its month, then deletes and gives the versions that fall out
    // of the retention (never the new one, never one in koru).
    virtual std::vector<CizelgeSurumu> surumKaydet(std::string_view isletmeId, const CizelgeSurumu& surum,
                                                   const SurumKorumasi& koru = {}) = 0;
    // Nothing when it does not exist.
    virtual void surumSil(std::string_view isletmeId, std::string_view ay, std::string_view surumId) = 0;
};

// The platform's per-user application data folder (~/.local/share/Belvan on Linux).
std::filesystem::path varsayilanVeriKlasoru();

class DosyaDeposu final : public Depo {
public:
    explicit DosyaDeposu(std::filesystem::path kok = varsayilanVeriKlasoru());

    const std::filesystem::path& kok() const { return klasor_.kok(); }

    void kaydet(const Isletme& isletme) override;
    std::vector<CizelgeSurumu> surumler(std::string_view isletmeId, std::string_view ay) override;
    std::vector<CizelgeSurumu> surumKaydet(std::string_view isletmeId, const CizelgeSurumu& surum,
                                           const SurumKorumasi& koru = {}) override;
    void surumSil(std::string_view isletmeId, std::string_view ay, std::string_view surumId) override;

    // Every readable workplace, newest guncelleme first.
    std::vector<Isletme> isletmeler();
    // Workplace files the last isletmeler() could not read. They are never overwritten: a
    // later save of that id first moves the file aside to "{id}.json.bozuk".
    const std::set<std::filesystem::path>& okunamayanlar() const { return klasor_.okunamayanlar(); }
    // Deletes the workplace's file; its backups and versions stay.
    void sil(std::string_view isletmeId);

    Yedek yedekAl(const Isletme& isletme, std::string_view neden, TarihSaat zaman = simdi());
    // Newest first; empty when there are none.
    std::vector<Yedek> yedekler(std::string_view isletmeId) const;
    // Throws when the backup cannot be read completely.
    Isletme yedegiOku(const Yedek& yedek) const;
    // (name, backup) of every workplace that has backups but no file any more, newest
    // first. The backup is the newest one that can be read.
    std::vector<std::pair<std::string, Yedek>> silinenler() const;

private:
    DepoKlasoru klasor_;
};

class BellekDeposu final : public Depo {
public:
    void kaydet(const Isletme& isletme) override;
    std::vector<CizelgeSurumu> surumler(std::string_view isletmeId, std::string_view ay) override;
    std::vector<CizelgeSurumu> surumKaydet(std::string_view isletmeId, const CizelgeSurumu& surum,
                                           const SurumKorumasi& koru = {}) override;
    void surumSil(std::string_view isletmeId, std::string_view ay, std::string_view surumId) override;

    // The stored JSON text of the workplace, or nothing.
    std::optional<std::string> isletmeMetni(std::string_view isletmeId) const;

private:
    mutable std::mutex kilit_;
    std::map<std::string, std::string, std::less<>> isletmeler_;
    // "{id}|{ay}" -> version id -> JSON text
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> surumler_;
};
