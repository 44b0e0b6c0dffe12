#pragma once
// What every PDF document of one month reads, gathered once: the schedule's assignments by
// person and day and by post, the leaves by person, the holidays, the posts' short codes, the
// people's totals and the month's staff list. The documents then look things up by index
// instead of walking the schedule or the workplace's lists for every cell.

#include "cikti/pdf_kaynaklari.h"
#include "motor/dagitim.h"
#include "motor/isletme.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace detail {

class AyVerisi {
public:
    AyVerisi(const Isletme& isletme, std::string ay, const PdfKaynaklari& kaynaklar);

    const Isletme& isletme() const { return isletme_; }
    const std::string& ay() const { return ay_; }
    const PdfKaynaklari& kaynaklar() const { return k_; }
    const std::vector<Tarih>& gunler() const { return gunler_; }
    const std::vector<std::string>& gunYazilari() const { return gunYazilari_; }

    // The month has an assignment with a shift.
    bool gorevVar() const { return gorevVar_; }
    // The person's assignments of day `gun` (index into gunler), in schedule order; only those
    // whose shift is set and known.
    const std::vector<const Atama*>& atamalari(std::string_view kisiId, size_t gun) const;
    // The person has at least one such assignment at the post this month.
    bool noktadaCalisir(std::string_view kisiId, std::string_view noktaId) const;
    // The post's assignments with a shift set (known or not), in schedule order.
    const std::vector<const Atama*>& noktaAtamalari(std::string_view noktaId) const;
    // The first leave in the workplace's order that covers the person's day, or nullptr.
    const Izin* izni(std::string_view kisiId, size_t gun) const;
    const std::optional<Tatil>& tatil(size_t gun) const { return tatiller_[gun]; }
    bool tatilVar() const;

    const Vardiya* vardiya(std::string_view id) const;
    const Nokta* nokta(std::string_view id) const;
    const Personel* kisi(std::string_view id) const;
    // Position in the staff list of the first person with that name (0 when nobody has it).
    int adSirasi(std::string_view ad) const;
    const std::map<std::string, std::string>& kisalar() const { return kisalar_; }

    const std::vector<const Personel*>& ayinPersoneli() const { return ayinPersoneli_; }
    // The person's totals of the month; nullptr for people without a duty.
    const KisiOzeti* ozet(std::string_view kisiId) const;
    // The month's audit finds no break of the rest, seven-day or overlap rules.
    bool dinlenmeUygun() const;

private:
    const Isletme& isletme_;
    std::string ay_;
    const PdfKaynaklari& k_;
    const Cizelge* cizelge_ = nullptr;
    Cizelge bos_;
    std::vector<Tarih> gunler_;
    std::vector<std::string> gunYazilari_;
    std::vector<std::optional<Tatil>> tatiller_;
    bool gorevVar_ = false;
    std::unordered_map<std::string_view, std::vector<std::vector<const Atama*>>> kisiGunleri_;
    std::unordered_map<std::string_view, std::vector<std::string_view>> kisiNoktalari_;
    std::unordered_map<std::string_view, std::vector<const Atama*>> noktaAtamalari_;
    std::unordered_map<std::string_view, std::vector<const Izin*>> izinler_;
    std::unordered_map<std::string_view, const Vardiya*> vardiyalar_;
    std::unordered_map<std::string_view, const Nokta*> noktalar_;
    std::unordered_map<std::string_view, const Personel*> kisiler_;
    std::unordered_map<std::string_view, int> adSiralari_;
    std::map<std::string, std::string> kisalar_;
    std::vector<const Personel*> ayinPersoneli_;
    std::map<std::string, KisiOzeti, std::less<>> ozetler_;

    // The audit is the costly part and only the wall chart needs it.
    mutable std::once_flag dinlenmeBayragi_;
    mutable bool dinlenmeUygun_ = true;
};

}  // namespace detail
