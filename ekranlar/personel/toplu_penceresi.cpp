/*
 * Builds the bulk-edit window and applies its answer to the workplace. Each field is a switch row
 * paired with a content box by alan(). The switch's handler turns the matching part of degisiklik_
 * on or off, and the content's handlers fill that part in. Every handler ends in guncelle(), which
 * redraws chips, notes, visibility and the apply button from degisiklik_. topluPenceresi runs the
 * window modally and returns degisiklik_ only when the apply button closed it.
 * topluDegisikligiUygula then writes each part that is set onto every listed person who still
 * exists.
 */
#include "ekranlar/personel/toplu_penceresi.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/anahtar.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/gun_secici.h"
#include "bilesenler/liste_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sekme_sirasi.h"
#include "ekranlar/personel/kisi_alanlari.h"

namespace {

// A secondary-styled, word-wrapping hint label under a field; guncelle() sets its text later.
QLabel* not_(QWidget* ebeveyn) {
    auto* l = new QLabel(ebeveyn);
    l->setProperty("rol", QStringLiteral("ikincil"));
    l->setWordWrap(true);
    return l;
}

// Two chips of which exactly one is chosen.
std::pair<QPushButton*, QPushButton*> ikiSecenek(const QString& a, const QString& b, QWidget* ebeveyn) {
    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(6);
    // The exclusive group makes checking one chip uncheck the other; it is parented to ebeveyn, so
    // it goes with it.
    auto* grup = new QButtonGroup(ebeveyn);
    grup->setExclusive(true);
    std::pair<QPushButton*, QPushButton*> l;
    // Loops over the addresses of the two pair members so one setup fills both; the first gets
    // text a and the second b.
    for (QPushButton** d : {&l.first, &l.second}) {
        *d = new QPushButton(d == &l.first ? a : b, ebeveyn);
        (*d)->setProperty("tur", QStringLiteral("cip"));
        (*d)->setCheckable(true);
        (*d)->setAutoDefault(false);
        (*d)->setCursor(Qt::PointingHandCursor);
        grup->addButton(*d);
        satir->addWidget(*d);
    }
    satir->addStretch(1);
    // ebeveyn must already have a layout, as the box from kutu does; the chip row is nested into
    // it.
    ebeveyn->layout()->addItem(satir);
    return l;
}

// The content box of one field: a vertical layout with a small top margin that callers fill
// through layout().
QWidget* kutu(QWidget* ebeveyn) {
    auto* w = new QWidget(ebeveyn);
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 4, 0, 0);
    d->setSpacing(6);
    return w;
}

}  // namespace

void topluDegisikligiUygula(Isletme& isletme, const std::vector<std::string>& kisiler, const TopluDegisiklik& d) {
    // A copy, so that emptying it below leaves d untouched.
    std::optional<std::vector<std::string>> noktalar = d.noktalar;
    // If the list names every post of the workplace, it is emptied, the form that means no limit.
    // For example, with posts A and B, both {A, B} and {B, A, C} become {}. With no posts at all,
    // all_of is true and any list is cleared.
    if (noktalar && std::all_of(isletme.noktalar.begin(), isletme.noktalar.end(), [&](const Nokta& n) {
            return std::find(noktalar->begin(), noktalar->end(), n.id) != noktalar->end();
        }))
        noktalar->clear();
    for (const std::string& id : kisiler) {
        Personel* p = isletme.kisi(id);
        if (!p) continue;  // deleted meanwhile
        // Each part that is set overwrites the person's field; unset parts leave it as it was.
        if (noktalar) p->noktalar = *noktalar;
        if (d.geceCalisamaz) p->geceCalisamaz = *d.geceCalisamaz;
        if (d.geceOnayi) p->geceOnayi = *d.geceOnayi;
        if (d.bosGunler) p->bosGunler = *d.bosGunler;
        // The preference is written even when tercihVardiya is empty, which clears the person's
        // preferred shift.
        if (d.tercihDegisir) p->tercihVardiya = d.tercihVardiya;
    }
}

