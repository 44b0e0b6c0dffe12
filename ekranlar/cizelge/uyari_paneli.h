#pragma once
// The warnings panel on the right of the schedule page: the audit's findings of the month
// as cards (red for hard ones, yellow for the others), the fix button, and what to say when
// there is nothing to list. Selecting a card marks its boxes in the table.

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "motor/denetim.h"

class AyHesabi;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The status block of an empty panel: an icon, a bold title and a text.
class PanelDurumu : public QFrame {
    Q_OBJECT
public:
    PanelDurumu(bool olumlu, const QString& baslik, const QString& metin, QWidget* ebeveyn = nullptr);
    QLabel* baslik() const { return baslik_; }

private:
    QLabel* baslik_;
};

// One finding's card; a click selects it (or clears the selection when it was selected).
class UyariKarti : public QFrame {
    Q_OBJECT
public:
    using Eylem = std::pair<QString, std::function<void()>>;

    UyariKarti(const Uyari& uyari, bool secili, std::optional<Eylem> eylem, QWidget* ebeveyn = nullptr);

    const Uyari& uyari() const { return uyari_; }
    bool secili() const { return secili_; }
    void setSecili(bool secili);
    QPushButton* eylemDugmesi() const { return eylem_; }
    QLabel* baslik() const { return baslik_; }

signals:
    void tiklandi();

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void focusInEvent(QFocusEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;

private:
    Uyari uyari_;
    bool secili_;
    QLabel* baslik_;
    QPushButton* eylem_ = nullptr;
};

class UyariPaneli : public QWidget {
    Q_OBJECT
public:
    static constexpr int genislik = 340;

    explicit UyariPaneli(QWidget* ebeveyn = nullptr);

    // Builds the cards again when the month figures are other ones; otherwise only the
    // selection, the fix button and the lock are brought up to date.
    void guncelle(const std::shared_ptr<const AyHesabi>& hesap, const QString& seciliAnahtar, bool duzeltilebilir,
                  bool kilitli);
    // The "Kimi yazabilirim?" action of an empty-place finding; without it the action is
    // not offered.
    void setBosYerEylemi(std::function<void(const QString& gun)> eylem);

    QPushButton* duzeltDugmesi() const { return duzelt_; }
    QToolButton* kapatDugmesi() const { return kapat_; }
    const std::vector<UyariKarti*>& kartlar() const { return kartlar_; }
    PanelDurumu* durum() const { return durum_; }
    QLabel* bayramNotu() const { return bayram_; }

signals:
    void kapatildi();
    // The key of the card pressed, or empty when the selected card was pressed again.
    void secimIstendi(const QString& anahtar);
    void duzeltIstendi();

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    void kur();
    void secimiGoster();

    std::shared_ptr<const AyHesabi> hesap_;
    std::function<void(const QString&)> bosYerEylemi_;
    QString secili_;
    QVBoxLayout* govde_;
    QScrollArea* kaydirma_;
    QToolButton* kapat_;
    QPushButton* duzelt_ = nullptr;
    QLabel* aciklama_ = nullptr;
    PanelDurumu* durum_ = nullptr;
    QLabel* bayram_ = nullptr;
    std::vector<UyariKarti*> kartlar_;
    QWidget* icerik_ = nullptr;
};
