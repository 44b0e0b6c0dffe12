#include "veri/uygulama_durumu.h"

#include <QDebug>
#include <algorithm>
#include <exception>
#include <stdexcept>

std::string kopyaAdi(std::string_view ad) { return std::string(ad) + " (kopya)"; }

UygulamaDurumu::UygulamaDurumu(Ayarlar& ayarlar, DosyaDeposu& depo, Saat saat, QObject* ebeveyn)
    : QObject(ebeveyn), ayarlar_(ayarlar), depo_(depo), saat_(saat ? std::move(saat) : sistemSaati()) {}

UygulamaDurumu::~UygulamaDurumu() {
    // Whatever is still pending reaches its store before the program lets go of it.
    if (durum_) {
        durum_->kaydet();
        durum_->dispose();
    }
    bekleyenleriKaydet();
}

int UygulamaDurumu::sira(std::string_view id) const {
    for (std::size_t i = 0; i < isletmeler_.size(); ++i)
        if (isletmeler_[i]->id == id) return static_cast<int>(i);
    return -1;
}

Isletme* UygulamaDurumu::isletme(std::string_view id) const {
    const int i = sira(id);
    return i < 0 ? nullptr : isletmeler_[static_cast<std::size_t>(i)].get();
}

bool UygulamaDurumu::geciciMi(std::string_view id) const { return geciciler_.find(id) != geciciler_.end(); }

UygulamaDurumu::IsletmeListesi UygulamaDurumu::kayitlilar() const {
    IsletmeListesi sonuc;
    for (const auto& i : isletmeler_)
        if (!geciciMi(i->id)) sonuc.push_back(i);
    return sonuc;
}

bool UygulamaDurumu::geciciDegisti() const {
    for (const auto& i : isletmeler_) {
        auto it = geciciler_.find(i->id);
        if (it != geciciler_.end() && i->guncelleme != it->second) return true;
    }
    return false;
}

// ---- selection ----

void UygulamaDurumu::sonIsletmeYaz(const std::string& id) {
    try {
        ayarlar_.yaz(ayar::sonIsletme, QString::fromStdString(id));
    } catch (const std::exception& e) {
        // The setting holds for this run; the next start just selects another one.
        qDebug().noquote() << "sonIsletme yazılamadı:" << e.what();
    }
}

void UygulamaDurumu::bekleyenleriKaydet() {
    for (auto it = kayitBekleyenler_.begin(); it != kayitBekleyenler_.end();) {
        const auto& [isletme, depo] = it->second;
        // A workplace replaced or removed since must not come back through an old copy.
        const int i = sira(it->first);
        if (i < 0 || isletmeler_[static_cast<std::size_t>(i)] != isletme) {
            it = kayitBekleyenler_.erase(it);
            continue;
        }
        try {
            depo->kaydet(*isletme);
            it = kayitBekleyenler_.erase(it);
        } catch (const std::exception& e) {
            qDebug().noquote() << "Kaydedilemedi:" << QString::fromStdString(it->first) << e.what();
            ++it;
        }
    }
}

void UygulamaDurumu::durumuBirak(bool kaydet) {
    if (!durum_) return;
    disconnect(durum_, nullptr, this, nullptr);
    if (kaydet) {
        durum_->kaydet();
        if (durum_->kaydedilmedi())
            kayitBekleyenler_.insert_or_assign(durum_->isletme().id,
                                               std::pair{durum_->isletmePaylasimi(), &durum_->depo()});
    }
    durum_->dispose();
    // A save the state had begun is written now: its worker writes into a store that may
    // be this object's own, which goes before the state's deferred deletion comes.
    durum_->kaydiBekle();
    // Screens may still hold it while they hear about the new selection.
    durum_->deleteLater();
    durum_ = nullptr;
}

void UygulamaDurumu::secimYap(const std::shared_ptr<Isletme>& isletme) {
    durumuBirak(true);
    bekleyenleriKaydet();
    const bool gecici = geciciMi(isletme->id);
    durum_ = new IsletmeDurumu(isletme, gecici ? static_cast<Depo&>(bellekDeposu_) : depo_, gecici,
                               saat_, this);
    connect(durum_, &IsletmeDurumu::degisti, this, &UygulamaDurumu::degisti);
    connect(durum_, &IsletmeDurumu::kayitDurumuDegisti, this, &UygulamaDurumu::kayitDurumuDegisti);
}

