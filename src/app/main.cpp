/*
 * Starts the desktop program: a Qt application with German standard-dialog texts, the main form
 * given the program path and the remaining arguments, then the event loop.
 */
#include "ui/form1.h"
#include "ui/qt_desktop.h"
#include "ui/qt_translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    applyApplicationIdentity(application);
    installQtTranslations(QLocale(QLocale::German, QLocale::Germany)); // "Ja", "Nein", "Abbrechen", ...

    QtDesktop desktop;
    TForm1 form(desktop, QApplication::applicationFilePath(), QApplication::arguments().mid(1));
    desktop.setParentWindow(&form);
    form.show();
    return QApplication::exec();
}
