#pragma once
// The month's timesheet workbook for payroll: a per-person timesheet ("Puantaj"), who
// works which shift at each post ("Noktalar") and the shift table ("Vardiyalar").

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cikti/excel.h"
#include "motor/isletme.h"

// The three sheets in tab order, or nothing when the month has no schedule or no
// assignment with a shift in it.
std::optional<std::vector<Sayfa>> puantajSayfalari(const Isletme& isletme, std::string_view ay);

// The .xlsx bytes of those sheets, or nothing when there is nothing to export.
std::optional<Baytlar> puantajExceli(const Isletme& isletme, std::string_view ay);

// "Merkez puantaj Mart 2026.xlsx": the trimmed name ("İşletme" when empty) made fit for a
// file name.
std::string excelDosyaAdi(const Isletme& isletme, std::string_view ay);

namespace excel_detay {

// Hours as a spreadsheet number: whole hours an integer, anything else a real rounded to
// one decimal, halves up (435 minutes -> 7.3).
Deger saat(long long dakika);

// What the day cells of one month need to know, gathered once.
class PuantajAyi {
public:
    PuantajAyi(const Isletme& isletme, std::string_view ay);

    const std::vector<Tarih>& gunler() const { return gunler_; }
    const std::vector<std::string>& gunYazilari() const { return gunYazilari_; }
    // The public holiday of the day (index into gunler), if any.
    const std::optional<Tatil>& tatil(int gun) const { return tatiller_[static_cast<std::size_t>(gun)]; }
    bool haftaSonu(int gun) const;
    // The person's first assignment of the day with a shift, or nullptr.
    const Atama* ilkVardiyasi(std::string_view kisiId, int gun) const;
    const Isletme& isletme() const { return isletme_; }
    const Cizelge* cizelge() const { return cizelge_; }

private:
    const Isletme& isletme_;
    const Cizelge* cizelge_ = nullptr;
    std::vector<Tarih> gunler_;
    std::vector<std::string> gunYazilari_;
    std::vector<std::optional<Tatil>> tatiller_;
    // person id -> per day the first assignment with a shift (views into the schedule)
    std::unordered_map<std::string_view, std::vector<const Atama*>> ilkler_;
};

// The format of one day cell of the timesheet: an empty day by its calendar, a leave code
// as leave, a shift by the time of day of the person's first shift that day.
Bicim gunBicimi(const PuantajAyi& ay, int gun, std::string_view kod, const Personel& personel);

}  // namespace excel_detay
