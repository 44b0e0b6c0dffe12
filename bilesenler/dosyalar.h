#pragma once
// The file dialogs and the save routine, as replaceable function values: tests and other
// platforms swap them without touching the screens.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The bytes of a file chosen in an open-file dialog showing one file type (label `etiket`,
// extensions `uzantilar` without the dot); nothing when cancelled. A file that cannot be
// read throws std::runtime_error with a message for the user.
using DosyaAcici = std::function<std::optional<QByteArray>(const QString& etiket, const QStringList& uzantilar)>;
// The path chosen in a save dialog proposing `onerilenAd` with one file type; nothing when
// cancelled.
using KayitYeriSecici =
    std::function<std::optional<QString>(const QString& onerilenAd, const QString& etiket, const QString& uzanti)>;
// A folder chosen in a folder dialog; nothing when cancelled.
using KlasorSecici = std::function<std::optional<QString>()>;

DosyaAcici& dosyaAc();
KayitYeriSecici& kayitYeri();
KlasorSecici& klasorSec();

// Asks kayitYeri(); cancelled: false. Appends "." + uzanti unless the chosen path already
// ends with it (in any letter case), writes the bytes (replacing the file) and gives true.
// Any error shows "Kaydedilemedi: {hata}" and gives false.
bool dosyayaKaydet(QWidget* baglam, const QByteArray& bayt, const QString& onerilenAd, const QString& etiket,
                   const QString& uzanti);
