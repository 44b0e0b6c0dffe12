#pragma once
// The setup wizard: a new workplace in four steps (the workplace and its kind, the shift
// layout, the posts with their needs, the staff), opened over the main window. It holds
// everything in memory; "Kurulumu bitir" hands the finished workplace to the caller, which
// adds it. Going back and forth keeps what was typed; leaving with something entered asks
// first.

#include <QDialog>
#include <QList>
#include <optional>

#include "ekranlar/kurulum/kurulum_taslagi.h"
#include "veri/saat.h"

class AdimCubugu;
class IsletmeAdimi;
class NoktaAdimi;
class PersonelAdimi;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class VardiyaAdimi;

class KurulumSihirbazi : public QDialog {
    Q_OBJECT
public:
    // `saat` gives the new workplace's creation time; empty: the computer's clock.
    explicit KurulumSihirbazi(QWidget* ebeveyn = nullptr, Saat saat = {});

    // The workplace "Kurulumu bitir" built; nothing before it, or after leaving.
    const std::optional<Isletme>& sonuc() const { return sonuc_; }
    const KurulumTaslagi& taslak() const { return taslak_; }
    int adim() const { return taslak_.adim; }

    AdimCubugu* adimCubugu() const { return adimCubugu_; }
    QToolButton* kapatDugmesi() const { return kapat_; }
    QPushButton* geriDugmesi() const { return geri_; }
    // "İleri", or "Kurulumu bitir" on the last step.
    QPushButton* ileriDugmesi() const { return ileri_; }
    QLabel* adimYazisi() const { return adimYazisi_; }
    IsletmeAdimi* isletmeAdimi() const { return isletme_; }
    VardiyaAdimi* vardiyaAdimi() const { return vardiya_; }
    NoktaAdimi* noktaAdimi() const { return nokta_; }
    PersonelAdimi* personelAdimi() const { return personel_; }

public slots:
    // The next step, or on the last one the end; nothing while the step is not complete.
    void ileri();
    void geri();
    // Closing (the close button, Escape, the window's own close): asks first when leaving
    // would lose what was entered.
    void reject() override;

private:
    void adimiGoster();
    void dugmeleriGuncelle();

    Saat saat_;
    KurulumTaslagi taslak_;
    std::optional<Isletme> sonuc_;

    QToolButton* kapat_;
    AdimCubugu* adimCubugu_;
    QScrollArea* kaydirma_;
    IsletmeAdimi* isletme_;
    VardiyaAdimi* vardiya_;
    NoktaAdimi* nokta_;
    PersonelAdimi* personel_;
    QList<QWidget*> adimlar_;
    QPushButton* geri_;
    QLabel* adimYazisi_;
    QPushButton* ileri_;
};

// Opens the wizard over `baglam`'s window and waits; the new workplace, or nothing when the
// user left it.
std::optional<Isletme> kurulumSihirbaziniAc(QWidget* baglam);
