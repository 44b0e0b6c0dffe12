#pragma once
// The one object that knows every workplace of the user: the list in the side menu, which
// one is selected (with its IsletmeDurumu), which are temporary (opened samples kept in
// the memory store), and the operations that add, replace or remove a whole workplace.
//
// Store calls are synchronous; their errors are thrown to the caller and the state is
// changed only after the store steps succeeded, so a failed operation leaves it as it was.

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/isletme.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"
#include "veri/yedek.h"

class UygulamaDurumu : public QObject {
    Q_OBJECT
public:
    using IsletmeListesi = std::vector<std::shared_ptr<Isletme>>;

    // `ayarlar` and `depo` must outlive the state.
    UygulamaDurumu(Ayarlar& ayarlar, DosyaDeposu& depo, Saat saat = sistemSaati(),
                   QObject* ebeveyn = nullptr);
    ~UygulamaDurumu() override;

    // Every loaded workplace in display order. Read only: changes go through durum().
    const IsletmeListesi& isletmeler() const { return isletmeler_; }
    // The workplace with that id, or nullptr.
    Isletme* isletme(std::string_view id) const;
    // The state of the selected workplace; nullptr when the list is empty. A state stays
    // valid until secimDegisti() (it is deleted later, on the event loop).
    IsletmeDurumu* durum() const { return durum_; }
    // Temporary workplaces: id -> guncelleme when added.
    const std::map<std::string, TarihSaat, std::less<>>& geciciler() const { return geciciler_; }
    DosyaDeposu& depo() const { return depo_; }
    BellekDeposu& bellekDeposu() { return bellekDeposu_; }
    Ayarlar& ayarlar() const { return ayarlar_; }
    bool yuklendi() const { return yuklendi_; }

    // Start-up: loads every workplace file, selects the last used one, announces, then
    // takes the daily backups (a failure there is only logged).
    void yukle();
    // Selects the workplace; nothing when it is already selected or not in the list.
    void sec(std::string_view id);
    // Stores a new workplace, puts it first and selects it.
    void ekle(Isletme isletme);
    // Deletes a workplace (a temporary one just leaves the list; an ordinary one is backed
    // up first, its backups and versions stay).
    void sil(std::string_view id);
    // Takes in a workplace read from a file. With the id already present: `yerineKoy`
    // backs the present one up and replaces it; otherwise the file comes in as
    // "{ad} (kopya)" with a new id. Gives the workplace that was added.
    std::shared_ptr<Isletme> iceAktar(Isletme isletme, bool yerineKoy);
    // Restores a backup (its file comes back if it had been deleted).
    void yedektenDon(const Yedek& yedek);
    // A manual backup of the selected workplace; nothing when none is selected or it is
    // temporary.
    std::optional<Yedek> yedekAl();
    // A "gunluk" backup of every saved workplace that has none from today; gives how many
    // were taken. The first error ends it and is thrown.
    int gunlukYedekle();

    // Adds a temporary workplace at the end of the list and selects it.
    void geciciEkle(Isletme isletme);
    bool geciciMi(std::string_view id) const;
    // Stores a temporary workplace in the file store and makes it an ordinary one. The id
    // must be in the list (std::invalid_argument otherwise).
    std::shared_ptr<Isletme> geciciyiKaydet(std::string_view id);
    // Some temporary workplace was changed since it was added.
    bool geciciDegisti() const;
    // The workplaces that are not temporary, in list order.
    IsletmeListesi kayitlilar() const;
    // Saves the selected workplace's pending change now (call it before quitting).
    void kaydet();

signals:
    // The list, the selection or the selected workplace changed.
    void degisti();
    // durum() is another state (or none); references to the previous one must be dropped.
    void secimDegisti();
    // The selected state's kaydedilmedi() or kayitHatasi() changed.
    void kayitDurumuDegisti();

private:
    int sira(std::string_view id) const;
    void secimYap(const std::shared_ptr<Isletme>& isletme);
    void durumuBirak(bool kaydet);
    void yerineKoyVeAc(std::shared_ptr<Isletme> isletme);
    void sonIsletmeYaz(const std::string& id);
    void kaydetSecili();
    void duyur(const IsletmeDurumu* onceki);
    void bekleyenleriKaydet();

    Ayarlar& ayarlar_;
    DosyaDeposu& depo_;
    BellekDeposu bellekDeposu_;
    Saat saat_;
    IsletmeListesi isletmeler_;
    IsletmeDurumu* durum_ = nullptr;
    std::map<std::string, TarihSaat, std::less<>> geciciler_;
    bool yuklendi_ = false;
    // Workplaces whose last save failed when their state was let go: tried again on every
    // kaydet() and selection, while they are still the same object in the list.
    std::map<std::string, std::pair<std::shared_ptr<Isletme>, Depo*>, std::less<>> kayitBekleyenler_;
};

// The copy's name when a file's workplace is already present.
std::string kopyaAdi(std::string_view ad);
