// belvan-arac dagit DOSYA AY [--deneme N] [--baslangic GÜN] [--koru] [--iyilestirme var|yok]
// [--cikti DOSYA]: distributes the month as the schedule page does, writes the workplace back
// (or to the --cikti file, in the same form) and tells how many places stayed empty.
// "--iyilestirme yok" keeps the best try as it is, without the improvement that follows.
#include <charconv>

#include "arac/geri_yaz.h"
#include "arac/komutlar.h"
#include "motor/cizelge.h"
#include "motor/dagitim.h"

namespace arac {

int dagitKomutu(const Argumanlar& argumanlar, std::ostream& cikti) {
    const auto a = argumanlariAyir(argumanlar, {"--deneme", "--baslangic", "--iyilestirme", "--cikti"}, {"--koru"});
    konumluSayisi(a, 2);
    const std::string& yol = a.konumlu[0];
    const std::string& ay = a.konumlu[1];
    if (!ayCoz(ay)) throw KullanimHatasi("ay YYYY-AA biçiminde olmalı: " + ay);

    DagitimSecenekleri s;
    if (const auto it = a.secenekler.find("--deneme"); it != a.secenekler.end()) {
        const std::string& m = it->second;
        int n = 0;
        const auto [son, hata] = std::from_chars(m.data(), m.data() + m.size(), n);
        if (hata != std::errc() || son != m.data() + m.size() || n < 1 || n > 1000)
            throw KullanimHatasi("--deneme 1 ile 1000 arasında bir sayı olmalı: " + m);
        s.deneme = n;
    }
    if (const auto it = a.secenekler.find("--baslangic"); it != a.secenekler.end()) {
        if (!tarihCoz(it->second)) throw KullanimHatasi("--baslangic YYYY-AA-GG biçiminde bir tarih olmalı: " + it->second);
        s.baslangic = it->second;
    }
    s.koru = a.var("--koru");
    if (const auto it = a.secenekler.find("--iyilestirme"); it != a.secenekler.end()) {
        if (it->second != "var" && it->second != "yok")
            throw KullanimHatasi("--iyilestirme var ya da yok olmalı: " + it->second);
        s.iyilestirme = it->second == "var";
    }
    const auto hedef = a.secenekler.find("--cikti");

    const std::string bayt = dosyaOku(yol);
    Isletme isletme = isletmeOku(yol);
    const DagitimSonucu r = ayiDagit(isletme, ay, s);
    int gorev = 0;
    for (const auto& x : r.cizelge.atamalar)
        if (!x.v.empty()) ++gorev;
    isletme.cizelgeler[ay] = r.cizelge;
    isletme.desenSirasi = r.desenSirasi;
    isletme.guncelleme = simdi();
    isletmeyiGeriYaz(hedef == a.secenekler.end() ? yol : hedef->second, isletme, bayt);

    cikti << ayGoster(ay) << " dağıtıldı: " << gorev << " görev.\n"
          << "Boş kalan yer: " << r.eksikSayisi() << '\n';
    return cikisTamam;
}

}  // namespace arac
