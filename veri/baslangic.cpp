#include "veri/baslangic.h"

#include <QDebug>
#include <system_error>

Baslangic::Baslangic(BaslangicSecenekleri secenekler) : secenekler_(std::move(secenekler)) {}

Baslangic::~Baslangic() {
    // The state saves in its destructor; it goes before the store and the settings it uses.
    durum_.reset();
    depo_.reset();
    ayarlar_.reset();
    kanal_.reset();  // stops listening before the folder is let go
    kilit_.reset();
}

std::filesystem::path Baslangic::kilitDosyasi(const std::filesystem::path& veriKlasoru) {
    return veriKlasoru / "belvan.kilit";
}

Baslangic::Kilit Baslangic::kilitle() {
    if (kilit_ && kilit_->isLocked()) return Kilit::alindi;
    std::error_code e;
    std::filesystem::create_directories(secenekler_.veriKlasoru, e);
    if (e) {
        qDebug().noquote() << "Veri klasörü oluşturulamadı:" << QString::fromStdString(e.message());
        return Kilit::hata;
    }
    kilit_ = std::make_unique<QLockFile>(
        QString::fromStdString(kilitDosyasi(secenekler_.veriKlasoru).string()));
    // No age limit: a long session holds the lock for hours. A lock whose process is gone
    // is still recognised (QLockFile checks the process id) and taken over.
    kilit_->setStaleLockTime(0);
    if (kilit_->tryLock(0)) return Kilit::alindi;
    const auto hata = kilit_->error();
    kilit_.reset();
    return hata == QLockFile::LockFailedError ? Kilit::zatenAcik : Kilit::hata;
}

ProgramKanali& Baslangic::kanaliAc() {
    if (!kanal_) {
        kanal_ = std::make_unique<ProgramKanali>();
        kanal_->dinle(secenekler_.veriKlasoru);
    }
    return *kanal_;
}

bool Baslangic::acikProgramaGonder(const QString& dosya) const {
    return ProgramKanali::gonder(secenekler_.veriKlasoru, dosya);
}

DosyaAyarlari& Baslangic::ayarlar() {
    if (!ayarlar_) ayarlar_ = std::make_unique<DosyaAyarlari>(secenekler_.veriKlasoru);
    return *ayarlar_;
}

UygulamaDurumu& Baslangic::durumuKur() {
    if (!durum_) {
        depo_ = std::make_unique<DosyaDeposu>(secenekler_.veriKlasoru);
        durum_ = std::make_unique<UygulamaDurumu>(ayarlar(), *depo_, secenekler_.saat);
        durum_->yukle();
    }
    return *durum_;
}

void Baslangic::guncellemeyiBaslat() {
    GuncellemeSecenekleri s;
    if (secenekler_.guncelleme)
        s = *secenekler_.guncelleme;
    else
        s.adres = guncellemeAdresi(ayarlar());
    guncellemeDenetle(true, {}, std::move(s));
}

void Baslangic::kapanirkenKaydet() {
    if (durum_) durum_->kaydet();
}
