/*
 * Draws one month as a self-painted table inside a scroll area. It has a fixed header row of days,
 * a name column, the day grid of shift boxes, three totals columns and, when places are missing, a
 * bottom row of empty places. setHesap takes the month figures and then, in order: builds izgara_
 * (one flat look per person and day), applies the search to get the visible rows gorunen_, and
 * recomputes the scroll ranges. Painting covers only the rows and days that cross the damaged area
 * and reuses cached box pixmaps. hedef maps a viewport point to what lies there; hover cursors,
 * the delayed tooltips, clicks and lookups such as alan or kutu all share that geometry and the
 * same scroll offsets.
 */
#include "ekranlar/cizelge/cizelge_tablosu.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "bilesenler/arama_kutusu.h"
#include "bilesenler/tema.h"
#include "motor/cizelge.h"

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int satir = CizelgeTablosu::satirYuksekligi;
constexpr int adG = CizelgeTablosu::adGenisligi;
constexpr int ozetG = CizelgeTablosu::ozetGenisligi;
// The delay in milliseconds before the tooltip timer fires.
constexpr int ipucuGecikmesi = 450;

// The order is hours, nights, weekend. The same index i selects the title here, the hint in
// ozetIpuclari and degerler in paintEvent.
const QString ozetBasliklari[3] = {QStringLiteral("Saat"), QStringLiteral("Gece"), QStringLiteral("H.sonu")};
const QString ozetIpuclari[3] = {QStringLiteral("Bu ayki çalışma saati (molalar düşülmüş)"),
                                 QStringLiteral("Gece vardiyası sayısı"),
                                 QStringLiteral("Cumartesi ve pazar görevleri")};

QFont yazi(int piksel, QFont::Weight kalinlik = QFont::Normal) { return arayuzYazisi(piksel, kalinlik); }

// Replaces the colour's alpha rather than multiplying it.
QColor saydam(QColor c, double opaklik) {
    c.setAlphaF(static_cast<float>(opaklik));
    return c;
}

}  // namespace

CizelgeTablosu::CizelgeTablosu(QWidget* ebeveyn) : QAbstractScrollArea(ebeveyn) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical bar lies over the totals' right edge (olculeriGuncelle); it starts under
    // the header row, which does not scroll, so that its handle never covers a heading.
    auto* basinAlti = new QWidget;
    // A spacer one pixel taller than the header, so the bar begins below the header's divider
    // line.
    basinAlti->setFixedHeight(baslikYuksekligi + 1);
    addScrollBarWidget(basinAlti, Qt::AlignTop);
    viewport()->setObjectName(QStringLiteral("tablo-gunler"));
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setMouseTracking(true);

    // The search field lives inside the viewport's header cell of the name column; aramayiUygula
    // decides whether it shows and aramaAlaniniYerlestir places it.
    arama_ = new AramaKutusu(QStringLiteral("Personel · ara"), adG - 14, viewport());
    arama_->setObjectName(QStringLiteral("cizelge-kisi-ara"));
    // The name column is narrow: a smaller text and padding keep the hint readable.
    arama_->setFont(yazi(13));
    arama_->setStyleSheet(QStringLiteral("QLineEdit#cizelge-kisi-ara { padding: 5px 4px; }"));
    arama_->hide();
    // The match counter is a child of the field and sits inside its right end. A click on it is
    // caught in eventFilter and clears the search.
    sayac_ = new QLabel(arama_);
    sayac_->setObjectName(QStringLiteral("cizelge-kisi-sayaci"));
    sayac_->setFont(yazi(12, QFont::DemiBold));
    sayac_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sayac_->setCursor(Qt::PointingHandCursor);
    sayac_->installEventFilter(this);
    sayac_->hide();
    // Changing the query changes the row count. So the rows are filtered again, the ranges
    // recomputed and the table repainted, and listeners are told the natural size changed.
    connect(arama_, &AramaKutusu::aramaDegisti, this, [this] {
        aramayiUygula();
        olculeriGuncelle();
        viewport()->update();
        emit dogalBoyutDegisti();
    });

    // Single shot: each hover target starts it once (see mouseMoveEvent).
    ipucuZamani_.setSingleShot(true);
    ipucuZamani_.setInterval(ipucuGecikmesi);
    connect(&ipucuZamani_, &QTimer::timeout, this, &CizelgeTablosu::ipucuGoster);
}

CizelgeTablosu::~CizelgeTablosu() = default;

// The order matters. seciliGunler_ is resized for the new day count before setSeciliUyari writes
// into it. izgara_ is rebuilt before painting. gorunen_ is rebuilt before olculeriGuncelle reads
// its size. A null hesap clears the grid and hides the search.
void CizelgeTablosu::setHesap(std::shared_ptr<const AyHesabi> hesap) {
    hesap_ = std::move(hesap);
    if (hesap_) seciliGunler_.assign(hesap_->gunler.size(), false);
    izgarayiKur();
    // Applies the same warning again against the new month, because its days and boxes may fall on
    // other indexes now.
    setSeciliUyari(seciliUyari_);
    aramayiUygula();
    olculeriGuncelle();
    viewport()->update();
}

// Cell contents depend on noktaGoster_, so the cached looks are rebuilt.
void CizelgeTablosu::setNoktaGoster(bool evet) {
    if (noktaGoster_ == evet) return;
    noktaGoster_ = evet;
    izgarayiKur();
    viewport()->update();
}

void CizelgeTablosu::setSutunGenisligi(int genislik) {
    // Keeps the width within enAzSutun..enCokSutun. An unchanged result skips the range and
    // repaint work.
    genislik = std::clamp(genislik, enAzSutun, enCokSutun);
    if (genislik == sutun_) return;
    sutun_ = genislik;
    olculeriGuncelle();
    viewport()->update();
}

