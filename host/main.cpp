#include "host/ana_pencere.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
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

    AnaPencere pencere;
    pencere.show();
    return QApplication::exec();
}
