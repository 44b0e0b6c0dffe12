// Reading any bytes as a workplace file: never a crash, hang or leak; a failure is one of
// the two messages; what is read writes, reads and writes back to the same bytes.
// derle: motor/*.cpp -lutf8proc
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "motor/dosya.h"
#include "motor/isletme_okuma.h"

namespace {

[[noreturn]] void bozuldu(const char* neden) {
    std::fprintf(stderr, "%s\n", neden);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    const std::string_view bayt(reinterpret_cast<const char*>(veri), boyut);
    // The one-pass reader of the data folder's files never disagrees with the document
    // reader (isletmeDosyasiOku below tries it first for the envelope too).
    if (const auto hizli = hizliOku(bayt, HizliOkuma::nesne)) {
        const auto j = jsonOku(bayt);
        if (!j || !j->is_object()) bozuldu("tek geçişte okunan metni belge okuyucusu almadı");
        try {
            if (!(fromJson<Isletme>(*j) == *hizli)) bozuldu("tek geçişte okunan işletme farklı");
        } catch (const TurHatasi&) {
            bozuldu("tek geçişte okunan metni belge okuyucusu almadı");
        }
    }

    Isletme isletme;
    try {
        isletme = isletmeDosyasiOku(bayt);
    } catch (const BicimHatasi& h) {
        if (std::strcmp(h.what(), belvanDosyasiDegil) != 0 && std::strcmp(h.what(), dosyaBozuk) != 0)
            bozuldu("başka bir hata iletisi");
        return 0;
    }

    const std::string dosya = isletmeDosyasi(isletme);
    const Isletme geri = isletmeDosyasiOku(dosya);
    if (!(geri == isletme)) bozuldu("yazılıp okunan işletme farklı");
    if (isletmeDosyasi(geri) != dosya) bozuldu("ikinci yazış başka baytlar verdi");

    const std::string metin = isletmeMetni(isletme);
    const auto j = jsonOku(metin);
    if (!j || !(fromJson<Isletme>(*j) == isletme)) bozuldu("sıkışık biçim geri okunamadı");
    if (!(isletme.kopya() == isletme)) bozuldu("kopya farklı");
    return 0;
}
