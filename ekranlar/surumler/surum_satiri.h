#pragma once
// One stored version in the versions window: its figures against the month now and the
// row that shows them with the row's actions.

#include <QFrame>
#include <QString>
#include <vector>

#include "motor/surum.h"

class IsletmeDurumu;
class QLabel;
class QPushButton;
class QToolButton;

struct SurumSatiri {
    CizelgeSurumu surum;
    int sorun = 0;       // hard findings of the version against the workplace now
    int uyari = 0;       // the other findings
    int fark = 0;        // cells that differ from the month now
    bool ayni = false;   // exactly the month now, hand marks included
    int degisenGun = 0;  // person-days whose duties differ from the month now
};

// `simdiki`: the month's assignments now (none when the month has no schedule).
SurumSatiri surumSatiriHesapla(IsletmeDurumu& durum, CizelgeSurumu surum, const std::vector<Atama>& simdiki);

// "12 görev (3 elle)".
QString gorevOzeti(const CizelgeSurumu& surum);
// "2 sorun", else "1 uyarı", else "kurallara uygun", with the label role that colours it.
struct RenkliYazi {
    QString metin;
    QString rol;
};
RenkliYazi denetimOzeti(int sorun, int uyari);
// "şu anki hâlle aynı", "şu ankinden 5 kutu farklı" or "görevler aynı, elle işaretleri
// farklı".
QString karsilastirmaOzeti(const SurumSatiri& satir);
// The row's line under the time: duties · check · comparison.
QString ozetSatiri(const SurumSatiri& satir);

class SurumSatiriGorunumu : public QFrame {
    Q_OBJECT
public:
    explicit SurumSatiriGorunumu(const SurumSatiri& satir, QWidget* ebeveyn = nullptr);

    // Every action is off while the window works.
    void setMesgul(bool mesgul);

    QToolButton* adDugmesi() const { return ad_; }
    QToolButton* silDugmesi() const { return sil_; }
    QPushButton* donDugmesi() const { return don_; }
    // "Kimin değiştiğini göster"; nullptr when no person-day changed.
    QPushButton* degisenlerDugmesi() const { return degisenler_; }
    QLabel* ozet() const { return ozet_; }

signals:
    void adDegistirIstendi();
    void silIstendi();
    void donIstendi();
    void degisenlerIstendi();

protected:
    void changeEvent(QEvent* olay) override;

private:
    void ozetiBoya();

    SurumSatiri satir_;
    QLabel* ozet_;
    QToolButton* ad_;
    QToolButton* sil_;
    QPushButton* don_;
    QPushButton* degisenler_ = nullptr;
};
