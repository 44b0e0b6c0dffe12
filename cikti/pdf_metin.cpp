#include "cikti/pdf_metin.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace pdf {

namespace {

// A text measured at width w must not wrap again when drawn at exactly w.
constexpr double kPay = 0.05;
const QChar kUcNokta(0x2026);
// Layouts kept per thread: two generations of this many, the older dropped as a whole.
constexpr size_t kNesil = 2048;

Qt::Alignment qtHizasi(Hiza h) {
    switch (h) {
    case Hiza::Orta:
        return Qt::AlignHCenter;
    case Hiza::Son:
        return Qt::AlignRight;
    case Hiza::Bas:
        break;
    }
    return Qt::AlignLeft;
}

qint64 genislikAnahtari(double genislik) { return std::llround(genislik * 1e4); }

struct Bicimli {
    QString metin;
    QList<QTextLayout::FormatRange> bicimler;
};

Bicimli birlestir(const std::vector<MetinParcasi>& parcalar) {
    Bicimli b;
    for (const MetinParcasi& parca : parcalar) {
        if (parca.metin.isEmpty())
            continue;
        QTextLayout::FormatRange aralik;
        aralik.start = static_cast<int>(b.metin.size());
        aralik.length = static_cast<int>(parca.metin.size());
        aralik.format.setFont(yaziFontu(parca.stil));
        aralik.format.setForeground(parca.stil.renk);
        b.bicimler.append(aralik);
        b.metin += parca.metin;
    }
    return b;
}

// The first `uzunluk` characters followed by an ellipsis that takes the style before it.
Bicimli kisalt(const Bicimli& tam, qsizetype uzunluk) {
    Bicimli b;
    b.metin = tam.metin.left(uzunluk);
    while (!b.metin.isEmpty() && b.metin.back().isSpace())
        b.metin.chop(1);
    const int son = static_cast<int>(b.metin.size());
    for (QTextLayout::FormatRange aralik : tam.bicimler) {
        if (aralik.start >= son)
            break;
        aralik.length = std::min(aralik.length, son - aralik.start);
        b.bicimler.append(aralik);
    }
    if (b.bicimler.isEmpty() && !tam.bicimler.isEmpty()) {
        QTextLayout::FormatRange ilk = tam.bicimler.front();
        ilk.start = 0;
        ilk.length = 0;
        b.bicimler.append(ilk);
    }
    b.metin += kUcNokta;
    if (!b.bicimler.isEmpty())
        b.bicimler.back().length += 1 + (son - (b.bicimler.back().start + b.bicimler.back().length));
    return b;
}

// The narrowest advance a visible character of the font can have, in points: no line of width
// w holds more than w divided by it.
double enDarAdim(const YaziStili& stil) {
    thread_local QHash<QString, double> bilinen;
    const QString anahtar = stil.yazitipi.aile + QChar(1) + QString::number(stil.yazitipi.agirlik) + QChar(1) +
                            QString::number(stil.boyut, 'g', 17);
    if (const auto it = bilinen.constFind(anahtar); it != bilinen.constEnd())
        return *it;
    const QFontMetricsF olcu(yaziFontu(stil), olcuAygiti());
    double en = std::numeric_limits<double>::max();
    for (const QChar c : QStringLiteral(" .,:;'!|ıijlrtf1"))
        en = std::min(en, olcu.horizontalAdvance(c) / kOlcek);
    en = std::max(en, stil.boyut * 0.05);
    bilinen.insert(anahtar, en);
    return en;
}

}  // namespace

QFont yaziFontu(const YaziStili& stil) {
    QFont f(stil.yazitipi.aile);
    f.setWeight(stil.yazitipi.agirlik);
    f.setPointSizeF(stil.boyut);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Contextual alternates (Inter shapes "-" and "(" next to digits) have no Unicode mapping in
    // the PDF, so text extraction and search would lose them; Latin text needs no shaping.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return QFont(f, olcuAygiti());
}

