/*
 * Lists one month's stored versions and runs their actions. `yukle` reads the versions from the
 * state; `sonrakiSatir` then computes one `SurumSatiri` per event-loop turn, and `satirlariGoster`
 * rebuilds the row widgets once all are done. A generation counter lets a newer load make an older
 * chain stop. Every changing action goes through `is`, which marks the window busy, reports any
 * thrown exception and clears the flag; the action reloads afterwards. The state is held through a
 * QPointer, and each step checks that it still exists.
 */
#include "ekranlar/surumler/surumler_penceresi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "bilesenler/liste_kutusu.h"
#include "bilesenler/ortak.h"
#include "bilesenler/sayfa_parcalari.h"
#include "ekranlar/cizelge/cizelge_ayi.h"
#include "ekranlar/surumler/ad_penceresi.h"
#include "ekranlar/surumler/degisenler_penceresi.h"
#include "ekranlar/surumler/zaman_yazisi.h"
#include "motor/cizelge.h"
#include "veri/isletme_durumu.h"

namespace {

constexpr int kutuYuksekligi = 340;

QString q(const std::string& s) { return QString::fromStdString(s); }

QString tirnakli(const std::string& s) { return QLatin1Char('"') + q(s) + QLatin1Char('"'); }

}  // namespace

SurumlerPenceresi::SurumlerPenceresi(IsletmeDurumu& durum, std::string ay, Saat saat, QWidget* ebeveyn)
    : Pencere(ebeveyn, QString(), 660), durum_(&durum), ay_(std::move(ay)), saat_(saat ? std::move(saat) : sistemSaati()) {
    setObjectName(QStringLiteral("surumlerPenceresi"));
    setBaslik(ayYazisi() + QStringLiteral(" sürümleri"));

    auto* aciklama = new QLabel(QStringLiteral("Ayın şu anki hâlini bir adla saklayın (\"Müdür onayından önce\" gibi); "
                                               "istediğiniz an o hâle dönün. Program, yeniden dağıtmadan ve bir "
                                               "sürüme dönmeden önce de kendiliğinden saklar. Her ay için adla "
                                               "sakladığınız en çok 10 sürüm ve kendiliğinden saklanan son 5 sürüm "
                                               "tutulur."),
                                this);
    aciklama->setWordWrap(true);
    aciklama->setProperty("rol", QStringLiteral("ikincil"));
    icerik()->addWidget(aciklama);

    auto* adBlogu = new QVBoxLayout;
    adBlogu->setSpacing(6);
    QLabel* etiket = alanBasligi(QStringLiteral("Sürümün adı"), this);
    adBlogu->addWidget(etiket);
    auto* adSatiri = new QHBoxLayout;
    adSatiri->setSpacing(8);
    ad_ = new QLineEdit(this);
    ad_->setObjectName(QStringLiteral("surum-adi"));
    ad_->setAccessibleName(QStringLiteral("Sürümün adı"));
    ad_->setMaxLength(surumAdiEnUzun);
    ad_->setPlaceholderText(onerilenAd());
    etiket->setBuddy(ad_);
    sakla_ = new QPushButton(QStringLiteral("Şu anki hâli sakla"), this);
    sakla_->setObjectName(QStringLiteral("surum-sakla"));
    sakla_->setProperty("tur", QStringLiteral("birincil"));
    sakla_->setAutoDefault(false);
    adSatiri->addWidget(ad_, 1);
    adSatiri->addWidget(sakla_);
    adBlogu->addLayout(adSatiri);
    bosAy_ = new QLabel(QStringLiteral("Bu ay henüz dağıtılmadı; saklanacak bir şey yok."), this);
    bosAy_->setObjectName(QStringLiteral("surum-bos-ay"));
    bosAy_->setProperty("rol", QStringLiteral("soluk"));
    bosAy_->setWordWrap(true);
    adBlogu->addWidget(bosAy_);
    icerik()->addLayout(adBlogu);

    kutu_ = new ListeKutusu(QStringLiteral("Bu ay için saklanmış sürüm yok."), kutuYuksekligi, this);
    kutu_->setAd(QStringLiteral("Sürümler"));
    kutu_->setObjectName(QStringLiteral("surum-listesi"));
    kutu_->gosterge()->setAccessibleName(QStringLiteral("Sürümler okunuyor"));
    icerik()->addWidget(kutu_);

    dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::vazgec);

    connect(ad_, &QLineEdit::returnPressed, this, &SurumlerPenceresi::sakla);
    connect(sakla_, &QPushButton::clicked, this, &SurumlerPenceresi::sakla);
    // The state goes away only when another workplace is selected; the window goes with it.
    connect(&durum, &QObject::destroyed, this, &QDialog::reject);

    // The name field and save button are switched on or off before the first load starts.
    denetimleriAyarla();
    yukle();
}

