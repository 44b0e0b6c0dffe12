// The ready-made layouts and building a workplace from one.
#include <algorithm>

#include "motor/cizelge.h"
#include "motor/duzenler.h"
#include "motor/metin.h"

namespace {

// Times are minutes from midnight. For example, baslangic 960 with sure 480 is 16.00 to 24.00,
// with a 30-minute break in the sabah and aksam shifts.
Vardiya vardiya(std::string id, std::string ad, std::string kisa, int baslangic, int sure, int mola) {
    Vardiya v;
    v.id = std::move(id);
    v.ad = std::move(ad);
    v.kisa = std::move(kisa);
    v.baslangic = baslangic;
    v.sure = sure;
    v.mola = mola;
    return v;
}

// Gece starts at 0 and is kept last; the 2x8 layout drops it with pop_back.
std::vector<Vardiya> ucSekiz() {
    return {vardiya("sabah", "Sabah", "S", 480, 480, 30),
            vardiya("aksam", "Akşam", "A", 960, 480, 30),
            vardiya("gece", "Gece", "G", 0, 480, 30)};
}

// Gece starts at 1200 and runs 720 minutes, so it ends at 08.00 the next day.
std::vector<Vardiya> ikiOniki() {
    return {vardiya("gunduz", "Gündüz", "Gü", 480, 720, 60),
            vardiya("gece", "Gece", "G", 1200, 720, 60)};
}

// 0x1f is the five lowest day bits and 0x3f the six lowest, which the layouts below describe as
// Monday to Friday and Monday to Saturday.
constexpr GunKumesi pazartesidenCumaya{0x1f};
constexpr GunKumesi pazartesidenCumartesiye{0x3f};

// Each entry gives, in order: id, name, hours text, rotation text, shifts, working days, optional
// warning, whether some business types are exempt from it, the rotation, and whether the rotation
// steps by week. In a rotation an empty string is a day off.
std::vector<HazirDuzen> duzenleriKur() {
    std::vector<HazirDuzen> l;
    auto ekle = [&](HazirDuzen d) { l.push_back(std::move(d)); };

    ekle({"3x8", "Üç vardiya, 8 saat", "Sabah 08-16, akşam 16-24, gece 00-08 · her gün",
          "2 sabah, 2 akşam, 1 gün tatil, 2 gece, 1 gün tatil", ucSekiz(), GunKumesi::hepsi(),
          std::nullopt, false, {"sabah", "sabah", "aksam", "aksam", "", "gece", "gece", ""},
          false});
    // The exemption flag is true only here. uyariFor then hides the warning for types that istisna
    // accepts.
    ekle({"2x12", "İki vardiya, 12 saat", "Gündüz 08-20, gece 20-08 · her gün",
          "2 gündüz, 2 gece, 4 gün tatil", ikiOniki(), GunKumesi::hepsi(),
          "12 saatlik vardiya yalnızca özel güvenlik, sağlık ve turizmde yapılabilir; gece için "
          "işçinin yazılı onayı gerekir. Program uygun olmayan yerleri uyarı olarak gösterir.",
          true, {"gunduz", "gunduz", "gece", "gece", "", "", "", ""}, false});
    ekle({"12/24", "12/24", "12 saat çalış, 24 saat dinlen · gündüz 08-20, gece 20-08",
          "Gündüz, gece, 1 gün tatil", ikiOniki(), GunKumesi::hepsi(),
          "Bu düzende haftalık çalışma ortalama 51 saate çıkar (sınır 45 saat). Program fazla "
          "çalışmayı uyarı olarak gösterir.",
          false, {"gunduz", "gece", ""}, false});
    // One 24-hour duty in three days: with a 2-hour break that is 22 hours of work,
    // about 51 hours a week, and every duty is longer than a working day may be.
    ekle({"24/48", "24/48", "24 saat çalış, 48 saat dinlen · 08-08", "Tam gün, 2 gün tatil",
          {vardiya("tam", "Tam gün", "T", 480, 1440, 120)}, GunKumesi::hepsi(),
          "24 saatlik nöbet günlük 11 saatlik çalışma sınırını aşar ve bu düzende haftalık "
          "çalışma ortalama 51 saate çıkar (sınır 45 saat). Program uygun olmayan yerleri uyarı "
          "olarak gösterir.",
          false, {"tam", "", ""}, false});
    // Sunday is the common day off, so the change of shift always has a free day before it.
    ekle({"3x8-hafta", "Üç vardiya, haftalık dönüşüm",
          "Sabah 08-16, akşam 16-24, gece 00-08 · pazartesi-cumartesi, pazar tatil",
          "Bir hafta sabah, bir hafta akşam, bir hafta gece", ucSekiz(), pazartesidenCumartesiye,
          std::nullopt, false, {"sabah", "aksam", "gece"}, true});
    {
        auto v = ucSekiz();
        v.pop_back();
        ekle({"2x8", "İki vardiya, hafta içi", "Sabah 08-16, akşam 16-24 · pazartesi-cuma",
              "Bir hafta sabah, bir hafta akşam", std::move(v), pazartesidenCumaya, std::nullopt,
              false, {"sabah", "aksam"}, true});
    }
    // One shift needs no rotation.
    ekle({"gunduz", "Herkes hafta içi gündüz", "Gündüz 08-17 (1 saat mola) · pazartesi-cuma",
          "Tek vardiya, gündüz", {vardiya("gunduz", "Gündüz", "Gü", 480, 540, 60)},
          pazartesidenCumaya, std::nullopt, false, {}, false});
    // A starting point the user shapes: one day shift, every day, no fixed rotation.
    ekle({"ozel", "Kendi saatlerim", "Vardiyaları ve günleri siz belirlersiniz",
          "Sabit dönüşüm yok; program vardiyaları dengeli dağıtır",
          {vardiya("gunduz", "Gündüz", "Gü", 480, 480, 30)}, GunKumesi::hepsi(), std::nullopt,
          false, {}, false});
    // The order matters: the last layout, "ozel", is what hazirDuzen returns for an unknown id.
    return l;
}

// The remainder is always in [0, n) for positive n. For example, a = -3 and n = 8 give -3 % 8 =
// -3, which becomes 5.
int artiMod(long long a, int n) {
    const long long m = a % n;
    return static_cast<int>(m < 0 ? m + n : m);
}

// Shifts that start before 04.00 close the day rather than open it.
int siraAnahtari(const Vardiya& v) { return v.baslangic > 239 ? v.baslangic : v.baslangic + 1440; }

}  // namespace