// kisiSayisi only feeds the title and the apply button's label. isletme is held by reference, so
// it must outlive the window.
TopluPenceresi::TopluPenceresi(const Isletme& isletme, int kisiSayisi, QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("%1 kişiyi birlikte düzenle").arg(kisiSayisi), 560), isletme_(isletme) {
    setObjectName(QStringLiteral("toplu-penceresi"));
    auto* giris = new QLabel(QStringLiteral("Yalnızca açtığınız bilgiler değişir; öbürleri her kişide olduğu gibi kalır."),
                             this);
    giris->setWordWrap(true);
    giris->setProperty("rol", QStringLiteral("ikincil"));
    setIcerik(giris);

    // 1. Posts.
    if (isletme.noktalar.size() >= 2) {
        QWidget* k = kutu(this);
        // Removing the id first and appending it only when selected keeps the list free of
        // duplicates, in tick order.
        const NoktaCipleri c = ::noktaCipleri(isletme, k, [this](const std::string& id, bool secili) {
            auto& l = *degisiklik_.noktalar;
            std::erase(l, id);
            if (secili) l.push_back(id);
            guncelle();
        });
        // guncelle pairs chip i with isletme_.noktalar[i] by position.
        noktaCipleri_ = c.cipler;
        k->layout()->addWidget(c.alan);
        noktaNotu_ = not_(k);
        k->layout()->addWidget(noktaNotu_);
        noktaAnahtari_ = alan(QStringLiteral("Çalışabileceği noktalar"), QStringLiteral("toplu-noktalar"), k);
        connect(noktaAnahtari_, &AnahtarSatiri::degisti, this, [this](bool acik) {
            // Switching on starts from an empty list, meaning no limit; switching off drops the
            // part, so posts stay as they are.
            degisiklik_.noktalar = acik ? std::optional<std::vector<std::string>>(std::vector<std::string>{}) : std::nullopt;
            guncelle();
        });
    }

    // 2. Night work.
    {
        QWidget* k = kutu(this);
        std::tie(geceCalisabilir_, geceCalisamaz_) =
            ikiSecenek(QStringLiteral("Gece çalışabilir"), QStringLiteral("Gece çalışamaz"), k);
        connect(geceCalisabilir_, &QPushButton::clicked, this, [this] {
            degisiklik_.geceCalisamaz = false;
            guncelle();
        });
        connect(geceCalisamaz_, &QPushButton::clicked, this, [this] {
            degisiklik_.geceCalisamaz = true;
            guncelle();
        });
        geceAnahtari_ = alan(QStringLiteral("Gece çalışması"), QStringLiteral("toplu-gece"), k);
        connect(geceAnahtari_, &AnahtarSatiri::degisti, this, [this](bool acik) {
            // Switching on preselects "Gece çalışamaz" (true), so the part is never on without a
            // value; guncelle then checks that chip.
            degisiklik_.geceCalisamaz = acik ? std::optional<bool>(true) : std::nullopt;
            guncelle();
        });
    }

    // 3. Consent to long nights: only where the sector allows them and such a shift exists.
    if (istisna(isletme.tur) && std::any_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(),
                                            [](const Vardiya& v) { return vardiyaSinirlari(v).geceAsiyor; })) {
        QWidget* k = kutu(this);
        std::tie(onayVar_, onayYok_) = ikiSecenek(QStringLiteral("Onayı var"), QStringLiteral("Onayı yok"), k);
        connect(onayVar_, &QPushButton::clicked, this, [this] {
            degisiklik_.geceOnayi = true;
            guncelle();
        });
        connect(onayYok_, &QPushButton::clicked, this, [this] {
            degisiklik_.geceOnayi = false;
            guncelle();
        });
        onayAnahtari_ = alan(QStringLiteral("7,5 saati aşan gece için yazılı onay"), QStringLiteral("toplu-onay"), k);
        connect(onayAnahtari_, &AnahtarSatiri::degisti, this, [this](bool acik) {
            // As with night work, switching on preselects "Onayı var", so the part always has a
            // value while on.
            degisiklik_.geceOnayi = acik ? std::optional<bool>(true) : std::nullopt;
            guncelle();
        });
    }

    // 4. Weekdays.
    {
        QWidget* k = kutu(this);
        // The day chips start with no day ticked.
        gunler_ = gunCipleri({}, k);
        k->layout()->addWidget(gunler_);
        gunNotu_ = not_(k);
        k->layout()->addWidget(gunNotu_);
        connect(gunler_, &GunSecici::degisti, this, [this] {
            // Every change of the day chips replaces the whole set with what is ticked now.
            degisiklik_.bosGunler = gunKumesi(gunler_);
            guncelle();
        });
        gunAnahtari_ = alan(QStringLiteral("Her hafta çalışamayacağı günler"), QStringLiteral("toplu-gunler"), k);
        connect(gunAnahtari_, &AnahtarSatiri::degisti, this, [this](bool acik) {
            // Both on and off clear the chips, so a reopened field starts empty and matches the
            // empty set stored.
            degisiklik_.bosGunler = acik ? std::optional<GunKumesi>(GunKumesi{}) : std::nullopt;
            gunler_->setSecili({});
            guncelle();
        });
    }

    // 5. Preferred shift.
    if (isletme.vardiyalar.size() >= 2) {
        QWidget* k = kutu(this);
        // The box starts with no preferred shift chosen.
        tercih_ = vardiyaTercihi(isletme.vardiyalar, std::nullopt, k);
        tercih_->setAccessibleName(QStringLiteral("Tercih ettiği vardiya"));
        k->layout()->addWidget(tercih_);
        connect(tercih_, &QComboBox::currentIndexChanged, this, [this] {
            // A pick is recorded only while the field is on.
            if (degisiklik_.tercihDegisir) degisiklik_.tercihVardiya = secilenVardiya(tercih_);
        });
        tercihAnahtari_ = alan(QStringLiteral("Tercih ettiği vardiya"), QStringLiteral("toplu-tercih"), k);
        connect(tercihAnahtari_, &AnahtarSatiri::degisti, this, [this](bool acik) {
            // Switching on with nothing picked still counts as a change for birSeyDegisir; it sets
            // the preference to none.
            degisiklik_.tercihDegisir = acik;
            degisiklik_.tercihVardiya.reset();
            // This reset can fire the handler above. When switching on, it then reads the first
            // entry into tercihVardiya, after the reset.
            tercih_->setCurrentIndex(0);
            guncelle();
        });
    }

    // Cancel comes first; the apply button is kept so it can be enabled and compared with
    // basilan().
    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    uygula_ = dugmeEkle(QStringLiteral("%1 kişiye uygula").arg(kisiSayisi), DugmeTuru::birincil);
    uygula_->setObjectName(QStringLiteral("toplu-kaydet"));
    // The first pass: nothing is set yet, so every content box is hidden and apply is disabled.
    guncelle();
    sekmeSirasiniKur(this);  // each switch before the field it opens
}