struct Metin::Duzen {
    qint64 genislik = 0;  // genislikAnahtari of the width it was laid out at
    QTextLayout layout;
    QSizeF boyut;  // natural size in points
    // The glyphs of each run with its colour, found when the text is first drawn: a text drawn
    // on every page is shaped once.
    mutable std::optional<std::vector<std::pair<QColor, QGlyphRun>>> cizim;

    const std::vector<std::pair<QColor, QGlyphRun>>& glifler() const {
        if (!cizim) {
            cizim.emplace();
            for (const QTextLayout::FormatRange& f : layout.formats())
                for (QGlyphRun g : layout.glyphRuns(f.start, f.length)) {
                    // On whole device units (a 1200th of an inch) the PDF writes each glyph's
                    // place in a few digits instead of ten; no eye can see the difference.
                    QList<QPointF> yerler = g.positions();
                    for (QPointF& y : yerler)
                        y = QPointF(std::round(y.x()), std::round(y.y()));
                    g.setPositions(yerler);
                    cizim->emplace_back(f.format.foreground().color(), std::move(g));
                }
        }
        return *cizim;
    }

    Duzen(const Bicimli& b, Qt::Alignment hiza, double g, bool sar)
        : genislik(genislikAnahtari(g)), layout(b.metin, temelFont(b), olcuAygiti()) {
        QTextOption secenek(hiza);
        secenek.setWrapMode(sar ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(secenek);
        layout.setFormats(b.bicimler);
        layout.setCacheEnabled(true);
        const double satirGenisligi = (g + kPay) * kOlcek;
        layout.beginLayout();
        double y = 0;
        double enGenis = 0;
        for (QTextLine satir = layout.createLine(); satir.isValid(); satir = layout.createLine()) {
            satir.setLineWidth(satirGenisligi);
            satir.setPosition(QPointF(0, y));
            y += satir.height();
            enGenis = std::max(enGenis, satir.naturalTextWidth());
        }
        layout.endLayout();
        boyut = QSizeF(sar ? std::min(enGenis / kOlcek, std::max(g, 0.0)) : enGenis / kOlcek, y / kOlcek);
    }

    static QFont temelFont(const Bicimli& b) {
        return b.bicimler.isEmpty() ? QFont(QFont(), olcuAygiti()) : b.bicimler.front().format.font();
    }
};

namespace {

using DuzenP = std::shared_ptr<const Metin::Duzen>;

bool ayni(const std::vector<MetinParcasi>& a, const std::vector<MetinParcasi>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MetinParcasi& x, const MetinParcasi& y) {
        return x.metin == y.metin && x.kisalabilir == y.kisalabilir && x.stil.boyut == y.stil.boyut &&
               x.stil.renk.rgba() == y.stil.renk.rgba() && x.stil.yazitipi.agirlik == y.stil.yazitipi.agirlik &&
               x.stil.yazitipi.aile == y.stil.yazitipi.aile;
    });
}

bool ayni(const MetinSecenegi& a, const MetinSecenegi& b) {
    return a.hiza == b.hiza && a.enFazlaSatir == b.enFazlaSatir && a.sar == b.sar;
}

size_t karistir(size_t ozet, size_t deger) { return ozet ^ (deger + 0x9E3779B97F4A7C15ULL + (ozet << 6) + (ozet >> 2)); }

// A text at one width, as the cache keeps it.
struct Anahtar {
    std::vector<MetinParcasi> parcalar;
    MetinSecenegi secenek;
    qint64 genislik = 0;
    size_t ozet = 0;
};

// The same, pointing into an element: looking up copies nothing.
struct Bakis {
    const std::vector<MetinParcasi>* parcalar;
    const MetinSecenegi* secenek;
    qint64 genislik = 0;
    size_t ozet = 0;
};

struct AnahtarOzeti {
    using is_transparent = void;
    size_t operator()(const Anahtar& a) const { return a.ozet; }
    size_t operator()(const Bakis& a) const { return a.ozet; }
};

