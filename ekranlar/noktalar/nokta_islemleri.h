#pragma once
// The edits a post card makes to its post (the posts page, and the setup wizard with its
// own posts). Each keeps the weekday needs, the weekend needs, the open days and the
// holiday rule consistent with one another.

#include <string>
#include <vector>

#include "motor/isletme.h"

// A new post with a new id, no code, open on holidays and without separate weekend needs,
// needing one person on every shift.
Nokta yeniNokta(std::string ad, const std::vector<Vardiya>& vardiyalar, GunKumesi gunler = GunKumesi::hepsi());

// The post is open on Saturday or Sunday.
bool haftaSonuCalisir(const Nokta& nokta);

// The weekday need of a shift; 0 removes the entry (the shift is not worked there).
void kisiAyarla(Nokta& nokta, const std::string& vardiyaId, int kisi);
// The weekend need of a shift; without weekend needs of its own the post first gets a copy
// of its weekday needs, so the other shifts keep what they had.
void haftaSonuKisiAyarla(Nokta& nokta, const std::string& vardiyaId, int kisi);
// The open days. Without Saturday and Sunday nothing is left of separate weekend needs, and
// "like a weekend" on holidays becomes "open".
void gunleriAyarla(Nokta& nokta, GunKumesi gunler);
// Separate weekend needs on (starting as a copy of the weekday needs) or off.
void haftaSonuAyri(Nokta& nokta, bool ayri);
