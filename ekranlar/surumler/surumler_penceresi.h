#pragma once
// The versions of one month: keep the month now under a name, and rename, delete, compare
// and go back to what was kept. Opened from the schedule page's top bar.

#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "ekranlar/surumler/surum_satiri.h"
#include "veri/saat.h"

class IsletmeDurumu;
class ListeKutusu;
class QLabel;
class QLineEdit;
class QPushButton;

class SurumlerPenceresi : public Pencere {
    Q_OBJECT
public:
    // `saat` gives today for the suggested name.
    SurumlerPenceresi(IsletmeDurumu& durum, std::string ay, Saat saat, QWidget* ebeveyn = nullptr);

    // "5 Ocak hâli": today without the year.
    QString onerilenAd() const;

    // Reads the month's versions again and rebuilds the rows, one version per turn of the
    // event loop.
    void yukle();
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }

    QLineEdit* adAlani() const { return ad_; }
    QPushButton* saklaDugmesi() const { return sakla_; }
    // The rows shown (empty while loading).
    const std::vector<SurumSatiri>& satirlar() const { return satirlar_; }
    // The row of a version id, or nullptr.
    SurumSatiriGorunumu* satirGorunumu(const std::string& id) const;

    // The row actions, also reached by the rows' buttons.
    void sakla();
    void don(const std::string& id);
    void sil(const std::string& id);
    void adDegistir(const std::string& id);
    void degisenleriGoster(const std::string& id);

private:
    void is(const std::function<void()>& eylem);
    void setMesgul(bool mesgul);
    void sonrakiSatir(int nesil);
    void satirlariGoster();
    void denetimleriAyarla();
    bool ayDagitildi() const;
    std::vector<Atama> simdikiAtamalar() const;
    const SurumSatiri* satir(const std::string& id) const;
    QString ayYazisi() const;

    QPointer<IsletmeDurumu> durum_;
    std::string ay_;
    Saat saat_;
    bool mesgul_ = false;
    bool yukleniyor_ = false;
    int nesil_ = 0;
    std::vector<Atama> simdiki_;              // the month now, as the load began
    std::vector<CizelgeSurumu> bekleyenler_;   // read, figures not yet computed
    std::vector<SurumSatiri> hesaplananlar_;  // computed so far in this load
    std::vector<SurumSatiri> satirlar_;       // the rows shown

    QLineEdit* ad_;
    QPushButton* sakla_;
    QLabel* bosAy_;
    ListeKutusu* kutu_;
};

// Opens the window (modal) for the month key `ay`; `saat` gives today (empty: the computer's
// clock).
void surumlerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& ay, Saat saat = {});
