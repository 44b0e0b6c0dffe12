/*
 * Implements the dialog that adds or edits a leave: person, kind, first day, day count and note.
 * The form state lives in id_, kisi_, tur_, baslangic_ and gun_; each setter stores a value and
 * calls guncelle, which rewrites the day buttons, counter, day text, Kaydet's state and the
 * overlap notice from that state. The end date is never stored; it is derived from baslangic_ and
 * gun_. izin() builds the Izin from the state, ilk_ keeps the form as it opened so Escape can be
 * held back after changes, and izinPenceresi runs the dialog and returns the Izin when it is
 * accepted.
 */
#include "ekranlar/izinler/izin_penceresi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/kisi_secici.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sayi_ayari.h"
#include "bilesenler/tarih_secici.h"
#include "motor/cizelge.h"
#include "motor/metin.h"

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A label over its control.
QVBoxLayout* alan(const QString& etiket, QWidget* kontrol, QWidget* ebeveyn) {
    auto* d = new QVBoxLayout;
    d->setSpacing(6);
    QLabel* l = alanBasligi(etiket, ebeveyn);
    // setBuddy links the label to its control, so the label's keyboard mnemonic moves focus to the
    // control.
    l->setBuddy(kontrol);
    d->addWidget(l);
    d->addWidget(kontrol);
    return d;
}

// The button is created without text; guncelle writes the date into it.
QPushButton* gunDugmesi(const QString& ad, const QString& kimlik, QWidget* ebeveyn) {
    auto* d = new QPushButton(ebeveyn);
    d->setObjectName(kimlik);
    d->setAccessibleName(ad);
    d->setIcon(simgeIkonu(Simge::takvim, SimgeRengi::birincil));
    d->setAutoDefault(false);
    return d;
}

}  // namespace

IzinPenceresi::IzinPenceresi(const Isletme& isletme, const IzinAcilisi& acilis, const Tarih& bugun, QWidget* ebeveyn)
    : Pencere(ebeveyn, acilis.izin ? QStringLiteral("İzni düzenle") : QStringLiteral("İzin ekle"), 480),
      isletme_(isletme) {
    setObjectName(QStringLiteral("izinPenceresi"));
    // Editing keeps the leave's id, person and kind; a stored length outside 1..izinEnUzun is
    // clamped, and a start that cannot be parsed falls back to bugun.
    if (const auto& i = acilis.izin) {
        id_ = i->id;
        kisi_ = i->personel;
        tur_ = i->tur;
        baslangic_ = tarihCoz(i->baslangic).value_or(bugun);
        gun_ = std::clamp(i->gunSayisi(), 1, izinEnUzun);
    } else {
        // A new leave gets a fresh id and starts from the person and first day handed in, if any.
        id_ = kimlikUret();
        kisi_ = acilis.kisi;
        baslangic_ = tarihCoz(acilis.ilkGun).value_or(bugun);
    }

    // People working today, and the leave's own person even when no longer among them.
    std::vector<const Personel*> kisiler = isletme.calisanPersonel(tarihYaz(bugun));
    if (kisi_)
        if (const Personel* p = isletme.kisi(*kisi_);
            p && std::find(kisiler.begin(), kisiler.end(), p) == kisiler.end())
            kisiler.push_back(p);
    kisiSecici_ = new KisiSecici(QStringLiteral("Kişi"), kisiSecenekleri(kisiler), std::nullopt, this);
    kisiSecici_->setObjectName(QStringLiteral("izin-kisi"));
    if (kisi_) kisiSecici_->setSecili(q(*kisi_));
    icerik()->addWidget(kisiSecici_);

    turKutusu_ = new QComboBox(this);
    turKutusu_->setAccessibleName(QStringLiteral("Türü"));
    for (IzinTuru t : izinTurleri) turKutusu_->addItem(q(etiket(t)), static_cast<int>(t));
    // The kind is matched by its int value stored as item data, the same value the change handler
    // reads back.
    turKutusu_->setCurrentIndex(turKutusu_->findData(static_cast<int>(tur_)));
    icerik()->addLayout(alan(QStringLiteral("Türü"), turKutusu_, this));

    ilkGun_ = gunDugmesi(QStringLiteral("İlk gün"), QStringLiteral("izin-ilk-gun"), this);
    sonGun_ = gunDugmesi(QStringLiteral("Son gün"), QStringLiteral("izin-son-gun"), this);
    auto* gunler = new QHBoxLayout;
    gunler->setSpacing(12);
    gunler->addLayout(alan(QStringLiteral("İlk gün"), ilkGun_, this), 1);
    gunler->addLayout(alan(QStringLiteral("Son gün"), sonGun_, this), 1);
    icerik()->addLayout(gunler);

    gunAyari_ = new SayiAyari(gun_, 1, izinEnUzun, QStringLiteral("Gün sayısı"), this);
    gunYazisi_ = new QLabel(this);
    gunYazisi_->setProperty("rol", QStringLiteral("ikincil"));
    auto* sayi = new QWidget(this);
    auto* sayiDuzeni = new QHBoxLayout(sayi);
    sayiDuzeni->setContentsMargins(0, 0, 0, 0);
    sayiDuzeni->setSpacing(12);
    sayiDuzeni->addWidget(gunAyari_);
    sayiDuzeni->addWidget(gunYazisi_, 1);
    icerik()->addLayout(alan(QStringLiteral("Kaç gün"), sayi, this));

    cakisma_ = new UyariKutusu(QString(), Simge::uyari, UyariKutusu::Tur::uyari, this);
    cakisma_->setObjectName(QStringLiteral("izin-cakisma"));
    icerik()->addWidget(cakisma_);

    not_ = new QLineEdit(acilis.izin ? q(acilis.izin->not_) : QString(), this);
    not_->setAccessibleName(QStringLiteral("Not (isteğe bağlı)"));
    icerik()->addLayout(alan(QStringLiteral("Not (isteğe bağlı)"), not_, this));

    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::birincil);
    kaydet_->setObjectName(QStringLiteral("izin-kaydet"));

    connect(kisiSecici_, &KisiSecici::secildi, this, [this](const std::optional<QString>& id) {
        // The chooser's QString id becomes std::string; no selection clears kisi_, which disables
        // Kaydet in guncelle.
        setKisi(id ? std::optional<std::string>(id->toStdString()) : std::nullopt);
    });
    connect(turKutusu_, &QComboBox::currentIndexChanged, this,
            [this] { tur_ = static_cast<IzinTuru>(turKutusu_->currentData().toInt()); });
    connect(ilkGun_, &QPushButton::clicked, this, &IzinPenceresi::ilkGunSec);
    connect(sonGun_, &QPushButton::clicked, this, &IzinPenceresi::sonGunSec);
    connect(gunAyari_, &SayiAyari::degisti, this, &IzinPenceresi::setGun);
    guncelle();
    // ilk_ is taken after the first guncelle, so it matches the form exactly as it was on opening.
    ilk_ = izin();
    // A person handed in (the cell menu): the kind is what is left to choose.
    if (kisi_) turKutusu_->setFocus();
    else kisiSecici_->alan()->setFocus();
}

