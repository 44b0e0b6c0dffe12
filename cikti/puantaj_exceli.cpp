/*
 * Builds the month's timesheet workbook as three sheets and hands them to the xlsx writer.
 * PuantajAyi is built once per export and gathers the month's days, their date strings, public
 * holidays and, per person, the first assignment with a shift on each day; the "Puantaj" and
 * "Noktalar" builders read days and formats through it. puantajSayfalari turns down a month with
 * no schedule, no days or no assignment carrying a shift, then builds the sheets in tab order.
 * Wrapping rows are sized last, after each builder has set its column widths, because the row
 * heights depend on those widths.
 */
#include "cikti/puantaj_exceli.h"

#include <algorithm>
#include <array>

#include "cikti/sarilan_satirlar.h"
#include "motor/cizelge.h"
#include "motor/dosya.h"
#include "motor/metin.h"
#include "motor/puantaj.h"

using excel_detay::PuantajAyi;

namespace {

using Satir = std::vector<std::optional<Deger>>;
using Bicimler = std::vector<std::optional<Bicim>>;

// Columns before the days: number, staff number, name.
constexpr int gunOncesi = 3;

// One total column: its header, the PuantajSatiri member it reads through a member pointer, and
// whether that member holds minutes.
struct ToplamSutunu {
    std::string_view baslik;
    int PuantajSatiri::*alan;
    bool saatli;  // minutes, written as hours
};

// The order here is the order of the columns after the days. puantajSayfasi sums each value into
// the same index of its totals array and makes the last column wider than the others.
constexpr std::array<ToplamSutunu, 13> toplamSutunlari{{
    {"Çalışılan gün", &PuantajSatiri::calisilanGun, false},
    {"Vardiya", &PuantajSatiri::vardiya, false},
    {"Toplam saat", &PuantajSatiri::dakika, true},
    {"Gece", &PuantajSatiri::gece, false},
    {"Gece (saat)", &PuantajSatiri::geceDakika, true},
    {"Hafta sonu", &PuantajSatiri::haftaSonu, false},
    {"Resmî tatilde", &PuantajSatiri::tatil, false},
    {"Resmî tatilde (saat)", &PuantajSatiri::tatilDakika, true},
    {"İzin günü", &PuantajSatiri::izin, false},
    {"Rapor günü", &PuantajSatiri::rapor, false},
    {"Ücretsiz izin (gün)", &PuantajSatiri::ucretsiz, false},
    {"Gelmedi (gün)", &PuantajSatiri::gelmedi, false},
    {"45 saati aşan (saat)", &PuantajSatiri::fazlaDakika, true},
}};

// Minute columns become hours through excel_detay::saat (480 becomes 8); the other columns stay
// integer counts.
Deger toplamDegeri(const ToplamSutunu& s, long long deger) {
    return s.saatli ? excel_detay::saat(deger) : Deger(deger);
}

// The separator goes only between parts, so {"a", "b"} with " · " gives "a · b" and an empty list
// gives an empty string.
std::string birlestir(const std::vector<std::string>& parcalar, std::string_view ayrac) {
    std::string s;
    for (std::size_t i = 0; i < parcalar.size(); ++i) {
        if (i > 0) s += ayrac;
        s += parcalar[i];
    }
    return s;
}

// "Sabah 08.00-16.00"
std::string vardiyaYazisi(const Vardiya& v) { return v.ad + " " + v.saatYazisi(); }

// The return after the switch covers a value outside the enumerators, giving the plain cell
// format.
Bicim zamanBicimi(VardiyaZamani z) {
    switch (z) {
        case VardiyaZamani::sabah: return Bicim::sabah;
        case VardiyaZamani::aksam: return Bicim::aksam;
        case VardiyaZamani::gece: return Bicim::gece;
    }
    return Bicim::hucre;
}

// The calendar colour of a day: holiday over weekend over the plain format.
Bicim takvimBicimi(const PuantajAyi& ay, int gun, Bicim duz) {
    if (ay.tatil(gun)) return Bicim::tatil;
    if (ay.haftaSonu(gun)) return Bicim::haftaSonu;
    return duz;
}

// Assignments with an empty shift count for nothing in the workbook; they are skipped here, in
// PuantajAyi and on the posts sheet.
bool vardiyaliAtamaVar(const Cizelge& c) {
    return std::any_of(c.atamalar.begin(), c.atamalar.end(), [](const Atama& a) { return !a.v.empty(); });
}

// ---- "Puantaj" ----

Sayfa puantajSayfasi(const PuantajAyi& ay, std::string_view ayAnahtari) {
    const Isletme& is = ay.isletme();
    const auto& gunler = ay.gunler();
    const int gunSayisi = static_cast<int>(gunler.size());
    Sayfa s("Puantaj", true);

    s.satir({is.ad + " · Puantaj · " + ayGoster(ayAnahtari)}, {.bicim = Bicim::bolum, .yukseklik = 22});

    // Legend row: one "short: name hours" entry per shift, then the fixed leave codes.
    std::vector<std::string> aciklama;
    for (const Vardiya& v : is.vardiyalar) aciklama.push_back(v.kisa + ": " + vardiyaYazisi(v));
    for (const char* sabit : {"İ: izin", "R: rapor", "D: habersiz gelmedi", "boş: hafta tatili"})
        aciklama.emplace_back(sabit);
    s.satir({birlestir(aciklama, " · ")}, {.bicim = Bicim::not_});
    s.bosSatir();

    Satir baslik{"Sıra", "Sicil", "Ad Soyad"};
    // Starts with three empty formats so that each day format lines up with its day column after
    // number, staff number and name.
    Bicimler baslikBicimleri(gunOncesi);
    for (int g = 0; g < gunSayisi; ++g) {
        const Tarih& t = gunler[static_cast<std::size_t>(g)];
        // The day number sits over the short weekday name on a second line, which is why the
        // header row is 30 points tall.
        baslik.emplace_back(std::to_string(t.gun) + "\n" + std::string(kisaGunAdlari[haftaGunu(t)]));
        baslikBicimleri.emplace_back(ay.tatil(g)          ? Bicim::baslikTatil
                                     : ay.haftaSonu(g)    ? Bicim::baslikHaftaSonu
                                                          : Bicim::baslik);
    }
    for (const auto& t : toplamSutunlari) baslik.emplace_back(t.baslik);
    s.satir(baslik, {.bicim = Bicim::baslik, .bicimler = baslikBicimleri, .yukseklik = 30});
    // satirSayisi() is read after the header row is added, so the freeze falls just below the
    // header; the three identity columns stay frozen as well.
    s.donukSatir = s.satirSayisi();
    s.donukSutun = gunOncesi;

    // Per-person values are int but are summed over all staff in long long.
    std::array<long long, toplamSutunlari.size()> toplamlar{};
    int sira = 0;
    for (const PuantajSatiri& ps : puantaj(is, ayAnahtari)) {
        const Personel& p = ps.personel;
        std::string ad = p.ad;
        // A leave note for the month is added in parentheses after the name.
        if (const auto not_ = p.ayrilisNotu(ayAnahtari)) ad += " (" + *not_ + ")";
        Satir satir{++sira, p.sicil, ad};
        Bicimler bicimler{std::nullopt, std::nullopt, Bicim::hucreSol};
        for (int g = 0; g < gunSayisi; ++g) {
            // Codes are keyed by the day's date string; a day without a code gets an empty one,
            // which gunBicimi colours by the calendar alone.
            const auto k = ps.kodlar.find(ay.gunYazilari()[static_cast<std::size_t>(g)]);
            const std::string kod = k == ps.kodlar.end() ? std::string() : k->second;
            bicimler.emplace_back(excel_detay::gunBicimi(ay, g, kod, p));
            satir.emplace_back(kod);
        }
        for (std::size_t i = 0; i < toplamSutunlari.size(); ++i) {
            const int deger = ps.*toplamSutunlari[i].alan;
            toplamlar[i] += deger;
            satir.emplace_back(toplamDegeri(toplamSutunlari[i], deger));
        }
        s.satir(satir, {.bicim = Bicim::hucre, .bicimler = bicimler});
    }

    // The total row leaves the first two cells empty and puts "Toplam" in the name column. The
    // resize pads the day columns with empty cells so that the sums land under their own columns:
    // a 30-day month gives 33 cells, then 13 totals.
    Satir toplam{std::nullopt, std::nullopt, "Toplam"};
    toplam.resize(static_cast<std::size_t>(gunOncesi + gunSayisi));
    for (std::size_t i = 0; i < toplamSutunlari.size(); ++i)
        toplam.emplace_back(toplamDegeri(toplamSutunlari[i], toplamlar[i]));
    // Only the "Toplam" cell gets its own format; every other cell takes the header format.
    s.satir(toplam, {.bicim = Bicim::baslik, .bicimler = {std::nullopt, std::nullopt, Bicim::hucreKalin}});
    s.bosSatir();

    std::vector<std::string> tatiller;
    for (int g = 0; g < gunSayisi; ++g) {
        // t refers to the stored optional holiday; days without one are skipped.
        const auto& t = ay.tatil(g);
        if (!t) continue;
        const Tarih& gun = gunler[static_cast<std::size_t>(g)];
        // Month numbers are 1-based, hence ay - 1 as the index into ayAdlari.
        tatiller.push_back(std::to_string(gun.gun) + " " + std::string(ayAdlari[static_cast<std::size_t>(gun.ay - 1)]) +
                           " " + t->ad + (t->yarimGun ? " (yarım gün)" : ""));
    }
    if (!tatiller.empty()) s.satir({"Resmî tatiller: " + birlestir(tatiller, "; ")}, {.bicim = Bicim::not_});
    for (const char* not_ : {
             "Saatler ara dinlenmeler düşülmüş çalışma süresidir. Kutularda: İ izin, R rapor, Ü ücretsiz izin, D "
             "habersiz gelmedi.",
             "45 saati aşan: haftalık (pazartesi-pazar) çalışmanın 45 saati aşan kısmı. Hafta, pazar günü hangi aydaysa "
             "o ayın puantajına yazılır.",
             "Belvan ile hazırlandı. Bordro ve fazla çalışma ücreti hesabında muhasebeciniz son kontrolü yapmalıdır.",
         })
        s.satir({not_}, {.bicim = Bicim::not_});

    // Widths are in character units: fixed ones for the identity columns, 4.6 for each day, 9 for
    // each total and 11 for the last total column.
    s.sutunGenislikleri = {{0, 5}, {1, 8}, {2, 24}};
    for (int g = 0; g < gunSayisi; ++g) s.sutunGenislikleri[gunOncesi + g] = 4.6;
    for (std::size_t i = 0; i < toplamSutunlari.size(); ++i)
        s.sutunGenislikleri[gunOncesi + gunSayisi + static_cast<int>(i)] = i + 1 == toplamSutunlari.size() ? 11 : 9;
    return s;
}

// ---- "Noktalar" ----

// The text and format of one post-shift-day cell.
std::pair<std::string, Bicim> noktaHucresi(bool acik, const std::vector<std::string>& adlar, int gereken,
                                           Bicim gununBicimi) {
    // On a day the post is closed, nobody assigned gives a grey "Kapalı", while anyone assigned
    // anyway is listed with a warning in the shortfall format.
    if (!acik) {
        if (adlar.empty()) return {"Kapalı", Bicim::haftaSonu};
        return {birlestir(adlar, ", ") + " (nokta bu gün kapalı)", Bicim::eksik};
    }
    // A shortfall is appended as a count: three needed and two names gives the two names then "1
    // kişi eksik". A surplus is not flagged.
    const int eksik = gereken - static_cast<int>(adlar.size());
    if (eksik >= 1) {
        auto parcalar = adlar;
        parcalar.push_back(std::to_string(eksik) + " kişi eksik");
        return {birlestir(parcalar, ", "), Bicim::eksik};
    }
    // Reached only when the post is open and nobody is needed: an empty cell shows a dash.
    if (adlar.empty()) return {"—", Bicim::haftaSonu};
    return {birlestir(adlar, ", "), gununBicimi};
}

// cizelge() is dereferenced without a check; puantajSayfalari calls this only after making sure
// the month has a schedule.
Sayfa noktalarSayfasi(const PuantajAyi& ay, std::string_view ayAnahtari) {
    const Isletme& is = ay.isletme();
    const auto& gunler = ay.gunler();
    const int gunSayisi = static_cast<int>(gunler.size());
    Sayfa s("Noktalar", false);
    s.satir({is.ad + " · Noktalar · " + ayGoster(ayAnahtari)}, {.bicim = Bicim::bolum, .yukseklik = 22});

    // Names per (post, shift, day) in assignment order; people who are gone show as "?".
    std::unordered_map<std::string, std::vector<std::string>> adlar;
    // The same lambda builds the keys for filling and for lookup, so the two always agree on the
    // "post|shift|day" layout.
    const auto anahtar = [](std::string_view n, std::string_view v, std::string_view g) {
        std::string k;
        k.reserve(n.size() + v.size() + g.size() + 2);
        k.append(n).append(1, '|').append(v).append(1, '|').append(g);
        return k;
    };
    for (const Atama& a : ay.cizelge()->atamalar) {
        if (a.v.empty()) continue;
        const Personel* p = is.kisi(a.p);
        // A person id the business no longer knows shows as "?" instead of being dropped, so that
        // the head count stays right.
        adlar[anahtar(a.n, a.v, a.g)].push_back(p ? p->ad : "?");
    }
    // A static empty list lets kimler bind a reference when no one was assigned.
    static const std::vector<std::string> hicKimse;

    // Starts at 1 so that column 1 gets its width even when no post has a column.
    std::size_t enCokVardiya = 1;
    for (const Nokta& n : is.noktalar) {
        std::vector<const Vardiya*> vardiyalar;
        for (const Vardiya& v : is.vardiyalar)
            if (n.kisi(v.id) > 0 || n.haftaSonuKisi(v.id) > 0) vardiyalar.push_back(&v);
        if (vardiyalar.empty()) continue;
        enCokVardiya = std::max(enCokVardiya, vardiyalar.size());

        s.bosSatir();
        s.satir({n.ad}, {.bicim = Bicim::hucreKalin});
        Satir baslik{"Gün"};
        Bicimler baslikBicimleri{std::nullopt};
        for (const Vardiya* v : vardiyalar) {
            const int hafta = n.kisi(v->id);
            const int sonu = n.haftaSonuKisi(v->id);
            std::string ihtiyac = "(" + std::to_string(hafta) + " kişi";
            // The weekend need is shown only when it differs from the weekday one.
            if (sonu != hafta) ihtiyac += ", hafta sonu " + std::to_string(sonu);
            baslik.emplace_back(vardiyaYazisi(*v) + " " + ihtiyac + ")");
            baslikBicimleri.emplace_back(zamanBicimi(v->zaman()));
        }
        s.satir(baslik, {.bicim = Bicim::baslik, .bicimler = baslikBicimleri, .yukseklik = 28});

        for (int g = 0; g < gunSayisi; ++g) {
            const Tarih& t = gunler[static_cast<std::size_t>(g)];
            const std::string& gunYazisi = ay.gunYazilari()[static_cast<std::size_t>(g)];
            // Holiday and weekend colours take priority over the left-aligned plain format, for
            // the day label and for cells that are neither short nor closed.
            const Bicim gununBicimi = takvimBicimi(ay, g, Bicim::hucreSol);
            Satir satir{std::to_string(t.gun) + " " + std::string(kisaGunAdlari[haftaGunu(t)])};
            Bicimler bicimler{gununBicimi};
            const bool acik = n.acik(t);
            for (const Vardiya* v : vardiyalar) {
                const auto bulunan = adlar.find(anahtar(n.id, v->id, gunYazisi));
                const auto& kimler = bulunan == adlar.end() ? hicKimse : bulunan->second;
                // The need is asked for that date, so the weekday and weekend counts apply day by
                // day.
                auto [metin, bicim] = noktaHucresi(acik, kimler, n.gereken(v->id, t), gununBicimi);
                satir.emplace_back(std::move(metin));
                bicimler.emplace_back(bicim);
            }
            s.satir(satir, {.bicimler = bicimler});
        }
    }

    // Column 0 holds the day label; each shift column is as wide as the widest post needs.
    s.sutunGenislikleri[0] = 10;
    for (std::size_t i = 1; i <= enCokVardiya; ++i) s.sutunGenislikleri[static_cast<int>(i)] = 34;
    return s;
}

// ---- "Vardiyalar" ----

Sayfa vardiyalarSayfasi(const Isletme& is) {
    Sayfa s("Vardiyalar", false);
    s.satir({is.ad + " · Vardiyalar"}, {.bicim = Bicim::bolum, .yukseklik = 22});
    s.bosSatir();
    s.satir({"Kısa", "Vardiya", "Başlangıç", "Bitiş", "Ara dinlenme (dk)", "Çalışma (saat)", "Gece çalışması"},
            {.bicim = Bicim::baslik, .yukseklik = 28});
    // One row per shift in the business's order; the break stays in integer minutes while the
    // working time is given in hours.
    for (const Vardiya& v : is.vardiyalar) {
        s.satir({v.kisa, v.ad, saatYaz(v.baslangic), saatYaz(v.bitis()), v.mola, excel_detay::saat(v.netDakika()),
                 v.geceVardiyasi() ? "Evet" : "Hayır"});
    }
    s.sutunGenislikleri = {{0, 7}, {1, 18}, {2, 11}, {3, 11}, {4, 16}, {5, 14}, {6, 15}};
    return s;
}

}  // namespace

