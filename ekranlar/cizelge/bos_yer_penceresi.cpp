/*
 * Lists, for one day, each post and shift still short of people, together with who could fill it.
 * gununEksikleri computes the gaps from the stored schedule. The window builds one BosYerBolumu
 * per gap, and each section splits the yerineKimler candidates into suitable (no obstacles) and
 * unsuitable. "Yaz" emits yazildi; the window turns that into one change of IsletmeDurumu, whose
 * degisti signal runs yenile. yenile rebuilds every section, carrying over which unsuitable lists
 * were open through acikOlanlar_, keyed by "post|shift". boyutaUy keeps the scroll area no taller
 * than its cap.
 */
#include "ekranlar/cizelge/bos_yer_penceresi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/aday_parcalari.h"
#include "motor/cizelge.h"
#include "veri/isletme_durumu.h"

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The scrolling part of the window is at most this high; the window grows up to it.
constexpr int enYuksekAlan = 560;

}  // namespace

// The month key is the first seven characters of the day text; the min only guards a shorter text.
std::vector<GununEksigi> gununEksikleri(const Isletme& isletme, std::string_view gun) {
    std::vector<GununEksigi> l;
    const auto t = tarihCoz(gun);
    const auto c = isletme.cizelgeler.find(gun.substr(0, std::min<std::size_t>(7, gun.size())));
    if (!t || c == isletme.cizelgeler.end()) return l;
    for (const Nokta& n : isletme.noktalar) {
        if (!n.acik(*t)) continue;
        for (const Vardiya& v : isletme.vardiyalar) {
            const int gereken = n.gereken(v.id, *t);
            // Closed posts and shifts needing nobody are skipped. For example, a need of 2 with 0
            // matching assignments gives a gap of 2. Every assignment with the same day, post and
            // shift counts as filled.
            if (gereken <= 0) continue;
            const auto dolu = std::count_if(c->second.atamalar.begin(), c->second.atamalar.end(), [&](const Atama& a) {
                return a.g == gun && a.n == n.id && a.v == v.id;
            });
            if (dolu < gereken) l.push_back({n.id, v.id, gereken - static_cast<int>(dolu)});
        }
    }
    return l;
}

