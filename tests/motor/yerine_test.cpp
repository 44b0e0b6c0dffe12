#include <gtest/gtest.h>

#include "motor/dagitim.h"
#include "motor/denetim.h"
#include "motor/yerine.h"
#include "tests/motor/atama_yazdir.h"
#include "tests/motor/denetim_kurucu.h"
#include "tests/ortak/uretec.h"

namespace {

std::vector<std::string> adlar(const std::vector<Aday>& l) {
    std::vector<std::string> a;
    for (const auto& x : l) a.push_back(x.personel.id);
    return a;
}

const Aday& bul(const std::vector<Aday>& l, std::string_view id) {
    for (const auto& x : l)
        if (x.personel.id == id) return x;
    throw std::out_of_range(std::string(id));
}

class Yerine : public ::testing::Test {
protected:
    Kurucu k;
    void SetUp() override {
        k.vardiya("S", "Sabah", "S", 480, 480);
        k.vardiya("G", "Gece", "G", 1200, 600);
        k.nokta("N", "Kapı", {{"S", 1}});
    }
};

// Wednesday 12 March 2025 is the duty's day throughout.
TEST_F(Yerine, SiralamaVeEsitlikler) {
    k.kisi("dolu", "Dolu");
    k.kisi("yorgun", "Yorgun");
    k.kisi("bos", "Boş");
    k.kisi("notlu", "Notlu").haftalikGun = 1;
    k.kisi("dinlenmis", "Dinlenmiş");
    k.kisi("haric", "Hariç");
    k.kisi("az", "Az");
    k.kisi("bos2", "Boş iki");
    auto& ayrilan = k.kisi("ayrilan", "Ayrılan");
    ayrilan.ayrildi = true;
    ayrilan.ayrilis = "2025-03-11";
    k.ata("2025-03-12", "N", "S", "dolu");
    k.ata("2025-03-11", "N", "S", "yorgun");
    k.ata("2025-03-10", "N", "S", "notlu");
    k.ata("2025-03-10", "N", "S", "dinlenmis");
    k.ata("2025-03-03", "N", "S", "az");
    k.ata("2025-03-04", "N", "X", "az");  // a deleted shift adds no minutes

    const auto l = yerineKimler(k.is, "2025-03-12", "N", "S", std::string("haric"));
    // No reasons first; then fewer notes; then fewer minutes this month (the two without
    // any keep the staff-list order); then the longer rest, no duty counting as longest.
    EXPECT_EQ(adlar(l), (std::vector<std::string>{"bos", "bos2", "az", "dinlenmis", "yorgun",
                                                  "notlu", "dolu"}));
    EXPECT_EQ(bul(l, "dolu").engeller, (std::vector<std::string>{"o gün başka vardiyada"}));
    EXPECT_EQ(bul(l, "notlu").notlar,
              (std::vector<std::string>{"bu hafta 2. çalışma günü olur (kısmi süreli: en çok 1 gün)"}));
    EXPECT_EQ(bul(l, "az").dinlenme, std::nullopt);
    EXPECT_EQ(bul(l, "az").ayDakika, 480);
    EXPECT_EQ(bul(l, "dinlenmis").dinlenme, 2 * 1440 - 480);
    EXPECT_EQ(bul(l, "yorgun").dinlenme, 1440 - 480);
    EXPECT_EQ(bul(l, "bos").ayDakika, 0);
}

TEST_F(Yerine, EngellerDenetimdenGelir) {
    k.kisi("izinli", "İzinli");
    k.kisi("gece", "Gece").geceCalisamaz = true;
    k.izin("izinli", "2025-03-12", "2025-03-12", IzinTuru::rapor);
    // The night from the 11th into the 12th ends at 06.00: two hours before the duty.
    k.ata("2025-03-11", "N", "G", "gece");
    const auto l = yerineKimler(k.is, "2025-03-12", "N", "S");
    EXPECT_EQ(bul(l, "izinli").engeller, (std::vector<std::string>{"raporlu"}));
    EXPECT_EQ(bul(l, "gece").engeller, (std::vector<std::string>{"11 saat dinlenme yok (2 saat)"}));
    EXPECT_EQ(bul(l, "gece").dinlenme, 120);
}

TEST_F(Yerine, HaftaVeArdArdaNotlari) {
    auto& kismi = k.kisi("kismi", "Kısmi");
    kismi.haftalikSaat = 20;
    k.kisi("tam", "Tam");
    for (const char* g : {"2025-03-10", "2025-03-11"}) k.ata(g, "N", "S", "kismi");
    for (const char* g : {"2025-03-10", "2025-03-11", "2025-03-13", "2025-03-14", "2025-03-15",
                          "2025-03-16"})
        k.ata(g, "N", "S", "tam");
    const auto l = yerineKimler(k.is, "2025-03-12", "N", "S");
    // The part-time limit replaces the 45-hour note.
    EXPECT_EQ(bul(l, "kismi").notlar,
              (std::vector<std::string>{"bu hafta 24 saat olur (kısmi süreli: en çok 20 saat)"}));
    EXPECT_EQ(bul(l, "tam").notlar,
              (std::vector<std::string>{"bu hafta 56 saat olur (45 saati aşar)",
                                        "7 gün ara vermeden çalışmış olur"}));
    // The consecutive days are a note here, never a reason.
    EXPECT_TRUE(bul(l, "tam").engeller.empty());
}

TEST_F(Yerine, GecenAyinSonGunuDinlenmeyeSayilir) {
    k.kisi("ali", "Ali");
    k.ata("2025-02-28", "N", "S", "ali");
    const auto l = yerineKimler(k.is, "2025-03-01", "N", "S");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].dinlenme, 1440 - 480);
    EXPECT_EQ(l[0].ayDakika, 0);
}

