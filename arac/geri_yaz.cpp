/*
 * Writes a workplace back in the form its old bytes had, judged by those bytes alone: envelope
 * text when they were an envelope, bare text otherwise. A failed write's system_error becomes a
 * GirdiHatasi naming the path and the system's message.
 */
#include "arac/geri_yaz.h"

#include <system_error>

#include "arac/komutlar.h"
#include "motor/dosya.h"
#include "veri/guvenli_yazma.h"

namespace arac {

namespace {

// True only for a JSON object whose "belvan" member is the string "isletme"; unparsable bytes and
// any other JSON count as bare.
bool zarfli(const std::string& bayt) {
    const auto j = jsonOku(bayt);
    if (!j || !j->is_object()) return false;
    const auto it = j->find("belvan");
    return it != j->end() && it->is_string() && it->get_ref<const std::string&>() == "isletme";
}

}  // namespace

void isletmeyiGeriYaz(const std::string& yol, const Isletme& isletme, const std::string& eskiBayt) {
    const std::string yeni = zarfli(eskiBayt) ? isletmeDosyasi(isletme) : isletmeMetni(isletme);
    try {
        guvenliYaz(yol, yeni);
    } catch (const std::system_error& h) {
        throw GirdiHatasi("Dosya yazılamadı: " + yol + " (" + h.code().message() + ")");
    }
}

}  // namespace arac
