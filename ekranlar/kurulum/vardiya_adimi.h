#pragma once
// The setup wizard's second step: a ready-made shift layout, its legal warning for the
// kind chosen, and the shifts it brings, which the user may add to, edit and delete.

#include <QList>
#include <QPointer>
#include <QWidget>

#include "ekranlar/kurulum/kurulum_taslagi.h"

class QPushButton;
class QVBoxLayout;
class SecimKarti;
class UyariKutusu;
class VardiyaSatiri;

class VardiyaAdimi : public QWidget {
    Q_OBJECT
public:
    VardiyaAdimi(KurulumTaslagi& taslak, QWidget* ebeveyn = nullptr);

    // Shows the draft again (the kind may have changed on the first step).
    void goster();

    // The layout cards in list order.
    const QList<SecimKarti*>& duzenKartlari() const { return kartlar_; }
    SecimKarti* duzenKarti(const std::string& id) const;
    UyariKutusu* duzenUyarisi() const { return uyari_; }
    QPushButton* ekleDugmesi() const { return ekle_; }
    QList<VardiyaSatiri*> satirlar() const;

public slots:
    // "Vardiya ekle", "Düzenle" and "Sil" (the first two open the shift editor).
    void vardiyaEkle();
    void vardiyaDuzenle(const std::string& id);
    void vardiyaSil(const std::string& id);

signals:
    // The shifts changed.
    void degisti();

private:
    void satirlariKur();

    KurulumTaslagi& taslak_;
    QList<SecimKarti*> kartlar_;
    UyariKutusu* uyari_;
    QPushButton* ekle_;
    QVBoxLayout* listeYeri_;
    QPointer<QWidget> liste_;
};
