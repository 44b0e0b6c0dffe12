#include "bilesenler/liste_kutusu.h"

#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

ListeKutusu::ListeKutusu(const QString& bosYazi, int enYuksek, QWidget* ebeveyn)
    : QFrame(ebeveyn), enYuksek_(enYuksek) {
    setProperty("kart", true);
    // Never taller than its content: the window, not the box, takes spare room.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* kd = new QVBoxLayout(this);
    // Inside the 1 px border.
    kd->setContentsMargins(1, 1, 1, 1);
    kd->setSpacing(0);

    yukleme_ = new QWidget(this);
    auto* yd = new QVBoxLayout(yukleme_);
    yd->setContentsMargins(40, 24, 40, 24);
    gosterge_ = new QProgressBar(yukleme_);
    gosterge_->setRange(0, 0);
    gosterge_->setAccessibleName(QStringLiteral("Okunuyor"));
    yd->addWidget(gosterge_);
    kd->addWidget(yukleme_);

    // The label's own margins would not count in its height for a width; its box's do.
    bosKutusu_ = new QWidget(this);
    auto* bd = new QVBoxLayout(bosKutusu_);
    bd->setContentsMargins(16, 22, 16, 22);
    bos_ = new QLabel(bosYazi, bosKutusu_);
    bos_->setProperty("rol", QStringLiteral("soluk"));
    bos_->setAlignment(Qt::AlignCenter);
    bos_->setWordWrap(true);
    bd->addWidget(bos_);
    kd->addWidget(bosKutusu_);

    kaydirma_ = new QScrollArea(this);
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_ = new QWidget(kaydirma_);
    liste_->setProperty("zemin", QStringLiteral("saydam"));
    duzen_ = new QVBoxLayout(liste_);
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(0);
    kaydirma_->setWidget(liste_);
    kd->addWidget(kaydirma_);
    yerlesimiAyarla();
}

void ListeKutusu::setYukleniyor(bool yukleniyor) {
    yukleniyor_ = yukleniyor;
    yerlesimiAyarla();
}

void ListeKutusu::setAd(const QString& ad) {
    setAccessibleName(ad);
    kaydirma_->setAccessibleName(ad);
}

void ListeKutusu::temizle() {
    while (QLayoutItem* oge = duzen_->takeAt(0)) {
        if (QWidget* w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
    satirSayisi_ = 0;
    yerlesimiAyarla();
}

void ListeKutusu::satirEkle(QWidget* satir) {
    if (satirSayisi_ > 0) {
        auto* cizgi = new QFrame(liste_);
        cizgi->setProperty("cizgi", true);
        cizgi->setFixedHeight(1);
        duzen_->addWidget(cizgi);
    }
    satir->setParent(liste_);
    duzen_->addWidget(satir);
    ++satirSayisi_;
    yerlesimiAyarla();
}

void ListeKutusu::yerlesimiAyarla() {
    yukleme_->setVisible(yukleniyor_);
    bosKutusu_->setVisible(!yukleniyor_ && satirSayisi_ == 0 && !bos_->text().isEmpty());
    kaydirma_->setVisible(!yukleniyor_ && satirSayisi_ > 0);
    yuksekligiAyarla();
}

void ListeKutusu::yuksekligiAyarla() {
    // As tall as the rows at the box's width, up to the limit; beyond it the rows scroll.
    // Rows wrap, so the height follows the width (see resizeEvent).
    const int icGenislik = (width() > 2 ? width() : sizeHint().width()) - 2;
    const int satirlar = duzen_->hasHeightForWidth() ? duzen_->totalHeightForWidth(icGenislik)
                                                      : duzen_->totalSizeHint().height();
    const int yeni = std::clamp(satirlar, 1, enYuksek_ - 2);
    if (yeni == kaydirma_->height() && kaydirma_->minimumHeight() == yeni) return;
    kaydirma_->setFixedHeight(yeni);
    pencereyiUydur();
}

void ListeKutusu::resizeEvent(QResizeEvent* olay) {
    QFrame::resizeEvent(olay);
    if (olay->size().width() != olay->oldSize().width()) yuksekligiAyarla();
}

void ListeKutusu::pencereyiUydur() { yuksekligiUydur(window()); }

void yuksekligiUydur(QWidget* pencere) {
    // Only a shown dialog of fixed width; a page or a resizable window is left alone.
    if (!pencere || !pencere->isWindow() || !pencere->isVisible() ||
        pencere->minimumWidth() != pencere->maximumWidth())
        return;
    // Once per turn of the event loop, however many boxes changed.
    if (pencere->property("yukseklikUydurulacak").toBool()) return;
    pencere->setProperty("yukseklikUydurulacak", true);
    QTimer::singleShot(0, pencere, [pencere] {
        pencere->setProperty("yukseklikUydurulacak", false);
        QLayout* d = pencere->layout();
        if (!d) return;
        d->activate();
        const int h = d->hasHeightForWidth() ? d->totalHeightForWidth(pencere->width()) : d->totalSizeHint().height();
        pencere->resize(pencere->width(), std::max(h, d->totalMinimumSize().height()));
    });
}