QString SurumlerPenceresi::ayYazisi() const { return q(ayGoster(ay_)); }

QString SurumlerPenceresi::onerilenAd() const {
    return q(tarihGoster(tarihKismi(saat_()), false)) + QStringLiteral(" hâli");
}

// This is false once the state has gone, which also disables saving.
bool SurumlerPenceresi::ayDagitildi() const { return durum_ && ::ayDagitildi(durum_->isletme(), ay_); }

std::vector<Atama> SurumlerPenceresi::simdikiAtamalar() const {
    if (!durum_) return {};
    const auto& cizelgeler = durum_->isletme().cizelgeler;
    const auto it = cizelgeler.find(ay_);
    // A month without a schedule gives an empty list, which the rows then compare against.
    return it == cizelgeler.end() ? std::vector<Atama>{} : it->second.atamalar;
}

const SurumSatiri* SurumlerPenceresi::satir(const std::string& id) const {
    for (const SurumSatiri& s : satirlar_)
        if (s.surum.id == id) return &s;
    return nullptr;
}

SurumSatiriGorunumu* SurumlerPenceresi::satirGorunumu(const std::string& id) const {
    // This relies on each row's "surum-" + id object name, set in `SurumSatiriGorunumu`'s
    // constructor.
    return kutu_->liste()->findChild<SurumSatiriGorunumu*>(QStringLiteral("surum-") + q(id));
}

void SurumlerPenceresi::yukle() {
    // Incrementing the counter makes chains still queued from an earlier load see a different
    // generation and stop.
    const int nesil = ++nesil_;
    yukleniyor_ = true;
    satirlar_.clear();
    bekleyenler_.clear();
    hesaplananlar_.clear();
    // The month is read once here, so every row of this load is compared against the same
    // assignments even if the month changes mid-load.
    simdiki_ = simdikiAtamalar();
    kutu_->setYukleniyor(true);
    if (!durum_) return;
    try {
        bekleyenler_ = durum_->surumler(ay_);
    } catch (const std::exception& hata) {
        // After a failed read, `bekleyenler_` stays empty, so the chain below finishes on its
        // first turn and shows the empty box.
        bilgiVer(this, QStringLiteral("Sürümler okunamadı: %1").arg(QString::fromUtf8(hata.what())));
    }
    // A zero-delay timer moves the computation to later event-loop turns, so the window can appear
    // and stay responsive while rows are computed.
    QTimer::singleShot(0, this, [this, nesil] { sonrakiSatir(nesil); });
}

void SurumlerPenceresi::sonrakiSatir(int nesil) {
    // A later load started meanwhile: it has its own chain.
    if (nesil != nesil_ || !durum_) return;
    // The next version's index is the number computed so far. For example, with 3 read and 2 done
    // this computes `bekleyenler_[2]`; the following turn finds 3 == 3 and shows the rows.
    const std::size_t i = hesaplananlar_.size();
    if (i < bekleyenler_.size()) {
        hesaplananlar_.push_back(surumSatiriHesapla(*durum_, bekleyenler_[i], simdiki_));
        QTimer::singleShot(0, this, [this, nesil] { sonrakiSatir(nesil); });
        return;
    }
    yukleniyor_ = false;
    satirlar_ = std::move(hesaplananlar_);
    // Clearing after the move leaves `hesaplananlar_` in a known empty state for the next load.
    hesaplananlar_.clear();
    satirlariGoster();
}

