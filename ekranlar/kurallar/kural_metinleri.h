#pragma once
// What the rules page says: the labour rules the program keeps and those it only warns
// about, in plain sentences, with a few figures of the workplace next to the rules they
// concern. Built from the workplace alone, so it can be checked without the page.

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

struct Isletme;

struct Kural {
    QString baslik;
    QString metin;
    // A figure of this workplace about the rule, when there is one.
    std::optional<QString> not_;
    // The note is a caution (drawn in the caution colours).
    bool dikkat = false;
};

struct KuralBolumu {
    QString baslik;
    QString metin;
    std::vector<Kural> kurallar;
    // Rules the distribution never breaks (otherwise: rules shown as warnings).
    bool hicBozulmaz = false;
};

// The three sections in page order, for the workplace on the day `bugun` ("YYYY-MM-DD"):
// the people counted are those working that day.
std::vector<KuralBolumu> kuralBolumleri(const Isletme& isletme, std::string_view bugun);