// Each person counts once, under their first obstacle, and people without obstacles are skipped.
// The linear search keeps the order in which reasons first appear, and the stable sort by
// descending count keeps that order for ties. Reasons X, Y, X give "2 kişi X, 1 kişi Y".
QString engelOzeti(const std::vector<const Aday*>& uygunsuzlar) {
    std::vector<std::pair<std::string, int>> sayilar;
    for (const Aday* a : uygunsuzlar) {
        if (a->engeller.empty()) continue;
        const std::string& ilk = a->engeller.front();
        auto it = std::find_if(sayilar.begin(), sayilar.end(), [&](const auto& x) { return x.first == ilk; });
        if (it == sayilar.end()) sayilar.emplace_back(ilk, 1);
        else ++it->second;
    }
    std::stable_sort(sayilar.begin(), sayilar.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
    QStringList s;
    for (const auto& [neden, sayi] : sayilar) s << QStringLiteral("%1 kişi %2").arg(sayi).arg(q(neden));
    return s.join(QStringLiteral(", "));
}

// ---- section ----

BosYerBolumu::BosYerBolumu(const Isletme& isletme, const std::string& gun, const GununEksigi& eksik,
                           bool uygunsuzAcik, QWidget* ebeveyn)
    : QFrame(ebeveyn), eksik_(eksik) {
    // The name carries the post and shift ids, so each section of a day gets its own name.
    setObjectName(QStringLiteral("bos-%1-%2").arg(q(eksik.noktaId), q(eksik.vardiyaId)));
    setProperty("kart", true);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(1, 1, 1, 12);
    duzen->setSpacing(8);

    const Nokta* nokta = isletme.nokta(eksik.noktaId);
    const Vardiya* vardiya = isletme.vardiya(eksik.vardiyaId);

    // Header on the soft background.
    auto* baslik = new QFrame(this);
    baslik->setProperty("kutu", QStringLiteral("bilgi"));
    auto* b = new QHBoxLayout(baslik);
    b->setContentsMargins(12, 8, 12, 8);
    b->setSpacing(10);
    if (vardiya) b->addWidget(vardiyaKutusu(*vardiya, 34, baslik));
    QString ad = vardiya ? QStringLiteral("%1 %2").arg(q(vardiya->ad), q(vardiya->saatYazisi())) : QString();
    // The post name is only prefixed when the workplace has two or more posts; unresolved ids
    // leave their part of the header out.
    if (nokta && isletme.noktalar.size() >= 2) ad = q(nokta->ad) + QStringLiteral(" · ") + ad;
    auto* adYazisi = new QLabel(ad, baslik);
    adYazisi->setFont(arayuzYazisi(14, QFont::Bold));
    b->addWidget(adYazisi, 1);
    auto* eksikYazisi = new QLabel(QStringLiteral("%1 kişi eksik").arg(eksik.eksik), baslik);
    eksikYazisi->setProperty("rol", QStringLiteral("hata"));
    eksikYazisi->setFont(arayuzYazisi(13, QFont::DemiBold));
    b->addWidget(eksikYazisi);
    duzen->addWidget(baslik);

    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(14, 2, 14, 0);
    govde->setSpacing(10);
    duzen->addLayout(govde);

    const std::vector<Aday> adaylar = yerineKimler(isletme, gun, eksik.noktaId, eksik.vardiyaId);
    std::vector<const Aday*> uygun, uygunsuz;
    // The candidate order is kept, so the first suitable person is the one tagged "Önerilen".
    for (const Aday& a : adaylar) (a.engeller.empty() ? uygun : uygunsuz).push_back(&a);

    // With no suitable person, the reason summary and the advice take the place of the rows.
    if (uygun.empty()) {
        auto* yok = sarilanYazi(QStringLiteral("Kurallara uygun kimse yok."), this, QStringLiteral("hata"));
        yok->setFont(arayuzYazisi(13, QFont::DemiBold));
        govde->addWidget(yok);
        if (!uygunsuz.empty())
            govde->addWidget(sarilanYazi(QStringLiteral("Neden: %1.").arg(engelOzeti(uygunsuz)), this, QStringLiteral("ikincil")));
        govde->addWidget(sarilanYazi(QStringLiteral("Personel ekleyebilir, birinin iznini gözden geçirebilir ya da Noktalar "
                                             "bölümünde bu vardiyada gereken kişi sayısını azaltabilirsiniz."),
                              this, QStringLiteral("ikincil")));
    }

    // At most gosterilenAday rows are shown; 9 suitable people give 6 rows and "ve 3 kişi daha".
    for (std::size_t i = 0; i < uygun.size() && i < static_cast<std::size_t>(gosterilenAday); ++i) {
        const Aday& a = *uygun[i];
        auto* satir = new QHBoxLayout;
        satir->setSpacing(12);
        auto* sol = new QVBoxLayout;
        sol->setSpacing(2);
        auto* ust = new QHBoxLayout;
        ust->setSpacing(8);
        auto* isim = new QLabel(q(a.personel.ad), this);
        isim->setFont(arayuzYazisi(14, QFont::DemiBold));
        ust->addWidget(isim);
        if (i == 0) ust->addWidget(new Etiket(QStringLiteral("Önerilen"), Simge::begen, false, this));
        ust->addStretch(1);
        sol->addLayout(ust);
        sol->addWidget(sarilanYazi(adayOzeti(a), this, QStringLiteral("ikincil")));
        if (!a.notlar.empty()) sol->addWidget(sarilanYazi(adayNotlari(a), this, QStringLiteral("uyari")));
        satir->addLayout(sol, 1);
        auto* yaz = new QPushButton(QStringLiteral("Yaz"), this);
        yaz->setObjectName(QStringLiteral("yaz-%1-%2-%3").arg(q(eksik.noktaId), q(eksik.vardiyaId), q(a.personel.id)));
        yaz->setAccessibleDescription(q(a.personel.ad));
        yaz->setAutoDefault(false);
        yaz->setCursor(Qt::PointingHandCursor);
        // The person id is captured by value, so each button stays tied to its own person.
        connect(yaz, &QPushButton::clicked, this, [this, id = a.personel.id] { emit yazildi(id); });
        yaz_ << yaz;
        satir->addWidget(yaz, 0, Qt::AlignVCenter);
        govde->addLayout(satir);
    }
    if (uygun.size() > static_cast<std::size_t>(gosterilenAday))
        govde->addWidget(sarilanYazi(QStringLiteral("ve %1 kişi daha (en uygun %2 kişi gösteriliyor)")
                                  .arg(uygun.size() - gosterilenAday)
                                  .arg(gosterilenAday),
                              this, QStringLiteral("soluk")));

    // The unsuitable list appears only alongside suitable people; otherwise uygunsuzlar_ stays
    // null and the reason summary above stands in for it.
    if (!uygun.empty() && !uygunsuz.empty()) {
        auto* cizgi = new QFrame(this);
        cizgi->setProperty("cizgi", true);
        cizgi->setFixedHeight(1);
        govde->addWidget(cizgi);
        uygunsuzlar_ = new UygunsuzListesi(uygunsuz, uygunsuzAcik, this);
        connect(uygunsuzlar_, &UygunsuzListesi::acikDegisti, this, &BosYerBolumu::uygunsuzAcikDegisti);
        govde->addWidget(uygunsuzlar_);
    }
}

// ---- window ----

BosYerPenceresi::BosYerPenceresi(IsletmeDurumu& durum, const QString& gun, QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("Boş kalan yerler"), 600), durum_(durum), gun_(gun.toStdString()) {
    setObjectName(QStringLiteral("bosYerPenceresi"));
    // The title gets the day heading only when the day text parses as a date.
    if (const auto t = tarihCoz(gun_)) setBaslik(QStringLiteral("Boş kalan yerler · %1").arg(gunBasligi(*t)));
    ilkSatir_ = sarilanYazi(QString(), this, QStringLiteral("ikincil"));
    icerik()->addWidget(ilkSatir_);
    alan_ = new QScrollArea(this);
    alan_->setWidgetResizable(true);
    alan_->setFrameShape(QFrame::NoFrame);
    alan_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    icerik()->addWidget(alan_);
    QPushButton* kapat = dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::birincil);
    kapat->setObjectName(QStringLiteral("bos-yer-kapat"));
    // Connected before the first build, so every later change of the workplace rebuilds the
    // window.
    connect(&durum, &IsletmeDurumu::degisti, this, &BosYerPenceresi::yenile);
    yenile();
}

