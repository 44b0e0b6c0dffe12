// Saving a leave, with the fit question when it covers written duties, and the texts and
// look-ups the leave window and the leaves page share.

#include <QWidget>

#include "bilesenler/ortak.h"
#include "ekranlar/cizelge/uydur_penceresi.h"
#include "ekranlar/izinler/izin_penceresi.h"
#include "motor/metin.h"
#include "motor/uydur.h"
#include "veri/isletme_durumu.h"

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// Returns a reference to a function-local static clock, set from sistemSaati() on the first call;
// callers call it to read the time, and the reference allows it to be replaced.
Saat& izinBugun() {
    static Saat saat = sistemSaati();
    return saat;
}

QString izinTarihleri(const Izin& izin) {
    const auto a = tarihCoz(izin.baslangic);
    const auto b = tarihCoz(izin.bitis);
    // Dates that cannot be parsed are shown raw, without a day count.
    if (!a || !b) return QStringLiteral("%1 - %2").arg(q(izin.baslangic), q(izin.bitis));
    const int n = izin.gunSayisi();
    // A one-day leave shows a single date; for longer ones the start is formatted with a flag that
    // is true only when start and end fall in different years.
    if (n == 1) return QStringLiteral("%1 · %2 gün").arg(q(tarihGoster(*a))).arg(n);
    return QStringLiteral("%1 - %2 · %3 gün").arg(q(tarihGoster(*a, a->yil != b->yil)), q(tarihGoster(*b))).arg(n);
}

std::vector<const Izin*> cakisanIzinler(const Isletme& isletme, std::string_view kisi, std::string_view bas,
                                        std::string_view bit, std::string_view haric) {
    std::vector<const Izin*> l;
    for (const Izin& i : isletme.izinler)
        if (i.personel == kisi && i.id != haric && i.baslangic <= bit && i.bitis >= bas) l.push_back(&i);
    return l;
}

std::vector<Atama> izindekiGorevler(const Isletme& isletme, const Izin& izin) {
    std::vector<Atama> l;
    for (const auto& [ay, c] : isletme.cizelgeler)
        for (const Atama& a : c.atamalar)
            if (a.p == izin.personel && !a.v.empty() && izin.kapsar(a.g) && isletme.vardiya(a.v)) l.push_back(a);
    return l;
}

bool izniKaydet(QWidget* baglam, IsletmeDurumu& durum, const Izin& izin, const std::optional<Izin>& eski,
                const std::optional<Tarih>& bugun) {
    const Tarih bu = bugun.value_or(tarihKismi(izinBugun()()));
    const Isletme& is = durum.isletme();
    const Personel* kisi = is.kisi(izin.personel);
    const QString ad = kisi ? q(kisi->ad) : QStringLiteral("Silinmiş kişi");
    const std::vector<Atama> gorevler = izindekiGorevler(is, izin);

    // yerine stays unset when no duty is affected; otherwise it holds the user's answer, and no
    // answer cancels the save.
    std::optional<bool> yerine;
    if (!gorevler.empty()) {
        // The workplace as it will be: an edited leave no longer speaks for these days.
        Isletme deneme = is.kopya();
        // The old version is removed by id before the new one is added, so an edited leave is not
        // counted twice.
        if (eski) std::erase_if(deneme.izinler, [&](const Izin& i) { return i.id == eski->id; });
        deneme.izinler.push_back(izin);
        yerine = uydurmaSor(baglam, gorevler, deneme, ad, bu);
        if (!yerine) return false;
    }

    UydurSonucu sonuc;
    durum.degistir([&](Isletme& i) {
        if (eski) std::erase_if(i.izinler, [&](const Izin& x) { return x.id == eski->id; });
        i.izinler.push_back(izin);
        // Duties are cleared and later days filled only after a yes, inside the same change that
        // stores the leave, so both happen as one step.
        if (yerine.value_or(false))
            sonuc = gorevleriKaldirIleriyiDoldur(i, uymayanGorevler(i, izin.baslangic, izin.personel, izin.bitis),
                                                 true, bu);
    });

    QString metin = QStringLiteral("%1: %2 %3 (%4).")
                        .arg(ad, q(unicodeKucukHarf(etiket(izin.tur))),
                             eski ? QStringLiteral("güncellendi") : QStringLiteral("eklendi"), izinTarihleri(izin));
    // The extra sentence appears only when duties were affected: the fill result after a yes, or
    // how many duties are now marked after a no.
    if (yerine)
        metin += QLatin1Char(' ') + (*yerine ? uydurmaSonucu(sonuc)
                                             : QStringLiteral("Çizelgedeki %1 görevi kırmızıyla işaretli.")
                                                   .arg(gorevler.size()));
    degisiklikBildir(baglam, durum, metin);
    return true;
}
