/*
 * The staff page: a scrolling column with a header whose buttons switch between normal and
 * multi-select mode, an empty state, an estimate box, a search box, and two cards of `KisiSatiri`
 * rows for working and departed people. `yenile` reads the model, or only marks the page stale
 * while it is hidden after rows were built. It also rebuilds the search keys and prunes the
 * selection. `listeyiKur` sorts people into `calisanlar_` and `ayrilanlar_` by search and status
 * and updates the header. `satirlariKur` builds rows in batches and keeps rows whose view did not
 * change. Scrolling, a change of scroll range and showing the page call `dahaFazlasiGerekirse` for
 * the next batch. Actions open dialogs and change the model through `IsletmeDurumu`, whose
 * `degisti` signal leads back to `yenile`.
 */
#include "ekranlar/personel/personel_sayfasi.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "bilesenler/arama_kutusu.h"
#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sekme_sirasi.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/izinler/izin_penceresi.h"
#include "ekranlar/personel/kisi_degisikligi.h"
#include "ekranlar/personel/kisi_penceresi.h"
#include "ekranlar/personel/liste_penceresi.h"
#include "ekranlar/personel/toplu_penceresi.h"
#include "motor/cizelge.h"
#include "motor/kapasite.h"
#include "motor/liste_onizlemesi.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr int icerikGenisligi = 880;

// A primary button gets its icon in the on-primary colour and every other button gets it in the
// primary colour. An empty `tur` leaves the style property unset.
QPushButton* dugme(const QString& yazi, const QString& tur, std::optional<Simge> simge, QWidget* ebeveyn) {
    auto* d = new QPushButton(yazi, ebeveyn);
    if (!tur.isEmpty()) d->setProperty("tur", tur);
    if (simge) d->setIcon(simgeIkonu(*simge, tur == QStringLiteral("birincil") ? SimgeRengi::birincilUstu
                                                                               : SimgeRengi::birincil));
    d->setCursor(Qt::PointingHandCursor);
    d->setAutoDefault(false);
    return d;
}

// A card frame whose zero-spacing layout is returned through `duzen`; rows draw their own dividing
// line via `setAyirac`.
QWidget* kart(QVBoxLayout** duzen, QWidget* ebeveyn) {
    auto* k = new QFrame(ebeveyn);
    k->setProperty("kart", true);
    *duzen = new QVBoxLayout(k);
    (*duzen)->setContentsMargins(0, 2, 0, 2);
    (*duzen)->setSpacing(0);
    return k;
}

// Takes every row out of the layout, keeping the widgets.
void bosalt(QVBoxLayout* duzen) {
    while (QLayoutItem* o = duzen->takeAt(0)) delete o;
}

}  // namespace

// The text a search is matched against: name, staff number, note and the name of each of the
// person's posts, joined by spaces and normalised by `aramaAnahtari`. A post id with no post adds
// only a space.
std::string kisiAramaMetni(const Isletme& isletme, const Personel& kisi) {
    std::string m = kisi.ad + " " + kisi.sicil + " " + kisi.not_;
    for (const std::string& id : kisi.noktalar) {
        const Nokta* n = isletme.nokta(id);
        m += " " + (n ? n->ad : std::string());
    }
    return aramaAnahtari(m);
}

