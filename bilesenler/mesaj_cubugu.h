#pragma once
// The short message at the bottom of a window (one at a time per window), with an
// optional action such as "Geri al". It floats over the content and goes away by itself.

#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <functional>

class QLabel;
class QPushButton;

class MesajCubugu : public QFrame {
    Q_OBJECT
public:
    // Hides the bar showing in `baglam`'s window, if any, and shows a new one for `sure` ms.
    static MesajCubugu* goster(QWidget* baglam, const QString& metin, int sure);
    // The bar showing in `baglam`'s window, or nothing.
    static MesajCubugu* gorunen(QWidget* baglam);

    // Adds the action button; pressing it hides the bar, then runs `eylem`.
    QPushButton* eylemEkle(const QString& yazi, std::function<void()> eylem);

    QString metin() const;
    QPushButton* eylem() const { return eylem_; }
    void gizle();

    // Distance kept from the window's bottom edge; a window can set the dynamic property
    // "mesajAltBoslugu" (int) to keep its own bottom bar free.
    static constexpr int varsayilanAltBosluk = 16;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void changeEvent(QEvent* olay) override;

private:
    MesajCubugu(QWidget* pencere, const QString& metin, int sure);
    void yerlestir();
    void renkleriUygula();

    QPointer<QWidget> pencere_;
    QLabel* metin_ = nullptr;
    QPushButton* eylem_ = nullptr;
    QTimer zaman_;
};
