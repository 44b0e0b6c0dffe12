#pragma once
// The state of the selected workplace: the only way its data changes. A screen hands over
// a change as a function that edits the workplace in place; the state keeps an undo
// snapshot, applies it, numbers it, stamps `guncelleme`, announces it and saves the
// workplace a little later. It also carries the operations on a month's stored versions.
//
// Saves are written by a worker thread of the state, in the order they were started: the
// interface thread only keeps the workplace as it is (sharing the unchanged months with the
// undo snapshots), a few months at a time between events, and goes on. A failed save is
// kept in kayitHatasi() and retried. The version operations call the store directly; their
// errors are thrown to the caller.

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

class KayitIscisi;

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
    // About the longest stretch of one step of keeping a save on the event loop.
    static constexpr std::chrono::milliseconds kayitAdimi{4};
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
    // A save is being prepared or written in the background.
    bool kayitSuruyor() const;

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

    // Saves now when a change is pending and returns once the store holds it (or refused
    // it); a save still being written is waited for first. For leaving a workplace,
    // quitting, and before the store is used directly.
    void kaydet();
    // What the save timer runs: keeps the workplace as it is now and has it written in the
    // background. Keeping a large workplace goes on in short steps on the event loop; a
    // change made before it is complete drops it (the change's own timer saves again).
    // Nothing when no change is pending.
    void arkaPlandaKaydet();
    // Finishes the background save, if any: what is still to keep is kept at once, then
    // this waits until the worker has written it and takes in the result.
    void kaydiBekle();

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
    // A save already started is still written (the destructor waits for it).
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
        std::string ay;  // the schedule's own month key
        std::vector<std::shared_ptr<const Parca>> parcalar;
        std::size_t sayi = 0;
        std::optional<TarihSaat> dagitim;
    };
    using Aylar = std::map<std::string, std::shared_ptr<const AyAnligi>, std::less<>>;
    // The workplace without schedules as JSON text (shared while it does not change) and
    // its months.
    struct Anlik {
        std::shared_ptr<const std::string> metin;
        Aylar aylar;
    };

    static bool ayniAy(const AyAnligi& anlik, const Cizelge& cizelge);
    static std::shared_ptr<const AyAnligi> ayAnligiYap(const Cizelge& cizelge, const AyAnligi* onceki);
    static Cizelge cizelgeYap(const AyAnligi& ay);
    // The month as it is now, shared with the last snapshot when equal to it there.
    std::shared_ptr<const AyAnligi> ayAnligi(const std::string& ay, const Cizelge& cizelge) const;
    // The months as they are now, sharing those that equal the last snapshot's.
    Aylar aylariAl() const;
    Anlik anlikAl();
    // Takes in the results of finished background saves.
    void kayitSonuclariniAl();
    // A save being kept, between events.
    struct Hazirlik;
    void hazirligaBasla();
    // Keeps the next months of the save being prepared (all of them with `hepsi`), then
    // gives it to the worker.
    void hazirlikAdimi(std::uint64_t no, bool hepsi);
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
    std::uint64_t sonKayitNo_ = 0;  // the save whose result counts
    std::unique_ptr<Hazirlik> hazirlik_;
    std::uint64_t hazirlikNo_ = 0;
    std::unique_ptr<KayitIscisi> isci_;
};

// The next number of the process-wide change counter.
std::int64_t sonrakiDegisiklikNo();
