#pragma once
// The main screen: the side menu, the strips above the page, the page of the current
// section and the bottom bar; the undo and redo keys; and the flows that add, open,
// rename and delete a whole workplace.

#include <QPointer>
#include <QWidget>
#include <map>

#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "veri/saat.h"

class AltCubuk;
class BaslangicSayfasi;
class GeciciSeridi;
class GuncellemeSeridi;
class QStackedWidget;
class UygulamaDurumu;
class YanMenu;

class AnaEkran : public QWidget {
    Q_OBJECT
public:
    // Below this window width the bottom bar shows icons only.
    static constexpr int darSinir = 1240;

    // `saat` is "now" for the pages (the start page's today, the backup reminder); by
    // default the schedule page's clock.
    explicit AnaEkran(UygulamaDurumu& uygulama, Saat saat = {}, QWidget* ebeveyn = nullptr);
    ~AnaEkran() override;

    // The section shown; `baslangic` whenever no workplace is selected.
    Bolum bolum() const;
    // Shows a section. Without a workplace only "Başlangıç" opens (the others explain why);
    // a section without a page is ignored.
    void bolumeGit(Bolum bolum);
    // The page widget of a section, when built.
    QWidget* sayfa(Bolum bolum) const;
    bool dar() const { return dar_; }

    // The workplace flows of the menu and the start page.
    void yeniIsletme();
    void ornekAc();
    void isletmeSil();
    void bilgileriAc();
    void dosyadanAc();
    // Undo and redo with their notices; false when there was nothing to do.
    bool geriAl();
    bool yinele();

    YanMenu* yanMenu() const { return yanMenu_; }
    AltCubuk* altCubuk() const { return altCubuk_; }
    GeciciSeridi* geciciSeridi() const { return geciciSeridi_; }
    GuncellemeSeridi* guncellemeSeridi() const { return guncellemeSeridi_; }
    BaslangicSayfasi* baslangicSayfasi() const { return baslangic_; }
    UygulamaDurumu& uygulama() const { return uygulama_; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void secimDegisti();
    void guncelle();
    void goster(Bolum bolum);
    void sayfalariBirak();
    void cizelgeyiAcVeDagit();
    void darligiDenetle();
    bool kisayolMu(QObject* nesne, QEvent* olay) const;

    UygulamaDurumu& uygulama_;
    Saat saat_;
    YanMenu* yanMenu_;
    GeciciSeridi* geciciSeridi_;
    GuncellemeSeridi* guncellemeSeridi_;
    QStackedWidget* sayfalar_;
    BaslangicSayfasi* baslangic_;
    AltCubuk* altCubuk_;
    std::map<Bolum, QPointer<QWidget>> sayfaNesneleri_;
    Bolum bolum_ = Bolum::baslangic;
    bool dar_ = false;
    bool ilkGosterim_ = true;
};
