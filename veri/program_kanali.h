#pragma once
// The channel between two starts of the program on one data folder. The start that holds
// the folder's lock listens on a local socket beside the lock file; a later start hands it
// a file to open (or nothing: just come forward) and ends instead of only refusing.

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <functional>

class QLocalServer;

class ProgramKanali : public QObject {
    Q_OBJECT
public:
    explicit ProgramKanali(QObject* ebeveyn = nullptr);
    ~ProgramKanali() override;

    // The socket's name for a data folder: a path beside the lock file, or, when that path
    // is too long for a local socket, one in the user's runtime folder.
    static QString adi(const std::filesystem::path& veriKlasoru);

    // Starts listening (only the holder of the lock may: a socket left by a program that
    // died is removed first). False when it could not; the program runs on without it.
    bool dinle(const std::filesystem::path& veriKlasoru);

    // Where requests go: `dosya` is an absolute path, or empty to only come forward.
    // Requests that came before an receiver was set are handed to it at once, in order.
    void setAlici(std::function<void(const QString& dosya)> alici);

    // From a later start: hands `dosya` (empty: nothing to open) to the program listening
    // for the folder. True once that program took it; false when none answered within
    // `sure` (it may still be starting, so connecting is retried until then).
    static bool gonder(const std::filesystem::path& veriKlasoru, const QString& dosya,
                       std::chrono::milliseconds sure = std::chrono::milliseconds(5000));

private:
    void baglantiGeldi();
    void teslimEt(const QString& dosya);

    QLocalServer* sunucu_;
    std::function<void(const QString&)> alici_;
    QStringList bekleyen_;
};
