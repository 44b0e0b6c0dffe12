// The three sample workplaces.
#include "motor/ornekler.h"

#include <array>

#include "motor/cizelge.h"
#include "motor/duzenler.h"

namespace {

// 36 first names and 24 surnames, combined by kisiler.
constexpr std::array<std::string_view, 36> adlar{
    "Ali",   "Ayşe",  "Veli",  "Hatice", "Hüseyin", "Emine", "İbrahim", "Merve", "Murat",
    "Esra",  "Yusuf", "Sevgi", "Kemal",  "Büşra",   "Serkan", "Tuğba",  "Cem",   "Nur",
    "Ömer",  "Gizem", "Erkan", "Seda",   "Kadir",   "Dilek", "Uğur",    "Pınar", "Volkan",
    "Hande", "Tolga", "Özlem", "Halil",  "Sibel",   "Sinan", "Melek",   "Onur",  "Aslı"};
constexpr std::array<std::string_view, 24> soyadlar{
    "Yılmaz", "Kaya",   "Demir", "Şahin",  "Çelik", "Yıldız",  "Yıldırım", "Öztürk",
    "Aydın",  "Özdemir", "Arslan", "Doğan", "Kılıç", "Aslan",   "Çetin",    "Kara",
    "Duv",    "Kurt",   "Özkan", "Şimşek", "Polat", "Korkmaz", "Erdoğan",  "Güneş"};

// The name index steps by 7 modulo 36 and the surname index by 5 modulo 24. Because 7 and 36 share
// no factor, the first names are distinct for up to 36 people. With bas 1: i = 0 gives "Ayşe
// Şahin" and i = 1 gives "Murat Aydın".
std::vector<std::string> kisiler(int sayi, int bas) {
    std::vector<std::string> l;
    for (int i = 0; i < sayi; ++i)
        l.push_back(std::string(adlar[static_cast<std::size_t>((bas + 7 * i) % 36)]) + " " +
                    std::string(soyadlar[static_cast<std::size_t>((3 * bas + 5 * i) % 24)]));
    return l;
}

// Each pair is a shift id and a head count, stored in the post's need table; tatil defaults to
// açık.
Nokta nokta(std::string id, std::string ad, GunKumesi gunler, std::vector<std::pair<std::string, int>> ihtiyac,
            TatilDurumu tatil = TatilDurumu::acik) {
    Nokta n;
    n.id = std::move(id);
    n.ad = std::move(ad);
    n.gunler = gunler;
    for (const auto& [v, k] : ihtiyac) n.ihtiyac.koy(v, k);
    n.tatil = tatil;
    return n;
}

constexpr GunKumesi hergun = GunKumesi::hepsi();
// Day sets from bit masks: 0x1f is the five lowest day bits and 0x3f the six lowest.
constexpr GunKumesi haftaIci{0x1f};
constexpr GunKumesi cumartesiyeKadar{0x3f};

Personel& kisi(Isletme& is, int i) { return is.personel[static_cast<std::size_t>(i)]; }

// Both ends are offsets in days from bugun, written with tarihYaz. Bounds 3 and 7 run from three
// to seven days after today, and negative offsets place the leave in the past.
void izinEkle(Isletme& is, std::string id, int kisiNo, IzinTuru tur, const Tarih& bugun, int bas, int bit,
              std::string not_ = "") {
    Izin i;
    i.id = std::move(id);
    i.personel = kisi(is, kisiNo).id;
    i.tur = tur;
    i.baslangic = tarihYaz(gunEkle(bugun, bas));
    i.bitis = tarihYaz(gunEkle(bugun, bit));
    i.not_ = std::move(not_);
    is.izinler.push_back(std::move(i));
}

Isletme kur(std::string_view ad, IsletmeTuru tur, std::string_view duzen, std::vector<Nokta> noktalar,
            const std::vector<std::string>& personel, TarihSaat an) {
    // The same duzen string names the layout and supplies its shift list through hazirDuzen.
    return yeniIsletme(ad, tur, std::move(noktalar), personel, duzen, hazirDuzen(duzen).vardiyalar, an);
}

}  // namespace

