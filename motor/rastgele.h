#pragma once
// A small seeded generator of our own (splitmix64), so that one seed gives the same
// sequence, and so the same month, with every compiler and standard library.

#include <cstdint>

class Rastgele {
public:
    explicit Rastgele(std::uint64_t tohum) : durum_(tohum) {}

    std::uint64_t sonraki() { return karistir(durum_ += adim); }

    // Uniform in [0, 1): the top 53 bits as a fraction, exact in a double.
    double birim() { return kesir(sonraki()); }

    // The sequence can be read out of order: the j-th draw from now (j >= 1) without
    // drawing, and n draws skipped at once. birimIleri(1..n) then atla(n) gives exactly
    // what n calls of birim() give.
    double birimIleri(std::uint64_t j) const { return kesir(karistir(durum_ + j * adim)); }
    void atla(std::uint64_t n) { durum_ += n * adim; }

    // Uniform in [0, n) for n >= 1 (no modulo bias worth mentioning for small n).
    std::uint64_t sayi(std::uint64_t n) { return n <= 1 ? 0 : sonraki() % n; }

private:
    static constexpr std::uint64_t adim = 0x9E3779B97F4A7C15ull;
    static constexpr std::uint64_t karistir(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static constexpr double kesir(std::uint64_t x) { return static_cast<double>(x >> 11) * 0x1.0p-53; }

    std::uint64_t durum_;
};
