#pragma once
// The two-way switch "Renkli" / "Siyah-beyaz" of the PDF documents: shift boxes filled in
// their colours, or outlined for a black-and-white printer.

#include <QWidget>

class QPushButton;

class RenkSecimi : public QWidget {
    Q_OBJECT
public:
    explicit RenkSecimi(bool renkli, QWidget* ebeveyn = nullptr);

    bool renkli() const { return renkli_; }
    void setRenkli(bool renkli);
    QPushButton* renkliDugmesi() const { return renkliDugme_; }
    QPushButton* siyahBeyazDugmesi() const { return siyahBeyaz_; }

signals:
    // Only on a choice by the user.
    void degisti(bool renkli);

private:
    bool renkli_;
    QPushButton* renkliDugme_;
    QPushButton* siyahBeyaz_;
};
