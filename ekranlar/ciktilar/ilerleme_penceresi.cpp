/*
 * Builds the progress window's body from an endless bar and a secondary text line above a "Vazgeç"
 * button. It turns the first close that comes before completion into a single cancel request.
 */
#include "ekranlar/ciktilar/ilerleme_penceresi.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

IlerlemePenceresi::IlerlemePenceresi(QWidget* ebeveyn, const QString& baslik, int genislik)
    : Pencere(ebeveyn, baslik, genislik) {
    auto* alan = new QWidget(this);
    auto* l = new QVBoxLayout(alan);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    cubuk_ = new QProgressBar(alan);
    // A range of 0 to 0 keeps the bar moving without an end until setIlerleme gets a positive
    // total.
    cubuk_->setRange(0, 0);
    cubuk_->setAccessibleName(baslik);
    l->addWidget(cubuk_);
    yazi_ = new QLabel(alan);
    yazi_->setProperty("rol", QStringLiteral("ikincil"));
    l->addWidget(yazi_);
    setIcerik(alan);
    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
}

void IlerlemePenceresi::setIlerleme(int yapilan, int toplam, const QString& yazi) {
    if (toplam > 0) {
        cubuk_->setRange(0, toplam);
        cubuk_->setValue(yapilan);
    } else {
        cubuk_->setRange(0, 0);
    }
    yazi_->setText(yazi);
}

void IlerlemePenceresi::tamamla() {
    tamamlandi_ = true;
    accept();
}

// The two flags make vazgecIstendi fire at most once, and never after tamamla. The window still
// closes in every case through Pencere::reject.
void IlerlemePenceresi::reject() {
    if (!tamamlandi_ && !vazgecildi_) {
        vazgecildi_ = true;
        emit vazgecIstendi();
    }
    Pencere::reject();
}