// Without a clock, the page uses one that asks `cizelgeBugun` afresh on every call, so `bugun()`
// follows the real date.
PersonelSayfasi::PersonelSayfasi(IsletmeDurumu& durum, Saat saat, QWidget* ebeveyn)
    : QScrollArea(ebeveyn), durum_(&durum), saat_(saat ? std::move(saat) : Saat([] { return cizelgeBugun()(); })) {
    setObjectName(QStringLiteral("personelSayfasi"));
    QVBoxLayout* duzen = sayfaSutunu(this, icerikGenisligi);
    QWidget* sutun = duzen->parentWidget();

    // Header and its two sets of actions.
    cokluSec_ = dugme(QStringLiteral("Birden çok seç"), {}, Simge::onay, sutun);
    cokluSec_->setObjectName(QStringLiteral("toplu-sec"));
    liste_ = dugme(QStringLiteral("Liste yapıştır"), {}, std::nullopt, sutun);
    liste_->setObjectName(QStringLiteral("liste-yapistir"));
    ekle_ = artiDugmesi(QStringLiteral("Kişi ekle"), sutun);
    ekle_->setObjectName(QStringLiteral("kisi-ekle"));
    hepsi_ = dugme(QStringLiteral("Hepsini seç"), QStringLiteral("metin"), std::nullopt, sutun);
    hepsi_->setObjectName(QStringLiteral("toplu-hepsi"));
    bitti_ = dugme(QStringLiteral("Bitti"), {}, std::nullopt, sutun);
    bitti_->setObjectName(QStringLiteral("toplu-bitti"));
    topluDuzenle_ = dugme(QStringLiteral("Seçilenleri düzenle"), QStringLiteral("birincil"), Simge::kalem, sutun);
    topluDuzenle_->setObjectName(QStringLiteral("toplu-duzenle"));
    connect(cokluSec_, &QPushButton::clicked, this, &PersonelSayfasi::secimModunaGir);
    connect(liste_, &QPushButton::clicked, this, &PersonelSayfasi::listeYapistir);
    connect(ekle_, &QPushButton::clicked, this, &PersonelSayfasi::kisiEkle);
    connect(bitti_, &QPushButton::clicked, this, &PersonelSayfasi::secimModundanCik);
    connect(topluDuzenle_, &QPushButton::clicked, this, &PersonelSayfasi::topluDuzenle);
    // Toggles on the working people of the current, possibly searched, list. If all of them are
    // selected, the whole selection is cleared; otherwise the missing ones are appended without
    // duplicates. `setSecili` does not report back, so the header is updated here.
    connect(hepsi_, &QPushButton::clicked, this, [this] {
        if (!secim_) return;
        const bool hepsiSecili = !calisanlar_.empty() && std::all_of(calisanlar_.begin(), calisanlar_.end(), [&](const auto& id) {
            return std::find(secim_->begin(), secim_->end(), id) != secim_->end();
        });
        if (hepsiSecili) {
            secim_->clear();
        } else {
            for (const std::string& id : calisanlar_)
                if (std::find(secim_->begin(), secim_->end(), id) == secim_->end()) secim_->push_back(id);
        }
        for (const auto& [id, k] : kurulanlar_)
            k.satir->setSecili(std::find(secim_->begin(), secim_->end(), id) != secim_->end());
        basligiGuncelle();
    });
    baslik_ = new SayfaBasligi(QStringLiteral("Personel"), QString(),
                               {hepsi_, bitti_, topluDuzenle_, cokluSec_, liste_, ekle_}, sutun);
    duzen->addWidget(baslik_);
    duzen->addSpacing(22);

    // Empty staff list.
    auto* bosListe = dugme(QStringLiteral("Liste yapıştır"), {}, std::nullopt, nullptr);
    auto* bosEkle = artiDugmesi(QStringLiteral("Kişi ekle"), nullptr);
    connect(bosListe, &QPushButton::clicked, this, &PersonelSayfasi::listeYapistir);
    connect(bosEkle, &QPushButton::clicked, this, &PersonelSayfasi::kisiEkle);
    bos_ = new BosDurum(Simge::rozet, QStringLiteral("Henüz personel yok"),
                        QStringLiteral("Personel listesini Excel'den kopyalayıp yapıştırabilir ya da tek tek "
                                       "ekleyebilirsiniz."),
                        {bosListe, bosEkle}, sutun);
    duzen->addWidget(bos_);

    // The lists.
    listeAlani_ = new QWidget(sutun);
    auto* liste = new QVBoxLayout(listeAlani_);
    liste->setContentsMargins(0, 0, 0, 0);
    liste->setSpacing(0);
    tahmin_ = new KisiTahminiKutusu({}, {}, listeAlani_);
    liste->addWidget(tahmin_);
    liste->addSpacing(16);
    arama_ = new AramaKutusu(QStringLiteral("Ad, sicil no ya da nokta ile ara"), 420, listeAlani_);
    arama_->setObjectName(QStringLiteral("personel-ara"));
    liste->addWidget(arama_);
    liste->addSpacing(12);
    sonucYok_ = new QLabel(QStringLiteral("Aramaya uyan kişi yok."), listeAlani_);
    sonucYok_->setProperty("rol", QStringLiteral("soluk"));
    liste->addWidget(sonucYok_);
    calisanKarti_ = kart(&calisanDuzeni_, listeAlani_);
    liste->addWidget(calisanKarti_);
    liste->addSpacing(24);
    ayrilanBasligi_ = new QLabel(QStringLiteral("Ayrılanlar"), listeAlani_);
    ayrilanBasligi_->setFont(arayuzYazisi(15, QFont::Bold));
    liste->addWidget(ayrilanBasligi_);
    liste->addSpacing(2);
    ayrilanAciklama_ = new QLabel(QStringLiteral("Kişi sayısına ve dağıtmaya girmezler; geri alınabilirler."), listeAlani_);
    ayrilanAciklama_->setProperty("rol", QStringLiteral("ikincil"));
    liste->addWidget(ayrilanAciklama_);
    liste->addSpacing(10);
    ayrilanKarti_ = kart(&ayrilanDuzeni_, listeAlani_);
    liste->addWidget(ayrilanKarti_);
    duzen->addWidget(listeAlani_);
    duzen->addStretch(1);

    // A new search goes back to the top and re-sorts without reading the model again, using the
    // keys from the last `yenile`.
    connect(arama_, &AramaKutusu::aramaDegisti, this, [this] {
        verticalScrollBar()->setValue(0);
        listeyiKur();
    });
    // Both a scroll and a range change can leave less than a screen of rows below the view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PersonelSayfasi::dahaFazlasiGerekirse);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &PersonelSayfasi::dahaFazlasiGerekirse);
    connect(&durum, &IsletmeDurumu::degisti, this, &PersonelSayfasi::yenile);
    yenile();
}

