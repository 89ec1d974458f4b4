#pragma once

#include "draws/draw_record.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The draws of the public archive of "6 aus 49" results, in its JSON form:
// {"data": [{"date": "dd.mm.yyyy", "Lottozahl": [six numbers], "Superzahl": n (optional)}, ...]}.
// Numbers keep their drawing order; Zusatzzahl and add-on digits are 0. Every draw must hold six
// different numbers 1 to 49 and a Superzahl 0 to 9, in strictly ascending date order; otherwise
// IoError names `sourceName` and the entry.
std::vector<DrawRecord> drawsFromArchiveJson(const QByteArray& json, const QString& sourceName);

// The starting history the program carries: the archive's draws from 09.10.1955 to 22.07.2026.
std::vector<DrawRecord> bundledHistory();

// On a first start: when `home` (ending with a separator) holds neither the draw file nor the legacy
// draw file, writes the bundled history as the draw file, atomically, and returns true. An existing
// draw file is never touched. Throws IoError when the file cannot be written.
bool installBundledHistory(const QString& home);
