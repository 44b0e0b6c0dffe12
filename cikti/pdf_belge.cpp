#include "cikti/pdf_belge.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>

#include <deque>

namespace pdf {

namespace {

constexpr double kPay = 1e-6;
// Overflow is cut a little outside the area, so that lines on its edge keep their full width.
constexpr double kKesmePayi = 1;

QPageLayout sayfaDuzeni(const SayfaBicimi& b) {
    const QPageSize boyut(b.boyut == KagitBoyu::A3 ? QPageSize::A3 : QPageSize::A4);
    return QPageLayout(boyut, b.yon == Yon::Yatay ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

double yuksekligi(const SayfaUretici& uretici, const SayfaBilgisi& bilgi, double genislik) {
    if (!uretici)
        return 0;
    const OgeP oge = uretici(bilgi);
    return oge ? oge->olc(genislik).height() : 0;
}

QByteArray pdfMetni(const QString& metin) {
    QByteArray onaltilik = "FEFF";
    for (const QChar c : metin)
        onaltilik += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return "<" + onaltilik + ">";
}

// Qt's writer has no author entry; it is added to the information dictionary afterwards and
// every byte offset behind it is moved. The file is left as it was when its layout is unfamiliar.
bool yazarEkle(QByteArray& pdf, const QString& yazar) {
    if (yazar.isEmpty())
        return true;
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    if (xref < 0)
        return false;
    static const QRegularExpression bilgiRe(QStringLiteral("/Info (\\d+) 0 R"));
    const auto bilgi = bilgiRe.match(QString::fromLatin1(pdf.mid(xref)));
    if (!bilgi.hasMatch())
        return false;
    const QByteArray nesneBasi = "\n" + bilgi.captured(1).toLatin1() + " 0 obj\n<<";
    const qsizetype nesne = pdf.indexOf(nesneBasi);
    if (nesne < 0 || nesne > xref)
        return false;
    const qsizetype yer = nesne + nesneBasi.size();
    const QByteArray ek = "\n/Author " + pdfMetni(yazar);
    const qsizetype kayma = ek.size();

    // Cross-reference entries: "0000000009 00000 n \n", 20 bytes each.
    QByteArray tablo = pdf.mid(xref + 1);
    QList<QByteArray> satirlar = tablo.split('\n');
    bool sonrakiStartxref = false;
    for (QByteArray& satir : satirlar) {
        if (sonrakiStartxref) {
            bool tamam = false;
            const qlonglong eski = satir.trimmed().toLongLong(&tamam);
            if (!tamam)
                return false;
            satir = QByteArray::number(eski + kayma);
            sonrakiStartxref = false;
            continue;
        }
        if (satir == "startxref") {
            sonrakiStartxref = true;
            continue;
        }
        if (satir.size() >= 18 && (satir.at(17) == 'n') && satir.at(10) == ' ') {
            bool tamam = false;
            const qlonglong konum = satir.left(10).toLongLong(&tamam);
            if (!tamam)
                return false;
            if (konum >= yer)
                satir.replace(0, 10, QByteArray::number(konum + kayma).rightJustified(10, '0'));
        }
    }
    pdf = pdf.left(yer) + ek + pdf.mid(yer, xref + 1 - yer) + satirlar.join('\n');
    return true;
}

}  // namespace

QSizeF SayfaBicimi::noktalar() const { return sayfaDuzeni(*this).fullRectPoints().size(); }

Belge::Belge(BelgeBilgisi bilgi) : bilgi_(std::move(bilgi)) {}

void Belge::ekle(TekSayfa tek) {
    Sayfa s;
    s.bicim = tek.bicim;
    s.kenar = tek.kenar;
    s.tek = std::move(tek.icerik);
    const QSizeF boyut = s.bicim.noktalar();
    s.govdeYuksekligi = boyut.height() - 2 * s.kenar;
    sayfalar_.push_back(std::move(s));
}

void Belge::ekle(const SayfaAkisi& akis) {
    const QSizeF boyut = akis.bicim.noktalar();
    const double genislik = boyut.width() - 2 * akis.kenar;

    auto yeniSayfa = [&]() -> Sayfa& {
        Sayfa s;
        s.bicim = akis.bicim;
        s.kenar = akis.kenar;
        s.ust = akis.ust;
        s.alt = akis.alt;
        // The real count is known only at the end; a header or footer must not change height with it.
        const SayfaBilgisi gecici{sayfaSayisi() + 1, sayfaSayisi() + 2};
        s.govdeUstu = yuksekligi(s.ust, gecici, genislik);
        s.govdeYuksekligi = boyut.height() - 2 * s.kenar - s.govdeUstu - yuksekligi(s.alt, gecici, genislik);
        sayfalar_.push_back(std::move(s));
        return sayfalar_.back();
    };

    std::deque<OgeP> kuyruk(akis.icerik.begin(), akis.icerik.end());
    Sayfa* sayfa = &yeniSayfa();
    double y = 0;
    while (!kuyruk.empty()) {
        const OgeP oge = kuyruk.front();
        kuyruk.pop_front();
        if (!oge)
            continue;
        const double kalan = sayfa->govdeYuksekligi - y;
        const double h = oge->olc(genislik).height();
        if (h <= kalan + kPay) {
            sayfa->parcalar.push_back({oge, y, h});
            y += h;
            continue;
        }
        const bool bos = sayfa->parcalar.empty();
        if (const auto bolum = oge->bol(genislik, kalan, bos); bolum && bolum->sigan) {
            sayfa->parcalar.push_back({bolum->sigan, y, bolum->sigan->olc(genislik).height()});
            if (bolum->kalan)
                kuyruk.push_front(bolum->kalan);
            y = sayfa->govdeYuksekligi;
            continue;
        }
        if (bos) {
            // Taller than a whole page and not splittable: it gets the page and is cut.
            sayfa->parcalar.push_back({oge, y, h});
            y = sayfa->govdeYuksekligi;
            continue;
        }
        kuyruk.push_front(oge);
        sayfa = &yeniSayfa();
        y = 0;
    }
}

void Belge::ciz(QPainter& p, const Sayfa& sayfa, const SayfaBilgisi& bilgi) const {
    const QSizeF boyut = sayfa.bicim.noktalar();
    const QRectF alan(sayfa.kenar, sayfa.kenar, boyut.width() - 2 * sayfa.kenar, boyut.height() - 2 * sayfa.kenar);
    p.resetTransform();
    p.scale(kOlcek, kOlcek);
    p.setRenderHint(QPainter::Antialiasing);

    if (sayfa.tek) {
        if (const OgeP icerik = sayfa.tek(bilgi)) {
            p.save();
            p.setClipRect(alan.adjusted(-kKesmePayi, -kKesmePayi, kKesmePayi, kKesmePayi));
            icerik->ciz(p, alan);
            p.restore();
        }
        return;
    }
    if (sayfa.ust)
        if (const OgeP ust = sayfa.ust(bilgi))
            ust->ciz(p, QRectF(alan.left(), alan.top(), alan.width(), ust->olc(alan.width()).height()));
    const QRectF govde(alan.left(), alan.top() + sayfa.govdeUstu, alan.width(), sayfa.govdeYuksekligi);
    p.save();
    p.setClipRect(govde.adjusted(-kKesmePayi, -kKesmePayi, kKesmePayi, kKesmePayi));
    for (const Yerlesim& parca : sayfa.parcalar)
        parca.oge->ciz(p, QRectF(govde.left(), govde.top() + parca.y, govde.width(), parca.yukseklik));
    p.restore();
    if (sayfa.alt)
        if (const OgeP alt = sayfa.alt(bilgi)) {
            const double h = alt->olc(alan.width()).height();
            alt->ciz(p, QRectF(alan.left(), alan.bottom() - h, alan.width(), h));
        }
}

QByteArray Belge::kaydet() const {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    if (yaz(tampon) != YazmaSonucu::tamam)
        return {};
    return tampon.data();
}

YazmaSonucu Belge::yaz(QIODevice& hedef, const YazmaSecenekleri& secenekler) const {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter yazici(&tampon);
        yazici.setResolution(static_cast<int>(kCozunurluk));
        yazici.setTitle(bilgi_.baslik);
        yazici.setCreator(bilgi_.olusturan);
        const std::vector<Sayfa> bos{Sayfa{}};
        const std::vector<Sayfa>& sayfalar = sayfalar_.empty() ? bos : sayfalar_;
        yazici.setPageLayout(sayfaDuzeni(sayfalar.front().bicim));
        QPainter p;
        if (!p.begin(&yazici))
            return YazmaSonucu::hata;
        const int toplam = static_cast<int>(sayfalar.size());
        for (int i = 0; i < toplam; ++i) {
            if (i > 0) {
                yazici.setPageLayout(sayfaDuzeni(sayfalar[static_cast<size_t>(i)].bicim));
                if (!yazici.newPage())
                    return YazmaSonucu::hata;
            }
            ciz(p, sayfalar[static_cast<size_t>(i)], SayfaBilgisi{i + 1, toplam});
            if (secenekler.ilerleme)
                secenekler.ilerleme(i + 1, toplam);
            if (secenekler.iptal && secenekler.iptal->load())
                return YazmaSonucu::iptal;
        }
        if (!p.end())
            return YazmaSonucu::hata;
    }
    QByteArray pdf = tampon.data();
    yazarEkle(pdf, bilgi_.yazar);
    return hedef.write(pdf) == pdf.size() ? YazmaSonucu::tamam : YazmaSonucu::hata;
}

}  // namespace pdf