std::optional<std::string> HazirDuzen::uyariFor(IsletmeTuru tur) const {
    if (!uyari) return std::nullopt;
    if (sektorIstisnasi && istisna(tur)) return std::nullopt;
    return uyari;
}

// Built once, on the first call; later calls return the same list.
const std::vector<HazirDuzen>& hazirDuzenler() {
    static const std::vector<HazirDuzen> liste = duzenleriKur();
    return liste;
}

const HazirDuzen& hazirDuzen(std::string_view id) {
    const auto& l = hazirDuzenler();
    for (const auto& d : l)
        if (d.id == id) return d;
    // An unknown id does not fail; it falls back to the last layout. The list is never empty, so
    // back() is defined.
    return l.back();
}

// The step is the day number, or the week number when the rotation is weekly. For example, yer 2,
// gunNo 9 and length 8 give (2 + 9) mod 8 = 3. Negative days also land in range through artiMod.
int desenIndeksi(int yer, int gunNo, int uzunluk, bool haftalik) {
    const long long adim = haftalik ? haftaNoGunden(gunNo) : gunNo;
    return artiMod(static_cast<long long>(yer) + adim, uzunluk);
}

// The name is trimmed and falls back to "İşletmem" when empty. Every person gets a fresh id, and
// the creation and update times start equal, taken from zaman when one is given.
Isletme yeniIsletme(std::string_view ad, IsletmeTuru tur, std::vector<Nokta> noktalar,
                    const std::vector<std::string>& personel, std::string_view duzen,
                    std::vector<Vardiya> vardiyalar, std::optional<TarihSaat> zaman) {
    Isletme is;
    is.id = kimlikUret();
    is.ad = kirp(ad);
    if (is.ad.empty()) is.ad = "İşletmem";
    is.tur = tur;
    is.duzen = std::string(duzen);
    is.vardiyalar = std::move(vardiyalar);
    is.noktalar = std::move(noktalar);
    is.personel.reserve(personel.size());
    for (const auto& kisiAdi : personel) {
        Personel p;
        p.id = kimlikUret();
        p.ad = kisiAdi;
        is.personel.push_back(std::move(p));
    }
    is.olusturma = zaman ? *zaman : simdi();
    is.guncelleme = is.olusturma;
    return is;
}

// Orders the places 0..n-1 on a ring so that each next place is as far as possible from those
// already taken; ties go to the lowest index. For n = 8 this gives 0, 4, 2, 6, 1, 3, 5, 7.
std::vector<int> desenYerSirasi(int n) {
    std::vector<int> sira;
    if (n <= 0) return sira;
    std::vector<char> alindi(static_cast<std::size_t>(n), 0);
    // Distance of every free position to the nearest taken one, kept up to date.
    std::vector<int> uzaklik(static_cast<std::size_t>(n), n);
    auto al = [&](int e) {
        sira.push_back(e);
        alindi[static_cast<std::size_t>(e)] = 1;
        for (int j = 0; j < n; ++j) {
            const int f = std::abs(j - e);
            uzaklik[static_cast<std::size_t>(j)] = std::min(uzaklik[static_cast<std::size_t>(j)], std::min(f, n - f));
        }
    };
    al(0);
    for (int i = 1; i < n; ++i) {
        int enIyi = -1;
        for (int j = 0; j < n; ++j) {
            if (alindi[static_cast<std::size_t>(j)]) continue;
            if (enIyi < 0 || uzaklik[static_cast<std::size_t>(j)] > uzaklik[static_cast<std::size_t>(enIyi)]) enIyi = j;
        }
        al(enIyi);
    }
    return sira;
}

