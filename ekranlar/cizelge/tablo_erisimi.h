#pragma once
// The month table for screen readers. The table is painted, so Qt knows nothing of its
// cells: this interface tells assistive technology that it is a table whose rows are the
// people and whose columns are the days, with the names as row headers and the days (and
// their holidays) as column headers. A cell reads "{ad}, {d} {ay} {gün}: {what it holds}" and
// its description lists the audit's findings on it.

#include <QString>

class QAccessibleEvent;

#include "ekranlar/cizelge/cizelge_tablosu.h"

class AyHesabi;
struct GunBilgisi;
struct Personel;

// Installs, once, the factory that gives every CizelgeTablosu its accessible interface.
void tabloErisiminiKur();

// "Ayşe Yılmaz, 3 Mart Çarşamba: Gündüz 08.00-16.00, Kat 1".
QString hucreErisimAdi(const AyHesabi& hesap, const Personel& kisi, const GunBilgisi& gun);
// The findings on the cell, "kural: …" for a hard one and "dikkat: …" for the others,
// joined by "; "; empty when there are none.
QString hucreErisimAciklamasi(const AyHesabi& hesap, const Personel& kisi, const GunBilgisi& gun);
// "19 Mayıs Pazartesi, Atatürk'ü Anma, Gençlik ve Spor Bayramı".
QString gunErisimAdi(const GunBilgisi& gun);

// Tells assistive technology that the focus cell moved to `hucre` (focus and selection).
void hucreOdaginiDuyur(CizelgeTablosu* tablo, const Hucre& hucre);

// Where those events go: to Qt's accessibility, which passes them on only while an
// assistive technology listens (never on the offscreen platform). Another receiver sees
// every event; nullptr gives them back to Qt.
using ErisimAlicisi = void (*)(QAccessibleEvent* olay);
void setErisimAlicisi(ErisimAlicisi alici);
