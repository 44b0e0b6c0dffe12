/*
 * Lists, person by person, which schedule cells differ between a saved version and the current
 * assignments, both in a window and as copyable text. The constructor gets the cell changes from
 * kutuDegisiklikleri and groups them with degisenKisiler. It builds the clipboard text with
 * degisenlerMetni and shows rows made by the same degisiklikSatiri, so the list and the copy
 * agree. gorevYazisi turns a cell into readable duties and puts placeholders for deleted shifts.
 */
#include "ekranlar/surumler/degisenler_penceresi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/liste_kutusu.h"
#include "bilesenler/ortak.h"
#include "bilesenler/tema.h"
#include "motor/cizelge.h"

namespace {

constexpr int enYuksek = 400;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// "5 Mart Çar"; a day text that is not a date is shown as it is.
QString gunYazisi(std::string_view gun) {
    // A day text tarihCoz cannot read is shown raw. t->ay is 1-based, hence the -1 when indexing
    // ayAdlari.
    const std::optional<Tarih> t = tarihCoz(gun);
    if (!t) return q(gun);
    return QStringLiteral("%1 %2 %3")
        .arg(t->gun)
        .arg(q(ayAdlari[static_cast<std::size_t>(t->ay - 1)]), q(kisaGunAdlari[static_cast<std::size_t>(haftaGunu(*t))]));
}

}  // namespace

// Groups changes by person in the order each person first appears, keeping each person's changes
// in input order, then sorts by staff position. For example, changes B1, A1, B2 with staff order
// A, B give A:[A1], B:[B1, B2].
std::vector<DegisenKisi> degisenKisiler(const Isletme& isletme, const std::vector<KutuDegisikligi>& degisiklikler) {
    std::vector<DegisenKisi> kisiler;
    for (const KutuDegisikligi& d : degisiklikler) {
        auto it = std::find_if(kisiler.begin(), kisiler.end(), [&](const DegisenKisi& k) { return k.personel == d.personel; });
        if (it == kisiler.end()) {
            kisiler.push_back({d.personel, {}});
            it = std::prev(kisiler.end());
        }
        it->degisiklikler.push_back(d);
    }
    // People who left the list sort after everyone on it.
    const auto sira = [&](const DegisenKisi& k) {
        const int s = isletme.kisiSirasi(k.personel);
        // A negative position means the person is no longer on the list. personel.size() is past
        // every real index, so such people sort last, and stable_sort keeps them in first-seen
        // order.
        return s < 0 ? static_cast<int>(isletme.personel.size()) : s;
    };
    std::stable_sort(kisiler.begin(), kisiler.end(),
                     [&](const DegisenKisi& a, const DegisenKisi& b) { return sira(a) < sira(b); });
    return kisiler;
}

QString degisenKisiAdi(const Isletme& isletme, std::string_view personel) {
    const Personel* p = isletme.kisi(personel);
    return p ? q(p->ad) : QStringLiteral("Silinmiş kişi");
}

// A cell is a comma-separated list of parts, each "post/shift" or just "shift".
QString gorevYazisi(const Isletme& isletme, std::string_view kutu) {
    QStringList parcalar;
    const bool noktali = isletme.noktalar.size() >= 2;
    std::size_t bas = 0;
    // The <= lets the last part be read. A trailing comma yields one empty part, which is skipped:
    // "a," gives "a" then "", and the loop ends at bas 3. An empty cell yields one empty part.
    while (bas <= kutu.size()) {
        std::size_t son = kutu.find(',', bas);
        if (son == std::string_view::npos) son = kutu.size();
        const std::string_view parca = kutu.substr(bas, son - bas);
        bas = son + 1;
        // A blank mark beside a duty says nothing a reader needs.
        if (parca.empty() || parca == "-") continue;
        const std::size_t bolu = parca.find('/');
        const std::string_view noktaId = bolu == std::string_view::npos ? std::string_view() : parca.substr(0, bolu);
        const std::string_view vardiyaId = bolu == std::string_view::npos ? parca : parca.substr(bolu + 1);
        QString yazi;
        // An unknown shift id reads "Silinmiş vardiya". The post name is added only with two or
        // more posts and a post id that resolves; otherwise nothing is added.
        if (const Vardiya* v = isletme.vardiya(vardiyaId))
            yazi = q(v->ad) + QLatin1Char(' ') + q(v->saatYazisi());
        else
            yazi = QStringLiteral("Silinmiş vardiya");
        if (noktali)
            if (const Nokta* n = isletme.nokta(noktaId)) yazi += QStringLiteral(" (%1)").arg(q(n->ad));
        parcalar << yazi;
    }
    // A cell with no real duty, such as "" or "-", reads "tatil"; several duties are joined with "
    // + ".
    return parcalar.isEmpty() ? QStringLiteral("tatil") : parcalar.join(QStringLiteral(" + "));
}

