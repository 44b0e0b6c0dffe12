#pragma once
// The workplace information window: its name and what it does.

#include <QString>
#include <optional>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"

class IsletmeDurumu;
class QComboBox;
class QLineEdit;
class UyariKutusu;

struct IsletmeBilgileri {
    QString ad;  // trimmed
    IsletmeTuru tur = IsletmeTuru::diger;
};

// The note under the sector choice when switching between the sectors with and without the
// legal exceptions; nothing when no note applies.
std::optional<QString> turDegisimNotu(const Isletme& isletme, IsletmeTuru secilen);

class IsletmeBilgileriPenceresi : public Pencere {
    Q_OBJECT
public:
    IsletmeBilgileriPenceresi(const Isletme& isletme, QWidget* ebeveyn = nullptr);

    // What "Kaydet" gives; only meaningful after it was pressed.
    IsletmeBilgileri sonuc() const;

    QLineEdit* adAlani() const { return ad_; }
    QComboBox* turSecimi() const { return tur_; }
    QPushButton* kaydetDugmesi() const { return kaydet_; }
    UyariKutusu* notKutusu() const { return not_; }

private:
    void guncelle();

    const Isletme& isletme_;
    QLineEdit* ad_;
    QComboBox* tur_;
    UyariKutusu* not_;
    QPushButton* kaydet_;
};

// Shows the window for the selected workplace; a changed name or sector is applied as one
// change and told with the change notice.
void isletmeBilgileriPenceresi(QWidget* baglam, IsletmeDurumu& durum);
