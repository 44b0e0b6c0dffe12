/*
 * Drag-and-drop exchange of duty boxes in the monthly schedule table, plus the notice texts and
 * geometry it needs. KutuSuruklemesi watches the table's viewport and, once a left-button press on
 * a draggable box has moved past the start distance, calls Surukleme::surukBasla. That call
 * creates a SurukKatmani covering the whole window, installs UygulamaSuzgeci on the application
 * and pushes a closed-hand cursor. Each pointer move or scroll runs hedefiYenile, which recomputes
 * the target cell and its exchange problems and asks the layer to repaint only what changed.
 * surukBitir snapshots the state, tears it all down through surukTemizle, and then opens the cell
 * menu or applies the exchange. Every point Surukleme keeps is in window coordinates.
 */
#include "ekranlar/cizelge/surukleme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/ortak.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/aday_parcalari.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "motor/takas.h"
#include "motor/zaman.h"
#include "veri/isletme_durumu.h"

namespace {

// Builds the QString from an explicit pointer and length, so the view needs no terminating null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The engine identifies a box by day and person as std::string; this converts a table cell into
// that key.
Kutu kutu(const Hucre& h) { return Kutu{h.gun.toStdString(), h.kisi.toStdString()}; }

// Formats a day as "day month-name" for notices; text that tarihCoz cannot parse comes back
// unchanged.
QString gunAyi(const QString& gun) {
    const auto t = tarihCoz(gun.toStdString());
    if (!t) return gun;
    return QStringLiteral("%1 %2").arg(t->gun).arg(q(ayAdlari[static_cast<std::size_t>(t->ay - 1)]));
}

// Day of the month, or 0 when the text does not parse.
int gunSayisi(const QString& gun) {
    const auto t = tarihCoz(gun.toStdString());
    return t ? t->gun : 0;
}

// Month name of the day, or an empty string when the text does not parse.
QString ayAdi(const QString& gun) {
    const auto t = tarihCoz(gun.toStdString());
    return t ? q(ayAdlari[static_cast<std::size_t>(t->ay - 1)]) : QString();
}

// ---- the drag shadow ----

constexpr int kutuG = 36;
// The dragged box in the shadow is kutuG by kutuY logical pixels.
constexpr int kutuY = 30;
// The note under the box is at most notEnCok wide, padded by notIcX and notIcY, and sits
// notAraligi below the box.
constexpr int notEnCok = 380;
constexpr int notIcX = 10;
constexpr int notIcY = 6;
constexpr int notAraligi = 6;
// Room around the shadow's content for its blurred shadows.
constexpr int golgePayi = 22;

// Three passes of a running box blur along rows or columns of an 8-bit alpha image: close
// enough to a Gaussian and cheap on a picture of a few hundred pixels, made only when the
// shadow's content changes.
void kutuBulaniklastir(QImage& alfa, int yaricap) {
    // A zero or negative radius leaves the image as it is.
    if (yaricap <= 0) return;
    const int g = alfa.width();
    const int y = alfa.height();
    // Sized to the longer side so both the row passes and the column passes can reuse it.
    std::vector<int> tampon(static_cast<std::size_t>(std::max(g, y)));
    // The line is copied into tampon first because results are written back in place while the
    // running sum still needs the original values. Pixels outside the line count as zero, but the
    // sum is always divided by the full window, so edges fade. With radius 1, [0,255,0] becomes
    // [85,85,85].
    const auto gecis = [&](uchar* ilk, int adim, int n) {
        for (int i = 0; i < n; ++i) tampon[static_cast<std::size_t>(i)] = ilk[i * adim];
        const int pencere = 2 * yaricap + 1;
        int toplam = 0;
        for (int i = -yaricap; i <= yaricap; ++i)
            if (i >= 0 && i < n) toplam += tampon[static_cast<std::size_t>(i)];
        for (int i = 0; i < n; ++i) {
            ilk[i * adim] = static_cast<uchar>(toplam / pencere);
            const int cikan = i - yaricap;
            const int giren = i + yaricap + 1;
            if (cikan >= 0) toplam -= tampon[static_cast<std::size_t>(cikan)];
            if (giren < n) toplam += tampon[static_cast<std::size_t>(giren)];
        }
    };
    for (int tur = 0; tur < 3; ++tur) {
        for (int s = 0; s < y; ++s) gecis(alfa.scanLine(s), 1, g);
        // Columns are walked from bits()+x with a stride of bytesPerLine, which also steps over
        // any row padding.
        for (int x = 0; x < g; ++x) gecis(alfa.bits() + x, static_cast<int>(alfa.bytesPerLine()), y);
    }
}

// The soft shadow of a rounded rectangle `sekil` (logical coordinates of `boya`'s device,
// whose pixel ratio is `olcek`), in `renk`. Only the shape and the blur's reach around it
// are worked on, at half the resolution: a blur this soft loses nothing by it, and it is
// made again whenever the target changes.
void golgeCiz(QPainter& boya, qreal olcek, const QRectF& sekil, double yaricap, QColor renk, double bulaniklik) {
    // The worked area is the shape plus golgePayi on every side, so the blur has room to spread.
    const QRectF alan = sekil.adjusted(-golgePayi, -golgePayi, golgePayi, golgePayi);
    // Half the device ratio: at ratio 2 a 36×30 shape gives an 80×74 area worked at 80×74 pixels,
    // and at ratio 1 at 40×37.
    const qreal yarim = olcek / 2;
    const QSize boyut(qCeil(alan.width() * yarim), qCeil(alan.height() * yarim));
    QImage alfa(boyut, QImage::Format_Alpha8);
    alfa.fill(0);
    {
        // Scoped so this painter ends before the image is blurred and colourised.
        QPainter a(&alfa);
        a.setRenderHint(QPainter::Antialiasing);
        a.scale(yarim, yarim);
        a.setPen(Qt::NoPen);
        a.setBrush(QColor(0, 0, 0, 255));
        a.drawRoundedRect(sekil.translated(-alan.topLeft()), yaricap, yaricap);
    }
    // A blur radius r is a Gaussian of sigma r × 0.577 + 0.5; three box passes of width w
    // make sigma √((w² − 1) / 4).
    const double sigma = (bulaniklik * 0.57735 + 0.5) * yarim;
    // Solving for the box width gives w = √(4σ²+1), and the radius is (w−1)/2, at least 1. With
    // bulaniklik 10 at ratio 2, σ ≈ 6.27, w ≈ 12.6 and the radius rounds to 6.
    const int yari = std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    kutuBulaniklastir(alfa, yari);
    // Each pixel takes the colour with its alpha scaled by the blurred mask and is premultiplied
    // for the target format; colour alpha 64 over a full mask gives 64.
    QImage renkli(boyut, QImage::Format_ARGB32_Premultiplied);
    const int a0 = renk.alpha();
    for (int s = 0; s < boyut.height(); ++s) {
        const uchar* kaynak = alfa.constScanLine(s);
        auto* hedef = reinterpret_cast<QRgb*>(renkli.scanLine(s));
        for (int x = 0; x < boyut.width(); ++x)
            hedef[x] = qPremultiply(qRgba(renk.red(), renk.green(), renk.blue(), kaynak[x] * a0 / 255));
    }
    boya.save();
    boya.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn at logical size boyut/yarim, so the half-resolution image is stretched back over the
    // area; smooth transform interpolates it. save/restore keeps the hint from leaking into the
    // caller's painter.
    boya.drawImage(QRectF(alan.topLeft(), QSizeF(boyut) / yarim), renkli);
    boya.restore();
}

}  // namespace

