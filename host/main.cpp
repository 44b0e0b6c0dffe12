#include "bilesenler/tema.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/kabuk/belvan_uygulamasi.h"
#include "host/ana_pencere.h"
#include "host/sonlandirma.h"
#include "veri/baslangic.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Belvan"));
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationVersion(QStringLiteral(BELVAN_SURUM));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    // Qt's own dialogs (file choosers, print dialog, standard buttons) speak Turkish.
    QTranslator qtCevirisi;
    if (qtCevirisi.load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtCevirisi);

    Baslangic baslangic;
    // One program per data folder: a second one would save over the first one's changes.
    switch (baslangic.kilitle()) {
    case Baslangic::Kilit::alindi:
        break;
    case Baslangic::Kilit::zatenAcik:
        QMessageBox::information(nullptr, QStringLiteral("Belvan"), zatenAcikMesaji);
        return 0;
    case Baslangic::Kilit::hata:
        QMessageBox::critical(nullptr, QStringLiteral("Belvan"), veriKlasoruAcilamadiMesaji);
        return 1;
    }

    ayarlardanTemaKur(uygulama, baslangic.ayarlar());
    UygulamaDurumu& durum = baslangic.durumuKur();
    // Whatever is pending is written before the program ends, however it ends.
    QObject::connect(&uygulama, &QCoreApplication::aboutToQuit, [&baslangic] { baslangic.kapanirkenKaydet(); });

    // A termination signal saves what is pending and ends the program without asking.
    sonlandirmaSinyalleriniYakala([&baslangic] {
        baslangic.kapanirkenKaydet();
        QApplication::quit();
    });

    BelvanUygulamasi kok(uygulama, durum);
    AnaPencere pencere;
    pencere.setCentralWidget(kok.anaEkran());
    // The close button only asks: the application saves and may refuse.
    pencere.cikisIstegi = [&kok] { return kok.cikisIstegi(); };
    pencere.show();

    baslangic.guncellemeyiBaslat();
    return QApplication::exec();
}
