#pragma once
// The outputs page ("Çıktılar"): for the month chosen on it, the wall chart, the
// per-person calendars and the per-post schedules as PDF through the preview, one PDF per
// person into a folder, and the timesheet workbook. The month is the one the schedule
// page showed last (shared through the organization state). The preview opens over the
// page and goes back to it.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bilesenler/simgeler.h"
#include "cikti/pdf_ciktilari.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"

class AySecici;
class KisiSecici;
class OnizlemeEkrani;
class QComboBox;
class QFrame;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class RenkSecimi;
class SayfaBasligi;
class UyariKutusu;

class CiktilarSayfasi : public QWidget {
    Q_OBJECT
public:
    // Card size and the gap between cards.
    static constexpr int kartGenisligi = 340;
    static constexpr int kartYuksekligi = 368;
    static constexpr int kartAraligi = 20;
    static constexpr int seritGenisligi = 1060;

    // `cizelgeyeGit` switches the main screen to the schedule page (empty: the strip's
    // button is left out). `saat` gives "now" for the default month; empty: the schedule
    // page's clock.
    CiktilarSayfasi(IsletmeDurumu& durum, std::function<void()> cizelgeyeGit, QWidget* ebeveyn = nullptr,
                    Saat saat = {});
    ~CiktilarSayfasi() override;

    QString ay() const { return QString::fromStdString(ay_); }
    // Shows another month and makes it the organization state's shared month.
    void ayKaydir(int fark);
    bool renkli() const { return renkli_; }
    void setRenkli(bool renkli);
    const std::optional<std::string>& seciliKisi() const { return seciliKisi_; }
    const std::optional<std::string>& seciliNokta() const { return seciliNokta_; }
    const std::optional<std::string>& asilacakSecimi() const { return asilacakSecimi_; }

    // The request the card of that kind would preview now.
    CiktiIstegi istek(CiktiTuru tur) const;
    // Opens the preview of the card of that kind.
    void onizle(CiktiTuru tur);
    // Back from the preview to the cards.
    void onizlemeyiKapat();
    // One PDF per person of the month into a folder chosen in the folder dialog.
    void kisiDosyalari();
    // The timesheet workbook, saved where the save dialog says.
    void excel();

    // Parts, for the shell and the tests.
    OnizlemeEkrani* onizleme() const { return onizleme_; }
    SayfaBasligi* baslik() const { return baslik_; }
    AySecici* aySecici() const { return aySecici_; }
    RenkSecimi* renkSecimi() const { return renkSecimi_; }
    UyariKutusu* serit() const { return serit_; }
    QWidget* kartlar() const { return kartlar_; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void yenile();
    void kur();
    QFrame* kartYap(const QString& kimlik, Simge simge, const QString& baslik, const QString& aciklama,
                    const QString& bicim, QWidget* secici, const QList<QPushButton*>& eylemler);
    QPushButton* eylemDugmesi(const QString& yazi, const QString& kimlik, bool birincil, bool etkin);
    int kirmiziUyariSayisi();

    QPointer<IsletmeDurumu> durum_;
    std::function<void()> cizelgeyeGit_;
    Saat saat_;
    std::string ay_;
    bool renkli_ = true;
    std::optional<std::string> seciliKisi_;
    std::optional<std::string> seciliNokta_;
    std::optional<std::string> asilacakSecimi_;
    bool eskidi_ = false;
    // The audit's red count, kept for the change number and month it was made for.
    std::optional<std::pair<std::int64_t, std::string>> uyariAnahtari_;
    int kirmizi_ = 0;

    QStackedLayout* yigin_;
    QScrollArea* liste_;
    SayfaBasligi* baslik_ = nullptr;
    AySecici* aySecici_ = nullptr;
    RenkSecimi* renkSecimi_ = nullptr;
    UyariKutusu* serit_ = nullptr;
    QWidget* kartlar_ = nullptr;
    QPushButton* ayriDosyalar_ = nullptr;
    OnizlemeEkrani* onizleme_ = nullptr;
};