// Catches up on a `yenile` skipped while hidden. The batch check is queued so that it runs after
// the show, when the viewport height and scroll range are current.
void PersonelSayfasi::showEvent(QShowEvent* olay) {
    if (eskidi_) yenile();
    QScrollArea::showEvent(olay);
    QTimer::singleShot(0, this, &PersonelSayfasi::dahaFazlasiGerekirse);
}

Tarih PersonelSayfasi::bugun() const { return tarihKismi(saat_()); }

// Rows in the order of the page: the working card first, then the departed card.
QList<KisiSatiri*> PersonelSayfasi::satirlar() const {
    QList<KisiSatiri*> l;
    for (QVBoxLayout* d : {calisanDuzeni_, ayrilanDuzeni_})
        for (int i = 0; i < d->count(); ++i)
            if (auto* s = qobject_cast<KisiSatiri*>(d->itemAt(i)->widget())) l << s;
    return l;
}

KisiSatiri* PersonelSayfasi::satir(const std::string& kisiId) const {
    const auto it = kurulanlar_.find(kisiId);
    return it == kurulanlar_.end() ? nullptr : it->second.satir;
}

// A closed state is ignored. The stale mark is used only once rows exist, so the very first call
// builds even while hidden.
void PersonelSayfasi::yenile() {
    if (!durum_ || durum_->kapatildi()) return;
    // A page out of sight reads the model when it is shown again.
    if (!isVisible() && kurulanSayisi_ > 0) {
        eskidi_ = true;
        return;
    }
    eskidi_ = false;
    const Isletme& is = durum_->isletme();
    const std::string bu = tarihYaz(bugun());

    // One key per person, in the order of `is.personel`; `listeyiKur` looks them up by index.
    anahtarlar_.clear();
    anahtarlar_.reserve(is.personel.size());
    for (const Personel& p : is.personel) anahtarlar_.push_back(kisiAramaMetni(is, p));

    // The selection keeps only people who still work.
    if (secim_)
        std::erase_if(*secim_, [&](const std::string& id) {
            const Personel* p = is.kisi(id);
            // A person still works when not marked as left, or when marked with a leaving day
            // today or later. `listeyiKur` applies the same test.
            return !p || (p->ayrildi && !p->ayrilacak(bu));
        });

    const bool bos = is.personel.empty();
    bos_->setVisible(bos);
    listeAlani_->setVisible(!bos);
    // The estimate box is only fed while there is staff to estimate.
    if (!bos) tahmin_->guncelle(kisiTahmini(is, bu), kapasiteSorunlari(is, bu));
    listeyiKur();
}

