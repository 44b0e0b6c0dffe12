#pragma once
// The open-source licences of what the program carries inside it (its fonts). Start-up
// registers them; their texts are read only when the list is shown.

#include <QList>
#include <QString>
#include <optional>

struct AcikKaynakLisansi {
    QString ad;   // what it covers, such as "Inter"
    QString yol;  // the text, usually a resource path
};

// Adds a licence to the list; a path already listed is not added again.
void lisansEkle(AcikKaynakLisansi lisans);
// In the order they were added.
const QList<AcikKaynakLisansi>& lisanslar();
// The text of a licence; nothing when it cannot be read.
std::optional<QString> lisansMetni(const AcikKaynakLisansi& lisans);

// The licences of the two typefaces the program embeds (Inter, TeX Gyre Heros).
void yaziTipiLisanslariniKaydet();
