#pragma once
// For the outputs page tests: the small two-post workplace of the PDF tests as the
// selected workplace of a throwaway application state, the page in a window, hooks that
// answer the file dialogs, and poppler's tools on the files the page writes.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "bilesenler/dosyalar.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/ciktilar/onizleme_ekrani.h"
#include "ekranlar/ciktilar/pdf_gosterici.h"
#include "tests/cikti/pdf_ornek.h"
#include "tests/ekranlar/kabuk_ortami.h"

struct CiktiOrtami {
    KabukOrtami kabuk;
    QWidget pencere;
    CiktilarSayfasi* sayfa = nullptr;
    int cizelgeyeGidildi = 0;

    explicit CiktiOrtami(Isletme isletme = ornek(), const std::string& ay = "2026-03") {
        kabuk.uygulama->ekle(std::move(isletme));
        kabuk.durum().setSeciliAy(ay);
        pencere.resize(1300, 900);
        auto* l = new QVBoxLayout(&pencere);
        sayfa = new CiktilarSayfasi(kabuk.durum(), [this] { ++cizelgeyeGidildi; }, &pencere, kabuk.saat.saat());
        l->addWidget(sayfa);
        pencere.show();
    }
    IsletmeDurumu& durum() { return kabuk.durum(); }
    template <class T>
    T* bul(const QString& ad) const {
        return sayfa->findChild<T*>(ad);
    }
};

// Replaces a hook for the life of the object.
template <class T>
class KancaDegisimi {
public:
    KancaDegisimi(T& kanca, T yeni) : kanca_(kanca), eski_(kanca) { kanca_ = std::move(yeni); }
    ~KancaDegisimi() { kanca_ = eski_; }

private:
    T& kanca_;
    T eski_;
};

// Waits for the preview's document to be made and opened (or to fail).
inline bool onizlemeHazir(OnizlemeEkrani* o, int sure = 60000) {
    return QTest::qWaitFor(
        [o] {
            auto* g = qobject_cast<PdfGosterici*>(o->gosterici());
            return o->uretim()->bitti() && (!g || o->uretim()->durum() == PdfUretimi::Durum::hata ||
                                            g->belge()->status() == QPdfDocument::Status::Ready);
        },
        sure);
}

struct AracCiktisi {
    int kod = -1;
    QString cikti;
};

inline AracCiktisi aracCalistir(const QString& program, const QStringList& argumanlar) {
    QProcess p;
    p.start(program, argumanlar);
    AracCiktisi s;
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) return s;
    s.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.cikti = QString::fromUtf8(p.readAllStandardOutput());
    return s;
}

// pdfinfo's page sizes ("841.89 x 595.28 pts" per page) of a file.
inline QStringList sayfaBoyutlari(const QString& yol) {
    const AracCiktisi s = aracCalistir(QStringLiteral("pdfinfo"),
                                       {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("9999"), yol});
    QStringList boyutlar;
    static const QRegularExpression re(QStringLiteral("^Page +\\d+ size: +([\\d.]+ x [\\d.]+ pts)"),
                                       QRegularExpression::MultilineOption);
    for (auto it = re.globalMatch(s.cikti); it.hasNext();) boyutlar << it.next().captured(1);
    return boyutlar;
}

inline QString pdfMetni(const QString& yol) {
    return aracCalistir(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), yol,
                                                      QStringLiteral("-")})
        .cikti;
}
