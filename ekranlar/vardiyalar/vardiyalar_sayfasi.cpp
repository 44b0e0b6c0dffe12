/*
 * Builds the shifts page and keeps it in step with the organization state. The constructor lays
 * out a header, an empty slot for the list and a note on legal limits, then ties the state's
 * change signal to yenile, which throws away the list widget and builds a new one from the model.
 * Adding, editing and deleting each ask the user in a modal dialog, check afterwards that the
 * page, the state and the shift still exist, make one change through degistir and report it with
 * degisiklikBildir. That change's signal then rebuilds the list. A hidden page only marks itself
 * stale in eskidi_ and rebuilds in showEvent.
 */
#include "ekranlar/vardiyalar/vardiyalar_sayfasi.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "ekranlar/cizelge/bozulan_gorevler.h"
#include "ekranlar/cizelge/uydur_penceresi.h"
#include "ekranlar/vardiyalar/vardiya_satiri.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr int icerikGenisligi = 880;

}  // namespace

VardiyalarSayfasi::VardiyalarSayfasi(IsletmeDurumu& durum, Saat saat, QWidget* ebeveyn)
    : QScrollArea(ebeveyn), durum_(&durum), saat_(saat ? std::move(saat) : sistemSaati()) {
    setObjectName(QStringLiteral("vardiyalarSayfasi"));
    QVBoxLayout* duzen = sayfaSutunu(this, icerikGenisligi);
    // sayfaSutunu hands back the column's layout, and its parent widget is the column that owns
    // every widget built below.
    QWidget* sutun = duzen->parentWidget();

    ekle_ = artiDugmesi(QStringLiteral("Vardiya ekle"), sutun);
    ekle_->setObjectName(QStringLiteral("vardiya-ekle"));
    connect(ekle_, &QPushButton::clicked, this, &VardiyalarSayfasi::vardiyaEkle);
    baslik_ = new SayfaBasligi(QStringLiteral("Vardiyalar"),
                               QStringLiteral("Vardiya türleri ve saatleri. Kaç kişi gerektiği Noktalar sayfasında "
                                              "seçilir."),
                               {ekle_}, sutun);
    duzen->addWidget(baslik_);
    duzen->addSpacing(22);

    // This layout holds one widget at a time, either the card of rows or the empty notice, so
    // yenile can swap it without touching the header above or the note below.
    listeYeri_ = new QVBoxLayout;
    listeYeri_->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(listeYeri_);
    duzen->addSpacing(14);

    sinirNotu_ = new QLabel(QStringLiteral("Kanundaki sınırlar: vardiya değişiminde en az 11 saat dinlenme, günde en "
                                           "çok 11 saat, haftada 45 saat; gece çalışması (20.00-06.00 arasına düşen) "
                                           "en çok 7,5 saat. Program bu sınırları aşan yerleri uyarı olarak "
                                           "gösterir."),
                            sutun);
    sinirNotu_->setWordWrap(true);
    sinirNotu_->setProperty("rol", QStringLiteral("ikincil"));
    duzen->addWidget(sinirNotu_);
    duzen->addStretch(1);

    connect(&durum, &IsletmeDurumu::degisti, this, &VardiyalarSayfasi::yenile);
    // The page is not visible yet, but liste_ is still null, so this first call builds the list at
    // once instead of marking it stale.
    yenile();
}

void VardiyalarSayfasi::showEvent(QShowEvent* olay) {
    // The rebuild runs before the base class shows the page, so the page never appears with a list
    // from before the last change.
    if (eskidi_) yenile();
    QScrollArea::showEvent(olay);
}

Tarih VardiyalarSayfasi::bugun() const { return tarihKismi(saat_()); }

QList<VardiyaSatiri*> VardiyalarSayfasi::satirlar() const {
    // liste_ is a QPointer, so it is null both before the first build and after its widget is
    // destroyed.
    if (!liste_) return {};
    // Only direct children count, and only VardiyaSatiri ones, so the separator frames are left
    // out; when liste_ is the empty notice the result is empty.
    return liste_->findChildren<VardiyaSatiri*>(Qt::FindDirectChildrenOnly);
}

VardiyaSatiri* VardiyalarSayfasi::satir(const std::string& vardiyaId) const {
    for (VardiyaSatiri* s : satirlar())
        if (s->vardiyaId() == vardiyaId) return s;
    return nullptr;
}