void SurumlerPenceresi::satirlariGoster() {
    kutu_->temizle();
    for (const SurumSatiri& satir : satirlar_) {
        auto* g = new SurumSatiriGorunumu(satir, kutu_->liste());
        // New rows take the window's current busy flag, so a rebuild during an action does not
        // re-enable their buttons.
        g->setMesgul(mesgul_);
        // Rows act by id, and each action looks the version up again through `satir()`. This is
        // because a reload replaces `satirlar_`.
        const std::string id = satir.surum.id;
        connect(g, &SurumSatiriGorunumu::donIstendi, this, [this, id] { don(id); });
        connect(g, &SurumSatiriGorunumu::silIstendi, this, [this, id] { sil(id); });
        connect(g, &SurumSatiriGorunumu::adDegistirIstendi, this, [this, id] { adDegistir(id); });
        connect(g, &SurumSatiriGorunumu::degisenlerIstendi, this, [this, id] { degisenleriGoster(id); });
        kutu_->satirEkle(g);
    }
    kutu_->setYukleniyor(false);
    yuksekligiUydur(this);
}

void SurumlerPenceresi::denetimleriAyarla() {
    const bool saklanabilir = ayDagitildi();
    ad_->setEnabled(saklanabilir && !mesgul_);
    sakla_->setEnabled(saklanabilir && !mesgul_);
    // The hint shows exactly when there is nothing to save.
    bosAy_->setVisible(!saklanabilir);
}

void SurumlerPenceresi::setMesgul(bool mesgul) {
    mesgul_ = mesgul;
    denetimleriAyarla();
    for (SurumSatiriGorunumu* g : kutu_->liste()->findChildren<SurumSatiriGorunumu*>()) g->setMesgul(mesgul);
}

void SurumlerPenceresi::is(const std::function<void()>& eylem) {
    // A second action while one runs, or any action after the state has gone, is ignored, so
    // actions never nest.
    if (mesgul_ || !durum_) return;
    setMesgul(true);
    try {
        eylem();
    } catch (const std::exception& hata) {
        bilgiVer(this, QStringLiteral("Olmadı: %1").arg(QString::fromUtf8(hata.what())));
    }
    // Because exceptions are caught above, the busy flag is cleared whether the action succeeded
    // or threw.
    setMesgul(false);
}

void SurumlerPenceresi::sakla() {
    // Pressing Enter in the name field also calls this, even when the save button is off, so the
    // same condition is checked here.
    if (!ayDagitildi()) return;
    is([this] {
        QString ad = ad_->text().trimmed();
        // A blank or whitespace-only name falls back to the suggested name, for example "5 Ocak
        // hâli".
        if (ad.isEmpty()) ad = onerilenAd();
        const auto sonuc = durum_->surumSakla(ay_, ad.toStdString());
        if (!sonuc) {
            bilgiVer(this, QStringLiteral("Bu ayda henüz görev yok; saklanacak bir şey yok."));
            return;
        }
        ad_->clear();
        QStringList silinenler;
        // Only versions the user named are reported as dropped; dropping versions kept by the
        // program is not mentioned.
        for (const CizelgeSurumu& d : sonuc->dusenler)
            if (!d.otomatik) silinenler << tirnakli(d.ad);
        QString mesaj = QStringLiteral("\"%1\" saklandı.").arg(ad);
        if (!silinenler.isEmpty())
            mesaj += QStringLiteral(" Her ay için adla saklanan en çok 10 sürüm tutulduğu için en eskisi (%1) silindi.")
                         .arg(silinenler.join(QStringLiteral(", ")));
        bilgiVer(this, mesaj);
        yukle();
    });
}

