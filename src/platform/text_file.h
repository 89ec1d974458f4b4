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

// The bytes of a regular file (a pipe, a device or a directory is refused before it is read) of at most
// `maximumSize` bytes; `kind` names what such a file is in the refusal ("ein Archiv hat höchstens ...").
QByteArray readBytes(const QString& path, qint64 maximumSize, const QString& kind);

// The lines without their line ends; a last line without a line end counts, an empty file has none.
// A file larger than MaximumSize is refused.
QStringList read(const QString& path);

// The lines of a file's bytes, decoded as `read` decodes them.
QStringList decode(const QByteArray& data);

// A file that goes back out in the encoding it came in (a click-script template and the script filled
// from it): UTF-8 or UTF-16 by its byte-order mark, UTF-8 without one when its bytes are UTF-8 and not
// plain ASCII, otherwise the ANSI code page.
struct EncodedText {
    QStringList lines;
    enum class Encoding {
        Ansi,
        Utf8,
        Utf8WithMark,
        Utf16LeWithMark,
        Utf16BeWithMark
    } encoding = Encoding::Ansi;
};
EncodedText decodeKeepingEncoding(const QByteArray& data);
EncodedText readKeepingEncoding(const QString& path);
// Writes the lines (each followed by CR LF) in `encoding`; a character the ANSI code page lacks is
// refused with an IoError rather than written as something else.
void writeInEncoding(const QString& path, const QStringList& lines, EncodedText::Encoding encoding);

} // namespace TextFile
