/*
 * Backs the Ayarlar interface in two ways: a JSON object file that is read lazily on first use and
 * rewritten whole on every write, and a plain map kept in memory. When the file cannot be parsed,
 * its bytes are kept and written aside once, before the first rewrite replaces the file.
 */
#include "veri/ayarlar.h"

#include <exception>
#include <utility>

#include "veri/guvenli_yazma.h"
#include "veri/json_okuma.h"

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

}  // namespace

DosyaAyarlari::DosyaAyarlari(std::filesystem::path kok)
    : kok_(std::move(kok)), dosya_(kok_ / "ayarlar.json") {}

void DosyaAyarlari::yukle() {
    // The flag is set before reading, so a failed read is never retried and later calls work on
    // whatever state the first attempt left.
    if (yuklendi_) return;
    yuklendi_ = true;
    // Any problem with the file means "no settings": it is replaced by the next write.
    std::string icerik;
    try {
        icerik = dosyaOku(dosya_);
    } catch (const std::exception&) {
        // A file that cannot be read, including one that is missing, leaves an empty object and
        // nothing to back up.
        return;
    }
    try {
        degerler_ = jsonNesnesiCoz(icerik);
    } catch (const std::exception&) {
        degerler_ = nlohmann::ordered_json::object();
        bozukIcerik_ = std::move(icerik);
    }
}

std::optional<QString> DosyaAyarlari::oku(const QString& anahtar) {
    yukle();
    auto it = degerler_.find(utf8(anahtar));
    if (it == degerler_.end() || !it->is_string()) return std::nullopt;
    // Values that are not strings count as absent here, but they stay in degerler_ and survive
    // later writes.
    return QString::fromStdString(it->get_ref<const std::string&>());
}

void DosyaAyarlari::yaz(const QString& anahtar, const QString& deger) {
    yukle();
    // The value goes into memory before any disk step, so it stays for the run even when the lines
    // below throw.
    degerler_[utf8(anahtar)] = utf8(deger);
    klasorOlustur(kok_);
    if (bozukIcerik_) {
        auto yedek = dosya_;
        yedek += ".bozuk";
        guvenliYaz(yedek, *bozukIcerik_);
        // This reset happens only after the backup was written. If that write throws, the main
        // file is left untouched and the next yaz tries again.
        bozukIcerik_.reset();
    }
    guvenliYaz(dosya_, degerler_.dump(2) + "\n");
}

std::optional<QString> BellekAyarlari::oku(const QString& anahtar) {
    auto it = degerler_.find(anahtar);
    if (it == degerler_.end()) return std::nullopt;
    return it->second;
}

void BellekAyarlari::yaz(const QString& anahtar, const QString& deger) { degerler_[anahtar] = deger; }