void PersonelSayfasi::listeyiKur() {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    const std::string bu = tarihYaz(bugun());
    const QString aranan = arama_->text();
    const std::string anahtar = aramaAnahtari(aranan.toStdString());

    std::size_t ayrilanSayisi = 0;
    calisanlar_.clear();
    ayrilanlar_.clear();
    for (std::size_t i = 0; i < is.personel.size(); ++i) {
        const Personel& p = is.personel[i];
        const bool calisiyor = !p.ayrildi || p.ayrilacak(bu);
        // Departed people are counted before the search filter, so the header totals ignore the
        // search.
        if (!calisiyor) ++ayrilanSayisi;
        // With a search, a person whose key lacks the search text is skipped, and so is a person
        // beyond the stored keys.
        if (!anahtar.empty() && (i >= anahtarlar_.size() || anahtarlar_[i].find(anahtar) == std::string::npos)) continue;
        (calisiyor ? calisanlar_ : ayrilanlar_).push_back(p.id);
    }
    // Departed people are never listed in select mode, where only working people can be ticked.
    ayrilanlarGorunur_ = !secim_ && !ayrilanlar_.empty();

    // The search box appears once the staff reaches `personelAramaSiniri`, and stays while it
    // holds text so that it can be cleared.
    arama_->setVisible(is.personel.size() >= personelAramaSiniri || !aranan.isEmpty());
    sonucYok_->setVisible(!anahtar.empty() && calisanlar_.empty() && ayrilanlar_.empty());
    calisanKarti_->setVisible(!calisanlar_.empty());

    // Example: 10 people of whom 3 are gone gives "7 kişi çalışıyor · 3 kişi ayrıldı". A person
    // with a leaving day still to come counts as working.
    const std::size_t calisanToplam = is.personel.size() - ayrilanSayisi;
    if (secim_) {
        baslik_->setAciklama(QStringLiteral("Düzenlemek istediğiniz kişileri işaretleyin; noktalarını, gece "
                                            "çalışmasını, çalışamayacağı günleri birlikte değiştirin."));
    } else if (calisanToplam > 0) {
        QString a = QStringLiteral("%1 kişi çalışıyor").arg(calisanToplam);
        if (ayrilanSayisi > 0) a += QStringLiteral(" · %1 kişi ayrıldı").arg(ayrilanSayisi);
        baslik_->setAciklama(a);
    } else {
        baslik_->setAciklama(QStringLiteral("Vardiyalara yazılacak kişiler."));
    }
    calisanToplam_ = calisanToplam;
    basligiGuncelle();

    // Keep at least as many rows as were built, so a change does not jump the page back.
    satirlariKur(std::max<std::size_t>(satirParcasi, kurulanSayisi_));
}

