/*
 * Maps a shift's time of day to its box kind, builds its box and its one-line summary, and checks
 * its net working minutes against the daily and night limits. It also runs the shift editor dialog
 * on the workplace's other shifts and returns the edited shift only when the user saved.
 */
#include "bilesenler/duzenleyiciler.h"

#include "bilesenler/vardiya_penceresi.h"

VardiyaTuru vardiyaTuru(const Vardiya& vardiya) {
    switch (vardiya.zaman()) {
        case VardiyaZamani::sabah: return VardiyaTuru::sabah;
        case VardiyaZamani::aksam: return VardiyaTuru::aksam;
        case VardiyaZamani::gece: return VardiyaTuru::gece;
    }
    // Reached only if zaman() holds a value outside the three cases; such a shift is drawn as a
    // night box.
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
    // A shift with no break gets no parenthesis.
    if (vardiya.mola >= 1) s += QStringLiteral(" (%1 dk mola)").arg(vardiya.mola);
    return s;
}

VardiyaSinirlari vardiyaSinirlari(const Vardiya& vardiya) {
    VardiyaSinirlari s;
    s.gece = vardiya.geceVardiyasi();
    s.gunlukAsiyor = vardiya.netDakika() > gunlukSinirDakika;
    // A day shift of 500 net minutes: gece is false, so geceAsiyor stays false although 500 > 450,
    // and gunlukAsiyor is false since 500 <= 660.
    s.geceAsiyor = s.gece && vardiya.netDakika() > geceSinirDakika;
    return s;
}

std::optional<Vardiya> vardiyaPenceresi(QWidget* baglam, const std::vector<Vardiya>& vardiyalar, IsletmeTuru tur,
                                        const Vardiya* vardiya) {
    // The edited shift is left out by id, so the dialog only sees the others; with no shift to
    // edit, every shift goes in.
    std::vector<Vardiya> digerleri;
    for (const Vardiya& v : vardiyalar)
        if (!vardiya || v.id != vardiya->id) digerleri.push_back(v);
    VardiyaPenceresi p(baglam, std::move(digerleri), tur, vardiya);
    // Accepting counts only when the save button closed the dialog; any other way out gives
    // nothing.
    if (p.exec() != QDialog::Accepted || p.basilan() != p.kaydetDugmesi()) return std::nullopt;
    return p.vardiya();
}
