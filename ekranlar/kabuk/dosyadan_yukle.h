#pragma once
// Loading a workplace file chosen by the user (the welcome page and the backups window).

class QWidget;
class UygulamaDurumu;

// Open-file dialog ("Belvan dosyası", .belvan and .json), read the file, ask what to do when
// the workplace is already there, and take it in. True when a workplace was loaded.
bool dosyadanYukle(QWidget* baglam, UygulamaDurumu& uygulama);
