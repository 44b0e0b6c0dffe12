/*
 * Holds the command table. Each entry pairs the name main matches exactly, a usage line, a Turkish
 * help sentence and the function that runs the command. The entries' order is the order of the
 * --help listing. The usage line is also printed after a KullanimHatasi and for "KOMUT --help".
 */
#include "arac/komutlar.h"

namespace arac {

const std::vector<Komut>& komutlar() {
    // A function-local static is built once on the first call and lives for the whole program, so
    // the string_views into these literals stay valid and every caller shares one table. Names
    // must stay unique, because main takes the first entry whose name matches.
    static const std::vector<Komut> tablo{
        {"oku", "oku DOSYA",
         "İşletme dosyasını okur; adını, sektörünü, vardiya, nokta, personel ve izin sayılarını, çizelgesi "
         "olan ayları yazar.",
         okuKomutu},
        {"denetle", "denetle DOSYA AY [--json]",
         "Ayın çizelgesini denetler; bulguları önce kesin olanlar gelmek üzere yazar (--json: bulgu dizisi). "
         "Dosyayı değiştirmez.",
         denetleKomutu},
        {"puantaj", "puantaj DOSYA AY [CIKTI.xlsx | --csv]",
         "Ayın puantajını yazar: kişi başına gün kodları ve toplamlar (CIKTI.xlsx: bordro için Excel dosyası; "
         "--csv: her kişi bir satır, dakikalarla).",
         puantajKomutu},
        {"kopyala", "kopyala DOSYA AY",
         "Ayı geçen ayın haftalık düzenine göre kurar (dört hafta önce kim hangi vardiyadaysa o gün de "
         "oraya yazılmak istenir), dosyaya yazar ve kaç dileğin tuttuğunu söyler.",
         kopyalaKomutu},
        {"duzelt", "duzelt DOSYA AY GÜN",
         "Ayın GÜN ve sonrasında kurala aykırı düşen görevleri kaldırır, boş yerleri doldurur, dosyaya "
         "yazar; kaldırılan ve doldurulan sayılarını yazar.",
         duzeltKomutu},
        {"pdf", "pdf DOSYA AY {asilacak|kisi|nokta} CIKTI.pdf [--hedef ID|*] [--siyah-beyaz]",
         "Ayın PDF çıktısını yazar: asılacak çizelge, kişi takvimleri ya da nokta çizelgeleri.", pdfKomutu},
        {"ornek", "ornek {guvenlik|fabrika|huzurevi} DOSYA",
         "Örnek işletmeyi (güvenlik ve lojistik, fabrika ya da huzurevi) bugünden başlayarak kurar ve .belvan "
         "dosyası olarak yazar.",
         ornekKomutu},
        {"dagit", "dagit DOSYA AY [--deneme N] [--baslangic GÜN] [--koru] [--iyilestirme var|yok] [--cikti DOSYA]",
         "Ayı dağıtır (--baslangic: bu günden itibaren; --koru: mevcut çizelgeye yakın kal; --iyilestirme yok: "
         "denemelerin en iyisini iyileştirmeden bırak), işletmeyi dosyaya (ya da --cikti dosyasına) yazar ve kaç "
         "yerin boş kaldığını söyler.",
         dagitKomutu},
        {"personel", "personel DOSYA [LISTE | -] [--ekle]",
         "Excel'den ya da bordro programından alınan personel listesini (LISTE dosyası ya da standart girdi) "
         "okur; eklenecek kişileri sicil, telefon ve noktalarıyla, zaten kayıtlı olanların sayısını ve "
         "listeden anlaşılanları yazar (--ekle: kişileri ekler ve işletmeyi dosyaya yazar).",
         personelKomutu},
    };
    return tablo;
}

}  // namespace arac
