#pragma once
// Reading the JSON files of the data folder: strict UTF-8, a leading byte-order mark
// allowed, nesting depth limited (the parser's recursion would otherwise overflow the
// stack on a crafted file). Plain C++ (no Qt). Failures throw std::runtime_error.

#include <nlohmann/json.hpp>
#include <string_view>

// Deeper than any file we write (a workplace nests about five levels).
inline constexpr int enDerinJson = 256;

nlohmann::ordered_json jsonCoz(std::string_view metin);

// Like jsonCoz, and the value must be an object.
nlohmann::ordered_json jsonNesnesiCoz(std::string_view metin);

// A gzip file holding a JSON object: the core of reading a backup or a stored version.
nlohmann::ordered_json sikistirilmisNesneCoz(std::string_view gz);
