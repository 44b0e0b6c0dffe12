/*
 * Builds the modal backups window: three action buttons, the open workplace's backup list, and the
 * list of deleted workplaces that still have backups. The constructor lays out the widgets and
 * then calls yukle. yukle clears both lists, shows the loading state and, on the next event-loop
 * turn, reads them through oku and redraws with goster. Every action goes through is, which
 * disables all buttons while it runs, shows any exception as a message and then calls yukle again,
 * so the lists show the state after the action. The generation counter nesil_ drops reads left
 * queued by an earlier yukle.
 */
#include "ekranlar/yedekler/yedekler_penceresi.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "bilesenler/dosyalar.h"
#include "bilesenler/liste_kutusu.h"
#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tema.h"
#include "ekranlar/cizelge/cizelge_simgeleri.h"
#include "ekranlar/kabuk/dosyadan_yukle.h"
#include "ekranlar/surumler/zaman_yazisi.h"
#include "motor/dosya.h"
#include "veri/ayarlar.h"
#include "veri/uygulama_durumu.h"

namespace {

// Fixed heights handed to ListeKutusu for the two lists; the backup list is the taller one.
constexpr int yedekKutusuYuksekligi = 250;
constexpr int silinenKutusuYuksekligi = 200;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Section heading at 15 pt demi-bold that wraps; the backup heading starts empty and gets its text
// in goster.
QLabel* bolumBasligi(const QString& metin, QWidget* ebeveyn) {
    auto* l = new QLabel(metin, ebeveyn);
    l->setFont(arayuzYazisi(15, QFont::DemiBold));
    l->setWordWrap(true);
    return l;
}

// One line of a list: an icon, a main text, a faint text after it, and the action button.
QPushButton* satirEkle(ListeKutusu* kutu, const QString& kimlik, QWidget* simge, const QString& ana, const QString& ek,
                       const QString& dugmeYazisi) {
    // The row is parented to the list's inner widget, and its object name kimlik (for example
    // "yedek-" plus the backup key) lets a row be found by key. The icon may arrive without a
    // parent; setParent below hands it to the row. The button is returned so each caller connects
    // its own action.
    auto* satir = new QWidget(kutu->liste());
    satir->setObjectName(kimlik);
    auto* sd = new QHBoxLayout(satir);
    sd->setContentsMargins(14, 8, 10, 8);
    sd->setSpacing(10);
    simge->setParent(satir);
    sd->addWidget(simge, 0, Qt::AlignVCenter);
    auto* anaYazi = new QLabel(ana, satir);
    anaYazi->setObjectName(QStringLiteral("ana"));
    sd->addWidget(anaYazi);
    auto* ekYazi = new QLabel(ek, satir);
    ekYazi->setObjectName(QStringLiteral("ek"));
    ekYazi->setProperty("rol", QStringLiteral("soluk"));
    ekYazi->setWordWrap(true);
    sd->addWidget(ekYazi, 1);
    auto* dugme = new QPushButton(dugmeYazisi, satir);
    // Not auto-default, so a focused row button does not become the dialog's default and Enter
    // does not press it.
    dugme->setAutoDefault(false);
    sd->addWidget(dugme, 0, Qt::AlignVCenter);
    kutu->satirEkle(satir);
    return dugme;
}

}  // namespace

