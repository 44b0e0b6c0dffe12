#pragma once
// The page of the section "Başlangıç": the welcome page while there is no workplace,
// otherwise the summary of the selected one.

#include <QPointer>
#include <QStackedWidget>

#include "ekranlar/baslangic/ozet_sayfasi.h"
#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "veri/saat.h"

class KarsilamaSayfasi;
class UygulamaDurumu;

class BaslangicSayfasi : public QStackedWidget {
    Q_OBJECT
public:
    BaslangicSayfasi(UygulamaDurumu& uygulama, Saat saat, QWidget* ebeveyn = nullptr);

    KarsilamaSayfasi* karsilama() const { return karsilama_; }
    // The summary of the selected workplace; nullptr without one.
    OzetSayfasi* ozet() const { return ozet_; }

signals:
    void kurIstendi();
    void ornekIstendi();
    void dosyaIstendi();
    void bilgilerIstendi();
    void bolumIstendi(Bolum bolum);
    void cizelgeyiAcVeDagit();

private:
    void secimDegisti();

    UygulamaDurumu& uygulama_;
    Saat saat_;
    KarsilamaSayfasi* karsilama_;
    QPointer<OzetSayfasi> ozet_;
};
