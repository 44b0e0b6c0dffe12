#pragma once
// The search field: a search icon, the hint, and "Aramayı temizle" while it holds text.

#include <QLineEdit>

class QAction;

class AramaKutusu : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int varsayilanGenislik = 420;

    explicit AramaKutusu(const QString& ipucu, int enGenis = varsayilanGenislik, QWidget* ebeveyn = nullptr);

    QAction* temizle() const { return temizle_; }

signals:
    // Every change of the text, typed or cleared.
    void aramaDegisti(const QString& metin);

private:
    QAction* temizle_;
};