// If the warning names boxes, only those boxes get a frame and no day is highlighted. Only a
// warning without boxes highlights its days in the header and empty row. Days outside this month
// (gunSirasi < 0) are skipped.
void CizelgeTablosu::setSeciliUyari(const std::optional<Uyari>& uyari) {
    seciliUyari_ = uyari;
    seciliKutular_.clear();
    if (hesap_) seciliGunler_.assign(hesap_->gunler.size(), false);
    if (uyari && hesap_) {
        if (!uyari->kutular.empty()) {
            seciliKutular_.insert(uyari->kutular.begin(), uyari->kutular.end());
        } else {
            for (const std::string& g : uyari->gunler) {
                const int i = hesap_->gunSirasi(g);
                if (i >= 0) seciliGunler_[static_cast<std::size_t>(i)] = true;
            }
        }
    }
    viewport()->update();
}

void CizelgeTablosu::setBugun(const Tarih& bugun) {
    if (bugun == bugun_) return;
    bugun_ = bugun;
    viewport()->update();
}

void CizelgeTablosu::setTiklanabilir(bool hucre, bool bosYer) {
    hucreTiklanir_ = hucre;
    bosYerTiklanir_ = bosYer;
}

// Locking drops any pointer cursor at once. mouseMoveEvent and mouseReleaseEvent also check
// kilitli_, so no hand cursor or click gets through while locked.
void CizelgeTablosu::setKilitli(bool kilitli) {
    kilitli_ = kilitli;
    if (kilitli) viewport()->unsetCursor();
}

// izgara_ is row-major by person index in hesap_->kisiler, not by visible row: entry = kisi *
// dayCount + day. With 30 days, person 2 on day 4 is entry 64. paintEvent and kutu use the same
// formula.
void CizelgeTablosu::izgarayiKur() {
    izgara_.clear();
    if (!hesap_) return;
    const auto& h = *hesap_;
    izgara_.reserve(h.kisiler.size() * h.gunler.size());
    // Skips the set lookup for every cell when no box breaks a firm rule.
    const bool kesinVar = !h.kesinKutular.empty();
    for (const Personel* p : h.kisiler) {
        for (const GunBilgisi& g : h.gunler) {
            HucreIcerigi icerik = h.hucreIcerigi(*p, g, noktaGoster_, false);
            HucreGorunumu hg;
            hg.tur = icerik.tur;
            hg.yazi = std::move(icerik.yazi);
            hg.elle = icerik.elle;
            hg.kesin = kesinVar && h.kesinKutular.contains(hucreAnahtari(p->id, g.yazi));
            izgara_.push_back(std::move(hg));
        }
    }
}

// gorunen_ lists indexes into hesap_->kisiler in display order. satirSirasi_ is its inverse, with
// -1 for people the search hides: gorunen_ = {4, 1} gives satirSirasi_[4] = 0 and satirSirasi_[1]
// = 1.
void CizelgeTablosu::aramayiUygula() {
    gorunen_.clear();
    satirSirasi_.clear();
    if (!hesap_) {
        arama_->hide();
        return;
    }
    const QString sorgu = arama_->text();
    gorunen_ = hesap_->arananlar(sorgu);
    satirSirasi_.assign(hesap_->kisiler.size(), -1);
    for (std::size_t r = 0; r < gorunen_.size(); ++r) satirSirasi_[static_cast<std::size_t>(gorunen_[r])] = static_cast<int>(r);

    // The hint mentions points only when the workplace has at least two of them.
    const bool noktali = hesap_->isletme->noktalar.size() >= 2;
    arama_->setPlaceholderText(noktali ? QStringLiteral("Ad ya da nokta ara") : QStringLiteral("Personel · ara"));
    // The field shows when there are more people than aramaSiniri, and also whenever a query is
    // typed, so the query can still be cleared.
    arama_->setVisible(hesap_->kisiler.size() > static_cast<std::size_t>(aramaSiniri) || !sorgu.isEmpty());

    const bool dolu = !sorgu.isEmpty();
    sayac_->setVisible(dolu);
    if (dolu) {
        const QString ipucu = QStringLiteral("%1 kişiden %2 kişi gösteriliyor · aramayı temizle")
                                  .arg(hesap_->kisiler.size())
                                  .arg(gorunen_.size());
        sayac_->setText(QString::number(gorunen_.size()));
        sayac_->setToolTip(ipucu);
        arama_->temizle()->setToolTip(ipucu);
        // The counter turns to the error role when nothing matches. stiliYenile applies the
        // changed property to the style.
        sayac_->setProperty("rol", gorunen_.empty() ? QStringLiteral("hata") : QStringLiteral("soluk"));
        stiliYenile(sayac_);
    }
    aramaAlaniniYerlestir();
}

void CizelgeTablosu::aramaAlaniniYerlestir() {
    // 34 px high and centred in the header, 7 px in from each side of the name column.
    arama_->setGeometry(7, (baslikYuksekligi - 34) / 2, adG - 14, 34);
    // The counter is wide enough for four digits and sits 30 px left of the field's right end. The
    // right text margin stops typed text from running under it, and is set only while the counter
    // shows.
    const int g = sayac_->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    // Left of the clear icon, which the field keeps at its right end.
    sayac_->setGeometry(arama_->width() - 30 - g, 0, g, arama_->height());
    arama_->setTextMargins(0, 0, sayac_->isVisible() ? g - 6 : 0, 0);
}

