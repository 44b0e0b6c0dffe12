#pragma once
// Loading a workplace file: chosen by the user (the welcome page and the backups window) or
// given by its path (the command line, a file handed over by another start of the program).

class QByteArray;
class QString;
class QWidget;
class UygulamaDurumu;

// Open-file dialog ("Belvan dosyası", .belvan and .json), read the file, ask what to do when
// the workplace is already there, and take it in. True when a workplace was loaded.
bool dosyadanYukle(QWidget* baglam, UygulamaDurumu& uygulama);
// The same for a file given by its path, without the dialog; a file that cannot be read
// is told as "Dosya bulunamadı: {yol}" or "Dosya açılamadı: {neden}".
bool yoldanYukle(QWidget* baglam, UygulamaDurumu& uygulama, const QString& yol);
// The steps after the file was read: its format errors are told with their own messages.
bool isletmeDosyasiniAl(QWidget* baglam, UygulamaDurumu& uygulama, const QByteArray& bayt);
