/*
 * Carries out a change to people in two passes: first on a copy of the workplace, to find the
 * written duties of the people concerned that would break a rule from the test day on, then on the
 * real organization state as one change. When duties would break, the user is asked in between
 * whether the schedule should follow. Asking means a modal window, so the page and the state are
 * held through QPointer and checked after it closes. The leaving window keeps its day within the
 * range from the start of last year to the end of next year.
 */
#include "ekranlar/personel/kisi_degisikligi.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "bilesenler/ortak.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/tarih_secici.h"
#include "ekranlar/cizelge/uydur_penceresi.h"
#include "motor/cizelge.h"
#include "motor/uydur.h"
#include "veri/isletme_durumu.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The people concerned, each once, in the given order.
std::vector<std::string> ilgililer(const KisiDegisikligiSecenekleri& s, const std::string& kisiId) {
    // With no `kisiler` given, the list is just `kisiId`; repeated ids keep their first place, so
    // {"a","b","a"} gives {"a","b"}.
    std::vector<std::string> l;
    for (const std::string& id : s.kisiler.value_or(std::vector<std::string>{kisiId}))
        if (std::find(l.begin(), l.end(), id) == l.end()) l.push_back(id);
    return l;
}

// Concatenates each person's breaking duties in the order of `kisiler`, so the result is grouped
// by person.
std::vector<Atama> bozulanlar(const Isletme& isletme, const std::string& bas, const std::vector<std::string>& kisiler) {
    std::vector<Atama> l;
    for (const std::string& id : kisiler) {
        std::vector<Atama> g = uymayanGorevler(isletme, bas, id);
        l.insert(l.end(), std::make_move_iterator(g.begin()), std::make_move_iterator(g.end()));
    }
    return l;
}

}  // namespace

std::string testBaslangici(const KisiDegisikligiSecenekleri& s, const Tarih& bugun) {
    const std::string yarin = tarihYaz(gunEkle(bugun, 1));
    // The dates are compared as written strings. A `bas` earlier than tomorrow counts only with
    // `gecmisDahil`; otherwise tomorrow is used, as it is when `bas` is absent.
    if (s.bas && (s.gecmisDahil || *s.bas > yarin)) return *s.bas;
    return yarin;
}

bool kisiDegisikliginiUygula(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj,
                             const std::function<void(Isletme&)>& degisiklik, const std::string& kisiId,
                             const Tarih& bugun, const KisiDegisikligiSecenekleri& secenekler) {
    const std::string bas = testBaslangici(secenekler, bugun);
    const std::vector<std::string> kisiler = ilgililer(secenekler, kisiId);

    // The workplace as it will be.
    Isletme deneme = durum.isletme().kopya();
    // Only the copy is edited here, so leaving the question below leaves the real state untouched.
    degisiklik(deneme);
    const std::vector<Atama> gorevler = bozulanlar(deneme, bas, kisiler);

    QPointer<QWidget> sayfa(baglam);
    QPointer<IsletmeDurumu> d(&durum);
    // Stays empty when nothing breaks and no question is asked; true means remove and refill,
    // false means leave the duties in place.
    std::optional<bool> yerine;
    if (!gorevler.empty()) {
        std::set<std::string> sahipler;
        for (const Atama& a : gorevler) sahipler.insert(a.p);
        // Counts distinct owners rather than duties; with a single owner the title becomes that
        // person's name, looked up in the trial copy.
        QString baslik = QStringLiteral("Seçilen kişilerden %1 kişi").arg(sahipler.size());
        if (sahipler.size() == 1)
            if (const Personel* p = deneme.kisi(*sahipler.begin())) baslik = q(p->ad);
        yerine = uydurmaSor(baglam, gorevler, deneme, baslik, bugun);
        if (!yerine) return false;
        // The state may have been deleted or closed while the question was open; in either case
        // the change is not made.
        if (!d || d->kapatildi()) return false;
    }

    UydurSonucu sonuc;
    d->degistir([&](Isletme& i) {
        // `degisiklik` runs a second time, now on the real workplace, so it must give the same
        // result on it as on the copy.
        degisiklik(i);
        if (!yerine.value_or(false)) return;
        // Collected again on the real workplace: the records to remove are its own.
        const std::vector<Atama> kaldirilacak = bozulanlar(i, bas, kisiler);
        // With `gecmisDahil` the variant that also takes `bugun` is used, since past duties may be
        // among those removed.
        sonuc = secenekler.gecmisDahil ? gorevleriKaldirIleriyiDoldur(i, kaldirilacak, true, bugun)
                                       : gorevleriKaldirVeDoldur(i, kaldirilacak, true);
    });

    // The notice is skipped when the page is gone; it then adds either the refit result or the
    // count of duties left in place.
    if (sayfa) {
        QString metin = mesaj;
        if (yerine)
            metin += QLatin1Char(' ') + (*yerine ? uydurmaSonucu(sonuc)
                                                 : QStringLiteral("Çizelgedeki %1 görevi kırmızıyla işaretli.")
                                                       .arg(gorevler.size()));
        degisiklikBildir(sayfa, *d, metin);
    }
    return true;
}

