/*
 * Parses JSON text after a quick scan rejects nesting deeper than enDerinJson, and turns parser
 * failures into std::runtime_error. The object and gzip readers both go through jsonCoz, so every
 * input is depth-checked before it is parsed.
 */
#include "veri/json_okuma.h"

#include <stdexcept>
#include <string>

#include "veri/gzip.h"

namespace {

// Counts brackets only outside strings, and a character after a backslash never ends a string. For
// example, {"a":[1]} reaches depth 2, while "[[[" inside a string value counts nothing.
void derinlikDenetle(std::string_view metin) {
    int derinlik = 0;
    bool dizgide = false;
    bool kacis = false;
    for (char c : metin) {
        if (dizgide) {
            if (kacis) kacis = false;
            else if (c == '\\') kacis = true;
            else if (c == '"') dizgide = false;
            continue;
        }
        switch (c) {
            case '"': dizgide = true; break;
            case '[':
            case '{':
                if (++derinlik > enDerinJson) throw std::runtime_error("JSON çok derin iç içe");
                break;
            case ']':
            case '}': --derinlik; break;
            default: break;
        }
    }
}

}  // namespace

nlohmann::ordered_json jsonCoz(std::string_view metin) {
    derinlikDenetle(metin);
    try {
        return nlohmann::ordered_json::parse(metin.begin(), metin.end());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("JSON okunamadı: ") + e.what());
    }
}

nlohmann::ordered_json jsonNesnesiCoz(std::string_view metin) {
    auto j = jsonCoz(metin);
    if (!j.is_object()) throw std::runtime_error("JSON bir nesne değil");
    return j;
}

nlohmann::ordered_json sikistirilmisNesneCoz(std::string_view gz) {
    return jsonNesnesiCoz(gzipAc(gz));
}