Isletme ornekIsletme(TarihSaat an) {
    Isletme is = kur("Örnek Güvenlik ve Lojistik", IsletmeTuru::guvenlik, "3x8",
                     {nokta("kapi", "Ana kapı", hergun, {{"sabah", 2}, {"aksam", 1}, {"gece", 1}}),
                      nokta("depo", "Depo", haftaIci, {{"sabah", 2}, {"aksam", 1}})},
                     {"Ahmet Yılmaz", "Elif Kaya", "Mehmet Demir", "Zeynep Şahin", "Mustafa Çelik", "Ayşe Arslan",
                      "Dedu Zaz", "Fatma Öztürk", "Hasan Aydın", "Gül Kılıç", "Burak Doğan", "Selin Yıldız",
                      "Oğuz Erdem", "Derya Aksoy"},
                     an);
    // Indexes refer to positions in the staff list passed to kur. Here they mark a person who
    // cannot work nights, day limits and posts, and the last of the 14 as having left.
    kisi(is, 1).geceCalisamaz = true;
    kisi(is, 1).not_ = "Emziriyor";
    kisi(is, 3).bosGunler.ekle(6);
    kisi(is, 5).noktalar = {"depo"};
    kisi(is, 7).noktalar = {"depo"};
    kisi(is, 7).bosGunler = GunKumesi::listeden({5, 6});
    kisi(is, 11).geceCalisamaz = true;
    kisi(is, 13).ayrildi = true;
    const Tarih bugun = tarihKismi(an);
    // Leaves are spread relative to today: one ahead, one starting today and one already over.
    izinEkle(is, "z1", 2, IzinTuru::yillik, bugun, 3, 7);
    izinEkle(is, "z2", 6, IzinTuru::rapor, bugun, 0, 1, "Grip");
    izinEkle(is, "z3", 9, IzinTuru::mazeret, bugun, -12, -10);
    return is;
}

Isletme ornekFabrika(TarihSaat an) {
    // The production line has a haftaSonu holiday state and its own weekend table of 2/2/1 against
    // the weekday 5/4/3.
    Nokta hat = nokta("hat", "Üretim hattı", hergun, {{"sabah", 5}, {"aksam", 4}, {"gece", 3}}, TatilDurumu::haftaSonu);
    hat.haftaSonu = SayiTablosu{};
    hat.haftaSonu->koy("sabah", 2);
    hat.haftaSonu->koy("aksam", 2);
    hat.haftaSonu->koy("gece", 1);
    Isletme is = kur("Örnek Fabrika", IsletmeTuru::uretim, "3x8",
                     {std::move(hat),
                      nokta("paket", "Paketleme", cumartesiyeKadar, {{"sabah", 3}, {"aksam", 2}}, TatilDurumu::kapali),
                      nokta("depo", "Depo", haftaIci, {{"sabah", 2}}, TatilDurumu::kapali)},
                     kisiler(34, 1), an);
    // Staff numbers 1001 to 1034, in list order.
    for (int i = 0; i < 34; ++i) kisi(is, i).sicil = std::to_string(1001 + i);
    kisi(is, 2).geceCalisamaz = true;
    kisi(is, 9).geceCalisamaz = true;
    // The last four people may only work at depo and paket.
    for (int i = 30; i <= 33; ++i) kisi(is, i).noktalar = {"depo", "paket"};
    kisi(is, 5).tercihVardiya = "sabah";
    kisi(is, 14).tatilGunu = 6;
    kisi(is, 20).bosGunler.ekle(2);
    const Tarih bugun = tarihKismi(an);
    izinEkle(is, "f1", 4, IzinTuru::yillik, bugun, 5, 11);
    izinEkle(is, "f2", 17, IzinTuru::rapor, bugun, 0, 2);
    return is;
}

Isletme ornekHuzurevi(TarihSaat an) {
    Isletme is = kur("Örnek Huzurevi", IsletmeTuru::saglik, "2x12",
                     {nokta("kat1", "1. kat bakım", hergun, {{"gunduz", 2}, {"gece", 1}}),
                      nokta("kat2", "2. kat bakım", hergun, {{"gunduz", 2}, {"gece", 1}}),
                      nokta("hemsire", "Hemşirelik", hergun, {{"gunduz", 1}, {"gece", 1}})},
                     kisiler(18, 4), an);
    // Every person gets night approval first; person 11 has it taken back below together with a
    // no-night flag.
    for (auto& p : is.personel) p.geceOnayi = true;
    for (int i = 0; i <= 4; ++i) {
        kisi(is, i).noktalar = {"hemsire"};
        kisi(is, i).not_ = "Hemşire";
    }
    kisi(is, 11).geceCalisamaz = true;
    kisi(is, 11).geceOnayi = false;
    kisi(is, 11).not_ = "Hamile";
    izinEkle(is, "h1", 7, IzinTuru::yillik, tarihKismi(an), 2, 6);
    return is;
}

const std::vector<OrnekSecenegi>& ornekSecenekleri() {
    // Built once on first call. Each entry holds a builder function, so choosing a sample builds a
    // fresh workplace from the time passed in.
    static const std::vector<OrnekSecenegi> l{
        {"Güvenlik ve lojistik", "Üç vardiya, 8 saat · ana kapı ve depo · 14 kişi", &ornekIsletme},
        {"Fabrika", "Üç vardiya · hafta sonu daha az kişi, resmî tatilde kapalı bölümler · 34 kişi", &ornekFabrika},
        {"Huzurevi", "İki vardiya, 12 saat · bakım katları ve hemşirelik · 18 kişi", &ornekHuzurevi}};
    return l;
}
