/*
 * Builds the window for adding or editing one person as rows of controls whose state lives in
 * plain members: posts, start day, night flags and part-time limits. Each control's signal writes
 * its member and calls guncelle. guncelle recomputes everything derived from the members, such as
 * whether Kaydet is enabled, the date button's text, the chip checks, the consent switch, the
 * part-time row and the preference warning, and then refits the window height. kaydet reads the
 * members and fields into a Personel without changing the window. kisiPenceresi runs the window
 * modally and returns that record only when Kaydet closed it.
 */
#include "ekranlar/personel/kisi_penceresi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/anahtar.h"
#include "bilesenler/gun_secici.h"
#include "bilesenler/liste_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/sayi_ayari.h"
#include "bilesenler/sekme_sirasi.h"
#include "bilesenler/simge_dugmesi.h"
#include "bilesenler/tarih_secici.h"
#include "ekranlar/personel/kisi_alanlari.h"
#include "motor/metin.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
// Text of the field with surrounding blanks removed by `kirp`.
std::string kirpik(const QLineEdit* alan) { return kirp(alan->text().toStdString()); }

QLineEdit* metinAlani(const QString& metin, const QString& ipucu, const QString& ad, QWidget* ebeveyn) {
    auto* a = new QLineEdit(metin, ebeveyn);
    a->setPlaceholderText(ipucu);
    a->setAccessibleName(ad);
    return a;
}

// A title over a control, as one column of a row of fields.
QVBoxLayout* sutun(const QString& baslik, QWidget* alan, QWidget* ebeveyn) {
    auto* d = new QVBoxLayout;
    d->setSpacing(6);
    d->addWidget(alanBasligi(baslik, ebeveyn));
    if (alan) d->addWidget(alan);
    return d;
}

// True only when the workplace has posts and each post id is in `kume`; with no posts it is false.
// kaydet uses this to store "every post" as an empty list.
bool hepsiVar(const std::vector<std::string>& kume, const Isletme& is) {
    return !is.noktalar.empty() && std::all_of(is.noktalar.begin(), is.noktalar.end(), [&](const Nokta& n) {
        return std::find(kume.begin(), kume.end(), n.id) != kume.end();
    });
}

}  // namespace

