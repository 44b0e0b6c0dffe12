#pragma once
// The preview of one PDF document as a full page: the title with "PDF olarak kaydet" and
// "Yazdır" above, the document below. The document is made once, when the preview first
// asks for it, and preview, printing and saving use those same bytes; closing the screen
// discards them. Where the document can be made in colour or in black and white, the
// switch makes it again in the other mode.

#include <QString>
#include <QWidget>
#include <functional>

#include "ekranlar/ciktilar/pdf_uretimi.h"

class QLabel;
class QPushButton;
class QToolButton;
class RenkSecimi;

// The view of the document (PdfGosterici by default); tests may put their own.
using PdfGostericiYapici = std::function<QWidget*(PdfUretimi& uretim, const QString& dosyaAdi, QWidget* ebeveyn)>;
PdfGostericiYapici& pdfGosterici();

class OnizlemeEkrani : public QWidget {
    Q_OBJECT
public:
    // `olustur` makes the document in the given colour mode; `renkSecilir` offers the switch.
    OnizlemeEkrani(const QString& baslik, std::function<PdfIsi(bool renkli)> olustur, bool renkli,
                   bool renkSecilir = true, QWidget* ebeveyn = nullptr);

    QString baslik() const { return baslik_; }
    // The proposed file name: the title fit for a file name, with ".pdf".
    QString dosyaAdi() const { return dosya_; }
    bool renkli() const { return renkli_; }
    PdfUretimi* uretim() const { return uretim_; }
    QWidget* gosterici() const { return gosterici_; }
    QPushButton* kaydetDugmesi() const { return kaydet_; }
    QPushButton* yazdirDugmesi() const { return yazdir_; }
    QToolButton* geriDugmesi() const { return geri_; }
    RenkSecimi* renkSecimi() const { return renkSecimi_; }

public slots:
    void kaydet();
    void yazdir();

signals:
    // "Geri" or Escape: the page goes back to the outputs.
    void kapatIstendi();
    // The colour switch was used (the outputs page remembers it).
    void renkDegisti(bool renkli);

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void uret(bool renkli);

    QString baslik_;
    QString dosya_;
    std::function<PdfIsi(bool)> olustur_;
    bool renkli_;
    PdfUretimi* uretim_ = nullptr;
    QWidget* gosterici_ = nullptr;
    QWidget* govde_;
    QToolButton* geri_;
    QLabel* baslikYazisi_;
    RenkSecimi* renkSecimi_ = nullptr;
    QPushButton* kaydet_;
    QPushButton* yazdir_;
};
