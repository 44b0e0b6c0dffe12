#pragma once
// The card of one post: its name and short code, the days it works, how many people each
// shift needs on weekdays and at weekends, and how it treats public holidays. The card
// changes nothing itself: every edit goes out through its actions, and the owner shows
// the result again with guncelle(). Actions left empty leave out what they would serve,
// so the setup wizard can show a plainer card.

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "motor/isletme.h"

class GunSecici;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class SayiAyari;
class UyariKutusu;

struct NoktaKartiEylemleri {
    std::function<void(const QString& ad)> onAd;
    std::function<void(const std::set<int>& gunler)> onGunler;
    std::function<void(const std::string& vardiyaId, int kisi)> onKisi;
    // Empty: no delete button.
    std::function<void()> onSil;
    // An edit of the post (weekend needs, holiday rule). Empty: neither is offered.
    std::function<void(const std::function<void(Nokta&)>& degisiklik)> onDegistir;
    std::function<void(const QString& kisa)> onKisa;
};

class NoktaKarti : public QFrame {
    Q_OBJECT
public:
    // `kisaOnerisi`: nothing hides the code field; otherwise the hint of the field (empty
    // when the post has a code of its own). `digerKisalar`: the upper-cased codes of the
    // other posts.
    NoktaKarti(const Nokta& nokta, const std::vector<Vardiya>& vardiyalar, NoktaKartiEylemleri eylemler,
               std::optional<QString> kisaOnerisi = std::nullopt, QStringList digerKisalar = {},
               QWidget* ebeveyn = nullptr);

    // Shows the post again. A text field that already shows the post's text is left alone,
    // so an edit coming back from the owner never disturbs the typing.
    void guncelle(const Nokta& nokta, const std::vector<Vardiya>& vardiyalar, std::optional<QString> kisaOnerisi,
                  QStringList digerKisalar);
    void setEylemler(NoktaKartiEylemleri eylemler);

    const Nokta& nokta() const { return nokta_; }
    // The post has separate weekend needs (and the card offers them).
    bool haftaSonuAyri() const;

    QLineEdit* adAlani() const { return ad_; }
    QLineEdit* kisaAlani() const { return kisa_; }
    QLabel* kisaHatasi() const { return kisaHatasi_; }
    QToolButton* silDugmesi() const { return sil_; }
    GunSecici* gunSecici() const { return gunler_; }
    // The steppers of a shift (weekday, weekend); nullptr for a shift not shown.
    SayiAyari* kisiAyari(const std::string& vardiyaId) const;
    SayiAyari* haftaSonuAyari(const std::string& vardiyaId) const;
    QCheckBox* haftaSonuKutusu() const { return haftaSonuKutusu_; }
    // The holiday choice's buttons: "Açık", "Hafta sonu gibi", "Kapalı".
    QPushButton* tatilDugmesi(TatilDurumu durum) const;
    QWidget* tatilSecimi() const { return tatil_; }
    QLabel* kapaliNotu() const { return kapaliNotu_; }
    UyariKutusu* gunUyarisi() const { return gunUyarisi_; }

private:
    struct VardiyaSatiri {
        std::string id;
        SayiAyari* hafta = nullptr;
        SayiAyari* haftaSonu = nullptr;
    };

    void satirlariKur();
    void goster();
    void kisaHatasiniGoster();

    Nokta nokta_;
    std::vector<Vardiya> vardiyalar_;
    NoktaKartiEylemleri eylemler_;
    std::optional<QString> kisaOnerisi_;
    QStringList digerKisalar_;

    QLineEdit* ad_ = nullptr;
    QWidget* kisaSutunu_ = nullptr;
    QLineEdit* kisa_ = nullptr;
    QLabel* kisaHatasi_ = nullptr;
    QToolButton* sil_ = nullptr;
    GunSecici* gunler_ = nullptr;
    QWidget* satirYeri_ = nullptr;
    QWidget* satirAlani_ = nullptr;
    QGridLayout* izgara_ = nullptr;
    QLabel* haftaIciBasligi_ = nullptr;
    QLabel* haftaSonuBasligi_ = nullptr;
    QLabel* vardiyaYok_ = nullptr;
    QList<VardiyaSatiri> satirlar_;
    QWidget* secenekler_ = nullptr;
    QCheckBox* haftaSonuKutusu_ = nullptr;
    QWidget* tatil_ = nullptr;
    QButtonGroup* tatilGrubu_ = nullptr;
    QLabel* kapaliNotu_ = nullptr;
    UyariKutusu* gunUyarisi_ = nullptr;
};
