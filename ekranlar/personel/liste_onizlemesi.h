#pragma once
// The preview of a pasted staff list: who will be added (the first twelve by name), how
// many are already registered, and what the parser understood. The staff page's list
// window and the setup wizard's staff step show it under their text field:
//
//     auto* onizleme = new ListeOnizlemesi(personelListesiCoz(metin, mevcut, noktaAdlari),
//                                          QStringLiteral("Eklenecek kimse yok."), ebeveyn);
//     ... on every edit of the text:
//     onizleme->setCozum(personelListesiCoz(alan->toPlainText().toStdString(), mevcut, noktaAdlari));
//
// (`isletmeyeGoreCoz`, motor/liste_onizlemesi.h, reads the text against a workplace.) The
// lines themselves come from `listeOnizlemesiMetni`, which belvan-arac prints too.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "motor/personel_listesi.h"

class AkisDuzeni;
class Etiket;
class QLabel;
class QVBoxLayout;

class ListeOnizlemesi : public QWidget {
    Q_OBJECT
public:
    // `bosMetin`: the line shown while nobody is found.
    ListeOnizlemesi(const ListeCozumu& cozum, const QString& bosMetin, QWidget* ebeveyn = nullptr);

    // Shows another result (after the text changed).
    void setCozum(const ListeCozumu& cozum);
    const ListeCozumu& cozum() const { return cozum_; }

    // The lines shown now.
    QLabel* baslik() const { return baslik_; }
    QStringList etiketler() const;
    QLabel* dahaFazla() const { return dahaFazla_; }
    QLabel* kayitli() const { return kayitli_; }
    QStringList notlar() const;

private:
    ListeCozumu cozum_;
    QString bosMetin_;
    QLabel* baslik_;
    QWidget* etiketAlani_;
    AkisDuzeni* etiketDuzeni_;
    QList<Etiket*> etiketler_;
    QLabel* dahaFazla_;
    QLabel* kayitli_;
    QVBoxLayout* notDuzeni_;
    QList<QLabel*> notlar_;
};
