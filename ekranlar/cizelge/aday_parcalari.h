#pragma once
// What the empty-slot window and "Yerine kim?" show of a candidate: the rest and month
// line, the notes, the list of those who may not take the duty, and the day's heading.

#include <QString>
#include <QWidget>
#include <vector>

#include "motor/yerine.h"
#include "motor/zaman.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// "12 Mart Çarşamba".
QString gunBasligi(const Tarih& gun);

// "son 7 günde vardiyası yok · bu ay 40 saat", "önceki vardiyadan beri 16 saat · bu ay 7,5 saat".
QString adayOzeti(const Aday& aday);
// The notes joined by "; " (empty without notes).
QString adayNotlari(const Aday& aday);
// Engine texts (reasons, notes) joined by `ayrac`.
QString metinleriBirlestir(const std::vector<std::string>& metinler, const QString& ayrac);

// A wrapped label in a text role ("ikincil", "soluk", "hata", "uyari"; none: the text colour).
QLabel* sarilanYazi(const QString& metin, QWidget* ebeveyn, const QString& rol = {});

// The toggle "Uygun olmayanlar ({n})" and, while open, each one's name and reasons.
class UygunsuzListesi : public QWidget {
    Q_OBJECT
public:
    UygunsuzListesi(const std::vector<const Aday*>& adaylar, bool acik, QWidget* ebeveyn = nullptr);

    bool acik() const { return acik_; }
    QPushButton* dugme() const { return dugme_; }
    QWidget* liste() const { return liste_; }

signals:
    void acikDegisti(bool acik);

private:
    void setAcik(bool acik);

    bool acik_;
    QPushButton* dugme_;
    QWidget* liste_;
};
