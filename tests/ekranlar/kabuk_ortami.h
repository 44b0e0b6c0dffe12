#pragma once
// A throwaway data folder, settings in memory, a clock that stands still and the
// application state over them: the shell and its pages are tested against real states.

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "bilesenler/mesaj_cubugu.h"
#include "bilesenler/pencere.h"
#include "motor/duzenler.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/ornek.h"
#include "veri/saat.h"
#include "veri/uygulama_durumu.h"

struct KabukOrtami {
    QTemporaryDir klasor;
    BellekAyarlari ayarlar;
    ElleSaat saat{tarihSaatYap(Tarih{2025, 3, 10}, 9, 30)};
    std::unique_ptr<DosyaDeposu> depo;
    std::unique_ptr<UygulamaDurumu> uygulama;

    KabukOrtami() {
        depo = std::make_unique<DosyaDeposu>(std::filesystem::path(klasor.path().toStdString()));
        uygulama = std::make_unique<UygulamaDurumu>(ayarlar, *depo, saat.saat());
        uygulama->yukle();
    }

    // A small saved workplace (one post, three people) made at the clock's time.
    Isletme yeni(const std::string& ad = "Deneme") const {
        Nokta n;
        n.id = "n1";
        n.ad = "Kapı";
        n.ihtiyac.koy("sabah", 1);
        Isletme i = yeniIsletme(ad, IsletmeTuru::uretim, {n}, {"Ali Kaya", "Ayşe Demir", "Veli Çelik"}, "3x8",
                                hazirDuzen("3x8").vardiyalar, saat.simdi());
        return i;
    }

    IsletmeDurumu& durum() { return *uygulama->durum(); }
};

// Runs `eylem` on the next modal window that opens (a dialog's exec() blocks the test).
// The watcher ends with the object, so a window that never opens leaves nothing behind.
class PencereBekleyici : public QObject {
public:
    explicit PencereBekleyici(std::function<void(QWidget*)> eylem) : eylem_(std::move(eylem)) {
        zaman_.setInterval(5);
        QObject::connect(&zaman_, &QTimer::timeout, this, [this] {
            QWidget* p = QApplication::activeModalWidget();
            if (!p || !p->isVisible()) return;
            zaman_.stop();
            acildi = true;
            eylem_(p);
        });
        zaman_.start();
    }
    bool acildi = false;

private:
    std::function<void(QWidget*)> eylem_;
    QTimer zaman_;
};

inline QPushButton* dugmeBul(QWidget* p, const QString& yazi) {
    for (QPushButton* d : p->findChildren<QPushButton*>())
        if (d->text() == yazi) return d;
    return nullptr;
}

inline QString gorunenMesaj(QWidget* w) {
    MesajCubugu* c = MesajCubugu::gorunen(w);
    return c ? c->metin() : QString();
}
