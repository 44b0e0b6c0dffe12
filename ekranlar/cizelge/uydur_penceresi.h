#pragma once
// Duties that a change elsewhere breaks: the question "Çizelge de güncellensin mi?", the
// removal and refill it leads to, and the texts and counts the pages use to describe
// affected duties.
//
// How the pages use them:
//  - Leaves page, staff page (a person's new limits, leaving day, posts): build the
//    workplace as it will be (`Isletme::kopya()` with the change made), collect the duties
//    that no longer fit (`uymayanGorevler`, motor/uydur.h), and when there are any ask
//        auto cevap = uydurmaSor(this, gorevler, deneme, kisiAdi, bugun);
//    No answer: change nothing. Otherwise one `IsletmeDurumu::degistir` that makes the
//    change and, when *cevap is true, calls
//        sonuc = gorevleriKaldirIleriyiDoldur(isletme, uymayanGorevler(isletme, ...), true, bugun);
//    on the live workplace inside the same change (one "Geri al"), then tells
//    `uydurmaSonucu(sonuc)` in the change notice.
//  - Posts and shifts pages (delete): count the duties a deletion takes with them,
//        const auto s = gorevSayilari(isletme, [&](const Atama& a) { return a.n == id; }, bugun);
//    and put `silmeMetni(bosMetin, konu, s, ek)` into the `onayIste` confirmation.
//
// "Today" is handed in by the caller from its page's clock (the leaves page `izinBugun`,
// the schedule and start pages `cizelgeBugun`), so tests fix it and no function here reads
// the computer's clock.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "motor/isletme.h"
#include "motor/uydur.h"

class QWidget;

// Filled duties split at today: before today, and today or later.
struct GorevSayilari {
    int gecmis = 0;
    int bugundenSonra = 0;

    int toplam() const { return gecmis + bugundenSonra; }
    friend bool operator==(const GorevSayilari&, const GorevSayilari&) = default;
};

// Asks "Çizelge de güncellensin mi?" about `gorevler`, the duties that break rules in
// `yeniIsletme` (the workplace as it will be after the change); `baslik` names whose duties
// they are ("Ayşe Demir"). true: "Yerine başkasını yaz"; false: "Görevler kalsın";
// nothing: "Vazgeç" or closed. Writes nothing.
std::optional<bool> uydurmaSor(QWidget* baglam, const std::vector<Atama>& gorevler, const Isletme& yeniIsletme,
                               const QString& baslik, const Tarih& bugun);

// The two texts of that question: the main sentence and the explanation under it.
struct UydurmaSorusu {
    QString metin;
    QString aciklama;
};
UydurmaSorusu uydurmaSorusu(const std::vector<Atama>& gorevler, const Isletme& yeniIsletme, const QString& baslik,
                            const Tarih& bugun);

// "3 görev kaldırıldı, 2 yere başkası yazıldı; 1 yer boş kaldı (Çizelge'de kırmızıyla görünür)."
QString uydurmaSonucu(const UydurSonucu& sayilar);

// The duties' distinct days as a day list ("3, 4 ve 9 Mart").
QString gorevGunleri(const std::vector<Atama>& gorevler);

// Removes the duties; those from tomorrow on are refilled when `doldur` is set, those of
// today and the past never are (what happened there is not for the program to invent).
// Call it inside a change of the organization state.
UydurSonucu gorevleriKaldirIleriyiDoldur(Isletme& isletme, const std::vector<Atama>& gorevler, bool doldur,
                                         const Tarih& bugun);

// The filled duties (assignments with a shift) of every month that `secici` picks.
GorevSayilari gorevSayilari(const Isletme& isletme, const std::function<bool(const Atama&)>& secici,
                            const Tarih& bugun);

// The text of a delete confirmation: "{konu} silinecek; {bosMetin}" when no duty goes with
// it, otherwise how many duties go (and how many of them lie in the past) and then `ek`.
QString silmeMetni(const QString& bosMetin, const QString& konu, const GorevSayilari& sayilar, const QString& ek);
