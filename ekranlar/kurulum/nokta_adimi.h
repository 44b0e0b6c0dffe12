#pragma once
// The setup wizard's third step: the posts and how many people each shift needs there,
// on the posts page's cards without their code field and weekend and holiday choices.

#include <QList>
#include <QWidget>
#include <map>
#include <string>

#include "ekranlar/kurulum/kurulum_taslagi.h"
#include "ekranlar/noktalar/nokta_karti.h"

class QPushButton;
class QVBoxLayout;

class NoktaAdimi : public QWidget {
    Q_OBJECT
public:
    NoktaAdimi(KurulumTaslagi& taslak, QWidget* ebeveyn = nullptr);

    // Shows the draft's posts again (the shifts may have changed on the step before). The
    // cards stay where they are, so nothing typed in them is disturbed.
    void goster();

    QList<NoktaKarti*> kartlar() const;
    QPushButton* ekleDugmesi() const { return ekle_; }

public slots:
    // "Nokta ekle": the new post's name is ready to be typed over.
    void noktaEkle();

signals:
    // A post changed.
    void degisti();

private:
    NoktaKartiEylemleri eylemler(const std::string& id, bool silinebilir);

    KurulumTaslagi& taslak_;
    QVBoxLayout* kartDuzeni_;
    std::map<std::string, NoktaKarti*> kartlar_;
    // Whether each card was given its delete action.
    std::map<std::string, bool> silinebilir_;
    QPushButton* ekle_;
};
