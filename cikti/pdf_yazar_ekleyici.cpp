#include "cikti/pdf_yazar_ekleyici.h"

#include <QList>

namespace pdf {

namespace {

// The head is given up on if the first object has not ended by then.
constexpr qsizetype kBasSiniri = 1 << 16;
// What the target gets at a time.
constexpr qsizetype kParca = 1 << 16;

QByteArray pdfMetni(const QString& metin) {
    QByteArray onaltilik = "FEFF";
    for (const QChar c : metin)
        onaltilik += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return "<" + onaltilik + ">";
}

// Moves the cross-reference entries at or after `yer` and the startxref value by `kayma`.
// False when the table is not where and what it should be.
bool capraziKaydir(QByteArray& son, qint64 yer, qint64 kayma) {
    const qsizetype xref = son.lastIndexOf("\nxref\n");
    if (xref < 0)
        return false;
    QList<QByteArray> satirlar = son.mid(xref + 1).split('\n');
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
        // Entries: "0000000009 00000 n ", 20 bytes with the line end.
        if (satir.size() >= 18 && satir.at(17) == 'n' && satir.at(10) == ' ') {
            bool tamam = false;
            const qlonglong konum = satir.left(10).toLongLong(&tamam);
            if (!tamam)
                return false;
            if (konum >= yer)
                satir.replace(0, 10, QByteArray::number(konum + kayma).rightJustified(10, '0'));
        }
    }
    son = son.left(xref + 1) + satirlar.join('\n');
    return true;
}

}  // namespace

YazarEkleyici::YazarEkleyici(QIODevice& hedef, const QString& yazar)
    : hedef_(hedef), ek_(yazar.isEmpty() ? QByteArray() : "\n/Author " + pdfMetni(yazar)) {
    open(QIODevice::WriteOnly);
}

bool YazarEkleyici::aktar(const QByteArray& baytlar) {
    if (!hata_ && hedef_.write(baytlar) != baytlar.size())
        hata_ = true;
    return !hata_;
}

void YazarEkleyici::basiYaz() {
    // The writer opens the file with its information dictionary as object 1.
    static const QByteArray nesneBasi = "\n1 0 obj\n<<";
    const qsizetype nesne = tampon_.indexOf(nesneBasi);
    const qsizetype bitis = tampon_.indexOf("endobj");
    const auto icinde = [&](const char* anahtar) {
        const qsizetype i = tampon_.indexOf(anahtar, nesne);
        return i >= 0 && i < bitis;
    };
    const bool bilgi = nesne >= 0 && nesne < bitis && (icinde("/Producer") || icinde("/Creator"));
    if (!ek_.isEmpty() && bilgi) {
        const qsizetype yer = nesne + nesneBasi.size();
        yer_ = gelen_ + yer;
        tampon_.insert(yer, ek_);
    }
    aktar(tampon_);
    gelen_ += tampon_.size() - (yer_ >= 0 ? ek_.size() : 0);
    tampon_.clear();
    durum_ = Durum::govde;
}

qint64 YazarEkleyici::writeData(const char* veri, qint64 uzunluk) {
    switch (durum_) {
    case Durum::bas:
        tampon_.append(veri, uzunluk);
        if (tampon_.contains("endobj") || tampon_.size() > kBasSiniri)
            basiYaz();
        break;
    case Durum::govde:
        // The writer writes in small pieces; the target gets them in large ones.
        tampon_.append(veri, uzunluk);
        gelen_ += uzunluk;
        if (tampon_.size() >= kParca) {
            aktar(tampon_);
            tampon_.clear();
        }
        break;
    case Durum::son:
        tampon_.append(veri, uzunluk);
        break;
    }
    return hata_ ? -1 : uzunluk;
}

void YazarEkleyici::sonaGel() {
    if (durum_ == Durum::bas)
        basiYaz();
    aktar(tampon_);
    tampon_.clear();
    durum_ = Durum::son;
}

bool YazarEkleyici::bitir() {
    if (durum_ == Durum::bas)
        basiYaz();
    if (durum_ == Durum::son && yer_ >= 0 && !capraziKaydir(tampon_, yer_, ek_.size()))
        hata_ = true;  // the offsets would point beside their objects
    aktar(tampon_);
    tampon_.clear();
    durum_ = Durum::govde;
    return !hata_;
}

}  // namespace pdf