KisiPenceresi::KisiPenceresi(const Isletme& isletme, const Personel* kisi, const Tarih& bugun, QWidget* ebeveyn)
    : Pencere(ebeveyn, kisi ? QStringLiteral("Kişiyi düzenle") : QStringLiteral("Kişi ekle"), 520),
      isletme_(isletme),
      bugun_(bugun) {
    setObjectName(QStringLiteral("kisi-penceresi"));
    // A new person keeps the member defaults: no posts chosen, no start, no night flags, not
    // part-time.
    if (kisi) {
        id_ = kisi->id;
        ayrildi_ = kisi->ayrildi;
        ayrilis_ = kisi->ayrilis;
        noktalar_ = kisi->noktalar;
        baslangic_ = tarihCoz(kisi->baslangic);
        geceCalisamaz_ = kisi->geceCalisamaz;
        geceOnayi_ = kisi->geceOnayi;
        // Part-time is on when either limit is stored.
        kismi_ = kisi->haftalikSaat || kisi->haftalikGun;
        // Clamped to the ranges of the two number controls below; a missing hour limit shows as 24
        // and a missing day limit as 0, which means no day limit.
        haftalikSaat_ = std::clamp(kisi->haftalikSaat.value_or(24), 4, 44);
        haftalikGun_ = std::clamp(kisi->haftalikGun.value_or(0), 0, 6);
    }

    // 1. Name and staff number.
    auto* satir1 = new QHBoxLayout;
    satir1->setSpacing(12);
    ad_ = metinAlani(kisi ? q(kisi->ad) : QString(), QString(), QStringLiteral("Adı soyadı"), this);
    ad_->setObjectName(QStringLiteral("kisi-ad"));
    sicil_ = metinAlani(kisi ? q(kisi->sicil) : QString(), QStringLiteral("isteğe bağlı"), QStringLiteral("Sicil no"),
                        this);
    sicil_->setObjectName(QStringLiteral("kisi-sicil"));
    satir1->addLayout(sutun(QStringLiteral("Adı soyadı"), ad_, this), 3);
    satir1->addLayout(sutun(QStringLiteral("Sicil no"), sicil_, this), 1);
    icerik()->addLayout(satir1);

    // 2. Telephone and start.
    auto* satir2 = new QHBoxLayout;
    satir2->setSpacing(12);
    telefon_ = metinAlani(kisi ? q(kisi->telefon) : QString(), QStringLiteral("isteğe bağlı"), QStringLiteral("Telefon"),
                          this);
    telefon_->setObjectName(QStringLiteral("kisi-telefon"));
    telefon_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    satir2->addLayout(sutun(QStringLiteral("Telefon"), telefon_, this), 1);
    auto* tarihSatiri = new QHBoxLayout;
    tarihSatiri->setSpacing(4);
    baslangicDugmesi_ = new QPushButton(simgeIkonu(Simge::takvim, SimgeRengi::birincil), QString(), this);
    baslangicDugmesi_->setObjectName(QStringLiteral("kisi-baslangic"));
    baslangicDugmesi_->setAutoDefault(false);
    baslangicDugmesi_->setCursor(Qt::PointingHandCursor);
    connect(baslangicDugmesi_, &QPushButton::clicked, this, &KisiPenceresi::baslangicSec);
    tarihSatiri->addWidget(baslangicDugmesi_, 1);
    tarihiKaldir_ = simgeDugmesi(Simge::kapat, QStringLiteral("Tarihi kaldır"), this);
    // Clears the start day; guncelle then hides this button and the "ahead" note.
    connect(tarihiKaldir_, &QToolButton::clicked, this, [this] { setBaslangic(std::nullopt); });
    tarihSatiri->addWidget(tarihiKaldir_);
    auto* tarihSutunu = sutun(QStringLiteral("İşe başladığı gün"), nullptr, this);
    tarihSutunu->addLayout(tarihSatiri);
    satir2->addLayout(tarihSutunu, 1);
    icerik()->addLayout(satir2);
    // Its visibility is set in guncelle: shown only while the start lies after today.
    ileriBaslangic_ = new QLabel(QStringLiteral("Bu günden önce vardiyaya yazılmaz."), this);
    ileriBaslangic_->setProperty("rol", QStringLiteral("soluk"));
    icerik()->addWidget(ileriBaslangic_, 0, Qt::AlignRight);

    // 3. Posts.
    if (isletme.noktalar.size() >= 2) {
        icerik()->addWidget(alanBasligi(QStringLiteral("Çalışabileceği noktalar"), this));
        const NoktaCipleri c =
            ::noktaCipleri(isletme, this, [this](const std::string& id, bool secili) { noktaTiklandi(id, secili); });
        noktaCipleri_ = c.cipler;
        icerik()->addWidget(c.alan);
    }

    // 4. Weekdays.
    icerik()->addWidget(alanBasligi(QStringLiteral("Her hafta çalışamayacağı günler"), this));
    gunler_ = gunCipleri(kisi ? kisi->bosGunler : GunKumesi{}, this);
    icerik()->addWidget(gunler_);

    // 5, 6. Night work.
    gece_ = new AnahtarSatiri(QStringLiteral("Gece vardiyasına yazılamaz"),
                              QStringLiteral("18 yaşından küçük, hamile, emziren ya da sağlık raporu olanlar"), this);
    gece_->setAcik(geceCalisamaz_);
    connect(gece_, &AnahtarSatiri::degisti, this, [this](bool acik) {
        geceCalisamaz_ = acik;
        guncelle();
    });
    icerik()->addWidget(gece_);
    // The consent switch exists only when `istisna` holds for the sector; otherwise `onay_` stays
    // null and the loaded `geceOnayi_` is saved unchanged.
    if (istisna(isletme.tur)) {
        onay_ = new AnahtarSatiri(QStringLiteral("7,5 saati aşan gece çalışmasına yazılı onayı var"),
                                  QStringLiteral("12 saatlik gece vardiyasına yalnızca onayı olanlar yazılır"), this);
        connect(onay_, &AnahtarSatiri::degisti, this, [this](bool acik) {
            geceOnayi_ = acik;
            guncelle();
        });
        icerik()->addWidget(onay_);
    }

    // 7. Part-time.
    kismiAnahtar_ = new AnahtarSatiri(QStringLiteral("Kısmi süreli çalışan"),
                                      QStringLiteral("Haftada belirli bir süreden fazla çalıştırılmaz (yarı zamanlı, "
                                                     "öğrenci)."),
                                      this);
    kismiAnahtar_->anahtar()->setObjectName(QStringLiteral("kisi-kismi"));
    kismiAnahtar_->setAcik(kismi_);
    connect(kismiAnahtar_, &AnahtarSatiri::degisti, this, [this](bool acik) {
        kismi_ = acik;
        guncelle();
    });
    icerik()->addWidget(kismiAnahtar_);
    // The hours and the days on two lines: one line is wider than the window.
    kismiSatiri_ = new QWidget(this);
    auto* ks = new QVBoxLayout(kismiSatiri_);
    ks->setContentsMargins(0, 0, 0, 0);
    ks->setSpacing(6);
    auto* saatDuzeni = new QHBoxLayout;
    saatDuzeni->setSpacing(8);
    saatDuzeni->addWidget(new QLabel(QStringLiteral("Haftada en çok"), kismiSatiri_));
    // The ranges 4–44 and 0–6 match the clamps applied when loading a person.
    saatAyari_ = new SayiAyari(haftalikSaat_, 4, 44, QStringLiteral("Haftalık en çok saat"), kismiSatiri_);
    saatDuzeni->addWidget(saatAyari_);
    saatDuzeni->addWidget(new QLabel(QStringLiteral("saat ve"), kismiSatiri_));
    saatDuzeni->addStretch(1);
    ks->addLayout(saatDuzeni);
    auto* gunDuzeni = new QHBoxLayout;
    gunDuzeni->setSpacing(8);
    gunAyari_ = new SayiAyari(haftalikGun_, 0, 6, QStringLiteral("Haftalık en çok gün"), kismiSatiri_);
    gunDuzeni->addWidget(gunAyari_);
    gunSonu_ = new QLabel(kismiSatiri_);
    gunDuzeni->addWidget(gunSonu_);
    gunDuzeni->addStretch(1);
    ks->addLayout(gunDuzeni);
    // The hour count only updates its member, since nothing guncelle shows depends on it; the day
    // count also changes `gunSonu_`'s text.
    connect(saatAyari_, &SayiAyari::degisti, this, [this](int d) { haftalikSaat_ = d; });
    connect(gunAyari_, &SayiAyari::degisti, this, [this](int d) {
        haftalikGun_ = d;
        guncelle();
    });
    icerik()->addWidget(kismiSatiri_);

    // 8. Preferences.
    auto* satir8 = new QHBoxLayout;
    satir8->setSpacing(12);
    std::optional<std::string> tercih;
    // A stored preference whose shift no longer exists in the workplace shows as "Fark etmez" and
    // is dropped on saving.
    if (kisi && kisi->tercihVardiya && isletme.vardiya(*kisi->tercihVardiya)) tercih = kisi->tercihVardiya;
    tercih_ = vardiyaTercihi(isletme.vardiyalar, tercih, this);
    tercih_->setObjectName(QStringLiteral("tercih-vardiya"));
    tercih_->setAccessibleName(QStringLiteral("Tercih ettiği vardiya"));
    connect(tercih_, &QComboBox::currentIndexChanged, this, &KisiPenceresi::guncelle);
    satir8->addLayout(sutun(QStringLiteral("Tercih ettiği vardiya"), tercih_, this), 1);
    tatil_ = new QComboBox(this);
    tatil_->setObjectName(QStringLiteral("tatil-gunu"));
    tatil_->setAccessibleName(QStringLiteral("Tercih ettiği tatil günü"));
    // Item data is -1 for no preference and the day index 0–6 otherwise, so the list index is the
    // day plus one: a stored day 2 selects index 3.
    tatil_->addItem(QStringLiteral("Fark etmez"), -1);
    for (int g = 0; g < 7; ++g) tatil_->addItem(q(std::string(gunAdlari[static_cast<std::size_t>(g)])), g);
    if (kisi && kisi->tatilGunu && *kisi->tatilGunu >= 0 && *kisi->tatilGunu < 7) tatil_->setCurrentIndex(*kisi->tatilGunu + 1);
    satir8->addLayout(sutun(QStringLiteral("Tercih ettiği tatil günü"), tatil_, this), 1);
    icerik()->addLayout(satir8);
    auto* tercihNotu = new QLabel(
        QStringLiteral("Tercihler kesin kural değildir; program kurallar ve kişi sayısı elverdikçe gözetir."), this);
    tercihNotu->setWordWrap(true);
    tercihNotu->setProperty("rol", QStringLiteral("ikincil"));
    icerik()->addWidget(tercihNotu);
    tercihUyarisi_ = new UyariKutusu(
        QStringLiteral("Tercih ettiği vardiya, çalışabileceği noktaların hiçbirinde yok; bu tercih gözetilemez."),
        Simge::uyari, UyariKutusu::Tur::uyari, this);
    icerik()->addWidget(tercihUyarisi_);

    // 9. Note.
    not_ = metinAlani(kisi ? q(kisi->not_) : QString(), QStringLiteral("ör. Forklift ehliyeti var"),
                      QStringLiteral("Not"), this);
    not_->setObjectName(QStringLiteral("kisi-not"));
    auto* notSutunu = sutun(QStringLiteral("Not (isteğe bağlı; dağıtmayı etkilemez)"), not_, this);
    icerik()->addLayout(notSutunu);

    // 10. Buttons. Enter in any field presses "Kaydet" (the default button) while it is enabled.
    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::birincil);
    kaydet_->setObjectName(QStringLiteral("kisi-kaydet"));
    // Only the name field drives guncelle on typing, because Kaydet's enabled state depends on it.
    connect(ad_, &QLineEdit::textChanged, this, &KisiPenceresi::guncelle);

    // Besides setting the start, this runs guncelle once, which puts every derived control in its
    // first state.
    setBaslangic(baslangic_);
    sekmeSirasiniKur(this);
    if (!kisi) ad_->setFocus();
}

