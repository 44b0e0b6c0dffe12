#pragma once
// One row of the shifts page: the shift's box, name and hours, the labels that tell its
// legal limits and where it is needed, and its edit and delete buttons.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "bilesenler/simgeler.h"
#include "motor/isletme.h"

class QLabel;
class QToolButton;

// One label of a row: its text, its icon and whether it is drawn as a warning.
struct VardiyaEtiketi {
    QString metin;
    std::optional<Simge> simge;
    bool uyari = false;

    friend bool operator==(const VardiyaEtiketi&, const VardiyaEtiketi&) = default;
};
// The labels of a shift in the workplace: night work, the daily and night limits for the
// workplace's kind, and the posts that need people on it.
std::vector<VardiyaEtiketi> vardiyaEtiketleri(const Isletme& isletme, const Vardiya& vardiya);

class VardiyaSatiri : public QWidget {
    Q_OBJECT
public:
    VardiyaSatiri(const Isletme& isletme, const Vardiya& vardiya, bool silinebilir, QWidget* ebeveyn = nullptr);
    // Without labels: the setup wizard lists shifts before there is a workplace to judge them in.
    VardiyaSatiri(const Vardiya& vardiya, bool silinebilir, QWidget* ebeveyn = nullptr);

    const std::string& vardiyaId() const { return id_; }
    QLabel* ad() const { return ad_; }
    QLabel* bilgi() const { return bilgi_; }
    QStringList etiketler() const;
    QToolButton* duzenleDugmesi() const { return duzenle_; }
    // nullptr when the shift is the only one.
    QToolButton* silDugmesi() const { return sil_; }

signals:
    void duzenleIstendi();
    void silIstendi();

private:
    VardiyaSatiri(const Vardiya& vardiya, const std::vector<VardiyaEtiketi>& etiketler, bool silinebilir,
                  QWidget* ebeveyn);

    std::string id_;
    QLabel* ad_;
    QLabel* bilgi_;
    QToolButton* duzenle_;
    QToolButton* sil_ = nullptr;
};
