/*
 * Runs the PDF work once on the global thread pool and carries its progress and result back to the
 * interface thread through queued calls on the application object. The shared Ortak block outlives
 * the object, so the worker can still read the stop flag after the PdfUretimi is deleted. The
 * QPointer tells each queued call whether the object still exists. baslat moves baslamadi to
 * suruyor once, and bitir, reached only through the queued call, sets hazir or hata and emits
 * sonuclandi.
 */
#include "ekranlar/ciktilar/pdf_uretimi.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <exception>

PdfUretimi::PdfUretimi(PdfIsi is, QObject* ebeveyn)
    : QObject(ebeveyn), is_(std::move(is)), ortak_(std::make_shared<Ortak>()) {}

// Setting the shared flag both asks the work to stop and makes every queued call drop what arrives
// later.
PdfUretimi::~PdfUretimi() { ortak_->iptal = true; }

void PdfUretimi::baslat() {
    if (durum_ != Durum::baslamadi) return;
    durum_ = Durum::suruyor;
    QPointer<PdfUretimi> kendisi(this);
    auto ortak = ortak_;
    QThreadPool::globalInstance()->start([kendisi, ortak, is = is_] {
        UretimDenetimi denetim;
        denetim.iptal = &ortak->iptal;
        denetim.ilerleme = [kendisi, ortak](int yapilan, int toplam) {
            // One queued report per step, however often the work calls.
            if (ortak->sonBildirilen.exchange(yapilan) == yapilan) return;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [kendisi, ortak, yapilan, toplam] {
                    if (kendisi && !ortak->iptal) emit kendisi->ilerledi(yapilan, toplam);
                },
                Qt::QueuedConnection);
        };
        bool basarili = false;
        QByteArray bayt;
        QString hata;
        try {
            bayt = is(denetim);
            basarili = true;
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
        } catch (...) {
            hata = QStringLiteral("beklenmeyen bir hata oluştu");
        }
        QCoreApplication* uygulama = QCoreApplication::instance();
        // With no application object there is nothing to post to, and the result is lost.
        if (!uygulama) return;
        QMetaObject::invokeMethod(
            uygulama,
            [kendisi, ortak, basarili, bayt = std::move(bayt), hata = std::move(hata)]() mutable {
                if (kendisi && !ortak->iptal) kendisi->bitir(basarili, std::move(bayt), std::move(hata));
            },
            Qt::QueuedConnection);
    });
}

void PdfUretimi::iptalEt() { ortak_->iptal = true; }

void PdfUretimi::bitir(bool basarili, QByteArray bayt, QString hata) {
    durum_ = basarili ? Durum::hazir : Durum::hata;
    bayt_ = std::move(bayt);
    hata_ = std::move(hata);
    emit sonuclandi();
}

void PdfUretimi::bekle(QObject* baglam, std::function<void()> sonra) {
    if (bitti()) {
        sonra();
        return;
    }
    // The connection lives in a shared_ptr so the slot can disconnect itself and run sonra at most
    // once; baglam as context drops it if that object is destroyed first.
    auto baglanti = std::make_shared<QMetaObject::Connection>();
    *baglanti = connect(this, &PdfUretimi::sonuclandi, baglam, [baglanti, sonra = std::move(sonra)] {
        QObject::disconnect(*baglanti);
        sonra();
    });
    baslat();
}
