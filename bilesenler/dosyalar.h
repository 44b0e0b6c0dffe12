#pragma once
// The file dialogs and the save routine, as replaceable function values: tests and other
// platforms swap them without touching the screens. Files are written through the safe
// write, so a crash or a full disk leaves the old file or the whole new one, never a part.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

// The bytes of a file chosen in an open-file dialog showing one file type (label `etiket`,
// extensions `uzantilar` without the dot); nothing when cancelled. A file that cannot be
// read throws std::runtime_error with a message for the user.
using DosyaAcici = std::function<std::optional<QByteArray>(const QString& etiket, const QStringList& uzantilar)>;
// The path chosen in a save dialog proposing `onerilenAd` with one file type; nothing when
// cancelled. The dialog itself asks before it gives the path of an existing file.
using KayitYeriSecici =
    std::function<std::optional<QString>(const QString& onerilenAd, const QString& etiket, const QString& uzanti)>;
// A folder chosen in a folder dialog; nothing when cancelled.
using KlasorSecici = std::function<std::optional<QString>()>;

DosyaAcici& dosyaAc();
KayitYeriSecici& kayitYeri();
KlasorSecici& klasorSec();

// Asks kayitYeri(); cancelled: false. Appends "." + uzanti unless the chosen path already
// ends with it (in any letter case); when that makes the name of an existing file, asks
// before replacing it (no: false). Writes the bytes safely and gives true. Any error shows
// "Kaydedilemedi: {hata}" and gives false.
bool dosyayaKaydet(QWidget* baglam, const QByteArray& bayt, const QString& onerilenAd, const QString& etiket,
                   const QString& uzanti);

// A name fit for a file: each of \ / : * ? " < > | becomes "-", blanks at both ends are
// dropped, then "." + uzanti ("Mart 2026 a/b" -> "Mart 2026 a-b.pdf").
QString dosyaAdiYap(const QString& ad, const QString& uzanti);

// Writes the whole file through the safe write, replacing it. Throws std::runtime_error
// with a sentence for the user (dosyaHatasi).
void dosyaYaz(const QString& yol, const QByteArray& bayt);

// Why new files cannot be written into the folder, as a sentence for the user; nothing
// when they can. Tries it with a small file that it removes again.
std::optional<QString> klasorYazilamaz(const QString& klasor);

// A failed file operation as a Turkish sentence: the cause the system gave (no
// permission, disk full, read-only, missing folder …) and the file's name.
QString dosyaHatasi(const std::exception& hata);
