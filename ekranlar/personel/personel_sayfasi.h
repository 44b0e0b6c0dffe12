#pragma once
// The page of the section "Personel": the people who work now and, apart, those who have
// left; adding one by one or from a pasted list, editing, leaving and coming back, leaves,
// deleting, and editing several people at once.
//
// Large staff lists stay quick: the search runs over keys made once per change of the
// workplace, and rows are built a batch at a time as the page is scrolled towards them;
// a row whose person did not change is kept across rebuilds.

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ekranlar/personel/kisi_satiri.h"
#include "motor/isletme.h"
#include "veri/isletme_durumu.h"
#include "veri/saat.h"

class AramaKutusu;
class BosDurum;
class KisiTahminiKutusu;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SayfaBasligi;

// The people a search keeps, split at today: those who work (not left, or leaving today or
// later) and those who have left, each in staff order.
struct AyrilmisKisiler {
    std::vector<const Personel*> calisanlar;
    std::vector<const Personel*> ayrilanlar;
};
// The text a person is found by: name, staff number, note and the names of the allowed
// posts, as one search key.
std::string kisiAramaMetni(const Isletme& isletme, const Personel& kisi);

inline constexpr std::size_t personelAramaSiniri = 9;  // people from which on the search box shows
inline constexpr int satirParcasi = 25;                 // rows built at a time

class PersonelSayfasi : public QScrollArea {
    Q_OBJECT
public:
    // `saat` gives today; empty: the schedule page's clock `cizelgeBugun`.
    explicit PersonelSayfasi(IsletmeDurumu& durum, Saat saat = {}, QWidget* ebeveyn = nullptr);

    SayfaBasligi* baslik() const { return baslik_; }
    BosDurum* bosDurum() const { return bos_; }
    KisiTahminiKutusu* tahmin() const { return tahmin_; }
    AramaKutusu* arama() const { return arama_; }
    QLabel* sonucYok() const { return sonucYok_; }
    QLabel* ayrilanlarBasligi() const { return ayrilanBasligi_; }
    QPushButton* cokluSecDugmesi() const { return cokluSec_; }
    QPushButton* listeDugmesi() const { return liste_; }
    QPushButton* ekleDugmesi() const { return ekle_; }
    QPushButton* hepsiDugmesi() const { return hepsi_; }
    QPushButton* bittiDugmesi() const { return bitti_; }
    QPushButton* topluDuzenleDugmesi() const { return topluDuzenle_; }

    // The people the search keeps (all of them, built as rows or not).
    const std::vector<std::string>& gosterilenCalisanlar() const { return calisanlar_; }
    const std::vector<std::string>& gosterilenAyrilanlar() const { return ayrilanlar_; }
    // The rows built so far, working people first.
    QList<KisiSatiri*> satirlar() const;
    KisiSatiri* satir(const std::string& kisiId) const;
    // Builds every row of the list (the page does so by itself as it is scrolled).
    void hepsiniKur();

    // Multi-select mode: the selected ids in the order they were ticked; nothing outside it.
    const std::optional<std::vector<std::string>>& secim() const { return secim_; }

public slots:
    void kisiEkle();
    void listeYapistir();
    void eylemYap(const std::string& kisiId, KisiEylemi eylem);
    void secimModunaGir();
    void secimModundanCik();
    void topluDuzenle();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    // After a change of the workplace: the search keys, the estimate, then the list.
    void yenile();
    // After the search or the mode changed: which people are shown, then the rows.
    void listeyiKur();
    void satirlariKur(std::size_t hedef);
    void dahaFazlasiGerekirse();
    void basligiGuncelle();
    void secimDegisti(const std::string& kisiId, bool secili);
    Tarih bugun() const;

    void duzenle(const std::string& kisiId);
    void izinEkle(const std::string& kisiId);
    void ayrildiIsaretle(const std::string& kisiId);
    void ayrilmaGeriAl(const std::string& kisiId, bool gitmisti);
    void sil(const std::string& kisiId);

    QPointer<IsletmeDurumu> durum_;
    Saat saat_;
    bool eskidi_ = false;

    std::vector<std::string> anahtarlar_;  // search key per person, in staff order
    std::vector<std::string> calisanlar_;
    std::vector<std::string> ayrilanlar_;
    std::optional<std::vector<std::string>> secim_;
    bool ayrilanlarGorunur_ = false;
    std::size_t calisanToplam_ = 0;  // everyone working, whatever the search

    // Rows kept by person id, with the selection mode they were made for.
    struct KurulanSatir {
        KisiSatiri* satir = nullptr;
        bool secimModu = false;
    };
    std::map<std::string, KurulanSatir, std::less<>> kurulanlar_;
    std::size_t kurulanSayisi_ = 0;

    SayfaBasligi* baslik_;
    QPushButton* cokluSec_;
    QPushButton* liste_;
    QPushButton* ekle_;
    QPushButton* hepsi_;
    QPushButton* bitti_;
    QPushButton* topluDuzenle_;
    BosDurum* bos_;
    QWidget* listeAlani_;
    KisiTahminiKutusu* tahmin_;
    AramaKutusu* arama_;
    QLabel* sonucYok_;
    QWidget* calisanKarti_;
    QVBoxLayout* calisanDuzeni_;
    QLabel* ayrilanBasligi_;
    QLabel* ayrilanAciklama_;
    QWidget* ayrilanKarti_;
    QVBoxLayout* ayrilanDuzeni_;
};
