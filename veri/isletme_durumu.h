#pragma once
// The state of the selected workplace: the only way its data changes. A screen hands over
// a change as a function that edits the workplace in place; the state keeps an undo
// snapshot, applies it, numbers it, stamps `guncelleme`, announces it and saves the
// workplace a little later. It also carries the operations on a month's stored versions.
//
// Store calls are synchronous (the store is); their errors are thrown to the caller, except
// the delayed save, whose failure is kept in kayitHatasi() and retried.

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "motor/isletme.h"
#include "motor/surum.h"
#include "veri/depo.h"
#include "veri/saat.h"

class IsletmeDurumu : public QObject {
    Q_OBJECT
public:
    using Degisiklik = std::function<void(Isletme&)>;

    struct SaklamaSonucu {
        CizelgeSurumu surum;
        std::vector<CizelgeSurumu> dusenler;  // dropped by the retention
    };

    static constexpr std::size_t enCokGeriAlma = 60;
    static constexpr std::int64_t seriAraligiMikro = 2'000'000;
    static constexpr std::chrono::milliseconds kayitGecikmesi{600};
    static constexpr std::size_t uyariOnbellekSiniri = 200;

    // `isletme` is shared with the application's list; it stays the same object for the
    // life of the state (undo replaces its content). `depo` must outlive the state.
    IsletmeDurumu(std::shared_ptr<Isletme> isletme, Depo& depo, bool gecici = false,
                  Saat saat = sistemSaati(), QObject* ebeveyn = nullptr);
    ~IsletmeDurumu() override;

    Isletme& isletme() { return *isletme_; }
    const Isletme& isletme() const { return *isletme_; }
    const std::shared_ptr<Isletme>& isletmePaylasimi() const { return isletme_; }
    Depo& depo() const { return depo_; }
    bool gecici() const { return gecici_; }

    // Grows with every applied change, across all states of the run.
    std::int64_t degisiklikNo() const { return degisiklikNo_; }
    // A change is not yet saved.
    bool kaydedilmedi() const { return kaydedilmedi_; }
    // The message of the last failed save; nothing after a successful one.
    const std::optional<QString>& kayitHatasi() const { return kayitHatasi_; }
    // The save timer is running.
    bool kayitBekliyor() const { return zamanlayici_.isActive(); }

    // The month last shown on the schedule page (the outputs page opens on it too).
    const std::optional<std::string>& seciliAy() const { return seciliAy_; }
    void setSeciliAy(std::optional<std::string> ay);

    // Grows whenever a version is saved, renamed or deleted.
    int surumSayaci() const { return surumSayaci_; }

    // One change as one undo step; changes with the same `seri` less than two seconds apart
    // share one step. Gives true when applied (false only after dispose()). A change that
    // throws keeps what it did, is announced and saved like any other, and the exception
    // is passed on; its undo step stays.
    bool degistir(const Degisiklik& degisiklik, std::optional<std::string> seri = std::nullopt);
    bool geriAl();
    bool yinele();
    bool geriAlinabilir() const { return !geriAlinacaklar_.empty(); }
    bool yinelenebilir() const { return !yinelenecekler_.empty(); }
    std::size_t geriAlmaSayisi() const { return geriAlinacaklar_.size(); }
    std::size_t yinelemeSayisi() const { return yinelenecekler_.size(); }

    // Saves now when a change is pending (also what the timer runs).
    void kaydet();

    // The month's versions in the store, newest first.
    std::vector<CizelgeSurumu> surumler(std::string_view ay);
    // Keeps the month as a version. Nothing when the month has no duty, or (otomatik) when
    // the newest version already holds the same assignments.
    std::optional<SaklamaSonucu> surumSakla(std::string_view ay, std::string_view ad,
                                            const SurumKorumasi& koru = {}, bool otomatik = false);
    // Puts the version back as its month's schedule in one undoable change, after keeping
    // the present month as "Geri dönmeden önce". Gives the number of assignments dropped
    // because they no longer fit the workplace.
    int surumeDon(const CizelgeSurumu& surum);
    void surumSil(const CizelgeSurumu& surum);
    // Stores the new name and sets it on `surum` too.
    void surumAdiniDegistir(CizelgeSurumu& surum, std::string_view ad);
    // (hard, soft) findings of the version against the present workplace; cached until the
    // next change.
    std::pair<int, int> surumUyarilariniHesapla(const CizelgeSurumu& surum);

    // Cancels the save timer and stops announcing; degistir/geriAl/yinele do nothing after.
    void dispose();
    bool kapatildi() const { return kapatildi_; }

    // Bytes held by the undo and redo snapshots, each shared piece counted once.
    std::size_t anlikBellegi() const;

signals:
    // The workplace changed (a change, an undo, a redo): read the model again.
    void degisti();
    // kaydedilmedi() or kayitHatasi() changed.
    void kayitDurumuDegisti();
    void seciliAyDegisti();
    void surumSayaciDegisti(int sayac);

private:
    // A run of a month's assignments. A month is cut into runs at assignments whose hash
    // ends in six one-bits (and after 256 at most), so an edit changes only the runs around
    // it and the others are shared with the snapshot before.
    struct Parca {
        std::vector<Atama> atamalar;
        std::uint64_t ozet;
    };
    // One month of a snapshot; shared as a whole by every snapshot in which the month is
    // unchanged.
    struct AyAnligi {
        std::vector<std::shared_ptr<const Parca>> parcalar;
        std::size_t sayi = 0;
        std::optional<TarihSaat> dagitim;
    };
    // The workplace without schedules as JSON text (shared while it does not change) and
    // its months.
    struct Anlik {
        std::shared_ptr<const std::string> metin;
        std::map<std::string, std::shared_ptr<const AyAnligi>, std::less<>> aylar;
    };

    static bool ayniAy(const AyAnligi& anlik, const Cizelge& cizelge);
    static std::shared_ptr<const AyAnligi> ayAnligiYap(const Cizelge& cizelge, const AyAnligi* onceki);
    Anlik anlikAl();
    void anliktanYukle(const Anlik& anlik);
    void uygula(const Degisiklik& degisiklik);
    void yeniDegisiklikNo();
    void kayitDurumunuAyarla(bool kaydedilmedi, std::optional<QString> hata);
    CizelgeSurumu surumYap(const Cizelge& cizelge, std::string_view ad, bool otomatik,
                           const std::vector<CizelgeSurumu>& mevcut) const;

    std::shared_ptr<Isletme> isletme_;
    Depo& depo_;
    bool gecici_;
    Saat saat_;
    std::int64_t degisiklikNo_;
    bool kaydedilmedi_ = false;
    std::optional<QString> kayitHatasi_;
    std::optional<std::string> seciliAy_;
    std::vector<Anlik> geriAlinacaklar_;  // oldest first
    std::vector<Anlik> yinelenecekler_;   // oldest first
    std::optional<Anlik> sonAnlik_;
    std::optional<std::string> seri_;
    TarihSaat sonDegisiklik_;
    int surumSayaci_ = 0;
    std::map<std::string, std::pair<int, int>, std::less<>> uyariOnbellegi_;
    QTimer zamanlayici_;
    bool kapatildi_ = false;
};

// The next number of the process-wide change counter.
std::int64_t sonrakiDegisiklikNo();
