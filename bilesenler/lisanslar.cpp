#include "bilesenler/lisanslar.h"

#include <QFile>

// The texts are resources of the outputs library, which a static library must register by
// hand, from the global namespace.
static void lisansKaynaklariniKaydet() { Q_INIT_RESOURCE(kaynaklar); }

namespace {

QList<AcikKaynakLisansi>& liste() {
    static QList<AcikKaynakLisansi> l;
    return l;
}

}  // namespace

void lisansEkle(AcikKaynakLisansi lisans) {
    for (const AcikKaynakLisansi& l : liste())
        if (l.yol == lisans.yol) return;
    liste().append(std::move(lisans));
}

const QList<AcikKaynakLisansi>& lisanslar() { return liste(); }

std::optional<QString> lisansMetni(const AcikKaynakLisansi& lisans) {
    lisansKaynaklariniKaydet();
    QFile f(lisans.yol);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

void yaziTipiLisanslariniKaydet() {
    lisansEkle({QStringLiteral("Inter"), QStringLiteral(":/fonts/INTER-LISANS.txt")});
    lisansEkle({QStringLiteral("TeX Gyre Heros"), QStringLiteral(":/fonts/GUST-FONT-LICENSE.txt")});
}
