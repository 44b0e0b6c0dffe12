// Reading any bytes as a backup (gunzip, strict UTF-8, JSON object, workplace): never a
// crash, hang or leak, every failure an ordinary error; a backup that reads is written as
// a backup again and reads back to the same workplace and the same bytes.
// derle: motor/*.cpp veri/gzip.cpp veri/json_okuma.cpp -lz -lutf8proc
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "motor/dosya.h"
#include "veri/gzip.h"
#include "veri/json_okuma.h"

namespace {

[[noreturn]] void bozuldu(const char* neden) {
    std::fprintf(stderr, "%s\n", neden);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut) {
    std::string_view bayt(reinterpret_cast<const char*>(veri), boyut);
    // Input that starts like a JSON object is compressed first, so the reading behind the
    // gunzip is reached too (mutated compressed bytes rarely pass its checksum).
    std::string sikistirilmis;
    if (!bayt.empty() && bayt.front() == '{') {
        sikistirilmis = gzipSikistir(bayt, 6);
        if (gzipAc(sikistirilmis) != bayt) bozuldu("gzip geri açılınca başka baytlar verdi");
        bayt = sikistirilmis;
    }
    Json nesne;
    try {
        nesne = sikistirilmisNesneCoz(bayt);
    } catch (const std::runtime_error&) {
        return 0;
    }
    Isletme isletme;
    try {
        isletme = fromJson<Isletme>(nesne);
    } catch (const TurHatasi&) {
        return 0;
    }
    const std::string metin = isletmeMetni(isletme);
    const std::string yedek = gzipSikistir(metin, 6);
    if (gzipAc(yedek) != metin) bozuldu("gzip geri açılınca başka baytlar verdi");
    const Isletme geri = fromJson<Isletme>(sikistirilmisNesneCoz(yedek));
    if (!(geri == isletme)) bozuldu("yedekten okunan işletme farklı");
    if (isletmeMetni(geri) != metin) bozuldu("ikinci yazış başka baytlar verdi");
    return 0;
}
