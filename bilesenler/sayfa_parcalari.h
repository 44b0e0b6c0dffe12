#pragma once
// Building blocks of a page: its header, the empty state, small labels and notice boxes.

#include <QFrame>
#include <QList>
#include <QString>
#include <optional>

#include "bilesenler/simgeler.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The label above a field of a form (semi-bold, secondary colour).
QLabel* alanBasligi(const QString& yazi, QWidget* ebeveyn);

// The content of a page that scrolls as a whole: `alan` gets a transparent content widget
// with the pages' margins and, on its left (or centred), a column at most `enGenis` wide.
// Gives the column's layout (no spacing: the page sets its own).
QVBoxLayout* sayfaSutunu(QScrollArea* alan, int enGenis, bool ortada = false);
// A page's action that adds something ("Nokta ekle"): a primary button with the plus icon.
QPushButton* artiDugmesi(const QString& yazi, QWidget* ebeveyn);

// Page header: the title, an explanatory text under it, and action controls on the right.
class SayfaBasligi : public QWidget {
    Q_OBJECT
public:
    explicit SayfaBasligi(const QString& baslik, const QString& aciklama = {},
                          const QList<QWidget*>& eylemler = {}, QWidget* ebeveyn = nullptr);

    void setBaslik(const QString& baslik);
    void setAciklama(const QString& aciklama);
    void eylemEkle(QWidget* eylem);

    QLabel* baslik() const { return baslik_; }
    QLabel* aciklama() const { return aciklama_; }

private:
    QLabel* baslik_;
    QLabel* aciklama_;
    QHBoxLayout* eylemler_;
};

// Empty state: an icon in a soft circle, a title, a text and actions, centred.
class BosDurum : public QWidget {
    Q_OBJECT
public:
    BosDurum(Simge simge, const QString& baslik, const QString& metin, const QList<QWidget*>& eylemler = {},
             QWidget* ebeveyn = nullptr);

    QLabel* baslik() const { return baslik_; }
    QLabel* metin() const { return metin_; }

private:
    QLabel* baslik_;
    QLabel* metin_;
};

// A small rounded label with an optional icon; the caution flag draws it in the caution
// colours.
class Etiket : public QFrame {
    Q_OBJECT
public:
    explicit Etiket(const QString& metin, std::optional<Simge> simge = std::nullopt, bool dikkat = false,
                    QWidget* ebeveyn = nullptr);

    QString metin() const;
    void setMetin(const QString& metin);
    bool dikkat() const { return dikkat_; }
    void setDikkat(bool dikkat);

private:
    QLabel* metin_;
    SimgeGorunumu* simge_ = nullptr;
    bool dikkat_;
};

// A notice box: an icon and a wrapped text on a tinted background.
class UyariKutusu : public QFrame {
    Q_OBJECT
public:
    enum class Tur { bilgi, uyari, hata, olumlu };

    explicit UyariKutusu(const QString& metin, Simge simge = Simge::uyari, Tur tur = Tur::uyari,
                         QWidget* ebeveyn = nullptr);

    QString metin() const;
    void setMetin(const QString& metin);
    void setTur(Tur tur);
    Tur tur() const { return tur_; }
    void setSimge(Simge simge);

    // Where extra lines go (under the text, indented like it).
    QVBoxLayout* govde() const { return govde_; }
    QLabel* metinEtiketi() const { return metin_; }

private:
    QLabel* metin_;
    SimgeGorunumu* simge_;
    QVBoxLayout* govde_;
    Tur tur_;
};
