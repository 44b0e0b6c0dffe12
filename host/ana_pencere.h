#pragma once
#include <QMainWindow>
#include <functional>

// The one main window. Closing it is only a request: the application may refuse.
class AnaPencere : public QMainWindow {
    Q_OBJECT
public:
    explicit AnaPencere(QWidget* parent = nullptr);

    // Asked when the user closes the window; returns whether quitting may go on.
    std::function<bool()> cikisIstegi;

protected:
    void closeEvent(QCloseEvent* olay) override;
};