struct AnahtarEsitligi {
    using is_transparent = void;
    bool operator()(const Anahtar& a, const Anahtar& b) const {
        return a.ozet == b.ozet && a.genislik == b.genislik && ayni(a.secenek, b.secenek) && ayni(a.parcalar, b.parcalar);
    }
    bool operator()(const Bakis& a, const Anahtar& b) const {
        return a.ozet == b.ozet && a.genislik == b.genislik && ayni(*a.secenek, b.secenek) &&
               ayni(*a.parcalar, b.parcalar);
    }
    bool operator()(const Anahtar& a, const Bakis& b) const { return (*this)(b, a); }
};

// Two generations: when the new one is full it becomes the old one and the old one is dropped,
// so memory stays bounded while what a page keeps using stays found.
class Onbellek {
public:
    DuzenP bul(const Bakis& a) {
        if (const auto it = yeni_.find(a); it != yeni_.end())
            return it->second;
        if (const auto it = eski_.find(a); it != eski_.end()) {
            DuzenP d = it->second;
            koy(a, d);
            return d;
        }
        return nullptr;
    }
    void koy(const Bakis& a, DuzenP d) {
        if (yeni_.size() >= kNesil) {
            eski_ = std::move(yeni_);
            yeni_ = {};
        }
        yeni_.insert_or_assign(Anahtar{*a.parcalar, *a.secenek, a.genislik, a.ozet}, std::move(d));
    }
    void bosalt() {
        yeni_ = {};
        eski_ = {};
    }

private:
    using Harita = std::unordered_map<Anahtar, DuzenP, AnahtarOzeti, AnahtarEsitligi>;
    Harita yeni_;
    Harita eski_;
};

thread_local Onbellek onbellek;

bool sigar(const Bicimli& b, Qt::Alignment hiza, double genislik, int sinir) {
    return Metin::Duzen(b, hiza, genislik, true).layout.lineCount() <= sinir;
}

// The largest n in [alt, ust] for which `uyar(n)` holds, given that it holds for alt
// (longer texts take more lines).
template <typename F>
qsizetype enUzun(qsizetype alt, qsizetype ust, F uyar) {
    while (alt < ust) {
        const qsizetype orta = (alt + ust + 1) / 2;
        if (uyar(orta))
            alt = orta;
        else
            ust = orta - 1;
    }
    return alt;
}