// The empty-place row appears only after the month has been distributed and some place is still
// short.
bool CizelgeTablosu::bosYerSatiriVar() const { return hesap_ && hesap_->dagitildi && hesap_->eksikVar; }

// The body ends above the empty-place row and its one-pixel divider when that row exists;
// otherwise it ends at the viewport's bottom.
int CizelgeTablosu::govdeAlti() const {
    return viewport()->height() - (bosYerSatiriVar() ? satir + 1 : 0);
}

// The day columns get only the room between the name column and the totals. If the name and totals
// take 300 of a 900 px viewport, the grid gets 600 px even when 31 days need 1240, and the totals
// start right after those 600 px.
int CizelgeTablosu::izgaraGenisligi() const {
    if (!hesap_) return 0;
    const int tam = static_cast<int>(hesap_->gunler.size()) * sutun_;
    return std::max(0, std::min(tam, viewport()->width() - adG - ozetlerGenisligi));
}

int CizelgeTablosu::ozetX() const { return adG + izgaraGenisligi(); }

// The size that shows every column and every visible (search-filtered) row with no scrolling.
// Without figures it is just the name and totals columns and the header.
QSize CizelgeTablosu::dogalBoyut() const {
    if (!hesap_) return {adG + ozetlerGenisligi, govdeUstu()};
    const int gunler = static_cast<int>(hesap_->gunler.size());
    const int satirlar = static_cast<int>(gorunen_.size());
    return {adG + gunler * sutun_ + ozetlerGenisligi,
            govdeUstu() + satirlar * satir + (bosYerSatiriVar() ? satir + 1 : 0)};
}

void CizelgeTablosu::olculeriGuncelle() {
    const int gunler = hesap_ ? static_cast<int>(hesap_->gunler.size()) : 0;
    // Decide from the whole area whether the bars are needed; asking the viewport would
    // keep a bar that only its own room made necessary.
    const QSize dogal = dogalBoyut();
    const int serit = verticalScrollBar()->sizeHint().width();
    // The vertical bar lies over the right edge of the totals instead of beside the table:
    // the day columns keep the width the page gave them, and a table just as wide as its
    // room gets no horizontal bar because it also scrolls down.
    const bool yatay = dogal.width() > width();
    // The vertical check subtracts the horizontal bar's height when that bar is needed, since the
    // bar takes room from the body.
    const bool dikey = dogal.height() > height() - (yatay ? serit : 0);
    // A negative right margin stretches the viewport under the vertical bar, so the bar covers the
    // totals' right edge instead of shrinking the grid.
    const QMargins kenar(0, 0, dikey ? -serit : 0, 0);
    if (viewportMargins() != kenar) setViewportMargins(kenar);
    const int gorunenG = width();
    const int gorunenY = height() - (yatay ? serit : 0);
    const int altSatir = bosYerSatiriVar() ? satir + 1 : 0;
    const int gridG = std::max(0, gorunenG - adG - ozetlerGenisligi);
    const int govdeY = std::max(0, gorunenY - altSatir - govdeUstu());
    // The range is the full grid width minus the grid room: 31 days of 40 px (1240) in 600 px
    // scroll from 0 to 640. One step is one column.
    horizontalScrollBar()->setRange(0, std::max(0, gunler * sutun_ - gridG));
    horizontalScrollBar()->setPageStep(std::max(1, gridG));
    horizontalScrollBar()->setSingleStep(sutun_);
    // The same for rows against the body height, which excludes the header and the empty-place
    // row. One step is one row.
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(gorunen_.size()) * satir - govdeY));
    verticalScrollBar()->setPageStep(std::max(1, govdeY));
    verticalScrollBar()->setSingleStep(satir);
}

void CizelgeTablosu::resizeEvent(QResizeEvent* olay) {
    QAbstractScrollArea::resizeEvent(olay);
    olculeriGuncelle();
    aramaAlaniniYerlestir();
}

// Nothing is shifted as pixels: every position is computed from the scroll bar values at paint
// time, so a repaint is enough.
void CizelgeTablosu::scrollContentsBy(int, int) { viewport()->update(); }

// The box inside a cell: inset 2 px on the left and right and 3 px from the top, 28 px tall,
// shifted by both scroll offsets. It may lie outside the visible area.
QRect CizelgeTablosu::kutuAlani(int satirNo, int gun) const {
    const int x = adG + gun * sutun_ - horizontalScrollBar()->value();
    const int y = govdeUstu() + satirNo * satir - verticalScrollBar()->value();
    return {x + 2, y + 3, sutun_ - 4, 28};
}

// A 22 px badge centred in the day's column on the empty-place row, just below its divider. It
// follows horizontal scrolling only.
QRect CizelgeTablosu::bosYerAlani(int gun) const {
    const int x = adG + gun * sutun_ - horizontalScrollBar()->value();
    const int y = govdeAlti() + 1;
    return {x + (sutun_ - 22) / 2, y + (satir - 22) / 2, 22, 22};
}

// A holiday wins over a weekend and gets a stronger tint in the dark theme. A normal day returns
// an invalid colour, which callers test with isValid and leave unfilled.
QColor CizelgeTablosu::gunZemini(int gun) const {
    const Renkler& r = renkler();
    const GunBilgisi& g = hesap_->gunler[static_cast<std::size_t>(gun)];
    if (g.tatil) return saydam(r.tatil, r.koyu ? 0.18 : 0.10);
    if (g.haftaSonu) return r.sonukYuzey;
    return {};
}

