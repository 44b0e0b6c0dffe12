#include "bilesenler/duzenleyiciler.h"

#include "motor/isletme.h"

VardiyaTuru vardiyaTuru(const Vardiya& vardiya) {
    switch (vardiya.zaman()) {
        case VardiyaZamani::sabah: return VardiyaTuru::sabah;
        case VardiyaZamani::aksam: return VardiyaTuru::aksam;
        case VardiyaZamani::gece: return VardiyaTuru::gece;
    }
    return VardiyaTuru::gece;
}

VardiyaKutusu* vardiyaKutusu(const Vardiya& vardiya, int genislik, QWidget* ebeveyn) {
    auto* kutu = new VardiyaKutusu(vardiyaTuru(vardiya), QString::fromStdString(vardiya.kisa), genislik, 30, ebeveyn);
    kutu->setToolTip(QString::fromStdString(vardiya.ad));
    return kutu;
}

QString vardiyaBilgisi(const Vardiya& vardiya) {
    QString s = QString::fromStdString(vardiya.saatYazisi()) + QStringLiteral(" · ") +
                QString::fromStdString(saatSuresi(vardiya.netDakika())) + QStringLiteral(" çalışma");
    if (vardiya.mola >= 1) s += QStringLiteral(" (%1 dk mola)").arg(vardiya.mola);
    return s;
}