// The cast fails on the card frame, so this is non-null only while the model has no shifts.
UyariKutusu* VardiyalarSayfasi::bosUyari() const { return qobject_cast<UyariKutusu*>(liste_.data()); }

void VardiyalarSayfasi::yenile() {
    // Once the state is closed the page stops reading it.
    if (!durum_ || durum_->kapatildi()) return;
    // A page out of sight reads the model when it is shown again.
    if (!isVisible() && liste_) {
        eskidi_ = true;
        return;
    }
    eskidi_ = false;
    const Isletme& is = durum_->isletme();
    QWidget* yeni = nullptr;
    if (is.vardiyalar.empty()) {
        yeni = new UyariKutusu(QStringLiteral("Hiç vardiya yok. \"Vardiya ekle\" ile başlayın."), Simge::uyari,
                               UyariKutusu::Tur::uyari, widget());
    } else {
        auto* kart = new QFrame(widget());
        kart->setProperty("kart", true);
        kart->setObjectName(QStringLiteral("vardiya-listesi"));
        auto* kd = new QVBoxLayout(kart);
        kd->setContentsMargins(1, 1, 1, 1);
        kd->setSpacing(0);
        // A delete button is offered only when at least two shifts exist; vardiyaSil enforces the
        // same rule again.
        const bool silinebilir = is.vardiyalar.size() > 1;
        for (const Vardiya& v : is.vardiyalar) {
            // A separator goes in front of every row but the first. For three shifts the card
            // holds row, line, row, line, row.
            if (kd->count() > 0) {
                auto* cizgi = new QFrame(kart);
                cizgi->setProperty("cizgi", true);
                cizgi->setFixedHeight(1);
                kd->addWidget(cizgi);
            }
            auto* s = new VardiyaSatiri(is, v, silinebilir, kart);
            // The id is copied into the lambdas because v points into the model's vector, which
            // later changes can invalidate.
            const std::string id = v.id;
            connect(s, &VardiyaSatiri::duzenleIstendi, this, [this, id] { vardiyaDuzenle(id); });
            connect(s, &VardiyaSatiri::silIstendi, this, [this, id] { vardiyaSil(id); });
            kd->addWidget(s);
        }
        yeni = kart;
    }
    // The old list may hold the button whose click led here.
    if (liste_) {
        liste_->hide();
        // deleteLater waits for the event loop, and hide takes the widget out of sight and out of
        // the layout's space meanwhile.
        liste_->deleteLater();
    }
    listeYeri_->addWidget(yeni);
    liste_ = yeni;
}

void VardiyalarSayfasi::vardiyaEkle() {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    // The dialog runs its own event loop, during which the page or the state may be destroyed; the
    // QPointer shows this afterwards.
    QPointer<VardiyalarSayfasi> ben = this;
    // An empty result means the user cancelled.
    const std::optional<Vardiya> yeni = vardiyaPenceresi(window(), is.vardiyalar, is.tur);
    if (!ben || !durum_ || !yeni) return;
    durum_->degistir([&](Isletme& i) { i.vardiyalar.push_back(*yeni); });
    degisiklikBildir(this, *durum_,
                     QStringLiteral("%1 eklendi. Hangi noktada kaç kişi gerektiğini Noktalar sayfasında seçin; "
                                    "seçilene kadar bu vardiyaya kimse yazılmaz.")
                         .arg(q(yeni->ad)));
}