// The end is inclusive: 1 day ends on the start day, 3 days end two days later.
Tarih IzinPenceresi::bitis() const { return gunEkle(baslangic_, gun_ - 1); }

void IzinPenceresi::setKisi(const std::optional<std::string>& kisi) {
    kisi_ = kisi;
    guncelle();
}

void IzinPenceresi::setBaslangic(const Tarih& gun) {
    baslangic_ = gun;
    guncelle();
}

// The picked end becomes a day count through gunAraligi and then goes through setGun's clamp.
void IzinPenceresi::setBitis(const Tarih& gun) { setGun(gunAraligi(baslangic_, gun)); }

void IzinPenceresi::setGun(int gun) {
    gun_ = std::clamp(gun, 1, izinEnUzun);
    guncelle();
}

Izin IzinPenceresi::izin() const {
    // An unset person becomes an empty string, and the note is trimmed.
    return Izin{id_, kisi_.value_or(std::string()), tarihYaz(baslangic_), tarihYaz(bitis()), tur_,
                not_->text().trimmed().toStdString()};
}

void IzinPenceresi::keyPressEvent(QKeyEvent* olay) {
    // Escape is consumed while the form differs from how it opened, so that key cannot drop
    // unsaved edits; otherwise Pencere handles it.
    if (olay->key() == Qt::Key_Escape && izin() != ilk_) {
        olay->accept();
        return;
    }
    Pencere::keyPressEvent(olay);
}

void IzinPenceresi::ilkGunSec() {
    // The first-day picker spans two full years on either side of the current start's year.
    if (auto t = tarihSec(this, QStringLiteral("İznin ilk günü"), baslangic_, Tarih{baslangic_.yil - 2, 1, 1},
                          Tarih{baslangic_.yil + 2, 12, 31}))
        setBaslangic(*t);
}

void IzinPenceresi::sonGunSec() {
    // The last-day picker runs from the start to izinEnUzun - 1 days after it, so any pick stays
    // within the counter's limit.
    if (auto t = tarihSec(this, QStringLiteral("İznin son günü"), bitis(), baslangic_,
                          gunEkle(baslangic_, izinEnUzun - 1)))
        setBitis(*t);
}

void IzinPenceresi::guncelle() {
    ilkGun_->setText(q(tarihGoster(baslangic_)));
    sonGun_->setText(q(tarihGoster(bitis())));
    gunAyari_->setDeger(gun_);
    gunYazisi_->setText(gun_ == 1 ? QStringLiteral("Tek gün") : QStringLiteral("%1 gün").arg(gun_));
    kaydet_->setEnabled(kisi_.has_value());

    QStringList cakisanlar;
    // The overlap search leaves out this leave's own id, so an edit does not clash with its stored
    // self.
    if (kisi_)
        for (const Izin* i : cakisanIzinler(isletme_, *kisi_, tarihYaz(baslangic_), tarihYaz(bitis()), id_))
            cakisanlar << QStringLiteral("%1 (%2)").arg(q(unicodeKucukHarf(etiket(i->tur))), izinTarihleri(*i));
    cakisma_->setVisible(!cakisanlar.isEmpty());
    if (!cakisanlar.isEmpty())
        cakisma_->setMetin(QStringLiteral("Bu kişinin bu günlerle çakışan başka bir izni var: %1.")
                               .arg(cakisanlar.join(QStringLiteral(", "))));
    // The window keeps its width; its height follows the notice.
    if (isVisible()) QMetaObject::invokeMethod(this, [this] { boyutla(); }, Qt::QueuedConnection);
}

std::optional<Izin> izinPenceresi(QWidget* baglam, const Isletme& isletme, const IzinAcilisi& acilis,
                                  const std::optional<Tarih>& bugun) {
    IzinPenceresi p(isletme, acilis, bugun.value_or(tarihKismi(izinBugun()())), baglam);
    // Returns nothing on cancel or when no person is set; otherwise the Izin built from the form.
    if (p.exec() != QDialog::Accepted || !p.kisi()) return std::nullopt;
    return p.izin();
}
