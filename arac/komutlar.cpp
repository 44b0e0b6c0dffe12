#include "arac/komutlar.h"

namespace arac {

const std::vector<Komut>& komutlar() {
    static const std::vector<Komut> tablo{
        {"oku", "oku DOSYA",
         "İşletme dosyasını okur; adını, sektörünü, vardiya, nokta, personel ve izin sayılarını, çizelgesi "
         "olan ayları yazar.",
         okuKomutu},
        {"denetle", "denetle DOSYA AY [--json]",
         "Ayın çizelgesini denetler; bulguları önce kesin olanlar gelmek üzere yazar (--json: bulgu dizisi). "
         "Dosyayı değiştirmez.",
         denetleKomutu},
        {"puantaj", "puantaj DOSYA AY [--csv]",
         "Ayın puantajını yazar: kişi başına gün kodları ve toplamlar (--csv: her kişi bir satır, dakikalarla).",
         puantajKomutu},
        {"pdf", "pdf DOSYA AY {asilacak|kisi|nokta} CIKTI.pdf [--hedef ID|*] [--siyah-beyaz]",
         "Ayın PDF çıktısını yazar: asılacak çizelge, kişi takvimleri ya da nokta çizelgeleri.", pdfKomutu},
    };
    return tablo;
}

}  // namespace arac
