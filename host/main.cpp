#include "bilesenler/lisanslar.h"
#include "bilesenler/tema.h"
#include "ekranlar/kabuk/ana_ekran.h"
#include "ekranlar/kabuk/belvan_uygulamasi.h"
#include "host/ana_pencere.h"
#include "host/disaridan_acma.h"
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
    // The desktop entry's name: the desktop shows the window with its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.belvan.Belvan"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    // Qt's own dialogs (file choosers, print dialog, standard buttons) speak Turkish.
    QTranslator qtCevirisi;
    if (qtCevirisi.load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtCevirisi);
    // The licences of the embedded fonts; read only when the help window shows them.
    yaziTipiLisanslariniKaydet();

    // `belvan DOSYA.belvan`, also what a double click on a workplace file runs.
    const std::optional<QString> dosya = komutSatirindakiDosya(QApplication::arguments());

    Baslangic baslangic;
    // One program per data folder: a second one would save over the first one's changes.
    // It hands its file (or only the wish to see the window) to the first one instead.
    switch (baslangic.kilitle()) {
    case Baslangic::Kilit::alindi:
        break;
    case Baslangic::Kilit::zatenAcik:
        if (baslangic.acikProgramaGonder(dosya.value_or(QString()))) return 0;
        QMessageBox::information(nullptr, QStringLiteral("Belvan"), zatenAcikMesaji);
        return 0;
    case Baslangic::Kilit::hata:
        QMessageBox::critical(nullptr, QStringLiteral("Belvan"), veriKlasoruAcilamadiMesaji);
        return 1;
    }
    ProgramKanali& kanal = baslangic.kanaliAc();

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

    DisaridanAcma disaridan(&pencere, kok.anaEkran(), durum);
    if (dosya) disaridan.iste(*dosya);
    kanal.setAlici([&disaridan](const QString& d) { disaridan.iste(d); });

    baslangic.guncellemeyiBaslat();
    return QApplication::exec();
}
