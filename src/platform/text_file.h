#pragma once

#include <QString>
#include <QStringList>

// Text files as the program exchanges them: written in the Windows ANSI code page (windows-1252) with
// CR LF line ends, read with a byte-order mark choosing UTF-8 or UTF-16, otherwise windows-1252.
// Failures throw IoError naming the file.
namespace TextFile {

// Writes the lines, each followed by CR LF, replacing the file only when all was written.
void write(const QString& path, const QStringList& lines);

// Writes the lines in the ANSI code page when it holds every character of them, otherwise in UTF-8
// with a byte-order mark (which `read` recognises), so that no character is lost.
void writeKeepingEveryCharacter(const QString& path, const QStringList& lines);

// Far more than any tip file, number list, template or language file: a larger file is not read.
constexpr qint64 MaximumSize = 16 * 1024 * 1024;

// The lines without their line ends; a last line without a line end counts, an empty file has none.
// A file larger than MaximumSize is refused.
QStringList read(const QString& path);

// The lines of a file's bytes, decoded as `read` decodes them.
QStringList decode(const QByteArray& data);

} // namespace TextFile
