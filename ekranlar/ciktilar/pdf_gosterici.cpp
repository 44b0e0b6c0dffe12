/*
 * Shows the result of one PdfUretimi in a stacked layout with three faces: a waiting face with a
 * progress bar, an error face, and the document face, which puts a page and zoom bar above a
 * QPdfView. The constructor waits on the production. uretimBitti then either loads the bytes into
 * a QPdfDocument through an in-memory buffer or shows the error. The current page and page jumps
 * are computed from the page sizes and the zoom. Fit-to-width mode stays on and is reapplied on
 * resizes until a manual zoom turns it off.
 */
#include "ekranlar/ciktilar/pdf_gosterici.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QProgressBar>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>
#include <QStackedLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/ciktilar/pdf_uretimi.h"

namespace {

// Each zoom step multiplies or divides by 1.25, for example 1.0 to 1.25 to 1.5625. Every zoom
// value is clamped to the range 0.25 to 4.0.
constexpr double enAzYakinlik = 0.25;
constexpr double enCokYakinlik = 4.0;
constexpr double yakinlikAdimi = 1.25;
// The margin in pixels around the document. It is used both in setDocumentMargins and in the page
// position arithmetic, so the two agree.
constexpr int belgeKenari = 16;

}  // namespace

PdfGosterici::PdfGosterici(PdfUretimi& uretim, const QString& dosyaAdi, QWidget* ebeveyn)
    : QWidget(ebeveyn), uretim_(uretim) {
    setAccessibleName(dosyaAdi);
    yigin_ = new QStackedLayout(this);
    yigin_->setContentsMargins(0, 0, 0, 0);

    // While the document is made.
    bekleme_ = new QWidget(this);
    auto* bl = new QVBoxLayout(bekleme_);
    bl->addStretch(1);
    ilerlemeYazisi_ = new QLabel(QStringLiteral("Çıktı hazırlanıyor…"), bekleme_);
    ilerlemeYazisi_->setAlignment(Qt::AlignCenter);
    ilerlemeYazisi_->setProperty("rol", QStringLiteral("ikincil"));
    bl->addWidget(ilerlemeYazisi_);
    ilerleme_ = new QProgressBar(bekleme_);
    // The bar stays endless until the production reports a positive total.
    ilerleme_->setRange(0, 0);
    ilerleme_->setFixedWidth(320);
    ilerleme_->setAccessibleName(QStringLiteral("Çıktı hazırlanıyor"));
    bl->addWidget(ilerleme_, 0, Qt::AlignHCenter);
    bl->addStretch(2);
    yigin_->addWidget(bekleme_);

    hataAlani_ = new QWidget(this);
    auto* hl = new QVBoxLayout(hataAlani_);
    hl->setContentsMargins(24, 24, 24, 24);
    hata_ = new UyariKutusu(QString(), Simge::uyari, UyariKutusu::Tur::hata, hataAlani_);
    // The error box is capped at the same width that fit-to-width uses as its largest page width.
    hata_->setMaximumWidth(enGenisSayfa);
    hl->addWidget(hata_, 0, Qt::AlignHCenter);
    hl->addStretch(1);
    yigin_->addWidget(hataAlani_);

    belgeAlani_ = new QWidget(this);
    auto* al = new QVBoxLayout(belgeAlani_);
    al->setContentsMargins(0, 0, 0, 0);
    al->setSpacing(0);
    auto* cubuk = new QWidget(belgeAlani_);
    auto* cl = new QHBoxLayout(cubuk);
    cl->setContentsMargins(12, 6, 12, 6);
    cl->setSpacing(4);
    onceki_ = simgeDugmesi(Simge::solOk, QStringLiteral("Önceki sayfa"), cubuk, SimgeRengi::yazi);
    sonraki_ = simgeDugmesi(Simge::sagOk, QStringLiteral("Sonraki sayfa"), cubuk, SimgeRengi::yazi);
    sayfaYazisi_ = new QLabel(cubuk);
    sayfaYazisi_->setProperty("rol", QStringLiteral("ikincil"));
    sayfaYazisi_->setMinimumWidth(96);
    sayfaYazisi_->setAlignment(Qt::AlignCenter);
    uzaklastir_ = simgeDugmesi(Simge::eksi, QStringLiteral("Uzaklaştır"), cubuk, SimgeRengi::yazi);
    yakinlastir_ = simgeDugmesi(Simge::arti, QStringLiteral("Yakınlaştır"), cubuk, SimgeRengi::yazi);
    yakinlikYazisi_ = new QLabel(cubuk);
    yakinlikYazisi_->setProperty("rol", QStringLiteral("ikincil"));
    yakinlikYazisi_->setMinimumWidth(48);
    yakinlikYazisi_->setAlignment(Qt::AlignCenter);
    sigdir_ = new QToolButton(cubuk);
    sigdir_->setProperty("tur", QStringLiteral("metin"));
    sigdir_->setText(QStringLiteral("Genişliğe sığdır"));
    sigdir_->setAccessibleName(sigdir_->text());
    sigdir_->setCursor(Qt::PointingHandCursor);
    cl->addStretch(1);
    cl->addWidget(onceki_);
    cl->addWidget(sayfaYazisi_);
    cl->addWidget(sonraki_);
    cl->addSpacing(16);
    cl->addWidget(uzaklastir_);
    cl->addWidget(yakinlikYazisi_);
    cl->addWidget(yakinlastir_);
    cl->addWidget(sigdir_);
    cl->addStretch(1);
    al->addWidget(cubuk);
    auto* cizgi = new QFrame(belgeAlani_);
    cizgi->setProperty("cizgi", true);
    cizgi->setFixedHeight(1);
    al->addWidget(cizgi);

    belge_ = new QPdfDocument(this);
    gorunum_ = new QPdfView(belgeAlani_);
    gorunum_->setAccessibleName(QStringLiteral("Önizleme"));
    gorunum_->setPageMode(QPdfView::PageMode::MultiPage);
    gorunum_->setZoomMode(QPdfView::ZoomMode::Custom);
    gorunum_->setPageSpacing(12);
    gorunum_->setDocumentMargins(QMargins(belgeKenari, belgeKenari, belgeKenari, belgeKenari));
    gorunum_->setFrameShape(QFrame::NoFrame);
    // Viewport events are filtered to handle Ctrl+wheel zoom and to refit the page after resizes.
    gorunum_->viewport()->installEventFilter(this);
    al->addWidget(gorunum_, 1);
    yigin_->addWidget(belgeAlani_);

    connect(onceki_, &QToolButton::clicked, this, [this] { sayfayaGit(gecerliSayfa() - 1); });
    connect(sonraki_, &QToolButton::clicked, this, [this] { sayfayaGit(gecerliSayfa() + 1); });
    connect(uzaklastir_, &QToolButton::clicked, this, [this] { setYakinlik(yakinlik() / yakinlikAdimi); });
    connect(yakinlastir_, &QToolButton::clicked, this, [this] { setYakinlik(yakinlik() * yakinlikAdimi); });
    connect(sigdir_, &QToolButton::clicked, this, &PdfGosterici::genisligeSigdir);
    // A shortcut clicks its button only when the button is enabled and visible. So zooming in at
    // 400%, or pressing a shortcut while the waiting or error face shows, does nothing.
    const auto kisayol = [this](QKeySequence::StandardKey tus, QToolButton* dugme) {
        auto* k = new QShortcut(tus, this);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, dugme, [dugme] {
            if (dugme->isEnabled() && dugme->isVisible()) dugme->click();
        });
    };
    kisayol(QKeySequence::ZoomIn, yakinlastir_);
    kisayol(QKeySequence::ZoomOut, uzaklastir_);
    // The controls are refreshed on page changes and also on scrolling, since the current page is
    // computed from the scroll position.
    connect(gorunum_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &PdfGosterici::denetimleriGuncelle);
    connect(gorunum_->verticalScrollBar(), &QScrollBar::valueChanged, this, &PdfGosterici::denetimleriGuncelle);

    // Totals of 0 or less leave the bar endless.
    connect(&uretim_, &PdfUretimi::ilerledi, this, [this](int yapilan, int toplam) {
        if (toplam <= 0) return;
        ilerleme_->setRange(0, toplam);
        ilerleme_->setValue(yapilan);
    });
    yigin_->setCurrentWidget(bekleme_);
    // bekle calls back once the production has ended, with this widget as the receiving context.
    uretim_.bekle(this, [this] { uretimBitti(); });
}

