#pragma once
// JSON text as the workplace files use it: keys keep their order (nlohmann::ordered_json),
// a compact and a pretty form, and a reader that is safe on any bytes.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

// Deeper than anything the program writes (a workplace file nests six levels). Copying,
// comparing and writing a JSON value recurse, so deeper input is refused when read.
inline constexpr std::size_t jsonEnDerin = 128;

// No white space at all (the data folder's files and the backups).
std::string jsonSikisik(const Json& j);
// A line break after every element, one blank of indentation per level, ": " between key
// and value, empty arrays and objects as [] and {}; no final line break.
std::string jsonGuzel(const Json& j);

// Strict UTF-8 (a leading byte-order mark is allowed) parsed as one JSON value, nested at
// most jsonEnDerin levels. Nothing on any failure; never throws on bad input. A repeated
// key keeps its first place and takes the last value. Time is linear in the input even for
// objects with very many keys.
std::optional<Json> jsonOku(std::string_view metin);

// Appends a key that is known not to be in the object yet (no look-up).
void nesneyeEkle(Json& nesne, std::string anahtar, Json deger);
