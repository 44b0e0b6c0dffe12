#pragma once
// A memory store that can be told to fail, and whose saves can be held at a gate (they run
// on the state's save worker, so a test can change the workplace while one is written).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "motor/dosya.h"
#include "motor/isletme_okuma.h"
#include "veri/depo.h"

class SahteDepo final : public Depo {
public:
    ~SahteDepo() override { kapiyiAc(); }

    void kaydet(const Isletme& isletme) override {
        {
            std::unique_lock l(kilit_);
            ++kapidakiler_;
            degisti_.notify_all();
            degisti_.wait(l, [this] { return kapiAcik_; });
            --kapidakiler_;
        }
        ++kayitDenemesi;
        if (bozuk || sonrakiHatalar > 0) {
            if (sonrakiHatalar > 0) --sonrakiHatalar;
            throw std::system_error(ENOSPC, std::generic_category(), "yazılamadı");
        }
        ic.kaydet(isletme);
        std::lock_guard l(kilit_);
        yazilanlar_.push_back(isletme);
        ++kayitSayisi;
    }
    std::vector<CizelgeSurumu> surumler(std::string_view id, std::string_view ay) override {
        return ic.surumler(id, ay);
    }
    std::vector<CizelgeSurumu> surumKaydet(std::string_view id, const CizelgeSurumu& surum,
                                           const SurumKorumasi& koru = {}) override {
        if (surumBozuk) throw std::system_error(ENOSPC, std::generic_category(), "sürüm yazılamadı");
        return ic.surumKaydet(id, surum, koru);
    }
    void surumSil(std::string_view id, std::string_view ay, std::string_view surumId) override {
        ic.surumSil(id, ay, surumId);
    }

    // The workplace as last stored, read back.
    Isletme kayitli(std::string_view id) const {
        auto metin = ic.isletmeMetni(id);
        if (!metin) throw std::logic_error("kayıt yok");
        return isletmeNesnesiOku(*metin);
    }
    // The workplaces stored so far, in the order they were written, and their names.
    std::vector<Isletme> yazilanlar() const {
        std::lock_guard l(kilit_);
        return yazilanlar_;
    }
    std::vector<std::string> yazilanAdlar() const {
        std::vector<std::string> adlar;
        for (const Isletme& i : yazilanlar()) adlar.push_back(i.ad);
        return adlar;
    }

    // Saves from now on wait until the gate opens again.
    void kapiyiKapat() {
        std::lock_guard l(kilit_);
        kapiAcik_ = false;
    }
    void kapiyiAc() {
        {
            std::lock_guard l(kilit_);
            kapiAcik_ = true;
        }
        degisti_.notify_all();
    }
    // Waits (a few seconds at most) until a save stands at the closed gate.
    bool kapidaBekleyen(std::chrono::milliseconds sure = std::chrono::seconds(5)) {
        std::unique_lock l(kilit_);
        return degisti_.wait_for(l, sure, [this] { return kapidakiler_ > 0; });
    }

    BellekDeposu ic;
    std::atomic<bool> bozuk = false;
    std::atomic<int> sonrakiHatalar = 0;  // so many next saves fail
    std::atomic<bool> surumBozuk = false;
    std::atomic<int> kayitDenemesi = 0;
    std::atomic<int> kayitSayisi = 0;

private:
    mutable std::mutex kilit_;
    std::condition_variable degisti_;
    bool kapiAcik_ = true;
    int kapidakiler_ = 0;
    std::vector<Isletme> yazilanlar_;
};