// Bounds-checked, so a day index of -1 from gunSirasi simply reads as not selected.
bool CizelgeTablosu::seciliGun(int gun) const {
    return gun >= 0 && static_cast<std::size_t>(gun) < seciliGunler_.size() && seciliGunler_[static_cast<std::size_t>(gun)];
}

bool CizelgeTablosu::gunVurgulu(const QString& gun) const {
    return hesap_ && seciliGun(hesap_->gunSirasi(gun.toStdString()));
}

void CizelgeTablosu::paintEvent(QPaintEvent* olay) {
    QElapsedTimer sure;
    sure.start();
    QPainter p(viewport());
    const Renkler& r = renkler();
    const int vw = viewport()->width();
    // Only the rows and days that cross the damaged area are drawn: a drag's layer repaints
    // a few small rectangles at every pointer move, which must not cost a whole table.
    const QRect kirli = olay->rect();
    p.fillRect(kirli, r.yuzey);
    if (!hesap_) return;
    const AyHesabi& h = *hesap_;
    const int gunSayisi = static_cast<int>(h.gunler.size());
    if (gunSayisi == 0) return;

    const int hx = horizontalScrollBar()->value();
    const int vy = verticalScrollBar()->value();
    const int gx0 = adG;
    const int gx1 = ozetX();
    const int by0 = govdeUstu();
    const int by1 = govdeAlti();
    // The first day column the damaged area touches: scroll offset plus the distance into the
    // grid, divided by the column width. With hx 100, column width 40 and a dirty left edge 30 px
    // into the grid, (100 + 30) / 40 = 3. The result is clamped to a real day.
    const int ilkGun = std::clamp((hx + std::max(0, kirli.left() - gx0)) / sutun_, 0, gunSayisi - 1);
    // The right edge is clamped into the grid first, so damage that lies only over the name or
    // totals columns still gives a valid day span.
    const int sonGun = std::clamp((hx + std::clamp(kirli.right(), gx0, std::max(gx0, gx1 - 1)) - gx0) / sutun_, 0,
                                  gunSayisi - 1);
    const int satirSayisi = static_cast<int>(gorunen_.size());
    const int ilkSatir = std::max(0, (vy + std::max(0, kirli.top() - by0)) / satir);
    // With no visible rows sonSatir is -1, and every row loop below is skipped.
    const int sonSatir = std::min(satirSayisi - 1, (vy + std::clamp(kirli.bottom(), by0, std::max(by0, by1 - 1)) - by0) / satir);
    // A warning on a firm rule frames its boxes and days in the error colour; other warnings use
    // the warning colour.
    const QColor secimRengi = seciliUyari_ && seciliUyari_->kesin ? r.hata : r.uyari;
    const QColor satirCizgisi = saydam(r.cizgi, 0.6);

    const auto sutunX = [&](int gun) { return gx0 + gun * sutun_ - hx; };

    // Day grid: the day backgrounds, the row lines and the boxes of the visible cells.
    p.save();
    // The clip keeps day backgrounds and boxes off the header, the name column, the totals and the
    // empty-place row while they scroll.
    p.setClipRect(gx0, by0, gx1 - gx0, std::max(0, by1 - by0));
    for (int g = ilkGun; g <= sonGun; ++g) {
        const QColor zemin = gunZemini(g);
        if (zemin.isValid()) p.fillRect(sutunX(g), by0, sutun_, by1 - by0, zemin);
    }
    for (int s = ilkSatir; s <= sonSatir; ++s) {
        // The line is the bottom pixel of each row.
        const int y = by0 + (s + 1) * satir - vy - 1;
        p.fillRect(gx0, y, gx1 - gx0, 1, satirCizgisi);
    }
    for (int s = ilkSatir; s <= sonSatir; ++s) {
        const int kisi = gorunen_[static_cast<std::size_t>(s)];
        const Personel& per = *h.kisiler[static_cast<std::size_t>(kisi)];
        for (int g = ilkGun; g <= sonGun; ++g) {
            // Indexed by the person's position in hesap_->kisiler (kisi), not by the display row
            // s, matching izgarayiKur.
            const HucreGorunumu& hg = izgara_[static_cast<std::size_t>(kisi) * h.gunler.size() + static_cast<std::size_t>(g)];
            KutuGorunumu kg;
            kg.tur = hg.tur;
            kg.yazi = hg.yazi;
            kg.elle = hg.elle;
            kg.sorunlu = hg.kesin;
            // The key is built only when some box is selected.
            if (!seciliKutular_.empty() &&
                seciliKutular_.contains(hucreAnahtari(per.id, h.gunler[static_cast<std::size_t>(g)].yazi)))
                kg.cerceve = secimRengi;
            const QRect alan = kutuAlani(s, g);
            // Boxes with the same look and size share one cached pixmap (kutuResmi).
            p.drawPixmap(alan.topLeft(), kutuResmi(kg, alan.size()));
        }
    }
    p.restore();

    // Name column.
    p.save();
    p.setClipRect(0, by0, gx0, std::max(0, by1 - by0));
    p.setFont(yazi(13, QFont::Medium));
    for (int s = ilkSatir; s <= sonSatir; ++s) {
        const Personel& per = *h.kisiler[static_cast<std::size_t>(gorunen_[static_cast<std::size_t>(s)])];
        const int y = by0 + s * satir - vy;
        bool soluk = false;
        // kisiAdi sets soluk for names shown dimmed.
        const QString ad = h.kisiAdi(per, &soluk);
        p.setPen(soluk ? r.solukYazi : r.yazi);
        const QRect alan(14, y, gx0 - 22, satir);
        p.drawText(alan, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(ad, Qt::ElideRight, alan.width()));
        p.fillRect(0, y + satir - 1, gx0, 1, satirCizgisi);
    }
    p.restore();

    // Month totals.
    p.save();
    p.setClipRect(gx1, by0, ozetlerGenisligi, std::max(0, by1 - by0));
    p.setFont(yazi(13));
    for (int s = ilkSatir; s <= sonSatir; ++s) {
        const Personel& per = *h.kisiler[static_cast<std::size_t>(gorunen_[static_cast<std::size_t>(s)])];
        const int y = by0 + s * satir - vy;
        const auto o = h.ozet.find(per.id);
        QString degerler[3];
        // A person without a summary entry gets dashes in all three columns, drawn dimmed.
        if (o == h.ozet.end()) {
            degerler[0] = degerler[1] = degerler[2] = QStringLiteral("–");
        } else {
            degerler[0] = q(saatKisa(o->second.dakika));
            degerler[1] = QString::number(o->second.gece);
            degerler[2] = QString::number(o->second.haftaSonu);
        }
        for (int i = 0; i < 3; ++i) {
            p.setPen(o == h.ozet.end() ? r.solukYazi : (i == 0 ? r.yazi : r.ikinciYazi));
            p.drawText(QRect(gx1 + i * ozetG, y, ozetG, satir), Qt::AlignCenter, degerler[i]);
        }
        p.fillRect(gx1, y + satir - 1, ozetlerGenisligi, 1, satirCizgisi);
    }
    p.restore();

    // Header row: the day strip follows the grid's horizontal offset.
    p.fillRect(0, 0, vw, baslikYuksekligi, r.yuzey);
    p.save();
    p.setClipRect(gx0, 0, gx1 - gx0, baslikYuksekligi);
    const QFont sayiYazisi = yazi(13, QFont::Bold);
    const QFont gunYazisi = yazi(10, QFont::Medium);
    for (int g = ilkGun; g <= sonGun; ++g) {
        const GunBilgisi& gun = h.gunler[static_cast<std::size_t>(g)];
        const int x = sutunX(g);
        const QColor zemin = gunZemini(g);
        if (zemin.isValid()) p.fillRect(x, 0, sutun_, baslikYuksekligi, zemin);
        // A day selected by the warning gets a 2 px rounded frame over its whole header cell.
        if (seciliGun(g)) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(secimRengi, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(x + 1, 1, sutun_ - 2, baslikYuksekligi - 2), 6, 6);
        }
        const QRectF daireAlani(x + (sutun_ - 22) / 2.0, 3, 22, 22);
        // Today's number sits on an accent-coloured circle, with the text colour that contrasts
        // with it.
        const bool bugunMu = gun.tarih == bugun_;
        if (bugunMu) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(r.vurgu);
            p.drawEllipse(daireAlani);
        }
        p.setFont(sayiYazisi);
        p.setPen(bugunMu ? r.vurguUstu : (gun.tatil ? r.tatil : r.yazi));
        p.drawText(daireAlani, Qt::AlignCenter, QString::number(gun.tarih.gun));
        p.setFont(gunYazisi);
        p.setPen(r.solukYazi);
        p.drawText(QRect(x, 27, sutun_, 16), Qt::AlignCenter,
                   q(kisaGunAdlari[static_cast<std::size_t>(haftaGunu(gun.tarih))]));
    }
    p.restore();
    // The "Personel" title shares its place with the search field, so it is drawn only while the
    // field is hidden.
    if (!arama_->isVisible()) {
        p.setFont(yazi(12, QFont::DemiBold));
        p.setPen(r.solukYazi);
        p.drawText(QRect(14, 0, gx0 - 20, baslikYuksekligi), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Personel"));
    }
    p.setFont(yazi(12, QFont::DemiBold));
    p.setPen(r.solukYazi);
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(gx1 + i * ozetG, 0, ozetG, baslikYuksekligi), Qt::AlignCenter, ozetBasliklari[i]);

    // Dividers.
    p.fillRect(0, baslikYuksekligi, vw, 1, r.cizgi);
    p.fillRect(gx0 - 1, 0, 1, by1, r.cizgi);
    p.fillRect(gx1, 0, 1, by1, r.cizgi);

    // The empty-place row stays at the bottom.
    if (bosYerSatiriVar()) {
        const int y = by1 + 1;
        p.fillRect(0, by1, vw, 1, r.cizgi);
        p.fillRect(0, y, vw, satir, saydam(r.hataZemini, 0.5));
        p.setFont(yazi(13, QFont::DemiBold));
        p.setPen(r.hata);
        p.drawText(QRect(14, y, gx0 - 20, satir), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Boş kalan yer"));
        p.fillRect(gx0 - 1, y, 1, satir, r.cizgi);
        p.fillRect(gx1, y, 1, satir, r.cizgi);
        p.save();
        p.setClipRect(gx0, y, gx1 - gx0, satir);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(yazi(12, QFont::Bold));
        for (int g = ilkGun; g <= sonGun; ++g) {
            const auto& eksik = h.eksikler[static_cast<std::size_t>(g)];
            if (eksik.empty()) continue;
            int toplam = 0;
            // The badge shows all places missing that day added together: items of 1 and 2 show 3.
            for (const EksikKalem& e : eksik) toplam += e.sayi;
            const QRectF daire(bosYerAlani(g));
            // A selected day gets a 2 px outline, and its circle shrinks by 1 px per side so the
            // outline stays inside the 22 px square.
            p.setPen(seciliGun(g) ? QPen(r.yazi, 2) : Qt::NoPen);
            p.setBrush(r.hata);
            p.drawEllipse(seciliGun(g) ? daire.adjusted(1, 1, -1, -1) : daire);
            p.setPen(r.koyu ? r.hataZemini : QColor(Qt::white));
            p.drawText(daire, Qt::AlignCenter, QString::number(toplam));
        }
        p.restore();
    }
    // The duration of this paint in milliseconds, kept in sonBoyama_.
    sonBoyama_ = static_cast<double>(sure.nsecsElapsed()) / 1e6;
}

