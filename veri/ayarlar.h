#pragma once
// The few values kept from one run to the next (theme, last workplace, per-workplace
// reminders), in "ayarlar.json" of the data folder or, for tests and temporary use, in
// memory.

#include <QString>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace ayar {
inline const QString tema = QStringLiteral("tema");              // "acik", "koyu", "sistem"
inline const QString sonIsletme = QStringLiteral("sonIsletme");  // workplace id
// Address of the update manifest; only an https:// address is used.
inline const QString guncellemeAdresi = QStringLiteral("guncellemeAdresi");
inline QString disaKayit(const QString& isletmeId) { return QStringLiteral("disaKayit-") + isletmeId; }
inline QString yedekErtele(const QString& isletmeId) { return QStringLiteral("yedekErtele-") + isletmeId; }
}  // namespace ayar

class Ayarlar {
public:
    virtual ~Ayarlar() = default;
    virtual std::optional<QString> oku(const QString& anahtar) = 0;
    // Keeps the value for the rest of the run even when storing it fails; the failure is
    // thrown (std::system_error) for callers that care.
    virtual void yaz(const QString& anahtar, const QString& deger) = 0;
};

class DosyaAyarlari final : public Ayarlar {
public:
    // kok: the data folder; the file is kok/ayarlar.json.
    explicit DosyaAyarlari(std::filesystem::path kok);

    std::optional<QString> oku(const QString& anahtar) override;
    void yaz(const QString& anahtar, const QString& deger) override;

    const std::filesystem::path& dosya() const { return dosya_; }

private:
    void yukle();

    std::filesystem::path kok_;
    std::filesystem::path dosya_;
    bool yuklendi_ = false;
    // The bytes of a damaged file, kept aside as "ayarlar.json.bozuk" before the first
    // write replaces it, so a hand-edited file with a typo is not lost.
    std::optional<std::string> bozukIcerik_;
    // The file's object as read, so keys keep their order and values we do not know
    // survive a write.
    nlohmann::ordered_json degerler_ = nlohmann::ordered_json::object();
};

class BellekAyarlari final : public Ayarlar {
public:
    std::optional<QString> oku(const QString& anahtar) override;
    void yaz(const QString& anahtar, const QString& deger) override;

private:
    std::map<QString, QString> degerler_;
};
