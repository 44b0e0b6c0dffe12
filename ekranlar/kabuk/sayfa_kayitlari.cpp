/*
 * Keeps a registry of section pages in a function-local static map, and maps each section to its
 * menu label and icon. sayfaKaydet stores, replaces or removes an entry, and ignores the start
 * section. sayfaKaydi looks an entry up and returns a pointer into the map. The screen hooks live
 * in a second static, reached through ekranKancalari.
 */
#include "ekranlar/kabuk/sayfa_kayitlari.h"

#include <map>

namespace {

std::map<Bolum, SayfaKaydi>& kayitlar() {
    // Built on first use, so registering from other files does not depend on the order of static
    // initialisation.
    static std::map<Bolum, SayfaKaydi> k;
    return k;
}

}  // namespace

QString bolumEtiketi(Bolum bolum) {
    switch (bolum) {
        case Bolum::baslangic: return QStringLiteral("Başlangıç");
        case Bolum::cizelge: return QStringLiteral("Çizelge");
        case Bolum::personel: return QStringLiteral("Personel");
        case Bolum::vardiyalar: return QStringLiteral("Vardiyalar");
        case Bolum::noktalar: return QStringLiteral("Noktalar");
        case Bolum::izinler: return QStringLiteral("İzinler");
        case Bolum::kurallar: return QStringLiteral("Kurallar");
        case Bolum::ciktilar: return QStringLiteral("Çıktılar");
    }
    // Reached only for a value outside the enumerators, which gets an empty label.
    return {};
}

Simge bolumSimgesi(Bolum bolum) {
    switch (bolum) {
        case Bolum::baslangic: return Simge::ev;
        case Bolum::cizelge: return Simge::takvim;
        case Bolum::personel: return Simge::kisiler;
        case Bolum::vardiyalar: return Simge::saat;
        case Bolum::noktalar: return Simge::konum;
        case Bolum::izinler: return Simge::bavul;
        case Bolum::kurallar: return Simge::kalkan;
        case Bolum::ciktilar: return Simge::yazici;
    }
    return Simge::ev;
}

void sayfaKaydet(Bolum bolum, SayfaKaydi kayit) {
    // The start section is never stored, so sayfaKaydi always returns nullptr for it.
    if (bolum == Bolum::baslangic) return;
    if (!kayit.olustur)
        kayitlar().erase(bolum);
    else
        kayitlar()[bolum] = std::move(kayit);
}

const SayfaKaydi* sayfaKaydi(Bolum bolum) {
    const auto it = kayitlar().find(bolum);
    // The pointer refers into the map and stays usable until that section's entry is erased.
    return it == kayitlar().end() ? nullptr : &it->second;
}

EkranKancalari& ekranKancalari() {
    static EkranKancalari k;
    return k;
}
