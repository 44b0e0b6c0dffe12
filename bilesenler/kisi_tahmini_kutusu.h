#pragma once
// The staff estimate box: whether the staff are enough for the posts and shifts, why,
// and the capacity problems under it.

#include <QFrame>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

struct KisiTahmini;
class QLabel;
class QVBoxLayout;
class SimgeGorunumu;

// What the box says, apart from the problem list.
struct TahminOzeti {
    bool istekYok = false;  // no post asks for anyone yet: only `metin` is shown
    bool yeterli = false;   // enough staff (the weighted count and the busiest day)
    bool olumlu = false;    // enough staff and no problem: check icon, positive colours
    QString baslik;
    QString metin;
};
TahminOzeti tahminOzeti(const KisiTahmini& tahmin, bool sorunVar);

class KisiTahminiKutusu : public QFrame {
    Q_OBJECT
public:
    KisiTahminiKutusu(const KisiTahmini& tahmin, const std::vector<std::string>& sorunlar,
                      QWidget* ebeveyn = nullptr);

    void guncelle(const KisiTahmini& tahmin, const std::vector<std::string>& sorunlar);

    const TahminOzeti& ozet() const { return ozet_; }
    QLabel* baslik() const { return baslik_; }
    QLabel* metin() const { return metin_; }
    QStringList sorunlar() const;

private:
    TahminOzeti ozet_;
    SimgeGorunumu* simge_;
    QLabel* baslik_;
    QLabel* metin_;
    QVBoxLayout* sorunDuzeni_;
    QList<QLabel*> sorunlar_;
};
