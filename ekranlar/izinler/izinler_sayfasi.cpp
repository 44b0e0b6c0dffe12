/*
 * Builds the leaves page: a scrolling column with a header and add button, an empty-state panel,
 * and a list area holding a search box and two sections of rows, current/coming and past.
 * `izinleriAyir` filters and splits the workplace's leaves, and `yenile` throws away and rebuilds
 * every row from that result whenever the model's `degisti` fires, the search text changes or the
 * "show all" button is pressed. While the page is hidden and already holds rows, the rebuild is
 * put off until `showEvent`. Rows report edit and delete by leave id. `izinEkle` and `izniDuzenle`
 * open the leave window and pass its result to `izniKaydet`, while `izniSil` erases the leave in
 * one `degistir` call and reports it.
 */
#include "ekranlar/izinler/izinler_sayfasi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/arama_kutusu.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/izinler/izin_penceresi.h"
#include "motor/metin.h"

namespace {

// Converts using the view's explicit size, so views that are not NUL-terminated convert correctly.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int icerikGenisligi = 880;

// A leave can outlive its person; such leaves show "Silinmiş kişi" instead of a name.
QString kisiAdi(const Isletme& is, const Izin& izin) {
    const Personel* p = is.kisi(izin.personel);
    return p ? q(p->ad) : QStringLiteral("Silinmiş kişi");
}

QLabel* bolumBasligi(const QString& yazi, QWidget* ebeveyn) {
    auto* l = new QLabel(yazi, ebeveyn);
    l->setFont(arayuzYazisi(13, QFont::Bold));
    l->setProperty("rol", QStringLiteral("ikincil"));
    return l;
}

// Takes items from the front until the layout is empty. Widgets are removed with `deleteLater`, so
// a row survives while its own `duzenle` or `sil` signal is still being handled; saving from that
// handler triggers `degisti`, which leads back to this rebuild.
void bosalt(QVBoxLayout* duzen) {
    while (QLayoutItem* o = duzen->takeAt(0)) {
        if (QWidget* w = o->widget()) w->deleteLater();
        delete o;
    }
}

}  // namespace

// The search text is the person's name and sicil, the kind label and the note, with both sides
// passed through `aramaAnahtari` and matched as a substring. A deleted person contributes only
// spaces. An empty key keeps every leave. Because the test is `bitis >= bugun`, a leave that ends
// today still counts as current.
AyrilmisIzinler izinleriAyir(const Isletme& isletme, std::string_view bugun, const QString& arama) {
    const std::string anahtar = aramaAnahtari(arama.toStdString());
    AyrilmisIzinler a;
    for (const Izin& i : isletme.izinler) {
        if (!anahtar.empty()) {
            const Personel* p = isletme.kisi(i.personel);
            const std::string metin = (p ? p->ad + " " + p->sicil : std::string(" ")) + " " +
                                      std::string(etiket(i.tur)) + " " + i.not_;
            if (aramaAnahtari(metin).find(anahtar) == std::string::npos) continue;
        }
        (i.bitis >= bugun ? a.suren : a.gecmis).push_back(&i);
    }
    // `stable_sort` keeps the model's order among leaves that share a first day.
    std::stable_sort(a.suren.begin(), a.suren.end(), [](const Izin* x, const Izin* y) { return x->baslangic < y->baslangic; });
    std::stable_sort(a.gecmis.begin(), a.gecmis.end(), [](const Izin* x, const Izin* y) { return x->baslangic > y->baslangic; });
    return a;
}

// ---- row ----

