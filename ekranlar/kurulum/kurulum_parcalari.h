#pragma once
// The setup wizard's frame pieces: the question at the top of a step and the step bar.

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// A step's question: the title in the heading style, the explanation under it, and room
// after both.
QWidget* soru(const QString& baslik, const QString& aciklama, QWidget* ebeveyn);

// The column of a step: its question first; the step adds the rest below it.
QVBoxLayout* adimDuzeni(QWidget* adim, const QString& baslik, const QString& aciklama);

// A step's button that adds a shift or a post: outlined with a plus, so the main button
// stays the one that stands out.
QPushButton* ekleDugmesi(const QString& yazi, QWidget* ebeveyn);

// The step names in a centred row that wraps, each after a circle (a check mark for a
// step done, its number otherwise), the current one in bold, with a chevron between them.
class AdimCubugu : public QWidget {
    Q_OBJECT
public:
    explicit AdimCubugu(const QStringList& adlar, QWidget* ebeveyn = nullptr);

    int adim() const { return adim_; }
    void setAdim(int adim);
    QLabel* ad(int sira) const { return adlar_.value(sira); }
    // Whether the step's circle shows a check mark.
    bool bitti(int sira) const { return sira < adim_; }

private:
    int adim_ = 0;
    QList<QLabel*> adlar_;
    QList<QWidget*> daireler_;
};
