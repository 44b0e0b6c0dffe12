/*
 * Turns workplaces and month versions into text, either for DepoKlasoru on disk or for maps in
 * memory guarded by one mutex, and turns that text back into model objects. Reads report and skip
 * whatever cannot be parsed. Saving a version stores it first, then lists the month again, asks
 * dusecekSurumler which versions fall out, and deletes those.
 */
#include "veri/depo.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>

#include "motor/dosya.h"
#include "motor/isletme_okuma.h"
#include "veri/json_okuma.h"

namespace fs = std::filesystem;

namespace {

// Sorts by id in descending string order, which callers treat as newest first.
void yeniOnce(std::vector<CizelgeSurumu>& s) {
    std::sort(s.begin(), s.end(), [](const CizelgeSurumu& a, const CizelgeSurumu& b) { return a.id > b.id; });
}

// Key of the in-memory version map; for example id "x" and ay "m1" give "x|m1".
std::string ayAnahtari(std::string_view id, std::string_view ay) {
    return std::string(id) + "|" + std::string(ay);
}

}  // namespace

// Without an application name, the folder is the generic data location plus "Belvan". Otherwise
// Qt's AppDataLocation builds the folder from the application's own name.
fs::path varsayilanVeriKlasoru() {
    // The program names itself "Belvan" with no organisation; a program that did not set a
    // name still gets the same folder.
    if (QCoreApplication::applicationName().isEmpty())
        return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
               "Belvan";
    return fs::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}

// ---- file store ----

DosyaDeposu::DosyaDeposu(fs::path kok) : klasor_(std::move(kok)) {}

// The write goes through isletmeYaz, which first moves aside a file that the last listing could
// not read.
void DosyaDeposu::kaydet(const Isletme& isletme) { klasor_.isletmeYaz(isletme.id, isletmeMetni(isletme)); }

std::vector<Isletme> DosyaDeposu::isletmeler() {
    std::vector<Isletme> sonuc;
    for (auto& [yol, metin] : klasor_.isletmeMetinleri()) {
        try {
            sonuc.push_back(isletmeNesnesiOku(metin));
        } catch (const std::exception& e) {
            // Content that was read but rejected by the model is remembered as well, so a later
            // save of that id moves the file aside instead of overwriting it.
            okunamadiBildir("Okunamayan kayıt", yol, e.what());
            klasor_.okunamayanEkle(yol);
        }
    }
    // stable_sort keeps the listing order among workplaces with equal guncelleme, and that listing
    // order is itself unspecified.
    std::stable_sort(sonuc.begin(), sonuc.end(),
                     [](const Isletme& a, const Isletme& b) { return a.guncelleme > b.guncelleme; });
    return sonuc;
}

void DosyaDeposu::sil(std::string_view isletmeId) { klasor_.isletmeSil(isletmeId); }

Yedek DosyaDeposu::yedekAl(const Isletme& isletme, std::string_view neden, TarihSaat zaman) {
    return klasor_.yedekYaz(isletme.id, isletmeMetni(isletme), neden, zaman);
}

std::vector<Yedek> DosyaDeposu::yedekler(std::string_view isletmeId) const { return klasor_.yedekler(isletmeId); }

// Throws when the backup cannot be unpacked or parsed.
Isletme DosyaDeposu::yedegiOku(const Yedek& yedek) const { return isletmeNesnesiOku(klasor_.yedekMetni(yedek)); }

std::vector<std::pair<std::string, Yedek>> DosyaDeposu::silinenler() const {
    std::vector<std::pair<std::string, Yedek>> sonuc;
    for (const auto& id : klasor_.silinenIdler()) {
        // A damaged newest backup must not hide a workplace that an older one can bring back.
        for (const auto& y : klasor_.yedekler(id)) {
            try {
                sonuc.emplace_back(yedegiOku(y).ad, y);
                break;
            } catch (const std::exception& e) {
                okunamadiBildir("Okunamayan yedek", klasor_.yedekKlasoru(id), e.what());
            }
        }
    }
    // Uses the same key order as yedekler, so the most recently backed-up deleted workplace comes
    // first.
    std::sort(sonuc.begin(), sonuc.end(),
              [](const auto& a, const auto& b) { return a.second.anahtar > b.second.anahtar; });
    return sonuc;
}