void UygulamaDurumu::duyur(const IsletmeDurumu* onceki) {
    if (durum_ != onceki) emit secimDegisti();
    emit degisti();
}

void UygulamaDurumu::kaydetSecili() {
    if (durum_) durum_->kaydet();
}

void UygulamaDurumu::kaydet() {
    kaydetSecili();
    bekleyenleriKaydet();
}

// ---- loading ----

void UygulamaDurumu::yukle() {
    const IsletmeDurumu* onceki = durum_;
    // The folder is read with no save of the selected workplace still being written.
    if (durum_) durum_->kaydiBekle();
    std::vector<Isletme> okunan = depo_.isletmeler();
    durumuBirak(true);
    isletmeler_.clear();
    geciciler_.clear();
    kayitBekleyenler_.clear();
    for (Isletme& i : okunan) {
        if (sira(i.id) >= 0) continue;  // two files with one id: the newer one wins
        isletmeler_.push_back(std::make_shared<Isletme>(std::move(i)));
    }
    std::shared_ptr<Isletme> secilecek;
    if (auto son = ayarlar_.oku(ayar::sonIsletme)) {
        const int i = sira(son->toStdString());
        if (i >= 0) secilecek = isletmeler_[static_cast<std::size_t>(i)];
    }
    if (!secilecek && !isletmeler_.empty()) secilecek = isletmeler_.front();
    if (secilecek) secimYap(secilecek);
    yuklendi_ = true;
    duyur(onceki);
    try {
        gunlukYedekle();
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Günlük yedek alınamadı: %1").arg(QString::fromUtf8(e.what()));
    }
}

void UygulamaDurumu::sec(std::string_view id) {
    const int i = sira(id);
    if (i < 0 || (durum_ && durum_->isletme().id == id)) return;
    const IsletmeDurumu* onceki = durum_;
    secimYap(isletmeler_[static_cast<std::size_t>(i)]);
    if (!geciciMi(id)) sonIsletmeYaz(std::string(id));
    duyur(onceki);
}

// ---- whole workplaces ----

void UygulamaDurumu::yerineKoyVeAc(std::shared_ptr<Isletme> isletme) {
    const int i = sira(isletme->id);
    if (i >= 0)
        isletmeler_[static_cast<std::size_t>(i)] = isletme;
    else
        isletmeler_.insert(isletmeler_.begin(), isletme);
    kayitBekleyenler_.erase(isletme->id);
    // The state of the workplace being replaced holds its old content: it must not save
    // again. Another workplace's state saves what is pending before it goes.
    durumuBirak(durum_ && durum_->isletme().id != isletme->id);
    secimYap(isletme);
    if (!geciciMi(isletme->id)) sonIsletmeYaz(isletme->id);
}

void UygulamaDurumu::ekle(Isletme isletme) {
    // A save of the selected workplace still being written must land before this file is
    // written: the same workplace added again would otherwise get its older content back.
    if (durum_) durum_->kaydiBekle();
    depo_.kaydet(isletme);
    const IsletmeDurumu* onceki = durum_;
    geciciler_.erase(isletme.id);
    auto p = std::make_shared<Isletme>(std::move(isletme));
    if (sira(p->id) >= 0) {
        yerineKoyVeAc(p);  // ids are unique: the same id replaces it in place
    } else {
        isletmeler_.insert(isletmeler_.begin(), p);
        secimYap(p);
        sonIsletmeYaz(p->id);
    }
    duyur(onceki);
}

void UygulamaDurumu::sil(std::string_view id) {
    const int i = sira(id);
    if (i < 0) return;
    const std::string kimlik(id);
    const IsletmeDurumu* onceki = durum_;
    const bool secili = durum_ && durum_->isletme().id == id;
    if (geciciMi(id)) {
        geciciler_.erase(kimlik);
    } else {
        if (secili) durum_->kaydet();
        depo_.yedekAl(*isletmeler_[static_cast<std::size_t>(i)], neden::silmedenOnce, saat_());
        depo_.sil(id);
    }
    isletmeler_.erase(isletmeler_.begin() + i);
    kayitBekleyenler_.erase(kimlik);
    if (secili) {
        durumuBirak(false);
        if (!isletmeler_.empty()) secimYap(isletmeler_.front());
    }
    duyur(onceki);
}

