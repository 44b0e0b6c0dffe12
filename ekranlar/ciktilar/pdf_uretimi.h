#pragma once
// One production of a PDF document in a background thread. It starts on the first demand
// and keeps its bytes, so the preview, printing and saving all use the same document;
// deleting it drops a result that arrives later.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

// What the work sees of its production: the flag that asks it to stop, and where to report
// progress (both may be used from the worker thread).
struct UretimDenetimi {
    const std::atomic<bool>* iptal = nullptr;
    std::function<void(int yapilan, int toplam)> ilerleme;
    bool iptalMi() const { return iptal && iptal->load(); }
};

// Makes the bytes; throws std::exception with a sentence for the user on failure.
using PdfIsi = std::function<QByteArray(const UretimDenetimi& denetim)>;

class PdfUretimi : public QObject {
    Q_OBJECT
public:
    enum class Durum { baslamadi, suruyor, hazir, hata };

    explicit PdfUretimi(PdfIsi is, QObject* ebeveyn = nullptr);
    ~PdfUretimi() override;

    // Starts the work unless it already started.
    void baslat();
    // Asks the work to stop; a result that still arrives is dropped.
    void iptalEt();

    Durum durum() const { return durum_; }
    bool bitti() const { return durum_ == Durum::hazir || durum_ == Durum::hata; }
    const QByteArray& bayt() const { return bayt_; }
    const QString& hata() const { return hata_; }

    // Starts the work when needed and runs `sonra` on the interface thread once it has
    // ended (at once when it already has), unless `baglam` is gone by then.
    void bekle(QObject* baglam, std::function<void()> sonra);

signals:
    // Reported by the work; `toplam` 0 means no measure is known.
    void ilerledi(int yapilan, int toplam);
    // Ready or failed.
    void sonuclandi();

private:
    struct Ortak {
        std::atomic<bool> iptal{false};
        std::atomic<int> sonBildirilen{-1};
    };
    void bitir(bool basarili, QByteArray bayt, QString hata);

    PdfIsi is_;
    std::shared_ptr<Ortak> ortak_;
    Durum durum_ = Durum::baslamadi;
    QByteArray bayt_;
    QString hata_;
};