// The view is detached first, and then the document that reads from tampon_ is closed.
PdfGosterici::~PdfGosterici() {
    gorunum_->setDocument(nullptr);
    belge_->close();
}

void PdfGosterici::uretimBitti() {
    if (uretim_.durum() == PdfUretimi::Durum::hata) {
        hata_->setMetin(QStringLiteral("Çıktı hazırlanamadı: %1").arg(uretim_.hata()));
        yigin_->setCurrentWidget(hataAlani_);
        return;
    }
    // The document reads from the production's bytes, which live as long as it.
    tampon_.setData(uretim_.bayt());
    tampon_.open(QIODevice::ReadOnly);
    // A status other than Ready and a document with no pages both lead to the error face with a
    // fixed message.
    belge_->load(&tampon_);
    if (belge_->status() != QPdfDocument::Status::Ready || belge_->pageCount() == 0) {
        hata_->setMetin(QStringLiteral("Çıktı hazırlanamadı: belge açılamadı."));
        yigin_->setCurrentWidget(hataAlani_);
        return;
    }
    gorunum_->setDocument(belge_);
    yigin_->setCurrentWidget(belgeAlani_);
    // The fit is applied only when fit mode is on. Otherwise the view keeps its current zoom.
    sigdirmayiUygula();
    denetimleriGuncelle();
}