// Example with posts A, B and C and an empty set: turning B off gives {A, C}, then turning A off
// gives {C}, and turning C off then leaves {C} with its chip checked again by guncelle. Posts
// turned on are appended, so the order follows the clicks.
void KisiPenceresi::noktaTiklandi(const std::string& id, bool secili) {
    // An empty set means every post: clicking a chip first makes that explicit.
    if (noktalar_.empty())
        for (const Nokta& n : isletme_.noktalar) noktalar_.push_back(n.id);
    std::erase(noktalar_, id);
    if (secili) noktalar_.push_back(id);
    // The last post cannot be deselected: the set becomes just that post.
    if (noktalar_.empty()) noktalar_.push_back(id);
    guncelle();
}

void KisiPenceresi::setBaslangic(const std::optional<Tarih>& gun) {
    baslangic_ = gun;
    guncelle();
}

void KisiPenceresi::baslangicSec() {
    const Tarih ilk{bugun_.yil - 5, 1, 1};
    const Tarih son{bugun_.yil + 2, 12, 31};
    // The picker opens on the current start, or today, clamped into a range from five years back
    // to two years ahead.
    if (const auto t = tarihSec(this, QStringLiteral("İşe başladığı gün"), std::clamp(baslangic_.value_or(bugun_), ilk, son),
                                ilk, son))
        setBaslangic(*t);
}