std::vector<CizelgeSurumu> DosyaDeposu::surumler(std::string_view isletmeId, std::string_view ay) {
    std::vector<CizelgeSurumu> sonuc;
    for (const auto& o : klasor_.surumNesneleri(isletmeId, ay)) {
        try {
            sonuc.push_back(CizelgeSurumu::fromJson(o.nesne));
        } catch (const std::exception& e) {
            // The unreadable file is only reported; it stays on disk, and because it is absent
            // from the list it is never chosen for deletion.
            okunamadiBildir("Okunamayan sürüm", o.yol, e.what());
        }
    }
    yeniOnce(sonuc);
    return sonuc;
}

std::vector<CizelgeSurumu> DosyaDeposu::surumKaydet(std::string_view isletmeId, const CizelgeSurumu& surum,
                                                    const SurumKorumasi& koru) {
    const std::string& ay = surum.cizelge.ay;
    // The new version is written before the listing, so it is counted among the kept ones, and its
    // id is passed so that it is never dropped.
    klasor_.surumYaz(isletmeId, ay, surum.id, jsonSikisik(surum.toJson()));
    auto dusen = dusecekSurumler(surumler(isletmeId, ay), surum.id, koru);
    // Deletion happens only after the listing. Versions that failed to parse are not in that list
    // and so are never removed here.
    for (const auto& s : dusen) klasor_.surumDosyasiSil(isletmeId, ay, s.id);
    return dusen;
}

void DosyaDeposu::surumSil(std::string_view isletmeId, std::string_view ay, std::string_view surumId) {
    klasor_.surumDosyasiSil(isletmeId, ay, surumId);
}

// ---- memory store ----

void BellekDeposu::kaydet(const Isletme& isletme) {
    // The text is built before taking the lock, so serialisation on the save worker does not block
    // the version operations.
    std::string metin = ::isletmeMetni(isletme);
    std::lock_guard k(kilit_);
    isletmeler_[isletme.id] = std::move(metin);
}

std::optional<std::string> BellekDeposu::isletmeMetni(std::string_view isletmeId) const {
    std::lock_guard k(kilit_);
    auto it = isletmeler_.find(isletmeId);
    if (it == isletmeler_.end()) return std::nullopt;
    return it->second;
}

std::vector<CizelgeSurumu> BellekDeposu::surumler(std::string_view isletmeId, std::string_view ay) {
    std::vector<CizelgeSurumu> sonuc;
    std::lock_guard k(kilit_);
    auto it = surumler_.find(ayAnahtari(isletmeId, ay));
    if (it == surumler_.end()) return sonuc;
    // Every call parses the stored text again, so each result is a fresh copy.
    for (const auto& [id, metin] : it->second) sonuc.push_back(CizelgeSurumu::fromJson(jsonNesnesiCoz(metin)));
    yeniOnce(sonuc);
    return sonuc;
}

std::vector<CizelgeSurumu> BellekDeposu::surumKaydet(std::string_view isletmeId, const CizelgeSurumu& surum,
                                                     const SurumKorumasi& koru) {
    const std::string anahtar = ayAnahtari(isletmeId, surum.cizelge.ay);
    {
        std::lock_guard k(kilit_);
        surumler_[anahtar][surum.id] = jsonSikisik(surum.toJson());
    }
    auto dusen = dusecekSurumler(surumler(isletmeId, surum.cizelge.ay), surum.id, koru);
    std::lock_guard k(kilit_);
    for (const auto& s : dusen) surumler_[anahtar].erase(s.id);
    return dusen;
}

void BellekDeposu::surumSil(std::string_view isletmeId, std::string_view ay, std::string_view surumId) {
    std::lock_guard k(kilit_);
    auto it = surumler_.find(ayAnahtari(isletmeId, ay));
    if (it == surumler_.end()) return;
    // A missing month or version id does nothing.
    if (auto s = it->second.find(surumId); s != it->second.end()) it->second.erase(s);
}
