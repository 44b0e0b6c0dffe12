#pragma once
// The preview of a PDF document: a progress indicator while it is made, the pages one
// under the other once it is ready (at most 900 wide by default, page buttons and zoom),
// or "Çıktı hazırlanamadı: {hata}" when it could not be made.

#include <QBuffer>
#include <QWidget>

class PdfUretimi;
class QLabel;
class QPdfDocument;
class QPdfView;
class QProgressBar;
class QStackedLayout;
class QToolButton;
class UyariKutusu;

class PdfGosterici : public QWidget {
    Q_OBJECT
public:
    static constexpr int enGenisSayfa = 900;

    // Starts the production when it has not started yet.
    PdfGosterici(PdfUretimi& uretim, const QString& dosyaAdi, QWidget* ebeveyn = nullptr);
    ~PdfGosterici() override;

    QPdfDocument* belge() const { return belge_; }
    QPdfView* gorunum() const { return gorunum_; }
    QProgressBar* ilerleme() const { return ilerleme_; }
    UyariKutusu* hataKutusu() const { return hata_; }
    QLabel* sayfaYazisi() const { return sayfaYazisi_; }
    QLabel* yakinlikYazisi() const { return yakinlikYazisi_; }
    QToolButton* oncekiSayfa() const { return onceki_; }
    QToolButton* sonrakiSayfa() const { return sonraki_; }
    QToolButton* uzaklastir() const { return uzaklastir_; }
    QToolButton* yakinlastir() const { return yakinlastir_; }
    QToolButton* sigdir() const { return sigdir_; }

    // The page shown at the top of the view (from 0).
    int gecerliSayfa() const;
    void sayfayaGit(int sayfa);
    // Zoom as a factor of the page's natural size; `sigdir` fits it to the width (≤ 900).
    double yakinlik() const;
    void setYakinlik(double carpan);
    void genisligeSigdir();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void uretimBitti();
    void sigdirmayiUygula();
    void denetimleriGuncelle();

    PdfUretimi& uretim_;
    QStackedLayout* yigin_;
    QWidget* bekleme_;
    QProgressBar* ilerleme_;
    QLabel* ilerlemeYazisi_;
    UyariKutusu* hata_;
    QWidget* hataAlani_;
    QWidget* belgeAlani_;
    QBuffer tampon_;
    QPdfDocument* belge_;
    QPdfView* gorunum_;
    QLabel* sayfaYazisi_;
    QLabel* yakinlikYazisi_;
    QToolButton* onceki_;
    QToolButton* sonraki_;
    QToolButton* uzaklastir_;
    QToolButton* yakinlastir_;
    QToolButton* sigdir_;
    bool sigdiriliyor_ = true;
};