std::shared_ptr<Isletme> UygulamaDurumu::iceAktar(Isletme isletme, bool yerineKoy) {
    kaydetSecili();
    const IsletmeDurumu* onceki = durum_;
    const int i = sira(isletme.id);
    if (i >= 0) {
        if (!yerineKoy)
            isletme = isletme.yeniKimlikle(kopyaAdi(isletme.ad));
        else if (!geciciMi(isletme.id))
            depo_.yedekAl(*isletmeler_[static_cast<std::size_t>(i)], neden::yuklemedenOnce, saat_());
    }
    depo_.kaydet(isletme);
    geciciler_.erase(isletme.id);
    auto p = std::make_shared<Isletme>(std::move(isletme));
    yerineKoyVeAc(p);
    duyur(onceki);
    return p;
}

void UygulamaDurumu::yedektenDon(const Yedek& yedek) {
    kaydetSecili();
    const IsletmeDurumu* onceki = durum_;
    // Read first: an unreadable backup changes nothing, not even the backups. The reader's
    // own words (gzip, JSON) mean nothing to the user.
    Isletme okunan;
    try {
        okunan = depo_.yedegiOku(yedek);
    } catch (const std::exception&) {
        throw std::runtime_error("Bu yedek bozuk, açılamadı.");
    }
    // The backup's folder names the workplace; a file inside it naming another id must
    // not overwrite that other workplace.
    okunan.id = yedek.id;
    const int i = sira(yedek.id);
    if (i >= 0 && !geciciMi(yedek.id))
        depo_.yedekAl(*isletmeler_[static_cast<std::size_t>(i)], neden::donmedenOnce, saat_());
    depo_.kaydet(okunan);
    geciciler_.erase(okunan.id);
    yerineKoyVeAc(std::make_shared<Isletme>(std::move(okunan)));
    duyur(onceki);
}

std::optional<Yedek> UygulamaDurumu::yedekAl() {
    if (!durum_ || durum_->gecici()) return std::nullopt;
    durum_->kaydet();
    return depo_.yedekAl(durum_->isletme(), neden::elle, saat_());
}

int UygulamaDurumu::gunlukYedekle() {
    const TarihSaat an = saat_();
    const Tarih bugun = tarihKismi(an);
    int alinan = 0;
    for (const auto& isletme : kayitlilar()) {
        const std::vector<Yedek> yedekler = depo_.yedekler(isletme->id);
        auto gunluk = std::find_if(yedekler.begin(), yedekler.end(),
                                   [](const Yedek& y) { return y.neden == neden::gunluk; });
        if (gunluk != yedekler.end() && tarihKismi(gunluk->zaman) == bugun) continue;
        depo_.yedekAl(*isletme, neden::gunluk, an);
        ++alinan;
    }
    return alinan;
}

// ---- temporary workplaces ----

void UygulamaDurumu::geciciEkle(Isletme isletme) {
    const IsletmeDurumu* onceki = durum_;
    geciciler_.insert_or_assign(isletme.id, isletme.guncelleme);
    auto p = std::make_shared<Isletme>(std::move(isletme));
    if (sira(p->id) >= 0) {
        yerineKoyVeAc(p);
    } else {
        isletmeler_.push_back(p);
        secimYap(p);
    }
    duyur(onceki);
}

std::shared_ptr<Isletme> UygulamaDurumu::geciciyiKaydet(std::string_view id) {
    const int i = sira(id);
    if (i < 0) throw std::invalid_argument("geciciyiKaydet: listede olmayan işletme " + std::string(id));
    auto p = isletmeler_[static_cast<std::size_t>(i)];
    if (durum_ && durum_->isletme().id == id) durum_->kaydet();
    depo_.kaydet(*p);
    const IsletmeDurumu* onceki = durum_;
    geciciler_.erase(p->id);
    yerineKoyVeAc(p);
    duyur(onceki);
    return p;
}
