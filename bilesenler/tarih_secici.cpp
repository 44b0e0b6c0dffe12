/*
 * Builds a modal month calendar limited to a range of days, converting between the program's Tarih
 * and QDate at its edges. The constructor sets up and styles the calendar and adds the two
 * buttons. secili reads the highlighted day back. tarihSec runs the whole dialog and turns any
 * outcome other than acceptance into an empty result.
 */
#include "bilesenler/tarih_secici.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>

#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"

// The fields go straight into QDate, so a Tarih whose day does not exist gives an invalid QDate.
QDate qTarih(const Tarih& t) { return QDate(t.yil, t.ay, t.gun); }

Tarih tarihOf(const QDate& d) { return Tarih{d.year(), d.month(), d.day()}; }

TarihSecici::TarihSecici(const QString& baslik, const Tarih& secili, const Tarih& enErken, const Tarih& enGec,
                         QWidget* ebeveyn)
    : Pencere(ebeveyn, baslik, 380) {
    takvim_ = new QCalendarWidget(this);
    takvim_->setObjectName(QStringLiteral("tarih-takvimi"));
    takvim_->setAccessibleName(baslik);
    // The day grid inside is what takes the focus.
    if (auto* gunler = takvim_->findChild<QAbstractItemView*>()) gunler->setAccessibleName(baslik);
    takvim_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    takvim_->setFirstDayOfWeek(Qt::Monday);
    takvim_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    takvim_->setGridVisible(false);
    // The range is set before the selection, so the starting day is applied against the final
    // bounds.
    takvim_->setDateRange(qTarih(enErken), qTarih(enGec));
    takvim_->setSelectedDate(qTarih(secili));
    // Weekends in the muted colour rather than the default red, which here means a broken rule.
    QTextCharFormat haftaSonu;
    haftaSonu.setForeground(renkler().ikinciYazi);
    takvim_->setWeekdayTextFormat(Qt::Saturday, haftaSonu);
    takvim_->setWeekdayTextFormat(Qt::Sunday, haftaSonu);
    // The month bar on the dialog's own surface with the program's arrows, not in the
    // selection colour with the style's stock icons.
    takvim_->setStyleSheet(QStringLiteral(
        "#qt_calendar_navigationbar { background: transparent; }"
        "#qt_calendar_navigationbar QToolButton { color: palette(window-text); background: transparent;"
        " border: none; border-radius: 6px; padding: 4px 8px; font-weight: 600; }"
        "#qt_calendar_navigationbar QToolButton:hover { background: palette(button); }"));
    // These are the object names the calendar gives its month arrows; a button that is not found
    // keeps its stock icon.
    const std::pair<const char*, Simge> oklar[] = {{"qt_calendar_prevmonth", Simge::solOk},
                                                   {"qt_calendar_nextmonth", Simge::sagOk}};
    for (const auto& [ad, simge] : oklar)
        if (auto* d = takvim_->findChild<QToolButton*>(QLatin1String(ad))) {
            d->setIcon(simgeIkonu(simge, SimgeRengi::birincil));
            d->setIconSize(QSize(18, 18));
        }
    setIcerik(takvim_);

    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    QPushButton* sec = dugmeEkle(QStringLiteral("Seç"), DugmeTuru::birincil);
    sec->setObjectName(QStringLiteral("tarih-sec"));
    // A double click or Enter on a day clicks Seç, so choosing a day that way ends the dialog just
    // as the button does.
    connect(takvim_, &QCalendarWidget::activated, sec, &QPushButton::click);
    takvim_->setFocus();
}

Tarih TarihSecici::secili() const { return tarihOf(takvim_->selectedDate()); }

std::optional<Tarih> tarihSec(QWidget* baglam, const QString& baslik, const Tarih& secili, const Tarih& enErken,
                              const Tarih& enGec) {
    // The dialog lives on the stack, so secili can still be read after exec returns.
    TarihSecici p(baslik, secili, enErken, enGec, baglam);
    // Any result other than Accepted gives nothing, and the highlighted day is then ignored.
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    return p.secili();
}