namespace excel_detay {

Deger saat(long long dakika) {
    // Whole hours stay exact integers. Otherwise saatOndaligi gives tenths of an hour, so 435
    // minutes give 73, which becomes 7.3.
    if (dakika % 60 == 0) return dakika / 60;
    return static_cast<double>(saatOndaligi(dakika)) / 10.0;
}

PuantajAyi::PuantajAyi(const Isletme& isletme, std::string_view ay)
    : isletme_(isletme), gunler_(ayGunleri(ay)) {
    // cizelge_ stays null when the month has no schedule; the day strings and holidays below are
    // still filled, so that day lookups by index stay valid.
    if (const auto c = isletme.cizelgeler.find(ay); c != isletme.cizelgeler.end()) cizelge_ = &c->second;
    gunYazilari_.reserve(gunler_.size());
    tatiller_.reserve(gunler_.size());
    for (const Tarih& t : gunler_) {
        gunYazilari_.push_back(tarihYaz(t));
        tatiller_.push_back(resmiTatil(t));
    }
    // Without a schedule or days, ilkler_ stays empty and ilkVardiyasi gives nullptr for everyone.
    if (!cizelge_ || gunler_.empty()) return;
    // Assignment days become indexes relative to the month's first day number: a first day of 100
    // and an assignment on 104 give index 4. Days that do not parse or fall outside the month are
    // dropped.
    const int ilk = gunNo(gunler_.front());
    for (const Atama& a : cizelge_->atamalar) {
        if (a.v.empty()) continue;
        const auto no = gunNoCoz(a.g);
        if (!no || *no < ilk || *no >= ilk + static_cast<int>(gunler_.size())) continue;
        auto& gunler = ilkler_[a.p];
        // A person's vector is created on first use, with one null slot per day of the month.
        if (gunler.empty()) gunler.resize(gunler_.size(), nullptr);
        auto& yer = gunler[static_cast<std::size_t>(*no - ilk)];
        // Only the first assignment in schedule order is kept for each person and day.
        if (!yer) yer = &a;
    }
}

// The index is not bounds-checked; gun must index gunler_, as for tatil().
bool PuantajAyi::haftaSonu(int gun) const { return ::haftaSonu(gunler_[static_cast<std::size_t>(gun)]); }

const Atama* PuantajAyi::ilkVardiyasi(std::string_view kisiId, int gun) const {
    const auto k = ilkler_.find(kisiId);
    if (k == ilkler_.end() || gun < 0 || gun >= static_cast<int>(k->second.size())) return nullptr;
    return k->second[static_cast<std::size_t>(gun)];
}

Bicim gunBicimi(const PuantajAyi& ay, int gun, std::string_view kod, const Personel& personel) {
    if (kod.empty()) return takvimBicimi(ay, gun, Bicim::hucre);
    // Any code that is neither empty nor one of these leave codes is treated as a shift.
    if (kod == "İ" || kod == "R" || kod == "D" || kod == "Ü") return Bicim::izin;
    const Atama* a = ay.ilkVardiyasi(personel.id, gun);
    // A code without a matching shift assignment that day, or a shift id the business does not
    // know, falls back to the plain cell.
    if (!a) return Bicim::hucre;
    const Vardiya* v = ay.isletme().vardiya(a->v);
    return v ? zamanBicimi(v->zaman()) : Bicim::hucre;
}

}  // namespace excel_detay

