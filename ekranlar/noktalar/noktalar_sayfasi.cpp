/*
 * Shows the workplace's staff estimate and one post card per post, and turns each card edit into a
 * change of the shared organization state. yenile runs on every change signal: it updates the
 * estimate and reuses the existing cards by post id, puts them into post order and removes cards
 * whose post is gone. Simple field edits go through degistir. Day, weekend and holiday edits go
 * through noktayiDegistir, which first checks for duties the edit would break and may ask the user
 * what to do. Deleting asks for confirmation. Refreshes that arrive while the page is hidden are
 * put off until it is shown again.
 */
#include "ekranlar/noktalar/noktalar_sayfasi.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "bilesenler/kisi_tahmini_kutusu.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/cizelge/bozulan_gorevler.h"
#include "ekranlar/cizelge/uydur_penceresi.h"
#include "ekranlar/noktalar/nokta_islemleri.h"
#include "motor/kapasite.h"
#include "motor/metin.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The cards read best in one column of this width at most.
constexpr int icerikGenisligi = 880;

}  // namespace

NoktalarSayfasi::NoktalarSayfasi(IsletmeDurumu& durum, Saat saat, QWidget* ebeveyn)
    : QScrollArea(ebeveyn), durum_(&durum), saat_(saat ? std::move(saat) : sistemSaati()) {
    setObjectName(QStringLiteral("noktalarSayfasi"));
    QVBoxLayout* duzen = sayfaSutunu(this, icerikGenisligi);
    QWidget* sutun = duzen->parentWidget();

    ekle_ = artiDugmesi(QStringLiteral("Nokta ekle"), sutun);
    ekle_->setObjectName(QStringLiteral("nokta-ekle"));
    connect(ekle_, &QPushButton::clicked, this, &NoktalarSayfasi::noktaEkle);
    baslik_ = new SayfaBasligi(QStringLiteral("Noktalar"),
                               QStringLiteral("Personelin çalıştığı yerler ya da bölümler; her vardiyada kaç kişi "
                                              "gerektiği."),
                               {ekle_}, sutun);
    duzen->addWidget(baslik_);
    duzen->addSpacing(22);

    tahmin_ = new KisiTahminiKutusu({}, {}, sutun);
    duzen->addWidget(tahmin_);
    duzen->addSpacing(16);

    kartDuzeni_ = new QVBoxLayout;
    kartDuzeni_->setSpacing(12);
    duzen->addLayout(kartDuzeni_);
    duzen->addStretch(1);

    // The first yenile builds the cards at once; later ones follow each change of the state.
    connect(&durum, &IsletmeDurumu::degisti, this, &NoktalarSayfasi::yenile);
    yenile();
}

void NoktalarSayfasi::showEvent(QShowEvent* olay) {
    // eskidi_ is set by a refresh that was skipped while the page was hidden.
    if (eskidi_) yenile();
    QScrollArea::showEvent(olay);
}

Tarih NoktalarSayfasi::bugun() const { return tarihKismi(saat_()); }

NoktaKarti* NoktalarSayfasi::kart(const std::string& noktaId) const {
    const auto it = kartlar_.find(noktaId);
    return it == kartlar_.end() ? nullptr : it->second;
}

// The order comes from the layout, which yenile keeps in post order; layout items that are not
// cards are skipped.
QList<NoktaKarti*> NoktalarSayfasi::kartlar() const {
    QList<NoktaKarti*> l;
    for (int i = 0; i < kartDuzeni_->count(); ++i)
        if (auto* k = qobject_cast<NoktaKarti*>(kartDuzeni_->itemAt(i)->widget())) l << k;
    return l;
}