void KisiPenceresi::guncelle() {
    // A name of blanks only keeps Kaydet disabled, matching kaydet returning nothing for it.
    kaydet_->setEnabled(!kirpik(ad_).empty());

    baslangicDugmesi_->setText(baslangic_ ? q(tarihGoster(*baslangic_)) : QStringLiteral("Seçilmedi"));
    baslangicDugmesi_->setAccessibleName(QStringLiteral("İşe başladığı gün: %1").arg(baslangicDugmesi_->text()));
    tarihiKaldir_->setVisible(baslangic_.has_value());
    ileriBaslangic_->setVisible(baslangic_ && *baslangic_ > bugun_);

    // Chip `i` belongs to `isletme_.noktalar[i]`; an empty set checks every chip, since it means
    // every post.
    for (qsizetype i = 0; i < noktaCipleri_.size(); ++i) {
        const std::string& id = isletme_.noktalar[static_cast<std::size_t>(i)].id;
        noktaCipleri_[i]->setChecked(noktalar_.empty() || std::find(noktalar_.begin(), noktalar_.end(), id) != noktalar_.end());
    }

    if (onay_) {
        // With night work forbidden the consent does not matter: shown off, kept as it was.
        onay_->setAcik(geceOnayi_ && !geceCalisamaz_);
        onay_->setEnabled(!geceCalisamaz_);
    }

    kismiSatiri_->setVisible(kismi_);
    // Zero days means no day limit, and the label says so.
    gunSonu_->setText(haftalikGun_ == 0 ? QStringLiteral("gün (gün sınırı yok)") : QStringLiteral("gün"));

    bool tercihYok = false;
    if (const auto v = secilenVardiya(tercih_)) {
        // Warns when a shift is chosen and none of the posts the person may work at has it; an
        // empty set counts all posts. A workplace with no posts also triggers the warning once a
        // shift is chosen.
        tercihYok = std::none_of(isletme_.noktalar.begin(), isletme_.noktalar.end(), [&](const Nokta& n) {
            const bool calisir = noktalar_.empty() || std::find(noktalar_.begin(), noktalar_.end(), n.id) != noktalar_.end();
            return calisir && n.vardiyaVar(*v);
        });
    }
    tercihUyarisi_->setVisible(tercihYok);
    // Rows are shown and hidden above, so the window height is refitted after each update.
    yuksekligiUydur(this);
}