// Lists the runs of working days in a cyclic rotation. The scan starts just after the first day
// off, so a run that wraps past the end stays one run. For example, [s, s, "", g, g, "", s] gives
// {3, 2} and {6, 3}. With no day off there is one run {0, L}; an empty rotation gives none.
std::vector<Dizi> diziler(const Donusum& d) {
    const int L = static_cast<int>(d.size());
    std::vector<Dizi> l;
    const auto ilkTatil = std::find(d.begin(), d.end(), std::string());
    if (ilkTatil == d.end()) {
        if (L > 0) l.push_back({0, L});
        return l;
    }
    const int f = static_cast<int>(ilkTatil - d.begin());
    int bas = -1;
    for (int k = 1; k <= L; ++k) {
        const int i = (f + k) % L;
        if (!d[static_cast<std::size_t>(i)].empty()) {
            if (bas < 0) {
                bas = i;
                l.push_back({i, 0});
            }
            ++l.back().uzunluk;
        } else {
            bas = -1;
        }
    }
    return l;
}

// b is the number of people needed each day over the shifts with a positive need. The result fails
// when nothing is needed or when n cannot cover b.
std::optional<Donusum> donusumUret(const std::vector<Vardiya>& vardiyalar, const SayiTablosu& ihtiyac,
                                   int n) {
    std::vector<const Vardiya*> secili;
    int b = 0;
    for (const auto& v : vardiyalar) {
        const int k = ihtiyac.al(v.id);
        if (k > 0) {
            secili.push_back(&v);
            b += k;
        }
    }
    if (b == 0 || n < b) return std::nullopt;
    // Shifts starting before 04.00 sort after the others, so gece at 0 follows aksam. The stable
    // sort keeps the given order for equal starts.
    std::stable_sort(secili.begin(), secili.end(),
                     [](const Vardiya* x, const Vardiya* y) { return siraAnahtari(*x) < siraAnahtari(*y); });

    std::vector<const Vardiya*> taban;
    for (const Vardiya* v : secili)
        for (int k = ihtiyac.al(v->id); k > 0; --k) taban.push_back(v);

    int yedek = n - b;
    Donusum d;
    d.reserve(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < taban.size(); ++i) {
        const Vardiya& bu = *taban[i];
        const Vardiya& sonraki = *taban[(i + 1) % taban.size()];
        d.push_back(bu.id);
        // The rest before the next shift, counted as falling on the following day. Aksam to gece
        // gives 0 - 960 - 480 + 1440 = 0, below 660 (11 hours), so a day off is inserted. For
        // needs of 1 each and n = 4, the result is [sabah, aksam, "", gece].
        if (sonraki.baslangic - bu.baslangic - bu.sure + gunDakikasi < 660) {
            if (yedek == 0) return std::nullopt;
            d.emplace_back();
            --yedek;
        }
    }

    // Each spare day left over splits the longest run, or goes at the end when no run reaches 5.
    for (; yedek > 0; --yedek) {
        const auto l = diziler(d);
        const Dizi* enUzun = nullptr;
        for (const auto& x : l)
            if (!enUzun || x.uzunluk > enUzun->uzunluk) enUzun = &x;
        if (!enUzun || enUzun->uzunluk < 5) {
            d.emplace_back();
            continue;
        }
        const int L = static_cast<int>(d.size());
        const int p = enUzun->bas;
        const int q = enUzun->uzunluk;
        int enIyiC = 1;
        int enIyiBedel = 0;
        // The cost |2c - q| favours the middle of the run, and +5 avoids cutting between two equal
        // shifts. For s, s, a, a, g, g the costs are 9, 2, 5, 2, 9, so c = 2 wins, since a tie
        // keeps the earlier cut.
        for (int c = 1; c < q; ++c) {
            const auto& x = d[static_cast<std::size_t>((p + c - 1) % L)];
            const auto& y = d[static_cast<std::size_t>((p + c) % L)];
            const int bedel = std::abs(2 * c - q) + (x == y ? 5 : 0);
            if (c == 1 || bedel < enIyiBedel) {
                enIyiC = c;
                enIyiBedel = bedel;
            }
        }
        const int yer = (p + enIyiC) % L;
        // A cut at the wrap point is appended instead. On the ring that is the same place, and the
        // start of the rotation does not move.
        if (yer == 0)
            d.emplace_back();
        else
            d.insert(d.begin() + yer, std::string());
    }

    // The rotation fails if any run is longer than 6 working days.
    for (const auto& x : diziler(d))
        if (x.uzunluk > 6) return std::nullopt;
    return d;
}