void SurumlerPenceresi::don(const std::string& id) {
    // `id` is captured by reference, which works because `is` runs the lambda before returning.
    is([this, &id] {
        const SurumSatiri* s = satir(id);
        if (!s) return;
        // The version is copied so the later steps do not point into `satirlar_`, which a reload
        // replaces.
        const CizelgeSurumu surum = s->surum;
        QString metin = QStringLiteral("%1, %2 tarihindeki hâline döner. ").arg(ayYazisi(), zamanYazisi(surum.zaman));
        // The note about saving the current state is added only when the month has a schedule to
        // save.
        if (ayDagitildi())
            metin += QStringLiteral("Şu anki hâl \"Geri dönmeden önce\" adıyla saklanır; isterseniz ona da "
                                    "dönebilirsiniz. ");
        metin += QStringLiteral("Alttaki \"Geri al\" ile de eski hâline dönebilirsiniz.");
        if (!onayIste(this, QStringLiteral("%1 sürümüne dönülsün mü?").arg(tirnakli(surum.ad)),
                      QStringLiteral("Bu sürüme dön"), metin))
            return;
        // The returned count is the number of duties not brought back; it is mentioned only when
        // above 0.
        const int dusen = durum_->surumeDon(surum);
        QString mesaj = QStringLiteral("%1 %2 sürümüne döndü.").arg(ayYazisi(), tirnakli(surum.ad));
        if (dusen > 0)
            mesaj += QStringLiteral(" Artık programda olmayan kişi, nokta ya da vardiyalara ait %1 görev alınmadı.")
                         .arg(dusen);
        // The notice belongs under the page the window was opened from, with its "Geri al".
        IsletmeDurumu& durum = *durum_;
        // The state reference and the target are taken before `accept()` ends the window's modal
        // loop. The target falls back to the window itself when it has no parent.
        QWidget* hedef = parentWidget() ? parentWidget() : this;
        accept();
        degisiklikBildir(hedef, durum, mesaj);
    });
}

void SurumlerPenceresi::sil(const std::string& id) {
    is([this, &id] {
        const SurumSatiri* s = satir(id);
        if (!s) return;
        const CizelgeSurumu surum = s->surum;
        if (!onayIste(this, QStringLiteral("Sürüm silinsin mi?"), QStringLiteral("Sil"),
                      QStringLiteral("%1 (%2) silinecek.").arg(tirnakli(surum.ad), zamanYazisi(surum.zaman))))
            return;
        durum_->surumSil(surum);
        yukle();
    });
}

void SurumlerPenceresi::adDegistir(const std::string& id) {
    is([this, &id] {
        const SurumSatiri* s = satir(id);
        if (!s) return;
        CizelgeSurumu surum = s->surum;
        const std::optional<QString> yeni = adSor(this, q(surum.ad));
        if (!yeni) return;
        const QString ad = yeni->trimmed();
        // A blank or unchanged name neither writes nor reloads.
        if (ad.isEmpty() || ad == q(surum.ad)) return;
        durum_->surumAdiniDegistir(surum, ad.toStdString());
        yukle();
    });
}

void SurumlerPenceresi::degisenleriGoster(const std::string& id) {
    // This does not go through `is`, since it only opens a view. It compares against the month
    // read now through `simdikiAtamalar`, not against the load's snapshot.
    const SurumSatiri* s = satir(id);
    if (!s || !durum_) return;
    const CizelgeSurumu surum = s->surum;
    degisenlerPenceresi(this, durum_->isletme(), surum.cizelge.atamalar, simdikiAtamalar(), q(surum.ad));
}

void surumlerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& ay, Saat saat) {
    // The window lives on the stack and runs modally, so it ends when `exec` returns.
    SurumlerPenceresi p(durum, ay, std::move(saat), baglam);
    p.exec();
}