void VardiyalarSayfasi::vardiyaDuzenle(const std::string& id) {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    const Vardiya* v = is.vardiya(id);
    if (!v) return;
    // The shift is copied before the dialog because the pointer into the model's vector may not
    // survive changes made while the dialog is open.
    const Vardiya once = *v;
    QPointer<VardiyalarSayfasi> ben = this;
    const std::optional<Vardiya> yeni = vardiyaPenceresi(window(), is.vardiyalar, is.tur, &once);
    if (!ben || !durum_ || !yeni) return;
    const Vardiya* simdi = is.vardiya(id);
    if (!simdi || *yeni == *simdi) return;  // gone meanwhile, or nothing to change

    const Tarih gun = bugun();
    // uygula replaces the shift in whichever Isletme it is given. It previews the edit for
    // bozulanGorevler and then applies it for real, so both see the same change.
    const auto uygula = [&](Isletme& i) {
        if (Vardiya* x = i.vardiya(id)) *x = *yeni;
    };
    BozulanGorevler bozulan;
    bool uydur = false;
    // A new name or code changes no hours: nothing worked or planned is affected.
    if (yeni->baslangic != simdi->baslangic || yeni->sure != simdi->sure || yeni->mola != simdi->mola) {
        // Only duties before today are counted here, because those are the days whose hour totals
        // and payroll would be recomputed.
        const int gecmis = gorevSayilari(is, [&](const Atama& a) { return a.v == id; }, gun).gecmis;
        if (gecmis > 0) {
            const QString metin =
                QStringLiteral("\"%1\" vardiyasının geçmiş günlerde %2 görevi var. Saatler değişince o günlerin saat "
                               "toplamları ve puantajı da yeni saate göre hesaplanır.\n\nGeçmiş aylar olduğu gibi "
                               "kalsın istiyorsanız vazgeçin; yeni saatler için \"Vardiya ekle\" ile yeni bir "
                               "vardiya ekleyip eskisinin noktalardaki kişi sayısını 0 yapın.")
                    .arg(q(simdi->ad))
                    .arg(gecmis);
            // A refusal, or the page, the state or the shift disappearing during the dialog, ends
            // the edit with nothing changed.
            if (!onayIste(window(), QStringLiteral("Saatler değişsin mi?"), QStringLiteral("Yine de değiştir"), metin) ||
                !ben || !durum_ || !is.vardiya(id))
                return;
        }
        // New hours can make a duty ahead a night shift for someone who may not work nights,
        // or push a part-timer's week over the limit.
        bozulan = bozulanGorevler(is, uygula, gun, [&](const Atama& a) {
            // Every duty of this shift is checked, and so is any duty of a person with a weekly
            // hour or day limit. A duty whose person is not found is skipped.
            if (a.v == id) return true;
            const Personel* p = is.kisi(a.p);
            return p && (p->haftalikSaat || p->haftalikGun);
        });
        if (!bozulan.gorevler.empty()) {
            const std::optional<bool> cevap = uydurmaSor(window(), bozulan.gorevler, *bozulan.yeni,
                                                         QStringLiteral("\"%1\" vardiyası").arg(q(yeni->ad)), gun);
            // An empty answer cancels the whole edit. Otherwise the answer decides whether the
            // broken duties are removed and refilled.
            if (!ben || !durum_ || !cevap) return;
            uydur = *cevap;
        }
    }
    UydurSonucu sonuc;
    // The new hours and, if chosen, the removal and refilling from today go through a single
    // degistir call, so they make one change of the state.
    durum_->degistir([&](Isletme& i) {
        uygula(i);
        if (uydur) sonuc = gorevleriKaldirIleriyiDoldur(i, bozulan.gorevler, true, gun);
    });
    QString mesaj = QStringLiteral("\"%1\" vardiyası güncellendi.").arg(q(yeni->ad));
    if (uydur) mesaj += QLatin1Char(' ') + uydurmaSonucu(sonuc);
    degisiklikBildir(this, *durum_, mesaj);
}

void VardiyalarSayfasi::vardiyaSil(const std::string& id) {
    if (!durum_) return;
    const Isletme& is = durum_->isletme();
    const Vardiya* v = is.vardiya(id);
    // The last remaining shift is never deleted, which matches the row showing no delete button
    // when it is alone.
    if (!v || is.vardiyalar.size() <= 1) return;
    const QString ad = q(v->ad);
    // The counts are taken against today before the dialog, so the confirmation text can state
    // them.
    const GorevSayilari sayilar = gorevSayilari(is, [&](const Atama& a) { return a.v == id; }, bugun());
    const QString metin = silmeMetni(
        QStringLiteral("noktalardaki kişi sayıları da silinir."), QStringLiteral("\"%1\" vardiyası").arg(ad), sayilar,
        QStringLiteral("Bu vardiyayı artık kullanmayacaksanız silmek yerine Noktalar bölümünde kişi sayısını 0 yapın: "
                       "geçmiş aylar olduğu gibi kalır, yeni dağıtımda bu vardiyaya kimse yazılmaz."));
    QPointer<VardiyalarSayfasi> ben = this;
    if (!onayIste(window(), QStringLiteral("Vardiya silinsin mi?"), QStringLiteral("Sil"), metin) || !ben || !durum_)
        return;
    durum_->degistir([id](Isletme& i) { i.vardiyaSil(id); });
    degisiklikBildir(this, *durum_, QStringLiteral("\"%1\" vardiyası silindi.").arg(ad));
}
