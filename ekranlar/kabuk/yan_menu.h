#pragma once
// The side menu of the main screen: the brand title, the workplace selector with its menu,
// and one row per section.

#include <QAbstractButton>
#include <QFrame>
#include <map>

#include "ekranlar/kabuk/sayfa_kayitlari.h"
#include "veri/saat.h"

class QLabel;
class QMenu;
class UygulamaDurumu;

// The selected workplace's name (two lines at most) over its staff and post count.
class IsletmeSecici : public QAbstractButton {
    Q_OBJECT
public:
    explicit IsletmeSecici(QWidget* ebeveyn = nullptr);

    void setYazilar(const QString& ad, const QString& alt);
    QString ad() const { return ad_; }
    QString alt() const { return alt_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    static QStringList satirlar(const QString& metin, const QFont& yazi, int genislik);
    int icGenislik() const;

    QString ad_;
    QString alt_;
};

// One section: icon and label; the current one is highlighted, faint ones are still
// clickable (they explain why they cannot open).
class BolumSatiri : public QAbstractButton {
    Q_OBJECT
public:
    BolumSatiri(Bolum bolum, QWidget* ebeveyn = nullptr);

    Bolum bolum() const { return bolum_; }
    bool secili() const { return secili_; }
    void setSecili(bool secili);
    bool soluk() const { return soluk_; }
    void setSoluk(bool soluk);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Bolum bolum_;
    bool secili_ = false;
    bool soluk_ = false;
};

class YanMenu : public QFrame {
    Q_OBJECT
public:
    static constexpr int genislik = 232;

    YanMenu(UygulamaDurumu& uygulama, Saat saat, QWidget* ebeveyn = nullptr);

    void setBolum(Bolum bolum);
    // Reads the workplace list and the selection again; shows the rows whose page exists.
    void guncelle();

    IsletmeSecici* secici() const { return secici_; }
    BolumSatiri* satir(Bolum bolum) const;
    // The selector's menu as it would open now (the caller owns it).
    QMenu* isletmeMenusu(QWidget* ebeveyn);

signals:
    void bolumIstendi(Bolum bolum);
    void yeniIsletmeIstendi();
    void ornekIstendi();
    void bilgilerIstendi();
    void silmeIstendi();

private:
    void menuyuAc();

    UygulamaDurumu& uygulama_;
    Saat saat_;
    IsletmeSecici* secici_;
    std::map<Bolum, BolumSatiri*> satirlar_;
    Bolum bolum_ = Bolum::baslangic;
};
