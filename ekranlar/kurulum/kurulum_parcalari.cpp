/*
 * Shared pieces of the setup wizard's frame: the question header each step starts with, and the
 * step bar. AdimCubugu owns a row of step-name labels and AdimDairesi circles. The circles keep no
 * step state of their own; on every paint they ask the bar for the current step and for bitti. So
 * setAdim only has to store the step, restyle the names and request repaints.
 */
#include "ekranlar/kurulum/kurulum_parcalari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"

namespace {

// The circle of one step: a check mark once done, its number otherwise; done and current
// steps in the primary colour.
class AdimDairesi : public QWidget {
public:
    // Keeps a raw pointer to the bar. The circle is created as a descendant of the bar, so it
    // cannot outlive it.
    AdimDairesi(int sira, AdimCubugu* cubuk, QWidget* ebeveyn) : QWidget(ebeveyn), sira_(sira), cubuk_(cubuk) {
        setFixedSize(26, 26);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Renkler& r = renkler();
        QPainter boya(this);
        boya.setRenderHint(QPainter::Antialiasing);
        // A step is done when its index is below the current one. For example, on step 2, circles
        // 0 and 1 show check marks, circle 2 is filled with its number, and circle 3 is muted.
        const bool bitti = cubuk_->bitti(sira_);
        const bool simdiki = sira_ == cubuk_->adim();
        boya.setPen(Qt::NoPen);
        boya.setBrush(bitti || simdiki ? r.birincil : r.sonukYuzey);
        boya.drawEllipse(QRectF(rect()));
        if (bitti) {
            simgeCiz(boya, Simge::onay, QRectF(5, 5, 16, 16), r.birincilUstu);
            return;
        }
        boya.setPen(simdiki ? r.birincilUstu : r.ikinciYazi);
        boya.setFont(arayuzYazisi(13, QFont::Bold));
        // sira_ is zero-based, while the number shown starts at 1.
        boya.drawText(rect(), Qt::AlignCenter, QString::number(sira_ + 1));
    }

private:
    int sira_;
    AdimCubugu* cubuk_;
};

}  // namespace

QWidget* soru(const QString& baslik, const QString& aciklama, QWidget* ebeveyn) {
    auto* w = new QWidget(ebeveyn);
    w->setObjectName(QStringLiteral("soru"));
    auto* duzen = new QVBoxLayout(w);
    duzen->setContentsMargins(0, 0, 0, 20);
    duzen->setSpacing(6);
    auto* b = new QLabel(baslik, w);
    b->setObjectName(QStringLiteral("soru-basligi"));
    b->setFont(baslikYazisi(26));
    b->setWordWrap(true);
    auto* a = new QLabel(aciklama, w);
    a->setObjectName(QStringLiteral("soru-aciklamasi"));
    a->setProperty("rol", QStringLiteral("ikincil"));
    a->setWordWrap(true);
    duzen->addWidget(b);
    duzen->addWidget(a);
    return w;
}

QVBoxLayout* adimDuzeni(QWidget* adim, const QString& baslik, const QString& aciklama) {
    auto* duzen = new QVBoxLayout(adim);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(soru(baslik, aciklama, adim));
    return duzen;
}

QPushButton* ekleDugmesi(const QString& yazi, QWidget* ebeveyn) {
    auto* d = new QPushButton(simgeIkonu(Simge::arti, SimgeRengi::birincil), yazi, ebeveyn);
    d->setCursor(Qt::PointingHandCursor);
    return d;
}

AdimCubugu::AdimCubugu(const QStringList& adlar, QWidget* ebeveyn) : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("adimCubugu"));
    // The row keeps its one-line width while there is room and wraps only below it.
    auto* dis = new QHBoxLayout(this);
    dis->setContentsMargins(16, 14, 16, 14);
    auto* sira = new QWidget(this);
    auto* akis = new AkisDuzeni(sira, 10, 8);
    akis->setContentsMargins(0, 0, 0, 0);
    // The stretches on both sides centre the wrapping row within the bar.
    dis->addStretch(1);
    dis->addWidget(sira);
    dis->addStretch(1);
    for (int i = 0; i < adlar.size(); ++i) {
        // A chevron comes before every step but the first, so n names give n-1 chevrons.
        if (i > 0) akis->addWidget(new SimgeGorunumu(Simge::sagOk, SimgeRengi::soluk, 26, sira));
        auto* adim = new QWidget(sira);
        auto* d = new QHBoxLayout(adim);
        d->setContentsMargins(0, 0, 0, 0);
        d->setSpacing(8);
        auto* daire = new AdimDairesi(i, this, adim);
        auto* ad = new QLabel(adlar[i], adim);
        ad->setObjectName(QStringLiteral("adim-%1").arg(i));
        d->addWidget(daire);
        d->addWidget(ad);
        akis->addWidget(adim);
        daireler_ << daire;
        adlar_ << ad;
    }
    // Starts on the first step so fonts, roles and circles are set from the outset.
    setAdim(0);
}

// There is no range check. A value past the last step leaves every name in normal weight and every
// circle checked.
void AdimCubugu::setAdim(int adim) {
    adim_ = adim;
    for (int i = 0; i < adlar_.size(); ++i) {
        adlar_[i]->setFont(arayuzYazisi(14, i == adim_ ? QFont::Bold : QFont::Normal));
        adlar_[i]->setProperty("rol", i == adim_ ? QString() : QStringLiteral("ikincil"));
        stiliYenile(adlar_[i]);
        daireler_[i]->update();
    }
}
