/*
 * Builds the note telling which day cell holds shifts around midnight: shifts ending after
 * midnight and shifts starting early but ending by midnight each get one sentence naming the
 * shifts with their hours.
 */
#include "motor/vardiya.h"

namespace {

std::string adlar(const std::vector<const Vardiya*>& grup) {
    std::string s;
    for (const Vardiya* v : grup) {
        if (!s.empty()) s += ", ";
        s += v->ad + " (" + v->saatYazisi() + ")";
    }
    return s;
}

}  // namespace

std::optional<std::string> geceYarisiNotu(const std::vector<Vardiya>& vardiyalar) {
    // An assignment belongs to the day on which its shift starts.
    std::vector<const Vardiya*> gecenler;  // end after midnight
    std::vector<const Vardiya*> erkenler;  // start before 05.00, end by midnight
    for (const auto& v : vardiyalar) {
        // A shift that crosses midnight goes only into the first group, even when it also starts
        // early.
        if (v.bitis() > gunDakikasi)
            gecenler.push_back(&v);
        else if (v.baslangic < 300)
            erkenler.push_back(&v);
    }
    std::string s;
    if (!gecenler.empty())
        s = adlar(gecenler) +
            " kutudaki gün başlar, ertesi gün biter: 5'indeki gece, 5'ini 6'sına bağlayan gecedir";
    if (!erkenler.empty()) {
        if (!s.empty()) s += ". ";
        s += adlar(erkenler) +
             " kutudaki güne gece yarısında başlar: 5'indeki gece, 4'ünü 5'ine bağlayan gecedir";
    }
    if (s.empty()) return std::nullopt;
    return s + ".";
}
