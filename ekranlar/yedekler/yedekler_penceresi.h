#pragma once
// "Yedekler": the open workplace's backups on this computer, a backup now, the workplace to
// and from a file, and the workplaces deleted but still in the backups. Opened from the
// bottom bar and the backup reminder.

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bilesenler/pencere.h"
#include "veri/saat.h"
#include "veri/yedek.h"

class ListeKutusu;
class QLabel;
class QPushButton;
class UygulamaDurumu;

class YedeklerPenceresi : public Pencere {
    Q_OBJECT
public:
    // `saat` gives the time recorded when the workplace is saved to a file.
    YedeklerPenceresi(UygulamaDurumu& uygulama, Saat saat, QWidget* ebeveyn = nullptr);

    // Reads the backups and the deleted workplaces again (on the next turn of the event
    // loop, so the indicator shows first).
    void yukle();
    bool yukleniyor() const { return yukleniyor_; }
    bool mesgul() const { return mesgul_; }

    const std::vector<Yedek>& yedekler() const { return yedekler_; }
    const std::vector<std::pair<std::string, Yedek>>& silinenler() const { return silinenler_; }

    QPushButton* yedekAlDugmesi() const { return yedekAl_; }
    QPushButton* dosyayaKaydetDugmesi() const { return dosyayaKaydet_; }
    QPushButton* dosyadanYukleDugmesi() const { return dosyadanYukle_; }

    // The actions, also reached by the buttons.
    void simdiYedekAl();
    void dosyayaKaydet();
    void dosyadanYukle();
    void yedegeDon(const Yedek& yedek);
    void geriYukle(const std::pair<std::string, Yedek>& silinen);

private:
    void is(const std::function<void()>& eylem);
    void setMesgul(bool mesgul);
    void oku();
    void goster();
    void dugmeleriAyarla();

    UygulamaDurumu& uygulama_;
    Saat saat_;
    bool mesgul_ = false;
    bool yukleniyor_ = false;
    int nesil_ = 0;
    std::vector<Yedek> yedekler_;
    std::vector<std::pair<std::string, Yedek>> silinenler_;

    QPushButton* yedekAl_;
    QPushButton* dosyayaKaydet_;
    QPushButton* dosyadanYukle_;
    QLabel* yedeklerBasligi_;
    ListeKutusu* yedekKutusu_;
    QLabel* silinenlerBasligi_;
    ListeKutusu* silinenKutusu_;
};

// Opens the window (modal); `saat` gives "now" (empty: the computer's clock).
void yedeklerPenceresi(QWidget* baglam, UygulamaDurumu& uygulama, Saat saat = {});