IzinSatiri::IzinSatiri(const Isletme& isletme, const Izin& izin, QWidget* ebeveyn)
    : QFrame(ebeveyn), izinId_(izin.id) {
    setObjectName(QStringLiteral("izin-%1").arg(q(izin.id)));
    setProperty("kart", true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 12, 10, 12);
    duzen->setSpacing(14);
    // `rapor` gets the hospital icon; every other kind gets the suitcase.
    duzen->addWidget(new SimgeGorunumu(izin.tur == IzinTuru::rapor ? Simge::hastane : Simge::bavul,
                                       SimgeRengi::birincil, 22, this));

    const Personel* p = isletme.kisi(izin.personel);
    QString ad = p ? q(p->ad) : QStringLiteral("Silinmiş kişi");
    // The sicil is appended only when there is one, giving "name (sicil)"; for a deleted person
    // the name stays the placeholder alone.
    if (p && !p->sicil.empty()) ad += QStringLiteral(" (%1)").arg(q(p->sicil));
    QString ayrinti = QStringLiteral("%1 · %2").arg(q(etiket(izin.tur)), izinTarihleri(izin));
    if (!izin.not_.empty()) ayrinti += QStringLiteral(" · ") + q(izin.not_);
    // The accessible name joins the name and the detail line, so the whole row is read as one
    // item.
    setAccessibleName(QStringLiteral("%1, %2").arg(ad, ayrinti));

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    ad_ = new QLabel(ad, this);
    ad_->setFont(arayuzYazisi(14, QFont::DemiBold));
    // A deleted person's name is dimmed.
    if (!p) ad_->setProperty("rol", QStringLiteral("soluk"));
    yazilar->addWidget(ad_);
    ayrinti_ = new QLabel(ayrinti, this);
    ayrinti_->setProperty("rol", QStringLiteral("ikincil"));
    ayrinti_->setWordWrap(true);
    yazilar->addWidget(ayrinti_);
    duzen->addLayout(yazilar, 1);

    duzenle_ = simgeDugmesi(Simge::kalem, QStringLiteral("İzni düzenle"), this);
    sil_ = simgeDugmesi(Simge::cop, QStringLiteral("İzni sil"), this);
    duzen->addWidget(duzenle_);
    duzen->addWidget(sil_);
    connect(duzenle_, &QToolButton::clicked, this, &IzinSatiri::duzenle);
    connect(sil_, &QToolButton::clicked, this, &IzinSatiri::sil);
}

void IzinSatiri::mouseReleaseEvent(QMouseEvent* olay) {
    // Opening needs a left-button release that is still inside the frame, so dragging off the row
    // before releasing opens nothing.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
        emit duzenle();
        return;
    }
    QFrame::mouseReleaseEvent(olay);
}

void IzinSatiri::keyPressEvent(QKeyEvent* olay) {
    // The row takes tab focus, and Return, Enter or Space open it the same way a click does.
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter || olay->key() == Qt::Key_Space) {
        emit duzenle();
        return;
    }
    QFrame::keyPressEvent(olay);
}

// ---- page ----