QList<BosYerBolumu*> BosYerPenceresi::bolumler() const {
    // The sections are the direct children of the current container; the list is empty before the
    // first build.
    return bolumKutusu_ ? bolumKutusu_->findChildren<BosYerBolumu*>(Qt::FindDirectChildrenOnly) : QList<BosYerBolumu*>{};
}

void BosYerPenceresi::yaz(const GununEksigi& eksik, const std::string& kisiId) {
    const std::string gun = gun_;
    // Counted first: the change notice redraws the window, which then tells "doldu".
    ++yazilan_;
    // In one change: the month record is created if missing, with its month key set. The person's
    // hand-kept-free marker for that day is removed, and the new assignment is appended.
    durum_.degistir([&](Isletme& is) {
        const std::string ay = gun.substr(0, 7);
        auto [it, yeni] = is.cizelgeler.try_emplace(ay);
        if (yeni) it->second.ay = ay;
        auto& l = it->second.atamalar;
        // A day kept free by hand is free no longer.
        std::erase_if(l, [&](const Atama& a) { return a.p == kisiId && a.g == gun && a.v.empty(); });
        l.push_back(Atama{gun, eksik.noktaId, eksik.vardiyaId, kisiId, true});
    });
}

void BosYerPenceresi::yenile() {
    const Isletme& is = durum_.isletme();
    const std::vector<GununEksigi> eksikler = gununEksikleri(is, gun_);
    // When nothing is missing, the text depends on whether this window wrote anyone. Because yaz
    // counts before changing, the rebuild after the last gap is filled says "doldu".
    if (eksikler.empty())
        ilkSatir_->setText(yazilan_ == 0 ? QStringLiteral("Bu günde boş yer yok.")
                                         : QStringLiteral("Bu günün bütün yerleri doldu."));
    else
        ilkSatir_->setText(QStringLiteral("Yazılabilecek kişiler en uygundan başlayarak sıralı: o gün boşta olan, en "
                                          "az 11 saat dinlenmiş, bu ay daha az çalışmış olan önce. \"Yaz\" deyince "
                                          "kişi o göreve elle yazılır."));

    // Built afresh: the candidates change with every person written in.
    auto* kutu = new QWidget;
    kutu->setProperty("zemin", QStringLiteral("saydam"));
    auto* d = new QVBoxLayout(kutu);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);
    for (const GununEksigi& e : eksikler) {
        // A section's unsuitable list reopens if it was open before the rebuild, matched by its
        // "post|shift" key.
        auto* b = new BosYerBolumu(is, gun_, e, acikOlanlar_.contains(e.anahtar()), kutu);
        connect(b, &BosYerBolumu::yazildi, this, [this, e](const std::string& kisi) { yaz(e, kisi); });
        connect(b, &BosYerBolumu::uygunsuzAcikDegisti, this, [this, k = e.anahtar()](bool acik) {
            if (acik) acikOlanlar_.insert(k);
            else acikOlanlar_.erase(k);
            // The resize is queued, so it runs after the current signal handling has returned.
            QMetaObject::invokeMethod(this, [this] { boyutaUy(); }, Qt::QueuedConnection);
        });
        d->addWidget(b);
    }
    d->addStretch(1);
    // The old container is deleted later, not at once: this call may come from a click on a "Yaz"
    // button inside it, through yazildi, yaz and degisti.
    if (QWidget* eski = alan_->takeWidget()) eski->deleteLater();
    alan_->setWidget(kutu);
    bolumKutusu_ = kutu;
    alan_->setVisible(!eksikler.empty());
    boyutaUy();
}

void BosYerPenceresi::boyutaUy() {
    if (QWidget* kutu = alan_->widget()) {
        // The height is measured at the window width minus 48 and capped at enYuksekAlan. For
        // example, 800 gives 560 with scrolling, and 300 stays 300.
        const int icGenislik = genislik() - 48;
        const int h = kutu->layout()->hasHeightForWidth() ? kutu->layout()->totalHeightForWidth(icGenislik)
                                                          : kutu->sizeHint().height();
        alan_->setFixedHeight(std::min(h, enYuksekAlan));
    }
    // During construction the window is not shown yet, so only the scroll area is sized.
    if (isVisible()) boyutla();
}

// Runs modally on the stack; the window is destroyed when exec returns.
void bosYerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const QString& gun) {
    BosYerPenceresi p(durum, gun, baglam);
    p.exec();
}
