#pragma once
// The program's start-up, in order: take the data folder for this process alone, read the
// settings (the host applies the theme from them), create the store and the application
// state and load it, then, once the window shows, start the update check without waiting.

#include <QLockFile>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/guncelleme.h"
#include "veri/program_kanali.h"
#include "veri/saat.h"
#include "veri/uygulama_durumu.h"

// What a second start tells the user before it ends.
inline const QString zatenAcikMesaji =
    QStringLiteral("Belvan zaten açık. Açık olan Belvan penceresini kullanın.");
inline const QString veriKlasoruAcilamadiMesaji =
    QStringLiteral("Belvan'ın veri klasörü açılamadı, bu yüzden program başlatılamıyor.");

struct BaslangicSecenekleri {
    std::filesystem::path veriKlasoru = varsayilanVeriKlasoru();
    Saat saat = sistemSaati();
    // The update check's options; the address comes from the settings unless set here.
    std::optional<GuncellemeSecenekleri> guncelleme;
};

class Baslangic {
public:
    enum class Kilit { alindi, zatenAcik, hata };

    explicit Baslangic(BaslangicSecenekleri secenekler = {});
    ~Baslangic();
    Baslangic(const Baslangic&) = delete;
    Baslangic& operator=(const Baslangic&) = delete;

    // Step 1: the lock file in the data folder. Only one program works on a folder; a
    // lock left by a program that died is taken over.
    Kilit kilitle();
    // Right after the lock: listens for later starts on the same folder, which hand over a
    // file to open or only ask for the window. Requests wait in the channel until the
    // program sets their receiver.
    ProgramKanali& kanaliAc();
    // A later start, refused the lock: hands `dosya` (absolute; empty: nothing to open) to
    // the program holding the folder. True when that program took it.
    bool acikProgramaGonder(const QString& dosya) const;

    // Step 2: the settings ("tema" is read from here before any window shows).
    DosyaAyarlari& ayarlar();
    // Step 3: the store and the application state, loaded (daily backups included).
    UygulamaDurumu& durumuKur();
    // Step 4, after the window is shown: asks for updates and returns at once.
    void guncellemeyiBaslat();

    // Saves whatever is pending (the host calls it when the program is about to end).
    void kapanirkenKaydet();

    const std::filesystem::path& veriKlasoru() const { return secenekler_.veriKlasoru; }
    UygulamaDurumu* durum() const { return durum_.get(); }
    DosyaDeposu* depo() const { return depo_.get(); }

    // The lock file's path for a data folder.
    static std::filesystem::path kilitDosyasi(const std::filesystem::path& veriKlasoru);

private:
    BaslangicSecenekleri secenekler_;
    std::unique_ptr<QLockFile> kilit_;
    std::unique_ptr<ProgramKanali> kanal_;
    std::unique_ptr<DosyaAyarlari> ayarlar_;
    std::unique_ptr<DosyaDeposu> depo_;
    std::unique_ptr<UygulamaDurumu> durum_;
};