// The switch gets the object name kimlik. The switch row and then its content are added to the
// window, and the pair is remembered so guncelle can show or hide it.
AnahtarSatiri* TopluPenceresi::alan(const QString& baslik, const QString& kimlik, QWidget* icerik) {
    auto* a = new AnahtarSatiri(baslik, QString(), this);
    a->anahtar()->setObjectName(kimlik);
    setIcerik(a);
    setIcerik(icerik);
    alanlar_ << std::pair{a, icerik};
    return a;
}

// Reads degisiklik_ but never writes it, so any handler may call it.
void TopluPenceresi::guncelle() {
    for (const auto& [a, k] : alanlar_) {
        // An off switch is captioned "Değişmez" and its content hidden; an on switch has no
        // caption.
        a->setAltYazi(a->acik() ? QString() : QStringLiteral("Değişmez"));
        k->setVisible(a->acik());
    }
    if (noktaAnahtari_) {
        const std::vector<std::string> bos;
        // While the part is off, an empty list stands in, so every chip is unchecked and the "any
        // post" note shows.
        const auto& l = degisiklik_.noktalar ? *degisiklik_.noktalar : bos;
        for (qsizetype i = 0; i < noktaCipleri_.size(); ++i)
            noktaCipleri_[i]->setChecked(std::find(l.begin(), l.end(), isletme_.noktalar[static_cast<std::size_t>(i)].id) !=
                                         l.end());
        noktaNotu_->setText(l.empty() ? QStringLiteral("Hiçbiri seçilmezse her noktada çalışabilir.")
                                      : QStringLiteral("Yalnızca seçilen noktalarda çalışır."));
    }
    // Only a set value checks a chip; the exclusive group unchecks the other one.
    if (degisiklik_.geceCalisamaz) (*degisiklik_.geceCalisamaz ? geceCalisamaz_ : geceCalisabilir_)->setChecked(true);
    if (onayAnahtari_ && degisiklik_.geceOnayi) (*degisiklik_.geceOnayi ? onayVar_ : onayYok_)->setChecked(true);
    // An empty day set, whether switched on or not, gets the "every day" note.
    gunNotu_->setText(!degisiklik_.bosGunler || degisiklik_.bosGunler->bos()
                          ? QStringLiteral("Hiçbiri seçilmezse her gün çalışabilir.")
                          : QStringLiteral("Seçilen günlerde vardiyaya yazılmazlar."));
    // Apply is enabled only while some part is on; for example, the day field switched on with no
    // day ticked counts.
    uygula_->setEnabled(degisiklik_.birSeyDegisir());
    // Fields appear and vanish, so the window's height is refit each time.
    yuksekligiUydur(this);
}

std::optional<TopluDegisiklik> topluPenceresi(QWidget* baglam, const Isletme& isletme, int kisiSayisi) {
    TopluPenceresi p(isletme, kisiSayisi, baglam);
    // The basilan() check makes only a close by the apply button count, not any other accepted
    // close.
    if (p.exec() != QDialog::Accepted || p.basilan() != p.uygulaDugmesi() || !p.degisiklik().birSeyDegisir())
        return std::nullopt;
    return p.degisiklik();
}