IzinlerSayfasi::IzinlerSayfasi(IsletmeDurumu& durum, Saat saat, QWidget* ebeveyn)
    : QScrollArea(ebeveyn), durum_(&durum), saat_(saat ? std::move(saat) : Saat([] { return izinBugun()(); })) {
    // `saat_` falls back to a lambda that calls `izinBugun()` on every use, so a later replacement
    // of that clock is still seen.
    setObjectName(QStringLiteral("izinlerSayfasi"));
    QVBoxLayout* duzen = sayfaSutunu(this, icerikGenisligi);
    QWidget* sutun = duzen->parentWidget();

    // One factory makes both add buttons, the header one and the empty-state one, so both run
    // `izinEkle`.
    const auto ekleDugmesi = [this](QWidget* ebeveyn) {
        QPushButton* d = artiDugmesi(QStringLiteral("İzin ekle"), ebeveyn);
        connect(d, &QPushButton::clicked, this, &IzinlerSayfasi::izinEkle);
        return d;
    };
    ekle_ = ekleDugmesi(sutun);
    ekle_->setObjectName(QStringLiteral("izin-ekle"));
    baslik_ = new SayfaBasligi(QStringLiteral("İzinler"),
                               QStringLiteral("Yıllık izin, rapor ve diğer izinler. İzinli kişi o günlerde vardiyaya "
                                              "yazılmaz; düzenlemek için izne tıklayın."),
                               {ekle_}, sutun);
    duzen->addWidget(baslik_);
    duzen->addSpacing(22);

    bosEkle_ = ekleDugmesi(nullptr);
    bos_ = new BosDurum(Simge::bavul, QStringLiteral("Kayıtlı izin yok"), QString(), {bosEkle_}, sutun);
    duzen->addWidget(bos_);

    listeAlani_ = new QWidget(sutun);
    auto* liste = new QVBoxLayout(listeAlani_);
    liste->setContentsMargins(0, 0, 0, 0);
    liste->setSpacing(8);
    arama_ = new AramaKutusu(QStringLiteral("Kişi adı ya da izin türüyle ara"), 420, listeAlani_);
    arama_->setObjectName(QStringLiteral("izin-ara"));
    liste->addWidget(arama_);
    liste->addSpacing(8);
    surenBasligi_ = bolumBasligi(QStringLiteral("Süren ve gelecek izinler"), listeAlani_);
    liste->addWidget(surenBasligi_);
    surenler_ = new QVBoxLayout;
    surenler_->setSpacing(8);
    liste->addLayout(surenler_);
    liste->addSpacing(14);
    gecmisBasligi_ = bolumBasligi(QStringLiteral("Geçmiş izinler"), listeAlani_);
    liste->addWidget(gecmisBasligi_);
    gecmisler_ = new QVBoxLayout;
    gecmisler_->setSpacing(8);
    liste->addLayout(gecmisler_);
    tumu_ = new QPushButton(listeAlani_);
    tumu_->setObjectName(QStringLiteral("izin-tumu"));
    tumu_->setProperty("tur", QStringLiteral("metin"));
    tumu_->setCursor(Qt::PointingHandCursor);
    // `tumGecmis_` is never cleared in this file, so once pressed, every later rebuild shows all
    // past leaves.
    connect(tumu_, &QPushButton::clicked, this, [this] {
        tumGecmis_ = true;
        yenile();
    });
    liste->addWidget(tumu_, 0, Qt::AlignLeft);
    sonucYok_ = new QLabel(QStringLiteral("Aramaya uyan izin yok."), listeAlani_);
    sonucYok_->setProperty("rol", QStringLiteral("soluk"));
    liste->addWidget(sonucYok_);
    duzen->addWidget(listeAlani_);
    duzen->addStretch(1);

    connect(arama_, &AramaKutusu::aramaDegisti, this, [this] { yenile(); });
    connect(&durum, &IsletmeDurumu::degisti, this, &IzinlerSayfasi::yenile);
    // First fill. Rows do not exist yet, so it runs even while the page is hidden.
    yenile();
}

void IzinlerSayfasi::showEvent(QShowEvent* olay) {
    // Catches up on model changes that `yenile` skipped while the page was hidden.
    if (eskidi_) yenile();
    QScrollArea::showEvent(olay);
}

Tarih IzinlerSayfasi::bugun() const { return tarihKismi(saat_()); }

QList<IzinSatiri*> IzinlerSayfasi::satirlar() const {
    QList<IzinSatiri*> l;
    // Walks the current section, then the past one; `qobject_cast` skips items that are not rows.
    for (QVBoxLayout* d : {surenler_, gecmisler_})
        for (int i = 0; i < d->count(); ++i)
            if (auto* s = qobject_cast<IzinSatiri*>(d->itemAt(i)->widget())) l << s;
    return l;
}

