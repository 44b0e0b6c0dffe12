#pragma once
// Shared pieces of the tests that run belvan-arac as a program.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct Sonuc {
    int kod = -1;
    std::string cikti;
    std::string hata;
};

// Quotes a word for the shell, so paths with blanks or quotes pass unchanged.
inline std::string tirnakla(const std::string& s) {
    std::string t = "'";
    for (char c : s) t += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return t + "'";
}

inline std::string oku(const std::filesystem::path& yol) {
    std::ifstream d(yol, std::ios::binary);
    std::ostringstream s;
    s << d.rdbuf();
    return s.str();
}
