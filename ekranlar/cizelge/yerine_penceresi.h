#pragma once
// "Yerine kim?": a person will not come to a duty. The user picks the reason (it goes
// into the timesheet as a leave of that kind), the number of days and who takes the duty,
// and may let the program fill the person's later duties too. Opened from the card
// "Bugün" of the start page and from the schedule's cell menu:
//     yerineKimPenceresi(this, durum, atama);   // true when something was saved

#include <QFrame>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"
#include "motor/yerine.h"

class IsletmeDurumu;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SayiAyari;
class UygunsuzListesi;

// The window's answer.
struct Secim {
    IzinTuru neden = IzinTuru::rapor;
    int gunSayisi = 1;
    std::optional<std::string> yerine;  // nobody: the place stays empty
    bool ileriyiDoldur = true;

    friend bool operator==(const Secim&, const Secim&) = default;
};

// The reasons offered, in this order.
inline constexpr std::array<IzinTuru, 4> gelmemeNedenleri{IzinTuru::rapor, IzinTuru::mazeret, IzinTuru::yillik,
                                                          IzinTuru::gelmedi};
inline constexpr int enCokGelmedi = 60;  // days

// One selectable row: a radio mark (accent when selected) and its content.
class SecimSatiri : public QFrame {
    Q_OBJECT
public:
    explicit SecimSatiri(QWidget* ebeveyn = nullptr);

    bool secili() const { return secili_; }
    void setSecili(bool secili);
    // Where the content goes, right of the mark.
    QVBoxLayout* govde() const { return govde_; }

signals:
    void secildi();

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    QVBoxLayout* govde_;
    bool secili_ = false;
};

// A candidate's row: name, "Önerilen" on the first, the phone number, the rest and month
// line, the notes.
class AdaySatiri : public SecimSatiri {
    Q_OBJECT
public:
    AdaySatiri(const Aday& aday, bool ilk, QWidget* ebeveyn = nullptr);
    const std::string& kisiId() const { return kisiId_; }

private:
    std::string kisiId_;
};

class YerinePenceresi : public Pencere {
    Q_OBJECT
public:
    // The candidates are found once, here; nothing is written.
    YerinePenceresi(const Isletme& isletme, const Atama& atama, QWidget* ebeveyn = nullptr);

    const std::optional<IzinTuru>& neden() const { return neden_; }
    int gunSayisi() const { return gunSayisi_; }
    bool ileriyiDoldur() const { return ileriyiDoldur_; }
    const std::optional<std::string>& yerine() const { return yerine_; }
    const std::vector<Aday>& adaylar() const { return adaylar_; }
    // The answer; nothing while no reason is chosen.
    std::optional<Secim> secim() const;

    void setNeden(IzinTuru neden);
    void setGunSayisi(int gun);
    void setYerine(const std::optional<std::string>& kisiId);

    const QList<QPushButton*>& cipler() const { return cipler_; }
    SayiAyari* gunAyari() const { return gunAyari_; }
    QLabel* aralikYazisi() const { return aralik_; }
    QLabel* nedenIpucu() const { return nedenIpucu_; }
    const QList<AdaySatiri*>& adaySatirlari() const { return adaySatirlari_; }
    SecimSatiri* bosKalsin() const { return bosKalsin_; }
    QLabel* kimseYok() const { return kimseYok_; }
    UygunsuzListesi* uygunsuzlar() const { return uygunsuzlar_; }
    QCheckBox* ileriKutusu() const { return ileri_; }
    QPushButton* kaydetDugmesi() const { return kaydet_; }

private:
    void guncelle();

    Tarih gun_;
    std::vector<Aday> adaylar_;
    std::optional<IzinTuru> neden_;
    int gunSayisi_ = 1;
    bool ileriyiDoldur_ = true;
    std::optional<std::string> yerine_;

    QList<QPushButton*> cipler_;
    QButtonGroup* cipGrubu_;
    QLabel* nedenIpucu_;
    SayiAyari* gunAyari_;
    QLabel* aralik_;
    QList<AdaySatiri*> adaySatirlari_;
    SecimSatiri* bosKalsin_;
    QLabel* kimseYok_ = nullptr;
    UygunsuzListesi* uygunsuzlar_ = nullptr;
    QCheckBox* ileri_;
    QLabel* ileriAlti_;
    QPushButton* kaydet_;
};

// Opens the window for `atama` (the duty of the person who will not come) and, on
// "Kaydet", records the absence in one change and tells it with "Geri al". True when
// something was saved.
bool yerineKimPenceresi(QWidget* baglam, IsletmeDurumu& durum, const Atama& atama);

// The change notice of a recorded absence.
QString gelmediBildirimi(const QString& ad, const Secim& secim, const std::optional<QString>& yeniAd, int doldurulan);