// Keyed by every field that changes the drawing, plus the size. The whole cache is dropped when
// the theme switches between light and dark, when the device pixel ratio changes, or once it holds
// more than 2000 pixmaps. The returned reference points into the cache and is used at once by
// paintEvent.
const QPixmap& CizelgeTablosu::kutuResmi(const KutuGorunumu& g, const QSize& boyut) {
    const qreal olcek = viewport()->devicePixelRatioF();
    if (renkler().koyu != resimKoyu_ || olcek != resimOlcegi_ || kutuResimleri_.size() > 2000) {
        kutuResimleri_.clear();
        resimKoyu_ = renkler().koyu;
        resimOlcegi_ = olcek;
    }
    // A box without a frame uses 0 in place of a colour.
    const QString anahtar = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                .arg(static_cast<int>(g.tur))
                                .arg(g.yazi)
                                .arg(g.sorunlu ? 1 : 0)
                                .arg(g.cerceve ? g.cerceve->rgba() : 0u)
                                .arg(g.elle ? 1 : 0)
                                .arg(boyut.width())
                                .arg(boyut.height());
    auto it = kutuResimleri_.find(anahtar);
    if (it == kutuResimleri_.end()) {
        QPixmap resim(boyut * olcek);
        resim.setDevicePixelRatio(olcek);
        resim.fill(Qt::transparent);
        QPainter boya(&resim);
        // Narrow columns: the box's own text would be cut to "…" ("ÜH" in 22 px), so the
        // text is drawn here, a little smaller when it has to be.
        KutuGorunumu yazisiz = g;
        yazisiz.yazi.clear();
        const QRectF alan(QPointF(0, 0), QSizeF(boyut));
        VardiyaKutusu::ciz(boya, alan, yazisiz);
        if (!g.yazi.isEmpty()) {
            QFont f = arayuzYazisi(13, QFont::Bold);
            const int sigan = boyut.width() - 4;
            // Starting from 13 px bold, the font shrinks one pixel at a time while the text is
            // wider than the box minus 4 px, down to 9 px at most. If the text is still too wide
            // it is elided. For example, text too wide at 13 px that fits at 12 px is drawn at 12.
            for (int piksel = 13; piksel > 9 && QFontMetrics(f).horizontalAdvance(g.yazi) > sigan; --piksel)
                f = arayuzYazisi(piksel - 1, QFont::Bold);
            boya.setFont(f);
            boya.setPen(kutuRenkleri(g.tur).yazi);
            boya.drawText(alan, Qt::AlignCenter | Qt::TextSingleLine,
                          boya.fontMetrics().elidedText(g.yazi, Qt::ElideRight, sigan));
        }
        boya.end();
        it = kutuResimleri_.insert(anahtar, resim);
    }
    return it.value();
}

