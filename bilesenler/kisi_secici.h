#pragma once
// The person picker: a field that filters a list of people as one types (Turkish letters
// folded, so "sule" finds "Şule") and reports the chosen person's id.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QCompleter;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QModelIndex;
struct Personel;

struct KisiSecenegi {
    QString id;
    QString ad;
    QString sicil;
};

// The entries for a list of people, in the given order.
std::vector<KisiSecenegi> kisiSecenekleri(const std::vector<const Personel*>& kisiler);

class KisiAyiklayici;

class KisiSecici : public QWidget {
    Q_OBJECT
public:
    static constexpr int enYuksek = 320;

    // `hicKimse`: the text of an optional first entry that stands for nobody.
    KisiSecici(const QString& etiket, const std::vector<KisiSecenegi>& kisiler,
               const std::optional<QString>& hicKimse = std::nullopt, QWidget* ebeveyn = nullptr);

    // The chosen person's id; nothing for the "nobody" entry or before any choice.
    std::optional<QString> secili() const { return secili_; }
    // Shows a choice without reporting it (nothing: the "nobody" entry, or empty).
    void setSecili(const std::optional<QString>& kisiId);

    QLineEdit* alan() const { return alan_; }
    QCompleter* tamamlayici() const { return tamamlayici_; }
    // The texts of the entries the list offers now, and the one highlighted.
    QStringList gorunenler() const;
    QString vurgulanan() const;
    // Opens the whole list (the arrow in the field does this too).
    void listeyiAc();

signals:
    void secildi(const std::optional<QString>& kisiId);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void ayikla(const QString& metin);
    void ilkiniVurgula();
    void vurgula(const QModelIndex& indeks);
    void sec(const QModelIndex& indeks);
    QString yaziOf(const std::optional<QString>& kisiId) const;

    QLabel* etiket_;
    QLineEdit* alan_;
    QStandardItemModel* model_;
    KisiAyiklayici* ayiklayici_;
    QCompleter* tamamlayici_;
    std::optional<QString> secili_;
    bool hicKimseVar_ = false;
    QString anahtar_;
};
