#include "arac/komutlar.h"

namespace arac {

const std::vector<Komut>& komutlar() {
    static const std::vector<Komut> tablo{
        {"oku", "oku DOSYA",
         "İşletme dosyasını okur; adını, sektörünü, vardiya, nokta, personel ve izin sayılarını, çizelgesi "
         "olan ayları yazar.",
         okuKomutu},
    };
    return tablo;
}

}  // namespace arac