std::optional<Personel> KisiPenceresi::kaydet() const {
    Personel p;
    // The stored name goes through `boslukSadele`; a result that is empty means nothing is saved.
    p.ad = boslukSadele(ad_->text().toStdString());
    if (p.ad.empty()) return std::nullopt;
    // An edited person keeps the id; a new person gets one from `kimlikUret`.
    p.id = id_.empty() ? kimlikUret() : id_;
    // Choosing every post is stored as an empty list, the form that means all posts, including
    // posts added later.
    p.noktalar = hepsiVar(noktalar_, isletme_) ? std::vector<std::string>{} : noktalar_;
    p.ayrildi = ayrildi_;
    p.ayrilis = ayrilis_;
    p.sicil = kirpik(sicil_);
    p.not_ = kirpik(not_);
    p.telefon = kirpik(telefon_);
    if (baslangic_) p.baslangic = tarihYaz(*baslangic_);
    // Limits are stored only while part-time is on; the hours always, the days only from 1, so 0
    // stores no day limit.
    if (kismi_) {
        p.haftalikSaat = haftalikSaat_;
        if (haftalikGun_ >= 1) p.haftalikGun = haftalikGun_;
    }
    p.tercihVardiya = secilenVardiya(tercih_);
    // -1 from "Fark etmez" leaves the holiday unset.
    if (const int g = tatil_->currentData().toInt(); g >= 0) p.tatilGunu = g;
    p.geceCalisamaz = geceCalisamaz_;
    p.geceOnayi = geceOnayi_;
    p.bosGunler = gunKumesi(gunler_);
    return p;
}

std::optional<Personel> kisiPenceresi(QWidget* baglam, const Isletme& isletme, const Personel* kisi,
                                      const Tarih& bugun) {
    KisiPenceresi p(isletme, kisi, bugun, baglam);
    if (p.exec() != QDialog::Accepted || p.basilan() != p.kaydetDugmesi()) return std::nullopt;
    return p.kaydet();
}
