#pragma once
// A small seeded generator of our own (splitmix64), so that one seed gives the same
// sequence, and so the same month, with every compiler and standard library.

#include <cstdint>

class Rastgele {
public:
    explicit Rastgele(std::uint64_t tohum) : durum_(tohum) {}

    std::uint64_t sonraki() {
        std::uint64_t z = (durum_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1): the top 53 bits as a fraction, exact in a double.
    double birim() { return static_cast<double>(sonraki() >> 11) * 0x1.0p-53; }

    // Uniform in [0, n) for n >= 1 (no modulo bias worth mentioning for small n).
    std::uint64_t sayi(std::uint64_t n) { return n <= 1 ? 0 : sonraki() % n; }

private:
    std::uint64_t durum_;
};