int PdfGosterici::gecerliSayfa() const {
    const int sayi = belge_->pageCount();
    if (sayi <= 0) return 0;
    // The page whose top is nearest above the middle of the view; QPdfView keeps no
    // public page layout, so it is counted from the page sizes it uses.
    const double olcek = gorunum_->zoomFactor() * gorunum_->logicalDpiY() / 72.0;
    const double orta = gorunum_->verticalScrollBar()->value() + gorunum_->viewport()->height() / 2.0;
    double ust = belgeKenari;
    for (int s = 0; s < sayi; ++s) {
        const double alt = ust + belge_->pagePointSize(s).height() * olcek;
        // A page counts as current while the middle is above its bottom plus half the gap. With
        // margin 16, 800-pixel pages and a gap of 12, a middle of 810 gives page 0 (810 < 822),
        // and a middle of 830 gives page 1.
        if (orta < alt + gorunum_->pageSpacing() / 2.0) return s;
        ust = alt + gorunum_->pageSpacing();
    }
    // When the middle lies past all the pages, the last page is returned.
    return sayi - 1;
}

void PdfGosterici::sayfayaGit(int sayfa) {
    const int sayi = belge_->pageCount();
    if (sayi <= 0) return;
    // Out-of-range requests, such as -1 from "Önceki sayfa" on the first page, are clamped to a
    // real page.
    sayfa = std::clamp(sayfa, 0, sayi - 1);
    const double olcek = gorunum_->zoomFactor() * gorunum_->logicalDpiY() / 72.0;
    double ust = 0;
    // The heights and gaps of the earlier pages are summed starting from 0, not from the margin,
    // so the top margin stays in view. With 800-pixel pages and a gap of 12, page 2 scrolls to
    // 1624.
    for (int s = 0; s < sayfa; ++s) ust += belge_->pagePointSize(s).height() * olcek + gorunum_->pageSpacing();
    gorunum_->verticalScrollBar()->setValue(static_cast<int>(std::lround(ust)));
    denetimleriGuncelle();
}

