#pragma once

#include <QLocale>

// Loads Qt's own translations (standard buttons such as Yes/No and Cancel, file and font dialogs)
// for `locale` into the application, replacing those loaded before. False when Qt has none for it.
bool installQtTranslations(const QLocale& locale);
