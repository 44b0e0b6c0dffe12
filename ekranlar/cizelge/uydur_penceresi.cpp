/*
 * Builds the question asked when a change breaks existing duties, and shows it. uydurmaSorusu
 * turns the duties into two texts: the days and count, the distinct rule reasons, and a note for
 * duties that fall today or earlier. uydurmaSor shows those texts in a Pencere with three buttons
 * and maps the button pressed to true, false or no answer.
 */
#include "ekranlar/cizelge/uydur_penceresi.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "bilesenler/pencere.h"
#include "motor/cizelge.h"

UydurmaSorusu uydurmaSorusu(const std::vector<Atama>& gorevler, const Isletme& yeniIsletme, const QString& baslik,
                            const Tarih& bugun) {
    // A linear search removes duplicate reasons while keeping the order in which they were first
    // seen.
    std::vector<std::string> nedenler;
    for (const Atama& a : gorevler)
        if (auto n = uymamaNedeni(yeniIsletme, a); n && std::find(nedenler.begin(), nedenler.end(), *n) == nedenler.end())
            nedenler.push_back(std::move(*n));
    const std::string yarin = tarihYaz(gunEkle(bugun, 1));
    // Dates are compared as text against tomorrow's date, so today counts as past. Example: with
    // today the 5th and duties on the 5th and 6th, gecmis is 1.
    const auto gecmis = std::count_if(gorevler.begin(), gorevler.end(), [&](const Atama& a) { return a.g < yarin; });

    UydurmaSorusu s;
    // The two-argument arg fills %1 and %2; the next arg then fills %3 with the duty count.
    s.metin = QStringLiteral("%1 çizelgede %2 günlerinde %3 görevde yazılı")
                  .arg(baslik, gorevGunleri(gorevler))
                  .arg(gorevler.size());
    if (!nedenler.empty()) {
        QStringList l;
        for (const auto& n : nedenler) l << QString::fromStdString(n);
        s.metin += QStringLiteral("; bu değişiklikle bu görevler kurala aykırı olacak (%1)").arg(l.join(QStringLiteral(", ")));
    }
    s.metin += QLatin1Char('.');
    s.aciklama = QStringLiteral(
        "\"Yerine başkasını yaz\" derseniz bu görevler kaldırılır ve boşalan yerlere program kurallara uygun kişileri "
        "yazar. Başka hiçbir görev değişmez; \"Geri al\" ile hepsi birlikte geri alınır.");
    // The sentence about duties that are only removed is added only when at least one duty lies
    // today or earlier.
    if (gecmis >= 1)
        s.aciklama += QStringLiteral(
                          " Bugün ve geçmiş günlerdeki %1 görev yalnızca kaldırılır, yerine kimse yazılmaz (bugün için "
                          "gerekirse çizelgede \"Boş kalan yer\"e tıklayıp birini seçin).")
                          .arg(gecmis);
    return s;
}

std::optional<bool> uydurmaSor(QWidget* baglam, const std::vector<Atama>& gorevler, const Isletme& yeniIsletme,
                               const QString& baslik, const Tarih& bugun) {
    const UydurmaSorusu soru = uydurmaSorusu(gorevler, yeniIsletme, baslik, bugun);
    Pencere p(baglam, QStringLiteral("Çizelge de güncellensin mi?"), 520);
    // The main sentence comes first and the explanation second, with the "ikincil" role; each
    // label is handed to setIcerik in that order.
    for (const auto& [yazi, rol] : {std::pair{soru.metin, QString()}, std::pair{soru.aciklama, QStringLiteral("ikincil")}}) {
        auto* l = new QLabel(yazi, &p);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (!rol.isEmpty()) l->setProperty("rol", rol);
        p.setIcerik(l);
    }
    p.dugmeEkle(QStringLiteral("Vazgeç"), Pencere::DugmeTuru::vazgec);
    QPushButton* kalsin = p.dugmeEkle(QStringLiteral("Görevler kalsın"), Pencere::DugmeTuru::duz);
    kalsin->setObjectName(QStringLiteral("uydur-hayir"));
    QPushButton* evet = p.dugmeEkle(QStringLiteral("Yerine başkasını yaz"), Pencere::DugmeTuru::birincil);
    evet->setProperty("tur", QStringLiteral("vurgu"));
    evet->setObjectName(QStringLiteral("uydur-evet"));
    // Any result other than Accepted, or an accepted dialog whose pressed button is neither of the
    // two, gives no answer.
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    if (p.basilan() == evet) return true;
    if (p.basilan() == kalsin) return false;
    return std::nullopt;
}
