#pragma once
// A memory store that can be told to fail and that can run something in the middle of a
// save (as an event delivered while a save waits would).

#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "motor/dosya.h"
#include "veri/depo.h"

class SahteDepo final : public Depo {
public:
    void kaydet(const Isletme& isletme) override {
        ++kayitDenemesi;
        if (bozuk) throw std::system_error(ENOSPC, std::generic_category(), "yazılamadı");
        ic.kaydet(isletme);
        ++kayitSayisi;
        // Runs after the content was taken, like an event arriving while the write waits.
        if (kayitSirasinda) {
            auto f = std::move(kayitSirasinda);
            kayitSirasinda = nullptr;
            f();
        }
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
        return fromJson<Isletme>(Json::parse(*metin));
    }

    BellekDeposu ic;
    bool bozuk = false;
    bool surumBozuk = false;
    int kayitDenemesi = 0;
    int kayitSayisi = 0;
    std::function<void()> kayitSirasinda;
};