TEST_F(Yerine, BilinmeyenVardiyaVeGecersizGun) {
    k.kisi("ali", "Ali");
    EXPECT_TRUE(yerineKimler(k.is, "2025-03-12", "N", "X").empty());
    EXPECT_TRUE(yerineKimler(k.is, "2025-02-30", "N", "S").empty());
}

// The list gathers everyone's shifts once; each candidate's reasons must still be exactly
// those of the one-person audit check, which reads the schedules itself. Random workplaces
// with leaves, part-timers, people starting and leaving, hand-set duties, blank marks and
// the months before and after; days at both ends of the month and in the middle.
TEST(YerineKarsilastirma, EngellerTekKisilikDenetimleAyni) {
    for (std::uint64_t tohum = 1; tohum <= 6; ++tohum) {
        uretec::UretecAyari a;
        a.kisi = 40;
        a.mevcutAy = true;
        a.sonrakiAy = true;
        a.elle = 0.1;
        a.bosIsaret = 5;
        a.vardiya = tohum % 2 ? uretec::VardiyaSekli::ucSekiz : uretec::VardiyaSekli::karisik;
        Isletme is = uretec::rastgeleIsletme(tohum, a);
        // Duplicate ids resolve to the first record, in both paths.
        is.personel.push_back(is.personel.front());
        is.personel.back().geceCalisamaz = !is.personel.front().geceCalisamaz;
        for (const char* gun : {"2026-03-01", "2026-03-02", "2026-03-16", "2026-03-30", "2026-03-31", "2026-04-01"})
            for (const Nokta& n : is.noktalar)
                for (const Vardiya& v : is.vardiyalar) {
                    const auto l = yerineKimler(is, gun, n.id, v.id);
                    ASSERT_FALSE(l.empty());
                    for (const Aday& x : l) {
                        std::vector<std::string> beklenen;
                        const auto c = is.cizelgeler.find(std::string(gun).substr(0, 7));
                        if (c != is.cizelgeler.end())
                            for (const Atama& g : c->second.kisininGunu(x.personel.id, gun))
                                if (!g.v.empty() && is.vardiya(g.v)) {
                                    beklenen.emplace_back("o gün başka vardiyada");
                                    break;
                                }
                        for (auto& e : atamaSorunlari(is, gun, n.id, x.personel.id, v.id, false))
                            beklenen.push_back(std::move(e));
                        ASSERT_EQ(x.engeller, beklenen) << "tohum " << tohum << ", " << gun << ", " << n.id
                                                        << "/" << v.id << ", " << x.personel.id;
                    }
                }
    }
}

class Gelmedi : public Yerine {
protected:
    void SetUp() override {
        Yerine::SetUp();
        k.kisi("ali", "Ali");
        k.kisi("veli", "Veli");
        k.kisi("ayse", "Ayşe");
    }
    std::vector<Atama> ay(const std::string& a) { return k.is.cizelgeler.at(a).atamalar; }
};

TEST_F(Gelmedi, UcGunlukRaporYerineKimseYazilmadan) {
    for (const char* g : {"2025-03-11", "2025-03-12", "2025-03-13", "2025-03-14", "2025-03-15"})
        k.ata(g, "N", "S", "ali");
    k.ata("2025-03-13", "", "", "ali", true);
    k.ata("2025-03-12", "N", "S", "veli");
    const Atama gorev = ay("2025-03")[1];  // Ali on the 12th
    const GelmediSonucu s = gelmediKaydet(k.is, false, gorev, 3, IzinTuru::rapor, std::nullopt);
    EXPECT_EQ(s.doldurulan, 0);
    ASSERT_EQ(k.is.izinler.size(), 1u);
    const Izin& i = k.is.izinler[0];
    EXPECT_FALSE(i.id.empty());
    EXPECT_EQ(i.personel, "ali");
    EXPECT_EQ(i.baslangic, "2025-03-12");
    EXPECT_EQ(i.bitis, "2025-03-14");
    EXPECT_EQ(i.tur, IzinTuru::rapor);
    EXPECT_EQ(i.not_, "");
    EXPECT_EQ(ay("2025-03"), (std::vector<Atama>{{"2025-03-11", "N", "S", "ali", false},
                                                {"2025-03-15", "N", "S", "ali", false},
                                                {"2025-03-12", "N", "S", "veli", false}}));
}

