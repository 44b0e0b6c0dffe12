#pragma once
// The strip above the page that offers a newer version of the program.

#include <QFrame>
#include <QUrl>
#include <functional>

class GuncellemeDurumu;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Opens an address in the user's browser; false when it could not. Replaceable (tests).
std::function<bool(const QUrl& adres)>& tarayiciAcici();

class GuncellemeSeridi : public QFrame {
    Q_OBJECT
public:
    explicit GuncellemeSeridi(GuncellemeDurumu& durum, QWidget* ebeveyn = nullptr);

    QLabel* baslik() const { return baslik_; }
    QPushButton* sonraDugmesi() const { return sonra_; }
    QPushButton* indirDugmesi() const { return indir_; }
    QStringList notlar() const;

private:
    void guncelle();
    void indir();

    GuncellemeDurumu& durum_;
    QLabel* baslik_;
    QLabel* metin_;
    QVBoxLayout* notDuzeni_;
    QList<QLabel*> notlar_;
    QPushButton* sonra_;
    QPushButton* indir_;
};
