#pragma once
// The questions the month actions ask before they change a whole month.

#include <optional>
#include <string>

#include "ekranlar/cizelge/cizelge_ayi.h"
#include "motor/zaman.h"

class QWidget;

// "Hangi günden başlasın?": true = from today, false = from the 1st; nothing = Vazgeç.
std::optional<bool> hangiGundenSor(QWidget* baglam, const Tarih& bugun);

// "{ay} yeniden dağıtılsın mı?": few changes or from scratch; nothing = Vazgeç.
std::optional<Yeniden> yenidenDagitilsinMi(QWidget* baglam, const std::string& ay,
                                           const std::optional<std::string>& baslangic, bool gecmis);

// "Sorunlar düzeltilsin mi?" for a fix from `bas` on.
bool duzeltilsinMi(QWidget* baglam, const std::string& bas);
