/*
 * Replaces Qt's own translator with one for a given locale, so that at most one is installed at a
 * time.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtTranslations(const QLocale& locale) {
    // Survives between calls and holds the translator installed last, or null.
    static QTranslator* translator = nullptr;
    // The old translator is removed before the new one loads, so a failed load leaves Qt's
    // untranslated texts rather than the previous language.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    auto* loaded = new QTranslator;
    if (!loaded->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}