YedeklerPenceresi::YedeklerPenceresi(UygulamaDurumu& uygulama, Saat saat, QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("Yedekler"), 600), uygulama_(uygulama), saat_(saat ? std::move(saat) : sistemSaati()) {
    setObjectName(QStringLiteral("yedeklerPenceresi"));
    auto* aciklama = new QLabel(QStringLiteral("Belvan her gün ilk açılışta işletmelerinizin yedeğini bu bilgisayarda "
                                               "alır; son 30 yedek saklanır. Bilgisayar değiştirirken ya da USB "
                                               "belleğe yedek almak için \"Dosyaya kaydet\"i kullanın; yeni "
                                               "bilgisayarda \"Dosyadan yükle\" ile açın."),
                                this);
    aciklama->setWordWrap(true);
    aciklama->setProperty("rol", QStringLiteral("ikincil"));
    icerik()->addWidget(aciklama);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    yedekAl_ = new QPushButton(simgeIkonu(Simge::yedek), QStringLiteral("Şimdi yedek al"), this);
    yedekAl_->setObjectName(QStringLiteral("simdi-yedek-al"));
    dosyayaKaydet_ = new QPushButton(simgeIkonu(Simge::kaydet), QStringLiteral("Dosyaya kaydet"), this);
    dosyayaKaydet_->setObjectName(QStringLiteral("dosyaya-kaydet"));
    dosyadanYukle_ = new QPushButton(simgeIkonu(Simge::indir), QStringLiteral("Dosyadan yükle"), this);
    dosyadanYukle_->setObjectName(QStringLiteral("dosyadan-yukle"));
    // None of the three becomes the dialog's default button, so Enter never starts a backup or a
    // file dialog.
    for (QPushButton* d : {yedekAl_, dosyayaKaydet_, dosyadanYukle_}) {
        d->setAutoDefault(false);
        dugmeler->addWidget(d);
    }
    dugmeler->addStretch(1);
    icerik()->addLayout(dugmeler);
    connect(yedekAl_, &QPushButton::clicked, this, &YedeklerPenceresi::simdiYedekAl);
    connect(dosyayaKaydet_, &QPushButton::clicked, this, &YedeklerPenceresi::dosyayaKaydet);
    connect(dosyadanYukle_, &QPushButton::clicked, this, &YedeklerPenceresi::dosyadanYukle);

    icerik()->addSpacing(6);
    yedeklerBasligi_ = bolumBasligi(QString(), this);
    yedeklerBasligi_->setObjectName(QStringLiteral("yedekler-basligi"));
    icerik()->addWidget(yedeklerBasligi_);
    yedekKutusu_ = new ListeKutusu(QStringLiteral("Henüz yedek yok."), yedekKutusuYuksekligi, this);
    yedekKutusu_->setAd(QStringLiteral("Yedekler"));
    yedekKutusu_->setObjectName(QStringLiteral("yedek-listesi"));
    yedekKutusu_->gosterge()->setAccessibleName(QStringLiteral("Yedekler okunuyor"));
    icerik()->addWidget(yedekKutusu_);

    icerik()->addSpacing(6);
    silinenlerBasligi_ = bolumBasligi(QStringLiteral("Silinen işletmeler"), this);
    icerik()->addWidget(silinenlerBasligi_);
    // No empty text is given: goster hides this list and its heading whenever it has no rows.
    silinenKutusu_ = new ListeKutusu(QString(), silinenKutusuYuksekligi, this);
    silinenKutusu_->setAd(QStringLiteral("Silinen işletmeler"));
    silinenKutusu_->setObjectName(QStringLiteral("silinen-listesi"));
    icerik()->addWidget(silinenKutusu_);

    // Only a "Kapat" button sits at the bottom; the constructor ends by starting the first read.
    dugmeEkle(QStringLiteral("Kapat"), DugmeTuru::vazgec);
    yukle();
}

// Each call takes a new generation number, and the deferred read compares it with nesil_. If yukle
// runs twice before the event loop turns, only the latest read goes ahead. Example: nesil_ is 3,
// the first call queues 4 and the second queues 5; the timer for 4 then sees nesil_ 5 and returns
// at once.
void YedeklerPenceresi::yukle() {
    const int nesil = ++nesil_;
    yukleniyor_ = true;
    yedekler_.clear();
    silinenler_.clear();
    // Draws the empty lists with the loading indicator before the read blocks the event loop.
    goster();
    // A delay of 0 lets the window paint first; with this as the context object, the timer is
    // dropped if the window is destroyed.
    QTimer::singleShot(0, this, [this, nesil] {
        if (nesil != nesil_) return;
        oku();
        yukleniyor_ = false;
        goster();
    });
}