// ---- texts ----

std::vector<HucreSorunlari> takasSorunListesi(const Isletme& isletme, const std::string& ay, const Hucre& kaynak,
                                              const Hucre& hedef) {
    std::vector<HucreSorunlari> l;
    // Problems come back keyed by box. Only the two cells involved are looked up, source first,
    // and cells with no entry are left out.
    const auto harita = takasSorunlari(isletme, ay, kutu(kaynak), kutu(hedef));
    for (const Hucre* h : {&kaynak, &hedef}) {
        // When target and source are the same cell, the loop stops so that cell is listed only
        // once.
        if (h == &hedef && hedef == kaynak) break;
        if (const auto it = harita.find(kutu(*h)); it != harita.end()) l.push_back({*h, it->second});
    }
    return l;
}

// One entry per cell, "name: problem, problem". An unknown person gives an empty name, so the
// entry starts with ": ".
QStringList sorunGirdileri(const Isletme& isletme, const std::vector<HucreSorunlari>& sorunlar) {
    QStringList l;
    for (const HucreSorunlari& s : sorunlar) {
        const Personel* p = isletme.kisi(s.hucre.kisi.toStdString());
        l << (p ? q(p->ad) : QString()) + QStringLiteral(": ") + metinleriBirlestir(s.sorunlar, QStringLiteral(", "));
    }
    return l;
}

// Three sentence forms. The same person swapping two of their days gives day numbers plus the
// target's month name. Two people on the same day gives both names and that day. Anything else
// gives each name with its own day. Any problems are appended after "Dikkat", joined by "; ".
QString takasBildirimi(const Isletme& isletme, const Hucre& kaynak, const Hucre& hedef,
                       const std::vector<HucreSorunlari>& sorunlar) {
    const auto ad = [&](const Hucre& h) {
        const Personel* p = isletme.kisi(h.kisi.toStdString());
        return p ? q(p->ad) : QString();
    };
    QString metin;
    if (kaynak.kisi == hedef.kisi)
        metin = QStringLiteral("%1: %2 ve %3 %4 yer değiştirdi")
                    .arg(ad(kaynak))
                    .arg(gunSayisi(kaynak.gun))
                    .arg(gunSayisi(hedef.gun))
                    .arg(ayAdi(hedef.gun));
    else if (kaynak.gun == hedef.gun)
        metin = QStringLiteral("%1 ile %2, %3 görevlerini değiştirdi").arg(ad(kaynak), ad(hedef), gunAyi(kaynak.gun));
    else
        metin = QStringLiteral("%1 (%2) ile %3 (%4) yer değiştirdi")
                    .arg(ad(kaynak), gunAyi(kaynak.gun), ad(hedef), gunAyi(hedef.gun));
    if (sorunlar.empty()) return metin + QLatin1Char('.');
    return metin + QStringLiteral(". Dikkat: %1. Kutu kırmızıyla işaretlendi.")
                       .arg(sorunGirdileri(isletme, sorunlar).join(QStringLiteral("; ")));
}

// ---- geometry ----

