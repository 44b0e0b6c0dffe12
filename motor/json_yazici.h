#pragma once
// Writes JSON straight into a string, byte for byte as the JSON library writes a document
// (compact, or pretty with one blank per level), without building the document first:
// a large workplace is written after every change and copying it into a document costs
// far more than the text itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonYazici {
public:
    explicit JsonYazici(std::string& hedef, bool guzel = false) : s_(hedef), guzel_(guzel) {}

    void nesneAc();
    void nesneKapat();
    void diziAc();
    void diziKapat();
    // A key of the open object; its value comes next.
    void anahtar(std::string_view a);

    void metin(std::string_view m);
    void sayi(std::int64_t x);
    void mantik(bool b);

private:
    void degerOncesi();
    void ogeOncesi();
    void kapat(char c);
    void metinYaz(std::string_view m);

    std::string& s_;
    bool guzel_;
    bool anahtardan_ = false;        // the next value belongs to the key just written
    std::vector<std::size_t> yigin_;  // elements written so far in each open container
};