void NoktalarSayfasi::yenile() {
    if (!durum_ || durum_->kapatildi()) return;
    // A page out of sight reads the model when it is shown again.
    if (!isVisible() && !kartlar_.empty()) {
        eskidi_ = true;
        return;
    }
    eskidi_ = false;
    const Isletme& is = durum_->isletme();
    const std::string gun = tarihYaz(bugun());
    tahmin_->guncelle(kisiTahmini(is, gun), kapasiteSorunlari(is, gun));

    const std::map<std::string, std::string> kisalar = is.noktaKisalari();
    const bool birdenCok = is.noktalar.size() > 1;
    // Each card that is reused is erased from eskiler, so whatever is left at the end belongs to
    // posts that no longer exist.
    std::map<std::string, NoktaKarti*> eskiler = std::move(kartlar_);
    kartlar_.clear();
    int sira = 0;
    for (const Nokta& n : is.noktalar) {
        // One post needs no code to tell it apart; with a code of its own no hint is needed.
        std::optional<QString> oneri;
        // Single post: nullopt, and the code field is hidden. A post with an empty code gets its
        // entry from noktaKisalari as a hint. A post with its own code gets an empty hint.
        if (birdenCok) oneri = kirp(n.kisa).empty() ? q(kisalar.at(n.id)) : QString();
        QStringList digerleri;
        for (const Nokta& o : is.noktalar)
            if (o.id != n.id) digerleri << q(buyukHarf(kisalar.at(o.id)));

        NoktaKarti* k = nullptr;
        if (auto it = eskiler.find(n.id); it != eskiler.end()) {
            k = it->second;
            eskiler.erase(it);
            // The actions are set again because birdenCok may have changed: when a second post is
            // added, the first card gains its delete button.
            k->setEylemler(eylemler(n.id, birdenCok));
            k->guncelle(n, is.vardiyalar, oneri, digerleri);
        } else {
            k = new NoktaKarti(n, is.vardiyalar, eylemler(n.id, birdenCok), oneri, digerleri, widget());
        }
        kartlar_[n.id] = k;
        // A card is moved only when its index differs from its place in the post list.
        if (kartDuzeni_->indexOf(k) != sira) {
            kartDuzeni_->removeWidget(k);
            kartDuzeni_->insertWidget(sira, k);
        }
        ++sira;
    }
    // The card of a deleted post may be the sender of the click that deleted it.
    for (auto& [id, k] : eskiler) {
        kartDuzeni_->removeWidget(k);
        k->hide();
        // Deletion is deferred so the card whose delete click led here is not destroyed while its
        // signal is still being handled.
        k->deleteLater();
    }
}

// Every action captures the page and the post id. Only when silinebilir is true is onSil set, in
// line with noktaSil refusing to delete the last post.
NoktaKartiEylemleri NoktalarSayfasi::eylemler(const std::string& id, bool silinebilir) {
    NoktaKartiEylemleri e;
    e.onAd = [this, id](const QString& ad) {
        // The key passed with each edit names the post and the field; for post "p1" and shift "v2"
        // the count key is "nokta-kisi-p1-v2".
        degistir([ad = ad.toStdString()](Nokta& n) { n.ad = ad; }, id, "nokta-ad-" + id);
    };
    e.onKisa = [this, id](const QString& kisa) {
        degistir([kisa = kirp(kisa.toStdString())](Nokta& n) { n.kisa = kisa; }, id, "nokta-kisa-" + id);
    };
    e.onKisi = [this, id](const std::string& vardiyaId, int kisi) {
        degistir([vardiyaId, kisi](Nokta& n) { kisiAyarla(n, vardiyaId, kisi); }, id,
                 "nokta-kisi-" + id + "-" + vardiyaId);
    };
    // Day edits go through noktayiDegistir because removing days may close the post on days that
    // already have duties.
    e.onGunler = [this, id](const std::set<int>& gunler) {
        GunKumesi g;
        for (int gun : gunler) g.ekle(gun);
        noktayiDegistir(id, [g](Nokta& n) { gunleriAyarla(n, g); });
    };
    e.onDegistir = [this, id](const std::function<void(Nokta&)>& degisiklik) { noktayiDegistir(id, degisiklik); };
    if (silinebilir) e.onSil = [this, id] { noktaSil(id); };
    return e;
}

void NoktalarSayfasi::degistir(const std::function<void(Nokta&)>& degisiklik, const std::string& id,
                               const std::string& seri) {
    // A post that no longer exists is ignored here, and it is looked up again inside the change.
    if (!durum_ || !durum_->isletme().nokta(id)) return;
    durum_->degistir(
        [&](Isletme& i) {
            if (Nokta* n = i.nokta(id)) degisiklik(*n);
        },
        seri);
}