// In the header the point is a day or one of the totals headings (ozet 0 to 2). Below the body it
// is the empty-place row's label or a badge. In the body it is a person's name or cell. Anything
// else stays yok.
CizelgeTablosu::Hedef CizelgeTablosu::hedef(const QPoint& n) const {
    Hedef t;
    if (!hesap_ || hesap_->gunler.empty()) return t;
    const int gunSayisi = static_cast<int>(hesap_->gunler.size());
    const int gx1 = ozetX();
    // Returns -1 left of the grid, at or past the totals, or past the last day.
    const auto gunAt = [&](int x) {
        if (x < adG || x >= gx1) return -1;
        const int g = (x - adG + horizontalScrollBar()->value()) / sutun_;
        return g < gunSayisi ? g : -1;
    };
    if (n.y() < baslikYuksekligi) {
        if (const int g = gunAt(n.x()); g >= 0) {
            t.tur = Hedef::Tur::gun;
            t.gun = g;
        } else if (n.x() >= gx1 && n.x() < gx1 + ozetlerGenisligi) {
            t.tur = Hedef::Tur::ozetBasligi;
            t.ozet = (n.x() - gx1) / ozetG;
        }
        return t;
    }
    const int by1 = govdeAlti();
    // The body ends above the line of the empty-place row: a row below it is out of sight.
    if (n.y() >= by1) {
        if (!bosYerSatiriVar()) return t;
        if (n.x() < adG) {
            t.tur = Hedef::Tur::bosYerAdi;
            return t;
        }
        const int g = gunAt(n.x());
        // A badge counts only on a day with missing places, and the hit area reaches 4 px beyond
        // the 22 px circle on each side.
        if (g >= 0 && !hesap_->eksikler[static_cast<std::size_t>(g)].empty() && bosYerAlani(g).adjusted(-4, -4, 4, 4).contains(n)) {
            t.tur = Hedef::Tur::bosYer;
            t.gun = g;
        }
        return t;
    }
    // A point between the header and the body top is not a target.
    if (n.y() < govdeUstu()) return t;
    const int s = (n.y() - govdeUstu() + verticalScrollBar()->value()) / satir;
    if (s < 0 || s >= static_cast<int>(gorunen_.size())) return t;
    t.kisi = gorunen_[static_cast<std::size_t>(s)];
    if (n.x() < adG) {
        t.tur = Hedef::Tur::ad;
    } else if (const int g = gunAt(n.x()); g >= 0) {
        t.tur = Hedef::Tur::hucre;
        t.gun = g;
    }
    return t;
}