// ---- last working day ----

AyrilisPenceresi::AyrilisPenceresi(const Personel& kisi, const Tarih& bugun, QWidget* ebeveyn)
    : Pencere(ebeveyn, QStringLiteral("%1 ayrılıyor").arg(q(kisi.ad)), 440), bugun_(bugun), gun_(bugun) {
    auto* metin = new QLabel(QStringLiteral("Son çalıştığı gün hangisi? Bu günden sonra vardiyaya yazılmaz; önceki "
                                            "günler çalışılmış sayılır ve puantajda kalır. İleri bir tarih de "
                                            "seçebilirsiniz (ör. ayın 15'inde ayrılacak)."),
                             this);
    metin->setWordWrap(true);
    setIcerik(metin);

    gunDugmesi_ = new QPushButton(simgeIkonu(Simge::takvim, SimgeRengi::birincil), QString(), this);
    gunDugmesi_->setObjectName(QStringLiteral("son-calisma-gunu"));
    gunDugmesi_->setAutoDefault(false);
    gunDugmesi_->setCursor(Qt::PointingHandCursor);
    connect(gunDugmesi_, &QPushButton::clicked, this, &AyrilisPenceresi::gunSec);
    icerik()->addWidget(gunDugmesi_, 0, Qt::AlignLeft);

    dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::vazgec);
    onay_ = dugmeEkle(QStringLiteral("Ayrıldı olarak işaretle"), DugmeTuru::birincil);
    onay_->setProperty("tur", QStringLiteral("vurgu"));
    onay_->setObjectName(QStringLiteral("ayrildi-onay"));

    // Changing a leaving day already set starts from that day rather than today.
    if (const auto t = tarihCoz(kisi.ayrilis); kisi.ayrildi && t) setGun(*t);
    else setGun(bugun);
}

void AyrilisPenceresi::setGun(const Tarih& gun) {
    // Clamped to the same bounds that `gunSec` gives the picker, so a stored leaving day outside
    // them is shown at the nearest bound.
    gun_ = std::clamp(gun, Tarih{bugun_.yil - 1, 1, 1}, Tarih{bugun_.yil + 1, 12, 31});
    gunDugmesi_->setText(q(tarihGoster(gun_)));
    gunDugmesi_->setAccessibleName(QStringLiteral("Son çalıştığı gün: %1").arg(gunDugmesi_->text()));
}

void AyrilisPenceresi::gunSec() {
    if (const auto t = tarihSec(this, QStringLiteral("Son çalıştığı gün"), gun_, Tarih{bugun_.yil - 1, 1, 1},
                                Tarih{bugun_.yil + 1, 12, 31}))
        setGun(*t);
}

std::optional<Tarih> sonCalismaGunuSor(QWidget* baglam, const Personel& kisi, const Tarih& bugun) {
    AyrilisPenceresi p(kisi, bugun, baglam);
    // Accepted through any button other than the confirm button also gives nothing.
    if (p.exec() != QDialog::Accepted || p.basilan() != p.onayDugmesi()) return std::nullopt;
    return p.gun();
}
