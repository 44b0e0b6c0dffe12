// The built program started as a user's desktop starts it: with a workplace file on the
// command line, and again while it already runs, when the later start hands its file over
// and ends instead of refusing.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <filesystem>

#include "motor/dosya.h"
#include "tests/ekranlar/kabuk_ortami.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/program_kanali.h"

namespace {

namespace fs = std::filesystem;

// A user of their own: home, data, settings and runtime folders under one temporary folder.
struct Kullanici {
    QTemporaryDir kok;
    KabukOrtami ornekler;  // makes the workplaces written to files

    Kullanici() {
        for (const char* k : {"veri", "ayar", "ev", "calisma"}) QDir(kok.path()).mkpath(QString::fromLatin1(k));
        QFile::setPermissions(kok.filePath(QStringLiteral("calisma")), QFile::ReadOwner | QFile::WriteOwner |
                                                                           QFile::ExeOwner);
        // The update check at start asks a port nobody listens on, never the network.
        fs::create_directories(veriKlasoru());
        DosyaAyarlari(veriKlasoru()).yaz(ayar::guncellemeAdresi, QStringLiteral("https://127.0.0.1:9/belvan/surum"));
    }

    fs::path veriKlasoru() const { return fs::path(kok.filePath(QStringLiteral("veri/Belvan")).toStdString()); }

    QString dosya(const QString& ad, const QByteArray& bayt) const {
        const QString yol = kok.filePath(ad);
        QFile f(yol);
        if (f.open(QIODevice::WriteOnly)) f.write(bayt);
        return yol;
    }
    QString isletmeDosyasiYaz(const QString& ad) const {
        return dosya(ad + QStringLiteral(".belvan"),
                     QByteArray::fromStdString(isletmeDosyasi(ornekler.yeni(ad.toStdString()))));
    }

    // The workplaces in the data folder, as a store of another program reads them.
    QStringList isletmeler() const {
        QStringList adlar;
        for (const Isletme& i : DosyaDeposu(veriKlasoru()).isletmeler()) adlar << QString::fromStdString(i.ad);
        adlar.sort();
        return adlar;
    }

    // The first start holds the folder and listens for later ones.
    bool dinliyor() const { return QFile::exists(ProgramKanali::adi(veriKlasoru())); }

    std::unique_ptr<QProcess> baslat(const QStringList& argumanlar) const {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("XDG_DATA_HOME"), kok.filePath(QStringLiteral("veri")));
        ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), kok.filePath(QStringLiteral("ayar")));
        ortam.insert(QStringLiteral("HOME"), kok.filePath(QStringLiteral("ev")));
        ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), kok.filePath(QStringLiteral("calisma")));
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(ortam);
        p->setWorkingDirectory(kok.path());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(BELVAN_PROGRAM), argumanlar);
        return p;
    }
};

// Ends a running program the way the system does: it saves and quits.
bool sonlandir(QProcess& p) {
    p.terminate();
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

constexpr int bekle = 20000;

}  // namespace

class ProgramBaslatmaTesti : public QObject {
    Q_OBJECT
private slots:
    void komutSatirindakiDosyaAcilir() {
        Kullanici k;
        // A relative name, as a terminal in the file's folder gives it.
        k.isletmeDosyasiYaz(QStringLiteral("Ege Tekstil"));
        auto ilk = k.baslat({QStringLiteral("Ege Tekstil.belvan")});
        QVERIFY(ilk->waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(k.isletmeler(), QStringList{QStringLiteral("Ege Tekstil")}, bekle);
        QCOMPARE(ilk->state(), QProcess::Running);
        QVERIFY(sonlandir(*ilk));
    }

    void ikinciBaslangicDosyasiniAcikProgramaVerir() {
        Kullanici k;
        // The first start's file is no workplace: it says so in its window and runs on.
        auto ilk = k.baslat({k.dosya(QStringLiteral("not.txt"), "bir not")});
        QVERIFY(ilk->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(k.dinliyor(), bekle);

        auto ikinci = k.baslat({k.isletmeDosyasiYaz(QStringLiteral("Marmara Otel"))});
        QVERIFY(ikinci->waitForFinished(bekle));
        QCOMPARE(ikinci->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(k.isletmeler(), QStringList{QStringLiteral("Marmara Otel")}, bekle);

        // Without a file it only brings the window forward; it would hang on a message
        // box if it had not reached the first one.
        auto ucuncu = k.baslat({});
        QVERIFY(ucuncu->waitForFinished(bekle));
        QCOMPARE(ucuncu->exitCode(), 0);

        QCOMPARE(ilk->state(), QProcess::Running);
        QVERIFY(sonlandir(*ilk));
        QCOMPARE(k.isletmeler(), QStringList{QStringLiteral("Marmara Otel")});
    }
};

QTEST_MAIN(ProgramBaslatmaTesti)
#include "program_baslatma_test.moc"
