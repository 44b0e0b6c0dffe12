#include "cikti/pdf_metin.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace pdf {

namespace {

constexpr int kOnbellekBoyu = 4;
// A text measured at width w must not wrap again when drawn at exactly w.
constexpr double kPay = 0.05;
const QChar kUcNokta(0x2026);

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
Bicimli kisalt(const Bicimli& tam, int uzunluk) {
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
    double genislik = 0;  // the width it was laid out at
    QTextLayout layout;
    QSizeF boyut;  // natural size in points

    Duzen(const Bicimli& b, const QFont& temel, Qt::Alignment hiza, double g, bool sar)
        : genislik(g), layout(b.metin, temel, olcuAygiti()) {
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
};

Metin::Metin(std::vector<MetinParcasi> parcalar, MetinSecenegi secenek)
    : parcalar_(std::move(parcalar)), secenek_(secenek) {}

Metin::~Metin() = default;

std::shared_ptr<const Metin::Duzen> Metin::duzen(double genislik) const {
    for (const auto& d : onbellek_)
        if (std::abs(d->genislik - genislik) < 1e-6)
            return d;

    const Bicimli tam = birlestir(parcalar_);
    const QFont temel = tam.bicimler.isEmpty() ? QFont(QFont(), olcuAygiti())
                                               : tam.bicimler.front().format.font();
    const Qt::Alignment hiza = qtHizasi(secenek_.hiza);
    const bool sar = secenek_.sar;
    auto d = std::make_shared<Duzen>(tam, temel, hiza, genislik, sar);

    const int sinir = secenek_.enFazlaSatir;
    if (sinir > 0 && d->layout.lineCount() > sinir) {
        // Keep the longest prefix that still fits in `sinir` lines with the ellipsis.
        const int bas = d->layout.lineAt(sinir - 1).textStart();
        int alt = 0;
        int ust = static_cast<int>(tam.metin.size()) - bas;
        while (alt < ust) {
            const int orta = (alt + ust + 1) / 2;
            Duzen deneme(kisalt(tam, bas + orta), temel, hiza, genislik, sar);
            if (deneme.layout.lineCount() <= sinir)
                alt = orta;
            else
                ust = orta - 1;
        }
        d = std::make_shared<Duzen>(kisalt(tam, bas + alt), temel, hiza, genislik, sar);
    }

    if (static_cast<int>(onbellek_.size()) >= kOnbellekBoyu)
        onbellek_.erase(onbellek_.begin());
    onbellek_.push_back(d);
    return d;
}

QSizeF Metin::olc(double genislik) const { return duzen(genislik)->boyut; }

void Metin::ciz(QPainter& p, const QRectF& alan) const {
    const auto d = duzen(alan.width());
    // Glyph positions are in device units; draw them in an unscaled space.
    p.save();
    p.scale(1 / kOlcek, 1 / kOlcek);
    d->layout.draw(&p, alan.topLeft() * kOlcek);
    p.restore();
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

}  // namespace pdf