// Backups are read only when a workplace is open, using its id; deleted workplaces are read either
// way. On an exception the error is shown and each list keeps whatever was assigned before the
// throw. Both lists were cleared by yukle, so a failure on the first read leaves both empty.
void YedeklerPenceresi::oku() {
    try {
        if (IsletmeDurumu* d = uygulama_.durum()) yedekler_ = uygulama_.depo().yedekler(d->isletme().id);
        silinenler_ = uygulama_.depo().silinenler();
    } catch (const std::exception& hata) {
        bilgiVer(this, QStringLiteral("Yedekler okunamadı: %1").arg(QString::fromUtf8(hata.what())));
    }
}

// Rebuilds both lists from yedekler_ and silinenler_ each time. Each row's lambda captures its own
// copy of the Yedek or pair, so the button acts on that entry alone.
void YedeklerPenceresi::goster() {
    IsletmeDurumu* durum = uygulama_.durum();
    dugmeleriAyarla();

    // With no open workplace, the backup heading and list are hidden.
    yedeklerBasligi_->setVisible(durum);
    yedekKutusu_->setVisible(durum);
    if (durum) yedeklerBasligi_->setText(QStringLiteral("\"%1\" yedekleri").arg(q(durum->isletme().ad)));
    yedekKutusu_->temizle();
    for (const Yedek& y : yedekler_) {
        // Created without a parent; satirEkle gives it to the row.
        auto* simge = new CizelgeSimgeGorunumu(CizelgeSimgesi::gecmis, SimgeRengi::birincil, 18, nullptr);
        QPushButton* don = satirEkle(yedekKutusu_, QStringLiteral("yedek-") + q(y.anahtar), simge, zamanYazisi(y.zaman),
                                     q(nedenYazisi(y.neden)), QStringLiteral("Bu yedeğe dön"));
        connect(don, &QPushButton::clicked, this, [this, y] { yedegeDon(y); });
    }
    yedekKutusu_->setYukleniyor(yukleniyor_);

    silinenKutusu_->temizle();
    for (const auto& s : silinenler_) {
        auto* simge = new SimgeGorunumu(Simge::geriAl, SimgeRengi::birincil, 18);
        QPushButton* geri = satirEkle(silinenKutusu_, QStringLiteral("silinen-") + q(s.second.id), simge, q(s.first),
                                      QStringLiteral("Son yedek: %1").arg(zamanYazisi(s.second.zaman)),
                                      QStringLiteral("Geri yükle"));
        connect(geri, &QPushButton::clicked, this, [this, s] { geriYukle(s); });
    }
    // The deleted list and its heading appear only after the read has finished and found at least
    // one entry.
    const bool silinenVar = !yukleniyor_ && !silinenler_.empty();
    silinenlerBasligi_->setVisible(silinenVar);
    silinenKutusu_->setVisible(silinenVar);
    // The rows are new widgets, so setMesgul runs again to give their buttons the current enabled
    // state.
    setMesgul(mesgul_);
    yuksekligiUydur(this);
}

void YedeklerPenceresi::dugmeleriAyarla() {
    IsletmeDurumu* durum = uygulama_.durum();
    // A temporary workplace lives in memory only: nothing to back up on this computer, but
    // it can still go to a file.
    yedekAl_->setVisible(durum && !durum->gecici());
    // Saving to a file needs an open workplace; "Dosyadan yükle" stays visible in every case.
    dosyayaKaydet_->setVisible(durum);
}

// Enables or disables the three top buttons and every button inside the two lists' rows, so no
// second action can start while one runs.
void YedeklerPenceresi::setMesgul(bool mesgul) {
    mesgul_ = mesgul;
    for (QPushButton* d : {yedekAl_, dosyayaKaydet_, dosyadanYukle_}) d->setEnabled(!mesgul);
    for (ListeKutusu* kutu : {yedekKutusu_, silinenKutusu_})
        for (QPushButton* d : kutu->liste()->findChildren<QPushButton*>()) d->setEnabled(!mesgul);
}

// Runs one action at a time; a call made while busy is dropped. An exception becomes a message. In
// every case the buttons come back and yukle rereads the lists, even after a declined
// confirmation.
void YedeklerPenceresi::is(const std::function<void()>& eylem) {
    if (mesgul_) return;
    setMesgul(true);
    try {
        eylem();
    } catch (const std::exception& hata) {
        bilgiVer(this, QStringLiteral("Olmadı: %1").arg(QString::fromUtf8(hata.what())));
    }
    setMesgul(false);
    yukle();
}

