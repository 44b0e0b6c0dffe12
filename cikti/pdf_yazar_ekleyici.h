#pragma once
// Qt's PDF writer has no author entry. This device stands between the writer and the real
// target and adds "/Author" to the information dictionary, which the writer puts first in the
// file, while the rest of the file streams through in large pieces; only the file's end (the
// last objects, the cross-reference table and the trailer) is kept back, so that every byte
// offset behind the insertion can be moved. A file whose layout is unfamiliar passes through
// unchanged.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace pdf {

class YazarEkleyici final : public QIODevice {
public:
    YazarEkleyici(QIODevice& hedef, const QString& yazar);

    // What the writer writes from now on is the end of the file; it is kept until bitir().
    void sonaGel();
    // Writes what was kept with its offsets moved; false when the target refused bytes.
    bool bitir();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* veri, qint64 uzunluk) override;

private:
    enum class Durum { bas, govde, son };
    void basiYaz();
    bool aktar(const QByteArray& baytlar);

    QIODevice& hedef_;
    QByteArray ek_;  // "\n/Author <…>", empty when there is no author
    Durum durum_ = Durum::bas;
    QByteArray tampon_;
    qint64 gelen_ = 0;  // bytes the writer wrote before tampon_ began
    qint64 yer_ = -1;   // where ek_ went in, counted in the writer's bytes; -1: nowhere
    bool hata_ = false;
};

}  // namespace pdf