// Builds the first `hedef` rows of the working list followed by the departed list when it is
// shown, capped at their total.
void PersonelSayfasi::satirlariKur(std::size_t hedef) {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    const std::string bu = tarihYaz(bugun());
    const std::size_t toplam = calisanlar_.size() + (ayrilanlarGorunur_ ? ayrilanlar_.size() : 0);
    const std::size_t n = std::min(hedef, toplam);
    const bool secimModu = secim_.has_value();

    // The rows wanted, each with the row already built for it when that one still fits.
    struct Plan {
        std::string id;
        bool calisan;
        SatirGorunumu gorunum;
        bool secili;
        KisiSatiri* eski;
    };
    std::vector<Plan> plan;
    plan.reserve(n);
    std::size_t yeniSayisi = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const bool calisan = k < calisanlar_.size();
        const std::string& id = calisan ? calisanlar_[k] : ayrilanlar_[k - calisanlar_.size()];
        const Personel* p = is.kisi(id);
        // An id missing from the model is skipped, so the plan can be shorter than `n`, while
        // `kurulanSayisi_` still becomes `n`.
        if (!p) continue;
        SatirGorunumu g = satirGorunumu(is, *p, bu);
        KisiSatiri* eski = nullptr;
        // A built row is kept only when it was made in the same mode (with or without a check box)
        // and shows exactly the new view. Otherwise a new row is made and the old one stays in
        // `eski` to be deleted.
        if (const auto it = kurulanlar_.find(id);
            it != kurulanlar_.end() && it->second.secimModu == secimModu && it->second.satir->gorunum() == g)
            eski = it->second.satir;
        yeniSayisi += eski == nullptr;
        const bool secili = secimModu && std::find(secim_->begin(), secim_->end(), id) != secim_->end();
        plan.push_back({id, calisan, std::move(g), secili, eski});
    }

    // Showing a row inside a shown card lays the whole page out again, once per row; with
    // the cards hidden while many rows come, it is laid out once. Not while a row holds the
    // focus, which hiding would move away.
    QWidget* odak = QApplication::focusWidget();
    // Example: 20 new rows with the focus outside both cards hide the cards; 3 new rows never do.
    const bool gizle = yeniSayisi > 3 &&
                       (!odak || (!calisanKarti_->isAncestorOf(odak) && !ayrilanKarti_->isAncestorOf(odak)));
    // The working card's visibility and the scroll position are saved, because hiding the cards
    // collapses the page; both are restored afterwards.
    const bool calisanGorunur = !calisanKarti_->isHidden();
    const int kaydirma = verticalScrollBar()->value();
    if (gizle) {
        calisanKarti_->hide();
        ayrilanKarti_->hide();
    }

    // The layouts are emptied but the widgets kept, so reused rows are re-added in the new order.
    bosalt(calisanDuzeni_);
    bosalt(ayrilanDuzeni_);
    std::map<std::string, KurulanSatir, std::less<>> eski;
    // `kurulanlar_` starts empty and receives only planned rows, so what is left in `eski`
    // afterwards is stale.
    eski.swap(kurulanlar_);
    for (Plan& r : plan) {
        KisiSatiri* s = r.eski;
        if (s) {
            eski.erase(r.id);
            s->setSecili(r.secili);
        } else {
            // A new row is created without a parent; `addWidget` below places it in its card.
            s = new KisiSatiri(r.id, r.gorunum, secimModu ? std::optional<bool>(r.secili) : std::nullopt);
            connect(s, &KisiSatiri::eylem, this, [this, id = r.id](KisiEylemi e) { eylemYap(id, e); });
            connect(s, &KisiSatiri::secimDegisti, this, [this, id = r.id](bool evet) { secimDegisti(id, evet); });
        }
        QVBoxLayout* d = r.calisan ? calisanDuzeni_ : ayrilanDuzeni_;
        // Every row but the first of its card gets the dividing line.
        s->setAyirac(d->count() > 0);
        d->addWidget(s);
        s->show();
        kurulanlar_[r.id] = {s, secimModu};
    }
    // Rows no longer wanted go once their own signals are done (a row may be the one whose
    // menu started this rebuild).
    for (auto& [id, k] : eski) {
        k.satir->hide();
        k.satir->deleteLater();
    }
    kurulanSayisi_ = n;
    // The departed heading, note and card show only once at least one departed row is built, that
    // is once `n` passes the working list.
    const bool ayrilanKuruldu = ayrilanlarGorunur_ && n > calisanlar_.size();
    ayrilanBasligi_->setVisible(ayrilanKuruldu);
    ayrilanAciklama_->setVisible(ayrilanKuruldu);
    ayrilanKarti_->setVisible(ayrilanKuruldu);
    if (gizle) {
        // Only the working card needs restoring; the departed card was set just above.
        calisanKarti_->setVisible(calisanGorunur);
        verticalScrollBar()->setValue(kaydirma);
    }
    // New rows join Qt's focus chain at its end; Tab goes down the page as it reads.
    if (yeniSayisi > 0) sekmeSirasiniKur(this);
}

