#include "veri/program_kanali.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/veri/durum_ortak.h"
#include "tests/veri/gecici_klasor.h"

using namespace durumtest;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A later start runs in its own process; here a thread stands for it while this thread
// turns the event loop the listening program lives on.
bool baskaBaslangictanGonder(const fs::path& klasor, const QString& dosya, std::chrono::milliseconds sure = 5000ms) {
    auto sonuc = std::async(std::launch::async, [&] { return ProgramKanali::gonder(klasor, dosya, sure); });
    while (sonuc.wait_for(5ms) != std::future_status::ready) QCoreApplication::processEvents();
    return sonuc.get();
}

class ProgramKanaliTest : public ::testing::Test {
protected:
    ProgramKanaliTest() { uygulamaKur(); }
    GeciciKlasor klasor;
};

TEST_F(ProgramKanaliTest, DosyaYoluOlduguGibiVarir) {
    ProgramKanali kanal;
    ASSERT_TRUE(kanal.dinle(klasor.yol()));
    QStringList gelen;
    kanal.setAlici([&](const QString& d) { gelen << d; });
    const QStringList yollar = {QStringLiteral("/ev/ayşe/Çalışma Planı/Şubat\nİkinci.belvan"), QString()};
    for (const QString& y : yollar) EXPECT_TRUE(baskaBaslangictanGonder(klasor.yol(), y));
    QCoreApplication::processEvents();
    EXPECT_EQ(gelen, yollar);  // the empty one only asks for the window
}

TEST_F(ProgramKanaliTest, AliciKonanaKadarGelenlerSiraylaBekler) {
    ProgramKanali kanal;
    ASSERT_TRUE(kanal.dinle(klasor.yol()));
    EXPECT_TRUE(baskaBaslangictanGonder(klasor.yol(), QStringLiteral("/a.belvan")));
    EXPECT_TRUE(baskaBaslangictanGonder(klasor.yol(), QStringLiteral("/b.belvan")));
    QStringList gelen;
    kanal.setAlici([&](const QString& d) { gelen << d; });
    EXPECT_EQ(gelen, (QStringList{QStringLiteral("/a.belvan"), QStringLiteral("/b.belvan")}));
}

TEST_F(ProgramKanaliTest, DinleyenYoksaSureBitinceVazgecer) {
    QElapsedTimer sure;
    sure.start();
    EXPECT_FALSE(baskaBaslangictanGonder(klasor.yol(), QStringLiteral("/a.belvan"), 400ms));
    // It kept trying for the time given: the first program may still be starting.
    EXPECT_GE(sure.elapsed(), 400);
}

TEST_F(ProgramKanaliTest, OlenProgramdanKalanSoketDevralinir) {
    // A socket file whose program died: nobody accepts on it, and it is in the way.
    const QByteArray yol = QFile::encodeName(ProgramKanali::adi(klasor.yol()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    std::memcpy(adres.sun_path, yol.constData(), static_cast<std::size_t>(yol.size()));
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    ::close(s);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(yol)));
    EXPECT_FALSE(baskaBaslangictanGonder(klasor.yol(), QStringLiteral("/a.belvan"), 300ms));

    ProgramKanali kanal;
    ASSERT_TRUE(kanal.dinle(klasor.yol()));
    QString gelen;
    kanal.setAlici([&](const QString& d) { gelen = d; });
    EXPECT_TRUE(baskaBaslangictanGonder(klasor.yol(), QStringLiteral("/a.belvan")));
    EXPECT_EQ(gelen, QStringLiteral("/a.belvan"));
}

TEST_F(ProgramKanaliTest, UzunKlasorYolundaDaCalisir) {
    // A local socket's path holds about a hundred bytes; a deep data folder still gets one.
    fs::path derin = klasor.yol();
    for (int i = 0; i < 6; ++i) derin /= "oldukca-uzun-bir-klasor-adi";
    fs::create_directories(derin);
    ProgramKanali kanal;
    ASSERT_TRUE(kanal.dinle(derin));
    QString gelen;
    kanal.setAlici([&](const QString& d) { gelen = d; });
    EXPECT_TRUE(baskaBaslangictanGonder(derin, QStringLiteral("/a.belvan")));
    EXPECT_EQ(gelen, QStringLiteral("/a.belvan"));
    // Another folder is another program's channel.
    EXPECT_NE(ProgramKanali::adi(derin), ProgramKanali::adi(derin / "x"));
}

}  // namespace
