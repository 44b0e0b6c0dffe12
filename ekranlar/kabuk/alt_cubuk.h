#pragma once
// The bottom bar of the main screen: version line, undo and redo, save state, the backups
// and help entries, and the theme switch. In a narrow window its buttons show icons only.

#include <QFrame>
#include <QToolButton>
#include <map>

#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"

class QLabel;
class UygulamaDurumu;

// One segment of the theme switch.
class TemaDugmesi : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TemaAnahtari : public QFrame {
    Q_OBJECT
public:
    explicit TemaAnahtari(QWidget* ebeveyn = nullptr);

    void setModu(TemaModu mod);
    TemaModu modu() const { return mod_; }
    void setDar(bool dar);
    TemaDugmesi* dugme(TemaModu mod) const { return dugmeler_.at(mod); }

signals:
    void secildi(TemaModu mod);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::map<TemaModu, TemaDugmesi*> dugmeler_;
    TemaModu mod_ = TemaModu::sistem;
};

class AltCubuk : public QFrame {
    Q_OBJECT
public:
    static constexpr int yukseklik = 52;
    inline static const QString yapimci = QStringLiteral("Belvan Yazılım");

    explicit AltCubuk(UygulamaDurumu& uygulama, QWidget* ebeveyn = nullptr);

    void setDar(bool dar);
    bool dar() const { return dar_; }
    // Reads the selection, undo/redo and save state again.
    void guncelle();

    QLabel* surumYazisi() const { return surum_; }
    QToolButton* geriAlDugmesi() const { return geriAl_; }
    QToolButton* yineleDugmesi() const { return yinele_; }
    QLabel* kayitHatasi() const { return hata_; }
    QWidget* kendiligindenNotu() const { return kendiliginden_; }
    QToolButton* yedeklerDugmesi() const { return yedekler_; }
    QToolButton* yardimDugmesi() const { return yardim_; }
    QLabel* gorunumEtiketi() const { return gorunum_; }
    TemaAnahtari* temaAnahtari() const { return tema_; }

signals:
    void geriAlIstendi();
    void yineleIstendi();
    void yedeklerIstendi();
    void yardimIstendi();

private:
    QToolButton* cubukDugmesi(Simge simge, const QString& yazi, const QString& ipucu);

    UygulamaDurumu& uygulama_;
    bool dar_ = false;
    QLabel* surum_;
    QToolButton* geriAl_;
    QToolButton* yinele_;
    QLabel* hata_;
    QWidget* kendiliginden_;
    QToolButton* yedekler_;
    QToolButton* yardim_;
    QLabel* gorunum_;
    TemaAnahtari* tema_;
    // Label of each button, shown in the wide window.
    std::map<QToolButton*, QString> yazilar_;
};