QPointF kenarYonu(const QPointF& n, const QSizeF& govde) {
    // kenar is the band inside an edge that scrolls. disari is how far past the bottom, top or
    // right edge the pointer may go and still scroll. The left edge is the end of the names
    // column, not 0, and its band reaches only kenar into that column.
    constexpr double kenar = 28;
    constexpr double disari = 80;
    constexpr double sol = CizelgeTablosu::adGenisligi;
    // The step grows with depth into the band. At 10 px above the bottom, the depth is 18, giving
    // 0.45×18+6 = 14.1. At 80 px below it, the depth is 108, giving 54.6, clamped to 40.
    const auto adim = [](double uzaklik) { return std::clamp(uzaklik * 0.45 + 6, 6.0, 40.0); };
    const double x = n.x(), y = n.y(), g = govde.width(), h = govde.height();
    double dx = 0, dy = 0;
    // Vertical scrolling needs the pointer within the grid's columns, and horizontal scrolling
    // needs it within the body's rows, so a corner outside the body scrolls neither way.
    if (x >= sol && x <= g) {
        if (y > h - kenar && y < h + disari) dy = adim(y - (h - kenar));
        else if (y > -disari && y < kenar) dy = -adim(kenar - y);
    }
    if (y >= 0 && y <= h) {
        if (x >= sol - kenar && x < sol + kenar) dx = -adim(sol + kenar - x);
        else if (x > g - kenar && x < g + disari) dx = adim(x - (g - kenar));
    }
    return {dx, dy};
}

GolgeYerlesimi golgeYerlesimi(const QPoint& imlec, const QSize& katman, const QSize& golge) {
    constexpr int aralik = 14;
    GolgeYerlesimi y;
    y.imlec = imlec;
    // The side is chosen against the widest possible note, not the current one, so changing note
    // text alone does not flip it.
    y.ters = imlec.x() + aralik + notEnCok > katman.width();
    int x = y.ters ? imlec.x() - aralik - golge.width() : imlec.x() + aralik;
    int ust = imlec.y() + aralik;
    // If the shadow would end within 8 px of the layer's bottom, it goes above the pointer
    // instead.
    if (ust + golge.height() > katman.height() - 8) ust = imlec.y() - aralik - golge.height();
    // The max keeps the clamp range valid when the shadow is larger than the layer; the shadow is
    // then pinned 4 px from the left or top.
    x = std::clamp(x, 4, std::max(4, katman.width() - golge.width() - 4));
    ust = std::clamp(ust, 4, std::max(4, katman.height() - golge.height() - 4));
    y.konum = {x, ust};
    return y;
}

// ---- the layer ----

SurukKatmani::SurukKatmani(Surukleme& surukleme, QWidget* pencere) : QWidget(pencere), surukleme_(surukleme) {
    setObjectName(QStringLiteral("suruk-katmani"));
    // Mouse events pass through the layer to the table's viewport beneath, where KutuSuruklemesi
    // keeps reading the drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Covers the whole window; UygulamaSuzgeci resizes it when the window resizes.
    setGeometry(pencere->rect());
    show();
    raise();
}

void SurukKatmani::yenile() {
    // The window's other floating pieces (the change notice) raise themselves when the
    // window lays out; while a drag runs it lies over them all.
    if (parentWidget() && parentWidget()->children().constLast() != this) raise();
    // The old rectangles are kept so only regions that changed are repainted.
    const QRect eskiKaynak = kaynak_, eskiHedef = hedef_, eskiGolge = golge_;
    const bool eskiSorunlu = hedefSorunlu_;
    const QRect eskiKirp = kirp_;
    // Target and source marks are clipped to the grid body, with the names column excluded.
    kirp_ = surukleme_.izgaraAlani(this);

    kaynak_ = {};
    if (surukleme_.kaynak())
        if (const auto r = surukleme_.kutuYeri(*surukleme_.kaynak(), this)) {
            // Height 28 and a column less 4 wide, centred on the cell: the box's own place.
            kaynak_ = QRect(r->x() + 2, r->y() + 3, r->width() - 4, 28);
            kaynakRengi_ = surukleme_.kaynakZemini();
        }
    hedef_ = {};
    const auto& hedef = surukleme_.hedef();
    // A target is marked only when it differs from the source cell.
    if (hedef && hedef != surukleme_.kaynak())
        if (const auto r = surukleme_.kutuYeri(*hedef, this)) hedef_ = QRect(r->x(), r->y() + 1, r->width(), 32);
    hedefSorunlu_ = !surukleme_.hedefSorunlari().empty();

    // The picture is built first with the current side to learn its content size. If the placement
    // then flips the side, clearing the key forces a rebuild for the new side.
    surukGolgesi();
    // Content size is the pixmap's logical size minus the blur margins.
    const QSize icerik = golgeResmi_.deviceIndependentSize().toSize() - QSize(2 * golgePayi, 2 * golgePayi);
    const GolgeYerlesimi y = golgeYerlesimi(surukleme_.imlec(), size(), icerik);
    if (y.ters != ters_) {
        ters_ = y.ters;
        golgeAnahtari_.clear();
        surukGolgesi();
    }
    // The shadow shows only while dragging, offset so its content, not its margin, starts at the
    // placed point.
    golge_ = surukleme_.suruyor() ? QRect(y.konum - QPoint(golgePayi, golgePayi), golgeResmi_.deviceIndependentSize().toSize())
                                  : QRect();

    QRegion kirli;
    const bool kirpDegisti = kirp_ != eskiKirp;
    // A changed clip repaints both marks. Each piece repaints the union of its old and new
    // rectangles, which also clears a mark that vanished.
    if (kaynak_ != eskiKaynak || kirpDegisti) kirli += QRegion(eskiKaynak) + QRegion(kaynak_);
    if (hedef_ != eskiHedef || hedefSorunlu_ != eskiSorunlu || kirpDegisti) kirli += QRegion(eskiHedef) + QRegion(hedef_);
    // golgeYeni_ repaints the shadow when its picture changed even though its rectangle did not.
    if (golge_ != eskiGolge || golgeYeni_) kirli += QRegion(eskiGolge) + QRegion(golge_);
    golgeYeni_ = false;
    sonGuncellenen_ = kirli;
    if (!kirli.isEmpty()) update(kirli);
}

