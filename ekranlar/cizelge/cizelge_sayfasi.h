#pragma once
// The schedule page: one month of the selected workplace. It shows the top bar, the
// information row, the month table and the warnings panel, keeps the page's own state
// (month, selection, panel choice, display mode) and starts the actions that change a
// whole month: distribute, copy last month, fix problems. The model is changed only
// through the organization state; after every change the page reads it again.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ekranlar/cizelge/arka_plan.h"
#include "ekranlar/cizelge/ay_hesabi.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/cizelge/cizelge_tablosu.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"

class BosDurum;
class CizelgeBilgiSatiri;
class HucreMenusu;
class Surukleme;
class CizelgeUstCubugu;
class QFrame;
class UyariPaneli;

class CizelgeSayfasi : public QWidget {
    Q_OBJECT
public:
    // `saat` is "now" for this page (today's column, the fix range, the questions); empty:
    // the shared schedule clock `cizelgeBugun()`.
    explicit CizelgeSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn = nullptr, Saat saat = {});
    ~CizelgeSayfasi() override;

    // "cizelge-{workplace id}": another workplace gets a fresh page.
    static QString sayfaKimligi(const Isletme& isletme);

    // Another state object for this page: the figures and the selection start afresh.
    void setDurum(IsletmeDurumu& durum);
    IsletmeDurumu* durum() const { return durum_; }

    // Where the page's buttons lead; an action not given hides what would start it.
    void setCiktilaraGit(std::function<void()> git);
    void setSurumlerPenceresi(std::function<void(const QString& ay)> ac);
    void setBosYerPenceresi(std::function<void(const QString& gun)> ac);

    // The cell menu of a person's day at a screen point (a click); opened from the keyboard
    // its first row starts highlighted. Nothing opens while a distribution runs, for a
    // person the workplace no longer has or a day that is not a date.
    HucreMenusu* hucreMenusu(const QString& kisiId, const QString& gun, const QPoint& ekranNoktasi,
                             bool klavyeyle = false);
    // The same just under the cell, for the keyboard.
    HucreMenusu* hucreMenusuAc(const Hucre& hucre);
    // Dragging boxes onto other cells.
    Surukleme* surukleme() const { return surukleme_; }

    // Page state.
    QString ay() const { return QString::fromStdString(ay_); }
    void setAy(const QString& ay);
    bool dagitiliyor() const { return dagitiliyor_; }
    std::optional<bool> panelAcik() const { return panelAcik_; }
    bool panelGorunur() const { return panelGorunur_; }
    QString seciliUyari() const { return seciliUyari_; }
    void setSeciliUyari(const QString& anahtar);
    bool noktaGoster() const { return noktaGoster_; }
    void setNoktaGoster(bool evet);
    Tarih bugun() const;

    // The month figures for the month shown, built again only after a change, another
    // month or another model.
    std::shared_ptr<const AyHesabi> ayHesabi();
    // First day the fix may change (see duzeltmeBasi in cizelge_ayi.h) for the month shown.
    std::optional<std::string> duzeltmeBasi() const;

    CizelgeUstCubugu* ust() const { return ust_; }
    CizelgeBilgiSatiri* bilgiSatiri() const { return bilgi_; }
    CizelgeTablosu* tablo() const { return tablo_; }
    UyariPaneli* panel() const { return panel_; }
    BosDurum* bosDurum() const { return bos_; }

public slots:
    void dagit();
    void kopyala();
    void sorunlariDuzelt();
    // The summary's "Ayı dağıt": distributes the month once the page has been shown.
    // `basliyor` runs just before the distribution starts (the shell clears its flag).
    void hemenDagit(std::function<void()> basliyor = {});

signals:
    // `dagitiliyor` was set or cleared.
    void dagitiliyorDegisti(bool dagitiliyor);

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void durumaBaglan(IsletmeDurumu& durum);
    void yenile();
    void geometriyiAyarla();
    void seciliUyariyiUygula();
    void setDagitiliyor(bool evet);
    void dagitimBitti(QPointer<IsletmeDurumu> durum, const std::string& ay, ArkaSonuc sonuc);
    void kopyaBitti(QPointer<IsletmeDurumu> durum, const std::string& ay, ArkaSonuc sonuc);
    void otomatikDagit();
    void bildir(const QString& metin);
    QWidget* soruBaglami();

    QPointer<IsletmeDurumu> durum_;
    std::shared_ptr<Isletme> model_;  // kept alive while the page shows its figures
    QMetaObject::Connection degistiBaglantisi_;
    Saat saat_;
    std::string ay_;
    bool dagitiliyor_ = false;
    std::optional<bool> panelAcik_;
    bool panelGorunur_ = false;
    QString seciliUyari_;
    bool noktaGoster_ = false;
    std::shared_ptr<const AyHesabi> hesap_;
    bool hemenDagitBekliyor_ = false;
    std::function<void()> hemenDagitBasliyor_;

    std::function<void()> ciktilaraGit_;
    std::function<void(const QString&)> surumlerPenceresi_;
    std::function<void(const QString&)> bosYerPenceresi_;

    CizelgeUstCubugu* ust_;
    CizelgeBilgiSatiri* bilgi_;
    QWidget* alan_;
    QFrame* kart_;
    CizelgeTablosu* tablo_;
    BosDurum* bos_;
    UyariPaneli* panel_;
    Surukleme* surukleme_;
};
