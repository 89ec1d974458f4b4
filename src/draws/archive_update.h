#pragma once

#include "draws/archive_import.h"
#include "draws/draw_update.h"

#include <QString>

// "Aktualisieren" from the public draw archive: one request for the whole archive (the tidy JSON, or any
// format the import reads), merged into the draw file as an import is. A transfer that fails or is
// stopped stores nothing.
struct ArchiveUpdateSettings {
    QString url;
    QString proxyHost;
    QString proxyPort; // text, read as a decimal number
};

struct ArchiveUpdateResult {
    bool failed = false;
    bool stopped = false;
    QString failure; // what went wrong, in words for the user
    Archive::ImportResult import;
};

// Throws IoError when the draw file cannot be read or written (it is then as it was).
ArchiveUpdateResult runArchiveUpdate(const QString& drawPath, const ArchiveUpdateSettings& settings,
                                     UpdateHost& host);

// "12 neue Ziehungen bis Sa 12.12.26, 5031 vorhanden.", "Aktualisierung abgebrochen: ...; nichts wurde
// gespeichert.", ...
QString archiveUpdateSummary(const ArchiveUpdateResult& result);
