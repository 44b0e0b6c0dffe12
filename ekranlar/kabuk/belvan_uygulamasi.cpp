/*
 * Holds the application-wide pieces around the main screen. It picks the theme and sets the window
 * icon, and it saves the application state each time the application leaves the active state. It
 * builds the main screen once and answers quit requests by saving and then asking about a changed
 * sample.
 */
#include "ekranlar/kabuk/belvan_uygulamasi.h"

#include <QApplication>
#include <QGuiApplication>

#include "bilesenler/marka.h"
#include "bilesenler/ortak.h"
#include "bilesenler/tema.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "veri/uygulama_durumu.h"

BelvanUygulamasi::BelvanUygulamasi(QApplication& uygulama, UygulamaDurumu& durum, Saat saat)
    : QObject(&uygulama), durum_(durum), saat_(std::move(saat)) {
    // A theme that is already running is reused; only otherwise is one built from the settings.
    tema_ = Tema::etkin();
    if (!tema_) tema_ = ayarlardanTemaKur(uygulama, durum_.ayarlar());
    QApplication::setWindowIcon(QIcon(belvanIkonu(256)));
    // Leaving the window (another program, the desktop) writes what is pending.
    connect(&uygulama, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) durum_.kaydet();
    });
}

BelvanUygulamasi::~BelvanUygulamasi() = default;

AnaEkran* BelvanUygulamasi::anaEkran() {
    // Created without a parent. The `QPointer` is cleared if the window that shows the screen
    // deletes it, and then the next call builds a new one.
    if (!anaEkran_) anaEkran_ = new AnaEkran(durum_, saat_);
    return anaEkran_;
}

bool BelvanUygulamasi::cikisIstegi() {
    durum_.kaydet();
    // The question is parented to the main screen's window when one exists, otherwise to whichever
    // window is active.
    QWidget* baglam = anaEkran_ ? anaEkran_->window() : QApplication::activeWindow();
    return geciciSorusu(baglam);
}

bool BelvanUygulamasi::geciciSorusu(QWidget* baglam) {
    if (!durum_.geciciDegisti()) return true;
    return onayIste(baglam, QStringLiteral("Kaydedilmeyen işletme var"), QStringLiteral("Kapat"),
                    QStringLiteral("Örnek işletmede yaptığınız değişiklikler kaydedilmedi; program kapanınca silinir. "
                                   "Saklamak isterseniz vazgeçip üstteki şeritten \"Kendi işletmem olarak kaydet\"e "
                                   "basın."));
}
