// belvan-arac KOMUT [...]: see --help. The commands are in the table of komutlar.cpp.
#include <algorithm>
#include <exception>
#include <iostream>

#include "arac/komutlar.h"

namespace {

// Full help: every command's usage and description, in table order.
void yardimYaz(std::ostream& o) {
    o << "Kullanım: belvan-arac KOMUT [BAĞIMSIZ DEĞİŞKENLER]\n\nKomutlar:\n";
    for (const auto& k : arac::komutlar()) o << "  " << k.kullanim << "\n      " << k.aciklama << '\n';
    o << "\nBir komutun kullanımı için: belvan-arac KOMUT --help\n";
}

void kullanimYaz(std::ostream& o, const arac::Komut& k) {
    o << "Kullanım: belvan-arac " << k.kullanim << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program name. std::min guards against argc of 0, where argv + 1 would point past
    // the array.
    const arac::Argumanlar kelimeler(argv + std::min(argc, 1), argv + argc);
    // No words at all is a usage error: help goes to standard error with exit 2. An explicit
    // --help instead goes to standard output with exit 0.
    if (kelimeler.empty()) {
        yardimYaz(std::cerr);
        return arac::cikisKullanim;
    }
    const std::string& ad = kelimeler[0];
    if (ad == "--help" || ad == "-h" || ad == "yardim" || ad == "yardım") {
        yardimYaz(std::cout);
        return arac::cikisTamam;
    }
    const auto& tablo = arac::komutlar();
    const auto komut = std::find_if(tablo.begin(), tablo.end(), [&](const arac::Komut& k) { return k.ad == ad; });
    if (komut == tablo.end()) {
        std::cerr << "belvan-arac: bilinmeyen komut: " << ad << "\nKomutların listesi için: belvan-arac --help\n";
        return arac::cikisKullanim;
    }
    const arac::Argumanlar argumanlar(kelimeler.begin() + 1, kelimeler.end());
    // A --help anywhere after the command wins before the command runs, even as an option's value
    // or after "--".
    if (std::find(argumanlar.begin(), argumanlar.end(), "--help") != argumanlar.end()) {
        kullanimYaz(std::cout, *komut);
        std::cout << komut->aciklama << '\n';
        return arac::cikisTamam;
    }
    try {
        const int sonuc = komut->calistir(argumanlar, std::cout);
        // Flushing before testing the stream catches a failed write to standard output, so it
        // reports exit 1 instead of the command's result.
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "belvan-arac: çıktı yazılamadı\n";
            return arac::cikisHatali;
        }
        return sonuc;
    } catch (const arac::KullanimHatasi& h) {
        std::cerr << "belvan-arac " << komut->ad << ": " << h.what() << '\n';
        kullanimYaz(std::cerr, *komut);
        return arac::cikisKullanim;
    } catch (const arac::GirdiHatasi& h) {
        std::cerr << h.what() << '\n';
        return arac::cikisHatali;
    } catch (const std::exception& h) {
        std::cerr << "belvan-arac " << komut->ad << ": " << h.what() << '\n';
        return arac::cikisHatali;
    }
}
