#pragma once
// The date picker: a month calendar in a dialog with a title and a range of days that may
// be chosen. A double click or Enter on a day chooses it, as does "Seç".

#include <QDate>
#include <optional>

#include "bilesenler/pencere.h"
#include "motor/zaman.h"

class QCalendarWidget;

QDate qTarih(const Tarih& t);
Tarih tarihOf(const QDate& d);

class TarihSecici : public Pencere {
    Q_OBJECT
public:
    // `secili` is kept inside [enErken, enGec].
    TarihSecici(const QString& baslik, const Tarih& secili, const Tarih& enErken, const Tarih& enGec,
                QWidget* ebeveyn = nullptr);

    Tarih secili() const;
    QCalendarWidget* takvim() const { return takvim_; }

private:
    QCalendarWidget* takvim_;
};

// The chosen day, or nothing when the picker was left.
std::optional<Tarih> tarihSec(QWidget* baglam, const QString& baslik, const Tarih& secili, const Tarih& enErken,
                              const Tarih& enGec);