// Asks for every row. `satirlariKur` caps the request at the rows that can be shown, so departed
// people stay out in select mode.
void PersonelSayfasi::hepsiniKur() { satirlariKur(calisanlar_.size() + ayrilanlar_.size()); }

// Does nothing while hidden or when every showable row is built.
void PersonelSayfasi::dahaFazlasiGerekirse() {
    const std::size_t toplam = calisanlar_.size() + (ayrilanlarGorunur_ ? ayrilanlar_.size() : 0);
    if (!isVisible() || kurulanSayisi_ >= toplam) return;
    const QScrollBar* k = verticalScrollBar();
    // Another batch while less than a screen lies below what is seen.
    if (k->maximum() - k->value() < viewport()->height()) satirlariKur(kurulanSayisi_ + satirParcasi);
}

void PersonelSayfasi::basligiGuncelle() {
    const bool mod = secim_.has_value();
    // Multi-select is offered only when more than one person works.
    cokluSec_->setVisible(!mod && calisanToplam_ > 1);
    liste_->setVisible(!mod);
    ekle_->setVisible(!mod);
    hepsi_->setVisible(mod);
    bitti_->setVisible(mod);
    topluDuzenle_->setVisible(mod);
    if (!mod) return;
    const std::size_t k = secim_->size();
    // "Seçimi kaldır" shows only while every working person of the current list is selected; an
    // empty list keeps "Hepsini seç".
    const bool hepsiSecili = !calisanlar_.empty() && std::all_of(calisanlar_.begin(), calisanlar_.end(), [&](const auto& id) {
        return std::find(secim_->begin(), secim_->end(), id) != secim_->end();
    });
    hepsi_->setText(hepsiSecili ? QStringLiteral("Seçimi kaldır") : QStringLiteral("Hepsini seç"));
    // The count is the whole selection, including people that the search hides.
    topluDuzenle_->setText(k > 0 ? QStringLiteral("%1 kişiyi düzenle").arg(k) : QStringLiteral("Seçilenleri düzenle"));
    topluDuzenle_->setEnabled(k > 0);
}

void PersonelSayfasi::secimDegisti(const std::string& kisiId, bool secili) {
    if (!secim_) return;
    // Erasing first keeps ids unique; a person ticked again moves to the end of the selection.
    std::erase(*secim_, kisiId);
    if (secili) secim_->push_back(kisiId);
    basligiGuncelle();
}

void PersonelSayfasi::secimModunaGir() {
    // The mode changes, so no row passes the reuse test and every row is built again, with or
    // without a check box.
    secim_.emplace();
    listeyiKur();
}

void PersonelSayfasi::secimModundanCik() {
    secim_.reset();
    listeyiKur();
}

// ---- actions ----

void PersonelSayfasi::kisiEkle() {
    if (!durum_) return;
    // The state is checked through a `QPointer` after the dialog, which is null if the object was
    // destroyed meanwhile.
    QPointer<IsletmeDurumu> durum = durum_;
    const auto p = kisiPenceresi(this, durum->isletme(), nullptr, bugun());
    if (!p || !durum || durum->kapatildi()) return;
    durum->degistir([&](Isletme& i) { i.personel.push_back(*p); });
    degisiklikBildir(this, *durum, QStringLiteral("%1 eklendi.").arg(q(p->ad)));
}

