#pragma once
// Workplace files that come from outside the window: the file named on the command line
// (a double click through the desktop entry) and those that later starts hand over. Each is
// loaded like "Dosyadan yükle" loads the file the user picked, with the same messages.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

class QWidget;
class UygulamaDurumu;

// The file named on the command line (the arguments Qt left), as an absolute path: the
// first argument that is not an option; a "file:" address is taken as its local file.
// Nothing when there is none.
std::optional<QString> komutSatirindakiDosya(const QStringList& argumanlar);

// Brings a window to the front, out of the task bar when it was minimised.
void pencereyiOneGetir(QWidget* pencere);

class DisaridanAcma : public QObject {
    Q_OBJECT
public:
    // `pencere` is brought forward; `baglam` (the main screen) shows the messages.
    DisaridanAcma(QWidget* pencere, QWidget* baglam, UygulamaDurumu& uygulama);

    // Brings the window forward and loads `dosya` (nothing when empty). Files are loaded one
    // after the other, each once no dialog is open, so a request never lands in the middle
    // of another window's work.
    void iste(const QString& dosya);

    int bekleyenSayisi() const { return static_cast<int>(bekleyen_.size()); }

private:
    void sonrakini();

    QPointer<QWidget> pencere_;
    QPointer<QWidget> baglam_;
    UygulamaDurumu& uygulama_;
    QStringList bekleyen_;
    bool yukleniyor_ = false;
};