DuzenP yerlestir(std::vector<MetinParcasi> parcalar, const MetinSecenegi& secenek, double genislik) {
    const Qt::Alignment hiza = qtHizasi(secenek.hiza);
    // An unwrapped text is one line whatever its limit.
    const int sinir = secenek.sar ? std::max(secenek.enFazlaSatir, 0) : 1;
    if (sinir == 0)
        return std::make_shared<Metin::Duzen>(birlestir(parcalar), hiza, genislik, true);

    // Cut to what `sinir` lines could ever hold before anything is laid out.
    qsizetype toplam = 0;
    double adim = std::numeric_limits<double>::max();
    int kisalabilir = -1;
    for (size_t i = 0; i < parcalar.size(); ++i) {
        if (parcalar[i].metin.isEmpty())
            continue;
        toplam += parcalar[i].metin.size();
        adim = std::min(adim, enDarAdim(parcalar[i].stil));
        if (parcalar[i].kisalabilir && kisalabilir < 0)
            kisalabilir = static_cast<int>(i);
    }
    const double g = std::max(genislik, 0.0);
    const double alan = secenek.sar ? sinir * (g + 1) : 2 * g + 40;
    const qsizetype sigabilen = static_cast<qsizetype>(std::ceil(alan / adim)) + 2;
    bool kesildi = false;
    if (toplam > sigabilen) {
        kesildi = true;
        const qsizetype digerleri =
            kisalabilir < 0 ? toplam : toplam - parcalar[static_cast<size_t>(kisalabilir)].metin.size();
        if (kisalabilir >= 0 && digerleri < sigabilen) {
            QString& m = parcalar[static_cast<size_t>(kisalabilir)].metin;
            m.truncate(sigabilen - digerleri);
        } else {
            qsizetype kalan = sigabilen;
            for (MetinParcasi& p : parcalar) {
                p.metin.truncate(kalan);
                kalan -= p.metin.size();
            }
        }
    }

    const Bicimli tam = birlestir(parcalar);
    auto d = std::make_shared<Metin::Duzen>(tam, hiza, genislik, secenek.sar);
    const int satirlar = d->layout.lineCount();
    if (!kesildi && satirlar <= sinir)
        return d;
    if (!secenek.sar)
        return std::make_shared<Metin::Duzen>(kisalt(tam, tam.metin.size()), hiza, genislik, false);

    // The shrinkable run gives way, ending in the ellipsis.
    if (kisalabilir >= 0) {
        const QString asil = parcalar[static_cast<size_t>(kisalabilir)].metin;
        auto deneme = [&](qsizetype n) {
            std::vector<MetinParcasi> p = parcalar;
            QString m = asil.left(n);
            while (!m.isEmpty() && m.back().isSpace())
                m.chop(1);
            p[static_cast<size_t>(kisalabilir)].metin = m + kUcNokta;
            return birlestir(p);
        };
        if (sigar(deneme(0), hiza, genislik, sinir)) {
            const qsizetype ust = kesildi ? asil.size() : asil.size() - 1;
            const qsizetype n = enUzun(0, ust, [&](qsizetype n) { return sigar(deneme(n), hiza, genislik, sinir); });
            return std::make_shared<Metin::Duzen>(deneme(n), hiza, genislik, true);
        }
    }

    // The end gives way: the longest prefix that still fits with the ellipsis.
    const qsizetype bas = d->layout.lineAt(std::min(satirlar, sinir) - 1).textStart();
    const qsizetype ust = kesildi ? tam.metin.size() - bas : tam.metin.size() - bas - 1;
    const qsizetype n =
        enUzun(0, std::max<qsizetype>(ust, 0), [&](qsizetype n) { return sigar(kisalt(tam, bas + n), hiza, genislik, sinir); });
    return std::make_shared<Metin::Duzen>(kisalt(tam, bas + n), hiza, genislik, true);
}

}  // namespace

Metin::Metin(std::vector<MetinParcasi> parcalar, MetinSecenegi secenek)
    : parcalar_(std::move(parcalar)), secenek_(secenek) {}

Metin::~Metin() = default;

size_t Metin::ozet() const {
    if (!ozet_) {
        size_t o = qHash(static_cast<int>(secenek_.hiza)) ^ (static_cast<size_t>(secenek_.enFazlaSatir) << 8) ^
                   (secenek_.sar ? 1u : 0u);
        for (const MetinParcasi& p : parcalar_) {
            o = karistir(o, qHash(p.metin));
            o = karistir(o, qHash(p.stil.yazitipi.aile));
            o = karistir(o, qHash(p.stil.boyut));
            o = karistir(o, p.stil.renk.rgba() ^ (static_cast<size_t>(p.stil.yazitipi.agirlik) << 32) ^
                                (p.kisalabilir ? 1ULL << 48 : 0));
        }
        ozet_ = o;
    }
    return *ozet_;
}

std::shared_ptr<const Metin::Duzen> Metin::duzen(double genislik) const {
    const qint64 g = genislikAnahtari(genislik);
    for (const auto& d : son_)
        if (d && d->genislik == g)
            return d;
    const Bakis a{&parcalar_, &secenek_, g, karistir(ozet(), std::hash<qint64>{}(g))};
    DuzenP d = onbellek.bul(a);
    if (!d) {
        d = yerlestir(parcalar_, secenek_, genislik);
        onbellek.koy(a, d);
    }
    son_[1] = son_[0];
    son_[0] = d;
    return d;
}

QSizeF Metin::olc(double genislik) const { return duzen(genislik)->boyut; }

namespace {
thread_local YazilarSonra* bekleten = nullptr;
}