TEST_F(Gelmedi, YerineYazilanIcinElleIsaretiKalkar) {
    k.ata("2025-03-12", "N", "S", "ali");
    k.ata("2025-03-12", "", "", "veli", true);
    // A count of 0 is one day; the reference into the schedule being changed is safe.
    gelmediKaydet(k.is, false, k.is.cizelgeler.at("2025-03").atamalar[0], 0, IzinTuru::gelmedi,
                  std::string("veli"));
    EXPECT_EQ(k.is.izinler.at(0).bitis, "2025-03-12");
    EXPECT_EQ(ay("2025-03"), (std::vector<Atama>{{"2025-03-12", "N", "S", "veli", true}}));
}

TEST_F(Gelmedi, CizelgesiOlmayanAydaYerineYazilir) {
    const Atama gorev{"2025-05-05", "N", "S", "ali", false};
    gelmediKaydet(k.is, false, gorev, 1, IzinTuru::mazeret, std::string("veli"));
    const Cizelge& c = k.is.cizelgeler.at("2025-05");
    EXPECT_EQ(c.ay, "2025-05");
    EXPECT_EQ(c.atamalar, (std::vector<Atama>{{"2025-05-05", "N", "S", "veli", true}}));
}

TEST_F(Gelmedi, ArtikOlmayanKisiYerineYazilmaz) {
    k.ata("2025-03-12", "N", "S", "ali");
    gelmediKaydet(k.is, false, Atama{"2025-03-12", "N", "S", "ali", false}, 1, IzinTuru::gelmedi,
                  std::string("silinen"));
    EXPECT_TRUE(ay("2025-03").empty());
    EXPECT_EQ(k.is.izinler.size(), 1u);
}

TEST_F(Gelmedi, GecersizGunHicbirSeyiDegistirmez) {
    k.ata("2025-03-12", "N", "S", "ali");
    const Isletme once = k.is;
    gelmediKaydet(k.is, true, Atama{"2025-13-01", "N", "S", "ali", false}, 2, IzinTuru::rapor,
                  std::string("veli"));
    EXPECT_EQ(k.is, once);
}

TEST_F(Gelmedi, AySonundakiDevamsizlikSonrakiAyiDoldurur) {
    // One person per day is needed; Ali works 30 and 31 March and 1 and 2 April.
    for (const char* g : {"2025-03-30", "2025-03-31"}) k.ata(g, "N", "S", "ali");
    for (const char* g : {"2025-04-01", "2025-04-02"}) k.ata(g, "N", "S", "ali");
    for (const char* g : {"2025-03-30", "2025-04-02"}) k.ata(g, "", "", "ayse", true);
    const auto martDagitim = tarihSaatYap(Tarih{2025, 3, 1}, 9);
    k.is.cizelgeler.at("2025-04").dagitim = martDagitim;
    // Away on 31 March and 1 April; Veli takes the 31st by hand.
    const GelmediSonucu s = gelmediKaydet(k.is, true, Atama{"2025-03-31", "N", "S", "ali", false},
                                          2, IzinTuru::gelmedi, std::string("veli"));
    EXPECT_EQ(s.doldurulan, 1);
    const auto nisan = ay("2025-04");
    // Only the 1st was refilled, by Ayşe or Veli, but not Ali; the 2nd stays as it was.
    int birinde = 0;
    for (const auto& a : nisan)
        if (a.g == "2025-04-01") {
            ++birinde;
            EXPECT_NE(a.p, "ali");
            EXPECT_FALSE(a.e);
        }
    EXPECT_EQ(birinde, 1);
    EXPECT_EQ(std::count(nisan.begin(), nisan.end(), Atama{"2025-04-02", "N", "S", "ali", false}), 1);
    EXPECT_EQ(k.is.cizelgeler.at("2025-04").dagitim, martDagitim);
    // The first day is never refilled by the distribution: only the replacement is there.
    std::vector<Atama> mart31;
    for (const auto& a : ay("2025-03"))
        if (a.g == "2025-03-31") mart31.push_back(a);
    EXPECT_EQ(mart31, (std::vector<Atama>{{"2025-03-31", "N", "S", "veli", true}}));
}

TEST_F(Gelmedi, YerineYazilmadanIlkGunBosKalir) {
    for (const char* g : {"2025-03-12", "2025-03-13", "2025-03-14"}) k.ata(g, "N", "S", "ali");
    const GelmediSonucu s = gelmediKaydet(k.is, true, Atama{"2025-03-12", "N", "S", "ali", false},
                                          3, IzinTuru::rapor, std::nullopt);
    EXPECT_EQ(s.doldurulan, 2);
    std::map<std::string, int> gunde;
    for (const auto& a : ay("2025-03")) {
        EXPECT_NE(a.p, "ali");
        ++gunde[a.g];
    }
    EXPECT_EQ(gunde, (std::map<std::string, int>{{"2025-03-13", 1}, {"2025-03-14", 1}}));
}

}  // namespace
