#include "bilesenler/tarih_secici.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>

#include "bilesenler/tema.h"

QDate qTarih(const Tarih& t) { return QDate(t.yil, t.ay, t.gun); }

Tarih tarihOf(const QDate& d) { return Tarih{d.year(), d.month(), d.day()}; }

TarihSecici::TarihSecici(const QString& baslik, const Tarih& secili, const Tarih& enErken, const Tarih& enGec,
                         QWidget* ebeveyn)
    : Pencere(ebeveyn, baslik, 380) {
    takvim_ = new QCalendarWidget(this);
    takvim_->setObjectName(QStringLiteral("tarih-takvimi"));
    takvim_->setAccessibleName(baslik);
    takvim_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    takvim_->setFirstDayOfWeek(Qt::Monday);
    takvim_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    takvim_->setGridVisible(false);
    takvim_->setDateRange(qTarih(enErken), qTarih(enGec));
    takvim_->setSelectedDate(qTarih(secili));
    // Weekends in the muted colour rather than the default red, which here means a broken rule.
    QTextCharFormat haftaSonu;
    haftaSonu.setForeground(renkler().ikinciYazi);
    takvim_->setWeekdayTextFormat(Qt::Saturday, haftaSonu);
    takvim_->setWeekdayTextFormat(Qt::Sunday, haftaSonu);
    setIcerik(takvim_);

    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    QPushButton* sec = dugmeEkle(QStringLiteral("Seç"), DugmeTuru::birincil);
    sec->setObjectName(QStringLiteral("tarih-sec"));
    connect(takvim_, &QCalendarWidget::activated, sec, &QPushButton::click);
    takvim_->setFocus();
}

Tarih TarihSecici::secili() const { return tarihOf(takvim_->selectedDate()); }

std::optional<Tarih> tarihSec(QWidget* baglam, const QString& baslik, const Tarih& secili, const Tarih& enErken,
                              const Tarih& enGec) {
    TarihSecici p(baslik, secili, enErken, enGec, baglam);
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    return p.secili();
}
