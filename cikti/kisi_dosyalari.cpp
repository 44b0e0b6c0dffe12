/*
 * Gives each person of the month a PDF file name. For each person it tries plainer names first and
 * keeps a lower-case set of the names already handed out, so no two names from one call differ
 * only in letter case.
 */
#include "cikti/kisi_dosyalari.h"

#include <unordered_set>

#include "motor/cizelge.h"
#include "motor/dosya.h"
#include "motor/metin.h"
#include "motor/puantaj.h"

namespace {

// The name is made fit for a file name before trimming, then gets the extension.
std::string dosyaAdi(const std::string& ad) { return kirp(dosyaAdinaUygun(ad)) + ".pdf"; }

}  // namespace

std::vector<KisiDosyasi> kisiDosyalari(const Isletme& isletme, std::string_view ay) {
    const std::string ayYazisi = ayGoster(ay);
    std::vector<KisiDosyasi> sonuc;
    std::unordered_set<std::string> kullanilan;
    int sira = 0;
    for (const Personel* p : ayinPersoneli(isletme, ay)) {
        ++sira;
        const std::string siraYazisi = std::to_string(sira);
        const std::string ad = kirp(p->ad);
        // Candidates in order: the name alone, the name with the staff number if there is one, and
        // the name with the 1-based list position.
        std::vector<std::string> adaylar{dosyaAdi(ad + " - " + ayYazisi)};
        if (!kirp(p->sicil).empty()) adaylar.push_back(dosyaAdi(ad + " " + kirp(p->sicil) + " - " + ayYazisi));
        adaylar.push_back(dosyaAdi(ad + " " + siraYazisi + " - " + ayYazisi));
        std::string secilen;
        for (const std::string& aday : adaylar)
            if (!kullanilan.count(kucukHarf(aday))) {
                secilen = aday;
                break;
            }
        // Only an earlier person named "{ad} {n}" can still hold the last candidate.
        for (int ek = 2; secilen.empty(); ++ek) {
            const std::string aday = dosyaAdi(ad + " " + siraYazisi + "-" + std::to_string(ek) + " - " + ayYazisi);
            if (!kullanilan.count(kucukHarf(aday))) secilen = aday;
        }
        kullanilan.insert(kucukHarf(secilen));
        sonuc.push_back({p, secilen});
    }
    return sonuc;
}