// The day and person of a body cell under the point, or nothing for any other target.
std::optional<Hucre> CizelgeTablosu::hucreAt(const QPoint& nokta) const {
    const Hedef t = hedef(nokta);
    if (t.tur != Hedef::Tur::hucre) return std::nullopt;
    return Hucre{q(hesap_->gunler[static_cast<std::size_t>(t.gun)].yazi),
                 q(hesap_->kisiler[static_cast<std::size_t>(t.kisi)]->id)};
}

QRect CizelgeTablosu::govdeAlani() const {
    return {0, govdeUstu(), adG + izgaraGenisligi(), std::max(0, govdeAlti() - govdeUstu())};
}

// The whole cell (not the inset box) in viewport coordinates. The result is empty for a day not in
// the month or a person the search hides. People are found by a linear scan of the visible rows.
std::optional<QRect> CizelgeTablosu::hucreAlani(const Hucre& hucre) const {
    if (!hesap_) return std::nullopt;
    const int g = hesap_->gunSirasi(hucre.gun.toStdString());
    if (g < 0) return std::nullopt;
    const std::string kisi = hucre.kisi.toStdString();
    for (std::size_t r = 0; r < gorunen_.size(); ++r)
        if (hesap_->kisiler[static_cast<std::size_t>(gorunen_[r])]->id == kisi)
            return QRect(adG + g * sutun_ - horizontalScrollBar()->value(),
                         govdeUstu() + static_cast<int>(r) * satir - verticalScrollBar()->value(), sutun_, satir);
    return std::nullopt;
}

// Scrolls by just enough to bring the cell inside the body. The left limit is the name column's
// edge, because that column covers the grid. A cell 20 px past the right edge scrolls 20 px.
void CizelgeTablosu::hucreyiGoster(const Hucre& hucre) {
    const auto r = hucreAlani(hucre);
    if (!r) return;
    const QRect g = govdeAlani();
    QScrollBar* yatay = horizontalScrollBar();
    QScrollBar* dikey = verticalScrollBar();
    if (r->left() < adG) yatay->setValue(yatay->value() - (adG - r->left()));
    else if (r->right() > g.right()) yatay->setValue(yatay->value() + (r->right() - g.right()));
    if (r->top() < g.top()) dikey->setValue(dikey->value() - (g.top() - r->top()));
    else if (r->bottom() > g.bottom()) dikey->setValue(dikey->value() + (r->bottom() - g.bottom()));
}

QColor CizelgeTablosu::gununZemini(const QString& gun) const {
    const int g = hesap_ ? hesap_->gunSirasi(gun.toStdString()) : -1;
    return g < 0 ? QColor() : gunZemini(g);
}

void CizelgeTablosu::ipucunuKapat() {
    ipucuZamani_.stop();
    ipucuHedefi_ = {};
    QToolTip::hideText();
}

// Two identifier forms are accepted: "bos-yer-" followed by a day, and "hucre-" followed by the
// person id, one separator character and a ten-character day, so at least 17 characters. A badge
// exists only while its row shows and the day has missing places.
std::optional<QRect> CizelgeTablosu::alan(const QString& kimlik) const {
    if (!hesap_) return std::nullopt;
    if (kimlik.startsWith(QStringLiteral("bos-yer-"))) {
        const int g = hesap_->gunSirasi(kimlik.mid(8).toStdString());
        if (g < 0 || !bosYerSatiriVar() || hesap_->eksikler[static_cast<std::size_t>(g)].empty()) return std::nullopt;
        return bosYerAlani(g);
    }
    if (!kimlik.startsWith(QStringLiteral("hucre-")) || kimlik.size() < 6 + 11) return std::nullopt;
    // The day is the last ten characters; identifiers may hold anything before it.
    const QString gun = kimlik.right(10);
    const QString kisi = kimlik.mid(6, kimlik.size() - 6 - 11);
    const int g = hesap_->gunSirasi(gun.toStdString());
    if (g < 0) return std::nullopt;
    for (std::size_t i = 0; i < hesap_->kisiler.size(); ++i) {
        if (q(hesap_->kisiler[i]->id) != kisi) continue;
        // A person the search hides has no row, so no area is returned.
        const int s = satirSirasi_.empty() ? -1 : satirSirasi_[i];
        if (s < 0) return std::nullopt;
        return kutuAlani(s, g);
    }
    return std::nullopt;
}

// The box's look as paintEvent builds it, including the selection frame colour. Only the person
// and the day have to match; the search filter is not checked.
std::optional<KutuGorunumu> CizelgeTablosu::kutu(const QString& kisiId, const QString& gun) const {
    if (!hesap_) return std::nullopt;
    const int g = hesap_->gunSirasi(gun.toStdString());
    if (g < 0) return std::nullopt;
    for (std::size_t i = 0; i < hesap_->kisiler.size(); ++i) {
        if (q(hesap_->kisiler[i]->id) != kisiId) continue;
        const HucreGorunumu& hg = izgara_[i * hesap_->gunler.size() + static_cast<std::size_t>(g)];
        KutuGorunumu kg{hg.tur, hg.yazi, hg.kesin, std::nullopt, hg.elle};
        if (seciliKutular_.contains(hucreAnahtari(kisiId.toStdString(), gun.toStdString())))
            kg.cerceve = seciliUyari_ && seciliUyari_->kesin ? renkler().hata : renkler().uyari;
        return kg;
    }
    return std::nullopt;
}

