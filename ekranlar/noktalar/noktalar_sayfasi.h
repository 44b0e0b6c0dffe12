#pragma once
// The page of the section "Noktalar": the staff estimate of the workplace and one card per
// post, where the user sets what each post needs. Every edit is one change of the
// organization state; the page reads the model again after each change and updates the
// cards in place, so typing in a card is never interrupted.

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <map>
#include <string>

#include "ekranlar/noktalar/nokta_karti.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"

class KisiTahminiKutusu;
class QPushButton;
class QVBoxLayout;
class SayfaBasligi;

class NoktalarSayfasi : public QScrollArea {
    Q_OBJECT
public:
    // `saat` gives today (the estimate counts who works today; duties before today are the
    // past); empty: the computer's clock.
    explicit NoktalarSayfasi(IsletmeDurumu& durum, Saat saat = {}, QWidget* ebeveyn = nullptr);

    SayfaBasligi* baslik() const { return baslik_; }
    QPushButton* ekleDugmesi() const { return ekle_; }
    KisiTahminiKutusu* tahmin() const { return tahmin_; }
    NoktaKarti* kart(const std::string& noktaId) const;
    // The cards in the order of the posts.
    QList<NoktaKarti*> kartlar() const;

public slots:
    // "Nokta ekle".
    void noktaEkle();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void yenile();
    NoktaKartiEylemleri eylemler(const std::string& id, bool silinebilir);
    void degistir(const std::function<void(Nokta&)>& degisiklik, const std::string& id, const std::string& seri);
    // An edit that may close the post on days that have duties: asks the fit question first.
    void noktayiDegistir(const std::string& id, const std::function<void(Nokta&)>& degisiklik);
    void noktaSil(const std::string& id);
    Tarih bugun() const;

    QPointer<IsletmeDurumu> durum_;
    Saat saat_;
    bool eskidi_ = false;

    SayfaBasligi* baslik_;
    QPushButton* ekle_;
    KisiTahminiKutusu* tahmin_;
    QVBoxLayout* kartDuzeni_;
    std::map<std::string, NoktaKarti*> kartlar_;
};
