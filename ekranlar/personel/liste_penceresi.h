#pragma once
// The list window "Personel listesi yapıştır": a text field for a list copied from a
// spreadsheet and the live preview of who would be added. It only reads the list; the
// staff page adds the people (motor/liste_onizlemesi.h, `listeKisileriniEkle`).

#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"
#include "motor/personel_listesi.h"

class ListeOnizlemesi;
class QPlainTextEdit;
class QPushButton;

class ListePenceresi : public Pencere {
    Q_OBJECT
public:
    // `mevcut`: the people already there (name and staff number); `noktaAdlari`: the
    // workplace's post names.
    ListePenceresi(std::vector<ListeKisisi> mevcut, std::vector<std::string> noktaAdlari, QWidget* ebeveyn = nullptr);

    // The text read as it stands now.
    const ListeCozumu& cozum() const;

    QPlainTextEdit* alan() const { return alan_; }
    ListeOnizlemesi* onizleme() const { return onizleme_; }
    QPushButton* ekleDugmesi() const { return ekle_; }

private:
    void coz();
    void yuksekligiAyarla();

    std::vector<ListeKisisi> mevcut_;
    std::vector<std::string> noktaAdlari_;
    QPlainTextEdit* alan_;
    ListeOnizlemesi* onizleme_;
    QPushButton* ekle_;
};

// Opens the window for the workplace; the list read when "Ekle" was pressed, or nothing.
std::optional<ListeCozumu> listePenceresi(QWidget* baglam, const Isletme& isletme);
