#pragma once

#include <QString>
#include <QStringList>

// Text files as the program exchanges them: written in the Windows ANSI code page (windows-1252) with
// CR LF line ends, read with a byte-order mark choosing UTF-8 or UTF-16, otherwise windows-1252.
// Failures throw IoError naming the file.
namespace TextFile {

// Writes the lines, each followed by CR LF, replacing the file only when all was written.
void write(const QString& path, const QStringList& lines);

// The lines without their line ends; a last line without a line end counts, an empty file has none.
QStringList read(const QString& path);

} // namespace TextFile
