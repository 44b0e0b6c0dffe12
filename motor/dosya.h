#pragma once
// The workplace file format: every record to and from its JSON object, the compact text of
// the data folder, the pretty ".belvan" envelope the user saves, and reading such a file.
//
// Writing, reading and writing again gives the same bytes: the readers normalise (clamp,
// drop, sort) exactly what the writers would otherwise write differently.

#include <stdexcept>
#include <string>
#include <string_view>

#include "motor/isletme.h"
#include "motor/json_bicim.h"

// A required key is missing or a value has a type that the reader does not accept: the
// whole read fails.
class TurHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A workplace file that cannot be opened; what() is one of the two texts below, shown to
// the user as it is.
class BicimHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* belvanDosyasiDegil = "Bu dosya bir Belvan dosyası değil.";
inline constexpr const char* dosyaBozuk = "Dosya bozuk; okunamadı.";

Json toJson(const Vardiya& v);
Json toJson(const Nokta& n);
Json toJson(const Personel& p);
Json toJson(const Izin& i);
Json toJson(const Atama& a);
Json toJson(const Cizelge& c);
// Without schedules for the undo snapshots.
Json toJson(const Isletme& isletme, bool cizelgelerle = true);

// Readers with the defaults and clamping of the format; they throw TurHatasi.
template <class T>
T fromJson(const Json& j);
template <> Vardiya fromJson<Vardiya>(const Json& j);
template <> Nokta fromJson<Nokta>(const Json& j);
template <> Personel fromJson<Personel>(const Json& j);
template <> Izin fromJson<Izin>(const Json& j);
template <> Atama fromJson<Atama>(const Json& j);
template <> Cizelge fromJson<Cizelge>(const Json& j);
template <> Isletme fromJson<Isletme>(const Json& j);

// The bare workplace object written compactly (the data folder's file, a backup).
std::string isletmeMetni(const Isletme& isletme, bool cizelgelerle = true);

// The bytes of a ".belvan" file: the envelope {"belvan": "isletme", "surum": 1,
// "isletme": {...}} pretty-printed, UTF-8.
std::string isletmeDosyasi(const Isletme& isletme);

// Reads a workplace file: the envelope or a bare workplace object. Throws BicimHatasi with
// belvanDosyasiDegil when the bytes are not a workplace at all, dosyaBozuk when they are
// one that cannot be read.
Isletme isletmeDosyasiOku(std::string_view bayt);

// A name made fit for a file name: each of \ / : * ? " < > | becomes "-".
std::string dosyaAdinaUygun(std::string_view ad);
// The suggested name of a workplace's file: "{name}.belvan".
std::string isletmeDosyaAdi(const Isletme& isletme);
