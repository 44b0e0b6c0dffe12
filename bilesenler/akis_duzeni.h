#pragma once
// A layout that places its items side by side and wraps them onto the next line when the
// width runs out (cards of a summary, chips). With `yasla` each line's items grow to fill
// its width, so the lines end on one edge.

#include <QLayout>
#include <QList>

class AkisDuzeni : public QLayout {
public:
    explicit AkisDuzeni(QWidget* ebeveyn = nullptr, int yatayBosluk = 16, int dikeyBosluk = 16, bool yasla = false);
    ~AkisDuzeni() override;

    void addItem(QLayoutItem* oge) override;
    int count() const override;
    QLayoutItem* itemAt(int sira) const override;
    QLayoutItem* takeAt(int sira) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int genislik) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& alan) override;

private:
    int yerlestir(const QRect& alan, bool uygula) const;

    QList<QLayoutItem*> ogeler_;
    int yatay_;
    int dikey_;
    bool yasla_;
};