QString degisiklikSatiri(const Isletme& isletme, const KutuDegisikligi& degisiklik) {
    return QStringLiteral("%1: %2 → %3")
        .arg(gunYazisi(degisiklik.gun), gorevYazisi(isletme, degisiklik.eski), gorevYazisi(isletme, degisiklik.yeni));
}

// A header line, then a blank line before each person, followed by one indented line per change.
QString degisenlerMetni(const Isletme& isletme, const std::vector<DegisenKisi>& kisiler) {
    QString metin = q(isletme.ad) + QStringLiteral(" · vardiya değişiklikleri");
    for (const DegisenKisi& k : kisiler) {
        metin += QStringLiteral("\n\n") + degisenKisiAdi(isletme, k.personel);
        for (const KutuDegisikligi& d : k.degisiklikler) metin += QStringLiteral("\n  ") + degisiklikSatiri(isletme, d);
    }
    while (!metin.isEmpty() && metin.back().isSpace()) metin.chop(1);
    return metin;
}

DegisenlerPenceresi::DegisenlerPenceresi(const Isletme& isletme, const std::vector<Atama>& surumAtamalari,
                                         const std::vector<Atama>& simdikiAtamalar, const QString& surumAdi,
                                         QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("Değişen görevler"), 600) {
    setObjectName(QStringLiteral("degisenlerPenceresi"));
    // The summary's counts come from these two vectors: kisiler.size() people and
    // degisiklikler.size() changes.
    const std::vector<KutuDegisikligi> degisiklikler = kutuDegisiklikleri(surumAtamalari, simdikiAtamalar);
    const std::vector<DegisenKisi> kisiler = degisenKisiler(isletme, degisiklikler);
    metin_ = degisenlerMetni(isletme, kisiler);

    auto* ust = new QLabel(QStringLiteral("\"%1\" sürümünden şu anki hâle: %2 kişinin %3 günü değişti. Değişikliği "
                                          "ilgililere bildirmek için listeyi kopyalayıp mesaj olarak "
                                          "gönderebilirsiniz.")
                               .arg(surumAdi)
                               .arg(kisiler.size())
                               .arg(degisiklikler.size()),
                           this);
    ust->setObjectName(QStringLiteral("degisenler-ozeti"));
    ust->setWordWrap(true);
    ust->setProperty("rol", QStringLiteral("ikincil"));
    setIcerik(ust);

    auto* kutu = new ListeKutusu(QString(), enYuksek, this);
    kutu->setAd(QStringLiteral("Değişenler"));
    kutu->setObjectName(QStringLiteral("degisenler-listesi"));
    for (const DegisenKisi& k : kisiler) {
        auto* blok = new QWidget(kutu->liste());
        auto* bd = new QVBoxLayout(blok);
        bd->setContentsMargins(16, 10, 16, 10);
        bd->setSpacing(3);
        auto* ad = new QLabel(degisenKisiAdi(isletme, k.personel), blok);
        ad->setFont(arayuzYazisi(14, QFont::Bold));
        bd->addWidget(ad);
        for (const KutuDegisikligi& d : k.degisiklikler) {
            auto* satir = new QLabel(degisiklikSatiri(isletme, d), blok);
            satir->setWordWrap(true);
            satir->setTextInteractionFlags(Qt::TextSelectableByMouse);
            bd->addWidget(satir);
        }
        kutu->satirEkle(blok);
    }
    setIcerik(kutu);

    dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::vazgec);
    QPushButton* kopyala = dugmeEkle(QStringLiteral("Kopyala"), DugmeTuru::birincil, false);
    kopyala->setObjectName(QStringLiteral("degisenleri-kopyala"));
    // Copies metin_, built once in the constructor, then shows a notice.
    connect(kopyala, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(metin_);
        bilgiVer(this, QStringLiteral("Değişiklik listesi kopyalandı; mesaja ya da e-postaya yapıştırabilirsiniz."));
    });
}

void degisenlerPenceresi(QWidget* baglam, const Isletme& isletme, const std::vector<Atama>& surumAtamalari,
                         const std::vector<Atama>& simdikiAtamalar, const QString& surumAdi) {
    // Runs modally and returns nothing, since the window only shows and copies.
    DegisenlerPenceresi p(isletme, surumAtamalari, simdikiAtamalar, surumAdi, baglam);
    p.exec();
}
