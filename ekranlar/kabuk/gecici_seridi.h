#pragma once
// The strip shown while the selected workplace is a sample that is not saved.

#include <QFrame>

class QLabel;
class QPushButton;
class UygulamaDurumu;

class GeciciSeridi : public QFrame {
    Q_OBJECT
public:
    explicit GeciciSeridi(UygulamaDurumu& uygulama, QWidget* ebeveyn = nullptr);

    QPushButton* kaydetDugmesi() const { return kaydet_; }

private:
    void guncelle();
    void kaydet();

    UygulamaDurumu& uygulama_;
    QLabel* metin_;
    QPushButton* kaydet_;
};