// Test hook by name. The target answers to "suruk-hedef" or to "suruk-hedef-sorunlu" depending on
// whether it has problems. Unknown names and empty rectangles give nullopt.
std::optional<QRect> SurukKatmani::alan(const QString& kimlik) const {
    QRect r;
    if (kimlik == QLatin1String("suruk-kaynak")) r = kaynak_;
    else if (kimlik == QLatin1String("suruk-hedef") && !hedefSorunlu_) r = hedef_;
    else if (kimlik == QLatin1String("suruk-hedef-sorunlu") && hedefSorunlu_) r = hedef_;
    if (r.isEmpty()) return std::nullopt;
    return r;
}

void SurukKatmani::surukGolgesi() {
    const KutuGorunumu kutu = surukleme_.kaynakKutusu();
    const auto& hedef = surukleme_.hedef();
    QString metin;
    bool sorunlu = false;
    // A note is shown only for a real target: its problems, one cell per line, or else an
    // invitation naming who and which day the exchange is with.
    if (hedef && hedef != surukleme_.kaynak()) {
        const auto& sorunlar = surukleme_.hedefSorunlari();
        sorunlu = !sorunlar.empty();
        if (sorunlu) {
            const IsletmeDurumu* d = surukleme_.durum();
            metin = d ? sorunGirdileri(d->isletme(), sorunlar).join(QLatin1Char('\n')) : QString();
        } else {
            metin = QStringLiteral("Bırakın: %1 (%2) ile yer değiştirir").arg(surukleme_.kisiAdi(hedef->kisi), gunAyi(hedef->gun));
        }
    }
    const qreal olcek = devicePixelRatioF();
    // The key holds every input the picture depends on, including side, dark theme and pixel
    // ratio. When it is unchanged the cached pixmap stands and nothing is redrawn.
    const QString anahtar = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                                .arg(static_cast<int>(kutu.tur))
                                .arg(kutu.yazi)
                                .arg(kutu.elle)
                                .arg(sorunlu)
                                .arg(ters_)
                                .arg(renkler().koyu)
                                .arg(olcek)
                                .arg(metin);
    if (anahtar == golgeAnahtari_) return;
    golgeAnahtari_ = anahtar;
    not_ = metin;
    // Tells yenile that the picture changed, so the shadow is repainted even at the same place.
    golgeYeni_ = true;

    const Renkler& r = renkler();
    const QFont yazi = arayuzYazisi(13, QFont::Medium);
    const QFontMetrics fm(yazi);
    QSize notBoyu;
    QRect metinAlani;
    if (!metin.isEmpty()) {
        // Text is wrapped to the note's inner width with a practically unlimited height. A 200×36
        // text gives a 220×48 note.
        metinAlani = fm.boundingRect(QRect(0, 0, notEnCok - 2 * notIcX, 100000), Qt::TextWordWrap | Qt::AlignLeft, metin);
        notBoyu = QSize(std::min(notEnCok, metinAlani.width() + 2 * notIcX), metinAlani.height() + 2 * notIcY);
    }
    // Continuing that example: width max(36, 220) = 220, height 30+6+48 = 84, a logical 264×128
    // pixmap, 528×256 device pixels at ratio 2.
    const int g = std::max(kutuG, notBoyu.width());
    const int y = kutuY + (metin.isEmpty() ? 0 : notAraligi + notBoyu.height());
    const QSize tam(g + 2 * golgePayi, y + 2 * golgePayi);
    const QSize cihaz(qCeil(tam.width() * olcek), qCeil(tam.height() * olcek));

    QPixmap resim(cihaz);
    resim.setDevicePixelRatio(olcek);
    resim.fill(Qt::transparent);
    QPainter boya(&resim);
    boya.setRenderHint(QPainter::Antialiasing);
    // On the flipped side the box and note are right-aligned, so they stay next to the pointer,
    // which is then at the shadow's right.
    const int kutuX = golgePayi + (ters_ ? g - kutuG : 0);
    const QRectF kutuAlani(kutuX, golgePayi, kutuG, kutuY);
    QRectF notAlani;
    if (!metin.isEmpty()) {
        const int notX = golgePayi + (ters_ ? g - notBoyu.width() : 0);
        notAlani = QRectF(notX, golgePayi + kutuY + notAraligi, notBoyu.width(), notBoyu.height());
        // Shadows are drawn before the shapes so the shapes cover them; each is offset a few
        // pixels downward.
        golgeCiz(boya, olcek, notAlani.translated(0, 3), 8, QColor(0, 0, 0, 31), 8);
    }
    golgeCiz(boya, olcek, kutuAlani.translated(0, 4), 7, QColor(0, 0, 0, 64), 10);
    VardiyaKutusu::ciz(boya, kutuAlani, kutu);
    if (!metin.isEmpty()) {
        boya.setPen(QPen(sorunlu ? r.hata : r.cizgi, 1));
        // The danger background is a tint; laid on the surface it stays readable over
        // whatever lies under the shadow.
        boya.setBrush(r.yuzey);
        // The half-pixel inset puts the 1 px border on whole pixels.
        boya.drawRoundedRect(notAlani.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        if (sorunlu) {
            boya.setBrush(r.hataZemini);
            boya.drawRoundedRect(notAlani.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        }
        boya.setFont(yazi);
        boya.setPen(sorunlu ? r.hata : r.yazi);
        boya.drawText(notAlani.adjusted(notIcX, notIcY, -notIcX, -notIcY), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, metin);
    }
    boya.end();
    golgeResmi_ = resim;
}

void SurukKatmani::paintEvent(QPaintEvent*) {
    QPainter boya(this);
    boya.setRenderHint(QPainter::Antialiasing);
    if (!kaynak_.isEmpty() || !hedef_.isEmpty()) {
        boya.save();
        boya.setClipRect(kirp_);
        if (!kaynak_.isEmpty()) {
            // The source cell is covered with its day-tinted background at 65% opacity;
            // kaynakZemini gives the colour.
            boya.setOpacity(0.65);
            boya.setPen(Qt::NoPen);
            boya.setBrush(kaynakRengi_);
            boya.drawRoundedRect(QRectF(kaynak_), 6, 6);
            boya.setOpacity(1);
        }
        if (!hedef_.isEmpty()) {
            // The target gets a 2 px outline, in the error colour when the exchange has problems
            // and in the accent colour otherwise.
            boya.setPen(QPen(hedefSorunlu_ ? renkler().hata : renkler().vurgu, 2));
            boya.setBrush(Qt::NoBrush);
            boya.drawRoundedRect(QRectF(hedef_).adjusted(1, 1, -1, -1), 7, 7);
        }
        boya.restore();
    }
    // The shadow is drawn outside the clip, so it can float over headers and the names column.
    if (!golge_.isEmpty()) boya.drawPixmap(golge_.topLeft(), golgeResmi_);
}

// ---- the drag ----

namespace {

// Escape anywhere in the program ends a drag, and so does the window losing the pointer's
// owner (another window activated); installed on the application only while a drag runs.
class UygulamaSuzgeci : public QObject {
public:
    // Parented to the drag object, so it lives as long as that object; it is installed only during
    // a drag.
    explicit UygulamaSuzgeci(Surukleme& s) : QObject(&s), s_(s) {}

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        switch (olay->type()) {
            case QEvent::ShortcutOverride:
                // Escape is ours while dragging: no shortcut may take it first.
                if (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape && s_.suruyor()) {
                    olay->accept();
                    return true;
                }
                break;
            // Every key press in the program passes through escTusu, which consumes only Escape
            // during a drag.
            case QEvent::KeyPress: return s_.escTusu(static_cast<QKeyEvent*>(olay));
            case QEvent::WindowDeactivate:
                // Only the drag's own window losing activation cancels it.
                if (nesne == s_.pencere()) s_.surukTemizle();
                break;
            // Keeps the layer the size of the window and re-places its marks.
            case QEvent::Resize:
                if (nesne == s_.pencere() && s_.katman()) {
                    s_.katman()->setGeometry(s_.pencere()->rect());
                    s_.katman()->yenile();
                }
                break;
            default: break;
        }
        return false;
    }

private:
    Surukleme& s_;
};

}  // namespace

// ---- the recogniser ----

namespace {

// Turns the left mouse button on the table's viewport into a drag: it accepts only a real
// mouse (not a touch turned into mouse events), only a press on a box that can be dragged,
// and once the pointer has moved far enough it starts the drag where the button went down.
// Before that the table sees every event, so a press and release is a click.
class KutuSuruklemesi : public QObject {
public:
    // Parented to the drag object and filtering the viewport from construction on.
    KutuSuruklemesi(Surukleme& s, QWidget* gorunum) : QObject(&s), s_(s), gorunum_(gorunum) {
        gorunum->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        // gorunum_ is a QPointer, so events stop being handled once the viewport is gone.
        if (!gorunum_ || nesne != gorunum_) return false;
        switch (olay->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease: break;
            // The table being hidden cancels any drag.
            case QEvent::Hide: s_.surukTemizle(); return false;
            default: return false;
        }
        auto* m = static_cast<QMouseEvent*>(olay);
        // Synthesized events (from touch) and keyboard-started drags are left to the table.
        if (m->source() != Qt::MouseEventNotSynthesized || s_.klavyeyle()) return false;
        const QPoint p = gorunum_->mapTo(s_.pencere(), m->position().toPoint());
        if (olay->type() == QEvent::MouseButtonPress) {
            basilan_.reset();
            // A press is only remembered, never consumed, so the table still sees it as the start
            // of a click.
            if (m->button() == Qt::LeftButton && !s_.suruyor() && s_.surukleBaslayabilir(p)) basilan_ = p;
            return false;
        }
        if (olay->type() == QEvent::MouseButtonRelease) {
            basilan_.reset();
            // Release ends a running drag at the release point, and the event is consumed so the
            // table does not act on it.
            if (m->button() != Qt::LeftButton || !s_.suruyor()) return false;
            s_.surukGuncelle(p);
            s_.surukBitir();
            return true;
        }
        if (s_.suruyor()) {
            // The button came up where we never heard of it: the pointer was cancelled.
            if (!(m->buttons() & Qt::LeftButton)) {
                s_.surukTemizle();
                return false;
            }
            s_.surukGuncelle(p);
            return true;
        }
        // Manhattan distance from the press point, compared with the platform's drag threshold.
        if (basilan_ && (m->buttons() & Qt::LeftButton) &&
            (p - *basilan_).manhattanLength() >= QApplication::startDragDistance()) {
            const QPoint bas = *basilan_;
            basilan_.reset();
            // The drag starts where the button went down, then moves to the current point. If it
            // cannot start, the press is forgotten.
            if (s_.surukBasla(bas)) {
                s_.surukGuncelle(p);
                return true;
            }
        }
        return false;
    }

private:
    Surukleme& s_;
    QPointer<QWidget> gorunum_;
    std::optional<QPoint> basilan_;  // where the button went down on a box, window coordinates
};

}  // namespace

Surukleme::Surukleme(CizelgeSayfasi& sayfa) : QObject(&sayfa), sayfa_(sayfa) {
    // The recogniser is parented to this object and filters the table's viewport.
    new KutuSuruklemesi(*this, sayfa_.tablo()->viewport());
    // Scrolling, by wheel or by edge, moves the cells under a still pointer, so the target is
    // recomputed.
    connect(sayfa_.tablo()->verticalScrollBar(), &QScrollBar::valueChanged, this, &Surukleme::kaydirmaDegisti);
    connect(sayfa_.tablo()->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Surukleme::kaydirmaDegisti);
    // Created once here, and installed on the application only during a drag.
    uygulamaSuzgeci_ = new UygulamaSuzgeci(*this);
}

// Removes the filter, the layer, the timer and the pushed cursor if a drag is still running.
Surukleme::~Surukleme() { surukTemizle(); }

QWidget* Surukleme::pencere() const { return sayfa_.window(); }

IsletmeDurumu* Surukleme::durum() const { return sayfa_.durum(); }

// Window coordinates to the table viewport's coordinates.
QPoint Surukleme::tabloya(const QPoint& p) const { return sayfa_.tablo()->viewport()->mapFrom(pencere(), p); }

std::optional<Hucre> Surukleme::kutuBul(const QPoint& nokta) const { return sayfa_.tablo()->hucreAt(tabloya(nokta)); }

// Refused while dagitiliyor is set or with no state. A cell qualifies only if one of its
// assignments names a shift the business knows.
bool Surukleme::surukleBaslayabilir(const QPoint& nokta) const {
    if (sayfa_.dagitiliyor() || !sayfa_.durum()) return false;
    const auto h = kutuBul(nokta);
    const AyHesabi* hesap = sayfa_.tablo()->hesap();
    if (!h || !hesap) return false;
    const std::vector<Atama>* atamalar = hesap->hucre(h->kisi.toStdString(), h->gun.toStdString());
    if (!atamalar) return false;
    const Isletme& is = sayfa_.durum()->isletme();
    return std::any_of(atamalar->begin(), atamalar->end(), [&](const Atama& a) { return !a.v.empty() && is.vardiya(a.v); });
}

// The cell's rectangle in viewport coordinates, mapped through the window into the given widget;
// the size is unchanged.
std::optional<QRect> Surukleme::kutuYeri(const Hucre& hucre, const QWidget* katman) const {
    const auto r = sayfa_.tablo()->hucreAlani(hucre);
    if (!r) return std::nullopt;
    const QWidget* vp = sayfa_.tablo()->viewport();
    return QRect(katman->mapFrom(pencere(), vp->mapTo(pencere(), r->topLeft())), r->size());
}

QRect Surukleme::izgaraAlani(const QWidget* katman) const {
    QRect g = sayfa_.tablo()->govdeAlani();
    // setLeft moves only the left edge, so the names column is cut off the area.
    g.setLeft(CizelgeTablosu::adGenisligi);
    const QWidget* vp = sayfa_.tablo()->viewport();
    return QRect(katman->mapFrom(pencere(), vp->mapTo(pencere(), g.topLeft())), g.size());
}

// With no source or no valid day colour, the plain surface colour is used.
QColor Surukleme::kaynakZemini() const {
    const Renkler& r = renkler();
    const QColor gun = kaynak_ ? sayfa_.tablo()->gununZemini(kaynak_->gun) : QColor();
    if (!gun.isValid()) return r.yuzey;
    // The day's tint laid over the surface, as the table shows it.
    const double a = gun.alphaF();
    // Alpha blend over the surface. A red tint (255,0,0) at alpha 0.2 over white gives
    // (255,204,204).
    const auto karis = [a](int ust, int alt) { return static_cast<int>(std::lround(ust * a + alt * (1 - a))); };
    return QColor(karis(gun.red(), r.yuzey.red()), karis(gun.green(), r.yuzey.green()), karis(gun.blue(), r.yuzey.blue()));
}

// The first assignment with a known shift decides the box's kind, text and elle flag. Nothing
// found leaves the default look.
KutuGorunumu Surukleme::kaynakKutusu() const {
    KutuGorunumu k;
    const AyHesabi* hesap = sayfa_.tablo()->hesap();
    if (!kaynak_ || !hesap || !sayfa_.durum()) return k;
    const Isletme& is = sayfa_.durum()->isletme();
    const std::vector<Atama>* atamalar = hesap->hucre(kaynak_->kisi.toStdString(), kaynak_->gun.toStdString());
    if (!atamalar) return k;
    for (const Atama& a : *atamalar) {
        if (a.v.empty()) continue;
        const Vardiya* v = is.vardiya(a.v);
        if (!v) continue;
        k.tur = vardiyaTuru(*v);
        if (sayfa_.noktaGoster()) {
            const auto& kisalar = hesap->noktaKisalari();
            const auto it = kisalar.find(a.n);
            // In point mode the box shows the point's short name, or "?" when there is none or it
            // is empty.
            k.yazi = it == kisalar.end() || it->second.empty() ? QStringLiteral("?") : q(it->second);
        } else {
            k.yazi = q(v->kisa);
        }
        k.elle = a.e;
        break;
    }
    return k;
}

QString Surukleme::kisiAdi(const QString& kisiId) const {
    const IsletmeDurumu* d = sayfa_.durum();
    const Personel* p = d ? d->isletme().kisi(kisiId.toStdString()) : nullptr;
    return p ? q(p->ad) : QString();
}

bool Surukleme::surukBasla(const QPoint& nokta) {
    if (!surukleBaslayabilir(nokta)) return false;
    // Runs before the new state is set, because it wipes kaynak_ and klavyeyle_.
    surukTemizle();  // an old drag and its layer go
    kaynak_ = kutuBul(nokta);
    hedef_.reset();
    kaynaktanCikti_ = false;
    hedefSorunlari_.clear();
    imlec_ = nokta;
    katman_ = new SurukKatmani(*this, pencere());
    qApp->installEventFilter(uygulamaSuzgeci_);
    // imlecDegisti_ records the pushed cursor so surukTemizle pops it exactly once.
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    imlecDegisti_ = true;
    sayfa_.tablo()->ipucunuKapat();
    // Draws the source mark and shadow right away, before any move.
    katman_->yenile();
    emit basladi();
    return true;
}

void Surukleme::surukGuncelle(const QPoint& nokta) {
    // Ignored when no drag is running.
    if (!suruyor()) return;
    imlec_ = nokta;
    // Edge scrolling is started or stopped before the target is recomputed for the new point.
    kenardaKaydir();
    hedefiYenile();
}

void Surukleme::hedefiYenile() {
    if (!suruyor()) return;
    const auto hucre = kutuBul(imlec_);
    // Once the pointer's cell differs from the source, including no cell at all, this stays set
    // for the rest of the drag; surukBitir uses it to tell a click from a drop.
    if (hucre != kaynak_) kaynaktanCikti_ = true;
    if (hucre != hedef_) {
        hedef_ = hucre;
        hedefSorunlari_.clear();
        const IsletmeDurumu* d = sayfa_.durum();
        // Problems are computed only when the target cell changes. The model's change number is
        // recorded so modelDegisti can spot stale results.
        if (hucre && hucre != kaynak_ && d) {
            hedefSorunlari_ = takasSorunListesi(d->isletme(), sayfa_.ay().toStdString(), *kaynak_, *hucre);
            sorunlarinNo_ = d->degisiklikNo();
            ++sorunHesabi_;
        }
    }
    // The layer refreshes on every call, since the pointer moved even if the target did not.
    if (katman_) katman_->yenile();
}

QPointF Surukleme::kenarYonu(const QPoint& nokta) const {
    const QRect govde = sayfa_.tablo()->govdeAlani();
    // ::kenarYonu takes the point relative to the body's top-left corner.
    return ::kenarYonu(QPointF(tabloya(nokta) - govde.topLeft()), QSizeF(govde.size()));
}

void Surukleme::kenardaKaydir() {
    const QPointF adim = suruyor() ? kenarYonu(imlec_) : QPointF();
    // The timer exists only while the pointer is in an edge band; leaving the band deletes it.
    if (adim.isNull()) {
        delete zamanlayici_;
        zamanlayici_ = nullptr;
        return;
    }
    // A running timer reads the step from the current pointer on each tick, so it is not
    // restarted.
    if (zamanlayici_) return;
    // Fractional positions start from the bars' current values.
    kesirX_ = sayfa_.tablo()->horizontalScrollBar()->value();
    kesirY_ = sayfa_.tablo()->verticalScrollBar()->value();
    zamanlayici_ = new QTimer(this);
    zamanlayici_->setInterval(kenarAraligi);
    connect(zamanlayici_, &QTimer::timeout, this, &Surukleme::kenarAdimi);
    zamanlayici_->start();
}

void Surukleme::kenarAdimi() {
    const QPointF adim = suruyor() ? kenarYonu(imlec_) : QPointF();
    bool degisti = false;
    // Positions are kept as fractions so small steps add up. With a bar at 100 and a step of 6.3,
    // the values go 106.3 then 112.6, set as 106 then 113.
    const auto kaydir = [&](QScrollBar* cubuk, double& kesir, double fark) {
        // Someone else moved the bar (the wheel): go on from where it is.
        if (std::abs(kesir - cubuk->value()) >= 1) kesir = cubuk->value();
        const double yeni = std::clamp(kesir + fark, static_cast<double>(cubuk->minimum()), static_cast<double>(cubuk->maximum()));
        const int eski = cubuk->value();
        kesir = yeni;
        cubuk->setValue(static_cast<int>(std::lround(yeni)));
        if (cubuk->value() != eski) degisti = true;
    };
    if (adim.y() != 0) kaydir(sayfa_.tablo()->verticalScrollBar(), kesirY_, adim.y());
    if (adim.x() != 0) kaydir(sayfa_.tablo()->horizontalScrollBar(), kesirX_, adim.x());
    // When neither bar moved, as at the ends of both bars, the timer stops.
    if (!degisti) {
        delete zamanlayici_;
        zamanlayici_ = nullptr;
        return;
    }
    hedefiYenile();
}

void Surukleme::kaydirmaDegisti() {
    // The wheel or the edge moved the days under a pointer that stood still.
    hedefiYenile();
}

void Surukleme::surukBitir() {
    // Copies the state first, because surukTemizle clears it.
    const auto kaynak = kaynak_;
    const auto hedef = hedef_;
    const auto sorunlar = hedefSorunlari_;
    const bool cikti = kaynaktanCikti_;
    const QPoint imlec = imlec_;
    surukTemizle();
    if (!kaynak) return;
    IsletmeDurumu* d = sayfa_.durum();
    if (!d) return;
    // A drop that never left the source counts as a click and opens the cell menu at the pointer,
    // if the person still exists.
    if (!cikti) {
        if (d->isletme().kisi(kaynak->kisi.toStdString()))
            sayfa_.hucreMenusu(kaynak->kisi, kaynak->gun, pencere()->mapToGlobal(imlec));
        return;
    }
    // Exchanges happen only between different cells whose day strings share their first seven
    // characters, which also serve as the schedule's month key.
    if (!hedef || hedef == kaynak || hedef->gun.left(7) != kaynak->gun.left(7)) return;
    // An exchange with someone who is gone would leave a duty that nobody holds.
    if (!d->isletme().kisi(kaynak->kisi.toStdString()) || !d->isletme().kisi(hedef->kisi.toStdString())) return;
    const std::string ay = kaynak->gun.left(7).toStdString();
    // The notice is built before the change, using the problems shown during the drag.
    const QString metin = takasBildirimi(d->isletme(), *kaynak, *hedef, sorunlar);
    d->degistir([&](Isletme& is) {
        // A month without a schedule gets one, with its ay field set.
        auto [it, yeni] = is.cizelgeler.try_emplace(ay);
        if (yeni) it->second.ay = ay;
        it->second.atamalar = takasla(it->second.atamalar, kutu(*kaynak), kutu(*hedef));
    });
    degisiklikBildir(&sayfa_, *d, metin);
}

void Surukleme::surukTemizle() {
    // Can be called at any time, even with no drag running; bitti is emitted only if a drag was
    // running.
    const bool suruyordu = suruyor();
    delete zamanlayici_;
    zamanlayici_ = nullptr;
    // qApp may be gone when this runs from the destructor during shutdown.
    if (qApp) qApp->removeEventFilter(uygulamaSuzgeci_);
    // katman_ is a QPointer, so deleting it when empty or already destroyed does nothing.
    delete katman_.data();
    if (imlecDegisti_) {
        QGuiApplication::restoreOverrideCursor();
        imlecDegisti_ = false;
    }
    kaynak_.reset();
    hedef_.reset();
    hedefSorunlari_.clear();
    klavyeyle_ = false;
    if (suruyordu) emit bitti();
}

// Consumes only an Escape press during a drag, which cancels it.
bool Surukleme::escTusu(QKeyEvent* olay) {
    if (olay->type() != QEvent::KeyPress || olay->key() != Qt::Key_Escape || !suruyor()) return false;
    surukTemizle();
    return true;
}

bool Surukleme::hucredenBasla(const Hucre& hucre) {
    // Keyboard drags start at the cell's centre, in window coordinates.
    const auto r = kutuYeri(hucre, pencere());
    if (!r || !surukBasla(r->center())) return false;
    // Set after surukBasla, whose cleanup resets it; while set, the recogniser ignores the mouse.
    klavyeyle_ = true;
    return true;
}

void Surukleme::hedefeGit(const Hucre& hucre) {
    if (!suruyor()) return;
    // The cell is scrolled into view first so kutuYeri can find its rectangle; the pointer then
    // jumps to the cell's centre.
    sayfa_.tablo()->hucreyiGoster(hucre);
    if (const auto r = kutuYeri(hucre, pencere())) {
        imlec_ = r->center();
        hedefiYenile();
    }
}

void Surukleme::modelDegisti() {
    const IsletmeDurumu* d = sayfa_.durum();
    // Recomputes only during a drag and only when the model changed since the problems were last
    // computed.
    if (!suruyor() || !d || d->degisiklikNo() == sorunlarinNo_) return;
    hedefSorunlari_.clear();
    if (hedef_ && hedef_ != kaynak_) {
        hedefSorunlari_ = takasSorunListesi(d->isletme(), sayfa_.ay().toStdString(), *kaynak_, *hedef_);
        ++sorunHesabi_;
    }
    // Recorded even with no target, so a later unchanged model is skipped.
    sorunlarinNo_ = d->degisiklikNo();
    if (katman_) katman_->yenile();
}