void PersonelSayfasi::listeYapistir() {
    if (!durum_) return;
    QPointer<IsletmeDurumu> durum = durum_;
    const auto cozum = listePenceresi(this, durum->isletme());
    if (!cozum || !durum || durum->kapatildi()) return;
    int n = 0;
    // `n` is the number that `listeKisileriniEkle` reports while inside the change.
    durum->degistir([&](Isletme& i) { n = listeKisileriniEkle(i, *cozum); });
    // A plain notice: a list is checked in its preview before it is added.
    bilgiVer(this, QStringLiteral("%1 kişi eklendi.").arg(n));
}

void PersonelSayfasi::eylemYap(const std::string& kisiId, KisiEylemi eylem) {
    switch (eylem) {
        case KisiEylemi::duzenle: duzenle(kisiId); break;
        case KisiEylemi::izin: izinEkle(kisiId); break;
        // Marking as left and changing the last day both ask for the last working day.
        case KisiEylemi::ayrildi:
        case KisiEylemi::sonGunuDegistir: ayrildiIsaretle(kisiId); break;
        case KisiEylemi::ayrilmayacak: ayrilmaGeriAl(kisiId, false); break;
        case KisiEylemi::geriAl: ayrilmaGeriAl(kisiId, true); break;
        case KisiEylemi::sil: sil(kisiId); break;
    }
}

void PersonelSayfasi::duzenle(const std::string& kisiId) {
    if (!durum_) return;
    QPointer<IsletmeDurumu> durum = durum_;
    // `eski` is read only before the dialog. The change looks the person up by id again, because
    // the person may be gone by then.
    const Personel* eski = durum->isletme().kisi(kisiId);
    if (!eski) return;
    const Tarih bu = bugun();
    const auto p = kisiPenceresi(this, durum->isletme(), eski, bu);
    if (!p || !durum || durum->kapatildi()) return;
    const Personel yeni = *p;
    kisiDegisikliginiUygula(
        this, *durum, QStringLiteral("%1 güncellendi.").arg(q(yeni.ad)),
        [yeni](Isletme& i) {
            if (Personel* k = i.kisi(yeni.id)) *k = yeni;  // skipped when deleted meanwhile
        },
        yeni.id, bu);
}

void PersonelSayfasi::izinEkle(const std::string& kisiId) {
    if (!durum_ || !durum_->isletme().kisi(kisiId)) return;
    QPointer<IsletmeDurumu> durum = durum_;
    IzinAcilisi acilis;
    acilis.kisi = kisiId;
    acilis.ilkGun = tarihYaz(bugun());
    const auto izin = izinPenceresi(this, durum->isletme(), acilis, bugun());
    // No existing leave is passed (`std::nullopt`).
    if (izin && durum && !durum->kapatildi()) izniKaydet(this, *durum, *izin, std::nullopt, bugun());
}

void PersonelSayfasi::ayrildiIsaretle(const std::string& kisiId) {
    if (!durum_) return;
    QPointer<IsletmeDurumu> durum = durum_;
    const Personel* p = durum->isletme().kisi(kisiId);
    if (!p) return;
    const Tarih bu = bugun();
    // The name is copied now, as the message is built after the model changed.
    const QString ad = q(p->ad);
    const auto gun = sonCalismaGunuSor(this, *p, bu);
    if (!gun || !durum || durum->kapatildi()) return;
    const std::string d = tarihYaz(*gun);
    KisiDegisikligiSecenekleri s;
    // The change starts on the day after the last working day; example: a last day of 5 March
    // gives a start of 6 March.
    s.bas = tarihYaz(gunEkle(*gun, 1));
    s.gecmisDahil = true;
    kisiDegisikliginiUygula(
        this, *durum,
        QStringLiteral("%1 ayrıldı olarak işaretlendi (%2 sonrasında vardiyaya yazılmaz).").arg(ad, q(tarihGoster(*gun, false))),
        [kisiId, d](Isletme& i) {
            if (Personel* k = i.kisi(kisiId)) {
                k->ayrildi = true;
                k->ayrilis = d;
            }
        },
        kisiId, bu, s);
}

