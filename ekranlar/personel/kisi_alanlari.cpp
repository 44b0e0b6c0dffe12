/*
 * Helpers for building a person's form and reading it back: post chips, a day picker without its
 * shortcuts, and a shift preference list whose empty first entry means no preference.
 */
#include "ekranlar/personel/kisi_alanlari.h"

#include <QComboBox>
#include <QPushButton>
#include <set>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/gun_secici.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Builds one checkable chip per post, in post order, in a flow layout; a click reports the post id
// and the chip's new state. No chip is checked here.
NoktaCipleri noktaCipleri(const Isletme& isletme, QWidget* ebeveyn,
                          const std::function<void(const std::string&, bool)>& tikla) {
    NoktaCipleri c;
    c.alan = new QWidget(ebeveyn);
    auto* duzen = new AkisDuzeni(c.alan, 6, 6);
    duzen->setContentsMargins(0, 0, 0, 0);
    for (const Nokta& n : isletme.noktalar) {
        auto* d = new QPushButton(q(n.ad), c.alan);
        d->setProperty("tur", QStringLiteral("cip"));
        d->setCheckable(true);
        d->setAutoDefault(false);
        d->setCursor(Qt::PointingHandCursor);
        // The connection lives as long as c.alan, and tikla is copied into each lambda.
        QObject::connect(d, &QPushButton::clicked, c.alan, [tikla, id = n.id](bool secili) { tikla(id, secili); });
        duzen->addWidget(d);
        c.cipler << d;
    }
    return c;
}

GunSecici* gunCipleri(const GunKumesi& secili, QWidget* ebeveyn) {
    std::set<int> s;
    for (int g : secili.liste()) s.insert(g);
    auto* g = new GunSecici(s, ebeveyn);
    // Only single days can be chosen: the every-day and weekday shortcuts are hidden.
    g->herGun()->hide();
    g->haftaIci()->hide();
    return g;
}

GunKumesi gunKumesi(const GunSecici* secici) {
    GunKumesi k;
    for (int g : secici->secili()) k.ekle(g);
    return k;
}

QComboBox* vardiyaTercihi(const std::vector<Vardiya>& vardiyalar, const std::optional<std::string>& secili,
                          QWidget* ebeveyn) {
    auto* k = new QComboBox(ebeveyn);
    k->addItem(QStringLiteral("Fark etmez"), QString());
    for (const Vardiya& v : vardiyalar) k->addItem(QStringLiteral("%1 %2").arg(q(v.ad), q(v.saatYazisi())), q(v.id));
    // A preferred shift that is not in the list gives -1 from findData, so the list falls back to
    // "Fark etmez".
    const int i = secili ? k->findData(q(*secili)) : 0;
    k->setCurrentIndex(i < 0 ? 0 : i);
    return k;
}

std::optional<std::string> secilenVardiya(const QComboBox* kutu) {
    const QString id = kutu->currentData().toString();
    // The "Fark etmez" entry holds empty data, which reads back as no preference.
    if (id.isEmpty()) return std::nullopt;
    return id.toStdString();
}