QString CizelgeTablosu::ipucu(const QPoint& nokta) const {
    const Hedef t = hedef(nokta);
    switch (t.tur) {
        case Hedef::Tur::hucre:
            return hesap_->hucreIpucu(*hesap_->kisiler[static_cast<std::size_t>(t.kisi)],
                                      hesap_->gunler[static_cast<std::size_t>(t.gun)]);
        case Hedef::Tur::ad: return hesap_->kisiIpucu(*hesap_->kisiler[static_cast<std::size_t>(t.kisi)]);
        case Hedef::Tur::gun: {
            const auto& tatil = hesap_->gunler[static_cast<std::size_t>(t.gun)].tatil;
            // Only a holiday has a header tooltip: its name, plus a half-day note when it is one.
            if (!tatil) return {};
            return q(tatil->ad) + (tatil->yarimGun ? QStringLiteral(" (yarım gün)") : QString());
        }
        case Hedef::Tur::ozetBasligi: return t.ozet >= 0 && t.ozet < 3 ? ozetIpuclari[t.ozet] : QString();
        case Hedef::Tur::bosYer: {
            QStringList satirlar;
            for (const EksikKalem& e : hesap_->eksikler[static_cast<std::size_t>(t.gun)])
                satirlar << QStringLiteral("%1: %2 kişi").arg(e.yer).arg(e.sayi);
            QString s = satirlar.join(QLatin1Char('\n'));
            // The click hint is added only when the empty-place badges are clickable.
            if (bosYerTiklanir_) s += QStringLiteral("\nTıklayın: kimi yazabileceğinizi görün");
            return s;
        }
        case Hedef::Tur::bosYerAdi:
        case Hedef::Tur::yok: break;
    }
    return {};
}

bool CizelgeTablosu::viewportEvent(QEvent* olay) {
    // Tooltips come from our own 450 ms timer.
    if (olay->type() == QEvent::ToolTip) return true;
    return QAbstractScrollArea::viewportEvent(olay);
}

void CizelgeTablosu::mouseMoveEvent(QMouseEvent* olay) {
    const QPoint n = olay->position().toPoint();
    const Hedef t = hedef(n);
    // The hand cursor shows only over a clickable cell or badge, and never while locked.
    const bool el = !kilitli_ && ((t.tur == Hedef::Tur::hucre && hucreTiklanir_) ||
                                  (t.tur == Hedef::Tur::bosYer && bosYerTiklanir_));
    if (el)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
    ipucuNoktasi_ = n;
    // The timer restarts only when the target changes. Moving within one cell neither hides the
    // tip nor delays it; entering another cell hides the old tip and waits again.
    if (t != ipucuHedefi_) {
        ipucuHedefi_ = t;
        QToolTip::hideText();
        if (t.tur != Hedef::Tur::yok) ipucuZamani_.start();
        else ipucuZamani_.stop();
    }
    QAbstractScrollArea::mouseMoveEvent(olay);
}

void CizelgeTablosu::ipucuGoster() {
    const QString metin = ipucu(ipucuNoktasi_);
    if (metin.isEmpty()) return;
    // The tip appears 12 px right of and 16 px below the last pointer position; an empty text
    // shows nothing.
    QToolTip::showText(viewport()->mapToGlobal(ipucuNoktasi_) + QPoint(12, 16), metin, viewport());
}

void CizelgeTablosu::mousePressEvent(QMouseEvent* olay) {
    ipucuZamani_.stop();
    QToolTip::hideText();
    // Only a left press records its target; any other button clears it, so its release cannot
    // count as a click.
    basilan_ = olay->button() == Qt::LeftButton ? hedef(olay->position().toPoint()) : Hedef{};
    QAbstractScrollArea::mousePressEvent(olay);
}

void CizelgeTablosu::mouseReleaseEvent(QMouseEvent* olay) {
    const Hedef t = hedef(olay->position().toPoint());
    const Hedef basilan = basilan_;
    basilan_ = {};
    // A click needs a left release on the same target the press hit, while the table is unlocked.
    // Dragging from one cell to another therefore emits nothing.
    if (olay->button() != Qt::LeftButton || t != basilan || kilitli_) return;
    if (t.tur == Hedef::Tur::hucre && hucreTiklanir_) {
        emit hucreTiklandi(Hucre{q(hesap_->gunler[static_cast<std::size_t>(t.gun)].yazi),
                                 q(hesap_->kisiler[static_cast<std::size_t>(t.kisi)]->id)},
                           olay->globalPosition().toPoint());
    } else if (t.tur == Hedef::Tur::bosYer && bosYerTiklanir_) {
        emit bosYerTiklandi(q(hesap_->gunler[static_cast<std::size_t>(t.gun)].yazi));
    }
}

void CizelgeTablosu::leaveEvent(QEvent* olay) {
    ipucuZamani_.stop();
    // Leaving the table cancels a pending tip, so none appears after the pointer has gone.
    ipucuHedefi_ = {};
    QAbstractScrollArea::leaveEvent(olay);
}

void CizelgeTablosu::changeEvent(QEvent* olay) {
    QAbstractScrollArea::changeEvent(olay);
    // Colours are read from the theme at paint time, so a palette or style change only needs a
    // repaint. kutuResmi drops its cache itself when the theme switches between light and dark.
    if (olay->type() == QEvent::PaletteChange || olay->type() == QEvent::StyleChange) viewport()->update();
}

bool CizelgeTablosu::eventFilter(QObject* nesne, QEvent* olay) {
    // A click on the match counter clears the query. Returning true keeps the release from
    // reaching the label.
    if (nesne == sayac_ && olay->type() == QEvent::MouseButtonRelease) {
        arama_->clear();
        return true;
    }
    return QAbstractScrollArea::eventFilter(nesne, olay);
}