// `gitmisti` only picks the message: true for someone already gone, false for a leaving day still
// to come. Both clear the mark and the day. With no dialog, `durum_` is used directly.
void PersonelSayfasi::ayrilmaGeriAl(const std::string& kisiId, bool gitmisti) {
    if (!durum_) return;
    const Personel* p = durum_->isletme().kisi(kisiId);
    if (!p) return;
    const QString ad = q(p->ad);
    durum_->degistir([kisiId](Isletme& i) {
        if (Personel* k = i.kisi(kisiId)) {
            k->ayrildi = false;
            k->ayrilis.reset();
        }
    });
    degisiklikBildir(this, *durum_,
                     gitmisti ? QStringLiteral("%1 yeniden çalışanlar arasında.").arg(ad)
                              : QStringLiteral("%1 ayrılmayacak; çalışmaya devam ediyor.").arg(ad));
}

void PersonelSayfasi::sil(const std::string& kisiId) {
    if (!durum_) return;
    QPointer<IsletmeDurumu> durum = durum_;
    const Isletme& is = durum->isletme();
    const Personel* p = is.kisi(kisiId);
    if (!p) return;
    const QString ad = q(p->ad);
    // Counts the assignments in every month's schedule that name this person with a non-empty `v`.
    // Example: 4 gives "ve çizelgelerdeki 4 görevi", while 0 leaves that clause out.
    int n = 0;
    for (const auto& [ay, c] : is.cizelgeler)
        n += static_cast<int>(std::count_if(c.atamalar.begin(), c.atamalar.end(),
                                            [&](const Atama& a) { return a.p == kisiId && !a.v.empty(); }));
    QString metin = QStringLiteral("%1, izinleri").arg(ad);
    if (n >= 1) metin += QStringLiteral(" ve çizelgelerdeki %1 görevi (geçmiş aylar dahil; puantajdan da çıkar)").arg(n);
    metin += QStringLiteral(" silinecek. İşten ayrıldıysa silmek yerine \"Ayrıldı\" yapmanız yeterli; geçmiş "
                            "çizelgelerde adı görünmeye devam eder.");
    if (!onayIste(this, QStringLiteral("Kişi silinsin mi?"), QStringLiteral("Sil"), metin)) return;
    // Checked again, because the state may have changed while the confirmation was open.
    if (!durum || durum->kapatildi()) return;
    durum->degistir([kisiId](Isletme& i) { i.kisiSil(kisiId); });
    degisiklikBildir(this, *durum, QStringLiteral("%1 silindi.").arg(ad));
}

void PersonelSayfasi::topluDuzenle() {
    if (!durum_ || !secim_ || secim_->empty()) return;
    QPointer<IsletmeDurumu> durum = durum_;
    // The selection is copied, since leaving select mode resets `secim_` and the model change
    // leads to `yenile`, which prunes it.
    const std::vector<std::string> kisiler = *secim_;
    const int k = static_cast<int>(kisiler.size());
    const auto d = topluPenceresi(this, durum->isletme(), k);
    if (!d || !durum || durum->kapatildi()) return;
    KisiDegisikligiSecenekleri s;
    s.kisiler = kisiler;
    const TopluDegisiklik degisiklik = *d;
    // Select mode is left only when the change reports success; otherwise the selection stays.
    // `front()` is valid because the guard above ensures the selection is not empty.
    if (kisiDegisikliginiUygula(
            this, *durum, QStringLiteral("%1 kişi güncellendi.").arg(k),
            [kisiler, degisiklik](Isletme& i) { topluDegisikligiUygula(i, kisiler, degisiklik); }, kisiler.front(),
            bugun(), s))
        secimModundanCik();
}