void IzinlerSayfasi::yenile() {
    if (!durum_ || durum_->kapatildi()) return;
    // A page out of sight reads the model when it is shown again.
    if (!isVisible() && !satirlar().isEmpty()) {
        eskidi_ = true;
        return;
    }
    eskidi_ = false;
    const Isletme& is = durum_->isletme();
    const std::string bu = tarihYaz(bugun());
    const bool calisanVar = !is.calisanPersonel(bu).empty();
    // Adding is possible only when someone counts as working today according to `calisanPersonel`.
    ekle_->setEnabled(calisanVar);

    // The empty state and the list depend on the whole leave list, not on the search, so a search
    // that matches nothing still shows the list area with `sonucYok_`.
    bos_->setVisible(is.izinler.empty());
    listeAlani_->setVisible(!is.izinler.empty());
    if (is.izinler.empty()) {
        bos_->metin()->setText(calisanVar ? QStringLiteral("Yıllık izinleri ve raporları buraya girin.")
                                          : QStringLiteral("İzin eklemek için önce personel ekleyin."));
        bos_->metin()->setVisible(true);
        bosEkle_->setVisible(calisanVar);
    }

    const QString aranan = arama_->text();
    const bool aramaVar = !aranan.trimmed().isEmpty();
    // The box appears from 9 leaves. It also stays visible while it holds any text, so a search
    // can still be cleared after deletions drop the count below 9.
    arama_->setVisible(is.izinler.size() >= static_cast<std::size_t>(aramaSiniri) || !aranan.isEmpty());
    const AyrilmisIzinler a = izinleriAyir(is, bu, aranan);

    bosalt(surenler_);
    bosalt(gecmisler_);
    const auto satir = [&](const Izin* i, QVBoxLayout* d) {
        auto* s = new IzinSatiri(is, *i, listeAlani_);
        // Each handler captures the id, not the pointer, and looks the leave up again when it
        // runs.
        connect(s, &IzinSatiri::duzenle, this, [this, id = i->id] { izniDuzenle(id); });
        connect(s, &IzinSatiri::sil, this, [this, id = i->id] { izniSil(id); });
        d->addWidget(s);
    };
    for (const Izin* i : a.suren) satir(i, surenler_);
    // Searching or "show all" lists every past leave. Otherwise the first 20 of the latest-first
    // list are shown; with 25 past leaves, that means 20 rows and the button "Bütün geçmiş
    // izinleri göster (25)".
    const std::size_t gosterilecek =
        tumGecmis_ || aramaVar ? a.gecmis.size() : std::min<std::size_t>(a.gecmis.size(), gecmisSiniri);
    for (std::size_t k = 0; k < gosterilecek; ++k) satir(a.gecmis[k], gecmisler_);

    surenBasligi_->setVisible(!a.suren.empty());
    gecmisBasligi_->setVisible(!a.gecmis.empty());
    tumu_->setVisible(gosterilecek < a.gecmis.size());
    tumu_->setText(QStringLiteral("Bütün geçmiş izinleri göster (%1)").arg(a.gecmis.size()));
    sonucYok_->setVisible(a.suren.empty() && a.gecmis.empty());
}

void IzinlerSayfasi::izinEkle() {
    if (!durum_) return;
    // The window is modal and the state may be closed or destroyed meanwhile. `QPointer` and
    // `kapatildi` are checked again before saving, and the same `bugun()` is passed to both calls.
    QPointer<IsletmeDurumu> durum = durum_;
    IzinAcilisi acilis;
    // A new leave opens on today with no person chosen.
    acilis.ilkGun = tarihYaz(bugun());
    const auto izin = izinPenceresi(this, durum->isletme(), acilis, bugun());
    if (izin && durum && !durum->kapatildi()) izniKaydet(this, *durum, *izin, std::nullopt, bugun());
}

void IzinlerSayfasi::izniDuzenle(const std::string& izinId) {
    if (!durum_) return;
    QPointer<IsletmeDurumu> durum = durum_;
    const auto& l = durum->isletme().izinler;
    const auto it = std::find_if(l.begin(), l.end(), [&](const Izin& i) { return i.id == izinId; });
    if (it == l.end()) return;
    // `eski` is a copy, so it stays valid whatever happens to `izinler` before `izniKaydet` uses
    // it as the leave being replaced.
    const Izin eski = *it;
    IzinAcilisi acilis;
    acilis.izin = eski;
    const auto izin = izinPenceresi(this, durum->isletme(), acilis, bugun());
    if (izin && durum && !durum->kapatildi()) izniKaydet(this, *durum, *izin, eski, bugun());
}

// Deletes without asking. The message is built first because it reads the leave that the change
// removes; erasing by id inside one `degistir` makes it a single undoable change.
void IzinlerSayfasi::izniSil(const std::string& izinId) {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    const auto it = std::find_if(is.izinler.begin(), is.izinler.end(), [&](const Izin& i) { return i.id == izinId; });
    if (it == is.izinler.end()) return;
    // The kind label is lower-cased with `unicodeKucukHarf` because it sits mid-sentence.
    const QString metin = QStringLiteral("%1: %2 silindi (%3).")
                              .arg(kisiAdi(is, *it), q(unicodeKucukHarf(etiket(it->tur))), izinTarihleri(*it));
    durum_->degistir([izinId](Isletme& i) { std::erase_if(i.izinler, [&](const Izin& x) { return x.id == izinId; }); });
    degisiklikBildir(this, *durum_, metin);
}
