#pragma once
// What the setup wizard holds until "Kurulumu bitir": the name, the kind, the chosen
// ready-made layout, the shifts, the posts and the pasted staff list, and the rules that
// keep them consistent while the user goes back and forth. Nothing here is stored; the
// finished workplace is built from it at the end.

#include <optional>
#include <string>
#include <vector>

#include "motor/duzenler.h"
#include "motor/isletme.h"
#include "motor/personel_listesi.h"

class KurulumTaslagi {
public:
    static constexpr int adimSayisi = 4;
    // The layout the wizard starts with.
    static constexpr const char* ilkDuzen = "3x8";

    KurulumTaslagi();

    // The step shown, 0 … 3.
    int adim = 0;
    // The name and the staff list as typed.
    std::string ad;
    std::string liste;
    // The kind chosen; nothing until the user picks one.
    std::optional<IsletmeTuru> tur;

    // The kind the rules are read for: `diger` until one is chosen.
    IsletmeTuru turVeyaDiger() const { return tur.value_or(IsletmeTuru::diger); }
    const HazirDuzen& duzen() const;
    const std::vector<Vardiya>& vardiyalar() const { return vardiyalar_; }
    // The posts, made on first use: one post "Genel" running on the layout's days with one
    // person on every shift.
    const std::vector<Nokta>& noktalar();

    // "İleri" may be pressed on the step shown.
    bool ileriOlur() const;
    // Something was entered that leaving would lose.
    bool bilgiVar() const;

    // Another ready-made layout: its shifts replace the present ones, and every post gets
    // the layout's days and one person on each new shift. Choosing the layout in force
    // changes nothing (the shifts the user edited stay).
    void duzenSec(const std::string& id);
    // A new shift; every post needs one person on it.
    void vardiyaEkle(const Vardiya& vardiya);
    // The shift with the same id, replaced where it stands.
    void vardiyaDegistir(const Vardiya& vardiya);
    // The shift and its need at every post go.
    void vardiyaSil(const std::string& id);

    // Edits of one post (nothing when it is gone).
    void noktaAdi(const std::string& id, const std::string& ad);
    void noktaGunleri(const std::string& id, GunKumesi gunler);
    void noktaKisi(const std::string& id, const std::string& vardiyaId, int kisi);
    void noktaSil(const std::string& id);
    // Appends post number n + 1 ("Nokta {n + 1}").
    void noktaEkle();

    // The staff list read for this workplace (the post names make a post column known).
    ListeCozumu listeCozumu();
    // The workplace as "Kurulumu bitir" gives it, created at `simdi`.
    Isletme isletme(TarihSaat simdi);

private:
    Nokta yeniNokta(int sira) const;

    std::string duzen_;
    std::vector<Vardiya> vardiyalar_;
    std::optional<std::vector<Nokta>> noktalar_;
};