std::optional<std::vector<Sayfa>> puantajSayfalari(const Isletme& isletme, std::string_view ay) {
    const PuantajAyi bilgi(isletme, ay);
    if (!bilgi.cizelge() || bilgi.gunler().empty() || !vardiyaliAtamaVar(*bilgi.cizelge())) return std::nullopt;
    std::vector<Sayfa> sayfalar;
    sayfalar.reserve(3);
    sayfalar.push_back(puantajSayfasi(bilgi, ay));
    sayfalar.push_back(noktalarSayfasi(bilgi, ay));
    sayfalar.push_back(vardiyalarSayfasi(isletme));
    // Runs after every builder has set its widths, since the estimated line count depends on them.
    for (Sayfa& s : sayfalar) sarilanSatirlariBoyutla(s);
    return sayfalar;
}

std::optional<Baytlar> puantajExceli(const Isletme& isletme, std::string_view ay) {
    auto sayfalar = puantajSayfalari(isletme, ay);
    if (!sayfalar) return std::nullopt;
    return xlsxYaz(*sayfalar);
}

std::string excelDosyaAdi(const Isletme& isletme, std::string_view ay) {
    std::string ad = kirp(isletme.ad);
    // A name that trims to nothing falls back to "İşletme" before it is made fit for a file name.
    if (ad.empty()) ad = "İşletme";
    return dosyaAdinaUygun(ad) + " puantaj " + ayGoster(ay) + ".xlsx";
}
