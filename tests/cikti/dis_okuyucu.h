#pragma once
// Running readers that no one here wrote (Python's zipfile, openpyxl, LibreOffice) on
// files written into a temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <string>

#include "cikti/zip_yazici.h"

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed with everything in it.
class GeciciKlasor {
public:
    GeciciKlasor() {
        std::random_device rd;
        for (int deneme = 0; deneme < 100; ++deneme) {
            const fs::path aday = fs::temp_directory_path() / ("belvan-cikti-" + std::to_string(rd()));
            if (fs::create_directory(aday)) {
                yol_ = aday;
                return;
            }
        }
        throw std::runtime_error("geçici klasör açılamadı");
    }
    ~GeciciKlasor() {
        std::error_code hata;
        fs::remove_all(yol_, hata);
    }
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;
    const fs::path& yol() const { return yol_; }
    fs::path operator/(const std::string& ad) const { return yol_ / ad; }

private:
    fs::path yol_;
};

inline void dosyaYaz(const fs::path& yol, const std::string& icerik) {
    std::ofstream f(yol, std::ios::binary);
    f << icerik;
}

inline void dosyaYaz(const fs::path& yol, const Baytlar& icerik) {
    std::ofstream f(yol, std::ios::binary);
    f.write(reinterpret_cast<const char*>(icerik.data()), static_cast<std::streamsize>(icerik.size()));
}

inline std::string dosyaOku(const fs::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Single-quoted for the shell.
inline std::string tirnak(const std::string& s) {
    std::string t = "'";
    for (char c : s) t += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return t + "'";
}

struct KomutSonucu {
    int kod;
    std::string cikti;  // standard output and error together
};

inline KomutSonucu calistir(const std::string& komut, const fs::path& ciktiDosyasi) {
    const int durum = std::system((komut + " >" + tirnak(ciktiDosyasi.string()) + " 2>&1").c_str());
    const int kod = durum == -1 ? -1 : WIFEXITED(durum) ? WEXITSTATUS(durum) : 128;
    return {kod, dosyaOku(ciktiDosyasi)};
}

inline bool komutVar(const std::string& ad) {
    return std::system(("command -v " + ad + " >/dev/null 2>&1").c_str()) == 0;
}

// A Python 3 that can import the module: Debian's own first (its python3-openpyxl
// lives there), then whatever python3 the PATH gives.
inline std::optional<std::string> pythonBul(const std::string& modul) {
    for (const std::string aday : {"/usr/bin/python3", "python3"}) {
        if (std::system((aday + " -c " + tirnak("import " + modul) + " >/dev/null 2>&1").c_str()) == 0)
            return aday;
    }
    return std::nullopt;
}
