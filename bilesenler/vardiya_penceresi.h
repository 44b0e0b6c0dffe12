#pragma once
// The shift editor: name, code, start, end and break of one shift, with the shift's box,
// its length and the legal warnings under the fields. It builds the shift; the caller
// decides what to do with it (vardiyaPenceresi in duzenleyiciler.h).

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "motor/isletme.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;
class UyariKutusu;

// What the editor's fields hold.
struct VardiyaAlanlari {
    QString ad;
    QString kisa;
    QString baslangic;
    QString bitis;
    int mola = 30;
};

// The shift the fields describe: both times readable, length = end − start around the
// clock (a full day when they are equal), break shorter than the length; otherwise nothing.
std::optional<Vardiya> vardiyaYap(const VardiyaAlanlari& alanlar, const std::string& id);
// The name the shift gets: the trimmed name, or "Vardiya".
std::string vardiyaAdi(const VardiyaAlanlari& alanlar);
// The code the shift gets: the trimmed code, or the first letter of its name upper-cased.
std::string vardiyaKisasi(const VardiyaAlanlari& alanlar);
// The first other shift that uses the code (compared in lower case), or nullptr.
const Vardiya* kisaCakismasi(const std::string& kisa, const std::vector<Vardiya>& digerleri);
// A code no other shift uses: two letters of the name, else the code's first letter with a
// digit 2…9, else "V".
std::string kisaOnerisi(const VardiyaAlanlari& alanlar, const std::vector<Vardiya>& digerleri);

class VardiyaPenceresi : public Pencere {
    Q_OBJECT
public:
    // The break choices in minutes; 0 is "Mola yok".
    static constexpr int molalar[] = {0, 15, 30, 45, 60, 90, 120};

    // `digerleri`: the workplace's shifts other than the edited one.
    VardiyaPenceresi(QWidget* ebeveyn, std::vector<Vardiya> digerleri, IsletmeTuru tur, const Vardiya* vardiya);

    // The shift the fields describe now, or nothing.
    std::optional<Vardiya> vardiya() const;
    VardiyaAlanlari alanlar() const;
    // Texts of the warning boxes shown now.
    QStringList uyarilar() const;

    QLineEdit* adAlani() const { return ad_; }
    QLineEdit* kisaAlani() const { return kisa_; }
    QLineEdit* baslangicAlani() const { return baslangic_; }
    QLineEdit* bitisAlani() const { return bitis_; }
    QComboBox* molaSecimi() const { return molaSecimi_; }
    QLabel* ozet() const { return ozet_; }
    QLabel* kisaHatasi() const { return kisaHatasi_; }
    QLabel* baslangicHatasi() const { return baslangicHatasi_; }
    QLabel* bitisHatasi() const { return bitisHatasi_; }
    QPushButton* kaydetDugmesi() const { return kaydet_; }

private:
    void yenile();
    QLineEdit* alan(const QString& etiket, const QString& ipucu, const QString& metin, QLabel** hata,
                    QHBoxLayout* satir, int pay);

    std::vector<Vardiya> digerleri_;
    IsletmeTuru tur_;
    std::string id_;
    int mola_;

    QLineEdit* ad_ = nullptr;
    QLineEdit* kisa_ = nullptr;
    QLineEdit* baslangic_ = nullptr;
    QLineEdit* bitis_ = nullptr;
    QComboBox* molaSecimi_ = nullptr;
    QLabel* kisaHatasi_ = nullptr;
    QLabel* baslangicHatasi_ = nullptr;
    QLabel* bitisHatasi_ = nullptr;
    QWidget* onizleme_ = nullptr;
    QHBoxLayout* onizlemeDuzeni_ = nullptr;
    QLabel* ozet_ = nullptr;
    QWidget* kutuYeri_ = nullptr;
    QList<UyariKutusu*> uyariKutulari_;
    QPushButton* kaydet_ = nullptr;
};
