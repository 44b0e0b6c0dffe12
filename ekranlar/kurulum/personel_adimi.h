#pragma once
// The setup wizard's last step: the staff as a list typed or pasted from a spreadsheet,
// the preview of who will be added, and whether they are enough for the posts.

#include <QWidget>

#include "ekranlar/kurulum/kurulum_taslagi.h"

class KisiTahminiKutusu;
class ListeOnizlemesi;
class QPlainTextEdit;

class PersonelAdimi : public QWidget {
    Q_OBJECT
public:
    PersonelAdimi(KurulumTaslagi& taslak, QWidget* ebeveyn = nullptr);

    // Reads the list again (the posts may have changed on the steps before).
    void goster();

    QPlainTextEdit* alan() const { return alan_; }
    ListeOnizlemesi* onizleme() const { return onizleme_; }
    KisiTahminiKutusu* tahmin() const { return tahmin_; }

signals:
    // The list changed.
    void degisti();

private:
    KurulumTaslagi& taslak_;
    QPlainTextEdit* alan_;
    ListeOnizlemesi* onizleme_;
    KisiTahminiKutusu* tahmin_;
};