struct YazilarSonra::Bekleyen {
    std::optional<QRectF> kesme;
    QRgb renk;
    QPointF yer;
    const QGlyphRun* glifler;
    std::shared_ptr<const Metin::Duzen> duzen;  // keeps the glyphs
};

YazilarSonra::YazilarSonra(QPainter& p) : p_(p), onceki_(bekleten) { bekleten = this; }

YazilarSonra::~YazilarSonra() {
    bekleten = onceki_;
    auto kesmeSirasi = [](const std::optional<QRectF>& r) {
        return r ? std::tuple(1, r->top(), r->left(), r->bottom(), r->right()) : std::tuple(0, 0.0, 0.0, 0.0, 0.0);
    };
    std::stable_sort(bekleyenler_.begin(), bekleyenler_.end(), [&](const Bekleyen& a, const Bekleyen& b) {
        const auto ka = kesmeSirasi(a.kesme);
        const auto kb = kesmeSirasi(b.kesme);
        return ka != kb ? ka < kb : a.renk < b.renk;
    });
    const bool kesiliydi = p_.hasClipping();
    const QRectF eskiKesme = kesiliydi ? p_.clipBoundingRect() : QRectF();
    std::optional<std::optional<QRectF>> simdiki;
    for (const Bekleyen& b : bekleyenler_) {
        // Text cut away whole (what a page could not hold) is left out rather than hidden: it
        // would still be found by search and copied out of the page.
        if (b.kesme && !b.kesme->intersects(b.glifler->boundingRect().translated(b.yer)))
            continue;
        if (!simdiki || *simdiki != b.kesme) {
            if (b.kesme)
                p_.setClipRect(*b.kesme);
            else
                p_.setClipping(false);
            simdiki = b.kesme;
        }
        p_.setPen(QColor::fromRgba(b.renk));
        p_.drawGlyphRun(b.yer, *b.glifler);
    }
    if (simdiki) {
        if (kesiliydi)
            p_.setClipRect(eskiKesme);
        else
            p_.setClipping(false);
    }
}

void Metin::ciz(QPainter& p, const QRectF& alan) const {
    const auto d = duzen(alan.width());
    const QPointF yer = aygitta(alan.topLeft());
    if (bekleten && &bekleten->p_ == &p) {
        const std::optional<QRectF> kesme = p.hasClipping() ? std::optional(p.clipBoundingRect()) : std::nullopt;
        for (const auto& [renk, glifler] : d->glifler())
            bekleten->bekleyenler_.push_back({kesme, renk.rgba(), yer, &glifler, d});
        return;
    }
    for (const auto& [renk, glifler] : d->glifler()) {
        p.setPen(renk);
        p.drawGlyphRun(yer, glifler);
    }
}

QStringList Metin::satirlar(double genislik) const {
    const auto d = duzen(genislik);
    QStringList sonuc;
    const QString& tum = d->layout.text();
    for (int i = 0; i < d->layout.lineCount(); ++i) {
        const QTextLine satir = d->layout.lineAt(i);
        sonuc << tum.mid(satir.textStart(), satir.textLength()).trimmed();
    }
    return sonuc;
}

OgeP metin(const QString& yazi, const YaziStili& stil, MetinSecenegi secenek) {
    return std::make_shared<Metin>(std::vector<MetinParcasi>{{yazi, stil}}, secenek);
}

OgeP metin(std::vector<MetinParcasi> parcalar, MetinSecenegi secenek) {
    return std::make_shared<Metin>(std::move(parcalar), secenek);
}

QString Metin::gosterilen(double genislik) const { return duzen(genislik)->layout.text(); }

QString sigdir(const QString& yazi, const YaziStili& stil, double genislik, int satir) {
    return Metin({{yazi, stil}}, {Hiza::Bas, std::max(satir, 1)}).gosterilen(genislik);
}

void metinOnbelleginiBosalt() { onbellek.bosalt(); }

}  // namespace pdf
