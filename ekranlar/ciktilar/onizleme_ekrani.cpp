/*
 * Builds the full-page preview: a top bar with back, title, an optional colour switch, save and
 * print, and a body that holds one document view. Each uret call starts a new PdfUretimi from the
 * olustur callback for the chosen colour mode and puts a new view on it. Save and print both act
 * on that same production. Back, Escape and colour changes are passed up as signals.
 */
#include "ekranlar/ciktilar/onizleme_ekrani.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/dosyalar.h"
#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "ekranlar/ciktilar/pdf_gosterici.h"
#include "ekranlar/ciktilar/pdf_yazdirma.h"
#include "ekranlar/ciktilar/renk_secimi.h"

// A single process-wide factory, returned by reference so it can be replaced. uret uses it for
// each view it makes, and by default it makes a PdfGosterici.
PdfGostericiYapici& pdfGosterici() {
    static PdfGostericiYapici f = [](PdfUretimi& uretim, const QString& dosyaAdi, QWidget* ebeveyn) -> QWidget* {
        return new PdfGosterici(uretim, dosyaAdi, ebeveyn);
    };
    return f;
}

OnizlemeEkrani::OnizlemeEkrani(const QString& baslik, std::function<PdfIsi(bool)> olustur, bool renkli,
                               bool renkSecilir, QWidget* ebeveyn)
    : QWidget(ebeveyn),
      baslik_(baslik),
      dosya_(dosyaAdiYap(baslik, QStringLiteral("pdf"))),
      olustur_(std::move(olustur)),
      renkli_(renkli) {
    setObjectName(QStringLiteral("onizleme"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    auto* ust = new QWidget(this);
    auto* ul = new QHBoxLayout(ust);
    ul->setContentsMargins(16, 12, 24, 12);
    ul->setSpacing(10);
    geri_ = new QToolButton(ust);
    geri_->setProperty("tur", QStringLiteral("simge"));
    geri_->setIcon(simgeIkonu(Simge::solOk, SimgeRengi::yazi));
    geri_->setIconSize(QSize(20, 20));
    geri_->setToolTip(QStringLiteral("Çıktılara dön"));
    geri_->setAccessibleName(geri_->toolTip());
    geri_->setCursor(Qt::PointingHandCursor);
    connect(geri_, &QToolButton::clicked, this, &OnizlemeEkrani::kapatIstendi);
    ul->addWidget(geri_);
    baslikYazisi_ = new QLabel(baslik, ust);
    baslikYazisi_->setFont(baslikYazisi(18));
    baslikYazisi_->setAccessibleName(baslik);
    baslikYazisi_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    baslikYazisi_->setMinimumWidth(120);
    ul->addWidget(baslikYazisi_, 1);
    // Using the switch makes the document again and tells the page so it can remember the mode.
    // Without renkSecilir there is no switch, and the mode stays as given.
    if (renkSecilir) {
        renkSecimi_ = new RenkSecimi(renkli, ust);
        connect(renkSecimi_, &RenkSecimi::degisti, this, [this](bool r) {
            uret(r);
            emit renkDegisti(r);
        });
        ul->addWidget(renkSecimi_);
        ul->addSpacing(8);
    }
    kaydet_ = new QPushButton(simgeIkonu(Simge::indir, SimgeRengi::yazi), QStringLiteral("PDF olarak kaydet"), ust);
    kaydet_->setObjectName(QStringLiteral("onizleme-kaydet"));
    kaydet_->setCursor(Qt::PointingHandCursor);
    connect(kaydet_, &QPushButton::clicked, this, &OnizlemeEkrani::kaydet);
    ul->addWidget(kaydet_);
    yazdir_ = new QPushButton(simgeIkonu(Simge::yazici, SimgeRengi::birincilUstu), QStringLiteral("Yazdır"), ust);
    yazdir_->setObjectName(QStringLiteral("onizleme-yazdir"));
    yazdir_->setProperty("tur", QStringLiteral("birincil"));
    yazdir_->setCursor(Qt::PointingHandCursor);
    connect(yazdir_, &QPushButton::clicked, this, &OnizlemeEkrani::yazdir);
    ul->addWidget(yazdir_);
    duzen->addWidget(ust);
    auto* cizgi = new QFrame(this);
    cizgi->setProperty("cizgi", true);
    cizgi->setFixedHeight(1);
    duzen->addWidget(cizgi);

    govde_ = new QWidget(this);
    auto* gl = new QVBoxLayout(govde_);
    gl->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(govde_, 1);
    uret(renkli);
}

// Runs from the constructor and from each colour change.
void OnizlemeEkrani::uret(bool renkli) {
    renkli_ = renkli;
    // The other mode is another document: the one being made is dropped with its view.
    if (uretim_) {
        uretim_->iptalEt();
        uretim_->deleteLater();
    }
    delete gosterici_;
    uretim_ = new PdfUretimi(olustur_(renkli), this);
    // The view is built on the production before baslat, so the view's connections to it exist
    // before the work begins.
    gosterici_ = pdfGosterici()(*uretim_, dosya_, govde_);
    govde_->layout()->addWidget(gosterici_);
    uretim_->baslat();
}

// Prints from the current production, the same one the view shows.
void OnizlemeEkrani::yazdir() { yazdirici()(this, *uretim_, baslik_); }

void OnizlemeEkrani::kaydet() {
    // The production can be replaced and deleted by a colour switch before bekle calls back. In
    // that case the guarded pointer is empty and the callback does nothing.
    QPointer<PdfUretimi> uretim(uretim_);
    uretim_->bekle(this, [this, uretim] {
        if (!uretim) return;
        if (uretim->durum() == PdfUretimi::Durum::hata) {
            bilgiVer(this, QStringLiteral("Çıktı hazırlanamadı: %1").arg(uretim->hata()));
            return;
        }
        // The success message appears only when dosyayaKaydet returns true.
        if (dosyayaKaydet(this, uretim->bayt(), dosya_, QStringLiteral("PDF dosyası"), QStringLiteral("pdf")))
            bilgiVer(this, QStringLiteral("PDF olarak kaydedildi."));
    });
}

// Escape, the print key and the save key act as back, "Yazdır" and "PDF olarak kaydet". All other
// keys go to QWidget.
void OnizlemeEkrani::keyPressEvent(QKeyEvent* olay) {
    if (olay->key() == Qt::Key_Escape) {
        emit kapatIstendi();
        return;
    }
    if (olay->matches(QKeySequence::Print)) {
        yazdir();
        return;
    }
    if (olay->matches(QKeySequence::Save)) {
        kaydet();
        return;
    }
    QWidget::keyPressEvent(olay);
}
