/*
 * Shows the welcome page while no workplace is selected, and otherwise a summary page built for
 * the selected workplace. The welcome page is created once and kept. The summary is thrown away
 * and rebuilt on every selection change of the application state. Signals of both pages are
 * forwarded unchanged as this page's own signals, so callers connect only here.
 */
#include "ekranlar/baslangic/baslangic_sayfasi.h"

#include "ekranlar/baslangic/karsilama_sayfasi.h"
#include "ekranlar/baslangic/ozet_sayfasi.h"
#include "veri/uygulama_durumu.h"

BaslangicSayfasi::BaslangicSayfasi(UygulamaDurumu& uygulama, Saat saat, QWidget* ebeveyn)
    : QStackedWidget(ebeveyn), uygulama_(uygulama), saat_(std::move(saat)) {
    setObjectName(QStringLiteral("baslangicSayfasi"));
    // The welcome page is told whether the setup wizard hook is set; that decides whether its
    // setup button is shown.
    karsilama_ = new KarsilamaSayfasi(static_cast<bool>(ekranKancalari().kurulumSihirbazi), this);
    // The pages scroll, so they take the focus: a screen reader names them by their title.
    karsilama_->setAccessibleName(QStringLiteral("Hoş geldiniz"));
    addWidget(karsilama_);
    connect(karsilama_, &KarsilamaSayfasi::kurIstendi, this, &BaslangicSayfasi::kurIstendi);
    connect(karsilama_, &KarsilamaSayfasi::ornekIstendi, this, &BaslangicSayfasi::ornekIstendi);
    connect(karsilama_, &KarsilamaSayfasi::dosyaIstendi, this, &BaslangicSayfasi::dosyaIstendi);
    connect(&uygulama_, &UygulamaDurumu::secimDegisti, this, &BaslangicSayfasi::secimDegisti);
    // Called once directly so that the first page shown already matches the current selection.
    secimDegisti();
}

void BaslangicSayfasi::secimDegisti() {
    // The old summary is bound to the previous workplace, so it always goes first. deleteLater
    // defers its destruction to the event loop, and the QPointer would read null afterwards
    // anyway.
    if (ozet_) {
        removeWidget(ozet_);
        ozet_->deleteLater();
        ozet_ = nullptr;
    }
    // With no selected workplace, only the welcome page is shown and no summary exists.
    IsletmeDurumu* durum = uygulama_.durum();
    if (!durum) {
        setCurrentWidget(karsilama_);
        return;
    }
    ozet_ = new OzetSayfasi(uygulama_, *durum, saat_, this);
    ozet_->setAccessibleName(QStringLiteral("Başlangıç"));
    connect(ozet_, &OzetSayfasi::bolumIstendi, this, &BaslangicSayfasi::bolumIstendi);
    connect(ozet_, &OzetSayfasi::cizelgeyiAcVeDagit, this, &BaslangicSayfasi::cizelgeyiAcVeDagit);
    connect(ozet_, &OzetSayfasi::bilgilerIstendi, this, &BaslangicSayfasi::bilgilerIstendi);
    addWidget(ozet_);
    setCurrentWidget(ozet_);
}
