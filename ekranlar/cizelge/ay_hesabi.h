#pragma once
// The figures of one month that the schedule page shows, built once per month and change
// number: the audit, the month's people, the assignments per cell, the filled places per
// day, the month totals per person, the empty places per day and what each cell shows.
// Everything the table paints is looked up here; nothing scans the month again.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bilesenler/vardiya_kutusu.h"
#include "motor/dagitim.h"
#include "motor/denetim.h"
#include "motor/isletme.h"
#include "motor/tatiller.h"

// One day column.
struct GunBilgisi {
    bool haftaSonu = false;
    Tarih tarih;
    std::optional<Tatil> tatil;
    std::string yazi;  // "YYYY-MM-DD"
};

// One post and shift left short on a day: "{post} · {shift}" and how many people miss.
struct EksikKalem {
    QString yer;
    int sayi = 0;
};

// What one cell shows.
struct HucreIcerigi {
    VardiyaTuru tur = VardiyaTuru::izin;
    QString yazi;
    bool elle = false;  // some assignment of the cell is set by hand
    // The lines under the tooltip's first line (holiday, then the cell's own lines).
    QStringList satirlar;
};

class AyHesabi {
public:
    AyHesabi(const Isletme& isletme, std::string ay, std::int64_t degisiklikNo);
    AyHesabi(const AyHesabi&) = delete;
    AyHesabi& operator=(const AyHesabi&) = delete;

    // What it was built from; the model object is only compared, never read after a change.
    const Isletme* isletme;
    std::string ay;
    std::int64_t degisiklikNo;

    std::vector<Uyari> uyarilar;           // audit order
    std::vector<const Personel*> kisiler;  // the month's people in staff order
    std::vector<GunBilgisi> gunler;
    bool kayitVar = false;   // the month has a schedule record
    bool dagitildi = false;  // ... with at least one duty
    int kesinSayisi = 0;     // hard findings
    std::optional<TarihSaat> dagitim;

    // "personId|day" -> all of the person's assignments that day.
    std::unordered_map<std::string, std::vector<Atama>> hucreAtamalari;
    // "day|postId|shiftId" -> assignments with an existing shift.
    std::unordered_map<std::string, int> doluSayilari;
    std::map<std::string, KisiOzeti, std::less<>> ozet;
    // Per day index: the places left short (only for a distributed month).
    std::vector<std::vector<EksikKalem>> eksikler;
    bool eksikVar = false;
    // "personId|day" cells of the hard findings.
    std::unordered_set<std::string> kesinKutular;

    const std::vector<Atama>* hucre(std::string_view kisiId, std::string_view gun) const;
    int dolu(std::string_view gun, std::string_view noktaId, std::string_view vardiyaId) const;
    // Post id -> short code, made on first use.
    const std::map<std::string, std::string>& noktaKisalari() const;
    // Index of the day text in `gunler`, or -1.
    int gunSirasi(std::string_view gun) const;

    // The cell of a person on a day; without `ipucu` the tooltip lines are left out.
    HucreIcerigi hucreIcerigi(const Personel& kisi, const GunBilgisi& gun, bool noktaGoster,
                              bool ipucu) const;
    // The whole tooltip of a cell: "{name} · {d} {month} {weekday}" and the lines.
    QString hucreIpucu(const Personel& kisi, const GunBilgisi& gun) const;
    // The name cell: name with the leaving note, and whether it is drawn faint.
    QString kisiAdi(const Personel& kisi, bool* soluk = nullptr) const;
    QString kisiIpucu(const Personel& kisi) const;

    // Indices into `kisiler` of the people a search shows, in order; all for an empty query.
    std::vector<int> arananlar(const QString& sorgu) const;

private:
    const std::vector<std::string>& aramaMetinleri() const;

    mutable std::optional<std::map<std::string, std::string>> noktaKisalari_;
    mutable std::optional<std::vector<std::string>> aramaMetinleri_;
    std::unordered_map<std::string, int> gunSiralari_;
};

std::string hucreAnahtari(std::string_view kisiId, std::string_view gun);
