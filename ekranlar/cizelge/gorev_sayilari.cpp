// The counts and texts of affected duties, and their removal split at tomorrow.

#include <algorithm>

#include "ekranlar/cizelge/uydur_penceresi.h"
#include "motor/cizelge.h"
#include "motor/denetim.h"

// Builds the messages about affected duties and removes a set of duties split at tomorrow.
// gorevleriKaldirIleriyiDoldur passes duties dated before tomorrow to gorevleriKaldirVeDoldur with
// filling off, passes the rest with the caller's choice, and joins the two results. gorevSayilari
// counts the non-blank assignments a selector picks, split into before today and from today on.
// silmeMetni turns those counts into a deletion warning, and uydurmaSonucu turns a removal result
// into a sentence.
QString uydurmaSonucu(const UydurSonucu& sayilar) {
    QString s = QStringLiteral("%1 görev kaldırıldı, %2 yere başkası yazıldı").arg(sayilar.kaldirilan).arg(sayilar.doldurulan);
    // The gap is places removed but not refilled: 5 removed and 3 filled gives 2 empty places, and
    // the clause is left out when the two are equal.
    if (const int bos = sayilar.kaldirilan - sayilar.doldurulan; bos >= 1)
        s += QStringLiteral("; %1 yer boş kaldı (Çizelge'de kırmızıyla görünür)").arg(bos);
    return s + QLatin1Char('.');
}

QString gorevGunleri(const std::vector<Atama>& gorevler) {
    std::vector<std::string> gunler;
    gunler.reserve(gorevler.size());
    for (const Atama& a : gorevler) gunler.push_back(a.g);
    return QString::fromStdString(gunListesi(gunler));
}

UydurSonucu gorevleriKaldirIleriyiDoldur(Isletme& isletme, const std::vector<Atama>& gorevler, bool doldur,
                                         const Tarih& bugun) {
    const std::string yarin = tarihYaz(gunEkle(bugun, 1));
    std::vector<Atama> gecmis, ileri;
    // Day texts are compared as strings against tomorrow's text, so a duty dated today goes with
    // the past ones and is removed without anyone new being written.
    for (const Atama& a : gorevler) (a.g < yarin ? gecmis : ileri).push_back(a);
    const UydurSonucu g = gorevleriKaldirVeDoldur(isletme, gecmis, false);
    const UydurSonucu i = gorevleriKaldirVeDoldur(isletme, ileri, doldur);
    // Only the later part can have filled places, while the removed counts of both parts are
    // added.
    return UydurSonucu{i.doldurulan, g.kaldirilan + i.kaldirilan};
}

GorevSayilari gorevSayilari(const Isletme& isletme, const std::function<bool(const Atama&)>& secici,
                            const Tarih& bugun) {
    const std::string bu = tarihYaz(bugun);
    GorevSayilari s;
    for (const auto& [ay, c] : isletme.cizelgeler)
        for (const Atama& a : c.atamalar) {
            if (a.v.empty() || !secici(a)) continue;
            // Days before today count as past, and today itself counts with bugundenSonra.
            ++(a.g < bu ? s.gecmis : s.bugundenSonra);
        }
    return s;
}

QString silmeMetni(const QString& bosMetin, const QString& konu, const GorevSayilari& sayilar, const QString& ek) {
    if (sayilar.toplam() == 0) return QStringLiteral("%1 silinecek; %2").arg(konu, bosMetin);
    QString s = QStringLiteral("%1 silinirse çizelgelerdeki %2 görevi de silinir").arg(konu).arg(sayilar.toplam());
    if (sayilar.gecmis > 0)
        s += QStringLiteral("; bunların %1 tanesi geçmiş günlerde: o ayların çizelgesi ve puantajı da değişir")
                 .arg(sayilar.gecmis);
    return s + QStringLiteral(".\n\n") + ek;
}
