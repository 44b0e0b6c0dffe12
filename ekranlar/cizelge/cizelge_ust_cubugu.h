#pragma once
// The top bar of the schedule page: the title with the month's line under it, the month
// picker, the display mode, the rules button with the findings' count, the versions and
// outputs buttons and the distribute button.

#include <QString>
#include <QTimer>
#include <QWidget>

class AySecici;
class QBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

class CizelgeUstCubugu : public QWidget {
    Q_OBJECT
public:
    struct Durum {
        QString altYazi;          // "{n} kişi · {m} nokta · ..."
        int kesin = 0;            // hard findings
        int diger = 0;            // other findings
        bool dagitildi = false;
        bool noktali = false;     // two or more posts: the display mode is offered
        bool noktaGoster = false;
        bool dagitiliyor = false;
        bool surumlerVar = false;   // a versions window exists
        bool ciktilarVar = false;   // an outputs page exists
    };

    explicit CizelgeUstCubugu(const QString& ay, QWidget* ebeveyn = nullptr);

    void guncelle(const Durum& durum);
    void setAy(const QString& ay);

    AySecici* aySecici() const { return aySecici_; }
    QPushButton* uyariDugmesi() const { return uyari_; }
    QToolButton* surumlerDugmesi() const { return surumler_; }
    QToolButton* ciktilarDugmesi() const { return ciktilar_; }
    QPushButton* dagitDugmesi() const { return dagit_; }
    QWidget* gorunumSecimi() const { return gorunum_; }
    QPushButton* vardiyaSecenegi() const { return vardiyaSecenegi_; }
    QPushButton* noktaSecenegi() const { return noktaSecenegi_; }
    QLabel* altYazi() const { return altYazi_; }

signals:
    void ayKaydirildi(int fark);
    void noktaGosterIstendi(bool evet);
    void uyariDugmesineBasildi();
    void surumlerIstendi();
    void ciktilarIstendi();
    void dagitIstendi();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void changeEvent(QEvent* olay) override;

private:
    void uyariDugmesiniBoya();
    void yerlesimiAyarla();
    void donmeyiIlerlet();

    Durum durum_;
    QBoxLayout* duzen_;
    QWidget* baslikBlogu_;
    QWidget* denetimler_;
    QLabel* altYazi_;
    AySecici* aySecici_;
    QWidget* gorunum_;
    QPushButton* vardiyaSecenegi_;
    QPushButton* noktaSecenegi_;
    QPushButton* uyari_;
    QToolButton* surumler_;
    QToolButton* ciktilar_;
    QPushButton* dagit_;
    QTimer donme_;
    int aci_ = 0;
};