double PdfGosterici::yakinlik() const { return gorunum_->zoomFactor(); }

void PdfGosterici::setYakinlik(double carpan) {
    // Any manual zoom leaves fit mode, so later resizes no longer change the zoom.
    sigdiriliyor_ = false;
    gorunum_->setZoomFactor(std::clamp(carpan, enAzYakinlik, enCokYakinlik));
    denetimleriGuncelle();
}

void PdfGosterici::genisligeSigdir() {
    sigdiriliyor_ = true;
    sigdirmayiUygula();
    denetimleriGuncelle();
}

// The point width of the widest page is turned into pixels at zoom 1. The zoom is then the target
// width over that, where the target is the viewport minus both margins, capped at enGenisSayfa.
// For example, a 1000-pixel viewport and a 595-point page at 96 dpi give 968 / 793.3, about 1.22,
// when the cap is not smaller.
void PdfGosterici::sigdirmayiUygula() {
    if (!sigdiriliyor_ || belge_->pageCount() <= 0) return;
    double enGenis = 0;
    for (int s = 0; s < belge_->pageCount(); ++s) enGenis = std::max(enGenis, belge_->pagePointSize(s).width());
    // If every page width is zero, the zoom is left as it is.
    if (enGenis <= 0) return;
    const int alan = gorunum_->viewport()->width() - 2 * belgeKenari;
    const double piksel = std::min(alan, enGenisSayfa);
    const double dogal = enGenis * gorunum_->logicalDpiX() / 72.0;
    gorunum_->setZoomFactor(std::clamp(piksel / dogal, enAzYakinlik, enCokYakinlik));
}

void PdfGosterici::denetimleriGuncelle() {
    const int sayi = belge_->pageCount();
    const int sayfa = gecerliSayfa();
    // The page label is 1-based and left empty when there is no document.
    sayfaYazisi_->setText(sayi > 0 ? QStringLiteral("Sayfa %1 / %2").arg(sayfa + 1).arg(sayi) : QString());
    onceki_->setEnabled(sayi > 0 && sayfa > 0);
    sonraki_->setEnabled(sayi > 0 && sayfa < sayi - 1);
    const double z = yakinlik();
    // Shown as a percentage with the sign first, so 1.25 reads "%125".
    yakinlikYazisi_->setText(QStringLiteral("%%1").arg(std::lround(z * 100)));
    // The 1e-6 tolerance lets a zoom that sits on a limit, or just short of it after repeated
    // steps, disable its button.
    uzaklastir_->setEnabled(z > enAzYakinlik + 1e-6);
    yakinlastir_->setEnabled(z < enCokYakinlik - 1e-6);
    // The fit button stays disabled while fit mode is on.
    sigdir_->setEnabled(!sigdiriliyor_);
}

void PdfGosterici::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    // The widget's own resizes also refit the page, alongside the viewport resizes the event
    // filter handles.
    sigdirmayiUygula();
}

bool PdfGosterici::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == gorunum_->viewport() && olay->type() == QEvent::Wheel) {
        // Ctrl and the wheel zoom, as in other document viewers.
        auto* teker = static_cast<QWheelEvent*>(olay);
        // Ctrl+wheel is consumed only when a document is loaded. The sign of the vertical delta
        // picks the direction, one step per event, and a zero delta is swallowed without zooming.
        // Without Ctrl the wheel scrolls as usual.
        if (teker->modifiers() & Qt::ControlModifier && belge_->pageCount() > 0) {
            const int adim = teker->angleDelta().y();
            if (adim != 0) setYakinlik(adim > 0 ? yakinlik() * yakinlikAdimi : yakinlik() / yakinlikAdimi);
            return true;
        }
    }
    // Viewport resizes refit the page and refresh the controls, and are then passed on without
    // being consumed.
    if (nesne == gorunum_->viewport() && olay->type() == QEvent::Resize) {
        sigdirmayiUygula();
        denetimleriGuncelle();
    }
    return QWidget::eventFilter(nesne, olay);
}