void NoktalarSayfasi::noktayiDegistir(const std::string& id, const std::function<void(Nokta&)>& degisiklik) {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    const Nokta* eski = is.nokta(id);
    if (!eski) return;
    Nokta yeni = *eski;
    // The edit is first tried on a copy; if nothing changes, yenile only puts the card back in
    // step with the model.
    degisiklik(yeni);
    if (yeni == *eski) {
        yenile();
        return;
    }

    // Duties ahead on days the post would be closed.
    const Tarih gun = bugun();
    const auto uygula = [&](Isletme& i) {
        if (Nokta* n = i.nokta(id)) degisiklik(*n);
    };
    // Only assignments at this post count, from today on; bozulan.yeni is the state with the edit
    // applied.
    const BozulanGorevler bozulan = bozulanGorevler(is, uygula, gun, [&](const Atama& a) { return a.n == id; });
    bool uydur = false;
    if (!bozulan.gorevler.empty()) {
        // The question is a dialog, and the page or the state may be gone after it closes, hence
        // the checks right after it.
        QPointer<NoktalarSayfasi> ben = this;
        const std::optional<bool> cevap = uydurmaSor(window(), bozulan.gorevler, *bozulan.yeni,
                                                     QStringLiteral("\"%1\" noktası").arg(q(eski->ad)), gun);
        if (!ben || !durum_) return;
        if (!cevap) {
            yenile();  // the card shows the post as it still is
            return;
        }
        uydur = *cevap;
    }
    UydurSonucu sonuc;
    // The edit and, if chosen, the removal and refilling of the broken duties are made as one
    // change.
    durum_->degistir([&](Isletme& i) {
        uygula(i);
        if (uydur) sonuc = gorevleriKaldirIleriyiDoldur(i, bozulan.gorevler, true, gun);
    });
    if (uydur) degisiklikBildir(this, *durum_, uydurmaSonucu(sonuc));
}

void NoktalarSayfasi::noktaSil(const std::string& id) {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    const Nokta* n = is.nokta(id);
    // Deleting the last post, or a post that is not there, is refused without a question.
    if (!n || is.noktalar.size() <= 1) return;
    const QString ad = q(n->ad);
    const GorevSayilari sayilar = gorevSayilari(is, [&](const Atama& a) { return a.n == id; }, bugun());
    const QString metin = silmeMetni(
        QStringLiteral("bu noktada çalışan personel öbür noktalarda çalışmaya devam eder."),
        QStringLiteral("\"%1\" noktası").arg(ad), sayilar,
        QStringLiteral("Bu noktayı artık kullanmayacaksanız silmek yerine kişi sayılarını 0 yapın: geçmiş aylar "
                       "olduğu gibi kalır, yeni dağıtımda bu noktaya kimse yazılmaz."));
    QPointer<NoktalarSayfasi> ben = this;
    // The confirmation is a dialog too, so the page and the state are checked again after it.
    if (!onayIste(window(), QStringLiteral("Nokta silinsin mi?"), QStringLiteral("Sil"), metin) || !ben || !durum_)
        return;
    durum_->degistir([id](Isletme& i) { i.noktaSil(id); });
    degisiklikBildir(this, *durum_, QStringLiteral("\"%1\" noktası silindi.").arg(ad));
}

void NoktalarSayfasi::noktaEkle() {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    // The default name counts on from the posts there are: with 3 posts the new one is "Nokta 4".
    const Nokta yeni = yeniNokta("Nokta " + std::to_string(is.noktalar.size() + 1), is.vardiyalar);
    durum_->degistir([yeni](Isletme& i) { i.noktalar.push_back(yeni); });
    // The new card is where the user goes next: bring it into view, ready for its name.
    NoktaKarti* k = kart(yeni.id);
    // The card exists here only if the change has already led to yenile; otherwise the focus step
    // is skipped.
    if (!k) return;
    k->adAlani()->setFocus();
    k->adAlani()->selectAll();
    QPointer<NoktaKarti> hedef = k;
    // Scrolling waits for the event loop, and the guarded pointer skips it if the card was deleted
    // in the meantime.
    QTimer::singleShot(0, this, [this, hedef] {
        if (!hedef) return;
        // The card's place is known once the pending layouts have run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ensureWidgetVisible(hedef, 0, 24);
    });
}