void YedeklerPenceresi::simdiYedekAl() {
    is([this] {
        // Success is reported only when yedekAl returns true; on false, nothing is shown.
        if (uygulama_.yedekAl()) bilgiVer(this, QStringLiteral("Yedek alındı."));
    });
}

void YedeklerPenceresi::dosyayaKaydet() {
    is([this] {
        IsletmeDurumu* durum = uygulama_.durum();
        if (!durum) return;
        // Pending changes are saved first so the written file includes them.
        durum->kaydet();
        const Isletme& isletme = durum->isletme();
        // When ::dosyayaKaydet returns false, the action ends before any time is recorded or
        // message shown.
        if (!::dosyayaKaydet(this, QByteArray::fromStdString(isletmeDosyasi(isletme)), q(isletmeDosyaAdi(isletme)),
                             QStringLiteral("Belvan dosyası"), QStringLiteral("belvan")))
            return;
        try {
            // Records, per workplace id, when it was last written to a file, taking "now" from
            // saat_.
            uygulama_.ayarlar().yaz(ayar::disaKayit(q(isletme.id)), q(tarihSaatYaz(saat_())));
        } catch (const std::exception& hata) {
            // The value holds for this run all the same; the file itself was written.
            qDebug("Ayar yazılamadı: %s", hata.what());
        }
        bilgiVer(this, QStringLiteral("Dosyaya kaydedildi. Başka bilgisayarda \"Yedekler > Dosyadan yükle\" ile "
                                      "açabilirsiniz."));
    });
}

void YedeklerPenceresi::dosyadanYukle() {
    // After loading, is rereads the lists, since the open workplace may have changed.
    is([this] { ::dosyadanYukle(this, uygulama_); });
}

void YedeklerPenceresi::yedegeDon(const Yedek& yedek) {
    is([this, yedek] {
        IsletmeDurumu* durum = uygulama_.durum();
        if (!durum) return;
        // The name is taken before the return, as a fallback for the final message.
        const QString ad = q(durum->isletme().ad);
        if (!onayIste(this, QStringLiteral("Bu yedeğe dönülsün mü?"), QStringLiteral("Geri dön"),
                      QStringLiteral("\"%1\", %2 yedeğindeki hâline döner. Şu anki hâlinin de yedeği alınır; "
                                     "isterseniz ona da geri dönebilirsiniz.")
                          .arg(ad, zamanYazisi(yedek.zaman))))
            return;
        uygulama_.yedektenDon(yedek);
        // The workplace is looked up again by yedek.id so the message uses its name after the
        // return; if none is found, the earlier name is used.
        const Isletme* donen = uygulama_.isletme(yedek.id);
        bilgiVer(this, QStringLiteral("\"%1\" %2 yedeğine döndü.")
                           .arg(donen ? q(donen->ad) : ad, q(tarihGoster(tarihKismi(yedek.zaman)))));
    });
}

void YedeklerPenceresi::geriYukle(const std::pair<std::string, Yedek>& silinen) {
    is([this, silinen] {
        const QString ad = q(silinen.first);
        if (!onayIste(this, QStringLiteral("\"%1\" geri yüklensin mi?").arg(ad), QStringLiteral("Geri yükle"),
                      QStringLiteral("İşletme %1 yedeğindeki hâliyle geri gelir.").arg(zamanYazisi(silinen.second.zaman))))
            return;
        // A deleted workplace comes back through the same yedektenDon used for a normal return;
        // the message names it by the name stored with the entry.
        uygulama_.yedektenDon(silinen.second);
        bilgiVer(this, QStringLiteral("\"%1\" geri yüklendi.").arg(ad));
    });
}

void yedeklerPenceresi(QWidget* baglam, UygulamaDurumu& uygulama, Saat saat) {
    // The window lives on the stack; exec blocks until it is closed, and the window is destroyed
    // on return.
    YedeklerPenceresi p(uygulama, std::move(saat), baglam);
    p.exec();
}
